// Simple driver, full storage, real: checks, then the factorisation and,
// when it succeeds, the solve.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07fafn_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                         const int* ldb, int* info, int) {
    qv::chol::posv("F07FAF/DPOSV ", uplo, n, nrhs, a, lda, b, ldb, info, f07fdfn_, f07fefn_);
}
