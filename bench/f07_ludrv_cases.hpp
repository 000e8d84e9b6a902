// The general-system driver timings shared by the library's benchmark and
// its vendor anchor program: the same matrices, sizes and names, so the two
// processes' results pair up by benchmark name. Each program supplies the
// two drivers (DGESV and DSGESV calling sequences) and the thread setter.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "bench_common.hpp"

namespace ludrv_bench {

using qvbench::all_threads;

// Uniform in (-1, 1) with a diagonal of n added: well conditioned, so the
// mixed-precision drivers stay on their single-precision route.
inline std::vector<double> matrix(int n, unsigned seed, bool dominant) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(static_cast<std::size_t>(n) * n);
    for (double& x : v) x = u(rng);
    if (dominant)
        for (int j = 0; j < n; ++j) v[j + static_cast<std::size_t>(j) * n] += n;
    return v;
}

using Gesv = void (*)(const int*, const int*, double*, const int*, int*, double*, const int*, int*);
using Dsgesv = void (*)(const int*, const int*, double*, const int*, int*, double*, const int*, double*, const int*,
                        double*, float*, int*, int*);
using Threads = void (*)(int);

constexpr int kNrhs = 1;

inline void run_gesv(benchmark::State& state, Gesv gesv, Threads threads) {
    const int n = static_cast<int>(state.range(0)), nrhs = kNrhs;
    threads(all_threads());
    const auto a0 = matrix(n, 1, false), b0 = matrix(n, 2, false);
    std::vector<double> a(a0.size()), b(static_cast<std::size_t>(n) * nrhs);
    std::vector<int> ipiv(n);
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), a0.data(), a.size() * sizeof(double));
        std::memcpy(b.data(), b0.data(), b.size() * sizeof(double));
        state.ResumeTiming();
        gesv(&n, &nrhs, a.data(), &n, ipiv.data(), b.data(), &n, &info);
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["GFlops"] =
        benchmark::Counter(2.0 / 3.0 * n * n * n * state.iterations() / 1e9, benchmark::Counter::kIsRate);
}

inline void run_dsgesv(benchmark::State& state, Dsgesv dsgesv, Threads threads) {
    const int n = static_cast<int>(state.range(0)), nrhs = kNrhs;
    threads(all_threads());
    const auto a0 = matrix(n, 3, true), b = matrix(n, 4, false);
    std::vector<double> a(a0.size()), x(static_cast<std::size_t>(n) * nrhs), work(x.size());
    std::vector<float> swork(static_cast<std::size_t>(n) * (n + nrhs));
    std::vector<int> ipiv(n);
    int iter = 0, info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), a0.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        dsgesv(&n, &nrhs, a.data(), &n, ipiv.data(), const_cast<double*>(b.data()), &n, x.data(), &n, work.data(),
               swork.data(), &iter, &info);
        benchmark::DoNotOptimize(x.data());
    }
    state.counters["ITER"] = iter;
    state.counters["GFlops"] =
        benchmark::Counter(2.0 / 3.0 * n * n * n * state.iterations() / 1e9, benchmark::Counter::kIsRate);
}

inline int iterations(int n) { return n <= 1000 ? 20 : 4; }

inline bool register_all(Gesv gesv, Dsgesv dsgesv, Threads threads) {
    for (int n : {1000, 4000}) {
        benchmark::RegisterBenchmark("gesv", [=](benchmark::State& s) { run_gesv(s, gesv, threads); })
            ->Arg(n)
            ->Iterations(iterations(n))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("dsgesv", [=](benchmark::State& s) { run_dsgesv(s, dsgesv, threads); })
            ->Arg(n)
            ->Iterations(iterations(n))
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}

}  // namespace ludrv_bench
