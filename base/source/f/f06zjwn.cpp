// The complex triangular solve's three blocking levels: diagonal blocks of at
// most 1024, 512 and 256, each level over the next, the last over the kernel.
#include "f06_l3_trsm.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;

#define QV_ZTRSM_LEVEL_ARGS                                                                                       \
    const char *side, const char *uplo, const char *transa, const char *diag, const int *m, const int *n,        \
        const qv_cplx *alpha, const qv_cplx *a, const int *lda, qv_cplx *b, const int *ldb, qv_cplx *work,       \
        const int *lwork, int side_len, int uplo_len, int transa_len, int diag_len

extern "C" void f06zjyn_(QV_ZTRSM_LEVEL_ARGS) {
    qv::l3::trsm_level<qv_cplx, 256>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, work, *lwork,
                                     f06zjzn_);
}

extern "C" void f06zjxn_(QV_ZTRSM_LEVEL_ARGS) {
    qv::l3::trsm_level<qv_cplx, 512>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, work, *lwork,
                                     f06zjyn_);
}

extern "C" void f06zjwn_(QV_ZTRSM_LEVEL_ARGS) {
    qv::l3::trsm_level<qv_cplx, 1024>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, work, *lwork,
                                      f06zjxn_);
}
