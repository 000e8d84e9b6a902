/* qorvex: triangular linear systems in full, packed and band storage:
 * solves, inverses, condition estimates and error bounds, and the scaled
 * triangular solves that never overflow.
 *
 * Each user routine f07??f has its trace layer f07??ft (CALL_VENDOR and
 * SORDER first) and its engine f07??fn; INFO-style, bad arguments go to the
 * kernels' parameter-error reporter. Hidden lengths follow in the order of
 * the character arguments. */
#ifndef QORVEX_F07_TRI_H
#define QORVEX_F07_TRI_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- triangular solve and inverse, full storage (DTRTRS, ZTRTRS, DTRTRI, ZTRTRI) */
void f07tef_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07teft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07tefn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07tsf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07tsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07tsfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07tjf_(const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, int uplo_len, int diag_len);
void f07tjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, int uplo_len, int diag_len);
void f07tjfn_(const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, int uplo_len, int diag_len);
void f07twf_(const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len, int diag_len);
void f07twft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len, int diag_len);
void f07twfn_(const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len, int diag_len);
void f07tjzn_(const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, int uplo_len, int diag_len);
void f07twzn_(const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len, int diag_len);

/* ---- scaled triangular solves (LATRS, LATPS, LATBS), no entry ----------- */
void f07tgzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const double* a, const int* lda, double* x, double* scale, double* cnorm, int* info, int uplo_len, int trans_len, int diag_len, int normin_len);
void f07tgzm_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const float* a, const int* lda, float* x, float* scale, float* cnorm, int* info, int uplo_len, int trans_len, int diag_len, int normin_len);
void f07ugzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const double* ap, double* x, double* scale, double* cnorm, int* info, int uplo_len, int trans_len, int diag_len, int normin_len);
void f07vgzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const int* kd, const double* ab, const int* ldab, double* x, double* scale, double* cnorm, int* info, int uplo_len, int trans_len, int diag_len, int normin_len);
void f07tuzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const qv_complex* a, const int* lda, qv_complex* x, double* scale, double* cnorm, int* info, int uplo_len, int trans_len, int diag_len, int normin_len);
void f07tuzm_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const qv_complex_float* a, const int* lda, qv_complex_float* x, float* scale, float* cnorm, int* info, int uplo_len, int trans_len, int diag_len, int normin_len);
void f07uuzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const qv_complex* ap, qv_complex* x, double* scale, double* cnorm, int* info, int uplo_len, int trans_len, int diag_len, int normin_len);
void f07vuzn_(const char* uplo, const char* trans, const char* diag, const char* normin, const int* n, const int* kd, const qv_complex* ab, const int* ldab, qv_complex* x, double* scale, double* cnorm, int* info, int uplo_len, int trans_len, int diag_len, int normin_len);

/* ---- condition estimates (DTRCON, ZTRCON, DTPCON, ZTPCON, DTBCON, ZTBCON) */
void f07tgf_(const char* norm, const char* uplo, const char* diag, const int* n, const double* a, const int* lda, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07tgft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const double* a, const int* lda, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07tgfn_(const char* norm, const char* uplo, const char* diag, const int* n, const double* a, const int* lda, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07tuf_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* a, const int* lda, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07tuft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* a, const int* lda, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07tufn_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* a, const int* lda, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07ugf_(const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07ugft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07ugfn_(const char* norm, const char* uplo, const char* diag, const int* n, const double* ap, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07uuf_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07uuft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07uufn_(const char* norm, const char* uplo, const char* diag, const int* n, const qv_complex* ap, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07vgf_(const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const double* ab, const int* ldab, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07vgft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const double* ab, const int* ldab, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07vgfn_(const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const double* ab, const int* ldab, double* rcond, double* work, int* iwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07vuf_(const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07vuft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);
void f07vufn_(const char* norm, const char* uplo, const char* diag, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len, int uplo_len, int diag_len);

/* ---- packed and band solves, packed inverse (DTPTRS, ZTPTRS, DTBTRS, ZTBTRS, DTPTRI, ZTPTRI) */
void f07uef_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07ueft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07uefn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07usf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07usft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07usfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07vef_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07veft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07vefn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07vsf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07vsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07vsfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len, int trans_len, int diag_len);
void f07ujf_(const char* uplo, const char* diag, const int* n, double* ap, int* info, int uplo_len, int diag_len);
void f07ujft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* diag, const int* n, double* ap, int* info, int uplo_len, int diag_len);
void f07ujfn_(const char* uplo, const char* diag, const int* n, double* ap, int* info, int uplo_len, int diag_len);
void f07uwf_(const char* uplo, const char* diag, const int* n, qv_complex* ap, int* info, int uplo_len, int diag_len);
void f07uwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* diag, const int* n, qv_complex* ap, int* info, int uplo_len, int diag_len);
void f07uwfn_(const char* uplo, const char* diag, const int* n, qv_complex* ap, int* info, int uplo_len, int diag_len);

/* ---- error bounds (DTRRFS, ZTRRFS, DTPRFS, ZTPRFS, DTBRFS, ZTBRFS); the *zn
 * routines are the library's own computation, exported, called by nothing -- */
void f07thf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07thft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07thfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07thzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a, const int* lda, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07tvf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07tvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07tvfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07tvzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07uhf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07uhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07uhfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07uhzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* ap, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07uvf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07uvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07uvfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07uvzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07vhf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07vhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07vhfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07vhzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* b, const int* ldb, const double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07vvf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07vvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07vvfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);
void f07vvzn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* b, const int* ldb, const qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len, int trans_len, int diag_len);

#ifdef __cplusplus
}
#endif

#endif

