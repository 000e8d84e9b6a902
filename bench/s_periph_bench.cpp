// The periphery of the special functions per call, through their entries
// (IFAIL included) and their engines: R_F against Boost.Math's ellint_rf
// (with its default policy, which works in long double, and in double), w(z)
// alone (bench/s_periph_ratios.py sets it against SciPy's wofz), and the
// vectorised Fresnel integral on 10^6 arguments against a loop of the scalar
// entry. Boost is a benchmark peer only: without its headers that case drops
// out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "qorvex/s.h"

#if __has_include(<boost/math/special_functions/ellint_rf.hpp>)
#include <boost/math/special_functions/ellint_rf.hpp>
#define QV_BENCH_BOOST 1
#endif

namespace {

constexpr int kN = 4096;

struct Triple {
    double x, y, z;
};
// R_F arguments: three spread over (0, 10) and a quarter with one spread over
// ten decades, as the Legendre forms meet them.
const std::vector<Triple> kRf = [] {
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(0.0, 10.0), e(-5.0, 5.0);
    std::vector<Triple> v(kN);
    for (int i = 0; i < kN; ++i) {
        v[i] = {u(rng), u(rng) + 1e-3, u(rng) + 1e-3};
        if (i % 4 == 0) v[i].x = std::pow(10.0, e(rng));
    }
    return v;
}();

// w(z) arguments: |Re z|, |Im z| < 12 in all four quadrants (the ratios
// script draws the same distribution for SciPy).
const std::vector<qv_complex> kW = [] {
    std::mt19937_64 rng(12);
    std::uniform_real_distribution<double> u(-12.0, 12.0), v(0.0, 12.0);
    std::vector<qv_complex> out(kN);
    for (auto& z : out) z = qv_complex(u(rng), v(rng));
    return out;
}();

constexpr int kMillion = 1000000;
const std::vector<double> kFresnelX = [] {
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> u(-20.0, 20.0);
    std::vector<double> v(kMillion);
    for (auto& x : v) x = u(rng);
    return v;
}();

void BM_s21bbf(benchmark::State& st) {
    for (auto _ : st) {
        double s = 0;
        for (const Triple& t : kRf) {
            int ifail = 1;
            s += s21bbf_(&t.x, &t.y, &t.z, &ifail);
        }
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}
void BM_s21bbfn(benchmark::State& st) {
    for (auto _ : st) {
        double s = 0;
        for (const Triple& t : kRf) {
            char eb[200];
            int ie;
            s += s21bbfn_(&t.x, &t.y, &t.z, eb, &ie, 200);
        }
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}
#ifdef QV_BENCH_BOOST
void BM_boost_ellint_rf(benchmark::State& st) {
    for (auto _ : st) {
        double s = 0;
        for (const Triple& t : kRf) s += boost::math::ellint_rf(t.x, t.y, t.z);
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}
void BM_boost_ellint_rf_double(benchmark::State& st) {
    using namespace boost::math::policies;
    const auto pol = make_policy(promote_double<false>());
    for (auto _ : st) {
        double s = 0;
        for (const Triple& t : kRf) s += boost::math::ellint_rf(t.x, t.y, t.z, pol);
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}
BENCHMARK(BM_boost_ellint_rf);
BENCHMARK(BM_boost_ellint_rf_double);
#endif

void BM_s15ddf(benchmark::State& st) {
    for (auto _ : st) {
        double s = 0;
        for (const qv_complex& z : kW) {
            int ifail = 1;
            const qv_complex w = s15ddf_(&z, &ifail);
            s += w.real() + w.imag();
        }
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}

void BM_s20aqf(benchmark::State& st) {
    std::vector<double> f(kMillion);
    for (auto _ : st) {
        int ifail = 1;
        s20aqf_(&kMillion, kFresnelX.data(), f.data(), &ifail);
        benchmark::DoNotOptimize(f.data());
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kMillion);
}
void BM_s20acf_loop(benchmark::State& st) {
    std::vector<double> f(kMillion);
    for (auto _ : st) {
        for (int i = 0; i < kMillion; ++i) {
            int ifail = 1;
            f[i] = s20acf_(&kFresnelX[i], &ifail);
        }
        benchmark::DoNotOptimize(f.data());
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kMillion);
}

}  // namespace

BENCHMARK(BM_s21bbf);
BENCHMARK(BM_s21bbfn);
BENCHMARK(BM_s15ddf);
BENCHMARK(BM_s20aqf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_s20acf_loop)->Unit(benchmark::kMillisecond);
