// Geometric variates in both interfaces: a table of 1 - q^k (reference
// vectors) or the inversion of the logarithm.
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

constexpr double kSmallestTabled = 1.3969838677779095e-08;        // 30/(L - 8)
constexpr double kSmallestTabledOld = 1.3969838664768669e-08;     // 30/(L - 6)

// 1 - q^k for k = 1.. into t, stopping at the cap trunc(30/P) or after the
// first q^k below 20ε/q; returns the count.
int geometric_table(double p, double* t) {
    const double q = 1.0 - p, tail = 20 * kEps / q;
    const int cap = static_cast<int>(30.0 / p);
    int k = 0;
    for (;;) {
        ++k;
        const double qk = ipow(q, k);
        t[k - 1] = 1.0 - qk;
        if (k == cap || qk < tail) return k;
    }
}

// trunc(v) for v >= 0, the largest integer for values beyond it.
inline int clamp_trunc(double v) { return v < 2147483647.0 ? static_cast<int>(v) : 2147483647; }

}  // namespace

extern "C" {

void g05tcyn_(const double* p, double* r, const int* lr, int* lrmin, int* ierr) {
    const double pv = *p;
    if (!(pv > 0.0 && pv <= 1.0)) {
        *ierr = 1;
        return;
    }
    if (pv < kSmallestTabled) {
        *ierr = 21;
        return;
    }
    *lrmin = pv == 1.0 ? 9 : static_cast<int>(30.0 / pv) + 8;
    if (*lr < *lrmin) {
        *ierr = 3;
        return;
    }
    *ierr = 0;
    double* R = r - 1;
    int k = 1;
    if (pv == 1.0) R[9] = 1.0;
    else k = geometric_table(pv, r + 8);
    R[1] = held(kMarkGeometric);
    R[2] = held(*lr);
    R[3] = pv;
    R[4] = R[5] = 0.0;
    R[6] = held(k);
    R[7] = held(-1);
    g05tdxn_(r, lr);
}

void g05tczn_(const int* n, const double* p, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, int* ierr) {
    *ierr = 0;
    if (*n < 0) {
        *ierr = 1;
        return;
    }
    if (*n == 0) return;
    if (!(*p >= kEps && *p <= 1.0)) {
        *ierr = 2;
        return;
    }
    if (*p == 1.0) return std::fill(x, x + *n, 0);
    if (const int res = state_check(state, lstate); res != 0) {
        *ierr = res == 1 ? 3 : 5;
        return;
    }
    const double rr = 1.0 / std::log(1.0 - *p);
    double u[128];
    for (int i0 = 0; i0 < *n; i0 += 128) {
        const int b = std::min(128, *n - i0);
        draw(b, state, u, lstate, kernel, hook);
        for (int j = 0; j < b; ++j) x[i0 + j] = clamp_trunc(std::log(u[j]) * rr);
    }
}

void g05tcan_(const int* mode, const int* n, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<tc::Set> rec(errbuf, errbuf_len, ierr);
    if (*mode < 0 || *mode > 3) return rec.fail<tc::kMode1>(*mode);
    int ie = 0;
    if (*mode == 3) {
        g05tczn_(n, p, state, x, lstate, kernel, hook, &ie);
        switch (ie) {
            case 1: return rec.fail<tc::kN2>(*n);
            case 2: return rec.fail<tc::kP3>(fixed_rec(*p));
            case 3: return rec.fail<tc::kCorrupt6>();
            case 5: return rec.fail<tc::kLength>(*lstate);
            default: return;
        }
    }
    int lrmin = 0;
    if (*mode != 1) {
        g05tcyn_(p, r, lr, &lrmin, &ie);
        if (ie == 1) return rec.fail<tc::kP3>(fixed_rec(*p));
        if (ie == 21) return rec.fail<tc::kSmall23>(fixed_rec(*p));
        if (ie == 3) return rec.fail<tc::kLr5>(*lr, lrmin);
        if (*mode == 0) return;
    }
    auto min_length = [&] {
        int l1 = 1, e = 0, lm = 0;
        g05tcyn_(p, r, &l1, &lm, &e);
        return lm;
    };
    if (*lr < 9) return rec.fail<tc::kLr5>(*lr, min_length());
    if (r[2] != *p) return rec.fail<tc::kChanged4>(fixed_rec(r[2]), fixed_rec(*p));
    const int marker = kMarkGeometric;
    g05tdvn_(n, r, lr, state, x, lstate, kernel, hook, &marker, &ie);
    switch (ie) {
        case 1: return rec.fail<tc::kN2>(*n);
        case 2: return rec.fail<tc::kR24>();
        case 3: return rec.fail<tc::kLr5>(*lr, min_length());
        case 4: return rec.fail<tc::kCorrupt6>();
        case 6: return rec.fail<tc::kLength>(*lstate);
        default: return;
    }
}

void g05tcfn_(const int* mode, const int* n, const double* p, double* r, const int* lr, int* state, int* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<tc::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<tc::kCorrupt6>();
    }
    g05tcan_(mode, n, p, r, lr, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05mbzn_(const double* p, double* r, const int* nr) {
    r[0] = *p;
    r[1] = 0.0;
    int k = 1;
    if (std::fabs(*p - 1.0) < kEps) r[5] = 1.0;
    else k = geometric_table(*p, r + 5);
    r[2] = held(k);
    r[3] = held(0);
    g05mbwn_(r, nr);
}

void g05mbxn_(const double* p, const int* n, int* x, const int* igen, int* iseed) {
    if (std::fabs(*p - 1.0) < kEps) return std::fill(x, x + *n, 1);
    const double rr = 1.0 / std::log(1.0 - *p);
    double u[128];
    for (int i0 = 0; i0 < *n; i0 += 128) {
        const int b = std::min(128, *n - i0);
        g05lgwn_(&b, u, igen, iseed);
        for (int j = 0; j < b; ++j) {
            const int k = clamp_trunc(std::log(1.0 - u[j]) * rr);
            x[i0 + j] = k < 2147483647 ? k + 1 : k;
        }
    }
}

void g05mbfn_(const int* mode, const double* p, const int* n, int* x, const int* igen, int* iseed, double* r,
              const int* nr, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<mb::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 1) return rec.fail<mb::kN1>(*n);
    if (!(*p >= kEps && *p <= 1.0)) return rec.fail<mb::kP3>(*p);
    if (*mode < 0 || *mode > 3) return rec.fail<mb::kMode4>(*mode);
    if (*mode == 3) return g05mbxn_(p, n, x, igen, iseed);
    if (*mode == 1) {
        if (r[0] != *p) return rec.fail<mb::kChanged6>(r[0], *p);
        return g05mbyn_(x, n, r, nr, igen, iseed);
    }
    if (*p < kSmallestTabledOld) return rec.fail<mb::kSmall5>(*p);
    const int need = static_cast<int>(30.0 / *p) + 6;
    if (*nr < need) return rec.fail<mb::kNr2>(*nr, need);
    g05mbzn_(p, r, nr);
    if (*mode == 2) g05mbyn_(x, n, r, nr, igen, iseed);
}

}  // extern "C"
