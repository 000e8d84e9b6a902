// The threaded forming of the reduction's Q (upper layout, vectors moved one
// column to the left). Column blocks of NB are dealt out cyclically; in each
// round every thread forms the factor of its block, then the round's blocks
// are applied in order to the columns left of them (each thread to its own
// blocks) and each block's own columns are formed by its owner from two
// triangular products. A block whose factors are all zero is skipped.
//
// The region asks for NTH threads and deals the columns out by the team it
// actually gets, which is never larger: the per-thread scratch, sized for
// NTH, always suffices, and a smaller team leaves no column undone.
#include <omp.h>

#include <algorithm>
#include <cmath>

#include "f/f06_l3_vendor.hpp"
#include "f/f08_qr_par_smp.hpp"
#include "qorvex/f08_symtrd.h"

extern "C" void f08ffwn_(const int* n, double* a, const int* lda, const double* tau, double* work, const int*, int*,
                         const int* nth, const int* nb_in, double* ts, double* tp, double* wp) {
    using qv::qr::at;
    const int nn = *n, ld = *lda, nb = std::max(1, *nb_in);
    int active = 0;
#pragma omp parallel num_threads(std::max(1, *nth)) default(shared)
    {
        const qv::qr::par::Team tm = qv::qr::par::team();
        const int nt = tm.nt, me = tm.me;
        double* own_t = tp + static_cast<std::size_t>(me) * nb * nb;
        double* own_w = wp + static_cast<std::size_t>(me) * nb * nb;
        std::fill_n(own_t, static_cast<std::size_t>(nb) * nb, 0.0);
        const long long stride = static_cast<long long>(nt) * nb;
        for (long long c0 = static_cast<long long>(me) * nb + 1; c0 <= nn; c0 += stride)
            for (int j = static_cast<int>(c0); j <= std::min<long long>(c0 + nb - 1, nn); ++j) {
                *at(a, ld, j - 1, j - 1) = 1.0;
                for (int i = j + 1; i <= nn; ++i) *at(a, ld, i - 1, j - 1) = 0.0;
            }
#pragma omp barrier
        if (nn > 1) {
            for (long long u = 1; u <= nn - 1; u += stride) {
                const long long wt = u + static_cast<long long>(me) * nb;
                bool mine = false;
                if (wt <= nn - 1) {
                    const int w0 = static_cast<int>(wt), width = std::min(nb, nn - w0), one = 1;
                    const int big = qv::vendor::idamax(&width, tau + w0 - 1, &one);
                    const double tmax = std::fabs(tau[w0 - 1 + big - 1]);
                    if (tmax != 0.0 || std::isnan(tmax)) {
                        const int rows = w0 + width - 1;
                        f08ffyn_(&rows, &width, at(a, ld, 0, w0 - 1), lda, tau + w0 - 1, own_t, &width);
                        mine = true;
                    }
                }
                const long long hlast = std::min<long long>(nn - 1, u + stride - 1);
                for (long long hh = u; hh <= hlast; hh += nb) {
                    const int h = static_cast<int>(hh), b = std::min(nb, nn - h);
                    const int owner = static_cast<int>((hh - u) / nb);
                    if (me == owner) {
                        active = mine ? 1 : 0;
                        if (mine) {
                            const int bb = b * b, one = 1;
                            qv::vendor::dcopy(&bb, own_t, &one, ts, &one);
                        }
                    }
#pragma omp barrier
                    if (active == 1) {
                        const double* v = at(a, ld, 0, h - 1);
                        const int rows = h + b - 1;
                        for (long long c = static_cast<long long>(me) * nb + 1; c < h; c += stride) {
                            const int cc = static_cast<int>(c), width = std::min<int>(nb, h - cc);
                            qv::qr::apply_block("Left", "No transpose", "Backward", "Columnwise", rows, width, b, v,
                                                ld, ts, b, at(a, ld, 0, cc - 1), ld, own_w, width);
                        }
#pragma omp barrier
                        if (me == owner) {
                            const double unit = 1.0, minus = -1.0;
                            qv::vendor::dtrmm("Right", "Upper", "Transpose", "Unit", &b, &b, &unit,
                                              at(a, ld, h - 1, h - 1), lda, own_t, &b, 1, 1, 1, 1);
                            qv::vendor::dtrmm("Right", "Lower", "No transpose", "Non-unit", &rows, &b, &minus, own_t,
                                              &b, at(a, ld, 0, h - 1), lda, 1, 1, 1, 1);
                            for (int i = h; i <= h + b - 1; ++i) *at(a, ld, i - 1, i - 1) += 1.0;
                        }
                    }
#pragma omp barrier
                }
            }
        }
    }
    work[0] = static_cast<double>(nn);
}
