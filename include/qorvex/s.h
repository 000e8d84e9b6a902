/* qorvex: elementary special functions: ln(1+x) and exp(z) (s01), tan (s07),
 * arcsin and arccos (s09), the hyperbolic functions (s10) and their inverses
 * (s11), the exponential, cosine and sine integrals (s13), gamma and log-gamma
 * (s14aa, s14ab), psi and the polygamma functions (s14ac to s14af), the
 * complex and the scaled log-gamma (s14ag, s14ah), the incomplete gamma
 * ratios (s14ba), the logarithm of the beta function and the incomplete beta
 * ratio (s14cb, s14cc, no user routines), the error functions and the normal
 * tails, Dawson's integral and the scaled complex erfc (s15), the Fresnel
 * integrals (s20), the elliptic integrals, the Jacobian elliptic and theta
 * functions (s21) and the associated Legendre functions (s22).
 *
 * Each user routine s??a?f takes its arguments and IFAIL and returns the
 * function value; its trace layer s??a?ft and engine s??a?fn take the
 * arguments, then ERRBUF (200 characters) and the error number, with ERRBUF's
 * length last. Routines that cannot fail (s10aaf, s11abf, s13adf, s15abf to s15aef,
 * s15aff, s20acf, s20adf) have neither below their entry. Included by qorvex.h. */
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

/* ---- exponential, cosine and sine integrals ------------------------------ */
double s13aaf_(const double* x, int* ifail);
double s13aaft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s13aafn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
/* E1(x) for -708.3 <= x < 0. */
double s13aazn_(const double* x);
double s13acf_(const double* x, int* ifail);
double s13acft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s13acfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s13adf_(const double* x, int* ifail);
double s13adft_(const double* x);
double s13adfn_(const double* x);

/* ---- gamma and log-gamma ------------------------------------------------- */
double s14aaf_(const double* x, int* ifail);
double s14aaft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s14aafn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s14abf_(const double* x, int* ifail);
double s14abft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s14abfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
/* ln|Gamma(x)| and the sign of Gamma(x), for x neither 0 nor a negative integer. */
void s14abzn_(const double* x, double* lgam, double* sign, char* errbuf, int* ierr, int errbuf_len);

/* ---- psi and the polygamma functions ------------------------------------- */
double s14acf_(const double* x, int* ifail);
double s14acft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s14acfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
void s14adf_(const double* x, const int* n, const int* m, double* ans, int* ifail);
void s14adft_(const double* x, const int* n, const int* m, double* ans, char* errbuf, int* ierr, int errbuf_len);
void s14adfn_(const double* x, const int* n, const int* m, double* ans, char* errbuf, int* ierr, int errbuf_len);
double s14aef_(const double* x, const int* k, int* ifail);
double s14aeft_(const double* x, const int* k, char* errbuf, int* ierr, int errbuf_len);
double s14aefn_(const double* x, const int* k, char* errbuf, int* ierr, int errbuf_len);
/* The kernel: ans[k] = (-1)^(j+1) psi^(j)(x)/j! for j = n + k, k < m (mode 1;
 * mode 2 gives ln x - psi(x) for n = 0). ierr: 0, 1 x <= 0, 2 n < 0, 3 bad
 * mode, 4 m < 1, 5 underflow, 6 overflow, -999 no memory; ans untouched on
 * every error. */
void s14aczn_(const double* x, const int* n, const int* mode, const int* m, double* ans, int* ierr);
/* Its order-0 steps: s + sum 1/(x + i), i = nx-1 ... 0; and the last value. */
double s14acxn_(const double* s, const double* x, const int* nx);
void s14acyn_(const int* mode, const double* s, const double* x, const double* y, const double* lny, double* ans);
qv_complex s14aff_(const qv_complex* z, const int* k, int* ifail);
qv_complex s14afft_(const qv_complex* z, const int* k, char* errbuf, int* ierr, int errbuf_len);
qv_complex s14affn_(const qv_complex* z, const int* k, char* errbuf, int* ierr, int errbuf_len);

/* ---- complex log-gamma and scaled log-gamma ------------------------------ */
qv_complex s14agf_(const qv_complex* z, int* ifail);
qv_complex s14agft_(const qv_complex* z, char* errbuf, int* ierr, int errbuf_len);
qv_complex s14agfn_(const qv_complex* z, char* errbuf, int* ierr, int errbuf_len);
double s14ahf_(const double* x, int* ifail);
double s14ahft_(const double* x, char* errbuf, int* ierr, int errbuf_len);
double s14ahfn_(const double* x, char* errbuf, int* ierr, int errbuf_len);
/* ln Gamma(1 + x) for 0 < x < 15; ierr is always 0. */
double s14ahzn_(const double* x, int* ierr);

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

/* ---- logarithm of the beta function (no user routines) ------------------- */
double s14cbvn_(const double* a);                        /* ln Gamma(1 + a), -0.2 <= a <= 1.25 */
double s14cbwn_(const double* a0, const double* b0);     /* delta(a) + delta(b) - delta(a + b), both >= 8 */
double s14cbxn_(const double* a, const double* b);       /* ln(Gamma(b)/Gamma(a + b)), b >= 8 */
double s14cbyn_(const double* a, const double* b);       /* ln Gamma(a + b), a, b in [1, 2] */
double s14cbzn_(const double* a0, const double* b0);     /* ln B(a0, b0), both > 0 */

/* ---- incomplete beta ratio (no user routine) ----------------------------- */
/* W = I_x(a, b), W1 = 1 - W for a, b >= 0, 0 <= x <= 1; ierr 4 (x = 0 = a)
 * or 5 (1 - x = 0 = b). */
void s14cczn_(const double* a, const double* b, const double* x, double* w, double* w1, char* errbuf, int* ierr,
              int errbuf_len);
double s14ccwn_(const double* a, const double* b, const double* x, const double* eps);
double s14ccxn_(const double* a, const double* b, const double* x, const double* eps);
double s14ccyn_(const double* a, const double* b, const double* x, const double* eps);
double s14ccvn_(const double* a, const double* b, const double* x, const double* y, const double* lambda,
                const double* eps);
double s14ccun_(const double* a, const double* b, const double* x, const double* y, const int* n, const double* eps);
void s14cctn_(const double* a, const double* b, const double* x, const double* y, double* w, const double* eps);
double s14ccsn_(const double* a, const double* b, const double* lambda, const double* eps);
double s14ccmn_(const double* a, const double* b, const double* x, const double* y);
double s14ccnn_(const double* mu, const double* a, const double* b, const double* x, const double* y);
double s14ccpn_(const double* a);                        /* 1/Gamma(a + 1) - 1, -0.5 <= a <= 1.5 */
double s14ccqn_(const double* x);                        /* x - ln(1 + x) */
double s14ccrn_(const double* mu, const double* x);      /* e^(mu + x) */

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

double s15aff_(const double* x, int* ifail);
double s15afft_(const double* x);
double s15affn_(const double* x);
qv_complex s15ddf_(const qv_complex* z, int* ifail);
qv_complex s15ddft_(const qv_complex* z, char* errbuf, int* ierr, int errbuf_len);
qv_complex s15ddfn_(const qv_complex* z, char* errbuf, int* ierr, int errbuf_len);

/* ---- Fresnel integrals --------------------------------------------------- */
double s20acf_(const double* x, int* ifail);
double s20acft_(const double* x);
double s20acfn_(const double* x);
double s20adf_(const double* x, int* ifail);
double s20adft_(const double* x);
double s20adfn_(const double* x);
void s20aqf_(const int* n, const double* x, double* f, int* ifail);
void s20aqft_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len);
void s20aqfn_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len);
void s20arf_(const int* n, const double* x, double* f, int* ifail);
void s20arft_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len);
void s20arfn_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len);

/* ---- Carlson's symmetric elliptic integrals ------------------------------ */
double s21baf_(const double* x, const double* y, int* ifail);
double s21baft_(const double* x, const double* y, char* errbuf, int* ierr, int errbuf_len);
double s21bafn_(const double* x, const double* y, char* errbuf, int* ierr, int errbuf_len);
double s21bbf_(const double* x, const double* y, const double* z, int* ifail);
double s21bbft_(const double* x, const double* y, const double* z, char* errbuf, int* ierr, int errbuf_len);
double s21bbfn_(const double* x, const double* y, const double* z, char* errbuf, int* ierr, int errbuf_len);
double s21bcf_(const double* x, const double* y, const double* z, int* ifail);
double s21bcft_(const double* x, const double* y, const double* z, char* errbuf, int* ierr, int errbuf_len);
double s21bcfn_(const double* x, const double* y, const double* z, char* errbuf, int* ierr, int errbuf_len);
double s21bdf_(const double* x, const double* y, const double* z, const double* r, int* ifail);
double s21bdft_(const double* x, const double* y, const double* z, const double* r, char* errbuf, int* ierr,
                int errbuf_len);
double s21bdfn_(const double* x, const double* y, const double* z, const double* r, char* errbuf, int* ierr,
                int errbuf_len);

/* ---- elliptic integrals in Legendre form (parameter m = k^2) ------------- */
double s21bef_(const double* phi, const double* dm, int* ifail);
double s21beft_(const double* phi, const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21befn_(const double* phi, const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21bff_(const double* phi, const double* dm, int* ifail);
double s21bfft_(const double* phi, const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21bffn_(const double* phi, const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21bgf_(const double* dn, const double* phi, const double* dm, int* ifail);
double s21bgft_(const double* dn, const double* phi, const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21bgfn_(const double* dn, const double* phi, const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21bhf_(const double* dm, int* ifail);
double s21bhft_(const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21bhfn_(const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21bjf_(const double* dm, int* ifail);
double s21bjft_(const double* dm, char* errbuf, int* ierr, int errbuf_len);
double s21bjfn_(const double* dm, char* errbuf, int* ierr, int errbuf_len);

/* ---- Jacobian elliptic functions and theta functions --------------------- */
void s21caf_(const double* u, const double* m, double* sn, double* cn, double* dn, int* ifail);
void s21caft_(const double* u, const double* m, double* sn, double* cn, double* dn, char* errbuf, int* ierr,
              int errbuf_len);
void s21cafn_(const double* u, const double* m, double* sn, double* cn, double* dn, char* errbuf, int* ierr,
              int errbuf_len);
void s21cbf_(const qv_complex* z, const double* ak2, qv_complex* sn, qv_complex* cn, qv_complex* dn, int* ifail);
void s21cbft_(const qv_complex* z, const double* ak2, qv_complex* sn, qv_complex* cn, qv_complex* dn, char* errbuf,
              int* ierr, int errbuf_len);
void s21cbfn_(const qv_complex* z, const double* ak2, qv_complex* sn, qv_complex* cn, qv_complex* dn, char* errbuf,
              int* ierr, int errbuf_len);
double s21ccf_(const int* k, const double* x, const double* q, int* ifail);
double s21ccft_(const int* k, const double* x, const double* q, char* errbuf, int* ierr, int errbuf_len);
double s21ccfn_(const int* k, const double* x, const double* q, char* errbuf, int* ierr, int errbuf_len);

/* ---- complex general elliptic integral of the second kind ---------------- */
qv_complex s21daf_(const qv_complex* z, const double* akp, const double* a, const double* b, int* ifail);
qv_complex s21daft_(const qv_complex* z, const double* akp, const double* a, const double* b, char* errbuf,
                    int* ierr, int errbuf_len);
qv_complex s21dafn_(const qv_complex* z, const double* akp, const double* a, const double* b, char* errbuf,
                    int* ierr, int errbuf_len);

/* ---- associated Legendre functions P_n^m(x), n = 0 ... NL ----------------- */
void s22aaf_(const int* mode, const double* x, const int* m, const int* nl, double* p, int* ifail);
void s22aaft_(const int* mode, const double* x, const int* m, const int* nl, double* p, char* errbuf, int* ierr,
              int errbuf_len);
void s22aafn_(const int* mode, const double* x, const int* m, const int* nl, double* p, char* errbuf, int* ierr,
              int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_S_H */
