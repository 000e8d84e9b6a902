// The real level-1 kernels against OpenBLAS in the same run: dot product,
// update, Euclidean norm, and a load (the library's fill against the vendor's
// scaling by zero, which fills too). OpenBLAS is reached through its own
// handle, and held to one thread as the library's kernels run on one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "qorvex/f06_real.h"
#include "qv/vendor.hpp"


namespace {

// OpenBLAS held to one thread, reached through the vendor door (its own
// definitions, whatever this library exports).
extern "C" void openblas_set_num_threads(int);
const bool kOneVendorThread = (openblas_set_num_threads(1), true);

std::vector<double> data(int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(n);
    for (auto& x : v) x = u(rng);
    return v;
}

void set_bytes(benchmark::State& st, int n, int arrays) {
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * n * 8 * arrays);
}

void BM_f06eaf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0)), one = 1;
    const auto x = data(n, 1), y = data(n, 2);
    for (auto _ : st) benchmark::DoNotOptimize(f06eaf_(&n, x.data(), &one, y.data(), &one));
    set_bytes(st, n, 2);
}
void BM_ddot(benchmark::State& st) {
    const auto& f = qv::vendor::ddot;
    const int n = static_cast<int>(st.range(0)), one = 1;
    const auto x = data(n, 1), y = data(n, 2);
    for (auto _ : st) benchmark::DoNotOptimize(f(&n, x.data(), &one, y.data(), &one));
    set_bytes(st, n, 2);
}

void BM_f06ecf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0)), one = 1;
    const auto x = data(n, 1);
    auto y = data(n, 2);
    const double a = 1e-9;
    for (auto _ : st) {
        f06ecf_(&n, &a, x.data(), &one, y.data(), &one);
        benchmark::ClobberMemory();
    }
    set_bytes(st, n, 3);
}
void BM_daxpy(benchmark::State& st) {
    const auto& f = qv::vendor::daxpy;
    const int n = static_cast<int>(st.range(0)), one = 1;
    const auto x = data(n, 1);
    auto y = data(n, 2);
    const double a = 1e-9;
    for (auto _ : st) {
        f(&n, &a, x.data(), &one, y.data(), &one);
        benchmark::ClobberMemory();
    }
    set_bytes(st, n, 3);
}

void BM_f06ejf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0)), one = 1;
    const auto x = data(n, 1);
    for (auto _ : st) benchmark::DoNotOptimize(f06ejf_(&n, x.data(), &one));
    set_bytes(st, n, 1);
}
void BM_dnrm2(benchmark::State& st) {
    const auto& f = qv::vendor::dnrm2;
    const int n = static_cast<int>(st.range(0)), one = 1;
    const auto x = data(n, 1);
    for (auto _ : st) benchmark::DoNotOptimize(f(&n, x.data(), &one));
    set_bytes(st, n, 1);
}

void BM_f06fbf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0)), one = 1;
    std::vector<double> x(n, 1.0);
    const double zero = 0;
    for (auto _ : st) {
        f06fbf_(&n, &zero, x.data(), &one);
        benchmark::ClobberMemory();
    }
    set_bytes(st, n, 1);
}
void BM_dscal_zero(benchmark::State& st) {
    const auto& f = qv::vendor::dscal;
    const int n = static_cast<int>(st.range(0)), one = 1;
    std::vector<double> x(n, 1.0);
    const double zero = 0;
    for (auto _ : st) {
        f(&n, &zero, x.data(), &one);
        benchmark::ClobberMemory();
    }
    set_bytes(st, n, 1);
}

}  // namespace

#define QV_SIZES ->Arg(1000)->Arg(100000)->Arg(10000000)
BENCHMARK(BM_f06eaf) QV_SIZES;
BENCHMARK(BM_ddot) QV_SIZES;
BENCHMARK(BM_f06ecf) QV_SIZES;
BENCHMARK(BM_daxpy) QV_SIZES;
BENCHMARK(BM_f06ejf) QV_SIZES;
BENCHMARK(BM_dnrm2) QV_SIZES;
BENCHMARK(BM_f06fbf) QV_SIZES;
BENCHMARK(BM_dscal_zero) QV_SIZES;

namespace {
// The floor for the sums: one dependent addition per element, nothing else.
void BM_add_chain(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const auto x = data(n, 1);
    for (auto _ : st) {
        double s = 0;
        for (int i = 0; i < n; ++i) s = s + x[i];
        benchmark::DoNotOptimize(s);
    }
    set_bytes(st, n, 1);
}
}  // namespace
BENCHMARK(BM_add_chain) QV_SIZES;
