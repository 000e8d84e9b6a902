// Iterative refinement with error bounds for a complex symmetric indefinite system in
// packed storage: handed to the vendor routine of the same name.
#include "qv/vendor_sym.hpp"
#include "qorvex/f07_sym.h"

extern "C" void f07qvfn_(const char* uplo, const int* n, const int* nrhs, const qv_complex* ap, const qv_complex* afp,
                         const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx,
                         double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    qv::vendor::zsprfs(uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, ferr, berr, work, rwork, info, 1);
}
