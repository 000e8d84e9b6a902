// The one-call driver timings shared by the library's benchmark and its
// vendor anchor program: the same matrices, sizes and names, so the two
// processes' results pair up by benchmark name. Each program supplies one
// solver per case and the thread setter.
#pragma once
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_common.hpp"

namespace f04bench {

// A well-conditioned general matrix, or a symmetric positive-definite one
// (symmetric part with n added on the diagonal; both triangles set).
inline std::vector<double> matrix(int n, bool spd) {
    std::vector<double> a = qvbench::random_matrix(n, n, 7);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < j && spd; ++i) a[i + static_cast<std::size_t>(j) * n] = a[j + static_cast<std::size_t>(i) * n];
    for (int j = 0; j < n; ++j) a[j + static_cast<std::size_t>(j) * n] += n;
    return a;
}

// One solve of A X = B (A and B are fresh copies); n, nrhs.
using Solver = void (*)(int n, int nrhs, double* a, double* b);
using Threads = void (*)(int);

struct Case {
    const char* name;
    bool spd;
    Solver solve;
    std::vector<int> nrhs;
};

inline void run(benchmark::State& state, const Case& c, Threads threads, int nthreads) {
    const int n = static_cast<int>(state.range(0)), nrhs = static_cast<int>(state.range(1));
    threads(nthreads);
    const std::vector<double> a0 = matrix(n, c.spd), b0 = qvbench::random_matrix(n, nrhs, 11);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> a = a0, b = b0;
        state.ResumeTiming();
        c.solve(n, nrhs, a.data(), b.data());
        benchmark::DoNotOptimize(b.data());
    }
}

inline bool register_all(const std::vector<Case>& cases, Threads threads) {
    for (const Case& c : cases)
        for (int t : {1, qvbench::all_threads()})
            for (int nrhs : c.nrhs) {
                const std::string name = std::string(c.name) + "/threads:" + std::to_string(t);
                benchmark::RegisterBenchmark(name.c_str(), [c, threads, t](benchmark::State& s) { run(s, c, threads, t); })
                    ->ArgsProduct({{1000, 2000, 4000}, {nrhs}})
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
    return true;
}

}  // namespace f04bench
