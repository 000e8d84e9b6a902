// The threaded QR family's serial parts, one template for the real and the
// complex routines: the shared kernels (left application with a transposed
// workspace, the triangular factor in sub-blocks), the plans, the panel
// factorisations of the parallel QR, and the serial blocked QR, generation
// and multiplication that the engines fall back on.
#pragma once
#include <algorithm>
#include <complex>
#include <cstddef>

#include "f/f08_qr_kernels.hpp"
#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f08_qr.h"
#include "qorvex/f08_qr_par.h"
#include "qv/field.hpp"

namespace qv::qr::par {

using cplx = std::complex<double>;
using ll = long long;

// ---- level-3 calls with every option open ----------------------------------
template <class T> struct L3;
template <> struct L3<double> {
    static void gemm(const char* ta, const char* tb, int m, int n, int k, double alpha, const double* a, int lda,
                     const double* b, int ldb, double beta, double* c, int ldc) {
        vendor::dgemm(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, 1, 1);
    }
    static void trmm(const char* sd, const char* ul, const char* tr, const char* dg, int m, int n, double alpha,
                     const double* a, int lda, double* b, int ldb) {
        vendor::dtrmm(sd, ul, tr, dg, &m, &n, &alpha, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
};
template <> struct L3<cplx> {
    static void gemm(const char* ta, const char* tb, int m, int n, int k, cplx alpha, const cplx* a, int lda,
                     const cplx* b, int ldb, cplx beta, cplx* c, int ldc) {
        vendor::zgemm(ta, tb, &m, &n, &k, &alpha, a, &lda, b, &ldb, &beta, c, &ldc, 1, 1);
    }
    static void trmm(const char* sd, const char* ul, const char* tr, const char* dg, int m, int n, cplx alpha,
                     const cplx* a, int lda, cplx* b, int ldb) {
        vendor::ztrmm(sd, ul, tr, dg, &m, &n, &alpha, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
};

// ---- the family's neighbours by element type --------------------------------
template <class T> struct Ops;
template <> struct Ops<double> {
    using T = double;
    static constexpr const char* mq_name = "F08AGF/DORMQR";
    static constexpr const char* gq_name = "F08AFF/DORGQR";
    static constexpr const char* qr_name = "F08AEF/DGEQRF";
    static constexpr const char* mq_tune = "F08AGFN";
    static constexpr const char* gq_tune = "F08AFFN";
    static constexpr const char* qr_tune = "F08AEFN";
    static void geqr2(int m, int n, T* a, int lda, T* tau, T* work) {
        int info = 0;
        f08aezn_(&m, &n, a, &lda, tau, work, &info);
    }
    static void org2r(int m, int n, int k, T* a, int lda, const T* tau, T* work) {
        int info = 0;
        f08afzn_(&m, &n, &k, a, &lda, tau, work, &info);
    }
    static void orm2r(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau, T* c,
                      int ldc, T* work, int* info) {
        f08agzn_(side, trans, &m, &n, &k, a, &lda, tau, c, &ldc, work, info, 1, 1);
    }
    static void larfg(int n, T* alpha, T* x, T* tau) {
        const int one = 1;
        f08aevn_(&n, alpha, x, &one, tau);
    }
};
template <> struct Ops<cplx> {
    using T = cplx;
    static constexpr const char* mq_name = "F08AUF/ZUNMQR";
    static constexpr const char* gq_name = "F08ATF/ZUNGQR";
    static constexpr const char* qr_name = "F08ASF/ZGEQRF";
    static constexpr const char* mq_tune = "F08AUFN";
    static constexpr const char* gq_tune = "F08ATFN";
    static constexpr const char* qr_tune = "F08ASFN";
    static void geqr2(int m, int n, T* a, int lda, T* tau, T* work) {
        int info = 0;
        f08aszn_(&m, &n, a, &lda, tau, work, &info);
    }
    static void org2r(int m, int n, int k, T* a, int lda, const T* tau, T* work) {
        int info = 0;
        f08atzn_(&m, &n, &k, a, &lda, tau, work, &info);
    }
    static void orm2r(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau, T* c,
                      int ldc, T* work, int* info) {
        f08auzn_(side, trans, &m, &n, &k, a, &lda, tau, c, &ldc, work, info, 1, 1);
    }
    static void larfg(int n, T* alpha, T* x, T* tau) {
        const int one = 1;
        f08asvn_(&n, alpha, x, &one, tau);
    }
};

// A tuning-table value (ISPEC 2 or 3) of the row named by the first five
// letters of name.
inline int tuning(int ispec, const char* name) {
    int v = 0;
    const int get = 0;
    f07zazn_(&ispec, name, &v, &get, 7);
    return v;
}

// True when every one of the n scalar factors is zero; a NaN counts as
// non-zero, and a complex factor is zero only when both its parts are. This
// is the test "the largest magnitude among them is 0.0" without a search
// that could pass over a NaN.
template <class T>
bool all_zero(const T* tau, ll n) {
    for (ll i = 0; i < n; ++i)
        if (!is_zero(tau[i])) return false;
    return true;
}

// The triangular factor of the block of ib reflectors at A(i, i) (0-based),
// n rows, by the column-by-column forward algorithm.
template <class T>
void larft(int n, int k, T* v, int ldv, const T* tau, T* t, int ldt) {
    form_t("Forward", "Columnwise", n, k, v, ldv, tau, t, ldt);
}

// ---- shared kernels ------------------------------------------------------

// C := op(H) C, H = I - V T Vᵀ (Vᴴ), with W = Vᵀ C held K by N so that C's
// first K rows are copied column by column. V1 (the top K by K block) is
// read as unit lower triangular: its diagonal and upper triangle are never
// touched, so another thread may rewrite them meanwhile.
template <class T>
void apply_left_t(const char* side, const char* trans, const char* direct, const char* storev, int m, int n, int k,
                  const T* v, int ldv, const T* t, int ldt, T* c, int ldc, T* w, int ldw) {
    if (m < 1 || n < 1 || k < 1) return;
    if (letter(storev) != 'C' || letter(direct) != 'F' || letter(side) != 'L') return;
    using M = L3<T>;
    const char* ct = Blas<T>::ct;
    const char tr[2] = {trans[0], '\0'};
    for (int j = 0; j < n; ++j) std::copy_n(at(c, ldc, 0, j), k, at(w, ldw, 0, j));
    M::trmm("Left", "Lower", ct, "Unit", k, n, T(1.0), v, ldv, w, ldw);
    if (m > k)
        M::gemm(ct, "No transpose", k, n, m - k, T(1.0), at(v, ldv, k, 0), ldv, at(c, ldc, k, 0), ldc, T(1.0), w,
                ldw);
    M::trmm("Left", "Upper", tr, "Non-unit", k, n, T(1.0), t, ldt, w, ldw);
    if (m > k)
        M::gemm("No transpose", "No transpose", m - k, n, k, T(-1.0), at(v, ldv, k, 0), ldv, w, ldw, T(1.0),
                at(c, ldc, k, 0), ldc);
    M::trmm("Left", "Lower", "No transpose", "Unit", k, n, T(1.0), v, ldv, w, ldw);
    for (int j = 0; j < n; ++j) {
        T* cj = at(c, ldc, 0, j);
        const T* wj = at(w, ldw, 0, j);
        for (int i = 0; i < k; ++i) cj[i] = cj[i] - wj[i];
    }
}

// The forward, columnwise factor T of the n by k block V (reflectors below
// the diagonal, anything on and above it), one product per sub-block of nbt
// columns. The upper triangles of V's diagonal sub-blocks are set to their
// explicit form while a sub-block's products are formed and put back after.
template <class T>
void factor_t_blocked(int n, int k, T* v, int ldv, const T* tau, T* t, int ldt, T* work, int nbt) {
    if (k < 1) return;
    nbt = std::max(1, nbt);
    const char* ct = Blas<T>::ct;
    for (int w = 0; w < k; w += nbt) {
        const int ib = std::min(nbt, k - w);
        if (all_zero(tau + w, ib)) {
            for (int j = w; j < w + ib; ++j)
                for (int r = 0; r <= j; ++r) *at(t, ldt, r, j) = T(0);
            continue;
        }
        for (int j = w; j < w + ib; ++j) {
            const int c = j - w;
            for (int r = 0; r <= c; ++r) *at(work, nbt, r, c) = *at(v, ldv, w + r, j);
            for (int r = w; r < j; ++r) *at(v, ldv, r, j) = T(0);
            *at(v, ldv, j, j) = T(1.0);
        }
        L3<T>::gemm(ct, "No transpose", w + ib, ib, n - w, T(1.0), at(v, ldv, w, 0), ldv, at(v, ldv, w, w), ldv,
                    T(0.0), at(t, ldt, 0, w), ldt);
        for (int j = w; j < w + ib; ++j) {
            const int c = j - w;
            Blas<T>::copy(c + 1, at(work, nbt, 0, c), 1, at(v, ldv, w, j), 1);
            if (j > 0) {
                Blas<T>::scal(j, neg(tau[j]), at(t, ldt, 0, j), 1);
            }
            *at(t, ldt, j, j) = tau[j];
            if (j > 0) Blas<T>::trmv("Upper", j, t, ldt, at(t, ldt, 0, j));
        }
        for (int j = w; j < w + ib; ++j)
            for (int r = j + 1; r < w + ib; ++r) *at(t, ldt, r, j) = T(0);
    }
}

// ---- plans ----------------------------------------------------------------

struct MqPlan {
    int par, nbc, nb, tblk, nbt, wtrans, nbs;
};
inline MqPlan mq_plan_real(bool left, int n, int nthr) {
    const int nb = left ? (n > 2000 ? 112 : (nthr > 2 ? 28 : 56)) : (n <= 1200 ? 56 : 112);
    return {1, nb, nb, 1, 8, 1, 32};
}
inline MqPlan mq_plan_cplx() { return {1, 512, 128, 0, 8, 1, 32}; }

struct GqPlan {
    int par, nb, tblk, nbt, wtrans, nbs;
};
inline GqPlan gq_plan_real(int n) { return {1, n > 2000 ? 112 : 28, 1, 8, 1, 32}; }
inline GqPlan gq_plan_cplx(int n, int nthr) { return {0, nthr <= 2 ? 256 : (n > 1200 ? 256 : 128), 0, 8, 1, 64}; }

struct StepPlan {
    int nthu, nb, xnum, xden, wtrans, twolev, nbj, nbk, tblk, nbt, nbi;
};
template <class T>
StepPlan step_plan(int nthr, int istep, int ncols, int nrem) {
    constexpr bool cx = is_complex_v<T>;
    const int p = std::min<ll>(nthr, (static_cast<ll>(ncols) + 39) / 40);
    int base;
    if (p <= 1) base = cx ? (ncols <= 500 ? 32 : (ncols <= 1000 ? 64 : 96)) : (ncols <= 500 ? 56 : 112);
    else if (istep == 1) base = cx ? 32 : 56;
    else if (ncols < 20LL * p) base = cx ? 16 : 28;
    else if (ncols < 60LL * p) base = cx ? 32 : 28;
    else if (ncols < 256LL * p) base = cx ? 64 : 56;
    else base = cx ? 96 : 112;
    StepPlan s{};
    s.nthu = p <= 1 ? 1 : p;
    s.nb = std::max(0, std::min({base, 128, nrem}));
    s.xnum = cx ? 6 : 9;
    s.xden = 6;
    s.wtrans = 1;
    s.twolev = 1;
    s.nbj = cx ? 64 : 56;
    s.nbk = cx ? 32 : 28;
    s.tblk = cx ? 0 : 1;
    s.nbt = cx ? 32 : 28;
    s.nbi = cx ? 32 : 28;
    return s;
}

// ---- panel kernels of the parallel factorisation --------------------------

// C := Hᵀ C (Hᴴ C), V explicit (zeros above the diagonal, ones on it).
template <class T>
void apply_explicit(int m, int n, int k, const T* v, int ldv, const T* t, int ldt, T* c, int ldc, T* w, int ldw) {
    if (m < 1 || n < 1 || k < 1) return;
    const char* ct = Blas<T>::ct;
    L3<T>::gemm(ct, "No transpose", k, n, m, T(1.0), v, ldv, c, ldc, T(0.0), w, ldw);
    L3<T>::trmm("Left", "Upper", ct, "Non-unit", k, n, T(1.0), t, ldt, w, ldw);
    L3<T>::gemm("No transpose", "No transpose", m, n, k, T(-1.0), v, ldv, w, ldw, T(1.0), c, ldc);
}

// The forward, columnwise factor of an explicitly held V.
template <class T>
void factor_explicit(int m, int k, const T* v, int ldv, const T* tau, T* t, int ldt) {
    if (k < 1) return;
    *at(t, ldt, 0, 0) = tau[0];
    for (int j = 1; j < k; ++j) {
        *at(t, ldt, j, j) = tau[j];
        Blas<T>::gemv(Blas<T>::ct, m - j, j, neg(tau[j]), at(v, ldv, j, 0), ldv, at(v, ldv, j, j), 1, T(0.0),
                      at(t, ldt, 0, j), 1);
        Blas<T>::trmv("Upper", j, t, ldt, at(t, ldt, 0, j));
    }
}

// MODE 'D': the k by k upper triangle of A into S and A made unit upper
// (zeros above the diagonal, ones on it); any other mode puts S back.
template <class T>
void move_r(const char* mode, int k, T* a, int lda, T* s, int lds) {
    const bool out = letter(mode) == 'D';
    for (int i = 0; i < k; ++i) {
        T* ai = at(a, lda, 0, i);
        T* si = at(s, lds, 0, i);
        if (out) {
            std::copy_n(ai, i + 1, si);
            std::fill_n(ai, i + 1, T(0));
            ai[i] = T(1.0);
        } else {
            std::copy_n(si, i + 1, ai);
        }
    }
}

// The coupling block T(0:j, j:j+d) := -T(0:j, 0:j) V(:, 0:j)ᵀ V(:, j:j+d) T(j:j+d, j:j+d).
template <class T>
void couple(int m, int j, int d, const T* a, int lda, T* t, int ldt) {
    L3<T>::gemm(Blas<T>::ct, "No transpose", j, d, m - j, T(-1.0), at(a, lda, j, 0), lda, at(a, lda, j, j), lda,
                T(0.0), at(t, ldt, 0, j), ldt);
    L3<T>::trmm("Left", "Upper", "No transpose", "Non-unit", j, d, T(1.0), t, ldt, at(t, ldt, 0, j), ldt);
    L3<T>::trmm("Right", "Upper", "No transpose", "Non-unit", j, d, T(1.0), at(t, ldt, j, j), ldt, at(t, ldt, 0, j),
                ldt);
}

// The inner level of the two-level panel: sub-blocks of nbk columns,
// factorised one column at a time; each column's part on and above the
// diagonal goes to S and V is left explicit.
template <class T>
void panel_inner(int m, int n, T* a, int lda, T* tau, T* work, T* t, int ldt, T* s, int lds, T* w2, int nbk) {
    nbk = std::max(1, nbk);
    int jp = 0, dp = 0;
    for (int j = 0; j < n; j += nbk) {
        const int d = std::min(nbk, n - j);
        if (dp > 0)
            apply_explicit(m - jp, n - j, dp, at(a, lda, jp, jp), lda, at(t, ldt, jp, jp), ldt, at(a, lda, jp, j),
                           lda, w2, dp);
        Ops<T>::geqr2(m - j, d, at(a, lda, j, j), lda, tau + j, work);
        for (int c = j; c < j + d; ++c) {
            T* ac = at(a, lda, 0, c);
            std::copy_n(ac, c + 1, at(s, lds, 0, c));
            std::fill_n(ac, c, T(0));
            ac[c] = T(1.0);
        }
        factor_explicit(m - j, d, at(a, lda, j, j), lda, tau + j, at(t, ldt, j, j), ldt);
        if (j > 0) couple(m, j, d, a, lda, t, ldt);
        jp = j;
        dp = d;
    }
}

// The outer level: sub-blocks of nbj columns, each factorised by the inner
// level; the rows above a sub-block go to S, and T is coupled as it grows.
template <class T>
void panel_outer(int m, int n, T* a, int lda, T* tau, T* work, T* t, int ldt, T* s, int lds, T* w2, int nbj,
                 int nbk) {
    nbj = std::max(1, nbj);
    int jp = 0, dp = 0;
    for (int j = 0; j < n; j += nbj) {
        const int d = std::min(nbj, n - j);
        if (dp > 0)
            apply_explicit(m - jp, n - j, dp, at(a, lda, jp, jp), lda, at(t, ldt, jp, jp), ldt, at(a, lda, jp, j),
                           lda, w2, dp);
        panel_inner(m - j, d, at(a, lda, j, j), lda, tau + j, work, at(t, ldt, j, j), ldt, at(s, lds, j, j), lds, w2,
                    nbk);
        for (int c = j; c < j + d; ++c) {
            T* ac = at(a, lda, 0, c);
            std::copy_n(ac, j, at(s, lds, 0, c));
            std::fill_n(ac, j, T(0));
        }
        if (j > 0) couple(m, j, d, a, lda, t, ldt);
        jp = j;
        dp = d;
    }
}

// One-level blocked panel: sub-blocks of nbi columns, each applied to the
// rest of the panel through its own factor (which the next overwrites).
template <class T>
void panel_one_level(int m, int n, T* a, int lda, T* tau, T* work, T* t, T* w2, int nbi, int nbt) {
    nbi = std::max(1, nbi);
    int f = 0, lp = 0;
    for (int e = 0; e < n; e += nbi) {
        const int l = std::min(nbi, n - e);
        if (lp > 0)
            apply_left_t("Left", Blas<T>::ct, "Forward", "Columnwise", m - f, n - e, lp, at(a, lda, f, f), lda, t, lp,
                         at(a, lda, f, e), lda, w2, lp);
        Ops<T>::geqr2(m - e, l, at(a, lda, e, e), lda, tau + e, work);
        lp = 0;
        if (n > e + l) {
            factor_t_blocked(m - e, l, at(a, lda, e, e), lda, tau + e, t, l, w2, nbt);
            lp = l;
            f = e;
        }
    }
}

// ---- serial paths -----------------------------------------------------------

// Unblocked QR, one reflector per column of the leading min(m, n).
template <class T>
void qr_plain(int m, int n, T* a, int lda, T* tau, T* work) {
    const int k = std::min(m, n);
    for (int i = 0; i < k; ++i) {
        T* aii = at(a, lda, i, i);
        Ops<T>::larfg(m - i, aii, at(a, lda, std::min(i + 1, m - 1), i), &tau[i]);
        if (is_zero(tau[i]) || i + 1 >= n) continue;
        const T kept = *aii;
        *aii = T(1.0);
        Blas<T>::gemv(Blas<T>::ct, m - i, n - i - 1, tau[i], at(a, lda, i, i + 1), lda, aii, 1, T(0.0), work, 1);
        Blas<T>::gerc(m - i, n - i - 1, T(-1.0), aii, 1, work, 1, at(a, lda, i, i + 1), lda);
        *aii = kept;
    }
}

// The published blocked QR with the block size nb.
template <class T>
void qr_blocked(int m, int n, T* a, int lda, T* tau, T* work, int lwork, int* info, int nb) {
    *info = 0;
    const int k = std::min(m, n);
    const ll nwb = static_cast<ll>(n) * nb;
    work[0] = T(k != 0 && nwb > 0 ? static_cast<double>(nwb) : 1.0);
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    else if (lwork < ((k == 0 || n <= 1) ? 1 : n) && lwork != -1) bad = 7;
    if (report(bad, Ops<T>::qr_name, info)) return;
    if (lwork == -1 || k == 0) return;
    int nbmin = 2, nx = 0, nbu = nb;
    const int ldwork = n;
    if (nb > 1 && nb < k) {
        nx = std::max(0, tuning(3, Ops<T>::qr_tune));
        if (nx < k && lwork < nwb) {
            nbu = lwork / n;
            nbmin = std::max(2, tuning(2, Ops<T>::qr_tune));
        }
    }
    int i = 0;
    if (nbu >= nbmin && nbu < k && nx < k) {
        for (; i < k - nx; i += nbu) {
            const int ib = std::min(k - i, nbu);
            Ops<T>::geqr2(m - i, ib, at(a, lda, i, i), lda, tau + i, work);
            if (i + ib < n) {
                larft(m - i, ib, at(a, lda, i, i), lda, tau + i, work, ldwork);
                apply_block("Left", Blas<T>::ct, "Forward", "Columnwise", m - i, n - i - ib, ib, at(a, lda, i, i), lda,
                            work, ldwork, at(a, lda, i, i + ib), lda, work + ib, ldwork);
            }
        }
    }
    if (i < k) Ops<T>::geqr2(m - i, n - i, at(a, lda, i, i), lda, tau + i, work);
    work[0] = T(nb > 1 && nb < k && nx < k ? static_cast<double>(nwb) : static_cast<double>(n));
}

// The published blocked multiplication by Q with blocks of min(64, nbs).
template <class T>
void mq_serial(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc,
               T* work, int lwork, int* info, int nbs) {
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    const bool left = sd == 'L', notran = tr == 'N';
    const int nq = left ? m : n;
    const int nw = (m == 0 || n == 0 || k == 0) ? 0 : (left ? n : m);
    int bad = multiply_checks<T>(sd, tr, m, n, k, lda, ldc, false);
    if (bad == 0 && lwork < std::max(1, nw) && lwork != -1) bad = 12;
    if (report(bad, Ops<T>::mq_name, info)) return;
    int nb = std::min(64, nbs);
    const ll opt = std::max<ll>(1, static_cast<ll>(nw) * nb);
    work[0] = T(static_cast<double>(opt));
    if (lwork == -1 || nw == 0) return;
    int nbmin = 2;
    if (nb > 1 && nb < k && lwork < static_cast<ll>(nw) * nb) {
        nb = lwork / nw;
        nbmin = std::max(2, tuning(2, Ops<T>::mq_tune));
    }
    if (nb < nbmin || nb >= k) {
        int iinfo = 0;
        Ops<T>::orm2r(side, trans, m, n, k, a, lda, tau, c, ldc, work, &iinfo);
    } else {
        T tl[65 * 64];
        const bool forward = (left && !notran) || (!left && notran);
        const int last = ((k - 1) / nb) * nb;
        for (int s = 0; s <= last; s += nb) {
            const int i = forward ? s : last - s;
            const int ib = std::min(nb, k - i);
            larft(nq - i, ib, at(a, lda, i, i), lda, tau + i, tl, 65);
            const int mi = left ? m - i : m, ni = left ? n : n - i;
            T* ci = left ? at(c, ldc, i, 0) : at(c, ldc, 0, i);
            apply_block(side, trans, "Forward", "Columnwise", mi, ni, ib, at(a, lda, i, i), lda, tl, 65, ci, ldc, work,
                        nw);
        }
    }
    work[0] = T(static_cast<double>(opt));
}

// The checks of the generation of Q (DORGQR order); 0 when all pass.
inline int gq_checks(int m, int n, int k, int lda, int lwork) {
    if (m < 0) return 1;
    if (n < 0 || n > m) return 2;
    if (k < 0 || k > n) return 3;
    if (lda < std::max(1, m)) return 5;
    if (lwork < std::max(1, n) && lwork != -1) return 8;
    return 0;
}

// The published blocked generation of Q with the block size nbs.
template <class T>
void gq_serial(int m, int n, int k, T* a, int lda, const T* tau, T* work, int lwork, int* info, int nbs) {
    *info = 0;
    int nb = nbs;
    work[0] = T(static_cast<double>(std::max<ll>(1, static_cast<ll>(n) * nb)));
    if (report(gq_checks(m, n, k, lda, lwork), Ops<T>::gq_name, info)) return;
    if (lwork == -1) return;
    if (n == 0) {
        work[0] = T(1.0);
        return;
    }
    int nbmin = 2, nx = 0;
    const int ldwork = n;
    ll iws = n;
    if (nb > 1 && nb < k) {
        nx = std::max(0, tuning(3, Ops<T>::gq_tune));
        if (nx < k) {
            iws = static_cast<ll>(n) * nb;
            if (lwork < iws) {
                nb = lwork / n;
                nbmin = std::max(2, tuning(2, Ops<T>::gq_tune));
            }
        }
    }
    int kk = 0, ki = 0;
    if (nb >= nbmin && nb < k && nx < k) {
        ki = ((k - nx - 1) / nb) * nb;
        kk = std::min(k, ki + nb);
        for (int j = kk; j < n; ++j) std::fill_n(at(a, lda, 0, j), kk, T(0));
    }
    if (kk < n) Ops<T>::org2r(m - kk, n - kk, k - kk, at(a, lda, kk, kk), lda, tau + kk, work);
    if (kk > 0) {
        for (int i = ki; i >= 0; i -= nb) {
            const int ib = std::min(nb, k - i);
            if (i + ib < n) {
                larft(m - i, ib, at(a, lda, i, i), lda, tau + i, work, ldwork);
                apply_block("Left", "No transpose", "Forward", "Columnwise", m - i, n - i - ib, ib, at(a, lda, i, i),
                            lda, work, ldwork, at(a, lda, i, i + ib), lda, work + ib, ldwork);
            }
            Ops<T>::org2r(m - i, ib, ib, at(a, lda, i, i), lda, tau + i, work);
            for (int j = i; j < i + ib; ++j) std::fill_n(at(a, lda, 0, j), i, T(0));
        }
    }
    work[0] = T(static_cast<double>(iws));
}

// V (m by k, explicit) := the first k columns of I - V T V1ᵀ (V1ᴴ).
template <class T>
void form_h_cols(int m, int k, T* v, int ldv, T* t, int ldt) {
    if (m < 1 || k < 1) return;
    for (int j = 0; j < k; ++j)
        for (int i = j + 1; i < k; ++i) *at(t, ldt, i, j) = T(0);
    L3<T>::trmm("Right", "Lower", Blas<T>::ct, "Unit", k, k, T(1.0), v, ldv, t, ldt);
    L3<T>::trmm("Right", "Upper", "No transpose", "Non-unit", m, k, T(-1.0), t, ldt, v, ldv);
    for (int i = 0; i < k; ++i) *at(v, ldv, i, i) = *at(v, ldv, i, i) + T(1.0);
}

}  // namespace qv::qr::par
