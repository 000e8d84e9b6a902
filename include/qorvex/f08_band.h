/* qorvex: plane rotations, two-by-two singular values and the reduction of
 * band matrices (chapters f08h, f08l, f08m): real and complex rotation
 * generators and appliers, the 2 by 2 triangular singular value kernels, the
 * symmetric and Hermitian band reductions to tridiagonal form (DSBTRD,
 * ZHBTRD: vendor engines and the library's own serial and parallel codes)
 * and the general band reductions to bidiagonal form (DGBBRD, ZGBBRD).
 *
 * The real rotation generator f08hewn is declared in qorvex/f08_tri.h.
 * Kernels trust their arguments; engines report bad arguments as INFO = -i
 * through the kernels' parameter-error reporter. Hidden character lengths
 * follow the last ordinary argument. */
#ifndef QORVEX_F08_BAND_H
#define QORVEX_F08_BAND_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- real plane rotations (DLARGV, DLARTV, DLAR2V) ---------------------- */
/* For each pair (X(i), Y(i)): R over X(i), SN over Y(i), CS into C(i). */
void f08hezn_(const int* n, double* x, const int* incx, double* y, const int* incy, double* c, const int* incc);
/* X(i) := c x + s y, Y(i) := c y - s x. */
void f08heyn_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
              const double* s, const int* incc);
/* [x z; z y] := L [x z; z y] L^T with L = [c s; -s c]. */
void f08hexn_(const int* n, double* x, double* y, double* z, const int* incx, const double* c, const double* s,
              const int* incc);

/* ---- complex plane rotations with a real cosine (ZLARTG ... ZLAR2V) ------ */
/* CS F + SN G = R, -conj(SN) F + CS G = 0, CS >= 0; outputs must not alias
 * F or G. */
void f08hswn_(const qv_complex* f, const qv_complex* g, double* cs, qv_complex* sn, qv_complex* r);
void f08hszn_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, double* c,
              const int* incc);
/* X(i) := c x + s y, Y(i) := c y - conj(s) x. */
void f08hsyn_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const double* c,
              const qv_complex* s, const int* incc);
/* Hermitian [x z; conj(z) y] := L A L^H with L = [c conj(s); -s c]; the
 * diagonal comes back real with zero imaginary parts. */
void f08hsxn_(const int* n, qv_complex* x, qv_complex* y, qv_complex* z, const int* incx, const double* c,
              const qv_complex* s, const int* incc);

/* ---- 2 by 2 upper triangular singular values (DLAS2, DLASV2) ------------ */
void f08mexn_(const double* f, const double* g, const double* h, double* ssmin, double* ssmax);
void f08meyn_(const double* f, const double* g, const double* h, double* ssmin, double* ssmax, double* snr,
              double* csr, double* snl, double* csl);

/* ---- rotation sequences on up to four vectors and their plans ----------- */
/* Forward: x(k) := c x(k) + s x(k+1), x(k+1) := c x(k+1) - s x(k). */
void f08jemn_(const int* nv, const int* k, double* x1, double* x2, double* x3, double* x4, const double* c,
              const double* s);
/* Backward, k = NROT..1: t := x(k+1); x(k+1) := c t + s x(k); x(k) := c x(k) - s t. */
void f08jenn_(const int* nv, const int* nrot, double* x1, double* x2, double* x3, double* x4, const double* c,
              const double* s);
void f08jsmn_(const int* nv, const int* nrot, qv_complex* x1, qv_complex* x2, qv_complex* x3, qv_complex* x4,
              const double* c, const double* s);
void f08jsnn_(const int* nv, const int* nrot, qv_complex* x1, qv_complex* x2, qv_complex* x3, qv_complex* x4,
              const double* c, const double* s);
void f08jern_(const int* n, const int* nt, int* p1, int* p2, int* p3, int* p4, int* p5, int* p6);
void f08jsrn_(const int* n, const int* nt, int* p1, int* p2, int* p3, int* p4, int* p5, int* p6);

/* ---- DSBTRD, ZHBTRD: band to tridiagonal -------------------------------- */
void f08hefn_(const char* vect, const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, double* d,
              double* e, double* q, const int* ldq, double* work, int* info, int vect_len, int uplo_len);
void f08hsfn_(const char* vect, const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab,
              double* d, double* e, qv_complex* q, const int* ldq, qv_complex* work, int* info, int vect_len,
              int uplo_len);
/* The library's own serial reductions. */
void f08hevn_(const char* vect, const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, double* d,
              double* e, double* q, const int* ldq, double* work, int* info, int vect_len, int uplo_len);
void f08hsvn_(const char* vect, const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab,
              double* d, double* e, qv_complex* q, const int* ldq, qv_complex* work, int* info, int vect_len,
              int uplo_len);
/* Parallel reductions: the rotations are kept in CBUF/SBUF (LBUF each, at
 * least the largest step) and applied to the transposed Q in batches. IWORK
 * holds 5(N-2) integers, IRANGE 2N; NB >= 1 columns per block, NV columns per
 * kernel call. Argument 17 is not referenced. */
void f08heun_(const char* vect, const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, double* d,
              double* e, double* q, const int* ldq, double* work, int* info, double* cbuf, double* sbuf,
              const int* lbuf, int* iwork, const int* unused, int* irange, const int* nb, const int* nv,
              int vect_len, int uplo_len);
void f08hsun_(const char* vect, const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab,
              double* d, double* e, qv_complex* q, const int* ldq, qv_complex* work, int* info, double* cbuf,
              qv_complex* sbuf, const int* lbuf, int* iwork, const int* unused, int* irange, const int* nb,
              const int* nv, int vect_len, int uplo_len);
/* Lane profile (N >= 3) and the batch planner of the parallel reductions. */
void f08hesn_(const int* n, const int* kd, int* iwork);
void f08hetn_(const int* n, const int* kd, const int* lbuf, int* first, int* iwork, const int* i, const int* k,
              const int* j1, const int* j2, int* bfirst, int* blast);
/* Batch application to the transposed Q, and the segment reversals. */
void f08heqn_(const int* n, double* q, const int* ldq, const int* top, const int* cnt, double* cbuf, double* sbuf,
              const int* bfirst, const int* blast, const int* nb, const int* nv, const qv_logical* initq,
              int* irange);
void f08hsqn_(const int* n, qv_complex* q, const int* ldq, const int* top, const int* cnt, double* cbuf,
              qv_complex* sbuf, const int* bfirst, const int* blast, const int* nb, const int* nv,
              const qv_logical* initq, int* irange);
void f08hepn_(const int* bfirst, const int* blast, const int* cnt, double* cbuf, double* sbuf);
void f08hspn_(const int* bfirst, const int* blast, const int* cnt, double* cbuf, qv_complex* sbuf);
/* Backward sequence of complex-sine rotations on up to four complex vectors. */
void f08hsnn_(const int* nv, const int* nrot, qv_complex* x1, qv_complex* x2, qv_complex* x3, qv_complex* x4,
              const double* c, const qv_complex* s);
/* Plans: P1 = 6, P2 the column block, P3 = 4 columns per kernel call. */
void f08hern_(const int* n, const int* nt, const int* unused, int* p1, int* p2, int* p3);
void f08hsrn_(const int* n, const int* nt, const int* unused, int* p1, int* p2, int* p3);

/* ---- DGBBRD, ZGBBRD: band to bidiagonal --------------------------------- */
void f08lefn_(const char* vect, const int* m, const int* n, const int* ncc, const int* kl, const int* ku, double* ab,
              const int* ldab, double* d, double* e, double* q, const int* ldq, double* pt, const int* ldpt,
              double* c, const int* ldc, double* work, int* info, int vect_len);
void f08lsfn_(const char* vect, const int* m, const int* n, const int* ncc, const int* kl, const int* ku,
              qv_complex* ab, const int* ldab, double* d, double* e, qv_complex* q, const int* ldq, qv_complex* pt,
              const int* ldpt, qv_complex* c, const int* ldc, qv_complex* work, double* rwork, int* info,
              int vect_len);

#ifdef __cplusplus
}
#endif

#endif
