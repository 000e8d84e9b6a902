// Expert driver: a real symmetric indefinite system in packed storage with a
// condition estimate, refinement and error bounds.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07pbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const double* ap,
                         double* afp, int* ipiv, const double* b, const int* ldb, double* x, const int* ldx,
                         double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int) {
    qv::sym::drv::expert_packed<double, false>(fact, uplo, *n, *nrhs, ap, afp, ipiv, b, *ldb, x, *ldx, rcond, ferr,
                                               berr, work, iwork, info);
}
