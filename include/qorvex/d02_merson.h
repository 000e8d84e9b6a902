/* qorvex: the older one-step engine for first-order systems y' = f(x, y):
 * the Runge-Kutta-Merson step, the step-end preparation, the engine with its
 * stages, the quintic interpolation over the last two steps, and the drivers
 * that stop where a component reaches a value (d02bgf) or where a function
 * g(x, y) changes sign (d02bhf).
 *
 * The engine keeps all its state in the caller's arrays (CTRL, WATCH, STEPK,
 * STATS, W, FIRST): it is re-entrant. W is column-major with leading
 * dimension LDW: column 1 f(X, Y); 2, 3 the solution and derivative at
 * STATS(4); 4, 5 the same at STATS(5); 6 the signed error estimate; K the
 * rounding marks; 7 weights, 8 floors, 9 watch values, 10 the values closest
 * to them, where the options use them. The derivative travels with its hook,
 * called with (FCN, N, x, y, f, IUSER, RUSER). */
#ifndef QORVEX_D02_MERSON_H
#define QORVEX_D02_MERSON_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- procedures --------------------------------------------------------- */
/* FCN(X, Y, F): F = f(X, Y). */
typedef void (*qv_d02bg_fcn)(const double* x, const double* y, double* f);
/* G(X, Y): the event function of d02bhf. */
typedef double (*qv_d02bh_g)(const double* x, const double* y);
/* The hook of FCN: (procedure, N, x, y, f, IUSER, RUSER). */
typedef void (*qv_d02m_fcnh)(qv_proc fcn, const int* n, const double* x, const double* y, double* f, int* iuser,
                             double* ruser);
/* The hook of G: (procedure, N, x, y, IUSER, RUSER). */
typedef double (*qv_d02m_gh)(qv_proc g, const int* n, const double* x, const double* y, int* iuser, double* ruser);

/* ---- Merson step and step-end preparation ------------------------------- */
/* One Merson step of length H from (X, Y), column 1 holding f(X, Y). */
void d02yazn_(const double* x, const double* h, const int* n, double* y, qv_proc fcn, qv_d02m_fcnh fcnh, double* w,
              const int* ldw, const int* k, int* iuser, double* ruser);
/* Shortens H to end at XEND (unless KHIST = -1) and moves the history
 * columns 2, 3 into 4, 5. */
void d02paun_(const int* n, const double* x, const double* xend, const int* khist, const double* xold, double* h,
              double* ratio, int* last, double* w, const int* ldw);
/* The signed overshoot of X + H past XEND, snapped near XEND. */
double d02payn_(const double* x, const double* h, const double* xend);
/* V, stored: the value rounded to a double. */
double d02pazn_(const double* v);

/* ---- engine ------------------------------------------------------------- */
void d02paxn_(double* x, const double* xend, const int* n, double* y, double* ctrl, const double* tol, qv_proc fcn,
              qv_d02m_fcnh fcnh, double* watch, double* stepk, double* stats, double* w, const int* ldw,
              const int* ncw, int* iuser, double* ruser, int* first, int* ierr);
/* Effective step bounds and the start derivative. QUICK nonzero: nothing.
 * BUDGET nonzero: an evaluation is counted against WATCH(1). Sets CTRL(1)
 * = -16 and IERR = 1 for HMAX within HMIN. */
void d02pawn_(const double* x, const double* xend, const int* n, const double* y, double* ctrl, const double* mode,
              qv_proc fcn, qv_d02m_fcnh fcnh, double* watch, double* stats, double* w, int* iuser, double* ruser,
              const int* quick, const int* budget, int* ierr);
/* The output-point stage: DONE = 1 when the call ends here (CTRL(1) the
 * status, or an argument error with IERR = 1); else d02pawn has run and the
 * integration goes on. */
void d02pavn_(const double* x, const double* xend, const int* n, const double* y, double* ctrl, const double* mode,
              qv_proc fcn, qv_d02m_fcnh fcnh, double* watch, double* stats, double* w, int* iuser, double* ruser,
              const int* quick, const int* budget, int* done, int* ierr);

/* ---- interpolation over the last two steps ------------------------------ */
void d02xazn_(const double* xi, const double* x, const double* stats, const int* n, const double* y, const double* w,
              const int* ldw, double* yi, int* ierr);
void d02xbzn_(const double* xi, const double* x, const double* stats, const int* n, const double* y, const double* w,
              const int* ldw, const int* m, double* yi, int* ierr);

/* ---- integration to a component value ----------------------------------- */
void d02bgf_(double* x, const double* xend, const int* n, double* y, double* tol, const double* hmax, const int* m,
             const double* val, qv_d02bg_fcn fcn, double* w, int* ifail);
void d02bgft_(const int* sorder, double* x, const double* xend, const int* n, double* y, double* tol,
              const double* hmax, const int* m, const double* val, qv_proc fcn, qv_d02m_fcnh fcnh, double* w,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d02bgfn_(double* x, const double* xend, const int* n, double* y, double* tol, const double* hmax, const int* m,
              const double* val, qv_proc fcn, qv_d02m_fcnh fcnh, double* w, int* iuser, double* ruser, char* errbuf,
              int* ierr, int errbuf_len);
void d02bgf_fcnh_(qv_proc fcn, const int* n, const double* x, const double* y, double* f, int* iuser, double* ruser);

/* ---- integration to a sign change of g ---------------------------------- */
void d02bhf_(double* x, const double* xend, const int* n, double* y, double* tol, const int* irelab,
             const double* hmax, qv_d02bg_fcn fcn, qv_d02bh_g g, double* w, int* ifail);
void d02bhft_(const int* sorder, double* x, const double* xend, const int* n, double* y, double* tol,
              const int* irelab, const double* hmax, qv_proc fcn, qv_d02m_fcnh fcnh, qv_proc g, qv_d02m_gh gh,
              double* w, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d02bhfn_(double* x, const double* xend, const int* n, double* y, double* tol, const int* irelab,
              const double* hmax, qv_proc fcn, qv_d02m_fcnh fcnh, qv_proc g, qv_d02m_gh gh, double* w, int* iuser,
              double* ruser, char* errbuf, int* ierr, int errbuf_len);
void d02bhf_fcnh_(qv_proc fcn, const int* n, const double* x, const double* y, double* f, int* iuser, double* ruser);
double d02bhf_gh_(qv_proc g, const int* n, const double* x, const double* y, int* iuser, double* ruser);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_D02_MERSON_H */
