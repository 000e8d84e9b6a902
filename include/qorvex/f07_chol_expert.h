/* qorvex: positive-definite linear systems (chapters f07f, f07g, f07h, f07j):
 * equilibration, condition estimates, refinement with error bounds, the
 * expert drivers and the inverses from Cholesky factors.
 *
 * Each user routine f07??f has its trace layer f07??ft (CALL_VENDOR, then
 * SORDER except for f07jgf and f07juf) and its engine f07??fn with the
 * published argument list; bad arguments go to the kernels' parameter-error
 * reporter. Hidden lengths follow in the order of the character arguments. */
#ifndef QORVEX_F07_CHOL_EXPERT_H
#define QORVEX_F07_CHOL_EXPERT_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- equilibration factors (DPOEQU, DPPEQU, DPBEQU and the complex twins) */
void f07fff_(const int* n, const double* a, const int* lda, double* s, double* scond, double* amax, int* info);
void f07ffft_(const qv_logical* call_vendor, const int* sorder, const int* n, const double* a, const int* lda, double* s, double* scond, double* amax, int* info);
void f07fffn_(const int* n, const double* a, const int* lda, double* s, double* scond, double* amax, int* info);
void f07ftf_(const int* n, const qv_complex* a, const int* lda, double* s, double* scond, double* amax, int* info);
void f07ftft_(const qv_logical* call_vendor, const int* sorder, const int* n, const qv_complex* a, const int* lda, double* s, double* scond, double* amax, int* info);
void f07ftfn_(const int* n, const qv_complex* a, const int* lda, double* s, double* scond, double* amax, int* info);
void f07gff_(const char* uplo, const int* n, const double* ap, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07gfft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* ap, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07gffn_(const char* uplo, const int* n, const double* ap, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07gtf_(const char* uplo, const int* n, const qv_complex* ap, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07gtft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07gtfn_(const char* uplo, const int* n, const qv_complex* ap, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07hff_(const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07hfft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07hffn_(const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07htf_(const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07htft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int uplo_len);
void f07htfn_(const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, double* s, double* scond, double* amax, int* info, int uplo_len);

/* ---- applying the factors (DLAQSY, DLAQSP, DLAQSB and the complex twins):
 * no checks, no status; EQUED becomes 'Y' or 'N'. */
void f07fbzn_(const char* uplo, const int* n, double* a, const int* lda, const double* s, const double* scond, const double* amax, char* equed, int uplo_len, int equed_len);
void f07fpzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, const double* s, const double* scond, const double* amax, char* equed, int uplo_len, int equed_len);
void f07gbzn_(const char* uplo, const int* n, double* ap, const double* s, const double* scond, const double* amax, char* equed, int uplo_len, int equed_len);
void f07gpzn_(const char* uplo, const int* n, qv_complex* ap, const double* s, const double* scond, const double* amax, char* equed, int uplo_len, int equed_len);
void f07hbzn_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, const double* s, const double* scond, const double* amax, char* equed, int uplo_len, int equed_len);
void f07hpzn_(const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab, const double* s, const double* scond, const double* amax, char* equed, int uplo_len, int equed_len);

/* ---- condition estimates (DPOCON, DPPCON, DPBCON, DPTCON and twins) ---- */
void f07fgf_(const char* uplo, const int* n, const double* a, const int* lda, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07fgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* a, const int* lda, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07fgfn_(const char* uplo, const int* n, const double* a, const int* lda, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07fuf_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07fuft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* a, const int* lda, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07fufn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07ggf_(const char* uplo, const int* n, const double* ap, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07ggft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* ap, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07ggfn_(const char* uplo, const int* n, const double* ap, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07guf_(const char* uplo, const int* n, const qv_complex* ap, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07guft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07gufn_(const char* uplo, const int* n, const qv_complex* ap, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07hgf_(const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07hgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07hgfn_(const char* uplo, const int* n, const int* kd, const double* ab, const int* ldab, const double* anorm, double* rcond, double* work, int* iwork, int* info, int uplo_len);
void f07huf_(const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07huft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07hufn_(const char* uplo, const int* n, const int* kd, const qv_complex* ab, const int* ldab, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07jgf_(const int* n, const double* d, const double* e, const double* anorm, double* rcond, double* work, int* info);
void f07jgft_(const qv_logical* call_vendor, const int* n, const double* d, const double* e, const double* anorm, double* rcond, double* work, int* info);
void f07jgfn_(const int* n, const double* d, const double* e, const double* anorm, double* rcond, double* work, int* info);
void f07juf_(const int* n, const double* d, const qv_complex* e, const double* anorm, double* rcond, double* rwork, int* info);
void f07juft_(const qv_logical* call_vendor, const int* n, const double* d, const qv_complex* e, const double* anorm, double* rcond, double* rwork, int* info);
void f07jufn_(const int* n, const double* d, const qv_complex* e, const double* anorm, double* rcond, double* rwork, int* info);

/* ---- refinement (DPORFS, DPPRFS, DPBRFS, DPTRFS and twins): the engines
 * hand their lists to the vendor; the *zn routines are this library's own
 * refinement with the same lists, which no routine calls. ---------------- */
void f07fhf_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07fhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07fhfn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07fhzn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda, const double* af, const int* ldaf, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07fvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07fvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07fvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07fvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07ghf_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07ghft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07ghfn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07ghzn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07gvf_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07gvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07gvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07gvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07hhf_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07hhft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07hhfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07hhzn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int uplo_len);
void f07hvf_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07hvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07hvfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07hvzn_(const char* uplo, const int* n, const int* kd, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07jhf_(const int* n, const int* nrhs, const double* d, const double* e, const double* df, const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* info);
void f07jhft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, const double* d, const double* e, const double* df, const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* info);
void f07jhfn_(const int* n, const int* nrhs, const double* d, const double* e, const double* df, const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* info);
void f07jhzn_(const int* n, const int* nrhs, const double* d, const double* e, const double* df, const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* info);
void f07jvf_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, const double* df, const qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07jvft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, const double* df, const qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07jvfn_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, const double* df, const qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);
void f07jvzn_(const char* uplo, const int* n, const int* nrhs, const double* d, const qv_complex* e, const double* df, const qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int uplo_len);

/* ---- expert drivers (DPOSVX, DPPSVX, DPBSVX, DPTSVX and twins) ---------- */
void f07fbf_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07fbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07fbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07fpf_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07fpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07fpfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07gbf_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* ap, double* afp, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07gbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, double* ap, double* afp, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07gbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* ap, double* afp, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07gpf_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* afp, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07gpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* afp, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07gpfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* afp, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07hbf_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07hbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07hbfn_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07hpf_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07hpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07hpfn_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);
void f07jbf_(const char* fact, const int* n, const int* nrhs, const double* d, const double* e, double* df, double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* info, int fact_len);
void f07jbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const int* n, const int* nrhs, const double* d, const double* e, double* df, double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* info, int fact_len);
void f07jbfn_(const char* fact, const int* n, const int* nrhs, const double* d, const double* e, double* df, double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* info, int fact_len);
void f07jpf_(const char* fact, const int* n, const int* nrhs, const double* d, const qv_complex* e, double* df, qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len);
void f07jpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const int* n, const int* nrhs, const double* d, const qv_complex* e, double* df, qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len);
void f07jpfn_(const char* fact, const int* n, const int* nrhs, const double* d, const qv_complex* e, double* df, qv_complex* ef, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len);

/* ---- inverses from the factor (DPOTRI, DPPTRI and twins) and the
 * triangular products T·Tᵀ / Tᵀ·T (blocked DLAUUM, unblocked DLAUU2) ----- */
void f07fjf_(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07fjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07fjfn_(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07fjzn_(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07fjyn_(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len);
void f07fwf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
void f07fwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
void f07fwfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
void f07fwzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
void f07fwyn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, int uplo_len);
void f07gjf_(const char* uplo, const int* n, double* ap, int* info, int uplo_len);
void f07gjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, double* ap, int* info, int uplo_len);
void f07gjfn_(const char* uplo, const int* n, double* ap, int* info, int uplo_len);
void f07gwf_(const char* uplo, const int* n, qv_complex* ap, int* info, int uplo_len);
void f07gwft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, qv_complex* ap, int* info, int uplo_len);
void f07gwfn_(const char* uplo, const int* n, qv_complex* ap, int* info, int uplo_len);

/* ---- the published names: the full-storage expert engines, untraced ---- */
void dposvx_(const char* fact, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, char* equed, double* s, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int uplo_len, int equed_len);
void zposvx_(const char* fact, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, char* equed, double* s, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int uplo_len, int equed_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_F07_CHOL_EXPERT_H */
