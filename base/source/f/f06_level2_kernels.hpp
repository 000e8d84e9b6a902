// The level-2 operations, written once per operation shape.
//
// Every routine of the family is one of these templates instantiated for its
// element type (double, float and their complex pairs) and storage form. The
// loops keep the per-element order of the published reference loops: each
// element of an output sees the same rounded operations in the same order on
// every path. The unit-stride paths hand contiguous runs to the ISA kernels
// (f06_level2_isa.hpp), whose lanes hold independent elements only.
#pragma once
#include <algorithm>
#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>

#include "f06_level2_isa.hpp"
#include "qorvex/frame.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"

namespace qv::l2 {

using idx = std::ptrdiff_t;

// Passes the position of the first invalid argument to the kernels' reporter.
inline void report(const char* routine_name, int info, int routine_name_len) {
    f06aazn_(routine_name, &info, routine_name_len);
}

// Position of element 1 of an n-vector with increment inc (0-based): element
// i (0-based) is then at start + i*inc for either sign of inc.
inline idx start(int n, int inc) {
    return inc > 0 ? 0 : -static_cast<idx>(n - 1) * inc;
}

// Where column j of a matrix lives and which of its rows the storage holds.
// Element (i, j) is at off(j) + i; rows lo(j) to hi(j) (0-based, inclusive).
// Band storage with kl sub- and ku super-diagonals covers the general band,
// and the triangular and symmetric bands (kl = 0 or ku = 0).
struct Layout {
    enum Form { Full, Band, PackedUpper, PackedLower } form = Full;
    idx ld = 0;
    int kl = 0, ku = 0;
    int m = 0, n = 0;

    static Layout full(int m, int n, int ld) { return {Full, ld, 0, 0, m, n}; }
    static Layout band(int m, int n, int kl, int ku, int ld) { return {Band, ld, kl, ku, m, n}; }
    static Layout tri_band(bool upper, int n, int k, int ld) {
        return upper ? band(n, n, 0, k, ld) : band(n, n, k, 0, ld);
    }
    static Layout packed(bool upper, int n) { return {upper ? PackedUpper : PackedLower, 0, 0, 0, n, n}; }

    idx off(int j) const {
        const idx jj = j;
        switch (form) {
            case Full:
                return jj * ld;
            case Band:
                return jj * ld + ku - jj;
            case PackedUpper:
                return jj * (jj + 1) / 2;
            case PackedLower:
                return jj * n - jj * (jj - 1) / 2 - jj;
        }
        return 0;
    }
    int lo(int j) const { return form == Band ? std::max(0, j - ku) : 0; }
    int hi(int j) const { return form == Band ? std::min(m - 1, j + kl) : m - 1; }
};

template <class T>
struct Kern {
    static constexpr bool fast = false;
};
template <>
struct Kern<double> {
    static constexpr bool fast = true;
    static const AxpyKernel<double>& k() { return kernels().d; }
};
template <>
struct Kern<std::complex<double>> {
    static constexpr bool fast = true;
    static const AxpyKernel<std::complex<double>>& k() { return kernels().z; }
};

// y(i) := y(i) +/- t(0)*c0(i) +/- ... +/- t(nc-1)*c(nc-1)(i), the terms added
// one at a time, for a contiguous run of y.
template <bool Sub, class T>
inline void axpy_run(idx len, int nc, const T* t, const T* const* c, T* y) {
    if (len <= 0) return;
    if constexpr (Kern<T>::fast) {
        Kern<T>::k().axpy(len, nc, t, c, y, Sub);
    } else {
        for (idx i = 0; i < len; ++i) {
            T v = y[i];
            for (int k = 0; k < nc; ++k) v = Sub ? v - mul(t[k], c[k][i]) : v + mul(t[k], c[k][i]);
            y[i] = v;
        }
    }
}

// y := beta*y (beta not one), or +0 without reading y when beta is zero.
template <class T>
void scale(int n, const T& beta, T* y, int incy) {
    const idx ky = start(n, incy);
    if (is_zero(beta)) {
        for (int i = 0; i < n; ++i) y[ky + i * static_cast<idx>(incy)] = T(0);
    } else {
        for (int i = 0; i < n; ++i) {
            T& v = y[ky + i * static_cast<idx>(incy)];
            v = mul(beta, v);
        }
    }
}

// The column pointers moved to row i0.
template <class T, int NC>
inline std::array<const T*, NC> shifted(const T* const* c, idx i0) {
    std::array<const T*, NC> r;
    for (int k = 0; k < NC; ++k) r[k] = c[k] + i0;
    return r;
}

// NC running sums side by side, one per column: t[k] := t[k] +/- op(c[k](i))*x(i)
// for i from i0 to i1-1 (Down: from i1-1 to i0), op conjugating when Conj.
// Each sum keeps its own order; only independent sums share the loop.
template <int NC, bool Sub, bool Conj, bool Down, class T>
inline void dots(idx i0, idx i1, const T* const* c, const T* x, T* t) {
    if constexpr (Field<T>::complex) {
        if constexpr (std::is_same_v<T, std::complex<double>> && NC == 8) {
            kernels().dd.zdots8(i1 - i0, shifted<T, NC>(c, i0).data(), x + i0, t, Sub, Down, Conj);
            return;
        }
        using R = typename Field<T>::Real;
        R re[NC], im[NC];
        for (int k = 0; k < NC; ++k) re[k] = t[k].real(), im[k] = t[k].imag();
        for (idx n = 0; n < i1 - i0; ++n) {
            const idx i = Down ? i1 - 1 - n : i0 + n;
            const R xr = x[i].real(), xi = x[i].imag();
#pragma GCC unroll 8
            for (int k = 0; k < NC; ++k) {
                const R ar = c[k][i].real(), ai = Conj ? -c[k][i].imag() : c[k][i].imag();
                const R pr = ar * xr - ai * xi, pi = ar * xi + ai * xr;
                re[k] = Sub ? re[k] - pr : re[k] + pr;
                im[k] = Sub ? im[k] - pi : im[k] + pi;
            }
        }
        for (int k = 0; k < NC; ++k) t[k] = T(re[k], im[k]);
    } else {
        if constexpr (std::is_same_v<T, double> && NC == 8) {
            kernels().dd.dots8(i1 - i0, shifted<T, NC>(c, i0).data(), x + i0, t, Sub, Down);
            return;
        }
        T r[NC];
        for (int k = 0; k < NC; ++k) r[k] = t[k];
        for (idx n = 0; n < i1 - i0; ++n) {
            const idx i = Down ? i1 - 1 - n : i0 + n;
            const T xi = x[i];
#pragma GCC unroll 8
            for (int k = 0; k < NC; ++k) r[k] = Sub ? r[k] - c[k][i] * xi : r[k] + c[k][i] * xi;
        }
        for (int k = 0; k < NC; ++k) t[k] = r[k];
    }
}

// Columns handled side by side in the transposed forms (the ISA kernels take eight).
template <class T>
inline constexpr int kCols = 8;

// ---------------------------------------------------------------- GEMV, GBMV

// y := alpha*op(A)*x + beta*y. trans is 'N', 'T' or 'C'.
template <class T>
void gemv(char trans, int m, int n, T alpha, const T* a, const Layout& s, const T* x, int incx, T beta, T* y,
          int incy) {
    if (m == 0 || n == 0 || (is_zero(alpha) && is_one(beta))) return;
    const bool notrans = trans == 'N';
    const int lenx = notrans ? n : m, leny = notrans ? m : n;
    const idx kx = start(lenx, incx), ky = start(leny, incy);
    const idx ix = incx, iy = incy;
    if (!is_one(beta)) scale(leny, beta, y, incy);
    if (is_zero(alpha)) return;

    if (notrans) {
        if (incy == 1) {
            // Runs of up to four nonzero columns share one sweep of y in full
            // storage; each y(i) still takes the columns in ascending order.
            T t[4];
            const T* c[4];
            int nc = 0;
            for (int j = 0; j < n; ++j) {
                const T xj = x[kx + j * ix];
                if (is_zero(xj)) continue;
                const int lo = s.lo(j), hi = s.hi(j);
                if (s.form != Layout::Full) {
                    const T tj = mul(alpha, xj);
                    const T* cj = a + s.off(j) + lo;
                    axpy_run<false>(hi - lo + 1, 1, &tj, &cj, y + lo);
                    continue;
                }
                t[nc] = mul(alpha, xj);
                c[nc] = a + s.off(j);
                if (++nc == 4) {
                    axpy_run<false>(m, nc, t, c, y);
                    nc = 0;
                }
            }
            if (nc > 0) axpy_run<false>(m, nc, t, c, y);
            return;
        }
        for (int j = 0; j < n; ++j) {
            const T xj = x[kx + j * ix];
            if (is_zero(xj)) continue;
            const T t = mul(alpha, xj);
            const T* col = a + s.off(j);
            for (int i = s.lo(j), hi = s.hi(j); i <= hi; ++i) {
                T& yi = y[ky + i * iy];
                yi = yi + mul(t, col[i]);
            }
        }
        return;
    }

    const bool cj = trans == 'C';
    int j = 0;
    if (incx == 1 && s.form == Layout::Full) {
        // kCols independent running sums, one per column, each in ascending rows.
        constexpr int NC = kCols<T>;
        // A last, narrower group repeats its last column in the spare lanes,
        // whose sums are dropped.
        for (; j < n; j += NC) {
            const int w = std::min(NC, n - j);
            const T* c[NC];
            T t[NC];
            for (int k = 0; k < NC; ++k) c[k] = a + s.off(j + std::min(k, w - 1)), t[k] = T(0);
            if (cj)
                dots<NC, false, true, false>(0, m, c, x, t);
            else
                dots<NC, false, false, false>(0, m, c, x, t);
            for (int k = 0; k < w; ++k) {
                T& yj = y[ky + (j + k) * iy];
                yj = yj + mul(alpha, t[k]);
            }
        }
    }
    for (; j < n; ++j) {
        const T* col = a + s.off(j);
        T t(0);
        for (int i = s.lo(j), hi = s.hi(j); i <= hi; ++i) {
            const T aij = cj ? conj(col[i]) : col[i];
            t = t + mul(aij, x[kx + i * ix]);
        }
        T& yj = y[ky + j * iy];
        yj = yj + mul(alpha, t);
    }
}

// ------------------------------------------------- SYMV, SBMV, SPMV (and HE)

// y := alpha*A*x + beta*y with one triangle of A stored. Herm: the mirror is
// conjugated and the diagonal counts as real.
template <bool Herm, class T>
void symv(bool upper, int n, T alpha, const T* a, const Layout& s, const T* x, int incx, T beta, T* y, int incy) {
    if (n == 0 || (is_zero(alpha) && is_one(beta))) return;
    const idx kx = start(n, incx), ky = start(n, incy);
    const idx ix = incx, iy = incy;
    if (!is_one(beta)) scale(n, beta, y, incy);
    if (is_zero(alpha)) return;
    auto diag = [](const T& d) { return Herm ? real_part(d) : d; };

    for (int j = 0; j < n; ++j) {
        const T* col = a + s.off(j);
        const T t1 = mul(alpha, x[kx + j * ix]);
        T t2(0);
        T& yj = y[ky + j * iy];
        if (upper) {
            for (int i = s.lo(j); i < j; ++i) {
                T& yi = y[ky + i * iy];
                yi = yi + mul(t1, col[i]);
                t2 = t2 + mul(conj_if<Herm>(col[i]), x[kx + i * ix]);
            }
            yj = (yj + mul(t1, diag(col[j]))) + mul(alpha, t2);
        } else {
            yj = yj + mul(t1, diag(col[j]));
            for (int i = j + 1, hi = s.hi(j); i <= hi; ++i) {
                T& yi = y[ky + i * iy];
                yi = yi + mul(t1, col[i]);
                t2 = t2 + mul(conj_if<Herm>(col[i]), x[kx + i * ix]);
            }
            yj = yj + mul(alpha, t2);
        }
    }
}

// ------------------------------------------------------- TRMV, TBMV, TPMV

template <class T>
void trmv(bool upper, char trans, bool unit, int n, const T* a, const Layout& s, T* x, int incx) {
    if (n == 0) return;
    const idx kx = start(n, incx), ix = incx;
    T* xs = x + kx;
    auto X = [&](int i) -> T& { return xs[i * ix]; };
    if (trans == 'N') {
        if (upper) {
            for (int j = 0; j < n; ++j) {
                if (is_zero(X(j))) continue;
                const T t = X(j);
                const T* col = a + s.off(j);
                const int lo = s.lo(j);
                if (incx == 1) {
                    const T* c = col + lo;
                    axpy_run<false>(j - lo, 1, &t, &c, xs + lo);
                } else {
                    for (int i = lo; i < j; ++i) X(i) = X(i) + mul(t, col[i]);
                }
                if (!unit) X(j) = mul(X(j), col[j]);
            }
        } else {
            for (int j = n - 1; j >= 0; --j) {
                if (is_zero(X(j))) continue;
                const T t = X(j);
                const T* col = a + s.off(j);
                const int hi = s.hi(j);
                if (incx == 1) {
                    const T* c = col + j + 1;
                    axpy_run<false>(hi - j, 1, &t, &c, xs + j + 1);
                } else {
                    for (int i = hi; i > j; --i) X(i) = X(i) + mul(t, col[i]);
                }
                if (!unit) X(j) = mul(X(j), col[j]);
            }
        }
        return;
    }
    const bool cj = trans == 'C';
    auto at = [cj](const T& v) { return cj ? conj(v) : v; };
    if (upper) {
        for (int j = n - 1; j >= 0; --j) {
            const T* col = a + s.off(j);
            T t = X(j);
            if (!unit) t = mul(t, at(col[j]));
            for (int i = j - 1, lo = s.lo(j); i >= lo; --i) t = t + mul(at(col[i]), X(i));
            X(j) = t;
        }
    } else {
        for (int j = 0; j < n; ++j) {
            const T* col = a + s.off(j);
            T t = X(j);
            if (!unit) t = mul(t, at(col[j]));
            for (int i = j + 1, hi = s.hi(j); i <= hi; ++i) t = t + mul(at(col[i]), X(i));
            X(j) = t;
        }
    }
}

// ------------------------------------------------------- TRSV, TBSV, TPSV

template <class T>
void trsv(bool upper, char trans, bool unit, int n, const T* a, const Layout& s, T* x, int incx) {
    if (n == 0) return;
    const idx kx = start(n, incx), ix = incx;
    T* xs = x + kx;
    auto X = [&](int i) -> T& { return xs[i * ix]; };
    if (trans == 'N' && incx == 1 && s.form == Layout::Full) {
        // Blocks of four columns: each column first finishes the rows inside
        // the block, in order; then the rows beyond the block take the
        // block's columns in one sweep, in the same column order.
        T t[4];
        const T* c[4];
        for (int b = 0; b < n; b += 4) {
            const int nb = std::min(4, n - b);
            const int lo = upper ? n - b - nb : b, hi = lo + nb - 1;  // rows of the block
            int nc = 0;
            for (int k = 0; k < nb; ++k) {
                const int j = upper ? hi - k : lo + k;
                if (is_zero(xs[j])) continue;
                const T* col = a + s.off(j);
                if (!unit) xs[j] = divide(xs[j], col[j]);
                const T tj = xs[j];
                if (upper) {
                    for (int i = j - 1; i >= lo; --i) xs[i] = xs[i] - mul(tj, col[i]);
                    c[nc] = col;
                } else {
                    for (int i = j + 1; i <= hi; ++i) xs[i] = xs[i] - mul(tj, col[i]);
                    c[nc] = col + hi + 1;
                }
                t[nc++] = tj;
            }
            if (nc == 0) continue;
            if (upper)
                axpy_run<true>(lo, nc, t, c, xs);
            else
                axpy_run<true>(n - 1 - hi, nc, t, c, xs + hi + 1);
        }
        return;
    }
    if (trans == 'N') {
        if (upper) {
            for (int j = n - 1; j >= 0; --j) {
                if (is_zero(X(j))) continue;
                const T* col = a + s.off(j);
                if (!unit) X(j) = divide(X(j), col[j]);
                const T t = X(j);
                const int lo = s.lo(j);
                if (incx == 1) {
                    // Each x(i) receives one term per column, so the run order
                    // within a column is free.
                    const T* c = col + lo;
                    axpy_run<true>(j - lo, 1, &t, &c, xs + lo);
                } else {
                    for (int i = j - 1; i >= lo; --i) X(i) = X(i) - mul(t, col[i]);
                }
            }
        } else {
            for (int j = 0; j < n; ++j) {
                if (is_zero(X(j))) continue;
                const T* col = a + s.off(j);
                if (!unit) X(j) = divide(X(j), col[j]);
                const T t = X(j);
                const int hi = s.hi(j);
                if (incx == 1) {
                    const T* c = col + j + 1;
                    axpy_run<true>(hi - j, 1, &t, &c, xs + j + 1);
                } else {
                    for (int i = j + 1; i <= hi; ++i) X(i) = X(i) - mul(t, col[i]);
                }
            }
        }
        return;
    }
    const bool cj = trans == 'C';
    auto at = [cj](const T& v) { return cj ? conj(v) : v; };
    constexpr int NB = kCols<T>;
    if (upper) {
        int j = 0;
        if (incx == 1 && s.form == Layout::Full) {
            // Blocks of NB columns: the terms of the rows above the block do
            // not depend on the block and run side by side; each column then
            // finishes its own rows inside the block in order.
            for (; j < n; j += NB) {
                // A last, narrower block repeats its last column in the spare lanes.
                const int w = std::min(NB, n - j);
                const T* c[NB];
                T t[NB];
                for (int k = 0; k < NB; ++k) {
                    const int jk = j + std::min(k, w - 1);
                    c[k] = a + s.off(jk), t[k] = xs[jk];
                }
                if (cj)
                    dots<NB, true, true, false>(0, j, c, xs, t);
                else
                    dots<NB, true, false, false>(0, j, c, xs, t);
                for (int k = 0; k < w; ++k) {
                    T tk = t[k];
                    for (int i = j; i < j + k; ++i) tk = tk - mul(at(c[k][i]), xs[i]);
                    if (!unit) tk = divide(tk, at(c[k][j + k]));
                    xs[j + k] = tk;
                }
            }
        }
        for (; j < n; ++j) {
            const T* col = a + s.off(j);
            T t = X(j);
            for (int i = s.lo(j); i < j; ++i) t = t - mul(at(col[i]), X(i));
            if (!unit) t = divide(t, at(col[j]));
            X(j) = t;
        }
    } else {
        int j = n - 1;
        if (incx == 1 && s.form == Layout::Full) {
            for (; j >= 0; j -= NB) {
                const int w = std::min(NB, j + 1);
                const T* c[NB];
                T t[NB];
                for (int k = 0; k < NB; ++k) {
                    const int jk = j - std::min(k, w - 1);
                    c[k] = a + s.off(jk), t[k] = xs[jk];
                }
                if (cj)
                    dots<NB, true, true, true>(j + 1, n, c, xs, t);
                else
                    dots<NB, true, false, true>(j + 1, n, c, xs, t);
                for (int k = 0; k < w; ++k) {
                    T tk = t[k];
                    for (int i = j; i > j - k; --i) tk = tk - mul(at(c[k][i]), xs[i]);
                    if (!unit) tk = divide(tk, at(c[k][j - k]));
                    xs[j - k] = tk;
                }
            }
        }
        for (; j >= 0; --j) {
            const T* col = a + s.off(j);
            T t = X(j);
            for (int i = s.hi(j); i > j; --i) t = t - mul(at(col[i]), X(i));
            if (!unit) t = divide(t, at(col[j]));
            X(j) = t;
        }
    }
}

// ------------------------------------------------------------ GER, GERU, GERC

template <bool Conj, class T>
void ger(int m, int n, T alpha, const T* x, int incx, const T* y, int incy, T* a, int lda) {
    if (m == 0 || n == 0 || is_zero(alpha)) return;
    const idx kx = start(m, incx), ky = start(n, incy), ix = incx, iy = incy;
    for (int j = 0; j < n; ++j) {
        const T yj = y[ky + j * iy];
        if (is_zero(yj)) continue;
        const T t = mul(alpha, conj_if<Conj>(yj));
        T* col = a + j * static_cast<idx>(lda);
        if (incx == 1) {
            axpy_run<false>(m, 1, &t, &x, col);
        } else {
            for (int i = 0; i < m; ++i) col[i] = col[i] + mul(x[kx + i * ix], t);
        }
    }
}

// ----------------------------------------- SYR, SPR, HER, HPR (and unconjugated)

// A := alpha*x*x~ + A, x~ = conj(x) when Herm (alpha real then, the diagonal
// forced real); the symmetric form updates the diagonal like the others.
template <bool Herm, class T>
void syr(bool upper, int n, T alpha, const T* x, int incx, T* a, const Layout& s) {
    if (n == 0 || is_zero(alpha)) return;
    const idx kx = start(n, incx), ix = incx;
    const T* xs = x + kx;
    auto X = [&](int i) -> const T& { return xs[i * ix]; };
    for (int j = 0; j < n; ++j) {
        T* col = a + s.off(j);
        const T xj = X(j);
        if (is_zero(xj)) {
            if constexpr (Herm) reinterpret_cast<typename Field<T>::Real*>(col + j)[1] = 0;
            continue;
        }
        const T t = mul(alpha, conj_if<Herm>(xj));
        const int i0 = upper ? 0 : j + 1 - (Herm ? 0 : 1);
        const int i1 = upper ? j - (Herm ? 1 : 0) : n - 1;  // inclusive
        if constexpr (Herm) {
            if (!upper) col[j] = T(col[j].real() + mul(xj, t).real(), 0);
        }
        if (incx == 1) {
            const T* c = xs + i0;
            axpy_run<false>(i1 - i0 + 1, 1, &t, &c, col + i0);
        } else {
            for (int i = i0; i <= i1; ++i) col[i] = col[i] + mul(X(i), t);
        }
        if constexpr (Herm) {
            if (upper) col[j] = T(col[j].real() + mul(xj, t).real(), 0);
        }
    }
}

// A := alpha*x*y~ + alpha'*y*x~ + A (real: alpha' = alpha, x~ = x).
template <bool Herm, class T>
void syr2(bool upper, int n, T alpha, const T* x, int incx, const T* y, int incy, T* a, const Layout& s) {
    if (n == 0 || is_zero(alpha)) return;
    const T* xs = x + start(n, incx);
    const T* ys = y + start(n, incy);
    const idx ix = incx, iy = incy;
    for (int j = 0; j < n; ++j) {
        T* col = a + s.off(j);
        const T xj = xs[j * ix], yj = ys[j * iy];
        if (is_zero(xj) && is_zero(yj)) {
            if constexpr (Herm) reinterpret_cast<typename Field<T>::Real*>(col + j)[1] = 0;
            continue;
        }
        T t[2];
        t[0] = mul(alpha, conj_if<Herm>(yj));
        t[1] = conj_if<Herm>(mul(alpha, xj));
        const int i0 = upper ? 0 : j + (Herm ? 1 : 0);
        const int i1 = upper ? j - (Herm ? 1 : 0) : n - 1;
        auto diag = [&] {
            if constexpr (Herm) col[j] = T(col[j].real() + (mul(xj, t[0]).real() + mul(yj, t[1]).real()), 0);
        };
        if (Herm && !upper) diag();
        if (incx == 1 && incy == 1) {
            const T* c[2] = {xs + i0, ys + i0};
            axpy_run<false>(i1 - i0 + 1, 2, t, c, col + i0);
        } else {
            for (int i = i0; i <= i1; ++i) col[i] = (col[i] + mul(xs[i * ix], t[0])) + mul(ys[i * iy], t[1]);
        }
        if (Herm && upper) diag();
    }
}

}  // namespace qv::l2
