/* qorvex: orthogonal factorisations (chapter f08a): elementary and block
 * reflectors, the unblocked QR routines, the QR engines and the LQ family.
 *
 * Reflectors: H = I - tau v v^T (complex I - tau v v^H), the unit element of
 * v implied; TAU holds one tau per reflector. The reflector kernels check no
 * arguments. The QR and LQ routines report a bad argument as INFO = -i
 * through the kernels' parameter-error reporter. Hidden character lengths
 * follow the last ordinary argument, in the order of the character
 * arguments. */
#ifndef QORVEX_F08_QR_H
#define QORVEX_F08_QR_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- elementary reflectors ------------------------------------------------ */
/* H (alpha; x) = (beta; 0) (complex: H^H), beta real: ALPHA := beta,
 * X := v(2:n). */
void f08aevn_(const int* n, double* alpha, double* x, const int* incx, double* tau);
void f08asvn_(const int* n, qv_complex* alpha, qv_complex* x, const int* incx, qv_complex* tau);
/* sqrt(x^2 + y^2 + z^2) without overflow. */
double f08asun_(const double* x, const double* y, const double* z);
/* C := H C (SIDE 'L') or C H; V holds the whole of v, unit element included. */
void f08aewn_(const char* side, const int* m, const int* n, const double* v, const int* incv, const double* tau,
              double* c, const int* ldc, double* work, int side_len);
void f08aswn_(const char* side, const int* m, const int* n, const qv_complex* v, const int* incv,
              const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, int side_len);
/* Last non-zero column / row (from 1) of an M by N matrix, 0 if none. */
int f08aean_(const int* m, const int* n, const double* a, const int* lda);
int f08asan_(const int* m, const int* n, const qv_complex* a, const int* lda);
int f08aebn_(const int* m, const int* n, const double* a, const int* lda);
int f08asbn_(const int* m, const int* n, const qv_complex* a, const int* lda);

/* ---- block reflectors ----------------------------------------------------- */
/* The triangular factor T of H = I - V T V^T (V^H); DIRECT 'F' forward,
 * otherwise backward; STOREV 'C' columnwise, otherwise rowwise. */
void f08aexn_(const char* direct, const char* storev, const int* n, const int* k, double* v, const int* ldv,
              const double* tau, double* t, const int* ldt, int direct_len, int storev_len);
void f08asxn_(const char* direct, const char* storev, const int* n, const int* k, qv_complex* v, const int* ldv,
              const qv_complex* tau, qv_complex* t, const int* ldt, int direct_len, int storev_len);
/* C := op(H) C (SIDE 'L') or C op(H) (SIDE 'R'), op(H) = H for TRANS 'N',
 * otherwise H^T (H^H); WORK is LDWORK by K. */
void f08aeyn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m,
              const int* n, const int* k, const double* v, const int* ldv, const double* t, const int* ldt,
              double* c, const int* ldc, double* work, const int* ldwork, int side_len, int trans_len,
              int direct_len, int storev_len);
void f08asyn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m,
              const int* n, const int* k, const qv_complex* v, const int* ldv, const qv_complex* t, const int* ldt,
              qv_complex* c, const int* ldc, qv_complex* work, const int* ldwork, int side_len, int trans_len,
              int direct_len, int storev_len);

/* ---- QR, one reflector at a time (DGEQR2, DORG2R, DORM2R and the complex
 * ZGEQR2, ZUNG2R, ZUNM2R) -------------------------------------------------- */
void f08aezn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, int* info);
void f08aszn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              int* info);
void f08afzn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              int* info);
void f08atzn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, int* info);
void f08agzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, int* info, int side_len,
              int trans_len);
void f08auzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, int* info,
              int side_len, int trans_len);

/* ---- QR engines: the vendor's DGEQRF, DORGQR, DORMQR, ZGEQRF, ZUNGQR,
 * ZUNMQR ------------------------------------------------------------------- */
void f08aefn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              int* info);
void f08asfn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, int* info);
void f08affn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              const int* lwork, int* info);
void f08atfn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, const int* lwork, int* info);
void f08agfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork,
              int* info, int side_len, int trans_len);
void f08aufn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              const int* lwork, int* info, int side_len, int trans_len);

/* ---- LQ: blocked engines (DGELQF, DORGLQ, DORMLQ, ZGELQF, ZUNGLQ, ZUNMLQ)
 * and their unblocked auxiliaries (DGELQ2, DORGL2, DORML2, ...) ------------- */
void f08ahfn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              int* info);
void f08ahzn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, int* info);
void f08avfn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, int* info);
void f08avzn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              int* info);
void f08ajfn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              const int* lwork, int* info);
void f08ajzn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              int* info);
void f08awfn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, const int* lwork, int* info);
void f08awzn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, int* info);
void f08akfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork,
              int* info, int side_len, int trans_len);
void f08akzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, int* info, int side_len,
              int trans_len);
void f08axfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              const int* lwork, int* info, int side_len, int trans_len);
void f08axzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, int* info,
              int side_len, int trans_len);

#ifdef __cplusplus
}
#endif

#endif
