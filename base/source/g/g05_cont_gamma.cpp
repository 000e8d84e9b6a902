// Gamma and chi-square variates: the exponential case for shape 1, a
// two-piece rejection method below 1 and Best's algorithm XG above 1, on
// the state array through the transform driver and on the older interface.
#include <algorithm>
#include <cmath>

#include "g/g05_cont.hpp"
#include "g/g05_cont_failures.hpp"
#include "g/g05_cont_simd.hpp"
#include "g/g05_cont_trials.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

// Best's XG for shape A > 1. `guard`: refuse uniforms of 1 (state array).
struct BestXG {
    double b, c, scale;
    bool guard;
    BestXG(double a, double s, bool g) : b(a - 1.0), c(3.0 * a - 0.75), scale(s), guard(g) {}
    // The first half of a trial: w, y and x from u1; false when x <= 0.
    bool first(double u1, double& w, double& y, double& x) const {
        w = u1 - u1 * u1;
        y = std::sqrt(c / w) * (u1 - 0.5);
        x = b + y;
        return x > 0.0;
    }
    bool second(double u2, double w, double y, double x) const {
        const double z = 64.0 * u2 * u2 * w * w * w;
        if (z < 1.0 - 2.0 * y * y / x) return true;
        if (z <= 0.0) return true;
        return std::log(z) < 2.0 * (b * std::log(x / b) - y);
    }
    bool operator()(const double* u, double* out) const {
        if (guard && (u[0] >= 1.0 || u[1] >= 1.0)) return false;
        double w, y, x;
        if (!first(u[0], w, y, x) || !second(u[1], w, y, x)) return false;
        *out = x * scale;
        return true;
    }
};

// Shape A < 1: a power-law piece on [0, t] and an exponential tail beyond
// t = 1 - A; trials whose variate would fall below tau are refused.
struct PowerExp {
    double a, t, p, theta, scale;
    bool guard;
    PowerExp(double a_, double s, double tau, bool g) : a(a_), t(1.0 - a_), scale(s), guard(g) {
        p = t / (a * std::exp(-t) + t);
        theta = p * std::pow(tau / t, a);
    }
    bool operator()(const double* u, double* out) const {
        const double u1 = u[0], u2 = u[1];
        if (guard && (u1 >= 1.0 || u2 >= 1.0)) return false;
        if (u1 <= theta) return false;
        double x, s;
        if (u1 <= p) {
            x = t * std::pow(u1 / p, 1.0 / a);
            s = x;
        } else {
            x = t + std::log((1.0 - p) / (1.0 - u1));
            s = t * std::log(x / t);
        }
        if (!(s < 1.0 - u2)) {
            if (s >= 1.0 / u2 - 1.0) return false;
            if (!(s < -std::log(u2))) return false;
        }
        *out = x * scale;
        return true;
    }
};

}  // namespace

extern "C" {

// The trials' arithmetic runs block-wise without branches (xg_stage); the
// tests then decide each trial in order, with the values a trial-by-trial
// evaluation gives.
void g05sjyn_(void* data, const int* nu, const double* u, double* y, int* nacc) {
    const double* d = static_cast<const double*>(data);
    const BestXG m(d[0], d[1], true);
    const int nt = *nu / 2;
    int a = 0;
    XgStage s;
    for (int j0 = 0; j0 < nt; j0 += kXgBlock) {
        const int len = std::min(kXgBlock, nt - j0);
        const double* ub = u + 2 * j0;
        xg_stage(m.b, m.c, len, ub, &s);
        for (int j = 0; j < len; ++j) {
            const double x = s.x[j], z = s.z[j];
            if (ub[2 * j] >= 1.0 || ub[2 * j + 1] >= 1.0 || !(x > 0.0)) continue;
            if (z < s.r[j] || z <= 0.0 || std::log(z) < 2.0 * (m.b * std::log(x / m.b) - s.y[j])) y[a++] = x * m.scale;
        }
    }
    *nacc = a;
}

void g05sjxn_(void* data, const int* nu, const double* u, double* y, int* nacc) {
    const double* d = static_cast<const double*>(data);
    run_trials<2>(PowerExp(d[0], d[1], d[2], true), *nu, u, y, nacc);
}

void g05sjzn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, const int* iblk, double* w1, const int* nth, double* w2,
              const int* half) {
    if (*n < 1) return;
    if (*a == 1.0) {
        draw(*n, state, x, lstate, kernel, hook);
        const double mb = -*b;
        par_map(*n, 0, [=](long long i0, long long i1) {
            for (long long i = i0; i < i1; ++i) x[i] = std::log(x[i]) * mb;
        });
        return;
    }
    const int two = 2;
    if (*a > 1.0) {
        double data[2] = {*a, *b};
        const int len = 2;
        g05szzn_(n, state, x, lstate, kernel, hook, g05sjyn_, data, &len, &two, iblk, w1, nth, w2, half);
    } else {
        double data[3] = {*a, *b, kTiny};
        const int len = 3;
        g05szzn_(n, state, x, lstate, kernel, hook, g05sjxn_, data, &len, &two, iblk, w1, nth, w2, half);
    }
}

// A NaN shape or scale is refused like a non-positive one: no trial of the
// rejection methods could accept it.
void g05sjan_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sj::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*a > 0.0)) return rec.fail<sj::kA2>(fixed_rec(*a));
    if (!(*b > 0.0)) return rec.fail<sj::kB3>(fixed_rec(*b));
    if (*n < 0) return rec.fail<sj::kN>(*n);
    if (*n == 0) return;
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sj::kCorrupt4>();
    else if (res == 2) return rec.fail<sj::kLength>(*lstate);
    DriverBuffers buf(*n, 2, 128, 4096);
    g05sjzn_(n, a, b, state, x, lstate, kernel, hook, &buf.iblk, buf.u, &buf.nth, buf.w, &buf.half);
}

void g05sjfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sj::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sj::kCorrupt4>();
    }
    g05sjan_(n, a, b, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

void g05sdan_(const int* n, const int* df, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sd::Set> rec(errbuf, errbuf_len, ierr);
    if (*df < 1) return rec.fail<sd::kDf2>(*df);
    if (*n < 0) return rec.fail<sd::kN>(*n);
    if (*n == 0) return;
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sd::kCorrupt3>();
    else if (res == 2) return rec.fail<sd::kLength>(*lstate);
    DriverBuffers buf(*n, 2, 128, 4096);
    const double a = *df * 0.5, b = 2.0;
    g05sjzn_(n, &a, &b, state, x, lstate, kernel, hook, &buf.iblk, buf.u, &buf.nth, buf.w, &buf.half);
}

void g05sdfn_(const int* n, const int* df, int* state, double* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sd::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sd::kCorrupt3>();
    }
    g05sdan_(n, df, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05lfzn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed) {
    const double scale = *b;
    if (*a == 1.0) {
        double buf[128];
        for (int i = 0; i < *n; i += 128) {
            const int m = std::min(128, *n - i);
            g05lgwn_(&m, buf, igen, iseed);
            for (int k = 0; k < m; ++k) x[i + k] = -(std::log(buf[k]) * scale);
        }
        return;
    }
    if (*a < 1.0) return older_trials<2, 128>(PowerExp(*a, scale, kTiny, false), *n, x, igen, iseed);
    const BestXG xg(*a, scale, false);
    if (*igen != 0) return older_trials<2, 128>(xg, *n, x, igen, iseed);
    // The basic generator, one uniform at a time: a trial with x <= 0 ends
    // before its second uniform.
    for (int i = 0; i < *n;) {
        double w, y, v;
        if (!xg.first(g05kafn_(igen, iseed), w, y, v)) continue;
        const double u2 = g05kafn_(igen, iseed);
        const double z = 64.0 * u2 * u2 * w * w * w;
        if (z < 1.0 - 2.0 * y * y / v || std::log(z) < 2.0 * (xg.b * std::log(v / xg.b) - y)) x[i++] = v * scale;
    }
}

void g05lffn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<lf::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*a > 0.0)) return rec.fail<lf::kA1>(*a);
    if (!(*b > 0.0)) return rec.fail<lf::kB2>(*b);
    if (*n < 0) return rec.fail<lf::kN3>(*n);
    if (*n == 0) return;
    g05lfzn_(a, b, n, x, igen, iseed);
}

void g05lczn_(const int* df, const int* n, double* x, const int* igen, int* iseed) {
    const double a = *df * 0.5, b = 2.0;
    g05lfzn_(&a, &b, n, x, igen, iseed);
}

void g05lcfn_(const int* df, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<lc::Set> rec(errbuf, errbuf_len, ierr);
    if (*df < 1) return rec.fail<lc::kDf1>(*df);
    if (*n < 0) return rec.fail<lc::kN2>(*n);
    if (*n == 0) return;
    g05lczn_(df, n, x, igen, iseed);
}

}  // extern "C"
