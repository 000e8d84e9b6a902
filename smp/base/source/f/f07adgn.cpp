// The parallel Crout LU with a real pivot vector: one parallel region in
// which the threads compute the row scales, then factorise panel after panel
// with a look-ahead of one panel (thread 0 factorises the next panel while
// the others still apply the previous one to their columns), then apply the
// later interchanges to the columns left of every panel.
#include <algorithm>
#include <cmath>

#include "f/f07_lu_crout.hpp"
#include "qorvex.h"

namespace {

using qv::lu::at;
using cplx = std::complex<double>;
using Planner = void (*)(const int*, const int*, const int*, const int*, const int*, int*, int*, int*, int*, int*,
                         int*, int*, int*, int*);

template <class T>
struct CroutOps {
    const char* name;
    Planner plan;
    void (*panel)(const int*, const int*, T*, const int*, double*, const int*, const int*, const int*, int*);
    void (*apply)(const int*, const int*, const int*, const int*, const T*, const int*, T*, const int*,
                  const double*, const int*);
    void (*interchange)(const int*, T*, const int*, const int*, const int*, const double*, const int*);
};

qv::lu::StepPlan plan_step(Planner plan, int nt, int step, int m, int n, int mn, int g) {
    qv::lu::StepPlan s{};
    const int mrem = m - g + 1, ncols = n - g + 1, nrem = mn - g + 1;
    plan(&nt, &step, &mrem, &ncols, &nrem, &s.nthr, &s.nb, &s.chunk0, &s.chunk, &s.w, &s.x, &s.snum, &s.sden,
         &s.imode);
    return s;
}

// Columns (first, count) of thread t among the NCOLS columns from g.
void column_share(const qv::lu::StepPlan& s, int t, int g, int ncols, int& first, int& count) {
    int f = 1, l = 0;
    if (s.nthr == 1) {
        first = g;
        count = ncols;
        return;
    }
    if (s.nb == 0) {
        w01aawn_(&s.nthr, &t, &ncols, &f, &l);
        first = g + f - 1;
        count = l - f + 1;
        return;
    }
    const long long s0 = static_cast<long long>(s.snum) * s.nb / s.sden;
    const long long c0 = std::min<long long>(ncols, std::max<long long>(s.nb, (s0 + ncols + s.nthr - 1) / s.nthr - s0));
    if (t == 0) {
        first = g;
        count = static_cast<int>(c0);
        return;
    }
    const int rest = ncols - static_cast<int>(c0), others = s.nthr - 1, run = t - 1;
    w01aawn_(&others, &run, &rest, &f, &l);
    first = g + static_cast<int>(c0) + f - 1;
    count = l - f + 1;
}

template <class T>
void crout_lu(const CroutOps<T>& ops, int m, int n, T* a, int lda, double* p, int* info) {
    *info = 0;
    int bad = 0;
    if (m < 0) bad = 1;
    else if (n < 0) bad = 2;
    else if (lda < std::max(1, m)) bad = 4;
    if (bad != 0) {
        *info = -bad;
        f06aazn_(ops.name, &bad, 13);
        return;
    }
    const int mn = std::min(m, n);
    if (mn == 0) return;
    // Written by thread 0 only, before a barrier that every thread passes
    // before reading: the scales' status, and the steps' in two slots by the
    // step's parity, so thread 0 never writes a slot that a slower thread has
    // yet to read.
    int scale_status = 0, status = 0;
    int step_status[2] = {0, 0};

#pragma omp parallel default(shared)
    {
        int nt = 1, t = 0;
        w01aayn_(&nt);
        w01aaxn_(&nt, &t);

        // Row sums of squares, then the reciprocal row norms.
        int r1 = 1, r2 = 0;
        w01aawn_(&nt, &t, &m, &r1, &r2);
        for (int r = r1; r <= r2; ++r) p[r - 1] = 0.0;
        for (int j = 0; j < n; ++j)
            for (int r = r1; r <= r2; ++r) p[r - 1] += qv::lu::modulus2(*at(a, lda, r - 1, j));
#pragma omp barrier
        if (t == 0) {
            for (int r = 1; r <= m; ++r) {
                if (p[r - 1] <= 0.0) {
                    scale_status = r;
                    break;
                }
                p[r - 1] = 1.0 / std::sqrt(p[r - 1]);
            }
        }
#pragma omp barrier
        if (scale_status == 0) {
#pragma omp barrier
            const int max_steps = (mn + 7) / 4;
            int g = 1, k = 1, nbp = 0, failed = 0;
            for (int step = 1; step <= max_steps; ++step) {
                const qv::lu::StepPlan s = plan_step(ops.plan, nt, step, m, n, mn, g);
                const int ncols = n - g + 1;
                if (t < s.nthr) {
                    int first = 0, count = 0;
                    column_share(s, t, g, ncols, first, count);
                    bool factorised = false;
                    auto factorise = [&] {
                        factorised = true;
                        const int rows = m - g + 1;
                        int iinfo = 0;
                        ops.panel(&rows, &s.nb, at(a, lda, g - 1, g - 1), &lda, p + (g - 1), &s.w, &s.x, &s.imode,
                                  &iinfo);
                        if (iinfo > 0) {
                            step_status[step % 2] = g - 1 + iinfo;
                        } else {
                            for (int i = g; i < g + s.nb; ++i) p[i - 1] += g - 1;
                        }
                    };
                    const bool panel_here = t == 0 && s.nb > 0;
                    if (nbp > 0) {
                        const int width = (t == 0 && s.nb > 0) ? s.chunk0 : s.chunk;
                        const int rows = m - k + 1;
                        for (int c = first; c < first + count; c += std::max(1, width)) {
                            const int w = std::min(std::max(1, width), first + count - c);
                            ops.apply(&rows, &w, &k, &nbp, at(a, lda, k - 1, k - 1), &lda, at(a, lda, k - 1, c - 1),
                                      &lda, p + (k - 1), &s.imode);
                            if (panel_here && !factorised && c + w - 1 >= g + s.nb - 1) factorise();
                        }
                    }
                    if (panel_here && !factorised) factorise();
                }
                k = g;
                nbp = s.nb;
#pragma omp barrier
                failed = step_status[step % 2];
                if (failed != 0 || s.nb == ncols || s.nb == 0) break;
                g += s.nb;
            }

            // Later interchanges on the columns left of each panel; panel i
            // (from 0) belongs to thread i mod NT.
            if (failed == 0) {
                const int imode = 1;
                int gg = 1, panel = 0;
                for (int step = 1; step <= max_steps; ++step, ++panel) {
                    const qv::lu::StepPlan s = plan_step(ops.plan, nt, step, m, n, mn, gg);
                    if (s.nb == 0) break;
                    const int f = gg, w = s.nb, k1 = f + w;
                    if (panel % nt == t && k1 <= mn)
                        ops.interchange(&w, at(a, lda, k1 - 1, f - 1), &lda, &k1, &mn, p + (k1 - 1), &imode);
                    if (s.nb == n - gg + 1) break;
                    gg += s.nb;
                }
            } else if (t == 0) {
                status = failed;
            }
        }
    }
    *info = scale_status != 0 ? scale_status : status;
}

const CroutOps<double> kReal{"F07ADG       ", f07adrn_, f07adpn_, f07adqn_, f07adnn_};
const CroutOps<cplx> kComplex{"F07ARG       ", f07arrn_, f07arpn_, f07arqn_, f07arnn_};

}  // namespace

extern "C" {

void f07adgn_(const int* m, const int* n, double* a, const int* lda, double* p, int* info) {
    crout_lu(kReal, *m, *n, a, *lda, p, info);
}

void f07argn_(const int* m, const int* n, qv_complex* a, const int* lda, double* p, int* info) {
    crout_lu(kComplex, *m, *n, a, *lda, p, info);
}

}  // extern "C"
