// Rectangular full packed storage: where the elements of one triangle of an
// order-n matrix lie in an array of n(n+1)/2 elements, and the three blocks
// (two diagonal triangles and the off-diagonal rectangle) that lie in it as
// ordinary column-major blocks with the rectangle's leading dimension.
//
// The triangle is split after row and column s: s = p, q = n - p for odd n
// (p = (n+1)/2 for a lower, (n-1)/2 for an upper triangle) and s = k = n/2 for
// even n. In the normal form the trailing (lower) or leading (upper) diagonal
// triangle is folded, transposed, beside the other; the transposed form is the
// transpose of the normal rectangle. Complex matrices hold a folded block
// conjugated, and their transposed form is the conjugate transpose.
#pragma once
#include <cstddef>
#include <utility>

namespace qv::rfp {

// A block of the packed array: its offset, the triangle of the block it fills
// ('L' or 'U', for the diagonal triangles) and whether it is held transposed.
struct Block {
    std::ptrdiff_t off;
    char uplo;
    bool held_t;
};

struct Layout {
    int n;           // order
    bool odd;
    bool trans;      // transposed form
    bool lower;      // the lower triangle is held
    int n1, n2;      // orders of T11 and T22 (n1 = s)
    int ld;          // leading dimension of the rectangle
    Block t11, toff, t22;

    Layout(int order, bool transposed, bool lower_triangle)
        : n(order), odd(order % 2 != 0), trans(transposed), lower(lower_triangle) {
        const std::ptrdiff_t k = n / 2;
        if (odd) {
            n1 = lower ? (n + 1) / 2 : (n - 1) / 2;
            n2 = n - n1;
            ld = trans ? (n + 1) / 2 : n;
        } else {
            n1 = n2 = static_cast<int>(k);
            ld = trans ? static_cast<int>(k) : n + 1;
        }
        const std::ptrdiff_t p = n1, q = n2;
        if (odd) {
            if (!trans && lower)  set({0, 'L', false}, {p, 0, false}, {n, 'U', true});
            if (!trans && !lower) set({q, 'L', true}, {0, 0, false}, {p, 'U', false});
            if (trans && lower)   set({0, 'U', true}, {p * p, 0, true}, {1, 'L', false});
            if (trans && !lower)  set({q * q, 'U', false}, {0, 0, true}, {p * q, 'L', true});
        } else {
            if (!trans && lower)  set({1, 'L', false}, {k + 1, 0, false}, {0, 'U', true});
            if (!trans && !lower) set({k + 1, 'L', true}, {0, 0, false}, {k, 'U', false});
            if (trans && lower)   set({k, 'U', true}, {k * (k + 1), 0, true}, {0, 'L', false});
            if (trans && !lower)  set({k * (k + 1), 'U', false}, {0, 0, true}, {k * k, 'L', true});
        }
    }

    // Index (from 0) of element (i, j), counted from 1, of the held triangle
    // (i >= j for a lower, i <= j for an upper triangle).
    std::ptrdiff_t pos(int i, int j) const {
        const int s = n1;
        int r, c;
        if (odd) {
            if (lower) {
                if (j <= s) r = i, c = j;
                else r = j - s, c = i - s + 1;
            } else {
                if (j > s) r = i, c = j - s;
                else r = n2 + j, c = i;
            }
        } else {
            if (lower) {
                if (j <= s) r = i + 1, c = j;
                else r = j - s, c = i - s;
            } else {
                if (j > s) r = i, c = j - s;
                else r = s + 1 + j, c = i;
            }
        }
        if (trans) std::swap(r, c);
        return (r - 1) + static_cast<std::ptrdiff_t>(c - 1) * ld;
    }

    // Index of the element of the full matrix at (i, j), either triangle: the
    // position of (i, j) or of its mirror (j, i), whichever is held.
    std::ptrdiff_t pos_sym(int i, int j) const {
        return (lower == (i >= j)) ? pos(i, j) : pos(j, i);
    }

private:
    void set(Block a, Block b, Block c) {
        t11 = a;
        toff = b;
        t22 = c;
    }
};

}  // namespace qv::rfp
