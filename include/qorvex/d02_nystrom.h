/* qorvex: Runge-Kutta-Nystrom integration of second-order systems
 * y'' = f(t, y): setup (d02lxf), integration (d02laf), diagnostics (d02lyf)
 * and interpolation inside the last step (d02lzf), with a 6-stage pair of
 * orders 6 and 4 and a 17-stage pair of orders 12 and 10.
 *
 * A problem's state lives in the caller's RWORK and in one process-wide
 * saved state, which the entries hand to their trace layers and engines as
 * LWSAV (10 logicals), IWSAV (60 integers) and RWSAV (400 reals): d02lxf
 * passes LWSAV and IWSAV, d02laf all three, d02lyf and d02lzf IWSAV alone.
 * One problem at a time: the suite is not re-entrant. FCN travels with its
 * hook, called with (FCN, NEQ, T, Y, F, IUSER, RUSER). */
#ifndef QORVEX_D02_NYSTROM_H
#define QORVEX_D02_NYSTROM_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* FCN(NEQ, T, Y, F): F = f(T, Y). */
typedef void (*qv_d02la_fcn)(const int* neq, const double* t, const double* y, double* f);
typedef void (*qv_d02la_fcnh)(qv_proc fcn, const int* neq, const double* t, const double* y, double* f, int* iuser,
                              double* ruser);

/* ---- setup -------------------------------------------------------------- */
void d02lxf_(const int* neq, const double* h, const double* tol, const double* thres, const double* thresp,
             const int* maxstp, qv_logical* start, const qv_logical* onestp, const qv_logical* high, double* rwork,
             const int* lrwork, int* ifail);
void d02lxft_(const int* neq, const double* h, const double* tol, const double* thres, const double* thresp,
              const int* maxstp, qv_logical* start, const qv_logical* onestp, const qv_logical* high, double* rwork,
              const int* lrwork, qv_logical* lwsav, int* iwsav, char* errbuf, int* ierr, int errbuf_len);
void d02lxfn_(const int* neq, const double* h, const double* tol, const double* thres, const double* thresp,
              const int* maxstp, qv_logical* start, const qv_logical* onestp, const qv_logical* high, double* rwork,
              const int* lrwork, qv_logical* lwsav, int* iwsav, char* errbuf, int* ierr, int errbuf_len);
/* The setup status IWSAV(56) and the integrator status IWSAV(51): MODE = 1
 * stores VALUE, any other MODE loads it. */
void d02lxzn_(int* value, const int* mode, int* iwsav);
void d02laxn_(int* value, const int* mode, int* iwsav);

/* ---- integration -------------------------------------------------------- */
void d02laf_(qv_d02la_fcn fcn, const int* neq, double* t, const double* tend, double* y, double* yp, double* ydp,
             double* rwork, const int* lrwork, int* ifail);
void d02laft_(qv_proc fcn, qv_d02la_fcnh fcnh, const int* neq, double* t, const double* tend, double* y, double* yp,
              double* ydp, double* rwork, const int* lrwork, int* iuser, double* ruser, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* errbuf, int* ierr, int errbuf_len);
void d02lafn_(qv_proc fcn, qv_d02la_fcnh fcnh, const int* neq, double* t, const double* tend, double* y, double* yp,
              double* ydp, double* rwork, const int* lrwork, int* iuser, double* ruser, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* errbuf, int* ierr, int errbuf_len);
void d02laf_fcnh_(qv_proc fcn, const int* neq, const double* t, const double* y, double* f, int* iuser,
                  double* ruser);
/* The coefficient tables: A into RWSAV(1..289) (A(i, j) at i + 17(j - 1)),
 * the nodes and weights into the arrays given (17 elements each, 15 for B). */
void d02lazn_(double* rwsav, double* c, double* bp, double* bhat, double* bphat);
void d02layn_(double* rwsav, double* c, double* b, double* bp, double* bhat, double* bphat);

/* ---- diagnostics and interpolation -------------------------------------- */
void d02lyf_(const int* neq, double* hnext, double* hused, double* hstart, int* nsucc, int* nfail, int* natt,
             double* thres, double* thresp, const double* rwork, const int* lrwork, int* ifail);
void d02lyft_(const int* neq, double* hnext, double* hused, double* hstart, int* nsucc, int* nfail, int* natt,
              double* thres, double* thresp, const double* rwork, const int* lrwork, int* iwsav, char* errbuf,
              int* ierr, int errbuf_len);
void d02lyfn_(const int* neq, double* hnext, double* hused, double* hstart, int* nsucc, int* nfail, int* natt,
              double* thres, double* thresp, const double* rwork, const int* lrwork, int* iwsav, char* errbuf,
              int* ierr, int errbuf_len);
void d02lzf_(const int* neq, const double* t, const double* y, const double* yp, const int* nwant,
             const double* twant, double* ywant, double* ypwant, const double* rwork, const int* lrwork, int* ifail);
void d02lzft_(const int* neq, const double* t, const double* y, const double* yp, const int* nwant,
              const double* twant, double* ywant, double* ypwant, const double* rwork, const int* lrwork, int* iwsav,
              char* errbuf, int* ierr, int errbuf_len);
void d02lzfn_(const int* neq, const double* t, const double* y, const double* yp, const int* nwant,
              const double* twant, double* ywant, double* ypwant, const double* rwork, const int* lrwork, int* iwsav,
              char* errbuf, int* ierr, int errbuf_len);
/* The continuous extension's six weights for y (B) and for y' (BP) at
 * SIGMA; elements 2 are 0. */
void d02lzzn_(double* b, double* bp, const double* sigma);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_D02_NYSTROM_H */
