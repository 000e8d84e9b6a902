// General tridiagonal systems (the published GTTRF, GTTRS/GTTS2, GTSV, GTCON,
// LAGTM, GTRFS and GTSVX algorithms): one template per algorithm serves the
// real and the complex routine. Every operation keeps the published order, so
// the real routines give the published routines' bits; complex pivot tests
// use CABS1 and quotients Smith's method.
#pragma once
#include "f/f07_band_common.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_real.h"
#include "qorvex/f07_lu.h"
#include "qorvex/frame.h"

namespace qv::band {

// ---- factorisation --------------------------------------------------------
template <class T>
void tri_factor(int n, T* dl, T* d, T* du, T* du2, int* ipiv, int* info, const char* text) {
    *info = 0;
    if (n < 0) return reject(info, text, 1);
    if (n == 0) return;
    for (int i = 0; i < n; ++i) ipiv[i] = i + 1;
    for (int i = 0; i < n - 2; ++i) du2[i] = T(0);
    // Step i eliminates DL(i); a NaN fails the test and selects the interchange.
    for (int i = 0; i < n - 1; ++i) {
        if (size1(d[i]) >= size1(dl[i])) {
            if (size1(d[i]) != 0.0) {
                const T fact = divide(dl[i], d[i]);
                dl[i] = fact;
                d[i + 1] = d[i + 1] - mul(fact, du[i]);
            }
        } else {
            const T fact = divide(d[i], dl[i]);
            d[i] = dl[i];
            dl[i] = fact;
            const T temp = du[i];
            du[i] = d[i + 1];
            d[i + 1] = temp - mul(fact, d[i + 1]);
            if (i < n - 2) {
                du2[i] = du[i + 1];
                du[i + 1] = neg(mul(fact, du[i + 1]));
            }
            ipiv[i] = i + 2;
        }
    }
    for (int i = 0; i < n; ++i)
        if (size1(d[i]) == 0.0) {
            *info = i + 1;
            return;
        }
}

// ---- solve kernel -----------------------------------------------------------
// C columns at a time, from b with leading dimension ldb: the columns are
// independent, and interleaving them only overlaps their recurrences.
template <class T, int C, bool Trans, bool Conj>
void tri_solve_cols(int n, const T* dl, const T* d, const T* du, const T* du2, const int* ipiv, T* b, idx ldb) {
    auto cj = [](const T& x) { return qv::conj_if<Conj>(x); };
    T* col[C];
    for (int c = 0; c < C; ++c) col[c] = b + c * ldb;
    if constexpr (!Trans) {
        for (int i = 0; i < n - 1; ++i) {
            const T l = dl[i];
            if (ipiv[i] == i + 1) {
                for (int c = 0; c < C; ++c) col[c][i + 1] = col[c][i + 1] - mul(l, col[c][i]);
            } else {
                for (int c = 0; c < C; ++c) {
                    const T temp = col[c][i];
                    col[c][i] = col[c][i + 1];
                    col[c][i + 1] = temp - mul(l, col[c][i]);
                }
            }
        }
        for (int c = 0; c < C; ++c) col[c][n - 1] = divide(col[c][n - 1], d[n - 1]);
        if (n > 1)
            for (int c = 0; c < C; ++c)
                col[c][n - 2] = divide(col[c][n - 2] - mul(du[n - 2], col[c][n - 1]), d[n - 2]);
        for (int i = n - 3; i >= 0; --i)
            for (int c = 0; c < C; ++c)
                col[c][i] = divide(col[c][i] - mul(du[i], col[c][i + 1]) - mul(du2[i], col[c][i + 2]), d[i]);
    } else {
        for (int c = 0; c < C; ++c) col[c][0] = divide(col[c][0], cj(d[0]));
        if (n > 1)
            for (int c = 0; c < C; ++c) col[c][1] = divide(col[c][1] - mul(cj(du[0]), col[c][0]), cj(d[1]));
        for (int i = 2; i < n; ++i)
            for (int c = 0; c < C; ++c)
                col[c][i] = divide(col[c][i] - mul(cj(du[i - 1]), col[c][i - 1]) - mul(cj(du2[i - 2]), col[c][i - 2]),
                                   cj(d[i]));
        for (int i = n - 2; i >= 0; --i) {
            const T l = cj(dl[i]);
            if (ipiv[i] == i + 1) {
                for (int c = 0; c < C; ++c) col[c][i] = col[c][i] - mul(l, col[c][i + 1]);
            } else {
                for (int c = 0; c < C; ++c) {
                    const T temp = col[c][i + 1];
                    col[c][i + 1] = col[c][i] - mul(l, temp);
                    col[c][i] = temp;
                }
            }
        }
    }
}

template <class T, bool Trans, bool Conj>
void tri_solve_block(int n, int nrhs, const T* dl, const T* d, const T* du, const T* du2, const int* ipiv, T* b,
                     idx ldb) {
    if (nrhs == 1) return tri_solve_cols<T, 1, Trans, Conj>(n, dl, d, du, du2, ipiv, b, ldb);
    int j = 0;
    for (; j + 4 <= nrhs; j += 4) tri_solve_cols<T, 4, Trans, Conj>(n, dl, d, du, du2, ipiv, b + j * ldb, ldb);
    for (; j < nrhs; ++j) tri_solve_cols<T, 1, Trans, Conj>(n, dl, d, du, du2, ipiv, b + j * ldb, ldb);
}

// ITRANS 0: A·X = B; 1: Aᵀ·X = B; any other value, complex: Aᴴ·X = B (real: Aᵀ).
template <class T>
void tri_solve_kernel(int itrans, int n, int nrhs, const T* dl, const T* d, const T* du, const T* du2,
                      const int* ipiv, T* b, int ldb) {
    if (n == 0 || nrhs == 0) return;
    if (itrans == 0) return tri_solve_block<T, false, false>(n, nrhs, dl, d, du, du2, ipiv, b, ldb);
    if (itrans == 1 || !is_complex_v<T>) return tri_solve_block<T, true, false>(n, nrhs, dl, d, du, du2, ipiv, b, ldb);
    tri_solve_block<T, true, true>(n, nrhs, dl, d, du, du2, ipiv, b, ldb);
}

// ---- solve engine ---------------------------------------------------------
// `kernel` is the exported solve kernel, `tune` the routine's name in the
// tuning table.
template <class T, class Kernel>
void tri_solve(const char* trans, int n, int nrhs, const T* dl, const T* d, const T* du, const T* du2,
               const int* ipiv, T* b, int ldb, int* info, const char* text, const char* tune, Kernel kernel) {
    *info = 0;
    const char t = letter(trans);
    if (!valid_trans(t)) return reject(info, text, 1);
    if (n < 0) return reject(info, text, 2);
    if (nrhs < 0) return reject(info, text, 3);
    if (ldb < imax(1, n)) return reject(info, text, 10);
    if (n == 0 || nrhs == 0) return;
    const int itrans = t == 'N' ? 0 : (t == 'T' || !is_complex_v<T> ? 1 : 2);
    int nb = 1;
    if (nrhs > 1) {
        const int ispec = 1, read = 0;
        f07zazn_(&ispec, tune, &nb, &read, 7);
        nb = imax(1, nb);
    }
    if (nb >= nrhs) return kernel(&itrans, &n, &nrhs, dl, d, du, du2, ipiv, b, &ldb);
    for (int j = 0; j < nrhs; j += nb) {
        const int jb = imin(nb, nrhs - j);
        kernel(&itrans, &n, &jb, dl, d, du, du2, ipiv, b + static_cast<idx>(j) * ldb, &ldb);
    }
}

// ---- simple driver --------------------------------------------------------
// The real driver tests the pivot first and a zero pivot in the branch
// without interchange; the complex one skips a step whose subdiagonal is
// exactly zero (a zero diagonal there is the failure) and then tests the
// pivot without a zero test.
template <class T>
void tri_driver(int n, int nrhs, T* dl, T* d, T* du, T* b, int ldb, int* info, const char* text) {
    *info = 0;
    if (n < 0) return reject(info, text, 1);
    if (nrhs < 0) return reject(info, text, 2);
    if (ldb < imax(1, n)) return reject(info, text, 7);
    if (n == 0) return;
    const idx ld = ldb;
    for (int i = 0; i < n - 1; ++i) {
        bool keep;
        if constexpr (is_complex_v<T>) {
            if (is_zero(dl[i])) {
                if (is_zero(d[i])) {
                    *info = i + 1;
                    return;
                }
                continue;
            }
            keep = size1(d[i]) >= size1(dl[i]);
        } else {
            keep = std::fabs(d[i]) >= std::fabs(dl[i]);
            if (keep && d[i] == 0.0) {
                *info = i + 1;
                return;
            }
        }
        if (keep) {
            const T fact = divide(dl[i], d[i]);
            d[i + 1] = d[i + 1] - mul(fact, du[i]);
            for (int j = 0; j < nrhs; ++j) {
                T* bj = b + j * ld;
                bj[i + 1] = bj[i + 1] - mul(fact, bj[i]);
            }
            if (i < n - 2) dl[i] = T(0);
        } else {
            const T fact = divide(d[i], dl[i]);
            d[i] = dl[i];
            const T temp = d[i + 1];
            d[i + 1] = du[i] - mul(fact, temp);
            if (i < n - 2) {
                dl[i] = du[i + 1];
                du[i + 1] = neg(mul(fact, dl[i]));
            }
            du[i] = temp;
            for (int j = 0; j < nrhs; ++j) {
                T* bj = b + j * ld;
                const T t = bj[i];
                bj[i] = bj[i + 1];
                bj[i + 1] = t - mul(fact, bj[i]);
            }
        }
    }
    if (is_zero(d[n - 1])) {
        *info = n;
        return;
    }
    // U has DU and, in DL(1..N−2), its second superdiagonal.
    for (int j = 0; j < nrhs; ++j) {
        T* bj = b + j * ld;
        bj[n - 1] = divide(bj[n - 1], d[n - 1]);
        if (n > 1) bj[n - 2] = divide(bj[n - 2] - mul(du[n - 2], bj[n - 1]), d[n - 2]);
        for (int i = n - 3; i >= 0; --i) bj[i] = divide(bj[i] - mul(du[i], bj[i + 1]) - mul(dl[i], bj[i + 2]), d[i]);
    }
}

// ---- condition estimate ---------------------------------------------------
// `solve(trans, trans_len, x, info)` solves with the factors, one column.
template <class T, class Solve>
void tri_condition(const char* norm, int n, const T* d, double anorm, double* rcond, T* work, int* iwork, int* info,
                   const char* text, Solve solve) {
    *info = 0;
    if (!valid_norm(norm)) return reject(info, text, 1);
    if (n < 0) return reject(info, text, 2);
    if (anorm < 0.0) return reject(info, text, 8);
    *rcond = 0.0;
    if (n == 0) {
        *rcond = 1.0;
        return;
    }
    if (anorm == 0.0) return;
    for (int i = 0; i < n; ++i)
        if (is_zero(d[i])) return;
    const int plain = is_inf_norm(norm) ? 2 : 1;
    double estnrm = 0.0;
    int icase = 0, iwsav[3] = {};
    for (;;) {
        if constexpr (is_complex_v<T>) f04zczn_(&icase, &n, work, &estnrm, work + n, iwsav);
        else f04yczn_(&icase, &n, work, &estnrm, work + n, iwork, iwsav);
        if (icase == 0) break;
        if (icase == plain) solve("No transpose", 12, work, info);
        else if (is_complex_v<T>) solve("Conjugate transpose", 19, work, info);
        else solve("Transpose", 9, work, info);
    }
    if (estnrm != 0.0) *rcond = (1.0 / estnrm) / anorm;
}

// ---- multiply kernel -------------------------------------------------------
// B := ALPHA·op(A)·X + BETA·B with BETA 0 (zero), −1 (negate), else 1, and
// ALPHA 1 (add), −1 (subtract), else no product. The real kernel transposes
// for any letter but 'N'; the complex one tells 'N', 'T' and 'C' apart and
// forms no product for another letter.
template <class T>
void tri_multiply(const char* trans, int n, int nrhs, double alpha, const T* dl, const T* d, const T* du, const T* x,
                  int ldx, double beta, T* b, int ldb) {
    if (n == 0) return;
    const idx lx = ldx, lb = ldb;
    if (beta == 0.0) {
        for (int j = 0; j < nrhs; ++j)
            for (int i = 0; i < n; ++i) b[i + j * lb] = T(0);
    } else if (beta == -1.0) {
        for (int j = 0; j < nrhs; ++j)
            for (int i = 0; i < n; ++i) b[i + j * lb] = neg(b[i + j * lb]);
    }
    if (alpha != 1.0 && alpha != -1.0) return;
    const char t = trans[0];
    bool transposed, conjugate = false;
    if (t == 'N' || t == 'n') transposed = false;
    else if constexpr (!is_complex_v<T>) transposed = true;
    else if (t == 'T' || t == 't') transposed = true;
    else if (t == 'C' || t == 'c') transposed = conjugate = true;
    else return;
    // Row i of op(A): lo·x(i−1) + di·x(i) + up·x(i+1).
    const T* lo = transposed ? du : dl;
    const T* up = transposed ? dl : du;
    auto cj = [conjugate](const T& v) { return qv::conj_if(conjugate, v); };
    const bool add = alpha == 1.0;
    auto acc = [add](T& s, const T& term) { s = add ? s + term : s - term; };
    for (int j = 0; j < nrhs; ++j) {
        const T* xj = x + j * lx;
        T* bj = b + j * lb;
        if (n == 1) {
            acc(bj[0], mul(cj(d[0]), xj[0]));
            continue;
        }
        acc(bj[0], mul(cj(d[0]), xj[0]));
        acc(bj[0], mul(cj(up[0]), xj[1]));
        acc(bj[n - 1], mul(cj(lo[n - 2]), xj[n - 2]));
        acc(bj[n - 1], mul(cj(d[n - 1]), xj[n - 1]));
        for (int i = 1; i < n - 1; ++i) {
            acc(bj[i], mul(cj(lo[i - 1]), xj[i - 1]));
            acc(bj[i], mul(cj(d[i]), xj[i]));
            acc(bj[i], mul(cj(up[i]), xj[i + 1]));
        }
    }
}

// ---- the library's own refinement -----------------------------------------
// `multiply(trans, x, r)` forms r := r − op(A)·x with the multiply kernel;
// `solve(letter, r, info)` solves with the factors, one column.
template <class T, class Multiply, class Solve>
void tri_refine(const char* trans, int n, int nrhs, const T* dl, const T* d, const T* du, const T* b, int ldb, T* x,
                int ldx, double* ferr, double* berr, T* work, double* rwork, int* iwork, int* info, const char* text,
                Multiply multiply, Solve solve) {
    constexpr bool cplx = is_complex_v<T>;
    *info = 0;
    const char t = letter(trans);
    if (!valid_trans(t)) return reject(info, text, 1);
    if (n < 0) return reject(info, text, 2);
    if (nrhs < 0) return reject(info, text, 3);
    if (ldb < imax(1, n)) return reject(info, text, 13);
    if (ldx < imax(1, n)) return reject(info, text, 15);
    if (n == 0) {
        for (int j = 0; j < nrhs; ++j) ferr[j] = berr[j] = 0.0;
        return;
    }
    if (nrhs == 0) return;
    const bool notran = t == 'N';
    const char plain = notran ? 'N' : (cplx ? 'C' : 'T');
    const char transposed = notran ? (cplx ? 'C' : 'T') : 'N';
    const double eps = x02ajfn_(), safmin = x02amfn_();
    const double nz = 4.0, g1 = nz * safmin, g2 = g1 / eps;
    double* w;
    T *r, *v;
    if constexpr (cplx) {
        w = rwork;
        r = work;
        v = work + n;
    } else {
        w = work;
        r = work + n;
        v = work + 2 * static_cast<idx>(n);
    }
    // |a·x|: the magnitude of the product (real), the product of the
    // magnitudes (complex).
    auto term = [](const T& a, const T& xv) {
        if constexpr (cplx) return size1(a) * size1(xv);
        else return std::fabs(a * xv);
    };
    const T* lo = notran ? dl : du;
    const T* up = notran ? du : dl;
    for (int j = 0; j < nrhs; ++j) {
        const T* bj = b + static_cast<idx>(j) * ldb;
        T* xj = x + static_cast<idx>(j) * ldx;
        int count = 1;
        double lstres = 3.0;
        for (;;) {
            Blas<T>::copy(n, bj, r);
            multiply(trans, xj, r);
            if (n == 1) {
                w[0] = size1(bj[0]) + term(d[0], xj[0]);
            } else {
                w[0] = size1(bj[0]) + term(d[0], xj[0]) + term(up[0], xj[1]);
                for (int i = 1; i < n - 1; ++i)
                    w[i] = size1(bj[i]) + term(lo[i - 1], xj[i - 1]) + term(d[i], xj[i]) + term(up[i], xj[i + 1]);
                w[n - 1] = size1(bj[n - 1]) + term(lo[n - 2], xj[n - 2]) + term(d[n - 1], xj[n - 1]);
            }
            double s = 0.0;
            for (int i = 0; i < n; ++i) {
                const double q = w[i] > g2 ? size1(r[i]) / w[i] : (size1(r[i]) + g1) / (w[i] + g1);
                if (q > s) s = q;
            }
            berr[j] = s;
            if (!(s > eps && 2.0 * s <= lstres && count <= 5)) break;
            const char p[1] = {t};
            solve(p, r, info);
            Blas<T>::axpy(n, T(1), r, xj);
            lstres = s;
            ++count;
        }
        for (int i = 0; i < n; ++i)
            w[i] = w[i] > g2 ? size1(r[i]) + nz * eps * w[i] : size1(r[i]) + nz * eps * w[i] + g1;
        int icase = 0, iwsav[3] = {};
        for (;;) {
            if constexpr (cplx) f04zczn_(&icase, &n, r, &ferr[j], v, iwsav);
            else f04yczn_(&icase, &n, r, &ferr[j], v, iwork, iwsav);
            if (icase == 0) break;
            if (icase == 1) {
                const char p[1] = {transposed};
                solve(p, r, info);
                for (int i = 0; i < n; ++i) r[i] = rmul(w[i], r[i]);
            } else {
                for (int i = 0; i < n; ++i) r[i] = rmul(w[i], r[i]);
                const char p[1] = {plain};
                solve(p, r, info);
            }
        }
        double m = 0.0;
        for (int i = 0; i < n; ++i) m = keep_max(m, size1(xj[i]));
        if (m != 0.0) ferr[j] /= m;
    }
}

}  // namespace qv::band
