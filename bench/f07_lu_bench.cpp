// LU factorisation and solve against the vendor: f07adf (a thin call into
// the vendor's LU), f07aef with 1, 16 and 1000 right-hand sides on one and on
// all threads, and the parallel Crout LU f07adgn on all threads. The vendor's
// own times come from f07_lu_anchor, a separate program that does not load
// this library: the vendor's LU calls dtrsm and dgetrs by name, and in a
// process with this library those calls land here.
//
// Run both with the same filters and compare the names after the first '/'.
#include <initializer_list>

#include "f07_lu_cases.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/services.h"

extern "C" void openblas_set_num_threads(int);

namespace {

void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

void factor(benchmark::State& state, bool crout) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> p(n);
    std::vector<int> ipiv(n);
    int info = 0;
    lu_bench::time_factor(state, set_threads, [&](double* a) {
        if (crout) f07adgn_(&n, &n, a, &n, p.data(), &info);
        else f07adf_(&n, &n, a, &n, ipiv.data(), &info);
    });
}

void solve(benchmark::State& state) {
    lu_bench::time_solve(
        state, set_threads, [](const int* n, double* a, int* ipiv, int* info) { f07adf_(n, n, a, n, ipiv, info); },
        [](const int* n, const int* nrhs, const double* a, const int* ipiv, double* b, int* info) {
            f07aef_("N", n, nrhs, a, n, ipiv, b, n, info, 1);
        });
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
