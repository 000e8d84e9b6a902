// Poisson variates with a mean for each variate: the multiplication method
// below 7.5 and a rejection method with a cubic-tailed hat from 7.5 on.
#include <array>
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

constexpr double kMaxMean = 1073741823.0;

// f(K) = (K!)^(-1/K), K = 1..170.
const std::array<double, 171>& factorial_roots() {
    static const std::array<double, 171> t = [] {
        std::array<double, 171> v{};
        for (int k = 1; k <= 170; ++k) v[k] = std::exp(-std::lgamma(k + 1.0) / k);
        return v;
    }();
    return t;
}

// One variate of mean lambda; uni(count, buffer) supplies uniforms. The
// older generator takes u2 only after the candidate has passed its sign
// test (late = true).
template <class Uni>
int poisson_one(double lambda, Uni&& uni, bool late) {
    double u[3];
    if (!(lambda >= 7.5)) {
        // Multiplication method; a NaN mean gives 0 after one uniform.
        const double limit = std::exp(-lambda);
        double prod = 1.0;
        int k = 0;
        for (;;) {
            uni(1, u);
            prod *= u[0];
            if (!(prod >= limit)) return k;
            ++k;
        }
    }
    const double s = std::sqrt(1.0 / lambda), iv = 1.0 / lambda;
    const double ah = 1.0 + 0.0435 * iv, sc = 0.2 * s + (1.051 / s + 0.305);
    const double hi = (1.0 + 0.25 * s) * ah, lo = (1.0 - 0.13 * iv) * ah;
    const double cl = 0.75 * iv + (0.413 * s + 0.475), cr = 0.35 * iv + (0.475 + 0.162 * s);
    bool cached = false;
    double cnst = 0.0;
    for (;;) {
        uni(late ? 2 : 3, u);
        const double x = 2.0 * u[0] - 1.0, y = 2.0 * u[1] - 1.0;
        if (x == 0.0 && y == 0.0) continue;
        const double z = std::fabs(y) >= std::fabs(x) ? x / (y * y) : y / (x * x);
        const double r = sc * z + (lambda + 0.5);
        if (r < 0.0) continue;
        if (late) uni(1, u + 2);
        // A candidate beyond the integers lies where the law has no mass.
        if (!(r < 2147483647.0)) continue;
        const int k = static_cast<int>(r);
        const double g = 0.5 / sc + z;
        const double q = g <= 0.0 ? cl * g + 1.0 : 1.0 - cr * g;
        const double az = std::fabs(z);
        const double h = az <= 1.0 ? ah : ah / std::fabs(z * z * z);
        const double v = h * u[2];
        if (lo * q >= v) return k;
        const double d = 0.552 * g * g;
        if (v > hi - d + 0.5 * d * d) continue;
        double t;
        if (lambda < 87.0) {
            if (r >= 171.0) continue;
            if (!cached) {
                cnst = -lambda - std::log(s * 0.3989422804014327);
                cached = true;
            }
            t = cnst;
            if (k >= 1) {
                double dbl = std::log(lambda * factorial_roots()[k]), acc = 0.0;
                for (int b = k; b > 0; b >>= 1) {
                    if (b & 1) acc += dbl;
                    dbl += dbl;
                }
                t += acc;
            }
        } else {
            if (k <= 0) continue;
            const double dk = k, e = (dk - lambda) / lambda;
            if (std::fabs(e) <= 0.022) {
                t = 0.0;
                double pw = 1.0;   // (-e)^(j-1)
                for (int j = 1;; ++j) {
                    const double first = (lambda - dk) * e * pw / (j * (j + 1.0));
                    t += first + (-0.5 * e) * pw / j;
                    if (std::fabs(first) <= 1e-15) break;
                    pw *= -e;
                }
            } else {
                t = (dk - lambda) - (dk + 0.5) * std::log(dk / lambda);
            }
            const double k2 = dk * dk;
            t -= (0.08333333333333333 - (0.002777777777777778 - (0.0007936507936507937 - 0.0005952380952380953 / k2) / k2) / k2) / dk;
        }
        if (std::log(v) <= t) return k;
    }
}

}  // namespace

extern "C" {

int g05tkzn_(const double* lambda, int* state, const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook) {
    if (*lambda == 0.0) return 0;
    return poisson_one(*lambda, [&](int c, double* u) { draw(c, state, u, lstate, kernel, hook); }, false);
}

void g05tkan_(const int* m, const double* vlamda, int* state, int* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<tk::Set> rec(errbuf, errbuf_len, ierr);
    if (*m < 1) return rec.fail<tk::kM1>(*m);
    for (int i = 0; i < *m; ++i) {
        if (vlamda[i] < 0.0) return rec.fail<tk::kNeg2>();
        if (vlamda[i] > kMaxMean) return rec.fail<tk::kBig22>();
    }
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<tk::kCorrupt3>();
    else if (res == 2) return rec.fail<tk::kLength>(*lstate);
    for (int i = 0; i < *m; ++i) x[i] = g05tkzn_(&vlamda[i], state, lstate, kernel, hook);
}

void g05tkfn_(const int* m, const double* vlamda, int* state, int* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<tk::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<tk::kCorrupt3>();
    }
    g05tkan_(m, vlamda, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

int g05mezn_(const double* lambda, const int* igen, int* iseed) {
    auto uni = [&](int c, double* u) {
        for (int j = 0; j < c; ++j) u[j] = g05kafn_(igen, iseed);
    };
    if (*lambda == 0.0) {
        double u;
        uni(1, &u);
        return 0;
    }
    return poisson_one(*lambda, uni, true);
}

void g05mefn_(const int* m, const double* vlamda, int* x, const int* igen, int* iseed, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<me::Set> rec(errbuf, errbuf_len, ierr);
    if (*m < 1) return rec.fail<me::kM1>(*m);
    for (int i = 0; i < *m; ++i) {
        if (vlamda[i] < 0.0) return rec.fail<me::kNeg2>();
        if (vlamda[i] > kMaxMean) return rec.fail<me::kBig3>();
    }
    for (int i = 0; i < *m; ++i) x[i] = g05mezn_(&vlamda[i], igen, iseed);
}

}  // extern "C"
