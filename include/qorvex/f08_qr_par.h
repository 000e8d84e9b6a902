/* qorvex: the library's own threaded QR family (chapter f08a): multiplication
 * by Q on all threads, the parallel blocked QR factorisation with look-ahead,
 * the parallel generation of Q, their plans, serial paths and the kernels
 * they share.
 *
 * The engines that allocate (f08aggn, f08augn, f08afgn, f08atgn) take the
 * published DORMQR/ZUNMQR and DORGQR/ZUNGQR argument lists; when LWORK >= 2
 * they report the path taken in WORK(2): 1.0 parallel, 0.5 serial. The
 * parallel factorisation (f08aegn, f08asgn) checks nothing and takes its
 * thread count and all workspace from the caller. Hidden character lengths
 * follow the last ordinary argument, in the order of the character
 * arguments. */
#ifndef QORVEX_F08_QR_PAR_H
#define QORVEX_F08_QR_PAR_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- shared kernels ------------------------------------------------------ */
/* C := op(H) C with W = V^T C (V^H C) held K by N (LDWORK >= K); only SIDE
 * 'L', DIRECT 'F', STOREV 'C' does anything. V's diagonal block is taken as
 * unit lower triangular and its diagonal and upper triangle are not read. */
void f08aetn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m,
              const int* n, const int* k, const double* v, const int* ldv, const double* t, const int* ldt,
              double* c, const int* ldc, double* work, const int* ldwork, int side_len, int trans_len,
              int direct_len, int storev_len);
void f08astn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m,
              const int* n, const int* k, const qv_complex* v, const int* ldv, const qv_complex* t, const int* ldt,
              qv_complex* c, const int* ldc, qv_complex* work, const int* ldwork, int side_len, int trans_len,
              int direct_len, int storev_len);
/* The forward, columnwise triangular factor of the N by K reflector block V
 * in sub-blocks of NBT columns, one matrix product each; WORK holds NBT by
 * NBT elements. V is the same on exit as on entry. */
void f08aeqn_(const int* n, const int* k, double* v, const int* ldv, const double* tau, double* t, const int* ldt,
              double* work, const int* nbt);
void f08asqn_(const int* n, const int* k, qv_complex* v, const int* ldv, const qv_complex* tau, qv_complex* t,
              const int* ldt, qv_complex* work, const int* nbt);

/* ---- parallel application of Q (DORMQR / ZUNMQR argument lists) ---------- */
void f08aggn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
              int side_len, int trans_len);
void f08augn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              const int* lwork, int* info, int side_len, int trans_len);
/* The plan: parallel flag, chunk width, block size, factor kernel switch,
 * its sub-block width, application kernel switch, serial block size. */
void f08agrn_(int* par, const qv_logical* left, const int* m, const int* n, const int* nthr, int* nbc, int* nb,
              int* tblk, int* nbt, int* wtrans, int* nbs);
void f08aurn_(int* par, const qv_logical* left, const int* m, const int* n, const int* nthr, int* nbc, int* nb,
              int* tblk, int* nbt, int* wtrans, int* nbs);
/* The parallel driver: TS the shared factor area, TP the per-thread factors,
 * WP the per-thread work areas; sets WORK(1) to the other dimension of C. */
void f08agxn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
              const int* nthr, const int* nbc, const int* nb, const int* tblk, const int* nbt, const int* wtrans,
              double* ts, double* tp, double* wp, int side_len, int trans_len);
void f08auxn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              const int* lwork, int* info, const int* nthr, const int* nbc, const int* nb, const int* tblk,
              const int* nbt, const int* wtrans, qv_complex* ts, qv_complex* tp, qv_complex* wp, int side_len,
              int trans_len);
/* The serial path: blocked DORMQR (ZUNMQR) with blocks of min(64, NBS). */
void f08agyn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
              const int* nbs, int side_len, int trans_len);
void f08auyn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              const int* lwork, int* info, const int* nbs, int side_len, int trans_len);

/* ---- parallel generation of Q (DORGQR / ZUNGQR argument lists) ----------- */
void f08afgn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              const int* lwork, int* info);
void f08atgn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, const int* lwork, int* info);
void f08afrn_(int* par, const int* m, const int* n, const int* nthr, int* nb, int* tblk, int* nbt, int* wtrans,
              int* nbs);
void f08atrn_(int* par, const int* m, const int* n, const int* nthr, int* nb, int* tblk, int* nbt, int* wtrans,
              int* nbs);
void f08afwn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              const int* lwork, int* info, const int* nthr, const int* nb, const int* tblk, const int* nbt,
              const int* wtrans, double* ts, double* tp, double* wp);
void f08atwn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, const int* lwork, int* info, const int* nthr, const int* nb, const int* tblk,
              const int* nbt, const int* wtrans, qv_complex* ts, qv_complex* tp, qv_complex* wp);
/* The serial path: blocked DORGQR (ZUNGQR) with blocks of NBS. */
void f08afxn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              const int* lwork, int* info, const int* nbs);
void f08atxn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, const int* lwork, int* info, const int* nbs);
/* V (M by K, zeros and ones held explicitly) := the first K columns of
 * I - V T V^T (V^H); T is overwritten. */
void f08afyn_(const int* m, const int* k, double* v, const int* ldv, double* t, const int* ldt);
void f08atyn_(const int* m, const int* k, qv_complex* v, const int* ldv, qv_complex* t, const int* ldt);

/* ---- parallel QR factorisation with look-ahead --------------------------- */
/* Checks nothing, returns INFO = 0. LWORK, LDRS and LW2 are not read.
 * Workspace the caller provides (panels are at most 112 columns wide, 96
 * complex): T two factor buffers LDTS >= 112^2 (96^2) elements apart; RSAVE
 * LDTS elements; W2 at least 56 x 112 (64 x 96) elements for the panels; the
 * threads' update areas, LDW >= the widest panel, in WORK (WSEL = 0) or W2
 * (WSEL nonzero), which then needs NTHR x NBC x LDW elements; WORK holds at
 * least 112 (96) elements in any case. A thread's chunks never pass the
 * start of the next thread's area. */
void f08aegn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              int* info, const int* nthr, const int* ldw, const int* nbc, double* t, const int* ldts, double* rsave,
              const int* ldrs, double* w2, const int* lw2, const int* wsel);
void f08asgn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, int* info, const int* nthr, const int* ldw, const int* nbc, qv_complex* t,
              const int* ldts, qv_complex* rsave, const int* ldrs, qv_complex* w2, const int* lw2, const int* wsel);
/* The step plan. */
void f08aern_(const int* nthr, const int* istep, const int* ncols, const int* nrem, int* nthu, int* nb, int* xnum,
              int* xden, int* wtrans, int* twolev, int* nbj, int* nbk, int* tblk, int* nbt, int* nbi);
void f08asrn_(const int* nthr, const int* istep, const int* ncols, const int* nrem, int* nthu, int* nb, int* xnum,
              int* xden, int* wtrans, int* twolev, int* nbj, int* nbk, int* tblk, int* nbt, int* nbi);
/* Two-level panel factorisation with its full factor T (outer level, sub-
 * blocks of NBJ; inner level, sub-blocks of NBK): V explicit in A, R in
 * RSAVE. LWORK is not read. */
void f08aejn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              double* t, const int* ldt, double* rsave, const int* lds, double* w2, const int* nbj, const int* nbk);
void f08asjn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, qv_complex* t, const int* ldt, qv_complex* rsave, const int* lds, qv_complex* w2,
              const int* nbj, const int* nbk);
void f08aekn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              double* t, const int* ldt, double* rsave, const int* lds, double* w2, const int* nbk);
void f08askn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, qv_complex* t, const int* ldt, qv_complex* rsave, const int* lds, qv_complex* w2,
              const int* nbk);
/* C := H^T C (H^H C), V held explicitly; WORK is LDWORK by N. */
void f08aemn_(const int* m, const int* n, const int* k, const double* v, const int* ldv, const double* t,
              const int* ldt, double* c, const int* ldc, double* work, const int* ldwork);
void f08asmn_(const int* m, const int* n, const int* k, const qv_complex* v, const int* ldv, const qv_complex* t,
              const int* ldt, qv_complex* c, const int* ldc, qv_complex* work, const int* ldwork);
/* Forward, columnwise triangular factor of an explicitly held V. */
void f08aepn_(const int* m, const int* k, const double* v, const int* ldv, const double* tau, double* t,
              const int* ldt);
void f08aspn_(const int* m, const int* k, const qv_complex* v, const int* ldv, const qv_complex* tau,
              qv_complex* t, const int* ldt);
/* One-level blocked panel factorisation (sub-blocks of NBI). */
void f08aesn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              double* t, double* w2, const int* nbi, const int* nbt);
void f08assn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, qv_complex* t, qv_complex* w2, const int* nbi, const int* nbt);
/* MODE 'D': the K by K upper triangle of A into S, A made unit upper;
 * any other mode: S back into A. */
void f08aeln_(const char* mode, const int* k, double* a, const int* lda, double* s, const int* lds, int mode_len);
void f08asln_(const char* mode, const int* k, qv_complex* a, const int* lda, qv_complex* s, const int* lds,
              int mode_len);
/* Serial blocked QR with the block size NB (DGEQRF / ZGEQRF). */
void f08aehn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              int* info, const int* nb);
void f08ashn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, int* info, const int* nb);
/* Unblocked QR; WORK holds N elements. */
void f08aenn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work);
void f08asnn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work);

#ifdef __cplusplus
}
#endif

#endif
