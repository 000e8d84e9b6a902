// The elementary special functions per call, through their entries (IFAIL
// included), against the C library (erfc, erf, tgamma, lgamma, log1p) and
// Boost.Math's incomplete gamma ratios, over arrays of arguments spread
// across each function's ranges; the engines alone show the entries' share.
// Boost is a benchmark peer only: without its headers those cases drop out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "qorvex/s.h"

#if __has_include(<boost/math/special_functions/gamma.hpp>)
#include <boost/math/special_functions/gamma.hpp>
#define QV_BENCH_BOOST 1
#endif

namespace {

constexpr int kN = 4096;

std::vector<double> spread(double lo, double hi, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(lo, hi);
    std::vector<double> v(kN);
    for (auto& x : v) x = u(rng);
    return v;
}

// Arguments of each function: erf/erfc over all three regions, gamma over
// (0, 30) and some negatives, ln gamma over (0, 100), ln(1+x) over (-0.9, 3).
const std::vector<double> kErfX = spread(-6, 6, 1);
const std::vector<double> kGammaX = [] {
    auto v = spread(0.01, 30, 2);
    for (int i = 0; i < kN; i += 8) v[i] = -v[i] + 0.5;   // some negatives, away from the poles
    return v;
}();
const std::vector<double> kLogGammaX = spread(0.01, 100, 3);
const std::vector<double> kLog1pX = spread(-0.9, 3, 4);
struct Pair {
    double a, x;
};
const std::vector<Pair> kIncGamma = [] {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> la(-1, 2.5), r(0.1, 3);
    std::vector<Pair> v(kN);
    for (auto& p : v) {
        p.a = std::pow(10.0, la(rng));
        p.x = p.a * r(rng);
    }
    return v;
}();

template <class F>
void per_call(benchmark::State& st, const std::vector<double>& xs, F f) {
    for (auto _ : st) {
        double s = 0;
        for (double x : xs) s += f(x);
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}

template <double (*E)(const double*, int*)>
double entry(double x) {
    int ifail = 1;
    return E(&x, &ifail);
}

void BM_s15adf(benchmark::State& st) { per_call(st, kErfX, entry<s15adf_>); }
void BM_s15adfn(benchmark::State& st) { per_call(st, kErfX, [](double x) { return s15adfn_(&x); }); }
void BM_libm_erfc(benchmark::State& st) { per_call(st, kErfX, [](double x) { return std::erfc(x); }); }
void BM_s15aef(benchmark::State& st) { per_call(st, kErfX, entry<s15aef_>); }
void BM_libm_erf(benchmark::State& st) { per_call(st, kErfX, [](double x) { return std::erf(x); }); }
void BM_s15abf(benchmark::State& st) { per_call(st, kErfX, entry<s15abf_>); }
void BM_s14aaf(benchmark::State& st) { per_call(st, kGammaX, entry<s14aaf_>); }
void BM_libm_tgamma(benchmark::State& st) { per_call(st, kGammaX, [](double x) { return std::tgamma(x); }); }
void BM_s14abf(benchmark::State& st) { per_call(st, kLogGammaX, entry<s14abf_>); }
void BM_libm_lgamma(benchmark::State& st) { per_call(st, kLogGammaX, [](double x) { return std::lgamma(x); }); }
void BM_s01baf(benchmark::State& st) { per_call(st, kLog1pX, entry<s01baf_>); }
void BM_libm_log1p(benchmark::State& st) { per_call(st, kLog1pX, [](double x) { return std::log1p(x); }); }

void BM_s14baf(benchmark::State& st) {
    for (auto _ : st) {
        double s = 0;
        for (const Pair& c : kIncGamma) {
            const double tol = 0;
            double p, q;
            int ifail = 1;
            s14baf_(&c.a, &c.x, &tol, &p, &q, &ifail);
            s += p + q;
        }
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}
#ifdef QV_BENCH_BOOST
void BM_boost_gamma_p(benchmark::State& st) {
    for (auto _ : st) {
        double s = 0;
        for (const Pair& c : kIncGamma) s += boost::math::gamma_p(c.a, c.x);
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}
void BM_boost_gamma_p_and_q(benchmark::State& st) {
    for (auto _ : st) {
        double s = 0;
        for (const Pair& c : kIncGamma) s += boost::math::gamma_p(c.a, c.x) + boost::math::gamma_q(c.a, c.x);
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}
BENCHMARK(BM_boost_gamma_p);
BENCHMARK(BM_boost_gamma_p_and_q);
#endif

}  // namespace

BENCHMARK(BM_s15adf);
BENCHMARK(BM_s15adfn);
BENCHMARK(BM_libm_erfc);
BENCHMARK(BM_s15aef);
BENCHMARK(BM_libm_erf);
BENCHMARK(BM_s15abf);
BENCHMARK(BM_s14aaf);
BENCHMARK(BM_libm_tgamma);
BENCHMARK(BM_s14abf);
BENCHMARK(BM_libm_lgamma);
BENCHMARK(BM_s01baf);
BENCHMARK(BM_libm_log1p);
BENCHMARK(BM_s14baf);
