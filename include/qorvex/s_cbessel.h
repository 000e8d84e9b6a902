/* qorvex: Bessel and Airy functions of complex argument (Amos's method):
 * J of complex argument (s17de), Ai and Ai' (s17dg), Bi and Bi' (s17dh),
 * and the kernels the whole complex family shares.
 *
 * User routines take FNU, Z, N, SCAL, CY, NZ, IFAIL (J) or DERIV, Z, SCAL,
 * the result, NZ (Ai only) and IFAIL, with the hidden lengths of the
 * character arguments last; below the entry ERRBUF (200 characters) and the
 * error number, ERRBUF's length last. The engines return the error number.
 *
 * Kernels take the argument Z (Re Z >= 0 unless stated), the order FNU,
 * KSCAL (1 unscaled, 2 scaled), the count N, the results and the result code
 * NW (a count of underflowed members, -1 overflow, -2 termination not met,
 * -3 complex exponential failed), then the machine quantities by address in
 * the order ZLARGE, FNUBIG, TOL, EXPLIM, EXPSCL (each only where used).
 * Included by qorvex.h. */
#ifndef QORVEX_S_CBESSEL_H
#define QORVEX_S_CBESSEL_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- user routines ----------------------------------------------------------- */
void s17def_(const double* fnu, const qv_complex* z, const int* n, const char* scal, qv_complex* cy, int* nz,
             int* ifail, int scal_len);
void s17deft_(const double* fnu, const qv_complex* z, const int* n, const char* scal, qv_complex* cy, int* nz,
              char* errbuf, int* ierr, int scal_len, int errbuf_len);
int s17defn_(const double* fnu, const qv_complex* z, const int* n, const char* scal, qv_complex* cy, int* nz,
             char* errbuf, int* ierr, int scal_len, int errbuf_len);

void s17dgf_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* ai, int* nz, int* ifail,
             int deriv_len, int scal_len);
void s17dgft_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* ai, int* nz, char* errbuf,
              int* ierr, int deriv_len, int scal_len, int errbuf_len);
int s17dgfn_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* ai, int* nz, char* errbuf,
             int* ierr, int deriv_len, int scal_len, int errbuf_len);

void s17dhf_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* bi, int* ifail, int deriv_len,
             int scal_len);
void s17dhft_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* bi, char* errbuf, int* ierr,
              int deriv_len, int scal_len, int errbuf_len);
int s17dhfn_(const char* deriv, const qv_complex* z, const char* scal, qv_complex* bi, char* errbuf, int* ierr,
             int deriv_len, int scal_len, int errbuf_len);

/* ---- I-function dispatcher and normalisation --------------------------------- */
void s17dezn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* cy, int* nz,
              const double* zlarge, const double* fnubig, const double* tol, const double* explim,
              const double* expscl);
void s17desn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* cy, int* nw,
              qv_complex* cw, const double* tol, const double* explim, const double* expscl);
void s17dern_(const qv_complex* z, const double* fnu, const int* n, qv_complex* cy, const double* tol);

/* ---- uniform asymptotic expansions for large order --------------------------- */
void s17deyn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* y, int* nz,
              const int* nraise, int* nleft, const double* fnubig, const double* tol, const double* explim,
              const double* expscl);
void s17dexn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* y, int* nz,
              int* nleft, const double* fnubig, const double* tol, const double* explim, const double* expscl);
void s17detn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* y, int* nz,
              int* nleft, const double* fnubig, const double* tol, const double* explim, const double* expscl);
void s17devn_(const qv_complex* z, const double* fnu, const int* kscal, const int* iksel, const int* n,
              qv_complex* y, int* nw, const double* tol, const double* explim, const double* expscl);
/* TERMS: 16 complex elements; NTERMS 0 asks for a full computation. */
void s17dewn_(const qv_complex* z, const double* fnu, const int* iksel, const int* ipart, const double* tol,
              int* nterms, qv_complex* phi, qv_complex* elog, qv_complex* eroot, qv_complex* dsum,
              qv_complex* terms, const double* explim);
void s17deun_(const qv_complex* z, const double* fnu, const int* ipart, const double* tol, qv_complex* phi,
              qv_complex* aiarg, qv_complex* elog, qv_complex* eroot, qv_complex* aser, qv_complex* bser,
              const double* explim);

/* ---- K-function kernel and companions ----------------------------------------- */
void s17dgxn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* cy, int* nw,
              const double* tol, const double* explim, const double* expscl);
void s17dgwn_(const qv_complex* zd, const double* fnu, const int* n, qv_complex* cy, int* nw, const qv_complex* r,
              const double* ascle, const double* tol, const double* explim);
void s17dgun_(const qv_complex* z, qv_complex* csh, qv_complex* cch);
void s17dgvn_(const qv_complex* y, int* nz, const double* ascle, const double* tol);

/* ---- series, recurrence, asymptotic and continuation kernels ----------------- */
void s17dgrn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* cy, int* nw,
              const double* tol, const double* explim, const double* expscl);
void s17dgtn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* cy, int* nw,
              const double* tol);
void s17dgyn_(const qv_complex* z, const double* fnu, const int* kscal, const int* n, qv_complex* cy, int* nw,
              const double* zlarge, const double* tol, const double* explim, const double* expscl);
void s17dgzn_(const qv_complex* z, const double* fnu, const int* kscal, const int* mr, const int* n, qv_complex* cy,
              int* nw, const double* zlarge, const double* tol, const double* explim, const double* expscl);
void s17dgsn_(const qv_complex* zr, qv_complex* s1, qv_complex* s2, int* nz, const double* ascle,
              const double* expscl, int* iuf);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_S_CBESSEL_H */
