/* qorvex: one-call dense linear-equation drivers.
 *
 * The expert drivers solve A X = B and return RCOND, an estimate of the
 * reciprocal 1-norm condition number, and the error bound ERRBND. Each user
 * routine f04??f has its trace layer f04??ft (SORDER first) and its engine
 * f04??fn (ERRBUF and the error number last, then the hidden lengths).
 * The refinement drivers solve with the Crout LU factor or the
 * reciprocal-diagonal Cholesky factor and refine the solution with
 * residuals accumulated in doubled precision. */
#ifndef QORVEX_F04_H
#define QORVEX_F04_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- f04baf: general, LU with partial pivoting */
void f04baf_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail);
void f04baft_(const int* sorder, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);
void f04bafn_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);

/* ---- f04bbf: band LU */
void f04bbf_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail);
void f04bbft_(const int* sorder, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);
void f04bbfn_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);

/* ---- f04bcf: tridiagonal LU */
void f04bcf_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* du2, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail);
void f04bcft_(const int* sorder, const int* n, const int* nrhs, double* dl, double* d, double* du, double* du2, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);
void f04bcfn_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* du2, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);

/* ---- f04caf: general, LU with partial pivoting */
void f04caf_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail);
void f04caft_(const int* sorder, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);
void f04cafn_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);

/* ---- f04cbf: band LU */
void f04cbf_(const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail);
void f04cbft_(const int* sorder, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);
void f04cbfn_(const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);

/* ---- f04ccf: tridiagonal LU */
void f04ccf_(const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail);
void f04ccft_(const int* sorder, const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);
void f04ccfn_(const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);

/* ---- f04bhf: symmetric/Hermitian indefinite, full storage */
void f04bhf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04bhft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04bhfn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04bjf: symmetric/Hermitian indefinite, packed */
void f04bjf_(const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04bjft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04bjfn_(const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04chf: symmetric/Hermitian indefinite, full storage */
void f04chf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04chft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04chfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04cjf: symmetric/Hermitian indefinite, packed */
void f04cjf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04cjft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04cjfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04dhf: symmetric/Hermitian indefinite, full storage */
void f04dhf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04dhft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04dhfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04djf: symmetric/Hermitian indefinite, packed */
void f04djf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04djft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04djfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04bdf: positive definite, full storage */
void f04bdf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04bdft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04bdfn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04bef: positive definite, packed */
void f04bef_(const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04beft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04befn_(const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04bff: positive definite, band */
void f04bff_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04bfft_(const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04bffn_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04bgf: positive definite, tridiagonal */
void f04bgf_(const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, double* rcond, double* errbnd, int* ifail);
void f04bgft_(const int* sorder, const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);
void f04bgfn_(const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);

/* ---- f04cdf: positive definite, full storage */
void f04cdf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04cdft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04cdfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04cef: positive definite, packed */
void f04cef_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04ceft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04cefn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04cff: positive definite, band */
void f04cff_(const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len);
void f04cfft_(const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);
void f04cffn_(const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int uplo_len, int errbuf_len);

/* ---- f04cgf: positive definite, tridiagonal */
void f04cgf_(const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail);
void f04cgft_(const int* sorder, const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);
void f04cgfn_(const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len);

/* ---- refinement after the Crout LU factorisation (real pivot vector P) */
void f04ajf_(const int* n, const int* ir, const double* a, const int* lda, const double* p, double* b, const int* ldb);
void f04ajft_(const int* sorder, const int* n, const int* ir, const double* a, const int* lda, const double* p,
              double* b, const int* ldb, char* errbuf, int* ierr, int errbuf_len);
void f04ajfn_(const int* n, const int* ir, const double* a, const int* lda, const double* p, double* b,
              const int* ldb, char* errbuf, int* ierr, int errbuf_len);
void f04ahf_(const int* n, const int* ir, const double* a, const int* lda, const double* aa, const int* ldaa,
             const double* p, const double* b, const int* ldb, const double* eps, double* x, const int* ldx,
             double* bb, const int* ldbb, int* k, int* ifail);
void f04ahft_(const int* sorder, const int* n, const int* ir, const double* a, const int* lda, const double* aa,
              const int* ldaa, const double* p, const double* b, const int* ldb, const double* eps, double* x,
              const int* ldx, double* bb, const int* ldbb, int* k, char* errbuf, int* ierr, int errbuf_len);
void f04ahfn_(const int* n, const int* ir, const double* a, const int* lda, const double* aa, const int* ldaa,
              const double* p, const double* b, const int* ldb, const double* eps, double* x, const int* ldx,
              double* bb, const int* ldbb, int* k, char* errbuf, int* ierr, int errbuf_len);

/* ---- general systems with refinement */
void f04aef_(const double* a, const int* lda, const double* b, const int* ldb, const int* n, const int* m, double* c,
             const int* ldc, double* wkspce, double* aa, const int* ldaa, double* bb, const int* ldbb, int* ifail);
void f04aeft_(const int* sorder, const double* a, const int* lda, const double* b, const int* ldb, const int* n,
              const int* m, double* c, const int* ldc, double* wkspce, double* aa, const int* ldaa, double* bb,
              const int* ldbb, char* errbuf, int* ierr, int errbuf_len);
void f04aefn_(const double* a, const int* lda, const double* b, const int* ldb, const int* n, const int* m, double* c,
              const int* ldc, double* wkspce, double* aa, const int* ldaa, double* bb, const int* ldbb, char* errbuf,
              int* ierr, int errbuf_len);
void f04atf_(const double* a, const int* lda, const double* b, const int* n, double* c, double* aa, const int* ldaa,
             double* wks1, double* wks2, int* ifail);
void f04atft_(const int* sorder, const double* a, const int* lda, const double* b, const int* n, double* c,
              double* aa, const int* ldaa, double* wks1, double* wks2, char* errbuf, int* ierr, int errbuf_len);
void f04atfn_(const double* a, const int* lda, const double* b, const int* n, double* c, double* aa, const int* ldaa,
              double* wks1, double* wks2, char* errbuf, int* ierr, int errbuf_len);

/* ---- refinement after the reciprocal-diagonal Cholesky factorisation */
void f04agf_(const int* n, const int* ir, double* a, const int* lda, double* p, const double* b, const int* ldb,
             double* x, const int* ldx);
void f04agft_(const int* sorder, const int* aliasing, const int* n, const int* ir, double* a, const int* lda,
              double* p, const double* b, const int* ldb, double* x, const int* ldx, char* errbuf, int* ierr,
              int errbuf_len);
void f04agfn_(const int* aliasing, const int* n, const int* ir, double* a, const int* lda, double* p,
              const double* b, const int* ldb, double* x, const int* ldx, char* errbuf, int* ierr, int errbuf_len);
void f04agzn_(const double* a, const int* lda, const int* n, const double* p, double* b);
void f04aff_(const int* n, const int* ir, double* a, const int* lda, double* p, const double* b, const int* ldb,
             const double* eps, double* x, const int* ldx, double* bb, const int* ldbb, int* k, int* ifail);
void f04afft_(const int* sorder, const int* n, const int* ir, double* a, const int* lda, double* p, const double* b,
              const int* ldb, const double* eps, double* x, const int* ldx, double* bb, const int* ldbb, int* k,
              char* errbuf, int* ierr, int errbuf_len);
void f04affn_(const int* n, const int* ir, double* a, const int* lda, double* p, const double* b, const int* ldb,
              const double* eps, double* x, const int* ldx, double* bb, const int* ldbb, int* k, char* errbuf,
              int* ierr, int errbuf_len);

/* ---- symmetric positive-definite systems with refinement */
void f04abf_(double* a, const int* lda, const double* b, const int* ldb, const int* n, const int* m, double* c,
             const int* ldc, double* wkspce, double* bb, const int* ldbb, int* ifail);
void f04abft_(const int* sorder, double* a, const int* lda, const double* b, const int* ldb, const int* n,
              const int* m, double* c, const int* ldc, double* wkspce, double* bb, const int* ldbb, char* errbuf,
              int* ierr, int errbuf_len);
void f04abfn_(double* a, const int* lda, const double* b, const int* ldb, const int* n, const int* m, double* c,
              const int* ldc, double* wkspce, double* bb, const int* ldbb, char* errbuf, int* ierr, int errbuf_len);
void f04asf_(double* a, const int* lda, const double* b, const int* n, double* c, double* wk1, double* wk2,
             int* ifail);
void f04asft_(const int* sorder, double* a, const int* lda, const double* b, const int* n, double* c, double* wk1,
              double* wk2, char* errbuf, int* ierr, int errbuf_len);
void f04asfn_(double* a, const int* lda, const double* b, const int* n, double* c, double* wk1, double* wk2,
              char* errbuf, int* ierr, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif
