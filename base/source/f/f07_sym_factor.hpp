// Diagonal pivoting (Bunch-Kaufman) factorisation: the unblocked
// factorisation (full and packed storage), the panel that factorises NB
// columns against a workspace and defers their update of the rest, and the
// blocked driver.
//
// Indices in this file are 1-based, as the factor form and IPIV are; A(i, j)
// is element (i, j) of the caller's array. The pivot tests are written with
// >= throughout and pair their products as (COLMAX/ROWMAX)·(ALPHA·COLMAX);
// since the pivots follow from comparing computed values, their order and
// the order of the two subtractions in the 2 by 2 updates are fixed.
#pragma once
#include <utility>

#include "f/f07_sym_common.hpp"

namespace qv::sym {

// Storage of a symmetric triangle seen with 1-based indices: full storage
// (a column-major array, also the panel's workspace) and packed 'U' and 'L'
// (columns one after the other, positions in 64 bits). Each column's part
// in the triangle is contiguous, so the engines take a pointer to element
// (i, j) and walk down the column; product() is the symmetric product with
// the triangle that begins at (first, first).
template <class T>
struct FullLayout {
    T* a;
    idx ld;
    static constexpr bool packed = false;
    T* at(idx i, idx j) const { return a + (i - 1) + (j - 1) * ld; }
    T& operator()(idx i, idx j) const { return *at(i, j); }
    // y := -A(1:m, 1:m)·x ('U'), y := -A(k+1:n, k+1:n)·x ('L', m = n-k).
    template <class O>
    void product(char uplo, idx first, int m, const T* x, T* y) const {
        O::symv_neg(uplo, m, at(first, first), static_cast<int>(ld), x, y);
    }
};

template <class T>
struct PackedLayout {
    T* ap;
    idx n;
    bool upper;
    static constexpr bool packed = true;
    T* at(idx i, idx j) const { return ap + ((upper ? pos_upper(i, j) : pos_lower(n, i, j)) - 1); }
    T& operator()(idx i, idx j) const { return *at(i, j); }
    template <class O>
    void product(char uplo, idx first, int m, const T* x, T* y) const {
        O::spmv_neg(uplo, m, at(first, first), x, y);
    }
};

template <class T>
using View = FullLayout<T>;

// The larger of m and v as the searches keep it: v replaces m when it is
// larger or m is a NaN.
inline double keep_max(double m, double v) { return (v > m || std::isnan(m)) ? v : m; }

// The 2 by 2 elimination of the unblocked routine on the columns of one
// block: 'U' updates rows and columns 1..k-2 with columns k-1 and k, 'L'
// rows and columns k+2..n with columns k and k+1. The column-k term is
// subtracted first.
template <class T, bool H, class L>
void update2_upper(const L& A, int k) {
    if constexpr (H) {
        const T& off = A(k - 1, k);
        const double ore = off.real(), oim = off.imag();
        const double d = f06bnfn_(&ore, &oim);
        const double r22 = real(A(k - 1, k - 1)) / d, r11 = real(A(k, k)) / d;
        const double tt = 1.0 / (r11 * r22 - 1.0);
        const T d12 = divide(off, T(d, 0.0));
        const double dr = tt / d;
        for (int j = k - 2; j >= 1; --j) {
            const T wkm1 = rmul(dr, T(rmul(r11, A(j, k - 1)) - mulc(d12, A(j, k))));
            const T wk = rmul(dr, T(rmul(r22, A(j, k)) - mul(d12, A(j, k - 1))));
            T* cj = A.at(1, j);
            const T* ck = A.at(1, k);
            const T* ck1 = A.at(1, k - 1);
            const T cwk = conj(wk), cwkm1 = conj(wkm1);
            // Columns j, k-1 and k (k, k+1) are distinct: no dependence.
#pragma omp simd
            for (int i = 0; i < j; ++i) cj[i] = (cj[i] - mul(ck[i], cwk)) - mul(ck1[i], cwkm1);
            A(j, k) = wk;
            A(j, k - 1) = wkm1;
            A(j, j) = real_part(A(j, j));
        }
    } else {
        const T d12 = A(k - 1, k);
        const T d22 = divide(A(k - 1, k - 1), d12);
        const T d11 = divide(A(k, k), d12);
        const T t = recip(T(mul(d11, d22) - T(1)));
        const T dd = divide(t, d12);
        for (int j = k - 2; j >= 1; --j) {
            const T wkm1 = mul(dd, T(mul(d11, A(j, k - 1)) - A(j, k)));
            const T wk = mul(dd, T(mul(d22, A(j, k)) - A(j, k - 1)));
            T* cj = A.at(1, j);
            const T* ck = A.at(1, k);
            const T* ck1 = A.at(1, k - 1);
            // Columns j, k-1 and k (k, k+1) are distinct: no dependence.
#pragma omp simd
            for (int i = 0; i < j; ++i) cj[i] = (cj[i] - mul(ck[i], wk)) - mul(ck1[i], wkm1);
            A(j, k) = wk;
            A(j, k - 1) = wkm1;
        }
    }
}

template <class T, bool H, class L>
void update2_lower(const L& A, int n, int k) {
    if constexpr (H) {
        const T& off = A(k + 1, k);
        const double ore = off.real(), oim = off.imag();
        const double d = f06bnfn_(&ore, &oim);
        const double r11 = real(A(k + 1, k + 1)) / d, r22 = real(A(k, k)) / d;
        const double tt = 1.0 / (r11 * r22 - 1.0);
        const T d21 = divide(off, T(d, 0.0));
        const double dr = tt / d;
        for (int j = k + 2; j <= n; ++j) {
            const T wk = rmul(dr, T(rmul(r11, A(j, k)) - mul(d21, A(j, k + 1))));
            const T wkp1 = rmul(dr, T(rmul(r22, A(j, k + 1)) - mulc(d21, A(j, k))));
            T* cj = A.at(j, j);
            const T* ck = A.at(j, k);
            const T* ck1 = A.at(j, k + 1);
            const T cwk = conj(wk), cwkp1 = conj(wkp1);
            // Columns j, k-1 and k (k, k+1) are distinct: no dependence.
#pragma omp simd
            for (int i = 0; i <= n - j; ++i) cj[i] = (cj[i] - mul(ck[i], cwk)) - mul(ck1[i], cwkp1);
            A(j, k) = wk;
            A(j, k + 1) = wkp1;
            A(j, j) = real_part(A(j, j));
        }
    } else {
        const T d21 = A(k + 1, k);
        const T d11 = divide(A(k + 1, k + 1), d21);
        const T d22 = divide(A(k, k), d21);
        const T t = recip(T(mul(d11, d22) - T(1)));
        const T dd = divide(t, d21);
        for (int j = k + 2; j <= n; ++j) {
            const T wk = mul(dd, T(mul(d11, A(j, k)) - A(j, k + 1)));
            const T wkp1 = mul(dd, T(mul(d22, A(j, k + 1)) - A(j, k)));
            T* cj = A.at(j, j);
            const T* ck = A.at(j, k);
            const T* ck1 = A.at(j, k + 1);
            // Columns j, k-1 and k (k, k+1) are distinct: no dependence.
#pragma omp simd
            for (int i = 0; i <= n - j; ++i) cj[i] = (cj[i] - mul(ck[i], wk)) - mul(ck1[i], wkp1);
            A(j, k) = wk;
            A(j, k + 1) = wkp1;
        }
    }
}

// Unblocked factorisation of the order-n matrix; returns INFO (0 or the
// first column found zero in elimination order). No argument checks.
template <class T, bool H, class L>
int factor_unblocked(bool upper, int n, const L& A, int* ipiv) {
    using O = Ops<T, H>;
    const char ul = upper ? 'U' : 'L';
    // The full-storage routine also takes a NaN diagonal for a zero column;
    // the packed one only a zero M.
    auto zero_column = [](double m, double absakk) {
        if constexpr (L::packed) return m == 0.0;
        else return m == 0.0 || static_cast<bool>(x02eazn_(&absakk));
    };
    // The largest magnitude in row imax of the active part beyond the
    // column searched: the packed routine scans it with strict comparisons.
    auto row_search = [&](int imax, int from, int to) {
        double r = 0.0;
        if constexpr (L::packed) {
            for (int j = from; j <= to; ++j) {
                const double v = O::off_mag(A(imax, j));
                if (v > r) r = v;
            }
        } else {
            const int jmax = from - 1 + iamax(to - from + 1, A.at(imax, from), static_cast<int>(A.ld));
            r = O::off_mag(A(imax, jmax));
        }
        return r;
    };
    // Exchange A(j, kk) with A(kp, j) for j strictly between: conjugated as
    // they move in the Hermitian member, then A(kp, kk) conjugated in place.
    auto cross = [&](int kk, int kp, int lo, int hi) {
        if constexpr (H) {
            for (int j = lo; j <= hi; ++j) {
                const T t = conj(A(j, kk));
                A(j, kk) = conj(A(kp, j));
                A(kp, j) = t;
            }
            A(kp, kk) = conj(A(kp, kk));
        } else if constexpr (L::packed) {
            for (int j = lo; j <= hi; ++j) std::swap(A(j, kk), A(kp, j));
        } else {
            swap(hi - lo + 1, A.at(lo, kk), 1, A.at(kp, lo), static_cast<int>(A.ld));
        }
    };
    auto rank1 = [&](int m, const T& d, T* x, T* tri) {
        if constexpr (L::packed) O::rank1_packed(ul, m, d, x, tri);
        else O::rank1_full(ul, m, d, x, tri, static_cast<int>(A.ld));
    };
    int info = 0;
    if (upper) {
        int k = n;
        while (k >= 1) {
            int kstep = 1, kp = k;
            const double absakk = O::diag_mag(A(k, k));
            int imax = 0;
            double colmax = 0.0;
            if (k > 1) {
                imax = iamax(k - 1, A.at(1, k), 1);
                colmax = O::off_mag(A(imax, k));
            }
            double m = absakk;
            if (colmax > absakk || std::isnan(absakk)) m = colmax;
            if (zero_column(m, absakk)) {
                if (info == 0) info = k;
                kp = k;
                A(k, k) = O::diag(A(k, k));
            } else {
                if (absakk >= kAlpha * colmax) {
                    kp = k;
                } else {
                    double rowmax = row_search(imax, imax + 1, k);
                    if (imax > 1) {
                        const int jmax = iamax(imax - 1, A.at(1, imax), 1);
                        rowmax = keep_max(rowmax, O::off_mag(A(jmax, imax)));
                    }
                    if (absakk >= (colmax / rowmax) * (kAlpha * colmax)) kp = k;
                    else if (O::diag_mag(A(imax, imax)) >= kAlpha * rowmax) kp = imax;
                    else kp = imax, kstep = 2;
                }
                const int kk = k - kstep + 1;
                if (kp != kk) {
                    swap(kp - 1, A.at(1, kk), 1, A.at(1, kp), 1);
                    cross(kk, kp, kp + 1, kk - 1);
                    if constexpr (H) {
                        const double r1 = real(A(kk, kk));
                        A(kk, kk) = T(real(A(kp, kp)), 0.0);
                        A(kp, kp) = T(r1, 0.0);
                        if (kstep == 2) {
                            A(k, k) = real_part(A(k, k));
                            std::swap(A(k - 1, k), A(kp, k));
                        }
                    } else {
                        std::swap(A(kk, kk), A(kp, kp));
                        if (kstep == 2) std::swap(A(k - 1, k), A(kp, k));
                    }
                } else if constexpr (H) {
                    A(k, k) = real_part(A(k, k));
                    if (kstep == 2) A(k - 1, k - 1) = real_part(A(k - 1, k - 1));
                }
                if (kstep == 1) rank1(k - 1, A(k, k), A.at(1, k), A.at(1, 1));
                else if (k > 2) update2_upper<T, H>(A, k);
            }
            if (kstep == 1) ipiv[k - 1] = kp;
            else ipiv[k - 1] = ipiv[k - 2] = -kp;
            k -= kstep;
        }
    } else {
        int k = 1;
        while (k <= n) {
            int kstep = 1, kp = k;
            const double absakk = O::diag_mag(A(k, k));
            int imax = 0;
            double colmax = 0.0;
            if (k < n) {
                imax = k + iamax(n - k, A.at(k + 1, k), 1);
                colmax = O::off_mag(A(imax, k));
            }
            double m = absakk;
            if (colmax > absakk || std::isnan(absakk)) m = colmax;
            if (zero_column(m, absakk)) {
                if (info == 0) info = k;
                kp = k;
                A(k, k) = O::diag(A(k, k));
            } else {
                if (absakk >= kAlpha * colmax) {
                    kp = k;
                } else {
                    double rowmax = row_search(imax, k, imax - 1);
                    if (imax < n) {
                        const int jmax = imax + iamax(n - imax, A.at(imax + 1, imax), 1);
                        rowmax = keep_max(rowmax, O::off_mag(A(jmax, imax)));
                    }
                    if (absakk >= (colmax / rowmax) * (kAlpha * colmax)) kp = k;
                    else if (O::diag_mag(A(imax, imax)) >= kAlpha * rowmax) kp = imax;
                    else kp = imax, kstep = 2;
                }
                const int kk = k + kstep - 1;
                if (kp != kk) {
                    if (kp < n) swap(n - kp, A.at(kp + 1, kk), 1, A.at(kp + 1, kp), 1);
                    cross(kk, kp, kk + 1, kp - 1);
                    if constexpr (H) {
                        const double r1 = real(A(kk, kk));
                        A(kk, kk) = T(real(A(kp, kp)), 0.0);
                        A(kp, kp) = T(r1, 0.0);
                        if (kstep == 2) {
                            A(k, k) = real_part(A(k, k));
                            std::swap(A(k + 1, k), A(kp, k));
                        }
                    } else {
                        std::swap(A(kk, kk), A(kp, kp));
                        if (kstep == 2) std::swap(A(k + 1, k), A(kp, k));
                    }
                } else if constexpr (H) {
                    A(k, k) = real_part(A(k, k));
                    if (kstep == 2) A(k + 1, k + 1) = real_part(A(k + 1, k + 1));
                }
                if (kstep == 1) {
                    if (k < n) rank1(n - k, A(k, k), A.at(k + 1, k), A.at(k + 1, k + 1));
                } else if (k < n - 1) {
                    update2_lower<T, H>(A, n, k);
                }
            }
            if (kstep == 1) ipiv[k - 1] = kp;
            else ipiv[k - 1] = ipiv[k] = -kp;
            k += kstep;
        }
    }
    return info;
}

// The 2 by 2 multipliers the panel stores from the two updated columns u
// (the block's first column in W) and v (its second), rows lo..hi:
// 'U' has u = W(:, KW-1), v = W(:, KW) and stores columns K-1, K; 'L' has
// u = W(:, K), v = W(:, K+1) and stores columns K, K+1. e is the
// off-diagonal element, du the diagonal of u's column, dv that of v's.
template <class T, bool H>
void store2(bool upper, const T* u, const T* v, T e, T du, T dv, T* au, T* av, int lo, int hi) {
    if constexpr (H) {
        // 'U': D11 = dv / conj(e), D22 = du / e; 'L': D11 = dv / e, D22 = du / conj(e).
        const T d11 = upper ? divide(dv, conj(e)) : divide(dv, e);
        const T d22 = upper ? divide(du, e) : divide(du, conj(e));
        const double t = 1.0 / (real(mul(d11, d22)) - 1.0);
        const T f = divide(T(t, 0.0), e);
        // The block's first column takes f for 'U' and conj(f) for 'L'.
        const T fu = upper ? f : conj(f), fv = upper ? conj(f) : f;
        for (int j = lo; j <= hi; ++j) {
            au[j - 1] = mul(fu, T(mul(d11, u[j - 1]) - v[j - 1]));
            av[j - 1] = mul(fv, T(mul(d22, v[j - 1]) - u[j - 1]));
        }
    } else {
        const T d11 = divide(dv, e), d22 = divide(du, e);
        const T t = recip(T(mul(d11, d22) - T(1)));
        const T f = divide(t, e);
        (void)upper;
        for (int j = lo; j <= hi; ++j) {
            au[j - 1] = mul(f, T(mul(d11, u[j - 1]) - v[j - 1]));
            av[j - 1] = mul(f, T(mul(d22, v[j - 1]) - u[j - 1]));
        }
    }
}

// Panel: factorises nb or nb-1 columns of the order-n matrix (the last ones
// for 'U', the first for 'L') with the updated columns formed in W, then
// updates the rest of the matrix with them. Returns INFO in the panel's own
// numbering and the number of columns factorised in kb.
template <class T, bool H>
int factor_panel(bool upper, int n, int nb, int* kb, T* a, int lda, int* ipiv, T* w, int ldw) {
    using O = Ops<T, H>;
    const View<T> A{a, lda}, W{w, ldw};
    int info = 0;
    if (upper) {
        int k = n, kw = 0;
        for (;;) {
            kw = nb + k - n;
            if ((k <= n - nb + 1 && nb < n) || k < 1) break;
            int kstep = 1, kp = k;
            if constexpr (H) {
                copy(k - 1, A.at(1, k), 1, W.at(1, kw), 1);
                W(k, kw) = real_part(A(k, k));
            } else {
                copy(k, A.at(1, k), 1, W.at(1, kw), 1);
            }
            if (k < n) {
                gemv_sub('N', k, n - k, A.at(1, k + 1), lda, W.at(k, kw + 1), ldw, W.at(1, kw), 1);
                if constexpr (H) W(k, kw) = real_part(W(k, kw));
            }
            const double absakk = O::diag_mag(W(k, kw));
            int imax = 0;
            double colmax = 0.0;
            if (k > 1) {
                imax = iamax(k - 1, W.at(1, kw), 1);
                colmax = O::off_mag(W(imax, kw));
            }
            double m = absakk;
            if (colmax > absakk || std::isnan(absakk)) m = colmax;
            if (m == 0.0) {
                if (info == 0) info = k;
                kp = k;
                if constexpr (H) {
                    A(k, k) = real_part(W(k, kw));
                    copy(k - 1, W.at(1, kw), 1, A.at(1, k), 1);
                } else {
                    copy(k, W.at(1, kw), 1, A.at(1, k), 1);
                }
            } else {
                if (absakk >= kAlpha * colmax) {
                    kp = k;
                } else {
                    if constexpr (H) {
                        copy(imax - 1, A.at(1, imax), 1, W.at(1, kw - 1), 1);
                        W(imax, kw - 1) = real_part(A(imax, imax));
                        copy(k - imax, A.at(imax, imax + 1), lda, W.at(imax + 1, kw - 1), 1);
                        conjugate(k - imax, W.at(imax + 1, kw - 1), 1);
                    } else {
                        copy(imax, A.at(1, imax), 1, W.at(1, kw - 1), 1);
                        copy(k - imax, A.at(imax, imax + 1), lda, W.at(imax + 1, kw - 1), 1);
                    }
                    if (k < n) {
                        gemv_sub('N', k, n - k, A.at(1, k + 1), lda, W.at(imax, kw + 1), ldw, W.at(1, kw - 1), 1);
                        if constexpr (H) W(imax, kw - 1) = real_part(W(imax, kw - 1));
                    }
                    int jmax = imax + iamax(k - imax, W.at(imax + 1, kw - 1), 1);
                    double rowmax = O::off_mag(W(jmax, kw - 1));
                    if (imax > 1) {
                        jmax = iamax(imax - 1, W.at(1, kw - 1), 1);
                        rowmax = keep_max(rowmax, O::off_mag(W(jmax, kw - 1)));
                    }
                    if (absakk >= (colmax / rowmax) * (kAlpha * colmax)) {
                        kp = k;
                    } else if (O::diag_mag(W(imax, kw - 1)) >= kAlpha * rowmax) {
                        kp = imax;
                        copy(k, W.at(1, kw - 1), 1, W.at(1, kw), 1);
                    } else {
                        kp = imax, kstep = 2;
                    }
                }
                const int kk = k - kstep + 1, kkw = nb + kk - n;
                if (kp != kk) {
                    A(kp, kp) = O::diag(A(kk, kk));
                    copy(kk - 1 - kp, A.at(kp + 1, kk), 1, A.at(kp, kp + 1), lda);
                    if constexpr (H) conjugate(kk - 1 - kp, A.at(kp, kp + 1), lda);
                    if (kp > 1) copy(kp - 1, A.at(1, kk), 1, A.at(1, kp), 1);
                    if (k < n) swap(n - k, A.at(kk, k + 1), lda, A.at(kp, k + 1), lda);
                    swap(n - kk + 1, W.at(kk, kkw), ldw, W.at(kp, kkw), ldw);
                }
                if (kstep == 1) {
                    copy(k, W.at(1, kw), 1, A.at(1, k), 1);
                    if constexpr (H) {
                        if (k > 1) {
                            rscal(k - 1, 1.0 / real(A(k, k)), A.at(1, k), 1);
                            conjugate(k - 1, W.at(1, kw), 1);
                        }
                    } else {
                        O::scale_by_pivot(k - 1, A(k, k), A.at(1, k), 1);
                    }
                } else {
                    if (k > 2)
                        store2<T, H>(true, W.at(1, kw - 1), W.at(1, kw), W(k - 1, kw), W(k - 1, kw - 1), W(k, kw),
                                     A.at(1, k - 1), A.at(1, k), 1, k - 2);
                    A(k - 1, k - 1) = W(k - 1, kw - 1);
                    A(k - 1, k) = W(k - 1, kw);
                    A(k, k) = W(k, kw);
                    if constexpr (H) {
                        conjugate(k - 1, W.at(1, kw), 1);
                        conjugate(k - 2, W.at(1, kw - 1), 1);
                    }
                }
            }
            if (kstep == 1) ipiv[k - 1] = kp;
            else ipiv[k - 1] = ipiv[k - 2] = -kp;
            k -= kstep;
        }
        // A11 := A11 - U12·D·U12ᵀ = A11 - U12·Wᵀ, in blocks of nb columns.
        for (int j = ((k - 1) / nb) * nb + 1; j >= 1; j -= nb) {
            const int jb = nb < k - j + 1 ? nb : k - j + 1;
            for (int jj = j; jj <= j + jb - 1; ++jj) {
                if constexpr (H) A(jj, jj) = real_part(A(jj, jj));
                gemv_sub('N', jj - j + 1, n - k, A.at(j, k + 1), lda, W.at(jj, kw + 1), ldw, A.at(j, jj), 1);
                if constexpr (H) A(jj, jj) = real_part(A(jj, jj));
            }
            gemm_nt_sub(j - 1, jb, n - k, A.at(1, k + 1), lda, W.at(j, kw + 1), ldw, A.at(1, j), lda);
        }
        // Put the interchanges made after a column's elimination back out of
        // its multipliers, so they keep the row order of their own step.
        int j = k + 1;
        while (j <= n) {
            const int jj = j;
            int jp = ipiv[j - 1];
            if (jp < 0) jp = -jp, ++j;
            ++j;
            if (jp != jj && j <= n) swap(n - j + 1, A.at(jp, j), lda, A.at(jj, j), lda);
        }
        *kb = n - k;
    } else {
        int k = 1;
        for (;;) {
            if ((k >= nb && nb < n) || k > n) break;
            int kstep = 1, kp = k;
            if constexpr (H) {
                W(k, k) = real_part(A(k, k));
                if (k < n) copy(n - k, A.at(k + 1, k), 1, W.at(k + 1, k), 1);
            } else {
                copy(n - k + 1, A.at(k, k), 1, W.at(k, k), 1);
            }
            gemv_sub('N', n - k + 1, k - 1, A.at(k, 1), lda, W.at(k, 1), ldw, W.at(k, k), 1);
            if constexpr (H) W(k, k) = real_part(W(k, k));
            const double absakk = O::diag_mag(W(k, k));
            int imax = 0;
            double colmax = 0.0;
            if (k < n) {
                imax = k + iamax(n - k, W.at(k + 1, k), 1);
                colmax = O::off_mag(W(imax, k));
            }
            double m = absakk;
            if (colmax > absakk || std::isnan(absakk)) m = colmax;
            if (m == 0.0) {
                if (info == 0) info = k;
                kp = k;
                if constexpr (H) {
                    A(k, k) = real_part(W(k, k));
                    if (k < n) copy(n - k, W.at(k + 1, k), 1, A.at(k + 1, k), 1);
                } else {
                    copy(n - k + 1, W.at(k, k), 1, A.at(k, k), 1);
                }
            } else {
                if (absakk >= kAlpha * colmax) {
                    kp = k;
                } else {
                    copy(imax - k, A.at(imax, k), lda, W.at(k, k + 1), 1);
                    if constexpr (H) {
                        conjugate(imax - k, W.at(k, k + 1), 1);
                        W(imax, k + 1) = real_part(A(imax, imax));
                        if (imax < n) copy(n - imax, A.at(imax + 1, imax), 1, W.at(imax + 1, k + 1), 1);
                    } else {
                        copy(n - imax + 1, A.at(imax, imax), 1, W.at(imax, k + 1), 1);
                    }
                    gemv_sub('N', n - k + 1, k - 1, A.at(k, 1), lda, W.at(imax, 1), ldw, W.at(k, k + 1), 1);
                    if constexpr (H) W(imax, k + 1) = real_part(W(imax, k + 1));
                    int jmax = k - 1 + iamax(imax - k, W.at(k, k + 1), 1);
                    double rowmax = O::off_mag(W(jmax, k + 1));
                    if (imax < n) {
                        jmax = imax + iamax(n - imax, W.at(imax + 1, k + 1), 1);
                        rowmax = keep_max(rowmax, O::off_mag(W(jmax, k + 1)));
                    }
                    if (absakk >= (colmax / rowmax) * (kAlpha * colmax)) {
                        kp = k;
                    } else if (O::diag_mag(W(imax, k + 1)) >= kAlpha * rowmax) {
                        kp = imax;
                        copy(n - k + 1, W.at(k, k + 1), 1, W.at(k, k), 1);
                    } else {
                        kp = imax, kstep = 2;
                    }
                }
                const int kk = k + kstep - 1;
                if (kp != kk) {
                    A(kp, kp) = O::diag(A(kk, kk));
                    copy(kp - kk - 1, A.at(kk + 1, kk), 1, A.at(kp, kk + 1), lda);
                    if constexpr (H) conjugate(kp - kk - 1, A.at(kp, kk + 1), lda);
                    if (kp < n) copy(n - kp, A.at(kp + 1, kk), 1, A.at(kp + 1, kp), 1);
                    if (k > 1) swap(k - 1, A.at(kk, 1), lda, A.at(kp, 1), lda);
                    swap(kk, W.at(kk, 1), ldw, W.at(kp, 1), ldw);
                }
                if (kstep == 1) {
                    copy(n - k + 1, W.at(k, k), 1, A.at(k, k), 1);
                    if (k < n) {
                        if constexpr (H) {
                            rscal(n - k, 1.0 / real(A(k, k)), A.at(k + 1, k), 1);
                            conjugate(n - k, W.at(k + 1, k), 1);
                        } else {
                            O::scale_by_pivot(n - k, A(k, k), A.at(k + 1, k), 1);
                        }
                    }
                } else {
                    if (k < n - 1)
                        store2<T, H>(false, W.at(1, k), W.at(1, k + 1), W(k + 1, k), W(k, k), W(k + 1, k + 1),
                                     A.at(1, k), A.at(1, k + 1), k + 2, n);
                    A(k, k) = W(k, k);
                    A(k + 1, k) = W(k + 1, k);
                    A(k + 1, k + 1) = W(k + 1, k + 1);
                    if constexpr (H) {
                        conjugate(n - k, W.at(k + 1, k), 1);
                        conjugate(n - k - 1, W.at(k + 2, k + 1), 1);
                    }
                }
            }
            if (kstep == 1) ipiv[k - 1] = kp;
            else ipiv[k - 1] = ipiv[k] = -kp;
            k += kstep;
        }
        // A22 := A22 - L21·D·L21ᵀ = A22 - L21·Wᵀ, in blocks of nb columns.
        for (int j = k; j <= n; j += nb) {
            const int jb = nb < n - j + 1 ? nb : n - j + 1;
            for (int jj = j; jj <= j + jb - 1; ++jj) {
                if constexpr (H) A(jj, jj) = real_part(A(jj, jj));
                gemv_sub('N', j + jb - jj, k - 1, A.at(jj, 1), lda, W.at(jj, 1), ldw, A.at(jj, jj), 1);
                if constexpr (H) A(jj, jj) = real_part(A(jj, jj));
            }
            if (j + jb <= n)
                gemm_nt_sub(n - j - jb + 1, jb, k - 1, A.at(j + jb, 1), lda, W.at(j, 1), ldw, A.at(j + jb, j), lda);
        }
        int j = k - 1;
        while (j >= 1) {
            const int jj = j;
            int jp = ipiv[j - 1];
            if (jp < 0) jp = -jp, --j;
            --j;
            if (jp != jj && j >= 1) swap(j, A.at(jp, 1), lda, A.at(jj, 1), lda);
        }
        *kb = k - 1;
    }
    return info;
}

// The routine codes and message names of a family.
template <class T, bool H>
struct FactorNames;
template <> struct FactorNames<double, false> {
    static constexpr const char* code = "F07MDFN";
    static constexpr const char* trf = "F07MDF/DSYTRF";
    static constexpr const char* tf2 = "F07MDZ/DSYTF2";
    static constexpr const char* sptrf = "F07PDF/DSPTRF";
};
template <> struct FactorNames<cplx, true> {
    static constexpr const char* code = "F07MRFN";
    static constexpr const char* trf = "F07MRF/ZHETRF";
    static constexpr const char* tf2 = "F07MRZ/ZHETF2";
    static constexpr const char* sptrf = "F07PRF/ZHPTRF";
};
template <> struct FactorNames<cplx, false> {
    static constexpr const char* code = "F07NRFN";
    static constexpr const char* trf = "F07NRF/ZSYTRF";
    static constexpr const char* tf2 = "F07NRZ/ZSYTF2";
    static constexpr const char* sptrf = "F07QRF/ZSPTRF";
};

inline int tuning(int ispec, const char* code) {
    const int set = 0;
    int v = 0;
    f07zazn_(&ispec, code, &v, &set, 7);
    return v;
}

// WORK(1) := the optimal length; formed in 64 bits, a length beyond the
// 32-bit range is stored as its exact double rather than through the
// conversion that reports it as -1.
template <class T>
void put_lwork64(T* work, long long v) {
    if (v <= 2147483647LL) put_lwork(work, static_cast<int>(v));
    else if constexpr (is_complex_v<T>) *work = T(static_cast<double>(v), 0.0);
    else *work = static_cast<double>(v);
}

// The unblocked engine: checks, then the factorisation.
template <class T, bool H>
void sytf2(const char* uplo, const int* n, T* a, const int* lda, int* ipiv, int* info) {
    const char* name = FactorNames<T, H>::tf2;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*lda < max1(*n)) return report(info, name, 4);
    if (*n == 0) return;
    *info = factor_unblocked<T, H>(sel::is_upper(uplo), *n, View<T>{a, *lda}, ipiv);
}

template <class T, bool H>
void lasyf(const char* uplo, const int* n, const int* nb, int* kb, T* a, const int* lda, int* ipiv, T* w,
           const int* ldw, int* info) {
    *info = factor_panel<T, H>(sel::is_upper(uplo), *n, *nb, kb, a, *lda, ipiv, w, *ldw);
}

// The packed engine: checks, then the unblocked factorisation in place.
template <class T, bool H>
void sptrf(const char* uplo, const int* n, T* ap, int* ipiv, int* info) {
    const char* name = FactorNames<T, H>::sptrf;
    *info = 0;
    if (!sel::valid_uplo(uplo)) return report(info, name, 1);
    if (*n < 0) return report(info, name, 2);
    if (*n == 0) return;
    const bool upper = sel::is_upper(uplo);
    *info = factor_unblocked<T, H>(upper, *n, PackedLayout<T>{ap, *n, upper}, ipiv);
}

// The blocked driver: checks, block size from the tuning table, then the
// sweep of panels and the unblocked finish.
template <class T, bool H>
void sytrf(const char* uplo, const int* pn, T* a, const int* plda, int* ipiv, T* work, const int* lwork, int* info) {
    using N = FactorNames<T, H>;
    *info = 0;
    const bool query = *lwork == -1;
    if (!sel::valid_uplo(uplo)) return report(info, N::trf, 1);
    if (*pn < 0) return report(info, N::trf, 2);
    if (*plda < max1(*pn)) return report(info, N::trf, 4);
    if (*lwork < 1 && !query) return report(info, N::trf, 7);
    const int n = *pn, lda = *plda;
    int nb = tuning(1, N::code);
    long long lwkopt = static_cast<long long>(n) * nb;
    if (lwkopt < 1) lwkopt = 1;
    put_lwork64(work, lwkopt);
    if (query) return;
    int nbmin = 2;
    if (nb > 1 && nb < n) {
        if (*lwork < static_cast<long long>(n) * nb) {
            nb = *lwork / n;
            if (nb < 1) nb = 1;
            const int m2 = tuning(2, N::code);
            nbmin = m2 > 2 ? m2 : 2;
        }
    }
    if (nb < nbmin) nb = n;
    const bool upper = sel::is_upper(uplo);
    if (upper) {
        int k = n;
        while (k > 0) {
            int kb = 0, iinfo = 0;
            if (k > nb) {
                iinfo = factor_panel<T, H>(true, k, nb, &kb, a, lda, ipiv, work, n);
            } else {
                iinfo = factor_unblocked<T, H>(true, k, View<T>{a, lda}, ipiv);
                kb = k;
            }
            if (*info == 0 && iinfo > 0) *info = iinfo;
            k -= kb;
        }
    } else {
        const View<T> A{a, lda};
        int k = 1;
        while (k <= n) {
            int kb = 0, iinfo = 0;
            if (k <= n - nb) {
                iinfo = factor_panel<T, H>(false, n - k + 1, nb, &kb, A.at(k, k), lda, ipiv + k - 1, work, n);
            } else {
                iinfo = factor_unblocked<T, H>(false, n - k + 1, View<T>{A.at(k, k), lda}, ipiv + k - 1);
                kb = n - k + 1;
            }
            if (*info == 0 && iinfo > 0) *info = iinfo + k - 1;
            for (int j = k; j <= k + kb - 1; ++j) ipiv[j - 1] = ipiv[j - 1] > 0 ? ipiv[j - 1] + k - 1 : ipiv[j - 1] - k + 1;
            k += kb;
        }
    }
    put_lwork64(work, lwkopt);
}

}  // namespace qv::sym
