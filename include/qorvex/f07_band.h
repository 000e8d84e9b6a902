/* qorvex: general band and tridiagonal linear systems: LU factorisations,
 * solves, simple and expert drivers, equilibration, condition estimates and
 * error bounds.
 *
 * Each user routine f07??f has its trace layer f07??ft (CALL_VENDOR first,
 * then SORDER except for the tridiagonal factorisations and condition
 * estimates) and its engine f07??fn; INFO-style, bad arguments go to the
 * kernels' parameter-error reporter. Hidden lengths follow in the order of
 * the character arguments. */
#ifndef QORVEX_F07_BAND_H
#define QORVEX_F07_BAND_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- band LU, solve and simple driver (DGBTRF, ZGBTRF, DGBTRS, ZGBTRS, DGBSV, ZGBSV) */
void f07bdf_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv, int* info);
void f07bdft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv, int* info);
void f07bdfn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv, int* info);
void f07brf_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv, int* info);
void f07brft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv, int* info);
void f07brfn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv, int* info);
void f07bef_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info, int trans_len);
void f07beft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info, int trans_len);
void f07befn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info, int trans_len);
void f07bsf_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len);
void f07bsft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len);
void f07bsfn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len);
void f07baf_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, int* info);
void f07baft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, int* info);
void f07bafn_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, int* info);
void f07bnf_(const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv, qv_complex* b, const int* ldb, int* info);
void f07bnft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv, qv_complex* b, const int* ldb, int* info);
void f07bnfn_(const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv, qv_complex* b, const int* ldb, int* info);

/* ---- band equilibration (DGBEQU, ZGBEQU) and the scaling step (DLAQGB, ZLAQGB, no entry) */
void f07bff_(const int* m, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info);
void f07bfft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info);
void f07bffn_(const int* m, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info);
void f07btf_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info);
void f07btft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info);
void f07btfn_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info);
void f07bbzn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, const double* r, const double* c, const double* rowcnd, const double* colcnd, const double* amax, char* equed, int equed_len);
void f07bpzn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, const double* r, const double* c, const double* rowcnd, const double* colcnd, const double* amax, char* equed, int equed_len);

/* ---- band condition estimate (DGBCON, ZGBCON) --------------------------- */
void f07bgf_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len);
void f07bgft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len);
void f07bgfn_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len);
void f07buf_(const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len);
void f07buft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len);
void f07bufn_(const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab, const int* ldab, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info, int norm_len);

/* ---- band refinement and error bounds (DGBRFS, ZGBRFS); f07bhzn, f07bvzn the library's own */
void f07bhf_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07bhft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07bhfn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07bhzn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07bvf_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len);
void f07bvft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len);
void f07bvfn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len);
void f07bvzn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len);

/* ---- band expert driver (DGBSVX, ZGBSVX) -------------------------------- */
void f07bbf_(const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len, int equed_len);
void f07bbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len, int equed_len);
void f07bbfn_(const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len, int equed_len);
void f07bpf_(const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int trans_len, int equed_len);
void f07bpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int trans_len, int equed_len);
void f07bpfn_(const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int trans_len, int equed_len);

/* ---- tridiagonal LU, solve and simple driver (DGTTRF, ZGTTRF, DGTTRS, ZGTTRS, DGTSV, ZGTSV) */
void f07cdf_(const int* n, double* dl, double* d, double* du, double* du2, int* ipiv, int* info);
void f07cdft_(const qv_logical* call_vendor, const int* n, double* dl, double* d, double* du, double* du2, int* ipiv, int* info);
void f07cdfn_(const int* n, double* dl, double* d, double* du, double* du2, int* ipiv, int* info);
void f07crf_(const int* n, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, int* info);
void f07crft_(const qv_logical* call_vendor, const int* n, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, int* info);
void f07crfn_(const int* n, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, int* info);
void f07cef_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, double* b, const int* ldb, int* info, int trans_len);
void f07ceft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, double* b, const int* ldb, int* info, int trans_len);
void f07cefn_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, double* b, const int* ldb, int* info, int trans_len);
void f07csf_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len);
void f07csft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len);
void f07csfn_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len);
void f07cezn_(const int* itrans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, double* b, const int* ldb);
void f07cszn_(const int* itrans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, qv_complex* b, const int* ldb);
void f07caf_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* b, const int* ldb, int* info);
void f07caft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* dl, double* d, double* du, double* b, const int* ldb, int* info);
void f07cafn_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* b, const int* ldb, int* info);
void f07cnf_(const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* b, const int* ldb, int* info);
void f07cnft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* b, const int* ldb, int* info);
void f07cnfn_(const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* b, const int* ldb, int* info);

/* ---- tridiagonal condition estimate (DGTCON, ZGTCON) -------------------- */
void f07cgf_(const char* norm, const int* n, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len);
void f07cgft_(const qv_logical* call_vendor, const char* norm, const int* n, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len);
void f07cgfn_(const char* norm, const int* n, const double* dl, const double* d, const double* du, const double* du2, const int* ipiv, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len);
void f07cuf_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int norm_len);
void f07cuft_(const qv_logical* call_vendor, const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int norm_len);
void f07cufn_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* du2, const int* ipiv, const double* anorm, double* rcond, qv_complex* work, int* info, int norm_len);

/* ---- tridiagonal refinement and error bounds (DGTRFS, ZGTRFS); f07chyn, f07cvyn the library's own,
 *      f07chzn, f07cvzn their multiply kernels (B := ALPHA·op(A)·X + BETA·B, ALPHA ±1, BETA 0, ±1) */
void f07chf_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* dlf, const double* df, const double* duf, const double* du2, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07chft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* dlf, const double* df, const double* duf, const double* du2, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07chfn_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* dlf, const double* df, const double* duf, const double* du2, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07chyn_(const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, const double* dlf, const double* df, const double* duf, const double* du2, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07chzn_(const char* trans, const int* n, const int* nrhs, const double* alpha, const double* dl, const double* d, const double* du, const double* x, const int* ldx, const double* beta, double* b, const int* ldb, int trans_len);
void f07cvf_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* dlf, const qv_complex* df, const qv_complex* duf, const qv_complex* du2, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len);
void f07cvft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* dlf, const qv_complex* df, const qv_complex* duf, const qv_complex* du2, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len);
void f07cvfn_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* dlf, const qv_complex* df, const qv_complex* duf, const qv_complex* du2, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len);
void f07cvyn_(const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* dlf, const qv_complex* df, const qv_complex* duf, const qv_complex* du2, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int trans_len);
void f07cvzn_(const char* trans, const int* n, const int* nrhs, const double* alpha, const qv_complex* dl, const qv_complex* d, const qv_complex* du, const qv_complex* x, const int* ldx, const double* beta, qv_complex* b, const int* ldb, int trans_len);

/* ---- tridiagonal expert driver (DGTSVX, ZGTSVX) ------------------------- */
void f07cbf_(const char* fact, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, double* dlf, double* df, double* duf, double* du2, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len);
void f07cbft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, double* dlf, double* df, double* duf, double* du2, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len);
void f07cbfn_(const char* fact, const char* trans, const int* n, const int* nrhs, const double* dl, const double* d, const double* du, double* dlf, double* df, double* duf, double* du2, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len);
void f07cpf_(const char* fact, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, qv_complex* dlf, qv_complex* df, qv_complex* duf, qv_complex* du2, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int trans_len);
void f07cpft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, qv_complex* dlf, qv_complex* df, qv_complex* duf, qv_complex* du2, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int trans_len);
void f07cpfn_(const char* fact, const char* trans, const int* n, const int* nrhs, const qv_complex* dl, const qv_complex* d, const qv_complex* du, qv_complex* dlf, qv_complex* df, qv_complex* duf, qv_complex* du2, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len, int trans_len);

#ifdef __cplusplus
}
#endif

#endif
