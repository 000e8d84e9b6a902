/* qorvex: matrix-matrix kernels. Included by qorvex.h.
 *
 * Each level-3 user routine f06y?f has its trace layer f06y?ft (CALL_VENDOR
 * and SORDER first, ROUTINE_NAME last) and its engine f06y?fn (ROUTINE_NAME
 * last, used only to name the routine in a parameter-error message). Hidden
 * lengths follow in the order of the character arguments. */
#ifndef QORVEX_F06_LEVEL3_H
#define QORVEX_F06_LEVEL3_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- general matrix multiply (DGEMM) ------------------------------------- */
void f06yaf_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const double* alpha,
             const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
             const int* ldc, int transa_len, int transb_len);
void f06yaft_(const qv_logical* call_vendor, const int* sorder, const char* transa, const char* transb, const int* m,
              const int* n, const int* k, const double* alpha, const double* a, const int* lda, const double* b,
              const int* ldb, const double* beta, double* c, const int* ldc, const char* routine_name,
              int transa_len, int transb_len, int routine_name_len);
void f06yafn_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const double* alpha,
              const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
              const int* ldc, const char* routine_name, int transa_len, int transb_len, int routine_name_len);
void f06yaen_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const float* alpha,
              const float* a, const int* lda, const float* b, const int* ldb, const float* beta, float* c,
              const int* ldc, const char* routine_name, int transa_len, int transb_len, int routine_name_len);
/* The product with the workspace protocol (LWORK = -1: WORK(1) := 1). */
void f06yazn_(const char* transa, const char* transb, const int* m, const int* n, const int* k, const double* alpha,
              const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
              const int* ldc, double* work, const int* lwork, int transa_len, int transb_len);

/* ---- symmetric matrix multiply (DSYMM) ----------------------------------- */
void f06ycf_(const char* side, const char* uplo, const int* m, const int* n, const double* alpha, const double* a,
             const int* lda, const double* b, const int* ldb, const double* beta, double* c, const int* ldc,
             int side_len, int uplo_len);
void f06ycft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo, const int* m,
              const int* n, const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
              const double* beta, double* c, const int* ldc, const char* routine_name, int side_len, int uplo_len,
              int routine_name_len);
void f06ycfn_(const char* side, const char* uplo, const int* m, const int* n, const double* alpha, const double* a,
              const int* lda, const double* b, const int* ldb, const double* beta, double* c, const int* ldc,
              const char* routine_name, int side_len, int uplo_len, int routine_name_len);

/* ---- triangular matrix multiply (DTRMM) ---------------------------------- */
void f06yff_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
             const double* alpha, const double* a, const int* lda, double* b, const int* ldb, int side_len,
             int uplo_len, int transa_len, int diag_len);
void f06yfft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo,
              const char* transa, const char* diag, const int* m, const int* n, const double* alpha, const double* a,
              const int* lda, double* b, const int* ldb, const char* routine_name, int side_len, int uplo_len,
              int transa_len, int diag_len, int routine_name_len);
void f06yffn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
              const char* routine_name, int side_len, int uplo_len, int transa_len, int diag_len,
              int routine_name_len);

/* ---- triangular solve with several right-hand sides (DTRSM) -------------- */
void f06yjf_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
             const double* alpha, const double* a, const int* lda, double* b, const int* ldb, int side_len,
             int uplo_len, int transa_len, int diag_len);
void f06yjft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo,
              const char* transa, const char* diag, const int* m, const int* n, const double* alpha, const double* a,
              const int* lda, double* b, const int* ldb, const char* routine_name, int side_len, int uplo_len,
              int transa_len, int diag_len, int routine_name_len);
void f06yjfn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
              const char* routine_name, int side_len, int uplo_len, int transa_len, int diag_len,
              int routine_name_len);
/* Per-thread driver (LWORK = 0: query, allocate, solve, WORK(1) := length used). */
void f06yjvn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, double* b, const int* ldb, double* work,
              const int* lwork, const char* routine_name, int side_len, int uplo_len, int transa_len, int diag_len,
              int routine_name_len);
/* Unblocked solver and its single-precision twin. */
void f06yjun_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
              const char* routine_name, int side_len, int uplo_len, int transa_len, int diag_len,
              int routine_name_len);
void f06yjen_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const float* alpha, const float* a, const int* lda, float* b, const int* ldb, const char* routine_name,
              int side_len, int uplo_len, int transa_len, int diag_len, int routine_name_len);
/* Blocking levels (blocks of at most 1024, 512, 256) and the inner kernel
 * (blocks of 32); workspace protocol: LWORK = -1 asks for the length. */
void f06yjwn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, double* b, const int* ldb, double* work,
              const int* lwork, int side_len, int uplo_len, int transa_len, int diag_len);
void f06yjxn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, double* b, const int* ldb, double* work,
              const int* lwork, int side_len, int uplo_len, int transa_len, int diag_len);
void f06yjyn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, double* b, const int* ldb, double* work,
              const int* lwork, int side_len, int uplo_len, int transa_len, int diag_len);
void f06yjzn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, double* b, const int* ldb, double* work,
              const int* lwork, int side_len, int uplo_len, int transa_len, int diag_len);
/* The published name: the engine above, untraced, as "F06YJF/DTRSM". */
void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
            const double* alpha, const double* a, const int* lda, double* b, const int* ldb, int side_len,
            int uplo_len, int transa_len, int diag_len);

/* ---- symmetric rank-k update (DSYRK) ------------------------------------- */
void f06ypf_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
             const int* lda, const double* beta, double* c, const int* ldc, int uplo_len, int trans_len);
void f06ypft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
              const int* k, const double* alpha, const double* a, const int* lda, const double* beta, double* c,
              const int* ldc, const char* routine_name, int uplo_len, int trans_len, int routine_name_len);
void f06ypfn_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
              const int* lda, const double* beta, double* c, const int* ldc, const char* routine_name, int uplo_len,
              int trans_len, int routine_name_len);
void f06ypen_(const char* uplo, const char* trans, const int* n, const int* k, const float* alpha, const float* a,
              const int* lda, const float* beta, float* c, const int* ldc, const char* routine_name, int uplo_len,
              int trans_len, int routine_name_len);

/* ---- symmetric rank-2k update (DSYR2K) ----------------------------------- */
void f06yrf_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
             const int* lda, const double* b, const int* ldb, const double* beta, double* c, const int* ldc,
             int uplo_len, int trans_len);
void f06yrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
              const int* k, const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
              const double* beta, double* c, const int* ldc, const char* routine_name, int uplo_len, int trans_len,
              int routine_name_len);
void f06yrfn_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha, const double* a,
              const int* lda, const double* b, const int* ldb, const double* beta, double* c, const int* ldc,
              const char* routine_name, int uplo_len, int trans_len, int routine_name_len);

#endif

/* ======================================================================= */
/* Complex matrix-matrix kernels. Each user routine f06z?f has its trace
 * layer f06z?ft (CALL_VENDOR and SORDER first, ROUTINE_NAME last) and its
 * engine f06z?fn (ROUTINE_NAME last). Complex scalars and elements are
 * (real, imaginary) pairs of doubles; ALPHA and BETA of f06zpf and BETA of
 * f06zrf are real. */
#ifndef QORVEX_F06_LEVEL3_COMPLEX
#define QORVEX_F06_LEVEL3_COMPLEX

/* ---- general matrix multiply (ZGEMM) -------------------------------- */
void f06zaf_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
             const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb,
             const qv_complex* beta, qv_complex* c, const int* ldc, int transa_len, int transb_len);
void f06zaft_(const qv_logical* call_vendor, const int* sorder, const char* transa, const char* transb, const int* m,
              const int* n, const int* k, const qv_complex* alpha, const qv_complex* a, const int* lda,
              const qv_complex* b, const int* ldb, const qv_complex* beta, qv_complex* c, const int* ldc,
              const char* routine_name, int transa_len, int transb_len, int routine_name_len);
void f06zafn_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
              const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb,
              const qv_complex* beta, qv_complex* c, const int* ldc, const char* routine_name, int transa_len,
              int transb_len, int routine_name_len);
void f06zaen_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
              const qv_complex_float* alpha, const qv_complex_float* a, const int* lda, const qv_complex_float* b,
              const int* ldb, const qv_complex_float* beta, qv_complex_float* c, const int* ldc,
              const char* routine_name, int transa_len, int transb_len, int routine_name_len);
/* The product with the workspace protocol (LWORK = -1: WORK(1) := (1, 0)). */
void f06zazn_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
              const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb,
              const qv_complex* beta, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
              int transa_len, int transb_len);

/* ---- Hermitian matrix multiply (ZHEMM) ------------------------------ */
void f06zcf_(const char* side, const char* uplo, const int* m, const int* n, const qv_complex* alpha,
             const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* beta,
             qv_complex* c, const int* ldc, int side_len, int uplo_len);
void f06zcft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo, const int* m,
              const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b,
              const int* ldb, const qv_complex* beta, qv_complex* c, const int* ldc, const char* routine_name,
              int side_len, int uplo_len, int routine_name_len);
void f06zcfn_(const char* side, const char* uplo, const int* m, const int* n, const qv_complex* alpha,
              const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* beta,
              qv_complex* c, const int* ldc, const char* routine_name, int side_len, int uplo_len,
              int routine_name_len);

/* ---- complex symmetric matrix multiply (ZSYMM) ---------------------- */
void f06ztf_(const char* side, const char* uplo, const int* m, const int* n, const qv_complex* alpha,
             const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* beta,
             qv_complex* c, const int* ldc, int side_len, int uplo_len);
void f06ztft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo, const int* m,
              const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b,
              const int* ldb, const qv_complex* beta, qv_complex* c, const int* ldc, const char* routine_name,
              int side_len, int uplo_len, int routine_name_len);
void f06ztfn_(const char* side, const char* uplo, const int* m, const int* n, const qv_complex* alpha,
              const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* beta,
              qv_complex* c, const int* ldc, const char* routine_name, int side_len, int uplo_len,
              int routine_name_len);

/* ---- complex triangular matrix multiply (ZTRMM) --------------------- */
void f06zff_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
             const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
             int side_len, int uplo_len, int transa_len, int diag_len);
void f06zfft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo,
              const char* transa, const char* diag, const int* m, const int* n, const qv_complex* alpha,
              const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, const char* routine_name,
              int side_len, int uplo_len, int transa_len, int diag_len, int routine_name_len);
void f06zffn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
              const char* routine_name, int side_len, int uplo_len, int transa_len, int diag_len,
              int routine_name_len);

/* ---- complex triangular solve with several right-hand sides (ZTRSM) --- */
void f06zjf_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
             const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
             int side_len, int uplo_len, int transa_len, int diag_len);
void f06zjft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* uplo,
              const char* transa, const char* diag, const int* m, const int* n, const qv_complex* alpha,
              const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, const char* routine_name,
              int side_len, int uplo_len, int transa_len, int diag_len, int routine_name_len);
void f06zjfn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
              const char* routine_name, int side_len, int uplo_len, int transa_len, int diag_len,
              int routine_name_len);
/* Per-thread driver (LWORK = 0: query, allocate, solve, WORK(1) := length used). */
void f06zjvn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
              qv_complex* work, const int* lwork, const char* routine_name, int side_len, int uplo_len,
              int transa_len, int diag_len, int routine_name_len);
/* Unblocked solver and its single-precision twin. */
void f06zjun_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
              const char* routine_name, int side_len, int uplo_len, int transa_len, int diag_len,
              int routine_name_len);
void f06zjen_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex_float* alpha, const qv_complex_float* a, const int* lda, qv_complex_float* b,
              const int* ldb, const char* routine_name, int side_len, int uplo_len, int transa_len, int diag_len,
              int routine_name_len);
/* Blocking levels (blocks of at most 1024, 512, 256) and the inner kernel
 * (blocks of 32); workspace protocol: LWORK = -1 asks for the length. */
void f06zjwn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
              qv_complex* work, const int* lwork, int side_len, int uplo_len, int transa_len, int diag_len);
void f06zjxn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
              qv_complex* work, const int* lwork, int side_len, int uplo_len, int transa_len, int diag_len);
void f06zjyn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
              qv_complex* work, const int* lwork, int side_len, int uplo_len, int transa_len, int diag_len);
void f06zjzn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
              qv_complex* work, const int* lwork, int side_len, int uplo_len, int transa_len, int diag_len);
/* The published name: the engine above, untraced, as "F06ZJF/ZTRSM". */
void ztrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m, const int* n,
            const qv_complex* alpha, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int side_len,
            int uplo_len, int transa_len, int diag_len);

/* ---- Hermitian rank-k update, real alpha and beta (ZHERK) ----------- */
void f06zpf_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
             const qv_complex* a, const int* lda, const double* beta, qv_complex* c, const int* ldc, int uplo_len,
             int trans_len);
void f06zpft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
              const int* k, const double* alpha, const qv_complex* a, const int* lda, const double* beta,
              qv_complex* c, const int* ldc, const char* routine_name, int uplo_len, int trans_len,
              int routine_name_len);
void f06zpfn_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
              const qv_complex* a, const int* lda, const double* beta, qv_complex* c, const int* ldc,
              const char* routine_name, int uplo_len, int trans_len, int routine_name_len);
void f06zpen_(const char* uplo, const char* trans, const int* n, const int* k, const float* alpha,
              const qv_complex_float* a, const int* lda, const float* beta, qv_complex_float* c, const int* ldc,
              const char* routine_name, int uplo_len, int trans_len, int routine_name_len);

/* ---- complex symmetric rank-k update (ZSYRK) ------------------------ */
void f06zuf_(const char* uplo, const char* trans, const int* n, const int* k, const qv_complex* alpha,
             const qv_complex* a, const int* lda, const qv_complex* beta, qv_complex* c, const int* ldc, int uplo_len,
             int trans_len);
void f06zuft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
              const int* k, const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* beta,
              qv_complex* c, const int* ldc, const char* routine_name, int uplo_len, int trans_len,
              int routine_name_len);
void f06zufn_(const char* uplo, const char* trans, const int* n, const int* k, const qv_complex* alpha,
              const qv_complex* a, const int* lda, const qv_complex* beta, qv_complex* c, const int* ldc,
              const char* routine_name, int uplo_len, int trans_len, int routine_name_len);

/* ---- Hermitian rank-2k update, real beta (ZHER2K) ------------------- */
void f06zrf_(const char* uplo, const char* trans, const int* n, const int* k, const qv_complex* alpha,
             const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const double* beta,
             qv_complex* c, const int* ldc, int uplo_len, int trans_len);
void f06zrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
              const int* k, const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b,
              const int* ldb, const double* beta, qv_complex* c, const int* ldc, const char* routine_name,
              int uplo_len, int trans_len, int routine_name_len);
void f06zrfn_(const char* uplo, const char* trans, const int* n, const int* k, const qv_complex* alpha,
              const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const double* beta,
              qv_complex* c, const int* ldc, const char* routine_name, int uplo_len, int trans_len,
              int routine_name_len);

/* ---- complex symmetric rank-2k update (ZSYR2K) ---------------------- */
void f06zwf_(const char* uplo, const char* trans, const int* n, const int* k, const qv_complex* alpha,
             const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* beta,
             qv_complex* c, const int* ldc, int uplo_len, int trans_len);
void f06zwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const int* n,
              const int* k, const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* b,
              const int* ldb, const qv_complex* beta, qv_complex* c, const int* ldc, const char* routine_name,
              int uplo_len, int trans_len, int routine_name_len);
void f06zwfn_(const char* uplo, const char* trans, const int* n, const int* k, const qv_complex* alpha,
              const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* beta,
              qv_complex* c, const int* ldc, const char* routine_name, int uplo_len, int trans_len,
              int routine_name_len);

#ifdef __cplusplus
}
#endif

#endif
