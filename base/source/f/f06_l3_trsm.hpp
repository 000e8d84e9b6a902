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
//
// Complex data: TRANSA 'C' conjugates every coefficient and diagonal divisor
// ('T' none); quotients and reciprocals are Smith's; the products hand the
// caller's own transposed letter on (real data passes 'T').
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
    bool conj;   // complex 'C': coefficients and divisors conjugated
    char op;     // the transposed letter handed to products and lower levels
    bool forward() const { return left ? (upper == trans) : (upper != trans); }
    bool coef_transposed() const { return left == trans; }
};

template <class T = double>
inline TrsmPath trsm_path(const char* side, const char* uplo, const char* transa) {
    const bool trans = letter(transa) != 'N';
    return {letter(side) == 'L', letter(uplo) == 'U', trans, is_complex_v<T> && letter(transa) == 'C',
            is_complex_v<T> ? transa[0] : 'T'};
}

// The checks shared by the engine, the unblocked solver and the kernel;
// returns the bad argument's number or 0.
inline int trsm_check(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n,
                      int lda, int ldb) {
    const char ls = letter(side), lu = letter(uplo), lt = letter(transa), ld = letter(diag);
    if (ls != 'L' && ls != 'R') return 1;
    if (lu != 'U' && lu != 'L') return 2;
    if (!is_trans_letter(lt)) return 3;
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
void trsm_unblocked(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n, T alpha,
                    const T* a, int lda, T* b, int ldb, const char* name, int name_len) {
    if (const int info = trsm_check(side, uplo, transa, diag, m, n, lda, ldb)) return report(name, name_len, info);
    if (n == 0) return;
    if (is_zero(alpha)) return zero_block(m, n, b, ldb);
    const TrsmPath p = trsm_path<T>(side, uplo, transa);
    const bool nounit = letter(diag) == 'N', alpha1 = is_one(alpha);
    auto A = [&](int i, int j) -> const T& { return at(a, lda, i, j); };
    auto opA = [&](int i, int j) -> T { return conj_if(at(a, lda, i, j), p.conj); };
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
                if (nounit) B(k, j) = div(B(k, j), A(k, k));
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
                for (int k = k0; k < k1; ++k) t = t - mul(opA(k, i), B(k, j));
                if (nounit) t = div(t, opA(i, i));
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
            if (nounit) scale(recip(opA(k, k)), k);
            for (int j = j0; j < j1; ++j)
                if (!is_zero(A(j, k))) axpy(opA(j, k), k, j);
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
    const char no = 'N', tr = p.op;
    const char* l1;
    const char* l2;
    int pm, pn, ldp, ldq;
    const T *pp, *qq;
    T* c;
    if (p.left) {
        // op(P) is nb × inner, from A; op(Q) inner × n, rows s.. of B.
        l1 = p.trans ? &tr : &no;
        l2 = &no;
        pm = nb;
        pn = n;
        pp = p.trans ? &at(a, lda, s, i0) : &at(a, lda, i0, s);
        ldp = lda;
        qq = &at(static_cast<const T*>(b), ldb, s, 0);
        ldq = ldb;
        c = &at(b, ldb, i0, 0);
    } else {
        // op(P) is m × inner, columns s.. of B; op(Q) inner × nb, from A.
        l1 = &no;
        l2 = p.trans ? &tr : &no;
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
void trsm_level(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n, T alpha,
                const T* a, int lda, T* b, int ldb, T* work, int lwork, Next next) {
    work[0] = T(0);
    if (m == 0 || n == 0) return;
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
    const char sl[2] = {p.left ? 'L' : 'R', 0}, ul[2] = {p.upper ? 'U' : 'L', 0}, tl[2] = {p.trans ? p.op : 'N', 0};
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

template <class T>
void trsm_kernel(const char* side, const char* uplo, const char* transa, const char* diag, int m, int n, T alpha,
                 const T* a, int lda, T* b, int ldb, T* work, int lwork) {
    if (lwork == -1) {
        work[0] = T(kTrsmKernelWork);
        return;
    }
    if (const int info = trsm_check(side, uplo, transa, diag, m, n, lda, ldb))
        return report(TrsmTraits<T>::kernel_name, 7, info);
    if (m == 0 || n == 0) return;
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
    const bool nounit = letter(diag) == 'N', fwd = p.forward();
    const T nra = -recip(alpha);
    const T sign = neg_one<T>();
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
    auto coef = [&](int i, int kk) -> T {
        return conj_if(p.coef_transposed() ? at(a, lda, kk, i) : at(a, lda, i, kk), p.conj);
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
        for (int q = 0; q < nb; ++q) d[q] = nounit ? recip(coef(i0 + q, i0 + q)) : T(1);
        // p_k for component i of the block at element x: the product with X.
        auto P = [&](int i, int kk, const T& x) -> T { return mul(pk[(kk - i0) + kTrsmBlock * (i - i0)], x); };
        // The paths of four rows by two columns leave the reciprocal out on a
        // unit diagonal; the single-row and lone-column paths multiply by it
        // (which for complex data is not always the identity).

        if (p.left) {
            auto X = [&](int i, int j) -> T& { return at(b, ldb, i, j); };
            auto single = [&](int i, int j) {
                T s = T(0);
                if (fwd) {
                    for (int kk = i0; kk < i; ++kk) s = s + P(i, kk, X(kk, j));
                    s = s + mul(alpha, X(i, j));
                } else {
                    s = s + mul(alpha, X(i, j));
                    for (int kk = i + 1; kk < i1; ++kk) s = s + P(i, kk, X(kk, j));
                }
                X(i, j) = mul(s, d[i - i0]);
            };
            auto solve_column = [&](int j) {
                for (int q = 0; q < nb; ++q) single(fwd ? i0 + q : i1 - 1 - q, j);
            };
            auto solve_pair = [&](int j) {
                const int ms = nb % 4;
                for (int jj = j; jj < j + 2; ++jj)
                    for (int q = 0; q < ms; ++q) single(fwd ? i0 + q : i1 - 1 - q, jj);
                for (int g = ms; g < nb; g += 4) {
                    int s[4];
                    for (int q = 0; q < 4; ++q) s[q] = fwd ? i0 + g + q : i1 - 1 - g - q;
                    for (int jj = j; jj < j + 2; ++jj) {
                        T tt[4];
                        for (int q = 0; q < 4; ++q) {
                            T acc = T(0);
                            if (fwd)
                                for (int kk = i0; kk < s[0]; ++kk) acc = acc + P(s[q], kk, X(kk, jj));
                            else
                                for (int kk = s[0] + 1; kk < i1; ++kk) acc = acc + P(s[q], kk, X(kk, jj));
                            tt[q] = acc + mul(alpha, X(s[q], jj));
                        }
                        auto x = [&](int q) -> T& { return X(s[q], jj); };
                        auto pp = [&](int q, int o) { return P(s[q], s[o], x(o)); };
                        auto dd = [&](int q, const T& v) { return nounit ? mul(v, d[s[q] - i0]) : v; };
                        x(0) = dd(0, tt[0]);
                        x(1) = dd(1, tt[1] + pp(1, 0));
                        if (fwd) {
                            x(2) = dd(2, (tt[2] + pp(2, 1)) + pp(2, 0));
                            x(3) = dd(3, ((tt[3] + pp(3, 2)) + pp(3, 1)) + pp(3, 0));
                        } else {
                            x(2) = dd(2, (tt[2] + pp(2, 0)) + pp(2, 1));
                            x(3) = dd(3, ((tt[3] + pp(3, 1)) + pp(3, 0)) + pp(3, 2));
                        }
                    }
                }
            };
            int j0 = 0;
            if (n % 2 == 1) {
                solve_column(0);
                j0 = 1;
            }
            for (int j = j0; j < n; j += 2) solve_pair(j);
        } else {
            // Rows go in groups of four inside chunks of 32 from the top; the
            // last m mod 4 rows are the ones left over, solved one at a time.
            const int grouped = m - m % 4;
            for (int row = 0; row < m; ++row) {
                auto X = [&](int i) -> T& { return at(b, ldb, row, i); };
                auto bterm = [&](int i) { return mul(alpha, X(i)); };
                auto dd = [&](int i, const T& v) { return (nounit || row >= grouped) ? mul(v, d[i - i0]) : v; };
                // Sum over the components solved before the pair or lone column
                // at [lo, hi): those below lo going forward, from hi up going
                // backward, in ascending index.
                auto before = [&](int i, int lo, int hi) {
                    T s = T(0);
                    const int k0 = fwd ? i0 : hi, k1 = fwd ? lo : i1;
                    for (int kk = k0; kk < k1; ++kk)
                        s = s + (direct ? mul(X(kk), at(a, lda, kk, i)) : P(i, kk, X(kk)));
                    return s;
                };
                auto lone = [&]() {
                    const int i = i0;
                    T s = T(0);
                    if (direct) {
                        for (int kk = i0 + 1; kk < i1 && !fwd; ++kk) s = s + mul(X(kk), at(a, lda, kk, i));
                        X(i) = mul(mul(s - bterm(i), sign), d[0]);
                    } else {
                        s = s + bterm(i);
                        for (int kk = i0 + 1; kk < i1 && !fwd; ++kk) s = s + P(i, kk, X(kk));
                        X(i) = mul(s, d[0]);
                    }
                };
                auto pair = [&](int lo) {
                    const int u = fwd ? lo : lo + 1, v = fwd ? lo + 1 : lo;
                    const T ru = before(u, lo, lo + 2), rv = before(v, lo, lo + 2);
                    if (direct) {
                        X(u) = dd(u, mul(ru - bterm(u), sign));
                        X(v) = dd(v, mul((rv + mul(X(u), at(a, lda, u, v))) - bterm(v), sign));
                    } else {
                        X(u) = dd(u, ru + bterm(u));
                        X(v) = dd(v, (rv + P(v, u, X(u))) + bterm(v));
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
    }
    work[0] = T(kTrsmKernelWork);
}

}  // namespace qv::l3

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
