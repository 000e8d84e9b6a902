// Real Cholesky factorisation with complete pivoting, unblocked. RANK is
// written only where the factorisation ends, never preset.
#include "f/f07_chol_pivot.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07kdzn_(const char* uplo, const int* n, double* a, const int* lda, int* piv, int* rank,
                         const double* tol, double* work, int* info, int) {
    qv::chol::piv::pstrf("F07KDZ/DPSTF2", nullptr, uplo, n, a, lda, piv, rank, tol, work, info, f07kdzn_);
}
