// Triangular factors moved to and from the upper Hessenberg, row-spiked and
// column-spiked shapes by plane rotations: the real engines f06qrfn, f06qsfn,
// f06qtfn, f06qvfn, f06qwfn with the auxiliaries f06qnzn and f06qzzn, and
// their complex twins f06trfn, f06tsfn, f06ttfn, f06tvfn, f06twfn. Each
// template follows the real steps; the twins' extras (diagonals taken or made
// real, the unit factor) are marked where they enter.
#include "f06_level2_rot.hpp"
#include "qorvex/f06_level2.h"
#include "qv/vendor.hpp"

namespace {

using namespace qv::rot;

bool quick(char side, int n, int k1, int k2) {
    return std::min(n, k1) < 1 || k1 >= k2 || k2 > n || (side != 'L' && side != 'R');
}

// Makes a diagonal element real: the unit factor u with |u| = 1 such that
// qv::conj(u)*w (left, 'L') or w/u ... is real; u = 1 for a real w.
// Row K2 ('L'): the element becomes |w| and the factor returned is qv::conj(w)/|w|.
cplx unit_row(cplx& w) {
    if (w.imag() == 0) return cplx(1, 0);
    const double d = std::abs(w);
    const cplx u(w.real() / d, -w.imag() / d);
    w = cplx(d, 0);
    return u;
}

// Column K1 ('R'): A(K1, K1) becomes |a|, the factor a/|a| is returned and the
// elements above it in column K1 are multiplied by its conjugate.
cplx unit_column(const Mat<cplx>& A, int k1) {
    cplx& a = A(k1, k1);
    if (a.imag() == 0) return cplx(1, 0);
    const double d = std::abs(a);
    const cplx u(a.real() / d, a.imag() / d);
    a = cplx(d, 0);
    const int n = k1 - 1, one = 1;
    const cplx f = qv::conj(u);
    qv::vendor::zscal(&n, &f, &A(1, k1), &one);
    return u;
}

// ---------------------------------------------------------------- QR / TR

template <class K>
void hessenberg_to_triangle(char side, int n, int k1, int k2, typename K::C* cv, typename K::S* sv,
                            typename K::T* a, int lda) {
    using T = typename K::T;
    constexpr bool twin = std::is_same_v<K, CC>;
    if (quick(side, n, k1, k2)) return;
    const Mat<T> A = mat(a, lda);
    const Vec1<typename K::C> C{cv};
    const Vec1<typename K::S> S{sv};
    if (side == 'L') {
        for (int j = k1; j <= n; ++j) {
            T w = A(k1, j);
            for (int i = k1; i < std::min(j, k2); ++i) {
                T y = A(i + 1, j);
                K::left(C(i), S(i), w, y);
                A(i, j) = w;
                w = y;
            }
            if (j < k2) {
                T b = T(S(j));
                generate(w, b, C(j), S(j));
                A(j, j) = twin ? T(re(w)) : w;
            } else if constexpr (twin) {
                if (j == k2) {
                    C(k2) = unit_row(w);
                    A(k2, k2) = w;
                } else {
                    A(k2, j) = prod(C(k2), w);
                }
            } else {
                A(k2, j) = w;
            }
        }
        return;
    }
    for (int k = k2 - 1; k >= k1; --k) {
        T b = T(S(k));
        typename K::S s;
        generate(A(k + 1, k + 1), b, C(k), s);
        S(k) = -s;
        if (K::identity(C(k), S(k))) continue;
        for (int i = 1; i <= k; ++i) K::right(C(k), S(k), A(i, k), A(i, k + 1));
    }
    if constexpr (twin) C(k2) = unit_column(A, k1);
}

// ---------------------------------------------------------------- QS / TS

template <class K>
void spiked_to_triangle(char side, int n, int k1, int k2, typename K::C* cv, typename K::S* sv, typename K::T* a,
                        int lda) {
    using T = typename K::T;
    constexpr bool twin = std::is_same_v<K, CS>;
    if (quick(side, n, k1, k2)) return;
    const Mat<T> A = mat(a, lda);
    const Vec1<typename K::C> C{cv};
    const Vec1<typename K::S> S{sv};
    if (side == 'L') {
        for (int j = k1; j < k2; ++j) {
            T w = S(j);
            for (int i = k1; i < j; ++i) K::left(C(i), S(i), A(i, j), w);
            generate(A(j, j), w, C(j), S(j));
        }
        for (int j = k2; j <= n; ++j) {
            T w = A(k2, j);
            for (int i = k1; i < k2; ++i) K::left(C(i), S(i), A(i, j), w);
            if constexpr (twin) {
                if (j == k2)
                    S(k2) = unit_row(w);
                else
                    w = prod(S(k2), w);
            }
            A(k2, j) = w;
        }
        return;
    }
    for (int k = k2 - 1; k >= k1; --k) {
        typename K::S s;
        generate(A(k + 1, k + 1), S(k), C(k), s);
        S(k) = -s;
        const typename K::C c1 = C(k);
        const typename K::S s1 = S(k);
        if (K::identity(c1, s1)) continue;
        for (int m = k - 1; m >= k1; --m) K::right(c1, s1, S(m), A(m + 1, k + 1));
        for (int i = k1; i >= 1; --i) K::right(c1, s1, A(i, k1), A(i, k + 1));
    }
    if constexpr (twin) S(k2) = unit_column(A, k1);
}

// ---------------------------------------------------------------- QT / TT

template <class K>
void triangle_two_sided(char side, int n, int k1, int k2, typename K::C* cv, typename K::S* sv, typename K::T* a,
                        int lda) {
    using T = typename K::T;
    if (quick(side, n, k1, k2)) return;
    const Mat<T> A = mat(a, lda);
    const Vec1<typename K::C> C{cv};
    const Vec1<typename K::S> S{sv};
    if (side == 'L') {
        for (int j = k1 + 1; j <= n; ++j) {
            T w = A(k1, j);
            const int m = std::min(j, k2);
            for (int i = k1; i < m; ++i) {
                T y = A(i + 1, j);
                K::left(C(i), S(i), w, y);
                A(i, j) = w;
                w = y;
            }
            A(m, j) = w;
        }
        for (int k = k1; k < k2; ++k) {
            T f = prod(-S(k), A(k, k));
            A(k, k) = prod(C(k), A(k, k));
            typename K::S s;
            generate(A(k + 1, k + 1), f, C(k), s);
            S(k) = -s;
            if (K::identity(C(k), S(k))) continue;
            for (int i = 1; i <= k; ++i) K::right(C(k), S(k), A(i, k), A(i, k + 1));
        }
        return;
    }
    for (int k = k2 - 1; k >= k1; --k) {
        const typename K::C c = C(k);
        const typename K::S s = S(k);
        if (K::identity(c, s)) continue;
        for (int i = 1; i <= k; ++i) K::right(c, s, A(i, k), A(i, k + 1));
        const T d = A(k + 1, k + 1);
        T f = prod(s, d);
        A(k + 1, k + 1) = prod(c, d);
        generate(A(k, k), f, C(k), S(k));
    }
    for (int j = n; j > k1; --j) {
        const int m = std::min(j, k2);
        T w = A(m, j);
        for (int i = m - 1; i >= k1; --i) {
            T x = A(i, j);
            K::left(C(i), S(i), x, w);
            A(i + 1, j) = w;
            w = x;
        }
        A(k1, j) = w;
    }
}

// ---------------------------------------------------------------- QV / TV

template <class K>
void triangle_to_hessenberg(char side, int n, int k1, int k2, const typename K::C* cv, typename K::S* sv,
                            typename K::T* a, int lda) {
    using T = typename K::T;
    if (quick(side, n, k1, k2)) return;
    const Mat<T> A = mat(a, lda);
    const Vec1<const typename K::C> C{cv};
    const Vec1<typename K::S> S{sv};
    // The diagonal elements the rotations reach first are read as real.
    auto diag = [&](int j) { return re(A(j, j)); };
    auto cc = [](const typename K::C& c) { return qv::conj(c); };
    if (side == 'L') {
        for (int j = n; j >= k1; --j) {
            T w;
            if (j < k2) {
                const double d = diag(j);
                S(j) = prod(-S(j), d);
                w = T(prod(cc(C(j)), d));
            } else {
                w = A(k2, j);
            }
            for (int i = std::min(j, k2) - 1; i >= k1; --i) {
                T x = A(i, j);
                K::left(C(i), S(i), x, w);
                A(i + 1, j) = w;
                w = x;
            }
            A(k1, j) = w;
        }
        return;
    }
    for (int k = k1; k < k2; ++k) {
        const typename K::C c = C(k);
        const typename K::S s = S(k);
        if (K::identity(c, s)) continue;
        for (int i = 1; i <= k; ++i) K::right(c, s, A(i, k), A(i, k + 1));
        const double d = diag(k + 1);
        S(k) = prod(s, d);
        A(k + 1, k + 1) = T(prod(cc(c), d));
    }
}

// ---------------------------------------------------------------- QW / TW

template <class K>
void triangle_to_spiked(char side, int n, int k1, int k2, const typename K::C* cv, typename K::S* sv,
                        typename K::T* a, int lda) {
    using T = typename K::T;
    if (quick(side, n, k1, k2)) return;
    const Mat<T> A = mat(a, lda);
    const Vec1<const typename K::C> C{cv};
    const Vec1<typename K::S> S{sv};
    auto diag = [&](int j) { return re(A(j, j)); };
    if (side == 'L') {
        for (int j = n; j >= k2; --j) {
            T w = A(k2, j);
            for (int i = k2 - 1; i >= k1; --i) K::left(C(i), S(i), A(i, j), w);
            A(k2, j) = w;
        }
        for (int j = k2 - 1; j >= k1; --j) {
            const double d = diag(j);
            T v = T(prod(-S(j), d));
            A(j, j) = T(prod(C(j), d));
            for (int i = j - 1; i >= k1; --i) K::left(C(i), S(i), A(i, j), v);
            S(j) = v;
        }
        return;
    }
    for (int k = k1; k < k2; ++k) {
        const typename K::C c = C(k);
        const typename K::S s = S(k);
        if (K::identity(c, s)) continue;
        for (int i = 1; i <= k1; ++i) K::right(c, s, A(i, k1), A(i, k + 1));
        for (int i = k1 + 1; i <= k; ++i) K::right(c, s, S(i - 1), A(i, k + 1));
        const double d = diag(k + 1);
        S(k) = prod(s, d);
        A(k + 1, k + 1) = T(prod(c, d));
    }
}

}  // namespace

extern "C" {

void f06qrfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
              const int* lda, int) {
    hessenberg_to_triangle<RR>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06trfn_(const char* side, const int* n, const int* k1, const int* k2, qv_complex* c, double* s, qv_complex* a,
              const int* lda, int) {
    hessenberg_to_triangle<CC>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06qsfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
              const int* lda, int) {
    spiked_to_triangle<RR>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06tsfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, qv_complex* s, qv_complex* a,
              const int* lda, int) {
    spiked_to_triangle<CS>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06qtfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, double* s, double* a,
              const int* lda, int) {
    triangle_two_sided<RR>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06ttfn_(const char* side, const int* n, const int* k1, const int* k2, double* c, qv_complex* s, qv_complex* a,
              const int* lda, int) {
    triangle_two_sided<CS>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06qvfn_(const char* side, const int* n, const int* k1, const int* k2, const double* c, double* s, double* a,
              const int* lda, int) {
    triangle_to_hessenberg<RR>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06tvfn_(const char* side, const int* n, const int* k1, const int* k2, const qv_complex* c, double* s,
              qv_complex* a, const int* lda, int) {
    triangle_to_hessenberg<CC>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06qwfn_(const char* side, const int* n, const int* k1, const int* k2, const double* c, double* s, double* a,
              const int* lda, int) {
    triangle_to_spiked<RR>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}
void f06twfn_(const char* side, const int* n, const int* k1, const int* k2, const double* c, qv_complex* s,
              qv_complex* a, const int* lda, int) {
    triangle_to_spiked<CS>(qv::sel::letter(side), *n, *k1, *k2, c, s, a, *lda);
}

// A cyclic permutation of rows ('L') or columns ('R') K1..K2; the elements
// that leave the triangle go to S.
void f06qnzn_(const char* side, const int* pn, const int* pk1, const int* pk2, double* sv, double* a,
              const int* lda, int) {
    const char sd = qv::sel::letter(side);
    const int n = *pn, k1 = *pk1, k2 = *pk2;
    if (quick(sd, n, k1, k2)) return;
    const Mat<double> A = mat(a, *lda);
    const Vec1<double> S{sv};
    if (sd == 'L') {
        for (int j = n; j >= k1; --j) {
            double t = 0;
            if (j >= k2)
                t = A(k2, j);
            else
                S(j) = A(j, j);
            for (int i = std::min(j, k2) - 1; i >= k1; --i) A(i + 1, j) = A(i, j);
            A(k1, j) = t;
        }
        return;
    }
    for (int j = k1; j < k2; ++j) {
        for (int i = 1; i <= j; ++i) std::swap(A(i, j), A(i, j + 1));
        S(j) = A(j + 1, j + 1);
        A(j + 1, j + 1) = 0;
    }
}

// Reverse lower triangular A: MODE 'C' applies the given rotations from the
// right, creating an extra diagonal in S; 'R' generates the rotations that
// remove it.
void f06qzzn_(const char* mode, const int* pn, const int* pk1, const int* pk2, double* cv, double* sv, double* a,
              const int* lda, int) {
    const char md = qv::sel::letter(mode);
    const int n = *pn, k1 = *pk1, k2 = *pk2;
    if (std::min(n, k1) < 1 || k1 >= k2 || k2 > n || (md != 'C' && md != 'R')) return;
    const Mat<double> A = mat(a, *lda);
    const Vec1<double> C{cv}, S{sv};
    if (md == 'C') {
        for (int k = k1; k < k2; ++k) {
            const double c = C(k), s = S(k);
            if (RR::identity(c, s)) continue;
            const double d = A(n - k, k + 1);
            S(k) = s * d;
            A(n - k, k + 1) = c * d;
            for (int i = n - k + 1; i <= n; ++i) RR::right(c, s, A(i, k), A(i, k + 1));
        }
        return;
    }
    for (int k = k2 - 1; k >= k1; --k) {
        double b = S(k), s;
        generate(A(n - k, k + 1), b, C(k), s);
        S(k) = -s;
        if (RR::identity(C(k), S(k))) continue;
        for (int i = n - k + 1; i <= n; ++i) RR::right(C(k), S(k), A(i, k), A(i, k + 1));
    }
}

}  // extern "C"
