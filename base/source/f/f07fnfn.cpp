// Simple driver, full storage, complex: checks, then the factorisation and,
// when it succeeds, the solve.
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07fnfn_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b,
                         const int* ldb, int* info, int) {
    qv::chol::posv("F07FNF/ZPOSV ", uplo, n, nrhs, a, lda, b, ldb, info, f07frfn_, f07fsfn_);
}
