// Cholesky factorisation in full storage, real: the parallel routine.
#include "f/f07_chol_team.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07fdwn_(const char* uplo, const int* n, double* a, const int* lda, int* info, const int*,
                         double* scratch, const int* scratch_flag, int) {
    qv::chol::factor_parallel(uplo, *n, reinterpret_cast<double*>(a), *lda, info,
                              reinterpret_cast<double*>(scratch), *scratch_flag);
}
