/* qorvex: random number base generators: the generator state array and its
 * six base generators, initialisation, leap-frog and skip-ahead, uniform
 * variates, the parallel transformation driver and the older seed-array
 * interface. Included by qorvex.h.
 *
 * User routines g05???f have their trace layer g05???ft and engine g05???fn.
 * Generator kernels travel with their hooks; every kernel takes its
 * arguments by address. */
#ifndef QORVEX_G05_H
#define QORVEX_G05_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A base generator kernel: writes N uniforms to X and advances STATE by N values. */
typedef void (*qv_g05_uniform_kernel)(const int* n, int* state, double* x, const int* lstate);
/* Skip-ahead kernel (N, STATE, LSTATE, error number) and leap-frog kernel (N, K, STATE, LSTATE). */
typedef void (*qv_g05_skip_kernel)(const int* n, int* state, const int* lstate, int* ierr);
typedef void (*qv_g05_leap_kernel)(const int* n, const int* k, int* state, const int* lstate);
/* A variate transform callback: NU uniforms U into NV variates V. */
typedef void (*qv_g05_transform)(void* data, const int* nu, const double* u, double* v, int* nv);

/* ---- generator state array: repeatable initialisation --------------------- */
void g05kff_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* lstate,
             int* ifail);
void g05kfft_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* lstate,
              char* errbuf, int* ierr, int errbuf_len);
void g05kffn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* lstate,
              char* errbuf, int* ierr, int errbuf_len);
/* Check of an initialised array: result 0 usable, 1 corrupted, 2 LSTATE does not match. */
void g05kfyn_(const int* state, const int* lstate, int* result);

/* ---- non-repeatable initialisation --------------------------------------- */
void g05kgf_(const int* genid, const int* subid, int* state, int* lstate, int* ifail);
void g05kgft_(const int* genid, const int* subid, int* state, int* lstate, char* errbuf, int* ierr,
              int errbuf_len);
void g05kgfn_(const int* genid, const int* subid, int* state, int* lstate, char* errbuf, int* ierr,
              int errbuf_len);
/* The clock seed, 1 to 16909320. */
int g05kcxn_(const int* p);

/* ---- leap-frog and skip-ahead --------------------------------------------- */
void g05khf_(const int* n, const int* k, int* state, int* ifail);
void g05khft_(const int* n, const int* k, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05khfn_(const int* n, const int* k, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05kjf_(const int* n, int* state, int* ifail);
void g05kjft_(const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05kjfn_(const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05kkf_(const int* n, int* state, int* ifail);
void g05kkft_(const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05kkfn_(const int* n, int* state, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
/* The checks after the kernel is chosen, and the call of the kernel through its hook. */
void g05khan_(const int* n, const int* k, int* state, const int* lstate, qv_g05_leap_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
void g05kjan_(const int* n, int* state, const int* lstate, qv_g05_skip_kernel kernel, qv_proc hook, char* errbuf,
              int* ierr, int errbuf_len);
void g05kkan_(const int* n, int* state, const int* lstate, qv_g05_skip_kernel kernel, qv_proc hook, char* errbuf,
              int* ierr, int errbuf_len);
void g05klynh_(const int* n, const int* k, int* state, const int* lstate, qv_g05_leap_kernel kernel);
void g05kmynh_(const int* n, int* state, const int* lstate, qv_g05_skip_kernel kernel, int* ierr);

/* Leap-frog, skip by N and skip by 2^N kernels of the six generators. */
void g05klxn_(const int* n, const int* k, int* state, const int* lstate);
void g05klwn_(const int* n, const int* k, int* state, const int* lstate);
void g05klun_(const int* n, const int* k, int* state, const int* lstate);
void g05klsn_(const int* n, const int* k, int* state, const int* lstate);
void g05klen_(const int* n, const int* k, int* state, const int* lstate);
void g05kmxn_(const int* n, int* state, const int* lstate, int* ierr);
void g05kmwn_(const int* n, int* state, const int* lstate, int* ierr);
void g05kmun_(const int* n, int* state, const int* lstate, int* ierr);
void g05kmsn_(const int* n, int* state, const int* lstate, int* ierr);
void g05kmrn_(const int* n, int* state, const int* lstate, int* ierr);
void g05kmen_(const int* n, int* state, const int* lstate, int* ierr);
void g05knxn_(const int* n, int* state, const int* lstate, int* ierr);
void g05knwn_(const int* n, int* state, const int* lstate, int* ierr);
void g05knun_(const int* n, int* state, const int* lstate, int* ierr);
void g05knsn_(const int* n, int* state, const int* lstate, int* ierr);
void g05knrn_(const int* n, int* state, const int* lstate, int* ierr);
void g05knen_(const int* n, int* state, const int* lstate, int* ierr);

/* Mersenne Twister jump polynomials t^N mod phi and t^(2^N) mod phi (32-bit words). */
void g05kmgn_(const int* n, int* p, int* lp, int* ierr);
void g05kngn_(const int* n, int* p, int* lp, int* ierr);

/* Per-generator initialisers (GENID, SUBID, SEED, LSEED, STATE, available length, result) and their common part. */
void g05kfxn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail, int* res);
void g05kfwn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail, int* res);
void g05kfun_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail, int* res);
void g05kfsn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail, int* res);
void g05kfrn_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail, int* res);
void g05kfen_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail, int* res);

void g05kfan_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* lstate,
              void (*init)(const int*, const int*, const int*, const int*, int*, int*, int*), void* hook, char* errbuf,
              int* ierr, int errbuf_len);
void g05kfznh_(const int* genid, const int* subid, const int* seed, const int* lseed, int* state, int* avail, int* res,
               void (*init)(const int*, const int*, const int*, const int*, int*, int*, int*));

/* Polynomials over GF(2) in 32-bit words: degree, word product, Karatsuba and
 * general products, shifts, Barrett reduction (work spaces as documented). */
int g05kmhn_(const int* p, const int* l);
void g05kmcn_(const int* a, const int* b, int* r);
void g05kmbn_(const int* a, const int* b, const int* n, int* r, int* w);
void g05kman_(const int* a, const int* la, const int* b, const int* lb, int* r, int* lr, int* w, int* q);
void g05kzun_(const int* a, const int* l, const int* k, int* r, int* lr);
void g05kmzn_(const int* a, const int* l, const int* k, int* r, int* lr);
void g05kmdn_(const int* a, const int* la, const int* phi, const int* lphi, const int* mu, const int* lmu, int* r,
              int* lr, int* w, int* q, int* v);

/* ACORN multi-word arithmetic modulo B^w: product, squaring of the
 * coefficient vector, and applying it to the values (work areas not read). */
void g05kmnn_(const int* w, int* r, const int* f, const int* g, const int* b, int* work);
void g05kmqn_(const int* w, const int* kp1, const int* b, int* t, int* work);
void g05kmpn_(const int* w, const int* kp1, const int* b, int* y, const int* t, int* work);

/* MRG32k3a exact arithmetic on (high, low) pairs of doubles; matrices are nine pairs in column order. */
void g05kven_(const int* word, double* d);
void g05kwen_(const double* d, int* word);
void g05kxen_(const int* word, double* pair, const int* flag);
void g05kzen_(const double* f, const double* g, const double* c, const double* m, double* acc);
void g05kuen_(const double* mat, double* v, const double* m, const double* c);
void g05kyen_(double* mat, const double* b, const double* c, const double* m, const int* flag);

/* ---- uniform variates ------------------------------------------------------ */
void g05saf_(const int* n, int* state, double* x, int* ifail);
void g05saft_(const int* n, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
void g05safn_(const int* n, int* state, double* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len);
/* The uniform block fetch and its hook; the caller has checked STATE and chosen the kernel. */
void g05sazn_(const int* n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook);
void g05saynh_(const int* n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel);
/* The checks of g05safn once the kernel is chosen, then the block fetch. */
void g05saan_(const int* n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              char* errbuf, int* ierr, int errbuf_len);
/* The kernel of STATE(3) (null for another value). */
qv_g05_uniform_kernel g05saxyn_(const int* genid);
void g05saxn_(const int* n, int* state, double* x, const int* lstate);
void g05sawn_(const int* n, int* state, double* x, const int* lstate);
void g05saun_(const int* n, int* state, double* x, const int* lstate);
void g05sasn_(const int* n, int* state, double* x, const int* lstate);
void g05sarn_(const int* n, int* state, double* x, const int* lstate);
void g05saqn_(const int* n, int* state, double* x);
void g05saen_(const int* n, int* state, double* x, const int* lstate);

/* ---- step arithmetic ------------------------------------------------------- */
void g05sadn_(int* y, const int* a);
int g05sabn_(const int* a, const int* s, const int* m);
void g05saln_(const int* n, int* a, const int* b, const int* m);
void g05sajn_(int* state, const int* lstate);

/* ---- parallel transformation driver ----------------------------------------- */
void g05szyn_(const int* n, const int* s, const int* lower, const int* upper, int* block, int* t);
void g05szzn_(const int* n, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook,
              qv_g05_transform callback, void* data, const void* unused1, const int* s, const int* block,
              double* ubuf, const int* t, double* vbuf, const void* unused2);

/* ---- older interface: IGEN and ISEED(4) ------------------------------------- */
double g05kaf_(const int* igen, int* iseed);
double g05kaft_(const int* igen, int* iseed);
double g05kafn_(const int* igen, int* iseed);
void g05kbf_(int* igen, int* iseed);
void g05kbft_(int* igen, int* iseed);
void g05kbfn_(int* igen, int* iseed);
void g05kcf_(int* igen, int* iseed);
void g05kcft_(int* igen, int* iseed);
void g05kcfn_(int* igen, int* iseed);
qv_logical g05kef_(const double* p, const int* igen, int* iseed, int* ifail);
qv_logical g05keft_(const double* p, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
qv_logical g05kefn_(const double* p, const int* igen, int* iseed, char* errbuf, int* ierr, int errbuf_len);
double g05kaxn_(int* iseed);
double g05kazn_(const int* igen, int* iseed);
void g05kawn_(const int* igen, int* row);
void g05kavn_(int* iseed, const int* row, double* value);
void g05kbyn_(int* iseed, int* igen);
void g05kbzn_(const int* seed, int* iseed);
void g05kcyn_(int* igen, int* iseed);

#ifdef __cplusplus
}
#endif

#endif
