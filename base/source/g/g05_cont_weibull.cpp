// Weibull and triangular variates by inversion of one uniform each.
#include <algorithm>
#include <cmath>

#include "g/g05_cont.hpp"
#include "g/g05_cont_failures.hpp"
#include "qorvex/f06_real.h"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

// The triangular inversion; a uniform equal to S takes the left branch.
struct Triangle {
    double lo, mode, hi, d, s, l, r;
    int kind;   // 0: mode at the lower end, 1: at the upper end, 2: inside
    Triangle(double a, double m, double b) : lo(a), mode(m), hi(b), d(b - a) {
        kind = m == a ? 0 : m == b ? 1 : 2;
        s = (m - a) / d;
        l = (m - a) * d;
        r = (b - m) * d;
    }
    double operator()(double u) const {
        if (kind == 0) return hi - std::sqrt(1.0 - u) * d;
        if (kind == 1) return std::sqrt(u) * d + lo;
        return u <= s ? std::sqrt(u * l) + lo : hi - std::sqrt((1.0 - u) * r);
    }
};

}  // namespace

extern "C" {

void g05sszn_(const int* n, const double* a, const double* b, double* x) {
    const double p = 1.0 / *a, mb = -*b;
    par_map(*n, 0, [=](long long i0, long long i1) {
        for (long long i = i0; i < i1; ++i) x[i] = std::pow(std::log(x[i]) * mb, p);
    });
}

void g05ssan_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<ss::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*a > 0.0)) return rec.fail<ss::kA2>(fixed_rec(*a));
    if (!(*b > 0.0)) return rec.fail<ss::kB3>(fixed_rec(*b));
    if (*n == 0) return;
    if (*n < 0) return rec.fail<ss::kN>(*n);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<ss::kCorrupt4>();
    else if (res == 2) return rec.fail<ss::kLength>(*lstate);
    draw(*n, state, x, lstate, kernel, hook);
    g05sszn_(n, a, b, x);
}

void g05ssfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<ss::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<ss::kCorrupt4>();
    }
    g05ssan_(n, a, b, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

void g05lmzn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed) {
    const double p = 1.0 / *a;
    double u[128];
    for (int i = 0; i < *n; i += 128) {
        const int m = std::min(128, *n - i);
        g05lgwn_(&m, u, igen, iseed);
        for (int k = 0; k < m; ++k) x[i + k] = std::pow(-(std::log(u[k]) * *b), p);
    }
}

void g05lmfn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<lm::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*a > 0.0)) return rec.fail<lm::kA1>(*a);
    if (!(*b > 0.0)) return rec.fail<lm::kB2>(*b);
    if (*n < 0) return rec.fail<lm::kN3>(*n);
    if (*n == 0) return;
    g05lmzn_(a, b, n, x, igen, iseed);
}

// ---- triangular

void g05spyn_(const int* n, const double* xmin, const double* xmed, const double* xmax, double* x) {
    const Triangle t(*xmin, *xmed, *xmax);
    par_map(*n, 0, [=](long long i0, long long i1) {
        for (long long i = i0; i < i1; ++i) x[i] = t(x[i]);
    });
}

void g05spzn_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook) {
    if (*xmax == *xmin) {
        const int one = 1;
        return f06fbfn_(n, xmed, x, &one);
    }
    if (*n < 1) return;
    draw(*n, state, x, lstate, kernel, hook);
    g05spyn_(n, xmin, xmed, xmax, x);
}

void g05span_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<sp::Set> rec(errbuf, errbuf_len, ierr);
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sp::kN>(*n);
    if (*xmed > *xmax) return rec.fail<sp::kMax4>(fixed_rec(*xmax), fixed_rec(*xmed));
    if (*xmin > *xmed) return rec.fail<sp::kMin3>(fixed_rec(*xmed), fixed_rec(*xmin));
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sp::kCorrupt5>();
    else if (res == 2) return rec.fail<sp::kLength>(*lstate);
    g05spzn_(n, xmin, xmed, xmax, state, x, lstate, kernel, hook);
}

void g05spfn_(const int* n, const double* xmin, const double* xmed, const double* xmax, int* state, double* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sp::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sp::kCorrupt5>();
    }
    g05span_(n, xmin, xmed, xmax, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

void g05lhzn_(const double* xmin, const double* xmax, const double* xmed, const int* n, double* x, const int* igen,
              int* iseed) {
    if (*xmax == *xmin) {
        for (int i = 0; i < *n; ++i) x[i] = *xmed;
        return;
    }
    g05lgwn_(n, x, igen, iseed);
    const Triangle t(*xmin, *xmed, *xmax);
    for (int i = 0; i < *n; ++i) x[i] = t(x[i]);
}

void g05lhfn_(const double* xmin, const double* xmax, const double* xmed, const int* n, double* x, const int* igen,
              int* iseed, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<lh::Set> rec(errbuf, errbuf_len, ierr);
    if (*xmin > *xmax) return rec.fail<lh::kMinMax1>(*xmin, *xmax);
    if (*xmed > *xmax) return rec.fail<lh::kMedMax2>(*xmed, *xmax);
    if (*xmin > *xmed) return rec.fail<lh::kMedMin2>(*xmed, *xmin);
    if (*n < 0) return rec.fail<lh::kN3>(*n);
    if (*n == 0) return;
    g05lhzn_(xmin, xmax, xmed, n, x, igen, iseed);
}

}  // extern "C"
