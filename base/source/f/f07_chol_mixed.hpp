// The mixed-precision positive-definite drivers and their single-precision
// kernels: the Cholesky factorisation (blocked over the unblocked kernel) and
// the solve in single precision with the vendor's single BLAS, the
// range-checked conversion of a triangle, and the drivers that factorise in
// single precision, refine with double-precision residuals and fall back to
// the double-precision factorisation and solve.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>

#include "f/f06_l3_vendor.hpp"
#include "f/f07_chol_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_special.h"
#include "qorvex/f07_lu.h"
#include "qorvex/frame.h"
#include "qv/vendor.hpp"
#include "qv/vendor_chol_special.hpp"
#include "qv/vendor_level2.hpp"
#include "qv/vendor_level3.hpp"
#include "qv/vendor_lu.hpp"
#include "qv/vendor_tri.hpp"

namespace qv::chol::mixed {

using cplxf = std::complex<float>;

// ---- single-precision operations -------------------------------------------
template <class S> struct SOps;

template <> struct SOps<float> {
    static constexpr char ct = 'T';
    // A(j,j) less the sum of squares of the j-1 elements at x (increment inc).
    static float pivot(const float* d, int m, const float* x, int inc) {
        return *d - vendor::sdot(&m, x, &inc, x, &inc);
    }
    // The step fails on a pivot that is not positive; NaN included.
    static bool fails(float ajj) { return ajj <= 0.0f || x02eazm_(&ajj) != 0; }
    static void conj(int, float*, int) {}
    static void gemv(char t, int m, int n, const float* a, int lda, const float* x, int incx, float* y, int incy) {
        const float mone = -1.0f, one = 1.0f;
        vendor::sgemv(&t, &m, &n, &mone, a, &lda, x, &incx, &one, y, &incy, 1);
    }
    static void rscal(int n, float r, float* x, int inc) { vendor::sscal(&n, &r, x, &inc); }
    static void herk(char u, char t, int n, int k, const float* a, int lda, float* c, int ldc) {
        const float mone = -1.0f, one = 1.0f;
        vendor::ssyrk(&u, &t, &n, &k, &mone, a, &lda, &one, c, &ldc, 1, 1);
    }
    static void gemm(char ta, char tb, int m, int n, int k, const float* a, int lda, const float* b, int ldb, float* c,
                     int ldc) {
        const float mone = -1.0f, one = 1.0f;
        vendor::sgemm(&ta, &tb, &m, &n, &k, &mone, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
    }
    static void trsm(char s, char u, char t, int m, int n, const float* a, int lda, float* b, int ldb) {
        const float one = 1.0f;
        const char d = 'N';
        vendor::strsm(&s, &u, &t, &d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void trsv(char u, char t, int n, const float* a, int lda, float* x) {
        const int one = 1;
        const char d = 'N';
        vendor::strsv(&u, &t, &d, &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void unblocked(const char* u, const int* n, float* a, const int* lda, int* info) {
        f07fcxn_(u, n, a, lda, info, 1);
    }
};

template <> struct SOps<cplxf> {
    static constexpr char ct = 'C';
    static float pivot(const cplxf* d, int m, const cplxf* x, int inc) {
        return d->real() - static_cast<cplxf>(f06gben_(&m, x, &inc, x, &inc)).real();
    }
    static bool fails(float ajj) { return ajj <= 0.0f || x02eazm_(&ajj) != 0; }
    static void conj(int n, cplxf* x, int inc) { f07fqvn_(&n, x, &inc); }
    static void gemv(char t, int m, int n, const cplxf* a, int lda, const cplxf* x, int incx, cplxf* y, int incy) {
        const cplxf mone(-1.0f, 0.0f), one(1.0f, 0.0f);
        vendor::cgemv(&t, &m, &n, &mone, a, &lda, x, &incx, &one, y, &incy, 1);
    }
    static void rscal(int n, float r, cplxf* x, int inc) { vendor::csscal(&n, &r, x, &inc); }
    static void herk(char u, char t, int n, int k, const cplxf* a, int lda, cplxf* c, int ldc) {
        const float mone = -1.0f, one = 1.0f;
        vendor::cherk(&u, &t, &n, &k, &mone, a, &lda, &one, c, &ldc, 1, 1);
    }
    static void gemm(char ta, char tb, int m, int n, int k, const cplxf* a, int lda, const cplxf* b, int ldb, cplxf* c,
                     int ldc) {
        const cplxf mone(-1.0f, 0.0f), one(1.0f, 0.0f);
        vendor::cgemm(&ta, &tb, &m, &n, &k, &mone, a, &lda, b, &ldb, &one, c, &ldc, 1, 1);
    }
    static void trsm(char s, char u, char t, int m, int n, const cplxf* a, int lda, cplxf* b, int ldb) {
        const cplxf one(1.0f, 0.0f);
        const char d = 'N';
        vendor::ctrsm(&s, &u, &t, &d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void trsv(char u, char t, int n, const cplxf* a, int lda, cplxf* x) {
        const int one = 1;
        const char d = 'N';
        vendor::ctrsv(&u, &t, &d, &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void unblocked(const char* u, const int* n, cplxf* a, const int* lda, int* info) {
        f07fqxn_(u, n, a, lda, info, 1);
    }
};

template <class S> inline S from_float(float r) { return S(r); }

// ---- single-precision Cholesky ---------------------------------------------
inline bool factor_checks(const char* name, const char* uplo, int n, int lda, int* info) {
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1), false;
    if (n < 0) return report(info, name, 2), false;
    if (lda < max1(n)) return report(info, name, 4), false;
    return true;
}

template <class S>
void potf2(const char* name, const char* uplo, const int* n_, S* a, const int* lda_, int* info) {
    using O = SOps<S>;
    if (!factor_checks(name, uplo, *n_, *lda_, info)) return;
    const int n = *n_, lda = *lda_;
    const bool up = is_upper(uplo);
    auto A = [&](int i, int j) -> S& { return *at(a, lda, i - 1, j - 1); };
    for (int j = 1; j <= n; ++j) {
        const int inc = up ? 1 : lda;
        S* row = up ? &A(1, j) : &A(j, 1);
        float ajj = O::pivot(&A(j, j), j - 1, row, inc);
        if (O::fails(ajj)) {
            A(j, j) = from_float<S>(ajj);
            *info = j;
            return;
        }
        ajj = std::sqrt(ajj);
        A(j, j) = from_float<S>(ajj);
        if (j < n) {
            O::conj(j - 1, row, inc);
            if (up) O::gemv('T', j - 1, n - j, &A(1, j + 1), lda, row, 1, &A(j, j + 1), lda);
            else O::gemv('N', n - j, j - 1, &A(j + 1, 1), lda, row, lda, &A(j + 1, j), 1);
            O::conj(j - 1, row, inc);
            const float r = 1.0f / ajj;
            if (up) O::rscal(n - j, r, &A(j, j + 1), lda);
            else O::rscal(n - j, r, &A(j + 1, j), 1);
        }
    }
}

template <class S>
void potrf(const char* name, const char* tuning, const char* uplo, const int* n_, S* a, const int* lda_, int* info) {
    using O = SOps<S>;
    if (!factor_checks(name, uplo, *n_, *lda_, info)) return;
    const int n = *n_, lda = *lda_;
    if (n == 0) return;
    const int one = 1, m1 = -1;
    const int nb = f07zaxn_(&one, tuning, uplo, n_, &m1, &m1, &m1, 7, 1);
    if (nb <= 1) return O::unblocked(uplo, n_, a, lda_, info);
    const bool up = is_upper(uplo);
    auto A = [&](int i, int j) -> S* { return at(a, lda, i - 1, j - 1); };
    for (int j = 1; j <= n; j += nb) {
        const int jb = std::min(nb, n - j + 1);
        O::herk(up ? 'U' : 'L', up ? O::ct : 'N', jb, j - 1, up ? A(1, j) : A(j, 1), lda, A(j, j), lda);
        int k = 0;
        O::unblocked(uplo, &jb, A(j, j), lda_, &k);
        if (k > 0) {
            *info = k + j - 1;
            return;
        }
        if (j + jb <= n) {
            const int rest = n - j - jb + 1;
            if (up) {
                O::gemm(O::ct, 'N', jb, rest, j - 1, A(1, j), lda, A(1, j + jb), lda, A(j, j + jb), lda);
                O::trsm('L', 'U', O::ct, jb, rest, A(j, j), lda, A(j, j + jb), lda);
            } else {
                O::gemm('N', O::ct, rest, jb, j - 1, A(j + jb, 1), lda, A(j, 1), lda, A(j + jb, j), lda);
                O::trsm('R', 'L', O::ct, rest, jb, A(j, j), lda, A(j + jb, j), lda);
            }
        }
    }
}

template <class S>
void potrs(const char* name, const char* uplo, const int* n, const int* nrhs, const S* a, const int* lda, S* b,
           const int* ldb, int* info) {
    using O = SOps<S>;
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*nrhs < 0) return report(info, name, 3);
    if (*lda < max1(*n)) return report(info, name, 5);
    if (*ldb < max1(*n)) return report(info, name, 7);
    if (*n == 0 || *nrhs == 0) return;
    const bool up = is_upper(uplo);
    const char u = up ? 'U' : 'L';
    const char first = up ? O::ct : 'N', second = up ? 'N' : O::ct;
    if (*nrhs == 1) {
        O::trsv(u, first, *n, a, *lda, b);
        O::trsv(u, second, *n, a, *lda, b);
    } else {
        O::trsm('L', u, first, *n, *nrhs, a, *lda, b, *ldb);
        O::trsm('L', u, second, *n, *nrhs, a, *lda, b, *ldb);
    }
}

// ---- the triangle to single precision --------------------------------------
template <class D, class S>
void triangle_to_single(const char* uplo, int n, const D* a, int lda, S* sa, int ldsa, int* info) {
    const double big = x02alen_();
    auto out = [&](double v) { return v < -big || v > big; };
    const bool up = qv::sel::letter(uplo) == 'U';
    for (int j = 0; j < n; ++j)
        for (int i = up ? 0 : j; i < (up ? j + 1 : n); ++i) {
            const D v = *at(a, lda, i, j);
            if constexpr (is_complex_v<D>) {
                if (out(v.real()) || out(v.imag())) return void(*info = 1);
                *at(sa, ldsa, i, j) = S(static_cast<float>(v.real()), static_cast<float>(v.imag()));
            } else {
                if (out(v)) return void(*info = 1);
                *at(sa, ldsa, i, j) = static_cast<float>(v);
            }
        }
    *info = 0;
}

// ---- the drivers -----------------------------------------------------------
template <class T> struct Mixed;
template <> struct Mixed<double> {
    using S = float;
    static double norm(const char* uplo, int n, const double* a, int lda, double* work, double*) {
        return f06rcfn_("I", uplo, &n, a, &lda, work, 1, 1);
    }
    static void to_single(int m, int n, const double* a, int lda, float* sa, int ldsa, int* info) {
        f07aczn_(&m, &n, a, &lda, sa, &ldsa, info);
    }
    static void to_double(int m, int n, const float* sa, int ldsa, double* a, int lda) {
        int info = 0;
        f07acyn_(&m, &n, sa, &ldsa, a, &lda, &info);
    }
    static void triangle(const char* uplo, int n, const double* a, int lda, float* sa, int ldsa, int* info) {
        f07fczn_(uplo, &n, a, &lda, sa, &ldsa, info, 1);
    }
    static void sfactor(const char* uplo, int n, float* a, int* info) { f07fcyn_(uplo, &n, a, &n, info, 1); }
    static void ssolve(const char* uplo, int n, int nrhs, const float* a, float* b) {
        int info = 0;
        f07fcwn_(uplo, &n, &nrhs, a, &n, b, &n, &info, 1);
    }
    static void copy(int n, int nrhs, const double* b, int ldb, double* x, int ldx) {
        f06qffn_("All", &n, &nrhs, b, &ldb, x, &ldx, 3);
    }
    // R := R - A·X with the UPLO triangle of the symmetric A.
    static void residual(const char* uplo, int n, int nrhs, const double* a, int lda, const double* x, int ldx,
                         double* r) {
        const double mone = -1.0, one = 1.0;
        vendor::dsymm("Left", uplo, &n, &nrhs, &mone, a, &lda, x, &ldx, &one, r, &n, 4, 1);
    }
    static void axpy(int n, const double* w, double* x) {
        const int one = 1;
        const double a = 1.0;
        vendor::daxpy(&n, &a, w, &one, x, &one);
    }
    static double nx(int n, const double* x) {
        const int one = 1;
        return std::fabs(x[vendor::idamax(&n, x, &one) - 1]);
    }
    static double nr(int n, const double* r) { return nx(n, r); }
    static void factor(const char* uplo, int n, double* a, int lda, int* info) { f07fdfn_(uplo, &n, a, &lda, info, 1); }
    static void solve(const char* uplo, int n, int nrhs, const double* a, int lda, double* x, int ldx, int* info) {
        f07fefn_(uplo, &n, &nrhs, a, &lda, x, &ldx, info, 1);
    }
};
template <> struct Mixed<cplx> {
    using S = cplxf;
    static double norm(const char* uplo, int n, const cplx* a, int lda, cplx*, double* rwork) {
        return f06ucfn_("I", uplo, &n, a, &lda, rwork, 1, 1);
    }
    static void to_single(int m, int n, const cplx* a, int lda, cplxf* sa, int ldsa, int* info) {
        f07aqzn_(&m, &n, a, &lda, sa, &ldsa, info);
    }
    static void to_double(int m, int n, const cplxf* sa, int ldsa, cplx* a, int lda) {
        int info = 0;
        f07aqyn_(&m, &n, sa, &ldsa, a, &lda, &info);
    }
    static void triangle(const char* uplo, int n, const cplx* a, int lda, cplxf* sa, int ldsa, int* info) {
        f07fqzn_(uplo, &n, a, &lda, sa, &ldsa, info, 1);
    }
    static void sfactor(const char* uplo, int n, cplxf* a, int* info) { f07fqyn_(uplo, &n, a, &n, info, 1); }
    static void ssolve(const char* uplo, int n, int nrhs, const cplxf* a, cplxf* b) {
        int info = 0;
        f07fqwn_(uplo, &n, &nrhs, a, &n, b, &n, &info, 1);
    }
    static void copy(int n, int nrhs, const cplx* b, int ldb, cplx* x, int ldx) {
        f06tffn_("All", &n, &nrhs, b, &ldb, x, &ldx, 3);
    }
    static void residual(const char* uplo, int n, int nrhs, const cplx* a, int lda, const cplx* x, int ldx, cplx* r) {
        const cplx mone(-1.0, 0.0), one(1.0, 0.0);
        vendor::zhemm("Left", uplo, &n, &nrhs, &mone, a, &lda, x, &ldx, &one, r, &n, 4, 1);
    }
    static void axpy(int n, const cplx* w, cplx* x) {
        const int one = 1;
        const cplx a(1.0, 0.0);
        vendor::zaxpy(&n, &a, w, &one, x, &one);
    }
    static double nx(int n, const cplx* x) {
        const int one = 1;
        return vendor::dzasum(&one, x + vendor::izamax(&n, x, &one) - 1, &one);
    }
    static double nr(int n, const cplx* r) {
        const int one = 1;
        int k = 0;
        double v = 0.0;
        blas_zamax_val_(&n, r, &one, &k, &v);
        return v;
    }
    static void factor(const char* uplo, int n, cplx* a, int lda, int* info) { f07frfn_(uplo, &n, a, &lda, info, 1); }
    static void solve(const char* uplo, int n, int nrhs, const cplx* a, int lda, cplx* x, int ldx, int* info) {
        f07fsfn_(uplo, &n, &nrhs, a, &lda, x, &ldx, info, 1);
    }
};

inline bool finite(double v) { return std::isfinite(v); }
inline bool finite(const cplx& v) { return std::isfinite(v.real()) && std::isfinite(v.imag()); }

// ITER: 0 or the number of refinement steps when the single-precision path
// gave X; -2 a value of B, A or a residual outside the single-precision range,
// -3 a failed single-precision factorisation, -31 no convergence in 30 steps:
// then the double-precision factorisation and solve.
template <class T>
void posv(const char* name, const char* uplo, const int* n_, const int* nrhs_, T* a, const int* lda_, const T* b,
          const int* ldb_, T* x, const int* ldx_, T* work, typename Mixed<T>::S* swork, double* rwork, int* iter,
          int* info) {
    using M = Mixed<T>;
    using S = typename Mixed<T>::S;
    constexpr int kSteps = 30;
    *iter = 0;
    *info = 0;
    if (!valid_uplo(uplo)) return report(info, name, 1);
    if (*n_ < 0) return report(info, name, 2);
    if (*nrhs_ < 0) return report(info, name, 3);
    if (*lda_ < max1(*n_)) return report(info, name, 5);
    if (*ldb_ < max1(*n_)) return report(info, name, 7);
    if (*ldx_ < max1(*n_)) return report(info, name, 9);
    const int n = *n_, nrhs = *nrhs_, lda = *lda_, ldb = *ldb_, ldx = *ldx_;
    if (n == 0) return;

    // The norm serves only the stopping test; with no right-hand sides WORK
    // has no room for its scratch and there is nothing to test.
    const double na = nrhs > 0 ? M::norm(uplo, n, a, lda, work, rwork) : 0.0;
    const double tb = std::sqrt(static_cast<double>(n)) * (x02ajfn_() * na);
    S* sa = swork;
    S* sx = swork + static_cast<idx>(n) * n;

    // R = B - A·X in WORK; true when every column passes. A column with a
    // value of X or R that is NaN or infinite does not pass: single-precision
    // overflow then ends in the double-precision path.
    auto converged = [&]() {
        M::copy(n, nrhs, b, ldb, work, n);
        M::residual(uplo, n, nrhs, a, lda, x, ldx, work);
        for (int i = 0; i < nrhs; ++i) {
            const T* xi = x + static_cast<idx>(i) * ldx;
            const T* ri = work + static_cast<idx>(i) * n;
            const double nx = M::nx(n, xi), nr = M::nr(n, ri);
            if (nr > nx * tb) return false;
            if (!std::all_of(xi, xi + n, [](const T& v) { return finite(v); }) ||
                !std::all_of(ri, ri + n, [](const T& v) { return finite(v); }))
                return false;
        }
        return true;
    };

    [&] {
        int k = 0;
        M::to_single(n, nrhs, b, ldb, sx, n, &k);
        if (k != 0) return void(*iter = -2);
        M::triangle(uplo, n, a, lda, sa, n, &k);
        if (k != 0) return void(*iter = -2);
        M::sfactor(uplo, n, sa, &k);
        if (k != 0) return void(*iter = -3);
        *iter = 0;
        M::ssolve(uplo, n, nrhs, sa, sx);
        M::to_double(n, nrhs, sx, n, x, ldx);
        if (converged()) return;
        for (int step = 1; step <= kSteps; ++step) {
            M::to_single(n, nrhs, work, n, sx, n, &k);
            if (k != 0) return void(*iter = -2);
            M::ssolve(uplo, n, nrhs, sa, sx);
            M::to_double(n, nrhs, sx, n, work, n);
            for (int i = 0; i < nrhs; ++i) M::axpy(n, work + static_cast<idx>(i) * n, x + static_cast<idx>(i) * ldx);
            if (converged()) return void(*iter = step);
        }
        *iter = -(kSteps + 1);
    }();
    if (*iter >= 0) return;

    M::factor(uplo, n, a, lda, info);
    if (*info != 0) return;
    M::copy(n, nrhs, b, ldb, x, ldx);
    M::solve(uplo, n, nrhs, a, lda, x, ldx, info);
}

}  // namespace qv::chol::mixed
