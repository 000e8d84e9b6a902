/* qorvex: QL and RQ factorisations of real and complex matrices, forming
 * their orthogonal (unitary) factor Q and multiplying by it (chapter f08c).
 *
 * QL: A = Q L, Q = H(k) ... H(1), reflector i above the L part of column
 * n-k+i. RQ: A = R Q, Q = H(1) ... H(k) (complex H(1)^H ... H(k)^H),
 * reflector i (complex: its conjugate) left of the R part of row m-k+i.
 * Each user routine f08c?f has its trace layer f08c?ft (CALL_VENDOR and
 * SORDER first) and its blocked engine f08c?fn; the engines hand small
 * problems to the unblocked routines below them. A bad argument is reported
 * as INFO = -i through the kernels' parameter-error reporter. Hidden lengths
 * follow the last ordinary argument, in the order of the character
 * arguments. */
#ifndef QORVEX_F08_QLRQ_H
#define QORVEX_F08_QLRQ_H

#include "qorvex/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- user routines and trace layers ------------------------------------ */
void f08cef_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info);
void f08ceft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info);
void f08chf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info);
void f08chft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, double* a, const int* lda,
              double* tau, double* work, const int* lwork, int* info);
void f08cff_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info);
void f08cfft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info);
void f08cjf_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             const int* lwork, int* info);
void f08cjft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* work, const int* lwork, int* info);
void f08cgf_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info, int side_len,
             int trans_len);
void f08cgft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int trans_len);
void f08ckf_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a, const int* lda,
             const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info, int side_len,
             int trans_len);
void f08ckft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, double* a, const int* lda, const double* tau, double* c, const int* ldc,
              double* work, const int* lwork, int* info, int side_len, int trans_len);
void f08csf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info);
void f08csft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08cvf_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
             const int* lwork, int* info);
void f08cvft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, qv_complex* a,
              const int* lda, qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08ctf_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
             qv_complex* work, const int* lwork, int* info);
void f08ctft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k,
              qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08cwf_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
             qv_complex* work, const int* lwork, int* info);
void f08cwft_(const qv_logical* call_vendor, const int* sorder, const int* m, const int* n, const int* k,
              qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* work, const int* lwork, int* info);
void f08cuf_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int side_len, int trans_len);
void f08cuft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c,
              const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len, int trans_len);
void f08cxf_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
             const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, const int* lwork,
             int* info, int side_len, int trans_len);
void f08cxft_(const qv_logical* call_vendor, const int* sorder, const char* side, const char* trans, const int* m,
              const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c,
              const int* ldc, qv_complex* work, const int* lwork, int* info, int side_len, int trans_len);

/* ---- blocked engines and unblocked routines (DGEQL2, DGERQ2, DORG2L,
 * DORGR2, DORM2L, DORMR2 and the complex twins) -------------------------- */
void f08cefn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              int* info);
void f08cezn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, int* info);
void f08chfn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
              int* info);
void f08chyn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, int* info);
void f08cffn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              const int* lwork, int* info);
void f08cfzn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              int* info);
void f08cjfn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              const int* lwork, int* info);
void f08yfyn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
              int* info);
void f08cgfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
              int side_len, int trans_len);
void f08cgzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, int* info, int side_len,
              int trans_len);
void f08ckfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
              int side_len, int trans_len);
void f08ckyn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
              const int* lda, const double* tau, double* c, const int* ldc, double* work, int* info, int side_len,
              int trans_len);
void f08csfn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, int* info);
void f08cszn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              int* info);
void f08cvfn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              const int* lwork, int* info);
void f08cvyn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
              int* info);
void f08ctfn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, const int* lwork, int* info);
void f08ctzn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, int* info);
void f08cwfn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, const int* lwork, int* info);
void f08cwzn_(const int* m, const int* n, const int* k, qv_complex* a, const int* lda, const qv_complex* tau,
              qv_complex* work, int* info);
void f08cufn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              const int* lwork, int* info, int side_len, int trans_len);
void f08cuzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, int* info,
              int side_len, int trans_len);
void f08cxfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work,
              const int* lwork, int* info, int side_len, int trans_len);
void f08cxyn_(const char* side, const char* trans, const int* m, const int* n, const int* k, qv_complex* a,
              const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, int* info,
              int side_len, int trans_len);

#ifdef __cplusplus
}
#endif

#endif
