/* qorvex: quadrature rules and integration in more than one dimension:
 * definite and indefinite integrals by Patterson's nested rules, stored
 * Gaussian rules (Legendre, rational, Laguerre, Hermite) returned or
 * applied, Gaussian rules by recurrence for six weight functions,
 * non-adaptive quadrature by nested rules, double integrals over a region
 * with the inner rules evaluated on all threads, and products of
 * one-dimensional rules over up to 20 dimensions.
 *
 * Each user routine d01??f has its trace layer d01??ft and its engine
 * d01??fn. The rule selectors d01baz, d01bay, d01bax and d01baw return the
 * rule code IQF; d01bbf and d01baf call the selector they are given once.
 * Integrands travel with their hooks (docs/ARCHITECTURE.md): engines call
 * only the hook, with IUSER and RUSER last. d01bbfn and d01dafn are also
 * called directly by other chapters. */
#ifndef QORVEX_D01_RULES_H
#define QORVEX_D01_RULES_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- procedures --------------------------------------------------------- */
/* A rule selector: RULE(IFLAG) sets the rule code. */
typedef void (*qv_d01_rule)(int* iflag);
/* The function of one variable FUN(X) and its hook (FUN, X, IUSER, RUSER). */
typedef double (*qv_d01_rfun)(const double* x);
typedef double (*qv_d01_rhook)(qv_proc f, const double* x, int* iuser, double* ruser);
/* The function of NDIM variables FUN(NDIM, X) and its hook. */
typedef double (*qv_d01_nfun)(const int* ndim, const double* x);
typedef double (*qv_d01_nhook)(qv_proc f, const int* ndim, const double* x, int* iuser, double* ruser);

/* ---- rule selectors: IFLAG = 0 (Legendre), -5 (rational), 3 (Laguerre),
 *      4 (Hermite) --------------------------------------------------------- */
void d01baz_(int* iflag);
void d01bazt_(int* iflag);
void d01bazn_(int* iflag);
void d01bay_(int* iflag);
void d01bayt_(int* iflag);
void d01bayn_(int* iflag);
void d01bax_(int* iflag);
void d01baxt_(int* iflag);
void d01baxn_(int* iflag);
void d01baw_(int* iflag);
void d01bawt_(int* iflag);
void d01bawn_(int* iflag);

/* ---- definite and indefinite integrals by Patterson rules and a Legendre
 *      expansion kept in ALPHA(390) ----------------------------------------- */
void d01arf_(const double* a, const double* b, qv_d01_rfun fun, const double* relacc, const double* absacc,
             const int* maxrul, const int* iparm, double* acc, double* ans, int* n, double* alpha, int* ifail);
double d01arf_funh_(qv_proc f, const double* x, int* iuser, double* ruser);
void d01arft_(const double* a, const double* b, qv_proc fun, qv_d01_rhook hook, const double* relacc,
              const double* absacc, const int* maxrul, const int* iparm, double* acc, double* ans, int* n,
              double* alpha, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d01arfn_(const double* a, const double* b, qv_proc fun, qv_d01_rhook hook, const double* relacc,
              const double* absacc, const int* maxrul, const int* iparm, double* acc, double* ans, int* n,
              double* alpha, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);

/* ---- weights and abscissae of a stored rule ------------------------------ */
void d01bbf_(qv_d01_rule rule, const double* a, const double* b, const int* itype, const int* n, double* weight,
             double* abscis, int* ifail);
void d01bbft_(const int* iqf, const double* a, const double* b, const int* itype, const int* n, double* weight,
              double* abscis, char* errbuf, int* ierr, int errbuf_len);
/* The direct interface: fills the first n elements with the rule, zero
 * weights after them, writes nothing else. */
void d01bbfn_(const int* iqf, const double* a, const double* b, const int* itype, const int* n, double* weight,
              double* abscis, char* errbuf, int* ierr, int errbuf_len);
/* The generators: Legendre, rational, Laguerre, Hermite; local code 0..3. */
int d01bavn_(const double* a, const double* b, const int* itype, const int* n, double* weight, double* abscis);
int d01baun_(const double* a, const double* b, const int* itype, const int* n, double* weight, double* abscis);
int d01batn_(const double* a, const double* b, const int* itype, const int* n, double* weight, double* abscis);
int d01basn_(const double* a, const double* b, const int* itype, const int* n, double* weight, double* abscis);

/* ---- a stored rule applied to FUN (adjusted weights) --------------------- */
double d01baf_(qv_d01_rule rule, const double* a, const double* b, const int* n, qv_d01_rfun fun, int* ifail);
double d01baf_funh_(qv_proc f, const double* x, int* iuser, double* ruser);
double d01baft_(const int* iqf, const double* a, const double* b, const int* n, qv_proc fun, qv_d01_rhook hook,
                int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
double d01bafn_(const int* iqf, const double* a, const double* b, const int* n, qv_proc fun, qv_d01_rhook hook,
                int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);

/* ---- Gaussian rules by recurrence for six weight functions -------------- */
void d01bcf_(const int* itype, const double* a, const double* b, const double* c, const double* d, const int* n,
             double* weight, double* abscis, int* ifail);
void d01bcft_(const int* itype, const double* a, const double* b, const double* c, const double* d, const int* n,
              double* weight, double* abscis, char* errbuf, int* ierr, int errbuf_len);
void d01bcfn_(const int* itype, const double* a, const double* b, const double* c, const double* d, const int* n,
              double* weight, double* abscis, char* errbuf, int* ierr, int errbuf_len);

/* ---- non-adaptive quadrature: 10/21/43/87-point nested rules, no IFAIL -- */
void d01bdf_(qv_d01_rfun f, const double* a, const double* b, const double* epsabs, const double* epsrel,
             double* result, double* abserr);
double d01bdf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
void d01bdft_(qv_proc f, qv_d01_rhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, int* iuser, double* ruser);
void d01bdfn_(qv_proc f, qv_d01_rhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, int* iuser, double* ruser);
/* The stages; NEVAL = 21, 43 or 87 and OK = 1 when the request was met. */
void d01bdvn_(qv_proc f, qv_d01_rhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, int* neval, int* ok, int* iuser, double* ruser);

/* ---- double integral over a region between two curves ------------------ */
/* The limits PHI(Y) and the integrand F(X, Y); the forms with IUSER and
 * RUSER serve other chapters' direct calls of d01dafn. */
typedef double (*qv_d01_phi)(const double* y);
typedef double (*qv_d01_phi_a)(const double* y, int* iuser, double* ruser);
typedef double (*qv_d01_phihook)(qv_proc phi, const double* y, int* iuser, double* ruser);
typedef double (*qv_d01_f2)(const double* x, const double* y);
typedef double (*qv_d01_f2_a)(const double* x, const double* y, int* iuser, double* ruser);
typedef double (*qv_d01_f2hook)(qv_proc f, const double* x, const double* y, int* iuser, double* ruser);

void d01daf_(const double* ya, const double* yb, qv_d01_phi phi1, qv_d01_phi phi2, qv_d01_f2 f,
             const double* absacc, double* ans, int* npts, int* ifail);
double d01daf_phi1h_(qv_proc phi, const double* y, int* iuser, double* ruser);
double d01daf_phi2h_(qv_proc phi, const double* y, int* iuser, double* ruser);
double d01daf_fh_(qv_proc f, const double* x, const double* y, int* iuser, double* ruser);
double d01daa_phi1h_(qv_proc phi, const double* y, int* iuser, double* ruser);
double d01daa_phi2h_(qv_proc phi, const double* y, int* iuser, double* ruser);
double d01daa_fh_(qv_proc f, const double* x, const double* y, int* iuser, double* ruser);
void d01daft_(const double* ya, const double* yb, qv_proc phi1, qv_d01_phihook phi1h, qv_proc phi2,
              qv_d01_phihook phi2h, qv_proc f, qv_d01_f2hook fh, const double* absacc, double* ans, int* npts,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
/* The direct interface. F is called from all threads of a parallel region
 * at once; PHI1 and PHI2 only on the calling thread. */
void d01dafn_(const double* ya, const double* yb, qv_proc phi1, qv_d01_phihook phi1h, qv_proc phi2,
              qv_d01_phihook phi2h, qv_proc f, qv_d01_f2hook fh, const double* absacc, double* ans, int* npts,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);

/* ---- product of one-dimensional rules ------------------------------------ */
double d01fbf_(const int* ndim, const int* nptvec, const int* lwa, const double* weight, const double* abscis,
               qv_d01_nfun fun, int* ifail);
double d01fbf_funh_(qv_proc f, const int* ndim, const double* x, int* iuser, double* ruser);
double d01fbft_(const int* ndim, const int* nptvec, const int* lwa, const double* weight, const double* abscis,
                qv_proc fun, qv_d01_nhook hook, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
double d01fbfn_(const int* ndim, const int* nptvec, const int* lwa, const double* weight, const double* abscis,
                qv_proc fun, qv_d01_nhook hook, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_D01_RULES_H */
