// Non-adaptive quadrature: the 10-point Gauss rule, its 21-point Kronrod
// extension and Patterson's 43- and 87-point extensions, each reusing every
// function value of the one before; the first stage whose error estimate
// meets the request ends the call.
#include <algorithm>
#include <cmath>

#include "qorvex/d01_rules.h"
#include "qorvex/frame.h"

namespace {
#include "d/d01_nested_tables.inc"
}  // namespace

extern "C" {

void d01bdvn_(qv_proc f, qv_d01_rhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, int* neval, int* ok, int* iuser, double* ruser) {
    const double eps = x02ajfn_(), safe = x02amfn_();
    const double h = (*b - *a) / 2.0, c = (*a + *b) / 2.0, dh = std::fabs(h);
    *result = 0.0;
    *abserr = 0.0;
    *ok = 0;
    auto value = [&](double x) { return hook(f, &x, iuser, ruser); };

    double d = 0.0, v = 0.0;
    // The estimate after a stage, and whether it meets the request.
    auto done = [&](double diff) {
        *abserr = std::fabs(diff * h);
        if (v != 0.0 && *abserr != 0.0) *abserr = v * std::min(1.0, std::pow(200.0 * *abserr / v, 1.5));
        if (d > safe / (50.0 * eps)) *abserr = std::max(50.0 * eps * d, *abserr);
        return *abserr <= std::max(*epsabs, *epsrel * std::fabs(*result));
    };

    // Stage 1: 21 points.
    double pair[21], up[10], down[10];
    const double f0 = value(c);
    double g = 0.0, k = kW21[10] * f0, sabs = kW21[10] * std::fabs(f0);
    for (int j = 0; j < 10; ++j) {
        const double x = j < 5 ? kX10[j] : kX21[j - 5];
        const double u = value(c + h * x);
        const double w = value(c - h * x);
        const double s = u + w;
        if (j < 5) g += kW10[j] * s;
        k += kW21[j] * s;
        sabs += kW21[j] * (std::fabs(u) + std::fabs(w));
        pair[j] = s;
        up[j] = u;
        down[j] = w;
    }
    const double mean = k / 2.0;
    double dev = kW21[10] * std::fabs(f0 - mean);
    for (int j = 0; j < 10; ++j) dev += kW21[j] * (std::fabs(up[j] - mean) + std::fabs(down[j] - mean));
    *result = k * h;
    d = sabs * dh;
    v = dev * dh;
    *neval = 21;
    if (done(k - g)) return void(*ok = 1);

    // Stage 2: 43 points.
    double r43 = kW43[21] * f0;
    for (int i = 0; i < 10; ++i) r43 += kW43[i] * pair[i];
    for (int j = 0; j < 11; ++j) {
        const double x = kX43[j];
        const double u = value(c + h * x);
        const double s = u + value(c - h * x);
        pair[10 + j] = s;
        r43 += kW43[10 + j] * s;
    }
    *result = r43 * h;
    *neval = 43;
    if (done(r43 - k)) return void(*ok = 1);

    // Stage 3: 87 points.
    double r87 = kW87[43] * f0;
    for (int i = 0; i < 21; ++i) r87 += kW87[i] * pair[i];
    for (int j = 0; j < 22; ++j) {
        const double x = kX87[j];
        const double u = value(c + h * x);
        r87 += kW87[21 + j] * (u + value(c - h * x));
    }
    *result = r87 * h;
    *neval = 87;
    if (done(r87 - r43)) *ok = 1;
}

void d01bdfn_(qv_proc f, qv_d01_rhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, int* iuser, double* ruser) {
    const double ea = std::fabs(*epsabs), er = std::fabs(*epsrel);
    int neval = 0, ok = 0;
    d01bdvn_(f, hook, a, b, &ea, &er, result, abserr, &neval, &ok, iuser, ruser);
}

}  // extern "C"
