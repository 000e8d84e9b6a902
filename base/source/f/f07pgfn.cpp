// Reciprocal condition number of a real symmetric indefinite matrix from its
// diagonal pivoting factorisation in packed storage.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07pgfn_(const char* uplo, const int* n, const double* ap, const int* ipiv, const double* anorm,
                         double* rcond, double* work, int* iwork, int* info, int) {
    qv::sym::drv::condition<double, false, true>(uplo, *n, ap, 1, ipiv, *anorm, rcond, work, iwork, info,
                                                 "F07PGF/DSPCON");
}
