// Simple driver, packed storage, real.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07gafn_(const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb,
                         int* info, int) {
    constexpr const char* name = "F07GAF/DPPSV ";
    using qv::chol::report;
    *info = 0;
    if (!qv::chol::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*ldb < qv::chol::max1(*n)) return report(info, name, 6);
    f07gdfn_(uplo, n, ap, info, 1);
    if (*info != 0) return;
    f07gefn_(uplo, n, nrhs, ap, b, ldb, info, 1);
}
