// Binomial variates in both interfaces: the table of cumulative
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

// The tabulated range c..w of M and P, the case of the probabilities (A:
// from 0 upward, B: from M downward, C: from the mode both ways) and the
// starting probability of the case.
struct Binomial {
    int m;
    double p, q, qp, pq;   // P, 1 - P, q/P, P/q
    int c, w, nt, a;
    char kase;
    double start;

    Binomial(int m_, double p_) : m(m_), p(p_), q(1.0 - p_) {
        qp = q / p;
        pq = p / q;
        const double mean = m * p, sd = std::sqrt(m * p * q), t = 7.15 * sd;
        double upper, lower;
        if (p <= 0.5) {
            upper = (mean + t) + 8.5;
            lower = mean - t;
        } else {
            upper = (((mean + t) + 8.5) + 1.0) - 8.5;
            lower = ((mean - t) + 1.0) - 8.5;
        }
        w = static_cast<int>(std::min(upper, static_cast<double>(m)));
        c = lower > 0 ? static_cast<int>(lower) : 0;
        nt = w - c + 1;
        if (c == 0 && p <= 0.5) {
            kase = 'A';
            a = 0;
            start = ipow(q, m);
        } else if (p > 0.5 && w == m) {
            kase = 'B';
            a = m;
            start = ipow(p, m);
        } else {
            kase = 'C';
            a = static_cast<int>(mean);
            const double da = a, dm = m, dma = dm - da;
            const double h = stirling3(dm) - stirling4(da) - stirling4(dma);
            const double e = 1.0 + h + h * h / 2 + h * h * h / 6 + h * h * h * h / 24 + h * h * h * h * h / 120;
            start = std::sqrt(dm / (6.283185307179586 * da * dma)) * ipow(mean / da, a) * ipow(dm * q / dma, m - a) * e;
        }
    }
    // p(j) from p(j - 1), case A.
    double up_a(double prev, int j) const { return prev * pq * (m + 1.0 - j) / j; }
    // p(M - j) from p(M - j + 1), case B.
    double down_b(double prev, int j) const { return prev * qp * (m + 1.0 - j) / j; }
    // p(k - 1) from p(k) and p(k + 1) from p(k), case C.
    double down_c(double pk, int k) const { return pk * qp * k / (m + 1.0 - k); }
    double up_c(double pk, int k) const { return pk * (m - static_cast<double>(k)) / (qp * (k + 1.0)); }

    // The running sums of p(c..w) into t[0..nt-1].
    void table(double* t) const {
        auto down = [&](double pk, int k) { return down_c(pk, k); };
        auto up = [&](double pk, int v) { return up_c(pk, v - 1); };
        if (kase == 'A') table_up(t, 0, nt - 1, start, [&](double pj, int j) { return up_a(pj, j); });
        else if (kase == 'B') table_down(t, c, m, start, [&](double pj, int v) { return down_b(pj, m + 1 - v); });
        else table_from_mode(t, c, a, w, start, down, up);
    }

    // Values of b uniforms u by inversion, perm(1..b) their ascending order.
    void assign(const double* u, const int* perm, int b, int* x) const {
        if (kase == 'A') {
            // Past the summed range: w + 1, and M for a uniform at or above
            // the whole sum when w = M.
            search_up(u, perm, b, x, 0, w, start, [&](double pj, int v) { return up_a(pj, v); }, std::min(w + 1, m));
        } else if (kase == 'B') {
            search_down(u, perm, b, x, c, m, start, [&](double pj, int v) { return down_b(pj, m + 1 - v); });
        } else {
            search_from_mode(u, perm, b, x, c, a, w, c, start, [&](double pk, int k) { return down_c(pk, k); },
                             [&](double pk, int v) { return up_c(pk, v - 1); });
        }
    }
};

bool unit(double p) { return p >= 0.0 && p <= 1.0; }

}  // namespace

extern "C" {

void g05tayn_(const int* m, const double* p, double* r, const int* lr, int* lrmin, int* ierr) {
    if (!unit(*p)) {
        *ierr = 2;
        return;
    }
    if (*m < 0) {
        *ierr = 1;
        return;
    }
    double* R = r - 1;
    int nt = 1, c = 0;
    const bool degenerate = *p == 0.0 || *p == 1.0 || *m == 0;
    const Binomial bin(*m, *p);
    if (degenerate) {
        c = *p == 1.0 ? *m : 0;
    } else {
        nt = bin.nt;
        c = bin.c;
    }
    *lrmin = nt + 8;
    if (*lr < *lrmin) {
        *ierr = 4;
        return;
    }
    *ierr = 0;
    if (degenerate) R[9] = 1.0;
    else bin.table(r + 8);
    R[1] = held(kMarkBinomial);
    R[2] = held(*lr);
    R[3] = held(*m);
    R[4] = *p;
    R[5] = 0.0;
    R[6] = held(nt);
    R[7] = held(c - 1LL);
    g05tdxn_(r, lr);
}

void g05tazn_(const int* n, const int* m, const double* p, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, int* ierr) {
    *ierr = 0;
    if (*n < 0) {
        *ierr = 1;
        return;
    }
    if (*n == 0) return;
    if (*m < 0) {
        *ierr = 2;
        return;
    }
    if (*m == 0) return std::fill(x, x + *n, 0);
    if (!unit(*p)) {
        *ierr = 3;
        return;
    }
    if (*p == 0.0 || *p == 1.0) return std::fill(x, x + *n, *p == 1.0 ? *m : 0);
    if (const int res = state_check(state, lstate); res != 0) {
        *ierr = res == 1 ? 4 : 6;
        return;
    }
    const Binomial bin(*m, *p);
    assign_in_blocks<128>(*n, [&](int b, double* u) { draw(b, state, u, lstate, kernel, hook); }, bin, x);
}

void g05taan_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state,
              int* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<ta::Set> rec(errbuf, errbuf_len, ierr);
    if (*mode < 0 || *mode > 3) return rec.fail<ta::kMode1>(*mode);
    int ie = 0;
    if (*mode == 3) {
        g05tazn_(n, m, p, state, x, lstate, kernel, hook, &ie);
        switch (ie) {
            case 1: return rec.fail<ta::kN2>(*n);
            case 2: return rec.fail<ta::kM3>(*m);
            case 3: return rec.fail<ta::kP4>(fixed_rec(*p));
            case 4: return rec.fail<ta::kCorrupt7>();
            case 6: return rec.fail<ta::kLength>(*lstate);
            default: return;
        }
    }
    int lrmin = 0;
    if (*mode != 1) {
        g05tayn_(m, p, r, lr, &lrmin, &ie);
        if (ie == 2) return rec.fail<ta::kP4>(fixed_rec(*p));
        if (ie == 1) return rec.fail<ta::kM3>(*m);
        if (ie == 4) return rec.fail<ta::kLr6>(*lr, lrmin);
        if (*mode == 0) return;
    }
    auto min_length = [&] {
        int l1 = 1, e = 0, lm = 0;
        g05tayn_(m, p, r, &l1, &lm, &e);
        return lm;
    };
    // No reference vector is shorter than 9: a shorter R is refused for its
    // length before any of it is read.
    if (*lr < 9) return rec.fail<ta::kLr6>(*lr, min_length());
    if (held_int(r[2]) != *m || r[3] != *p)
        return rec.fail<ta::kChanged5>(fixed_rec(r[3]), fixed_rec(*p), held_int(r[2]), *m);
    const int marker = kMarkBinomial;
    g05tdvn_(n, r, lr, state, x, lstate, kernel, hook, &marker, &ie);
    switch (ie) {
        case 1: return rec.fail<ta::kN2>(*n);
        case 2: return rec.fail<ta::kR25>();
        case 3: return rec.fail<ta::kLr6>(*lr, min_length());
        case 4: return rec.fail<ta::kCorrupt7>();
        case 6: return rec.fail<ta::kLength>(*lstate);
        default: return;
    }
}

void g05tafn_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state,
              int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<ta::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<ta::kCorrupt7>();
    }
    g05taan_(mode, n, m, p, r, lr, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05mjzn_(const double* p, const int* m, double* r, const int* nr) {
    const Binomial bin(*m, *p);
    bin.table(r + 5);
    r[0] = *p;
    r[1] = held(*m);
    r[2] = held(bin.nt);
    r[3] = held(bin.c - 1LL);
    g05mbwn_(r, nr);
}

void g05mjxn_(const double* p, const int* m, const int* n, int* x, const int* igen, int* iseed) {
    const Binomial bin(*m, *p);
    assign_in_blocks<250>(*n, [&](int b, double* u) { g05lgwn_(&b, u, igen, iseed); }, bin, x);
}

int g05mjwn_(const int* m, const double* p, const double* u) {
    const Binomial bin(*m, *p);
    const int perm = 1;
    int x = 0;
    bin.assign(u, &perm, 1, &x);
    return x;
}

void g05mjfn_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed,
              double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<mj::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<mj::kN1>(*n);
    if (!unit(*p)) return rec.fail<mj::kP3>(*p);
    if (*m < 0) return rec.fail<mj::kM4>(*m);
    if (*mode < 0 || *mode > 3) return rec.fail<mj::kMode5>(*mode);
    if (*mode == 3) return g05mjxn_(p, m, n, x, igen, iseed);
    if (*mode == 1) {
        if (std::fabs(r[0] - *p) > 20 * kEps || held_int(r[1]) != *m)
            return rec.fail<mj::kChanged6>(r[0], *p, held_int(r[1]), *m);
        return g05mbyn_(x, n, r, nr, igen, iseed);
    }
    const int need = Binomial(*m, *p).nt + 6;
    if (*nr < need) return rec.fail<mj::kNr2>(*nr, need);
    g05mjzn_(p, m, r, nr);
    if (*mode == 2) g05mbyn_(x, n, r, nr, igen, iseed);
}

}  // extern "C"
