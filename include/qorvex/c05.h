/* qorvex: zeros of one nonlinear equation: Brent's method in a bracket by
 * reverse communication, the zero in a given interval, the interval search
 * from a starting point, the continuation method, and the Lambert W function.
 *
 * Each user routine c05??f has its trace layer c05??ft and its engine
 * c05??fn. The reverse-communication engines (c05azfn, c05avfn, c05axfn)
 * keep all their state in the caller's array C and act on the request code
 * IND they are given: a caller sets IND = 1 (or -1 with the first value),
 * evaluates f at X and calls again with FX while IND is not 0. Every failure
 * sets IND = 0. Their entries leave IFAIL as the caller set it while IND is
 * not 0. The function F travels with its hook (docs/ARCHITECTURE.md). */
#ifndef QORVEX_C05_H
#define QORVEX_C05_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- procedures --------------------------------------------------------- */
/* F(X) of the older entries. */
typedef double (*qv_c05_fun)(const double* x);
/* F(X, IUSER, RUSER). */
typedef double (*qv_c05_fun_a)(const double* x, int* iuser, double* ruser);
/* The hook of F: (procedure, X, IUSER, RUSER). */
typedef double (*qv_c05_hook)(qv_proc f, const double* x, int* iuser, double* ruser);

double c05ayf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double c05adf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double c05auf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double c05agf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double c05awf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);
double c05ajf_fh_(qv_proc f, const double* x, int* iuser, double* ruser);

/* ---- zero in a bracket by reverse communication (C of 17, 10 used) ------ */
void c05azf_(double* x, double* y, const double* fx, const double* tolx, const int* ir, double* c, int* ind,
             int* ifail);
void c05azft_(double* x, double* y, const double* fx, const double* tolx, const int* ir, double* c, int* ind,
              char* errbuf, int* ierr, int errbuf_len);
void c05azfn_(double* x, double* y, const double* fx, const double* tolx, const int* ir, double* c, int* ind,
              char* errbuf, int* ierr, int errbuf_len);
/* c := a, fc := fa, d := e := b - a. */
void c05adzn_(const double* a, const double* fa, const double* b, double* c, double* fc, double* d, double* e);

/* ---- zero in a given interval ------------------------------------------- */
void c05ayf_(const double* a, const double* b, const double* eps, const double* eta, qv_c05_fun_a f, double* x,
             int* iuser, double* ruser, int* ifail);
void c05adf_(const double* a, const double* b, const double* eps, const double* eta, qv_c05_fun f, double* x,
             int* ifail);
void c05ayft_(const double* a, const double* b, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook,
              double* x, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void c05ayfn_(const double* a, const double* b, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook,
              double* x, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);

/* ---- interval search (C of 11) and zero from a starting point ------------ */
void c05avf_(double* x, const double* fx, double* h, const double* boundl, const double* boundu, double* y,
             double* c, int* ind, int* ifail);
void c05avft_(double* x, const double* fx, double* h, const double* boundl, const double* boundu, double* y,
              double* c, int* ind, char* errbuf, int* ierr, int errbuf_len);
void c05avfn_(double* x, const double* fx, double* h, const double* boundl, const double* boundu, double* y,
              double* c, int* ind, char* errbuf, int* ierr, int errbuf_len);
void c05auf_(double* x, const double* h, const double* eps, const double* eta, qv_c05_fun_a f, double* a, double* b,
             int* iuser, double* ruser, int* ifail);
void c05agf_(double* x, const double* h, const double* eps, const double* eta, qv_c05_fun f, double* a, double* b,
             int* ifail);
void c05auft_(double* x, const double* h, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook,
              double* a, double* b, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void c05aufn_(double* x, const double* h, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook,
              double* a, double* b, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);

/* ---- continuation method (C of 26) -------------------------------------- */
void c05axf_(double* x, const double* fx, const double* tol, const int* ir, const double* scal, double* c, int* ind,
             int* ifail);
void c05axft_(double* x, const double* fx, const double* tol, const int* ir, const double* scal, double* c,
              int* ind, char* errbuf, int* ierr, int errbuf_len);
void c05axfn_(double* x, const double* fx, const double* tol, const int* ir, const double* scal, double* c,
              int* ind, char* errbuf, int* ierr, int errbuf_len);
/* The next theta once a problem is solved, or the end: STATUS 0 go on, 1
 * failure to report by stage, 2 return at once. */
void c05axyn_(double* c, double* x, int* ierr, int* ind, char* errbuf, int* status, int errbuf_len);
/* The restart with a smaller initial theta step. */
void c05axzn_(double* c9, double* x, double* c4, double* c19, double* c5, double* c6, double* c7, double* c20,
              int* ierr, int* ind, char* errbuf, int* status, int errbuf_len);
void c05awf_(double* x, const double* eps, const double* eta, qv_c05_fun_a f, const int* nfmax, int* iuser,
             double* ruser, int* ifail);
void c05ajf_(double* x, const double* eps, const double* eta, qv_c05_fun f, const int* nfmax, int* ifail);
void c05awft_(double* x, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook, const int* nfmax,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void c05awfn_(double* x, const double* eps, const double* eta, qv_proc f, qv_c05_hook hook, const int* nfmax,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);

/* ---- Lambert W ------------------------------------------------------------ */
double c05baf_(const double* x, const int* branch, const qv_logical* offset, int* ifail);
double c05baft_(const double* x, const int* branch, const qv_logical* offset, char* errbuf, int* ierr,
                int errbuf_len);
double c05bafn_(const double* x, const int* branch, const qv_logical* offset, char* errbuf, int* ierr,
                int errbuf_len);
void c05bbf_(const int* branch, const qv_logical* offset, const qv_complex* z, qv_complex* w, double* resid,
             int* ifail);
void c05bbft_(const int* branch, const int* ioffset, const qv_complex* z, qv_complex* w, double* resid,
              char* errbuf, int* ierr, int errbuf_len);
void c05bbfn_(const int* branch, const int* ioffset, const qv_complex* z, qv_complex* w, double* resid,
              char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_C05_H */
