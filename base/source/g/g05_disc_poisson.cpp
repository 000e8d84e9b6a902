// Poisson variates with one mean in both interfaces: the table of
// cumulative probabilities around the mean (reference vectors) and the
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

constexpr double kIntMax = 2147483647.0;

// A mean whose values fit 32-bit integers: λ + 7.15 sqrt(λ) + 8.5 at most
// the largest integer (a NaN or negative mean is refused before).
bool fits(double lambda) { return (lambda + 7.15 * std::sqrt(lambda)) + 8.5 <= kIntMax; }

// The probabilities of the Poisson law from 0 (start at 0) or from the mode
// a = trunc(λ), with their recurrences.
struct Poisson {
    double lambda, t;
    int a;
    double start;
    bool from_zero;

    Poisson(double l, bool zero) : lambda(l), t(7.15 * std::sqrt(l)), from_zero(zero) {
        if (zero) {
            a = 0;
            start = std::exp(-l);
        } else {
            a = static_cast<int>(l);
            const double da = a;
            start = ipow(l / da, a) * std::exp((da - l) - stirling3(da)) / std::sqrt(6.283185307179586 * da);
        }
    }
    double up(double prev, int k) const { return prev * lambda / k; }     // p(k) from p(k - 1)
    double down(double pk, int k) const { return pk * k / lambda; }       // p(k - 1) from p(k)
};

// Range of the set-ups: first value c and count nt.
void setup_range(double l, int* c, int* nt) {
    const double t = 7.15 * std::sqrt(l);
    if (l > t) {
        *c = static_cast<int>(l - t);
        *nt = static_cast<int>(2 * t + 8.5) + 1;
    } else {
        *c = 0;
        *nt = static_cast<int>(l + t + 8.5) + 1;
    }
}

// The running sums of p(c..c+nt-1) into t[0..nt-1].
void poisson_table(double l, int c, int nt, double* t) {
    const Poisson po(l, c == 0);
    auto up = [&](double pk, int k) { return po.up(pk, k); };
    if (c == 0) return table_up(t, 0, nt - 1, po.start, up);
    table_from_mode(t, c, po.a, c + nt - 1, po.start, [&](double pk, int k) { return po.down(pk, k); }, up);
}

// The direct method's values for b uniforms, perm(1..b) their ascending order.
struct PoissonWalk {
    Poisson po;
    int c, w;
    explicit PoissonWalk(double l)
        : po(l, static_cast<int>(l - 7.15 * std::sqrt(l)) <= 0), c(static_cast<int>(l - po.t)),
          w(static_cast<int>(l + po.t + 8.5)) {}

    void assign(const double* u, const int* perm, int b, int* x) const {
        auto up = [&](double pk, int v) { return po.up(pk, v); };
        if (po.from_zero) return search_up(u, perm, b, x, 0, w, po.start, up, w);
        // S = p(a) + p(a - 1) + ... + p(c - 1).
        search_from_mode(u, perm, b, x, c, po.a, w, c - 1, po.start, [&](double pk, int k) { return po.down(pk, k); },
                         up);
    }
};

}  // namespace

extern "C" {

void g05tjyn_(const double* lambda, double* r, const int* lr, int* lrmin, int* ierr) {
    const double l = *lambda;
    if (!(l >= 0.0)) {
        *ierr = 1;
        return;
    }
    int c = 0, nt = 1;
    if (l > 0.0) {
        const double t = 7.15 * std::sqrt(l);
        if (!(((l + t + 8.5) - std::max(0.0, l - t)) + 7 < kIntMax)) {
            *ierr = 21;
            return;
        }
        setup_range(l, &c, &nt);
    }
    *lrmin = nt + 8;
    if (*lr < *lrmin) {
        *ierr = 3;
        return;
    }
    *ierr = 0;
    double* R = r - 1;
    if (l == 0.0) R[9] = 1.0;
    else poisson_table(l, c, nt, r + 8);
    R[1] = held(kMarkPoisson);
    R[2] = held(*lr);
    R[3] = l;
    R[4] = R[5] = 0.0;
    R[6] = held(nt);
    R[7] = held(c - 1LL);
    g05tdxn_(r, lr);
}

void g05tjzn_(const int* n, const double* lambda, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, int* ierr) {
    *ierr = 0;
    if (*n < 0) {
        *ierr = 1;
        return;
    }
    if (*n == 0) return;
    if (!(*lambda >= 0.0)) {
        *ierr = 2;
        return;
    }
    if (*lambda == 0.0) return std::fill(x, x + *n, 0);
    if (const int res = state_check(state, lstate); res != 0) {
        *ierr = res == 1 ? 3 : 5;
        return;
    }
    const PoissonWalk walk(*lambda);
    assign_in_blocks<128>(*n, [&](int b, double* u) { draw(b, state, u, lstate, kernel, hook); }, walk, x);
}

void g05tjan_(const int* mode, const int* n, const double* lambda, double* r, const int* lr, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<tj::Set> rec(errbuf, errbuf_len, ierr);
    if (*mode < 0 || *mode > 3) return rec.fail<tj::kMode1>(*mode);
    int ie = 0;
    // Means whose values would not fit 32-bit integers are refused in every
    // MODE once N and the sign of LAMBDA have passed.
    const bool big = *lambda >= 0.0 && !fits(*lambda);
    if (*mode == 3) {
        if (*n > 0 && big) return rec.fail<tj::kRange22>(fixed_rec(*lambda));
        g05tjzn_(n, lambda, state, x, lstate, kernel, hook, &ie);
        switch (ie) {
            case 1: return rec.fail<tj::kN2>(*n);
            case 2: return rec.fail<tj::kLambda3>(fixed_rec(*lambda));
            case 3: return rec.fail<tj::kCorrupt6>();
            case 5: return rec.fail<tj::kLength>(*lstate);
            default: return;
        }
    }
    int lrmin = 0;
    if (*mode != 1) {
        const int one = 1;
        g05tjyn_(lambda, r, big ? &one : lr, &lrmin, &ie);   // a big mean is only checked: nothing is written
        if (ie == 1) return rec.fail<tj::kLambda3>(fixed_rec(*lambda));
        if (ie == 21) return rec.fail<tj::kTooBig23>(fixed_rec(*lambda));
        if (big) return rec.fail<tj::kRange22>(fixed_rec(*lambda));
        if (ie == 3) return rec.fail<tj::kLr5>(*lr, lrmin);
        if (*mode == 0) return;
    }
    auto min_length = [&] {
        int l1 = 1, e = 0, lm = 0;
        g05tjyn_(lambda, r, &l1, &lm, &e);
        return lm;
    };
    if (*lr < 9) return rec.fail<tj::kLr5>(*lr, min_length());
    if (r[2] != *lambda) return rec.fail<tj::kChanged4>(fixed_rec(r[2]), fixed_rec(*lambda));
    const int marker = kMarkPoisson;
    g05tdvn_(n, r, lr, state, x, lstate, kernel, hook, &marker, &ie);
    switch (ie) {
        case 1: return rec.fail<tj::kN2>(*n);
        case 2: return rec.fail<tj::kR24>();
        case 3: return rec.fail<tj::kLr5>(*lr, min_length());
        case 4: return rec.fail<tj::kCorrupt6>();
        case 6: return rec.fail<tj::kLength>(*lstate);
        default: return;
    }
}

void g05tjfn_(const int* mode, const int* n, const double* lambda, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<tj::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<tj::kCorrupt6>();
    }
    g05tjan_(mode, n, lambda, r, lr, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05mkzn_(const double* lambda, double* r, const int* nr) {
    int c = 0, nt = 1;
    setup_range(*lambda, &c, &nt);
    poisson_table(*lambda, c, nt, r + 5);
    r[0] = *lambda;
    r[1] = 0.01;
    r[2] = held(nt);
    r[3] = held(c - 1LL);
    g05mbwn_(r, nr);
}

void g05mkxn_(const double* lambda, const int* n, int* x, const int* igen, int* iseed) {
    const PoissonWalk walk(*lambda);
    assign_in_blocks<250>(*n, [&](int b, double* u) { g05lgwn_(&b, u, igen, iseed); }, walk, x);
}

void g05mkfn_(const int* mode, const double* lambda, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<mk::Set> rec(errbuf, errbuf_len, ierr);
    const double l = *lambda;
    if (*n < 1) return rec.fail<mk::kN1>(*n);
    if (!(l >= 0.0)) return rec.fail<mk::kLambda3>(l);
    if (*mode < 0 || *mode > 3) return rec.fail<mk::kMode4>(*mode);
    const bool big = !fits(l);
    if (*mode == 3) {
        if (big) return rec.fail<mk::kRange23>(l);
        return g05mkxn_(lambda, n, x, igen, iseed);
    }
    if (*mode == 1) {
        if (std::fabs(r[0] - l) > 20 * kEps || held_int(r[1]) != 0) return rec.fail<mk::kChanged6>(r[0], l);
        return g05mbyn_(x, n, r, nr, igen, iseed);
    }
    const double t = 7.15 * std::sqrt(l);
    const double u = ((std::min(l, t) + t) + 8.5) + 7;
    if (!(u < kIntMax)) return rec.fail<mk::kTooBig5>(l);
    if (big) return rec.fail<mk::kRange23>(l);
    if (*nr < static_cast<int>(u)) return rec.fail<mk::kNr2>(*nr, static_cast<int>(u));
    g05mkzn_(lambda, r, nr);
    if (*mode == 2) g05mbyn_(x, n, r, nr, igen, iseed);
}

}  // extern "C"
