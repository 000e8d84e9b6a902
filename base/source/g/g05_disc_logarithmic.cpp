// Logarithmic variates in both interfaces: a table of cumulative
// probabilities (reference vectors) or Kemp's method LK on sorted blocks.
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

bool a_ok(double a) { return a > 0.0 && a < 1.0; }

// The bound g on the table length (Kmax = trunc(g)).
double length_bound(double a) {
    const double lam = std::log(1.0 - a);
    const double g1 = 1.0 - 29.0 / std::log(a);
    const double s = (lam + 30.0) - std::log(-lam);
    if (s > 0.0) {
        const double g2 = (s - std::log(s)) / (1.0 - a);
        if (g1 > g2) return g2;
    }
    return g1;
}

// The cumulative probabilities of 1..K into t (at most kmax); returns K.
int log_table(double a, int kmax, double* t) {
    double p = -a / std::log(1.0 - a), sum = 0.0;
    for (int k = 1; k <= kmax; ++k) {
        t[k - 1] = sum += p;
        p = p * a * k / (k + 1.0);
        if (p <= 20 * kEps) return k;
    }
    return kmax;
}

// Kemp's LK on a sorted block: uniforms above A give 1; the c others (the
// c smallest) are paired in ascending order with c further uniforms v.
struct Kemp {
    double a, lam;
    explicit Kemp(double a_) : a(a_), lam(std::log(1.0 - a_)) {}
    // Sets the variates above A and returns c.
    int ones(const double* u, const int* perm, int n, int* x) const {
        int i = n - 1;
        for (; i >= 0 && u[perm[i] - 1] > a; --i) x[perm[i] - 1] = 1;
        return i + 1;
    }
    void rest(const double* u, const int* perm, int c, const double* v, int* x) const {
        for (int i = 0; i < c; ++i) {
            const double uu = u[perm[i] - 1];
            const double q = 1.0 - std::exp(lam * v[i]);
            int k;
            if (uu < q * q) {
                const double t = std::log(uu) / std::log(q) + 1.0;
                k = t < kIntMax ? static_cast<int>(t) : 2147483647;
            } else {
                k = uu > q ? 1 : 2;
            }
            x[perm[i] - 1] = k;
        }
    }
};

}  // namespace

extern "C" {

// ierr 0, 1 (A), 3 (LR), and 21 when Kmax + 8 would leave the integers.
void g05tfyn_(const double* a, double* r, const int* lr, int* lrmin, int* ierr) {
    if (!a_ok(*a)) {
        *ierr = 1;
        return;
    }
    const double g = length_bound(*a);
    if (!(g < kIntMax - 8)) {
        *ierr = 21;
        return;
    }
    const int kmax = static_cast<int>(g);
    *lrmin = kmax + 8;
    if (*lr < *lrmin) {
        *ierr = 3;
        return;
    }
    *ierr = 0;
    double* R = r - 1;
    const int k = log_table(*a, kmax, r + 8);
    R[1] = held(kMarkLogarithmic);
    R[2] = held(*lr);
    R[3] = *a;
    R[4] = R[5] = 0.0;
    R[6] = held(k);
    R[7] = held(0);
    g05tdxn_(r, lr);
}

void g05tfzn_(const int* n, const double* a, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, int* ierr) {
    *ierr = 0;
    if (!a_ok(*a)) {
        *ierr = 2;
        return;
    }
    if (*n < 0) {
        *ierr = 1;
        return;
    }
    if (*n == 0) return;
    if (const int res = state_check(state, lstate); res != 0) {
        *ierr = res == 1 ? 3 : 5;
        return;
    }
    const Kemp lk(*a);
    double u[250], v[250];
    int perm[250];
    for (int i0 = 0; i0 < *n; i0 += 250) {
        const int b = std::min(250, *n - i0);
        draw(b, state, u, lstate, kernel, hook);
        sort_block(u, b, perm);
        const int c = lk.ones(u, perm, b, x + i0);
        if (c == 0) continue;
        draw(c, state, v, lstate, kernel, hook);
        lk.rest(u, perm, c, v, x + i0);
    }
}

void g05tfan_(const int* mode, const int* n, const double* a, double* r, const int* lr, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<tf::Set> rec(errbuf, errbuf_len, ierr);
    if (*mode < 0 || *mode > 3) return rec.fail<tf::kMode1>(*mode);
    int ie = 0;
    if (*mode == 3) {
        g05tfzn_(n, a, state, x, lstate, kernel, hook, &ie);
        switch (ie) {
            case 1: return rec.fail<tf::kN2>(*n);
            case 2: return rec.fail<tf::kA3>(fixed_rec(*a));
            case 3: return rec.fail<tf::kCorrupt6>();
            case 5: return rec.fail<tf::kLength>(*lstate);
            default: return;
        }
    }
    int lrmin = 0;
    if (*mode != 1) {
        g05tfyn_(a, r, lr, &lrmin, &ie);
        if (ie == 1) return rec.fail<tf::kA3>(fixed_rec(*a));
        if (ie == 21) return rec.fail<tf::kTooLong23>(fixed_rec(*a));
        if (ie == 3) return rec.fail<tf::kLr5>(*lr, lrmin);
        if (*mode == 0) return;
    }
    auto min_length = [&] {
        int l1 = 1, e = 0, lm = 0;
        g05tfyn_(a, r, &l1, &lm, &e);
        return lm;
    };
    if (*lr < 9) return rec.fail<tf::kLr5>(*lr, min_length());
    if (r[2] != *a) return rec.fail<tf::kChanged4>(fixed_rec(r[2]), fixed_rec(*a));
    const int marker = kMarkLogarithmic;
    g05tdvn_(n, r, lr, state, x, lstate, kernel, hook, &marker, &ie);
    switch (ie) {
        case 1: return rec.fail<tf::kN2>(*n);
        case 2: return rec.fail<tf::kR24>();
        case 3: return rec.fail<tf::kLr5>(*lr, min_length());
        case 4: return rec.fail<tf::kCorrupt6>();
        case 6: return rec.fail<tf::kLength>(*lstate);
        default: return;
    }
}

void g05tffn_(const int* mode, const int* n, const double* a, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<tf::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<tf::kCorrupt6>();
    }
    g05tfan_(mode, n, a, r, lr, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05mdzn_(const double* a, double* r, const int* nr) {
    const int kmax = static_cast<int>(length_bound(*a));
    const int k = log_table(*a, kmax, r + 5);
    r[0] = *a;
    r[1] = 0.01;
    r[2] = held(k);
    r[3] = held(0);
    g05mbwn_(r, nr);
}

void g05mdxn_(const double* a, const int* n, int* x, const int* igen, int* iseed) {
    const Kemp lk(*a);
    double u[250], v[250];
    int perm[250];
    for (int i0 = 0; i0 < *n; i0 += 250) {
        const int b = std::min(250, *n - i0);
        g05lgwn_(&b, u, igen, iseed);
        sort_block(u, b, perm);
        const int c = lk.ones(u, perm, b, x + i0);
        if (c == 0) continue;
        g05lgwn_(&c, v, igen, iseed);
        lk.rest(u, perm, c, v, x + i0);
    }
}

void g05mdfn_(const int* mode, const double* a, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<md::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<md::kN1>(*n);
    if (!a_ok(*a)) return rec.fail<md::kA3>(*a);
    if (*mode < 0 || *mode > 3) return rec.fail<md::kMode4>(*mode);
    if (*mode == 3) return g05mdxn_(a, n, x, igen, iseed);
    if (*mode == 1) {
        if (std::fabs(r[0] - *a) > 20 * kEps || held_int(r[1]) != 0) return rec.fail<md::kChanged6>(r[0], *a);
        return g05mbyn_(x, n, r, nr, igen, iseed);
    }
    const double g = length_bound(*a);
    if (!(g < kIntMax - 6)) return rec.fail<md::kTooLong5>(*a);
    const int need = static_cast<int>(g) + 6;
    if (*nr < need) return rec.fail<md::kNr2>(*nr, need);
    g05mdzn_(a, r, nr);
    if (*mode == 2) g05mbyn_(x, n, r, nr, igen, iseed);
}

}  // extern "C"
