// Literal models of the matrix-matrix kernels' loops, written straight from
// their definitions (tiles, blocks, zero tests and all), against which the
// library's results are compared bit for bit; plus the random data and the
// bitwise comparison the tests share.
#pragma once
#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace l3model {

inline bool same_bits(double x, double y) {
    if (std::isnan(x) && std::isnan(y)) return true;   // payloads are not part of the result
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

// Index of the first element that differs bitwise, or -1.
template <class T>
long first_diff(const std::vector<T>& x, const std::vector<T>& y) {
    if (x.size() != y.size()) return 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!same_bits(x[i], y[i])) return static_cast<long>(i);
    return -1;
}

template <class T>
std::vector<T> random_matrix(std::mt19937_64& rng, long rows, long cols, long ld) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<T> v(static_cast<std::size_t>(std::max(1L, ld * std::max(1L, cols))));
    for (auto& x : v) x = static_cast<T>(u(rng));
    return v;
}

// The blocked general product: 36×36 blocks of C, one beta pass per block,
// inner blocks of KB, 2×2 register tiles with their 1×2, 2×1 and 1×1 edges.
template <class T>
void gemm(char ta_, char tb_, int m, int n, int k, T alpha, const T* a, int lda, const T* b, int ldb, T beta, T* c,
          int ldc) {
    const bool ta = ta_ != 'N' && ta_ != 'n', tb = tb_ != 'N' && tb_ != 'n';
    auto A = [&](int i, int l) { return ta ? a[l + (long)i * lda] : a[i + (long)l * lda]; };
    auto B = [&](int l, int j) { return tb ? b[j + (long)l * ldb] : b[l + (long)j * ldb]; };
    auto C = [&](int i, int j) -> T& { return c[i + (long)j * ldc]; };
    if (m == 0 || n == 0) return;
    if ((alpha == T(0) || k == 0) && beta == T(1)) return;
    if (alpha == T(0)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) C(i, j) = beta == T(0) ? T(0) : beta * C(i, j);
        return;
    }
    const int kb = (!ta && tb) ? 18 : 36;
    for (int jj = 0; jj < n; jj += 36) {
        const int jend = std::min(jj + 35, n - 1);
        for (int ii = 0; ii < m; ii += 36) {
            const int iend = std::min(ii + 35, m - 1);
            for (int j = jj; j <= jend; ++j)
                for (int i = ii; i <= iend; ++i) C(i, j) = beta == T(0) ? T(0) : beta * C(i, j);
            for (int ll = 0; ll < k; ll += kb) {
                const int lend = std::min(ll + kb - 1, k - 1);
                auto tile = [&](int i, int j, int ri, int rj) {
                    T s[2][2] = {{T(0), T(0)}, {T(0), T(0)}};
                    for (int l = ll; l <= lend; ++l)
                        for (int q = 0; q < rj; ++q)
                            for (int p = 0; p < ri; ++p) s[p][q] = s[p][q] + A(i + p, l) * B(l, j + q);
                    for (int q = 0; q < rj; ++q)
                        for (int p = 0; p < ri; ++p) C(i + p, j + q) = s[p][q] * alpha + C(i + p, j + q);
                };
                int j = jj;
                for (; j + 1 <= jend; j += 2) {
                    int i = ii;
                    for (; i + 1 <= iend; i += 2) tile(i, j, 2, 2);
                    if (i == iend) tile(i, j, 1, 2);
                }
                if (j == jend) {
                    int i = ii;
                    for (; i + 1 <= iend; i += 2) tile(i, j, 2, 1);
                    if (i == iend) tile(i, j, 1, 1);
                }
            }
        }
    }
}

// The triangular-solve kernel on one thread: blocks of 32 placed per path,
// each folded by one product (`gemm`, the outside multiply) with -1/alpha
// and beta 1, then solved from a packed copy with reciprocals, in the sums
// given for single rows, groups of four, pairs and lone columns.
using Gemm = void (*)(const char*, const char*, const int*, const int*, const int*, const double*, const double*,
                      const int*, const double*, const int*, const double*, double*, const int*, std::size_t,
                      std::size_t);

inline void trsm_kernel(char side, char uplo, char trans, char diag, int m, int n, double alpha, const double* a,
                        int lda, double* b, int ldb, Gemm gemm) {
    const bool L = side == 'L', U = uplo == 'U', N = trans == 'N', unit = diag == 'U';
    auto A = [&](int i, int j) { return a[i + (long)j * lda]; };
    auto B = [&](int i, int j) -> double& { return b[i + (long)j * ldb]; };
    if (m == 0 || n == 0) return;
    if (alpha == 0) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) B(i, j) = 0.0;
        return;
    }
    const double nra = -(1.0 / alpha);
    const int K = L ? m : n;
    bool fwd, short_first, direct = !L && N;
    if (L && !U && N) fwd = true, short_first = true;
    else if (L && U && N) fwd = false, short_first = true;
    else if (L && U) fwd = true, short_first = false;
    else if (L) fwd = false, short_first = false;
    else if (U && N) fwd = true, short_first = false;
    else if (N) fwd = false, short_first = false;
    else if (U) fwd = false, short_first = false;
    else fwd = true, short_first = true;
    auto c = [&](int i, int k) { return (L == N) ? A(i, k) : A(k, i); };
    const int r = (K - 1) % 32 + 1;
    std::vector<std::pair<int, int>> blocks;   // [i0, i1) in solve order
    if (short_first && fwd) {
        blocks.push_back({0, r});
        for (int i = r; i < K; i += 32) blocks.push_back({i, i + 32});
    } else if (short_first) {
        blocks.push_back({K - r, K});
        for (int i = K - r; i > 0; i -= 32) blocks.push_back({i - 32, i});
    } else if (fwd) {
        for (int i = 0; i + 32 <= K - r; i += 32) blocks.push_back({i, i + 32});
        blocks.push_back({K - r, K});
    } else {
        for (int i = K; i - 32 >= r; i -= 32) blocks.push_back({i - 32, i});
        blocks.push_back({0, r});
    }
    const double one = 1.0;
    for (std::size_t t = 0; t < blocks.size(); ++t) {
        const int i0 = blocks[t].first, i1 = blocks[t].second, nb = i1 - i0;
        if (t > 0) {
            // Step 7's table, 1-based (i0+1 .. i1) translated to 0-based.
            int pm, pn, pk;
            const double *p, *q;
            int ldp, ldq;
            const char* l1 = "N";
            const char* l2 = "N";
            double* cc;
            if (L) {
                pm = nb, pn = n, pk = fwd ? i0 : m - i1;
                if (N) p = fwd ? &a[i0] : &a[i0 + (long)i1 * lda];
                else l1 = "T", p = fwd ? &a[(long)i0 * lda] : &a[i1 + (long)i0 * lda];
                ldp = lda;
                q = fwd ? b : &B(i1, 0);
                ldq = ldb;
                cc = &B(i0, 0);
            } else {
                pm = m, pn = nb, pk = fwd ? i0 : n - i1;
                p = fwd ? b : &B(0, i1);
                ldp = ldb;
                if (N) q = fwd ? &a[(long)i0 * lda] : &a[i1 + (long)i0 * lda];
                else l2 = "T", q = fwd ? &a[i0] : &a[i0 + (long)i1 * lda];
                ldq = lda;
                cc = &B(0, i0);
            }
            gemm(l1, l2, &pm, &pn, &pk, &nra, p, &ldp, q, &ldq, &one, cc, &ldb, 1, 1);
        }
        auto d = [&](int i) { return unit ? 1.0 : 1.0 / A(i, i); };
        if (L) {
            auto p = [&](int i, int k, int j) { return (-c(i, k)) * B(k, j); };
            auto single = [&](int i, int j) {
                double s = +0.0;
                if (fwd) {
                    for (int k = i0; k < i; ++k) s = s + p(i, k, j);
                    s = s + alpha * B(i, j);
                } else {
                    s = s + alpha * B(i, j);
                    for (int k = i + 1; k < i1; ++k) s = s + p(i, k, j);
                }
                B(i, j) = s * d(i);
            };
            auto row = [&](int q) { return fwd ? i0 + q : i1 - 1 - q; };   // q-th row in solve order
            for (int j = 0; j < n; ++j) {
                const bool lone = (n % 2 == 1) && j == 0;
                if (lone) {
                    for (int q = 0; q < nb; ++q) single(row(q), j);
                    continue;
                }
                const int ms = nb % 4;
                for (int q = 0; q < ms; ++q) single(row(q), j);
                for (int g = ms; g < nb; g += 4) {
                    const int s0 = row(g), s1 = row(g + 1), s2 = row(g + 2), s3 = row(g + 3);
                    double t4[4];
                    const int ss[4] = {s0, s1, s2, s3};
                    for (int q = 0; q < 4; ++q) {
                        double S = +0.0;
                        if (fwd)
                            for (int k = i0; k < s0; ++k) S = S + p(ss[q], k, j);
                        else
                            for (int k = s0 + 1; k < i1; ++k) S = S + p(ss[q], k, j);
                        t4[q] = S + alpha * B(ss[q], j);
                    }
                    B(s0, j) = t4[0] * d(s0);
                    B(s1, j) = (t4[1] + p(s1, s0, j)) * d(s1);
                    if (fwd) {
                        B(s2, j) = ((t4[2] + p(s2, s1, j)) + p(s2, s0, j)) * d(s2);
                        B(s3, j) = (((t4[3] + p(s3, s2, j)) + p(s3, s1, j)) + p(s3, s0, j)) * d(s3);
                    } else {
                        B(s2, j) = ((t4[2] + p(s2, s0, j)) + p(s2, s1, j)) * d(s2);
                        B(s3, j) = (((t4[3] + p(s3, s1, j)) + p(s3, s0, j)) + p(s3, s2, j)) * d(s3);
                    }
                }
            }
        } else {
            for (int rr = 0; rr < m; ++rr) {
                auto X = [&](int k) -> double& { return B(rr, k); };
                auto term = [&](int i, int k) { return direct ? X(k) * A(k, i) : (-c(i, k)) * X(k); };
                auto sum_before = [&](int i, int lo, int hi) {   // components solved before [lo, hi)
                    double s = +0.0;
                    if (fwd)
                        for (int k = i0; k < lo; ++k) s = s + term(i, k);
                    else
                        for (int k = hi; k < i1; ++k) s = s + term(i, k);
                    return s;
                };
                auto solve_lone = [&]() {
                    const int i = i0;
                    const double bb = alpha * X(i);
                    if (direct) {
                        double s = +0.0;
                        if (!fwd)
                            for (int k = i0 + 1; k < i1; ++k) s = s + term(i, k);
                        X(i) = ((s - bb) * -1.0) * d(i);
                    } else {
                        double s = +0.0 + bb;
                        if (!fwd)
                            for (int k = i0 + 1; k < i1; ++k) s = s + term(i, k);
                        X(i) = s * d(i);
                    }
                };
                auto solve_pair = [&](int lo) {
                    const int u = fwd ? lo : lo + 1, v = fwd ? lo + 1 : lo;
                    const double Ru = sum_before(u, lo, lo + 2), Rv = sum_before(v, lo, lo + 2);
                    const double bu = alpha * X(u), bv = alpha * X(v);
                    if (direct) {
                        X(u) = ((Ru - bu) * -1.0) * d(u);
                        X(v) = (((Rv + term(v, u)) - bv) * -1.0) * d(v);
                    } else {
                        X(u) = (Ru + bu) * d(u);
                        X(v) = ((Rv + term(v, u)) + bv) * d(v);
                    }
                };
                std::vector<int> pairs;   // low column of each pair, from the high end
                for (int hi = i1 - 1; hi - 1 >= i0; hi -= 2) pairs.push_back(hi - 1);
                const bool odd = nb % 2 == 1;
                if (fwd) {
                    if (odd) solve_lone();
                    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) solve_pair(*it);
                } else {
                    for (int lo : pairs) solve_pair(lo);
                    if (odd) solve_lone();
                }
            }
        }
    }
}

// The blocking levels (1024, 512, 256) over the kernel: near-equal blocks,
// the short one last for 'U' and first for 'L', walked in solve order, each
// updated by B := alpha·B - (solved part) and solved with alpha = 1.
inline void trsm_levels(int nbmax, char side, char uplo, char trans, char diag, int m, int n, double alpha,
                        const double* a, int lda, double* b, int ldb, Gemm gemm) {
    const bool L = side == 'L', U = uplo == 'U', N = trans == 'N';
    const int k = L ? m : n;
    auto next = [&](int mm, int nn, double al, const double* aa, double* bb) {
        if (nbmax == 256) trsm_kernel(side, uplo, trans, diag, mm, nn, al, aa, lda, bb, ldb, gemm);
        else trsm_levels(nbmax / 2, side, uplo, trans, diag, mm, nn, al, aa, lda, bb, ldb, gemm);
    };
    if (m == 0 || n == 0 || alpha == 0) return trsm_kernel(side, uplo, trans, diag, m, n, alpha, a, lda, b, ldb, gemm);
    if (k <= nbmax) return next(m, n, alpha, a, b);
    int nb = nbmax;
    if (k % nbmax) {
        const int q = k / nbmax, f = k / (q + 1);
        nb = f + (k - q * f > f);
    }
    const int nblk = (k + nb - 1) / nb, r = k - (nblk - 1) * nb;
    std::vector<std::pair<int, int>> blocks;   // index order
    if (U) {
        for (int t = 0; t < nblk; ++t) blocks.push_back({t * nb, t == nblk - 1 ? k : (t + 1) * nb});
    } else {
        blocks.push_back({0, r});
        for (int t = 1; t < nblk; ++t) blocks.push_back({r + (t - 1) * nb, r + t * nb});
    }
    const bool fwd = L ? (U != N) : (U == N);
    if (!fwd) std::reverse(blocks.begin(), blocks.end());
    const double minus1 = -1.0;
    for (auto [i, j] : blocks) {
        const int kb = j - i;
        int pm = L ? kb : m, pn = L ? n : kb, inner = fwd ? i : k - j;
        const int s = fwd ? 0 : j;
        const double *p, *q;
        int ldp, ldq;
        const char* l1 = "N";
        const char* l2 = "N";
        if (L) {
            if (N) p = a + i + (long)s * lda;
            else l1 = "T", p = a + s + (long)i * lda;
            q = b + s, ldp = lda, ldq = ldb;
        } else {
            p = b + (long)s * ldb;
            if (N) q = a + s + (long)i * lda;
            else l2 = "T", q = a + i + (long)s * lda;
            ldp = ldb, ldq = lda;
        }
        double* c = L ? b + i : b + (long)i * ldb;
        gemm(l1, l2, &pm, &pn, &inner, &minus1, p, &ldp, q, &ldq, &alpha, c, &ldb, 1, 1);
        next(pm, pn, 1.0, a + i + (long)i * lda, c);
    }
}

}  // namespace l3model
