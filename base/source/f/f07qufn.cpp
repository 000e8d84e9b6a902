// Reciprocal condition number of a complex symmetric indefinite matrix from its
// diagonal pivoting factorisation in packed storage.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07qufn_(const char* uplo, const int* n, const qv_complex* ap, const int* ipiv, const double* anorm,
                         double* rcond, qv_complex* work, int* info, int) {
    qv::sym::drv::condition<cplx, false, true>(uplo, *n, ap, 1, ipiv, *anorm, rcond, work, nullptr, info,
                                               "F07QUF/ZSPCON");
}
