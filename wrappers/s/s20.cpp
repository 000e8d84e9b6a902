// Entries and trace layers of the Fresnel integrals, scalar and vectorised.
#include "qorvex/s.h"
#include "qv/routine.hpp"
#include "qv/sfun.hpp"
#include "s/s20_failures.hpp"

namespace {
using namespace qv::desc;
using qv::special::of_x;

constexpr qv::Routine kS20acf = of_x("S20ACF");
constexpr qv::Routine kS20adf = of_x("S20ADF");

// F(i) = f(X(i)) for i = 1 ... N.
constexpr auto vectorised(const char* name) {
    return qv::Routine<5, qv::s20::S20aqfFailures::messages.size()>{
        .name = name,
        .args = args(in<int>("N"), in<double>("X", qv::ext::max0("N")), out<double>("F", qv::ext::max0("N")),
                     errbuf(), ifail()),
        .messages = qv::s20::S20aqfFailures::messages,
    };
}
constexpr qv::Routine kS20aqf = vectorised("S20AQF");
constexpr qv::Routine kS20arf = vectorised("S20ARF");
}  // namespace

extern "C" {
double s20acft_(const double* x) { return qv::trace<kS20acf>(s20acfn_, x); }
double s20acf_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS20acf>(s20acft_, ifail, x); }
double s20adft_(const double* x) { return qv::trace<kS20adf>(s20adfn_, x); }
double s20adf_(const double* x, int* ifail) { return qv::special::entry_cannot_fail<kS20adf>(s20adft_, ifail, x); }
void s20aqft_(const int* n, const double* x, double* f, char* eb, int* ie, int eb_len) {
    qv::trace<kS20aqf>(s20aqfn_, n, x, f, eb, ie, eb_len);
}
void s20aqf_(const int* n, const double* x, double* f, int* ifail) { qv::entry<kS20aqf>(s20aqft_, ifail, n, x, f); }
void s20arft_(const int* n, const double* x, double* f, char* eb, int* ie, int eb_len) {
    qv::trace<kS20arf>(s20arfn_, n, x, f, eb, ie, eb_len);
}
void s20arf_(const int* n, const double* x, double* f, int* ifail) { qv::entry<kS20arf>(s20arft_, ifail, n, x, f); }
}  // extern "C"
