// Simple driver, band storage, complex.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07hnfn_(const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab,
                         qv_complex* b, const int* ldb, int* info, int) {
    constexpr const char* name = "F07HNF/ZPBSV ";
    using qv::chol::report;
    *info = 0;
    if (!qv::chol::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*kd < 0) return report(info, name, 3);
    if (*nrhs < 0) return report(info, name, 4);
    if (*ldab < *kd + 1) return report(info, name, 6);
    if (*ldb < qv::chol::max1(*n)) return report(info, name, 8);
    f07hrfn_(uplo, n, kd, ab, ldab, info, 1);
    if (*info != 0) return;
    f07hsfn_(uplo, n, kd, nrhs, ab, ldab, b, ldb, info, 1);
}
