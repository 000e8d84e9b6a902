// Plane-rotation sequences and the triangular factor updates built on them,
// written once for the four kinds of rotation:
//
//   kind   element  c        s        P(k)
//   RR     real     real     real     (c, s; -s, c)
//   RV     complex  real     real     (c, s; -s, c)
//   CS     complex  real     complex  (c, conj(s); -s, c)
//   CC     complex  complex  real     (conj(c), s; -s, c)
//
// From the left a rotation replaces the pair (x, y) of rows p < q by
// (P11 x + P12 y, P21 x + P22 y); from the right (A := A P^H) the pair of
// columns by the kind's own formulas. Every product and sum is rounded on its
// own; a real times a complex value scales both parts.
#pragma once
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>

#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"

namespace qv::rot {

using cplx = std::complex<double>;
using idx = std::ptrdiff_t;

// The product of a rotation's coefficient and an element, or of two
// elements: a real factor scales both parts of a complex one.
inline double prod(double a, double b) { return a * b; }
inline cplx prod(double a, const cplx& b) { return rscale(a, b); }
inline cplx prod(const cplx& a, const cplx& b) { return mul(a, b); }

template <class TT, class CC, class SS, bool ConjC, bool ConjS>
struct Kind {
    using T = TT;
    using C = CC;
    using S = SS;
    // From the left.
    static void left(const C& c, const S& s, T& x, T& y) {
        const T nx = prod(ConjC ? conj(c) : c, x) + prod(ConjS ? conj(s) : s, y);
        const T ny = prod(c, y) - prod(s, x);
        x = nx, y = ny;
    }
    // From the right.
    static void right(const C& c, const S& s, T& x, T& y) {
        const T nx = prod(c, x) + prod(s, y);
        const T ny = prod(ConjC ? conj(c) : c, y) - prod(ConjS ? conj(s) : s, x);
        x = nx, y = ny;
    }
    static bool identity(const C& c, const S& s) { return is_one(c) && is_zero(s); }
};
using RR = Kind<double, double, double, false, false>;
using RV = Kind<cplx, double, double, false, false>;
using CS = Kind<cplx, double, cplx, false, true>;
using CC = Kind<cplx, cplx, double, true, false>;

// 1-based views of a column-major matrix and of a vector.
template <class T>
struct Mat {
    T* a;
    idx ld;
    T& operator()(int i, int j) const { return a[(i - 1) + (j - 1) * ld]; }
};
template <class T>
Mat<T> mat(T* a, int lda) {
    return {a, std::max(lda, 0)};
}
template <class T>
struct Vec1 {
    T* v;
    T& operator()(int k) const { return v[k - 1]; }
};

// ------------------------------------------------ sequences on a rectangle

// A := P A ('L') or A P^H ('R'), P the sequence k = k1, ..., k2-1 with the
// planes of pivot and the order of direct.
template <class K>
void apply_sequence(char side, char pivot, char direct, int m, int n, int k1, int k2, const typename K::C* cv,
                    const typename K::S* sv, typename K::T* a, int lda) {
    using T = typename K::T;
    if (std::min({m, n, k1}) < 1 || k1 >= k2) return;
    if ((side == 'L' && k2 > m) || (side == 'R' && k2 > n)) return;
    if (side != 'L' && side != 'R') return;
    if (pivot != 'V' && pivot != 'T' && pivot != 'B') return;
    if (direct != 'F' && direct != 'B') return;
    const Mat<T> A = mat(a, lda);
    const Vec1<const typename K::C> C{cv};
    const Vec1<const typename K::S> S{sv};
    const bool fwd = direct == 'F';
    const int nrot = k2 - k1;

    if (side == 'L') {
        for (int j = 1; j <= n; ++j) {
            if (pivot == 'V') {
                // The element passed from one rotation to the next is carried.
                if (fwd) {
                    T w = A(k1, j);
                    for (int k = k1; k < k2; ++k) {
                        T y = A(k + 1, j);
                        K::left(C(k), S(k), w, y);
                        A(k, j) = w;
                        w = y;
                    }
                    A(k2, j) = w;
                } else {
                    T w = A(k2, j);
                    for (int k = k2 - 1; k >= k1; --k) {
                        T x = A(k, j);
                        K::left(C(k), S(k), x, w);
                        A(k + 1, j) = w;
                        w = x;
                    }
                    A(k1, j) = w;
                }
            } else if (pivot == 'T') {
                T w = A(k1, j);
                for (int r = 0; r < nrot; ++r) {
                    const int k = fwd ? k1 + r : k2 - 1 - r;
                    K::left(C(k), S(k), w, A(k + 1, j));
                }
                A(k1, j) = w;
            } else {
                T w = A(k2, j);
                for (int r = 0; r < nrot; ++r) {
                    const int k = fwd ? k1 + r : k2 - 1 - r;
                    K::left(C(k), S(k), A(k, j), w);
                }
                A(k2, j) = w;
            }
        }
        return;
    }
    for (int r = 0; r < nrot; ++r) {
        const int k = fwd ? k1 + r : k2 - 1 - r;
        if (K::identity(C(k), S(k))) continue;
        const int p = pivot == 'T' ? k1 : k, q = pivot == 'B' ? k2 : k + 1;
        for (int i = 1; i <= m; ++i) K::right(C(k), S(k), A(i, p), A(i, q));
    }
}

// ------------------------------------ similarity on a symmetric/Hermitian A

// The 2 by 2 block services of the vector kernels.
inline void block(double* x, double* y, double* z, double c, double s) {
    f06bhfn_(x, y, z, &c, &s);
}
inline void block(cplx* x, cplx* y, cplx* z, double c, const cplx& s) {
    f06chfn_(x, y, z, &c, &s);
}
inline double neg_conj(double s) {
    return -s;
}
inline cplx neg_conj(const cplx& s) {
    return cplx(-s.real(), s.imag());
}

// B := P B P^T (P^H) with one triangle of B stored in A.
template <class K>
void similarity(char uplo, char pivot, char direct, int n, int k1, int k2, const double* cv,
                const typename K::S* sv, typename K::T* a, int lda) {
    using T = typename K::T;
    if (std::min(n, k1) < 1 || k1 >= k2 || k2 > n) return;
    if (uplo != 'U' && uplo != 'L') return;
    if (pivot != 'V' && pivot != 'T' && pivot != 'B') return;
    if (direct != 'F' && direct != 'B') return;
    const Mat<T> A = mat(a, lda);
    const bool upper = uplo == 'U';
    // B(i, j) through its stored representative.
    auto get = [&](int i, int j) -> T { return (upper ? i <= j : i >= j) ? A(i, j) : conj(A(j, i)); };
    auto put = [&](int i, int j, const T& v) {
        if (upper ? i <= j : i >= j)
            A(i, j) = v;
        else
            A(j, i) = conj(v);
    };
    const int nrot = k2 - k1;
    for (int r = 0; r < nrot; ++r) {
        const int k = direct == 'F' ? k1 + r : k2 - 1 - r;
        const double c = cv[k - 1];
        const typename K::S s = sv[k - 1];
        const int p = pivot == 'T' ? k1 : k, q = pivot == 'B' ? k2 : k + 1;
        if (upper)
            block(&A(p, p), &A(p, q), &A(q, q), c, s);
        else
            block(&A(q, q), &A(q, p), &A(p, p), c, neg_conj(s));
        const bool ident = K::identity(c, s);
        for (int j = 1; j <= n; ++j) {
            if (j == p || j == q) continue;
            // An identity skips the pairs stored in columns p and q outside rows p..q.
            if (ident && (upper ? j < p : j > q)) continue;
            T x = get(p, j), y = get(q, j);
            K::left(c, s, x, y);
            put(p, j, x);
            put(q, j, y);
        }
    }
}

// ------------------------------------------ triangular factor updates

// The rotation generators of the vector kernels: (a, b) -> (r, 0); b is
// overwritten by the tangent (real, CS kind) or the quotient.
inline void generate(double& a, double& b, double& c, double& s) {
    f06bafn_(&a, &b, &c, &s);
}
inline void generate(cplx& a, cplx& b, double& c, cplx& s) {
    f06cafn_(&a, &b, &c, &s);
}
inline void generate(cplx& a, cplx& b, cplx& c, double& s) {
    f06cbfn_(&a, &b, &c, &s);
}

template <class T>
inline double re(const T& v) {
    if constexpr (std::is_same_v<T, cplx>)
        return v.real();
    else
        return v;
}

}  // namespace qv::rot
