// Multinomial variates in both interfaces: the count of the most probable
// category as a binomial variate (from a reference vector or directly),
// then the other counts as binomial variates conditional on those made.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "g/g05_cont.hpp"
#include "g/g05_disc.hpp"
#include "g/g05_disc_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

// The first index of the largest element of P(1..K), 1-based.
int largest(const double* p, int k) {
    int im = 1;
    for (int j = 2; j <= k; ++j)
        if (p[j - 1] > p[im - 1]) im = j;
    return im;
}

// The range rule of the single draw: lo and hi for w trials and probability p.
void single_range(double n, double p, int* lo, int* hi) {
    const double q = 1.0 - p, mu = n * p, s = 7.15 * std::sqrt(q * mu);
    double hr = mu + s + 8.5, lr = mu - s;
    if (p > 0.5) {
        hr = (hr + 1.0) - 8.5;
        lr = (lr + 1.0) - 8.5;
    }
    hr = hr < n ? hr : n;   // n too when hr is not a number
    *hi = static_cast<int>(hr);
    *lo = lr > 0.0 ? static_cast<int>(lr) : 0;
}

// Index of X(i, j) (1-based i, j) for either storage order.
inline long long at(int i, int j, int ldx, int sorder) {
    return sorder == 1 ? (static_cast<long long>(j) - 1) * ldx + (i - 1) : (static_cast<long long>(i) - 1) * ldx + (j - 1);
}

// The conditional stage of both interfaces; single(w, p, u) is the single
// binomial draw. A conditional probability at or below 0 (or not a number)
// gives 0 and one at or above 1 gives every remaining trial: rounding in E
// must not lead the draw outside 0..w.
template <class Fetch, class Single>
void conditional(int n, int imax, int m, int k, const double* p, int* x, int ldx, int sorder, Fetch&& fetch,
                 Single&& single) {
    const int last = imax != k ? k : k - 1;
    const double g = 1.0 - p[imax - 1];
    const int per = k - 2;
    double u[250];
    const int bv = k <= 252 ? std::max(1, 250 / per) : 1;
    for (int i0 = 1; i0 <= n; i0 += bv) {
        const int nb = std::min(bv, n - i0 + 1);
        if (k <= 252) fetch(nb * per, u);
        for (int v = 0; v < nb; ++v) {
            const int i = i0 + v;
            int w = m - x[at(i, imax, ldx, sorder)];
            double e = g;
            int used = 0;
            for (int j = 1; j <= k; ++j) {
                if (j == imax || j == last) continue;
                double uu;
                if (k <= 252) uu = u[v * per + used];
                else fetch(1, &uu);
                ++used;
                const double pj = p[j - 1] / e;
                int c = 0;
                if (w > 0 && pj > 0.0) c = pj >= 1.0 ? w : single(w, pj, uu);
                x[at(i, j, ldx, sorder)] = c;
                w -= c;
                e -= p[j - 1];
            }
            x[at(i, last, ldx, sorder)] = w;
        }
    }
}

}  // namespace

extern "C" {

int g05tgyn_(const int* w, const double* p, const double* u) {
    if (*w == 0) return 0;
    const double n = *w, pv = *p, q = 1.0 - pv, mu = n * pv, uu = *u;
    int lo, hi;
    single_range(n, pv, &lo, &hi);
    if (lo == 0 && pv <= 0.5) {
        double pr = ipow(q, *w), f = pr;
        for (int x = 0; x <= hi; ++x) {
            if (x > 0) f += pr = pr * (pv / q) * (n - (x - 1)) / x;
            if (uu < f) return x;
        }
        return std::min(hi + 1, *w);
    }
    if (pv > 0.5 && hi == *w) {
        double pr = ipow(pv, *w), s = pr;
        for (int x = *w; x >= lo; --x) {
            if (x < *w) s += pr = pr * (q / pv) * (x + 1) / (n - x);
            if (uu >= 1.0 - s) return x;
        }
        return lo;
    }
    const int k = static_cast<int>(mu);
    const double dk = k;
    const double d = stirling_tail(n, 3) - stirling_tail(dk, 4) - stirling_tail(n - dk, 4);
    const double e = 1.0 + d + d * d / 2 + d * d * d / 6 + d * d * d * d / 24 + d * d * d * d * d / 120;
    const double pk = e * ipow(mu / dk, k) * ipow(n * q / (n - dk), *w - k) *
                      std::sqrt(n / (6.283185307179586 * dk * (n - dk)));
    double pr = pk, f = pk;
    for (int x = k; x > lo; --x) f += pr = pr * (q / pv) * x / (n + 1 - x);
    if (uu < f) {
        double cur = f;
        pr = pk;
        for (int x = k; x > lo; --x) {
            const double below = cur - pr;
            if (uu > below) return x;
            cur = below;
            pr = pr * (q / pv) * x / (n + 1 - x);
        }
        return lo;
    }
    double cur = f;
    pr = pk;
    for (int x = k + 1; x <= hi; ++x) {
        cur += pr = pr * (n + 1 - x) * pv / (q * x);
        if (uu < cur) return x;
    }
    return hi;
}

void g05tgzn_(const int* n, const int* imax, const int* m, const int* k, const double* p, int* state, int* x,
              const int* ldx, const int* /*tdx*/, const int* sorder, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook) {
    const int im = *imax;
    if (1.0 - p[im - 1] <= 0.0) {
        for (int i = 1; i <= *n; ++i)
            for (int j = 1; j <= *k; ++j)
                if (j != im) x[at(i, j, *ldx, *sorder)] = 0;
        return;
    }
    if (*k == 2) {
        for (int i = 1; i <= *n; ++i) x[at(i, 3 - im, *ldx, *sorder)] = *m - x[at(i, im, *ldx, *sorder)];
        return;
    }
    conditional(
        *n, im, *m, *k, p, x, *ldx, *sorder, [&](int c, double* u) { draw(c, state, u, lstate, kernel, hook); },
        [](int w, double pj, double u) { return g05tgyn_(&w, &pj, &u); });
}

void g05tgan_(const int* mode, const int* n, const int* m, const int* k, const double* p, double* r, const int* lr,
              int* state, int* x, const int* ldx, const int* tdx, const int* sorder, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<tg::Set> rec(errbuf, errbuf_len, ierr);
    if (*mode < 0 || *mode > 3) return rec.fail<tg::kMode1>(*mode);
    if (*mode != 0) {
        if (*sorder == 1) {
            if (*ldx < *n) return rec.fail<tg::kLdx10>(*ldx, *n);
            if (*tdx < *k) return rec.fail<tg::kTdx110>(*tdx, *k);
        } else if (*sorder == 2) {
            if (*ldx < *k) return rec.fail<tg::kLdx210>(*ldx, *k);
            if (*tdx < *n) return rec.fail<tg::kTdx310>(*tdx, *n);
        } else {
            return rec.fail<tg::kSorder410>(*sorder);
        }
    }
    if (*mode != 1) {
        if (*m < 0) return rec.fail<tg::kM3>(*m);
        if (*k < 2) return rec.fail<tg::kK4>(*k);
        double s = 0.0;
        for (int j = 0; j < *k; ++j) {
            if (!(p[j] >= 0.0 && p[j] <= 1.0)) return rec.fail<tg::kP5>();
            s += p[j];
        }
        if (!(std::fabs(s - 1.0) < 10 * kEps)) return rec.fail<tg::kSum25>();
    }
    int imax = *mode != 1 ? largest(p, *k) : 0;
    const double pmax = *mode != 1 ? p[imax - 1] : 0.0;
    int ie = 0, lrmin = 0;
    if (*mode == 0 || *mode == 2) {
        g05tayn_(m, &pmax, r, lr, &lrmin, &ie);
        if (ie != 0) return rec.fail<tg::kLr7>(*lr, lrmin);
        r[0] = held(kMarkMultinomial);
        r[3] = held(imax);
        r[4] = held(*k);
        if (*mode == 0) return;
    }
    // The first stage writes N counts; with rows per vector they go through
    // a scratch vector.
    int* col = nullptr;
    int* scratch = nullptr;
    if (*n > 0 && *sorder == 2) {
        scratch = static_cast<int*>(std::malloc(static_cast<std::size_t>(*n) * sizeof(int)));
        if (!scratch) return rec.alloc_failed();
    }
    struct Free {
        int* p;
        ~Free() { std::free(p); }
    } release{scratch};
    if (*mode == 3) {
        col = scratch ? scratch : x + at(1, imax, *ldx, 1);
        g05tazn_(n, m, &pmax, state, col, lstate, kernel, hook, &ie);
        if (ie == 1) return rec.fail<tg::kN2>(*n);
        if (ie == 4) return rec.fail<tg::kCorrupt8>();
        if (ie == 6) return rec.fail<tg::kLength11>(*lstate);
    } else {
        auto min_length = [&] {
            if (*k < 1) return 9;
            const double pv = p[largest(p, *k) - 1];
            int l1 = 1, e = 0, lm = 9;
            g05tayn_(m, &pv, r, &l1, &lm, &e);
            return lm;
        };
        if (*lr < 9) return rec.fail<tg::kLr7>(*lr, min_length());
        if (held_int(r[2]) != *m || held_int(r[4]) != *k)
            return rec.fail<tg::kChanged6>(held_int(r[2]), *m, held_int(r[4]), *k);
        imax = held_int(r[3]);
        // An index outside 1..K is a corrupted vector.
        const bool bad_index = imax < 1 || imax > *k;
        col = scratch ? scratch : (bad_index ? nullptr : x + at(1, imax, *ldx, 1));
        const int marker = bad_index ? kMarkMultinomial + 1 : kMarkMultinomial;
        int sink = 0;
        g05tdvn_(n, r, lr, state, col ? col : &sink, lstate, kernel, hook, &marker, &ie);
        switch (ie) {
            case 1: return rec.fail<tg::kN2>(*n);
            case 2: return rec.fail<tg::kR26>();
            case 3: return rec.fail<tg::kLr7>(*lr, min_length());
            case 4: return rec.fail<tg::kCorrupt8>();
            case 6: return rec.fail<tg::kLength11>(*lstate);
            default: break;
        }
    }
    if (*n == 0) return;
    if (scratch)
        for (int i = 1; i <= *n; ++i) x[at(i, imax, *ldx, 2)] = scratch[i - 1];
    g05tgzn_(n, &imax, m, k, p, state, x, ldx, tdx, sorder, lstate, kernel, hook);
}

void g05tgfn_(const int* mode, const int* n, const int* m, const int* k, const double* p, double* r, const int* lr,
              int* state, int* x, const int* ldx, const int* tdx, const int* sorder, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<tg::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<tg::kCorrupt8>();
    }
    g05tgan_(mode, n, m, k, p, r, lr, state, x, ldx, tdx, sorder, lstate, kernel, uniform_hook(), errbuf, ierr,
             errbuf_len);
}

// ---- older interface

void g05mrzn_(const int* imax, const int* m, const int* k, const double* p, const int* n, int* x, const int* ldx,
              const int* igen, int* iseed) {
    if (*k == 2) {
        for (int i = 1; i <= *n; ++i) x[at(i, 3 - *imax, *ldx, 1)] = *m - x[at(i, *imax, *ldx, 1)];
        return;
    }
    conditional(
        *n, *imax, *m, *k, p, x, *ldx, 1,
        [&](int c, double* u) {
            if (*k <= 252) return g05lgwn_(&c, u, igen, iseed);
            u[0] = g05kafn_(igen, iseed);
        },
        [](int w, double pj, double u) { return g05mjwn_(&w, &pj, &u); });
}

void g05mrfn_(const int* mode, const int* m, const int* k, const double* p, const int* n, int* x, const int* ldx,
              const int* igen, int* iseed, double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<mr::Set> rec(errbuf, errbuf_len, ierr);
    auto rv = [](double v) { return qv::RecValue::real(v, 15, 7); };
    if (*n < 1) return rec.fail<mr::kN1>(*n);
    if (*k < 2) return rec.fail<mr::kK3>(*k);
    if (*m < 0) return rec.fail<mr::kM6>(*m);
    if (*ldx < *n) return rec.fail<mr::kLdx7>(*ldx, *n);
    if (*mode < 0 || *mode > 3) return rec.fail<mr::kMode8>(*mode);
    if (*mode != 1) {
        double s = 0.0;
        for (int j = 0; j < *k; ++j) {
            if (!(p[j] >= 0.0 && p[j] <= 1.0)) return rec.fail<mr::kP4>(j + 1, rv(p[j]));
            s += p[j];
        }
        if (!(std::fabs(s - 1.0) < 10 * kEps)) return rec.fail<mr::kSum5>(rv(std::fabs(s - 1.0)));
    }
    int imax = 0;
    const int nr1 = *nr - 1;
    if (*mode == 1) {
        imax = held_int(r[0]);
        if (imax < 1 || imax > *k) return rec.fail<mr::kR10>();
        if (std::fabs(r[1] - p[imax - 1]) > kEps || held_int(r[2]) != *m)
            return rec.fail<mr::kChanged9>(rv(r[1]), rv(p[imax - 1]), held_int(r[2]), *m);
    } else {
        imax = largest(p, *k);
    }
    const double pmax = p[imax - 1];
    int* col = x + at(1, imax, *ldx, 1);
    if (*mode == 3) {
        g05mjxn_(&pmax, m, n, col, igen, iseed);
    } else {
        if (*mode != 1) {
            int lo, hi;
            single_range(*m, pmax, &lo, &hi);
            const int need = std::min(*m, hi) - std::max(0, lo) + 8;
            if (*nr < need) return rec.fail<mr::kNr2>(*nr, need);
            r[0] = held(imax);
            g05mjzn_(&pmax, m, r + 1, &nr1);
            if (*mode == 0) return;
        }
        g05mbyn_(col, n, r + 1, &nr1, igen, iseed);
    }
    g05mrzn_(&imax, m, k, p, n, x, ldx, igen, iseed);
}

}  // extern "C"
