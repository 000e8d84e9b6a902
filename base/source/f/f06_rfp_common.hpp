// Shared pieces of the kernels on rectangular full packed matrices: the
// full-storage operations they hand the blocks to. Their arithmetic is the
// field layer's (qv/field.hpp), their selectors qv/selector.hpp's.
#pragma once
#include <cmath>
#include <complex>

#include "f06_l3_common.hpp"
#include "f06_l3_vendor.hpp"
#include "f06_rfp_layout.hpp"
#include "qorvex/f06_level3.h"
#include "qv/vendor.hpp"
#include "qv/vendor_level3.hpp"

namespace qv::rfp {

using cplx = std::complex<double>;

// The triangular solve by its published name: the library's own export, so
// that the blocks reach the library's triangular-solve engine.
inline void trsm(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
                 const double& alpha, const double* a, int lda, double* b, int ldb) {
    dtrsm_(side, uplo, transa, diag, &m, &n, &alpha, a, &lda, b, &ldb, 1, 1, 1, 1);
}
inline void trsm(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
                 const cplx& alpha, const cplx* a, int lda, cplx* b, int ldb) {
    ztrsm_(side, uplo, transa, diag, &m, &n, &alpha, a, &lda, b, &ldb, 1, 1, 1, 1);
}

// The outside general product.
inline void gemm(const char* ta, const char* tb, int m, int n, int k, const double& alpha, const double* a, int lda,
                 const double* b, int ldb, const double& beta, double* c, int ldc) {
    qv::vendor::dgemm(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, 1, 1);
}
inline void gemm(const char* ta, const char* tb, int m, int n, int k, const cplx& alpha, const cplx* a, int lda,
                 const cplx* b, int ldb, const cplx& beta, cplx* c, int ldc) {
    qv::vendor::zgemm(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, 1, 1);
}

// The outside rank-k update of one named triangle (symmetric or Hermitian).
inline void rank_k(const char* uplo, const char* trans, int n, int k, double alpha, const double* a, int lda,
                   double beta, double* c, int ldc) {
    qv::vendor::dsyrk(uplo, trans, &n, &k, &alpha, a, &lda, &beta, c, &ldc, 1, 1);
}
inline void rank_k(const char* uplo, const char* trans, int n, int k, double alpha, const cplx* a, int lda,
                   double beta, cplx* c, int ldc) {
    qv::vendor::zherk(uplo, trans, &n, &k, &alpha, a, &lda, &beta, c, &ldc, 1, 1);
}

}  // namespace qv::rfp
