/* qorvex: complex vector kernels and vector extensions. Included by qorvex.h. */
#ifndef QORVEX_F06_COMPLEX_H
#define QORVEX_F06_COMPLEX_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Complex safe division and complex plane rotations (scalars) ---- */
qv_complex f06clfn_(const qv_complex* a, const qv_complex* b, qv_logical* fail);
qv_complex_float f06clen_(const qv_complex_float* a, const qv_complex_float* b, qv_logical* fail);
void f06ccfn_(const qv_complex* t, double* c, qv_complex* s);
void f06cafn_(qv_complex* a, qv_complex* b, double* c, qv_complex* s);
void f06cdfn_(const qv_complex* t, qv_complex* c, double* s);
void f06cbfn_(qv_complex* a, qv_complex* b, qv_complex* c, double* s);
void f06chfn_(qv_complex* x, qv_complex* y, qv_complex* z, const double* c, const qv_complex* s);

/* ---- Complex vector operations ---- */
qv_complex f06gafn_(const int* n, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy);
qv_complex_float f06gaen_(const int* n, const qv_complex_float* x, const int* incx, const qv_complex_float* y,
                          const int* incy);
qv_complex f06gbfn_(const int* n, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy);
qv_complex_float f06gben_(const int* n, const qv_complex_float* x, const int* incx, const qv_complex_float* y,
                          const int* incy);
void f06gcfn_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy);
void f06gcen_(const int* n, const qv_complex_float* alpha, const qv_complex_float* x, const int* incx,
              qv_complex_float* y, const int* incy);
void f06gdfn_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx);
void f06gden_(const int* n, const qv_complex_float* alpha, qv_complex_float* x, const int* incx);
void f06gffn_(const int* n, const qv_complex* x, const int* incx, qv_complex* y, const int* incy);
void f06gfen_(const int* n, const qv_complex_float* x, const int* incx, qv_complex_float* y, const int* incy);
void f06ggfn_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy);
void f06ggen_(const int* n, qv_complex_float* x, const int* incx, qv_complex_float* y, const int* incy);
void f06jdfn_(const int* n, const double* alpha, qv_complex* x, const int* incx);
void f06jden_(const int* n, const float* alpha, qv_complex_float* x, const int* incx);
double f06jjfn_(const int* n, const qv_complex* x, const int* incx);
double f06jkfn_(const int* n, const qv_complex* x, const int* incx);
float f06jken_(const int* n, const qv_complex_float* x, const int* incx);
int f06jlfn_(const int* n, const double* x, const int* incx);
int f06jlen_(const int* n, const float* x, const int* incx);
int f06jmfn_(const int* n, const qv_complex* x, const int* incx);
int f06jmen_(const int* n, const qv_complex_float* x, const int* incx);
void f06kjfn_(const int* n, const qv_complex* x, const int* incx, double* scal, double* sumsq);

/* ---- Complex vector utilities ---- */
void f06hbfn_(const int* n, const qv_complex* con, qv_complex* x, const int* incx);
void f06hcfn_(const int* n, const qv_complex* d, const int* incd, qv_complex* x, const int* incx);
void f06hdfn_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy);
void f06hgfn_(const int* n, qv_complex* x, const int* incx);
void f06kcfn_(const int* n, const double* d, const int* incd, qv_complex* x, const int* incx);
void f06kdfn_(const int* n, const double* alpha, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy);
void f06kefn_(const int* n, const double* alpha, qv_complex* x, const int* incx);
void f06keen_(const int* n, const float* alpha, qv_complex_float* x, const int* incx);
void f06kffn_(const int* n, const double* x, const int* incx, qv_complex* y, const int* incy);
int f06klfn_(const int* n, const double* x, const int* incx, const double* tol);

/* ---- Complex plane rotations on vectors ---- */
void f06hmfn_(const int* n, qv_complex* cx, const int* incx, qv_complex* cy, const int* incy, const double* c,
              const qv_complex* s);
void f06hpfn_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const qv_complex* c,
              const qv_complex* s);
void f06kpfn_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const double* c,
              const double* s);
void f06hqfn_(const char* pivot, const char* direct, const int* n, qv_complex* alpha, qv_complex* x,
              const int* incx, double* c, qv_complex* s, int pivot_len, int direct_len);

/* ---- Complex elementary reflectors ---- */
void f06hrfn_(const int* n, qv_complex* alpha, qv_complex* x, const int* incx, const double* tol,
              qv_complex* theta);
void f06htfn_(const int* n, qv_complex* delta, qv_complex* y, const int* incy, const qv_complex* theta,
              const qv_complex* z, const int* incz);

/* ---- Vector extensions (engines; the exported extension names below) ---- */
void f16aazn_(const char* rname, const int* iflag, const int* ival, int rname_len);
int f16dlfn_(const int* n, const int* x, const int* incx);
void f16dnfn_(const int* n, const int* x, const int* incx, int* k, int* i);
void f16dpfn_(const int* n, const int* x, const int* incx, int* k, int* i);
void f16dqfn_(const int* n, const int* x, const int* incx, int* k, int* i);
void f16drfn_(const int* n, const int* x, const int* incx, int* k, int* i);
void f16ehfn_(const int* n, const double* alpha, const double* x, const int* incx, const double* beta,
              const double* y, const int* incy, double* w, const int* incw);
double f16elfn_(const int* n, const double* x, const int* incx);
void f16ghfn_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, const qv_complex* beta,
              const qv_complex* y, const int* incy, qv_complex* w, const int* incw);
qv_complex f16glfn_(const int* n, const qv_complex* x, const int* incx);
void f16jnfn_(const int* n, const double* x, const int* incx, int* k, double* r);
void f16jpfn_(const int* n, const double* x, const int* incx, int* k, double* r);
void f16jqfn_(const int* n, const double* x, const int* incx, int* k, double* r);
void f16jrfn_(const int* n, const double* x, const int* incx, int* k, double* r);
void f16jsfn_(const int* n, const qv_complex* x, const int* incx, int* k, double* r);
void f16jtfn_(const int* n, const qv_complex* x, const int* incx, int* k, double* r);

void blas_dwaxpby_(const int* n, const double* alpha, const double* x, const int* incx, const double* beta,
                   const double* y, const int* incy, double* w, const int* incw);
double blas_dsum_(const int* n, const double* x, const int* incx);
void blas_zwaxpby_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx,
                   const qv_complex* beta, const qv_complex* y, const int* incy, qv_complex* w, const int* incw);
qv_complex blas_zsum_(const int* n, const qv_complex* x, const int* incx);
void blas_dmax_val_(const int* n, const double* x, const int* incx, int* k, double* r);
void blas_dmin_val_(const int* n, const double* x, const int* incx, int* k, double* r);
void blas_damax_val_(const int* n, const double* x, const int* incx, int* k, double* r);
void blas_damin_val_(const int* n, const double* x, const int* incx, int* k, double* r);
void blas_zamax_val_(const int* n, const qv_complex* x, const int* incx, int* k, double* r);
void blas_zamin_val_(const int* n, const qv_complex* x, const int* incx, int* k, double* r);

/* ---- Band matrix norms ---- */
double f16rbfn_(const int* inorm, const int* m, const int* n, const int* kl, const int* ku, const double* ab,
                const int* ldab, int* iflag);
double f16ubfn_(const int* inorm, const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab,
                const int* ldab, int* iflag);

/* ---- Complex vector operations: trace layers and entries ---- */
qv_complex f06gaft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx,
                    const qv_complex* y, const int* incy);
qv_complex f06gaf_(const int* n, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy);
qv_complex f06gbft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx,
                    const qv_complex* y, const int* incy);
qv_complex f06gbf_(const int* n, const qv_complex* x, const int* incx, const qv_complex* y, const int* incy);
void f06gcft_(const qv_logical* call_vendor, const int* n, const qv_complex* alpha, const qv_complex* x,
              const int* incx, qv_complex* y, const int* incy);
void f06gcf_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, qv_complex* y,
             const int* incy);
void f06gdft_(const qv_logical* call_vendor, const int* n, const qv_complex* alpha, qv_complex* x, const int* incx);
void f06gdf_(const int* n, const qv_complex* alpha, qv_complex* x, const int* incx);
void f06gfft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy);
void f06gff_(const int* n, const qv_complex* x, const int* incx, qv_complex* y, const int* incy);
void f06ggft_(const qv_logical* call_vendor, const int* n, qv_complex* x, const int* incx, qv_complex* y,
              const int* incy);
void f06ggf_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy);
void f06jdft_(const qv_logical* call_vendor, const int* n, const double* alpha, qv_complex* x, const int* incx);
void f06jdf_(const int* n, const double* alpha, qv_complex* x, const int* incx);
double f06jjft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx);
double f06jjf_(const int* n, const qv_complex* x, const int* incx);
double f06jkft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx);
double f06jkf_(const int* n, const qv_complex* x, const int* incx);
int f06jlft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx);
int f06jlf_(const int* n, const double* x, const int* incx);
int f06jmft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx);
int f06jmf_(const int* n, const qv_complex* x, const int* incx);
void f06kjft_(const int* n, const qv_complex* x, const int* incx, double* scal, double* sumsq);
void f06kjf_(const int* n, const qv_complex* x, const int* incx, double* scal, double* sumsq);

/* ---- Complex vector utilities: trace layers and entries ---- */
void f06hbft_(const int* n, const qv_complex* con, qv_complex* x, const int* incx);
void f06hbf_(const int* n, const qv_complex* con, qv_complex* x, const int* incx);
void f06hcft_(const int* n, const qv_complex* d, const int* incd, qv_complex* x, const int* incx);
void f06hcf_(const int* n, const qv_complex* d, const int* incd, qv_complex* x, const int* incx);
void f06hdft_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy);
void f06hdf_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, qv_complex* y,
             const int* incy);
void f06hgft_(const int* n, qv_complex* x, const int* incx);
void f06hgf_(const int* n, qv_complex* x, const int* incx);
void f06kcft_(const int* n, const double* d, const int* incd, qv_complex* x, const int* incx);
void f06kcf_(const int* n, const double* d, const int* incd, qv_complex* x, const int* incx);
void f06kdft_(const int* n, const double* alpha, const qv_complex* x, const int* incx, qv_complex* y,
              const int* incy);
void f06kdf_(const int* n, const double* alpha, const qv_complex* x, const int* incx, qv_complex* y, const int* incy);
void f06keft_(const int* n, const double* alpha, qv_complex* x, const int* incx);
void f06kef_(const int* n, const double* alpha, qv_complex* x, const int* incx);
void f06kfft_(const int* n, const double* x, const int* incx, qv_complex* y, const int* incy);
void f06kff_(const int* n, const double* x, const int* incx, qv_complex* y, const int* incy);
int f06klft_(const int* n, const double* x, const int* incx, const double* tol);
int f06klf_(const int* n, const double* x, const int* incx, const double* tol);

/* ---- Complex rotations on vectors, complex reflectors: trace layers and entries ---- */
void f06hmft_(const qv_logical* call_vendor, const int* n, qv_complex* cx, const int* incx, qv_complex* cy,
              const int* incy, const double* c, const qv_complex* s);
void f06hmf_(const int* n, qv_complex* cx, const int* incx, qv_complex* cy, const int* incy, const double* c,
             const qv_complex* s);
void f06hpft_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const qv_complex* c,
              const qv_complex* s);
void f06hpf_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const qv_complex* c,
             const qv_complex* s);
void f06kpft_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const double* c,
              const double* s);
void f06kpf_(const int* n, qv_complex* x, const int* incx, qv_complex* y, const int* incy, const double* c,
             const double* s);
void f06hrft_(const int* n, qv_complex* alpha, qv_complex* x, const int* incx, const double* tol, qv_complex* theta);
void f06hrf_(const int* n, qv_complex* alpha, qv_complex* x, const int* incx, const double* tol, qv_complex* theta);
void f06htft_(const int* n, qv_complex* delta, qv_complex* y, const int* incy, const qv_complex* theta,
              const qv_complex* z, const int* incz);
void f06htf_(const int* n, qv_complex* delta, qv_complex* y, const int* incy, const qv_complex* theta,
             const qv_complex* z, const int* incz);

/* ---- Complex safe division and rotations: trace layers and entries ---- */
qv_complex f06clft_(const qv_complex* a, const qv_complex* b, qv_logical* fail);
qv_complex f06clf_(const qv_complex* a, const qv_complex* b, qv_logical* fail);
void f06ccft_(const qv_complex* t, double* c, qv_complex* s);
void f06ccf_(const qv_complex* t, double* c, qv_complex* s);
void f06caft_(qv_complex* a, qv_complex* b, double* c, qv_complex* s);
void f06caf_(qv_complex* a, qv_complex* b, double* c, qv_complex* s);
void f06cdft_(const qv_complex* t, qv_complex* c, double* s);
void f06cdf_(const qv_complex* t, qv_complex* c, double* s);
void f06cbft_(qv_complex* a, qv_complex* b, qv_complex* c, double* s);
void f06cbf_(qv_complex* a, qv_complex* b, qv_complex* c, double* s);
void f06chft_(qv_complex* x, qv_complex* y, qv_complex* z, const double* c, const qv_complex* s);
void f06chf_(qv_complex* x, qv_complex* y, qv_complex* z, const double* c, const qv_complex* s);

/* ---- Vector extensions: trace layers and entries ---- */
int f16dlft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx);
int f16dlf_(const int* n, const int* x, const int* incx);
void f16dnft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx, int* k, int* i);
void f16dnf_(const int* n, const int* x, const int* incx, int* k, int* i);
void f16dpft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx, int* k, int* i);
void f16dpf_(const int* n, const int* x, const int* incx, int* k, int* i);
void f16dqft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx, int* k, int* i);
void f16dqf_(const int* n, const int* x, const int* incx, int* k, int* i);
void f16drft_(const qv_logical* call_vendor, const int* n, const int* x, const int* incx, int* k, int* i);
void f16drf_(const int* n, const int* x, const int* incx, int* k, int* i);
void f16ehft_(const qv_logical* call_vendor, const int* n, const double* alpha, const double* x, const int* incx,
              const double* beta, const double* y, const int* incy, double* w, const int* incw);
void f16ehf_(const int* n, const double* alpha, const double* x, const int* incx, const double* beta, const double* y,
             const int* incy, double* w, const int* incw);
double f16elft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx);
double f16elf_(const int* n, const double* x, const int* incx);
void f16ghft_(const qv_logical* call_vendor, const int* n, const qv_complex* alpha, const qv_complex* x,
              const int* incx, const qv_complex* beta, const qv_complex* y, const int* incy, qv_complex* w,
              const int* incw);
void f16ghf_(const int* n, const qv_complex* alpha, const qv_complex* x, const int* incx, const qv_complex* beta,
             const qv_complex* y, const int* incy, qv_complex* w, const int* incw);
qv_complex f16glft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx);
qv_complex f16glf_(const int* n, const qv_complex* x, const int* incx);
void f16jnft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, int* k, double* r);
void f16jnf_(const int* n, const double* x, const int* incx, int* k, double* r);
void f16jpft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, int* k, double* r);
void f16jpf_(const int* n, const double* x, const int* incx, int* k, double* r);
void f16jqft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, int* k, double* r);
void f16jqf_(const int* n, const double* x, const int* incx, int* k, double* r);
void f16jrft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, int* k, double* r);
void f16jrf_(const int* n, const double* x, const int* incx, int* k, double* r);
void f16jsft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx, int* k, double* r);
void f16jsf_(const int* n, const qv_complex* x, const int* incx, int* k, double* r);
void f16jtft_(const qv_logical* call_vendor, const int* n, const qv_complex* x, const int* incx, int* k, double* r);
void f16jtf_(const int* n, const qv_complex* x, const int* incx, int* k, double* r);
void f06hqft_(const char* pivot, const char* direct, const int* n, qv_complex* alpha, qv_complex* x, const int* incx,
              double* c, qv_complex* s, int pivot_len, int direct_len);
void f06hqf_(const char* pivot, const char* direct, const int* n, qv_complex* alpha, qv_complex* x, const int* incx,
             double* c, qv_complex* s, int pivot_len, int direct_len);

/* ---- Band matrix norms: trace layers and entries ---- */
double f16rbft_(const qv_logical* call_vendor, const int* sorder, const int* inorm, const int* m, const int* n,
                const int* kl, const int* ku, const double* ab, const int* ldab, int* iflag);
double f16rbf_(const int* inorm, const int* m, const int* n, const int* kl, const int* ku, const double* ab,
               const int* ldab);
double f16ubft_(const qv_logical* call_vendor, const int* sorder, const int* inorm, const int* m, const int* n,
                const int* kl, const int* ku, const qv_complex* ab, const int* ldab, int* iflag);
double f16ubf_(const int* inorm, const int* m, const int* n, const int* kl, const int* ku, const qv_complex* ab,
               const int* ldab);

#ifdef __cplusplus
}
#endif

#endif
