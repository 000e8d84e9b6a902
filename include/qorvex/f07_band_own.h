/* qorvex: the library's own band LU factorisations and band solves.
 *
 * Serial unblocked and blocked (f07bdzn, f07bdmn and complex twins), blocked
 * parallel with look-ahead (f07bdyn, f07bryn and the routines they call),
 * column-cyclic parallel (f07bdnn, f07brnn) and the parallel band solves
 * (f07beyn, f07bezn, f07bsyn, f07bszn). All write and read factored band
 * storage: U in rows 1 to KL+KU+1, the multipliers of column j in rows
 * KL+KU+2 to 2*KL+KU+1 as they were when column j was eliminated, IPIV
 * global rows. No user routine calls them; engine level, no trace. */
#ifndef QORVEX_F07_BAND_OWN_H
#define QORVEX_F07_BAND_OWN_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- serial: unblocked (GBTF2) and blocked with the block size passed in -- */
void f07bdzn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv, int* info);
void f07brzn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv, int* info);
void f07bdmn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv, int* info, int* nb);
void f07brmn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv, int* info, int* nb);

/* ---- blocked parallel with look-ahead ------------------------------------ */
void f07bdyn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab, int* ipiv,
              double* work, const int* ldwork, const int* nt, int* info);
void f07bryn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab, int* ipiv,
              qv_complex* work, const int* ldwork, const int* nt, int* info);
void f07bdrn_(const int* nt, const int* tid, const int* kl, const int* s, const int* n2, const int* n3, int* ntp,
              int* nb, int* c1, int* nc, int* nbc);
void f07brrn_(const int* nt, const int* tid, const int* kl, const int* s, const int* n2, const int* n3, int* ntp,
              int* nb, int* c1, int* nc, int* nbc);
void f07bdsn_(const int* rows, const int* j0, const int* jb, const int* kl, double* w, const int* ldw, double* a,
              const int* lda, int* ipiv, const int* incx, int* info, const int* kv1, const int* ldmin);
void f07brsn_(const int* rows, const int* j0, const int* jb, const int* kl, qv_complex* w, const int* ldw,
              qv_complex* a, const int* lda, int* ipiv, const int* incx, int* info, const int* kv1, const int* ldmin);
void f07bdtn_(const int* rows, const int* jj, const int* kb, const int* kl, double* w, const int* ldw, double* a,
              const int* lda, int* ipiv, int* info);
void f07brtn_(const int* rows, const int* jj, const int* kb, const int* kl, qv_complex* w, const int* ldw,
              qv_complex* a, const int* lda, int* ipiv, int* info);
void f07bdln_(const int* mr, const int* nr, const double* l, const int* ldl, const double* d, const int* ldd,
              double* u, const int* ldu, double* c, const int* ldc, const int* kv1, const int* ldmin, const int* k);
void f07brln_(const int* mr, const int* nr, const qv_complex* l, const int* ldl, const qv_complex* d, const int* ldd,
              qv_complex* u, const int* ldu, qv_complex* c, const int* ldc, const int* kv1, const int* ldmin,
              const int* k);
void f07bdxn_(const int* rows, const int* nc, const int* k1, const int* jb, const double* w, const int* ldw,
              double* a, const int* lda, const int* ipiv, const int* incx);
void f07brxn_(const int* rows, const int* nc, const int* k1, const int* jb, const qv_complex* w, const int* ldw,
              qv_complex* a, const int* lda, const int* ipiv, const int* incx);
void f07bdvn_(const int* n, double* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
              const int* incx);
void f07brvn_(const int* n, qv_complex* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
              const int* incx);
void f07bdun_(const int* n, double* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
              const int* incx);
void f07brun_(const int* n, qv_complex* a, const int* lda, const int* k1, const int* k2, const int* ipiv,
              const int* incx);
/* Classes of a band by its widths; the first three arguments are not read. */
void f07bdkn_(const int* m, const int* n, const int* nt, const int* kl, const int* ku, int* nb, int* small,
              int* medium);
void f07brkn_(const int* m, const int* n, const int* nt, const int* kl, const int* ku, int* nb, int* small,
              int* medium);

/* ---- column-cyclic parallel ------------------------------------------------ */
void f07bdnn_(const int* m, const int* n, const int* kl, const int* ku, double* a, const int* lda, int* ipiv,
              const int* nt, int* info);
void f07brnn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* a, const int* lda, int* ipiv,
              const int* nt, int* info);
void f07bdpn_(const int* m, const int* j, const int* km, const int* kl, const int* ku, const int* n, int* jp,
              double* col, int* info);
void f07brpn_(const int* m, const int* j, const int* km, const int* kl, const int* ku, const int* n, int* jp,
              qv_complex* col, int* info);
void f07bdqn_(const int* j, const int* km, const int* c1, const int* c2, const int* jp, const double* col,
              double* b, const int* lda);
void f07brqn_(const int* j, const int* km, const int* c1, const int* c2, const int* jp, const qv_complex* col,
              qv_complex* b, const int* lda);

/* ---- parallel band solves: y level 2, z level 1 ---------------------------- */
void f07beyn_(const int* nt, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs,
              const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info);
void f07bezn_(const int* nt, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs,
              const double* ab, const int* ldab, const int* ipiv, double* b, const int* ldb, int* info);
void f07bsyn_(const int* nt, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs,
              const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b, const int* ldb, int* info);
void f07bszn_(const int* nt, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs,
              const qv_complex* ab, const int* ldab, const int* ipiv, qv_complex* b, const int* ldb, int* info);
/* The first six arguments are not read; the seventh is set to 1. */
void f07bern_(const int* a1, const int* a2, const int* a3, const int* a4, const int* a5, const int* a6, int* r);
void f07bsrn_(const int* a1, const int* a2, const int* a3, const int* a4, const int* a5, const int* a6, int* r);

#ifdef __cplusplus
}
#endif

#endif
