/* qorvex: matrix printing (x04c, x04d, x04e). Included by qorvex.h.
 *
 * Entries print on the advisory unit. Engines take the line writer and its
 * hook first; x04cafn, x04cbfn, x04dafn and x04dbfn also take the output unit
 * NOUT, the others ask for the advisory unit themselves. Character lengths
 * follow the last ordinary argument in the order of the character arguments;
 * the line writer (a procedure) has none. */
#ifndef QORVEX_PRINT_H
#define QORVEX_PRINT_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Nonblank extent of a string (0, 0 when it is blank). */
void x04cbzn_(const char* s, int* first, int* last, int s_len);

/* ---- real general and trapezoidal matrices ------------------------------ */
void x04caf_(const char* matrix, const char* diag, const int* m, const int* n, const double* a, const int* lda,
             const char* title, int* ifail, int matrix_len, int diag_len, int title_len);
void x04caft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
              const char* diag, const int* m, const int* n, const double* a, const int* lda, const char* title,
              const int* nout, char* errbuf, int* ierr, int matrix_len, int diag_len, int title_len,
              int errbuf_len);
void x04cafn_(qv_line_writer writer, qv_line_writer_hook hook, const char* matrix, const char* diag, const int* m,
              const int* n, const double* a, const int* lda, const char* title, const int* nout, char* errbuf,
              int* ierr, int matrix_len, int diag_len, int title_len, int errbuf_len);
void x04cbf_(const char* matrix, const char* diag, const int* m, const int* n, const double* a, const int* lda,
             const char* form, const char* title, const char* labrow, const char* rlabs, const char* labcol,
             const char* clabs, const int* ncols, const int* indent, int* ifail, int matrix_len, int diag_len,
             int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len);
void x04cbft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
              const char* diag, const int* m, const int* n, const double* a, const int* lda, const char* form,
              const char* title, const char* labrow, const char* rlabs, const char* labcol, const char* clabs,
              const int* ncols, const int* indent, const int* nout, char* errbuf, int* ierr, int matrix_len,
              int diag_len, int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len,
              int clabs_len, int errbuf_len);
void x04cbfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* matrix, const char* diag, const int* m,
              const int* n, const double* a, const int* lda, const char* form, const char* title,
              const char* labrow, const char* rlabs, const char* labcol, const char* clabs, const int* ncols,
              const int* indent, const int* nout, char* errbuf, int* ierr, int matrix_len, int diag_len,
              int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len,
              int errbuf_len);

/* ---- real packed triangular matrices ------------------------------------ */
void x04ccf_(const char* uplo, const char* diag, const int* n, const double* a, const char* title, int* ifail,
             int uplo_len, int diag_len, int title_len);
void x04ccft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* uplo,
              const char* diag, const int* n, const double* a, const char* title, char* errbuf, int* ierr,
              int uplo_len, int diag_len, int title_len, int errbuf_len);
void x04ccfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* uplo, const char* diag, const int* n,
              const double* a, const char* title, char* errbuf, int* ierr, int uplo_len, int diag_len,
              int title_len, int errbuf_len);
void x04cdf_(const char* uplo, const char* diag, const int* n, const double* a, const char* form,
             const char* title, const char* labrow, const char* rlabs, const char* labcol, const char* clabs,
             const int* ncols, const int* indent, int* ifail, int uplo_len, int diag_len, int form_len,
             int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len);
void x04cdft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* uplo,
              const char* diag, const int* n, const double* a, const char* form, const char* title,
              const char* labrow, const char* rlabs, const char* labcol, const char* clabs, const int* ncols,
              const int* indent, char* errbuf, int* ierr, int uplo_len, int diag_len, int form_len, int title_len,
              int labrow_len, int rlabs_len, int labcol_len, int clabs_len, int errbuf_len);
void x04cdfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* uplo, const char* diag, const int* n,
              const double* a, const char* form, const char* title, const char* labrow, const char* rlabs,
              const char* labcol, const char* clabs, const int* ncols, const int* indent, char* errbuf, int* ierr,
              int uplo_len, int diag_len, int form_len, int title_len, int labrow_len, int rlabs_len,
              int labcol_len, int clabs_len, int errbuf_len);

/* ---- real band matrices -------------------------------------------------- */
void x04cef_(const int* m, const int* n, const int* kl, const int* ku, const double* a, const int* lda,
             const char* title, int* ifail, int title_len);
void x04ceft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n,
              const int* kl, const int* ku, const double* a, const int* lda, const char* title, char* errbuf,
              int* ierr, int title_len, int errbuf_len);
void x04cefn_(qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n, const int* kl,
              const int* ku, const double* a, const int* lda, const char* title, char* errbuf, int* ierr,
              int title_len, int errbuf_len);
void x04cff_(const int* m, const int* n, const int* kl, const int* ku, const double* a, const int* lda,
             const char* form, const char* title, const char* labrow, const char* rlabs, const char* labcol,
             const char* clabs, const int* ncols, const int* indent, int* ifail, int form_len, int title_len,
             int labrow_len, int rlabs_len, int labcol_len, int clabs_len);
void x04cfft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n,
              const int* kl, const int* ku, const double* a, const int* lda, const char* form, const char* title,
              const char* labrow, const char* rlabs, const char* labcol, const char* clabs, const int* ncols,
              const int* indent, char* errbuf, int* ierr, int form_len, int title_len, int labrow_len,
              int rlabs_len, int labcol_len, int clabs_len, int errbuf_len);
void x04cffn_(qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n, const int* kl,
              const int* ku, const double* a, const int* lda, const char* form, const char* title,
              const char* labrow, const char* rlabs, const char* labcol, const char* clabs, const int* ncols,
              const int* indent, char* errbuf, int* ierr, int form_len, int title_len, int labrow_len,
              int rlabs_len, int labcol_len, int clabs_len, int errbuf_len);

/* ---- complex general and trapezoidal matrices --------------------------- */
void x04daf_(const char* matrix, const char* diag, const int* m, const int* n, const qv_complex* a,
             const int* lda, const char* title, int* ifail, int matrix_len, int diag_len, int title_len);
void x04daft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
              const char* diag, const int* m, const int* n, const qv_complex* a, const int* lda,
              const char* title, const int* nout, char* errbuf, int* ierr, int matrix_len, int diag_len,
              int title_len, int errbuf_len);
void x04dafn_(qv_line_writer writer, qv_line_writer_hook hook, const char* matrix, const char* diag, const int* m,
              const int* n, const qv_complex* a, const int* lda, const char* title, const int* nout, char* errbuf,
              int* ierr, int matrix_len, int diag_len, int title_len, int errbuf_len);
void x04dbf_(const char* matrix, const char* diag, const int* m, const int* n, const qv_complex* a,
             const int* lda, const char* usefrm, const char* form, const char* title, const char* labrow,
             const char* rlabs, const char* labcol, const char* clabs, const int* ncols, const int* indent,
             int* ifail, int matrix_len, int diag_len, int usefrm_len, int form_len, int title_len, int labrow_len,
             int rlabs_len, int labcol_len, int clabs_len);
void x04dbft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
              const char* diag, const int* m, const int* n, const qv_complex* a, const int* lda,
              const char* usefrm, const char* form, const char* title, const char* labrow, const char* rlabs,
              const char* labcol, const char* clabs, const int* ncols, const int* indent, const int* nout,
              char* errbuf, int* ierr, int matrix_len, int diag_len, int usefrm_len, int form_len, int title_len,
              int labrow_len, int rlabs_len, int labcol_len, int clabs_len, int errbuf_len);
void x04dbfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* matrix, const char* diag, const int* m,
              const int* n, const qv_complex* a, const int* lda, const char* usefrm, const char* form,
              const char* title, const char* labrow, const char* rlabs, const char* labcol, const char* clabs,
              const int* ncols, const int* indent, const int* nout, char* errbuf, int* ierr, int matrix_len,
              int diag_len, int usefrm_len, int form_len, int title_len, int labrow_len, int rlabs_len,
              int labcol_len, int clabs_len, int errbuf_len);

/* ---- complex packed triangular matrices --------------------------------- */
void x04dcf_(const char* uplo, const char* diag, const int* n, const qv_complex* a, const char* title, int* ifail,
             int uplo_len, int diag_len, int title_len);
void x04dcft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* uplo,
              const char* diag, const int* n, const qv_complex* a, const char* title, char* errbuf, int* ierr,
              int uplo_len, int diag_len, int title_len, int errbuf_len);
void x04dcfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* uplo, const char* diag, const int* n,
              const qv_complex* a, const char* title, char* errbuf, int* ierr, int uplo_len, int diag_len,
              int title_len, int errbuf_len);
void x04ddf_(const char* uplo, const char* diag, const int* n, const qv_complex* a, const char* usefrm,
             const char* form, const char* title, const char* labrow, const char* rlabs, const char* labcol,
             const char* clabs, const int* ncols, const int* indent, int* ifail, int uplo_len, int diag_len,
             int usefrm_len, int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len,
             int clabs_len);
void x04ddft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* uplo,
              const char* diag, const int* n, const qv_complex* a, const char* usefrm, const char* form,
              const char* title, const char* labrow, const char* rlabs, const char* labcol, const char* clabs,
              const int* ncols, const int* indent, char* errbuf, int* ierr, int uplo_len, int diag_len,
              int usefrm_len, int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len,
              int clabs_len, int errbuf_len);
void x04ddfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* uplo, const char* diag, const int* n,
              const qv_complex* a, const char* usefrm, const char* form, const char* title, const char* labrow,
              const char* rlabs, const char* labcol, const char* clabs, const int* ncols, const int* indent,
              char* errbuf, int* ierr, int uplo_len, int diag_len, int usefrm_len, int form_len, int title_len,
              int labrow_len, int rlabs_len, int labcol_len, int clabs_len, int errbuf_len);

/* ---- complex band matrices ---------------------------------------------- */
void x04def_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* a, const int* lda,
             const char* title, int* ifail, int title_len);
void x04deft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n,
              const int* kl, const int* ku, const qv_complex* a, const int* lda, const char* title, char* errbuf,
              int* ierr, int title_len, int errbuf_len);
void x04defn_(qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n, const int* kl,
              const int* ku, const qv_complex* a, const int* lda, const char* title, char* errbuf, int* ierr,
              int title_len, int errbuf_len);
void x04dff_(const int* m, const int* n, const int* kl, const int* ku, const qv_complex* a, const int* lda,
             const char* usefrm, const char* form, const char* title, const char* labrow, const char* rlabs,
             const char* labcol, const char* clabs, const int* ncols, const int* indent, int* ifail,
             int usefrm_len, int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len,
             int clabs_len);
void x04dfft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n,
              const int* kl, const int* ku, const qv_complex* a, const int* lda, const char* usefrm,
              const char* form, const char* title, const char* labrow, const char* rlabs, const char* labcol,
              const char* clabs, const int* ncols, const int* indent, char* errbuf, int* ierr, int usefrm_len,
              int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len,
              int errbuf_len);
void x04dffn_(qv_line_writer writer, qv_line_writer_hook hook, const int* m, const int* n, const int* kl,
              const int* ku, const qv_complex* a, const int* lda, const char* usefrm, const char* form,
              const char* title, const char* labrow, const char* rlabs, const char* labcol, const char* clabs,
              const int* ncols, const int* indent, char* errbuf, int* ierr, int usefrm_len, int form_len,
              int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len, int errbuf_len);

/* ---- integer matrices ---------------------------------------------------- */
void x04eaf_(const char* matrix, const char* diag, const int* m, const int* n, const int* a, const int* lda,
             const char* title, int* ifail, int matrix_len, int diag_len, int title_len);
void x04eaft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
              const char* diag, const int* m, const int* n, const int* a, const int* lda, const char* title,
              char* errbuf, int* ierr, int matrix_len, int diag_len, int title_len, int errbuf_len);
void x04eafn_(qv_line_writer writer, qv_line_writer_hook hook, const char* matrix, const char* diag, const int* m,
              const int* n, const int* a, const int* lda, const char* title, char* errbuf, int* ierr,
              int matrix_len, int diag_len, int title_len, int errbuf_len);
void x04ebf_(const char* matrix, const char* diag, const int* m, const int* n, const int* a, const int* lda,
             const char* form, const char* title, const char* labrow, const char* rlabs, const char* labcol,
             const char* clabs, const int* ncols, const int* indent, int* ifail, int matrix_len, int diag_len,
             int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len);
void x04ebft_(const int* sorder, qv_line_writer writer, qv_line_writer_hook hook, const char* matrix,
              const char* diag, const int* m, const int* n, const int* a, const int* lda, const char* form,
              const char* title, const char* labrow, const char* rlabs, const char* labcol, const char* clabs,
              const int* ncols, const int* indent, char* errbuf, int* ierr, int matrix_len, int diag_len,
              int form_len, int title_len, int labrow_len, int rlabs_len, int labcol_len, int clabs_len,
              int errbuf_len);
void x04ebfn_(qv_line_writer writer, qv_line_writer_hook hook, const char* matrix, const char* diag, const int* m,
              const int* n, const int* a, const int* lda, const char* form, const char* title, const char* labrow,
              const char* rlabs, const char* labcol, const char* clabs, const int* ncols, const int* indent,
              char* errbuf, int* ierr, int matrix_len, int diag_len, int form_len, int title_len, int labrow_len,
              int rlabs_len, int labcol_len, int clabs_len, int errbuf_len);

#ifdef __cplusplus
}
#endif

#endif
