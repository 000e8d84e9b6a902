/* qorvex: Fourier transforms of many sequences at once with caller-kept
 * trigonometric tables: real, Hermitian and complex sequences, two- and
 * three-dimensional complex arrays, sine, cosine and quarter-wave transforms,
 * conjugation and unpacking of multiple Hermitian sequences.
 *
 * The table TRIG(2N) of a length N is built on INIT = 'I' and checked on 'S'
 * or 'R'; only the first character of INIT and DIRECT counts. The engines
 * (names ending in fn) are called directly by other chapters with their own
 * error records; hidden lengths follow in the order of the character
 * arguments, ERRBUF's last. */
#ifndef QORVEX_C06_MULTI_H
#define QORVEX_C06_MULTI_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- tables and the INIT protocol ---------------------------------------- */
void c06fpqn_(const int* m, const int* n, const char* init, double* trig, int* ifac, int* nf, int* ierr,
              int init_len);
void c06fpzn_(const int* n, int* nf, int* ifac);
void c06fpyn_(const int* n, const int* nf, const int* ifac, double* c, double* s);
void c06fppn_(const int* n, const double* q, const double* r, double* c, double* s);

/* ---- multiple real transforms -------------------------------------------- */
void c06fpf_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, int* ifail,
             int init_len);
void c06fpft_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len);
void c06fpfn_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len);
void c06fphn_(double* x, double* work, const int* m, const int* n, const int* ifac, const int* nf,
              const double* trig);
void c06fpjn_(const int* n, const int* count, double* a, double* b, const int* ifac, const int* nf,
              const double* trig);
void c06fpxn_(double* a, double* b, const int* mm, const int* n, const int* ifac, const int* nf,
              const double* trig);
void c06fpwn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fpvn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fpun_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fptn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fpsn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fprn_(double* a, double* b, const int* p, const int* f, const int* k, const double* c, const double* s);

/* ---- multiple Hermitian transforms --------------------------------------- */
void c06fqf_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, int* ifail,
             int init_len);
void c06fqft_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len);
void c06fqfn_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len);
void c06fqhn_(double* x, double* work, const int* m, const int* n, const int* ifac, const int* nf,
              const double* trig);
void c06fqjn_(const int* n, const int* count, double* a, double* b, const int* ifac, const int* nf,
              const double* trig);
void c06fqxn_(double* a, double* b, const int* mm, const int* n, const int* ifac, const int* nf,
              const double* trig);
void c06fqqn_(double* a, const int* mm, const int* n);
void c06fqwn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fqvn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fqun_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fqtn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fqsn_(const double* a, double* b, const int* p, const int* k, const double* c, const double* s);
void c06fqrn_(double* a, double* b, const int* p, const int* f, const int* k, const double* c, const double* s);

/* ---- multiple complex transforms ----------------------------------------- */
void c06frf_(const int* m, const int* n, double* x, double* y, const char* init, double* trig, double* work,
             int* ifail, int init_len);
void c06frft_(const int* m, const int* n, double* x, double* y, const char* init, double* trig, double* work,
              char* errbuf, int* ierr, int init_len, int errbuf_len);
void c06frfn_(const int* m, const int* n, double* x, double* y, const char* init, double* trig, double* work,
              char* errbuf, int* ierr, int init_len, int errbuf_len);
void c06frpn_(double* x, double* y, double* work, const int* m, const int* n, const int* ifac, const int* nf,
              const double* trig);
void c06frnn_(const int* n, const int* count, double* xs, double* ys, double* wx, double* wy, const int* ifac,
              const int* nf, const double* trig);
void c06frxn_(double* x, double* y, double* wx, double* wy, const int* mm, const int* n, const int* ifac,
              const int* nf, const double* trig);
void c06frwn_(const double* xin, const double* yin, double* xout, double* yout, const int* p, const int* k,
              const double* c, const double* s);
void c06frvn_(const double* xin, const double* yin, double* xout, double* yout, const int* p, const int* k,
              const double* c, const double* s);
void c06frun_(const double* xin, const double* yin, double* xout, double* yout, const int* p, const int* k,
              const double* c, const double* s);
void c06frtn_(const double* xin, const double* yin, double* xout, double* yout, const int* p, const int* k,
              const double* c, const double* s);
void c06frsn_(const double* xin, const double* yin, double* xout, double* yout, const int* p, const int* k,
              const double* c, const double* s);
void c06frrn_(double* xin, double* yin, double* xout, double* yout, const int* p, const int* f, const int* k,
              const double* c, const double* s);

/* ---- two- and three-dimensional complex transforms ---------------------- */
void c06fuf_(const int* m, const int* n, double* x, double* y, const char* init, double* trigm, double* trign,
             double* work, int* ifail, int init_len);
void c06fuft_(const int* m, const int* n, double* x, double* y, const char* init, double* trigm, double* trign,
              double* work, char* errbuf, int* ierr, int init_len, int errbuf_len);
void c06fufn_(const int* m, const int* n, double* x, double* y, const char* init, double* trigm, double* trign,
              double* work, char* errbuf, int* ierr, int init_len, int errbuf_len);
void c06fuyn_(const int* m, const int* n, double* x, double* y, const double* trigm, const double* trign,
              const int* fm, const int* nfm, const int* fn, const int* nfn, double* work);
void c06fuxn_(const int* m, const int* n, double* x, double* y, const double* trigm, const double* trign,
              const int* fm, const int* nfm, const int* fn, const int* nfn, double* work);
void c06fxf_(const int* n1, const int* n2, const int* n3, double* x, double* y, const char* init, double* trign1,
             double* trign2, double* trign3, double* work, int* ifail, int init_len);
void c06fxft_(const int* n1, const int* n2, const int* n3, double* x, double* y, const char* init, double* trign1,
              double* trign2, double* trign3, double* work, char* errbuf, int* ierr, int init_len, int errbuf_len);
void c06fxfn_(const int* n1, const int* n2, const int* n3, double* x, double* y, const char* init, double* trign1,
              double* trign2, double* trign3, double* work, char* errbuf, int* ierr, int init_len, int errbuf_len);

/* ---- sine and cosine transforms (X of c06hbf is M by N+1) --------------- */
void c06haf_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, int* ifail,
             int init_len);
void c06haft_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len);
void c06hafn_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len);
void c06hbf_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, int* ifail,
             int init_len);
void c06hbft_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len);
void c06hbfn_(const int* m, const int* n, double* x, const char* init, double* trig, double* work, char* errbuf,
              int* ierr, int init_len, int errbuf_len);

/* ---- quarter-wave sine and cosine transforms ----------------------------- */
void c06hcf_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
             double* work, int* ifail, int direct_len, int init_len);
void c06hcft_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
              double* work, char* errbuf, int* ierr, int direct_len, int init_len, int errbuf_len);
void c06hcfn_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
              double* work, char* errbuf, int* ierr, int direct_len, int init_len, int errbuf_len);
void c06hdf_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
             double* work, int* ifail, int direct_len, int init_len);
void c06hdft_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
              double* work, char* errbuf, int* ierr, int direct_len, int init_len, int errbuf_len);
void c06hdfn_(const char* direct, const int* m, const int* n, double* x, const char* init, double* trig,
              double* work, char* errbuf, int* ierr, int direct_len, int init_len, int errbuf_len);

/* ---- conjugation and unpacking of multiple Hermitian sequences ----------- */
void c06gqf_(const int* m, const int* n, double* x, int* ifail);
void c06gqft_(const int* m, const int* n, double* x, char* errbuf, int* ierr, int errbuf_len);
void c06gqfn_(const int* m, const int* n, double* x, char* errbuf, int* ierr, int errbuf_len);
void c06gsf_(const int* m, const int* n, const double* x, double* u, double* v, int* ifail);
void c06gsft_(const int* m, const int* n, const double* x, double* u, double* v, char* errbuf, int* ierr,
              int errbuf_len);
void c06gsfn_(const int* m, const int* n, const double* x, double* u, double* v, char* errbuf, int* ierr,
              int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_C06_MULTI_H */
