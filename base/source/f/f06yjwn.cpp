// The triangular solve's three blocking levels: diagonal blocks of at most
// 1024, 512 and 256, each level over the next, the last over the kernel.
#include "f06_l3_trsm.hpp"
#include "qorvex/f06_level3.h"

#define QV_TRSM_LEVEL_ARGS                                                                                        \
    const char *side, const char *uplo, const char *transa, const char *diag, const int *m, const int *n,        \
        const double *alpha, const double *a, const int *lda, double *b, const int *ldb, double *work,           \
        const int *lwork, int side_len, int uplo_len, int transa_len, int diag_len

extern "C" void f06yjyn_(QV_TRSM_LEVEL_ARGS) {
    qv::l3::trsm_level<double, 256>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, work, *lwork,
                                    f06yjzn_);
}

extern "C" void f06yjxn_(QV_TRSM_LEVEL_ARGS) {
    qv::l3::trsm_level<double, 512>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, work, *lwork,
                                    f06yjyn_);
}

extern "C" void f06yjwn_(QV_TRSM_LEVEL_ARGS) {
    qv::l3::trsm_level<double, 1024>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, work, *lwork,
                                     f06yjxn_);
}
