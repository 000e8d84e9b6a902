// A preload shim for outside test programs: the published LAPACK names of
// the QR, LQ, pivoted QR, RZ and least-squares routines mapped to this
// library's engines, so a program linked to another LAPACK exercises them.
// Hidden character lengths arrive as size_t and leave as 1.
#include <cstddef>

#include "qorvex/f08_ls.h"
#include "qorvex/f08_qr.h"
#include "qorvex/f08_qrcp.h"
#include "qorvex/f08_rz.h"

using z = qv_complex;
using len = std::size_t;

extern "C" {
// QR.
void dgeqrf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, const int* lw, int* info) {
    f08aefn_(m, n, a, lda, tau, w, lw, info);
}
void zgeqrf_(const int* m, const int* n, z* a, const int* lda, z* tau, z* w, const int* lw, int* info) {
    f08asfn_(m, n, a, lda, tau, w, lw, info);
}
void dgeqr2_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, int* info) {
    f08aezn_(m, n, a, lda, tau, w, info);
}
void zgeqr2_(const int* m, const int* n, z* a, const int* lda, z* tau, z* w, int* info) {
    f08aszn_(m, n, a, lda, tau, w, info);
}
void dorgqr_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* w,
             const int* lw, int* info) {
    f08affn_(m, n, k, a, lda, tau, w, lw, info);
}
void zungqr_(const int* m, const int* n, const int* k, z* a, const int* lda, const z* tau, z* w, const int* lw,
             int* info) {
    f08atfn_(m, n, k, a, lda, tau, w, lw, info);
}
void dorg2r_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* w,
             int* info) {
    f08afzn_(m, n, k, a, lda, tau, w, info);
}
void zung2r_(const int* m, const int* n, const int* k, z* a, const int* lda, const z* tau, z* w, int* info) {
    f08atzn_(m, n, k, a, lda, tau, w, info);
}
void dormqr_(const char* s, const char* t, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* w, const int* lw, int* info, len, len) {
    f08agfn_(s, t, m, n, k, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void zunmqr_(const char* s, const char* t, const int* m, const int* n, const int* k, z* a, const int* lda,
             const z* tau, z* c, const int* ldc, z* w, const int* lw, int* info, len, len) {
    f08aufn_(s, t, m, n, k, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void dorm2r_(const char* s, const char* t, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* w, int* info, len, len) {
    f08agzn_(s, t, m, n, k, a, lda, tau, c, ldc, w, info, 1, 1);
}
void zunm2r_(const char* s, const char* t, const int* m, const int* n, const int* k, z* a, const int* lda,
             const z* tau, z* c, const int* ldc, z* w, int* info, len, len) {
    f08auzn_(s, t, m, n, k, a, lda, tau, c, ldc, w, info, 1, 1);
}
// LQ.
void dgelqf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, const int* lw, int* info) {
    f08ahfn_(m, n, a, lda, tau, w, lw, info);
}
void zgelqf_(const int* m, const int* n, z* a, const int* lda, z* tau, z* w, const int* lw, int* info) {
    f08avfn_(m, n, a, lda, tau, w, lw, info);
}
void dgelq2_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, int* info) {
    f08ahzn_(m, n, a, lda, tau, w, info);
}
void zgelq2_(const int* m, const int* n, z* a, const int* lda, z* tau, z* w, int* info) {
    f08avzn_(m, n, a, lda, tau, w, info);
}
void dorglq_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* w,
             const int* lw, int* info) {
    f08ajfn_(m, n, k, a, lda, tau, w, lw, info);
}
void zunglq_(const int* m, const int* n, const int* k, z* a, const int* lda, const z* tau, z* w, const int* lw,
             int* info) {
    f08awfn_(m, n, k, a, lda, tau, w, lw, info);
}
void dorgl2_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* w,
             int* info) {
    f08ajzn_(m, n, k, a, lda, tau, w, info);
}
void zungl2_(const int* m, const int* n, const int* k, z* a, const int* lda, const z* tau, z* w, int* info) {
    f08awzn_(m, n, k, a, lda, tau, w, info);
}
void dormlq_(const char* s, const char* t, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* w, const int* lw, int* info, len, len) {
    f08akfn_(s, t, m, n, k, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void zunmlq_(const char* s, const char* t, const int* m, const int* n, const int* k, z* a, const int* lda,
             const z* tau, z* c, const int* ldc, z* w, const int* lw, int* info, len, len) {
    f08axfn_(s, t, m, n, k, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void dorml2_(const char* s, const char* t, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* w, int* info, len, len) {
    f08akzn_(s, t, m, n, k, a, lda, tau, c, ldc, w, info, 1, 1);
}
void zunml2_(const char* s, const char* t, const int* m, const int* n, const int* k, z* a, const int* lda,
             const z* tau, z* c, const int* ldc, z* w, int* info, len, len) {
    f08axzn_(s, t, m, n, k, a, lda, tau, c, ldc, w, info, 1, 1);
}
// Pivoted QR.
void dgeqp3_(const int* m, const int* n, double* a, const int* lda, int* jp, double* tau, double* w, const int* lw,
             int* info) {
    f08bffn_(m, n, a, lda, jp, tau, w, lw, info);
}
void zgeqp3_(const int* m, const int* n, z* a, const int* lda, int* jp, z* tau, z* w, const int* lw, double* rw,
             int* info) {
    f08btfn_(m, n, a, lda, jp, tau, w, lw, rw, info);
}
void dgeqpf_(const int* m, const int* n, double* a, const int* lda, int* jp, double* tau, double* w, int* info) {
    f08befn_(m, n, a, lda, jp, tau, w, info);
}
void zgeqpf_(const int* m, const int* n, z* a, const int* lda, int* jp, z* tau, z* w, double* rw, int* info) {
    f08bsfn_(m, n, a, lda, jp, tau, w, rw, info);
}
// RZ.
void dtzrzf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* w, const int* lw, int* info) {
    f08bhfn_(m, n, a, lda, tau, w, lw, info);
}
void ztzrzf_(const int* m, const int* n, z* a, const int* lda, z* tau, z* w, const int* lw, int* info) {
    f08bvfn_(m, n, a, lda, tau, w, lw, info);
}
void dormrz_(const char* s, const char* t, const int* m, const int* n, const int* k, const int* l, double* a,
             const int* lda, const double* tau, double* c, const int* ldc, double* w, const int* lw, int* info, len,
             len) {
    f08bkfn_(s, t, m, n, k, l, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
void zunmrz_(const char* s, const char* t, const int* m, const int* n, const int* k, const int* l, z* a,
             const int* lda, const z* tau, z* c, const int* ldc, z* w, const int* lw, int* info, len, len) {
    f08bxfn_(s, t, m, n, k, l, a, lda, tau, c, ldc, w, lw, info, 1, 1);
}
// Least squares.
void dgels_(const char* t, const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
            const int* ldb, double* w, const int* lw, int* info, len) {
    f08aafn_(t, m, n, nrhs, a, lda, b, ldb, w, lw, info, 1);
}
void zgels_(const char* t, const int* m, const int* n, const int* nrhs, z* a, const int* lda, z* b, const int* ldb,
            z* w, const int* lw, int* info, len) {
    f08anfn_(t, m, n, nrhs, a, lda, b, ldb, w, lw, info, 1);
}
void dgelsy_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb,
             int* jp, const double* rcond, int* rank, double* w, const int* lw, int* info) {
    f08bafn_(m, n, nrhs, a, lda, b, ldb, jp, rcond, rank, w, lw, info);
}
void zgelsy_(const int* m, const int* n, const int* nrhs, z* a, const int* lda, z* b, const int* ldb, int* jp,
             const double* rcond, int* rank, z* w, const int* lw, double* rw, int* info) {
    f08bnfn_(m, n, nrhs, a, lda, b, ldb, jp, rcond, rank, w, lw, rw, info);
}
}
