/* qorvex: matrix-vector kernels, rotation sequences and factor updates. Included by qorvex.h. */
#ifndef QORVEX_F06_LEVEL2_H
#define QORVEX_F06_LEVEL2_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- matrix-vector kernels and complex symmetric kernels ---- */
void f06paf_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
             const double* x, const int* incx, const double* beta, double* y, const int* incy, int trans_len);
void f06paft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, const double* x, const int* incx,
              const double* beta, double* y, const int* incy, const char* routine_name, int trans_len,
              int routine_name_len);
void f06pafn_(const char* trans, const int* m, const int* n, const double* alpha, const double* a, const int* lda,
              const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int trans_len, int routine_name_len);
void f06saf_(const char* trans, const int* m, const int* n, const qv_complex* alpha, const qv_complex* a,
             const int* lda, const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y,
             const int* incy, int trans_len);
void f06saft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* x, const int* incx,
              const qv_complex* beta, qv_complex* y, const int* incy, const char* routine_name, int trans_len,
              int routine_name_len);
void f06safn_(const char* trans, const int* m, const int* n, const qv_complex* alpha, const qv_complex* a,
              const int* lda, const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y,
              const int* incy, const char* routine_name, int trans_len, int routine_name_len);
void f06paen_(const char* trans, const int* m, const int* n, const float* alpha, const float* a, const int* lda,
              const float* x, const int* incx, const float* beta, float* y, const int* incy,
              const char* routine_name, int trans_len, int routine_name_len);
void f06saen_(const char* trans, const int* m, const int* n, const qv_complex_float* alpha,
              const qv_complex_float* a, const int* lda, const qv_complex_float* x, const int* incx,
              const qv_complex_float* beta, qv_complex_float* y, const int* incy, const char* routine_name,
              int trans_len, int routine_name_len);
void f06pbf_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const double* alpha,
             const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
             const int* incy, int trans_len);
void f06pbft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* kl, const int* ku, const double* alpha, const double* a, const int* lda, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name,
              int trans_len, int routine_name_len);
void f06pbfn_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const double* alpha,
              const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
              const int* incy, const char* routine_name, int trans_len, int routine_name_len);
void f06sbf_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const qv_complex* alpha,
             const qv_complex* a, const int* lda, const qv_complex* x, const int* incx, const qv_complex* beta,
             qv_complex* y, const int* incy, int trans_len);
void f06sbft_(const qv_logical* call_vendor, const int* sorder, const char* trans, const int* m, const int* n,
              const int* kl, const int* ku, const qv_complex* alpha, const qv_complex* a, const int* lda,
              const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y, const int* incy,
              const char* routine_name, int trans_len, int routine_name_len);
void f06sbfn_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const qv_complex* alpha,
              const qv_complex* a, const int* lda, const qv_complex* x, const int* incx, const qv_complex* beta,
              qv_complex* y, const int* incy, const char* routine_name, int trans_len, int routine_name_len);

void f06pcf_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda, const double* x,
             const int* incx, const double* beta, double* y, const int* incy, int uplo_len);
void f06pcft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
              const int* incy, const char* routine_name, int uplo_len, int routine_name_len);
void f06pcfn_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name,
              int uplo_len, int routine_name_len);
void f06scf_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda,
             const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y, const int* incy,
             int uplo_len);
void f06scft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* x, const int* incx,
              const qv_complex* beta, qv_complex* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06scfn_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda,
              const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len);
void f06pdf_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a, const int* lda,
             const double* x, const int* incx, const double* beta, double* y, const int* incy, int uplo_len);
void f06pdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* k,
              const double* alpha, const double* a, const int* lda, const double* x, const int* incx,
              const double* beta, double* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06pdfn_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a, const int* lda,
              const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len);
void f06sdf_(const char* uplo, const int* n, const int* k, const qv_complex* alpha, const qv_complex* a,
             const int* lda, const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y,
             const int* incy, int uplo_len);
void f06sdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const int* k,
              const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* x, const int* incx,
              const qv_complex* beta, qv_complex* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06sdfn_(const char* uplo, const int* n, const int* k, const qv_complex* alpha, const qv_complex* a,
              const int* lda, const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y,
              const int* incy, const char* routine_name, int uplo_len, int routine_name_len);
void f06pef_(const char* uplo, const int* n, const double* alpha, const double* ap, const double* x,
             const int* incx, const double* beta, double* y, const int* incy, int uplo_len);
void f06peft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* ap, const double* x, const int* incx, const double* beta, double* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len);
void f06pefn_(const char* uplo, const int* n, const double* alpha, const double* ap, const double* x,
              const int* incx, const double* beta, double* y, const int* incy, const char* routine_name,
              int uplo_len, int routine_name_len);
void f06sef_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* ap, const qv_complex* x,
             const int* incx, const qv_complex* beta, qv_complex* y, const int* incy, int uplo_len);
void f06seft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n,
              const qv_complex* alpha, const qv_complex* ap, const qv_complex* x, const int* incx,
              const qv_complex* beta, qv_complex* y, const int* incy, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06sefn_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* ap, const qv_complex* x,
              const int* incx, const qv_complex* beta, qv_complex* y, const int* incy, const char* routine_name,
              int uplo_len, int routine_name_len);

void f06pff_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
             double* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06pfft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const double* a, const int* lda, double* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06pffn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
              double* x, const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06pgf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
             const int* lda, double* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06pgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const int* k, const double* a, const int* lda, double* x,
              const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06pgfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
              const int* lda, double* x, const int* incx, const char* routine_name, int uplo_len, int trans_len,
              int diag_len, int routine_name_len);
void f06phf_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
             const int* incx, int uplo_len, int trans_len, int diag_len);
void f06phft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const double* ap, double* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06phfn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
              const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06sff_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex* a,
             const int* lda, qv_complex* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06sfft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const qv_complex* a, const int* lda, qv_complex* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06sffn_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex* a,
              const int* lda, qv_complex* x, const int* incx, const char* routine_name, int uplo_len, int trans_len,
              int diag_len, int routine_name_len);
void f06sgf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const qv_complex* a,
             const int* lda, qv_complex* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06sgft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const int* k, const qv_complex* a, const int* lda, qv_complex* x,
              const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06sgfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
              const qv_complex* a, const int* lda, qv_complex* x, const int* incx, const char* routine_name,
              int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06shf_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex* ap,
             qv_complex* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06shft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const qv_complex* ap, qv_complex* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06shfn_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex* ap,
              qv_complex* x, const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);

void f06pjf_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
             double* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06pjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const double* a, const int* lda, double* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06pjfn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a, const int* lda,
              double* x, const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06pkf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
             const int* lda, double* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06pkft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const int* k, const double* a, const int* lda, double* x,
              const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06pkfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const double* a,
              const int* lda, double* x, const int* incx, const char* routine_name, int uplo_len, int trans_len,
              int diag_len, int routine_name_len);
void f06plf_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
             const int* incx, int uplo_len, int trans_len, int diag_len);
void f06plft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const double* ap, double* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06plfn_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
              const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06sjf_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex* a,
             const int* lda, qv_complex* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06sjft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const qv_complex* a, const int* lda, qv_complex* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06sjfn_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex* a,
              const int* lda, qv_complex* x, const int* incx, const char* routine_name, int uplo_len, int trans_len,
              int diag_len, int routine_name_len);
void f06skf_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k, const qv_complex* a,
             const int* lda, qv_complex* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06skft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const int* k, const qv_complex* a, const int* lda, qv_complex* x,
              const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06skfn_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
              const qv_complex* a, const int* lda, qv_complex* x, const int* incx, const char* routine_name,
              int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06slf_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex* ap,
             qv_complex* x, const int* incx, int uplo_len, int trans_len, int diag_len);
void f06slft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const char* trans,
              const char* diag, const int* n, const qv_complex* ap, qv_complex* x, const int* incx,
              const char* routine_name, int uplo_len, int trans_len, int diag_len, int routine_name_len);
void f06slfn_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex* ap,
              qv_complex* x, const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06pjen_(const char* uplo, const char* trans, const char* diag, const int* n, const float* a, const int* lda,
              float* x, const int* incx, const char* routine_name, int uplo_len, int trans_len, int diag_len,
              int routine_name_len);
void f06sjen_(const char* uplo, const char* trans, const char* diag, const int* n, const qv_complex_float* a,
              const int* lda, qv_complex_float* x, const int* incx, const char* routine_name, int uplo_len,
              int trans_len, int diag_len, int routine_name_len);

void f06pmf_(const int* m, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
             const int* incy, double* a, const int* lda);
void f06pmft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const double* alpha,
              const double* x, const int* incx, const double* y, const int* incy, double* a, const int* lda,
              const char* routine_name, int routine_name_len);
void f06pmfn_(const int* m, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
              const int* incy, double* a, const int* lda, const char* routine_name, int routine_name_len);
void f06smf_(const int* m, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
             const qv_complex* y, const int* incy, qv_complex* a, const int* lda);
void f06smft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const qv_complex* alpha,
              const qv_complex* x, const int* incx, const qv_complex* y, const int* incy, qv_complex* a,
              const int* lda, const char* routine_name, int routine_name_len);
void f06smfn_(const int* m, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
              const qv_complex* y, const int* incy, qv_complex* a, const int* lda, const char* routine_name,
              int routine_name_len);
void f06snf_(const int* m, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
             const qv_complex* y, const int* incy, qv_complex* a, const int* lda);
void f06snft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const qv_complex* alpha,
              const qv_complex* x, const int* incx, const qv_complex* y, const int* incy, qv_complex* a,
              const int* lda, const char* routine_name, int routine_name_len);
void f06snfn_(const int* m, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
              const qv_complex* y, const int* incy, qv_complex* a, const int* lda, const char* routine_name,
              int routine_name_len);
void f06pmen_(const int* m, const int* n, const float* alpha, const float* x, const int* incx, const float* y,
              const int* incy, float* a, const int* lda, const char* routine_name, int routine_name_len);
void f06smen_(const int* m, const int* n, const qv_complex_float* alpha, const qv_complex_float* x, const int* incx,
              const qv_complex_float* y, const int* incy, qv_complex_float* a, const int* lda,
              const char* routine_name, int routine_name_len);

void f06ppf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* a,
             const int* lda, int uplo_len);
void f06ppft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, double* a, const int* lda, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06ppfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* a,
              const int* lda, const char* routine_name, int uplo_len, int routine_name_len);
void f06pqf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* ap,
             int uplo_len);
void f06pqft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, double* ap, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06pqfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* ap,
              const char* routine_name, int uplo_len, int routine_name_len);
void f06prf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
             const int* incy, double* a, const int* lda, int uplo_len);
void f06prft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, const double* y, const int* incy, double* a, const int* lda,
              const char* routine_name, int uplo_len, int routine_name_len);
void f06prfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx,
              const double* y, const int* incy, double* a, const int* lda, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06psf_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
             const int* incy, double* ap, int uplo_len);
void f06psft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const double* x, const int* incx, const double* y, const int* incy, double* ap,
              const char* routine_name, int uplo_len, int routine_name_len);
void f06psfn_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx,
              const double* y, const int* incy, double* ap, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06spf_(const char* uplo, const int* n, const double* alpha, const qv_complex* x, const int* incx,
             qv_complex* a, const int* lda, int uplo_len);
void f06spft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const qv_complex* x, const int* incx, qv_complex* a, const int* lda, const char* routine_name,
              int uplo_len, int routine_name_len);
void f06spfn_(const char* uplo, const int* n, const double* alpha, const qv_complex* x, const int* incx,
              qv_complex* a, const int* lda, const char* routine_name, int uplo_len, int routine_name_len);
void f06sqf_(const char* uplo, const int* n, const double* alpha, const qv_complex* x, const int* incx,
             qv_complex* ap, int uplo_len);
void f06sqft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* alpha,
              const qv_complex* x, const int* incx, qv_complex* ap, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06sqfn_(const char* uplo, const int* n, const double* alpha, const qv_complex* x, const int* incx,
              qv_complex* ap, const char* routine_name, int uplo_len, int routine_name_len);
void f06srf_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
             const qv_complex* y, const int* incy, qv_complex* a, const int* lda, int uplo_len);
void f06srft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n,
              const qv_complex* alpha, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy,
              qv_complex* a, const int* lda, const char* routine_name, int uplo_len, int routine_name_len);
void f06srfn_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
              const qv_complex* y, const int* incy, qv_complex* a, const int* lda, const char* routine_name,
              int uplo_len, int routine_name_len);
void f06ssf_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
             const qv_complex* y, const int* incy, qv_complex* ap, int uplo_len);
void f06ssft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n,
              const qv_complex* alpha, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy,
              qv_complex* ap, const char* routine_name, int uplo_len, int routine_name_len);
void f06ssfn_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
              const qv_complex* y, const int* incy, qv_complex* ap, const char* routine_name, int uplo_len,
              int routine_name_len);

void f06taf_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda,
             const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y, const int* incy,
             int uplo_len);
void f06taft_(const int* sorder, const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* a,
              const int* lda, const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y,
              const int* incy, const char* routine_name, int uplo_len, int routine_name_len);
void f06tafn_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* a, const int* lda,
              const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len);
void f06tbf_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
             qv_complex* a, const int* lda, int uplo_len);
void f06tbft_(const int* sorder, const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x,
              const int* incx, qv_complex* a, const int* lda, const char* routine_name, int uplo_len,
              int routine_name_len);
void f06tbfn_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
              qv_complex* a, const int* lda, const char* routine_name, int uplo_len, int routine_name_len);
void f06tcf_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* ap, const qv_complex* x,
             const int* incx, const qv_complex* beta, qv_complex* y, const int* incy, int uplo_len);
void f06tcft_(const int* sorder, const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* ap,
              const qv_complex* x, const int* incx, const qv_complex* beta, qv_complex* y, const int* incy,
              const char* routine_name, int uplo_len, int routine_name_len);
void f06tcfn_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* ap, const qv_complex* x,
              const int* incx, const qv_complex* beta, qv_complex* y, const int* incy, const char* routine_name,
              int uplo_len, int routine_name_len);
void f06tdf_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
             qv_complex* ap, int uplo_len);
void f06tdft_(const int* sorder, const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x,
              const int* incx, qv_complex* ap, const char* routine_name, int uplo_len, int routine_name_len);
void f06tdfn_(const char* uplo, const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
              qv_complex* ap, const char* routine_name, int uplo_len, int routine_name_len);

/* ---- rotation sequences, similarity transformations and triangular factor updates ---- */
void f06qxf_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
             const int* k2, const double* c, const double* s, double* a, const int* lda, int side_len,
             int pivot_len, int direct_len);
void f06qxft_(const int* sorder, const char* side, const char* pivot, const char* direct, const int* m,
              const int* n, const int* k1, const int* k2, const double* c, const double* s, double* a,
              const int* lda, int side_len, int pivot_len, int direct_len);
void f06qxfn_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
              const int* k2, const double* c, const double* s, double* a, const int* lda, int side_len,
              int pivot_len, int direct_len);
void f06vxf_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
             const int* k2, const double* c, const double* s, qv_complex* a, const int* lda, int side_len,
             int pivot_len, int direct_len);
void f06vxft_(const int* sorder, const char* side, const char* pivot, const char* direct, const int* m,
              const int* n, const int* k1, const int* k2, const double* c, const double* s, qv_complex* a,
              const int* lda, int side_len, int pivot_len, int direct_len);
void f06vxfn_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
              const int* k2, const double* c, const double* s, qv_complex* a, const int* lda, int side_len,
              int pivot_len, int direct_len);
void f06txf_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
             const int* k2, const double* c, const qv_complex* s, qv_complex* a, const int* lda, int side_len,
             int pivot_len, int direct_len);
void f06txft_(const int* sorder, const char* side, const char* pivot, const char* direct, const int* m,
              const int* n, const int* k1, const int* k2, const double* c, const qv_complex* s, qv_complex* a,
              const int* lda, int side_len, int pivot_len, int direct_len);
void f06txfn_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
              const int* k2, const double* c, const qv_complex* s, qv_complex* a, const int* lda, int side_len,
              int pivot_len, int direct_len);
void f06tyf_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
             const int* k2, const qv_complex* c, const double* s, qv_complex* a, const int* lda, int side_len,
             int pivot_len, int direct_len);
void f06tyft_(const int* sorder, const char* side, const char* pivot, const char* direct, const int* m,
              const int* n, const int* k1, const int* k2, const qv_complex* c, const double* s, qv_complex* a,
              const int* lda, int side_len, int pivot_len, int direct_len);
void f06tyfn_(const char* side, const char* pivot, const char* direct, const int* m, const int* n, const int* k1,
              const int* k2, const qv_complex* c, const double* s, qv_complex* a, const int* lda, int side_len,
              int pivot_len, int direct_len);
void f06qmf_(const char* uplo, const char* pivot, const char* direct, const int* n, const int* k1, const int* k2,
             const double* c, const double* s, double* a, const int* lda, int uplo_len, int pivot_len,
             int direct_len);
void f06qmft_(const int* sorder, const char* uplo, const char* pivot, const char* direct, const int* n,
              const int* k1, const int* k2, const double* c, const double* s, double* a, const int* lda,
              int uplo_len, int pivot_len, int direct_len);
void f06qmfn_(const char* uplo, const char* pivot, const char* direct, const int* n, const int* k1, const int* k2,
              const double* c, const double* s, double* a, const int* lda, int uplo_len, int pivot_len,
              int direct_len);
void f06tmf_(const char* uplo, const char* pivot, const char* direct, const int* n, const int* k1, const int* k2,
             const double* c, const qv_complex* s, qv_complex* a, const int* lda, int uplo_len, int pivot_len,
             int direct_len);
void f06tmft_(const int* sorder, const char* uplo, const char* pivot, const char* direct, const int* n,
              const int* k1, const int* k2, const double* c, const qv_complex* s, qv_complex* a, const int* lda,
              int uplo_len, int pivot_len, int direct_len);
void f06tmfn_(const char* uplo, const char* pivot, const char* direct, const int* n, const int* k1, const int* k2,
              const double* c, const qv_complex* s, qv_complex* a, const int* lda, int uplo_len, int pivot_len,
              int direct_len);
void f06qrf_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
             const int* lda, int side_len);
void f06qrft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c, double* s,
              double* a, const int* lda, int side_len);
void f06qrfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
              const int* lda, int side_len);
void f06qsf_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
             const int* lda, int side_len);
void f06qsft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c, double* s,
              double* a, const int* lda, int side_len);
void f06qsfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
              const int* lda, int side_len);
void f06qtf_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
             const int* lda, int side_len);
void f06qtft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c, double* s,
              double* a, const int* lda, int side_len);
void f06qtfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
              const int* lda, int side_len);
void f06qvf_(const char* side, const int* n, const int* k1, const int* k2, const double* c, double* s, double* a,
             const int* lda, int side_len);
void f06qvft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, const double* c,
              double* s, double* a, const int* lda, int side_len);
void f06qvfn_(const char* side, const int* n, const int* k1, const int* k2, const double* c, double* s, double* a,
              const int* lda, int side_len);
void f06qwf_(const char* side, const int* n, const int* k1, const int* k2, const double* c, double* s, double* a,
             const int* lda, int side_len);
void f06qwft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, const double* c,
              double* s, double* a, const int* lda, int side_len);
void f06qwfn_(const char* side, const int* n, const int* k1, const int* k2, const double* c, double* s, double* a,
              const int* lda, int side_len);
void f06trf_(const char* side, const int* n, const int* k1, const int* k2, qv_complex* c, double* s, qv_complex* a,
             const int* lda, int side_len);
void f06trft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, qv_complex* c,
              double* s, qv_complex* a, const int* lda, int side_len);
void f06trfn_(const char* side, const int* n, const int* k1, const int* k2, qv_complex* c, double* s, qv_complex* a,
              const int* lda, int side_len);
void f06tsf_(const char* side, const int* n, const int* k1, const int* k2, double* c, qv_complex* s, qv_complex* a,
             const int* lda, int side_len);
void f06tsft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c,
              qv_complex* s, qv_complex* a, const int* lda, int side_len);
void f06tsfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, qv_complex* s, qv_complex* a,
              const int* lda, int side_len);
void f06ttf_(const char* side, const int* n, const int* k1, const int* k2, double* c, qv_complex* s, qv_complex* a,
             const int* lda, int side_len);
void f06ttft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, double* c,
              qv_complex* s, qv_complex* a, const int* lda, int side_len);
void f06ttfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, qv_complex* s, qv_complex* a,
              const int* lda, int side_len);
void f06tvf_(const char* side, const int* n, const int* k1, const int* k2, const qv_complex* c, double* s,
             qv_complex* a, const int* lda, int side_len);
void f06tvft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, const qv_complex* c,
              double* s, qv_complex* a, const int* lda, int side_len);
void f06tvfn_(const char* side, const int* n, const int* k1, const int* k2, const qv_complex* c, double* s,
              qv_complex* a, const int* lda, int side_len);
void f06twf_(const char* side, const int* n, const int* k1, const int* k2, const double* c, qv_complex* s,
             qv_complex* a, const int* lda, int side_len);
void f06twft_(const int* sorder, const char* side, const int* n, const int* k1, const int* k2, const double* c,
              qv_complex* s, qv_complex* a, const int* lda, int side_len);
void f06twfn_(const char* side, const int* n, const int* k1, const int* k2, const double* c, qv_complex* s,
              qv_complex* a, const int* lda, int side_len);
void f06qpf_(const int* n, const double* alpha, double* x, const int* incx, const double* y, const int* incy,
             double* a, const int* lda, double* c, double* s);
void f06qpft_(const int* sorder, const int* n, const double* alpha, double* x, const int* incx, const double* y,
              const int* incy, double* a, const int* lda, double* c, double* s);
void f06qpfn_(const int* n, const double* alpha, double* x, const int* incx, const double* y, const int* incy,
              double* a, const int* lda, double* c, double* s);
void f06tpf_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx, const qv_complex* y,
             const int* incy, qv_complex* a, const int* lda, double* c, qv_complex* s);
void f06tpft_(const int* sorder, const int* n, const qv_complex* alpha, qv_complex* x, const int* incx,
              const qv_complex* y, const int* incy, qv_complex* a, const int* lda, double* c, qv_complex* s);
void f06tpfn_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx, const qv_complex* y,
              const int* incy, qv_complex* a, const int* lda, double* c, qv_complex* s);
void f06qqf_(const int* n, const double* alpha, double* x, const int* incx, double* a, const int* lda, double* c,
             double* s);
void f06qqft_(const int* sorder, const int* n, const double* alpha, double* x, const int* incx, double* a,
              const int* lda, double* c, double* s);
void f06qqfn_(const int* n, const double* alpha, double* x, const int* incx, double* a, const int* lda, double* c,
              double* s);
void f06tqf_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx, qv_complex* a, const int* lda,
             double* c, qv_complex* s);
void f06tqft_(const int* sorder, const int* n, const qv_complex* alpha, qv_complex* x, const int* incx,
              qv_complex* a, const int* lda, double* c, qv_complex* s);
void f06tqfn_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx, qv_complex* a, const int* lda,
              double* c, qv_complex* s);
void f06qnzn_(const char* side, const int* n, const int* k1, const int* k2, double* s, double* a, const int* lda,
              int side_len);
void f06qzzn_(const char* mode, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
              const int* lda, int mode_len);

#ifdef __cplusplus
}
#endif

#endif
