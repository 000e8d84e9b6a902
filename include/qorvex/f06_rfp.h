/* qorvex: kernels on matrices in rectangular full packed storage: norms of
 * symmetric and Hermitian matrices, triangular solves and rank-k updates.
 *
 * Each user routine f06w?f has its trace layer f06w?ft (CALL_VENDOR and
 * SORDER first) and its engine f06w?fn. The engines have no ROUTINE_NAME:
 * a bad argument is reported under the routine's own name. The published
 * names (dlansf_, dtfsm_, ...) call the engines untraced. Hidden lengths
 * follow in the order of the character arguments. */
#ifndef QORVEX_F06_RFP_H
#define QORVEX_F06_RFP_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- norm of a real symmetric matrix (DLANSF) ---------------------------- */
double f06waf_(const char* norm, const char* transr, const char* uplo, const int* n, const double* a, double* work,
               int norm_len, int transr_len, int uplo_len);
double f06waft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* transr,
                const char* uplo, const int* n, const double* a, double* work, int norm_len, int transr_len,
                int uplo_len);
double f06wafn_(const char* norm, const char* transr, const char* uplo, const int* n, const double* a, double* work,
                int norm_len, int transr_len, int uplo_len);
double dlansf_(const char* norm, const char* transr, const char* uplo, const int* n, const double* a, double* work,
               int norm_len, int transr_len, int uplo_len);

/* ---- real triangular solve (DTFSM) --------------------------------------- */
void f06wbf_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
             const int* m, const int* n, const double* alpha, const double* a, double* b, const int* ldb,
             int transr_len, int side_len, int uplo_len, int trans_len, int diag_len);
void f06wbft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* side,
              const char* uplo, const char* trans, const char* diag, const int* m, const int* n, const double* alpha,
              const double* a, double* b, const int* ldb, int transr_len, int side_len, int uplo_len, int trans_len,
              int diag_len);
void f06wbfn_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
              const int* m, const int* n, const double* alpha, const double* a, double* b, const int* ldb,
              int transr_len, int side_len, int uplo_len, int trans_len, int diag_len);
void dtfsm_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag, const int* m,
            const int* n, const double* alpha, const double* a, double* b, const int* ldb, int transr_len,
            int side_len, int uplo_len, int trans_len, int diag_len);

/* ---- real symmetric rank-k update (DSFRK) -------------------------------- */
void f06wcf_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
             const double* a, const int* lda, const double* beta, double* c, int transr_len, int uplo_len,
             int trans_len);
void f06wcft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo,
              const char* trans, const int* n, const int* k, const double* alpha, const double* a, const int* lda,
              const double* beta, double* c, int transr_len, int uplo_len, int trans_len);
void f06wcfn_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
              const double* alpha, const double* a, const int* lda, const double* beta, double* c, int transr_len,
              int uplo_len, int trans_len);
void dsfrk_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* beta, double* c, int transr_len, int uplo_len,
            int trans_len);

/* ---- norm of a complex Hermitian matrix (ZLANHF) ------------------------- */
double f06wnf_(const char* norm, const char* transr, const char* uplo, const int* n, const qv_complex* a,
               double* work, int norm_len, int transr_len, int uplo_len);
double f06wnft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* transr,
                const char* uplo, const int* n, const qv_complex* a, double* work, int norm_len, int transr_len,
                int uplo_len);
double f06wnfn_(const char* norm, const char* transr, const char* uplo, const int* n, const qv_complex* a,
                double* work, int norm_len, int transr_len, int uplo_len);
double zlanhf_(const char* norm, const char* transr, const char* uplo, const int* n, const qv_complex* a,
               double* work, int norm_len, int transr_len, int uplo_len);

/* ---- complex triangular solve (ZTFSM) ------------------------------------ */
void f06wpf_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
             const int* m, const int* n, const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb,
             int transr_len, int side_len, int uplo_len, int trans_len, int diag_len);
void f06wpft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* side,
              const char* uplo, const char* trans, const char* diag, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb, int transr_len,
              int side_len, int uplo_len, int trans_len, int diag_len);
void f06wpfn_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag,
              const int* m, const int* n, const qv_complex* alpha, const qv_complex* a, qv_complex* b,
              const int* ldb, int transr_len, int side_len, int uplo_len, int trans_len, int diag_len);
void ztfsm_(const char* transr, const char* side, const char* uplo, const char* trans, const char* diag, const int* m,
            const int* n, const qv_complex* alpha, const qv_complex* a, qv_complex* b, const int* ldb,
            int transr_len, int side_len, int uplo_len, int trans_len, int diag_len);

/* ---- complex Hermitian rank-k update, real ALPHA and BETA (ZHFRK) -------- */
void f06wqf_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
             const qv_complex* a, const int* lda, const double* beta, qv_complex* c, int transr_len, int uplo_len,
             int trans_len);
void f06wqft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo,
              const char* trans, const int* n, const int* k, const double* alpha, const qv_complex* a,
              const int* lda, const double* beta, qv_complex* c, int transr_len, int uplo_len, int trans_len);
void f06wqfn_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k,
              const double* alpha, const qv_complex* a, const int* lda, const double* beta, qv_complex* c,
              int transr_len, int uplo_len, int trans_len);
void zhfrk_(const char* transr, const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
            const qv_complex* a, const int* lda, const double* beta, qv_complex* c, int transr_len, int uplo_len,
            int trans_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_F06_RFP_H */
