// Bookkeeping of the parallel band reductions: the lane profile, the batch
// planner, the reversal of each lane's buffer segment, the kernel that runs
// one lane of complex-sine rotations down up to four columns, and the plans.
//
// Lane vectors in IWORK (N-2 each, indexed by lane): TOT, CNT, DONE, TOP, POS.
#include <algorithm>
#include <cstddef>

#include "qorvex/f08_band.h"
#include "qv/field.hpp"

namespace {

using cplx = qv_complex;

struct Lanes {
    int* base;
    int len;
    int& tot(int l) { return base[l - 1]; }
    int& cnt(int l) { return base[len + l - 1]; }
    int& done(int l) { return base[2 * len + l - 1]; }
    int& top(int l) { return base[3 * len + l - 1]; }
    int& pos(int l) { return base[4 * len + l - 1]; }
    bool complete(int l) { return cnt(l) + done(l) == tot(l); }
};

template <class S>
void reverse_segments(int bfirst, int blast, const int* cnt, double* cbuf, S* sbuf) {
    std::ptrdiff_t p = 0;
    for (int l = bfirst; l <= blast; ++l) {
        const int c = cnt[l - 1];
        std::reverse(cbuf + p, cbuf + p + c);
        std::reverse(sbuf + p, sbuf + p + c);
        p += c;
    }
}

}  // namespace

extern "C" {

void f08hesn_(const int* pn, const int* pkd, int* iwork) {
    const int n = *pn, kd = *pkd;
    if (n < 3 || kd < 1) return;
    Lanes ln{iwork, n - 2};
    std::fill(iwork, iwork + 5 * static_cast<std::ptrdiff_t>(n - 2), 0);
    const int d = (n - 1) / kd;
    for (int i = 1; i <= std::min(d, n - 2); ++i) ln.tot(i) = i * (kd - 1);
    const int g = std::max(0, n - kd * d - 2);
    int t, r;
    if (g > 0) {
        t = (kd - 1) * d + g, r = d + 1;
        if (r <= n - 2) ln.tot(r) = t;
    } else {
        t = (kd - 1) * d, r = d;
    }
    const int e = n - kd * d == 2 ? 1 : 0;
    for (int h = r + 1; h <= n - 2; ++h) ln.tot(h) = t + e + r - h;
}

void f08hetn_(const int* pn, const int* pkd, const int* plbuf, int* first, int* iwork, const int* pi, const int* pk,
              const int* pj1, const int* pj2, int* bfirst, int* blast) {
    const int n = *pn, kd = *pkd, lbuf = *plbuf, kdn = std::min(n - 1, kd), kd1 = kd + 1;
    Lanes ln{iwork, n - 2};
    while (*first < n - 2 && ln.complete(*first)) ++*first;
    *bfirst = *first;
    *blast = *first - 1;
    int c = 0, j1 = *pj1, j2 = *pj2;
    bool full = false;
    for (int i = *pi; i <= n - 2 && !full; ++i) {
        for (int k = i == *pi ? *pk : kdn + 1; k >= 2; --k) {
            j1 += k == 2 ? kdn : -1;
            j2 += kdn;
            const int nrs = j2 < j1 ? 0 : (j2 - j1) / kd1 + 1;
            if (c + nrs > lbuf) {
                for (int l = 1; l <= n - 2; ++l) ln.done(l) += ln.cnt(l);
                full = true;
                break;
            }
            for (int s = 0; s < nrs; ++s) {
                while (*first + s < n - 2 && ln.complete(*first + s)) ++*first;
                const int l = *first + s;
                ++ln.cnt(l);
                ++c;
                if (ln.cnt(l) == 1) {
                    ++*blast;
                    ln.top(l) = j1 + s * kd1;
                }
            }
            if (j2 + kdn > n) j2 -= kdn + 1;
        }
    }
    ln.pos(1) = 1;
    for (int l = 1; l <= n - 3; ++l) ln.pos(l + 1) = ln.pos(l) + ln.cnt(l);
}

void f08hepn_(const int* bfirst, const int* blast, const int* cnt, double* cbuf, double* sbuf) {
    reverse_segments(*bfirst, *blast, cnt, cbuf, sbuf);
}

void f08hspn_(const int* bfirst, const int* blast, const int* cnt, double* cbuf, cplx* sbuf) {
    reverse_segments(*bfirst, *blast, cnt, cbuf, sbuf);
}

// For k = NROT..1: t := x(k+1); x(k+1) := c t + conj(s) x(k); x(k) := c x(k) - s t.
void f08hsnn_(const int* nv, const int* nrot, cplx* x1, cplx* x2, cplx* x3, cplx* x4, const double* c,
              const cplx* s) {
    cplx* x[4] = {x1, x2, x3, x4};
    const int m = (*nv == 2 || *nv == 3 || *nv == 4) ? *nv : 1, nr = *nrot;
    if (nr < 1) return;
    for (int v = 0; v < m; ++v) {
        cplx* p = x[v];
        cplx lo = p[nr];
        for (int k = nr - 1; k >= 0; --k) {
            const cplx a = p[k];
            p[k + 1] = qv::rscale(c[k], lo) + qv::mulc(s[k], a);
            lo = qv::rscale(c[k], a) - qv::mul(s[k], lo);
        }
        p[0] = lo;
    }
}

void f08hern_(const int* n, const int* nt, const int*, int* p1, int* p2, int* p3) {
    int q1, q2, q3, q4, q5, q6;
    f08jern_(n, nt, &q1, &q2, &q3, &q4, &q5, &q6);
    *p1 = q1, *p2 = q4, *p3 = q5;
}

void f08hsrn_(const int* n, const int* nt, const int*, int* p1, int* p2, int* p3) {
    int q1, q2, q3, q4, q5, q6;
    f08jsrn_(n, nt, &q1, &q2, &q3, &q4, &q5, &q6);
    *p1 = q1, *p2 = q4, *p3 = q5;
}

}  // extern "C"
