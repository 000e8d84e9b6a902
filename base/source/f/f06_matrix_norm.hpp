// Matrix norms, written once over the element type (double or complex) and
// the storage form.
//
// A storage form describes, for each column j (0-based), the stored elements
// it contributes as one run of consecutive array elements: its first element,
// the row of that element and the count. Every norm of the general, band,
// Hessenberg, triangular and trapezoidal forms is a sweep over those runs in
// column order (col_norm); the symmetric and Hermitian forms add the diagonal
// and the mirrored triangle by their own sweep (sym_norm).
//
// Rules kept by every routine:
//  - only the first character of NORM counts: M, O or 1, I, F or E, either
//    case; any other character gives 0.0 and touches nothing;
//  - a running maximum takes a candidate when it is greater or when the
//    running value is a NaN, so a NaN candidate never replaces a number;
//  - column sums add moduli in increasing row order; row sums live in WORK;
//  - the Frobenius norm is a scaled sum of squares (f06fjfn / f06kjfn), so
//    no square overflows.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>

#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"
#include "qv/field.hpp"
#include "qv/selector.hpp"

namespace qv::f06m {

using cplx = std::complex<double>;
using idx = std::int64_t;

// A leading dimension below zero addresses as zero.
inline idx ld_of(int ld) { return ld < 0 ? 0 : ld; }

inline void take_max(double& value, double cand) {
    if (cand > value || std::isnan(value)) value = cand;
}

// The scaled sum-of-squares kernels, increment inc, n <= 0 does nothing.
inline void sumsq(int n, const double* x, int inc, double& scale, double& sum) {
    if (n > 0) f06fjfn_(&n, x, &inc, &scale, &sum);
}
inline void sumsq(int n, const cplx* x, int inc, double& scale, double& sum) {
    if (n > 0) f06kjfn_(&n, x, &inc, &scale, &sum);
}
// The kernels' update rule for one element, in line (zeros passed over).
inline void sumsq_one(double x, double& scale, double& sum) {
    if (x != 0.0) qv::f06::sumsq_step(std::fabs(x), scale, sum);
}

template <class T>
struct Run {
    const T* p;    // first stored element of the run
    int row;       // its row (0-based)
    int count;     // elements in the run (<= 0: none)
};

// ------------------------------------------------------------ column forms
//
// A column form gives `cols`, `rows` (the WORK entries of the
// infinity-norm), `run(j)`, and the unit-diagonal facts: `unit`, whether
// column j holds a diagonal position (`col_unit`), whether row i starts its
// row sum at 1.0 (`row_unit`) and the number of diagonal positions (`ndiag`).

template <class T>
struct General {
    int m, n;
    const T* a;
    idx ld;
    static constexpr bool unit = false;
    int cols() const { return n; }
    int rows() const { return m; }
    Run<T> run(int j) const { return {a + j * ld, 0, m}; }
    bool col_unit(int) const { return false; }
    bool row_unit(int) const { return false; }
    int ndiag() const { return 0; }
};

// Upper Hessenberg: rows 0 .. min(n-1, j+1) of column j.
template <class T>
struct Hessenberg : General<T> {
    Run<T> run(int j) const { return {this->a + j * this->ld, 0, std::min(this->n, j + 2)}; }
};

// Band with kl sub- and ku superdiagonals: (i, j) at row ku+i-j of column j.
template <class T>
struct Band {
    int n, kl, ku;
    const T* ab;
    idx ld;
    static constexpr bool unit = false;
    int cols() const { return n; }
    int rows() const { return n; }
    Run<T> run(int j) const {
        const int i0 = std::max(0, j - ku), i1 = std::min(n - 1, j + kl);
        return {ab + (static_cast<idx>(ku) + i0 - j) + j * ld, i0, i1 - i0 + 1};
    }
    bool col_unit(int) const { return false; }
    bool row_unit(int) const { return false; }
    int ndiag() const { return 0; }
};

// Upper or lower trapezoid of an m by n matrix in full storage.
template <class T>
struct Trapezoid {
    bool upper;
    bool unit;
    int m, n;
    const T* a;
    idx ld;
    int cols() const { return n; }
    int rows() const { return m; }
    Run<T> run(int j) const {
        if (upper) return {a + j * ld, 0, std::min(m, unit ? j : j + 1)};
        const int i0 = unit ? j + 1 : j;
        return {a + i0 + j * ld, i0, m - i0};
    }
    // Upper: only the first m columns hold a diagonal position; lower: every
    // column counts its unit (a column beyond m holds nothing but that 1.0).
    bool col_unit(int j) const { return upper ? j < m : true; }
    bool row_unit(int i) const { return upper ? true : i < n; }
    int ndiag() const { return std::max(std::min(m, n), 0); }
};

// Triangle in packed storage, column by column.
template <class T>
struct PackedTri {
    bool upper;
    bool unit;
    int n;
    const T* ap;
    int cols() const { return n; }
    int rows() const { return n; }
    // Offset of the first stored element of column j.
    idx start(int j) const {
        const idx jj = j;
        return upper ? jj * (jj + 1) / 2 : jj * n - jj * (jj - 1) / 2;
    }
    Run<T> run(int j) const {
        const idx k = start(j);
        if (upper) return {ap + k, 0, unit ? j : j + 1};
        return unit ? Run<T>{ap + k + 1, j + 1, n - j - 1} : Run<T>{ap + k, j, n - j};
    }
    bool col_unit(int) const { return true; }
    bool row_unit(int) const { return true; }
    int ndiag() const { return std::max(n, 0); }
};

// Triangular band with k off-diagonals: upper (i, j) at row k+i-j, lower at
// row i-j of column j.
template <class T>
struct BandTri {
    bool upper;
    bool unit;
    int n, k;
    const T* ab;
    idx ld;
    int cols() const { return n; }
    int rows() const { return n; }
    Run<T> run(int j) const {
        if (upper) {
            const int i0 = std::max(0, j - k), i1 = unit ? j - 1 : j;
            return {ab + (static_cast<idx>(k) + i0 - j) + j * ld, i0, i1 - i0 + 1};
        }
        const int i0 = unit ? j + 1 : j, i1 = std::min(n - 1, j + k);
        return {ab + (i0 - j) + j * ld, i0, i1 - i0 + 1};
    }
    bool col_unit(int) const { return true; }
    bool row_unit(int) const { return true; }
    int ndiag() const { return std::max(n, 0); }
};

// The four norms of a column form. The caller has done the quick return.
template <class T, class F>
double col_norm(sel::Norm nm, const F& f, double* work) {
    const int ncol = f.cols();
    switch (nm) {
    case sel::Norm::Max: {
        double v = f.unit ? 1.0 : 0.0;
        for (int j = 0; j < ncol; ++j) {
            const Run<T> r = f.run(j);
            for (int k = 0; k < r.count; ++k) take_max(v, modulus(r.p[k]));
        }
        return v;
    }
    case sel::Norm::One: {
        double v = 0.0;
        for (int j = 0; j < ncol; ++j) {
            const Run<T> r = f.run(j);
            double s = f.unit && f.col_unit(j) ? 1.0 : 0.0;
            for (int k = 0; k < r.count; ++k) s += modulus(r.p[k]);
            take_max(v, s);
        }
        return v;
    }
    case sel::Norm::Inf: {
        const int nrow = f.rows();
        for (int i = 0; i < nrow; ++i) work[i] = f.unit && f.row_unit(i) ? 1.0 : 0.0;
        for (int j = 0; j < ncol; ++j) {
            const Run<T> r = f.run(j);
            for (int k = 0; k < r.count; ++k) work[r.row + k] += modulus(r.p[k]);
        }
        double v = 0.0;
        for (int i = 0; i < nrow; ++i) take_max(v, work[i]);
        return v;
    }
    case sel::Norm::Frob: {
        double scale = f.unit ? 1.0 : 0.0;
        double sum = f.unit ? static_cast<double>(f.ndiag()) : 1.0;
        for (int j = 0; j < ncol; ++j) {
            const Run<T> r = f.run(j);
            sumsq(r.count, r.p, 1, scale, sum);
        }
        return scale * std::sqrt(sum);
    }
    case sel::Norm::None: break;
    }
    return 0.0;
}

// ------------------------------------------------------------ symmetric forms
//
// How a diagonal element counts: real symmetric by its value, Hermitian by
// its real part (the imaginary part is never read), complex symmetric by the
// whole complex value.
enum class Sym { Real, Hermitian, Complex };

template <Sym S, class T>
double diag_modulus(const T& d) {
    if constexpr (S == Sym::Hermitian) return std::fabs(d.real());
    else return modulus(d);
}

// The in-line Frobenius update of one diagonal element.
template <Sym S, class T>
void diag_sumsq(const T& d, double& scale, double& sum) {
    if constexpr (S == Sym::Real) {
        sumsq_one(d, scale, sum);
    } else {
        sumsq_one(d.real(), scale, sum);
        if constexpr (S == Sym::Complex) sumsq_one(d.imag(), scale, sum);
    }
}

// A symmetric form gives, per column j, the run of stored elements strictly
// off the diagonal (above it for the upper, below for the lower triangle) and
// the diagonal element; `diag_stride` is the array distance between
// consecutive diagonal elements (0: not equally spaced), `doubles` whether
// the Frobenius sum of the off-diagonal pass is doubled.

template <class T>
struct SymFull {
    bool upper;
    int n;
    const T* a;
    idx ld;
    Run<T> off(int j) const {
        if (upper) return {a + j * ld, 0, j};
        return {a + (j + 1) + j * ld, j + 1, n - j - 1};
    }
    const T* diag(int j) const { return a + j + j * ld; }
    idx diag_stride() const { return ld + 1; }
    bool doubles() const { return true; }
};

template <class T>
struct SymPacked {
    bool upper;
    int n;
    const T* ap;
    idx start(int j) const {
        const idx jj = j;
        return upper ? jj * (jj + 1) / 2 : jj * n - jj * (jj - 1) / 2;
    }
    Run<T> off(int j) const {
        if (upper) return {ap + start(j), 0, j};
        return {ap + start(j) + 1, j + 1, n - j - 1};
    }
    const T* diag(int j) const { return ap + start(j) + (upper ? j : 0); }
    idx diag_stride() const { return 0; }
    bool doubles() const { return true; }
};

// Symmetric band with k off-diagonals (k < 0 is taken as 0: a diagonal
// matrix held in band row 1).
template <class T>
struct SymBand {
    bool upper;
    int n, k;
    const T* ab;
    idx ld;
    Run<T> off(int j) const {
        if (upper) {
            const int i0 = std::max(0, j - k);
            return {ab + (static_cast<idx>(k) + i0 - j) + j * ld, i0, j - i0};
        }
        const int i1 = std::min(n - 1, j + k);
        return {ab + 1 + j * ld, j + 1, i1 - j};
    }
    const T* diag(int j) const { return ab + (upper ? k : 0) + j * ld; }
    idx diag_stride() const { return ld; }
    bool doubles() const { return k > 0; }
};

template <Sym S, class T, class F>
double sym_norm(sel::Norm nm, bool upper, int n, const F& f, double* work) {
    switch (nm) {
    case sel::Norm::Max: {
        double v = 0.0;
        for (int j = 0; j < n; ++j) {
            const Run<T> r = f.off(j);
            if (!upper) take_max(v, diag_modulus<S>(*f.diag(j)));
            for (int i = 0; i < r.count; ++i) take_max(v, modulus(r.p[i]));
            if (upper) take_max(v, diag_modulus<S>(*f.diag(j)));
        }
        return v;
    }
    case sel::Norm::One:
    case sel::Norm::Inf: {
        double v = 0.0;
        if (upper) {
            // Column j's sum is complete when the sweep reaches it; the
            // elements above the diagonal also add to their rows' sums.
            for (int j = 0; j < n; ++j) {
                const Run<T> r = f.off(j);
                double s = 0.0;
                for (int i = 0; i < r.count; ++i) {
                    const double m = modulus(r.p[i]);
                    s += m;
                    work[r.row + i] += m;
                }
                work[j] = diag_modulus<S>(*f.diag(j)) + s;
            }
            for (int j = 0; j < n; ++j) take_max(v, work[j]);
        } else {
            // WORK(j) holds row j's part left of the diagonal when column j
            // is reached; the column then completes the sum.
            for (int i = 0; i < n; ++i) work[i] = 0.0;
            for (int j = 0; j < n; ++j) {
                const Run<T> r = f.off(j);
                double t = diag_modulus<S>(*f.diag(j)) + work[j];
                for (int i = 0; i < r.count; ++i) {
                    const double m = modulus(r.p[i]);
                    t += m;
                    work[r.row + i] += m;
                }
                take_max(v, t);
            }
        }
        return v;
    }
    case sel::Norm::Frob: {
        double scale = 0.0, sum = 1.0;
        if (f.doubles()) {
            for (int j = 0; j < n; ++j) {
                const Run<T> r = f.off(j);
                sumsq(r.count, r.p, 1, scale, sum);
            }
            sum = 2.0 * sum;
        }
        const idx stride = f.diag_stride();
        if (S != Sym::Hermitian && stride > 0 && stride <= 0x7fffffff) {
            sumsq(n, f.diag(0), static_cast<int>(stride), scale, sum);
        } else {
            for (int j = 0; j < n; ++j) diag_sumsq<S>(*f.diag(j), scale, sum);
        }
        return scale * std::sqrt(sum);
    }
    case sel::Norm::None: break;
    }
    return 0.0;
}

// ------------------------------------------------------------ tridiagonal

// General tridiagonal: subdiagonal dl, diagonal d, superdiagonal du.
template <class T>
double gen_tridiag_norm(sel::Norm nm, int n, const T* dl, const T* d, const T* du) {
    if (n <= 0 || nm == sel::Norm::None) return 0.0;
    if (nm == sel::Norm::Frob) {
        double scale = 0.0, sum = 1.0;
        sumsq(n, d, 1, scale, sum);
        if (n > 1) {
            sumsq(n - 1, dl, 1, scale, sum);
            sumsq(n - 1, du, 1, scale, sum);
        }
        return scale * std::sqrt(sum);
    }
    if (n == 1) return modulus(d[0]);
    double v;
    switch (nm) {
    case sel::Norm::Max:
        v = modulus(d[n - 1]);
        for (int i = 0; i < n - 1; ++i) {
            take_max(v, modulus(dl[i]));
            take_max(v, modulus(d[i]));
            take_max(v, modulus(du[i]));
        }
        return v;
    case sel::Norm::One:
        v = modulus(d[0]) + modulus(dl[0]);
        take_max(v, modulus(d[n - 1]) + modulus(du[n - 2]));
        for (int i = 1; i < n - 1; ++i) take_max(v, modulus(d[i]) + modulus(dl[i]) + modulus(du[i - 1]));
        return v;
    default:   // Inf
        v = modulus(d[0]) + modulus(du[0]);
        take_max(v, modulus(d[n - 1]) + modulus(dl[n - 2]));
        for (int i = 1; i < n - 1; ++i) take_max(v, modulus(d[i]) + modulus(du[i]) + modulus(dl[i - 1]));
        return v;
    }
}

// Symmetric (real) or Hermitian (complex e) tridiagonal: diagonal d, the
// off-diagonal e standing for both (i, i+1) and (i+1, i).
template <class T>
double sym_tridiag_norm(sel::Norm nm, int n, const double* d, const T* e) {
    if (n <= 0 || nm == sel::Norm::None) return 0.0;
    if (nm == sel::Norm::Frob) {
        double scale = 0.0, sum = 1.0;
        if (n > 1) {
            sumsq(n - 1, e, 1, scale, sum);
            sum = 2.0 * sum;
        }
        sumsq(n, d, 1, scale, sum);
        return scale * std::sqrt(sum);
    }
    if (n == 1) return std::fabs(d[0]);
    double v;
    if (nm == sel::Norm::Max) {
        v = std::fabs(d[n - 1]);
        for (int i = 0; i < n - 1; ++i) {
            take_max(v, std::fabs(d[i]));
            take_max(v, modulus(e[i]));
        }
        return v;
    }
    v = std::fabs(d[0]) + modulus(e[0]);
    take_max(v, modulus(e[n - 2]) + std::fabs(d[n - 1]));
    for (int i = 1; i < n - 1; ++i) take_max(v, std::fabs(d[i]) + modulus(e[i]) + modulus(e[i - 1]));
    return v;
}

// ------------------------------------------------------------ engines

template <class T>
double general_norm(const char* norm, int m, int n, const T* a, int lda, double* work) {
    if (std::min(m, n) == 0) return 0.0;
    return col_norm<T>(sel::norm(norm), General<T>{m, n, a, ld_of(lda)}, work);
}

template <class T>
double band_norm(const char* norm, int n, int kl, int ku, const T* ab, int ldab, double* work) {
    if (n == 0) return 0.0;
    return col_norm<T>(sel::norm(norm), Band<T>{n, kl, ku, ab, ld_of(ldab)}, work);
}

template <class T>
double hessenberg_norm(const char* norm, int n, const T* a, int lda, double* work) {
    if (n == 0) return 0.0;
    Hessenberg<T> f;
    f.m = n;
    f.n = n;
    f.a = a;
    f.ld = ld_of(lda);
    return col_norm<T>(sel::norm(norm), f, work);
}

template <class T>
double trapezoid_norm(const char* norm, const char* uplo, const char* diag, int m, int n, const T* a, int lda,
                      double* work) {
    const sel::Norm nm = sel::norm(norm);
    if (nm == sel::Norm::None || std::min(m, n) == 0) return 0.0;
    return col_norm<T>(nm, Trapezoid<T>{sel::is_upper(uplo), sel::is_unit(diag), m, n, a, ld_of(lda)}, work);
}

template <class T>
double packed_tri_norm(const char* norm, const char* uplo, const char* diag, int n, const T* ap, double* work) {
    const sel::Norm nm = sel::norm(norm);
    if (nm == sel::Norm::None || n == 0) return 0.0;
    return col_norm<T>(nm, PackedTri<T>{sel::is_upper(uplo), sel::is_unit(diag), n, ap}, work);
}

template <class T>
double band_tri_norm(const char* norm, const char* uplo, const char* diag, int n, int k, const T* ab, int ldab,
                     double* work) {
    const sel::Norm nm = sel::norm(norm);
    if (nm == sel::Norm::None || n == 0) return 0.0;
    return col_norm<T>(nm, BandTri<T>{sel::is_upper(uplo), sel::is_unit(diag), n, k, ab, ld_of(ldab)}, work);
}

template <Sym S, class T>
double sym_full_norm(const char* norm, const char* uplo, int n, const T* a, int lda, double* work) {
    if (n == 0) return 0.0;
    const bool up = sel::is_upper(uplo);
    return sym_norm<S, T>(sel::norm(norm), up, n, SymFull<T>{up, n, a, ld_of(lda)}, work);
}

template <Sym S, class T>
double sym_packed_norm(const char* norm, const char* uplo, int n, const T* ap, double* work) {
    if (n == 0) return 0.0;
    const bool up = sel::is_upper(uplo);
    return sym_norm<S, T>(sel::norm(norm), up, n, SymPacked<T>{up, n, ap}, work);
}

template <Sym S, class T>
double sym_band_norm(const char* norm, const char* uplo, int n, int k, const T* ab, int ldab, double* work) {
    if (n == 0) return 0.0;
    const bool up = sel::is_upper(uplo);
    return sym_norm<S, T>(sel::norm(norm), up, n, SymBand<T>{up, n, std::max(k, 0), ab, ld_of(ldab)}, work);
}

}  // namespace qv::f06m
