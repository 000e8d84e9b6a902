// One level of the two-dimensional wavelet transforms as one parallel
// region over tiles of 100 columns by 100 rows: the single-level drivers
// (c09ea?n, c09eb?n) and the level steps of the multi-level transforms
// (c09ec?n, c09ed?n) are these two templates over the end-extension mode and
// the driver's named critical section.
//
// Forward: column block b holds input columns c1..jhi and reads from jlo
// (NF - 2 columns earlier); for each row tile of 100 output rows, every
// input column jlo..jhi is filtered down its M samples into the transposed
// work array `workt` (input columns down, output rows across), then every
// row of `workt` is filtered along the block into the block's output
// columns. Inverse: the same with coefficient blocks, an overlap of
// NF/2 - 1 columns, and the pairs (CA, CH), (CV, CD) synthesised down the
// columns into `workt` and then along the rows into B.
//
// Every output element is one kernel call's full sum, so the results do
// not depend on the tiling or on the number of threads. Non-periodic modes
// give each thread ceil(blocks/P) consecutive column blocks. The periodic
// mode walks the blocks in turn with the whole team (forward from the right,
// inverse from the left), sharing each block's row tiles by the same static
// partition, so that a thread owns the same rows in every block: the wrap
// values of its rows (`ext2`, `ext3`) are captured in the block walked first
// and read in the block that needs them.
//
// Allocation: every thread allocates its arrays and adds the failures to the
// shared counter inside the driver's critical section; after a barrier a
// nonzero counter makes every thread free its arrays and leave before any
// work, and the step returns -999 with the outputs untouched.
//
// The second-dimension pass of a tile writes into a small per-thread output
// tile (`tout`, output rows down, output columns across), which is then
// copied into the output arrays column by column: written directly, the
// pass would store along rows of arrays whose leading dimension may be a
// power of two, every store in the same cache set.
#pragma once
#include <omp.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "c/c09_kernels.hpp"
#include "qorvex/services.h"

namespace qv::c09 {

// The column block width and the row tile height, and the leading dimension
// of the per-thread output tiles (enumerators, so that parallel regions
// name them freely).
enum : int { kTile = 100, kLdt = kTile + 4 };

// The counter's critical section of one driver: a type whose add() runs
// under `omp critical(qorvex_<name>_cs1)`.
#define QV_C09_PRAGMA(x) _Pragma(#x)
#define QV_C09_SECTION(NAME)                                 \
    struct NAME##_section {                                  \
        static void add(int& counter, int status) {          \
            QV_C09_PRAGMA(omp critical(qorvex_##NAME##_cs1)) \
            counter += status;                               \
        }                                                    \
    }

namespace testing {
// Makes the per-thread allocation of thread `t` (from 0) fail in every
// two-dimensional step from now on; -1 restores normal allocation. Hidden.
void fail_thread_alloc(int t);
int failing_thread();
}  // namespace testing

// A per-thread array of `count` reals (at least one), or null.
inline double* thread_array(long long count, int me) {
    if (me == testing::failing_thread()) return nullptr;
    return static_cast<double*>(std::malloc(sizeof(double) * static_cast<std::size_t>(std::max(count, 1LL))));
}

// Thread `me` of `p` takes items first..last (from 0) of `items`: ceil(items/p)
// consecutive ones, so the last threads may get fewer or none.
inline void share(int items, int p, int me, int& first, int& last) {
    const int per = (items + p - 1) / p;
    first = std::min(items, me * per);
    last = std::min(items, first + per) - 1;
}

// Four coefficient arrays: CA (lo, lo), CH (hi down the columns, lo along
// the rows), CV (lo, hi) and CD (hi, hi), each with its leading dimension.
struct Quad {
    double* a;
    long lda;
    double* h;
    long ldh;
    double* v;
    long ldv;
    double* d;
    long ldd;
};
struct ConstQuad {
    const double* a;
    long lda;
    const double* h;
    long ldh;
    const double* v;
    long ldv;
    const double* d;
    long ldd;
};

// ---- forward
// ---------------------------------------------------------------------

// The M by N matrix X (leading dimension ldx) into the nr by nc blocks of q.
template <int Mode, class Section>
int forward_step(int m, int n, const double* x, long ldx, int nf, const double* lo, const double* hi, Quad q, int nr,
                 int nc) {
    const int ldw = kTile + nf - 2;
    const int ne = n + (n & 1), me_ = m + (m & 1);
    const int blocks = ((Mode == kPeriodic) ? ne + kTile - 1 : n + kTile - 1) / kTile;
    const int tiles = (nr + kTile - 1) / kTile;
    const int nw = std::max(nf - 2, 1);
    const int wt = kTile / 2 + nf;  // output columns of a block, at most
    int fails = 0;
#pragma omp parallel default(none) \
    shared(fails, m, n, x, ldx, nf, lo, hi, q, nr, nc, ldw, ne, me_, blocks, tiles, nw, wt)
    {
        int p = 1, me = 0;
        w01aayn_(&p);
        w01aaxn_(&p, &me);
        double* workt = thread_array(static_cast<long long>(ldw) * kTile, me);
        double* tout = thread_array(2LL * kLdt * wt, me);
        double *ext1 = nullptr, *ext2 = nullptr, *ext3 = nullptr;
        int status = (workt == nullptr) + (tout == nullptr);
        if constexpr ((Mode == kPeriodic)) {
            ext1 = thread_array(nw, me);
            ext2 = thread_array(static_cast<long long>(nw) * nr, me);
            ext3 = thread_array(static_cast<long long>(nw) * nr, me);
            status += (ext1 == nullptr) + (ext2 == nullptr) + (ext3 == nullptr);
        }
        Section::add(fails, status);
#pragma omp barrier
        if (fails == 0) {
            // One block (input columns c1..c2, read from jlo..jhi, output
            // columns ocl..och) and one row tile from row t.
            auto tile = [&](int jlo, int jhi, int ocl, int och, bool first_walked, int t) {
                const int nrt = std::min<int>(kTile, nr - t + 1);
                auto pass = [&](const double* f, double* ya, long lda, double* yb, long ldb, double* ext) {
                    for (int j = jlo; j <= jhi; ++j) {
                        const double* col = x + static_cast<long>(j - 1) * ldx;
                        if constexpr ((Mode == kPeriodic)) {
                            if (t == 1 && nf <= me_) std::memcpy(ext1, col + (m - nf + 2), sizeof(double) * (nf - 2));
                        }
                        analyse<Mode, false>(m, col, ext1, 0, 1 - t, nf, f, ldw, workt + (j - jlo), nr, t, t + nrt - 1);
                    }
                    if constexpr ((Mode == kPeriodic)) {
                        if (first_walked && nf <= ne && nf > 2)
                            for (int r = 0; r < nrt; ++r)
                                std::memcpy(ext + static_cast<long>(t - 1 + r) * nw,
                                            workt + static_cast<long>(r) * ldw + (n - nf + 3 - jlo),
                                            sizeof(double) * (nf - 2));
                    }
                    double *ta = tout, *tb = tout + static_cast<long>(kLdt) * wt;
                    for (int r = 0; r < nrt; ++r) {
                        const double* wr = workt + static_cast<long>(r) * ldw;
                        const double* wv = (Mode == kPeriodic) ? ext + static_cast<long>(t - 1 + r) * nw : nullptr;
                        analyse<Mode, false>(n, wr, wv, 1 - jlo, 1 - ocl, nf, lo, kLdt, ta + r, nc, ocl, och);
                        analyse<Mode, false>(n, wr, wv, 1 - jlo, 1 - ocl, nf, hi, kLdt, tb + r, nc, ocl, och);
                    }
                    for (int l = ocl; l <= och; ++l) {
                        const long k = static_cast<long>(l - ocl) * kLdt;
                        std::memcpy(ya + (t - 1) + static_cast<long>(l - 1) * lda, ta + k, sizeof(double) * nrt);
                        std::memcpy(yb + (t - 1) + static_cast<long>(l - 1) * ldb, tb + k, sizeof(double) * nrt);
                    }
                };
                pass(lo, q.a, q.lda, q.v, q.ldv, ext2);
                pass(hi, q.h, q.ldh, q.d, q.ldd, ext3);
            };
            if constexpr ((Mode == kPeriodic)) {
                int tf = 0, tl = -1;
                share(tiles, p, me, tf, tl);
                for (int c2 = ne; c2 >= 1; c2 -= kTile) {
                    const int w = std::min<int>(kTile, c2), c1 = c2 - w + 1;
                    const int jlo = std::max(1, c1 - (nf - 2)), jhi = c2 == n + 1 ? n : c2;
                    const int ocl = c1 == 1 ? 1 : (c1 + 1) / 2, och = c2 == ne ? nc : c2 / 2;
                    for (int b = tf; b <= tl; ++b) tile(jlo, jhi, ocl, och, c2 == ne, 1 + b * kTile);
#pragma omp barrier
                }
            } else {
                int bf = 0, bl = -1;
                share(blocks, p, me, bf, bl);
                for (int b = bf; b <= bl; ++b) {
                    const int c1 = b * kTile + 1, jhi = std::min(c1 + kTile - 1, n);
                    int jlo = std::max(1, c1 - (nf - 2));
                    // A whole-point block one column wide at the end reads
                    // back to N - NF + 1, where the reflection of its last
                    // output reaches.
                    if (Mode == kWholePoint && jhi == n) jlo = std::max(1, std::min(jlo, n - nf + 1));
                    const int ocl = (c1 + 1) / 2, och = jhi == n ? nc : jhi / 2;
                    for (int t = 1; t <= nr; t += kTile) tile(jlo, jhi, ocl, och, false, t);
                }
#pragma omp barrier
            }
        }
        std::free(workt);
        std::free(tout);
        std::free(ext1);
        std::free(ext2);
        std::free(ext3);
    }
    return fails != 0 ? -999 : 0;
}

// ---- inverse
// ---------------------------------------------------------------------

// The nr by nc blocks of q into the M' by N' matrix B (leading dimension
// ldb): outputs beyond the synthesis' natural length stay zero.
template <int Mode, class Section>
int inverse_step(int mo, int no, int nf, const double* lo, const double* hi, ConstQuad q, double* b, long ldb, int nr,
                 int nc) {
    const int ov = nf / 2 - 1, ldw = kTile + ov;
    const int blocks = (nc + kTile - 1) / kTile;
    const int tiles = (mo + kTile - 1) / kTile;
    const int nw = std::max(ov, 1);
    const long lyw = static_cast<long>(ldw) * (kTile - 1) + 1;
    // The periodic short forms compute the whole natural length from the
    // first output position: no more than the output has room for.
    const int lcol = (Mode == kPeriodic) && 2 * nr < nf ? std::min(mo, 2 * nr) : mo;
    const int lrow = (Mode == kPeriodic) && 2 * nc < nf ? std::min(no, 2 * nc) : no;
    // The natural length of a row synthesis, and the output columns of a
    // block up to it, at most.
    const int natural = (Mode == kPeriodic) ? 2 * nc : 2 * nc - nf + 2;
    const int wt = 2 * kTile + nf + 2;
    const long lyt = static_cast<long>(kLdt) * wt;
    int fails = 0;
#pragma omp parallel default(none) shared(fails, mo, no, nf, lo, hi, q, b, ldb, nr, nc, ov, ldw, blocks, tiles, nw, \
                                          lyw, lcol, lrow, natural, wt, lyt)
    {
        int p = 1, me = 0;
        w01aayn_(&p);
        w01aaxn_(&p, &me);
        double* workt = thread_array(static_cast<long long>(ldw) * kTile, me);
        double* tout = thread_array(static_cast<long long>(kLdt) * wt, me);
        double *ext1 = nullptr, *ext2 = nullptr, *ext3 = nullptr;
        int status = (workt == nullptr) + (tout == nullptr);
        if constexpr ((Mode == kPeriodic)) {
            ext1 = thread_array(nw, me);
            ext2 = thread_array(static_cast<long long>(nw) * mo, me);
            ext3 = thread_array(static_cast<long long>(nw) * mo, me);
            status += (ext1 == nullptr) + (ext2 == nullptr) + (ext3 == nullptr);
        }
        Section::add(fails, status);
#pragma omp barrier
        if (fails == 0) {
            auto tile = [&](int c1, int jlo, int jhi, int ocl, int och, int t) {
                const int nrt = std::min<int>(kTile, mo - t + 1);
                // Output columns ocl..oce take synthesised values, the rest
                // of the block's columns (beyond the natural length) zeros.
                const int oce = std::min(och, (Mode == kPeriodic) && 2 * nc < nf ? lrow : natural);
                for (int c = 0; c <= oce - ocl; ++c)
                    std::memset(tout + static_cast<long>(c) * kLdt, 0, sizeof(double) * nrt);
                const bool col_short = (Mode == kPeriodic) && 2 * nr < nf;
                const bool wraps = (Mode == kPeriodic) && !col_short && t + nrt - 2 >= 2 * nr - nf + 2;
                auto down = [&](const double* cv, long ldc, const double* f, int j) {
                    const double* col = cv + static_cast<long>(j - 1) * ldc;
                    if (wraps) std::memcpy(ext1, col, sizeof(double) * ov);
                    synthesise<Mode>(nr, col, ext1, 0, 1 - t, nf, f, ldw, lyw, workt + (j - jlo), lcol, t, t + nrt - 1);
                };
                auto pass = [&](const double* ca, long lda, const double* cd, long ldd, const double* f, double* ext) {
                    for (int r = 0; r < nrt; ++r)
                        std::memset(workt + static_cast<long>(r) * ldw, 0, sizeof(double) * ldw);
                    // The short form fills the whole column from the first
                    // tile; later tiles lie beyond its natural length.
                    if (!col_short || t == 1)
                        for (int j = jlo; j <= jhi; ++j) {
                            down(ca, lda, lo, j);
                            down(cd, ldd, hi, j);
                        }
                    if constexpr ((Mode == kPeriodic)) {
                        if (c1 == 1 && ov > 0)
                            for (int r = 0; r < nrt; ++r)
                                std::memcpy(ext + static_cast<long>(t - 1 + r) * nw, workt + static_cast<long>(r) * ldw,
                                            sizeof(double) * ov);
                    }
                    for (int r = 0; r < nrt; ++r) {
                        const double* wv = (Mode == kPeriodic) ? ext + static_cast<long>(t - 1 + r) * nw : nullptr;
                        synthesise<Mode>(nc, workt + static_cast<long>(r) * ldw, wv, 1 - jlo, 1 - ocl, nf, f, kLdt, lyt,
                                         tout + r, lrow, ocl, oce);
                    }
                };
                pass(q.a, q.lda, q.h, q.ldh, lo, ext2);
                pass(q.v, q.ldv, q.d, q.ldd, hi, ext3);
                for (int c = ocl; c <= och; ++c) {
                    double* dst = b + (t - 1) + static_cast<long>(c - 1) * ldb;
                    if (c <= oce)
                        std::memcpy(dst, tout + static_cast<long>(c - ocl) * kLdt, sizeof(double) * nrt);
                    else
                        std::memset(dst, 0, sizeof(double) * nrt);
                }
            };
            auto block = [&](int bk, int& c1, int& jlo, int& jhi, int& ocl, int& och) {
                c1 = bk * kTile + 1;
                jhi = std::min(c1 + kTile - 1, nc);
                jlo = std::max(1, c1 - ov);
                ocl = 2 * jlo - 1;
                och = jhi == nc ? no : 2 * jhi - nf + 2;
            };
            int c1, jlo, jhi, ocl, och;
            if constexpr ((Mode == kPeriodic)) {
                int tf = 0, tl = -1;
                share(tiles, p, me, tf, tl);
                for (int bk = 0; bk < blocks; ++bk) {
                    block(bk, c1, jlo, jhi, ocl, och);
                    for (int k = tf; k <= tl; ++k) tile(c1, jlo, jhi, ocl, och, 1 + k * kTile);
#pragma omp barrier
                }
            } else {
                int bf = 0, bl = -1;
                share(blocks, p, me, bf, bl);
                for (int bk = bf; bk <= bl; ++bk) {
                    block(bk, c1, jlo, jhi, ocl, och);
                    for (int t = 1; t <= mo; t += kTile) tile(c1, jlo, jhi, ocl, och, t);
                }
#pragma omp barrier
            }
        }
        std::free(workt);
        std::free(tout);
        std::free(ext1);
        std::free(ext2);
        std::free(ext3);
    }
    return fails != 0 ? -999 : 0;
}

}  // namespace qv::c09
