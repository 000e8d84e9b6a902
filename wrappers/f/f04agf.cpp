// Entries and trace layers of the substitution and refinement with the
// reciprocal-diagonal Cholesky factor (f04agf has no IFAIL: its entry
// reports with a fixed -1).
#include "f04_refine_routines.hpp"
#include "qorvex/f04.h"

namespace {
using namespace qv::desc;
using qv::ext::max0;

constexpr qv::Routine kF04agf{
    .name = "F04AGF",
    .args = args(sorder(), in<int>("ALIASING"), in<int>("N"), in<int>("IR"),
                 inout<double>("A", max0("LDA"), max0("N")), in<int>("LDA"), inout<double>("P", max0("N")),
                 in<double>("B", max0("LDB"), qv::ext::fn(qv::refine_desc::cols_b_alias)), in<int>("LDB"),
                 inout<double>("X", max0("LDX"), max0("IR")), in<int>("LDX"), errbuf(), ifail()),
    .messages = qv::refine::F04agfFailures::messages,
};
constexpr qv::Routine kF04aff{
    .name = "F04AFF",
    .args = args(sorder(), in<int>("N"), in<int>("IR"), inout<double>("A", max0("LDA"), max0("N")), in<int>("LDA"),
                 inout<double>("P", max0("N")), in<double>("B", max0("LDB"), max0("IR")), in<int>("LDB"),
                 in<double>("EPS"), out<double>("X", max0("LDX"), max0("IR")), in<int>("LDX"),
                 out<double>("BB", max0("LDBB"), max0("IR")), in<int>("LDBB"), out<int>("K"), errbuf(), ifail()),
    .messages = qv::refine::RefineEntryFailures::messages,
};
}  // namespace

extern "C" {
void f04agft_(const int* sorder, const int* aliasing, const int* n, const int* ir, double* a, const int* lda,
              double* p, const double* b, const int* ldb, double* x, const int* ldx, char* eb, int* ie, int eb_len) {
    qv::trace<kF04agf>(f04agfn_, sorder, aliasing, n, ir, a, lda, p, b, ldb, x, ldx, eb, ie, eb_len);
}
void f04agf_(const int* n, const int* ir, double* a, const int* lda, double* p, const double* b, const int* ldb,
             double* x, const int* ldx) {
    static const int kCopy = 0;
    int ifail = -1;   // no IFAIL: messages and a soft failure
    qv::entry<kF04agf>(f04agft_, &ifail, &kCopy, n, ir, a, lda, p, b, ldb, x, ldx);
}

void f04afft_(const int* sorder, const int* n, const int* ir, double* a, const int* lda, double* p, const double* b,
              const int* ldb, const double* eps, double* x, const int* ldx, double* bb, const int* ldbb, int* k,
              char* eb, int* ie, int eb_len) {
    qv::trace<kF04aff>(f04affn_, sorder, n, ir, a, lda, p, b, ldb, eps, x, ldx, bb, ldbb, k, eb, ie, eb_len);
}
void f04aff_(const int* n, const int* ir, double* a, const int* lda, double* p, const double* b, const int* ldb,
             const double* eps, double* x, const int* ldx, double* bb, const int* ldbb, int* k, int* ifail) {
    qv::entry<kF04aff>(f04afft_, ifail, n, ir, a, lda, p, b, ldb, eps, x, ldx, bb, ldbb, k);
}
}  // extern "C"
