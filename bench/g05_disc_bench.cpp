// Discrete variates on the Mersenne Twister: g05tjf (Poisson, mean 10 and
// 10^4) and g05taf (binomial, M = 100, P = 0.3) drawing 10^7 values from a
// reference vector set up once, and g05tdf from a general table of 100
// categories, against libstdc++'s std::poisson_distribution,
// std::binomial_distribution and std::discrete_distribution over
// std::mt19937.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "qorvex/g05.h"
#include "qorvex/g05_disc.h"

namespace {

constexpr int kN = 10000000;

std::vector<int> generator() {
    int genid = 3, subid = 1, seed = 1762543, lseed = 1, len = 0, f = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

void poisson(benchmark::State& s, double lambda) {
    auto st = generator();
    std::vector<int> x(kN);
    int lr = 4000, mode = 0, n = kN, f = 0;
    std::vector<double> r(lr);
    g05tjf_(&mode, &n, &lambda, r.data(), &lr, st.data(), x.data(), &f);
    mode = 1;
    for (auto _ : s) {
        g05tjf_(&mode, &n, &lambda, r.data(), &lr, st.data(), x.data(), &f);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * kN);
}
void BM_g05tjf_10(benchmark::State& s) { poisson(s, 10.0); }
void BM_g05tjf_1e4(benchmark::State& s) { poisson(s, 1e4); }

void BM_g05taf_100_03(benchmark::State& s) {
    auto st = generator();
    std::vector<int> x(kN);
    int lr = 1000, mode = 0, n = kN, m = 100, f = 0;
    double p = 0.3;
    std::vector<double> r(lr);
    g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x.data(), &f);
    mode = 1;
    for (auto _ : s) {
        g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x.data(), &f);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * kN);
}

// 100 categories with weights 1..100.
std::vector<double> general_weights() {
    std::vector<double> w(100);
    for (int i = 0; i < 100; ++i) w[i] = (i + 1) / 5050.0;
    return w;
}
void BM_g05tdf_100(benchmark::State& s) {
    auto st = generator();
    const auto p = general_weights();
    std::vector<int> x(kN);
    int lr = 1000, mode = 0, n = kN, np = 100, ip1 = 0, itype = 1, f = 0;
    std::vector<double> r(lr);
    g05tdf_(&mode, &n, p.data(), &np, &ip1, &itype, r.data(), &lr, st.data(), x.data(), &f);
    mode = 1;
    for (auto _ : s) {
        g05tdf_(&mode, &n, p.data(), &np, &ip1, &itype, r.data(), &lr, st.data(), x.data(), &f);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * kN);
}

template <class Dist>
void standard(benchmark::State& s, Dist d) {
    std::mt19937 gen(1762543);
    std::vector<int> x(kN);
    for (auto _ : s) {
        for (int& v : x) v = d(gen);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * kN);
}
void BM_std_poisson_10(benchmark::State& s) { standard(s, std::poisson_distribution<int>(10.0)); }
void BM_std_poisson_1e4(benchmark::State& s) { standard(s, std::poisson_distribution<int>(1e4)); }
void BM_std_binomial_100_03(benchmark::State& s) { standard(s, std::binomial_distribution<int>(100, 0.3)); }
void BM_std_discrete_100(benchmark::State& s) {
    const auto w = general_weights();
    standard(s, std::discrete_distribution<int>(w.begin(), w.end()));
}

}  // namespace

BENCHMARK(BM_g05tjf_10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_std_poisson_10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_g05tjf_1e4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_std_poisson_1e4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_g05taf_100_03)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_std_binomial_100_03)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_g05tdf_100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_std_discrete_100)->Unit(benchmark::kMillisecond)->UseRealTime();
