/* qorvex: general dense linear systems (chapter f07a) and the tuning table
 * that the f07 and f08 engines read their block sizes from.
 *
 * Hidden character lengths follow the last ordinary argument, in the order
 * of the character arguments. */
#ifndef QORVEX_F07_LU_H
#define QORVEX_F07_LU_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- tuning-parameter table ---------------------------------------------- */
/* Gets (SET = 0) or sets entry ISPEC (1..11) of the row that the first five
 * characters of NAME select. */
void f07zazn_(const int* ispec, const char* name, int* ival, const int* set, int name_len);
/* The published environment enquiry: ISPEC 12..16 computed from N3 - N2 + 1,
 * every other ISPEC read from the table. */
int f07zaxn_(const int* ispec, const char* name, const char* opts, const int* n1, const int* n2, const int* n3,
             const int* n4, int name_len, int opts_len);
int f07zawn_(const int* ispec, const char* name, const char* opts, const int* n1, const int* n2, const int* n3,
             const int* n4, int name_len, int opts_len);

/* ---- LU factorisation (DGETRF, ZGETRF) ------------------------------------ */
void f07adf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void f07adft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              int* ipiv, int* info);
void f07adfn_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void f07arf_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info);
void f07arft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, int* ipiv, int* info);
void f07arfn_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info);

/* Single precision (SGETRF, CGETRF), for the mixed-precision drivers. */
void f07aden_(const int* m, const int* n, float* a, const int* lda, int* ipiv, int* info);
void f07aren_(const int* m, const int* n, qv_complex_float* a, const int* lda, int* ipiv, int* info);

/* ---- solution with LU factors (DGETRS, ZGETRS) ---------------------------- */
void f07aef_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
             double* b, const int* ldb, int* info, int trans_len);
void f07aeft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs,
              const double* a, const int* lda, const int* ipiv, double* b, const int* ldb, int* info, int trans_len);
void f07aefn_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
              double* b, const int* ldb, int* info, int trans_len);
void dgetrs_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const int* ipiv,
             double* b, const int* ldb, int* info, int trans_len);
void f07asf_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv,
             qv_complex* b, const int* ldb, int* info, int trans_len);
void f07asft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, const int* ipiv, qv_complex* b, const int* ldb, int* info,
              int trans_len);
void f07asfn_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
              const int* ipiv, qv_complex* b, const int* ldb, int* info, int trans_len);
void zgetrs_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda, const int* ipiv,
             qv_complex* b, const int* ldb, int* info, int trans_len);

/* Solve plans: only N and NTHR are read (the complex plan reads nothing). */
void f07aern_(const char* trans, const int* n, const int* nrhs, const int* nthr, const int* lda, const int* ldb,
              int* imode, int* varn, int* vart, int* nbun, int* nbut, int* nbln, int* nblt, int* rlun, int* rlut,
              int* rlln, int* rllt, int trans_len);
void f07asrn_(const char* trans, const int* n, const int* nrhs, const int* nthr, const int* lda, const int* ldb,
              int* imode, int* varn, int* vart, int* nbun, int* nbut, int* nbln, int* nblt, int* rlun, int* rlut,
              int* rlln, int* rllt, int trans_len);
/* Blocked triangular solve B := op(T)^-1 B; checks nothing. */
void f07aezn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs, const double* a,
              const int* lda, double* b, const int* ldb, const int* nbun, const int* nbut, const int* nbln,
              const int* nblt, const int* rlun, const int* rlut, const int* rlln, const int* rllt, int uplo_len,
              int trans_len, int diag_len);
void f07aszn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, qv_complex* b, const int* ldb, const int* nbun, const int* nbut,
              const int* nbln, const int* nblt, const int* rlun, const int* rlut, const int* rlln, const int* rllt,
              int uplo_len, int trans_len, int diag_len);
/* Backward interchanges of rows K2 down to K1 (B and IPIV start at row K1). */
void f07aeyn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* imode);
void f07asyn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* imode);
/* Single precision (SGETRS, CGETRS), for the mixed-precision drivers. */
void f07aeen_(const char* trans, const int* n, const int* nrhs, const float* a, const int* lda, const int* ipiv,
              float* b, const int* ldb, int* info, int trans_len);
void f07asen_(const char* trans, const int* n, const int* nrhs, const qv_complex_float* a, const int* lda,
              const int* ipiv, qv_complex_float* b, const int* ldb, int* info, int trans_len);

/* ---- parallel Crout LU with a real pivot vector --------------------------- */
/* P A = L U, L lower with its diagonal, U unit upper; P(i) (a double) the row
 * interchanged with row i. INFO > 0: a zero row, or the first column whose
 * best scaled pivot is below 2^-50. */
void f07adgn_(const int* m, const int* n, double* a, const int* lda, double* p, int* info);
void f07argn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, int* info);
/* Solve with its factors (real). */
void f07aegn_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const double* p,
              double* b, const int* ldb, int* info, int trans_len);
/* Step planners: NT, STEP, MREM, NCOLS, NREM in; the step plan out. */
void f07adrn_(const int* nt, const int* step, const int* mrem, const int* ncols, const int* nrem, int* nthr, int* nb,
              int* chunk0, int* chunk, int* w, int* x, int* snum, int* sden, int* imode);
void f07arrn_(const int* nt, const int* step, const int* mrem, const int* ncols, const int* nrem, int* nthr, int* nb,
              int* chunk0, int* chunk, int* w, int* x, int* snum, int* sden, int* imode);
/* Panel (sub-panels of W), sub-panel (blocks of X) and unblocked levels. */
void f07adpn_(const int* m, const int* n, double* a, const int* lda, double* p, const int* w, const int* x,
              const int* imode, int* info);
void f07arpn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, const int* w, const int* x,
              const int* imode, int* info);
void f07adkn_(const int* m, const int* n, double* a, const int* lda, double* p, const int* x, const int* imode,
              int* info);
void f07arkn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, const int* x, const int* imode,
              int* info);
void f07admn_(const int* m, const int* n, double* a, const int* lda, double* p, int* info);
void f07armn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, int* info);
void f07adhn_(const int* m, const int* n, double* a, const int* lda, double* p, int* info);
void f07arhn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, int* info);
/* Applies a factorised M by NB panel to NCOL columns B. */
void f07adqn_(const int* m, const int* ncol, const int* k1, const int* nb, const double* a, const int* lda, double* b,
              const int* ldb, const double* p, const int* imode);
void f07arqn_(const int* m, const int* ncol, const int* k1, const int* nb, const qv_complex* a, const int* lda,
              qv_complex* b, const int* ldb, const double* p, const int* imode);
/* Row interchanges: relative addressing (B and the pivots start at row K1),
 * real (nn) or integer (vn) pivots; absolute addressing, the published
 * algorithm (B and the pivots start at row 1), real (jn) or integer (yn). */
void f07adnn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const double* p,
              const int* imode);
void f07arnn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const double* p,
              const int* imode);
void f07advn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* imode);
void f07arvn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* imode);
void f07adjn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const double* p,
              const int* incx);
void f07arjn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const double* p,
              const int* incx);
void f07adyn_(const int* ncol, double* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* incx);
void f07aryn_(const int* ncol, qv_complex* b, const int* ldb, const int* k1, const int* k2, const int* ipiv,
              const int* incx);

/* ---- single-precision LU kernels ------------------------------------------ */
float f07acvn_(void);
void f07acxn_(const int* m, const int* n, float* a, const int* lda, int* ipiv, int* info);
void f07aqxn_(const int* m, const int* n, qv_complex_float* a, const int* lda, int* ipiv, int* info);
void f07acwn_(const int* n, float* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
              const int* incx);
void f07aqwm_(const int* n, qv_complex_float* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
              const int* incx);

/* ---- simple drivers (DGESV, ZGESV) ---------------------------------------- */
void f07aaf_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
             int* info);
void f07aaft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* a,
              const int* lda, int* ipiv, double* b, const int* ldb, int* info);
void f07aafn_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
              int* info);
void f07anf_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb,
             int* info);
void f07anft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, qv_complex* a,
              const int* lda, int* ipiv, qv_complex* b, const int* ldb, int* info);
void f07anfn_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b,
              const int* ldb, int* info);

/* ---- equilibration (DGEEQU, ZGEEQU) and its appliers (DLAQGE, ZLAQGE) ----- */
void f07aff_(const int* m, const int* n, const double* a, const int* lda, double* r, double* c, double* rowcnd,
             double* colcnd, double* amax, int* info);
void f07afft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const double* a,
              const int* lda, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info);
void f07affn_(const int* m, const int* n, const double* a, const int* lda, double* r, double* c, double* rowcnd,
              double* colcnd, double* amax, int* info);
void f07atf_(const int* m, const int* n, const qv_complex* a, const int* lda, double* r, double* c, double* rowcnd,
             double* colcnd, double* amax, int* info);
void f07atft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const qv_complex* a,
              const int* lda, double* r, double* c, double* rowcnd, double* colcnd, double* amax, int* info);
void f07atfn_(const int* m, const int* n, const qv_complex* a, const int* lda, double* r, double* c, double* rowcnd,
              double* colcnd, double* amax, int* info);
void f07abzn_(const int* m, const int* n, double* a, const int* lda, const double* r, const double* c,
              const double* rowcnd, const double* colcnd, const double* amax, char* equed, int equed_len);
void f07apzn_(const int* m, const int* n, qv_complex* a, const int* lda, const double* r, const double* c,
              const double* rowcnd, const double* colcnd, const double* amax, char* equed, int equed_len);

/* ---- expert drivers (DGESVX, ZGESVX) -------------------------------------- */
void f07abf_(const char* fact, const char* trans, const int* n, const int* nrhs, double* a, const int* lda,
             double* af, const int* ldaf, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb,
             double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork,
             int* info, int fact_len, int trans_len, int equed_len);
void f07abft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n,
              const int* nrhs, double* a, const int* lda, double* af, const int* ldaf, int* ipiv, char* equed,
              double* r, double* c, double* b, const int* ldb, double* x, const int* ldx, double* rcond,
              double* ferr, double* berr, double* work, int* iwork, int* info, int fact_len, int trans_len,
              int equed_len);
void f07abfn_(const char* fact, const char* trans, const int* n, const int* nrhs, double* a, const int* lda,
              double* af, const int* ldaf, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb,
              double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork,
              int* info, int fact_len, int trans_len, int equed_len);
void f07apf_(const char* fact, const char* trans, const int* n, const int* nrhs, qv_complex* a, const int* lda,
             qv_complex* af, const int* ldaf, int* ipiv, char* equed, double* r, double* c, qv_complex* b,
             const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr,
             qv_complex* work, double* rwork, int* info, int fact_len, int trans_len, int equed_len);
void f07apft_(const qv_logical* call_vendor, const int* sorder, const char* fact, const char* trans, const int* n,
              const int* nrhs, qv_complex* a, const int* lda, qv_complex* af, const int* ldaf, int* ipiv,
              char* equed, double* r, double* c, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
              double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int fact_len,
              int trans_len, int equed_len);
void f07apfn_(const char* fact, const char* trans, const int* n, const int* nrhs, qv_complex* a, const int* lda,
              qv_complex* af, const int* ldaf, int* ipiv, char* equed, double* r, double* c, qv_complex* b,
              const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr,
              qv_complex* work, double* rwork, int* info, int fact_len, int trans_len, int equed_len);

/* ---- mixed-precision drivers (DSGESV, ZCGESV) ----------------------------- */
void f07acf_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, const double* b, const int* ldb,
             double* x, const int* ldx, double* work, float* swork, int* iter, int* info);
void f07acft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, double* a,
              const int* lda, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* work,
              float* swork, int* iter, int* info);
void f07acfn_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, const double* b, const int* ldb,
              double* x, const int* ldx, double* work, float* swork, int* iter, int* info);
void dsgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, const double* b, const int* ldb,
             double* x, const int* ldx, double* work, float* swork, int* iter, int* info);
void f07aqf_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, const qv_complex* b,
             const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork,
             double* rwork, int* iter, int* info);
void f07aqft_(const qv_logical* call_vendor, const int* sorder, const int* n, const int* nrhs, qv_complex* a,
              const int* lda, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
              qv_complex* work, qv_complex_float* swork, double* rwork, int* iter, int* info);
void f07aqfn_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, const qv_complex* b,
              const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork,
              double* rwork, int* iter, int* info);
void zcgesv_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, const qv_complex* b,
             const int* ldb, qv_complex* x, const int* ldx, qv_complex* work, qv_complex_float* swork,
             double* rwork, int* iter, int* info);
/* Precision conversions: INFO = 1 when a value lies outside the single
 * precision range (the elements before it converted). */
void f07aczn_(const int* m, const int* n, const double* a, const int* lda, float* sa, const int* ldsa, int* info);
void f07acyn_(const int* m, const int* n, const float* sa, const int* ldsa, double* a, const int* lda, int* info);
void f07aqzn_(const int* m, const int* n, const qv_complex* a, const int* lda, qv_complex_float* sa,
              const int* ldsa, int* info);
void f07aqyn_(const int* m, const int* n, const qv_complex_float* sa, const int* ldsa, qv_complex* a,
              const int* lda, int* info);

/* ---- condition estimation (DGECON, ZGECON; SGECON, CGECON) ---------------- */
void f07agf_(const char* norm, const int* n, const double* a, const int* lda, const double* anorm, double* rcond,
             double* work, int* iwork, int* info, int norm_len);
void f07agft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const int* n, const double* a,
              const int* lda, const double* anorm, double* rcond, double* work, int* iwork, int* info, int norm_len);
void f07agfn_(const char* norm, const int* n, const double* a, const int* lda, const double* anorm, double* rcond,
              double* work, int* iwork, int* info, int norm_len);
void f07auf_(const char* norm, const int* n, const qv_complex* a, const int* lda, const double* anorm,
             double* rcond, qv_complex* work, double* rwork, int* info, int norm_len);
void f07auft_(const qv_logical* call_vendor, const int* sorder, const char* norm, const int* n, const qv_complex* a,
              const int* lda, const double* anorm, double* rcond, qv_complex* work, double* rwork, int* info,
              int norm_len);
void f07aufn_(const char* norm, const int* n, const qv_complex* a, const int* lda, const double* anorm,
              double* rcond, qv_complex* work, double* rwork, int* info, int norm_len);
void f07agen_(const char* norm, const int* n, const float* a, const int* lda, const float* anorm, float* rcond,
              float* work, int* iwork, int* info, int norm_len);
void f07auen_(const char* norm, const int* n, const qv_complex_float* a, const int* lda, const float* anorm,
              float* rcond, qv_complex_float* work, float* rwork, int* info, int norm_len);

/* ---- iterative refinement (DGERFS, ZGERFS) -------------------------------- */
/* The engines pass their work to the vendor's routines; f07ahzn and f07avzn
 * are this library's own kernels with the same arguments. */
void f07ahf_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const double* af,
             const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx,
             double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07ahft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs,
              const double* a, const int* lda, const double* af, const int* ldaf, const int* ipiv, const double* b,
              const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork,
              int* info, int trans_len);
void f07ahfn_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const double* af,
              const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx,
              double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07ahzn_(const char* trans, const int* n, const int* nrhs, const double* a, const int* lda, const double* af,
              const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx,
              double* ferr, double* berr, double* work, int* iwork, int* info, int trans_len);
void f07avf_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
             const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb,
             qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info,
             int trans_len);
void f07avft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* n, const int* nrhs,
              const qv_complex* a, const int* lda, const qv_complex* af, const int* ldaf, const int* ipiv,
              const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr,
              qv_complex* work, double* rwork, int* info, int trans_len);
void f07avfn_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
              const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb,
              qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info,
              int trans_len);
void f07avzn_(const char* trans, const int* n, const int* nrhs, const qv_complex* a, const int* lda,
              const qv_complex* af, const int* ldaf, const int* ipiv, const qv_complex* b, const int* ldb,
              qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info,
              int trans_len);

/* ---- inverse from LU factors (DGETRI, ZGETRI) ----------------------------- */
/* LWORK = -1 is a workspace query: WORK(1) returns N times the block size. */
void f07ajf_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info);
void f07ajft_(const qv_logical* call_vendor, const int* sorder, const int* n, double* a, const int* lda,
              const int* ipiv, double* work, const int* lwork, int* info);
void f07ajfn_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info);
void f07awf_(const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, const int* lwork,
             int* info);
void f07awft_(const qv_logical* call_vendor, const int* sorder, const int* n, qv_complex* a, const int* lda,
              const int* ipiv, qv_complex* work, const int* lwork, int* info);
void f07awfn_(const int* n, qv_complex* a, const int* lda, const int* ipiv, qv_complex* work, const int* lwork,
              int* info);

/* ---- two-level blocked LU with an integer pivot vector -------------------- */
/* Outer blocks of NB1 columns, inner blocks of NB2, over the unblocked
 * kernel (DGETF2, ZGETF2, the only level that checks its arguments). */
void f07adwn_(const int* m, const int* n, double* a, const int* lda, int* ipiv, const int* nb1, const int* nb2,
              const int* imode, int* info);
void f07adsn_(const int* m, const int* n, double* a, const int* lda, int* ipiv, const int* nb2, const int* imode,
              int* info);
void f07adzn_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void f07adxn_(const int* m, const int* ncol, const int* k1, const int* nb, const double* a, const int* lda,
              double* b, const int* ldb, const int* ipiv, const int* imode);
void f07arwn_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, const int* nb1, const int* nb2,
              const int* imode, int* info);
void f07arsn_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, const int* nb2,
              const int* imode, int* info);
void f07arzn_(const int* m, const int* n, qv_complex* a, const int* lda, int* ipiv, int* info);
void f07arxn_(const int* m, const int* ncol, const int* k1, const int* nb, const qv_complex* a, const int* lda,
              qv_complex* b, const int* ldb, const int* ipiv, const int* imode);

#ifdef __cplusplus
}
#endif

#endif
