// Shared pieces of the kernels on rectangular full packed matrices: the
// real/complex trait and the full-storage operations they hand the blocks
// to. Their own arithmetic is the level-3 kernels' (f06_l3_common.hpp).
#pragma once
#include <cmath>
#include <complex>

#include "f06_l3_common.hpp"
#include "f06_l3_vendor.hpp"
#include "f06_rfp_layout.hpp"
#include "qorvex.h"
#include "qorvex/f06_rfp.h"
#include "qv/vendor.hpp"
#include "qv/vendor_level3.hpp"

namespace qv::rfp {

using cplx = std::complex<double>;

// The transposition letter of the field: the real kernels transpose ('T'),
// the complex ones conjugate-transpose ('C').
template <class T> struct Field;
template <> struct Field<double> {
    static constexpr char tr = 'T';
    static double mag(double x) { return std::fabs(x); }
    static double diag_mag(double x) { return std::fabs(x); }
};
template <> struct Field<cplx> {
    static constexpr char tr = 'C';
    static double mag(const cplx& x) { return std::abs(x); }   // the C library's cabs: no overflow on the way
    static double diag_mag(const cplx& x) { return std::fabs(x.real()); }
};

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

// Upper-case letter constants handed to the outside routines.
inline const char* letter_str(char c) {
    switch (c) {
    case 'L': return "L";
    case 'R': return "R";
    case 'U': return "U";
    case 'N': return "N";
    case 'T': return "T";
    default: return "C";
    }
}

}  // namespace qv::rfp
