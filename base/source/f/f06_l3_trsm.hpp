// Triangular solve with several right-hand sides: op(A)·X = alpha·B (side
// 'L') or X·op(A) = alpha·B (side 'R'), B overwritten by X.
//
// Three pieces, each a template over the element type:
// - trsm_unblocked: the published reference loops (the fallback of a thread
//   without workspace, and the single-precision twin);
// - trsm_level: one cache-blocking level, cutting the order into near-equal
//   diagonal blocks of at most NBMAX and folding solved blocks into the next
//   with one product each (left-looking), alpha applied once as the beta of
//   the updates;
// - trsm_kernel: diagonal blocks of 32, a packed copy of each diagonal block
//   and its reciprocals, every element of X one sum from +0 in a fixed order.
// The products go through a general multiply with the workspace protocol
// (LWORK = -1 is a query answered in WORK(1)), given by the traits.
#pragma once
#include <climits>
#include <cmath>

#include "f06_l3_common.hpp"

namespace qv::l3 {

template <class T> struct TrsmTraits;   // gemm_ws, kernel name, per precision

// The eight cases of the solve. `forward` solves components in ascending
// order. Coefficient c(i,k) of component i's equation: A(i,k) for (L, N) and
// (R, T), A(k,i) for (L, T) and (R, N).
struct TrsmPath {
    bool left, upper, trans;
    bool conj;   // 'C' on complex data: coefficients and divisors conjugated
    bool forward() const { return left ? (upper == trans) : (upper != trans); }
    bool coef_transposed() const { return left == trans; }
};

template <class T>
TrsmPath trsm_path(const char* side, const char* uplo, const char* transa) {
    return {sel::letter(side) == 'L', sel::letter(uplo) == 'U', sel::letter(transa) != 'N',
            is_complex_v<T> && sel::letter(transa) == 'C'};
}

// The letter handed to a product for op(A) transposed: 'C' conjugates too.
inline const char* trans_letter(const TrsmPath& p) { return p.conj ? "C" : "T"; }

// The checks shared by the engine, the unblocked solver and the kernel;
// returns the bad argument's number or 0.
inline int trsm_check(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
                      int lda, int ldb) {
    const char ls = sel::letter(side), lu = sel::letter(uplo), lt = sel::letter(transa), ld = sel::letter(diag);
    if (ls != 'L' && ls != 'R') return 1;
    if (lu != 'U' && lu != 'L') return 2;
    if (!sel::valid_trans(lt)) return 3;
    if (ld != 'U' && ld != 'N') return 4;
    if (m < 0) return 5;
    if (n < 0) return 6;
    if (lda < imax1(ls == 'L' ? m : n)) return 9;
    if (ldb < imax1(m)) return 11;
    return 0;
}

template <class T>
void zero_block(int m, int n, T* b, int ldb) {
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) at(b, ldb, i, j) = T(0);
}

// ------------------------------------------------------------ unblocked

template <class T>
void trsm_unblocked(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
                    const T* alpha_p, const T* a, int lda, T* b, int ldb, const char* name, int name_len) {
    if (const int info = trsm_check(side, uplo, transa, diag, m, n, lda, ldb)) return report(name, name_len, info);
    if (n == 0) return;   // ALPHA not read
    const T alpha = *alpha_p;
    if (is_zero(alpha)) return zero_block(m, n, b, ldb);
    const TrsmPath p = trsm_path<T>(side, uplo, transa);
    const bool nounit = sel::letter(diag) == 'N', alpha1 = is_one(alpha);
    auto A = [&](int i, int j) { return conj_if(p.conj, at(a, lda, i, j)); };
    auto B = [&](int i, int j) -> T& { return at(b, ldb, i, j); };
    auto scale = [&](T t, int j) {
        for (int i = 0; i < m; ++i) B(i, j) = mul(t, B(i, j));
    };
    auto axpy = [&](T t, int k, int j) {   // B(·,j) -= t·B(·,k)
        for (int i = 0; i < m; ++i) B(i, j) = B(i, j) - mul(t, B(i, k));
    };

    if (p.left && !p.trans) {
        for (int j = 0; j < n; ++j) {
            if (!alpha1) scale(alpha, j);
            auto step = [&](int k, int i0, int i1) {
                if (is_zero(B(k, j))) return;
                if (nounit) B(k, j) = divide(B(k, j), A(k, k));
                for (int i = i0; i < i1; ++i) B(i, j) = B(i, j) - mul(B(k, j), A(i, k));
            };
            if (p.upper)
                for (int k = m - 1; k >= 0; --k) step(k, 0, k);
            else
                for (int k = 0; k < m; ++k) step(k, k + 1, m);
        }
    } else if (p.left) {
        for (int j = 0; j < n; ++j) {
            auto step = [&](int i, int k0, int k1) {
                T t = mul(alpha, B(i, j));
                for (int k = k0; k < k1; ++k) t = t - mul(A(k, i), B(k, j));
                if (nounit) t = divide(t, A(i, i));
                B(i, j) = t;
            };
            if (p.upper)
                for (int i = 0; i < m; ++i) step(i, 0, i);
            else
                for (int i = m - 1; i >= 0; --i) step(i, i + 1, m);
        }
    } else if (!p.trans) {
        auto column = [&](int j, int k0, int k1) {
            if (!alpha1) scale(alpha, j);
            for (int k = k0; k < k1; ++k)
                if (!is_zero(A(k, j))) axpy(A(k, j), k, j);
            if (nounit) scale(recip(A(j, j)), j);
        };
        if (p.upper)
            for (int j = 0; j < n; ++j) column(j, 0, j);
        else
            for (int j = n - 1; j >= 0; --j) column(j, j + 1, n);
    } else {
        auto column = [&](int k, int j0, int j1) {
            if (nounit) scale(recip(A(k, k)), k);
            for (int j = j0; j < j1; ++j)
                if (!is_zero(A(j, k))) axpy(A(j, k), k, j);
            if (!alpha1) scale(alpha, k);
        };
        if (p.upper)
            for (int k = n - 1; k >= 0; --k) column(k, 0, k);
        else
            for (int k = 0; k < n; ++k) column(k, k + 1, n);
    }
}

// ------------------------------------------------------------ block products

// The product that folds every component solved outside block [i0, i1)
// (counted from 0) into that block's rows (L) or columns (R) of B:
// C := alpha·op(P)·op(Q) + beta·C. `solved_below` says whether the solved
// components are those before i0 (forward walks) or after i1.
template <class T>
void trsm_fold(const TrsmPath& p, int m, int n, int k, int i0, int i1, T alpha, const T* a, int lda, T* b, int ldb,
               T beta, T* work, int lwork) {
    const bool below = p.forward();
    const int nb = i1 - i0;
    const int inner = below ? i0 : k - i1;
    const int s = below ? 0 : i1;               // first solved component of the product
    const char* no = "N";
    const char* l1;
    const char* l2;
    int pm, pn, ldp, ldq;
    const T *pp, *qq;
    T* c;
    if (p.left) {
        // op(P) is nb × inner, from A; op(Q) inner × n, rows s.. of B.
        l1 = p.trans ? trans_letter(p) : no;
        l2 = no;
        pm = nb;
        pn = n;
        pp = p.trans ? &at(a, lda, s, i0) : &at(a, lda, i0, s);
        ldp = lda;
        qq = &at(static_cast<const T*>(b), ldb, s, 0);
        ldq = ldb;
        c = &at(b, ldb, i0, 0);
    } else {
        // op(P) is m × inner, columns s.. of B; op(Q) inner × nb, from A.
        l1 = no;
        l2 = p.trans ? trans_letter(p) : no;
        pm = m;
        pn = nb;
        pp = &at(static_cast<const T*>(b), ldb, 0, s);
        ldp = ldb;
        qq = p.trans ? &at(a, lda, i0, s) : &at(a, lda, s, i0);
        ldq = lda;
        c = &at(b, ldb, 0, i0);
    }
    TrsmTraits<T>::gemm_ws(l1, l2, &pm, &pn, &inner, &alpha, pp, &ldp, qq, &ldq, &beta, c, &ldb, work, &lwork, 1, 1);
}

// ------------------------------------------------------------ blocking level

template <class T, int NBMAX, class Next>
void trsm_level(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
                const T* alpha_p, const T* a, int lda, T* b, int ldb, T* work, int lwork, Next next) {
    work[0] = T(0);
    if (m == 0 || n == 0) return;   // ALPHA not read
    const T alpha = *alpha_p;
    const TrsmPath p = trsm_path<T>(side, uplo, transa);
    if (is_zero(alpha)) {
        // An empty product with beta = 0 clears B without reading it.
        const int zero = 0, ld = lda > ldb ? lda : ldb;
        const T z = T(0);
        TrsmTraits<T>::gemm_plain("N", "N", &m, &n, &zero, &z, b, &ld, b, &ld, &z, b, &ldb, 1, 1);
        return;
    }
    const int k = p.left ? m : n;
    if (k <= NBMAX) return next(side, uplo, transa, diag, &m, &n, &alpha, a, &lda, b, &ldb, work, &lwork, 1, 1, 1, 1);

    int nb = NBMAX;
    if (k % NBMAX != 0) {
        const int q = k / NBMAX, f = k / (q + 1);
        nb = f + (k - q * f > f ? 1 : 0);
    }
    const int nblk = (k + nb - 1) / nb, r = k - (nblk - 1) * nb;
    // Block t (0-based, in index order): 'U' has its short block last, 'L' first.
    auto block = [&](int t, int& i0, int& i1) {
        if (p.upper) {
            i0 = t * nb;
            i1 = t == nblk - 1 ? k : i0 + nb;
        } else {
            i0 = t == 0 ? 0 : r + (t - 1) * nb;
            i1 = t == 0 ? r : i0 + nb;
        }
    };
    const char sl[2] = {p.left ? 'L' : 'R', 0}, ul[2] = {p.upper ? 'U' : 'L', 0}, tl[2] = {p.trans ? trans_letter(p)[0] : 'N', 0};
    const T one = T(1), minus1 = neg_one<T>();
    double largest = 0.0;
    for (int w = 0; w < nblk; ++w) {
        int i0, i1;
        block(p.forward() ? w : nblk - 1 - w, i0, i1);
        const int kb = i1 - i0;
        trsm_fold(p, m, n, k, i0, i1, minus1, a, lda, b, ldb, alpha, work, lwork);
        largest = std::fmax(largest, std::real(work[0]));
        const int mm = p.left ? kb : m, nn = p.left ? n : kb;
        T* c = p.left ? &at(b, ldb, i0, 0) : &at(b, ldb, 0, i0);
        next(sl, ul, tl, diag, &mm, &nn, &one, &at(a, lda, i0, i0), &lda, c, &ldb, work, &lwork, 1, 1, 1, 1);
        largest = std::fmax(largest, std::real(work[0]));
    }
    work[0] = T(largest);
}

// ------------------------------------------------------------ inner kernel

constexpr double kTrsmKernelWork = 100000.0;   // the kernel's answer to a query
constexpr int kTrsmBlock = 32;

// Left side, block [i0, i1) of rows, every column of B. pk[q + 32·p] holds
// -c(i0+p, i0+q) for q solved before p; d the reciprocals. Notation of one
// column: b_i = alpha·B(i,j), p_k = (-c(i,k))·X(k,j), sums from +0.
template <class T>
void trsm_kernel_left(bool fwd, bool unit, int i0, int i1, int n, T alpha, const T* pk, const T* d, T* b, int ldb) {
    const int nb = i1 - i0;
    const std::ptrdiff_t ld = ldb;
    auto coef = [&](int i, int k) { return pk[(k - i0) + kTrsmBlock * (i - i0)]; };
    // Row i alone, in columns j0 .. j0+nc-1 (nc = 1 or 2): going forward the
    // products in ascending k, then b_i; going backward b_i, then the products.
    auto single = [&](int i, int j0, int nc) {
        T* x0 = b + j0 * ld;
        T* x1 = x0 + ld;
        T s0 = T(0), s1 = T(0);
        if (!fwd) {
            s0 = s0 + mul(alpha, x0[i]);
            if (nc == 2) s1 = s1 + mul(alpha, x1[i]);
        }
        const int k0 = fwd ? i0 : i + 1, k1 = fwd ? i : i1;
        for (int k = k0; k < k1; ++k) {
            const T c = coef(i, k);
            s0 = s0 + mul(c, x0[k]);
            if (nc == 2) s1 = s1 + mul(c, x1[k]);
        }
        if (fwd) {
            s0 = s0 + mul(alpha, x0[i]);
            if (nc == 2) s1 = s1 + mul(alpha, x1[i]);
        }
        x0[i] = mul(s0, d[i - i0]);
        if (nc == 2) x1[i] = mul(s1, d[i - i0]);
    };
    auto row = [&](int q) { return fwd ? i0 + q : i1 - 1 - q; };   // q-th row in solve order

    int j0 = 0;
    if (n % 2 == 1) {   // the lone first column: every row on its own
        for (int q = 0; q < nb; ++q) single(row(q), 0, 1);
        j0 = 1;
    }
    const int ms = nb % 4;
    for (int j = j0; j < n; j += 2) {
        T* x[2] = {b + j * ld, b + (j + 1) * ld};
        for (int q = 0; q < ms; ++q) single(row(q), j, 2);
        for (int g = ms; g < nb; g += 4) {
            const int s[4] = {row(g), row(g + 1), row(g + 2), row(g + 3)};
            // S = +0 plus the products with every row solved before the group,
            // the four rows and the two columns side by side.
            const T* cq[4];
            for (int q = 0; q < 4; ++q) cq[q] = pk + kTrsmBlock * (s[q] - i0) - i0;   // cq[q][k] = coef(s[q], k)
            T t00 = T(0), t01 = T(0), t10 = T(0), t11 = T(0), t20 = T(0), t21 = T(0), t30 = T(0), t31 = T(0);
            const int k0 = fwd ? i0 : s[0] + 1, k1 = fwd ? s[0] : i1;
            const T* x0 = x[0];
            const T* x1 = x[1];
            for (int k = k0; k < k1; ++k) {
                const T xk0 = x0[k], xk1 = x1[k];
                const T c0 = cq[0][k], c1 = cq[1][k], c2 = cq[2][k], c3 = cq[3][k];
                t00 = t00 + mul(c0, xk0);
                t01 = t01 + mul(c0, xk1);
                t10 = t10 + mul(c1, xk0);
                t11 = t11 + mul(c1, xk1);
                t20 = t20 + mul(c2, xk0);
                t21 = t21 + mul(c2, xk1);
                t30 = t30 + mul(c3, xk0);
                t31 = t31 + mul(c3, xk1);
            }
            const T t[4][2] = {{t00, t01}, {t10, t11}, {t20, t21}, {t30, t31}};
            for (int c = 0; c < 2; ++c) {
                T* xc = x[c];
                T tt[4];
                for (int q = 0; q < 4; ++q) tt[q] = t[q][c] + mul(alpha, xc[s[q]]);
                auto pp = [&](int q, int o) { return mul(coef(s[q], s[o]), xc[s[o]]); };
                // A unit diagonal leaves the reciprocal out here (the single
                // rows multiply by it, which for complex data is not always
                // the identity).
                auto dd = [&](int q, const T& v) { return unit ? v : mul(v, d[s[q] - i0]); };
                xc[s[0]] = dd(0, tt[0]);
                xc[s[1]] = dd(1, tt[1] + pp(1, 0));
                if (fwd) {
                    xc[s[2]] = dd(2, (tt[2] + pp(2, 1)) + pp(2, 0));
                    xc[s[3]] = dd(3, ((tt[3] + pp(3, 2)) + pp(3, 1)) + pp(3, 0));
                } else {
                    xc[s[2]] = dd(2, (tt[2] + pp(2, 0)) + pp(2, 1));
                    xc[s[3]] = dd(3, ((tt[3] + pp(3, 1)) + pp(3, 0)) + pp(3, 2));
                }
            }
        }
    }
}

// Right side, block [i0, i1) of columns, every row of B. Packed form
// (TRANSA 'T'): p_k = (-c(i,k))·X(r,k) from pk; direct form (TRANSA 'N'):
// q_k = X(r,k)·A(k,i) from column i of A. b_i = alpha·B(r,i).
template <class T>
void trsm_kernel_right(bool fwd, bool direct, bool unit, int i0, int i1, int m, T alpha, const T* pk, const T* d,
                       const T* a, int lda, T* b, int ldb) {
    const int nb = i1 - i0;
    const std::ptrdiff_t ld = ldb, lda64 = lda;
    auto X = [&](int r, int k) -> T& { return b[r + k * ld]; };
    // The term of column k in the equation of column i.
    auto term = [&](int i, int k, const T& x) {
        return direct ? mul(x, a[k + i * lda64]) : mul(pk[(k - i0) + kTrsmBlock * (i - i0)], x);
    };
    const T sign = neg_one<T>();   // (-1, -0) for complex data
    constexpr int R = 4;   // rows side by side
    for (int r0 = 0; r0 < m; r0 += R) {
        const int nr = m - r0 < R ? m - r0 : R;
        // The pairs' rows in a full group of four leave a unit reciprocal
        // out; the rows left over multiply by it, as does the lone column.
        auto dd = [&](int i, const T& v) { return (unit && nr == R) ? v : mul(v, d[i - i0]); };
        // Sum over the columns solved before [lo, hi), ascending, from +0.
        auto before = [&](int i, int lo, int hi, T* out) {
            for (int r = 0; r < nr; ++r) out[r] = T(0);
            const int k0 = fwd ? i0 : hi, k1 = fwd ? lo : i1;
            for (int k = k0; k < k1; ++k)
                for (int r = 0; r < nr; ++r) out[r] = out[r] + term(i, k, X(r0 + r, k));
        };
        auto lone = [&]() {
            const int i = i0;
            T s[R];
            for (int r = 0; r < nr; ++r) s[r] = T(0);
            if (!direct)
                for (int r = 0; r < nr; ++r) s[r] = s[r] + mul(alpha, X(r0 + r, i));
            if (!fwd)
                for (int k = i0 + 1; k < i1; ++k)
                    for (int r = 0; r < nr; ++r) s[r] = s[r] + term(i, k, X(r0 + r, k));
            for (int r = 0; r < nr; ++r)
                X(r0 + r, i) = direct ? mul(mul(s[r] - mul(alpha, X(r0 + r, i)), sign), d[0]) : mul(s[r], d[0]);
        };
        auto pair = [&](int lo) {
            const int u = fwd ? lo : lo + 1, v = fwd ? lo + 1 : lo;
            T ru[R], rv[R];
            before(u, lo, lo + 2, ru);
            before(v, lo, lo + 2, rv);
            for (int r = 0; r < nr; ++r) {
                T& xu = X(r0 + r, u);
                T& xv = X(r0 + r, v);
                if (direct) {
                    xu = dd(u, mul(ru[r] - mul(alpha, xu), sign));
                    xv = dd(v, mul((rv[r] + term(v, u, xu)) - mul(alpha, xv), sign));
                } else {
                    xu = dd(u, ru[r] + mul(alpha, xu));
                    xv = dd(v, (rv[r] + term(v, u, xu)) + mul(alpha, xv));
                }
            }
        };
        const bool odd = nb % 2 == 1;
        if (fwd) {
            if (odd) lone();
            for (int lo = i0 + (odd ? 1 : 0); lo < i1; lo += 2) pair(lo);
        } else {
            for (int lo = i1 - 2; lo >= i0 + (odd ? 1 : 0); lo -= 2) pair(lo);
            if (odd) lone();
        }
    }
}

template <class T>
void trsm_kernel(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
                 const T* alpha_p, const T* a, int lda, T* b, int ldb, T* work, int lwork) {
    if (lwork == -1) {
        work[0] = T(kTrsmKernelWork);
        return;
    }
    if (const int info = trsm_check(side, uplo, transa, diag, m, n, lda, ldb))
        return report(TrsmTraits<T>::kernel_name, 7, info);
    if (m == 0 || n == 0) return;   // ALPHA not read
    T alpha = *alpha_p;
    if (is_zero(alpha)) return zero_block(m, n, b, ldb);

    // The block products are scaled by -1/alpha. A subnormal alpha has no
    // finite reciprocal and would fill every block after the first with
    // infinities, so such an alpha is applied to B up front and the solve
    // runs with alpha = 1. Any other alpha keeps the order described above.
    if (reciprocal_overflows(alpha)) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) at(b, ldb, i, j) = mul(alpha, at(b, ldb, i, j));
        alpha = T(1);
    }

    const TrsmPath p = trsm_path<T>(side, uplo, transa);
    const bool nounit = sel::letter(diag) == 'N', fwd = p.forward();
    const T nra = -recip(alpha);
    const int k = p.left ? m : n;
    // The one block shorter than 32 is solved first for (L,L,N), (L,U,N)
    // and (R,L,T), last on the other paths.
    const bool short_first = p.left ? !p.trans : (!p.upper && p.trans);
    const int r = (k - 1) % kTrsmBlock + 1;
    const int nblk = (k - r) / kTrsmBlock + 1;
    // Block t in solve order -> [i0, i1).
    auto block = [&](int t, int& i0, int& i1) {
        // Index-order position of the short block and of block t.
        const int u = fwd ? t : nblk - 1 - t;
        const bool short_at_low = short_first == fwd;   // short block is the lowest in index order
        if (short_at_low) {
            i0 = u == 0 ? 0 : r + (u - 1) * kTrsmBlock;
            i1 = u == 0 ? r : i0 + kTrsmBlock;
        } else {
            i0 = u * kTrsmBlock;
            i1 = u == nblk - 1 ? k : i0 + kTrsmBlock;
        }
    };
    auto coef = [&](int i, int kk) {
        return conj_if(p.conj, p.coef_transposed() ? at(a, lda, kk, i) : at(a, lda, i, kk));
    };

    T pk[kTrsmBlock * kTrsmBlock];   // pk[q + 32·p] = -c(i0+p, i0+q)
    T d[kTrsmBlock];
    const bool direct = !p.left && !p.trans;
    for (int t = 0; t < nblk; ++t) {
        int i0, i1;
        block(t, i0, i1);
        const int nb = i1 - i0;
        if (t > 0) trsm_fold(p, m, n, k, i0, i1, nra, a, lda, b, ldb, T(1), work, lwork);
        if (!direct)
            for (int q = 0; q < nb; ++q)
                for (int s = 0; s < nb; ++s)
                    if (fwd ? s < q : s > q) pk[s + kTrsmBlock * q] = -coef(i0 + q, i0 + s);
        for (int q = 0; q < nb; ++q) d[q] = nounit ? recip(conj_if(p.conj, at(a, lda, i0 + q, i0 + q))) : T(1);
        // Independent sums (rows of a group, columns of a pair, rows of B on
        // the right) are formed side by side so that their additions overlap;
        // each sum still takes its terms in the order described above.
        if (p.left)
            trsm_kernel_left(fwd, !nounit, i0, i1, n, alpha, pk, d, b, ldb);
        else
            trsm_kernel_right(fwd, direct, !nounit, i0, i1, m, alpha, pk, d, a, lda, b, ldb);
    }
    work[0] = T(kTrsmKernelWork);
}

}  // namespace qv::l3

#include "qorvex/f06_level3.h"
#include "qv/vendor.hpp"

namespace qv::l3 {

template <>
struct TrsmTraits<double> {
    static constexpr const char* kernel_name = "F06YJZN";
    // The product with the workspace protocol.
    static void gemm_ws(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
                        const double* a, const int* lda, const double* b, const int* ldb, const double* beta,
                        double* c, const int* ldc, double* work, const int* lwork, int ta_len, int tb_len) {
        f06yazn_(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, work, lwork, ta_len, tb_len);
    }
    // The outside product itself.
    static void gemm_plain(const char* ta, const char* tb, const int* m, const int* n, const int* k,
                           const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
                           const double* beta, double* c, const int* ldc, int, int) {
        qv::vendor::dgemm(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, 1, 1);
    }
};

}  // namespace qv::l3

namespace qv::l3 {

template <>
struct TrsmTraits<std::complex<double>> {
    using C = std::complex<double>;
    static constexpr const char* kernel_name = "F06ZJZN";
    static void gemm_ws(const char* ta, const char* tb, const int* m, const int* n, const int* k, const C* alpha,
                        const C* a, const int* lda, const C* b, const int* ldb, const C* beta, C* c, const int* ldc,
                        C* work, const int* lwork, int ta_len, int tb_len) {
        f06zazn_(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, work, lwork, ta_len, tb_len);
    }
    static void gemm_plain(const char* ta, const char* tb, const int* m, const int* n, const int* k, const C* alpha,
                           const C* a, const int* lda, const C* b, const int* ldb, const C* beta, C* c,
                           const int* ldc, int, int) {
        qv::vendor::zgemm(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, 1, 1);
    }
};

}  // namespace qv::l3
