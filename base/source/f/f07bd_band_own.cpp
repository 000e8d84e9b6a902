// The library's own serial band LU factorisations (unblocked and blocked),
// and the pieces of the parallel band LU that run on one thread: the plan,
// the panel and its sub-blocks, the rank-4 kernel, the column update, the
// interchanges, the selection of a factorisation by band widths, and the
// pivot and update routines of the column-cyclic factorisation.
#include "f/f07_band_own.hpp"
#include "qorvex/f07_band_own.h"

using namespace qv::gbown;
using cplx = std::complex<double>;

// ---- serial -------------------------------------------------------------------
extern "C" void f07bdzn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab,
                         int* ipiv, int* info) {
    gbtf2_checked(*m, *n, *kl, *ku, ab, *ldab, ipiv, info, "F07BDZ/DGBTF2");
}
extern "C" void f07brzn_(const int* m, const int* n, const int* kl, const int* ku, cplx* ab, const int* ldab,
                         int* ipiv, int* info) {
    gbtf2_checked(*m, *n, *kl, *ku, ab, *ldab, ipiv, info, "F07BRZ/ZGBTF2");
}
extern "C" void f07bdmn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab,
                         int* ipiv, int* info, int* nb) {
    gbtrf(*m, *n, *kl, *ku, ab, *ldab, ipiv, info, nb, "F07BDF/DGBTRF", "F07BDZ/DGBTF2");
}
extern "C" void f07brmn_(const int* m, const int* n, const int* kl, const int* ku, cplx* ab, const int* ldab,
                         int* ipiv, int* info, int* nb) {
    gbtrf(*m, *n, *kl, *ku, ab, *ldab, ipiv, info, nb, "F07BRF/ZGBTRF", "F07BRZ/ZGBTF2");
}

// ---- blocked parallel: plan and selection ----------------------------------------
extern "C" void f07bdrn_(const int* nt, const int* tid, const int*, const int* s, const int* n2, const int* n3,
                         int* ntp, int* nb, int* c1, int* nc, int* nbc) {
    plan(*nt, *tid, *s, *n2, *n3, ntp, nb, c1, nc, nbc);
}
extern "C" void f07brrn_(const int* nt, const int* tid, const int*, const int* s, const int* n2, const int* n3,
                         int* ntp, int* nb, int* c1, int* nc, int* nbc) {
    plan(*nt, *tid, *s, *n2, *n3, ntp, nb, c1, nc, nbc);
}

// Real: one class of large bands (SMALL = 0), the rest small; NB = 32.
extern "C" void f07bdkn_(const int*, const int*, const int*, const int* kl, const int* ku, int* nb, int* small,
                         int* medium) {
    const int l = *kl, u = *ku, w = l + u;
    *nb = 32;
    *medium = 0;
    const bool large = l >= 1 && u != 0 && w >= 16 &&
                       ((l <= 20 && w >= 220) || (l >= 21 && l <= 50 && w >= 80) || l > 50);
    *small = large ? 0 : 1;
}
// Complex: small, medium or large; NB = 1 below KL+KU = 150, else 32.
extern "C" void f07brkn_(const int*, const int*, const int*, const int* kl, const int* ku, int* nb, int* small,
                         int* medium) {
    const int l = *kl, u = *ku, w = l + u;
    *small = 0;
    *medium = 0;
    if (l <= 0 || u == 0 || w <= 15 || (l <= 8 && u < 16)) *small = 1;
    else if ((l <= 20 && w < 160) || (l >= 21 && l <= 50 && w < 120)) *medium = 1;
    *nb = w < 150 ? 1 : 32;
}

// ---- blocked parallel: panel pieces ----------------------------------------------
extern "C" void f07bdsn_(const int* rows, const int*, const int* jb, const int* kl, double* w, const int* ldw,
                         double* a, const int* lda, int* ipiv, const int*, int* info, const int*, const int*) {
    panel(*rows, *jb, *kl, w, *ldw, a, *lda, ipiv, info);
}
extern "C" void f07brsn_(const int* rows, const int*, const int* jb, const int* kl, cplx* w, const int* ldw, cplx* a,
                         const int* lda, int* ipiv, const int*, int* info, const int*, const int*) {
    panel(*rows, *jb, *kl, w, *ldw, a, *lda, ipiv, info);
}
extern "C" void f07bdtn_(const int* rows, const int* jj, const int* kb, const int* kl, double* w, const int* ldw,
                         double* a, const int* lda, int* ipiv, int* info) {
    subblock(*rows, *jj, *kb, *kl, w, *ldw, a, *lda, ipiv, info);
}
extern "C" void f07brtn_(const int* rows, const int* jj, const int* kb, const int* kl, cplx* w, const int* ldw,
                         cplx* a, const int* lda, int* ipiv, int* info) {
    subblock(*rows, *jj, *kb, *kl, w, *ldw, a, *lda, ipiv, info);
}
extern "C" void f07bdln_(const int* mr, const int* nr, const double* l, const int* ldl, const double* d,
                         const int* ldd, double* u, const int* ldu, double* c, const int* ldc, const int* kv1,
                         const int* ldmin, const int*) {
    rank4(*mr, *nr, l, *ldl, d, *ldd, u, *ldu, c, *ldc, *ldmin - *kv1);
}
extern "C" void f07brln_(const int* mr, const int* nr, const cplx* l, const int* ldl, const cplx* d, const int* ldd,
                         cplx* u, const int* ldu, cplx* c, const int* ldc, const int* kv1, const int* ldmin,
                         const int*) {
    rank4(*mr, *nr, l, *ldl, d, *ldd, u, *ldu, c, *ldc, *ldmin - *kv1);
}
extern "C" void f07bdxn_(const int* rows, const int* nc, const int* k1, const int* jb, const double* w,
                         const int* ldw, double* a, const int* lda, const int* ipiv, const int*) {
    update(*rows, *nc, *k1, *jb, w, *ldw, a, *lda, ipiv);
}
extern "C" void f07brxn_(const int* rows, const int* nc, const int* k1, const int* jb, const cplx* w, const int* ldw,
                         cplx* a, const int* lda, const int* ipiv, const int*) {
    update(*rows, *nc, *k1, *jb, w, *ldw, a, *lda, ipiv);
}
extern "C" void f07bdvn_(const int* n, double* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
                         const int* incx) {
    swap_rows(*n, a, *lda, *k1, *k2, ipiv, *incx);
}
extern "C" void f07brvn_(const int* n, cplx* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
                         const int* incx) {
    swap_rows(*n, a, *lda, *k1, *k2, ipiv, *incx);
}
extern "C" void f07bdun_(const int* n, double* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
                         const int*) {
    swap_rows_lower(*n, a, *lda, *k1, *k2, ipiv);
}
extern "C" void f07brun_(const int* n, cplx* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
                         const int*) {
    swap_rows_lower(*n, a, *lda, *k1, *k2, ipiv);
}

// ---- column-cyclic pieces --------------------------------------------------------
extern "C" void f07bdpn_(const int*, const int* j, const int* km, const int*, const int*, const int*, int* jp,
                         double* col, int* info) {
    pivot_column(*j, *km, jp, col, info);
}
extern "C" void f07brpn_(const int*, const int* j, const int* km, const int*, const int*, const int*, int* jp,
                         cplx* col, int* info) {
    pivot_column(*j, *km, jp, col, info);
}
extern "C" void f07bdqn_(const int* j, const int* km, const int* c1, const int* c2, const int* jp, const double* col,
                         double* b, const int* lda) {
    eliminate_columns(*j, *km, *c1, *c2, *jp, col, b, *lda);
}
extern "C" void f07brqn_(const int* j, const int* km, const int* c1, const int* c2, const int* jp, const cplx* col,
                         cplx* b, const int* lda) {
    eliminate_columns(*j, *km, *c1, *c2, *jp, col, b, *lda);
}

// ---- band solves: the value a caller may ask for ---------------------------------
extern "C" void f07bern_(const int*, const int*, const int*, const int*, const int*, const int*, int* r) { *r = 1; }
extern "C" void f07bsrn_(const int*, const int*, const int*, const int*, const int*, const int*, int* r) { *r = 1; }
