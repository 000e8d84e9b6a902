// Complex Cholesky factorisation with complete pivoting, unblocked. RANK is
// written only where the factorisation ends, never preset.
#include "f/f07_chol_pivot.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07krzn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank,
                         const double* tol, double* work, int* info, int) {
    qv::chol::piv::pstrf("F07KRZ/ZPSTF2", nullptr, uplo, n, a, lda, piv, rank, tol, work, info, f07krzn_);
}
