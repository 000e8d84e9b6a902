// The library's own blocked parallel band LU with look-ahead, real and
// complex. Thread 0 factorises a panel into the band and into a dense slot;
// in the next step every thread updates its share of the columns the panel's
// pivots reach while thread 0, its share done, factorises the next panel
// inside it. The two slots alternate, the first panel going to slot 2.
//
// The plan and the shares follow the size of the team that actually runs
// (the region asks for NT threads), so a run time that grants fewer threads
// leaves no column undone and one that could grant more is not asked to.
// Bands with KL = 0 or KL+KU <= 40, for which the look-ahead's panel would
// reach past thread 0's share, are factorised by the serial blocked routine
// with NB = 32, which writes the same layout. The fill-in rows of columns
// KV+1 to N are cleared here rather than required to be zero on entry.
#include <omp.h>

#include "f/f07_band_own.hpp"
#include "qorvex/f07_band_own.h"
#include "qorvex/services.h"

namespace {

using namespace qv::gbown;

constexpr int kCorner = 65;

template <class T> void factor_parallel(int m, int n, int kl, int ku, T* ab, int ldab, int* ipiv, T* work,
                                        int ldwork, int nt, int* info) {
    const int kv = kl + ku;
    if (kl < 1 || kv <= 40) {
        int nb = 32;
        *info = 0;
        if (m == 0 || n == 0) return;
        if constexpr (qv::is_complex_v<T>)
            return gbtrf(m, n, kl, ku, ab, ldab, ipiv, info, &nb, "F07BRF/ZGBTRF", "F07BRZ/ZGBTF2");
        else
            return gbtrf(m, n, kl, ku, ab, ldab, ipiv, info, &nb, "F07BDF/DGBTRF", "F07BDZ/DGBTF2");
    }
    const int lda = ldab - 1;
    T corner[kCorner * 64];
    for (int j = 2; j <= 64; ++j)
        for (int i = 1; i < j; ++i) *at(corner, kCorner, i, j) = T(0);
    // Fill-in of columns KU+2 to N (the library's own factorisation needs them
    // zero; those of columns beyond KV are cleared as well).
    clear_fill(ab, ldab, kl, kv, ku + 2, imin(n, kv));
    for (int j = kv + 1; j <= n; ++j)
        for (int i = 1; i <= kl; ++i) *at(ab, ldab, i, j) = T(0);
    if (ldwork > 0)
        for (idx k = 0; k < 2 * static_cast<idx>(ldwork); ++k) work[k] = T(0);
    *info = 0;
    const int mn = imin(m, n);
    if (mn == 0) return;
    int ju = 1;
    // Sheared view at row r of column c.
    auto view = [&](int r, int c) { return at(ab, ldab, kv + 1 + r - c, c); };
    auto slot = [&](int s) { return work + static_cast<idx>(s - 1) * ldwork; };

#pragma omp parallel num_threads(nt) default(shared)
    {
        const int team = omp_get_num_threads();
        int tid = 0;
        w01aaxn_(&team, &tid);
        int j = 1, jb = 0, step = 1, cur = 1;
        for (;;) {
            const int jprev = j, jbprev = jb;
            j = jprev + jbprev;
            const int rowsprev = imin(m - jprev + 1, kl + jbprev);
            cur = 3 - cur;
            const int myju = ju;
#pragma omp barrier
            bool factor = false;
            if (j == 1) {
                jb = imin(imin(ku + 1, 32), mn);
                factor = tid == 0;
            } else {
                const int j2 = imin(myju - jprev + 1, kv) - jbprev;
                const int j3 = imax(0, myju - jprev - kv + 1);
                int ntp = 0, nb = 0, c1 = 0, nc = 0, nbc = 0;
                plan(team, tid, j, j2, j3, &ntp, &nb, &c1, &nc, &nbc);
                jb = imin(nb, mn - j + 1);
                if (rowsprev > 0 && nc > 0)
                    update(rowsprev, nc, jprev, jbprev, slot(3 - cur), rowsprev, view(jprev, c1), lda,
                           ipiv + (jprev - 1));
                factor = j <= mn && tid == 0;
                if (tid == ntp - 1 && j3 > 0) {
                    // Corner: rows jprev.. of the j3 columns from jprev+kv.
                    T* blk = view(jprev, jprev + kv);
                    swap_rows_lower(j3, blk, lda, jprev, jprev + jbprev - 1, ipiv + (jprev - 1));
                    for (int c = 1; c <= j3; ++c)
                        for (int r = c; r <= jbprev; ++r) *at(corner, kCorner, r, c) = *at(blk, lda, r, c);
                    Ops<T>::trsm(jbprev, j3, slot(3 - cur), rowsprev, corner, kCorner);
                    if (rowsprev > jbprev)
                        Ops<T>::gemm(rowsprev - jbprev, j3, jbprev, slot(3 - cur) + jbprev, rowsprev, corner, kCorner,
                                     blk + jbprev, lda);
                    for (int c = 1; c <= j3; ++c)
                        for (int r = c; r <= jbprev; ++r) *at(blk, lda, r, c) = *at(corner, kCorner, r, c);
                }
            }
            if (factor && jb > 0) {
                const int rows = imin(m - j + 1, kl + jb);
                int pinfo = 0;
                panel(rows, jb, kl, slot(cur), rows, view(j, j), lda, ipiv + (j - 1), &pinfo);
#pragma omp critical(qorvex_f07bdy_cs1)
                {
                    if (*info == 0 && pinfo > 0) *info = pinfo + j - 1;
                }
                for (int i = j; i <= j + jb - 1; ++i) {
                    const int p = ipiv[i - 1] + j - 1;
                    ju = imax(ju, imin(n, p + (ku > 0 ? ku : 1)));
                    ipiv[i - 1] = p;
                }
            }
            if (j + jb > n) break;
#pragma omp barrier
            // The step after the last panel has applied it; nothing is left.
            if (j > mn || step == mn) break;
            ++step;
        }
    }
}

}  // namespace

extern "C" void f07bdyn_(const int* m, const int* n, const int* kl, const int* ku, double* ab, const int* ldab,
                         int* ipiv, double* work, const int* ldwork, const int* nt, int* info) {
    factor_parallel(*m, *n, *kl, *ku, ab, *ldab, ipiv, work, *ldwork, *nt, info);
}
extern "C" void f07bryn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* ab, const int* ldab,
                         int* ipiv, qv_complex* work, const int* ldwork, const int* nt, int* info) {
    factor_parallel(*m, *n, *kl, *ku, ab, *ldab, ipiv, work, *ldwork, *nt, info);
}
