// Expert driver: a complex Hermitian indefinite system in packed storage with a
// condition estimate, refinement and error bounds.
#include "f/f07_sym_drv.hpp"
#include "qorvex/f07_sym.h"

using qv::sym::cplx;

extern "C" void f07ppfn_(const char* fact, const char* uplo, const int* n, const int* nrhs, const qv_complex* ap,
                         qv_complex* afp, int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
                         double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int,
                         int) {
    qv::sym::drv::expert_packed<cplx, true>(fact, uplo, *n, *nrhs, ap, afp, ipiv, b, *ldb, x, *ldx, rcond, ferr, berr,
                                            work, rwork, info);
}
