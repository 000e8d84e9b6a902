// Beta variates: Johnk's method, Cheng's algorithms BB and BC and
// Atkinson's switching method, chosen from the two shape parameters.
#include <cmath>

#include "g/g05_cont.hpp"
#include "g/g05_cont_failures.hpp"
#include "g/g05_cont_trials.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {

// ln 4 and 1 + ln 5 rounded to single precision.
constexpr double kC4 = 1.3862943649291992, kC5 = 2.609437942504883;

struct Ordered {
    double p, q;
    int s;
    Ordered(double a, double b) { g05sbun_(&a, &b, &p, &q, &s); }
};

struct Johnk {
    double ra, rb;
    Johnk(double a, double b) : ra(1.0 / a), rb(1.0 / b) {}
    bool operator()(const double* u, double* out) const {
        const double x = std::pow(u[0], ra), y = std::pow(u[1], rb), d = x + y;
        if (!(d > 0.0 && d <= 1.0)) return false;
        *out = x / d;
        return true;
    }
};

// Cheng's BB, smaller parameter above 1. `older`: no test of u1 >= 1.
struct ChengBB {
    Ordered o;
    double alpha, beta, gamma;
    bool older;
    ChengBB(double a, double b, bool old) : o(a, b), older(old) {
        alpha = o.p + o.q;
        beta = std::sqrt((alpha - 2.0) / (2.0 * o.p * o.q - alpha));
        gamma = o.p + 1.0 / beta;
    }
    bool operator()(const double* u, double* out) const {
        const double u1 = u[0], u2 = u[1];
        if (!older && u1 >= 1.0) return false;
        const double v = beta * std::log(u1 / (1.0 - u1));
        const double w = o.p * std::exp(v);
        const double z = u1 * u1 * u2;
        const double r = gamma * v - kC4;
        const double q = (o.p + r) - w;
        if (!(5.0 * z <= q + kC5)) {
            const double lz = std::log(z);
            if (!(lz <= q) && !(lz <= r + alpha * std::log(alpha / (o.q + w)))) return false;
        }
        *out = o.s == 0 ? w / (o.q + w) : o.q / (o.q + w);
        return true;
    }
};

// Atkinson's switching method, p < 1 < q.
struct Switching {
    Ordered o;
    double t, pp, rp, rq;
    bool older;
    Switching(double a, double b, bool old) : o(a, b), older(old) {
        t = (1.0 - o.p) / ((o.q + 1.0) - o.p);
        pp = o.q * t / (o.p * std::pow(1.0 - t, o.q) + o.q * t);
        rp = 1.0 / o.p;
        rq = 1.0 / o.q;
    }
    bool operator()(const double* u, double* out) const {
        const double u1 = u[0], u2 = u[1];
        double x;
        if (u1 <= pp) {
            x = t * std::pow(u1 / pp, rp);
            if (!(std::log(u2) <= (o.q - 1.0) * std::log(1.0 - x))) return false;
        } else {
            const double w = std::pow((1.0 - u1) / (1.0 - pp), rq);
            x = older ? 1.0 - w * (1.0 - t) : (1.0 - w) + w * t;
            if (!(std::log(u2) <= (o.p - 1.0) * std::log(x / t))) return false;
        }
        *out = o.s == 0 ? x : 1.0 - x;
        return true;
    }
};

// Cheng's BC, the remaining cases. `older`: no test of u1 >= 1 and no cap
// of W in the full test.
struct ChengBC {
    Ordered o;
    double beta, alpha, delta, k1, k2, tiny, huge, lam;
    bool older;
    ChengBC(double a, double b, double s, double l, bool old) : o(a, b), tiny(s), huge(l), older(old) {
        beta = 1.0 / o.p;
        alpha = o.q + o.p;
        delta = (o.q + 1.0) - o.p;
        k1 = (0.0416667 * o.p + 0.0138889) * delta / (o.q * beta - 0.777778);
        k2 = 0.25 + (0.5 + 0.25 / delta) * o.p;
        lam = kLnTiny;
    }
    bool operator()(const double* u, double* out) const {
        const double u1 = u[0], u2 = u[1];
        if (!older && u1 >= 1.0) return false;
        const double y = u1 * u2, z = u1 * y;
        double w;
        bool full = true;
        if (u1 < 0.5) {
            if (u1 < tiny || z <= 0.0 || 0.25 * u2 + z - y >= k1) return false;
        } else {
            if (z >= k2) return false;
            if (z <= 0.25) {
                const double v = beta * std::log(u1 / (1.0 - u1));
                w = v > lam ? huge : o.q * std::exp(v);
                full = false;
            }
        }
        if (full) {
            const double v = beta * std::log(u1 / (1.0 - u1));
            double g;
            if (!older && v > lam) {
                w = huge;
                g = (o.q / o.p + 1.0) / (huge + 1.0);
            } else {
                w = o.q * std::exp(v);
                g = (o.q / o.p + 1.0) / (w / o.p + 1.0);
            }
            const double tt = alpha * v + alpha * std::log(g) - kC4;
            if (!(z - 1.0 <= tt)) {
                if (z - 1.0 > z * tt) return false;
                if (!(std::log(z) <= tt)) return false;
            }
        }
        *out = o.s == 0 ? o.p / (w + o.p) : w / (o.p + w);
        return true;
    }
};

enum class Method { Johnk, BB, Switching, BC };
Method choose(double a, double b) {
    if (a < 0.5 && b < 0.5) return Method::Johnk;
    const Ordered o(a, b);
    if (o.p > 1.0) return Method::BB;
    if (o.q > 1.0 && o.p < 1.0) return Method::Switching;
    return Method::BC;
}

}  // namespace

extern "C" {

void g05sbun_(const double* a, const double* b, double* p, double* q, int* swap) {
    if (*b < *a) {
        *p = *b, *q = *a, *swap = 1;
    } else {
        *p = *a, *q = *b, *swap = 0;
    }
}

void g05sbvn_(void* data, const int* nu, const double* u, double* y, int* nacc) {
    const double* d = static_cast<const double*>(data);
    run_trials<2>(Johnk(d[0], d[1]), *nu, u, y, nacc);
}
void g05sbwn_(void* data, const int* nu, const double* u, double* y, int* nacc) {
    const double* d = static_cast<const double*>(data);
    run_trials<2>(ChengBB(d[0], d[1], false), *nu, u, y, nacc);
}
void g05sbxn_(void* data, const int* nu, const double* u, double* y, int* nacc) {
    const double* d = static_cast<const double*>(data);
    run_trials<2>(Switching(d[0], d[1], false), *nu, u, y, nacc);
}
void g05sbyn_(void* data, const int* nu, const double* u, double* y, int* nacc) {
    const double* d = static_cast<const double*>(data);
    run_trials<2>(ChengBC(d[0], d[1], d[2], d[3], false), *nu, u, y, nacc);
}

void g05sbzn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook) {
    if (*n < 1) return;
    DriverBuffers buf(*n, 2, 128, 4096);
    double data[4] = {*a, *b, kTiny, kHuge};
    qv_g05_transform cb = g05sbyn_;
    int len = 4;
    switch (choose(*a, *b)) {
    case Method::Johnk: cb = g05sbvn_, len = 2; break;
    case Method::BB: cb = g05sbwn_, len = 2; break;
    case Method::Switching: cb = g05sbxn_, len = 2; break;
    case Method::BC: break;
    }
    const int two = 2;
    g05szzn_(n, state, x, lstate, kernel, hook, cb, data, &len, &two, &buf.iblk, buf.u, &buf.nth, buf.w, &buf.half);
}

// A NaN parameter is refused like a non-positive one: no trial could accept it.
void g05sban_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sb::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*a > 0.0)) return rec.fail<sb::kA2>(fixed_rec(*a));
    if (!(*b > 0.0)) return rec.fail<sb::kB3>(fixed_rec(*b));
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sb::kN>(*n);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sb::kCorrupt4>();
    else if (res == 2) return rec.fail<sb::kLength>(*lstate);
    g05sbzn_(n, a, b, state, x, lstate, kernel, hook);
}

void g05sbfn_(const int* n, const double* a, const double* b, int* state, double* x, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sb::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sb::kCorrupt4>();
    }
    g05sban_(n, a, b, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05lezn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed) {
    switch (choose(*a, *b)) {
    case Method::Johnk: return older_trials<2, 128>(Johnk(*a, *b), *n, x, igen, iseed);
    case Method::BB: return older_trials<2, 128>(ChengBB(*a, *b, true), *n, x, igen, iseed);
    case Method::Switching: return older_trials<2, 128>(Switching(*a, *b, true), *n, x, igen, iseed);
    case Method::BC: return older_trials<2, 128>(ChengBC(*a, *b, kTiny, kHuge, true), *n, x, igen, iseed);
    }
}

void g05lefn_(const double* a, const double* b, const int* n, double* x, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<le::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*a > 0.0)) return rec.fail<le::kA1>(*a);
    if (!(*b > 0.0)) return rec.fail<le::kB2>(*b);
    if (*n < 0) return rec.fail<le::kN3>(*n);
    if (*n == 0) return;
    g05lezn_(a, b, n, x, igen, iseed);
}

}  // extern "C"
