// The unblocked complex triangular solve (no workspace) and its
// single-precision twin.
#include "f06_l3_trsm.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;
using qv_cplxf = std::complex<float>;

extern "C" void f06zjun_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const qv_cplx* alpha, const qv_cplx* a, const int* lda, qv_cplx* b,
                         const int* ldb, const char* name, int side_len, int uplo_len, int transa_len, int diag_len,
                         int name_len) {
    qv::l3::trsm_unblocked<qv_cplx>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, name, name_len);
}

extern "C" void f06zjen_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const qv_cplxf* alpha, const qv_cplxf* a, const int* lda, qv_cplxf* b,
                         const int* ldb, const char* name, int side_len, int uplo_len, int transa_len, int diag_len,
                         int name_len) {
    qv::l3::trsm_unblocked<qv_cplxf>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, name, name_len);
}
