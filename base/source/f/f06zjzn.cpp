// The complex triangular solve's inner kernel: diagonal blocks of 32.
#include "f06_l3_trsm.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;

extern "C" void f06zjzn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const qv_cplx* alpha, const qv_cplx* a, const int* lda, qv_cplx* b,
                         const int* ldb, qv_cplx* work, const int* lwork, int side_len, int uplo_len, int transa_len,
                         int diag_len) {
    qv::l3::trsm_kernel<qv_cplx>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, work, *lwork);
}
