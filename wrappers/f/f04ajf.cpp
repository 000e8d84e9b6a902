// Entries and trace layers of the substitution and refinement with the Crout
// LU factor (f04ajf has no IFAIL: its entry reports with a fixed -1).
#include "f04_refine_routines.hpp"
#include "qorvex/f04.h"

namespace {
using namespace qv::desc;
using qv::ext::arg;
using qv::ext::max0;

constexpr qv::Routine kF04ajf{
    .name = "F04AJF",
    .args = args(sorder(), in<int>("N"), in<int>("IR"), in<double>("A", max0("LDA"), max0("N")), in<int>("LDA"),
                 in<double>("P", max0("N")), inout<double>("B", max0("LDB"), max0("IR")), in<int>("LDB"), errbuf(),
                 ifail()),
    .messages = qv::refine::F04ajfFailures::messages,
};
constexpr qv::Routine kF04ahf{
    .name = "F04AHF",
    .args = args(sorder(), in<int>("N"), in<int>("IR"), in<double>("A", max0("LDA"), max0("N")), in<int>("LDA"),
                 in<double>("AA", max0("LDAA"), max0("N")), in<int>("LDAA"), in<double>("P", max0("N")),
                 in<double>("B", max0("LDB"), max0("IR")), in<int>("LDB"), in<double>("EPS"),
                 out<double>("X", max0("LDX"), max0("IR")), in<int>("LDX"), out<double>("BB", max0("LDBB"), max0("IR")),
                 in<int>("LDBB"), out<int>("K"), errbuf(), ifail()),
    .messages = qv::refine::RefineEntryFailures::messages,
};
}  // namespace

extern "C" {
void f04ajft_(const int* sorder, const int* n, const int* ir, const double* a, const int* lda, const double* p,
              double* b, const int* ldb, char* eb, int* ie, int eb_len) {
    qv::trace<kF04ajf>(f04ajfn_, sorder, n, ir, a, lda, p, b, ldb, eb, ie, eb_len);
}
void f04ajf_(const int* n, const int* ir, const double* a, const int* lda, const double* p, double* b,
             const int* ldb) {
    int ifail = -1;   // no IFAIL: messages and a soft failure
    qv::entry<kF04ajf>(f04ajft_, &ifail, n, ir, a, lda, p, b, ldb);
}

void f04ahft_(const int* sorder, const int* n, const int* ir, const double* a, const int* lda, const double* aa,
              const int* ldaa, const double* p, const double* b, const int* ldb, const double* eps, double* x,
              const int* ldx, double* bb, const int* ldbb, int* k, char* eb, int* ie, int eb_len) {
    qv::trace<kF04ahf>(f04ahfn_, sorder, n, ir, a, lda, aa, ldaa, p, b, ldb, eps, x, ldx, bb, ldbb, k, eb, ie, eb_len);
}
void f04ahf_(const int* n, const int* ir, const double* a, const int* lda, const double* aa, const int* ldaa,
             const double* p, const double* b, const int* ldb, const double* eps, double* x, const int* ldx,
             double* bb, const int* ldbb, int* k, int* ifail) {
    qv::entry<kF04ahf>(f04ahft_, ifail, n, ir, a, lda, aa, ldaa, p, b, ldb, eps, x, ldx, bb, ldbb, k);
}
}  // extern "C"
