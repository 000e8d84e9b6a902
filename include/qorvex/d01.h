/* qorvex: adaptive one-dimensional quadrature: Gauss-Kronrod rules, the
 * interval-list keeper and the epsilon algorithm, adaptive integration over
 * finite ranges (with extrapolation, with a 61-point rule, with break points,
 * with a vectorised integrand) and over infinite ranges; integration against
 * weights: sine and cosine, algebraic-logarithmic end-point singularities,
 * the Cauchy principal value and Fourier integrals over [A, infinity).
 *
 * Each user routine d01??f has its trace layer d01??ft and its engine
 * d01??fn. The integrand travels with its hook (docs/ARCHITECTURE.md):
 * engines take it as a plain code address (qv_proc) and call only the hook,
 * always with IUSER and RUSER last. d01ajf_fh and the other *_fh hooks call
 * F(X); d01aja_fh and d01ama_fh call F(X, IUSER, RUSER) and serve other
 * chapters' direct calls of d01ajfn and d01amfn. */
#ifndef QORVEX_D01_H
#define QORVEX_D01_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- procedures --------------------------------------------------------- */
/* The integrand F(X) of the plain entries. */
typedef double (*qv_d01_fun)(const double* x);
/* The integrand F(X, IUSER, RUSER) of direct engine callers. */
typedef double (*qv_d01_fun_a)(const double* x, int* iuser, double* ruser);
/* The hook of an integrand: (procedure, X, IUSER, RUSER). */
typedef double (*qv_d01_hook)(qv_proc f, const double* x, int* iuser, double* ruser);
/* The vectorised integrand: FV(i) = F(X(i)), i = 1..N. */
typedef void (*qv_d01_vfun)(const double* x, double* fv, const int* n);
/* Its hook: (procedure, X, FV, N, IUSER, RUSER). */
typedef void (*qv_d01_vhook)(qv_proc f, const double* x, double* fv, const int* n, int* iuser, double* ruser);

double d01ajf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double d01aja_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double d01akf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double d01alf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double d01amf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double d01ama_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
void d01atf_fh_(qv_proc f, const double* x, double* fv, const int* n, int* iuser, double* ruser);
void d01auf_fh_(qv_proc f, const double* x, double* fv, const int* n, int* iuser, double* ruser);
double d01anf_gh_(qv_proc g, const double* x, int* iuser, double* ruser);
double d01apf_gh_(qv_proc g, const double* x, int* iuser, double* ruser);
double d01aqf_gh_(qv_proc g, const double* x, int* iuser, double* ruser);
double d01asf_gh_(qv_proc g, const double* x, int* iuser, double* ruser);
/* A weight function (X, WP1, WP2, WP3, WP4, WKIND). */
typedef double (*qv_d01_weight)(const double* x, const double* p1, const double* p2, const double* p3,
                                const double* p4, const int* kind);

/* ---- shared auxiliaries ------------------------------------------------------ */
/* The 21-point Gauss-Kronrod rule on [A, B]: result, error estimate, the
 * integrals of |F| and of |F - mean|. */
void d01ajzn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, double* result, double* abserr,
              double* resabs, double* resasc, int* iuser, double* ruser);
/* The 61-point rule. */
void d01akzn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, double* result, double* abserr,
              double* resabs, double* resasc, int* iuser, double* ruser);
/* The 15-point rule on t in (0, 1] for x = BOUND +- (1-t)/t. */
void d01amzn_(qv_proc f, qv_d01_hook hook, const double* bound, const int* inf, const double* a, const double* b,
              double* result, double* abserr, double* resabs, double* resasc, int* iuser, double* ruser);
/* The vectorised NG/NK pair on [A, B]: one call of the procedure. IERR is
 * always 0 (the rule's storage is fixed). */
void d01autn_(qv_proc f, qv_d01_vhook hook, const int* ng, const int* nk, const double* a, const double* b,
              double* result, double* abserr, double* resabs, double* resasc, int* iuser, double* ruser,
              int* ierr);
/* The interval-list keeper: (LIMIT, n, bisection index, largest error, error
 * estimates, order list, bisection position). */
void d01ajxn_(const int* limit, const int* last, int* maxerr, double* ermax, const double* elist, int* iord,
              int* nrmax);
/* One step of the epsilon algorithm: (table length, table of >= N+2, result,
 * its error, last three results, step count). */
void d01ajyn_(int* n, double* epstab, double* result, double* abserr, double* res3la, int* nres);

/* ---- d01ajf: finite range, extrapolation ------------------------------------ */
void d01ajf_(qv_d01_fun f, const double* a, const double* b, const double* epsabs, const double* epsrel,
             double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* ifail);
void d01ajft_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01ajfn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01ajvn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, double* result, double* abserr, int* ier, double* bad_a, double* bad_b, int* iuser,
              double* ruser);

/* ---- d01akf: finite range, 61-point rule ------------------------------------- */
void d01akf_(qv_d01_fun f, const double* a, const double* b, const double* epsabs, const double* epsrel,
             double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* ifail);
void d01akft_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01akfn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01akvn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const int* key, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, double* result, double* abserr, int* last, int* ier, double* bad_a, double* bad_b,
              int* iuser, double* ruser);

/* ---- d01alf: finite range with break points ---------------------------------- */
void d01alf_(qv_d01_fun f, const double* a, const double* b, const int* npts, const double* points,
             const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
             int* iw, const int* liw, int* ifail);
void d01alft_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const int* npts, const double* points,
              const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
              int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01alfn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const int* npts, const double* points,
              const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
              int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01alvn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const int* p, const double* points,
              double* pts, const double* epsabs, const double* epsrel, double* alist, double* blist, double* elist,
              double* rlist, const int* limit, int* level, int* iord, int* ndin, double* result, double* abserr,
              int* ier, double* bad_a, double* bad_b, int* iuser, double* ruser);

/* ---- d01amf: infinite range ------------------------------------------------ */
void d01amf_(qv_d01_fun f, const double* bound, const int* inf, const double* epsabs, const double* epsrel,
             double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* ifail);
void d01amft_(qv_proc f, qv_d01_hook hook, const double* bound, const int* inf, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01amfn_(qv_proc f, qv_d01_hook hook, const double* bound, const int* inf, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
/* bad(1..4): the ends of the bad subinterval(s) in x when IER = 3. */
void d01amvn_(qv_proc f, qv_d01_hook hook, const double* bound, const int* inf, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, double* result, double* abserr, int* ier, double* bad1, double* bad2, double* bad3,
              double* bad4, int* iuser, double* ruser);

/* ---- d01atf: finite range, extrapolation, vectorised integrand -------------- */
void d01atf_(qv_d01_vfun f, const double* a, const double* b, const double* epsabs, const double* epsrel,
             double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* ifail);
void d01atft_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01atfn_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01atvn_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, double* result, double* abserr, int* ier, double* bad_a, double* bad_b, int* iuser,
              double* ruser);

/* ---- d01auf: finite range, chosen rule, vectorised integrand ---------------- */
void d01auf_(qv_d01_vfun f, const double* a, const double* b, const int* key, const double* epsabs,
             const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
             const int* liw, int* ifail);
void d01auft_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const int* key, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01aufn_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const int* key, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
/* neval: NK(2p+1) for p bisections. */
void d01auvn_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const int* key, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, const int* limit2, double* result, double* abserr, int* neval, int* last, int* ier,
              double* bad_a, double* bad_b, int* iuser, double* ruser);

/* ---- weighted rules: Chebyshev interpolation and the weighted 15-point rule - */
/* The Chebyshev coefficients of degrees 12 and 24 of the 25 samples FVAL (end
 * values halved), with X = cos(k pi/24), k = 1..11; FVAL is overwritten. */
void d01anxn_(const double* x, double* fval, double* cheb12, double* cheb24);
/* The 15-point Gauss-Kronrod rule on G(x) W(x, P1..P4, KIND) over [XL, XR]:
 * result, error, integrals of |G W| and of |G W - mean|. */
void d01apzn_(qv_proc g, qv_d01_hook hook, qv_d01_weight weight, const double* p1, const double* p2,
              const double* p3, const double* p4, const int* kind, const double* xl, const double* xr,
              double* result, double* abserr, double* resabs, double* resasc, int* iuser, double* ruser);
/* cos(OMEGA X) (KEY = 1), sin(OMEGA X) (KEY = 2), else 0. */
double d01anyn_(const double* x, const double* omega, const double* p2, const double* p3, const double* p4,
                const int* key);
/* (X-A)^ALFA (B-X)^BETA, times log(X-A) (KEY = 2), log(B-X) (3) or both (4). */
double d01apyn_(const double* x, const double* a, const double* b, const double* alfa, const double* beta,
                const int* key);
/* 1/(X-C). */
double d01aqzn_(const double* x, const double* c, const double* p2, const double* p3, const double* p4,
                const int* kind);

/* ---- d01anf: sine and cosine weights ----------------------------------------- */
void d01anf_(qv_d01_fun g, const double* a, const double* b, const double* omega, const int* key,
             const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
             int* iw, const int* liw, int* ifail);
void d01anft_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* omega, const int* key,
              const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
              int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01anfn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* omega, const int* key,
              const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
              int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
/* The adaptive driver. CHEBMO is MAXROW by 25 (by columns); MOMCOM, the rows
 * filled, is kept across calls with ICALL > 1 (same OMEGA and B - A). On
 * return NNLOG(1) holds the number of subintervals; IER is 0..6. */
void d01anvn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, double* chebmo,
              const int* maxrow, const int* limit, int* iord, const int* unused, int* nnlog, double* result,
              double* abserr, const double* omega, const int* key, const int* icall, int* momcom, int* neval,
              int* ier, double* bad_a, double* bad_b, int* iuser, double* ruser);
/* The rule on [XL, XR] for frequency OMEGA >= 0 at bisection level NRMOM;
 * KSAVE = 1 reuses the row the first half stored. */
void d01anwn_(qv_proc g, qv_d01_hook hook, const double* xl, const double* xr, const double* omega, const int* key,
              const int* nrmom, const int* maxrow, const int* ksave, double* result, double* abserr, int* neval,
              double* resabs, double* resasc, int* momcom, double* chebmo, int* iuser, double* ruser);

/* ---- d01apf: algebraic-logarithmic end-point weights ------------------------- */
void d01apf_(qv_d01_fun g, const double* a, const double* b, const double* alfa, const double* beta, const int* key,
             const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
             int* iw, const int* liw, int* ifail);
void d01apft_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* alfa, const double* beta,
              const int* key, const double* epsabs, const double* epsrel, double* result, double* abserr, double* w,
              const int* lw, int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr,
              int errbuf_len);
void d01apfn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* alfa, const double* beta,
              const int* key, const double* epsabs, const double* epsrel, double* result, double* abserr, double* w,
              const int* lw, int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr,
              int errbuf_len);
/* The adaptive driver; IER is 0..4, IORD(1) returns n. */
void d01apvn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* alfa, const double* beta,
              const double* epsabs, const double* epsrel, double* alist, double* blist, double* elist, double* rlist,
              const int* limit, int* iord, const int* unused, const int* key, double* result, double* abserr,
              int* neval, int* ier, double* bad_a, double* bad_b, int* iuser, double* ruser);
/* The modified Chebyshev moments of (1+t)^ALFA, (1-t)^BETA and their
 * logarithmic forms (25 each); those KEY does not need are left alone. */
void d01apwn_(const double* alfa, const double* beta, double* ri, double* rj, double* rg, double* rh,
              const int* key);
/* The rule on [XL, XR]; RESASC is set only by the 15-point rule. */
void d01apxn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* xl, const double* xr,
              const double* alfa, const double* beta, const double* ri, const double* rj, const double* rg,
              const double* rh, double* result, double* abserr, double* resasc, const int* key, int* neval,
              int* iuser, double* ruser);

/* ---- d01aqf: Cauchy principal value ------------------------------------------ */
void d01aqf_(qv_d01_fun g, const double* a, const double* b, const double* c, const double* epsabs,
             const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
             int* ifail);
void d01aqft_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* c, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01aqfn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* c, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw,
              const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
/* The adaptive driver; IER is 0..4, IORD(1) and LAST return n. */
void d01aqvn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* c, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, const int* unused, double* result, double* abserr, int* neval, int* last, int* ier,
              double* bad_a, double* bad_b, int* iuser, double* ruser);
/* The rule on [XL, XR]; KRUL is the rule counter. */
void d01aqyn_(qv_proc g, qv_d01_hook hook, const double* xl, const double* xr, const double* c, double* result,
              double* abserr, int* krul, int* neval, int* iuser, double* ruser);

/* ---- d01asf: Fourier integrals over [A, infinity) ---------------------------- */
void d01asf_(qv_d01_fun g, const double* a, const double* omega, const int* key, const double* epsabs,
             double* result, double* abserr, const int* limlst, int* lst, double* erlst, double* rslst, int* ierlst,
             double* w, const int* lw, int* iw, const int* liw, int* ifail);
void d01asft_(qv_proc g, qv_d01_hook hook, const double* a, const double* omega, const int* key,
              const double* epsabs, double* result, double* abserr, const int* limlst, int* lst, double* erlst,
              double* rslst, int* ierlst, double* w, const int* lw, int* iw, const int* liw, int* iuser,
              double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01asfn_(qv_proc g, qv_d01_hook hook, const double* a, const double* omega, const int* key,
              const double* epsabs, double* result, double* abserr, const int* limlst, int* lst, double* erlst,
              double* rslst, int* ierlst, double* w, const int* lw, int* iw, const int* liw, int* iuser,
              double* ruser, char* errbuf, int* ierr, int errbuf_len);
/* The cycle loop; IER is 0, 6, 7, 8 or 9; NNLOG(1) returns the largest number
 * of subintervals of a cycle. */
void d01asvn_(qv_proc g, qv_d01_hook hook, const double* a, const double* epsabs, double* alist, double* blist,
              double* elist, double* rlist, double* chebmo, const int* maxrow, double* erlst, double* rslst,
              int* ierlst, const int* limlst, const int* limit, int* iord, const int* limit2, int* nnlog,
              double* result, double* abserr, const double* omega, const int* key, int* lst, int* neval, int* ier,
              double* bad_a, double* bad_b, int* iuser, double* ruser);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_D01_H */
