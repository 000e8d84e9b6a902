// The band LU and solve timings shared by the benchmark of the library's own
// band LU and band solves and its vendor anchor program: the same matrices,
// sizes and names, so the two processes' results pair up by name. Each
// program registers its routines under the published algorithm's name.
#pragma once
#include <benchmark/benchmark.h>
#include <omp.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace band_own_bench {

constexpr int kN = 20000;

// A band matrix with kl sub- and ku superdiagonals in factored band storage,
// random entries in (-1, 1): generic pivoting.
inline std::vector<double> band_matrix(int n, int kl, int ku) {
    const int ld = 2 * kl + ku + 1;
    std::vector<double> ab(static_cast<std::size_t>(ld) * n, 0.0);
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int j = 0; j < n; ++j)
        for (int i = j - ku < 0 ? 0 : j - ku; i <= j + kl && i < n; ++i)
            ab[kl + ku + i - j + static_cast<std::size_t>(j) * ld] = u(rng);
    return ab;
}

// (M, N, KL, KU, AB, LDAB, IPIV, INFO) with the team size the caller chose.
using Factor = std::function<void(int, int, int, int, double*, int, int*, int*)>;
// (TRANS, N, KL, KU, NRHS, AB, LDAB, IPIV, B, LDB, INFO).
using Solve = std::function<void(const char*, int, int, int, int, const double*, int, const int*, double*, int, int*)>;

// Wall time of `call` after `setup` (not timed), as manual time.
template <class Setup, class Call> void timed(benchmark::State& state, Setup setup, Call call) {
    for (auto _ : state) {
        setup();
        const auto t0 = std::chrono::steady_clock::now();
        call();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

inline void factor_case(benchmark::State& state, const Factor& f, int kl, int ku) {
    const auto a = band_matrix(kN, kl, ku);
    std::vector<double> ab(a.size());
    std::vector<int> ipiv(kN);
    int info = 0;
    timed(state, [&] { std::memcpy(ab.data(), a.data(), a.size() * sizeof(double)); },
          [&] { f(kN, kN, kl, ku, ab.data(), 2 * kl + ku + 1, ipiv.data(), &info); });
}

inline void solve_case(benchmark::State& state, const Factor& f, const Solve& s, int kl, int ku, int nrhs) {
    auto ab = band_matrix(kN, kl, ku);
    std::vector<int> ipiv(kN);
    int info = 0;
    f(kN, kN, kl, ku, ab.data(), 2 * kl + ku + 1, ipiv.data(), &info);
    std::vector<double> b0(static_cast<std::size_t>(kN) * nrhs), b(b0.size());
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> u(-1, 1);
    for (double& x : b0) x = u(rng);
    timed(state, [&] { std::memcpy(b.data(), b0.data(), b0.size() * sizeof(double)); },
          [&] { s("N", kN, kl, ku, nrhs, ab.data(), 2 * kl + ku + 1, ipiv.data(), b.data(), kN, &info); });
}

// Registers, under `name`, the factorisations and solve cases: all threads
// ("all/"), and the serial blocked one on one thread ("one/", run with
// OMP_NUM_THREADS=1 by the ratios script).
inline void register_factor(const std::string& name, Factor f) {
    for (int w : {50, 200, 8, 20})
        benchmark::RegisterBenchmark((name + "/kl=ku=" + std::to_string(w)).c_str(),
                                     [f, w](benchmark::State& st) { factor_case(st, f, w, w); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
}
inline void register_solve(const std::string& name, Factor f, Solve s) {
    for (int w : {50, 200})
        for (int nrhs : {64, 256})
            benchmark::RegisterBenchmark(
                (name + "/kl=ku=" + std::to_string(w) + "/nrhs=" + std::to_string(nrhs)).c_str(),
                [f, s, w, nrhs](benchmark::State& st) { solve_case(st, f, s, w, w, nrhs); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
}

}  // namespace band_own_bench
