// Normal and lognormal variates: inversion on the state array, Box-Muller on
// the older interface, and the inverse normal distribution function.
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

// sqrt(-2 ln u1)·sigma, then the cosine and sine of 2·pi·u2 times it, plus XMU.
inline void box_muller(double u1, double u2, double sigma, double xmu, double* c, double* s) {
    const double rho = std::sqrt(-2.0 * std::log(u1)) * sigma;
    double sn = 0, cs = 0;
    ::sincos(2.0 * kPi * u2, &sn, &cs);
    *c = cs * rho + xmu;
    if (s) *s = sn * rho + xmu;
}

}  // namespace

extern "C" {

double g05skxn_(const double* p) { return inv_normal(*p); }

void g05skwn_(const int* n, const double* xmu, const double* var, double* x) {
    const double sigma = std::sqrt(*var), mu = *xmu;
    par_map(*n, 0, [=](long long i0, long long i1) {
        for (long long i = i0; i < i1; ++i) x[i] = inv_normal(x[i]) * sigma + mu;
    });
}

void g05skyn_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook) {
    if (*var == 0.0) {
        const int one = 1;
        return f06fbfn_(n, xmu, x, &one);
    }
    if (*n < 1) return;
    draw(*n, state, x, lstate, kernel, hook);
    g05skwn_(n, xmu, var, x);
}

void g05skzn_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook) {
    if (*var == 0.0) {
        const int one = 1;
        return f06fbfn_(n, xmu, x, &one);
    }
    if (*n < 1) return;
    const double sigma = std::sqrt(*var), mu = *xmu;
    int m = *n;
    if (m % 2 == 1) {
        double u[2];
        draw(2, state, u, lstate, kernel, hook);
        box_muller(u[0], u[1], sigma, mu, &x[m - 1], nullptr);
        --m;
    }
    if (m == 0) return;
    draw(m, state, x, lstate, kernel, hook);
    for (int k = 0; k < m; k += 2) box_muller(x[k], x[k + 1], sigma, mu, &x[k], &x[k + 1]);
}

void g05skan_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sk::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<sk::kN>(*n);
    if (*n == 0) return;
    if (*var < 0.0) return rec.fail<sk::kVar3>(fixed_rec(*var));
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sk::kCorrupt4>();
    else if (res == 2) return rec.fail<sk::kLength>(*lstate);
    g05skyn_(n, xmu, var, state, x, lstate, kernel, hook);
}

void g05skfn_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate,
              char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sk::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sk::kCorrupt4>();
    }
    g05skan_(n, xmu, var, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- lognormal

void g05smzn_(const int* n, const double* xmu, const double* var, double* x) {
    const double sigma = std::sqrt(*var), mu = *xmu;
    par_map(*n, 0, [=](long long i0, long long i1) {
        for (long long i = i0; i < i1; ++i) x[i] = std::exp(inv_normal(x[i]) * sigma + mu);
    });
}

void g05sman_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sk::SmSet> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<sk::kN>(*n);
    if (*n == 0) return;
    // A negative VAR gives a root that is not a number: the XMU test passes
    // and the VAR check reports it.
    const double sigma = std::sqrt(*var);
    if (std::fabs(*xmu) > kLnTiny - 10.0 * sigma) return rec.fail<sk::kXmu2>(fixed_rec(*xmu));
    if (*var < 0.0) return rec.fail<sk::kVar3>(fixed_rec(*var));
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sk::kCorrupt4>();
    else if (res == 2) return rec.fail<sk::kLength>(*lstate);
    draw(*n, state, x, lstate, kernel, hook);
    g05smzn_(n, xmu, var, x);
}

void g05smfn_(const int* n, const double* xmu, const double* var, int* state, double* x, const int* lstate,
              char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sk::SmSet> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sk::kCorrupt4>();
    }
    g05sman_(n, xmu, var, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05lazn_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed) {
    const double sigma = std::sqrt(*var), mu = *xmu;
    int i = 0;
    while (i < *n) {
        const int rem = *n - i;
        const int m = rem >= 128 ? 128 : rem - rem % 2;
        if (m == 0) break;
        g05lgwn_(&m, x + i, igen, iseed);
        for (int k = 0; k < m; k += 2) box_muller(x[i + k], x[i + k + 1], sigma, mu, &x[i + k], &x[i + k + 1]);
        i += m;
    }
    if (*n % 2 == 1) {
        double u[2];
        const int two = 2;
        g05lgwn_(&two, u, igen, iseed);
        box_muller(u[0], u[1], sigma, mu, &x[*n - 1], nullptr);
    }
}

void g05lkzn_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed) {
    g05lazn_(xmu, var, n, x, igen, iseed);
    for (int i = 0; i < *n; ++i) x[i] = std::exp(x[i]);
}

void g05lafn_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<la::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<la::kN>(*n);
    if (*var < 0.0) return rec.fail<la::kVar2>(*var);
    if (*n == 0) return;
    g05lazn_(xmu, var, n, x, igen, iseed);
}

void g05lkfn_(const double* xmu, const double* var, const int* n, double* x, const int* igen, int* iseed,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<la::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<la::kN>(*n);
    if (*var < 0.0) return rec.fail<la::kVar2>(*var);
    if (*n == 0) return;
    g05lkzn_(xmu, var, n, x, igen, iseed);
}

}  // extern "C"
