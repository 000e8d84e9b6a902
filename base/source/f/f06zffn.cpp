// Complex triangular matrix multiply (ZTRMM).
#include "f06_l3_trmm.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;

extern "C" void f06zffn_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
                         const int* n, const qv_cplx* alpha, const qv_cplx* a, const int* lda, qv_cplx* b,
                         const int* ldb, const char* name, int side_len, int uplo_len, int transa_len, int diag_len,
                         int name_len) {
    qv::l3::trmm<qv_cplx>(side, uplo, transa, diag, *m, *n, alpha, a, *lda, b, *ldb, name, name_len);
}
