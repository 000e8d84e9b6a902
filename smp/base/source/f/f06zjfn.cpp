// The complex triangular solve (ZTRSM): checks, the trivial cases, then one
// parallel region in which every thread solves its static share of the
// right-hand sides through the blocking levels with a private workspace, or
// unblocked when its workspace cannot be allocated.
#include "f/f06_l3_trsm_smp.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;

extern "C" void f06zjvn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const qv_cplx* alpha, const qv_cplx* a, const int* lda, qv_cplx* b,
                         const int* ldb, qv_cplx* work, const int* lwork, const char* name, int side_len,
                         int uplo_len, int transa_len, int diag_len, int name_len) {
    qv::l3::trsm_thread<qv_cplx>(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, work, lwork, name, name_len,
                                 f06zjwn_, f06zjun_);
}

extern "C" void f06zjfn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const qv_cplx* alpha, const qv_cplx* a, const int* lda, qv_cplx* b,
                         const int* ldb, const char* name, int side_len, int uplo_len, int transa_len, int diag_len,
                         int name_len) {
    qv::l3::trsm_threads<qv_cplx>(side, uplo, transa, diag, m, n, alpha, a, lda, b, ldb, name, name_len, f06zjvn_);
}
