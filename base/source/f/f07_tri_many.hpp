// Triangular solves and products with many right-hand sides, packed and band
// storage: four-vector kernels that run a contiguous block of steps of the
// column-by-column algorithm on four columns at once, and the parallel
// routines that split the columns of B over one region's threads, pass each
// thread's groups of four through the kernels block by block and its left-over
// columns through the vendor's single-vector operation.
#pragma once
#include <complex>
#include <cstddef>

#include "f/f06_level2_kernels.hpp"
#include "f/f07_chol_common.hpp"
#include "qorvex/f07_chol_special.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"
#include "qv/vendor_level2.hpp"

namespace qv::chol::many {

using qv::sel::letter;

// The parameter-error reporter under a six-character name; false when it
// returns (test pseudo-environment).
inline bool bad(const char* name, int pos) {
    f06aazn_(name, &pos, 6);
    return false;
}
inline bool valid_selectors(const char* name, const char* uplo, const char* trans, const char* diag) {
    if (!valid_uplo(uplo)) return bad(name, 1);
    if (!qv::sel::valid_trans(trans)) return bad(name, 2);
    if (!qv::sel::valid_diag(diag)) return bad(name, 3);
    return true;
}

// An element as the case uses it: conjugated for complex 'C'.
template <class T> inline T el(const T& a, bool cj) {
    if constexpr (is_complex_v<T>) return cj ? std::conj(a) : a;
    else return (void)cj, a;
}
// x·y, the plain complex product.
template <class T> inline T mul(const T& x, const T& y) { return qv::mul(x, y); }

// x(k) := x(k) - t·a(k) (sign -1) or x(k) + t·a(k) (sign 1), k = 0..len-1:
// the column form's update of one vector, each element on its own, so the
// order over k is free.
template <int Sign, class T>
inline void update(int len, const T t, const T* a, T* x) {
    const T* c[1] = {a};
    qv::l2::axpy_run<(Sign < 0)>(len, 1, &t, c, x);
}

// The dot-product form's sums of the four vectors: s[v] := s[v] -/+ a(k)·x_v(k)
// for k = 0..len-1 (down: len-1..0), a conjugated when cj; each sum in its
// own order. Without conjugation the four run as lanes of the eight-sum
// kernel (the products commute bit for bit).
template <bool Sub, bool Down, class T>
inline void sums(int len, const T* a, T* const* xs, T* s) {
    const T* c[8] = {xs[0], xs[1], xs[2], xs[3], xs[0], xs[1], xs[2], xs[3]};
    T t[8] = {s[0], s[1], s[2], s[3], s[0], s[1], s[2], s[3]};
    qv::l2::dots<8, Sub, false, Down>(0, len, c, a, t);
    for (int v = 0; v < 4; ++v) s[v] = t[v];
}
template <class T>
inline void dot4(int len, const T* a, T* x0, T* x1, T* x2, T* x3, T* s, bool sub, bool down, bool cj) {
    if (len <= 0) return;
    T* xs[4] = {x0, x1, x2, x3};
    if (cj) {
        for (int n = 0; n < len; ++n) {
            const int k = down ? len - 1 - n : n;
            const T ak = el(a[k], true);
            for (int v = 0; v < 4; ++v) s[v] = sub ? s[v] - mul(ak, xs[v][k]) : s[v] + mul(ak, xs[v][k]);
        }
        return;
    }
    if (sub) down ? sums<true, true>(len, a, xs, s) : sums<true, false>(len, a, xs, s);
    else down ? sums<false, true>(len, a, xs, s) : sums<false, false>(len, a, xs, s);
}

// ---- packed kernels --------------------------------------------------------
// Positions are 1-based as in AP(k); ap[k-1] is AP(k). KK is carried in 64
// bits here: the exported kernels hand it over as a 32-bit integer, the
// parallel routines keep it in 64 bits, so positions past 2³¹ stay right.
template <class T>
void packed_kernel(bool solve, const char* name, const char* uplo, const char* trans, const char* diag, int n,
                   int jfirst, int jlast, int nv, const T* ap, T* x1, T* x2, T* x3, T* x4, idx* kk_) {
    if (!valid_selectors(name, uplo, trans, diag)) return;
    if (n < 0) return void(bad(name, 4));
    if (jfirst < 0) return void(bad(name, 5));
    if (jlast < 0) return void(bad(name, 6));
    if (nv < 0) return void(bad(name, 7));
    if (n == 0) return;
    const bool up = is_upper(uplo), tr = letter(trans) != 'N', cj = letter(trans) == 'C', unit = qv::sel::is_unit(diag);
    const bool forward = solve ? (up == tr) : (up != tr);
    if (forward ? jfirst > jlast : jfirst < jlast) return;
    T* x[4] = {x1, x2, x3, x4};
    const T* A = ap - 1;  // A[k] = AP(k)
    idx kk = *kk_;
    const int step = forward ? 1 : -1;
    for (int j = jfirst;; j += step) {
        if (solve) {
            if (!tr) {  // column form: scale x(j), then update the other rows
                if (!unit) {
                    const T r = qv::recip(A[kk]);
                    for (T* v : x) v[j - 1] = mul(v[j - 1], r);
                }
                // rows 1..j-1 ('U', a(i,j) = AP(KK-j+i)) or j+1..N ('L',
                // AP(KK+i-j))
                if (up) {
                    for (T* v : x) update<-1>(j - 1, v[j - 1], &A[kk - j + 1], v);
                    kk -= j;
                } else {
                    for (T* v : x) update<-1>(n - j, v[j - 1], &A[kk + 1], v + j);
                    kk += n - j + 1;
                }
            } else {  // dot-product form
                T s[4] = {x1[j - 1], x2[j - 1], x3[j - 1], x4[j - 1]};
                if (up) {
                    // i = 1 up to j-1, a(i,j) = AP(KK+i-1)
                    dot4(j - 1, &A[kk], x1, x2, x3, x4, s, true, false, cj);
                    if (!unit) {
                        const T r = qv::recip(el(A[kk + j - 1], cj));
                        for (T& sv : s) sv = mul(sv, r);
                    }
                    kk += j;
                } else {
                    // i = N down to j+1, a(i,j) = AP(KK-N+i)
                    dot4(n - j, &A[kk - n + j + 1], x1 + j, x2 + j, x3 + j, x4 + j, s, true, true, cj);
                    if (!unit) {
                        const T r = qv::recip(el(A[kk - n + j], cj));
                        for (T& sv : s) sv = mul(sv, r);
                    }
                    kk -= n - j + 1;
                }
                for (int v = 0; v < 4; ++v) x[v][j - 1] = s[v];
            }
        } else {
            if (!tr) {  // column form: x(i) += t·a(i,j), then x(j) := t·a(j,j)
                T t[4] = {x1[j - 1], x2[j - 1], x3[j - 1], x4[j - 1]};
                if (up) {
                    for (int v = 0; v < 4; ++v) update<1>(j - 1, t[v], &A[kk], x[v]);
                    if (!unit)
                        for (int v = 0; v < 4; ++v) x[v][j - 1] = mul(t[v], A[kk + j - 1]);
                    kk += j;
                } else {
                    for (int v = 0; v < 4; ++v) update<1>(n - j, t[v], &A[kk - n + j + 1], x[v] + j);
                    if (!unit)
                        for (int v = 0; v < 4; ++v) x[v][j - 1] = mul(t[v], A[kk - n + j]);
                    kk -= n - j + 1;
                }
            } else {  // dot-product form from x(j)·a(j,j)
                T s[4] = {x1[j - 1], x2[j - 1], x3[j - 1], x4[j - 1]};
                if (!unit) {
                    const T d = el(A[kk], cj);
                    for (T& sv : s) sv = mul(sv, d);
                }
                if (up) {
                    // i = j-1 down to 1, a(i,j) = AP(KK-j+i)
                    dot4(j - 1, &A[kk - j + 1], x1, x2, x3, x4, s, false, true, cj);
                    kk -= j;
                } else {
                    // i = j+1 up to N, a(i,j) = AP(KK+i-j)
                    dot4(n - j, &A[kk + 1], x1 + j, x2 + j, x3 + j, x4 + j, s, false, false, cj);
                    kk += n - j + 1;
                }
                for (int v = 0; v < 4; ++v) x[v][j - 1] = s[v];
            }
        }
        *kk_ = kk;
        if (j == jlast) break;
    }
}

// ---- band kernel -----------------------------------------------------------
template <class T>
void band_kernel(const char* name, const char* uplo, const char* trans, const char* diag, int n, int jfirst, int jlast,
                 int kd, int nv, const T* ab, int ldab, T* x1, T* x2, T* x3, T* x4) {
    if (!valid_selectors(name, uplo, trans, diag)) return;
    if (n < 0) return void(bad(name, 4));
    if (jfirst < 0) return void(bad(name, 5));
    if (jlast < 0) return void(bad(name, 6));
    if (kd < 0) return void(bad(name, 7));
    if (nv < 0) return void(bad(name, 8));
    if (ldab < kd + 1) return void(bad(name, 10));
    if (n == 0) return;
    const bool up = is_upper(uplo), tr = letter(trans) != 'N', cj = letter(trans) == 'C', unit = qv::sel::is_unit(diag);
    const bool forward = up == tr;
    if (forward ? jfirst > jlast : jfirst < jlast) return;
    T* x[4] = {x1, x2, x3, x4};
    // AB(i, j), 1-based.
    auto AB = [&](int i, int j) -> const T& { return ab[(i - 1) + static_cast<idx>(j - 1) * ldab]; };
    const int step = forward ? 1 : -1;
    for (int m = jfirst;; m += step) {
        const T* d = up ? &AB(kd + 1, m) : &AB(1, m);
        if (!tr) {
            if (!unit) {
                const T r = qv::recip(*d);
                for (T* v : x) v[m - 1] = mul(v[m - 1], r);
            }
            // rows lo..m-1 ('U', AB(KD+1+r-m, m)) or m+1..hi ('L', AB(1+r-m, m))
            if (up) {
                const int lo = m - kd > 1 ? m - kd : 1;
                for (T* v : x) update<-1>(m - lo, v[m - 1], &AB(kd + 1 + lo - m, m), v + lo - 1);
            } else {
                const int hi = m + kd < n ? m + kd : n;
                if (hi > m)
                    for (T* v : x) update<-1>(hi - m, v[m - 1], &AB(2, m), v + m);
            }
        } else {
            T s[4] = {x1[m - 1], x2[m - 1], x3[m - 1], x4[m - 1]};
            if (up) {  // r = lo up to m-1
                const int lo = m - kd > 1 ? m - kd : 1, o = lo - 1;
                dot4(m - lo, &AB(kd + 1 + lo - m, m), x1 + o, x2 + o, x3 + o, x4 + o, s, true, false, cj);
            } else {  // r = hi down to m+1
                const int hi = m + kd < n ? m + kd : n;
                if (hi > m) dot4(hi - m, &AB(2, m), x1 + m, x2 + m, x3 + m, x4 + m, s, true, true, cj);
            }
            if (!unit) {
                const T r = qv::recip(el(*d, cj));
                for (T& sv : s) sv = mul(sv, r);
            }
            for (int v = 0; v < 4; ++v) x[v][m - 1] = s[v];
        }
        if (m == jlast) break;
    }
}

// ---- the parallel routines -------------------------------------------------
// The blocks of NB steps in the sweep's direction: calls `block(jfirst,
// jlast)` for each in order.
template <class F>
void for_blocks(int n, int nb, bool forward, F&& block) {
    const int nblocks = (n - 1) / nb + 1;
    for (int b = 0; b < nblocks; ++b) {
        if (forward) {
            const int lo = b * nb + 1, hi = lo + nb - 1 < n ? lo + nb - 1 : n;
            block(lo, hi);
        } else {
            const int hi = n - b * nb, lo = hi - nb + 1 > 1 ? hi - nb + 1 : 1;
            block(hi, lo);
        }
    }
}

// The words passed on: UPLO as "Upper"/"Lower"; TRANS 'N' as "No" where the
// case says so, else the caller's letter.
struct Words {
    const char* uplo;
    std::size_t uplo_len;
    const char* trans;
    std::size_t trans_len;
};
inline Words words(const char* uplo, const char* trans, bool no_word) {
    const bool up = is_upper(uplo);
    const bool n = no_word && letter(trans) == 'N';
    return {up ? "Upper" : "Lower", 5, n ? "No" : trans, static_cast<std::size_t>(n ? 2 : 1)};
}

// The thread's columns [first, last] of the static partition over the team
// that runs.
inline void my_columns(int nrhs, int* first, int* last) {
    int team = 1, me = 0;
    const int unused = 0;
    w01aayn_(&team);
    w01aaxn_(&unused, &me);
    w01aawn_(&team, &me, &nrhs, first, last);
}

// Packed solve (`solve`) or product. `kernel` names the four-vector kernel
// (run here with its 64-bit KK), `one` is the single-vector vendor
// operation, `nb_of` the step-block routine.
template <class T, class One, class Nb>
void packed_many(bool solve, const char* name, const char* kernel, const char* uplo, const char* trans,
                 const char* diag, const int* n_, const int* nrhs_, const T* ap, T* b, const int* ldb_, One& one,
                 Nb nb_of) {
    if (!valid_selectors(name, uplo, trans, diag)) return;
    if (*n_ < 0) return void(bad(name, 4));
    if (*nrhs_ < 0) return void(bad(name, 5));
    if (*ldb_ < max1(*n_)) return void(bad(name, 8));
    const int n = *n_, nrhs = *nrhs_, ldb = *ldb_;
    if (n == 0 || nrhs == 0) return;
    const bool up = is_upper(uplo), tr = letter(trans) != 'N';
    const bool forward = solve ? (up == tr) : (up != tr);
    const idx top = static_cast<idx>(n) * (n + 1) / 2;
    const idx kk0 = forward ? 1 : top;
    const Words w = words(uplo, trans, solve);
#pragma omp parallel default(none) shared(solve, kernel, n, nrhs, ldb, ap, b, diag, w, forward, kk0, one, nb_of)
    {
        int first = 1, last = 0, team = 1, nb = 32;
        my_columns(nrhs, &first, &last);
        w01aayn_(&team);
        nb_of(&n, &nrhs, &team, &nb);
        const int groups = last >= first ? (last - first + 1) / 4 : 0;
        if (groups > 0) {
            idx kk_block = kk0;
            for_blocks(n, nb, forward, [&](int jf, int jl) {
                idx kk = kk_block;
                for (int g = 0; g < groups; ++g) {
                    kk = kk_block;
                    T* c = b + static_cast<idx>(first - 1 + 4 * g) * ldb;
                    packed_kernel(solve, kernel, w.uplo, w.trans, diag, n, jf, jl, 4, ap, c, c + ldb,
                                  c + 2 * static_cast<idx>(ldb), c + 3 * static_cast<idx>(ldb), &kk);
                }
                kk_block = kk;
            });
        }
        for (int j = first + 4 * groups; j <= last; ++j) {
            const int inc = 1;
            one(w.uplo, w.trans, diag, &n, ap, b + static_cast<idx>(j - 1) * ldb, &inc, w.uplo_len, w.trans_len, 1);
        }
    }
}

// Band solve.
template <class T, class Kernel, class One, class Nb>
void band_many(const char* name, const char* uplo, const char* trans, const char* diag, const int* n_, const int* kd_,
               const int* nrhs_, const T* ab, const int* ldab_, T* b, const int* ldb_, Kernel kernel, One& one,
               Nb nb_of) {
    if (!valid_selectors(name, uplo, trans, diag)) return;
    if (*n_ < 0) return void(bad(name, 4));
    if (*kd_ < 0) return void(bad(name, 5));
    if (*nrhs_ < 0) return void(bad(name, 6));
    if (*ldab_ < *kd_ + 1) return void(bad(name, 8));
    if (*ldb_ < max1(*n_)) return void(bad(name, 10));
    const int n = *n_, kd = *kd_, nrhs = *nrhs_, ldab = *ldab_, ldb = *ldb_;
    if (n == 0 || nrhs == 0) return;
    const bool up = is_upper(uplo), tr = letter(trans) != 'N';
    const bool forward = up == tr;
    const Words w = words(uplo, trans, true);
#pragma omp parallel default(none) shared(n, kd, nrhs, ab, ldab, b, ldb, diag, w, forward, kernel, one, nb_of)
    {
        int first = 1, last = 0, team = 1, nb = 32;
        my_columns(nrhs, &first, &last);
        w01aayn_(&team);
        nb_of(&n, &kd, &nrhs, &team, &nb);
        const int groups = last >= first ? (last - first + 1) / 4 : 0;
        if (groups > 0)
            for_blocks(n, nb, forward, [&](int jf, int jl) {
                const int four = 4;
                for (int g = 0; g < groups; ++g) {
                    T* c = b + static_cast<idx>(first - 1 + 4 * g) * ldb;
                    kernel(w.uplo, w.trans, diag, &n, &jf, &jl, &kd, &four, ab, &ldab, c, c + ldb,
                           c + 2 * static_cast<idx>(ldb), c + 3 * static_cast<idx>(ldb), static_cast<int>(w.uplo_len),
                           static_cast<int>(w.trans_len), 1);
                }
            });
        for (int j = first + 4 * groups; j <= last; ++j) {
            const int inc = 1;
            one(w.uplo, w.trans, diag, &n, &kd, ab, &ldab, b + static_cast<idx>(j - 1) * ldb, &inc, w.uplo_len,
                w.trans_len, 1);
        }
    }
}

}  // namespace qv::chol::many
