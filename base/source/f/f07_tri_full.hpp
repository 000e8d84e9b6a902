// Triangular solve and inverse in full storage (the published TRTRS, TRTRI
// and TRTI2 algorithms), one template for the real and the complex routines.
// The solve hands its work to the vendor's level-2 solve (one right-hand
// side) or to this library's own dtrsm/ztrsm; the inverse works in block
// columns of NB from the tuning table, the unblocked kernel column by column.
#pragma once
#include "f/f06_l3_vendor.hpp"
#include "f/f07_tri_common.hpp"
#include "qorvex/f06_level3.h"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_tri.h"
#include "qv/vendor_level3.hpp"

namespace qv::tri {

// The level-2 and level-3 calls of the solve and the inverses; selectors are
// passed as the caller's first characters (length 1) or as letters.
template <class T> struct Dense {
    static void trsv(const char* u, const char* t, const char* d, int n, const T* a, int lda, T* x) {
        const int one = 1;
        Vendor<T>::trsv(u, t, d, &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void trsm(const char* side, const char* u, const char* t, const char* d, int m, int n, T alpha, const T* a,
                     int lda, T* b, int ldb, int side_len) {
        Vendor<T>::trsm(side, u, t, d, &m, &n, &alpha, a, &lda, b, &ldb, side_len, 1, 1, 1);
    }
    static void trmm(const char* u, const char* d, int m, int n, const T* a, int lda, T* b, int ldb) {
        const T one = 1;
        Vendor<T>::trmm("Left", u, "No transpose", d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void trmv(const char* u, const char* d, int n, const T* a, int lda, T* x) {
        const int one = 1;
        Vendor<T>::trmv(u, "No transpose", d, &n, a, &lda, x, &one, 1, 1, 1);
    }
    static void tpmv(const char* u, const char* d, int n, const T* ap, T* x) {
        const int one = 1;
        Vendor<T>::tpmv(u, "No transpose", d, &n, ap, x, &one, 1, 1, 1);
    }
    static void scal(int n, T alpha, T* x) {
        const int one = 1;
        Vendor<T>::scal(&n, &alpha, x, &one);
    }
    // For complex a = p + iq, 1/a by Smith's method, the ratio of the smaller
    // part to the larger.
    static T recip(T a) {
        if constexpr (is_complex_v<T>) {
            const double p = a.real(), q = a.imag();
            if (std::fabs(q) > std::fabs(p)) {
                const double r = p / q, d = r * p + q;
                return {r / d, -1.0 / d};
            }
            const double r = q / p, d = r * q + p;
            return {1.0 / d, -r / d};
        } else {
            return 1.0 / a;
        }
    }
};

template <class T> inline T& elem(T* a, int lda, int i, int j) { return a[i + static_cast<idx>(j) * lda]; }

// The first exactly zero diagonal element (from 1), or 0.
template <class T> int first_zero_diagonal(int n, const T* a, int lda) {
    for (int i = 0; i < n; ++i)
        if (is_zero(a[i + static_cast<idx>(i) * lda])) return i + 1;
    return 0;
}

template <class T>
void solve_full(const char* uplo, const char* trans, const char* diag, int n, int nrhs, const T* a, int lda, T* b,
                int ldb, int* info, const char* text) {
    *info = 0;
    int bad = 0;
    const int lead = n > 1 ? n : 1;
    if (!valid_uplo(letter(uplo))) bad = 1;
    else if (!valid_trans(letter(trans))) bad = 2;
    else if (!valid_diag(letter(diag))) bad = 3;
    else if (n < 0) bad = 4;
    else if (nrhs < 0) bad = 5;
    else if (lda < lead) bad = 7;
    else if (ldb < lead) bad = 9;
    if (bad != 0) {
        *info = -bad;
        report(text, bad);
        return;
    }
    if (letter(diag) == 'N') {
        *info = first_zero_diagonal(n, a, lda);
        if (*info != 0) return;
    }
    if (nrhs == 1) Dense<T>::trsv(uplo, trans, diag, n, a, lda, b);
    else Dense<T>::trsm("Left", uplo, trans, diag, n, nrhs, T(1), a, lda, b, ldb, 4);
}

// The inverses' argument checks: true when all are valid; otherwise INFO =
// -i, reported under `text`.
inline bool invert_args_ok(const char* uplo, const char* diag, int n, int lda, int* info, const char* text) {
    *info = 0;
    int bad = 0;
    if (!valid_uplo(letter(uplo))) bad = 1;
    else if (!valid_diag(letter(diag))) bad = 2;
    else if (n < 0) bad = 3;
    else if (lda < (n > 1 ? n : 1)) bad = 5;
    if (bad != 0) {
        *info = -bad;
        report(text, bad);
        return false;
    }
    return true;
}

// Unblocked inverse: column j of the inverse is −(1/a(j,j)) times the
// already inverted triangle applied to column j of A.
template <class T>
void invert_unblocked(const char* uplo, const char* diag, int n, T* a, int lda, int* info, const char* text) {
    if (!invert_args_ok(uplo, diag, n, lda, info, text)) return;
    const bool nounit = letter(diag) == 'N';
    auto ajj_of = [&](int j) {
        if (!nounit) return T(-1);
        T& d = elem(a, lda, j, j);
        d = Dense<T>::recip(d);
        return -d;
    };
    if (letter(uplo) == 'U') {
        for (int j = 0; j < n; ++j) {
            const T ajj = ajj_of(j);
            Dense<T>::trmv("Upper", diag, j, a, lda, &elem(a, lda, 0, j));
            Dense<T>::scal(j, ajj, &elem(a, lda, 0, j));
        }
    } else {
        for (int j = n - 1; j >= 0; --j) {
            const T ajj = ajj_of(j);
            if (j < n - 1) {
                Dense<T>::trmv("Lower", diag, n - 1 - j, &elem(a, lda, j + 1, j + 1), lda, &elem(a, lda, j + 1, j));
                Dense<T>::scal(n - 1 - j, ajj, &elem(a, lda, j + 1, j));
            }
        }
    }
}

// Blocked inverse. `unblocked` is the exported kernel (f07tjzn_/f07twzn_),
// `tuning` the name of the routine's row in the tuning table.
template <class T, class Unblocked>
void invert_full(const char* uplo, const char* diag, int n, T* a, int lda, int* info, const char* text,
                 const char* tuning, Unblocked unblocked) {
    if (!invert_args_ok(uplo, diag, n, lda, info, text)) return;
    if (n == 0) return;
    if (letter(diag) == 'N') {
        *info = first_zero_diagonal(n, a, lda);
        if (*info != 0) return;
    }
    int nb = 0;
    const int ispec = 1, read = 0;
    f07zazn_(&ispec, tuning, &nb, &read, 7);
    if (nb <= 1 || nb >= n) {
        unblocked(uplo, diag, &n, a, &lda, info, 1, 1);
        return;
    }
    if (letter(uplo) == 'U') {
        for (int j = 0; j < n; j += nb) {
            const int jb = nb < n - j ? nb : n - j;
            Dense<T>::trmm("Upper", diag, j, jb, a, lda, &elem(a, lda, 0, j), lda);
            Dense<T>::trsm("Right", "Upper", "No transpose", diag, j, jb, T(-1), &elem(a, lda, j, j), lda,
                           &elem(a, lda, 0, j), lda, 5);
            unblocked("Upper", diag, &jb, &elem(a, lda, j, j), &lda, info, 1, 1);
        }
    } else {
        for (int j = ((n - 1) / nb) * nb; j >= 0; j -= nb) {
            const int jb = nb < n - j ? nb : n - j;
            if (j + jb < n) {
                const int rest = n - j - jb;
                Dense<T>::trmm("Lower", diag, rest, jb, &elem(a, lda, j + jb, j + jb), lda, &elem(a, lda, j + jb, j),
                               lda);
                Dense<T>::trsm("Right", "Lower", "No transpose", diag, rest, jb, T(-1), &elem(a, lda, j, j), lda,
                               &elem(a, lda, j + jb, j), lda, 5);
            }
            unblocked("Lower", diag, &jb, &elem(a, lda, j, j), &lda, info, 1, 1);
        }
    }
}

// Inverse of a packed triangle in place (the published TPTRI algorithm): the
// diagonal is scanned at its packed positions before the empty-order return;
// positions are 64-bit, so orders beyond 46340 do not wrap.
template <class T>
void invert_packed(const char* uplo, const char* diag, int n, T* ap, int* info, const char* text) {
    *info = 0;
    int bad = 0;
    if (!valid_uplo(letter(uplo))) bad = 1;
    else if (!valid_diag(letter(diag))) bad = 2;
    else if (n < 0) bad = 3;
    if (bad != 0) {
        *info = -bad;
        report(text, bad);
        return;
    }
    const bool upper = letter(uplo) == 'U', nounit = letter(diag) == 'N';
    if (nounit) {
        const Packed<T> p{ap, upper, n};
        for (int j = 0; j < n; ++j)
            if (is_zero(p.diag(j))) {
                *info = j + 1;
                return;
            }
    }
    if (n == 0) return;
    auto ajj_of = [&](idx pos) {
        if (!nounit) return T(-1);
        ap[pos] = Dense<T>::recip(ap[pos]);
        return -ap[pos];
    };
    if (upper) {
        idx jc = 0;  // start of column j
        for (int j = 0; j < n; ++j) {
            const T ajj = ajj_of(jc + j);
            Dense<T>::tpmv("Upper", diag, j, ap, ap + jc);
            Dense<T>::scal(j, ajj, ap + jc);
            jc += j + 1;
        }
    } else {
        idx jc = static_cast<idx>(n) * (n + 1) / 2 - 1, jclast = 0;  // diagonal of column j
        for (int j = n - 1; j >= 0; --j) {
            const T ajj = ajj_of(jc);
            if (j < n - 1) {
                Dense<T>::tpmv("Lower", diag, n - 1 - j, ap + jclast, ap + jc + 1);
                Dense<T>::scal(n - 1 - j, ajj, ap + jc + 1);
            }
            jclast = jc;
            jc -= n - j + 1;
        }
    }
}

}  // namespace qv::tri
