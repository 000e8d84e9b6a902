// Reciprocal condition number of a complex symmetric indefinite matrix from its
// diagonal pivoting factorisation in full storage.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07nufn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, const int* ipiv,
                         const double* anorm, double* rcond, qv_complex* work, int* info, int) {
    qv::sym::drv::condition<cplx, false, false>(uplo, *n, a, *lda, ipiv, *anorm, rcond, work, nullptr, info,
                                                "F07NUF/ZSYCON");
}
