/* qorvex: elementary special functions: ln(1+x) and exp(z) (s01), tan (s07),
 * arcsin and arccos (s09), the hyperbolic functions (s10) and their inverses
 * (s11), gamma and log-gamma (s14aa, s14ab), the incomplete gamma ratios
 * (s14ba), the error functions and the normal tails (s15).
 *
 * Each user routine s??a?f takes its arguments and IFAIL and returns the
 * function value; its trace layer s??a?ft and engine s??a?fn take the
 * arguments, then ERRBUF (200 characters) and the error number, with ERRBUF's
 * length last. Routines that cannot fail (s10aaf, s11abf, s15abf to s15aef)
 * have neither below their entry. Included by qorvex.h. */
#ifndef QORVEX_S_H
#define QORVEX_S_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- ln(1+x) and exp(z) -------------------------------------------------- */
double s01baf_(const double* x, int* ifail);
double s01baft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s01bafn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
qv_complex s01eaf_(const qv_complex* z, int* ifail);
qv_complex s01eaft_(const qv_complex* z, char* errbuf, int* ierr, int errbuf_len);
qv_complex s01eafn_(const qv_complex* z, char* errbuf, int* ierr, int errbuf_len);

/* ---- circular and hyperbolic functions and their inverses ---------------- */
double s07aaf_(const double* x, int* ifail);
double s07aaft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s07aafn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s09aaf_(const double* x, int* ifail);
double s09aaft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s09aafn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s09abf_(const double* x, int* ifail);
double s09abft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s09abfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s10aaf_(const double* x, int* ifail);
double s10aaft_(const double* x);
double s10aafn_(const double* x);
double s10abf_(const double* x, int* ifail);
double s10abft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s10abfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s10acf_(const double* x, int* ifail);
double s10acft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s10acfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s11aaf_(const double* x, int* ifail);
double s11aaft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s11aafn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s11abf_(const double* x, int* ifail);
double s11abft_(const double* x);
double s11abfn_(const double* x);
double s11acf_(const double* x, int* ifail);
double s11acft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s11acfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);

/* ---- gamma and log-gamma ------------------------------------------------- */
double s14aaf_(const double* x, int* ifail);
double s14aaft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s14aafn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s14abf_(const double* x, int* ifail);
double s14abft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s14abfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
/* ln|Gamma(x)| and the sign of Gamma(x), for x neither 0 nor a negative integer. */
void s14abzn_(const double* x, double* lgam, double* sign, char* errbuf, int* ierr, int errbuf_len);

/* ---- incomplete gamma ratios P(a, x) and Q(a, x) ------------------------- */
void s14baf_(const double* a, const double* x, const double* tol, double* p, double* q, int* ifail);
void s14baft_(const double* a, const double* x, const double* tol, double* p, double* q, char* errbuf, int* ierr,
              int errbuf_len);
void s14bafn_(const double* a, const double* x, const double* tol, double* p, double* q, char* errbuf, int* ierr,
              int errbuf_len);
/* Temme's uniform expansion: Q (kind 0) or P (kind nonzero). */
double s14bazn_(const double* a, const double* x, const int* kind, const double* tol, const double* lnsm);
/* Its correction series at eta. */
double s14bayn_(const double* eta, const double* a, const double* tol);
/* mu - ln(1 + mu) for -0.3 <= mu <= 0.4. */
double s14baxn_(const double* mu);

/* ---- error functions and normal tails ------------------------------------ */
double s15abf_(const double* x, int* ifail);
double s15abft_(const double* x);
double s15abfn_(const double* x);
double s15acf_(const double* x, int* ifail);
double s15acft_(const double* x);
double s15acfn_(const double* x);
double s15adf_(const double* x, int* ifail);
double s15adft_(const double* x);
double s15adfn_(const double* x);
double s15aef_(const double* x, int* ifail);
double s15aeft_(const double* x);
double s15aefn_(const double* x);
double s15agf_(const double* x, int* ifail);
double s15agft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s15agfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_S_H */
