// Cauchy variates by rejection on pairs of uniforms, logistic variates by
// inversion.
#include <algorithm>
#include <cmath>

#include "g/g05_cont.hpp"
#include "g/g05_cont_failures.hpp"
#include "g/g05_cont_trials.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {
struct CauchyTrial {
    double xmed, semiqr;
    bool operator()(const double* u, double* out) const {
        const double v = 2.0 * u[0] - 1.0, w = u[1];
        if (!(v * v + w * w <= 1.0)) return false;
        *out = (v * semiqr) / w + xmed;
        return true;
    }
};
}  // namespace

extern "C" {

void g05scyn_(void* data, const int* nu, const double* u, double* y, int* nacc) {
    const double* d = static_cast<const double*>(data);
    run_trials<2>(CauchyTrial{d[0], d[1]}, *nu, u, y, nacc);
}

void g05sczn_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook) {
    if (*n < 1) return;
    if (*semiqr == 0.0) {
        const double v = *xmed;
        par_map(*n, 0, [=](long long i0, long long i1) { std::fill(x + i0, x + i1, v); });
        return;
    }
    DriverBuffers buf(*n, 2, 128, 4096);
    double data[2] = {*xmed, *semiqr};
    const int len = 2, two = 2;
    g05szzn_(n, state, x, lstate, kernel, hook, g05scyn_, data, &len, &two, &buf.iblk, buf.u, &buf.nth, buf.w,
             &buf.half);
}

void g05scan_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sc::Set> rec(errbuf, errbuf_len, ierr);
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sc::kN>(*n);
    if (*semiqr < 0.0) return rec.fail<sc::kSemiqr3>(fixed_rec(*semiqr));
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sc::kCorrupt4>();
    else if (res == 2) return rec.fail<sc::kLength>(*lstate);
    g05sczn_(n, xmed, semiqr, state, x, lstate, kernel, hook);
}

void g05scfn_(const int* n, const double* xmed, const double* semiqr, int* state, double* x, const int* lstate,
              char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sc::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sc::kCorrupt4>();
    }
    g05scan_(n, xmed, semiqr, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

void g05llzn_(const double* xmed, const double* semiqr, const int* n, double* x, const int* igen, int* iseed) {
    older_trials<2, 128>(CauchyTrial{*xmed, *semiqr}, *n, x, igen, iseed);
}

void g05llfn_(const double* xmed, const double* semiqr, const int* n, double* x, const int* igen, int* iseed,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ll::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<ll::kN1>(*n);
    if (*semiqr < 0.0) return rec.fail<ll::kSemiqr2>(*semiqr);
    if (*n == 0) return;
    g05llzn_(xmed, semiqr, n, x, igen, iseed);
}

// ---- logistic

void g05slan_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sl::Set> rec(errbuf, errbuf_len, ierr);
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sl::kN>(*n);
    if (*b < 0.0) return rec.fail<sl::kB3>(fixed_rec(*b));
    const double loc = *a, scale = *b;
    if (scale == 0.0) {
        par_map(*n, 0, [=](long long i0, long long i1) { std::fill(x + i0, x + i1, loc); });
        return;
    }
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sl::kCorrupt4>();
    else if (res == 2) return rec.fail<sl::kLength>(*lstate);
    draw(*n, state, x, lstate, kernel, hook);
    for (int i = 0; i < *n; ++i)
        while (x[i] >= 1.0) draw(1, state, &x[i], lstate, kernel, hook);
    par_map(*n, 0, [=](long long i0, long long i1) {
        for (long long i = i0; i < i1; ++i) x[i] = std::log(x[i] / (1.0 - x[i])) * scale + loc;
    });
}

void g05slfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sl::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sl::kCorrupt4>();
    }
    g05slan_(n, a, b, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

void g05lnzn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed) {
    double u[128];
    for (int i = 0; i < *n; i += 128) {
        const int m = std::min(128, *n - i);
        g05lgwn_(&m, u, igen, iseed);
        for (int k = 0; k < m; ++k) x[i + k] = std::log(u[k] / (1.0 - u[k])) * *b + *a;
    }
}

void g05lnfn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<ln::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*b > 0.0)) return rec.fail<ln::kB2>(*b);
    if (*n < 0) return rec.fail<ln::kN3>(*n);
    if (*n == 0) return;
    g05lnzn_(a, b, n, x, igen, iseed);
}

}  // extern "C"
