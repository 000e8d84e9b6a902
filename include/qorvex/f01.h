/* qorvex: chapter f01, storage conversions and matrix arithmetic: one
 * triangle between full, packed and rectangular full packed (RFP) storage,
 * also under the published LAPACK names; triangular and band matrices
 * between full and packed or band storage; sums of optionally transposed
 * matrices, products with overwriting and in-place transposition; the
 * exponential and other functions of symmetric and Hermitian matrices.
 *
 * The conversions report in INFO (LAPACK style); their trace layers take
 * CALL_VENDOR and SORDER first. The other user routines have IFAIL, their
 * trace layers SORDER first where they take it, and their engines ERRBUF and
 * the error number last (ERRBUF's length hidden). Hidden lengths follow in
 * the order of the character arguments. */
#ifndef QORVEX_F01_H
#define QORVEX_F01_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- full <-> rectangular full packed ------------------------------------- */
void f01vef_(const char* transr, const char* uplo, const int* n, const double* a, const int* lda, double* arf,
             int* info, int transr_len, int uplo_len);
void f01veft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const double* a, const int* lda, double* arf, int* info, int transr_len, int uplo_len);
void f01vefn_(const char* transr, const char* uplo, const int* n, const double* a, const int* lda, double* arf,
              int* info, int transr_len, int uplo_len);
void dtrttf_(const char* transr, const char* uplo, const int* n, const double* a, const int* lda, double* arf,
             int* info, int transr_len, int uplo_len);
void f01vff_(const char* transr, const char* uplo, const int* n, const qv_complex* a, const int* lda,
             qv_complex* arf, int* info, int transr_len, int uplo_len);
void f01vfft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const qv_complex* a, const int* lda, qv_complex* arf, int* info, int transr_len, int uplo_len);
void f01vffn_(const char* transr, const char* uplo, const int* n, const qv_complex* a, const int* lda,
              qv_complex* arf, int* info, int transr_len, int uplo_len);
void ztrttf_(const char* transr, const char* uplo, const int* n, const qv_complex* a, const int* lda,
             qv_complex* arf, int* info, int transr_len, int uplo_len);
void f01vgf_(const char* transr, const char* uplo, const int* n, const double* arf, double* a, const int* lda,
             int* info, int transr_len, int uplo_len);
void f01vgft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const double* arf, double* a, const int* lda, int* info, int transr_len, int uplo_len);
void f01vgfn_(const char* transr, const char* uplo, const int* n, const double* arf, double* a, const int* lda,
              int* info, int transr_len, int uplo_len);
void dtfttr_(const char* transr, const char* uplo, const int* n, const double* arf, double* a, const int* lda,
             int* info, int transr_len, int uplo_len);
void f01vhf_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* a,
             const int* lda, int* info, int transr_len, int uplo_len);
void f01vhft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const qv_complex* arf, qv_complex* a, const int* lda, int* info, int transr_len, int uplo_len);
void f01vhfn_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* a,
              const int* lda, int* info, int transr_len, int uplo_len);
void ztfttr_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* a,
             const int* lda, int* info, int transr_len, int uplo_len);

/* ---- packed <-> rectangular full packed ------------------------------------- */
void f01vjf_(const char* transr, const char* uplo, const int* n, const double* ap, double* arf, int* info,
             int transr_len, int uplo_len);
void f01vjft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const double* ap, double* arf, int* info, int transr_len, int uplo_len);
void f01vjfn_(const char* transr, const char* uplo, const int* n, const double* ap, double* arf, int* info,
              int transr_len, int uplo_len);
void dtpttf_(const char* transr, const char* uplo, const int* n, const double* ap, double* arf, int* info,
             int transr_len, int uplo_len);
void f01vkf_(const char* transr, const char* uplo, const int* n, const qv_complex* ap, qv_complex* arf, int* info,
             int transr_len, int uplo_len);
void f01vkft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const qv_complex* ap, qv_complex* arf, int* info, int transr_len, int uplo_len);
void f01vkfn_(const char* transr, const char* uplo, const int* n, const qv_complex* ap, qv_complex* arf, int* info,
              int transr_len, int uplo_len);
void ztpttf_(const char* transr, const char* uplo, const int* n, const qv_complex* ap, qv_complex* arf, int* info,
             int transr_len, int uplo_len);
void f01vlf_(const char* transr, const char* uplo, const int* n, const double* arf, double* ap, int* info,
             int transr_len, int uplo_len);
void f01vlft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const double* arf, double* ap, int* info, int transr_len, int uplo_len);
void f01vlfn_(const char* transr, const char* uplo, const int* n, const double* arf, double* ap, int* info,
              int transr_len, int uplo_len);
void dtfttp_(const char* transr, const char* uplo, const int* n, const double* arf, double* ap, int* info,
             int transr_len, int uplo_len);
void f01vmf_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* ap, int* info,
             int transr_len, int uplo_len);
void f01vmft_(const qv_logical* call_vendor, const int* sorder, const char* transr, const char* uplo, const int* n,
              const qv_complex* arf, qv_complex* ap, int* info, int transr_len, int uplo_len);
void f01vmfn_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* ap, int* info,
              int transr_len, int uplo_len);
void ztfttp_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* ap, int* info,
             int transr_len, int uplo_len);

/* ---- full <-> packed ---------------------------------------------------------- */
void f01vaf_(const char* uplo, const int* n, const double* a, const int* lda, double* ap, int* info, int uplo_len);
void f01vaft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* a,
              const int* lda, double* ap, int* info, int uplo_len);
void f01vafn_(const char* uplo, const int* n, const double* a, const int* lda, double* ap, int* info, int uplo_len);
void dtrttp_(const char* uplo, const int* n, const double* a, const int* lda, double* ap, int* info, int uplo_len);
void f01vbf_(const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* ap, int* info,
             int uplo_len);
void f01vbft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* a,
              const int* lda, qv_complex* ap, int* info, int uplo_len);
void f01vbfn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* ap, int* info,
              int uplo_len);
void ztrttp_(const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* ap, int* info,
             int uplo_len);
void f01vcf_(const char* uplo, const int* n, const double* ap, double* a, const int* lda, int* info, int uplo_len);
void f01vcft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const double* ap,
              double* a, const int* lda, int* info, int uplo_len);
void f01vcfn_(const char* uplo, const int* n, const double* ap, double* a, const int* lda, int* info, int uplo_len);
void dtpttr_(const char* uplo, const int* n, const double* ap, double* a, const int* lda, int* info, int uplo_len);
void f01vdf_(const char* uplo, const int* n, const qv_complex* ap, qv_complex* a, const int* lda, int* info,
             int uplo_len);
void f01vdft_(const qv_logical* call_vendor, const int* sorder, const char* uplo, const int* n, const qv_complex* ap,
              qv_complex* a, const int* lda, int* info, int uplo_len);
void f01vdfn_(const char* uplo, const int* n, const qv_complex* ap, qv_complex* a, const int* lda, int* info,
              int uplo_len);
void ztpttr_(const char* uplo, const int* n, const qv_complex* ap, qv_complex* a, const int* lda, int* info,
             int uplo_len);

/* ---- triangular matrices full <-> packed, band matrices full <-> band ------- */
void f01zaf_(const char* job, const char* uplo, const char* diag, const int* n, double* a, const int* lda,
             double* b, int* ifail, int job_len, int uplo_len, int diag_len);
void f01zaft_(const int* sorder, const char* job, const char* uplo, const char* diag, const int* n, double* a,
              const int* lda, double* b, char* errbuf, int* ierr, int job_len, int uplo_len, int diag_len,
              int errbuf_len);
void f01zafn_(const char* job, const char* uplo, const char* diag, const int* n, double* a, const int* lda,
              double* b, char* errbuf, int* ierr, int job_len, int uplo_len, int diag_len, int errbuf_len);
void f01zbf_(const char* job, const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda,
             qv_complex* b, int* ifail, int job_len, int uplo_len, int diag_len);
void f01zbft_(const int* sorder, const char* job, const char* uplo, const char* diag, const int* n, qv_complex* a,
              const int* lda, qv_complex* b, char* errbuf, int* ierr, int job_len, int uplo_len, int diag_len,
              int errbuf_len);
void f01zbfn_(const char* job, const char* uplo, const char* diag, const int* n, qv_complex* a, const int* lda,
              qv_complex* b, char* errbuf, int* ierr, int job_len, int uplo_len, int diag_len, int errbuf_len);
void f01zcf_(const char* job, const int* m, const int* n, const int* kl, const int* ku, double* a, const int* lda,
             double* b, const int* ldb, int* ifail, int job_len);
void f01zcft_(const int* sorder, const char* job, const int* m, const int* n, const int* kl, const int* ku, double* a,
              const int* lda, double* b, const int* ldb, char* errbuf, int* ierr, int job_len, int errbuf_len);
void f01zcfn_(const char* job, const int* m, const int* n, const int* kl, const int* ku, double* a, const int* lda,
              double* b, const int* ldb, char* errbuf, int* ierr, int job_len, int errbuf_len);
void f01zdf_(const char* job, const int* m, const int* n, const int* kl, const int* ku, qv_complex* a,
             const int* lda, qv_complex* b, const int* ldb, int* ifail, int job_len);
void f01zdft_(const int* sorder, const char* job, const int* m, const int* n, const int* kl, const int* ku,
              qv_complex* a, const int* lda, qv_complex* b, const int* ldb, char* errbuf, int* ierr, int job_len,
              int errbuf_len);
void f01zdfn_(const char* job, const int* m, const int* n, const int* kl, const int* ku, qv_complex* a,
              const int* lda, qv_complex* b, const int* ldb, char* errbuf, int* ierr, int job_len, int errbuf_len);

/* ---- matrix arithmetic -------------------------------------------------------- */
/* C := ALPHA op(A) + BETA op(B). */
void f01ctf_(const char* transa, const char* transb, const int* m, const int* n, const double* alpha,
             const double* a, const int* lda, const double* beta, const double* b, const int* ldb, double* c,
             const int* ldc, int* ifail, int transa_len, int transb_len);
void f01ctft_(const int* sorder, const char* transa, const char* transb, const int* m, const int* n,
              const double* alpha, const double* a, const int* lda, const double* beta, const double* b,
              const int* ldb, double* c, const int* ldc, char* errbuf, int* ierr, int transa_len, int transb_len,
              int errbuf_len);
void f01ctfn_(const char* transa, const char* transb, const int* m, const int* n, const double* alpha,
              const double* a, const int* lda, const double* beta, const double* b, const int* ldb, double* c,
              const int* ldc, char* errbuf, int* ierr, int transa_len, int transb_len, int errbuf_len);
void f01cwf_(const char* transa, const char* transb, const int* m, const int* n, const qv_complex* alpha,
             const qv_complex* a, const int* lda, const qv_complex* beta, const qv_complex* b, const int* ldb,
             qv_complex* c, const int* ldc, int* ifail, int transa_len, int transb_len);
void f01cwft_(const int* sorder, const char* transa, const char* transb, const int* m, const int* n,
              const qv_complex* alpha, const qv_complex* a, const int* lda, const qv_complex* beta,
              const qv_complex* b, const int* ldb, qv_complex* c, const int* ldc, char* errbuf, int* ierr,
              int transa_len, int transb_len, int errbuf_len);
void f01cwfn_(const char* transa, const char* transb, const int* m, const int* n, const qv_complex* alpha,
              const qv_complex* a, const int* lda, const qv_complex* beta, const qv_complex* b, const int* ldb,
              qv_complex* c, const int* ldc, char* errbuf, int* ierr, int transa_len, int transb_len,
              int errbuf_len);
/* The product B C into A (OPT 1), over B (OPT 2) or over C (OPT 3). */
void f01ckf_(double* a, double* b, double* c, const int* n, const int* p, const int* m, double* z, const int* iz,
             const int* opt, int* ifail);
void f01ckft_(const int* sorder, double* a, double* b, double* c, const int* n, const int* p, const int* m, double* z,
              const int* iz, const int* opt, char* errbuf, int* ierr, int errbuf_len);
void f01ckfn_(double* a, double* b, double* c, const int* n, const int* p, const int* m, double* z, const int* iz,
              const int* opt, char* errbuf, int* ierr, int errbuf_len);
/* y := y + A x, without checks. */
void f01ckzn_(const double* a, const int* lda, const int* m, const int* n, const double* x, const int* incx,
              double* y);
/* In-place transposition of an M by N matrix. */
void f01crf_(double* a, const int* m, const int* n, const int* mn, int* move, const int* lmove, int* ifail);
void f01crft_(double* a, const int* m, const int* n, const int* mn, int* move, const int* lmove, char* errbuf,
              int* ierr, int errbuf_len);
void f01crfn_(double* a, const int* m, const int* n, const int* mn, int* move, const int* lmove, char* errbuf,
              int* ierr, int errbuf_len);

/* ---- the matrix exponential ----------------------------------------------------- */
void f01ecf_(const int* n, double* a, const int* lda, int* ifail);
void f01ecft_(const int* sorder, const int* n, double* a, const int* lda, char* errbuf, int* ierr, int errbuf_len);
void f01ecfn_(const int* n, double* a, const int* lda, char* errbuf, int* ierr, int errbuf_len);
void f01fcf_(const int* n, qv_complex* a, const int* lda, int* ifail);
void f01fcft_(const int* sorder, const int* n, qv_complex* a, const int* lda, char* errbuf, int* ierr,
              int errbuf_len);
void f01fcfn_(const int* n, qv_complex* a, const int* lda, char* errbuf, int* ierr, int errbuf_len);
/* The Pade approximant of degree M (3, 5, 7, 9, 13) over A, W1, W2 N by N, IPIV N. */
void f01ecyn_(const int* n, const int* m, double* a, const int* lda, double* w1, double* w2, int* ipiv, char* errbuf,
              int* ierr, int errbuf_len);
void f01fcyn_(const int* n, const int* m, qv_complex* a, const int* lda, qv_complex* w1, qv_complex* w2, int* ipiv,
              char* errbuf, int* ierr, int errbuf_len);
/* The Pade coefficients b_0..b_M, and the norm thresholds of the degrees. */
void f01ecxn_(const int* m, double* coefficients);
void f01eczn_(const int* count, const int* degrees, double* thresholds);

/* ---- functions of symmetric and Hermitian matrices ------------------------------ */
/* The caller's function: FX(i) = f(X(i)), i = 1..N; IFLAG nonzero stops. */
typedef void (*qv_f01_fun)(int* iflag, const int* n, const double* x, double* fx, int* iuser, double* ruser);
/* Its hook: (procedure, IFLAG, N, X, FX, IUSER, RUSER). */
typedef void (*qv_f01_fun_hook)(qv_proc f, int* iflag, const int* n, const double* x, double* fx, int* iuser,
                                double* ruser);
void f01edf_(const char* uplo, const int* n, double* a, const int* lda, int* ifail, int uplo_len);
void f01edft_(const int* sorder, const char* uplo, const int* n, double* a, const int* lda, char* errbuf, int* ierr,
              int uplo_len, int errbuf_len);
void f01edfn_(const char* uplo, const int* n, double* a, const int* lda, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len);
void f01fdf_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* ifail, int uplo_len);
void f01fdft_(const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, char* errbuf,
              int* ierr, int uplo_len, int errbuf_len);
void f01fdfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len);
void f01eff_fh_(qv_proc f, int* iflag, const int* n, const double* x, double* fx, int* iuser, double* ruser);
void f01eff_(const char* uplo, const int* n, double* a, const int* lda, qv_f01_fun f, int* iuser, double* ruser,
             int* iflag, int* ifail, int uplo_len);
void f01efft_(const int* sorder, const char* uplo, const int* n, double* a, const int* lda, qv_proc f,
              qv_f01_fun_hook fh, int* iuser, double* ruser, int* iflag, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len);
void f01effn_(const int* sorder, const char* uplo, const int* n, double* a, const int* lda, qv_proc f,
              qv_f01_fun_hook fh, int* iuser, double* ruser, int* iflag, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len);
void f01fff_fh_(qv_proc f, int* iflag, const int* n, const double* x, double* fx, int* iuser, double* ruser);
void f01fff_(const char* uplo, const int* n, qv_complex* a, const int* lda, qv_f01_fun f, int* iuser, double* ruser,
             int* iflag, int* ifail, int uplo_len);
void f01ffft_(const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, qv_proc f,
              qv_f01_fun_hook fh, int* iuser, double* ruser, int* iflag, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len);
void f01fffn_(const int* sorder, const char* uplo, const int* n, qv_complex* a, const int* lda, qv_proc f,
              qv_f01_fun_hook fh, int* iuser, double* ruser, int* iflag, char* errbuf, int* ierr, int uplo_len,
              int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_F01_H */
