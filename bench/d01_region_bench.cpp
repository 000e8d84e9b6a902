// d01daf on 1, 8 and 32 threads: an integrand of about 1 us with a cusp in
// x, so the inner sequences run to their 127- and 255-point rules.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cmath>

#include "qorvex/d01_rules.h"

namespace {

double lo(const double*) { return 0.0; }
double hi(const double* y) { return 1.0 + 0.25 * *y; }

// About 1 us of work around a cusp at x = 1/3.
double costly(const double* x, const double* y) {
    double s = 0.0, t = *x;
    for (int k = 0; k < 60; ++k) {
        t = std::sin(t + 0.01 * k) + *y;
        s += t;
    }
    return std::sqrt(std::fabs(*x - 1.0 / 3.0)) * (1.0 + *y) + 1e-30 * s;
}

void BM_D01daf(benchmark::State& st) {
    const int saved = omp_get_max_threads();
    omp_set_num_threads(static_cast<int>(st.range(0)));
    const double ya = 0, yb = 1, acc = 1e-7;
    double ans = 0;
    int npts = 0;
    for (auto _ : st) {
        int ifail = 1;
        d01daf_(&ya, &yb, lo, hi, costly, &acc, &ans, &npts, &ifail);
        benchmark::DoNotOptimize(ans);
    }
    omp_set_num_threads(saved);
    st.counters["npts"] = npts;
    st.counters["us_per_point"] = benchmark::Counter(static_cast<double>(npts) * st.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_D01daf)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Integrand(benchmark::State& st) {
    double x = 0.4, y = 0.2;
    for (auto _ : st) {
        benchmark::DoNotOptimize(costly(&x, &y));
        x += 1e-9;
    }
}
BENCHMARK(BM_Integrand);

}  // namespace
