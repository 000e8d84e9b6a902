// The library's own column-cyclic parallel band LU, real and complex: the
// columns are dealt to the threads in blocks of 32 and each thread applies
// every elimination step to its own columns; the owner of column J pivots it
// in step J. One thread works alone when KL+KU <= 32.
//
// The region asks for the threads it deals to and deals over the size of the
// team that actually runs, so every thread of the team is one of the workers
// and meets the barriers. The fill-in positions of all columns are cleared
// here and INFO is set to 0 on entry, rather than required of the caller.
#include <omp.h>

#include "f/f07_band_own.hpp"
#include "qorvex/f07_band_own.h"
#include "qorvex/services.h"

namespace {

using namespace qv::gbown;

constexpr int kBlock = 32;

template <class T> void factor_cyclic(int m, int n, int kl, int ku, T* a, int lda, int* ipiv, int nt, int* info) {
    const int kv = kl + ku;
    for (int j = ku + 2; j <= n; ++j)
        for (int i = imax(1, j - kv); i <= j - ku - 1; ++i) *at(a, lda, i, j) = T(0);
    *info = 0;
    const int mn = imin(m, n);
    if (mn == 0) return;
    const int ntu = kv <= kBlock ? 1 : imax(1, nt);

#pragma omp parallel num_threads(ntu) default(shared)
    {
        const int team = omp_get_num_threads();
        int tid = 0;
        w01aaxn_(&team, &tid);
        int ju = 1;
        for (int j = 1; j <= mn; ++j) {
            const int km = imin(kl, m - j);
            if (j == 1) {
                if (tid == 0) pivot_column(1, km, &ipiv[0], at(a, lda, 1, 1), info);
            } else {
                ju = imax(ju, imin(n, ipiv[j - 2] + ku));
                const int kmprev = imin(kl, m - j + 1);
                const int bj = (j - 1) / kBlock;
                int b = (bj / team) * team + tid;
                if (b < bj) b += team;
                const int reach = imax(j, ju);
                for (; kBlock * b + 1 <= reach; b += team) {
                    const int s = kBlock * b + 1;
                    const int c1 = imax(s, j), c2 = imin(s + kBlock - 1, ju);
                    if (c1 <= c2)
                        eliminate_columns(j, kmprev, c1, c2, ipiv[j - 2], at(a, lda, j - 1, j - 1),
                                          at(a, lda, j - 1, c1), lda);
                    if (c1 == j) pivot_column(j, km, &ipiv[j - 1], at(a, lda, j, j), info);
                }
            }
            if (team > 1) {
#pragma omp barrier
            }
        }
    }
}

}  // namespace

extern "C" void f07bdnn_(const int* m, const int* n, const int* kl, const int* ku, double* a, const int* lda,
                         int* ipiv, const int* nt, int* info) {
    factor_cyclic(*m, *n, *kl, *ku, a, *lda, ipiv, *nt, info);
}
extern "C" void f07brnn_(const int* m, const int* n, const int* kl, const int* ku, qv_complex* a, const int* lda,
                         int* ipiv, const int* nt, int* info) {
    factor_cyclic(*m, *n, *kl, *ku, a, *lda, ipiv, *nt, info);
}
