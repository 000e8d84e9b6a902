// LU factorisation and solve against the vendor: f07adf (a thin call into
// the vendor's LU), f07aef with 1, 16 and 1000 right-hand sides on one and on
// all threads, and the parallel Crout LU f07adgn on all threads. The vendor's
// own times come from f07_lu_anchor, a separate program that does not load
// this library: the vendor's LU calls dtrsm and dgetrs by name, and in a
// process with this library those calls land here.
//
// Run both with the same filters and compare the names after the first '/'.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "qorvex/f07_lu.h"
#include "qorvex/services.h"

extern "C" void openblas_set_num_threads(int);

namespace {

void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}
// "All threads": QV_BENCH_THREADS, else the processors online.
int all_threads() {
    const char* e = std::getenv("QV_BENCH_THREADS");
    return e && std::atoi(e) > 0 ? std::atoi(e) : static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

std::vector<double> random_matrix(int m, int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(static_cast<std::size_t>(m) * n);
    for (double& x : v) x = u(rng);
    return v;
}

void factor(benchmark::State& state, bool crout) {
    const int n = static_cast<int>(state.range(0));
    set_threads(all_threads());
    const auto a0 = random_matrix(n, n, 1);
    std::vector<double> a(a0.size()), p(n);
    std::vector<int> ipiv(n);
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), a0.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        if (crout) f07adgn_(&n, &n, a.data(), &n, p.data(), &info);
        else f07adf_(&n, &n, a.data(), &n, ipiv.data(), &info);
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["GFlops"] = benchmark::Counter(2.0 / 3.0 * n * static_cast<double>(n) * n,
                                                  benchmark::Counter::kIsIterationInvariantRate,
                                                  benchmark::Counter::kIs1000);
}

// Solve time includes restoring B (the anchor does the same).
void solve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), nrhs = static_cast<int>(state.range(1));
    const int threads = state.range(2) ? all_threads() : 1;
    set_threads(all_threads());
    std::vector<double> a = random_matrix(n, n, 1);
    std::vector<int> ipiv(n);
    int info = 0;
    f07adf_(&n, &n, a.data(), &n, ipiv.data(), &info);
    set_threads(threads);
    const auto b0 = random_matrix(n, nrhs, 2);
    std::vector<double> b(b0.size());
    for (auto _ : state) {
        std::memcpy(b.data(), b0.data(), b.size() * sizeof(double));
        f07aef_("N", &n, &nrhs, a.data(), &n, ipiv.data(), b.data(), &n, &info, 1);
        benchmark::DoNotOptimize(b.data());
    }
}

void args_factor(benchmark::internal::Benchmark* b, std::initializer_list<int> sizes) {
    for (int n : sizes) b->Arg(n);
    b->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

}  // namespace

BENCHMARK_CAPTURE(factor, f07adf, false)->Apply([](auto* b) { args_factor(b, {1000, 4000}); });
BENCHMARK_CAPTURE(factor, f07adgn, true)->Apply([](auto* b) { args_factor(b, {1000, 4000, 8000}); });
BENCHMARK(solve)->Name("solve/f07aef")->ArgsProduct({{1000, 4000}, {1, 16, 1000}, {0, 1}})->UseRealTime()
    ->Unit(benchmark::kMillisecond)->MinTime(0.5);
