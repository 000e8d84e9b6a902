/* qorvex: symmetric, Hermitian and complex symmetric indefinite systems
 * (chapters f07m, f07n, f07p, f07q): diagonal pivoting (Bunch-Kaufman)
 * factorisation with 1 by 1 and 2 by 2 blocks, solution and inversion with
 * the factor, in full and packed storage; condition estimates, iterative
 * refinement, simple and expert drivers; the 42 user routines (entries and
 * trace layers); and the eigen-decomposition of a real symmetric 2 by 2
 * matrix.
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

/* ---- full storage: condition estimates (DSYCON, ZHECON, ZSYCON) ----- */
void f07mgfn_(const char* uplo, const int* n, const double* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07mufn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07nufn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);

/* ---- full storage: refinement (DSYRFS, ZHERFS, ZSYRFS) ----- */
/* f07..fn hand the call to the vendor routine of the same name; f07..zn
 * are the library's own refinement, exported and called by nothing. */
void f07mhfn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07mhzn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07mvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07mvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07nvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07nvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);

/* ---- full storage: simple drivers (DSYSV, ZHESV, ZSYSV) ----- */
void f07mafn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* work, const int* lwork, int* info, int uplo_len);
void f07mnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07nnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int uplo_len);

/* ---- full storage: expert drivers (DSYSVX, ZHESVX, ZSYSVX) ----- */
void f07mbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* af, const int* ldaf, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, const int* lwork, int* iwork, int* info, int fact_len, int uplo_len);
void f07mpfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, const int* lwork, double* rwork, int* info, int fact_len, int uplo_len);
void f07npfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, const int* lwork, double* rwork, int* info, int fact_len, int uplo_len);

/* ---- packed storage: condition estimates (DSPCON, ZHPCON, ZSPCON) ----- */
void f07pgfn_(const char* uplo, const int* n, const double* ap, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07pufn_(const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07qufn_(const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);

/* ---- packed storage: refinement (DSPRFS, ZHPRFS, ZSPRFS) ----- */
/* f07..fn hand the call to the vendor routine of the same name; f07..zn
 * are the library's own refinement, exported and called by nothing. */
void f07phfn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07phzn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07pvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07pvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07qvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07qvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);

/* ---- packed storage: simple drivers (DSPSV, ZHPSV, ZSPSV) ----- */
void f07pafn_(const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07pnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07qnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);

/* ---- packed storage: expert drivers (DSPSVX, ZHPSVX, ZSPSVX) ----- */
void f07pbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const double* ap, double* afp, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len);
void f07ppfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len);
void f07qpfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len);

/* ---- entries and trace layers of the 42 user routines ---------------------- */
void f07maf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* work, const int* lwork, int* info, int uplo_len);
void f07maft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* work, const int* lwork, int* info, int uplo_len);
void f07mbf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* af, const int* ldaf, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, const int* lwork, int* iwork, int* info, int fact_len, int uplo_len);
void f07mbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* af, const int* ldaf, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, const int* lwork, int* iwork, int* info, int fact_len, int uplo_len);
void f07mdf_(const char* uplo, const int* n, double* a, const int* lda, int* ipiv, double* work, const int* lwork, int* info, int uplo_len);
void f07mdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a, const int* lda, int* ipiv, double* work, const int* lwork, int* info, int uplo_len);
void f07mef_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07meft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07mgf_(const char* uplo, const int* n, const double* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07mgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07mhf_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07mhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07mjf_(const char* uplo, const int* n, double* a, const int* lda, const int* ipiv, double* work, int* info, int uplo_len);
void f07mjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a, const int* lda, const int* ipiv, double* work, int* info, int uplo_len);
void f07mnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07mnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07mpf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, const int* lwork, double* rwork, int* info, int fact_len, int uplo_len);
void f07mpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, const int* lwork, double* rwork, int* info, int fact_len, int uplo_len);
void f07mrf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07mrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07msf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07msft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07muf_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07muft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07mvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07mvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07mwf_(const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07mwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07nnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07nnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07npf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, const int* lwork, double* rwork, int* info, int fact_len, int uplo_len);
void f07npft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, const int* lwork, double* rwork, int* info, int fact_len, int uplo_len);
void f07nrf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07nrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, int* ipiv, qv_complex* work, const int* lwork, int* info, int uplo_len);
void f07nsf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07nsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07nuf_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07nuft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07nvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07nvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07nwf_(const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07nwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07paf_(const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07paft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07pbf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const double* ap, double* afp, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len);
void f07pbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, const double* ap, double* afp, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len);
void f07pdf_(const char* uplo, const int* n, double* ap, int* ipiv, int* info, int uplo_len);
void f07pdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* ap, int* ipiv, int* info, int uplo_len);
void f07pef_(const char* uplo, const int* n, const int* nrhs, const double* ap, const int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07peft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* ap, const int* ipiv, double* b, const int* ldb, int* info, int uplo_len);
void f07pgf_(const char* uplo, const int* n, const double* ap, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07pgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* ap, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07phf_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07phft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07pjf_(const char* uplo, const int* n, double* ap, const int* ipiv, double* work, int* info, int uplo_len);
void f07pjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* ap, const int* ipiv, double* work, int* info, int uplo_len);
void f07pnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07pnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07ppf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len);
void f07ppft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len);
void f07prf_(const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int uplo_len);
void f07prft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int uplo_len);
void f07psf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07psft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07puf_(const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07puft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07pvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07pvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07pwf_(const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07pwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07qnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07qnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07qpf_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len);
void f07qpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len);
void f07qrf_(const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int uplo_len);
void f07qrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap, int* ipiv, int* info, int uplo_len);
void f07qsf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07qsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const int* ipiv, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07quf_(const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07quft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int uplo_len);
void f07qvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07qvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07qwf_(const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int uplo_len);
void f07qwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap, const int* ipiv, qv_complex* work, int* info, int uplo_len);

/* ---- eigen-decomposition of [A B; B C] (DLAEV2): |RT1| >= |RT2|, and
 * (CS1, SN1) a unit eigenvector for RT1 ------------------------------------ */
void f07mdxn_(const double* a, const double* b, const double* c, double* rt1, double* rt2, double* cs1, double* sn1);

#ifdef __cplusplus
}
#endif

#endif
