/* qorvex: wavelet transforms. Wavelet names and the
 * communication array ICOMM (c09aaf one-dimensional, c09abf two-dimensional),
 * the filter tables, single- and multi-level discrete transforms and their
 * inverses in four end-extension modes, the windowed analysis and synthesis
 * kernels of the two-dimensional transforms, the continuous transform, and
 * the two-dimensional single- and multi-level transforms and their inverses.
 *
 * Each user routine c09??f has its trace layer c09??ft and its engine
 * c09??fn. Kernels and auxiliaries end in n (one-dimensional: c09ca?n,
 * c09cb?n; windowed: c09za?n analysis, c09zb?n synthesis). The periodic
 * windowed kernels c09zayn and c09zbyn take the wrap vector as their fourth
 * argument. */
#ifndef QORVEX_C09_H
#define QORVEX_C09_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- initialisation ------------------------------------------------------ */
void c09aaf_(const char* wavnam, const char* wtrans, const char* mode, const int* n, int* nwl, int* nf, int* nwc,
             int* icomm, int* ifail, int wavnam_len, int wtrans_len, int mode_len);
void c09aaft_(const int* wavid, const int* itrans, const int* lmode, const int* n, int* nwl, int* nf, int* nwc,
              int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09aafn_(const int* wavid, const int* itrans, const int* lmode, const int* n, int* nwl, int* nf, int* nwc,
              int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09abf_(const char* wavnam, const char* wtrans, const char* mode, const int* m, const int* n, int* nwl, int* nf,
             int* nwct, int* nwcn, int* icomm, int* ifail, int wavnam_len, int wtrans_len, int mode_len);
void c09abft_(const int* wavid, const int* itrans, const int* lmode, const int* m, const int* n, int* nwl, int* nf,
              int* nwct, int* nwcn, int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09abfn_(const int* wavid, const int* itrans, const int* lmode, const int* m, const int* n, int* nwl, int* nf,
              int* nwct, int* nwcn, int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);

/* ---- filters: selector 0 decomposition (DLO, DHI), 1 reconstruction ----- */
void c09aazn_(const int* wavid, const int* sel, const int* nf, double* lo, double* hi, int* status);
void c09aayn_(const int* wavid, const int* sel, const int* nf, double* lo, double* hi, int* status);

/* ---- one-dimensional single level --------------------------------------- */
void c09caf_(const int* n, const double* x, const int* lenc, double* ca, double* cd, const int* icomm, int* ifail);
void c09caft_(const int* n, const double* x, const int* lenc, double* ca, double* cd, const int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09cafn_(const int* n, const double* x, const int* lenc, double* ca, double* cd, const int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09cbf_(const int* lenc, const double* ca, const double* cd, const int* n, double* y, const int* icomm,
             int* ifail);
void c09cbft_(const int* lenc, const double* ca, const double* cd, const int* n, double* y, const int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09cbfn_(const int* lenc, const double* ca, const double* cd, const int* n, double* y, const int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);

/* Dispatchers: (mode, n, x, NF, LO, HI, nc, CA, CD, status) and
 * (mode, nc, CA, CD, NF, LO, HI, n, y, status). */
void c09cazn_(const int* mode, const int* n, const double* x, const int* nf, const double* lo, const double* hi,
              const int* nc, double* ca, double* cd, int* status);
void c09cbzn_(const int* mode, const int* nc, const double* ca, const double* cd, const int* nf, const double* lo,
              const double* hi, const int* n, double* y, int* status);
/* Mode kernels: forward (n, x, NF, f, inc, nc, c, status) stores nc outputs;
 * inverse (nc, c, NF, h, inc, L, y, status) adds into L outputs. */
void c09cayn_(const int* n, const double* x, const int* nf, const double* f, const int* inc, const int* nc, double* c,
              int* status);
void c09caxn_(const int* n, const double* x, const int* nf, const double* f, const int* inc, const int* nc, double* c,
              int* status);
void c09cawn_(const int* n, const double* x, const int* nf, const double* f, const int* inc, const int* nc, double* c,
              int* status);
void c09cavn_(const int* n, const double* x, const int* nf, const double* f, const int* inc, const int* nc, double* c,
              int* status);
void c09cbyn_(const int* nc, const double* c, const int* nf, const double* h, const int* inc, const int* l, double* y,
              int* status);
void c09cbxn_(const int* nc, const double* c, const int* nf, const double* h, const int* inc, const int* l, double* y,
              int* status);
void c09cbwn_(const int* nc, const double* c, const int* nf, const double* h, const int* inc, const int* l, double* y,
              int* status);
void c09cbvn_(const int* nc, const double* c, const int* nf, const double* h, const int* inc, const int* l, double* y,
              int* status);

/* ---- one-dimensional multi level ---------------------------------------- */
void c09ccf_(const int* n, const double* x, const int* lenc, double* c, const int* nwl, int* dwtlev, int* icomm,
             int* ifail);
void c09ccft_(const int* n, const double* x, const int* lenc, double* c, const int* nwl, int* dwtlev, int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09ccfn_(const int* n, const double* x, const int* lenc, double* c, const int* nwl, int* dwtlev, int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09cdf_(const int* nwl, const int* lenc, const double* c, const int* n, double* y, const int* icomm,
             int* ifail);
void c09cdft_(const int* nwl, const int* lenc, const double* c, const int* n, double* y, const int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09cdfn_(const int* nwl, const int* lenc, const double* c, const int* n, double* y, const int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);
/* Level loops: forward (mode, n, x, NF, LO, HI, NWL, DWTLEV, T, C, work,
 * status); inverse (mode, NWL, lengths, v, C, NF, LO, HI, y, work, status). */
void c09cczn_(const int* mode, const int* n, const double* x, const int* nf, const double* lo, const double* hi,
              const int* nwl, const int* dwtlev, const int* t, double* c, double* work, int* status);
void c09cdzn_(const int* mode, const int* nwl, const int* lens, const int* v, const double* c, const int* nf,
              const double* lo, const double* hi, double* y, double* work, int* status);

/* ---- continuous transform ------------------------------------------------ */
void c09baf_(const char* wavnam, const int* wparam, const int* n, const double* x, const int* nscal,
             const int* scales, double* c, int* ifail, int wavnam_len);
void c09baft_(const int* sorder, const int* wavid, const int* wparam, const int* n, const double* x,
              const int* nscal, const int* scales, double* c, char* errbuf, int* ierr, int errbuf_len);
void c09bafn_(const int* wavid, const int* wparam, const int* n, const double* x, const int* nscal,
              const int* scales, double* c, char* errbuf, int* ierr, int errbuf_len);
void c09bazn_(const int* wavid, const int* wparam, const int* n, const double* x, const int* nscal,
              const int* scales, const int* m, double* grid, double* psi, const double* lb, const double* ub,
              double* c, const int* lind, double* conv, int* ind, int* status);
void c09bayn_(const int* wavid, const int* wparam, const int* m, const double* grid, double* psi, int* status);
void c09baxn_(const int* omega0, const int* m, const double* x, double* psi, int* status);
void c09bawn_(const int* order, const int* m, const double* x, double* psi, int* status);
void c09bavn_(const int* m, const double* x, double* psi, int* status);

/* ---- windowed kernels of the two-dimensional transforms ----------------- */
/* Analysis: (n, x, lx, [w,] off_in, off_out, NF, f, inc, ly, y, L, s, e,
 * status); synthesis: the same shape with h and the coefficient count n. */
void c09zayn_(const int* n, const double* x, const int* lx, const double* w, const int* off_in, const int* off_out,
              const int* nf, const double* f, const int* inc, const int* ly, double* y, const int* l, const int* s,
              const int* e, int* status);
void c09zaxn_(const int* n, const double* x, const int* lx, const int* off_in, const int* off_out, const int* nf,
              const double* f, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status);
void c09zawn_(const int* n, const double* x, const int* lx, const int* off_in, const int* off_out, const int* nf,
              const double* f, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status);
void c09zavn_(const int* n, const double* x, const int* lx, const int* off_in, const int* off_out, const int* nf,
              const double* f, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status);
void c09zbyn_(const int* n, const double* x, const int* lx, const double* w, const int* off_in, const int* off_out,
              const int* nf, const double* h, const int* inc, const int* ly, double* y, const int* l, const int* s,
              const int* e, int* status);
void c09zbxn_(const int* n, const double* x, const int* lx, const int* off_in, const int* off_out, const int* nf,
              const double* h, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status);
void c09zbwn_(const int* n, const double* x, const int* lx, const int* off_in, const int* off_out, const int* nf,
              const double* h, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status);
void c09zbvn_(const int* n, const double* x, const int* lx, const int* off_in, const int* off_out, const int* nf,
              const double* h, const int* inc, const int* ly, double* y, const int* l, const int* s, const int* e,
              int* status);

/* ---- two-dimensional single level --------------------------------------- */
void c09eaf_(const int* m, const int* n, const double* a, const int* lda, double* ca, const int* ldca, double* ch,
             const int* ldch, double* cv, const int* ldcv, double* cd, const int* ldcd, const int* icomm, int* ifail);
void c09eaft_(const int* sorder, const int* m, const int* n, const double* a, const int* lda, double* ca,
              const int* ldca, double* ch, const int* ldch, double* cv, const int* ldcv, double* cd, const int* ldcd,
              const int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09eafn_(const int* m, const int* n, const double* a, const int* lda, double* ca, const int* ldca, double* ch,
              const int* ldch, double* cv, const int* ldcv, double* cd, const int* ldcd, const int* icomm,
              const int* licomm, char* errbuf, int* ierr, int errbuf_len);
/* Dispatcher: the mode, then the drivers' arguments (M, N, A, LDA, NF, LO,
 * HI, CA, LDCA, CH, LDCH, CV, LDCV, CD, LDCD, nr, nc, error number). */
void c09eazn_(const int* mode, const int* m, const int* n, const double* a, const int* lda, const int* nf,
              const double* lo, const double* hi, double* ca, const int* ldca, double* ch, const int* ldch, double* cv,
              const int* ldcv, double* cd, const int* ldcd, const int* nr, const int* nc, int* ierr);
void c09eayn_(const int* m, const int* n, const double* a, const int* lda, const int* nf, const double* lo,
              const double* hi, double* ca, const int* ldca, double* ch, const int* ldch, double* cv, const int* ldcv,
              double* cd, const int* ldcd, const int* nr, const int* nc, int* ierr);
void c09eaxn_(const int* m, const int* n, const double* a, const int* lda, const int* nf, const double* lo,
              const double* hi, double* ca, const int* ldca, double* ch, const int* ldch, double* cv, const int* ldcv,
              double* cd, const int* ldcd, const int* nr, const int* nc, int* ierr);
void c09eawn_(const int* m, const int* n, const double* a, const int* lda, const int* nf, const double* lo,
              const double* hi, double* ca, const int* ldca, double* ch, const int* ldch, double* cv, const int* ldcv,
              double* cd, const int* ldcd, const int* nr, const int* nc, int* ierr);
void c09eavn_(const int* m, const int* n, const double* a, const int* lda, const int* nf, const double* lo,
              const double* hi, double* ca, const int* ldca, double* ch, const int* ldch, double* cv, const int* ldcv,
              double* cd, const int* ldcd, const int* nr, const int* nc, int* ierr);

void c09ebf_(const int* m, const int* n, const double* ca, const int* ldca, const double* ch, const int* ldch,
             const double* cv, const int* ldcv, const double* cd, const int* ldcd, double* b, const int* ldb,
             const int* icomm, int* ifail);
void c09ebft_(const int* sorder, const int* m, const int* n, const double* ca, const int* ldca, const double* ch,
              const int* ldch, const double* cv, const int* ldcv, const double* cd, const int* ldcd, double* b,
              const int* ldb, const int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09ebfn_(const int* m, const int* n, const double* ca, const int* ldca, const double* ch, const int* ldch,
              const double* cv, const int* ldcv, const double* cd, const int* ldcd, double* b, const int* ldb,
              const int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
/* Dispatcher: the mode, then the drivers' arguments (M, N, NF, LO, HI, CA,
 * LDCA, CH, LDCH, CV, LDCV, CD, LDCD, B, LDB, nr, nc, error number). */
void c09ebzn_(const int* mode, const int* m, const int* n, const int* nf, const double* lo, const double* hi,
              const double* ca, const int* ldca, const double* ch, const int* ldch, const double* cv, const int* ldcv,
              const double* cd, const int* ldcd, double* b, const int* ldb, const int* nr, const int* nc, int* ierr);
void c09ebyn_(const int* m, const int* n, const int* nf, const double* lo, const double* hi, const double* ca,
              const int* ldca, const double* ch, const int* ldch, const double* cv, const int* ldcv, const double* cd,
              const int* ldcd, double* b, const int* ldb, const int* nr, const int* nc, int* ierr);
void c09ebxn_(const int* m, const int* n, const int* nf, const double* lo, const double* hi, const double* ca,
              const int* ldca, const double* ch, const int* ldch, const double* cv, const int* ldcv, const double* cd,
              const int* ldcd, double* b, const int* ldb, const int* nr, const int* nc, int* ierr);
void c09ebwn_(const int* m, const int* n, const int* nf, const double* lo, const double* hi, const double* ca,
              const int* ldca, const double* ch, const int* ldch, const double* cv, const int* ldcv, const double* cd,
              const int* ldcd, double* b, const int* ldb, const int* nr, const int* nc, int* ierr);
void c09ebvn_(const int* m, const int* n, const int* nf, const double* lo, const double* hi, const double* ca,
              const int* ldca, const double* ch, const int* ldch, const double* cv, const int* ldcv, const double* cd,
              const int* ldcd, double* b, const int* ldb, const int* nr, const int* nc, int* ierr);

/* ---- two-dimensional multi level ---------------------------------------- */
void c09ecf_(const int* m, const int* n, const double* a, const int* lda, const int* lenc, double* c, const int* nwl,
             int* dwtlvm, int* dwtlvn, int* icomm, int* ifail);
void c09ecft_(const int* sorder, const int* m, const int* n, const double* a, const int* lda, const int* lenc,
              double* c, const int* nwl, int* dwtlvm, int* dwtlvn, int* icomm, const int* licomm, char* errbuf,
              int* ierr, int errbuf_len);
void c09ecfn_(const int* m, const int* n, const double* a, const int* lda, const int* lenc, double* c, const int* nwl,
              int* dwtlvm, int* dwtlvn, int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
/* Level steps (m, n, X, size, NF, LO, HI, CA, ld, D1, ld, D2, ld, D3, ld, m',
 * n', error number), the mode dispatcher and the level loop; the size and ld
 * arguments are not read, M and N are overwritten. */
typedef void (*qv_c09ec_step)(const int* m, const int* n, const double* x, const int* size, const int* nf,
                              const double* lo, const double* hi, double* ca, const int* ldca, double* d1,
                              const int* ld1, double* d2, const int* ld2, double* d3, const int* ld3, const int* mp,
                              const int* np, int* ierr);
void c09eczn_(const int* mode, int* m, int* n, const int* nwl, const double* a, const int* lda, const int* nf,
              const double* lo, const double* hi, double* c, const int* lenc, const int* dwtlvm, const int* dwtlvn,
              int* ierr);
void c09ecun_(int* m, int* n, const int* nwl, const double* a, const int* lda, const int* nf, const double* lo,
              const double* hi, double* c, const int* lenc, const int* dwtlvm, const int* dwtlvn, qv_c09ec_step step,
              int* ierr);
void c09ecyn_(const int* m, const int* n, const double* x, const int* size, const int* nf, const double* lo,
              const double* hi, double* ca, const int* ldca, double* d1, const int* ld1, double* d2, const int* ld2,
              double* d3, const int* ld3, const int* mp, const int* np, int* ierr);
void c09ecxn_(const int* m, const int* n, const double* x, const int* size, const int* nf, const double* lo,
              const double* hi, double* ca, const int* ldca, double* d1, const int* ld1, double* d2, const int* ld2,
              double* d3, const int* ld3, const int* mp, const int* np, int* ierr);
void c09ecwn_(const int* m, const int* n, const double* x, const int* size, const int* nf, const double* lo,
              const double* hi, double* ca, const int* ldca, double* d1, const int* ld1, double* d2, const int* ld2,
              double* d3, const int* ld3, const int* mp, const int* np, int* ierr);
void c09ecvn_(const int* m, const int* n, const double* x, const int* size, const int* nf, const double* lo,
              const double* hi, double* ca, const int* ldca, double* d1, const int* ld1, double* d2, const int* ld2,
              double* d3, const int* ld3, const int* mp, const int* np, int* ierr);

void c09edf_(const int* nwl, const int* lenc, const double* c, const int* m, const int* n, double* b, const int* ldb,
             const int* icomm, int* ifail);
void c09edft_(const int* sorder, const int* nwl, const int* lenc, const double* c, const int* m, const int* n,
              double* b, const int* ldb, const int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
void c09edfn_(const int* nwl, const int* lenc, const double* c, const int* m, const int* n, double* b, const int* ldb,
              const int* icomm, const int* licomm, char* errbuf, int* ierr, int errbuf_len);
/* Level steps (M', N', NF, LO, HI, CA, ld, D1, ld, D2, ld, D3, ld, OUT, size,
 * m, n, error number), the mode dispatcher and the level loop (size vectors
 * m and n, coarsest first); the ld and size arguments are not read. */
typedef void (*qv_c09ed_step)(const int* mo, const int* no, const int* nf, const double* lo, const double* hi,
                              const double* ca, const int* ldca, const double* d1, const int* ld1, const double* d2,
                              const int* ld2, const double* d3, const int* ld3, double* out, const int* size,
                              const int* m, const int* n, int* ierr);
void c09edzn_(const int* mode, int* m, int* n, const int* nwl, double* b, const int* ldb, const int* nf,
              const double* lo, const double* hi, const double* c, const int* lenc, const int* sm, const int* sn,
              int* ierr);
void c09edun_(int* m, int* n, const int* nwl, double* b, const int* ldb, const int* nf, const double* lo,
              const double* hi, const double* c, const int* lenc, const int* sm, const int* sn, qv_c09ed_step step,
              int* ierr);
void c09edyn_(const int* mo, const int* no, const int* nf, const double* lo, const double* hi, const double* ca,
              const int* ldca, const double* d1, const int* ld1, const double* d2, const int* ld2, const double* d3,
              const int* ld3, double* out, const int* size, const int* m, const int* n, int* ierr);
void c09edxn_(const int* mo, const int* no, const int* nf, const double* lo, const double* hi, const double* ca,
              const int* ldca, const double* d1, const int* ld1, const double* d2, const int* ld2, const double* d3,
              const int* ld3, double* out, const int* size, const int* m, const int* n, int* ierr);
void c09edwn_(const int* mo, const int* no, const int* nf, const double* lo, const double* hi, const double* ca,
              const int* ldca, const double* d1, const int* ld1, const double* d2, const int* ld2, const double* d3,
              const int* ld3, double* out, const int* size, const int* m, const int* n, int* ierr);
void c09edvn_(const int* mo, const int* no, const int* nf, const double* lo, const double* hi, const double* ca,
              const int* ldca, const double* d1, const int* ld1, const double* d2, const int* ld2, const double* d3,
              const int* ld3, double* out, const int* size, const int* m, const int* n, int* ierr);

#ifdef __cplusplus
}
#endif

#endif /* QORVEX_C09_H */
