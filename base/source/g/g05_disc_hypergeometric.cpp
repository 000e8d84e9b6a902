// Hypergeometric variates in both interfaces: the table of cumulative
// probabilities over a range around the mean (reference vectors) and the
// direct inversion of sorted blocks of uniforms.
#include <algorithm>
#include <cmath>

#include "g/g05_cont.hpp"
#include "g/g05_disc.hpp"
#include "g/g05_disc_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

// Range lo..hi of NS, NP, M, the start case and the starting probability.
struct Hyper {
    double n, m, t;
    int lower, upper, lo, hi, nt, k = 0;
    char kase;
    double a = 0, b = 0, start;

    Hyper(int ns, int np, int mm, bool older) : n(ns), m(mm), t(np) {
        lower = std::max(0, ns + mm - np);
        upper = std::min(ns, mm);
        double mu, sd;
        if (older && np <= 1) {
            mu = n * m;
            sd = 0.0;
        } else {
            mu = n * m / t;
            sd = std::sqrt((t - n) * mu * (t - m) / ((t - 1.0) * t));
        }
        const bool q = (2.0 * ns >= np && 2.0 * mm >= np) || (2.0 * ns <= np && 2.0 * mm <= np);
        if (q) {
            lo = static_cast<int>(mu - 7.15 * sd);
            hi = static_cast<int>(mu + 7.15 * sd + 8.5);
        } else {
            lo = static_cast<int>(((mu - 7.15 * sd) + 1.0) - 8.5);
            hi = static_cast<int>((((mu + 7.15 * sd) + 8.5) + 1.0) - 8.5);
        }
        lo = std::max(lo, lower);
        hi = std::min(hi, upper);
        nt = hi - lo + 1;
        if (q && lo == lower) {
            kase = 'A';
            if (lower == 0) a = n, b = m;
            else a = t - n, b = t - m;
        } else if (!q && hi == upper) {
            kase = 'B';
            if (ns <= mm) a = n, b = t - m;
            else a = m, b = t - n;
        } else {
            kase = 'C';
        }
        if (kase != 'C') {
            if (a > b) std::swap(a, b);
            start = 1.0;
            for (int i = 1; i <= static_cast<int>(a); ++i) start *= (t - a - b + i) / (t - a + i);
        } else {
            k = static_cast<int>(mu);
            const double dk = k, r = t - n - m + dk;
            const double d = stirling_tail(n, 4) + stirling_tail(m, 4) + stirling_tail(t - n, 4) + stirling_tail(t - m, 4) - stirling_tail(dk, 5) - stirling_tail(n - dk, 5) -
                             stirling_tail(m - dk, 5) - stirling_tail(r, 5) - stirling_tail(t, 3);
            const double e = 1.0 + d + d * d / 2 + d * d * d / 6 + d * d * d * d / 24 + d * d * d * d * d / 120 +
                             d * d * d * d * d * d / 720;
            start = e * std::sqrt(n * m * (t - n) * (t - m) / (6.283185307179586 * dk * t * (n - dk) * (m - dk) * r)) *
                    ipow(n * m / (dk * t), k) * ipow(n * (t - m) / ((n - dk) * t), static_cast<long long>(n - dk)) *
                    ipow(m * (t - n) / ((m - dk) * t), static_cast<long long>(m - dk)) *
                    ipow((t - n) * (t - m) / (r * t), static_cast<long long>(r));
        }
    }
    // Cases A and B: the j-th step inward from the end.
    double inward(double p, int j) const { return p * ((a + 1 - j) * (b + 1 - j)) / ((t - a - b + j) * j); }
    // Case C: P(x - 1) from P(x), and P(x) from P(x - 1).
    double down(double p, int x) const { return p * x * (t - n - m + x) / ((m + 1 - x) * (n + 1 - x)); }
    double up(double p, int x) const { return p * (m + 1 - x) * (n + 1 - x) / ((t - n - m + x) * x); }

    void table(double* tb) const {
        if (kase == 'A') {
            table_up(tb, 0, nt - 1, start, [&](double p, int j) { return inward(p, j); });
        } else if (kase == 'B') {
            table_down(tb, 0, nt - 1, start, [&](double p, int v) { return inward(p, nt - v); });
        } else {
            table_from_mode(tb, lo, k, hi, start, [&](double p, int x) { return down(p, x); },
                            [&](double p, int x) { return up(p, x); });
        }
    }

    void assign(const double* u, const int* perm, int nb, int* xo) const {
        if (kase == 'A') {
            search_up(u, perm, nb, xo, lo, hi, start, [&](double p, int x) { return inward(p, x - lo); }, hi);
        } else if (kase == 'B') {
            search_down(u, perm, nb, xo, lo, hi, start, [&](double p, int x) { return inward(p, hi + 1 - x); });
        } else {
            search_from_mode(u, perm, nb, xo, lo, k, hi, lo, start, [&](double p, int x) { return down(p, x); },
                             [&](double p, int x) { return up(p, x); });
        }
    }
};

// The single value of a degenerate distribution, or -1.
int single_value(int ns, int np, int m) {
    if (np == 0 || ns == 0 || m == 0) return 0;
    if (ns == np) return m;
    if (m == np) return ns;
    return -1;
}

// Parameter checks: 0, 3 (NS), 4 (NP), 5 (M).
int check(int ns, int np, int m) {
    if (np < 0) return 4;
    if (ns < 0 || ns > np) return 3;
    if (m < 0 || m > np) return 5;
    return 0;
}

}  // namespace

extern "C" {

// ierr 0, 3 (NS), 4 (NP), 5 (M), 7 (LR).
void g05teyn_(const int* ns, const int* np, const int* m, double* r, const int* lr, int* lrmin, int* ierr) {
    if ((*ierr = check(*ns, *np, *m)) != 0) return;
    const int one = single_value(*ns, *np, *m);
    const Hyper h(*ns, *np, *m, false);
    const int nt = one >= 0 ? 1 : h.nt, lo = one >= 0 ? one : h.lo;
    *lrmin = nt + 8;
    if (*lr < *lrmin) {
        *ierr = 7;
        return;
    }
    double* R = r - 1;
    if (one >= 0) R[9] = 1.0;
    else h.table(r + 8);
    R[1] = held(kMarkHypergeometric);
    R[2] = held(*lr);
    R[3] = held(*ns);
    R[4] = held(*np);
    R[5] = held(*m);
    R[6] = held(nt);
    R[7] = held(lo - 1LL);
    g05tdxn_(r, lr);
}

// ierr 0, 2 (N), 3 (NS), 4 (NP), 5 (M), 8 (STATE), 10 (LSTATE).
void g05tezn_(const int* n, const int* ns, const int* np, const int* m, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, int* ierr) {
    *ierr = 0;
    if (*n < 0) {
        *ierr = 2;
        return;
    }
    if (*n == 0) return;
    if ((*ierr = check(*ns, *np, *m)) != 0) return;
    if (const int one = single_value(*ns, *np, *m); one >= 0) return std::fill(x, x + *n, one);
    if (const int res = state_check(state, lstate); res != 0) {
        *ierr = res == 1 ? 8 : 10;
        return;
    }
    const Hyper h(*ns, *np, *m, false);
    assign_in_blocks<128>(*n, [&](int b, double* u) { draw(b, state, u, lstate, kernel, hook); }, h, x);
}

void g05tean_(const int* mode, const int* n, const int* ns, const int* np, const int* m, double* r, const int* lr,
              int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<te::Set> rec(errbuf, errbuf_len, ierr);
    if (*mode < 0 || *mode > 3) return rec.fail<te::kMode1>(*mode);
    int ie = 0;
    auto params = [&](int e) {
        if (e == 3) return rec.fail<te::kNs3>(*ns, *np);
        if (e == 4) return rec.fail<te::kNp4>(*np);
        return rec.fail<te::kM5>(*m, *np);
    };
    if (*mode == 3) {
        g05tezn_(n, ns, np, m, state, x, lstate, kernel, hook, &ie);
        switch (ie) {
            case 0: return;
            case 2: return rec.fail<te::kN2>(*n);
            case 8: return rec.fail<te::kCorrupt8>();
            case 10: return rec.fail<te::kLength>(*lstate);
            default: return params(ie);
        }
    }
    int lrmin = 0;
    if (*mode != 1) {
        g05teyn_(ns, np, m, r, lr, &lrmin, &ie);
        if (ie == 7) return rec.fail<te::kLr7>(*lr, lrmin);
        if (ie != 0) return params(ie);
        if (*mode == 0) return;
    }
    auto min_length = [&] {
        int l1 = 1, e = 0, lm = 0;
        g05teyn_(ns, np, m, r, &l1, &lm, &e);
        return lm;
    };
    if (*lr < 9) return rec.fail<te::kLr7>(*lr, min_length());
    if (held_int(r[2]) != *ns || held_int(r[3]) != *np || held_int(r[4]) != *m) return rec.fail<te::kChanged6>();
    const int marker = kMarkHypergeometric;
    g05tdvn_(n, r, lr, state, x, lstate, kernel, hook, &marker, &ie);
    switch (ie) {
        case 1: return rec.fail<te::kN2>(*n);
        case 2: return rec.fail<te::kR26>();
        case 3: return rec.fail<te::kLr7>(*lr, min_length());
        case 4: return rec.fail<te::kCorrupt8>();
        case 6: return rec.fail<te::kLength>(*lstate);
        default: return;
    }
}

void g05tefn_(const int* mode, const int* n, const int* ns, const int* np, const int* m, double* r, const int* lr,
              int* state, int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<te::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<te::kCorrupt8>();
    }
    g05tean_(mode, n, ns, np, m, r, lr, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05mlzn_(const int* ns, const int* np, const int* m, double* r, const int* nr) {
    const Hyper h(*ns, *np, *m, true);
    h.table(r + 5);
    r[0] = static_cast<double>(*ns) / *np;
    r[1] = static_cast<double>(*m) / *np;
    r[2] = held(h.nt);
    r[3] = held(h.lo - 1LL);
    g05mbwn_(r, nr);
}

void g05mlxn_(const int* ns, const int* np, const int* m, const int* n, int* x, const int* igen, int* iseed) {
    const Hyper h(*ns, *np, *m, true);
    assign_in_blocks<250>(*n, [&](int b, double* u) { g05lgwn_(&b, u, igen, iseed); }, h, x);
}

void g05mlfn_(const int* mode, const int* ns, const int* np, const int* m, const int* n, int* x, const int* igen,
              int* iseed, double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ml::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<ml::kN1>(*n);
    if (*np < 0) return rec.fail<ml::kNp3>(*np);
    if (*m < 0 || *m > *np) return rec.fail<ml::kM4>(*m, *np);
    if (*ns < 0 || *ns > *np) return rec.fail<ml::kNs5>(*ns, *np);
    if (*mode < 0 || *mode > 3) return rec.fail<ml::kMode6>(*mode);
    if (*mode == 3) return g05mlxn_(ns, np, m, n, x, igen, iseed);
    if (*mode == 1) {
        const double rs = static_cast<double>(*ns) / *np, rm = static_cast<double>(*m) / *np;
        if (!(std::fabs(r[0] - rs) <= 10 * kEps && std::fabs(r[1] - rm) <= 10 * kEps)) return rec.fail<ml::kChanged7>();
        return g05mbyn_(x, n, r, nr, igen, iseed);
    }
    const int need = Hyper(*ns, *np, *m, true).nt + 6;
    if (*nr < need) return rec.fail<ml::kNr2>(*nr, need);
    g05mlzn_(ns, np, m, r, nr);
    if (*mode == 2) g05mbyn_(x, n, r, nr, igen, iseed);
}

}  // extern "C"
