/* qorvex: symmetric tridiagonal eigenproblems (chapter f08j): safe scaling,
 * sorting and merging, the root-free QL/QR for eigenvalues (DSTERF), the
 * implicit QL/QR with eigenvectors (DSTEQR, ZSTEQR), bisection (DSTEBZ and
 * the library's own multi-interval bisection), inverse iteration (DSTEIN,
 * ZSTEIN) and the random vectors that start it.
 *
 * Engines take the published argument lists; bad arguments are reported as
 * INFO = -i through the kernels' parameter-error reporter, except where a
 * routine says it returns them silently. Hidden character lengths follow the
 * last ordinary argument. Trace layers take CALL_VENDOR (and SORDER where the
 * entry passes one) ahead of the published arguments. */
#ifndef QORVEX_F08_TRI_H
#define QORVEX_F08_TRI_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- auxiliaries ----------------------------------------------------------- */
/* A := (CTO/CFROM) A over the part TYPE selects (G, L, U, H, B, Q, Z),
 * stepwise so that no intermediate overflows or underflows (DLASCL, ZLASCL). */
void f08jevn_(const char* type, const int* kl, const int* ku, const double* cfrom, const double* cto, const int* m,
              const int* n, double* a, const int* lda, int* info, int type_len);
void f08jsvn_(const char* type, const int* kl, const int* ku, const double* cfrom, const double* cto, const int* m,
              const int* n, qv_complex* a, const int* lda, int* info, int type_len);
/* Sorts D into increasing (ID 'I') or decreasing ('D') order in place. */
void f08jewn_(const char* id, const int* n, double* d, int* info, int id_len);
/* INDEX := the positions of the two sorted lists of A in ascending order;
 * DTRD1/DTRD2 = 1 for an ascending list, -1 for a descending one. */
void f08fcmn_(const int* n1, const int* n2, const double* a, const int* dtrd1, const int* dtrd2, int* index);
/* Eigenvalues of [A B; B C]: |RT1| >= |RT2|. */
void f08jexn_(const double* a, const double* b, const double* c, double* rt1, double* rt2);
/* Plane rotation: CS F + SN G = R, -SN F + CS G = 0, computed with scaling
 * by powers of 2^484 so that no square overflows or underflows. */
void f08hewn_(const double* f, const double* g, double* cs, double* sn, double* r);

/* ---- DSTERF: all eigenvalues by the root-free QL/QR ------------------------ */
void f08jff_(const int* n, double* d, double* e, int* info);
void f08jfft_(const qv_logical* call_vendor, const int* n, double* d, double* e, int* info);
void f08jffn_(const int* n, double* d, double* e, int* info);

/* ---- DSTEQR, ZSTEQR: implicit QL/QR with eigenvectors ---------------------- */
void f08jef_(const char* compz, const int* n, double* d, double* e, double* z, const int* ldz, double* work,
             int* info, int compz_len);
void f08jeft_(const qv_logical* call_vendor, const int* sorder, const char* compz, const int* n, double* d, double* e,
              double* z, const int* ldz, double* work, int* info, int compz_len);
void f08jefn_(const char* compz, const int* n, double* d, double* e, double* z, const int* ldz, double* work,
              int* info, int compz_len);
void f08jsf_(const char* compz, const int* n, double* d, double* e, qv_complex* z, const int* ldz, double* work,
             int* info, int compz_len);
void f08jsft_(const qv_logical* call_vendor, const int* sorder, const char* compz, const int* n, double* d, double* e,
              qv_complex* z, const int* ldz, double* work, int* info, int compz_len);
void f08jsfn_(const char* compz, const int* n, double* d, double* e, qv_complex* z, const int* ldz, double* work,
              int* info, int compz_len);
/* The library's own serial engines: the sweep count goes to WORK(1) (for the
 * complex engine only with COMPZ 'N'), eigenpairs are sorted by selection and
 * every eigenvector's first largest element is made real and positive. */
void f08jeyn_(const char* compz, const int* n, double* d, double* e, double* z, const int* ldz, double* work,
              int* info, int compz_len);
void f08jsyn_(const char* compz, const int* n, double* d, double* e, qv_complex* z, const int* ldz, double* work,
              int* info, int compz_len);

/* ---- random vectors -------------------------------------------------------- */
/* min(N, 128) uniform numbers in (0, 1) from the 48-bit seed ISEED. */
void f08jkwn_(int* iseed, const int* n, double* x);
/* N numbers: IDIST 1 uniform (0, 1), 2 uniform (-1, 1), 3 standard normal. */
void f08jkxn_(const int* idist, int* iseed, const int* n, double* x);

/* ---- DSTEBZ: eigenvalues by bisection -------------------------------------- */
void f08jjf_(const char* range, const char* order, const int* n, const double* vl, const double* vu, const int* il,
             const int* iu, const double* abstol, const double* d, const double* e, int* m, int* nsplit, double* w,
             int* iblock, int* isplit, double* work, int* iwork, int* info, int range_len, int order_len);
void f08jjft_(const qv_logical* call_vendor, const char* range, const char* order, const int* n, const double* vl,
              const double* vu, const int* il, const int* iu, const double* abstol, const double* d, const double* e,
              int* m, int* nsplit, double* w, int* iblock, int* isplit, double* work, int* iwork, int* info,
              int range_len, int order_len);
void f08jjfn_(const char* range, const char* order, const int* n, const double* vl, const double* vu, const int* il,
              const int* iu, const double* abstol, const double* d, const double* e, int* m, int* nsplit, double* w,
              int* iblock, int* isplit, double* work, int* iwork, int* info, int range_len, int order_len);
/* The library's own bisection (DLARRD): approximations W with half-widths
 * WERR, block numbers and in-block indices. Bad arguments come back as
 * INFO = -1..-7 without any message. */
void f08jltn_(const char* range, const char* order, const int* n, const double* vl, const double* vu, const int* il,
              const int* iu, const double* gers, const double* reltol, const double* d, const double* e,
              const double* e2, const double* pivmin, const int* nsplit, const int* isplit, int* m, double* w,
              double* werr, double* wl, double* wu, int* iblock, int* indexw, double* work, int* iwork, int* info,
              int range_len, int order_len);
/* Multi-interval bisection (DLAEBZ): IJOB 1 counts, 2 isolates, 3 searches
 * for the points with counts NVAL. Jobs 2 and 3 run in one parallel region. */
void f08jjzn_(const int* ijob, const int* nitmax, const int* n, const int* mmax, const int* minp, const int* nbmin,
              const double* abstol, const double* reltol, const double* pivmin, const double* d, const double* e,
              const double* e2, int* nval, double* ab, double* c, int* mout, int* nab, double* work, int* iwork,
              int* info);
/* Plan of the parallel count: ORDER 0 (intervals outer), WIDTH 4. */
void f08jjrn_(const int* n, const int* nthreads, int* order, int* width);

/* ---- DSTEIN, ZSTEIN: eigenvectors by inverse iteration --------------------- */
void f08jkf_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
             const int* isplit, double* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info);
void f08jkft_(const qv_logical* call_vendor, const int* sorder, const int* n, const double* d, const double* e,
              const int* m, const double* w, const int* iblock, const int* isplit, double* z, const int* ldz,
              double* work, int* iwork, int* ifailv, int* info);
void f08jkfn_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
              const int* isplit, double* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info);
void f08jxf_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
             const int* isplit, qv_complex* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info);
void f08jxft_(const qv_logical* call_vendor, const int* sorder, const int* n, const double* d, const double* e,
              const int* m, const double* w, const int* iblock, const int* isplit, qv_complex* z, const int* ldz,
              double* work, int* iwork, int* ifailv, int* info);
void f08jxfn_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
              const int* isplit, qv_complex* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info);
/* The library's own serial engines; LBLKGS nonzero reorthogonalises by two
 * matrix-vector products, zero one vector at a time. */
void f08jkun_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
              const int* isplit, double* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info,
              const int* lblkgs);
void f08jxun_(const int* n, const double* d, const double* e, const int* m, const double* w, const int* iblock,
              const int* isplit, qv_complex* z, const int* ldz, double* work, int* iwork, int* ifailv, int* info);
/* T - LAMBDA I = P L U with row interchanges (DLAGTF); the solve with those
 * factors (DLAGTS), a negative JOB perturbing small pivots. */
void f08jkzn_(const int* n, double* a, const double* lambda, double* b, double* c, const double* tol, double* d,
              int* in, int* info);
void f08jkyn_(const int* job, const int* n, const double* a, const double* b, const double* c, const double* d,
              const int* in, double* y, double* tol, int* info);

#ifdef __cplusplus
}
#endif

#endif
