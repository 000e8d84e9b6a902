/* qorvex: continuous random variates: uniform, normal, lognormal, gamma,
 * chi-square, beta, Student's t, F, Dirichlet, von Mises, exponential and
 * exponential mixtures, Cauchy, logistic, Weibull and triangular, through
 * the generator state array (g05s?f) and the older IGEN/ISEED interface
 * (g05l?f). Included by qorvex.h.
 *
 * Each user routine g05??f has its trace layer g05??ft and engine g05??fn;
 * a state-array routine adds its checker g05??an, which makes the argument
 * checks and the STATE check and calls the kernels. Kernels check nothing. */
#ifndef QORVEX_G05_CONT_H
#define QORVEX_G05_CONT_H

#include "qorvex/g05.h"
#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- user routines, trace layers, engines and checkers ------------------- */
void g05sqf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail);
void g05sqft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sqfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sqan_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05skf_(const int* n, const double* xmu, const double* var, int* state, double* x, int* ifail);
void g05skft_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05skfn_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05skan_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05smf_(const int* n, const double* xmu, const double* var, int* state, double* x, int* ifail);
void g05smft_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05smfn_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sman_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05sjf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail);
void g05sjft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sjfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sjan_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05sdf_(const int* n, const int* df, int* state, double* x, int* ifail);
void g05sdft_(const int* n, const int* df, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sdfn_(const int* n, const int* df, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sdan_(const int* n, const int* df, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05sbf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail);
void g05sbft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sbfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sban_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05snf_(const int* n, const int* df, int* state, double* x, int* ifail);
void g05snft_(const int* n, const int* df, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05snfn_(const int* n, const int* df, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05snan_(const int* n, const int* df, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05shf_(const int* n, const int* df1, const int* df2, int* state, double* x, int* ifail);
void g05shft_(const int* n, const int* df1, const int* df2, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05shfn_(const int* n, const int* df1, const int* df2, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05shan_(const int* n, const int* df1, const int* df2, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05srf_(const int* n, const double* vk, int* state, double* x, int* ifail);
void g05srft_(const int* n, const double* vk, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05srfn_(const int* n, const double* vk, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sran_(const int* n, const double* vk, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05sff_(const int* n, const double* a, int* state, double* x, int* ifail);
void g05sfft_(const int* n, const double* a, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sffn_(const int* n, const double* a, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sfan_(const int* n, const double* a, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05sgf_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x, int* ifail);
void g05sgft_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sgfn_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05sgan_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05scf_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, int* ifail);
void g05scft_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05scfn_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05scan_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05slf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail);
void g05slft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05slfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05slan_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05ssf_(const int* n, const double* a, const double* b, int* state, double* x, int* ifail);
void g05ssft_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05ssfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05ssan_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05spf_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x, int* ifail);
void g05spft_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05spfn_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05span_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05lgf_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lgft_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lgfn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05laf_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05laft_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lafn_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lkf_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lkft_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lkfn_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lff_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lfft_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lffn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lcf_(const int* df, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lcft_(const int* df, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lcfn_(const int* df, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lef_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05left_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lefn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lbf_(const int* df, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lbft_(const int* df, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lbfn_(const int* df, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05ldf_(const int* df1, const int* df2, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05ldft_(const int* df1, const int* df2, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05ldfn_(const int* df1, const int* df2, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lpf_(const double* vk, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lpft_(const double* vk, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lpfn_(const double* vk, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05ljf_(const double* a, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05ljft_(const double* a, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05ljfn_(const double* a, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lqf_(const int* nmix, const double* a, double* wgt, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lqft_(const int* nmix, const double* a, double* wgt, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lqfn_(const int* nmix, const double* a, double* wgt, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05llf_(const double* xmed, const double* semiqr, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05llft_(const double* xmed, const double* semiqr, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05llfn_(const double* xmed, const double* semiqr, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lnf_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lnft_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lnfn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lmf_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lmft_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lmfn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lhf_(const double* xmin, const double* xmax, const double* xmed, const int* n, double* x, const int* igen, int* iseed, int* ifail);
void g05lhft_(const double* xmin, const double* xmax, const double* xmed, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05lhfn_(const double* xmin, const double* xmax, const double* xmed, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);

void g05sef_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, int* ifail);
void g05seft_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, const int* tdx,
              const int* lstate, const int* sorder, char* errbuf, int* ierr, int errbuf_len);
void g05sefn_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, const int* tdx,
              const int* lstate, const int* sorder, char* errbuf, int* ierr, int errbuf_len);
void g05sean_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, const int* tdx,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, const int* sorder, char* errbuf,
              int* ierr, int errbuf_len);

/* ---- older uniform blocks and disc points ---------------------------------- */
void g05lgwn_(const int* n, double* x, const int* igen, int* iseed);
void g05lgtn_(const int* n, double* x, int* iseed);
void g05lgvn_(const int* n, double* x, const int* igen, int* iseed);
void g05lgzn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed);
void g05luzn_(const qv_complex* c, const double* r, const int* n, qv_complex* x, int* state, const int* lstate);

/* ---- normal and lognormal kernels ------------------------------------------ */
/* The standard normal deviate x with Phi(x) = P (P = 0 and 1 give -/+37.519...). */
double g05skxn_(const double* p);
void g05skwn_(const int* n, const double* xmu, const double* var, double* x);
void g05skyn_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook);
void g05skzn_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook);
void g05smzn_(const int* n, const double* xmu, const double* var, double* x);
void g05lazn_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed);
void g05lkzn_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed);

/* ---- gamma, chi-square, beta, t and F kernels and transform callbacks ------ */
void g05sjzn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, const int* iblk, double* w1, const int* nth, double* w2,
              const int* half);
void g05sjyn_(void* data, const int* nu, const double* u, double* y, int* nacc);
void g05sjxn_(void* data, const int* nu, const double* u, double* y, int* nacc);
void g05lfzn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed);
void g05lczn_(const int* df, const int* n, double* x, const int* igen, int* iseed);
void g05sbun_(const double* a, const double* b, double* p, double* q, int* swap);
void g05sbzn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook);
void g05sbvn_(void* data, const int* nu, const double* u, double* y, int* nacc);
void g05sbwn_(void* data, const int* nu, const double* u, double* y, int* nacc);
void g05sbxn_(void* data, const int* nu, const double* u, double* y, int* nacc);
void g05sbyn_(void* data, const int* nu, const double* u, double* y, int* nacc);
void g05lezn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed);
void g05snzn_(const int* n, const int* df, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook);
void g05shzn_(const int* n, const int* df1, const int* df2, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook);
void g05lbzn_(const int* df, const int* n, double* x, const int* igen, int* iseed);
void g05ldzn_(const int* df1, const int* df2, const int* n, double* x, const int* igen, int* iseed);

/* ---- Dirichlet and von Mises kernels ------------------------------------------ */
void g05sezn_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, const int* tdx,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, const int* sorder);
void g05srzn_(const int* n, const double* vk, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, int* refused);
void g05sryn_(void* data, const int* nu, const double* u, double* y, int* nacc);
void g05lpzn_(const double* vk, const int* n, double* x, const int* igen, int* iseed);

/* ---- exponential, mixture, Cauchy, logistic, Weibull, triangular kernels ---- */
void g05sfzn_(const int* n, const double* a, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook);
void g05sfyn_(const int* n, const double* a, double* x);
void g05ljzn_(const double* a, const int* n, double* x, const int* igen, int* iseed);
void g05sgzn_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, double* cum, double* work,
              const int* iblk, const int* nth);
void g05lqzn_(const int* nmix, const double* a, const double* cum, const int* n, double* x, const int* igen,
              int* iseed);
int g05lqyn_(const int* nmix, const double* cum, const double* u);
void g05sczn_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook);
void g05scyn_(void* data, const int* nu, const double* u, double* y, int* nacc);
void g05llzn_(const double* xmed, const double* semiqr, const int* n, double* x, const int* igen, int* iseed);
void g05lnzn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed);
void g05sszn_(const int* n, const double* a, const double* b, double* x);
void g05lmzn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed);
void g05spzn_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook);
void g05spyn_(const int* n, const double* xmin, const double* xmed, const double* xmax, double* x);
void g05lhzn_(const double* xmin, const double* xmax, const double* xmed, const int* n, double* x, const int* igen,
              int* iseed);

#ifdef __cplusplus
}
#endif

#endif
