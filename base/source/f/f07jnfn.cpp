// Simple driver, Hermitian tridiagonal: the factorisation read as L·D·Lᴴ.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07jnfn_(const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb,
                         int* info) {
    constexpr const char* name = "F07JNF/ZPTSV ";
    using qv::chol::report;
    *info = 0;
    if (*n < 0) return report(info, name, 1);
    if (*nrhs < 0) return report(info, name, 2);
    if (*ldb < qv::chol::max1(*n)) return report(info, name, 6);
    f07jrfn_(n, d, e, info);
    if (*info != 0) return;
    f07jsfn_("Lower", n, nrhs, d, e, b, ldb, info, 5);
}
