// The matrix-vector kernels against a model written from the reference
// loops, bit for bit: the same rounded operations in the same order for
// every element, on lengths that exercise the vector bodies and their tails.
// The library runs its fastest path on this machine, so this compares that
// path with the scalar order.
#include <gtest/gtest.h>

#include <complex>
#include <limits>
#include <vector>

#include "f06_level2_util.hpp"
#include "qorvex/f06_level2.h"

using namespace l2test;

namespace {

template <class T>
T mul(T a, T b) {
    if constexpr (std::is_same_v<T, cplx>)
        return T(a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real());
    else
        return a * b;
}
template <class T>
T cj(T a) {
    if constexpr (std::is_same_v<T, cplx>)
        return std::conj(a);
    else
        return a;
}
template <class T>
bool zero(T a) {
    return a == T(0);
}
template <class T>
T dv(T t, T d) {
    if constexpr (std::is_same_v<T, cplx>) {
        const double p = d.real(), q = d.imag(), u = t.real(), v = t.imag();
        if (std::abs(q) > std::abs(p)) {
            const double r = p / q, den = p * r + q;
            return T((u * r + v) / den, (v * r - u) / den);
        }
        const double r = q / p, den = q * r + p;
        return T((u + v * r) / den, (v - u * r) / den);
    } else
        return t / d;
}

// y := alpha op(A) x + beta y, full (kl = m, ku = n) or band storage.
template <class T>
void gemv_model(char tr, int m, int n, int kl, int ku, bool band, T alpha, const T* a, int lda, const T* x, int ix,
                T beta, T* y, int iy) {
    const bool nt = tr == 'N';
    const int lx = nt ? n : m, ly = nt ? m : n;
    auto X = [&](int i) { return x[vpos(lx, ix, i)]; };
    auto Y = [&](int i) -> T& { return y[vpos(ly, iy, i)]; };
    auto A = [&](int i, int j) { return band ? a[ku + i - j + j * lda] : a[i + j * lda]; };
    if (m == 0 || n == 0 || (zero(alpha) && beta == T(1))) return;
    if (beta != T(1))
        for (int i = 0; i < ly; ++i) Y(i) = zero(beta) ? T(0) : mul(beta, Y(i));
    if (zero(alpha)) return;
    for (int j = 0; j < n; ++j) {
        const int lo = band ? std::max(0, j - ku) : 0, hi = band ? std::min(m - 1, j + kl) : m - 1;
        if (nt) {
            if (zero(X(j))) continue;
            const T t = mul(alpha, X(j));
            for (int i = lo; i <= hi; ++i) Y(i) = Y(i) + mul(t, A(i, j));
        } else {
            T t(0);
            for (int i = lo; i <= hi; ++i) t = t + mul(tr == 'C' ? cj(A(i, j)) : A(i, j), X(i));
            Y(j) = Y(j) + mul(alpha, t);
        }
    }
}

template <class T>
void trsv_model(bool up, char tr, bool unit, int n, const T* a, int lda, T* x, int ix) {
    auto X = [&](int i) -> T& { return x[vpos(n, ix, i)]; };
    auto A = [&](int i, int j) { return tr == 'C' ? cj(a[i + j * lda]) : a[i + j * lda]; };
    if (tr == 'N') {
        for (int jj = 0; jj < n; ++jj) {
            const int j = up ? n - 1 - jj : jj;
            if (zero(X(j))) continue;
            if (!unit) X(j) = dv(X(j), A(j, j));
            const T t = X(j);
            if (up)
                for (int i = j - 1; i >= 0; --i) X(i) = X(i) - mul(t, A(i, j));
            else
                for (int i = j + 1; i < n; ++i) X(i) = X(i) - mul(t, A(i, j));
        }
        return;
    }
    for (int jj = 0; jj < n; ++jj) {
        const int j = up ? jj : n - 1 - jj;
        T t = X(j);
        if (up)
            for (int i = 0; i < j; ++i) t = t - mul(A(i, j), X(i));
        else
            for (int i = n - 1; i > j; --i) t = t - mul(A(i, j), X(i));
        if (!unit) t = dv(t, A(j, j));
        X(j) = t;
    }
}

}  // namespace

TEST(Level2Order, GeneralProductsBitForBit) {
    for (const char* tr : {"N", "T", "C"})
        for (int m : {1, 3, 8, 17, 33, 70})
            for (int n : {1, 4, 7, 9, 30})
                for (int band = 0; band < 2; ++band)
                    for (int inc : {1, -2}) {
                        const int kl = 3, ku = 2;
                        const int lda = band ? kl + ku + 1 : m + 3;
                        const bool nt = *tr == 'N';
                        const int lx = nt ? n : m, ly = nt ? m : n;
                        {
                            auto a = rvec<double>(static_cast<std::size_t>(lda * n));
                            auto x = rvec<double>(static_cast<std::size_t>(vlen(lx, inc)));
                            auto y = rvec<double>(static_cast<std::size_t>(vlen(ly, 1)));
                            x[static_cast<std::size_t>(vpos(lx, inc, lx / 2))] = -0.0;
                            auto yr = y;
                            const double al = 0.37, be = -1.3;
                            gemv_model<double>(*tr, m, n, kl, ku, band, al, a.data(), lda, x.data(), inc, be,
                                               yr.data(), 1);
                            const int one = 1;
                            if (band)
                                f06pbf_(tr, &m, &n, &kl, &ku, &al, a.data(), &lda, x.data(), &inc, &be, y.data(),
                                        &one, 1);
                            else
                                f06paf_(tr, &m, &n, &al, a.data(), &lda, x.data(), &inc, &be, y.data(), &one, 1);
                            ASSERT_TRUE(same_bits(y, yr)) << tr << m << " " << n << " " << band << " " << inc;
                        }
                        {
                            auto a = rvec<cplx>(static_cast<std::size_t>(lda * n));
                            auto x = rvec<cplx>(static_cast<std::size_t>(vlen(lx, 1)));
                            auto y = rvec<cplx>(static_cast<std::size_t>(vlen(ly, inc)));
                            const cplx al(0.37, -0.2), be(-1.3, 0.5);
                            auto yr = y;
                            gemv_model<cplx>(*tr, m, n, kl, ku, band, al, a.data(), lda, x.data(), 1, be, yr.data(),
                                             inc);
                            const int one = 1;
                            if (band)
                                f06sbf_(tr, &m, &n, &kl, &ku, &al, a.data(), &lda, x.data(), &one, &be, y.data(),
                                        &inc, 1);
                            else
                                f06saf_(tr, &m, &n, &al, a.data(), &lda, x.data(), &one, &be, y.data(), &inc, 1);
                            ASSERT_TRUE(same_bits(y, yr)) << tr << m << " " << n << " " << band << " " << inc;
                        }
                    }
}

TEST(Level2Order, TriangularSolvesBitForBit) {
    for (const char* ul : {"U", "L"})
        for (const char* tr : {"N", "T", "C"})
            for (const char* dg : {"N", "U"})
                for (int n : {1, 3, 4, 9, 18, 41})
                    for (int inc : {1, -3}) {
                        const int lda = n + 1;
                        auto run = [&](auto proto) {
                            using T = decltype(proto);
                            auto a = rvec<T>(static_cast<std::size_t>(lda * n));
                            for (int j = 0; j < n; ++j) a[static_cast<std::size_t>(j + j * lda)] += T(3.0);
                            auto x = rvec<T>(static_cast<std::size_t>(vlen(n, inc)));
                            if (n > 2) x[static_cast<std::size_t>(vpos(n, inc, 1))] = T(0);
                            auto xr = x;
                            trsv_model<T>(*ul == 'U', *tr, *dg == 'U', n, a.data(), lda, xr.data(), inc);
                            if constexpr (std::is_same_v<T, cplx>)
                                f06sjf_(ul, tr, dg, &n, a.data(), &lda, x.data(), &inc, 1, 1, 1);
                            else
                                f06pjf_(ul, tr, dg, &n, a.data(), &lda, x.data(), &inc, 1, 1, 1);
                            EXPECT_TRUE(same_bits(x, xr)) << ul << tr << dg << " n=" << n << " inc=" << inc;
                        };
                        run(0.0);
                        run(cplx());
                    }
}

TEST(Level2Order, RankUpdatesBitForBit) {
    for (int m : {1, 5, 16, 37})
        for (int n : {1, 6})
            for (int inc : {1, -1}) {
                const int lda = m + 2;
                auto a = rvec<cplx>(static_cast<std::size_t>(lda * n));
                auto x = rvec<cplx>(static_cast<std::size_t>(vlen(m, 1)));
                auto y = rvec<cplx>(static_cast<std::size_t>(vlen(n, inc)));
                const cplx al(0.9, -0.3);
                for (int conj = 0; conj < 2; ++conj) {
                    auto ar = a, ag = a;
                    for (int j = 0; j < n; ++j) {
                        const cplx yj = y[static_cast<std::size_t>(vpos(n, inc, j))];
                        const cplx t = mul(al, conj ? std::conj(yj) : yj);
                        for (int i = 0; i < m; ++i) ar[i + j * lda] = ar[i + j * lda] + mul(x[i], t);
                    }
                    const int one = 1;
                    (conj ? f06snf_ : f06smf_)(&m, &n, &al, x.data(), &one, y.data(), &inc, ag.data(), &lda);
                    EXPECT_TRUE(same_bits(ag, ar)) << m << " " << n << " " << conj;
                }
                // Hermitian rank two, both triangles.
                for (const char* ul : {"U", "L"}) {
                    const int nn = m;
                    auto h = rvec<cplx>(static_cast<std::size_t>(lda * nn));
                    auto y2 = rvec<cplx>(static_cast<std::size_t>(nn));
                    auto hr = h;
                    for (int j = 0; j < nn; ++j) {
                        const cplx t1 = mul(al, std::conj(y2[j])), t2 = std::conj(mul(al, x[j]));
                        cplx& d = hr[j + j * lda];
                        const double dr = d.real() + (mul(x[j], t1).real() + mul(y2[j], t2).real());
                        const int lo = *ul == 'U' ? 0 : j + 1, hi = *ul == 'U' ? j - 1 : nn - 1;
                        for (int i = lo; i <= hi; ++i)
                            hr[i + j * lda] = (hr[i + j * lda] + mul(x[i], t1)) + mul(y2[i], t2);
                        d = cplx(dr, 0);
                    }
                    const int one = 1;
                    f06srf_(ul, &nn, &al, x.data(), &one, y2.data(), &one, h.data(), &lda, 1);
                    EXPECT_TRUE(same_bits(h, hr)) << ul << m;
                }
            }
}
