/* qorvex: QR factorisation with column pivoting (chapter f08b).
 *
 * A P = Q R with the permutation P in JPVT: on entry JPVT(j) != 0 marks a
 * column that is moved to the front and factorised first without pivoting;
 * on exit JPVT(j) = k means column j of A P was column k of A. The free
 * columns are chosen by largest partial 2-norm. Bad arguments are reported
 * as INFO = -i through the kernels' parameter-error reporter. */
#ifndef QORVEX_F08_QRCP_H
#define QORVEX_F08_QRCP_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Unblocked (DGEQPF, ZGEQPF). Real WORK: 3N; complex WORK: N, RWORK: 2N. */
void f08befn_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work, int* info);
void f08bsfn_(const int* m, const int* n, qv_complex* a, const int* lda, int* jpvt, qv_complex* tau,
              qv_complex* work, double* rwork, int* info);

/* Blocked (DGEQP3, ZGEQP3). Least LWORK 3N+1 (real) or N+1 (complex);
 * WORK(1) returns the optimal length. RWORK (complex): 2N. */
void f08bffn_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work,
              const int* lwork, int* info);
void f08btfn_(const int* m, const int* n, qv_complex* a, const int* lda, int* jpvt, qv_complex* tau,
              qv_complex* work, const int* lwork, double* rwork, int* info);

/* The unblocked step (DLAQP2, ZLAQP2): columns 1..N of A, rows OFFSET+1..M
 * reduced; VN1/VN2 the partial and reference column norms; WORK: N. */
void f08bfyn_(const int* m, const int* n, const int* offset, double* a, const int* lda, int* jpvt, double* tau,
              double* vn1, double* vn2, double* work);
void f08btyn_(const int* m, const int* n, const int* offset, qv_complex* a, const int* lda, int* jpvt,
              qv_complex* tau, double* vn1, double* vn2, qv_complex* work);

/* The blocked step (DLAQPS, ZLAQPS): up to NB columns, KB the number done;
 * AUXV: NB; F: N by NB with leading dimension LDF. */
void f08bfzn_(const int* m, const int* n, const int* offset, const int* nb, int* kb, double* a, const int* lda,
              int* jpvt, double* tau, double* vn1, double* vn2, double* auxv, double* f, const int* ldf);
void f08btzn_(const int* m, const int* n, const int* offset, const int* nb, int* kb, qv_complex* a, const int* lda,
              int* jpvt, qv_complex* tau, double* vn1, double* vn2, qv_complex* auxv, qv_complex* f, const int* ldf);

#ifdef __cplusplus
}
#endif

#endif
