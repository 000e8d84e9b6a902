// Iterative refinement with error bounds for a real symmetric indefinite system in
// packed storage: handed to the vendor routine of the same name.
#include "qv/vendor_sym.hpp"
#include "qorvex/f07_sym.h"

extern "C" void f07phfn_(const char* uplo, const int* n, const int* nrhs, const double* ap, const double* afp,
                         const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr,
                         double* berr, double* work, int* iwork, int* info, int) {
    qv::vendor::dsprfs(uplo, n, nrhs, ap, afp, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
