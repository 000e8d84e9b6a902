/* qorvex: zeros of polynomials: all zeros of a complex or real polynomial by
 * Laguerre's method with deflation, both roots of a quadratic without
 * overflow, and the zeros of cubics and quartics with error estimates from
 * the companion matrix.
 *
 * Each user routine c02??f has its trace layer c02??ft and its engine
 * c02??fn. Complex numbers in the arrays are (real, imaginary) pairs of
 * doubles. c02ajfn is also called by other chapters with their own error
 * record: it returns its error number as its value as well. */
#ifndef QORVEX_C02_H
#define QORVEX_C02_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- helpers shared by the chapter ------------------------------------------ */
/* The exponent e of x (1/2 <= |x|/2^e < 1; 0 for x = 0), filling the machine
 * constants: smallest normal, largest number, eps, (1-eps)*base,
 * base^(emax-1), base, emin, emax, emin-1, emax-1. */
int c02agxn_(const double* x, double* tiny, double* huge, double* eps, double* oneeps, double* bigpow, double* base,
             int* emin, int* emax, int* emin1, int* emax1);
/* x * base^k with every intermediate power finite and normal. */
double c02agyn_(const double* x, const int* k, const double* tiny, const double* bigpow, const double* base,
                const int* emin1, const int* emax1);
/* x with its exponent replaced by k. */
double c02agrn_(const double* x, const int* k);
/* True when x is zero of either sign. */
qv_logical c02agsn_(const double* x);

/* ---- complex polynomial zeros ----------------------------------------------- */
void c02aff_(const double* a, const int* n, const qv_logical* scal, double* z, double* w, int* ifail);
void c02afft_(const int* sorder, const double* a, const int* n, const qv_logical* scal, double* z, double* w,
              char* errbuf, int* ierr, int errbuf_len);
void c02affn_(const double* a, const int* n, const qv_logical* scal, double* z, double* w, char* errbuf, int* ierr,
              int errbuf_len);
/* The iteration: returns code 0, 2 (stalled) or 3 (overflow) in IERR. */
void c02afzn_(const double* a, const int* n, qv_logical* scal, double* z, double* wa, double* wb, int* ierr);
/* P(z), P'(z), P''(z)/2 and the rounding bound of a complex polynomial;
 * b receives the quotient coefficients. A nonzero flag skips the derivatives
 * and the bound. */
void c02afyn_(const double* zr, const double* zi, const int* n, const double* a, double* p, double* pd, double* pdd,
              double* bound, double* b, const int* flag, const double* eps);
/* q = x / y guarded against overflow. */
void c02afwn_(const double* xr, const double* xi, const double* yr, const double* yi, double* qr, double* qi,
              qv_logical* fail);
/* Zeros of A w^2 + B w + C, complex; each root a pair. */
void c02afxn_(const double* ar, const double* ai, const double* br, const double* bi, const double* cr,
              const double* ci, double* smaller, double* larger, qv_logical* fail, const double* h,
              const int* emax1, const int* emin1, const int* t1);

/* ---- real polynomial zeros -------------------------------------------------- */
void c02agf_(const double* a, const int* n, const qv_logical* scal, double* z, double* w, int* ifail);
void c02agft_(const int* sorder, const double* a, const int* n, const qv_logical* scal, double* z, double* w,
              char* errbuf, int* ierr, int errbuf_len);
void c02agfn_(const double* a, const int* n, const qv_logical* scal, double* z, double* w, char* errbuf, int* ierr,
              int errbuf_len);
void c02agzn_(const double* a, const int* n, qv_logical* scal, double* z, double* wa, double* wb, int* code);
/* Real polynomial at a real point. */
void c02agvn_(const double* x, const int* n, const double* a, double* p, double* pd, double* pdd, double* bound,
              double* b, qv_logical* fail, const double* h, const double* sigma, const double* eps);
/* Real polynomial at a complex point, by division by a real quadratic factor. */
void c02agwn_(const double* zr, const double* zi, const int* n, const double* a, double* p, double* pd, double* pdd,
              double* bound, double* b, qv_logical* fail, const double* h, const double* sqrth,
              const double* sqrtsigma, const double* eps);
/* Zeros of A w^2 + B w + C, real coefficients; each root a pair. */
void c02agtn_(const double* a, const double* b, const double* c, double* smaller, double* larger, qv_logical* fail,
              const double* h, const int* emin1, const int* emax1, const int* t1);
/* Zeros of A w^2 + B w + C, complex coefficients given as pairs. */
void c02agun_(const double* a, const double* b, const double* c, double* smaller, double* larger, qv_logical* fail,
              const double* h, const int* emin1, const int* emax1, const int* t1);

/* ---- quadratic equations ---------------------------------------------------- */
void c02ahf_(const double* ar, const double* ai, const double* br, const double* bi, const double* cr,
             const double* ci, double* zsm, double* zlg, int* ifail);
void c02ahft_(const double* ar, const double* ai, const double* br, const double* bi, const double* cr,
              const double* ci, double* zsm, double* zlg, char* errbuf, int* ierr, int errbuf_len);
void c02ahfn_(const double* ar, const double* ai, const double* br, const double* bi, const double* cr,
              const double* ci, double* zsm, double* zlg, char* errbuf, int* ierr, int errbuf_len);
void c02ahzn_(const int* t1, const int* emin1, const int* emax1, const double* g, const double* ar,
              const double* ai, const double* br, const double* bi, const double* cr, const double* ci, double* zsm,
              double* zlg, int* flag);
void c02ajf_(const double* a, const double* b, const double* c, double* zsm, double* zlg, int* ifail);
void c02ajft_(const double* a, const double* b, const double* c, double* zsm, double* zlg, char* errbuf, int* ierr,
              int errbuf_len);
int c02ajfn_(const double* a, const double* b, const double* c, double* zsm, double* zlg, char* errbuf, int* ierr,
             int errbuf_len);
void c02ajzn_(const int* t1, const int* emin1, const int* emax1, const double* g, const double* a, const double* b,
              const double* c, double* zsm, double* zlg, int* flag);

/* ---- cubics and quartics by the companion matrix ------------------------------ */
void c02akf_(const double* u, const double* r, const double* s, const double* t, double* zeror, double* zeroi,
             double* errest, int* ifail);
void c02akft_(const double* u, const double* r, const double* s, const double* t, double* zeror, double* zeroi,
              double* errest, char* errbuf, int* ierr, int errbuf_len);
void c02akfn_(const double* u, const double* r, const double* s, const double* t, double* zeror, double* zeroi,
              double* errest, char* errbuf, int* ierr, int errbuf_len);
void c02alf_(const double* e, const double* a, const double* b, const double* c, const double* d, double* zeror,
             double* zeroi, double* errest, int* ifail);
void c02alft_(const double* e, const double* a, const double* b, const double* c, const double* d, double* zeror,
              double* zeroi, double* errest, char* errbuf, int* ierr, int errbuf_len);
void c02alfn_(const double* e, const double* a, const double* b, const double* c, const double* d, double* zeror,
              double* zeroi, double* errest, char* errbuf, int* ierr, int errbuf_len);
void c02amf_(const qv_complex* u, const qv_complex* r, const qv_complex* s, const qv_complex* t, double* zeror,
             double* zeroi, double* errest, int* ifail);
void c02amft_(const qv_complex* u, const qv_complex* r, const qv_complex* s, const qv_complex* t, double* zeror,
              double* zeroi, double* errest, char* errbuf, int* ierr, int errbuf_len);
void c02amfn_(const qv_complex* u, const qv_complex* r, const qv_complex* s, const qv_complex* t, double* zeror,
              double* zeroi, double* errest, char* errbuf, int* ierr, int errbuf_len);
void c02anf_(const qv_complex* e, const qv_complex* a, const qv_complex* b, const qv_complex* c,
             const qv_complex* d, double* zeror, double* zeroi, double* errest, int* ifail);
void c02anft_(const qv_complex* e, const qv_complex* a, const qv_complex* b, const qv_complex* c,
              const qv_complex* d, double* zeror, double* zeroi, double* errest, char* errbuf, int* ierr,
              int errbuf_len);
void c02anfn_(const qv_complex* e, const qv_complex* a, const qv_complex* b, const qv_complex* c,
              const qv_complex* d, double* zeror, double* zeroi, double* errest, char* errbuf, int* ierr,
              int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_C02_H */
