/* qorvex: matrix utility kernels and 1-norm estimators. Included by qorvex.h.
 * Each routine is an entry (f06qff_), a trace layer taking SORDER first
 * (f06qfft_; the tridiagonal norms and the estimators take none) and an
 * engine (f06qffn_) that other engines call directly. */
#ifndef QORVEX_F06_MATRIX_H
#define QORVEX_F06_MATRIX_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- copy and set: MATRIX 'U', 'L' or 'G' ---------------------------------- */
void f06qff_(const char* matrix, const int* m, const int* n, const double* a, const int* lda, double* b,
             const int* ldb, int matrix_len);
void f06qfft_(const int* sorder, const char* matrix, const int* m, const int* n, const double* a, const int* lda,
              double* b, const int* ldb, int matrix_len);
void f06qffn_(const char* matrix, const int* m, const int* n, const double* a, const int* lda, double* b,
              const int* ldb, int matrix_len);
void f06qhf_(const char* matrix, const int* m, const int* n, const double* con, const double* diag, double* a,
             const int* lda, int matrix_len);
void f06qhft_(const int* sorder, const char* matrix, const int* m, const int* n, const double* con,
              const double* diag, double* a, const int* lda, int matrix_len);
void f06qhfn_(const char* matrix, const int* m, const int* n, const double* con, const double* diag, double* a,
              const int* lda, int matrix_len);
void f06tff_(const char* matrix, const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex* b,
             const int* ldb, int matrix_len);
void f06tfft_(const int* sorder, const char* matrix, const int* m, const int* n, const qv_complex* a,
              const int* lda, qv_complex* b, const int* ldb, int matrix_len);
void f06tffn_(const char* matrix, const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex* b,
              const int* ldb, int matrix_len);
void f06thf_(const char* matrix, const int* m, const int* n, const qv_complex* con, const qv_complex* diag,
             qv_complex* a, const int* lda, int matrix_len);
void f06thft_(const int* sorder, const char* matrix, const int* m, const int* n, const qv_complex* con,
              const qv_complex* diag, qv_complex* a, const int* lda, int matrix_len);
void f06thfn_(const char* matrix, const int* m, const int* n, const qv_complex* con, const qv_complex* diag,
              qv_complex* a, const int* lda, int matrix_len);

/* ---- row and column interchanges: SIDE 'L' or 'R', TRANS 'N' or 'T' -------- */
void f06qjf_(const char* side, const char* trans, const int* n, const int* perm, const int* k,
             double* b, const int* ldb, int side_len, int trans_len);
void f06qjft_(const int* sorder, const char* side, const char* trans, const int* n, const int* perm, const int* k,
             double* b, const int* ldb, int side_len, int trans_len);
void f06qjfn_(const char* side, const char* trans, const int* n, const int* perm, const int* k,
             double* b, const int* ldb, int side_len, int trans_len);
void f06qkf_(const char* side, const char* trans, const int* n, const double* perm, const int* k,
             double* b, const int* ldb, int side_len, int trans_len);
void f06qkft_(const int* sorder, const char* side, const char* trans, const int* n, const double* perm, const int* k,
             double* b, const int* ldb, int side_len, int trans_len);
void f06qkfn_(const char* side, const char* trans, const int* n, const double* perm, const int* k,
             double* b, const int* ldb, int side_len, int trans_len);
void f06vjf_(const char* side, const char* trans, const int* n, const int* perm, const int* k,
             qv_complex* b, const int* ldb, int side_len, int trans_len);
void f06vjft_(const int* sorder, const char* side, const char* trans, const int* n, const int* perm, const int* k,
             qv_complex* b, const int* ldb, int side_len, int trans_len);
void f06vjfn_(const char* side, const char* trans, const int* n, const int* perm, const int* k,
             qv_complex* b, const int* ldb, int side_len, int trans_len);
void f06vkf_(const char* side, const char* trans, const int* n, const double* perm, const int* k,
             qv_complex* b, const int* ldb, int side_len, int trans_len);
void f06vkft_(const int* sorder, const char* side, const char* trans, const int* n, const double* perm, const int* k,
             qv_complex* b, const int* ldb, int side_len, int trans_len);
void f06vkfn_(const char* side, const char* trans, const int* n, const double* perm, const int* k,
             qv_complex* b, const int* ldb, int side_len, int trans_len);

/* ---- norms: NORM selects M (largest modulus), O or 1, I, F or E ---------- */
double f06raf_(const char* norm, const int* m, const int* n, const double* a, const int* lda, double* work, int norm_len);
double f06raft_(const int* sorder, const char* norm, const int* m, const int* n, const double* a, const int* lda, double* work, int norm_len);
double f06rafn_(const char* norm, const int* m, const int* n, const double* a, const int* lda, double* work, int norm_len);
double f06uaf_(const char* norm, const int* m, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len);
double f06uaft_(const int* sorder, const char* norm, const int* m, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len);
double f06uafn_(const char* norm, const int* m, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len);
double f06rbf_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* work, int norm_len);
double f06rbft_(const int* sorder, const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* work, int norm_len);
double f06rbfn_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* work, int norm_len);
double f06ubf_(const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* work, int norm_len);
double f06ubft_(const int* sorder, const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* work, int norm_len);
double f06ubfn_(const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* work, int norm_len);
double f06rmf_(const char* norm, const int* n, const double* a, const int* lda, double* work, int norm_len);
double f06rmft_(const int* sorder, const char* norm, const int* n, const double* a, const int* lda, double* work, int norm_len);
double f06rmfn_(const char* norm, const int* n, const double* a, const int* lda, double* work, int norm_len);
double f06umf_(const char* norm, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len);
double f06umft_(const int* sorder, const char* norm, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len);
double f06umfn_(const char* norm, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len);
double f06rnf_(const char* norm, const int* n, const double* dl, const double* d, const double* du, int norm_len);
double f06rnft_(const char* norm, const int* n, const double* dl, const double* d, const double* du, int norm_len);
double f06rnfn_(const char* norm, const int* n, const double* dl, const double* d, const double* du, int norm_len);
double f06unf_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, int norm_len);
double f06unft_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, int norm_len);
double f06unfn_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, int norm_len);
double f06rcf_(const char* norm, const char* uplo, const int* n, const double* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06rcft_(const int* sorder, const char* norm, const char* uplo, const int* n, const double* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06rcfn_(const char* norm, const char* uplo, const int* n, const double* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06ucf_(const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06ucft_(const int* sorder, const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06ucfn_(const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06uff_(const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06ufft_(const int* sorder, const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06uffn_(const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len);
double f06rdf_(const char* norm, const char* uplo, const int* n, const double* ap, double* work, int norm_len, int uplo_len);
double f06rdft_(const int* sorder, const char* norm, const char* uplo, const int* n, const double* ap, double* work, int norm_len, int uplo_len);
double f06rdfn_(const char* norm, const char* uplo, const int* n, const double* ap, double* work, int norm_len, int uplo_len);
double f06udf_(const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len);
double f06udft_(const int* sorder, const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len);
double f06udfn_(const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len);
double f06ugf_(const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len);
double f06ugft_(const int* sorder, const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len);
double f06ugfn_(const char* norm, const char* uplo, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len);
double f06ref_(const char* norm, const char* uplo, const int* n, const int* k, const double* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06reft_(const int* sorder, const char* norm, const char* uplo, const int* n, const int* k, const double* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06refn_(const char* norm, const char* uplo, const int* n, const int* k, const double* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06uef_(const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06ueft_(const int* sorder, const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06uefn_(const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06uhf_(const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06uhft_(const int* sorder, const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06uhfn_(const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len);
double f06rpf_(const char* norm, const int* n, const double* d, const double* e, int norm_len);
double f06rpft_(const char* norm, const int* n, const double* d, const double* e, int norm_len);
double f06rpfn_(const char* norm, const int* n, const double* d, const double* e, int norm_len);
double f06upf_(const char* norm, const int* n, const double* d, const qv_complex* e, int norm_len);
double f06upft_(const char* norm, const int* n, const double* d, const qv_complex* e, int norm_len);
double f06upfn_(const char* norm, const int* n, const double* d, const qv_complex* e, int norm_len);
double f06rjf_(const char* norm, const char* uplo, const char* diag, const int* m, const int* n, const double* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len);
double f06rjft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* m, const int* n, const double* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len);
double f06rjfn_(const char* norm, const char* uplo, const char* diag, const int* m, const int* n, const double* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len);
double f06ujf_(const char* norm, const char* uplo, const char* diag, const int* m, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len);
double f06ujft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* m, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len);
double f06ujfn_(const char* norm, const char* uplo, const char* diag, const int* m, const int* n, const qv_complex* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len);
double f06rkf_(const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* work, int norm_len, int uplo_len, int diag_len);
double f06rkft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* work, int norm_len, int uplo_len, int diag_len);
double f06rkfn_(const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* work, int norm_len, int uplo_len, int diag_len);
double f06ukf_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len, int diag_len);
double f06ukft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len, int diag_len);
double f06ukfn_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* work, int norm_len, int uplo_len, int diag_len);
double f06rlf_(const char* norm, const char* uplo, const char* diag, const int* n, const int* k, const double* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len);
double f06rlft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const int* k, const double* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len);
double f06rlfn_(const char* norm, const char* uplo, const char* diag, const int* n, const int* k, const double* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len);
double f06ulf_(const char* norm, const char* uplo, const char* diag, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len);
double f06ulft_(const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len);
double f06ulfn_(const char* norm, const char* uplo, const char* diag, const int* n, const int* k, const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len);

/* ---- 1-norm estimators (reverse communication) ----------------------------- */
void f04ycf_(int* icase, const int* n, double* x, double* estnrm, double* work, int* iwork, int* ifail);
void f04ycft_(int* icase, const int* n, double* x, double* estnrm, double* work, int* iwork, int* iwsav,
              char* errbuf, int* ierr, int errbuf_len);
void f04ycfn_(int* icase, const int* n, double* x, double* estnrm, double* work, int* iwork, int* iwsav,
              char* errbuf, int* ierr, int errbuf_len);
void f04yczn_(int* icase, const int* n, double* x, double* estnrm, double* work, int* iwork, int* iwsav);
void f04ycen_(int* icase, const int* n, float* x, float* estnrm, float* work, int* iwork, int* iwsav, int* iflag);
void f04zcf_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* ifail);
void f04zcft_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* iwsav, char* errbuf,
              int* ierr, int errbuf_len);
void f04zcfn_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* iwsav, char* errbuf,
              int* ierr, int errbuf_len);
void f04zczn_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* iwsav);
void f04zcen_(int* icase, const int* n, qv_complex_float* x, float* estnrm, qv_complex_float* work, int* iwsav,
              int* iflag);

#ifdef __cplusplus
}
#endif

#endif
