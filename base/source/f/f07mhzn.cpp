// Iterative refinement with error bounds for a real symmetric indefinite system in
// full storage: the library's own code, exported under its own name.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07mhzn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
                         const double* af, const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x,
                         const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    qv::sym::drv::refine<double, false, false>(uplo, *n, *nrhs, a, *lda, af, *ldaf, ipiv, b, *ldb, x, *ldx, ferr, berr,
                                               work, iwork, info, "F07MHF/DSYRFS");
}
