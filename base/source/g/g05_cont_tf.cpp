// Student's t, F and Dirichlet variates from the normal and gamma kernels.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "g/g05_cont.hpp"
#include "g/g05_cont_failures.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qv/record.hpp"

using namespace qv::g05;

namespace {
constexpr int kChunkT = 4096;
constexpr int kChunkF = 196608;
}  // namespace

extern "C" {

// ---- Student's t

void g05snzn_(const int* n, const int* df, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook) {
    if (*n < 1) return;
    const double a = 0.5 * *df, dfr = *df, zero = 0.0, one = 1.0, two = 2.0;
    DriverBuffers buf(std::min(*n, kChunkT), 2, 128, 4096);
    std::vector<double> z(kChunkT), c(kChunkT);
    for (long long h = 0; h < *n; h += kChunkT) {
        const int m = static_cast<int>(std::min<long long>(*n - h, kChunkT));
        g05skzn_(&m, &zero, &one, state, z.data(), lstate, kernel, hook);
        g05sjzn_(&m, &a, &two, state, c.data(), lstate, kernel, hook, &buf.iblk, buf.u, &buf.nth, buf.w, &buf.half);
        double* xh = x + h;
        const double* zp = z.data();
        const double* cp = c.data();
        par_map(m, buf.nth, [=](long long i0, long long i1) {
            for (long long i = i0; i < i1; ++i) xh[i] = std::sqrt(dfr / cp[i]) * zp[i];
        });
    }
}

void g05snan_(const int* n, const int* df, int* state, double* x, const int* lstate, qv_g05_uniform_kernel kernel,
              qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sn::Set> rec(errbuf, errbuf_len, ierr);
    if (*df < 1) return rec.fail<sn::kDf2>(*df);
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sn::kN>(*n);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sn::kCorrupt3>();
    else if (res == 2) return rec.fail<sn::kLength>(*lstate);
    g05snzn_(n, df, state, x, lstate, kernel, hook);
}

void g05snfn_(const int* n, const int* df, int* state, double* x, const int* lstate, char* errbuf, int* ierr,
              int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sn::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sn::kCorrupt3>();
    }
    g05snan_(n, df, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- F

void g05shzn_(const int* n, const int* df1, const int* df2, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook) {
    if (*n < 1) return;
    const double a1 = 0.5 * *df1, a2 = 0.5 * *df2, d1 = *df1, d2 = *df2, two = 2.0;
    DriverBuffers buf(*n, 2, 128, 4096);
    int h_len = std::min(*n, kChunkF);
    double fixed[4096];
    double* c2 = static_cast<double*>(std::malloc(static_cast<std::size_t>(h_len) * sizeof(double)));
    if (!c2) h_len = std::min(h_len, 4096);
    double* c = c2 ? c2 : fixed;
    g05sjzn_(n, &a1, &two, state, x, lstate, kernel, hook, &buf.iblk, buf.u, &buf.nth, buf.w, &buf.half);
    for (long long h = 0; h < *n; h += h_len) {
        const int m = static_cast<int>(std::min<long long>(*n - h, h_len));
        g05sjzn_(&m, &a2, &two, state, c, lstate, kernel, hook, &buf.iblk, buf.u, &buf.nth, buf.w, &buf.half);
        double* xh = x + h;
        par_map(m, buf.nth, [=](long long i0, long long i1) {
            for (long long i = i0; i < i1; ++i) xh[i] = (xh[i] * d2) / (c[i] * d1);
        });
    }
    std::free(c2);
}

void g05shan_(const int* n, const int* df1, const int* df2, int* state, double* x, const int* lstate,
              qv_g05_uniform_kernel kernel, qv_proc hook, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<sh::Set> rec(errbuf, errbuf_len, ierr);
    if (*df1 < 1) return rec.fail<sh::kDf1>(fixed_rec(*df1));
    if (*df2 < 1) return rec.fail<sh::kDf2>(fixed_rec(*df2));
    if (*n == 0) return;
    if (*n < 0) return rec.fail<sh::kN>(*n);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<sh::kCorrupt4>();
    else if (res == 2) return rec.fail<sh::kLength>(*lstate);
    g05shzn_(n, df1, df2, state, x, lstate, kernel, hook);
}

void g05shfn_(const int* n, const int* df1, const int* df2, int* state, double* x, const int* lstate, char* errbuf,
              int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<sh::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<sh::kCorrupt4>();
    }
    g05shan_(n, df1, df2, state, x, lstate, kernel, uniform_hook(), errbuf, ierr, errbuf_len);
}

// ---- older t and F

void g05lbzn_(const int* df, const int* n, double* x, const int* igen, int* iseed) {
    const double a = 0.5 * *df, dfr = *df, zero = 0.0, one = 1.0, two = 2.0;
    double z[128], c[128];
    for (int i = 0; i < *n; i += 128) {
        const int m = std::min(128, *n - i);
        g05lazn_(&zero, &one, &m, z, igen, iseed);
        g05lfzn_(&a, &two, &m, c, igen, iseed);
        for (int k = 0; k < m; ++k) x[i + k] = std::sqrt(dfr / c[k]) * z[k];
    }
}

void g05lbfn_(const int* df, const int* n, double* x, const int* igen, int* iseed, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<lb::Set> rec(errbuf, errbuf_len, ierr);
    if (*df < 1) return rec.fail<lb::kDf1>(*df);
    if (*n < 0) return rec.fail<lb::kN2>(*n);
    if (*n == 0) return;
    g05lbzn_(df, n, x, igen, iseed);
}

void g05ldzn_(const int* df1, const int* df2, const int* n, double* x, const int* igen, int* iseed) {
    const double a1 = 0.5 * *df1, a2 = 0.5 * *df2, d1 = *df1, d2 = *df2, two = 2.0;
    double c[128];
    g05lfzn_(&a1, &two, n, x, igen, iseed);
    for (int i = 0; i < *n; i += 128) {
        const int m = std::min(128, *n - i);
        g05lfzn_(&a2, &two, &m, c, igen, iseed);
        for (int k = 0; k < m; ++k) x[i + k] = (x[i + k] * d2) / (c[k] * d1);
    }
}

void g05ldfn_(const int* df1, const int* df2, const int* n, double* x, const int* igen, int* iseed, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<ld::Set> rec(errbuf, errbuf_len, ierr);
    if (*df1 < 1) return rec.fail<ld::kDf1>(*df1);
    if (*df2 < 1) return rec.fail<ld::kDf2>(*df2);
    if (*n < 0) return rec.fail<ld::kN3>(*n);
    if (*n == 0) return;
    g05ldzn_(df1, df2, n, x, igen, iseed);
}

// ---- Dirichlet

void g05sezn_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, const int*,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, const int*) {
    if (*n < 1 || *m < 1) return;
    DriverBuffers buf(*n, 2, 128, 4096);
    const double one = 1.0;
    const long long ld = *ldx, mm = *m;
    for (long long j = 0; j < mm; ++j)
        g05sjzn_(n, &a[j], &one, state, x + j * ld, lstate, kernel, hook, &buf.iblk, buf.u, &buf.nth, buf.w,
                 &buf.half);
    par_map(*n, buf.nth, [=](long long i0, long long i1) {
        for (long long i = i0; i < i1; ++i) {
            double s = 0.0;
            for (long long j = 0; j < mm; ++j) s = s + x[i + j * ld];
            for (long long j = 0; j < mm; ++j) x[i + j * ld] = x[i + j * ld] / s;
        }
    });
}

// A NaN parameter is refused like a non-positive one.
void g05sean_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, const int* tdx,
              const int* lstate, qv_g05_uniform_kernel kernel, qv_proc hook, const int* sorder, char* errbuf,
              int* ierr, int errbuf_len) {
    qv::Record<se::Set> rec(errbuf, errbuf_len, ierr);
    if (*n == 0) return;
    if (*n < 0) return rec.fail<se::kN>(*n);
    if (*m < 1) return rec.fail<se::kM2>(*m);
    for (int j = 0; j < *m; ++j)
        if (!(a[j] > 0.0)) return rec.fail<se::kA3>();
    if (*ldx < *n) return rec.fail<se::kLdx6>(*ldx, *n);
    if (*tdx < *m) return rec.fail<se::kTdx7>(*tdx, *m);
    if (*sorder != 1) return rec.fail<se::kSorder9>(*sorder);
    if (const int res = state_check(state, lstate); res == 1) return rec.fail<se::kCorrupt4>();
    else if (res == 2) return rec.fail<se::kLength>(*lstate);
    g05sezn_(n, m, a, state, x, ldx, tdx, lstate, kernel, hook, sorder);
}

void g05sefn_(const int* n, const int* m, const double* a, int* state, double* x, const int* ldx, const int* tdx,
              const int* lstate, const int* sorder, char* errbuf, int* ierr, int errbuf_len) {
    const auto kernel = kernel_of(state, lstate);
    if (!kernel) {
        qv::Record<se::Set> rec(errbuf, errbuf_len, ierr);
        return rec.fail<se::kCorrupt4>();
    }
    g05sean_(n, m, a, state, x, ldx, tdx, lstate, kernel, uniform_hook(), sorder, errbuf, ierr, errbuf_len);
}

}  // extern "C"
