// Cases and timing loops shared by f07_lu_bench and its vendor anchor
// f07_lu_anchor (which does not load this library, so nothing here may call
// into it: each program brings its own routines and thread setter).
#pragma once
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_common.hpp"

namespace lu_bench {

using qvbench::all_threads;
using qvbench::random_matrix;

// Factorises a fresh copy of one n×n matrix (n = range 0) per iteration on
// all threads: factor(a).
template <class SetThreads, class Factor>
void time_factor(benchmark::State& state, SetThreads set_threads, Factor factor) {
    const int n = static_cast<int>(state.range(0));
    set_threads(all_threads());
    const auto a0 = random_matrix(n, n, 1);
    std::vector<double> a(a0.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), a0.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        factor(a.data());
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["GFlops"] = benchmark::Counter(2.0 / 3.0 * n * static_cast<double>(n) * n,
                                                  benchmark::Counter::kIsIterationInvariantRate,
                                                  benchmark::Counter::kIs1000);
}

// Solves with n = range 0, nrhs = range 1 right-hand sides on one thread
// (range 2 = 0) or all: factor(n, a, ipiv, info), then per iteration
// solve(n, nrhs, a, ipiv, b, info). The time includes restoring B.
template <class SetThreads, class Factor, class Solve>
void time_solve(benchmark::State& state, SetThreads set_threads, Factor factor, Solve solve) {
    const int n = static_cast<int>(state.range(0)), nrhs = static_cast<int>(state.range(1));
    const int threads = state.range(2) ? all_threads() : 1;
    set_threads(all_threads());
    std::vector<double> a = random_matrix(n, n, 1);
    std::vector<int> ipiv(n);
    int info = 0;
    factor(&n, a.data(), ipiv.data(), &info);
    set_threads(threads);
    const auto b0 = random_matrix(n, nrhs, 2);
    std::vector<double> b(b0.size());
    for (auto _ : state) {
        std::memcpy(b.data(), b0.data(), b.size() * sizeof(double));
        solve(&n, &nrhs, a.data(), ipiv.data(), b.data(), &info);
        benchmark::DoNotOptimize(b.data());
    }
}

}  // namespace lu_bench
