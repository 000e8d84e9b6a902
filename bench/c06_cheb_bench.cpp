// Chebyshev sums at 10^6 points of [a, b] on one thread: c06dcf (one call
// for every point) against GSL's gsl_cheb_eval (one call per point), for 10,
// 50 and 500 coefficients. Both sum the full series with the first
// coefficient halved by Clenshaw's recurrence; the time per point is the
// figure to compare.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "qorvex/c06_series.h"

#ifdef QV_HAVE_GSL
#include <gsl/gsl_chebyshev.h>
#endif

namespace {

constexpr int kPoints = 1000000;
constexpr double kA = -2.0, kB = 3.0;

std::vector<double> coefficients(int n) {
    std::vector<double> c(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) c[static_cast<std::size_t>(k)] = std::cos(0.7 * k) / (1.0 + k);
    return c;
}

std::vector<double> points() {
    std::vector<double> x(kPoints);
    for (int i = 0; i < kPoints; ++i) x[static_cast<std::size_t>(i)] = kA + (kB - kA) * (i + 0.5) / kPoints;
    return x;
}

void BM_c06dcf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), lx = kPoints, s = 1;
    const std::vector<double> c = coefficients(n), x = points();
    std::vector<double> res(kPoints);
    for (auto _ : state) {
        int ifail = 0;
        c06dcf_(x.data(), &lx, &kA, &kB, c.data(), &n, &s, res.data(), &ifail);
        benchmark::DoNotOptimize(res.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_c06dcf)->Arg(10)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

#ifdef QV_HAVE_GSL
void BM_gsl_cheb_eval(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> c = coefficients(n);
    const std::vector<double> x = points();
    std::vector<double> res(kPoints);
    gsl_cheb_series cs{};
    cs.c = c.data();
    cs.order = static_cast<std::size_t>(n - 1);
    cs.a = kA;
    cs.b = kB;
    cs.order_sp = cs.order;
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) res[static_cast<std::size_t>(i)] = gsl_cheb_eval(&cs, x[static_cast<std::size_t>(i)]);
        benchmark::DoNotOptimize(res.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_gsl_cheb_eval)->Arg(10)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
