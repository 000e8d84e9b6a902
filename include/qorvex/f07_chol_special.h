/* qorvex: positive-definite linear systems (chapters f07f, f07g, f07h, f07k,
 * f07w): rectangular full packed storage, Cholesky with complete pivoting,
 * the mixed-precision drivers with their single-precision kernels, and the
 * parallel triangular solves and products for many right-hand sides.
 *
 * Each user routine f07??f has its trace layer f07??ft (CALL_VENDOR, SORDER)
 * and its engine f07??fn with the published argument list; bad arguments go
 * to the kernels' parameter-error reporter. Hidden lengths follow in the
 * order of the character arguments. */
#ifndef QORVEX_F07_CHOL_SPECIAL_H
#define QORVEX_F07_CHOL_SPECIAL_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- rectangular full packed storage: Cholesky factorisation (DPFTRF, ZPFTRF) */
void f07wdf_(const char* transr, const char* uplo, const int* n, double* a, int* info, int transr_len, int uplo_len);
void f07wdft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n, double* a, int* info, int transr_len, int uplo_len);
void f07wdfn_(const char* transr, const char* uplo, const int* n, double* a, int* info, int transr_len, int uplo_len);
void f07wrf_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len);
void f07wrft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len);
void f07wrfn_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len);
void dpftrf_(const char* transr, const char* uplo, const int* n, double* a, int* info, int transr_len, int uplo_len);
void zpftrf_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len);

/* ---- solve with the factor (DPFTRS, ZPFTRS) */
void f07wef_(const char* transr, const char* uplo, const int* n, const int* nrhs, const double* a, double* b, const int* ldb, int* info, int transr_len, int uplo_len);
void f07weft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n, const int* nrhs, const double* a, double* b, const int* ldb, int* info, int transr_len, int uplo_len);
void f07wefn_(const char* transr, const char* uplo, const int* n, const int* nrhs, const double* a, double* b, const int* ldb, int* info, int transr_len, int uplo_len);
void f07wsf_(const char* transr, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, qv_complex* b, const int* ldb, int* info, int transr_len, int uplo_len);
void f07wsft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, qv_complex* b, const int* ldb, int* info, int transr_len, int uplo_len);
void f07wsfn_(const char* transr, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, qv_complex* b, const int* ldb, int* info, int transr_len, int uplo_len);
void dpftrs_(const char* transr, const char* uplo, const int* n, const int* nrhs, const double* a, double* b, const int* ldb, int* info, int transr_len, int uplo_len);
void zpftrs_(const char* transr, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, qv_complex* b, const int* ldb, int* info, int transr_len, int uplo_len);

/* ---- inverse of a triangular matrix (DTFTRI, ZTFTRI) */
void f07wkf_(const char* transr, const char* uplo, const char* diag, const int* n, double* a, int* info, int transr_len, int uplo_len, int diag_len);
void f07wkft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const char* diag, const int* n, double* a, int* info, int transr_len, int uplo_len, int diag_len);
void f07wkfn_(const char* transr, const char* uplo, const char* diag, const int* n, double* a, int* info, int transr_len, int uplo_len, int diag_len);
void f07wxf_(const char* transr, const char* uplo, const char* diag, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len, int diag_len);
void f07wxft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const char* diag, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len, int diag_len);
void f07wxfn_(const char* transr, const char* uplo, const char* diag, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len, int diag_len);
void dtftri_(const char* transr, const char* uplo, const char* diag, const int* n, double* a, int* info, int transr_len, int uplo_len, int diag_len);
void ztftri_(const char* transr, const char* uplo, const char* diag, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len, int diag_len);

/* ---- inverse from the Cholesky factor (DPFTRI, ZPFTRI) */
void f07wjf_(const char* transr, const char* uplo, const int* n, double* a, int* info, int transr_len, int uplo_len);
void f07wjft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n, double* a, int* info, int transr_len, int uplo_len);
void f07wjfn_(const char* transr, const char* uplo, const int* n, double* a, int* info, int transr_len, int uplo_len);
void f07wwf_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len);
void f07wwft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len);
void f07wwfn_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len);
void dpftri_(const char* transr, const char* uplo, const int* n, double* a, int* info, int transr_len, int uplo_len);
void zpftri_(const char* transr, const char* uplo, const int* n, qv_complex* a, int* info, int transr_len, int uplo_len);

/* ---- Cholesky factorisation with complete pivoting (DPSTRF, ZPSTRF; the
 * unblocked f07kdzn/f07krzn are DPSTF2, ZPSTF2) */
void f07kdf_(const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void f07kdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void f07kdfn_(const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void f07kdzn_(const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void f07krf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void f07krft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void f07krfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void f07krzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void dpstrf_(const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);
void zpstrf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank, const double* tol, double* work, int* info, int uplo_len);

/* ---- mixed-precision drivers (DSPOSV, ZCPOSV) and their triangle
 * conversions to single precision */
void f07fcf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, const double* b, const int* ldb, double* x, const int* ldx, double* work, float* swork, int* iter, int* info, int uplo_len);
void f07fcft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, const double* b, const int* ldb, double* x, const int* ldx, double* work, float* swork, int* iter, int* info, int uplo_len);
void f07fcfn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, const double* b, const int* ldb, double* x, const int* ldx, double* work, float* swork, int* iter, int* info, int uplo_len);
void f07fqf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork, double* rwork, int* iter, int* info, int uplo_len);
void f07fqft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork, double* rwork, int* iter, int* info, int uplo_len);
void f07fqfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork, double* rwork, int* iter, int* info, int uplo_len);
void dsposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, const double* b, const int* ldb, double* x, const int* ldx, double* work, float* swork, int* iter, int* info, int uplo_len);
void zcposv_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork, double* rwork, int* iter, int* info, int uplo_len);
void f07fczn_(const char* uplo, const int* n, const double* a, const int* lda, float* sa, const int* ldsa, int* info, int uplo_len);
void f07fqzn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex_float* sa, const int* ldsa, int* info, int uplo_len);

/* ---- single-precision Cholesky kernels (SPOTRF, SPOTF2, SPOTRS, CPOTRF,
 * CPOTF2, CPOTRS, CLACGV) */
void f07fcyn_(const char* uplo, const int* n, float* a, const int* lda, int* info, int uplo_len);
void f07fcxn_(const char* uplo, const int* n, float* a, const int* lda, int* info, int uplo_len);
void f07fcwn_(const char* uplo, const int* n, const int* nrhs, const float* a, const int* lda, float* b, const int* ldb, int* info, int uplo_len);
void f07fqyn_(const char* uplo, const int* n, qv_complex_float* a, const int* lda, int* info, int uplo_len);
void f07fqxn_(const char* uplo, const int* n, qv_complex_float* a, const int* lda, int* info, int uplo_len);
void f07fqwn_(const char* uplo, const int* n, const int* nrhs, const qv_complex_float* a, const int* lda, qv_complex_float* b, const int* ldb, int* info, int uplo_len);
void f07fqvn_(const int* n, qv_complex_float* x, const int* incx);

/* ---- triangular solves and products with many right-hand sides: the
 * parallel routines (columns of B over one region's threads), their
 * four-vector kernels (a block of steps on four columns; KK the running
 * packed position) and step-block routines */
void f07geyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int uplo_len, int trans_len, int diag_len);
void f07gsyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int uplo_len, int trans_len, int diag_len);
void f07gjyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int uplo_len, int trans_len, int diag_len);
void f07gwyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int uplo_len, int trans_len, int diag_len);
void f07gezn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst, const int* jlast, const int* nv, const double* ap, double* x1, double* x2, double* x3, double* x4, int* kk, int uplo_len, int trans_len, int diag_len);
void f07gszn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst, const int* jlast, const int* nv, const qv_complex* ap, qv_complex* x1, qv_complex* x2, qv_complex* x3, qv_complex* x4, int* kk, int uplo_len, int trans_len, int diag_len);
void f07gjzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst, const int* jlast, const int* nv, const double* ap, double* x1, double* x2, double* x3, double* x4, int* kk, int uplo_len, int trans_len, int diag_len);
void f07gwzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst, const int* jlast, const int* nv, const qv_complex* ap, qv_complex* x1, qv_complex* x2, qv_complex* x3, qv_complex* x4, int* kk, int uplo_len, int trans_len, int diag_len);
void f07gern_(const int* n, const int* nrhs, const int* nt, int* nb);
void f07gsrn_(const int* n, const int* nrhs, const int* nt, int* nb);
void f07heyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int uplo_len, int trans_len, int diag_len);
void f07hsyn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int uplo_len, int trans_len, int diag_len);
void f07hezn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst, const int* jlast, const int* kd, const int* nv, const double* ab, const int* ldab, double* x1, double* x2, double* x3, double* x4, int uplo_len, int trans_len, int diag_len);
void f07hszn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* jfirst, const int* jlast, const int* kd, const int* nv, const qv_complex* ab, const int* ldab, qv_complex* x1, qv_complex* x2, qv_complex* x3, qv_complex* x4, int uplo_len, int trans_len, int diag_len);
void f07hern_(const int* n, const int* kd, const int* nrhs, const int* nt, int* nb);
void f07hsrn_(const int* n, const int* kd, const int* nrhs, const int* nt, int* nb);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_F07_CHOL_SPECIAL_H */
