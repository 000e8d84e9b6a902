// Literal models of the complex matrix-matrix kernels' loops, written
// straight from their definitions (zero tests, conjugations, Hermitian
// diagonals and all), against which the library's results are compared bit
// for bit. The products of the triangular solve's levels and kernel go
// through the library's f06zazn, as the kernels' own do, so the model of the
// blocked solve is exact too.
#pragma once
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "qorvex/f06_level3.h"

namespace l3c {

template <class R> using Cx = std::complex<R>;

// (ac - bd) + (ad + bc)i, each operation rounded on its own.
template <class R> Cx<R> mul(Cx<R> x, Cx<R> y) {
    volatile R ac = x.real() * y.real(), bd = x.imag() * y.imag(), ad = x.real() * y.imag(), bc = x.imag() * y.real();
    return {ac - bd, ad + bc};
}
template <class R> bool zero(Cx<R> x) { return x.real() == 0 && x.imag() == 0; }
template <class R> bool one(Cx<R> x) { return x.real() == 1 && x.imag() == 0; }
template <class R> Cx<R> cj(Cx<R> x, bool c = true) { return c ? Cx<R>(x.real(), -x.imag()) : x; }
// Smith's quotient, the zero terms kept.
template <class R> Cx<R> sdiv(Cx<R> x, Cx<R> d) {
    const R dr = d.real(), di = d.imag();
    if (std::fabs(di) > std::fabs(dr)) {
        const R r = dr / di, s = dr * r + di;
        return {(x.real() * r + x.imag()) / s, (x.imag() * r - x.real()) / s};
    }
    const R r = di / dr, s = di * r + dr;
    return {(x.imag() * r + x.real()) / s, (x.imag() - x.real() * r) / s};
}
// The kernel's reciprocal: ((s + 0)/d, (0·s − 1)/d) or ((0·s + 1)/d, (0 − s)/d).
template <class R> Cx<R> srecip(Cx<R> a) {
    const R ar = a.real(), ai = a.imag();
    if (std::fabs(ai) > std::fabs(ar)) {
        const R s = ar / ai, d = ar * s + ai;
        return {(s + R(0)) / d, (R(0) * s - R(1)) / d};
    }
    const R s = ai / ar, d = ai * s + ar;
    return {(R(0) * s + R(1)) / d, (R(0) - s) / d};
}

inline bool same_bits(double x, double y) {
    if (std::isnan(x) && std::isnan(y)) return true;
    std::uint64_t a, b;
    std::memcpy(&a, &x, 8);
    std::memcpy(&b, &y, 8);
    return a == b;
}
inline bool same_bits(float x, float y) {
    if (std::isnan(x) && std::isnan(y)) return true;
    std::uint32_t a, b;
    std::memcpy(&a, &x, 4);
    std::memcpy(&b, &y, 4);
    return a == b;
}
// Index of the first element that differs bitwise in either part, or -1.
template <class R>
long first_diff(const std::vector<Cx<R>>& x, const std::vector<Cx<R>>& y) {
    if (x.size() != y.size()) return 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!same_bits(x[i].real(), y[i].real()) || !same_bits(x[i].imag(), y[i].imag())) return static_cast<long>(i);
    return -1;
}

template <class R>
std::vector<Cx<R>> random(std::mt19937_64& rng, long count) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<Cx<R>> v(static_cast<std::size_t>(count > 0 ? count : 1));
    for (auto& x : v) x = Cx<R>(static_cast<R>(u(rng)), static_cast<R>(u(rng)));
    return v;
}

inline bool up(char c) { return c == 'U' || c == 'u'; }
inline bool isn(char c) { return c == 'N' || c == 'n'; }
inline bool isc(char c) { return c == 'C' || c == 'c'; }
inline bool isl(char c) { return c == 'L' || c == 'l'; }

// ---------------------------------------------------------------- ZGEMM
template <class R>
void gemm(char ta, char tb, int m, int n, int k, Cx<R> alpha, const Cx<R>* a, int lda, const Cx<R>* b, int ldb,
          Cx<R> beta, Cx<R>* c, int ldc) {
    using C = Cx<R>;
    auto A = [&](int i, int j) { return a[i + (long)j * lda]; };
    auto B = [&](int i, int j) { return b[i + (long)j * ldb]; };
    auto Cm = [&](int i, int j) -> C& { return c[i + (long)j * ldc]; };
    if (m == 0 || n == 0) return;
    if ((zero(alpha) || k == 0) && one(beta)) return;
    if (zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) Cm(i, j) = zero(beta) ? C(0) : mul(beta, Cm(i, j));
        return;
    }
    for (int j = 0; j < n; ++j) {
        if (isn(ta)) {
            if (zero(beta))
                for (int i = 0; i < m; ++i) Cm(i, j) = C(0);
            else if (!one(beta))
                for (int i = 0; i < m; ++i) Cm(i, j) = mul(beta, Cm(i, j));
            for (int l = 0; l < k; ++l) {
                const C e = isn(tb) ? B(l, j) : B(j, l);
                if (zero(e)) continue;
                const C t = mul(alpha, isc(tb) ? cj(e) : e);
                for (int i = 0; i < m; ++i) Cm(i, j) = Cm(i, j) + mul(t, A(i, l));
            }
        } else {
            for (int i = 0; i < m; ++i) {
                C t(0);
                for (int l = 0; l < k; ++l) {
                    const C x = isc(ta) ? cj(A(l, i)) : A(l, i);
                    const C y = isn(tb) ? B(l, j) : isc(tb) ? cj(B(j, l)) : B(j, l);
                    t = t + mul(x, y);
                }
                Cm(i, j) = zero(beta) ? mul(alpha, t) : mul(alpha, t) + mul(beta, Cm(i, j));
            }
        }
    }
}

// ---------------------------------------------------------------- ZHEMM / ZSYMM
template <class R>
void hemm(bool herm, char side, char uplo, int m, int n, Cx<R> alpha, const Cx<R>* a, int lda, const Cx<R>* b,
          int ldb, Cx<R> beta, Cx<R>* c, int ldc) {
    using C = Cx<R>;
    auto A = [&](int i, int j) { return a[i + (long)j * lda]; };
    auto B = [&](int i, int j) { return b[i + (long)j * ldb]; };
    auto Cm = [&](int i, int j) -> C& { return c[i + (long)j * ldc]; };
    auto s = [&](C x) { return herm ? cj(x) : x; };
    auto d = [&](int p) { return herm ? C(A(p, p).real(), 0) : A(p, p); };
    if (m == 0 || n == 0) return;
    if (zero(alpha)) {
        if (one(beta)) return;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) Cm(i, j) = zero(beta) ? C(0) : mul(beta, Cm(i, j));
        return;
    }
    if (isl(side)) {
        for (int j = 0; j < n; ++j)
            for (int q = 0; q < m; ++q) {
                const int i = up(uplo) ? q : m - 1 - q;
                const C t1 = mul(alpha, B(i, j));
                C t2(0);
                const int k0 = up(uplo) ? 0 : i + 1, k1 = up(uplo) ? i : m;
                for (int k = k0; k < k1; ++k) {
                    Cm(k, j) = Cm(k, j) + mul(t1, A(k, i));
                    t2 = t2 + mul(B(k, j), s(A(k, i)));
                }
                Cm(i, j) = zero(beta) ? mul(t1, d(i)) + mul(alpha, t2)
                                      : (mul(beta, Cm(i, j)) + mul(t1, d(i))) + mul(alpha, t2);
            }
        return;
    }
    for (int j = 0; j < n; ++j) {
        C t1 = mul(alpha, d(j));
        for (int i = 0; i < m; ++i) Cm(i, j) = zero(beta) ? mul(t1, B(i, j)) : mul(beta, Cm(i, j)) + mul(t1, B(i, j));
        for (int k = 0; k < n; ++k) {
            if (k == j) continue;
            if (k < j) t1 = mul(alpha, up(uplo) ? A(k, j) : s(A(j, k)));
            else t1 = mul(alpha, up(uplo) ? s(A(j, k)) : A(k, j));
            for (int i = 0; i < m; ++i) Cm(i, j) = Cm(i, j) + mul(t1, B(i, k));
        }
    }
}

// ---------------------------------------------------------------- ZTRMM
template <class R>
void trmm(char side, char uplo, char ta, char diag, int m, int n, Cx<R> alpha, const Cx<R>* a, int lda, Cx<R>* b,
          int ldb) {
    using C = Cx<R>;
    const bool nounit = isn(diag), conj = isc(ta);
    auto A = [&](int i, int j) { return a[i + (long)j * lda]; };
    auto a_ = [&](int i, int j) { return conj ? cj(A(i, j)) : A(i, j); };
    auto B = [&](int i, int j) -> C& { return b[i + (long)j * ldb]; };
    if (n == 0) return;
    if (zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) B(i, j) = C(0);
        return;
    }
    auto axpy = [&](C t, int k, int j) {
        for (int i = 0; i < m; ++i) B(i, j) = B(i, j) + mul(t, B(i, k));
    };
    auto scal = [&](C t, int j) {
        for (int i = 0; i < m; ++i) B(i, j) = mul(t, B(i, j));
    };
    if (isl(side) && isn(ta)) {
        for (int j = 0; j < n; ++j)
            for (int q = 0; q < m; ++q) {
                const int k = up(uplo) ? q : m - 1 - q;
                if (zero(B(k, j))) continue;
                C t = mul(alpha, B(k, j));
                if (up(uplo)) {
                    for (int i = 0; i < k; ++i) B(i, j) = B(i, j) + mul(t, A(i, k));
                    if (nounit) t = mul(t, A(k, k));
                    B(k, j) = t;
                } else {
                    B(k, j) = t;
                    if (nounit) B(k, j) = mul(B(k, j), A(k, k));
                    for (int i = k + 1; i < m; ++i) B(i, j) = B(i, j) + mul(t, A(i, k));
                }
            }
    } else if (isl(side)) {
        for (int j = 0; j < n; ++j)
            for (int q = 0; q < m; ++q) {
                const int i = up(uplo) ? m - 1 - q : q;
                C t = B(i, j);
                if (nounit) t = mul(t, a_(i, i));
                const int k0 = up(uplo) ? 0 : i + 1, k1 = up(uplo) ? i : m;
                for (int k = k0; k < k1; ++k) t = t + mul(a_(k, i), B(k, j));
                B(i, j) = mul(alpha, t);
            }
    } else if (isn(ta)) {
        for (int q = 0; q < n; ++q) {
            const int j = up(uplo) ? n - 1 - q : q;
            C t = alpha;
            if (nounit) t = mul(alpha, A(j, j));
            scal(t, j);
            const int k0 = up(uplo) ? 0 : j + 1, k1 = up(uplo) ? j : n;
            for (int k = k0; k < k1; ++k)
                if (!zero(A(k, j))) axpy(mul(alpha, A(k, j)), k, j);
        }
    } else {
        for (int q = 0; q < n; ++q) {
            const int k = up(uplo) ? q : n - 1 - q;
            const int j0 = up(uplo) ? 0 : k + 1, j1 = up(uplo) ? k : n;
            for (int j = j0; j < j1; ++j)
                if (!zero(A(j, k))) axpy(mul(alpha, a_(j, k)), k, j);
            C t = alpha;
            if (nounit) t = mul(alpha, a_(k, k));
            if (!one(t)) scal(t, k);
        }
    }
}

// ---------------------------------------------------------------- ZTRSM, unblocked
template <class R>
void trsm_unblocked(char side, char uplo, char ta, char diag, int m, int n, Cx<R> alpha, const Cx<R>* a, int lda,
                    Cx<R>* b, int ldb) {
    using C = Cx<R>;
    const bool nounit = isn(diag), conj = isc(ta);
    auto A = [&](int i, int j) { return a[i + (long)j * lda]; };
    auto a_ = [&](int i, int j) { return conj ? cj(A(i, j)) : A(i, j); };
    auto B = [&](int i, int j) -> C& { return b[i + (long)j * ldb]; };
    if (n == 0) return;
    if (zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) B(i, j) = C(0);
        return;
    }
    auto scal = [&](C t, int j) {
        for (int i = 0; i < m; ++i) B(i, j) = mul(t, B(i, j));
    };
    if (isl(side) && isn(ta)) {
        for (int j = 0; j < n; ++j) {
            if (!one(alpha)) scal(alpha, j);
            for (int q = 0; q < m; ++q) {
                const int k = up(uplo) ? m - 1 - q : q;
                if (zero(B(k, j))) continue;
                if (nounit) B(k, j) = sdiv(B(k, j), A(k, k));
                const int i0 = up(uplo) ? 0 : k + 1, i1 = up(uplo) ? k : m;
                for (int i = i0; i < i1; ++i) B(i, j) = B(i, j) - mul(B(k, j), A(i, k));
            }
        }
    } else if (isl(side)) {
        for (int j = 0; j < n; ++j)
            for (int q = 0; q < m; ++q) {
                const int i = up(uplo) ? q : m - 1 - q;
                C t = mul(alpha, B(i, j));
                const int k0 = up(uplo) ? 0 : i + 1, k1 = up(uplo) ? i : m;
                for (int k = k0; k < k1; ++k) t = t - mul(a_(k, i), B(k, j));
                if (nounit) t = sdiv(t, a_(i, i));
                B(i, j) = t;
            }
    } else if (isn(ta)) {
        for (int q = 0; q < n; ++q) {
            const int j = up(uplo) ? q : n - 1 - q;
            if (!one(alpha)) scal(alpha, j);
            const int k0 = up(uplo) ? 0 : j + 1, k1 = up(uplo) ? j : n;
            for (int k = k0; k < k1; ++k)
                if (!zero(A(k, j)))
                    for (int i = 0; i < m; ++i) B(i, j) = B(i, j) - mul(A(k, j), B(i, k));
            if (nounit) scal(sdiv(C(1, 0), A(j, j)), j);
        }
    } else {
        for (int q = 0; q < n; ++q) {
            const int k = up(uplo) ? n - 1 - q : q;
            if (nounit) scal(sdiv(C(1, 0), a_(k, k)), k);
            const int j0 = up(uplo) ? 0 : k + 1, j1 = up(uplo) ? k : n;
            for (int j = j0; j < j1; ++j)
                if (!zero(A(j, k))) {
                    const C t = a_(j, k);
                    for (int i = 0; i < m; ++i) B(i, j) = B(i, j) - mul(t, B(i, k));
                }
            if (!one(alpha)) scal(alpha, k);
        }
    }
}

// ---------------------------------------------------------------- ZTRSM kernel and levels
using Z = std::complex<double>;

inline void fold(char l1, char l2, int pm, int pn, int inner, Z alpha, const Z* p, int ldp, const Z* q, int ldq,
                 Z beta, Z* c, int ldc) {
    Z work(0);
    const int lwork = 0;
    f06zazn_(&l1, &l2, &pm, &pn, &inner, &alpha, p, &ldp, q, &ldq, &beta, c, &ldc, &work, &lwork, 1, 1);
}

// The inner kernel, blocks of 32 (a subnormal alpha is applied to B first
// and the solve runs with alpha = 1).
inline void trsm_kernel(char side, char uplo, char ta, char diag, int m, int n, Z alpha, const Z* a, int lda, Z* b,
                        int ldb) {
    if (m == 0 || n == 0) return;
    auto A = [&](int i, int j) { return a[i + (long)j * lda]; };
    auto B = [&](int i, int j) -> Z& { return b[i + (long)j * ldb]; };
    if (zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) B(i, j) = Z(0);
        return;
    }
    if (std::isfinite(std::abs(alpha)) && std::isinf(1.0 / std::abs(alpha))) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) B(i, j) = mul(alpha, B(i, j));
        alpha = Z(1);
    }
    const bool left = isl(side), upper = up(uplo), tr = !isn(ta), conj = isc(ta), nounit = isn(diag);
    const Z inv = srecip(alpha), nra(-inv.real(), -inv.imag()), S(-1.0, -0.0);
    const int K = left ? m : n;
    bool fwd, short_first;
    if (left) {
        fwd = upper == tr;
        short_first = !tr;
    } else {
        fwd = upper != tr;
        short_first = !upper && tr;
    }
    const bool direct = !left && !tr;
    auto c = [&](int i, int k) {   // coefficient c(i,k)
        Z v = (left == tr) ? A(k, i) : A(i, k);
        return conj ? cj(v) : v;
    };
    const int r = (K - 1) % 32 + 1;
    // Blocks in index order.
    std::vector<std::pair<int, int>> blocks;
    const bool short_low = short_first == fwd;
    if (short_low) {
        blocks.push_back({0, r});
        for (int s = r; s < K; s += 32) blocks.push_back({s, s + 32});
    } else {
        for (int s = 0; s + 32 <= K; s += 32) blocks.push_back({s, s + 32});
        if (K % 32 != 0) blocks.push_back({K - K % 32, K});
    }
    if (!fwd) std::reverse(blocks.begin(), blocks.end());
    const char tl = ta;
    for (std::size_t t = 0; t < blocks.size(); ++t) {
        const int i0 = blocks[t].first, i1 = blocks[t].second, nb = i1 - i0;
        if (t > 0) {
            const Z one1(1, 0);
            if (left) {
                if (!tr && !upper) fold('N', 'N', nb, n, i0, nra, &a[i0], lda, b, ldb, one1, &B(i0, 0), ldb);
                else if (!tr) fold('N', 'N', nb, n, m - i1, nra, &a[i0 + (long)i1 * lda], lda, &B(i1, 0), ldb, one1, &B(i0, 0), ldb);
                else if (upper) fold(tl, 'N', nb, n, i0, nra, &a[(long)i0 * lda], lda, b, ldb, one1, &B(i0, 0), ldb);
                else fold(tl, 'N', nb, n, m - i1, nra, &a[i1 + (long)i0 * lda], lda, &B(i1, 0), ldb, one1, &B(i0, 0), ldb);
            } else {
                if (!tr && upper) fold('N', 'N', m, nb, i0, nra, b, ldb, &a[(long)i0 * lda], lda, one1, &B(0, i0), ldb);
                else if (!tr) fold('N', 'N', m, nb, n - i1, nra, &B(0, i1), ldb, &a[i1 + (long)i0 * lda], lda, one1, &B(0, i0), ldb);
                else if (upper) fold('N', tl, m, nb, n - i1, nra, &B(0, i1), ldb, &a[i0 + (long)i1 * lda], lda, one1, &B(0, i0), ldb);
                else fold('N', tl, m, nb, i0, nra, b, ldb, &a[i0], lda, one1, &B(0, i0), ldb);
            }
        }
        // P(k, i) = -c(i,k) for k solved before i inside the block, alpha on the diagonal.
        auto P = [&](int i, int k) {
            if (k == i) return alpha;
            const Z v = c(i, k);
            return Z(-v.real(), -v.imag());
        };
        std::vector<Z> D(nb);
        for (int p = 0; p < nb; ++p) D[p] = nounit ? srecip(c(i0 + p, i0 + p)) : Z(1, 0);
        if (left) {
            auto single = [&](int i, int j) {
                Z s(0);
                const int k0 = fwd ? i0 : i, k1 = fwd ? i + 1 : i1;
                for (int k = k0; k < k1; ++k) s = s + mul(P(i, k), B(k, j));
                B(i, j) = mul(s, D[i - i0]);
            };
            for (int j = 0; j < n; ++j) {
                const bool lone = n % 2 == 1 && j == 0;
                const int ms = lone ? nb : nb % 4;
                for (int q = 0; q < ms; ++q) single(fwd ? i0 + q : i1 - 1 - q, j);
                for (int g = ms; g < nb; g += 4) {
                    int s[4];
                    for (int q = 0; q < 4; ++q) s[q] = fwd ? i0 + g + q : i1 - 1 - g - q;
                    Z tt[4];
                    for (int q = 0; q < 4; ++q) {
                        Z acc(0);
                        const int k0 = fwd ? i0 : s[0] + 1, k1 = fwd ? s[0] : i1;
                        for (int k = k0; k < k1; ++k) acc = acc + mul(P(s[q], k), B(k, j));
                        tt[q] = acc + mul(alpha, B(s[q], j));
                    }
                    auto pp = [&](int q, int o) { return mul(P(s[q], s[o]), B(s[o], j)); };
                    auto fin = [&](int q, Z v) { B(s[q], j) = nounit ? mul(v, D[s[q] - i0]) : v; };
                    fin(0, tt[0]);
                    fin(1, tt[1] + pp(1, 0));
                    if (fwd) {
                        fin(2, (tt[2] + pp(2, 1)) + pp(2, 0));
                        fin(3, ((tt[3] + pp(3, 2)) + pp(3, 1)) + pp(3, 0));
                    } else {
                        fin(2, (tt[2] + pp(2, 0)) + pp(2, 1));
                        fin(3, ((tt[3] + pp(3, 1)) + pp(3, 0)) + pp(3, 2));
                    }
                }
            }
        } else {
            const int grouped = m - m % 4;
            for (int row = 0; row < m; ++row) {
                auto X = [&](int i) -> Z& { return B(row, i); };
                auto bt = [&](int i) { return mul(alpha, X(i)); };
                auto fin = [&](int i, Z v) { X(i) = (nounit || row >= grouped) ? mul(v, D[i - i0]) : v; };
                auto sum_before = [&](int i, int lo, int hi) {
                    Z s(0);
                    const int k0 = fwd ? i0 : hi, k1 = fwd ? lo : i1;
                    for (int k = k0; k < k1; ++k) s = s + (direct ? mul(X(k), A(k, i)) : mul(P(i, k), X(k)));
                    return s;
                };
                auto lone = [&]() {
                    Z s(0);
                    if (direct) {
                        if (!fwd)
                            for (int k = i0 + 1; k < i1; ++k) s = s + mul(X(k), A(k, i0));
                        X(i0) = mul(mul(s - bt(i0), S), D[0]);
                    } else {
                        s = s + bt(i0);
                        if (!fwd)
                            for (int k = i0 + 1; k < i1; ++k) s = s + mul(P(i0, k), X(k));
                        X(i0) = mul(s, D[0]);
                    }
                };
                auto pair = [&](int lo) {
                    const int u = fwd ? lo : lo + 1, v = fwd ? lo + 1 : lo;
                    const Z ru = sum_before(u, lo, lo + 2), rv = sum_before(v, lo, lo + 2);
                    if (direct) {
                        fin(u, mul(ru - bt(u), S));
                        fin(v, mul((rv + mul(X(u), A(u, v))) - bt(v), S));
                    } else {
                        fin(u, ru + bt(u));
                        fin(v, (rv + mul(P(v, u), X(u))) + bt(v));
                    }
                };
                const bool odd = nb % 2 == 1;
                if (fwd) {
                    if (odd) lone();
                    for (int lo = i0 + (odd ? 1 : 0); lo < i1; lo += 2) pair(lo);
                } else {
                    for (int lo = i1 - 2; lo >= i0 + (odd ? 1 : 0); lo -= 2) pair(lo);
                    if (odd) lone();
                }
            }
        }
    }
}

// One blocking level over `next` (the next level or the kernel).
template <class Next>
void trsm_level(int nbmax, char side, char uplo, char ta, char diag, int m, int n, Z alpha, const Z* a, int lda,
                Z* b, int ldb, Next next) {
    if (m == 0 || n == 0) return;
    if (zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) b[i + (long)j * ldb] = Z(0);
        return;
    }
    const bool left = isl(side), upper = up(uplo), tr = !isn(ta);
    const int k = left ? m : n;
    if (k <= nbmax) return next(side, uplo, ta, diag, m, n, alpha, a, lda, b, ldb);
    int nb = nbmax;
    if (k % nbmax != 0) {
        const int q = k / nbmax, f = k / (q + 1);
        nb = f + (k - q * f > f ? 1 : 0);
    }
    const int nblk = (k + nb - 1) / nb, r = k - (nblk - 1) * nb;
    std::vector<std::pair<int, int>> blocks;
    for (int t = 0; t < nblk; ++t) {
        if (upper) blocks.push_back({t * nb, t == nblk - 1 ? k : (t + 1) * nb});
        else blocks.push_back({t == 0 ? 0 : r + (t - 1) * nb, t == 0 ? r : r + t * nb});
    }
    const bool fwd = left ? (upper == tr) : (upper != tr);
    if (!fwd) std::reverse(blocks.begin(), blocks.end());
    const Z m1(-1.0, -0.0);
    auto B = [&](int i, int j) { return &b[i + (long)j * ldb]; };
    auto Ap = [&](int i, int j) { return &a[i + (long)j * lda]; };
    for (const auto& bl : blocks) {
        const int i = bl.first, j = bl.second, kb = j - i;   // rows i..j-1
        if (left) {
            if (!tr && upper) fold('N', 'N', kb, n, m - j, m1, Ap(i, j), lda, B(j, 0), ldb, alpha, B(i, 0), ldb);
            else if (!tr) fold('N', 'N', kb, n, i, m1, Ap(i, 0), lda, B(0, 0), ldb, alpha, B(i, 0), ldb);
            else if (upper) fold(ta, 'N', kb, n, i, m1, Ap(0, i), lda, B(0, 0), ldb, alpha, B(i, 0), ldb);
            else fold(ta, 'N', kb, n, m - j, m1, Ap(j, i), lda, B(j, 0), ldb, alpha, B(i, 0), ldb);
            next(side, uplo, ta, diag, kb, n, Z(1, 0), Ap(i, i), lda, B(i, 0), ldb);
        } else {
            if (!tr && upper) fold('N', 'N', m, kb, i, m1, B(0, 0), ldb, Ap(0, i), lda, alpha, B(0, i), ldb);
            else if (!tr) fold('N', 'N', m, kb, n - j, m1, B(0, j), ldb, Ap(j, i), lda, alpha, B(0, i), ldb);
            else if (upper) fold('N', ta, m, kb, n - j, m1, B(0, j), ldb, Ap(i, j), lda, alpha, B(0, i), ldb);
            else fold('N', ta, m, kb, i, m1, B(0, 0), ldb, Ap(i, 0), lda, alpha, B(0, i), ldb);
            next(side, uplo, ta, diag, m, kb, Z(1, 0), Ap(i, i), lda, B(0, i), ldb);
        }
    }
}

// The whole blocked solve of one thread: levels of 1024, 512, 256, then the kernel.
inline void trsm_blocked(char side, char uplo, char ta, char diag, int m, int n, Z alpha, const Z* a, int lda, Z* b,
                         int ldb) {
    auto l256 = [](char s, char u, char t, char d, int mm, int nn, Z al, const Z* aa, int la, Z* bb, int lb) {
        trsm_level(256, s, u, t, d, mm, nn, al, aa, la, bb, lb, trsm_kernel);
    };
    auto l512 = [&](char s, char u, char t, char d, int mm, int nn, Z al, const Z* aa, int la, Z* bb, int lb) {
        trsm_level(512, s, u, t, d, mm, nn, al, aa, la, bb, lb, l256);
    };
    trsm_level(1024, side, uplo, ta, diag, m, n, alpha, a, lda, b, ldb, l512);
}

// ---------------------------------------------------------------- rank updates
// ZHERK (herm, real alpha/beta in .real()) and ZSYRK.
template <class R>
void herk(bool herm, char uplo, char trans, int n, int k, Cx<R> alpha, const Cx<R>* a, int lda, Cx<R> beta, Cx<R>* c,
          int ldc) {
    using C = Cx<R>;
    auto A = [&](int i, int j) { return a[i + (long)j * lda]; };
    auto Cm = [&](int i, int j) -> C& { return c[i + (long)j * ldc]; };
    const bool upper = up(uplo);
    if (n == 0) return;
    if ((zero(alpha) || k == 0) && one(beta)) return;
    auto sc = [&](int i, int j) {   // beta·C(i,j) on the triangle
        if (herm && i == j) return C(beta.real() * Cm(j, j).real(), 0);
        return mul(beta, Cm(i, j));
    };
    if (zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i) Cm(i, j) = zero(beta) ? C(0) : sc(i, j);
        return;
    }
    for (int j = 0; j < n; ++j) {
        const int i0 = upper ? 0 : j, i1 = upper ? j + 1 : n;
        if (isn(trans)) {
            if (zero(beta))
                for (int i = i0; i < i1; ++i) Cm(i, j) = C(0);
            else if (!one(beta))
                for (int i = i0; i < i1; ++i) Cm(i, j) = sc(i, j);
            else if (herm)
                Cm(j, j) = C(Cm(j, j).real(), 0);
            for (int l = 0; l < k; ++l) {
                if (zero(A(j, l))) continue;
                if (herm) {
                    const C t = mul(alpha, cj(A(j, l)));
                    if (!upper) Cm(j, j) = C(Cm(j, j).real() + mul(t, A(j, l)).real(), 0);
                    for (int i = i0; i < i1; ++i)
                        if (i != j) Cm(i, j) = Cm(i, j) + mul(t, A(i, l));
                    if (upper) Cm(j, j) = C(Cm(j, j).real() + mul(t, A(j, l)).real(), 0);
                } else {
                    const C t = mul(alpha, A(j, l));
                    for (int i = i0; i < i1; ++i) Cm(i, j) = Cm(i, j) + mul(t, A(i, l));
                }
            }
        } else {
            for (int i = i0; i < i1; ++i) {
                if (herm && i == j) {
                    R r = 0;
                    for (int l = 0; l < k; ++l) {
                        volatile R p = A(l, j).imag() * A(l, j).imag(), q = A(l, j).real() * A(l, j).real();
                        r = r + (p + q);
                    }
                    volatile R ar = alpha.real() * r;
                    Cm(j, j) = C(zero(beta) ? R(ar) : R(ar) + beta.real() * Cm(j, j).real(), 0);
                    continue;
                }
                C t(0);
                for (int l = 0; l < k; ++l) t = t + mul(herm ? cj(A(l, i)) : A(l, i), A(l, j));
                Cm(i, j) = zero(beta) ? mul(alpha, t) : mul(alpha, t) + mul(beta, Cm(i, j));
            }
        }
    }
}

// ZHER2K (herm, real beta in .real()) and ZSYR2K.
template <class R>
void her2k(bool herm, char uplo, char trans, int n, int k, Cx<R> alpha, const Cx<R>* a, int lda, const Cx<R>* b,
           int ldb, Cx<R> beta, Cx<R>* c, int ldc) {
    using C = Cx<R>;
    auto A = [&](int i, int j) { return a[i + (long)j * lda]; };
    auto B = [&](int i, int j) { return b[i + (long)j * ldb]; };
    auto Cm = [&](int i, int j) -> C& { return c[i + (long)j * ldc]; };
    const bool upper = up(uplo);
    if (n == 0) return;
    if ((zero(alpha) || k == 0) && one(beta)) return;
    auto sc = [&](int i, int j) {
        if (herm && i == j) return C(beta.real() * Cm(j, j).real(), 0);
        return mul(beta, Cm(i, j));
    };
    if (zero(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i) Cm(i, j) = zero(beta) ? C(0) : sc(i, j);
        return;
    }
    for (int j = 0; j < n; ++j) {
        const int i0 = upper ? 0 : j, i1 = upper ? j + 1 : n;
        if (isn(trans)) {
            if (zero(beta))
                for (int i = i0; i < i1; ++i) Cm(i, j) = C(0);
            else if (!one(beta))
                for (int i = i0; i < i1; ++i) Cm(i, j) = sc(i, j);
            else if (herm)
                Cm(j, j) = C(Cm(j, j).real(), 0);
            for (int l = 0; l < k; ++l) {
                if (zero(A(j, l)) && zero(B(j, l))) continue;
                const C t1 = herm ? mul(alpha, cj(B(j, l))) : mul(alpha, B(j, l));
                const C t2 = herm ? cj(mul(alpha, A(j, l))) : mul(alpha, A(j, l));
                for (int i = i0; i < i1; ++i) {
                    if (herm && i == j) continue;
                    Cm(i, j) = (Cm(i, j) + mul(A(i, l), t1)) + mul(B(i, l), t2);
                }
                if (herm) Cm(j, j) = C(Cm(j, j).real() + (mul(A(j, l), t1).real() + mul(B(j, l), t2).real()), 0);
            }
        } else {
            for (int i = i0; i < i1; ++i) {
                C t1(0), t2(0);
                for (int l = 0; l < k; ++l) {
                    t1 = t1 + mul(herm ? cj(A(l, i)) : A(l, i), B(l, j));
                    t2 = t2 + mul(herm ? cj(B(l, i)) : B(l, i), A(l, j));
                }
                const C p1 = mul(alpha, t1), p2 = mul(herm ? cj(alpha) : alpha, t2);
                if (herm && i == j) {
                    const R s = p1.real() + p2.real();
                    Cm(j, j) = C(zero(beta) ? s : beta.real() * Cm(j, j).real() + s, 0);
                } else {
                    Cm(i, j) = zero(beta) ? p1 + p2 : (mul(beta, Cm(i, j)) + p1) + p2;
                }
            }
        }
    }
}

}  // namespace l3c
