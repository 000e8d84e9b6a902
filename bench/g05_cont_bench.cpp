// Normal and gamma variates on the Mersenne Twister through g05skf and
// g05sjf (A = 2.5) on one thread and on all threads, against libstdc++'s
// std::normal_distribution and std::gamma_distribution over std::mt19937
// on one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/services.h"

namespace {

int all_threads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::vector<int> generator() {
    int genid = 3, subid = 1, seed = 1762543, lseed = 1, len = 0, f = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

void normal(benchmark::State& s, int threads) {
    const int n = static_cast<int>(s.range(0));
    w01aatn_(&threads);
    auto st = generator();
    std::vector<double> x(n);
    const double mu = 0, var = 1;
    for (auto _ : s) {
        int f = 0;
        g05skf_(&n, &mu, &var, st.data(), x.data(), &f);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * n);
}
void gamma(benchmark::State& s, int threads) {
    const int n = static_cast<int>(s.range(0));
    w01aatn_(&threads);
    auto st = generator();
    std::vector<double> x(n);
    const double a = 2.5, b = 1;
    for (auto _ : s) {
        int f = 0;
        g05sjf_(&n, &a, &b, st.data(), x.data(), &f);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * n);
}
void BM_g05skf_1(benchmark::State& s) { normal(s, 1); }
void BM_g05skf_all(benchmark::State& s) { normal(s, all_threads()); }
void BM_g05sjf_1(benchmark::State& s) { gamma(s, 1); }
void BM_g05sjf_all(benchmark::State& s) { gamma(s, all_threads()); }

template <class Dist>
void standard(benchmark::State& s, Dist d) {
    const int n = static_cast<int>(s.range(0));
    std::mt19937 gen(1762543);
    std::vector<double> x(n);
    for (auto _ : s) {
        for (double& v : x) v = d(gen);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * n);
}
void BM_std_normal(benchmark::State& s) { standard(s, std::normal_distribution<double>(0.0, 1.0)); }
void BM_std_gamma(benchmark::State& s) { standard(s, std::gamma_distribution<double>(2.5, 1.0)); }

}  // namespace

BENCHMARK(BM_g05skf_1)->Arg(1000000)->Arg(100000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_std_normal)->Arg(1000000)->Arg(100000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_g05skf_all)->Arg(1000000)->Arg(100000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_g05sjf_1)->Arg(1000000)->Arg(100000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_std_gamma)->Arg(1000000)->Arg(100000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_g05sjf_all)->Arg(1000000)->Arg(100000000)->Unit(benchmark::kMillisecond)->UseRealTime();
