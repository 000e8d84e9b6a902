// The library's own parallel band to tridiagonal reductions: the reduction
// of the serial engines, step by step on AB, D and WORK, with the rotations
// kept in lane-ordered batches and applied to Q (held transposed during the
// call) in one parallel region per batch.
#include "f/f08_band_reduce.hpp"
#include "qorvex/services.h"

namespace {

using namespace qv::bandred;

template <class T>
void parallel(const char* name, const char* vect_, const char* uplo_, const int* pn, const int* pkd, T* ab,
              const int* ldab, double* d, double* e, T* q, const int* pldq, T* work, int* info, double* cbuf, T* sbuf,
              const int* lbuf, int* iwork, int* irange, const int* nb, const int* nv) {
    constexpr bool cx = qv::is_complex_v<T>;
    *info = 0;
    const char vect = qv::trid::up(vect_), uplo = qv::trid::up(uplo_);
    const int n = *pn, kd = *pkd, ldq = *pldq;
    if (const int bad = check(vect, uplo, n, kd, *ldab, ldq)) return qv::trid::report(info, name, bad);
    if (n == 0) return;
    const bool initq = vect == 'V', wantq = vect != 'N', upper = uplo == 'U';
    if (initq) {
        set_identity(n, q, ldq);
        for (int j = 1; j <= n; ++j) irange[2 * j - 2] = irange[2 * j - 1] = j;
    }
    auto transpose = [&] {
        if constexpr (cx)
            w06bbyn_(&n, q, &ldq);
        else
            w06aayn_(&n, q, &ldq);
    };
    const bool deferred = wantq && kd > 1;
    const int len = n - 2, kd1 = kd + 1, kdn = std::min(n - 1, kd);
    int* cnt = iwork + len;
    int* top = iwork + 3 * len;
    int* pos = iwork + 4 * len;
    int first = 1, bfirst = 0, blast = -1, pending = 0, u = 0, o = 0;
    const qv_logical lq = initq ? 1 : 0;
    auto flush = [&] {
        if constexpr (cx)
            f08hsqn_(&n, q, &ldq, top, cnt, cbuf, sbuf, &bfirst, &blast, nb, nv, &lq, irange);
        else
            f08heqn_(&n, q, &ldq, top, cnt, cbuf, sbuf, &bfirst, &blast, nb, nv, &lq, irange);
    };
    auto plan = [&](int i, int k, int j1, int j2) {
        f08hetn_(&n, &kd, lbuf, &first, iwork, &i, &k, &j1, &j2, &bfirst, &blast);
        pending = 0, u = bfirst, o = cnt[u - 1];
    };
    if (deferred) {
        f08hesn_(&n, &kd, iwork);
        if (vect == 'U') transpose();
        if (n >= 3) plan(1, kdn + 1, kdn + 2, 1);
    }
    auto step6 = [&](const Step& s) {
        if (!deferred) return;
        if (pending + s.nr > *lbuf) {
            flush();
            for (int l = 0; l < len; ++l) cnt[l] = top[l] = pos[l] = 0;
            const int j1b = s.k > 2 ? s.j1 + 1 : s.j1 - kdn, j2b = s.j2 - kdn;
            plan(s.i, s.k, j1b, j2b);
        }
        if (s.nr > 0) {
            while (pos[u - 1] > o) {
                ++u;
                o += cnt[u - 1];
            }
            for (int i = 0; i < s.nr; ++i) {
                const int j = s.j1 + i * kd1, l = u + i, p = pos[l - 1];
                pos[l - 1] = p + 1;
                cbuf[p - 1] = d[j - 1];
                if constexpr (cx)
                    sbuf[p - 1] = qv::neg(upper ? std::conj(work[j - 1]) : work[j - 1]);
                else
                    sbuf[p - 1] = -work[j - 1];
            }
            pending += s.nr;
        }
    };
    auto after = [&] {
        if (!deferred) return;
        if (n >= 3) flush();
        transpose();
    };
    const idx lqd = ldq;
    auto scale_q = [&](int col, const T& ph) {
        if constexpr (cx) {
            const int one = 1;
            if (wantq) qv::vendor::zscal(&n, &ph, q + (col - 1) * lqd, &one);
        } else {
            (void)col, (void)ph;
        }
    };
    if (deferred) {
        reduce(upper, n, kd, ab, *ldab, d, e, work, step6, after, scale_q);
        return;
    }
    // No deferral: the serial reduction's accumulation with whole columns
    // ('U') or the row limits of the identity ('V') is not needed here, as
    // KD <= 1 makes no rotation and VECT 'N' keeps no Q.
    reduce(upper, n, kd, ab, *ldab, d, e, work, [](const Step&) {}, [] {}, scale_q);
}

}  // namespace

extern "C" {

void f08heun_(const char* vect, const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, double* d,
              double* e, double* q, const int* ldq, double* work, int* info, double* cbuf, double* sbuf,
              const int* lbuf, int* iwork, const int*, int* irange, const int* nb, const int* nv, int, int) {
    parallel("F08HEF/DSBTRD", vect, uplo, n, kd, ab, ldab, d, e, q, ldq, work, info, cbuf, sbuf, lbuf, iwork, irange,
             nb, nv);
}

void f08hsun_(const char* vect, const char* uplo, const int* n, const int* kd, qv_complex* ab, const int* ldab,
              double* d, double* e, qv_complex* q, const int* ldq, qv_complex* work, int* info, double* cbuf,
              qv_complex* sbuf, const int* lbuf, int* iwork, const int*, int* irange, const int* nb, const int* nv,
              int, int) {
    parallel("F08HSF/ZHBTRD", vect, uplo, n, kd, ab, ldab, d, e, q, ldq, work, info, cbuf, sbuf, lbuf, iwork, irange,
             nb, nv);
}

}  // extern "C"
