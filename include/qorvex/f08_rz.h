/* qorvex: the RZ factorisation A = (R 0) Z of an M by N upper trapezoidal
 * matrix (M <= N) and the application of Z (chapter f08b).
 *
 * Z = Z(1) ... Z(M), Z(k) = I - tau(k) u(k) u(k)^T (complex u u^H) with
 * u(k)(k) = 1, zeros in the other first M positions and the z part in row k
 * of A, columns M+1..N. Blocks of K such reflectors are kept backward and
 * rowwise: H = I - V^T T V (V^H T V), T lower triangular. Bad arguments are
 * reported as INFO = -i through the kernels' parameter-error reporter. */
#ifndef QORVEX_F08_RZ_H
#define QORVEX_F08_RZ_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Blocked factorisation (DTZRZF, ZTZRZF); TAU: max(1, M); least LWORK
 * max(1, M), WORK(1) returns the optimal length. */
void f08bhfn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              int* info);
void f08bvfn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, int* info);

/* C := op(Z) C (SIDE 'L') or C op(Z) (SIDE 'R'), op 'N', 'T' (real) or 'C'
 * (complex); K reflectors with z parts of length L in rows 1..K of A from
 * column M-L+1 (left) or N-L+1 (right) on (DORMRZ, ZUNMRZ). */
void f08bkfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork,
              int* info, int side_len, int trans_len);
void f08bxfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l,
              qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              const int* lwork, int* info, int side_len, int trans_len);

/* The same one reflector at a time (DORMR3, ZUNMR3); WORK: N (left) or M. */
void f08bkzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, int* info, int side_len,
              int trans_len);
void f08bxzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l,
              qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              int* info, int side_len, int trans_len);

/* Unblocked factorisation of the M by N matrix A whose last L columns are
 * annihilated (DLATRZ, ZLATRZ); WORK: M. No checks. */
void f08bhzn_(const int* m, const int* n, const int* l, double* a, const int* lda, double* tau, double* work);
void f08bvzn_(const int* m, const int* n, const int* l, qv_complex* a, const int* lda, qv_complex* tau,
              qv_complex* work);

/* One reflector with z part V (L elements, stride INCV) applied to the M by
 * N matrix C from the left (SIDE 'L') or the right (DLARZ, ZLARZ); WORK: N
 * (left) or M. No checks. */
void f08bhwn_(const char* side, const int* m, const int* n, const int* l, const double* v, const int* incv,
              const double* tau, double* c, const int* ldc, double* work, int side_len);
void f08bvwn_(const char* side, const int* m, const int* n, const int* l, const qv_complex* v, const int* incv,
              const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, int side_len);

/* The K by K lower triangular factor T of K reflectors whose z parts
 * (length N) are the rows of V; DIRECT 'B', STOREV 'R' (DLARZT, ZLARZT). */
void f08bhyn_(const char* direct, const char* storev, const int* n, const int* k, double* v, const int* ldv,
              const double* tau, double* t, const int* ldt, int direct_len, int storev_len);
void f08bvyn_(const char* direct, const char* storev, const int* n, const int* k, qv_complex* v, const int* ldv,
              const qv_complex* tau, qv_complex* t, const int* ldt, int direct_len, int storev_len);

/* The block of K reflectors (z parts of length L in the rows of V) or its
 * transpose applied to the M by N matrix C; WORK: N by K (left) or M by K,
 * leading dimension LDWORK (DLARZB, ZLARZB). */
void f08bhxn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m, const int* n,
              const int* k, const int* l, double* v, const int* ldv, double* t, const int* ldt, double* c,
              const int* ldc, double* work, const int* ldwork, int side_len, int trans_len, int direct_len,
              int storev_len);
void f08bvxn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m, const int* n,
              const int* k, const int* l, qv_complex* v, const int* ldv, qv_complex* t, const int* ldt,
              qv_complex* c, const int* ldc, qv_complex* work, const int* ldwork, int side_len, int trans_len,
              int direct_len, int storev_len);

#ifdef __cplusplus
}
#endif

#endif
