// Copy, set and row/column interchanges of matrices in full storage, written
// once over the element type (double or complex). Elements move as bit
// patterns: negative zeros and NaN payloads arrive unchanged.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <utility>
#include "qv/selector.hpp"

namespace qv::f06m {

using idx = std::int64_t;

// The part of an m by n matrix that MATRIX selects, as the rows [lo, hi) of
// column j: 'U' the upper trapezoid, 'L' the lower (only the first min(m, n)
// columns), anything else the whole rectangle.
enum class Part { Upper, Lower, General };

inline Part part_of(char c) {
    switch (c) {
    case 'U': case 'u': return Part::Upper;
    case 'L': case 'l': return Part::Lower;
    default: return Part::General;
    }
}

inline int part_cols(Part p, int m, int n) { return p == Part::Lower ? std::min(m, n) : n; }
inline int part_lo(Part p, int j) { return p == Part::Lower ? j : 0; }
inline int part_hi(Part p, int m, int j) { return p == Part::Upper ? std::min(j + 1, m) : m; }

template <class T>
void copy_part(const char* matrix, int m, int n, const T* a, int lda, T* b, int ldb) {
    const Part p = part_of(*matrix);
    const idx la = std::max(lda, 0), lb = std::max(ldb, 0);
    const int ncol = part_cols(p, m, n);
    for (int j = 0; j < ncol; ++j) {
        const int lo = part_lo(p, j), hi = part_hi(p, m, j);
        if (hi > lo)
            std::memcpy(b + lo + j * lb, a + lo + j * la, sizeof(T) * static_cast<std::size_t>(hi - lo));
    }
}

// Unequal as numbers: a NaN on either side (in either part) counts as unequal.
inline bool unequal(double x, double y) { return !(x == y); }
template <class R>
bool unequal(const std::complex<R>& x, const std::complex<R>& y) {
    return !(x.real() == y.real()) || !(x.imag() == y.imag());
}

template <class T>
void set_part(const char* matrix, int m, int n, const T& con, const T& diag, T* a, int lda) {
    const char c = *matrix;
    if (c != 'G' && c != 'g' && c != 'U' && c != 'u' && c != 'L' && c != 'l') return;
    const Part p = part_of(c);
    const idx la = std::max(lda, 0);
    const int ncol = part_cols(p, m, n);
    for (int j = 0; j < ncol; ++j) {
        T* col = a + j * la;
        std::fill(col + part_lo(p, j), col + std::max(part_hi(p, m, j), part_lo(p, j)), con);
    }
    if (unequal(diag, con)) {
        const int nd = std::min(m, n);
        for (int i = 0; i < nd; ++i) a[i + i * la] = diag;
    }
}

// The index a pivot entry names: integers as they are, reals truncated toward
// zero (NaN and values beyond the integer range name no row).
inline int pivot_index(int p) { return p; }
inline int pivot_index(double p) {
    if (!(p > -2147483648.0 && p < 2147483648.0)) return 0;
    return static_cast<int>(p);
}

// B := P B, P^T B, B P or B P^T with P = P_1 P_2 ... P_N, P_i interchanging
// i and PERM(i). Entries below 1 address nothing and are passed over.
template <class T, class P>
void interchange(const char* side, const char* trans, int n, const P* perm, int k, T* b, int ldb) {
    if (std::min(n, k) <= 0) return;
    const char s = sel::letter(side), t = sel::letter(trans);
    if (!sel::valid_side(s) || (t != 'T' && t != 'N')) return;
    const bool rows = sel::is_left(s), tr = t == 'T';
    const idx lb = std::max(ldb, 0);
    // Rows: P B walks i backward, P^T B forward; columns the other way round.
    const bool forward = rows == tr;
    for (int s_ = 0; s_ < n; ++s_) {
        const int i = forward ? s_ : n - 1 - s_;
        const int p = pivot_index(perm[i]) - 1;
        if (p == i || p < 0) continue;
        if (rows) {
            for (idx c = 0; c < k; ++c) std::swap(b[i + c * lb], b[p + c * lb]);
        } else {
            T* x = b + i * lb;
            T* y = b + p * lb;
            for (int r = 0; r < k; ++r) std::swap(x[r], y[r]);
        }
    }
}

}  // namespace qv::f06m
