// The Cholesky factorisation and positive-definite solves the one-call
// drivers rely on for INFO, the factor in the named triangle, the untouched
// other triangle and the solution. They reach OpenBLAS's own routines until
// the library's own dpotrf, dposv and zposv take over; then these three
// bodies call those names instead.
#pragma once
#include "qv/vendor_chol.hpp"

namespace qv::f04 {

inline void dpotrf(const char* uplo, const int* n, double* a, const int* lda, int* info, int uplo_len) {
    qv::vendor::dpotrf(uplo, n, a, lda, info, static_cast<qv::vendor::len_t>(uplo_len));
}
inline void dposv(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
                  const int* ldb, int* info) {
    qv::vendor::dposv(uplo, n, nrhs, a, lda, b, ldb, info, 1);
}
inline void zposv(const char* uplo, const int* n, const int* nrhs, std::complex<double>* a, const int* lda,
                  std::complex<double>* b, const int* ldb, int* info) {
    qv::vendor::zposv(uplo, n, nrhs, a, lda, b, ldb, info, 1);
}

}  // namespace qv::f04
