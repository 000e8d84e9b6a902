/* qorvex: one-step Runge-Kutta integration of first-order systems
 * y' = f(t, y): setup with a choice of three embedded pairs, step-by-step
 * integration and the step core with its first-step logic, stiffness
 * diagnosis and global-error assessment.
 *
 * The user routines share one process-wide saved state, which each entry
 * hands to its trace layer and engine as CWSAV (15 x 80 characters), LWSAV
 * (15 logicals), IWSAV (110 integers) and RWSAV (350 reals). Engines and
 * auxiliaries work only on the arrays they are given. F travels with its
 * hook (docs/ARCHITECTURE.md): the hook is called with (F, T, IWSAV, Y, YP,
 * IUSER, RUSER), IWSAV(1) being the number of equations. */
#ifndef QORVEX_D02_H
#define QORVEX_D02_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- procedures --------------------------------------------------------- */
/* F(T, Y, YP): YP = f(T, Y). */
typedef void (*qv_d02p_fun)(const double* t, const double* y, double* yp);
/* The hook of F: (procedure, T, IWSAV, Y, YP, IUSER, RUSER). */
typedef void (*qv_d02p_hook)(qv_proc f, const double* t, const int* iwsav, const double* y, double* yp, int* iuser,
                             double* ruser);

void d02pdf_fh_(qv_proc f, const double* t, const int* iwsav, const double* y, double* yp, int* iuser, double* ruser);

/* ---- setup -------------------------------------------------------------- */
void d02pvf_(const int* neq, const double* tstart, const double* ystart, const double* tend, const double* tol,
             const double* thres, const int* method, const char* task, const qv_logical* errass,
             const double* hstart, double* work, const int* lenwrk, int* ifail, int task_len);
void d02pvft_(const int* neq, const double* tstart, const double* ystart, const double* tend, const double* tol,
              const double* thres, const int* method, const char* task, const qv_logical* errass,
              const double* hstart, double* work, const int* lenwrk, char* cwsav, qv_logical* lwsav, int* iwsav,
              double* rwsav, char* errbuf, int* ierr, int task_len, int cwsav_len, int errbuf_len);
void d02pvfn_(const int* neq, const double* tstart, const double* ystart, const double* tend, const double* tol,
              const double* thres, const int* method, const char* task, const qv_logical* errass,
              const double* hstart, double* work, const int* lenwrk, char* cwsav, qv_logical* lwsav, int* iwsav,
              double* rwsav, char* errbuf, int* ierr, int task_len, int cwsav_len, int errbuf_len);

/* Machine constants of the save array: RWSAV(23), RWSAV(24) (d02pvxn), then
 * RWSAV(25..28) from them (d02pvyn). */
void d02pvxn_(double* eps, double* safe);
void d02pvyn_(const int* method, int* iwsav, double* rwsav);
/* The formula pair of METHOD and its constants; S stage columns, SEPARATE
 * (1: own interpolation and assessment stage areas), NVEC interpolation
 * vectors. */
void d02pvzn_(const int* method, int* s, int* separate, int* nvec, qv_logical* lwsav, int* iwsav, double* rwsav);
/* The call-state manager over IWSAV(101..107). */
void d02pdmn_(const int* ask, const char* name, int* state, int* iwsav101, int name_len);

/* ---- one step ----------------------------------------------------------- */
void d02pdf_(qv_d02p_fun f, double* tnow, double* ynow, double* ypnow, double* work, int* ifail);
void d02pdft_(qv_proc f, qv_d02p_hook hook, double* tnow, double* ynow, double* ypnow, double* work, int* iuser,
              double* ruser, char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr,
              int cwsav_len, int errbuf_len);
void d02pdfn_(qv_proc f, qv_d02p_hook hook, double* tnow, double* ynow, double* ypnow, double* work, int* iuser,
              double* ruser, char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr,
              int cwsav_len, int errbuf_len);

void d02pcf_fh_(qv_proc f, const double* t, const int* iwsav, const double* y, double* yp, int* iuser, double* ruser);
void d02pxf_fh_(qv_proc f, const double* t, const int* iwsav, const double* y, double* yp, int* iuser, double* ruser);

/* ---- integration to output points ---------------------------------------- */
void d02pcf_(qv_d02p_fun f, const double* twant, double* tgot, double* ygot, double* ypgot, double* ymax,
             double* work, int* ifail);
void d02pcft_(qv_proc f, qv_d02p_hook hook, const double* twant, double* tgot, double* ygot, double* ypgot,
              double* ymax, double* work, int* iuser, double* ruser, char* cwsav, qv_logical* lwsav, int* iwsav,
              double* rwsav, char* errbuf, int* ierr, int cwsav_len, int errbuf_len);
void d02pcfn_(qv_proc f, qv_d02p_hook hook, const double* twant, double* tgot, double* ygot, double* ypgot,
              double* ymax, double* work, int* iuser, double* ruser, char* cwsav, qv_logical* lwsav, int* iwsav,
              double* rwsav, char* errbuf, int* ierr, int cwsav_len, int errbuf_len);

/* ---- dense output --------------------------------------------------------- */
void d02pxf_(const double* twant, const char* reqest, const int* nwant, double* ywant, double* ypwant, qv_d02p_fun f,
             double* work, double* wrkint, const int* lenint, int* ifail, int reqest_len);
void d02pxft_(const double* twant, const char* reqest, const int* nwant, double* ywant, double* ypwant, qv_proc f,
              qv_d02p_hook hook, double* work, double* wrkint, const int* lenint, int* iuser, double* ruser,
              char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr, int reqest_len,
              int cwsav_len, int errbuf_len);
void d02pxfn_(const double* twant, const char* reqest, const int* nwant, double* ywant, double* ypwant, qv_proc f,
              qv_d02p_hook hook, double* work, double* wrkint, const int* lenint, int* iuser, double* ruser,
              char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr, int reqest_len,
              int cwsav_len, int errbuf_len);
/* Forms the interpolant's coefficients for components 1..NWANT (with the
 * extra stages of METHOD 2 when NEWSTEP is nonzero). */
void d02pxyn_(const int* nwant, const int* newstep, qv_proc f, qv_d02p_hook hook, double* work, double* wrkint,
              int* iuser, double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav);
/* Evaluates it at TWANT: WHAT 1 solution, 2 derivative, 3 both. */
void d02pxzn_(const double* twant, const int* what, const int* nwant, double* ywant, double* ypwant,
              const double* work, const double* wrkint, qv_logical* lwsav, int* iwsav, double* rwsav);

/* ---- end-point reset, statistics, global error ---------------------------- */
void d02pwf_(const double* tendnu, int* ifail);
void d02pwft_(const double* tendnu, char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf,
              int* ierr, int cwsav_len, int errbuf_len);
void d02pwfn_(const double* tendnu, char* cwsav, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf,
              int* ierr, int cwsav_len, int errbuf_len);
void d02pyf_(int* totfcn, int* stpcst, double* waste, int* stpsok, double* hnext, int* ifail);
void d02pyft_(int* totfcn, int* stpcst, double* waste, int* stpsok, double* hnext, char* cwsav, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* errbuf, int* ierr, int cwsav_len, int errbuf_len);
void d02pyfn_(int* totfcn, int* stpcst, double* waste, int* stpsok, double* hnext, char* cwsav, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* errbuf, int* ierr, int cwsav_len, int errbuf_len);
void d02pzf_(double* rmserr, double* errmax, double* terrmx, const double* work, int* ifail);
void d02pzft_(double* rmserr, double* errmax, double* terrmx, const double* work, char* cwsav, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* errbuf, int* ierr, int cwsav_len, int errbuf_len);
void d02pzfn_(double* rmserr, double* errmax, double* terrmx, const double* work, char* cwsav, qv_logical* lwsav,
              int* iwsav, double* rwsav, char* errbuf, int* ierr, int cwsav_len, int errbuf_len);

/* ---- integration with output points and event location -------------------- */
/* FCN(X, Y, F), OUTPUT(XSOL, Y), G(X, Y) of d02bjf; the a forms take N,
 * IUSER and RUSER as the hooks pass them. */
typedef void (*qv_d02bj_fcn)(const double* x, const double* y, double* f);
typedef void (*qv_d02bj_output)(double* xsol, const double* y);
typedef double (*qv_d02bj_g)(const double* x, const double* y);
typedef void (*qv_d02bj_fcn_a)(const double* x, const int* n, const double* y, double* f, int* iuser, double* ruser);
typedef void (*qv_d02bj_output_a)(double* xsol, const int* n, const double* y, int* iuser, double* ruser);
typedef double (*qv_d02bj_g_a)(const double* x, const int* n, const double* y, int* iuser, double* ruser);
typedef void (*qv_d02bj_fcnh)(qv_proc f, const double* x, const int* n, const double* y, double* fv, int* iuser,
                              double* ruser);
typedef void (*qv_d02bj_outputh)(qv_proc f, double* xsol, const int* n, const double* y, int* iuser, double* ruser);
typedef double (*qv_d02bj_gh)(qv_proc f, const double* x, const int* n, const double* y, int* iuser, double* ruser);

void d02bjf_fcnh_(qv_proc f, const double* x, const int* n, const double* y, double* fv, int* iuser, double* ruser);
void d02bjf_outputh_(qv_proc f, double* xsol, const int* n, const double* y, int* iuser, double* ruser);
double d02bjf_gh_(qv_proc f, const double* x, const int* n, const double* y, int* iuser, double* ruser);
void d02bja_fcnh_(qv_proc f, const double* x, const int* n, const double* y, double* fv, int* iuser, double* ruser);
void d02bja_outputh_(qv_proc f, double* xsol, const int* n, const double* y, int* iuser, double* ruser);
double d02bja_gh_(qv_proc f, const double* x, const int* n, const double* y, int* iuser, double* ruser);

void d02bjf_(double* x, const double* xend, const int* n, double* y, qv_d02bj_fcn fcn, const double* tol,
             const char* relabs, qv_d02bj_output output, qv_d02bj_g g, double* w, int* ifail, int relabs_len);
void d02bjft_(double* x, const double* xend, const int* n, double* y, qv_proc fcn, qv_d02bj_fcnh fcnh,
              const double* tol, const char* relabs, qv_proc output, qv_d02bj_outputh outputh, qv_proc g,
              qv_d02bj_gh gh, double* w, int* iuser, double* ruser, char* errbuf, int* ierr, int relabs_len,
              int errbuf_len);
void d02bjfn_(double* x, const double* xend, const int* n, double* y, qv_proc fcn, qv_d02bj_fcnh fcnh,
              const double* tol, const char* relabs, qv_proc output, qv_d02bj_outputh outputh, qv_proc g,
              qv_d02bj_gh gh, double* w, int* iuser, double* ruser, char* errbuf, int* ierr, int relabs_len,
              int errbuf_len);

/* The default routines: d02bjw returns, and d02bjx sets XSOL to, the
 * sentinel 0.141 times the largest finite number, which switches the event
 * function and the output off. */
double d02bjw_(const double* x, const double* y);
double d02bjwt_(const double* x, const int* n, const double* y, int* iuser, double* ruser);
double d02bjwn_(const double* x, const int* n, const double* y, int* iuser, double* ruser);
void d02bjx_(double* xsol, const double* y);
void d02bjxt_(double* xsol, const int* n, const double* y, int* iuser, double* ruser);
void d02bjxn_(double* xsol, const int* n, const double* y, int* iuser, double* ruser);

/* ---- step core and its auxiliaries --------------------------------------- */
/* DRIVER 0: YPNOW receives the derivative; 1: YPNOW is not touched. */
void d02pdnn_(const int* driver, qv_proc f, qv_d02p_hook hook, double* tnow, double* ynow, double* ypnow,
              double* work, int* iuser, double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf,
              int* ierr, int errbuf_len);
void d02pdzn_(qv_proc f, qv_d02p_hook hook, const int* hiwsav, const double* t, const double* y, const double* yp,
              double* stages, const double* tol, double* h, double* wt, double* ynew, double* errv, double* err,
              const qv_logical* main, const double* hmin, const double* thres, qv_logical* phase, int* iuser,
              double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav);
void d02pdyn_(const double* t, const double* y, const double* yp, const double* ts, const double* ys,
              const double* yps, double* h, double* wt, qv_logical* cut, qv_logical* lwsav, int* iwsav,
              double* rwsav);
void d02pdxn_(const int* hiwsav, const double* y, const double* yp, const double* h, const double* ys,
              const double* stages, const double* thres, double* err, const qv_logical* main, const double* wt,
              qv_logical* lwsav, int* iwsav, double* rwsav);
void d02pdwn_(qv_proc f, qv_d02p_hook hook, const int* hiwsav, const double* y, const double* tol, const double* wt,
              double* ys, double* yps, double* sums, double* ysnew, double* errv, double* stages, int* ierr,
              int* iuser, double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav);

/* ---- stiffness diagnosis ------------------------------------------------- */
void d02pdvn_(qv_proc f, qv_d02p_hook hook, const double* hbar, int* nrej, const qv_logical* toomany,
              const int* maxfcn, double* work, int* ierr, double* ratio, int* iuser, double* ruser, qv_logical* lwsav,
              int* iwsav, double* rwsav);
void d02pdun_(qv_proc f, qv_d02p_hook hook, const double* t, const double* y, const double* h, const double* hbar,
              const double* tend, const int* maxfcn, const double* wt, const double* yp, double* u0,
              qv_logical* unsure, qv_logical* stiff, double* u1, double* u2, double* u3, double* scratch, int* iuser,
              double* ruser, qv_logical* lwsav, int* iwsav, double* rwsav);
void d02pdtn_(const double* v, const double* hbar, const double* t, const double* y, qv_proc f, qv_d02p_hook hook,
              const double* yp, const double* wt, const double* scale, const double* vdotv, double* w,
              double* wdotw, double* scratch, int* iuser, double* ruser, qv_logical* lwsav, int* iwsav,
              double* rwsav);
void d02pdrn_(const double* wdotw, const double* vdotw, const double* vdotv, double* rho, double* r, double* root1,
              double* root2, qv_logical* real);
void d02pdsn_(const double* a, const double* b, double* root1, double* root2);
double d02pdqn_(const double* u, const double* w, const double* wt, const int* neq);

#ifdef __cplusplus
}
#endif
#endif
