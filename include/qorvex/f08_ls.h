/* qorvex: linear least squares by orthogonal factorisations (chapter f08).
 *
 * Full rank by QR or LQ (DGELS, ZGELS) and minimum norm for any rank by a
 * complete orthogonal factorisation with rank decided by incremental
 * condition estimation (DGELSY, ZGELSY). Bad arguments are reported as
 * INFO = -i through the kernels' parameter-error reporter. */
#ifndef QORVEX_F08_LS_H
#define QORVEX_F08_LS_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* op(A) X = B in the least-squares or minimum-norm sense, op by TRANS 'N',
 * 'T' (real) or 'C' (complex); INFO = i > 0: R(i,i) or L(i,i) is zero. */
void f08aafn_(const char* trans, const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
              const int* ldb, double* work, const int* lwork, int* info, int trans_len);
void f08anfn_(const char* trans, const int* m, const int* n, const int* nrhs, qv_complex* a, const int* lda,
              qv_complex* b, const int* ldb, qv_complex* work, const int* lwork, int* info, int trans_len);

/* The minimum-norm solution of min ||B - A X|| for the rank (returned in
 * RANK) at which the estimated condition of the leading triangle of the
 * pivoted R stays within 1/RCOND. Complex RWORK: 2N. */
void f08bafn_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb,
              int* jpvt, const double* rcond, int* rank, double* work, const int* lwork, int* info);
void f08bnfn_(const int* m, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b,
              const int* ldb, int* jpvt, const double* rcond, int* rank, qv_complex* work, const int* lwork,
              double* rwork, int* info);

/* One step of incremental condition estimation (DLAIC1, ZLAIC1): JOB 1 the
 * largest, 2 the smallest singular value; X (J elements) the current
 * approximate singular vector, SEST its estimate, W and GAMMA the new column;
 * on exit SESTPR and the new vector (S X, C). Other JOB: nothing written. */
void f08bazn_(const int* job, const int* j, const double* x, const double* sest, const double* w,
              const double* gamma, double* sestpr, double* s, double* c);
void f08bnzn_(const int* job, const int* j, const qv_complex* x, const double* sest, const qv_complex* w,
              const qv_complex* gamma, double* sestpr, qv_complex* s, qv_complex* c);

#ifdef __cplusplus
}
#endif

#endif
