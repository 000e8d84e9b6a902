// Uniform variates from the generator state array: the Mersenne Twister and
// MRG32k3a through g05saf on one thread and on all threads, against
// libstdc++'s std::mt19937 with std::uniform_real_distribution<double> and
// std::mt19937_64 with the same distribution (one thread), and the limit of
// storing the same bytes (one thread and all threads).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "qorvex/g05.h"
#include "qorvex/services.h"

namespace {

int all_threads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::vector<int> generator(int genid) {
    int subid = 1, seed = 1762543, lseed = 1, len = 0, f = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

void uniforms(benchmark::State& s, int genid, int threads) {
    const int n = static_cast<int>(s.range(0));
    w01aatn_(&threads);
    auto st = generator(genid);
    std::vector<double> x(n);
    for (auto _ : s) {
        int f = 0;
        g05saf_(&n, st.data(), x.data(), &f);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * n);
    s.SetBytesProcessed(s.iterations() * n * 8);
}
void BM_g05saf_mt_1(benchmark::State& s) { uniforms(s, 3, 1); }
void BM_g05saf_mt_all(benchmark::State& s) { uniforms(s, 3, all_threads()); }
void BM_g05saf_mrg_1(benchmark::State& s) { uniforms(s, 6, 1); }
void BM_g05saf_mrg_all(benchmark::State& s) { uniforms(s, 6, all_threads()); }

template <class Engine>
void standard(benchmark::State& s) {
    const int n = static_cast<int>(s.range(0));
    Engine gen(1762543);
    std::uniform_real_distribution<double> u;
    std::vector<double> x(n);
    for (auto _ : s) {
        for (double& v : x) v = u(gen);
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * n);
    s.SetBytesProcessed(s.iterations() * n * 8);
}
void BM_std_mt19937(benchmark::State& s) { standard<std::mt19937>(s); }
void BM_std_mt19937_64(benchmark::State& s) { standard<std::mt19937_64>(s); }

// The store limit: the same bytes written, in contiguous slices per thread.
void store(benchmark::State& s, int threads) {
    const long long n = s.range(0);
    std::vector<double> x(n);
    for (auto _ : s) {
        std::vector<std::thread> team;
        const long long c = (n + threads - 1) / threads;
        auto fill = [&](int t) {
            const long long a = std::min(n, t * c), b = std::min(n, a + c);
            std::fill(x.data() + a, x.data() + b, 0.5);
        };
        for (int t = 1; t < threads; ++t) team.emplace_back(fill, t);
        fill(0);
        for (auto& th : team) th.join();
        benchmark::DoNotOptimize(x.data());
    }
    s.SetItemsProcessed(s.iterations() * n);
    s.SetBytesProcessed(s.iterations() * n * 8);
}
void BM_store_1(benchmark::State& s) { store(s, 1); }
void BM_store_all(benchmark::State& s) { store(s, all_threads()); }

#define SIZES ->Arg(1000)->Arg(1000000)->Arg(100000000)->UseRealTime()
BENCHMARK(BM_g05saf_mt_1) SIZES;
BENCHMARK(BM_g05saf_mt_all) SIZES;
BENCHMARK(BM_g05saf_mrg_1) SIZES;
BENCHMARK(BM_g05saf_mrg_all) SIZES;
BENCHMARK(BM_std_mt19937) SIZES;
BENCHMARK(BM_std_mt19937_64) SIZES;
BENCHMARK(BM_store_1) SIZES;
BENCHMARK(BM_store_all) SIZES;

}  // namespace
