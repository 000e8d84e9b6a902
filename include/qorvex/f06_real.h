/* qorvex: real vector kernels. Included by qorvex.h. */
#ifndef QORVEX_F06_REAL_H
#define QORVEX_F06_REAL_H

/* ---- safe scalar arithmetic and real plane rotations --------------------- */
double f06blfn_(const double* a, const double* b, qv_logical* fail);
double f06bnfn_(const double* a, const double* b);
double f06bmfn_(const double* scal, const double* ssq);
void f06bcfn_(const double* t, double* c, double* s);
void f06bafn_(double* a, double* b, double* c, double* s);
void f06bhfn_(double* x, double* y, double* z, const double* c, const double* s);
void f06befn_(const char* job, double* x, double* y, double* z, double* c, double* s, int job_len);
double f06bpfn_(const double* a, const double* b, const double* c);

/* ---- real vector norms and measures --------------------------------------- */
void f06fjfn_(const int* n, const double* x, const int* incx, double* scal, double* sumsq);
double f06fkfn_(const int* n, const double* w, const int* incw, const double* x, const int* incx);
void f06flfn_(const int* n, const double* x, const int* incx, double* xmax, double* xmin);
double f06fafn_(const int* n, const int* j, const double* tolx, const double* x, const int* incx,
                const double* toly, const double* y, const int* incy);

/* ---- real vector operations ------------------------------------------------ */
void f06aafn_(double* a, double* b, double* c, double* s);
void f06abfn_(double* d1, double* d2, double* x1, const double* x2, double* param);
double f06eafn_(const int* n, const double* x, const int* incx, const double* y, const int* incy);
float f06eaen_(const int* n, const float* x, const int* incx, const float* y, const int* incy);
void f06ecfn_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void f06ecen_(const int* n, const float* alpha, const float* x, const int* incx, float* y, const int* incy);
void f06edfn_(const int* n, const double* alpha, double* x, const int* incx);
void f06eden_(const int* n, const float* alpha, float* x, const int* incx);
void f06effn_(const int* n, const double* x, const int* incx, double* y, const int* incy);
void f06efen_(const int* n, const float* x, const int* incx, float* y, const int* incy);
void f06egfn_(const int* n, double* x, const int* incx, double* y, const int* incy);
void f06egen_(const int* n, float* x, const int* incx, float* y, const int* incy);
double f06ejfn_(const int* n, const double* x, const int* incx);
double f06ekfn_(const int* n, const double* x, const int* incx);
float f06eken_(const int* n, const float* x, const int* incx);
void f06epfn_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
              const double* s);
void f06eqfn_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* param);

/* ---- sparse vector operations ---------------------------------------------- */
double f06erfn_(const int* nz, const double* x, const int* indx, const double* y);
void f06etfn_(const int* nz, const double* a, const double* x, const int* indx, double* y);
void f06eufn_(const int* nz, const double* y, double* x, const int* indx);
void f06evfn_(const int* nz, double* y, double* x, const int* indx);
void f06ewfn_(const int* nz, const double* x, const int* indx, double* y);
void f06exfn_(const int* nz, double* x, const int* indx, double* y, const double* c, const double* s);
qv_complex f06grfn_(const int* nz, const qv_complex* x, const int* indx, const qv_complex* y);
qv_complex f06gsfn_(const int* nz, const qv_complex* x, const int* indx, const qv_complex* y);
void f06gtfn_(const int* nz, const qv_complex* a, const qv_complex* x, const int* indx, qv_complex* y);
void f06gufn_(const int* nz, const qv_complex* y, qv_complex* x, const int* indx);
void f06gvfn_(const int* nz, qv_complex* y, qv_complex* x, const int* indx);
void f06gwfn_(const int* nz, const qv_complex* x, const int* indx, qv_complex* y);

/* ---- vector load, copy and scaling ----------------------------------------- */
void f06dbfn_(const int* n, const int* con, int* x, const int* incx);
void f06fbfn_(const int* n, const double* con, double* x, const int* incx);
void f06dffn_(const int* n, const int* x, const int* incx, int* y, const int* incy);
void f06fcfn_(const int* n, const double* d, const int* incd, double* x, const int* incx);
void f06fczn_(const int* n, const double* d, const int* incd, double* x, const int* incx);
void f06fdfn_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy);
void f06fefn_(const int* n, const double* alpha, double* x, const int* incx);
void f06feen_(const int* n, const float* alpha, float* x, const int* incx);
void f06fgfn_(const int* n, double* x, const int* incx);

/* ---- real plane rotations on vectors --------------------------------------- */
void f06fqfn_(const char* pivot, const char* direct, const int* n, double* alpha, double* x, const int* incx,
              double* c, double* s, int pivot_len, int direct_len);
void f06fpfn_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
              const double* s);

/* ---- real elementary reflectors -------------------------------------------- */
void f06frfn_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* zeta);
void f06fsfn_(const int* n, double* alpha, double* x, const int* incx, const double* tol, double* z1);
void f06ftfn_(const int* n, double* delta, double* y, const int* incy, const double* zeta, const double* z,
              const int* incz);
void f06fufn_(const int* n, const double* z, const int* incz, const double* z1, double* alpha, double* x,
              const int* incx);

#endif
