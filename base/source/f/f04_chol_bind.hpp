// The Cholesky factorisation and positive-definite solves the one-call
// drivers rely on for INFO, the factor in the named triangle, the untouched
// other triangle and the solution: the library's own routines under the
// published names, one internal function each.
#pragma once
#include <complex>

#include "qorvex/f07_chol.h"

namespace qv::f04 {

inline void dpotrf(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len) {
    dpotrf_(uplo, n, a, lda, info, uplo_len);
}
inline void dposv(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                  const int* ldb, int* info) {
    dposv_(uplo, n, nrhs, a, lda, b, ldb, info, 1);
}
inline void zposv(const char* uplo, const int* n, const int* nrhs, std::complex<double>* a, const int* lda,
                  std::complex<double>* b, const int* ldb, int* info) {
    zposv_(uplo, n, nrhs, a, lda, b, ldb, info, 1);
}

}  // namespace qv::f04
