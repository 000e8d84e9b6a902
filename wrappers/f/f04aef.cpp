// Entries and trace layers of the one-call refinement drivers: general
// systems (f04aef, f04atf) and symmetric positive-definite ones (f04abf,
// f04asf).
#include "f04_refine_routines.hpp"
#include "qorvex/f04.h"

namespace {
using namespace qv::desc;
using qv::ext::fn;
using qv::ext::max0;

constexpr qv::Routine kF04aef{
    .name = "F04AEF",
    .args = args(sorder(), in<double>("A", max0("LDA"), qv::ext::max1("N")), in<int>("LDA"),
                 in<double>("B", max0("LDB"), qv::ext::max1("M")), in<int>("LDB"), in<int>("N"), in<int>("M"),
                 out<double>("C", max0("LDC"), qv::ext::max1("M")), in<int>("LDC"), out<double>("WKSPCE", qv::ext::max1("N")),
                 out<double>("AA", max0("LDAA"), qv::ext::max1("N")), in<int>("LDAA"),
                 out<double>("BB", max0("LDBB"), qv::ext::max1("M")), in<int>("LDBB"), errbuf(), ifail()),
    .messages = qv::refine::F04aefFailures::messages,
};
constexpr qv::Routine kF04atf{
    .name = "F04ATF",
    .args = args(sorder(), in<double>("A", max0("LDA"), qv::ext::max1("N")), in<int>("LDA"), in<double>("B", qv::ext::max1("N")),
                 in<int>("N"), out<double>("C", max0("N")), out<double>("AA", max0("LDAA"), max0("N")),
                 in<int>("LDAA"), out<double>("WKS1", max0("N")), out<double>("WKS2", max0("N")), errbuf(),
                 ifail()),
    .messages = qv::refine::F04atfFailures::messages,
};
constexpr qv::Routine kF04abf{
    .name = "F04ABF",
    .args = args(sorder(), inout<double>("A", max0("LDA"), qv::ext::max1("N")), in<int>("LDA"),
                 in<double>("B", max0("LDB"), qv::ext::max1("M")), in<int>("LDB"), in<int>("N"), in<int>("M"),
                 out<double>("C", max0("LDC"), max0("M")), in<int>("LDC"), out<double>("WKSPCE", max0("N")),
                 out<double>("BB", max0("LDBB"), max0("M")), in<int>("LDBB"), errbuf(), ifail()),
    .messages = qv::refine::F04abfFailures::messages,
};
constexpr qv::Routine kF04asf{
    .name = "F04ASF",
    .args = args(sorder(), inout<double>("A", max0("LDA"), qv::ext::max1("N")), in<int>("LDA"),
                 in<double>("B", qv::ext::max1("N")), in<int>("N"), out<double>("C", max0("N")),
                 out<double>("WK1", max0("N")), out<double>("WK2", max0("N")), errbuf(), ifail()),
    .messages = qv::refine::F04asfFailures::messages,
};
}  // namespace

extern "C" {
void f04aeft_(const int* sorder, const double* a, const int* lda, const double* b, const int* ldb, const int* n,
              const int* m, double* c, const int* ldc, double* wkspce, double* aa, const int* ldaa, double* bb,
              const int* ldbb, char* eb, int* ie, int eb_len) {
    qv::trace<kF04aef>(f04aefn_, sorder, a, lda, b, ldb, n, m, c, ldc, wkspce, aa, ldaa, bb, ldbb, eb, ie, eb_len);
}
void f04aef_(const double* a, const int* lda, const double* b, const int* ldb, const int* n, const int* m, double* c,
             const int* ldc, double* wkspce, double* aa, const int* ldaa, double* bb, const int* ldbb, int* ifail) {
    qv::entry<kF04aef>(f04aeft_, ifail, a, lda, b, ldb, n, m, c, ldc, wkspce, aa, ldaa, bb, ldbb);
}

void f04atft_(const int* sorder, const double* a, const int* lda, const double* b, const int* n, double* c,
              double* aa, const int* ldaa, double* wks1, double* wks2, char* eb, int* ie, int eb_len) {
    qv::trace<kF04atf>(f04atfn_, sorder, a, lda, b, n, c, aa, ldaa, wks1, wks2, eb, ie, eb_len);
}
void f04atf_(const double* a, const int* lda, const double* b, const int* n, double* c, double* aa, const int* ldaa,
             double* wks1, double* wks2, int* ifail) {
    qv::entry<kF04atf>(f04atft_, ifail, a, lda, b, n, c, aa, ldaa, wks1, wks2);
}

void f04abft_(const int* sorder, double* a, const int* lda, const double* b, const int* ldb, const int* n,
              const int* m, double* c, const int* ldc, double* wkspce, double* bb, const int* ldbb, char* eb,
              int* ie, int eb_len) {
    qv::trace<kF04abf>(f04abfn_, sorder, a, lda, b, ldb, n, m, c, ldc, wkspce, bb, ldbb, eb, ie, eb_len);
}
void f04abf_(double* a, const int* lda, const double* b, const int* ldb, const int* n, const int* m, double* c,
             const int* ldc, double* wkspce, double* bb, const int* ldbb, int* ifail) {
    qv::entry<kF04abf>(f04abft_, ifail, a, lda, b, ldb, n, m, c, ldc, wkspce, bb, ldbb);
}

void f04asft_(const int* sorder, double* a, const int* lda, const double* b, const int* n, double* c, double* wk1,
              double* wk2, char* eb, int* ie, int eb_len) {
    qv::trace<kF04asf>(f04asfn_, sorder, a, lda, b, n, c, wk1, wk2, eb, ie, eb_len);
}
void f04asf_(double* a, const int* lda, const double* b, const int* n, double* c, double* wk1, double* wk2,
             int* ifail) {
    qv::entry<kF04asf>(f04asft_, ifail, a, lda, b, n, c, wk1, wk2);
}
}  // extern "C"
