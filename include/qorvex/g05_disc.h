/* qorvex: discrete random variates and sampling: uniform integers and
 * logical values, binomial, Poisson, geometric, logarithmic, hypergeometric,
 * multinomial, negative binomial and general discrete variates, random
 * permutations and samples, through the generator state array (g05t?f,
 * g05n?f) and the older IGEN/ISEED interface (g05m?f, g05n?f). Included by
 * qorvex.h.
 *
 * Each user routine g05??f has its trace layer g05??ft and engine g05??fn;
 * a state-array routine adds its checker g05??an. The table-based families
 * keep their set-up in a caller-kept reference vector R: MODE 0 sets R up,
 * 1 draws from it, 2 does both, 3 draws without it. Kernels check nothing. */
#ifndef QORVEX_G05_DISC_H
#define QORVEX_G05_DISC_H

#include "qorvex/g05.h"
#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- reference vectors ----------------------------------------------------- */
/* Count of entries of the ascending T(1..n) at or below u within low..high. */
int g05tdwn_(const int* low, const int* high, const double* t, const int* n, const double* u);
/* Normalises the table of R and builds its guide (state-array layout). */
void g05tdxn_(double* r, const int* lr);
/* N values from a finished reference vector; ierr 0, 1 (N < 0), 2 (marker or
 * header), 3 (LR), 4 (STATE corrupted), 6 (LSTATE). */
void g05tdvn_(const int* n, const double* r, const int* lr, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, const int* marker, int* ierr);
/* Older layout: finishing, search of T(1..high), draw. */
void g05mbwn_(double* r, const int* nr);
int g05mbvn_(const double* t, const int* high, const double* u);
void g05mbyn_(int* x, const int* n, const double* r, const int* nr, const int* igen, int* iseed);

/* ---- uniform integers and logical values ----------------------------------- */
void g05tlf_(const int* n, const int* a, const int* b, int* state, int* x, int* ifail);
void g05tlft_(const int* n, const int* a, const int* b, int* state, int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tlfn_(const int* n, const int* a, const int* b, int* state, int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tlan_(const int* n, const int* a, const int* b, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
void g05tlzn_(const int* n, const int* a, const int* b, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook);
void g05tbf_(const int* n, const double* p, int* state, qv_logical* x, int* ifail);
void g05tbft_(const int* n, const double* p, int* state, qv_logical* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tbfn_(const int* n, const double* p, int* state, qv_logical* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tban_(const int* n, const double* p, int* state, qv_logical* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
void g05maf_(const int* a, const int* b, const int* n, int* x, const int* igen, int* iseed, int* ifail);
void g05maft_(const int* a, const int* b, const int* n, int* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05mafn_(const int* a, const int* b, const int* n, int* x, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05mazn_(const int* a, const int* b, const int* n, int* x, const int* igen, int* iseed);

/* ---- binomial ---------------------------------------------------------------- */
void g05taf_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
             int* ifail);
void g05taft_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tafn_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05taan_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
/* Set-up: ierr 0, 1 (M < 0), 2 (P outside [0, 1]), 4 (LR < LRMIN). */
void g05tayn_(const int* m, const double* p, double* r, const int* lr, int* lrmin, int* ierr);
/* Direct method: ierr 0, 1 (N), 2 (M), 3 (P), 4 (STATE), 6 (LSTATE). */
void g05tazn_(const int* n, const int* m, const double* p, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, int* ierr);
void g05mjf_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail);
void g05mjft_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mjfn_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mjzn_(const double* p, const int* m, double* r, const int* nr);
void g05mjxn_(const double* p, const int* m, const int* n, int* x, const int* igen, int* iseed);
int g05mjwn_(const int* m, const double* p, const double* u);

/* ---- Poisson ----------------------------------------------------------------- */
void g05tjf_(const int* mode, const int* n, const double* lambda, double* r, const int* lr, int* state, int* x, int* ifail);
void g05tjft_(const int* mode, const int* n, const double* lambda, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tjfn_(const int* mode, const int* n, const double* lambda, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tjan_(const int* mode, const int* n, const double* lambda, double* r, const int* lr, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
/* Set-up: ierr 0, 1 (LAMBDA < 0 or NaN), 21 (length beyond the integers), 3 (LR < LRMIN). */
void g05tjyn_(const double* lambda, double* r, const int* lr, int* lrmin, int* ierr);
/* Direct method: ierr 0, 1 (N), 2 (LAMBDA), 3 (STATE), 5 (LSTATE). */
void g05tjzn_(const int* n, const double* lambda, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, int* ierr);
void g05mkf_(const int* mode, const double* lambda, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail);
void g05mkft_(const int* mode, const double* lambda, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mkfn_(const int* mode, const double* lambda, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mkzn_(const double* lambda, double* r, const int* nr);
void g05mkxn_(const double* lambda, const int* n, int* x, const int* igen, int* iseed);

/* ---- general discrete distribution ------------------------------------------- */
void g05tdf_(const int* mode, const int* n, const double* p, const int* np, const int* ip1, const int* itype, double* r,
             const int* lr, int* state, int* x, int* ifail);
void g05tdft_(const int* mode, const int* n, const double* p, const int* np, const int* ip1, const int* itype, double* r,
              const int* lr, int* state, int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tdfn_(const int* mode, const int* n, const double* p, const int* np, const int* ip1, const int* itype, double* r,
              const int* lr, int* state, int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tdan_(const int* mode, const int* n, const double* p, const int* np, const int* ip1, const int* itype, double* r,
              const int* lr, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
/* Set-up: ierr 0, 1 (an element outside [0, 1]), 2 (NP), 4 (ITYPE), 6 (LR), 21 (sum), 31 (order), 41 (P(NP)). */
void g05tdyn_(const double* p, const int* np, const int* ip1, const int* itype, double* r, const int* lr, int* lrmin,
              int* ierr);
/* Without a reference vector: ierr 0, 1 (N), 2 (negative), 3 (NP), 5 (ITYPE), 6 (STATE), 8 (LSTATE), 22 (sum),
 * 32 (order), 42 (P(NP)); WORK holds NP reals for ITYPE = 1. */
void g05tdzn_(const int* n, const double* p, const int* np, const int* ip1, const int* itype, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, const int* lwork, double* work, int* ierr);
void g05mzf_(const int* mode, const double* p, const int* np, const int* ip1, const int* itype, const int* n, int* x,
             const int* igen, int* iseed, double* r, const int* nr, int* ifail);
void g05mzft_(const int* mode, const double* p, const int* np, const int* ip1, const int* itype, const int* n, int* x,
              const int* igen, int* iseed, double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mzfn_(const int* mode, const double* p, const int* np, const int* ip1, const int* itype, const int* n, int* x,
              const int* igen, int* iseed, double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mzzn_(const double* p, const int* np, const int* ip1, const int* itype, double* r, const int* nr);

/* ---- geometric --------------------------------------------------------------- */
void g05tcf_(const int* mode, const int* n, const double* p, double* r, const int* lr, int* state, int* x, int* ifail);
void g05tcft_(const int* mode, const int* n, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tcfn_(const int* mode, const int* n, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tcan_(const int* mode, const int* n, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
/* Set-up: ierr 0, 1 (P outside (0, 1]), 21 (P too small for a table), 3 (LR). */
void g05tcyn_(const double* p, double* r, const int* lr, int* lrmin, int* ierr);
/* Direct method: ierr 0, 1 (N), 2 (P), 3 (STATE), 5 (LSTATE). */
void g05tczn_(const int* n, const double* p, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, int* ierr);
void g05mbf_(const int* mode, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail);
void g05mbft_(const int* mode, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mbfn_(const int* mode, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mbzn_(const double* p, double* r, const int* nr);
void g05mbxn_(const double* p, const int* n, int* x, const int* igen, int* iseed);

/* ---- negative binomial ----------------------------------------------------- */
void g05thf_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
             int* ifail);
void g05thft_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05thfn_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05than_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
/* Set-up: ierr 0, 1 (M), 2 (P), 4 (LR), 24 (length beyond the integers), 26 (values beyond the integers). */
void g05thyn_(const int* m, const double* p, double* r, const int* lr, int* lrmin, int* ierr);
/* Direct method: ierr 0, 1 (N), 2 (M), 3 (P), 4 (STATE), 6 (LSTATE), 26 (values beyond the integers). */
void g05thzn_(const int* n, const int* m, const double* p, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, int* ierr);
void g05mcf_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail);
void g05mcft_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mcfn_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mczn_(const double* p, const int* m, double* r, const int* nr);
void g05mcxn_(const double* p, const int* m, const int* n, int* x, const int* igen, int* iseed);

/* ---- logarithmic ------------------------------------------------------------- */
void g05tff_(const int* mode, const int* n, const double* a, double* r, const int* lr, int* state, int* x, int* ifail);
void g05tfft_(const int* mode, const int* n, const double* a, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tffn_(const int* mode, const int* n, const double* a, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tfan_(const int* mode, const int* n, const double* a, double* r, const int* lr, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
/* Set-up: ierr 0, 1 (A), 3 (LR), 21 (length beyond the integers). */
void g05tfyn_(const double* a, double* r, const int* lr, int* lrmin, int* ierr);
/* Direct method (Kemp's LK): ierr 0, 1 (N), 2 (A), 3 (STATE), 5 (LSTATE). */
void g05tfzn_(const int* n, const double* a, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, int* ierr);
void g05mdf_(const int* mode, const double* a, const int* n, int* x, const int* igen, int* iseed, double* r,
             const int* nr, int* ifail);
void g05mdft_(const int* mode, const double* a, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mdfn_(const int* mode, const double* a, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mdzn_(const double* a, double* r, const int* nr);
void g05mdxn_(const double* a, const int* n, int* x, const int* igen, int* iseed);

/* ---- hypergeometric ---------------------------------------------------------- */
void g05tef_(const int* mode, const int* n, const int* ns, const int* np, const int* m, double* r, const int* lr, int* state,
             int* x, int* ifail);
void g05teft_(const int* mode, const int* n, const int* ns, const int* np, const int* m, double* r, const int* lr, int* state,
              int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tefn_(const int* mode, const int* n, const int* ns, const int* np, const int* m, double* r, const int* lr, int* state,
              int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05tean_(const int* mode, const int* n, const int* ns, const int* np, const int* m, double* r, const int* lr, int* state,
              int* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
/* Set-up: ierr 0, 3 (NS), 4 (NP), 5 (M), 7 (LR). */
void g05teyn_(const int* ns, const int* np, const int* m, double* r, const int* lr, int* lrmin, int* ierr);
/* Direct method: ierr 0, 2 (N), 3 (NS), 4 (NP), 5 (M), 8 (STATE), 10 (LSTATE). */
void g05tezn_(const int* n, const int* ns, const int* np, const int* m, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, int* ierr);
void g05mlf_(const int* mode, const int* ns, const int* np, const int* m, const int* n, int* x, const int* igen, int* iseed,
             double* r, const int* nr, int* ifail);
void g05mlft_(const int* mode, const int* ns, const int* np, const int* m, const int* n, int* x, const int* igen, int* iseed,
              double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mlfn_(const int* mode, const int* ns, const int* np, const int* m, const int* n, int* x, const int* igen, int* iseed,
              double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mlzn_(const int* ns, const int* np, const int* m, double* r, const int* nr);
void g05mlxn_(const int* ns, const int* np, const int* m, const int* n, int* x, const int* igen, int* iseed);

/* ---- permutations and samples ------------------------------------------------ */
void g05ncf_(int* indx, const int* n, int* state, int* ifail);
void g05ncft_(int* indx, const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05ncfn_(int* indx, const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05ncan_(int* indx, const int* n, int* state, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05ndf_(const int* ipop, const int* n, int* isampl, const int* m, int* state, int* ifail);
void g05ndft_(const int* ipop, const int* n, int* isampl, const int* m, int* state, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len);
void g05ndfn_(const int* ipop, const int* n, int* isampl, const int* m, int* state, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len);
void g05ndan_(const int* ipop, const int* n, int* isampl, const int* m, int* state, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
void g05naf_(int* index, const int* n, const int* igen, int* iseed, int* ifail);
void g05naft_(int* index, const int* n, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05nafn_(int* index, const int* n, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
void g05nbf_(const int* ipop, const int* n, int* isampl, const int* m, const int* igen, int* iseed, int* ifail);
void g05nbft_(const int* ipop, const int* n, int* isampl, const int* m, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len);
void g05nbfn_(const int* ipop, const int* n, int* isampl, const int* m, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len);

/* ---- Poisson variates with varying means -------------------------------------- */
void g05tkf_(const int* m, const double* vlamda, int* state, int* x, int* ifail);
void g05tkft_(const int* m, const double* vlamda, int* state, int* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len);
void g05tkfn_(const int* m, const double* vlamda, int* state, int* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len);
void g05tkan_(const int* m, const double* vlamda, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
/* One variate of mean LAMBDA (0 <= LAMBDA <= 1073741823); no checks. */
int g05tkzn_(const double* lambda, int* state, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook);
void g05mef_(const int* m, const double* vlamda, int* x, const int* igen, int* iseed, int* ifail);
void g05meft_(const int* m, const double* vlamda, int* x, const int* igen, int* iseed, char* errbuf, int* ierr,
              int errbuf_len);
void g05mefn_(const int* m, const double* vlamda, int* x, const int* igen, int* iseed, char* errbuf, int* ierr,
              int errbuf_len);
int g05mezn_(const double* lambda, const int* igen, int* iseed);

/* ---- weighted sampling without replacement ------------------------------------ */
void g05nef_(const char* order, const double* wt, const char* pop, const int* ipop, const int* n, int* isampl,
             const int* m, int* state, int* ifail, int order_len, int pop_len);
void g05neft_(const int* iorder, const double* wt, const int* ipop, const int* lipop, const int* n, int* isampl,
              const int* m, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05nefn_(const int* iorder, const double* wt, const int* ipop, const int* lipop, const int* n, int* isampl,
              const int* m, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05nean_(const int* iorder, const double* wt, const int* ipop, const int* lipop, const int* n, int* isampl,
              const int* m, int* state, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf,
              int* ierr, int errbuf_len);
/* The codes IORDER (1 "A", 2 "D", 0 "U", -1 other) and LIPOP (0 "D", N "S", -1 other). */
void g05nexn_(const char* order, const char* pop, const int* n, int* iorder, int* lipop, int order_len, int pop_len);
void g05neyn_(const int* n, const int* supplied, const int* ipop, const int* lipop, const double* wt, int* p, double* c,
              double* t, int* kn, char* errbuf, int* ierr);
void g05nezn_(const int* n, const int* lo, const int* last, const int* m, double* c, const double* t, int* p,
              int* isampl, qv_g05_uniform_kernel kernel, qv_proc hook, int* state, const int* lstate);

/* ---- multinomial ------------------------------------------------------------- */
void g05tgf_(const int* mode, const int* n, const int* m, const int* k, const double* p, double* r, const int* lr,
             int* state, int* x, const int* ldx, int* ifail);
void g05tgft_(const int* mode, const int* n, const int* m, const int* k, const double* p, double* r, const int* lr,
              int* state, int* x, const int* ldx, const int* tdx, const int* sorder, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len);
void g05tgfn_(const int* mode, const int* n, const int* m, const int* k, const double* p, double* r, const int* lr,
              int* state, int* x, const int* ldx, const int* tdx, const int* sorder, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len);
void g05tgan_(const int* mode, const int* n, const int* m, const int* k, const double* p, double* r, const int* lr,
              int* state, int* x, const int* ldx, const int* tdx, const int* sorder, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len);
/* The counts of the categories other than IMAX, conditional on those of IMAX. */
void g05tgzn_(const int* n, const int* imax, const int* m, const int* k, const double* p, int* state, int* x,
              const int* ldx, const int* tdx, const int* sorder, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook);
/* One binomial variate with W trials and probability P from the uniform U. */
int g05tgyn_(const int* w, const double* p, const double* u);
void g05mrf_(const int* mode, const int* m, const int* k, const double* p, const int* n, int* x, const int* ldx,
             const int* igen, int* iseed, double* r, const int* nr, int* ifail);
void g05mrft_(const int* mode, const int* m, const int* k, const double* p, const int* n, int* x, const int* ldx,
              const int* igen, int* iseed, double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mrfn_(const int* mode, const int* m, const int* k, const double* p, const int* n, int* x, const int* ldx,
              const int* igen, int* iseed, double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len);
void g05mrzn_(const int* imax, const int* m, const int* k, const double* p, const int* n, int* x, const int* ldx,
              const int* igen, int* iseed);

#ifdef __cplusplus
}
#endif

#endif
