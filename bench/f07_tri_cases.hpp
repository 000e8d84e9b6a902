// The triangular-system timings shared by the library's benchmark and its
// vendor anchor program: the same matrices, sizes and names, so the two
// processes' results pair up by benchmark name. Each program supplies the
// routines (`solve`, `inverse`) and the thread setter.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "bench_common.hpp"

namespace tri_bench {

// Threads for the "all threads" runs: QV_BENCH_THREADS, else 8 (the machine
// is shared; the full count would measure the neighbours).
inline int all_threads() {
    const char* s = std::getenv("QV_BENCH_THREADS");
    return s ? std::atoi(s) : 8;
}

using qvbench::random_matrix;

// An upper triangle with a dominant diagonal (the other triangle random: the
// routines must not read it).
inline std::vector<double> triangle(int n) {
    std::vector<double> a = random_matrix(n, n, 7);
    for (int j = 0; j < n; ++j) a[j + static_cast<std::size_t>(j) * n] = n;
    return a;
}

using Solve = void (*)(const char*, const char*, const char*, const int*, const int*, const double*, const int*,
                       double*, const int*, int*);
using Inverse = void (*)(const char*, const char*, const int*, double*, const int*, int*);
using Threads = void (*)(int);

// op(A)·X = B, A upper of order n, B n by nrhs (state ranges: n, nrhs, threads;
// nrhs 0 means n).
inline void run_solve(benchmark::State& state, Solve solve, Threads threads) {
    const int n = static_cast<int>(state.range(0));
    const int nrhs = state.range(1) == 0 ? n : static_cast<int>(state.range(1));
    threads(static_cast<int>(state.range(2)));
    const auto a = triangle(n), b = random_matrix(n, nrhs, 3);
    std::vector<double> x(b.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        x = b;
        state.ResumeTiming();
        solve("U", "N", "N", &n, &nrhs, a.data(), &n, x.data(), &n, &info);
        benchmark::DoNotOptimize(x.data());
    }
    state.counters["GFlops"] =
        benchmark::Counter(1.0 * n * n * nrhs * state.iterations() / 1e9, benchmark::Counter::kIsRate);
}

// In-place inverse of an upper triangle of order n (ranges: n, threads).
inline void run_inverse(benchmark::State& state, Inverse inverse, Threads threads) {
    const int n = static_cast<int>(state.range(0));
    threads(static_cast<int>(state.range(1)));
    const auto a0 = triangle(n);
    std::vector<double> a(a0.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a = a0;
        state.ResumeTiming();
        inverse("U", "N", &n, a.data(), &n, &info);
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["GFlops"] =
        benchmark::Counter(1.0 * n * n * n / 3 * state.iterations() / 1e9, benchmark::Counter::kIsRate);
}

inline int iterations(int n) { return n <= 1000 ? 5 : n <= 2000 ? 2 : 1; }

// Registers the solve and inverse cases under fixed names.
inline void register_dense(Solve solve, Inverse inverse, Threads threads) {
    for (int t : {1, all_threads()})
        for (int n : {1000, 2000, 4000}) {
            benchmark::RegisterBenchmark("solve_nrhs_n", run_solve, solve, threads)
                ->Args({n, 0, t})->Iterations(iterations(n))->Unit(benchmark::kMillisecond)->UseRealTime();
            benchmark::RegisterBenchmark("solve_nrhs_1", run_solve, solve, threads)
                ->Args({n, 1, t})->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();
            benchmark::RegisterBenchmark("inverse", run_inverse, inverse, threads)
                ->Args({n, t})->Iterations(iterations(n))->Unit(benchmark::kMillisecond)->UseRealTime();
        }
}

}  // namespace tri_bench
