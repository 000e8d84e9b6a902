// The Bessel-type functions of real argument per call, through their entries
// (IFAIL included), one thread, over arrays of arguments spread across each
// function's ranges: J0, J1, Y0, Y1 against the C library; K0, K1, I0, I1
// and their scaled forms against Boost.Math and GSL; the Airy functions
// against Boost.Math; the zeros of J against Boost.Math's
// cyl_bessel_j_zero; the Kelvin functions alone. Boost and GSL are
// benchmark peers only: without them their cases drop out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "qorvex/s_bessel.h"

#if __has_include(<boost/math/special_functions/bessel.hpp>)
#include <boost/math/special_functions/airy.hpp>
#include <boost/math/special_functions/bessel.hpp>
#define QV_BENCH_BOOST 1
#endif
#ifdef QV_HAVE_GSL
#include <gsl/gsl_sf_bessel.h>
#endif

namespace {

constexpr int kN = 4096;

// kN arguments: equal shares uniform on each [lo, hi) of `parts`.
std::vector<double> spread(std::initializer_list<std::pair<double, double>> parts, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::vector<double> v;
    const int per = kN / static_cast<int>(parts.size());
    for (auto [lo, hi] : parts) {
        std::uniform_real_distribution<double> u(lo, hi);
        for (int i = 0; i < per; ++i) v.push_back(u(rng));
    }
    std::shuffle(v.begin(), v.end(), rng);
    return v;
}

// Every range of each engine, in equal shares.
const std::vector<double> kJX = spread({{0, 8}, {8, 30}, {30, 1000}}, 1);
const std::vector<double> kKX = spread({{0.01, 1}, {1, 2}, {2, 4}, {4, 50}}, 2);
const std::vector<double> kIX = spread({{-4, 4}, {4, 12}, {12, 700}}, 3);
const std::vector<double> kAiryX = spread({{0, 4.5}, {4.5, 9}, {9, 100}, {-5, 0}, {-100, -5}}, 4);
const std::vector<double> kBerX = spread({{0, 5}, {5, 50}}, 5);
const std::vector<double> kKerX = spread({{0.001, 1}, {1, 3}, {3, 100}}, 6);

template <class F>
void per_call(benchmark::State& st, const std::vector<double>& xs, F f) {
    for (auto _ : st) {
        double s = 0;
        for (double x : xs) s += f(x);
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * static_cast<std::int64_t>(xs.size()));
}

template <double (*E)(const double*, int*)>
double entry(double x) {
    int ifail = 1;
    return E(&x, &ifail);
}

#define QV_OURS(name, xs) \
    void BM_##name(benchmark::State& st) { per_call(st, xs, entry<name##_>); } \
    BENCHMARK(BM_##name);
QV_OURS(s17aef, kJX)
QV_OURS(s17aff, kJX)
QV_OURS(s17acf, kJX)
QV_OURS(s17adf, kJX)
QV_OURS(s18acf, kKX)
QV_OURS(s18adf, kKX)
QV_OURS(s18ccf, kKX)
QV_OURS(s18cdf, kKX)
QV_OURS(s18aef, kIX)
QV_OURS(s18aff, kIX)
QV_OURS(s18cef, kIX)
QV_OURS(s18cff, kIX)
QV_OURS(s17agf, kAiryX)
QV_OURS(s17ahf, kAiryX)
QV_OURS(s17ajf, kAiryX)
QV_OURS(s17akf, kAiryX)
QV_OURS(s19aaf, kBerX)
QV_OURS(s19abf, kBerX)
QV_OURS(s19acf, kKerX)
QV_OURS(s19adf, kKerX)

void BM_libm_j0(benchmark::State& st) { per_call(st, kJX, [](double x) { return ::j0(x); }); }
void BM_libm_j1(benchmark::State& st) { per_call(st, kJX, [](double x) { return ::j1(x); }); }
void BM_libm_y0(benchmark::State& st) { per_call(st, kJX, [](double x) { return ::y0(x); }); }
void BM_libm_y1(benchmark::State& st) { per_call(st, kJX, [](double x) { return ::y1(x); }); }
BENCHMARK(BM_libm_j0);
BENCHMARK(BM_libm_j1);
BENCHMARK(BM_libm_y0);
BENCHMARK(BM_libm_y1);

#ifdef QV_BENCH_BOOST
namespace bm = boost::math;
void BM_boost_k0(benchmark::State& st) { per_call(st, kKX, [](double x) { return bm::cyl_bessel_k(0, x); }); }
void BM_boost_k1(benchmark::State& st) { per_call(st, kKX, [](double x) { return bm::cyl_bessel_k(1, x); }); }
void BM_boost_i0(benchmark::State& st) { per_call(st, kIX, [](double x) { return bm::cyl_bessel_i(0, x); }); }
void BM_boost_i1(benchmark::State& st) { per_call(st, kIX, [](double x) { return bm::cyl_bessel_i(1, x); }); }
// Boost has no scaled forms: the plain function times the factor.
void BM_boost_k0_scaled(benchmark::State& st) {
    per_call(st, kKX, [](double x) { return std::exp(x) * bm::cyl_bessel_k(0, x); });
}
void BM_boost_i0_scaled(benchmark::State& st) {
    per_call(st, kIX, [](double x) { return std::exp(-std::fabs(x)) * bm::cyl_bessel_i(0, x); });
}
void BM_boost_ai(benchmark::State& st) { per_call(st, kAiryX, [](double x) { return bm::airy_ai(x); }); }
void BM_boost_bi(benchmark::State& st) { per_call(st, kAiryX, [](double x) { return bm::airy_bi(x); }); }
void BM_boost_ai_prime(benchmark::State& st) { per_call(st, kAiryX, [](double x) { return bm::airy_ai_prime(x); }); }
void BM_boost_bi_prime(benchmark::State& st) { per_call(st, kAiryX, [](double x) { return bm::airy_bi_prime(x); }); }
BENCHMARK(BM_boost_k0);
BENCHMARK(BM_boost_k1);
BENCHMARK(BM_boost_i0);
BENCHMARK(BM_boost_i1);
BENCHMARK(BM_boost_k0_scaled);
BENCHMARK(BM_boost_i0_scaled);
BENCHMARK(BM_boost_ai);
BENCHMARK(BM_boost_bi);
BENCHMARK(BM_boost_ai_prime);
BENCHMARK(BM_boost_bi_prime);
#endif

#ifdef QV_HAVE_GSL
void BM_gsl_k0(benchmark::State& st) { per_call(st, kKX, [](double x) { return gsl_sf_bessel_K0(x); }); }
void BM_gsl_k1(benchmark::State& st) { per_call(st, kKX, [](double x) { return gsl_sf_bessel_K1(x); }); }
void BM_gsl_k0_scaled(benchmark::State& st) { per_call(st, kKX, [](double x) { return gsl_sf_bessel_K0_scaled(x); }); }
void BM_gsl_k1_scaled(benchmark::State& st) { per_call(st, kKX, [](double x) { return gsl_sf_bessel_K1_scaled(x); }); }
void BM_gsl_i0(benchmark::State& st) { per_call(st, kIX, [](double x) { return gsl_sf_bessel_I0(x); }); }
void BM_gsl_i1(benchmark::State& st) { per_call(st, kIX, [](double x) { return gsl_sf_bessel_I1(x); }); }
void BM_gsl_i0_scaled(benchmark::State& st) { per_call(st, kIX, [](double x) { return gsl_sf_bessel_I0_scaled(x); }); }
void BM_gsl_i1_scaled(benchmark::State& st) { per_call(st, kIX, [](double x) { return gsl_sf_bessel_I1_scaled(x); }); }
BENCHMARK(BM_gsl_k0);
BENCHMARK(BM_gsl_k1);
BENCHMARK(BM_gsl_k0_scaled);
BENCHMARK(BM_gsl_k1_scaled);
BENCHMARK(BM_gsl_i0);
BENCHMARK(BM_gsl_i1);
BENCHMARK(BM_gsl_i0_scaled);
BENCHMARK(BM_gsl_i1_scaled);
#endif

// 100 zeros of J of orders 0, 2.5 and 50 (REL 1e-14).
void BM_s17alf(benchmark::State& st) {
    const double nu = st.range(0) / 10.0, rel = 1e-14;
    const int n = 100, mode = 1;
    std::vector<double> x(n);
    for (auto _ : st) {
        int ifail = 1;
        s17alf_(&nu, &n, &mode, &rel, x.data(), &ifail);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_s17alf)->Arg(0)->Arg(25)->Arg(500);
#ifdef QV_BENCH_BOOST
void BM_boost_j_zero(benchmark::State& st) {
    const double nu = st.range(0) / 10.0;
    std::vector<double> x(100);
    for (auto _ : st) {
        bm::cyl_bessel_j_zero(nu, 1, 100, x.begin());
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_boost_j_zero)->Arg(0)->Arg(25)->Arg(500);
#endif

}  // namespace
