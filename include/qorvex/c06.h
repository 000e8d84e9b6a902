/* qorvex: Fourier transforms of single sequences: in-place and work-array
 * mixed-radix transforms of real, Hermitian and complex sequences, circular
 * convolution and correlation, transforms of multidimensional arrays by
 * dimension, and conjugation.
 *
 * Each user routine c06??f has its trace layer c06??ft and its engine c06??fn
 * (ERRBUF of 200 characters and the error number last, ERRBUF's length
 * hidden). The factorisers, permutations, pass drivers and radix kernels are
 * engine-level auxiliaries: no failure, no trace. Every kernel slot argument
 * is the address of the slot's first element followed by the length left
 * from there. */
#ifndef QORVEX_C06_H
#define QORVEX_C06_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- in-place real and Hermitian transforms ----------------------------- */
void c06eaf_(double* x, const int* n, int* ifail);
void c06eaft_(double* x, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06eafn_(double* x, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06ebf_(double* x, const int* n, int* ifail);
void c06ebft_(double* x, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06ebfn_(double* x, const int* n, char* errbuf, int* ierr, int errbuf_len);

void c06eazn_(const int* n, const int* maxp, const int* maxgrp, int* ifac, int* isym, int* nsq, int* isqf,
              int* ierr);
void c06eayn_(double* x, const int* n, const int* isym, const int* nsq, const int* isqf);
void c06eaxn_(double* x, const int* n, const int* list);

/* ---- real-to-Hermitian passes -------------------------------------------- */
void c06eawn_(double* x, const int* n, const int* ifac);
void c06eavn_(double* x0, const int* n0, double* x1, const int* n1, const int* m);
void c06eaun_(double* x0, const int* n0, double* x1, const int* n1, double* x2, const int* n2, const int* m);
void c06eatn_(double* x0, const int* n0, double* x1, const int* n1, double* x2, const int* n2, double* x3,
              const int* n3, const int* m);
void c06easn_(double* x0, const int* n0, double* x1, const int* n1, double* x2, const int* n2, double* x3,
              const int* n3, double* x4, const int* n4, const int* m);
void c06earn_(double* x0, const int* n0, double* x1, const int* n1, double* x2, const int* n2, double* x3,
              const int* n3, double* x4, const int* n4, double* x5, const int* n5, double* x6, const int* n6,
              double* x7, const int* n7, const int* m);
void c06eaqn_(double* x, const int* n, const int* m, const int* r);

/* ---- Hermitian-to-real passes -------------------------------------------- */
void c06ebwn_(double* x, const int* n, const int* ifac);
void c06ebvn_(double* x0, const int* n0, double* x1, const int* n1, const int* m);
void c06ebun_(double* x0, const int* n0, double* x1, const int* n1, double* x2, const int* n2, const int* m);
void c06ebtn_(double* x0, const int* n0, double* x1, const int* n1, double* x2, const int* n2, double* x3,
              const int* n3, const int* m);
void c06ebsn_(double* x0, const int* n0, double* x1, const int* n1, double* x2, const int* n2, double* x3,
              const int* n3, double* x4, const int* n4, const int* m);
void c06ebrn_(double* x0, const int* n0, double* x1, const int* n1, double* x2, const int* n2, double* x3,
              const int* n3, double* x4, const int* n4, double* x5, const int* n5, double* x6, const int* n6,
              double* x7, const int* n7, const int* m);
void c06ebqn_(double* x, const int* n, const int* m, const int* r);

/* ---- in-place complex transform ------------------------------------------ */
void c06ecf_(double* x, double* y, const int* n, int* ifail);
void c06ecft_(double* x, double* y, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06ecfn_(double* x, double* y, const int* n, char* errbuf, int* ierr, int errbuf_len);

void c06ecwn_(double* x, double* y, const int* n, const int* ifac);
void c06ecvn_(double* x0, double* y0, const int* n0, double* x1, double* y1, const int* n1, const int* m);
void c06ecun_(double* x0, double* y0, const int* n0, double* x1, double* y1, const int* n1, double* x2,
              double* y2, const int* n2, const int* m);
void c06ectn_(double* x0, double* y0, const int* n0, double* x1, double* y1, const int* n1, double* x2,
              double* y2, const int* n2, double* x3, double* y3, const int* n3, const int* m);
void c06ecsn_(double* x0, double* y0, const int* n0, double* x1, double* y1, const int* n1, double* x2,
              double* y2, const int* n2, double* x3, double* y3, const int* n3, double* x4, double* y4,
              const int* n4, const int* m);
void c06ecrn_(double* x0, double* y0, const int* n0, double* x1, double* y1, const int* n1, double* x2,
              double* y2, const int* n2, double* x3, double* y3, const int* n3, double* x4, double* y4,
              const int* n4, double* x5, double* y5, const int* n5, double* x6, double* y6, const int* n6,
              double* x7, double* y7, const int* n7, const int* m);
void c06ecqn_(double* x, double* y, const int* n, const int* m, const int* r);
void c06ecyn_(double* x, double* y, const int* n, const int* isym, const int* nsq, const int* isqf);
void c06ecxn_(double* x, double* y, const int* n, const int* isym);

/* ---- work-array transforms ----------------------------------------------- */
void c06faf_(double* x, const int* n, double* work, int* ifail);
void c06faft_(double* x, const int* n, double* work, char* errbuf, int* ierr, int errbuf_len);
void c06fafn_(double* x, const int* n, double* work, char* errbuf, int* ierr, int errbuf_len);
void c06fbf_(double* x, const int* n, double* work, int* ifail);
void c06fbft_(double* x, const int* n, double* work, char* errbuf, int* ierr, int errbuf_len);
void c06fbfn_(double* x, const int* n, double* work, char* errbuf, int* ierr, int errbuf_len);
void c06fcf_(double* x, double* y, const int* n, double* work, int* ifail);
void c06fcft_(double* x, double* y, const int* n, double* work, char* errbuf, int* ierr, int errbuf_len);
void c06fcfn_(double* x, double* y, const int* n, double* work, char* errbuf, int* ierr, int errbuf_len);

void c06fazn_(const int* n, const int* maxp, const int* maxgrp, int* ifac, int* iperm, int* ierr);
void c06fayn_(double* x, const int* n, const int* iperm, double* work);

/* ---- circular convolution and correlation -------------------------------- */
void c06ekf_(const int* job, double* x, double* y, const int* n, int* ifail);
void c06ekft_(const int* job, double* x, double* y, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06ekfn_(const int* job, double* x, double* y, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06fkf_(const int* job, double* x, double* y, const int* n, double* work, int* ifail);
void c06fkft_(const int* job, double* x, double* y, const int* n, double* work, char* errbuf, int* ierr,
              int errbuf_len);
void c06fkfn_(const int* job, double* x, double* y, const int* n, double* work, char* errbuf, int* ierr,
              int errbuf_len);

/* ---- multidimensional complex transforms by dimension -------------------- */
void c06fff_(const int* ndim, const int* l, const int* nd, const int* n, double* x, double* y, double* work,
             const int* lwork, int* ifail);
void c06ffft_(const int* iemode, const int* ndim, const int* l, const int* nd, const int* n, double* x, double* y,
              double* work, const int* lwork, char* errbuf, int* ierr, int errbuf_len);
void c06fffn_(const int* iemode, const int* ndim, const int* l, const int* nd, const int* n, double* x, double* y,
              double* work, const int* lwork, char* errbuf, int* ierr, int errbuf_len);
void c06fjf_(const int* ndim, const int* nd, const int* n, double* x, double* y, double* work, const int* lwork,
             int* ifail);
void c06fjft_(const int* iemode, const int* ndim, const int* nd, const int* n, double* x, double* y, double* work,
              const int* lwork, char* errbuf, int* ierr, int errbuf_len);
void c06fjfn_(const int* iemode, const int* ndim, const int* nd, const int* n, double* x, double* y, double* work,
              const int* lwork, char* errbuf, int* ierr, int errbuf_len);
void c06ffzn_(double* x, double* y, const int* nl, const int* n, const int* nr, double* wr, double* wi, double* ws,
              int* ierr);

/* ---- conjugation ---------------------------------------------------------- */
void c06gbf_(double* x, const int* n, int* ifail);
void c06gbft_(double* x, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06gbfn_(double* x, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06gcf_(double* y, const int* n, int* ifail);
void c06gcft_(double* y, const int* n, char* errbuf, int* ierr, int errbuf_len);
void c06gcfn_(double* y, const int* n, char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_C06_H */
