// Exponential variates and mixtures of exponentials.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "g/g05_cont.hpp"
#include "g/g05_cont_failures.hpp"
#include "qorvex/f06_real.h"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {
// The component of a component uniform v: the smallest k with v < CUM(k),
// the guided search over CUM(1..NMIX-1) counting the entries at or below v;
// 0-based; a uniform of exactly 1 (the closed unit interval allows it)
// takes the last component rather than one past the table.
inline int component(const double* cum, int nmix, double v) {
    const int one = 1, last = nmix - 1;
    return g05tdwn_(&one, &last, cum, &nmix, &v);
}
}  // namespace

extern "C" {

void g05sfyn_(const int* n, const double* a, double* x) {
    const double ma = -*a;
    par_map(*n, 0, [=](long long i0, long long i1) {
        for (long long i = i0; i < i1; ++i) x[i] = ma * std::log(x[i]);
    });
}

void g05sfzn_(const int* n, const double* a, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook) {
    if (*a == 0.0) {
        const int one = 1;
        const double zero = 0.0;
        return f06fbfn_(n, &zero, x, &one);
    }
    if (*n < 1) return;
    draw(*n, state, x, lstate, kernel, hook);
    g05sfyn_(n, a, x);
}

void g05sfan_(const int* n, const double* a, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sf::Set> rec(errbuf, errbuf_len, ierr);
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sf::kN>(*n);
    if (*a < 0.0) return rec.fail<sf::kA2>(fixed_rec(*a));
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sf::kCorrupt3>();
    else if (res == 2) return rec.fail<sf::kLength>(*lstate);
    g05sfzn_(n, a, state, x, lstate, kernel, hook);
}

void g05sffn_(const int* n, const double* a, int* state, double* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sf::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sf::kCorrupt3>();
    }
    g05sfan_(n, a, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

void g05ljzn_(const double* a, const int* n, double* x, const int* igen, int* iseed) {
    double u[128];
    for (int i = 0; i < *n; i += 128) {
        const int m = std::min(128, *n - i);
        g05lgwn_(&m, u, igen, iseed);
        for (int k = 0; k < m; ++k) x[i + k] = -(std::log(u[k]) * *a);
    }
}

void g05ljfn_(const double* a, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<lj::Set> rec(errbuf, errbuf_len, ierr);
    if (!(*a > 0.0)) return rec.fail<lj::kA1>(*a);
    if (*n < 0) return rec.fail<lj::kN2>(*n);
    if (*n == 0) return;
    g05ljzn_(a, n, x, igen, iseed);
}

// ---- mixtures

// The component uniforms are drawn by the calling thread in passes of
// IBLK·NTH and the pass transformed by the team: X and STATE are those of
// one serial stream for every generator and team.
void g05sgzn_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, double* cum, double* work,
              const int* iblk, const int* nth) {
    if (*nmix == 1) return g05sfzn_(n, a, state, x, lstate, kernel, hook);
    if (*n < 1) return;
    const int nm = *nmix;
    cum[0] = wgt[0];
    for (int i = 1; i < nm - 1; ++i) cum[i] = cum[i - 1] + wgt[i];
    cum[nm - 1] = 1.0;
    draw(*n, state, x, lstate, kernel, hook);
    const long long pass = std::max(1LL, static_cast<long long>(*iblk) * *nth);
    for (long long done = 0; done < *n;) {
        const long long len = std::min<long long>(pass, *n - done);
        draw(len, state, work, lstate, kernel, hook);
        double* xd = x + done;
        const double* w = work;
        const double* c = cum;
        par_map(len, *nth, [=](long long i0, long long i1) {
            for (long long j = i0; j < i1; ++j) xd[j] = (-a[component(c, nm, w[j])]) * std::log(xd[j]);
        });
        done += len;
    }
}

// A NaN mean is refused like a non-positive one.
void g05sgan_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<sg::Set> rec(errbuf, errbuf_len, ierr);
    auto rv = [](double v) { return qv::RecValue::real(v, 25, 16); };
    if (*nmix < 1) return rec.fail<sg::kNmix2>(*nmix);
    if (*nmix == 1) {
        if (!(a[0] > 0.0)) return rec.fail<sg::kA3>(1, rv(a[0]));
    } else {
        double s = 0.0;
        for (int i = 0; i < *nmix; ++i) {
            if (!(a[i] > 0.0)) return rec.fail<sg::kA3>(i + 1, rv(a[i]));
            if (wgt[i] < 0.0) return rec.fail<sg::kWgt4>(i + 1, rv(wgt[i]));
            s = s + wgt[i];
        }
        if (!(std::fabs(s - 1.0) < 2.0 * *nmix * kEps)) return rec.fail<sg::kSum41>(rv(s));
    }
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sg::kN>(*n);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sg::kCorrupt5>();
    else if (res == 2) return rec.fail<sg::kLength>(*lstate);
    double* cum = static_cast<double*>(std::malloc(static_cast<std::size_t>(*nmix) * sizeof(double)));
    if (!cum) return rec.alloc_failed();
    {
        DriverBuffers buf(*n, 1, 128, 4096);
        g05sgzn_(n, nmix, a, wgt, state, x, lstate, kernel, hook, cum, buf.u, &buf.iblk, &buf.nth);
    }
    std::free(cum);
}

void g05sgfn_(const int* n, const int* nmix, const double* a, const double* wgt, int* state, double* x,
              const int* lstate, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sg::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sg::kCorrupt5>();
    }
    g05sgan_(n, nmix, a, wgt, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older mixtures

int g05lqyn_(const int* nmix, const double* cum, const double* u) {
    int lo = 0, hi = *nmix;   // the answer lies in lo+1 .. hi+1
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (*u < cum[mid]) hi = mid;
        else lo = mid + 1;
    }
    return lo + 1;
}

void g05lqzn_(const int* nmix, const double* a, const double* cum, const int* n, double* x, const int* igen,
              int* iseed) {
    double v[128];
    int k[128];
    for (int i = 0; i < *n; i += 128) {
        const int m = std::min(128, *n - i);
        g05lgwn_(&m, v, igen, iseed);
        for (int j = 0; j < m; ++j) k[j] = std::min(g05lqyn_(nmix, cum, &v[j]), *nmix);
        g05lgwn_(&m, v, igen, iseed);
        for (int j = 0; j < m; ++j) x[i + j] = -(std::log(v[j]) * a[k[j] - 1]);
    }
}

void g05lqfn_(const int* nmix, const double* a, double* wgt, const int* n, double* x, const int* igen, int* iseed,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<lq::Set> rec(errbuf, errbuf_len, ierr);
    auto rv = [](double v) { return qv::RecValue::real(v, 15, 7); };
    const int nm = *nmix;
    if (nm < 1) return rec.fail<lq::kNmix1>(nm);
    if (*n < 0) return rec.fail<lq::kN5>(*n);
    for (int i = 0; i < nm; ++i)
        if (!(a[i] > 0.0)) return rec.fail<lq::kA2>(i + 1, rv(a[i]));
    for (int i = 0; i < nm; ++i)
        if (wgt[i] < 0.0) return rec.fail<lq::kWgt3>(i + 1, rv(wgt[i]));
    const double saved = wgt[nm - 1];
    for (int i = 1; i < nm; ++i) wgt[i] = wgt[i] + wgt[i - 1];
    const double s = wgt[nm - 1];
    auto restore = [&] {
        if (nm == 1) return;
        for (int i = nm - 1; i >= 1; --i) wgt[i] = wgt[i] - wgt[i - 1];
        wgt[nm - 1] = saved;
    };
    if (!(std::fabs(s - 1.0) <= 2.0 * nm * kEps)) {
        restore();
        return rec.fail<lq::kSum4>(rv(s));
    }
    if (*n > 0) {
        if (nm == 1) {
            g05ljzn_(a, n, x, igen, iseed);
        } else {
            wgt[nm - 1] = 1.0;
            g05lqzn_(nmix, a, wgt, n, x, igen, iseed);
        }
    }
    restore();
}

}  // extern "C"
