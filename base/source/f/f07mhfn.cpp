// Iterative refinement with error bounds for a real symmetric indefinite system in
// full storage: handed to the vendor routine of the same name.
#include "qv/vendor_sym.hpp"
#include "qorvex/f07_sym.h"

extern "C" void f07mhfn_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
                         const double* af, const int* ldaf, const int* ipiv, const double* b, const int* ldb, double* x,
                         const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    qv::vendor::dsyrfs(uplo, n, nrhs, a, lda, af, ldaf, ipiv, b, ldb, x, ldx, ferr, berr, work, iwork, info, 1);
}
