// The threaded QR family's parallel regions, one template for the real and
// the complex routines: the multiplication by Q, the generation of Q and the
// QR factorisation with one step of look-ahead, and the engines that size,
// allocate and release the scratch block around the first two.
//
// Every region asks for exactly the number of threads its plan was made for
// and shares the work by the team it actually gets, which is never larger:
// per-thread areas are indexed by thread numbers below the planned count, so
// the scratch always suffices, and a smaller team leaves nothing undone.
// Inside a region the vendor BLAS runs on the calling thread alone.
#pragma once
#include <omp.h>

#include <algorithm>
#include <cstddef>

#include "f/f08_qr_par.hpp"
#include "qorvex/services.h"

namespace qv::qr::par {

// The scratch block's allocator: the engines call it inside their own named
// critical sections. Tests can make the next allocations fail.
void* scratch_alloc(std::size_t bytes);
void scratch_free(void* p);
namespace testing {
// The next `count` scratch allocations fail (hidden: tests of internals only).
void fail_scratch(int count);
}  // namespace testing

struct Team {
    int nt = 1, me = 0;
};
inline Team team() {
    Team t;
    w01aayn_(&t.nt);
    w01aaxn_(&t.nt, &t.me);
    return t;
}

// ---- multiplication by Q ----------------------------------------------------

template <class T>
void mq_driver(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc,
               T* work, int* info, int nthr, int nbc, int nb, int tblk, int nbt, int wtrans, T* ts, T* tp, T* wp) {
    *info = 0;
    const bool left = letter(side) == 'L', notran = letter(trans) == 'N';
    const int nq = left ? m : n, nw = left ? n : m;
    const bool forward = (left && !notran) || (!left && notran);
    nthr = std::max(1, nthr);
    nb = std::max(1, nb);
    nbc = std::max(1, nbc);
    int active = 0;
#pragma omp parallel num_threads(nthr) default(shared)
    {
        const Team tm = team();
        int first = 1, last = 0;
        w01aawn_(&tm.nt, &tm.me, &nw, &first, &last);
        T* own_t = tp + static_cast<std::size_t>(tm.me) * nb * nb;
        T* own_w = wp + static_cast<std::size_t>(tm.me) * nb * nbc;
        std::fill_n(own_t, static_cast<std::size_t>(nb) * nb, T(0));
        const ll step = static_cast<ll>(tm.nt) * nb;
        const ll top = k > 0 ? step * ((k - 1) / step) + 1 : 1;
        for (ll s = 0; s <= top - 1; s += step) {
            const ll I = forward ? 1 + s : top - s;
            // Factor phase: each owner forms its block's factor.
            const ll i = I + static_cast<ll>(tm.me) * nb;
            bool mine = false;
            if (i <= k) {
                const int ib = static_cast<int>(std::min<ll>(nb, k - i + 1));
                if (!all_zero(tau + i - 1, ib)) {
                    mine = true;
                    T* v = at(a, lda, static_cast<int>(i - 1), static_cast<int>(i - 1));
                    const int rows = static_cast<int>(nq - i + 1);
                    if (tblk) factor_t_blocked(rows, ib, v, lda, tau + i - 1, own_t, ib, own_w, nbt);
                    else larft(rows, ib, v, lda, tau + i - 1, own_t, ib);
                }
            }
            // Application phase, block by block in the published order.
            const int blocks = k >= I ? static_cast<int>(std::min<ll>(tm.nt, (k - I) / nb + 1)) : 0;
            for (int q = 0; q < blocks; ++q) {
                const int owner = forward ? q : blocks - 1 - q;
                const int v = static_cast<int>(I + static_cast<ll>(owner) * nb);
                const int ib = std::min(nb, k - v + 1);
                if (tm.me == owner) {
                    if (mine) Blas<T>::copy(ib * ib, own_t, 1, ts, 1);
                    active = mine ? 1 : 0;
                }
#pragma omp barrier
                if (active == 1) {
                    const T* vv = at(a, lda, v - 1, v - 1);
                    for (int j = first; j <= last; j += nbc) {
                        const int w = std::min(nbc, last - j + 1);
                        if (left && wtrans)
                            apply_left_t(side, trans, "Forward", "Columnwise", m - v + 1, w, ib, vv, lda, ts, ib,
                                         at(c, ldc, v - 1, j - 1), ldc, own_w, ib);
                        else if (left)
                            apply_block(side, trans, "Forward", "Columnwise", m - v + 1, w, ib, vv, lda, ts, ib,
                                        at(c, ldc, v - 1, j - 1), ldc, own_w, w);
                        else
                            apply_block(side, trans, "Forward", "Columnwise", w, n - v + 1, ib, vv, lda, ts, ib,
                                        at(c, ldc, j - 1, v - 1), ldc, own_w, w);
                    }
                }
#pragma omp barrier
            }
        }
    }
    work[0] = T(static_cast<double>(nw));
}

// The engine's allocator pair: each engine wraps them in its own named
// critical sections.
struct Scratch {
    void* (*alloc)(std::size_t);
    void (*release)(void*);
};

template <class T>
void mq_engine(const char* side, const char* trans, int m, int n, int k, T* a, int lda, const T* tau, T* c, int ldc,
               T* work, int lwork, int* info, const Scratch& sc) {
    *info = 0;
    const char sd = letter(side), tr = letter(trans);
    const bool left = sd == 'L';
    const int nw = left ? n : m;
    int bad = multiply_checks<T>(sd, tr, m, n, k, lda, ldc, false);
    if (bad == 0 && lwork < std::max(1, nw) && lwork != -1) bad = 12;
    if (report(bad, Ops<T>::mq_name, info)) return;
    const int nthr = std::max(1, w01aazn_());
    MqPlan p{};
    const qv_logical lf = left ? 1 : 0;
    if constexpr (is_complex_v<T>)
        f08aurn_(&p.par, &lf, &m, &n, &nthr, &p.nbc, &p.nb, &p.tblk, &p.nbt, &p.wtrans, &p.nbs);
    else
        f08agrn_(&p.par, &lf, &m, &n, &nthr, &p.nbc, &p.nb, &p.tblk, &p.nbt, &p.wtrans, &p.nbs);
    p.tblk = 0;
    const ll opt = std::max<ll>(1, static_cast<ll>(nw) * std::min(64, p.nbs));
    work[0] = T(static_cast<double>(opt));
    if (lwork == -1) return;
    if (m == 0 || n == 0 || k == 0) {
        work[0] = T(1.0);
        return;
    }
    const std::size_t nb = static_cast<std::size_t>(p.nb), nt = static_cast<std::size_t>(nthr);
    const std::size_t elems = nb * (nb * (nt + 1) + nt * static_cast<std::size_t>(p.nbc));
    T* buf = p.par ? static_cast<T*>(sc.alloc(elems * sizeof(T))) : nullptr;
    if (buf != nullptr) {
        mq_driver(side, trans, m, n, k, a, lda, tau, c, ldc, work, info, nthr, p.nbc, p.nb, p.tblk, p.nbt, p.wtrans,
                  buf, buf + nb * nb, buf + nb * nb * (nt + 1));
        if (lwork >= 2) work[1] = T(1.0);
    } else {
        mq_serial(side, trans, m, n, k, a, lda, tau, c, ldc, work, lwork, info, p.nbs);
        if (lwork >= 2) work[1] = T(0.5);
    }
    sc.release(buf);
    work[0] = T(static_cast<double>(opt));
}

// ---- generation of Q ----------------------------------------------------------

template <class T>
void gq_driver(int m, int n, int k, T* a, int lda, const T* tau, T* work, int* info, int nthr, int nb, int tblk,
               int nbt, int wtrans, T* ts, T* tp, T* wp) {
    *info = 0;
    nthr = std::max(1, nthr);
    nb = std::max(1, nb);
    int active = 0;
    const ll nblocks = (static_cast<ll>(n) + nb - 1) / nb;
#pragma omp parallel num_threads(nthr) default(shared)
    {
        const Team tm = team();
        T* own_t = tp + static_cast<std::size_t>(tm.me) * nb * nb;
        T* own_w = wp + static_cast<std::size_t>(tm.me) * nb * nb;
        std::fill_n(own_t, static_cast<std::size_t>(nb) * nb, T(0));
        // Own column blocks: the reflector columns made explicit, the others
        // the columns of the identity.
        for (ll b = tm.me; b < nblocks; b += tm.nt) {
            const int j0 = static_cast<int>(b * nb), j1 = static_cast<int>(std::min<ll>((b + 1) * nb, n));
            for (int j = j0; j < j1; ++j) {
                T* col = at(a, lda, 0, j);
                std::fill_n(col, j < k ? j : m, T(0));
                col[j] = T(1.0);
            }
        }
#pragma omp barrier
        const ll step = static_cast<ll>(tm.nt) * nb;
        const ll top = k > 0 ? step * ((k - 1) / step) + 1 : 1;
        for (ll I = top; I >= 1; I -= step) {
            const ll i = I + static_cast<ll>(tm.me) * nb;
            bool mine = false;
            if (i <= k) {
                const int ii = static_cast<int>(i - 1);
                const int ib = static_cast<int>(std::min<ll>(nb, k - i + 1));
                T* v = at(a, lda, ii, ii);
                if (!all_zero(tau + ii, ib)) {
                    mine = true;
                    if (tblk) factor_t_blocked(m - ii, ib, v, lda, tau + ii, own_t, ib, own_w, nbt);
                    else larft(m - ii, ib, v, lda, tau + ii, own_t, ib);
                    const int r = std::min(nb - ib, n - k);
                    if (r > 0) {
                        if (wtrans)
                            apply_left_t("Left", "No transpose", "Forward", "Columnwise", m - ii, r, ib, v, lda, own_t,
                                         ib, at(a, lda, ii, ii + ib), lda, own_w, ib);
                        else
                            apply_block("Left", "No transpose", "Forward", "Columnwise", m - ii, r, ib, v, lda, own_t,
                                        ib, at(a, lda, ii, ii + ib), lda, own_w, r);
                    }
                } else {
                    // All its reflectors are the identity: its columns become
                    // the identity's, whatever vectors are stored below.
                    for (int j = ii; j < ii + ib; ++j) std::fill(at(a, lda, j + 1, j), at(a, lda, m, j), T(0));
                }
            }
            const int blocks = k >= I ? static_cast<int>(std::min<ll>(tm.nt, (k - I) / nb + 1)) : 0;
            for (int q = blocks - 1; q >= 0; --q) {
                const int v = static_cast<int>(I + static_cast<ll>(q) * nb);
                const int ib = std::min(nb, k - v + 1);
                if (tm.me == q) {
                    if (mine) Blas<T>::copy(ib * ib, own_t, 1, ts, 1);
                    active = mine ? 1 : 0;
                }
#pragma omp barrier
                if (active == 1) {
                    const T* vv = at(a, lda, v - 1, v - 1);
                    const ll bv = (v - 1) / nb;
                    // The first own column block after block bv.
                    ll b = bv + 1 + ((tm.me - (bv + 1)) % tm.nt + tm.nt) % tm.nt;
                    for (; b < nblocks; b += tm.nt) {
                        const int u = static_cast<int>(b * nb);
                        const int w = std::min(nb, n - u);
                        if (wtrans)
                            apply_left_t("Left", "No transpose", "Forward", "Columnwise", m - v + 1, w, ib, vv, lda, ts,
                                         ib, at(a, lda, v - 1, u), lda, own_w, ib);
                        else
                            apply_block("Left", "No transpose", "Forward", "Columnwise", m - v + 1, w, ib, vv, lda, ts,
                                        ib, at(a, lda, v - 1, u), lda, own_w, w);
                    }
#pragma omp barrier
                    if (tm.me == q) form_h_cols(m - v + 1, ib, at(a, lda, v - 1, v - 1), lda, own_t, ib);
                }
#pragma omp barrier
            }
        }
    }
    work[0] = T(static_cast<double>(n));
}

template <class T>
void gq_engine(int m, int n, int k, T* a, int lda, const T* tau, T* work, int lwork, int* info, const Scratch& sc) {
    *info = 0;
    const int nthr = std::max(1, w01aazn_());
    GqPlan p{};
    if constexpr (is_complex_v<T>) f08atrn_(&p.par, &m, &n, &nthr, &p.nb, &p.tblk, &p.nbt, &p.wtrans, &p.nbs);
    else f08afrn_(&p.par, &m, &n, &nthr, &p.nb, &p.tblk, &p.nbt, &p.wtrans, &p.nbs);
    p.tblk = 0;
    const ll opt = std::max<ll>(1, static_cast<ll>(n) * p.nbs);
    work[0] = T(static_cast<double>(opt));
    if (report(gq_checks(m, n, k, lda, lwork), Ops<T>::gq_name, info)) return;
    if (lwork == -1) return;
    if (n == 0) {
        work[0] = T(1.0);
        return;
    }
    const std::size_t nb = static_cast<std::size_t>(p.nb), nt = static_cast<std::size_t>(nthr);
    const std::size_t elems = nb * nb * (2 * nt + 1);
    T* buf = p.par ? static_cast<T*>(sc.alloc(elems * sizeof(T))) : nullptr;
    if (buf != nullptr) {
        gq_driver(m, n, k, a, lda, tau, work, info, nthr, p.nb, p.tblk, p.nbt, p.wtrans, buf, buf + nb * nb,
                  buf + nb * nb * (nt + 1));
        if (lwork >= 2) work[1] = T(1.0);
    } else {
        gq_serial(m, n, k, a, lda, tau, work, lwork, info, p.nbs);
        if (lwork >= 2) work[1] = T(0.5);
    }
    sc.release(buf);
    work[0] = T(static_cast<double>(opt));
}

// ---- QR factorisation with look-ahead ------------------------------------------

// The columns (first, count) of thread me among the ncols columns from g.
inline void step_share(const StepPlan& s, int me, int g, int ncols, int& first, int& count) {
    const int p = s.nthu;
    if (p == 1) {
        first = g;
        count = ncols;
        return;
    }
    int f = 1, l = 0;
    if (s.nb < 1) {
        w01aawn_(&p, &me, &ncols, &f, &l);
        first = g + f - 1;
        count = l - f + 1;
        return;
    }
    const ll x = static_cast<ll>(s.nb) * s.xnum / s.xden;
    const ll c0 = std::max<ll>(s.nb, (ncols + x + p - 1) / p - x);
    if (me == 0) {
        first = g;
        count = static_cast<int>(c0);
        return;
    }
    const int rest = ncols - static_cast<int>(c0), others = p - 1, run = me - 1;
    w01aawn_(&others, &run, &rest, &f, &l);
    first = g + static_cast<int>(c0) + f - 1;
    count = l - f + 1;
}

template <class T>
void qr_par(int m, int n, T* a, int lda, T* tau, T* work, int* info, int nthr, int ldw, int nbc, T* t, int ldts,
            T* rsave, T* w2, int wsel) {
    *info = 0;
    if (n < 1) return;
    nthr = std::max(1, nthr);
    nbc = std::max(1, nbc);
    const int mn = std::min(m, n);
    const char* ct = Blas<T>::ct;
#pragma omp parallel num_threads(nthr) default(shared)
    {
        const Team tm = team();
        const int me = tm.me, planned = std::min(nthr, tm.nt);
        T* areas = wsel != 0 ? w2 : work;
        std::size_t off = 0;
        ll room = static_cast<ll>(nbc) * std::max(0, ldw);
        int istep = 1, g = 1, gp = 1, nbp = 0;
        for (;;) {
            const int ncols = n - g + 1, nrem = mn - g + 1;
            StepPlan s{};
            if constexpr (is_complex_v<T>)
                f08asrn_(&planned, &istep, &ncols, &nrem, &s.nthu, &s.nb, &s.xnum, &s.xden,
                         &s.wtrans, &s.twolev, &s.nbj, &s.nbk, &s.tblk, &s.nbt, &s.nbi);
            else
                f08aern_(&planned, &istep, &ncols, &nrem, &s.nthu, &s.nb, &s.xnum, &s.xden,
                         &s.wtrans, &s.twolev, &s.nbj, &s.nbk, &s.tblk, &s.nbt, &s.nbi);
            if (me < s.nthu) {
                int first = g, count = 0;
                step_share(s, me, g, ncols, first, count);
                if (istep == 2) {
                    // The area is fixed here; its room runs up to the next
                    // thread's, which later chunks never pass, however the
                    // shares change as the team narrows.
                    const ll ld = std::max(0, ldw);
                    off = static_cast<std::size_t>(std::min<ll>(first - g, static_cast<ll>(me) * nbc) * ld);
                    room = static_cast<ll>(nbc) * ld;
                    if (me + 1 < s.nthu) {
                        int f1 = g, c1 = 0;
                        step_share(s, me + 1, g, ncols, f1, c1);
                        room = std::min<ll>(f1 - g, static_cast<ll>(me + 1) * nbc) * ld - static_cast<ll>(off);
                    }
                }
                if (nbp > 0 && count > 0) {
                    // Only the transposed-workspace update: it never reads the
                    // diagonal block that thread 0 rewrites meanwhile.
                    const T* tprev = (istep - 1) % 2 == 1 ? t : t + ldts;
                    const T* vp = at(a, lda, gp - 1, gp - 1);
                    for (int j = first, w = 0; j < first + count; j += w) {
                        const int fit = static_cast<int>(std::clamp<ll>(room / nbp, 1, nbc));
                        w = std::min(fit, first + count - j);
                        apply_left_t("Left", ct, "Forward", "Columnwise", m - gp + 1, w, nbp, vp, lda, tprev, nbp,
                                     at(a, lda, gp - 1, j - 1), lda, areas + off, nbp);
                    }
                }
                if (me == 0) {
                    T* tcur = istep % 2 == 1 ? t : t + ldts;
                    const int mr = m - g + 1;
                    T* ag = at(a, lda, g - 1, g - 1);
                    if (s.twolev) {
                        if (nbp > 0) move_r("Back", nbp, at(a, lda, gp - 1, gp - 1), lda, rsave, nbp);
                        if (s.nb > 0)
                            panel_outer(mr, s.nb, ag, lda, tau + g - 1, work, tcur, s.nb, rsave, s.nb, w2, s.nbj,
                                        s.nbk);
                    } else if (s.nb > 0 && s.tblk) {
                        panel_one_level(mr, s.nb, ag, lda, tau + g - 1, work, tcur, w2, s.nbi, s.nbt);
                        factor_t_blocked(mr, s.nb, ag, lda, tau + g - 1, tcur, s.nb, w2, s.nbt);
                    } else if (s.nb > 0) {
                        Ops<T>::geqr2(mr, s.nb, ag, lda, tau + g - 1, work);
                        larft(mr, s.nb, ag, lda, tau + g - 1, tcur, s.nb);
                    }
                }
            }
            nbp = s.nb;
#pragma omp barrier
            if (s.twolev && me == 0 && n == 1) move_r("Back", s.nb, at(a, lda, g - 1, g - 1), lda, rsave, s.nb);
            if (s.nb < 1) break;
            const int old = istep++;
            if (old == n) break;
            gp = g;
            g += s.nb;
        }
    }
}

}  // namespace qv::qr::par
