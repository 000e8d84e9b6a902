// Triangular solves and products with many right-hand sides, packed and band
// storage: four-vector kernels that run a contiguous block of steps of the
// column-by-column algorithm on four columns at once, and the parallel
// routines that split the columns of B over one region's threads, pass each
// thread's groups of four through the kernels block by block and its left-over
// columns through the vendor's single-vector operation.
#pragma once
#include <complex>
#include <cstddef>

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

// ---- packed kernels --------------------------------------------------------
// Positions are 1-based as in AP(k); ap[k-1] is AP(k).
template <class T>
void packed_kernel(bool solve, const char* name, const char* uplo, const char* trans, const char* diag, int n,
                   int jfirst, int jlast, int nv, const T* ap, T* x1, T* x2, T* x3, T* x4, int* kk_) {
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
                if (up) {
                    for (int i = j - 1; i >= 1; --i) {
                        const T a = A[kk - j + i];
                        for (T* v : x) v[i - 1] -= mul(v[j - 1], a);
                    }
                    kk -= j;
                } else {
                    for (int i = j + 1; i <= n; ++i) {
                        const T a = A[kk + i - j];
                        for (T* v : x) v[i - 1] -= mul(v[j - 1], a);
                    }
                    kk += n - j + 1;
                }
            } else {  // dot-product form
                T s[4] = {x1[j - 1], x2[j - 1], x3[j - 1], x4[j - 1]};
                if (up) {
                    for (int i = 1; i <= j - 1; ++i) {
                        const T a = el(A[kk + i - 1], cj);
                        for (int v = 0; v < 4; ++v) s[v] -= mul(a, x[v][i - 1]);
                    }
                    if (!unit) {
                        const T r = qv::recip(el(A[kk + j - 1], cj));
                        for (T& sv : s) sv = mul(sv, r);
                    }
                    kk += j;
                } else {
                    for (int i = n; i >= j + 1; --i) {
                        const T a = el(A[kk - n + i], cj);
                        for (int v = 0; v < 4; ++v) s[v] -= mul(a, x[v][i - 1]);
                    }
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
                    for (int i = 1; i <= j - 1; ++i) {
                        const T a = A[kk + i - 1];
                        for (int v = 0; v < 4; ++v) x[v][i - 1] += mul(t[v], a);
                    }
                    if (!unit)
                        for (int v = 0; v < 4; ++v) x[v][j - 1] = mul(t[v], A[kk + j - 1]);
                    kk += j;
                } else {
                    for (int i = n; i >= j + 1; --i) {
                        const T a = A[kk - n + i];
                        for (int v = 0; v < 4; ++v) x[v][i - 1] += mul(t[v], a);
                    }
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
                    for (int i = j - 1; i >= 1; --i) {
                        const T a = el(A[kk - j + i], cj);
                        for (int v = 0; v < 4; ++v) s[v] += mul(a, x[v][i - 1]);
                    }
                    kk -= j;
                } else {
                    for (int i = j + 1; i <= n; ++i) {
                        const T a = el(A[kk + i - j], cj);
                        for (int v = 0; v < 4; ++v) s[v] += mul(a, x[v][i - 1]);
                    }
                    kk += n - j + 1;
                }
                for (int v = 0; v < 4; ++v) x[v][j - 1] = s[v];
            }
        }
        *kk_ = static_cast<int>(kk);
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
            if (up) {
                const int lo = m - kd > 1 ? m - kd : 1;
                for (int r = m - 1; r >= lo; --r) {
                    const T a = AB(kd + 1 + r - m, m);
                    for (T* v : x) v[r - 1] -= mul(v[m - 1], a);
                }
            } else {
                const int hi = m + kd < n ? m + kd : n;
                for (int r = m + 1; r <= hi; ++r) {
                    const T a = AB(1 + r - m, m);
                    for (T* v : x) v[r - 1] -= mul(v[m - 1], a);
                }
            }
        } else {
            T s[4] = {x1[m - 1], x2[m - 1], x3[m - 1], x4[m - 1]};
            if (up) {
                const int lo = m - kd > 1 ? m - kd : 1;
                for (int r = lo; r <= m - 1; ++r) {
                    const T a = el(AB(kd + 1 + r - m, m), cj);
                    for (int v = 0; v < 4; ++v) s[v] -= mul(a, x[v][r - 1]);
                }
            } else {
                const int hi = m + kd < n ? m + kd : n;
                for (int r = hi; r >= m + 1; --r) {
                    const T a = el(AB(1 + r - m, m), cj);
                    for (int v = 0; v < 4; ++v) s[v] -= mul(a, x[v][r - 1]);
                }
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

// Packed solve (`solve`) or product. `kernel` is the four-vector kernel, `one`
// the single-vector vendor operation, `nb_of` the step-block routine.
template <class T, class Kernel, class One, class Nb>
void packed_many(bool solve, const char* name, const char* uplo, const char* trans, const char* diag, const int* n_,
                 const int* nrhs_, const T* ap, T* b, const int* ldb_, Kernel kernel, One& one, Nb nb_of) {
    if (!valid_selectors(name, uplo, trans, diag)) return;
    if (*n_ < 0) return void(bad(name, 4));
    if (*nrhs_ < 0) return void(bad(name, 5));
    if (*ldb_ < max1(*n_)) return void(bad(name, 8));
    const int n = *n_, nrhs = *nrhs_, ldb = *ldb_;
    if (n == 0 || nrhs == 0) return;
    const bool up = is_upper(uplo), tr = letter(trans) != 'N';
    const bool forward = solve ? (up == tr) : (up != tr);
    const idx top = static_cast<idx>(n) * (n + 1) / 2;
    const int kk0 = forward ? 1 : static_cast<int>(top);
    const Words w = words(uplo, trans, solve);
#pragma omp parallel default(none) shared(n, nrhs, ldb, ap, b, diag, w, forward, kk0, kernel, one, nb_of)
    {
        int first = 1, last = 0, team = 1, nb = 32;
        my_columns(nrhs, &first, &last);
        w01aayn_(&team);
        nb_of(&n, &nrhs, &team, &nb);
        const int groups = last >= first ? (last - first + 1) / 4 : 0;
        if (groups > 0) {
            int kk_block = kk0;
            for_blocks(n, nb, forward, [&](int jf, int jl) {
                int kk = kk_block;
                const int four = 4;
                for (int g = 0; g < groups; ++g) {
                    kk = kk_block;
                    T* c = b + static_cast<idx>(first - 1 + 4 * g) * ldb;
                    kernel(w.uplo, w.trans, diag, &n, &jf, &jl, &four, ap, c, c + ldb, c + 2 * static_cast<idx>(ldb),
                           c + 3 * static_cast<idx>(ldb), &kk, static_cast<int>(w.uplo_len),
                           static_cast<int>(w.trans_len), 1);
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
