// Negative binomial variates in both interfaces: the table of cumulative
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

constexpr double kIntMax = 2147483647.0;

// The range of M and P (0 < P < 1, M >= 0) and the probabilities from 0 or
// from the centre a = trunc(mean).
struct NegBin {
    int m;
    double p;
    double mean, sd, lower_r, top_r;
    int lower = 0, top = 0, b = 0, count = 0, a = 0;
    double start = 0;

    NegBin(int m_, double p_) : m(m_), p(p_) {
        mean = m * p / (1.0 - p);
        sd = std::sqrt(mean / (1.0 - p));
        lower_r = mean - 7.15 * sd;
        top_r = ((mean + 7.15 * sd) + 8.5) + 20.15 * p / (1.0 - p);
    }
    // The set-up length bound ((top - max(lower, 0)) + 7 below the largest
    // integer) and the values within the integers.
    bool table_fits() const { return (top_r - std::max(lower_r, 0.0)) + 7 < kIntMax; }
    bool values_fit() const { return top_r < kIntMax; }
    // Only once the values fit.
    void finish() {
        lower = static_cast<int>(lower_r);
        top = static_cast<int>(top_r);
        b = std::max(lower, 0);
        count = top - b + 1;
        if (lower <= 0) {
            start = ipow(1.0 - p, m);
        } else {
            a = static_cast<int>(mean);
            const double da = a, big = a + m - 1.0, v = m - 1.0;
            auto c = [](double x) {
                return (0.08333333333333333 - (0.002777777777777778 - 0.0007936507936507937 / (x * x)) / (x * x)) / x;
            };
            const double h = c(big) - c(da) - c(v);
            const double e = 1.0 + h + h * h / 2 + h * h * h / 6 + h * h * h * h / 24;
            start = e * (1.0 - p) * ipow((1.0 - p) * big / v, m - 1) * ipow(p * big / da, a) *
                    std::sqrt(big / (da * v * 6.283185307179586));
        }
    }
    double up(double pk, int k) const { return pk * p * (m + static_cast<double>(k)) / (k + 1.0); }   // p(k+1)
    double down(double pk, int k) const { return pk * k / ((m - 1.0 + k) * p); }                      // p(k-1)

    // The running sums of p(b..top) into t[0..count-1].
    void table(double* t) const {
        auto next = [&](double pk, int v) { return up(pk, v - 1); };
        if (lower <= 0) return table_up(t, 0, count - 1, start, next);
        table_from_mode(t, b, a, top, start, [&](double pk, int k) { return down(pk, k); }, next);
    }

    void assign(const double* u, const int* perm, int n, int* x) const {
        auto next = [&](double pk, int v) { return up(pk, v - 1); };
        if (lower <= 0) return search_up(u, perm, n, x, 0, top, start, next, top);
        search_from_mode(u, perm, n, x, lower, a, top, lower, start, [&](double pk, int k) { return down(pk, k); },
                         next);
    }
};

bool p_ok(double p) { return p >= 0.0 && p < 1.0; }

}  // namespace

extern "C" {

// ierr 0, 1 (M < 0), 2 (P), 4 (LR), and beyond the table's own numbers 24
// (a length beyond the integers) and 26 (values beyond the integers).
void g05thyn_(const int* m, const double* p, double* r, const int* lr, int* lrmin, int* ierr) {
    if (!p_ok(*p)) {
        *ierr = 2;
        return;
    }
    // A negative M is refused for P = 0 too: R(3) could not give it back.
    if (*m < 0) {
        *ierr = 1;
        return;
    }
    int count = 1, b = 0;
    NegBin nb(*m, *p);
    if (*p != 0.0) {
        if (!nb.table_fits()) {
            *ierr = 24;
            return;
        }
        if (!nb.values_fit()) {
            *ierr = 26;
            return;
        }
        nb.finish();
        count = nb.count;
        b = nb.b;
    }
    *lrmin = count + 8;
    if (*lr < *lrmin) {
        *ierr = 4;
        return;
    }
    *ierr = 0;
    double* R = r - 1;
    if (*p == 0.0) R[9] = 1.0;
    else nb.table(r + 8);
    R[1] = held(kMarkNegBinomial);
    R[2] = held(*lr);
    R[3] = held(*m);
    R[4] = *p;
    R[5] = 0.0;
    R[6] = held(count);
    R[7] = held(b - 1LL);
    g05tdxn_(r, lr);
}

// ierr 0, 1 (N), 2 (M), 3 (P), 4 (STATE), 6 (LSTATE), 26 (values beyond the integers).
void g05thzn_(const int* n, const int* m, const double* p, int* state, int* x, const int* lstate,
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
    if (!p_ok(*p)) {
        *ierr = 3;
        return;
    }
    if (*p == 0.0) return std::fill(x, x + *n, 0);
    NegBin nb(*m, *p);
    if (!nb.values_fit()) {
        *ierr = 26;
        return;
    }
    if (const int res = state_check(state, lstate); res != 0) {
        *ierr = res == 1 ? 4 : 6;
        return;
    }
    nb.finish();
    assign_in_blocks<128>(*n, [&](int b, double* u) { draw(b, state, u, lstate, kernel, hook); }, nb, x);
}

void g05than_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state,
              int* x, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<th::Set> rec(errbuf, errbuf_len, ierr);
    if (*mode < 0 || *mode > 3) return rec.fail<th::kMode1>(*mode);
    int ie = 0;
    if (*mode == 3) {
        g05thzn_(n, m, p, state, x, lstate, kernel, hook, &ie);
        switch (ie) {
            case 1: return rec.fail<th::kN2>(*n);
            case 2: return rec.fail<th::kM3>(*m);
            case 3: return rec.fail<th::kP4>(fixed_rec(*p));
            case 4: return rec.fail<th::kCorrupt7>();
            case 6: return rec.fail<th::kLength>(*lstate);
            case 26: return rec.fail<th::kRange26>(fixed_rec(*p), *m);
            default: return;
        }
    }
    int lrmin = 0;
    if (*mode != 1) {
        g05thyn_(m, p, r, lr, &lrmin, &ie);
        switch (ie) {
            case 0: break;
            case 1: return rec.fail<th::kM3>(*m);
            case 2: return rec.fail<th::kP4>(fixed_rec(*p));
            case 24: return rec.fail<th::kTooLong24>();
            case 26: return rec.fail<th::kRange26>(fixed_rec(*p), *m);
            default: return rec.fail<th::kLr6>(*lr, lrmin);
        }
        if (*mode == 0) return;
    }
    auto min_length = [&] {
        int l1 = 1, e = 0, lm = 0;
        g05thyn_(m, p, r, &l1, &lm, &e);
        return lm;
    };
    if (*lr < 9) return rec.fail<th::kLr6>(*lr, min_length());
    if (held_int(r[2]) != *m || r[3] != *p)
        return rec.fail<th::kChanged5>(fixed_rec(r[3]), fixed_rec(*p), held_int(r[2]), *m);
    const int marker = kMarkNegBinomial;
    g05tdvn_(n, r, lr, state, x, lstate, kernel, hook, &marker, &ie);
    switch (ie) {
        case 1: return rec.fail<th::kN2>(*n);
        case 2: return rec.fail<th::kR25>();
        case 3: return rec.fail<th::kLr6>(*lr, min_length());
        case 4: return rec.fail<th::kCorrupt7>();
        case 6: return rec.fail<th::kLength>(*lstate);
        default: return;
    }
}

void g05thfn_(const int* mode, const int* n, const int* m, const double* p, double* r, const int* lr, int* state,
              int* x, const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<th::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<th::kCorrupt7>();
    }
    g05than_(mode, n, m, p, r, lr, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05mczn_(const double* p, const int* m, double* r, const int* nr) {
    NegBin nb(*m, *p);
    nb.finish();
    nb.table(r + 5);
    r[0] = *p;
    r[1] = held(*m);
    r[2] = held(nb.count);
    r[3] = held(nb.b - 1LL);
    g05mbwn_(r, nr);
}

void g05mcxn_(const double* p, const int* m, const int* n, int* x, const int* igen, int* iseed) {
    NegBin nb(*m, *p);
    nb.finish();
    assign_in_blocks<250>(*n, [&](int b, double* u) { g05lgwn_(&b, u, igen, iseed); }, nb, x);
}

void g05mcfn_(const int* mode, const int* m, const double* p, const int* n, int* x, const int* igen, int* iseed,
              double* r, const int* nr, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<mc::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<mc::kN1>(*n);
    if (!p_ok(*p)) return rec.fail<mc::kP3>(*p);
    if (*m < 0) return rec.fail<mc::kM4>(*m);
    if (*mode < 0 || *mode > 3) return rec.fail<mc::kMode5>(*mode);
    const NegBin nb(*m, *p);
    if (*mode == 3) {
        if (!nb.values_fit()) return rec.fail<mc::kRange6>(*p, *m);
        return g05mcxn_(p, m, n, x, igen, iseed);
    }
    if (*mode == 1) {
        if (std::fabs(r[0] - *p) > 20 * kEps || held_int(r[1]) != *m)
            return rec.fail<mc::kChanged7>(r[0], *p, held_int(r[1]), *m);
        return g05mbyn_(x, n, r, nr, igen, iseed);
    }
    const double u = (nb.top_r - std::max(nb.lower_r, 0.0)) + 7;
    if (!(u < kIntMax)) return rec.fail<mc::kTooLong6>();
    if (!nb.values_fit()) return rec.fail<mc::kRange6>(*p, *m);
    if (*nr < static_cast<int>(u)) return rec.fail<mc::kNr2>(*nr, static_cast<int>(u));
    g05mczn_(p, m, r, nr);
    if (*mode == 2) g05mbyn_(x, n, r, nr, igen, iseed);
}

}  // extern "C"
