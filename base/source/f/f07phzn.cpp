// Iterative refinement with error bounds for a real symmetric indefinite system in
// packed storage: the library's own code, exported under its own name.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07phzn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp,
                         const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr,
                         double* berr, double* work, int* iwork, int* info, int) {
    qv::sym::drv::refine<double, false, true>(uplo, *n, *nrhs, ap, 1, afp, 1, ipiv, b, *ldb, x, *ldx, ferr, berr, work,
                                              iwork, info, "F07PHF/DSPRFS");
}
