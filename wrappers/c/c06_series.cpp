// Entries and trace layers of the Chebyshev sums c06dbf and c06dcf and of
// the epsilon algorithm c06baf.
#include "c/c06_series_failures.hpp"
#include "qorvex/c06_series.h"
#include "qv/routine.hpp"

namespace {
using namespace qv::desc;
namespace ext = qv::ext;

constexpr qv::Routine kC06dbf{
    .name = "C06DBF",
    .args = args(in<double>("X"), in<double>("C", ext::max0("N")), in<int>("N"), in<int>("S"), errbuf(), ifail()),
    .messages = qv::c06::dbf::Set::messages,
    .value = qv::Kind::Real,
};

constexpr qv::Routine kC06dcf{
    .name = "C06DCF",
    .args = args(in<double>("X", ext::max0("LX")), in<int>("LX"), in<double>("XMIN"), in<double>("XMAX"),
                 in<double>("C", ext::max0("N")), in<int>("N"), in<int>("S"), out<double>("RES", ext::max0("LX")),
                 errbuf(), ifail()),
    .messages = qv::c06::dcf::Set::messages,
};

constexpr qv::Routine kC06baf{
    .name = "C06BAF",
    .args = args(in<double>("SEQN"), inout<int>("NCALL"), out<double>("RESULT"), out<double>("ABSERR"),
                 inout<double>("WORK", ext::max0("LWORK")), in<int>("LWORK"), errbuf(), ifail()),
    .messages = qv::c06::baf::Set::messages,
};
}  // namespace

extern "C" {

double c06dbft_(const double* x, const double* c, const int* n, const int* s, char* eb, int* ie, int eb_len) {
    return qv::trace<kC06dbf>(c06dbfn_, x, c, n, s, eb, ie, eb_len);
}

// No IFAIL: a failure prints its message and returns 0.
double c06dbf_(const double* x, const double* c, const int* n, const int* s) {
    int ifail = -1;
    return qv::entry<kC06dbf>(c06dbft_, &ifail, x, c, n, s);
}

void c06dcft_(const double* x, const int* lx, const double* xmin, const double* xmax, const double* c, const int* n,
              const int* s, double* res, char* eb, int* ie, int eb_len) {
    qv::trace<kC06dcf>(c06dcfn_, x, lx, xmin, xmax, c, n, s, res, eb, ie, eb_len);
}

void c06dcf_(const double* x, const int* lx, const double* xmin, const double* xmax, const double* c, const int* n,
             const int* s, double* res, int* ifail) {
    qv::entry<kC06dcf>(c06dcft_, ifail, x, lx, xmin, xmax, c, n, s, res);
}

void c06baft_(const double* seqn, int* ncall, double* result, double* abserr, double* work, const int* lwork,
              char* eb, int* ie, int eb_len) {
    qv::trace<kC06baf>(c06bafn_, seqn, ncall, result, abserr, work, lwork, eb, ie, eb_len);
}

void c06baf_(const double* seqn, int* ncall, double* result, double* abserr, double* work, const int* lwork,
             int* ifail) {
    qv::entry<kC06baf>(c06baft_, ifail, seqn, ncall, result, abserr, work, lwork);
}

}  // extern "C"
