// Simple driver, full storage, complex: checks, then the factorisation and,
// when it succeeds, the solve.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07fnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b,
                         const int* ldb, int* info, int) {
    constexpr const char* name = "F07FNF/ZPOSV ";
    using qv::chol::report;
    *info = 0;
    if (!qv::chol::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*lda < qv::chol::max1(*n)) return report(info, name, 5);
    if (*ldb < qv::chol::max1(*n)) return report(info, name, 7);
    f07frfn_(uplo, n, a, lda, info, 1);
    if (*info != 0) return;
    f07fsfn_(uplo, n, nrhs, a, lda, b, ldb, info, 1);
}
