// Literal models of the matrix-matrix kernels' loops, written straight from
// their definitions (tiles, blocks, zero tests and all), against which the
// library's results are compared bit for bit; plus the random data and the
// bitwise comparison the tests share.
#pragma once
#include <algorithm>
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

}  // namespace l3model
