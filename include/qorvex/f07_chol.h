/* qorvex: positive-definite linear systems (chapters f07f, f07g, f07h, f07j):
 * Cholesky factorisation and solve in full, packed, band and tridiagonal
 * storage, and the simple drivers.
 *
 * Each user routine f07??f has its trace layer f07??ft (CALL_VENDOR, then
 * SORDER except for f07jdf and f07jrf) and its engine f07??fn with the
 * published argument list; bad arguments go to the kernels' parameter-error
 * reporter. Hidden lengths follow in the order of the character arguments. */
#ifndef QORVEX_F07_CHOL_H
#define QORVEX_F07_CHOL_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- full storage: Cholesky factorisation (DPOTRF, ZPOTRF) ------------- */
void f07fdf_(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07fdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07fdfn_(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07frf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
void f07frft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
void f07frfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
/* Plan: variant, transpose block, NB, chunk width, active threads, scratch
 * switch, split-adaptation switch, load numerator and denominator. */
void f07fdrn_(const char* uplo, const int* n, const int* unused, const int* m, const int* nt, int* variant, int* tblock, int* nb, int* chunk, int* active, int* scratch_sw, int* adapt_sw, int* load_num, int* load_den, int uplo_len);
void f07frrn_(const char* uplo, const int* n, const int* unused, const int* m, const int* nt, int* variant, int* tblock, int* nb, int* chunk, int* active, int* scratch_sw, int* adapt_sw, int* load_num, int* load_den, int uplo_len);
/* The parallel factorisation, one region; SCRATCH (KB*KB elements) is used
 * when SCRATCH_FLAG is 1. */
void f07fdwn_(const char* uplo, const int* n, double* a, const int* lda, int* info, const int* nt, double* scratch, const int* scratch_flag, int uplo_len);
void f07frwn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, const int* nt, qv_complex* scratch, const int* scratch_flag, int uplo_len);
/* Serial blocked factorisation with block size NB, no checks. */
void f07fdxn_(const char* uplo, const int* n, double* a, const int* lda, int* info, const int* nb, int uplo_len);
void f07frxn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, const int* nb, int uplo_len);
/* Unblocked factorisation (DPOTF2, ZPOTF2). */
void f07fdzn_(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07frzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
/* Copies the strictly lower triangle of the N by N matrix A into B. */
void f07fdsn_(const int* n, const double* a, const int* lda, double* b, const int* ldb);
void f07frsn_(const int* n, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb);
/* Conjugates N elements of X with stride INCX (the sign bit of each
 * imaginary part flips). */
void f07fryn_(const int* n, qv_complex* x, const int* incx);

/* ---- full storage: solve with the factor (DPOTRS, ZPOTRS) ---------------- */
void f07fef_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len);
void f07feft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len);
void f07fefn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len);
void f07fsf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07fsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07fsfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len);
/* Plan: variants for 'U' and 'L', the triangular-solve kernel's four block
 * sizes and four update switches. */
void f07fern_(const char* uplo, const int* n, const int* nrhs, const int* nt, const int* lda, const int* ldb, int* variant_u, int* variant_l, int* nb1, int* nb2, int* nb3, int* nb4, int* sw1, int* sw2, int* sw3, int* sw4, int uplo_len);
void f07fsrn_(const char* uplo, const int* n, const int* nrhs, const int* nt, const int* lda, const int* ldb, int* variant_u, int* variant_l, int* nb1, int* nb2, int* nb3, int* nb4, int* sw1, int* sw2, int* sw3, int* sw4, int uplo_len);

/* ---- full storage: simple drivers (DPOSV, ZPOSV) ------------------------ */
void f07faf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len);
void f07faft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len);
void f07fafn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len);
void f07fnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07fnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07fnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len);

/* ---- the published names: the engines, untraced ---------------------------- */
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void zpotrf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
void dpotrs_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len);
void zpotrs_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len);
void dposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, int* info, int uplo_len);
void zposv_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, int* info, int uplo_len);

/* ---- packed storage (DPPTRF, DPPTRS, DPPSV and the complex twins) -------- */
void f07gdf_(const char* uplo, const int* n, double* ap, int* info, int uplo_len);
void f07gdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* ap, int* info, int uplo_len);
void f07gdfn_(const char* uplo, const int* n, double* ap, int* info, int uplo_len);
void f07grf_(const char* uplo, const int* n, qv_complex* ap, int* info, int uplo_len);
void f07grft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap, int* info, int uplo_len);
void f07grfn_(const char* uplo, const int* n, qv_complex* ap, int* info, int uplo_len);
void f07gef_(const char* uplo, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int uplo_len);
void f07geft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int uplo_len);
void f07gefn_(const char* uplo, const int* n, const int* nrhs, const double* ap, double* b, const int* ldb, int* info, int uplo_len);
void f07gsf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07gsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07gsfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07gaf_(const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, int* info, int uplo_len);
void f07gaft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, int* info, int uplo_len);
void f07gafn_(const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, int* info, int uplo_len);
void f07gnf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07gnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07gnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb, int* info, int uplo_len);
/* ---- band storage (DPBTRF, DPBTRS, DPBSV and the complex twins) ---------- */
void f07hdf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, int uplo_len);
void f07hdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, int uplo_len);
void f07hdfn_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, int uplo_len);
void f07hrf_(const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab, int* info, int uplo_len);
void f07hrft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab, int* info, int uplo_len);
void f07hrfn_(const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab, int* info, int uplo_len);
/* Unblocked band factorisation (DPBTF2, ZPBTF2). */
void f07hdzn_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info, int uplo_len);
void f07hrzn_(const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab, int* info, int uplo_len);
void f07hef_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len);
void f07heft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len);
void f07hefn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len);
void f07hsf_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07hsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07hsfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07haf_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len);
void f07haft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len);
void f07hafn_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b, const int* ldb, int* info, int uplo_len);
void f07hnf_(const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07hnft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07hnfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, int* info, int uplo_len);
/* ---- tridiagonal (DPTTRF, DPTTRS, DPTSV and the complex twins) ----------- */
void f07jdf_(const int* n, double* d, double* e, int* info);
void f07jdft_(const qv_logical* call_vendor, const int* n, double* d, double* e, int* info);
void f07jdfn_(const int* n, double* d, double* e, int* info);
void f07jrf_(const int* n, double* d, qv_complex* e, int* info);
void f07jrft_(const qv_logical* call_vendor, const int* n, double* d, qv_complex* e, int* info);
void f07jrfn_(const int* n, double* d, qv_complex* e, int* info);
void f07jef_(const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb, int* info);
void f07jeft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb, int* info);
void f07jefn_(const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb, int* info);
void f07jsf_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07jsft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, qv_complex* b, const int* ldb, int* info, int uplo_len);
void f07jsfn_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, qv_complex* b, const int* ldb, int* info, int uplo_len);
/* Solve kernels, no checks, NRHS >= 1; IUPLO 1 reads the factor as U^H*D*U. */
void f07jezn_(const int* n, const int* nrhs, const double* d, const double* e, double* b, const int* ldb);
void f07jszn_(const int* iuplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, qv_complex* b, const int* ldb);
void f07jaf_(const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, int* info);
void f07jaft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, int* info);
void f07jafn_(const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, int* info);
void f07jnf_(const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, int* info);
void f07jnft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, int* info);
void f07jnfn_(const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, int* info);

#ifdef __cplusplus
}
#endif

#endif
