// Application of one batch of deferred rotations to the transposed factor Q
// of the parallel band reductions: each lane's segment is reversed, then one
// parallel region applies the lanes, every thread to its own columns of the
// stored Q^T (rows of Q) in blocks of NB, NV columns per kernel call. With Q
// started as the identity, IRANGE bounds the rows that can be nonzero in each
// block, so that lanes over zero rows are skipped or shortened.
#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "qorvex/f08_band.h"
#include "qorvex/services.h"

namespace {

using idx = std::ptrdiff_t;
using cplx = qv_complex;

inline void lane(int m, int nrot, double* const* x, const double* c, const double* s) {
    f08jenn_(&m, &nrot, x[0], x[1], x[2], x[3], c, s);
}
inline void lane(int m, int nrot, cplx* const* x, const double* c, const cplx* s) {
    f08hsnn_(&m, &nrot, x[0], x[1], x[2], x[3], c, s);
}

template <class T, class S>
void apply(int n, T* q, int ldq, const int* top, const int* cnt, double* cbuf, S* sbuf, int bfirst, int blast, int nb,
           int nv, bool initq, int* irange) {
    if (blast < bfirst) return;
    if constexpr (std::is_same_v<T, double>)
        f08hepn_(&bfirst, &blast, cnt, cbuf, sbuf);
    else
        f08hspn_(&bfirst, &blast, cnt, cbuf, sbuf);
    // A block below one column is taken as one column.
    const int blk = std::max(nb, 1);
    const int group = (nv == 2 || nv == 3 || nv == 4) ? nv : 1;
    const idx ld = ldq;
#pragma omp parallel
    {
        int t, me, f, l;
        w01aayn_(&t);
        w01aaxn_(&t, &me);
        w01aawn_(&t, &me, &n, &f, &l);
        for (int c1 = f; c1 <= l; c1 += blk) {
            const int c2 = c1 + std::min(blk, l - c1 + 1) - 1;
            idx p = 0;
            for (int ln = bfirst; ln <= blast; ++ln) {
                const int nl = cnt[ln - 1], b = top[ln - 1] - nl;
                int nrot = nl;
                bool skip = false;
                int lo = 0, hi = 0;
                if (initq) {
                    lo = irange[2 * c1 - 2], hi = irange[2 * c2 - 1];
                    if (top[ln - 1] < lo || hi < b)
                        skip = true;
                    else
                        nrot = std::min(nl, hi - b + 1);
                }
                if (!skip) {
                    int c = c1;
                    T* x[4];
                    for (; c + group - 1 <= c2; c += group) {
                        for (int v = 0; v < 4; ++v) x[v] = q + (b - 1) + (c - 1 + std::min(v, group - 1)) * ld;
                        lane(group, nrot, x, cbuf + p, sbuf + p);
                    }
                    for (; c <= c2; ++c) {
                        for (int v = 0; v < 4; ++v) x[v] = q + (b - 1) + (c - 1) * ld;
                        lane(1, nrot, x, cbuf + p, sbuf + p);
                    }
                    if (initq) {
                        irange[2 * c1 - 2] = std::min(lo, b);
                        irange[2 * c2 - 1] = nrot < nl ? hi + 1 : std::max(hi, b + nrot);
                    }
                }
                p += nl;
            }
        }
    }
}

}  // namespace

extern "C" {

void f08heqn_(const int* n, double* q, const int* ldq, const int* top, const int* cnt, double* cbuf, double* sbuf,
              const int* bfirst, const int* blast, const int* nb, const int* nv, const qv_logical* initq,
              int* irange) {
    apply(*n, q, *ldq, top, cnt, cbuf, sbuf, *bfirst, *blast, *nb, *nv, *initq != 0, irange);
}

void f08hsqn_(const int* n, qv_complex* q, const int* ldq, const int* top, const int* cnt, double* cbuf,
              qv_complex* sbuf, const int* bfirst, const int* blast, const int* nb, const int* nv,
              const qv_logical* initq, int* irange) {
    apply(*n, q, *ldq, top, cnt, cbuf, sbuf, *bfirst, *blast, *nb, *nv, *initq != 0, irange);
}

}  // extern "C"
