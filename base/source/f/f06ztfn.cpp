// Complex symmetric matrix multiply (ZSYMM).
#include "f06_l3_symm.hpp"
#include "qorvex/f06_level3.h"

using qv_cplx = std::complex<double>;

extern "C" void f06ztfn_(const char* side, const char* uplo, const int* m, const int* n, const qv_cplx* alpha,
                         const qv_cplx* a, const int* lda, const qv_cplx* b, const int* ldb, const qv_cplx* beta,
                         qv_cplx* c, const int* ldc, const char* name, int side_len, int uplo_len, int name_len) {
    qv::l3::symm<qv_cplx, false>(side, uplo, *m, *n, alpha, a, *lda, b, *ldb, beta, c, *ldc, name, name_len);
}
