// Refinement with error bounds, tridiagonal, real: the vendor's DPTRFS, every
// argument passed on unchanged.
#include "qorvex/f07_chol_expert.h"
#include "qv/vendor_chol_expert.hpp"

extern "C" void f07jhfn_(const int* n, const int* nrhs, const double* d, const double* e, const double* df,
                         const double* ef, const double* b, const int* ldb, double* x, const int* ldx, double* ferr,
                         double* berr, double* work, int* info) {
    qv::vendor::dptrfs(n, nrhs, d, e, df, ef, b, ldb, x, ldx, ferr, berr, work, info);
}
