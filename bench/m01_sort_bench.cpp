// The vector sort and the vector ranking against libstdc++ in the same run:
// m01caf against std::sort on one thread and against the parallel-mode sort
// (__gnu_parallel::sort) on all threads; m01daf against an index sort with
// std::stable_sort (the same ranks: ties in input order). Random doubles in
// [-1, 1); every iteration sorts a fresh copy of the same data, the copy
// counted on both sides.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <parallel/algorithm>
#include <random>
#include <vector>

#include "qorvex/m01.h"

namespace {

std::vector<double> data(std::size_t n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(n);
    for (auto& x : v) x = u(rng);
    return v;
}

// Team size for the benchmark (the second argument): 1, 8, or 0 for one
// thread per processor.
void team(int nt) { omp_set_num_threads(nt > 0 ? nt : omp_get_num_procs()); }

void BM_m01caf(benchmark::State& st) {
    team(static_cast<int>(st.range(1)));
    const int n = static_cast<int>(st.range(0)), m1 = 1;
    const auto src = data(static_cast<std::size_t>(n), 1);
    std::vector<double> v(src.size());
    for (auto _ : st) {
        std::memcpy(v.data(), src.data(), src.size() * sizeof(double));
        int ifail = 0;
        m01caf_(v.data(), &m1, &n, "A", &ifail, 1);
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * n);
}

void BM_std_sort(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const auto src = data(static_cast<std::size_t>(n), 1);
    std::vector<double> v(src.size());
    for (auto _ : st) {
        std::memcpy(v.data(), src.data(), src.size() * sizeof(double));
        std::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * n);
}

void BM_gnu_parallel_sort(benchmark::State& st) {
    team(static_cast<int>(st.range(1)));
    const int n = static_cast<int>(st.range(0));
    const auto src = data(static_cast<std::size_t>(n), 1);
    std::vector<double> v(src.size());
    for (auto _ : st) {
        std::memcpy(v.data(), src.data(), src.size() * sizeof(double));
        __gnu_parallel::sort(v.begin(), v.end());
        benchmark::DoNotOptimize(v.data());
    }
    st.SetItemsProcessed(st.iterations() * n);
}

void BM_m01daf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0)), m1 = 1;
    const auto v = data(static_cast<std::size_t>(n), 2);
    std::vector<int> irank(v.size());
    for (auto _ : st) {
        int ifail = 0;
        m01daf_(v.data(), &m1, &n, "A", irank.data(), &ifail, 1);
        benchmark::DoNotOptimize(irank.data());
    }
    st.SetItemsProcessed(st.iterations() * n);
}

// Ranks by a stable index sort, then the inverse permutation.
void BM_std_stable_sort_ranks(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const auto v = data(static_cast<std::size_t>(n), 2);
    std::vector<int> idx(v.size()), irank(v.size());
    for (auto _ : st) {
        std::iota(idx.begin(), idx.end(), 0);
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return v[a] < v[b]; });
        for (int k = 0; k < n; ++k) irank[idx[k]] = k + 1;
        benchmark::DoNotOptimize(irank.data());
    }
    st.SetItemsProcessed(st.iterations() * n);
}

// 10^8 doubles take 2.4 GB (data, copy and workspace): sorts only, one
// iteration.
void sizes(benchmark::internal::Benchmark* b) {
    for (long n : {1000L, 10000L, 100000L, 1000000L, 10000000L}) b->Args({n, 1});
}
void sizes_sort(benchmark::internal::Benchmark* b) {
    sizes(b);
    b->Args({100000000L, 1});
}
void sizes_teams(benchmark::internal::Benchmark* b) {
    for (long n : {1000L, 10000L, 100000L, 1000000L, 10000000L, 100000000L})
        b->Args({n, 1})->Args({n, 8})->Args({n, 0});
}
void sizes_parallel(benchmark::internal::Benchmark* b) {
    for (long n : {1000L, 10000L, 100000L, 1000000L, 10000000L, 100000000L}) b->Args({n, 8})->Args({n, 0});
}

}  // namespace

BENCHMARK(BM_m01caf)->Apply(sizes_teams)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_std_sort)->Apply(sizes_sort)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gnu_parallel_sort)->Apply(sizes_parallel)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_m01daf)->Apply(sizes)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_std_stable_sort_ranks)->Apply(sizes)->UseRealTime()->Unit(benchmark::kMicrosecond);
