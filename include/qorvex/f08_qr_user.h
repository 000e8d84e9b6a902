/* qorvex: the user routines of the QR, LQ, pivoted QR, RZ and least-squares
 * families (chapter f08), under the published LAPACK calling sequences, and
 * their trace layers (CALL_VENDOR and SORDER first; CALL_VENDOR true calls
 * the vendor's routine of the LAPACK name). Hidden character lengths follow
 * the last ordinary argument. */
#ifndef QORVEX_F08_QR_USER_H
#define QORVEX_F08_QR_USER_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

void f08aaf_(const char* trans, const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
             const int* ldb, double* work, const int* lwork, int* info, int trans_len);
void f08aaft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* nrhs, double* a, const int* lda, double* b, const int* ldb, double* work, const int* lwork,
              int* info, int trans_len);
void f08aef_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info);
void f08aeft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info);
void f08aff_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info);
void f08afft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info);
void f08agf_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info, int side_len,
             int trans_len);
void f08agft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int trans_len);
void f08ahf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info);
void f08ahft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info);
void f08ajf_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info);
void f08ajft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info);
void f08akf_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info, int side_len,
             int trans_len);
void f08akft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int trans_len);
void f08baf_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb,
             int* jpvt, const double* rcond, int* rank, double* work, const int* lwork, int* info);
void f08baft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* nrhs, double* a,
              const int* lda, double* b, const int* ldb, int* jpvt, const double* rcond, int* rank, double* work,
              const int* lwork, int* info);
void f08bef_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work, int* info);
void f08beft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              int* jpvt, double* tau, double* work, int* info);
void f08bff_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work,
             const int* lwork, int* info);
void f08bfft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              int* jpvt, double* tau, double* work, const int* lwork, int* info);
void f08bhf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info);
void f08bhft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info);
void f08bkf_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l, double* a,
             const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
             int side_len, int trans_len);
void f08bkft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, const int* l, double* a, const int* lda, const double* tau, double* c,
              const int* ldc, double* work, const int* lwork, int* info, int side_len, int trans_len);
void f08anf_(const char* trans, const int* m, const int* n, const int* nrhs, qv_complex* a, const int* lda,
             qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int trans_len);
void f08anft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, qv_complex* work,
              const int* lwork, int* info, int trans_len);
void f08asf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info);
void f08asft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08atf_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
             qv_complex* work, const int* lwork, int* info);
void f08atft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08auf_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int side_len, int trans_len);
void f08auft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c,
              const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len, int trans_len);
void f08avf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info);
void f08avft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08awf_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
             qv_complex* work, const int* lwork, int* info);
void f08awft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08axf_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int side_len, int trans_len);
void f08axft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c,
              const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len, int trans_len);
void f08bnf_(const int* m, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb,
             int* jpvt, const double* rcond, int* rank, qv_complex* work, const int* lwork, double* rwork, int* info);
void f08bnft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* nrhs,
              qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* jpvt, const double* rcond, int* rank,
              qv_complex* work, const int* lwork, double* rwork, int* info);
void f08bsf_(const int* m, const int* n, qv_complex* a, const int* lda, int* jpvt, qv_complex* tau, qv_complex* work,
             double* rwork, int* info);
void f08bsft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, int* jpvt, qv_complex* tau, qv_complex* work, double* rwork, int* info);
void f08btf_(const int* m, const int* n, qv_complex* a, const int* lda, int* jpvt, qv_complex* tau, qv_complex* work,
             const int* lwork, double* rwork, int* info);
void f08btft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, int* jpvt, qv_complex* tau, qv_complex* work, const int* lwork, double* rwork, int* info);
void f08bvf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info);
void f08bvft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08bxf_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int side_len, int trans_len);
void f08bxft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, const int* l, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* c, const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len,
              int trans_len);

#ifdef __cplusplus
}
#endif

#endif
