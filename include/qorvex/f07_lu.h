/* qorvex: general dense linear systems (chapter f07a) and the tuning table
 * that the f07 and f08 engines read their block sizes from.
 *
 * Hidden character lengths follow the last ordinary argument, in the order
 * of the character arguments. */
#ifndef QORVEX_F07_LU_H
#define QORVEX_F07_LU_H

#include "qorvex.h"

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

#ifdef __cplusplus
}
#endif

#endif
