// Uniform integer variates in both interfaces and logical variates.
#include <algorithm>

#include "g/g05_cont.hpp"
#include "g/g05_disc.hpp"
#include "g/g05_disc_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {
// X(i) = A + trunc(u(i)·w), w = B - A + 1 held exactly as a real; a uniform
// of 1 is read as the largest real below 1, so the value stays <= B.
inline void to_range(const double* u, int m, double w, long long a, int* x) {
    for (int j = 0; j < m; ++j) x[j] = static_cast<int>(a + static_cast<long long>(below_one(u[j]) * w));
}
}  // namespace

extern "C" {

void g05tlzn_(const int* n, const int* a, const int* b, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook) {
    const double w = static_cast<double>(static_cast<long long>(*b) - *a + 1);
    double u[128];
    for (int i0 = 0; i0 < *n; i0 += 128) {
        const int m = std::min(128, *n - i0);
        draw(m, state, u, lstate, kernel, hook);
        to_range(u, m, w, *a, x + i0);
    }
}

void g05tlan_(const int* n, const int* a, const int* b, int* state, int* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<tl::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<tl::kN>(*n);
    if (*n == 0) return;
    if (*a > *b) return rec.fail<tl::kAB3>(*a, *b);
    if (*a == *b) {
        std::fill(x, x + *n, *a);
        return;
    }
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<tl::kCorrupt4>();
    else if (res == 2) return rec.fail<tl::kLength>(*lstate);
    g05tlzn_(n, a, b, state, x, lstate, kernel, hook);
}

void g05tlfn_(const int* n, const int* a, const int* b, int* state, int* x, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<tl::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<tl::kCorrupt4>();
    }
    g05tlan_(n, a, b, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- logical values

void g05tban_(const int* n, const double* p, int* state, qv_logical* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<tb::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<tb::kN>(*n);
    if (*n == 0) return;
    // A NaN is refused with the other values outside [0, 1].
    if (!(*p >= 0.0 && *p <= 1.0)) return rec.fail<tb::kP2>(fixed_rec(*p));
    if (*p == 0.0 || *p == 1.0) {
        std::fill(x, x + *n, *p == 1.0 ? 1 : 0);
        return;
    }
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<tb::kCorrupt3>();
    else if (res == 2) return rec.fail<tb::kLength>(*lstate);
    const double pv = *p;
    double u[128];
    for (int i0 = 0; i0 < *n; i0 += 128) {
        const int m = std::min(128, *n - i0);
        draw(m, state, u, lstate, kernel, hook);
        for (int j = 0; j < m; ++j) x[i0 + j] = u[j] < pv ? 1 : 0;
    }
}

void g05tbfn_(const int* n, const double* p, int* state, qv_logical* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<tb::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<tb::kCorrupt3>();
    }
    g05tban_(n, p, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older interface

void g05mazn_(const int* a, const int* b, const int* n, int* x, const int* igen, int* iseed) {
    if (*n <= 0) return;
    if (*a == *b) {
        std::fill(x, x + *n, *a);
        return;
    }
    const double w = static_cast<double>(static_cast<long long>(*b) - *a + 1);
    double u[120];
    for (int i0 = 0; i0 < *n; i0 += 120) {
        const int m = std::min(120, *n - i0);
        g05lgwn_(&m, u, igen, iseed);
        to_range(u, m, w, *a, x + i0);
    }
}

void g05mafn_(const int* a, const int* b, const int* n, int* x, const int* igen, int* iseed, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<ma::Set> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<ma::kN>(*n);
    if (*b < *a) return rec.fail<ma::kAB2>(*a, *b);
    if (*n == 0) return;
    g05mazn_(a, b, n, x, igen, iseed);
}

}  // extern "C"
