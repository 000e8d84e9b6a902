// A preload shim for the reference LAPACK test programs: the published QL and
// RQ names, real and complex, are served by this library's engines and
// unblocked routines, so that the testers' own checks run over them.
#include <cstddef>

#include "qorvex/f08_qlrq.h"

using L = std::size_t;
using Z = qv_complex;

extern "C" {
void dgeqlf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, const int* lw, int* info) {
    f08cefn_(m, n, a, lda, tau, w, lw, info);
}
void dgeql2_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, int* info) {
    f08cezn_(m, n, a, lda, tau, w, info);
}
void dgerqf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, const int* lw, int* info) {
    f08chfn_(m, n, a, lda, tau, w, lw, info);
}
void dgerq2_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, int* info) {
    f08chyn_(m, n, a, lda, tau, w, info);
}
void dorgql_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* w,
             const int* lw, int* info) {
    f08cffn_(m, n, k, a, lda, tau, w, lw, info);
}
void dorg2l_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* w,
             int* info) {
    f08cfzn_(m, n, k, a, lda, tau, w, info);
}
void dorgrq_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* w,
             const int* lw, int* info) {
    f08cjfn_(m, n, k, a, lda, tau, w, lw, info);
}
void dorgr2_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* w,
             int* info) {
    f08yfyn_(m, n, k, a, lda, tau, w, info);
}
void dormql_(const char* s, const char* t, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* w, const int* lw, int* info, L, L) {
    f08cgfn_(s, t, m, n, k, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void dorm2l_(const char* s, const char* t, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* w, int* info, L, L) {
    f08cgzn_(s, t, m, n, k, a, lda, tau, c, ldc, w, info, 1, 1);
}
void dormrq_(const char* s, const char* t, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* w, const int* lw, int* info, L, L) {
    f08ckfn_(s, t, m, n, k, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void dormr2_(const char* s, const char* t, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* w, int* info, L, L) {
    f08ckyn_(s, t, m, n, k, a, lda, tau, c, ldc, w, info, 1, 1);
}
void zgeqlf_(const int* m, const int* n, Z* a, const int* lda, Z* tau, Z* w, const int* lw, int* info) {
    f08csfn_(m, n, a, lda, tau, w, lw, info);
}
void zgeql2_(const int* m, const int* n, Z* a, const int* lda, Z* tau, Z* w, int* info) {
    f08cszn_(m, n, a, lda, tau, w, info);
}
void zgerqf_(const int* m, const int* n, Z* a, const int* lda, Z* tau, Z* w, const int* lw, int* info) {
    f08cvfn_(m, n, a, lda, tau, w, lw, info);
}
void zgerq2_(const int* m, const int* n, Z* a, const int* lda, Z* tau, Z* w, int* info) {
    f08cvyn_(m, n, a, lda, tau, w, info);
}
void zungql_(const int* m, const int* n, const int* k, Z* a, const int* lda, const Z* tau, Z* w, const int* lw,
             int* info) {
    f08ctfn_(m, n, k, a, lda, tau, w, lw, info);
}
void zung2l_(const int* m, const int* n, const int* k, Z* a, const int* lda, const Z* tau, Z* w, int* info) {
    f08ctzn_(m, n, k, a, lda, tau, w, info);
}
void zungrq_(const int* m, const int* n, const int* k, Z* a, const int* lda, const Z* tau, Z* w, const int* lw,
             int* info) {
    f08cwfn_(m, n, k, a, lda, tau, w, lw, info);
}
void zungr2_(const int* m, const int* n, const int* k, Z* a, const int* lda, const Z* tau, Z* w, int* info) {
    f08cwzn_(m, n, k, a, lda, tau, w, info);
}
void zunmql_(const char* s, const char* t, const int* m, const int* n, const int* k, Z* a, const int* lda,
             const Z* tau, Z* c, const int* ldc, Z* w, const int* lw, int* info, L, L) {
    f08cufn_(s, t, m, n, k, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void zunm2l_(const char* s, const char* t, const int* m, const int* n, const int* k, Z* a, const int* lda,
             const Z* tau, Z* c, const int* ldc, Z* w, int* info, L, L) {
    f08cuzn_(s, t, m, n, k, a, lda, tau, c, ldc, w, info, 1, 1);
}
void zunmrq_(const char* s, const char* t, const int* m, const int* n, const int* k, Z* a, const int* lda,
             const Z* tau, Z* c, const int* ldc, Z* w, const int* lw, int* info, L, L) {
    f08cxfn_(s, t, m, n, k, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void zunmr2_(const char* s, const char* t, const int* m, const int* n, const int* k, Z* a, const int* lda,
             const Z* tau, Z* c, const int* ldc, Z* w, int* info, L, L) {
    f08cxyn_(s, t, m, n, k, a, lda, tau, c, ldc, w, info, 1, 1);
}
}  // extern "C"
