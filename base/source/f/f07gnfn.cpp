// Simple driver, packed storage, complex.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07gnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb,
                         int* info, int) {
    constexpr const char* name = "F07GNF/ZPPSV ";
    using qv::chol::report;
    *info = 0;
    if (!qv::chol::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*ldb < qv::chol::max1(*n)) return report(info, name, 6);
    f07grfn_(uplo, n, ap, info, 1);
    if (*info != 0) return;
    f07gsfn_(uplo, n, nrhs, ap, b, ldb, info, 1);
}
