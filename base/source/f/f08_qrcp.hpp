// QR factorisation with column pivoting (the published GEQPF, GEQP3, LAQP2
// and LAQPS algorithms), one template for the real and the complex routines.
// Columns with JPVT(j) ≠ 0 are moved to the front and factorised first
// without pivoting; the free columns are then chosen by largest partial norm.
// The partial norms vn1 are downdated after each reflector; vn2 keeps the
// norm at the last recomputation, and a downdate that has lost too much
// relative accuracy (ratio below tol3z = sqrt(ε)) triggers a recomputation.
#pragma once
#include <algorithm>
#include <cmath>

#include "f/f08_qr_lq.hpp"
#include "qorvex/f08_qrcp.h"

namespace qv::qr {

// sqrt(2⁻⁵³), below which a downdated norm is recomputed.
inline double tol3z() { return std::sqrt(x02ajfn_()); }

inline int largest(int n, const double* x) {
    const int one = 1;
    return vendor::idamax(&n, x, &one);
}

template <class T>
inline void swap_vec(int n, T* x, int incx, T* y, int incy) {
    if constexpr (is_complex_v<T>) vendor::zswap(&n, x, &incx, y, &incy);
    else vendor::dswap(&n, x, &incx, y, &incy);
}

// Pivot choice for step i (1-based position i among columns i..n of `a`):
// the first column of largest partial norm is exchanged with column i.
template <class T>
void choose_pivot(int m, int n, int i, T* a, int lda, int* jpvt, double* vn1, double* vn2) {
    const int pvt = (i - 1) + largest(n - i + 1, &vn1[i - 1]);
    if (pvt != i) {
        swap_vec(m, at(a, lda, 0, pvt - 1), 1, at(a, lda, 0, i - 1), 1);
        std::swap(jpvt[pvt - 1], jpvt[i - 1]);
        vn1[pvt - 1] = vn1[i - 1];
        vn2[pvt - 1] = vn2[i - 1];
    }
}

// The fraction of column j's partial norm that survives removing the element
// e of row r: (1+t)(1−t) (`product`) or 1 − t², t = |e| / vn1(j), clipped
// at 0 (a NaN gives 0).
inline double surviving(double e, double vn1, bool product) {
    const double t = e / vn1;
    double s = product ? (1.0 + t) * (1.0 - t) : 1.0 - t * t;
    return s > 0.0 ? s : 0.0;
}

// Downdates the norms of columns first..n (1-based, of a) after row r was
// split off, recomputing at once those whose estimate is no longer reliable.
template <class T>
void downdate_now(int m, int n, int first, int r, T* a, int lda, double* vn1, double* vn2, bool product) {
    const double tol = tol3z();
    for (int j = first; j <= n; ++j) {
        if (vn1[j - 1] == 0.0) continue;
        const double temp = surviving(std::abs(*at(a, lda, r - 1, j - 1)), vn1[j - 1], product);
        const double ratio = vn1[j - 1] / vn2[j - 1];
        if (ratio * ratio * temp <= tol) {
            vn1[j - 1] = r < m ? Blas<T>::nrm2(m - r, at(a, lda, r, j - 1), 1) : 0.0;
            vn2[j - 1] = vn1[j - 1];
        } else {
            vn1[j - 1] *= std::sqrt(temp);
        }
    }
}

// Moves the columns with JPVT(j) ≠ 0 to the front, in their order; every
// JPVT(j) becomes the column's original index. Returns their number.
template <class T>
int move_fixed(int m, int n, T* a, int lda, int* jpvt) {
    int f = 1;
    for (int j = 1; j <= n; ++j) {
        if (jpvt[j - 1] != 0) {
            if (j != f) {
                swap_vec(m, at(a, lda, 0, j - 1), 1, at(a, lda, 0, f - 1), 1);
                jpvt[j - 1] = jpvt[f - 1];
                jpvt[f - 1] = j;
            } else {
                jpvt[j - 1] = j;
            }
            ++f;
        } else {
            jpvt[j - 1] = j;
        }
    }
    return f - 1;
}

// One reflector for column i, row r (both 1-based), annihilating A(r+1:m, i).
template <class T>
void reflect_column(int m, int r, int i, T* a, int lda, T* tau) {
    generate(m - r + 1, at(a, lda, r - 1, i - 1), at(a, lda, std::min(r + 1, m) - 1, i - 1), 1, tau);
}

// GEQPF: vn1, vn2 of n doubles, work of n elements for the reflector.
template <class T>
void qp_unblocked(int m, int n, T* a, int lda, int* jpvt, T* tau, double* vn1, double* vn2, T* work, int* info,
                  const char* name, const char* qr2_name, const char* apply2_name) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    if (report(bad, name, info)) return;
    const int mn = std::min(m, n);
    const int nf = move_fixed(m, n, a, lda, jpvt);
    int iinfo = 0;
    if (nf > 0) {
        const int ma = std::min(nf, m);
        qr_unblocked(m, ma, a, lda, tau, work, &iinfo, qr2_name);
        if (ma < n)
            qr_multiply_unblocked("Left", Blas<T>::ct, m, n - ma, ma, a, lda, tau, at(a, lda, 0, ma), lda, work,
                                  &iinfo, apply2_name);
    }
    if (nf >= mn) return;
    for (int j = nf + 1; j <= n; ++j) {
        vn1[j - 1] = Blas<T>::nrm2(m - nf, at(a, lda, nf, j - 1), 1);
        vn2[j - 1] = vn1[j - 1];
    }
    for (int i = nf + 1; i <= mn; ++i) {
        choose_pivot(m, n, i, a, lda, jpvt, vn1, vn2);
        reflect_column(m, i, i, a, lda, &tau[i - 1]);
        if (i < n) {
            T* aii = at(a, lda, i - 1, i - 1);
            const T kept = *aii;
            *aii = T(1.0);
            apply("Left", m - i + 1, n - i, aii, 1, conj(tau[i - 1]), at(a, lda, i - 1, i), lda, work);
            *aii = kept;
        }
        downdate_now(m, n, i + 1, i, a, lda, vn1, vn2, true);
    }
}

// LAQP2: the unblocked step on columns 1..n of a (rows offset+1..m reduced).
template <class T>
void qp_step(int m, int n, int offset, T* a, int lda, int* jpvt, T* tau, double* vn1, double* vn2, T* work) {
    const int mn = std::min(m - offset, n);
    for (int i = 1; i <= mn; ++i) {
        const int r = offset + i;
        choose_pivot(m, n, i, a, lda, jpvt, vn1, vn2);
        reflect_column(m, r, i, a, lda, &tau[i - 1]);
        if (i < n) {
            T* ari = at(a, lda, r - 1, i - 1);
            const T kept = *ari;
            *ari = T(1.0);
            apply("Left", m - r + 1, n - i, ari, 1, conj(tau[i - 1]), at(a, lda, r - 1, i), lda, work);
            *ari = kept;
        }
        downdate_now(m, n, i + 1, r, a, lda, vn1, vn2, false);
    }
}

// LAQPS: factorises up to nb columns of a by a panel whose updates gather in
// f (ldf rows) and reach the trailing matrix in one product at the end; the
// panel ends early when a norm needs recomputation. Returns the columns done.
template <class T>
int qp_panel(int m, int n, int offset, int nb, T* a, int lda, int* jpvt, T* tau, double* vn1, double* vn2, T* auxv,
             T* f, int ldf) {
    using B = Blas<T>;
    constexpr bool cplx = is_complex_v<T>;
    const double tol = tol3z();
    const int lastrk = std::min(m, n + offset);
    int head = 0, k = 0;
    auto A = [&](int i, int j) { return at(a, lda, i - 1, j - 1); };
    auto F = [&](int i, int j) { return at(f, ldf, i - 1, j - 1); };
    while (k < nb && head == 0) {
        ++k;
        const int rk = offset + k;
        const int pvt = (k - 1) + largest(n - k + 1, &vn1[k - 1]);
        if (pvt != k) {
            swap_vec(m, A(1, pvt), 1, A(1, k), 1);
            swap_vec(k - 1, F(pvt, 1), ldf, F(k, 1), ldf);
            std::swap(jpvt[pvt - 1], jpvt[k - 1]);
            vn1[pvt - 1] = vn1[k - 1];
            vn2[pvt - 1] = vn2[k - 1];
        }
        if (k > 1) {
            B::conjugate(k - 1, F(k, 1), ldf);
            B::gemv("No transpose", m - rk + 1, k - 1, T(-1.0), A(rk, 1), lda, F(k, 1), ldf, T(1.0), A(rk, k), 1);
            B::conjugate(k - 1, F(k, 1), ldf);
        }
        reflect_column(m, rk, k, a, lda, &tau[k - 1]);
        const T akk = *A(rk, k);
        *A(rk, k) = T(1.0);
        if (k < n)
            B::gemv(B::ct, m - rk + 1, n - k, tau[k - 1], A(rk, k + 1), lda, A(rk, k), 1, T(0.0), F(k + 1, k), 1);
        for (int j = 1; j <= k; ++j) *F(j, k) = T(0);
        if (k > 1) {
            B::gemv(B::ct, m - rk + 1, k - 1, neg(tau[k - 1]), A(rk, 1), lda, A(rk, k), 1, T(0.0), auxv, 1);
            B::gemv("No transpose", n, k - 1, T(1.0), F(1, 1), ldf, auxv, 1, T(1.0), F(1, k), 1);
        }
        if (k < n) {
            if constexpr (cplx)
                B::gemm("No transpose", B::ct, 1, n - k, k, T(-1.0), A(rk, 1), lda, F(k + 1, 1), ldf, A(rk, k + 1),
                        lda);
            else
                B::gemv("No transpose", n - k, k, T(-1.0), F(k + 1, 1), ldf, A(rk, 1), lda, T(1.0), A(rk, k + 1),
                        lda);
        }
        if (rk < lastrk) {
            for (int j = k + 1; j <= n; ++j) {
                if (vn1[j - 1] == 0.0) continue;
                const double temp = surviving(std::abs(*A(rk, j)), vn1[j - 1], true);
                const double ratio = vn1[j - 1] / vn2[j - 1];
                if (ratio * ratio * temp <= tol) {
                    vn2[j - 1] = static_cast<double>(head);
                    head = j;
                } else {
                    vn1[j - 1] *= std::sqrt(temp);
                }
            }
        }
        *A(rk, k) = akk;
    }
    const int kb = k;
    const int rk = offset + kb;
    if (kb < std::min(n, m - offset))
        B::gemm("No transpose", B::ct, m - rk, n - kb, kb, T(-1.0), A(rk + 1, 1), lda, F(kb + 1, 1), ldf,
                A(rk + 1, kb + 1), lda);
    while (head > 0) {
        const int next = static_cast<int>(std::lround(vn2[head - 1]));
        vn1[head - 1] = B::nrm2(m - rk, A(rk + 1, head), 1);
        vn2[head - 1] = vn1[head - 1];
        head = next;
    }
    return kb;
}

// The names of one blocked family.
struct QpNames {
    const char* code;  // tuning row, "F08AEFN"
    const char* name;  // "F08BFF/DGEQP3"
};

// GEQP3. Real WORK: vn1, vn2 (2n), then auxv and F; complex: vn1, vn2 in
// rwork, auxv and F in WORK.
template <class T>
void qp_blocked(int m, int n, T* a, int lda, int* jpvt, T* tau, T* work, int lwork, double* rwork, int* info,
                const QpNames& nm) {
    constexpr bool cplx = is_complex_v<T>;
    const int extra = cplx ? 0 : 2;  // the norms' share of WORK, in units of n
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    const int minmn = std::min(m, n);
    long long iws = 1, lwkopt = 1;
    if (bad == 0) {
        if (minmn > 0) {
            iws = static_cast<long long>(extra) * n + n + 1;
            const int nb = tuning(1, nm.code);
            lwkopt = static_cast<long long>(extra) * n + static_cast<long long>(n + 1) * nb;
        }
        put_size(work, lwkopt);
        if (lwork < iws && lwork != -1) bad = 8;
    }
    if (report(bad, nm.name, info)) return;
    if (lwork == -1 || minmn == 0) return;
    const int nf = move_fixed(m, n, a, lda, jpvt);
    int iinfo = 0;
    if (nf > 0) {
        const int na = std::min(m, nf);
        if constexpr (cplx) f08asfn_(&m, &na, a, &lda, tau, work, &lwork, &iinfo);
        else f08aefn_(&m, &na, a, &lda, tau, work, &lwork, &iinfo);
        iws = std::max(iws, static_cast<long long>(real(work[0])));
        if (na < n) {
            const int nr = n - na;
            if constexpr (cplx)
                f08aufn_("Left", "Conjugate Transpose", &m, &nr, &na, a, &lda, tau, at(a, lda, 0, na), &lda, work,
                         &lwork, &iinfo, 4, 19);
            else
                f08agfn_("Left", "Transpose", &m, &nr, &na, a, &lda, tau, at(a, lda, 0, na), &lda, work, &lwork,
                         &iinfo, 4, 9);
            iws = std::max(iws, static_cast<long long>(real(work[0])));
        }
    }
    if (nf < minmn) {
        const int sm = m - nf, sn = n - nf, sminmn = minmn - nf;
        int nb = tuning(1, nm.code), nbmin = 2, nx = 0;
        if (nb > 1 && nb < sminmn) {
            nx = std::max(0, tuning(3, nm.code));
            if (nx < sminmn) {
                const long long minws = static_cast<long long>(extra) * sn + static_cast<long long>(sn + 1) * nb;
                iws = std::max(iws, minws);
                if (lwork < minws) {
                    nb = static_cast<int>((lwork - static_cast<long long>(extra) * sn) / (sn + 1));
                    nbmin = std::max(2, tuning(2, nm.code));
                }
            }
        }
        double* vn1 = cplx ? rwork : reinterpret_cast<double*>(work);
        double* vn2 = vn1 + n;
        T* rest = cplx ? work : work + 2 * static_cast<idx>(n);  // auxv, then F
        for (int j = nf + 1; j <= n; ++j) {
            vn1[j - 1] = Blas<T>::nrm2(sm, at(a, lda, nf, j - 1), 1);
            vn2[j - 1] = vn1[j - 1];
        }
        int j = nf + 1;
        if (nb >= nbmin && nb < sminmn && nx < sminmn) {
            const int top = minmn - nx;
            while (j <= top) {
                const int jb = std::min(nb, top - j + 1);
                j += qp_panel(m, n - j + 1, j - 1, jb, at(a, lda, 0, j - 1), lda, &jpvt[j - 1], &tau[j - 1],
                              &vn1[j - 1], &vn2[j - 1], rest, rest + jb, n - j + 1);
            }
        }
        if (j <= minmn)
            qp_step(m, n - j + 1, j - 1, at(a, lda, 0, j - 1), lda, &jpvt[j - 1], &tau[j - 1], &vn1[j - 1],
                    &vn2[j - 1], rest);
    }
    put_size(work, iws);
}

}  // namespace qv::qr
