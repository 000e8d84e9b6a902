/* qorvex: real vector kernels. Included by qorvex.h. */
#ifndef QORVEX_F06_REAL_H
#define QORVEX_F06_REAL_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- safe scalar arithmetic and real plane rotations --------------------- */
double f06blfn_(const double* a, const double* b, qv_logical* fail);
double f06blft_(const double* a, const double* b, qv_logical* fail);
double f06blf_(const double* a, const double* b, qv_logical* fail);
double f06bnfn_(const double* a, const double* b);
double f06bnft_(const double* a, const double* b);
double f06bnf_(const double* a, const double* b);
double f06bmfn_(const double* scal, const double* ssq);
double f06bmft_(const double* scal, const double* ssq);
double f06bmf_(const double* scal, const double* ssq);
void f06bcfn_(const double* t, double* c, double* s);
void f06bcft_(const double* t, double* c, double* s);
void f06bcf_(const double* t, double* c, double* s);
void f06bafn_(double* a, double* b, double* c, double* s);
void f06baft_(double* a, double* b, double* c, double* s);
void f06baf_(double* a, double* b, double* c, double* s);
void f06bhfn_(double* x, double* y, double* z, const double* c, const double* s);
void f06bhft_(double* x, double* y, double* z, const double* c, const double* s);
void f06bhf_(double* x, double* y, double* z, const double* c, const double* s);
void f06befn_(const char* job, double* x, double* y, double* z, double* c, double* s, int job_len);
void f06beft_(const char* job, double* x, double* y, double* z, double* c, double* s, int job_len);
void f06bef_(const char* job, double* x, double* y, double* z, double* c, double* s, int job_len);
double f06bpfn_(const double* a, const double* b, const double* c);
double f06bpft_(const double* a, const double* b, const double* c);
double f06bpf_(const double* a, const double* b, const double* c);

/* ---- real vector norms and measures --------------------------------------- */
void f06fjfn_(const int* n, const double* x, const int* incx, double* scal, double* sumsq);
void f06fjft_(const int* n, const double* x, const int* incx, double* scal, double* sumsq);
void f06fjf_(const int* n, const double* x, const int* incx, double* scal, double* sumsq);
double f06fkfn_(const int* n, const double* w, const int* incw, const double* x, const int* incx);
double f06fkft_(const int* n, const double* w, const int* incw, const double* x, const int* incx);
double f06fkf_(const int* n, const double* w, const int* incw, const double* x, const int* incx);
void f06flfn_(const int* n, const double* x, const int* incx, double* xmax, double* xmin);
void f06flft_(const int* n, const double* x, const int* incx, double* xmax, double* xmin);
void f06flf_(const int* n, const double* x, const int* incx, double* xmax, double* xmin);
double f06fafn_(const int* n, const int* j, const double* tolx, const double* x, const int* incx,
                const double* toly, const double* y, const int* incy);
double f06faft_(const int* n, const int* j, const double* tolx, const double* x, const int* incx, const double* toly, const double* y, const int* incy);
double f06faf_(const int* n, const int* j, const double* tolx, const double* x, const int* incx, const double* toly, const double* y, const int* incy);

/* ---- real vector operations ------------------------------------------------ */
void f06aafn_(double* a, double* b, double* c, double* s);
void f06aaft_(const qv_logical* call_vendor, double* a, double* b, double* c, double* s);
void f06aaf_(double* a, double* b, double* c, double* s);
void f06abfn_(double* d1, double* d2, double* x1, const double* x2, double* param);
void f06abft_(const qv_logical* call_vendor, double* d1, double* d2, double* x1, const double* x2, double* param);
void f06abf_(double* d1, double* d2, double* x1, const double* x2, double* param);
double f06eafn_(const int* n, const double* x, const int* incx, const double* y, const int* incy);
double f06eaft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, const double* y, const int* incy);
double f06eaf_(const int* n, const double* x, const int* incx, const double* y, const int* incy);
float f06eaen_(const int* n, const float* x, const int* incx, const float* y, const int* incy);
void f06ecfn_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void f06ecft_(const qv_logical* call_vendor, const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void f06ecf_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void f06ecen_(const int* n, const float* alpha, const float* x, const int* incx, float* y, const int* incy);
void f06edfn_(const int* n, const double* alpha, double* x, const int* incx);
void f06edft_(const qv_logical* call_vendor, const int* n, const double* alpha, double* x, const int* incx);
void f06edf_(const int* n, const double* alpha, double* x, const int* incx);
void f06eden_(const int* n, const float* alpha, float* x, const int* incx);
void f06effn_(const int* n, const double* x, const int* incx, double* y, const int* incy);
void f06efft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx, double* y, const int* incy);
void f06eff_(const int* n, const double* x, const int* incx, double* y, const int* incy);
void f06efen_(const int* n, const float* x, const int* incx, float* y, const int* incy);
void f06egfn_(const int* n, double* x, const int* incx, double* y, const int* incy);
void f06egft_(const qv_logical* call_vendor, const int* n, double* x, const int* incx, double* y, const int* incy);
void f06egf_(const int* n, double* x, const int* incx, double* y, const int* incy);
void f06egen_(const int* n, float* x, const int* incx, float* y, const int* incy);
double f06ejfn_(const int* n, const double* x, const int* incx);
double f06ejft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx);
double f06ejf_(const int* n, const double* x, const int* incx);
double f06ekfn_(const int* n, const double* x, const int* incx);
double f06ekft_(const qv_logical* call_vendor, const int* n, const double* x, const int* incx);
double f06ekf_(const int* n, const double* x, const int* incx);
float f06eken_(const int* n, const float* x, const int* incx);
void f06epfn_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
              const double* s);
void f06epft_(const qv_logical* call_vendor, const int* n, double* x, const int* incx, double* y, const int* incy, const double* c, const double* s);
void f06epf_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c, const double* s);
void f06eqfn_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* param);
void f06eqft_(const qv_logical* call_vendor, const int* n, double* x, const int* incx, double* y, const int* incy, const double* param);
void f06eqf_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* param);

/* ---- sparse vector operations ---------------------------------------------- */
double f06erfn_(const int* nz, const double* x, const int* indx, const double* y);
double f06erft_(const qv_logical* call_vendor, const int* nz, const double* x, const int* indx, const double* y);
double f06erf_(const int* nz, const double* x, const int* indx, const double* y);
void f06etfn_(const int* nz, const double* a, const double* x, const int* indx, double* y);
void f06etft_(const qv_logical* call_vendor, const int* nz, const double* a, const double* x, const int* indx, double* y);
void f06etf_(const int* nz, const double* a, const double* x, const int* indx, double* y);
void f06eufn_(const int* nz, const double* y, double* x, const int* indx);
void f06euft_(const qv_logical* call_vendor, const int* nz, const double* y, double* x, const int* indx);
void f06euf_(const int* nz, const double* y, double* x, const int* indx);
void f06evfn_(const int* nz, double* y, double* x, const int* indx);
void f06evft_(const qv_logical* call_vendor, const int* nz, double* y, double* x, const int* indx);
void f06evf_(const int* nz, double* y, double* x, const int* indx);
void f06ewfn_(const int* nz, const double* x, const int* indx, double* y);
void f06ewft_(const qv_logical* call_vendor, const int* nz, const double* x, const int* indx, double* y);
void f06ewf_(const int* nz, const double* x, const int* indx, double* y);
void f06exfn_(const int* nz, double* x, const int* indx, double* y, const double* c, const double* s);
void f06exft_(const qv_logical* call_vendor, const int* nz, double* x, const int* indx, double* y, const double* c, const double* s);
void f06exf_(const int* nz, double* x, const int* indx, double* y, const double* c, const double* s);
qv_complex f06grfn_(const int* nz, const qv_complex* x, const int* indx, const qv_complex* y);
qv_complex f06grft_(const qv_logical* call_vendor, const int* nz, const qv_complex* x, const int* indx, const qv_complex* y);
qv_complex f06grf_(const int* nz, const qv_complex* x, const int* indx, const qv_complex* y);
qv_complex f06gsfn_(const int* nz, const qv_complex* x, const int* indx, const qv_complex* y);
qv_complex f06gsft_(const qv_logical* call_vendor, const int* nz, const qv_complex* x, const int* indx, const qv_complex* y);
qv_complex f06gsf_(const int* nz, const qv_complex* x, const int* indx, const qv_complex* y);
void f06gtfn_(const int* nz, const qv_complex* a, const qv_complex* x, const int* indx, qv_complex* y);
void f06gtft_(const qv_logical* call_vendor, const int* nz, const qv_complex* a, const qv_complex* x, const int* indx, qv_complex* y);
void f06gtf_(const int* nz, const qv_complex* a, const qv_complex* x, const int* indx, qv_complex* y);
void f06gufn_(const int* nz, const qv_complex* y, qv_complex* x, const int* indx);
void f06guft_(const qv_logical* call_vendor, const int* nz, const qv_complex* y, qv_complex* x, const int* indx);
void f06guf_(const int* nz, const qv_complex* y, qv_complex* x, const int* indx);
void f06gvfn_(const int* nz, qv_complex* y, qv_complex* x, const int* indx);
void f06gvft_(const int* nz, qv_complex* y, qv_complex* x, const int* indx);
void f06gvf_(const int* nz, qv_complex* y, qv_complex* x, const int* indx);
void f06gwfn_(const int* nz, const qv_complex* x, const int* indx, qv_complex* y);
void f06gwft_(const qv_logical* call_vendor, const int* nz, const qv_complex* x, const int* indx, qv_complex* y);
void f06gwf_(const int* nz, const qv_complex* x, const int* indx, qv_complex* y);

/* ---- vector load, copy and scaling ----------------------------------------- */
void f06dbfn_(const int* n, const int* con, int* x, const int* incx);
void f06dbft_(const int* n, const int* con, int* x, const int* incx);
void f06dbf_(const int* n, const int* con, int* x, const int* incx);
void f06fbfn_(const int* n, const double* con, double* x, const int* incx);
void f06fbft_(const int* n, const double* con, double* x, const int* incx);
void f06fbf_(const int* n, const double* con, double* x, const int* incx);
void f06dffn_(const int* n, const int* x, const int* incx, int* y, const int* incy);
void f06dfft_(const int* n, const int* x, const int* incx, int* y, const int* incy);
void f06dff_(const int* n, const int* x, const int* incx, int* y, const int* incy);
void f06fcfn_(const int* n, const double* d, const int* incd, double* x, const int* incx);
void f06fcft_(const int* n, const double* d, const int* incd, double* x, const int* incx);
void f06fcf_(const int* n, const double* d, const int* incd, double* x, const int* incx);
void f06fczn_(const int* n, const double* d, const int* incd, double* x, const int* incx);
void f06fdfn_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void f06fdft_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void f06fdf_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void f06fefn_(const int* n, const double* alpha, double* x, const int* incx);
void f06feft_(const int* n, const double* alpha, double* x, const int* incx);
void f06fef_(const int* n, const double* alpha, double* x, const int* incx);
void f06feen_(const int* n, const float* alpha, float* x, const int* incx);
void f06fgfn_(const int* n, double* x, const int* incx);
void f06fgft_(const int* n, double* x, const int* incx);
void f06fgf_(const int* n, double* x, const int* incx);

/* ---- real plane rotations on vectors --------------------------------------- */
void f06fqfn_(const char* pivot, const char* direct, const int* n, double* alpha, double* x, const int* incx,
              double* c, double* s, int pivot_len, int direct_len);
void f06fqft_(const char* pivot, const char* direct, const int* n, double* alpha, double* x, const int* incx, double* c, double* s, int pivot_len, int direct_len);
void f06fqf_(const char* pivot, const char* direct, const int* n, double* alpha, double* x, const int* incx, double* c, double* s, int pivot_len, int direct_len);
void f06fpfn_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
              const double* s);
void f06fpft_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c, const double* s);
void f06fpf_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c, const double* s);

/* ---- real elementary reflectors -------------------------------------------- */
void f06frfn_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* zeta);
void f06frft_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* zeta);
void f06frf_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* zeta);
void f06fsfn_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* z1);
void f06fsft_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* z1);
void f06fsf_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* z1);
void f06ftfn_(const int* n, double* delta, double* y, const int* incy, const double* zeta, const double* z,
              const int* incz);
void f06ftft_(const int* n, double* delta, double* y, const int* incy, const double* zeta, const double* z, const int* incz);
void f06ftf_(const int* n, double* delta, double* y, const int* incy, const double* zeta, const double* z, const int* incz);
void f06fufn_(const int* n, const double* z, const int* incz, const double* z1, double* alpha, double* x,
              const int* incx);
void f06fuft_(const int* n, const double* z, const int* incz, const double* z1, double* alpha, double* x, const int* incx);
void f06fuf_(const int* n, const double* z, const int* incz, const double* z1, double* alpha, double* x, const int* incx);

#ifdef __cplusplus
}
#endif

#endif
