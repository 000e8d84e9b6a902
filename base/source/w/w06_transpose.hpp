// Element moves without arithmetic: in-place transposition of a square
// matrix in blocks shared among a team, the tiled out-of-place transposition
// and the copy from the row-major band layout into band storage. Real and
// complex elements share every template; complex pairs move as units and are
// never conjugated. Column-major throughout; a negative leading dimension
// counts as 0.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>

#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qv/vendor.hpp"

namespace qv::transpose {

inline std::ptrdiff_t ld(const int* l) { return std::max(*l, 0); }

// The level-1 swap of the vendor library for each element type.
inline void swap(int n, double* x, int incx, double* y, int incy) {
    qv::vendor::dswap(&n, x, &incx, y, &incy);
}
inline void swap(int n, std::complex<double>* x, int incx, std::complex<double>* y, int incy) {
    qv::vendor::zswap(&n, x, &incx, y, &incy);
}

// Thread tid's share of the in-place transpose of the n by n matrix a.
// The nb by nb grid of blocks (nb = ceil(n / bs)) gives L = nb(nb + 1)/2
// items: the nb diagonal blocks, then the pairs (R, C), R < C, by distance
// C - R and within a distance by R. Thread tid takes items tid + 1,
// tid + 1 + t, ...; each item is swapped by one thread only.
template <class T>
void inplace_share(int t, int tid, int bs, int n, T* a, std::ptrdiff_t lda) {
    if (n <= 0 || bs <= 0 || t <= 0) return;
    const long long nb = (static_cast<long long>(n) + bs - 1) / bs;
    const long long items = nb * (nb + 1) / 2;
    const int ldi = static_cast<int>(lda);
    // Without the 1 + sqrt(eps) factor an exact integer root can truncate
    // one short.
    const double lift = 1.0 + std::sqrt(x02ajfn_());
    auto at = [&](long long i, long long j) { return a + (i - 1) + (j - 1) * lda; };
    for (long long k = tid + 1; k <= items; k += t) {
        if (k <= nb) {
            const long long o = (k - 1) * bs;
            const long long s = std::min<long long>(bs, n - o);
            for (long long j = 1; j < s; ++j)
                swap(static_cast<int>(s - j), at(o + j + 1, o + j), 1, at(o + j, o + j + 1), ldi);
            continue;
        }
        const long long m = items - k;
        const long long d = static_cast<long long>((std::sqrt(8.0 * static_cast<double>(m) + 1.0) + 1.0) * lift);
        const long long q = d / 2;
        const long long r = q * (q + 1) / 2 + k - items - 1;
        const long long c = nb - q + r;
        const long long r0 = r * bs, c0 = c * bs;
        const int h = static_cast<int>(std::min<long long>(bs, n - r0));
        const long long w = std::min<long long>(bs, n - c0);
        for (long long j = 1; j <= w; ++j) swap(h, at(r0 + 1, c0 + j), 1, at(c0 + j, r0 + 1), ldi);
    }
}

// B(j, i) := A(i, j), row of A by row of A.
template <class T>
void by_rows(int m, int n, const T* a, std::ptrdiff_t lda, T* b, std::ptrdiff_t ldb) {
    if (m < 1 || n < 1) return;  // an empty matrix costs nothing
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) b[j + i * ldb] = a[i + j * lda];
}

// The same, diagonal by diagonal: first the diagonals starting in column 1
// from row m up to the main diagonal, then those starting in row 1 at
// columns 2..n.
template <class T>
void by_diagonals(int m, int n, const T* a, std::ptrdiff_t lda, T* b, std::ptrdiff_t ldb) {
    if (m < 1 || n < 1) return;  // an empty matrix costs nothing
    for (int k = m; k >= 1; --k) {
        const int len = std::min(m - k + 1, n);
        for (int e = 0; e < len; ++e) {
            const int i = k - 1 + e, j = e;
            b[j + i * ldb] = a[i + j * lda];
        }
    }
    for (int k = 1; k < n; ++k) {  // the diagonal starting in column k + 1
        const int len = std::min(m, n - k);
        for (int e = 0; e < len; ++e) {
            const int i = e, j = k + e;
            b[j + i * ldb] = a[i + j * lda];
        }
    }
}

// By bs by bs tiles, column starts outside, row starts inside.
template <class T>
void by_tiles(int m, int n, int bs, const T* a, std::ptrdiff_t lda, T* b, std::ptrdiff_t ldb) {
    if (bs <= 0 || m < 1 || n < 1) return;
    for (long long c = 1; c <= n; c += bs)
        for (long long r = 1; r <= m; r += bs)
            by_diagonals(static_cast<int>(std::min<long long>(bs, m - r + 1)),
                         static_cast<int>(std::min<long long>(bs, n - c + 1)), a + (r - 1) + (c - 1) * lda, lda,
                         b + (c - 1) + (r - 1) * ldb, ldb);
}

// Block of 1..n for thread tid of t by the static partition.
struct Block {
    int first, len;
};
inline Block static_block(int t, int tid, int n) {
    const long long b = tid;
    return {static_cast<int>(b * (n / t) + std::min<long long>(b, n % t) + 1),
            static_cast<int>((static_cast<long long>(n) + t - 1 - b) / t)};
}
inline Block service_block(int t, int tid, int n) {
    int first = 0, last = 0;
    w01aawn_(&t, &tid, &n, &first, &last);
    return {first, last - first + 1};
}

// Thread tid's share of B := A^T: the longer side of A is shared among the
// threads, the shorter one cut into ceil(side / s) nearly equal chunks.
template <class T, Block (*share)(int, int, int)>
void outofplace_share(int t, int tid, int m, int n, int bs, int s, const T* a, std::ptrdiff_t lda, T* b,
                      std::ptrdiff_t ldb) {
    if (bs >= m && bs >= n) {
        if (tid <= 0) by_rows(m, n, a, lda, b, ldb);
        return;
    }
    if (s <= 0) return;
    const bool share_cols = m < n;
    const int along = share_cols ? m : n;           // the side cut into chunks
    const Block mine = share(t, tid, share_cols ? n : m);
    const int k = static_cast<int>((static_cast<long long>(along) + s - 1) / s);
    if (k < 1) return;
    for (int i = 0; i < k; ++i) {
        const int u = (along / k) * i + std::min(i, along % k) + 1;
        const int len = static_cast<int>((static_cast<long long>(along) + k - 1 - i) / k);
        if (share_cols)
            by_tiles(len, mine.len, bs, a + (u - 1) + (mine.first - 1) * lda, lda,
                     b + (mine.first - 1) + (u - 1) * ldb, ldb);
        else
            by_tiles(mine.len, len, bs, a + (mine.first - 1) + (u - 1) * lda, lda,
                     b + (u - 1) + (mine.first - 1) * ldb, ldb);
    }
}

// Row-major band layout (row i of the matrix in column i of ab, element
// (i, j) at row kl + 1 + j - i) into band storage (row ku + 1 + i - j of
// column j, leading dimension kl + ku + 1). Unused positions stay untouched.
template <class T>
void band_copy(int m, int n, int kl, int ku, const T* ab, std::ptrdiff_t ldab, T* b) {
    if (ku < -kl || m < 1 || n < 1) return;
    const std::ptrdiff_t ldb = static_cast<std::ptrdiff_t>(kl) + ku + 1;
    // Diagonals e = j - i outside 1 - M .. N - 1 hold nothing: however large
    // KL and KU are, the loop visits only the matrix's own.
    const int e_hi = std::min(ku, n - 1), e_lo = std::max(-kl, 1 - m);
    for (int e = e_hi; e >= e_lo; --e) {
        const long long lo = std::max(1, 1 - e), hi = std::min<long long>(m, static_cast<long long>(n) - e);
        for (long long i = lo; i <= hi; ++i)
            b[(static_cast<std::ptrdiff_t>(ku) - e) + (i + e - 1) * ldb] =
                ab[(static_cast<std::ptrdiff_t>(kl) + e) + (i - 1) * ldab];
    }
}

}  // namespace qv::transpose
