// Row interchanges of the LU family, over the element type and the kind of
// pivot vector (32-bit integers, or doubles read by rounding to the nearest
// integer, halves away from zero).
//
// Relative kernels: B points at row K1 and the pivot vector at its element
// K1; pivots are row numbers in the frame of K1, so row k is at offset
// k - K1 and its partner at pivot - K1. IMODE chooses how memory is walked
// (whole rows, column by column, or column by column two interchanges at a
// time); the interchanges themselves always happen in the same order, so every
// method gives the same matrix.
//
// Absolute kernels follow the published row-interchange routine: B and the
// pivot vector start at row 1, INCX > 0 runs K1 up to K2, INCX < 0 runs K2
// down to K1, INCX = 0 does nothing; columns go in strips of 32.
#pragma once
#include <cmath>
#include <cstddef>
#include <utility>

#include "f/f07_lu_blas.hpp"

namespace qv::lu {

inline long long pivot_row(int p) { return p; }
inline long long pivot_row(double p) { return std::lround(p); }

// Interchanges rows i and pivot(i) of the pivot list, for i = 0 .. m-1 in
// increasing order (Backward: decreasing), in NCOL columns of b.
template <bool Backward, class T, class Piv>
void swap_relative(int ncol, T* b, int ldb, int k1, int k2, const Piv* piv, int imode) {
    const long long m = static_cast<long long>(k2) - k1 + 1;
    if (m <= 0 || ncol <= 0) return;
    auto partner = [&](long long i) { return pivot_row(piv[i]) - k1; };
    auto order = [&](long long s) { return Backward ? m - 1 - s : s; };
    if (imode <= 0) {
        for (long long s = 0; s < m; ++s) {
            const long long i = order(s), p = partner(i);
            if (p != i) swap(ncol, b + i, ldb, b + p, ldb);
        }
        return;
    }
    const std::ptrdiff_t ld = ldb;
    if (imode == 1) {
        for (int c = 0; c < ncol; ++c) {
            T* col = b + c * ld;
            for (long long s = 0; s < m; ++s) {
                const long long i = order(s);
                std::swap(col[i], col[partner(i)]);
            }
        }
        return;
    }
    // Two interchanges per pass over a column. Going forward the pairs are
    // (1,2), (3,4), ... and a last single one when m is odd; going backward a
    // single m comes first when m is odd, then (m-2, m-1), ..., (1, 2).
    for (int c = 0; c < ncol; ++c) {
        T* col = b + c * ld;
        long long s = 0;
        if (Backward && m % 2 == 1) {
            std::swap(col[m - 1], col[partner(m - 1)]);
            s = 1;
        }
        for (; s + 1 < m; s += 2) {
            const long long i = order(s), j = order(s + 1);
            const long long pi = partner(i), pj = partner(j);
            if (pi == i && pj == j) continue;
            T& ri = col[i];
            T& rj = col[j];
            if (pi == i) {
                std::swap(rj, col[pj]);
            } else if (pj == j) {
                std::swap(ri, col[pi]);
            } else {
                // Both move: the two swaps in order; any coincidence of the
                // partners (a rotation of three rows) comes out right.
                std::swap(ri, col[pi]);
                std::swap(rj, col[pj]);
            }
        }
        if (!Backward && s < m) std::swap(col[s], col[partner(s)]);
    }
}

// The published row-interchange algorithm.
template <class T, class Piv>
void swap_absolute(int ncol, T* a, int lda, int k1, int k2, const Piv* piv, int incx) {
    long long ix0, i1, inc;
    if (incx > 0) {
        ix0 = k1;
        i1 = k1;
        inc = 1;
    } else if (incx < 0) {
        ix0 = 1 + static_cast<long long>(1 - k2) * incx;
        i1 = k2;
        inc = -1;
    } else {
        return;
    }
    const long long count = static_cast<long long>(k2) - k1 + 1;
    if (count <= 0 || ncol <= 0) return;
    const std::ptrdiff_t ld = lda;
    auto strip = [&](int c0, int width) {
        long long ix = ix0;
        for (long long s = 0, i = i1; s < count; ++s, i += inc, ix += incx) {
            const long long p = pivot_row(piv[ix - 1]);
            if (p == i) continue;
            T* x = a + (i - 1) + c0 * ld;
            T* y = a + (p - 1) + c0 * ld;
            for (int k = 0; k < width; ++k) std::swap(x[k * ld], y[k * ld]);
        }
    };
    const int n32 = ncol / 32 * 32;
    for (int c = 0; c < n32; c += 32) strip(c, 32);
    if (n32 != ncol) strip(n32, ncol - n32);
}

}  // namespace qv::lu
