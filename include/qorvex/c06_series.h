/* qorvex: the series tools of the Fourier chapter: Chebyshev series sums,
 * acceleration of a sequence by the epsilon algorithm, and the numerical
 * inversion of Laplace transforms by a Fourier series and by a Laguerre
 * expansion.
 *
 * Each user routine has its trace layer (name + t) and its engine
 * (name + n); ERRBUF of 200 characters and the error number come last, with
 * ERRBUF's length hidden. The Laplace inversions take the caller's transform
 * with its hook and lend the engine dummy IUSER and RUSER arrays. */
#ifndef QORVEX_C06_SERIES_H
#define QORVEX_C06_SERIES_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Chebyshev series sums ------------------------------------------------ */
/* The sum at X in [-1, 1] of the series kind S (1 all degrees, 3 odd degrees,
 * any other value even degrees). No IFAIL: failures print and return 0. */
double c06dbf_(const double* x, const double* c, const int* n, const int* s);
double c06dbft_(const double* x, const double* c, const int* n, const int* s, char* errbuf, int* ierr,
                int errbuf_len);
double c06dbfn_(const double* x, const double* c, const int* n, const int* s, char* errbuf, int* ierr,
                int errbuf_len);
/* The sums at LX points of [XMIN, XMAX], S = 1, 2 or 3. */
void c06dcf_(const double* x, const int* lx, const double* xmin, const double* xmax, const double* c, const int* n,
             const int* s, double* res, int* ifail);
void c06dcft_(const double* x, const int* lx, const double* xmin, const double* xmax, const double* c, const int* n,
              const int* s, double* res, char* errbuf, int* ierr, int errbuf_len);
void c06dcfn_(const double* x, const int* lx, const double* xmin, const double* xmax, const double* c, const int* n,
              const int* s, double* res, char* errbuf, int* ierr, int errbuf_len);
/* The summation without checks. */
void c06dczn_(const double* x, const int* lx, const double* xmin, const double* xmax, const double* c, const int* n,
              const int* s, double* res);

/* ---- the epsilon algorithm ------------------------------------------------- */
/* One more term SEQN of a sequence; the table lives in WORK(LWORK >= 7). */
void c06baf_(const double* seqn, int* ncall, double* result, double* abserr, double* work, const int* lwork,
             int* ifail);
void c06baft_(const double* seqn, int* ncall, double* result, double* abserr, double* work, const int* lwork,
              char* errbuf, int* ierr, int errbuf_len);
void c06bafn_(const double* seqn, int* ncall, double* result, double* abserr, double* work, const int* lwork,
              char* errbuf, int* ierr, int errbuf_len);
/* One step without checks. */
void c06bazn_(const double* seqn, int* ncall, double* result, double* abserr, double* work, const int* lwork);

/* ---- inverse Laplace transform by Fourier series ---------------------------- */
/* The transform: F(PR + i PI) = FR + i FI. */
typedef void (*qv_c06_laplace_fun)(const double* pr, const double* pi, double* fr, double* fi);
/* Its hook: (procedure, PR, PI, FR, FI, IUSER, RUSER). */
typedef void (*qv_c06_laplace_funh)(qv_proc fun, const double* pr, const double* pi, double* fr, double* fi,
                                    int* iuser, double* ruser);
void c06laf_funh_(qv_proc fun, const double* pr, const double* pi, double* fr, double* fi, int* iuser,
                  double* ruser);
void c06laf_(qv_c06_laplace_fun fun, const int* n, const double* t, double* valinv, double* errest,
             const double* relerr, const double* alphab, const double* tfac, const int* mxterm, int* nterms, int* na,
             double* alow, double* ahigh, int* nfeval, double* work, int* ifail);
void c06laft_(qv_proc fun, qv_c06_laplace_funh funh, const int* n, const double* t, double* valinv, double* errest,
              const double* relerr, const double* alphab, const double* tfac, const int* mxterm, int* nterms,
              int* na, double* alow, double* ahigh, int* nfeval, double* work, int* iuser, double* ruser,
              char* errbuf, int* ierr, int errbuf_len);
void c06lafn_(qv_proc fun, qv_c06_laplace_funh funh, const int* n, const double* t, double* valinv, double* errest,
              const double* relerr, const double* alphab, const double* tfac, const int* mxterm, int* nterms,
              int* na, double* alow, double* ahigh, int* nfeval, double* work, int* iuser, double* ruser,
              char* errbuf, int* ierr, int errbuf_len);
/* One series at time T with abscissa A and half period TP on the bank at
 * BANK; FRESH nonzero starts the bank afresh; IFAIL 0 or 5. */
void c06lazn_(const double* t, qv_proc fun, qv_c06_laplace_funh funh, const double* tp, const double* a,
              const double* epsr, int* fresh, const int* mxterm, double* val, double* bank, const double* pi,
              int* nt, int* nfe, int* ifail, int* iuser, double* ruser);

/* ---- inverse Laplace transform by Laguerre expansion ------------------------- */
/* The transform F(S), complex by value. */
typedef qv_complex (*qv_c06_laplace_f)(const qv_complex* s);
/* Its hook: (procedure, S, IUSER, RUSER). */
typedef qv_complex (*qv_c06_laplace_fh)(qv_proc f, const qv_complex* s, int* iuser, double* ruser);
qv_complex c06lbf_fh_(qv_proc f, const qv_complex* s, int* iuser, double* ruser);
void c06lbf_(qv_c06_laplace_f f, const double* sigma0, double* sigma, double* b, const double* epstol,
             const int* mmax, int* macoef, double* acoef, double* errvec, int* ifail);
void c06lbft_(qv_proc f, qv_c06_laplace_fh fh, const double* sigma0, double* sigma, double* b, const double* epstol,
              const int* mmax, int* macoef, double* acoef, double* errvec, int* iuser, double* ruser, char* errbuf,
              int* ierr, int errbuf_len);
void c06lbfn_(qv_proc f, qv_c06_laplace_fh fh, const double* sigma0, double* sigma, double* b, const double* epstol,
              const int* mmax, int* macoef, double* acoef, double* errvec, int* iuser, double* ruser, char* errbuf,
              int* ierr, int errbuf_len);
/* The function whose Taylor coefficients are sought: W = w(Z) for the
 * parameters VEC = (sigma, b, running sum of |w|). */
typedef void (*qv_c06_taylor_fun)(const qv_complex* z, double* vec, qv_proc f, qv_c06_laplace_fh fh, qv_complex* w,
                                  int* iuser, double* ruser);
void c06lbyn_(const qv_complex* z, double* vec, qv_proc f, qv_c06_laplace_fh fh, qv_complex* w, int* iuser,
              double* ruser);
/* Adaptive Taylor coefficients of FUNC about Z0 on the circle of radius RAD. */
void c06lbzn_(qv_c06_taylor_fun func, const double* z0, const double* rad, double* tol, const double* eps,
              const int* mmax, int* kstat, double* err, int* m, double* coef, double* vec, qv_proc f,
              qv_c06_laplace_fh fh, int* iuser, double* ruser);
/* f(T) from the coefficients of c06lbf. */
void c06lcf_(const double* t, const double* sigma, const double* b, const int* macoef, const double* acoef,
             const double* errvec, double* finv, int* ifail);
void c06lcft_(const double* t, const double* sigma, const double* b, const int* macoef, const double* acoef,
              const double* errvec, double* finv, char* errbuf, int* ierr, int errbuf_len);
void c06lcfn_(const double* t, const double* sigma, const double* b, const int* macoef, const double* acoef,
              const double* errvec, double* finv, char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_C06_SERIES_H */
