// Von Mises variates by the rejection method of Best and Fisher, three
// uniforms per trial: the proposal, the acceptance test and the sign.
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

// r of the wrapped Cauchy proposal for concentration kappa.
double setup_r(double k) {
    const double s = std::sqrt((4.0 * k) * k + 1.0);
    const double tau = s + 1.0;
    const double rho = (tau - std::sqrt(tau + tau)) / (k + k);
    return rho == 0.0 ? 1.0 / k : (rho * rho + 1.0) / (rho + rho);
}

struct BestFisher {
    double k, r, pi, huge;
    // Steps up to the acceptance test; false: rejected. f receives the cosine.
    bool accept(double u1, double u2, double& f) const {
        const double z = std::cos(pi * u1);
        f = (r * z + 1.0) / (z + r);
        f = f > 1.0 ? 1.0 : std::max(-1.0, f);
        const double c = (r - f) * k;
        if (c <= 0.0) return false;
        return accept_c(u2, c);
    }
    static bool accept_c(double u2, double c) {
        if (u2 < (2.0 - c) * c) return true;
        if (kHuge * u2 >= c) return c <= std::log(c / u2) + 1.0;
        if (u2 <= 0.0) return true;
        return c <= (std::log(c) - std::log(u2)) + 1.0;
    }
    bool operator()(const double* u, double* out) const {
        double f;
        if (!accept(u[0], u[1], f)) return false;
        const double t = std::acos(f);
        *out = u[2] < 0.5 ? -t : t;
        return true;
    }
};

}  // namespace

extern "C" {

void g05sryn_(void* data, const int* nu, const double* u, double* y, int* nacc) {
    const double* d = static_cast<const double*>(data);
    run_trials<3>(BestFisher{d[0], d[1], d[2], d[3]}, *nu, u, y, nacc);
}

void g05srzn_(const int* n, const double* vk, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, int* refused) {
    const double r = setup_r(*vk);
    if (std::fabs(r - 1.0) < kEps) {
        *refused = 1;
        return;
    }
    if (*n >= 1) {
        DriverBuffers buf(*n, 3, 150, 4096);
        double data[4] = {*vk, r, kPi, kHuge};
        const int len = 4, three = 3;
        g05szzn_(n, state, x, lstate, kernel, hook, g05sryn_, data, &len, &three, &buf.iblk, buf.u, &buf.nth, buf.w,
                 &buf.half);
    }
    *refused = 0;
}

// A NaN concentration is refused with the bounds: no trial could accept it.
void g05sran_(const int* n, const double* vk, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sr::Set> rec(errbuf, errbuf_len, ierr);
    const double bound = 0.5 * std::sqrt(kHuge);
    if (!(*vk > 0.0 && *vk < bound)) return rec.fail<sr::kVk2>(qv::RecValue::real(*vk, 25, 8));
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sr::kN>(*n);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sr::kCorrupt3>();
    else if (res == 2) return rec.fail<sr::kLength>(*lstate);
    int refused = 0;
    g05srzn_(n, vk, state, x, lstate, kernel, hook, &refused);
    if (refused) return rec.fail<sr::kVk2>(qv::RecValue::real(*vk, 25, 8));
}

void g05srfn_(const int* n, const double* vk, int* state, double* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sr::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sr::kCorrupt3>();
    }
    g05sran_(n, vk, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05lpzn_(const double* vk, const int* n, double* x, const int* igen, int* iseed) {
    const BestFisher bf{*vk, setup_r(*vk), kPi, kHuge};
    if (*igen != 0) return older_trials<3, 150>(bf, *n, x, igen, iseed);
    // The basic generator, uniforms drawn only as a trial needs them.
    for (int i = 0; i < *n;) {
        const double u1 = g05kaxn_(iseed);
        const double z = std::cos(bf.pi * u1);
        double f = (bf.r * z + 1.0) / (z + bf.r);
        f = f > 1.0 ? 1.0 : std::max(-1.0, f);
        const double c = (bf.r - f) * bf.k;
        if (c <= 0.0) continue;
        if (!BestFisher::accept_c(g05kaxn_(iseed), c)) continue;
        const double t = std::acos(f);
        x[i++] = g05kaxn_(iseed) < 0.5 ? -t : t;
    }
}

// A concentration at which the proposal degenerates (r rounds to 1, or
// 4·VK² overflows) would never give a variate: refused.
void g05lpfn_(const double* vk, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<lp::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*vk > 0.0)) return rec.fail<lp::kVk1>(*vk);
    if (*n < 0) return rec.fail<lp::kN2>(*n);
    if (!(std::fabs(setup_r(*vk) - 1.0) >= kEps)) return rec.fail<lp::kVkLarge>(*vk);
    if (*n == 0) return;
    g05lpzn_(vk, n, x, igen, iseed);
}

}  // extern "C"
