/* qorvex: quasi-random sequences: Sobol-type, Niederreiter-type and
 * Faure-type generators, their initialisation with and without scrambling,
 * point generation in either layout, the older quasi-random interface and
 * quasi-random normal and log-normal variates. Included by qorvex.h.
 *
 * User routines g05y??f have their trace layer g05y??ft and engine g05y??fn.
 * Engine layout code: 1 puts point i in row i, 2 in column i. */
#ifndef QORVEX_G05_QUASI_H
#define QORVEX_G05_QUASI_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- initialisation --------------------------------------------------------- */
void g05ylf_(const int* genid, const int* idim, int* iref, const int* liref, const int* iskip, int* ifail);
void g05ylft_(const int* genid, const int* idim, int* iref, const int* liref, const int* iskip, char* errbuf,
              int* ierr, int errbuf_len);
void g05ylfn_(const int* genid, const int* idim, int* iref, const int* liref, const int* iskip, char* errbuf,
              int* ierr, int errbuf_len);

/* ---- scrambled initialisation ------------------------------------------------ */
void g05ynf_(const int* genid, const int* stype, const int* idim, int* iref, const int* liref, const int* iskip,
             const int* nsdigi, int* state, int* ifail);
void g05ynft_(const int* genid, const int* stype, const int* idim, int* iref, const int* liref, const int* iskip,
              const int* nsdigi, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05ynfn_(const int* genid, const int* stype, const int* idim, int* iref, const int* liref, const int* iskip,
              const int* nsdigi, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);

/* ---- point generation -------------------------------------------------------- */
void g05ymf_(const int* n, const int* rcord, double* quas, const int* ldquas, int* iref, int* ifail);
void g05ymft_(const int* n, const int* rcord, double* quas, const int* ldquas, int* iref, const int* idim,
              const int* tdquas, const int* liref, char* errbuf, int* ierr, int errbuf_len);
void g05ymfn_(const int* n, const int* code, double* quas, const int* ldquas, int* iref, const int* idim,
              const int* tdquas, const int* liref, char* errbuf, int* ierr, int errbuf_len);

/* Per-kind generators (the engine's argument list). The Faure-type one takes
 * the block that starts at IREF(2) (or the older array itself). */
void g05ymzn_(const int* n, const int* code, double* quas, const int* ldquas, int* iref, const int* idim,
              const int* tdquas, const int* liref, char* errbuf, int* ierr, int errbuf_len);
void g05yhzn_(const int* n, const int* code, double* quas, const int* ldquas, int* iref, const int* idim,
              const int* tdquas, const int* liref, char* errbuf, int* ierr, int errbuf_len);
void g05ydzn_(const int* n, const int* code, double* quas, const int* ldquas, int* r, const int* idim,
              const int* tdquas, char* errbuf, int* ierr, int errbuf_len);

/* Per-kind initialisers. STATE/LSTATE (LSTATE < 2: none) and the uniform
 * kernel with its hook feed the random direction numbers of dimensions
 * beyond the Sobol-type tables. */
void g05ylzn_(const int* genid, const int* idim, int* iref, const int* liref, const int* iskip, const int* scramble,
              const int* skip_limit, int* state, const int* lstate, qv_proc kernel, qv_proc hook, char* errbuf,
              int* ierr, int errbuf_len);
void g05ygzn_(const int* idim, int* iref, const int* liref, const int* iskip, const int* scramble,
              const int* skip_limit, const int* dim_cap, char* errbuf, int* ierr, int errbuf_len);
void g05ycfn_(const int* idim, int* r, char* errbuf, int* ierr, int errbuf_len);

/* ---- older interface ----------------------------------------------------------- */
void g05ycf_(const int* idim, int* iref, int* ifail);
void g05ycft_(const int* idim, int* iref, char* errbuf, int* ierr, int errbuf_len);
void g05ydf_(const int* n, double* quasi, int* iref, int* ifail);
void g05ydft_(const int* sorder, const int* n, double* quasi, int* iref, const int* idim, char* errbuf, int* ierr,
              int errbuf_len);
void g05ydfn_(const int* n, double* quasi, int* iref, const int* idim, char* errbuf, int* ierr, int errbuf_len);
void g05yef_(const int* idim, int* iref, const int* iskip, int* ifail);
void g05yeft_(const int* idim, int* iref, const int* iskip, char* errbuf, int* ierr, int errbuf_len);
void g05yefn_(const int* idim, int* iref, const int* iskip, char* errbuf, int* ierr, int errbuf_len);
void g05yff_(const int* n, double* quasi, int* iref, int* ifail);
void g05yfft_(const int* sorder, const int* n, double* quasi, int* iref, const int* idim, char* errbuf, int* ierr,
              int errbuf_len);
void g05yffn_(const int* n, double* quasi, int* iref, const int* idim, char* errbuf, int* ierr, int errbuf_len);
void g05ygf_(const int* idim, int* iref, const int* iskip, int* ifail);
void g05ygft_(const int* idim, int* iref, const int* iskip, char* errbuf, int* ierr, int errbuf_len);
void g05ygfn_(const int* idim, int* iref, const int* iskip, char* errbuf, int* ierr, int errbuf_len);
void g05yhf_(const int* n, double* quasi, int* iref, int* ifail);
void g05yhft_(const int* sorder, const int* n, double* quasi, int* iref, const int* idim, char* errbuf, int* ierr,
              int errbuf_len);
void g05yhfn_(const int* n, double* quasi, int* iref, const int* idim, char* errbuf, int* ierr, int errbuf_len);

/* ---- quasi-random normal and log-normal variates ---------------------------- */
void g05yjf_(const double* xmean, const double* std, const int* n, double* quas, int* iref, int* ifail);
void g05yjft_(const double* xmean, const double* std, const int* n, double* quas, int* iref, const int* liref,
              const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* errbuf, int* ierr,
              int errbuf_len);
void g05yjfn_(const double* xmean, const double* std, const int* n, double* quas, int* iref, const int* liref,
              const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* errbuf, int* ierr,
              int errbuf_len);
void g05ykf_(const double* xmean, const double* std, const int* n, double* quas, int* iref, int* ifail);
void g05ykft_(const double* xmean, const double* std, const int* n, double* quas, int* iref, const int* liref,
              const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* errbuf, int* ierr,
              int errbuf_len);
void g05ykfn_(const double* xmean, const double* std, const int* n, double* quas, int* iref, const int* liref,
              const int* idim, const int* sorder, const int* ldquas, const int* tdquas, char* errbuf, int* ierr,
              int errbuf_len);
/* The shared engine: flag 0 normal, 1 log-normal. */
void g05yjzn_(const int* flag, const double* xmean, const double* std, const int* n, double* quas, int* iref,
              const int* liref, const int* idim, const int* sorder, const int* ldquas, const int* tdquas,
              char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_G05_QUASI_H */
