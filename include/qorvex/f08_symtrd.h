/* qorvex: reduction of a real symmetric matrix to tridiagonal form, forming
 * its orthogonal factor Q and multiplying by it (chapter f08f).
 *
 * UPLO 'U': Q = H(n-1) ... H(1), v(1:i-1) of H(i) in A(1:i-1, i+1); UPLO
 * 'L': Q = H(1) ... H(n-1), v(i+2:n) in A(i+2:n, i). D and E hold the
 * tridiagonal matrix, TAU the reflectors' factors. Each user routine has its
 * trace layer (CALL_VENDOR and SORDER first) and its engine; f08fefn and
 * f08fffn hand their work to the vendor's routines, f08fgfn is the library's
 * own. The library's own reduction (f08fetn, f08feyn, f08fezn) and its own
 * parallel forming (f08ffzn, f08ffrn, f08ffwn, f08ffyn) are exported for
 * callers that want them. Hidden character lengths follow the last ordinary
 * argument, in the order of the character arguments. */
#ifndef QORVEX_F08_SYMTRD_H
#define QORVEX_F08_SYMTRD_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- user routines and trace layers ------------------------------------ */
void f08fef_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau,
             double* work, const int* lwork, int* info, int uplo_len);
void f08feft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a,
              const int* lda, double* d, double* e, double* tau, double* work, const int* lwork, int* info,
              int uplo_len);
void f08fff_(const char* uplo, const int* n, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info, int uplo_len);
void f08ffft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info, int uplo_len);
void f08fgf_(const char* side, const char* uplo, const char* trans, const int* m, const int* n, double* a,
             const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
             int side_len, int uplo_len, int trans_len);
void f08fgft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo, const char* trans,
              const int* m, const int* n, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int uplo_len, int trans_len);

/* ---- engines ------------------------------------------------------------- */
/* DSYTRD and DORGTR: the vendor's routines, arguments unchanged. */
void f08fefn_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau,
              double* work, const int* lwork, int* info, int uplo_len);
void f08fffn_(const char* uplo, const int* n, double* a, const int* lda, const double* tau, double* work,
              const int* lwork, int* info, int uplo_len);
/* DORMTR: the QL multiplication for 'U', the threaded QR one for 'L'; WORK(2)
 * keeps the threaded routine's path marker. */
void f08fgfn_(const char* side, const char* uplo, const char* trans, const int* m, const int* n, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
              int side_len, int uplo_len, int trans_len);

/* ---- the library's own reduction ------------------------------------------ */
/* Blocked (block size NB from the caller), the panel (DLATRD: W is N by NB)
 * and one column at a time (DSYTD2); the layout is the vendor's. */
void f08fetn_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau,
              double* work, const int* lwork, int* info, const int* nb, int uplo_len);
void f08feyn_(const char* uplo, const int* n, const int* nb, double* a, const int* lda, double* e, double* tau,
              double* w, const int* ldw, int uplo_len);
void f08fezn_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau, int* info,
              int uplo_len);

/* ---- the library's own threaded forming of Q (upper layout) --------------- */
/* A must hold the vectors of H(i) in A(1:i-1, i) and the last row and column
 * of the unit matrix; Q comes out in the leading block of order N-1. When
 * LWORK >= 2, WORK(2) = 1.0 (threaded) or 0.5 (serial, no scratch). */
void f08ffzn_(const int* n, double* a, const int* lda, const double* tau, double* work, const int* lwork, int* info);
/* The plan: PAR = 1, NB = 28 up to order 2000, 112 beyond. */
void f08ffrn_(int* par, const int* n, const int* nth, int* nb);
/* The threaded forming on a team of NTH with block size NB; TS is NB by NB,
 * TP and WP NTH blocks of NB by NB each. */
void f08ffwn_(const int* n, double* a, const int* lda, const double* tau, double* work, const int* lwork, int* info,
              const int* nth, const int* nb, double* ts, double* tp, double* wp);
/* The lower triangular T of H(n) ... H(1) = I - V T V^T, V K by N stored
 * backward columnwise with its unit triangle explicit; one Gram product. */
void f08ffyn_(const int* k, const int* n, const double* v, const int* ldv, const double* tau, double* t,
              const int* ldt);

#ifdef __cplusplus
}
#endif

#endif
