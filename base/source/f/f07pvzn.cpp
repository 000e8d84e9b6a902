// Iterative refinement with error bounds for a complex Hermitian indefinite system in
// packed storage: the library's own code, exported under its own name.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07pvzn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp,
                         const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
                         double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    qv::sym::drv::refine<cplx, true, true>(uplo, *n, *nrhs, ap, 1, afp, 1, ipiv, b, *ldb, x, *ldx, ferr, berr, work,
                                           rwork, info, "F07PVF/ZHPRFS");
}
