// Real level-3 kernels side by side with the vendor library: the general
// multiply single-threaded (f06yaf against dgemm) and the triangular solve
// with all threads (f06yjf against dtrsm). The vendor routines are reached
// through qv::vendor, which binds OpenBLAS's own definitions: dtrsm is also
// this library's export, so a call by name would land here.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "qorvex/f06_level3.h"
#include "qorvex/services.h"
#include "qv/vendor.hpp"

extern "C" void openblas_set_num_threads(int);


namespace {

// The thread count of the library's parallel regions and of the vendor's.
void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

std::vector<double> random_matrix(int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(static_cast<std::size_t>(n) * n);
    for (double& x : v) x = u(rng);
    return v;
}

// A lower triangle with a dominant diagonal, so the solve stays bounded.
std::vector<double> triangle(int n) {
    std::vector<double> a = random_matrix(n, 7);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) a[i + static_cast<std::size_t>(j) * n] = 0.0;
        a[j + static_cast<std::size_t>(j) * n] = n;
    }
    return a;
}

int iterations(int n) { return n <= 256 ? 200 : n <= 1000 ? 10 : n <= 2000 ? 2 : 1; }

void gemm(benchmark::State& state, bool vendor) {
    const int n = static_cast<int>(state.range(0));
    set_threads(1);
    const auto a = random_matrix(n, 1), b = random_matrix(n, 2);
    std::vector<double> c(a.size(), 0.0);
    const double alpha = 1.0, beta = 0.0;
    for (auto _ : state) {
        if (vendor)
            qv::vendor::dgemm("N", "N", &n, &n, &n, &alpha, a.data(), &n, b.data(), &n, &beta, c.data(), &n, 1, 1);
        else
            f06yaf_("N", "N", &n, &n, &n, &alpha, a.data(), &n, b.data(), &n, &beta, c.data(), &n, 1, 1);
        benchmark::DoNotOptimize(c.data());
    }
    state.counters["GFlop/s"] =
        benchmark::Counter(2.0 * n * n * static_cast<double>(n) * 1e-9, benchmark::Counter::kIsIterationInvariantRate);
}

void trsm(benchmark::State& state, bool vendor) {
    const int n = static_cast<int>(state.range(0));
    set_threads(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    const auto a = triangle(n), b0 = random_matrix(n, 3);
    std::vector<double> b;
    const double alpha = 1.0;
    for (auto _ : state) {
        state.PauseTiming();
        b = b0;
        state.ResumeTiming();
        if (vendor)
            qv::vendor::dtrsm("L", "L", "N", "N", &n, &n, &alpha, a.data(), &n, b.data(), &n, 1, 1, 1, 1);
        else
            f06yjf_("L", "L", "N", "N", &n, &n, &alpha, a.data(), &n, b.data(), &n, 1, 1, 1, 1);
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["GFlop/s"] =
        benchmark::Counter(n * n * static_cast<double>(n) * 1e-9, benchmark::Counter::kIsIterationInvariantRate);
}

void register_all() {
    for (int n : {256, 1000, 2000, 4000}) {
        benchmark::RegisterBenchmark("f06yaf_1thread", gemm, false)->Arg(n)->Iterations(iterations(n))->UseRealTime();
        benchmark::RegisterBenchmark("dgemm_1thread", gemm, true)->Arg(n)->Iterations(iterations(n))->UseRealTime();
    }
    for (int n : {1000, 2000, 4000}) {
        benchmark::RegisterBenchmark("f06yjf_allthreads", trsm, false)->Arg(n)->Iterations(iterations(n) + 3)->UseRealTime();
        benchmark::RegisterBenchmark("dtrsm_allthreads", trsm, true)->Arg(n)->Iterations(iterations(n) + 3)->UseRealTime();
    }
}

const int kRegistered = (register_all(), 0);

}  // namespace
