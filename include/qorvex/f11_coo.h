/* qorvex: sparse matrices in coordinate storage: the storage checker and the
 * row linker, matrix-vector products for general, symmetric and Hermitian
 * matrices, and the sorters that bring triplet lists into canonical order.
 *
 * Each user routine f11??f has its trace layer f11??ft and its engine f11??fn
 * (the engine returns its error number as well). Hidden lengths follow in the
 * order of the character arguments, ERRBUF's last. */
#ifndef QORVEX_F11_COO_H
#define QORVEX_F11_COO_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- storage checker and row linker (engine to engine) ------------------- */
void f11jazn_(const int* n, const int* nnz, const int* irow, const int* icol, const qv_logical* lower, int* pos,
              int* code);
void f11jaxn_(const int* count, const int* n, int* cls, int* first, int* last);

/* ---- y = A x or y = A^T x, real general matrix --------------------------- */
void f11xaf_(const char* trans, const int* n, const int* nnz, const double* a, const int* irow, const int* icol,
             const char* check, const double* x, double* y, int* ifail, int trans_len, int check_len);
void f11xaft_(const char* trans, const int* n, const int* nnz, const double* a, const int* irow, const int* icol,
              const char* check, const double* x, double* y, char* errbuf, int* ierr, int trans_len, int check_len,
              int errbuf_len);
int f11xafn_(const char* trans, const int* n, const int* nnz, const double* a, const int* irow, const int* icol,
             const char* check, const double* x, double* y, char* errbuf, int* ierr, int trans_len, int check_len,
             int errbuf_len);
void f11xazn_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const double* x,
              double* y);
void f11xaxn_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const double* x,
              double* y, double* work, const int* t, const int* n128, const int* d);
void f11xayn_(const int* n, const int* count, const double* a, const int* irow, const int* icol, const double* x,
              double* target);

/* ---- y = A x or y = A^H x, complex general matrix ------------------------ */
void f11xnf_(const char* trans, const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
             const char* check, const qv_complex* x, qv_complex* y, int* ifail, int trans_len, int check_len);
void f11xnft_(const char* trans, const int* n, const int* nnz, const qv_complex* a, const int* irow,
              const int* icol, const char* check, const qv_complex* x, qv_complex* y, char* errbuf, int* ierr,
              int trans_len, int check_len, int errbuf_len);
int f11xnfn_(const char* trans, const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
             const char* check, const qv_complex* x, qv_complex* y, char* errbuf, int* ierr, int trans_len,
             int check_len, int errbuf_len);
void f11xnzn_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* y);
void f11xnxn_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* y, qv_complex* work, const int* t, const int* n128, const int* d);
void f11xnyn_(const int* n, const int* count, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* target);

/* ---- y = A x, real symmetric matrix (lower triangle stored) -------------- */
void f11xef_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const char* check,
             const double* x, double* y, int* ifail, int check_len);
void f11xeft_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const char* check,
              const double* x, double* y, char* errbuf, int* ierr, int check_len, int errbuf_len);
int f11xefn_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const char* check,
             const double* x, double* y, char* errbuf, int* ierr, int check_len, int errbuf_len);
void f11xeyn_(const int* n, const int* nnz, const double* a, const int* irow, const int* icol, const double* x,
              double* y, double* work, const int* t, const int* n128, const int* d);
void f11xezn_(const int* n, const int* count, const double* a, const int* irow, const int* icol, const double* x,
              double* target);

/* ---- y = A x, complex Hermitian matrix (lower triangle stored) ----------- */
void f11xsf_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol, const char* check,
             const qv_complex* x, qv_complex* y, int* ifail, int check_len);
void f11xsft_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
              const char* check, const qv_complex* x, qv_complex* y, char* errbuf, int* ierr, int check_len,
              int errbuf_len);
int f11xsfn_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
             const char* check, const qv_complex* x, qv_complex* y, char* errbuf, int* ierr, int check_len,
             int errbuf_len);
void f11xsyn_(const int* n, const int* nnz, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* y, qv_complex* work, const int* t, const int* n128, const int* d);
void f11xszn_(const int* n, const int* count, const qv_complex* a, const int* irow, const int* icol,
              const qv_complex* x, qv_complex* target);

/* ---- sorters: real general, real symmetric, complex general, Hermitian --- */
void f11zaf_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, int* ifail, int dup_len, int zer_len);
void f11zaft_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer,
              int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len);
int f11zafn_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len);
void f11zbf_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, int* ifail, int dup_len, int zer_len);
void f11zbft_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer,
              int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len);
int f11zbfn_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len);
void f11znf_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, int* ifail, int dup_len, int zer_len);
void f11znft_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
              int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len);
int f11znfn_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len);
void f11zpf_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, int* ifail, int dup_len, int zer_len);
void f11zpft_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
              int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len);
int f11zpfn_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len);

/* One stable counting-sort pass: the y kernels sort by the second index
 * array, the z kernels by the first; the other array and A travel along. */
void f11zbyn_(const int* n, const int* nnz, double* a, int* first, int* second, int* istr, int* iwork);
void f11zbzn_(const int* n, const int* nnz, double* a, int* first, int* second, int* istr, int* iwork);
void f11zpyn_(const int* n, const int* nnz, qv_complex* a, int* first, int* second, int* istr, int* iwork);
void f11zpzn_(const int* n, const int* nnz, qv_complex* a, int* first, int* second, int* istr, int* iwork);

#ifdef __cplusplus
}
#endif

#endif
