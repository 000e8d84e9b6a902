// Cholesky factorisation in full storage, complex: the parallel routine.
#include "f/f07_chol_team.hpp"
#include "qorvex/f07_chol.h"

extern "C" void f07frwn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* info, const int*,
                         qv_complex* scratch, const int* scratch_flag, int) {
    qv::chol::factor_parallel(uplo, *n, reinterpret_cast<qv::chol::cplx*>(a), *lda, info,
                              reinterpret_cast<qv::chol::cplx*>(scratch), *scratch_flag);
}
