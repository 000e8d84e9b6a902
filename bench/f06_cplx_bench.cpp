// The complex dot product and update against OpenBLAS in the same run. Each
// pair calls the same trace layer, once with CALL_VENDOR false (this
// library's engine) and once true (OpenBLAS through the library's vendor
// door), so both sides pay the same call overhead. OpenBLAS is held to one
// thread, as the library's kernels run on one.
//
// The dot product keeps its documented order of accumulation: one addition
// chain per part, so it runs at the latency of a floating-point addition per
// element. The update has independent elements and runs in vector registers.
#include <benchmark/benchmark.h>

#include <complex>
#include <random>
#include <vector>

#include "qorvex/f06_complex.h"

extern "C" void openblas_set_num_threads(int);

namespace {

using cplx = std::complex<double>;
const int kLib = 0, kVendor = 1;

std::vector<cplx> data(int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<cplx> v(static_cast<std::size_t>(n));
    for (auto& z : v) z = {u(rng), u(rng)};
    return v;
}

void single_thread() {
    static const bool once = [] {
        openblas_set_num_threads(1);
        return true;
    }();
    (void)once;
}

void dot(benchmark::State& st, const int* vendor) {
    single_thread();
    const int n = static_cast<int>(st.range(0)), one = 1;
    const auto x = data(n, 1), y = data(n, 2);
    for (auto _ : st) benchmark::DoNotOptimize(f06gaft_(vendor, &n, x.data(), &one, y.data(), &one));
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * n * 32);
}

void axpy(benchmark::State& st, const int* vendor) {
    single_thread();
    const int n = static_cast<int>(st.range(0)), one = 1;
    const auto x = data(n, 3);
    auto y = data(n, 4);
    const cplx a{1e-9, -2e-9};  // keeps y bounded over many iterations
    for (auto _ : st) {
        f06gcft_(vendor, &n, &a, x.data(), &one, y.data(), &one);
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations()) * n * 48);
}

void BM_f06gaf(benchmark::State& st) { dot(st, &kLib); }
void BM_zdotu(benchmark::State& st) { dot(st, &kVendor); }
void BM_f06gcf(benchmark::State& st) { axpy(st, &kLib); }
void BM_zaxpy(benchmark::State& st) { axpy(st, &kVendor); }

}  // namespace

BENCHMARK(BM_f06gaf)->RangeMultiplier(16)->Range(64, 1 << 20);
BENCHMARK(BM_zdotu)->RangeMultiplier(16)->Range(64, 1 << 20);
BENCHMARK(BM_f06gcf)->RangeMultiplier(16)->Range(64, 1 << 20);
BENCHMARK(BM_zaxpy)->RangeMultiplier(16)->Range(64, 1 << 20);
