/* qorvex: symmetric, Hermitian and complex symmetric indefinite systems
 * (chapters f07m, f07n, f07p, f07q): diagonal pivoting (Bunch-Kaufman)
 * factorisation with 1 by 1 and 2 by 2 blocks, solution and inversion with
 * the factor, in full and packed storage; and the eigen-decomposition of a
 * real symmetric 2 by 2 matrix.
 *
 * Engines take the published argument lists (DSYTRF, ZHETRF, ZSYTRF, ...);
 * bad arguments go to the kernels' parameter-error reporter. IPIV codes a
 * 1 by 1 block at k interchanged with row p as p, a 2 by 2 block as -p in
 * both of its entries. Hidden lengths follow the character arguments. */
#ifndef QORVEX_F07_SYM_H
#define QORVEX_F07_SYM_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- full storage: blocked factorisation (DSYTRF, ZHETRF, ZSYTRF) ------- */
void f07mdfn_(const char* uplo, const int* n, double* a, const int* lda, int* ipiv, double* work, const int* lwork, int* info, int uplo_len);
void f07mrfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07nrfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work, const int* lwork, int* info, int uplo_len);
/* Panel: factorises NB or NB-1 (KB) columns of the order-N matrix (the last
 * ones for 'U', the first for 'L') and updates the rest; no checks. */
void f07mdyn_(const char* uplo, const int* n, const int* nb, int* kb, double* a, const int* lda, int* ipiv, double* w, const int* ldw, int* info, int uplo_len);
void f07mryn_(const char* uplo, const int* n, const int* nb, int* kb, qv_complex* a, const int* lda, int* ipiv, qv_complex* w, const int* ldw, int* info, int uplo_len);
void f07nryn_(const char* uplo, const int* n, const int* nb, int* kb, qv_complex* a, const int* lda, int* ipiv, qv_complex* w, const int* ldw, int* info, int uplo_len);
/* Unblocked factorisation (DSYTF2, ZHETF2, ZSYTF2). */
void f07mdzn_(const char* uplo, const int* n, double* a, const int* lda, int* ipiv, int* info, int uplo_len);
void f07mrzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info, int uplo_len);
void f07nrzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info, int uplo_len);

/* ---- full storage: solve (DSYTRS, ZHETRS, ZSYTRS) ----------------------- */
void f07mefn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07msfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07nsfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);

/* ---- full storage: inverse (DSYTRI, ZHETRI, ZSYTRI) --------------------- */
void f07mjfn_(const char* uplo, const int* n, double* a, const int* lda, const int* ipiv, double* work, int* info, int uplo_len);
void f07mwfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07nwfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, int* info, int uplo_len);

/* ---- packed storage: factorisation (DSPTRF, ZHPTRF, ZSPTRF) ------------- */
void f07pdfn_(const char* uplo, const int* n, double* ap, int* ipiv, int* info, int uplo_len);
void f07prfn_(const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int uplo_len);
void f07qrfn_(const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int uplo_len);

/* ---- packed storage: solve (DSPTRS, ZHPTRS, ZSPTRS) --------------------- */
void f07pefn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07psfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07qsfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);

/* ---- packed storage: inverse (DSPTRI, ZHPTRI, ZSPTRI) ------------------- */
void f07pjfn_(const char* uplo, const int* n, double* ap, const int* ipiv, double* work, int* info, int uplo_len);
void f07pwfn_(const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07qwfn_(const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int uplo_len);

/* ---- eigen-decomposition of [A B; B C] (DLAEV2): |RT1| >= |RT2|, and
 * (CS1, SN1) a unit eigenvector for RT1 ------------------------------------ */
void f07mdxn_(const double* a, const double* b, const double* c, double* rt1, double* rt2, double* cs1, double* sn1);

#ifdef __cplusplus
}
#endif

#endif
