// The vendor's LU factorisation and solve, timed in a process that does not
// load this library, with the cases and names of f07_lu_bench: the anchor
// of its ratios.
#include <benchmark/benchmark.h>
#include <omp.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

extern "C" {
void openblas_set_num_threads(int);
void dgetrf_(const int*, const int*, double*, const int*, int*, int*);
void dgetrs_(const char*, const int*, const int*, const double*, const int*, const int*, double*, const int*, int*,
             std::size_t);
}

namespace {

void set_threads(int t) {
    openblas_set_num_threads(t);
    omp_set_num_threads(t);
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

void factor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    set_threads(all_threads());
    const auto a0 = random_matrix(n, n, 1);
    std::vector<double> a(a0.size());
    std::vector<int> ipiv(n);
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), a0.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        dgetrf_(&n, &n, a.data(), &n, ipiv.data(), &info);
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["GFlops"] = benchmark::Counter(2.0 / 3.0 * n * static_cast<double>(n) * n,
                                                  benchmark::Counter::kIsIterationInvariantRate,
                                                  benchmark::Counter::kIs1000);
}

void solve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), nrhs = static_cast<int>(state.range(1));
    const int threads = state.range(2) ? all_threads() : 1;
    set_threads(all_threads());
    std::vector<double> a = random_matrix(n, n, 1);
    std::vector<int> ipiv(n);
    int info = 0;
    dgetrf_(&n, &n, a.data(), &n, ipiv.data(), &info);
    set_threads(threads);
    const auto b0 = random_matrix(n, nrhs, 2);
    std::vector<double> b(b0.size());
    for (auto _ : state) {
        std::memcpy(b.data(), b0.data(), b.size() * sizeof(double));
        dgetrs_("N", &n, &nrhs, a.data(), &n, ipiv.data(), b.data(), &n, &info, 1);
        benchmark::DoNotOptimize(b.data());
    }
}

}  // namespace

BENCHMARK(factor)->Name("factor/dgetrf")->Arg(1000)->Arg(4000)->Arg(8000)->UseRealTime()
    ->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(solve)->Name("solve/dgetrs")->ArgsProduct({{1000, 4000}, {1, 16, 1000}, {0, 1}})->UseRealTime()
    ->Unit(benchmark::kMillisecond)->MinTime(0.5);
