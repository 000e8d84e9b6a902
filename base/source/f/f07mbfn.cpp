// Expert driver: a real symmetric indefinite system in full storage with a
// condition estimate, refinement and error bounds.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07mbfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const double* a,
                         const int* lda, double* af, const int* ldaf, int* ipiv, const double* b, const int* ldb,
                         double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work,
                         const int* lwork, int* iwork, int* info, int, int) {
    qv::sym::drv::expert_full<double, false>(fact, uplo, *n, *nrhs, a, *lda, af, *ldaf, ipiv, b, *ldb, x, *ldx, rcond,
                                             ferr, berr, work, *lwork, iwork, info);
}
