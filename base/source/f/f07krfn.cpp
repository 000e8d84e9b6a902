// Complex Cholesky factorisation with complete pivoting, blocked; orders up to
// the block size go to the unblocked routine.
#include "f/f07_chol_pivot.hpp"
#include "qorvex/f07_chol_special.h"

extern "C" void f07krfn_(const char* uplo, const int* n, qv_complex* a, const int* lda, int* piv, int* rank,
                         const double* tol, double* work, int* info, int) {
    qv::chol::piv::pstrf("F07KRF/ZPSTRF", "F07KRFN", uplo, n, a, lda, piv, rank, tol, work, info, f07krzn_);
}
