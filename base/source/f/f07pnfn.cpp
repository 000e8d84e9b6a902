// Simple driver: solves a complex Hermitian indefinite system in packed storage by
// diagonal pivoting.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07pnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b,
                         const int* ldb, int* info, int) {
    qv::sym::drv::simple_packed<cplx, true>(uplo, *n, *nrhs, ap, ipiv, b, *ldb, info);
}
