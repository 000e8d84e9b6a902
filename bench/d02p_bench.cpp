// The one-step Runge-Kutta suite against GSL's odeiv2 steppers: per-step
// overhead (total time less the time spent in F) on Lorenz-96, one step of
// the 8(7) pair against rk8pd (the same pair), and work-precision data.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "qorvex/d02.h"
#ifdef QV_HAVE_GSL
#include <gsl/gsl_errno.h>
#include <gsl/gsl_odeiv2.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Lorenz-96 with forcing 8, F counted and timed.
int g_n = 0;
long g_calls = 0;
double g_ftime = 0.0;
void l96_raw(const double* y, double* f, int n) {
    for (int i = 0; i < n; ++i) {
        const int ip = (i + 1) % n, im = (i + n - 1) % n, im2 = (i + n - 2) % n;
        f[i] = (y[ip] - y[im2]) * y[im] - y[i] + 8.0;
    }
}
void l96(const double*, const double* y, double* f) {
    const auto t0 = Clock::now();
    l96_raw(y, f, g_n);
    g_ftime += std::chrono::duration<double>(Clock::now() - t0).count();
    ++g_calls;
}
std::vector<double> l96_start(int n) {
    std::vector<double> y(n, 8.0);
    y[0] += 0.01;
    return y;
}

// Our suite over [0, 0.5]: total time, steps, F calls and F time.
void BM_suite_l96(benchmark::State& st) {
    const int method = static_cast<int>(st.range(0));
    g_n = static_cast<int>(st.range(1));
    const int n = g_n;
    std::vector<double> work(16 * n), thres(n, 1e-8), y(n), yp(n);
    double total = 0, ftime = 0;
    long calls = 0, steps = 0;
    for (auto _ : st) {
        std::vector<double> y0 = l96_start(n);
        const double t0 = 0, tend = method == 1 ? 0.5 : 5.0, tol = 1e-8, h = 0;
        const int len = 16 * n;
        const qv_logical ea = 0;
        int ifail = 0;
        g_calls = 0;
        g_ftime = 0;
        const auto a = Clock::now();
        d02pvf_(&n, &t0, y0.data(), &tend, &tol, thres.data(), &method, "C", &ea, &h, work.data(), &len, &ifail, 1);
        double t = 0;
        long s = 0;
        while (t != tend) {
            ifail = 1;
            d02pdf_(l96, &t, y.data(), yp.data(), work.data(), &ifail);
            if (ifail != 0 && ifail != 3) break;
            ++s;
        }
        total += std::chrono::duration<double>(Clock::now() - a).count();
        ftime += g_ftime;
        calls += g_calls;
        steps += s;
    }
    st.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    st.counters["fcalls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    st.counters["overhead_per_step_us"] = 1e6 * (total - ftime) / static_cast<double>(steps);
}
BENCHMARK(BM_suite_l96)->Args({3, 1000})->Args({3, 100000})->Args({2, 1000})->Args({2, 100000})->Args({1, 1000})->Args({1, 100000})->Unit(benchmark::kMillisecond);

#ifdef QV_HAVE_GSL
int gsl_l96(double, const double y[], double f[], void*) {
    const auto t0 = Clock::now();
    l96_raw(y, f, g_n);
    g_ftime += std::chrono::duration<double>(Clock::now() - t0).count();
    ++g_calls;
    return GSL_SUCCESS;
}

void BM_gsl_l96(benchmark::State& st) {
    const gsl_odeiv2_step_type* type = st.range(0) == 8 ? gsl_odeiv2_step_rk8pd : gsl_odeiv2_step_rkf45;
    g_n = static_cast<int>(st.range(1));
    const int n = g_n;
    double total = 0, ftime = 0;
    long calls = 0, steps = 0;
    for (auto _ : st) {
        std::vector<double> y = l96_start(n);
        g_calls = 0;
        g_ftime = 0;
        const auto a = Clock::now();
        gsl_odeiv2_system sys{gsl_l96, nullptr, static_cast<size_t>(n), nullptr};
        gsl_odeiv2_step* s = gsl_odeiv2_step_alloc(type, n);
        gsl_odeiv2_control* c = gsl_odeiv2_control_y_new(1e-8 * 1e-8, 1e-8);
        gsl_odeiv2_evolve* e = gsl_odeiv2_evolve_alloc(n);
        double t = 0, h = 1e-3;
        while (t < 5.0) {
            if (gsl_odeiv2_evolve_apply(e, c, s, &sys, &t, 5.0, &h, y.data()) != GSL_SUCCESS) break;
        }
        steps += static_cast<long>(e->count);
        gsl_odeiv2_evolve_free(e);
        gsl_odeiv2_control_free(c);
        gsl_odeiv2_step_free(s);
        total += std::chrono::duration<double>(Clock::now() - a).count();
        ftime += g_ftime;
        calls += g_calls;
    }
    st.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    st.counters["fcalls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
    st.counters["overhead_per_step_us"] = 1e6 * (total - ftime) / static_cast<double>(steps);
}
BENCHMARK(BM_gsl_l96)->Args({8, 1000})->Args({8, 100000})->Args({45, 1000})->Args({45, 100000})->Unit(benchmark::kMillisecond);

// One step of METHOD 3 with a fixed h against one rk8pd step: the largest
// differences of the solution and of the error estimate's magnitude.
void kepler_f(const double*, const double* y, double* f) {
    const double r = std::hypot(y[0], y[1]), r3 = r * r * r;
    f[0] = y[2];
    f[1] = y[3];
    f[2] = -y[0] / r3;
    f[3] = -y[1] / r3;
}
int kepler_gsl(double t, const double y[], double f[], void*) {
    kepler_f(&t, y, f);
    return GSL_SUCCESS;
}
void BM_cross_check_rk8pd(benchmark::State& st) {
    const double y0[4] = {0.5, 0.0, 0.0, std::sqrt(3.0)};
    const double h = 0.05;
    double dy = 0, de = 0, scale = 0;
    for (auto _ : st) {
        int n = 4, method = 3, len = 64, ifail = 0;
        std::vector<double> work(64), thres(4, 1e-10);
        const double t0 = 0, tol = 1e-2;
        const qv_logical ea = 0;
        d02pvf_(&n, &t0, y0, &h, &tol, thres.data(), &method, "C", &ea, &h, work.data(), &len, &ifail, 1);
        double t, y[4], yp[4];
        ifail = 1;
        d02pdf_(kepler_f, &t, y, yp, work.data(), &ifail);
        const double* err = work.data() + 4;  // the error vector of the step
        gsl_odeiv2_system sys{kepler_gsl, nullptr, 4, nullptr};
        gsl_odeiv2_step* s = gsl_odeiv2_step_alloc(gsl_odeiv2_step_rk8pd, 4);
        double yg[4] = {y0[0], y0[1], y0[2], y0[3]}, ye[4];
        gsl_odeiv2_step_apply(s, 0.0, h, yg, ye, nullptr, nullptr, &sys);
        gsl_odeiv2_step_free(s);
        dy = de = scale = 0;
        for (int i = 0; i < 4; ++i) {
            dy = std::fmax(dy, std::fabs(y[i] - yg[i]));
            de = std::fmax(de, std::fabs(std::fabs(err[i]) - std::fabs(ye[i])));
            scale = std::fmax(scale, std::fabs(ye[i]));
        }
        benchmark::DoNotOptimize(dy);
    }
    st.counters["max_dy"] = dy;
    st.counters["max_derr"] = de;
    st.counters["err_scale"] = scale;
}
BENCHMARK(BM_cross_check_rk8pd)->Iterations(1);
#endif

// Work-precision on two problems with known solutions: the Kepler orbit of
// eccentricity 0.5 over one period, and y' = -t y^2 on [0, 10].
void kepler_exact(double t, double e, double* y) {
    double E = t;
    for (int k = 0; k < 60; ++k) E = E - (E - e * std::sin(E) - t) / (1 - e * std::cos(E));
    const double c = std::cos(E), s = std::sin(E), d = 1 - e * c;
    y[0] = c - e;
    y[1] = std::sqrt(1 - e * e) * s;
    y[2] = -s / d;
    y[3] = std::sqrt(1 - e * e) * c / d;
}
long g_wp_calls = 0;
void kep(const double* t, const double* y, double* f) {
    ++g_wp_calls;
    kepler_f(t, y, f);
}
void ric(const double* t, const double* y, double* f) {
    ++g_wp_calls;
    f[0] = -*t * y[0] * y[0];
}

struct WP {
    double err;
    long calls;
};
WP solve(int problem, int solver, double tol) {
    const int n = problem == 0 ? 4 : 1;
    double y[4];
    const double tend = problem == 0 ? 2 * M_PI : 10.0;
    if (problem == 0) kepler_exact(0, 0.5, y);
    else y[0] = 2.0;
    double ex[4];
    if (problem == 0) kepler_exact(tend, 0.5, ex);
    else ex[0] = 2.0 / (1 + tend * tend);
    g_wp_calls = 0;
    if (solver <= 3) {
        int len = 64, ifail = 0;
        std::vector<double> work(64), thres(n, 1e-12);
        const double t0 = 0, h = 0;
        const qv_logical ea = 0;
        d02pvf_(&n, &t0, y, &tend, &tol, thres.data(), &solver, "C", &ea, &h, work.data(), &len, &ifail, 1);
        double t = 0, yp[4];
        while (t != tend) {
            ifail = 1;
            d02pdf_(problem == 0 ? kep : ric, &t, y, yp, work.data(), &ifail);
            if (ifail != 0 && ifail != 3) break;
        }
    }
#ifdef QV_HAVE_GSL
    else {
        struct G {
            static int k(double t, const double yy[], double f[], void*) {
                kep(&t, yy, f);
                return GSL_SUCCESS;
            }
            static int r(double t, const double yy[], double f[], void*) {
                ric(&t, yy, f);
                return GSL_SUCCESS;
            }
        };
        gsl_odeiv2_system sys{problem == 0 ? G::k : G::r, nullptr, static_cast<size_t>(n), nullptr};
        gsl_odeiv2_driver* d = gsl_odeiv2_driver_alloc_y_new(
            &sys, solver == 8 ? gsl_odeiv2_step_rk8pd : gsl_odeiv2_step_rkf45, 1e-3, tol * 1e-12, tol);
        double t = 0;
        gsl_odeiv2_driver_apply(d, &t, tend, y);
        gsl_odeiv2_driver_free(d);
    }
#endif
    double err = 0;
    for (int i = 0; i < n; ++i) err = std::fmax(err, std::fabs(y[i] - ex[i]));
    return {err, g_wp_calls};
}

void BM_work_precision(benchmark::State& st) {
    const int problem = static_cast<int>(st.range(0));
    const int solver = static_cast<int>(st.range(1));
    const double tol = std::pow(10.0, -static_cast<double>(st.range(2)));
    WP r{};
    for (auto _ : st) r = solve(problem, solver, tol);
    st.counters["global_error"] = r.err;
    st.counters["fcalls"] = static_cast<double>(r.calls);
}
void wp_args(benchmark::internal::Benchmark* b) {
    for (int problem : {0, 1})
        for (int solver : {1, 2, 3
#ifdef QV_HAVE_GSL
                           , 8, 45
#endif
             })
            for (int k = 3; k <= 10; ++k) b->Args({problem, solver, k});
}
BENCHMARK(BM_work_precision)->Apply(wp_args)->Unit(benchmark::kMicrosecond);

}  // namespace
