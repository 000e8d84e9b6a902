// The vendor's LU factorisation and solve, timed in a process that does not
// load this library, with the cases and names of f07_lu_bench: the anchor
// of its ratios.
#include <omp.h>

#include <cstddef>

#include "f07_lu_cases.hpp"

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

void factor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<int> ipiv(n);
    int info = 0;
    lu_bench::time_factor(state, set_threads, [&](double* a) { dgetrf_(&n, &n, a, &n, ipiv.data(), &info); });
}

void solve(benchmark::State& state) {
    lu_bench::time_solve(
        state, set_threads, [](const int* n, double* a, int* ipiv, int* info) { dgetrf_(n, n, a, n, ipiv, info); },
        [](const int* n, const int* nrhs, const double* a, const int* ipiv, double* b, int* info) {
            dgetrs_("N", n, nrhs, a, n, ipiv, b, n, info, 1);
        });
}

}  // namespace

BENCHMARK(factor)->Name("factor/dgetrf")->Arg(1000)->Arg(4000)->Arg(8000)->UseRealTime()
    ->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(solve)->Name("solve/dgetrs")->ArgsProduct({{1000, 4000}, {1, 16, 1000}, {0, 1}})->UseRealTime()
    ->Unit(benchmark::kMillisecond)->MinTime(0.5);
