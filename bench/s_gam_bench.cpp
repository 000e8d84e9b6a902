// The gamma family and integrals per call: psi (s14acf, and its engine)
// against Boost.Math's digamma, the incomplete beta ratio (s14cczn, which
// gives I and 1 - I in one call) against Boost.Math's ibeta (and ibeta with
// ibetac), E1 (s13aaf) against Boost.Math's expint(1, x); each over an array
// of arguments spread across the function's ranges. Boost's default policy
// evaluates in long double; the `_double` cases use its policy that keeps
// double. Boost is a benchmark peer only: without its headers those cases
// drop out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "qorvex/s.h"

#if __has_include(<boost/math/special_functions/digamma.hpp>)
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/digamma.hpp>
#include <boost/math/special_functions/expint.hpp>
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

// psi over (0, 30) and E1 over (0.01, 50) with a tenth negative in (-30, 0).
const std::vector<double> kPsiX = spread(0.01, 30, 11);
const std::vector<double> kE1X = [] {
    auto v = spread(0.01, 50, 12);
    for (int i = 0; i < kN; i += 10) v[i] = -0.6 * v[i];
    return v;
}();
// The incomplete beta over its methods: shapes from 0.1 to 1000 (log
// uniform), x uniform on (0, 1).
struct Triple {
    double a, b, x;
};
const std::vector<Triple> kBeta = [] {
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> l(-1, 3), u(0.001, 0.999);
    std::vector<Triple> v(kN);
    for (auto& t : v) t = {std::pow(10.0, l(rng)), std::pow(10.0, l(rng)), u(rng)};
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

template <class F>
void per_triple(benchmark::State& st, F f) {
    for (auto _ : st) {
        double s = 0;
        for (const Triple& t : kBeta) s += f(t);
        benchmark::DoNotOptimize(s);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations()) * kN);
}

template <double (*E)(const double*, int*)>
double entry(double x) {
    int ifail = 1;
    return E(&x, &ifail);
}

void BM_s14acf(benchmark::State& st) { per_call(st, kPsiX, entry<s14acf_>); }
void BM_s14acfn(benchmark::State& st) {
    per_call(st, kPsiX, [](double x) {
        char eb[200];
        int ierr;
        return s14acfn_(&x, eb, &ierr, 200);
    });
}
void BM_s13aaf(benchmark::State& st) { per_call(st, kE1X, entry<s13aaf_>); }
void BM_s13aafn(benchmark::State& st) {
    per_call(st, kE1X, [](double x) {
        char eb[200];
        int ierr;
        return s13aafn_(&x, eb, &ierr, 200);
    });
}
void BM_s14cczn(benchmark::State& st) {
    per_triple(st, [](const Triple& t) {
        double w, w1;
        char eb[200];
        int ierr;
        s14cczn_(&t.a, &t.b, &t.x, &w, &w1, eb, &ierr, 200);
        return w + w1;
    });
}
#ifdef QV_BENCH_BOOST
void BM_boost_digamma(benchmark::State& st) {
    per_call(st, kPsiX, [](double x) { return boost::math::digamma(x); });
}
void BM_boost_expint_e1(benchmark::State& st) {
    // Boost's E1 is expint(1, x) for x > 0 and -expint(-x) (= -Ei(-x)) below.
    per_call(st, kE1X, [](double x) { return x > 0 ? boost::math::expint(1, x) : -boost::math::expint(-x); });
}
void BM_boost_ibeta(benchmark::State& st) {
    per_triple(st, [](const Triple& t) { return boost::math::ibeta(t.a, t.b, t.x); });
}
void BM_boost_ibeta_and_ibetac(benchmark::State& st) {
    per_triple(st, [](const Triple& t) { return boost::math::ibeta(t.a, t.b, t.x) + boost::math::ibetac(t.a, t.b, t.x); });
}
using DoublePolicy = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
void BM_boost_digamma_double(benchmark::State& st) {
    per_call(st, kPsiX, [](double x) { return boost::math::digamma(x, DoublePolicy()); });
}
void BM_boost_expint_e1_double(benchmark::State& st) {
    per_call(st, kE1X, [](double x) {
        return x > 0 ? boost::math::expint(1, x, DoublePolicy()) : -boost::math::expint(-x, DoublePolicy());
    });
}
void BM_boost_ibeta_double(benchmark::State& st) {
    per_triple(st, [](const Triple& t) { return boost::math::ibeta(t.a, t.b, t.x, DoublePolicy()); });
}
BENCHMARK(BM_boost_digamma);
BENCHMARK(BM_boost_digamma_double);
BENCHMARK(BM_boost_expint_e1_double);
BENCHMARK(BM_boost_ibeta_double);
BENCHMARK(BM_boost_expint_e1);
BENCHMARK(BM_boost_ibeta);
BENCHMARK(BM_boost_ibeta_and_ibetac);
#endif

}  // namespace

BENCHMARK(BM_s14acf);
BENCHMARK(BM_s14acfn);
BENCHMARK(BM_s13aaf);
BENCHMARK(BM_s13aafn);
BENCHMARK(BM_s14cczn);
