// Simple driver: solves a real symmetric indefinite system in packed storage by
// diagonal pivoting.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07pafn_(const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b,
                         const int* ldb, int* info, int) {
    qv::sym::drv::simple_packed<double, false>(uplo, *n, *nrhs, ap, ipiv, b, *ldb, info);
}
