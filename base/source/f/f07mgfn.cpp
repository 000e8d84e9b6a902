// Reciprocal condition number of a real symmetric indefinite matrix from its
// diagonal pivoting factorisation in full storage.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07mgfn_(const char* uplo, const int* n, const double* a, const int* lda, const int* ipiv,
                         const double* anorm, double* rcond, double* work, int* iwork, int* info, int) {
    qv::sym::drv::condition<double, false, false>(uplo, *n, a, *lda, ipiv, *anorm, rcond, work, iwork, info,
                                                  "F07MGF/DSYCON");
}
