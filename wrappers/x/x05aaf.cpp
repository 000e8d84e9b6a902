// Entries and trace layers of the date and time routines.
#include "qorvex/services.h"
#include "qv/routine.hpp"
#include "x/x05_failures.hpp"

namespace {
using namespace qv::desc;
using qv::ext::val;

constexpr qv::Routine kX05aaf{.name = "X05AAF", .args = args(out<int>("ITIME", val(7)))};
constexpr qv::Routine kX05abf{.name = "X05ABF", .args = args(in<int>("ITIME", val(7))), .value = qv::Kind::Char};
constexpr qv::Routine kX05acf{
    .name = "X05ACF", .args = args(in<char>("CTIME1"), in<char>("CTIME2")), .value = qv::Kind::Int};
constexpr qv::Routine kX05adf{
    .name = "X05ADF",
    .args = args(in<int>("ITIMES", val(7)), in<int>("ITIMEF", val(7)), out<int>("DAYS"), out<double>("SECS"),
                 errbuf(), ifail()),
    .messages = qv::calendar::X05adfFailures::messages,
};
constexpr qv::Routine kX05baf{.name = "X05BAF", .args = args(), .value = qv::Kind::Real};
}  // namespace

extern "C" {
void x05aaft_(int* itime) { qv::trace<kX05aaf>(x05aafn_, itime); }
void x05aaf_(int* itime) { x05aaft_(itime); }

void x05abft_(char* result, int result_len, const int* itime) {
    qv::trace_text<kX05abf>(x05abfn_, result, result_len, itime);
}
void x05abf_(char* result, int result_len, const int* itime) { x05abft_(result, result_len, itime); }

int x05acft_(const char* ctime1, const char* ctime2, int ctime1_len, int ctime2_len) {
    return qv::trace<kX05acf>(x05acfn_, ctime1, ctime2, ctime1_len, ctime2_len);
}
int x05acf_(const char* ctime1, const char* ctime2, int ctime1_len, int ctime2_len) {
    return x05acft_(ctime1, ctime2, ctime1_len, ctime2_len);
}

void x05adft_(const int* itimes, const int* itimef, int* days, double* secs, char* eb, int* ie, int eb_len) {
    qv::trace<kX05adf>(x05adfn_, itimes, itimef, days, secs, eb, ie, eb_len);
}
void x05adf_(const int* itimes, const int* itimef, int* days, double* secs, int* ifail) {
    qv::entry<kX05adf>(x05adft_, ifail, itimes, itimef, days, secs);
}

double x05baft_(void) { return qv::trace<kX05baf>(x05bafn_); }
double x05baf_(void) { return x05baft_(); }
}  // extern "C"
