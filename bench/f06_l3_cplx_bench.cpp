// Complex level-3 kernels side by side with the vendor library: the general
// multiply single-threaded (f06zaf against zgemm) and the triangular solve
// with all threads (f06zjf against ztrsm). The vendor routines are reached
// through qv::vendor, which binds OpenBLAS's own definitions: ztrsm is also
// this library's export, so a call by name would land here.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <complex>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "qorvex/f06_level3.h"
#include "qorvex/services.h"
#include "qv/vendor.hpp"

extern "C" void openblas_set_num_threads(int);


namespace {

using cplx = std::complex<double>;

// The thread count of the library's parallel regions (the frame's thread
// service) and of the vendor library.
void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

std::vector<cplx> random_matrix(int n, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<cplx> v(static_cast<std::size_t>(n) * n);
    for (cplx& x : v) x = cplx(u(rng), u(rng));
    return v;
}

// A lower triangle with a dominant diagonal, so the solve stays bounded.
std::vector<cplx> triangle(int n) {
    std::vector<cplx> a = random_matrix(n, 7);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i) a[i + static_cast<std::size_t>(j) * n] = 0.0;
        a[j + static_cast<std::size_t>(j) * n] = cplx(n, 1.0);
    }
    return a;
}

int iterations(int n) { return n <= 256 ? 50 : n <= 1000 ? 3 : 1; }

// One complex multiply-add counts as 8 flops.
void gemm(benchmark::State& state, bool vendor, char ta) {
    const int n = static_cast<int>(state.range(0));
    set_threads(1);
    const auto a = random_matrix(n, 1), b = random_matrix(n, 2);
    std::vector<cplx> c(a.size(), 0.0);
    const cplx alpha(1.0, 0.5), beta(0.0, 0.0);
    for (auto _ : state) {
        if (vendor)
            qv::vendor::zgemm(&ta, "N", &n, &n, &n, &alpha, a.data(), &n, b.data(), &n, &beta, c.data(), &n, 1, 1);
        else
            f06zaf_(&ta, "N", &n, &n, &n, &alpha, a.data(), &n, b.data(), &n, &beta, c.data(), &n, 1, 1);
        benchmark::DoNotOptimize(c.data());
    }
    state.counters["GFlop/s"] =
        benchmark::Counter(8.0 * n * n * static_cast<double>(n) * 1e-9, benchmark::Counter::kIsIterationInvariantRate);
}

void trsm(benchmark::State& state, bool vendor, char side) {
    const int n = static_cast<int>(state.range(0));
    set_threads(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    const auto a = triangle(n), b0 = random_matrix(n, 3);
    std::vector<cplx> b;
    const cplx alpha(1.0, 0.0);
    for (auto _ : state) {
        state.PauseTiming();
        b = b0;
        state.ResumeTiming();
        if (vendor)
            qv::vendor::ztrsm(&side, "L", "N", "N", &n, &n, &alpha, a.data(), &n, b.data(), &n, 1, 1, 1, 1);
        else
            f06zjf_(&side, "L", "N", "N", &n, &n, &alpha, a.data(), &n, b.data(), &n, 1, 1, 1, 1);
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["GFlop/s"] =
        benchmark::Counter(4.0 * n * n * static_cast<double>(n) * 1e-9, benchmark::Counter::kIsIterationInvariantRate);
}

void register_all() {
    for (int n : {256, 1000, 2000}) {
        for (char ta : {'N', 'C'}) {
            const std::string tag = std::string("_") + ta + "N_1thread";
            benchmark::RegisterBenchmark(("f06zaf" + tag).c_str(), gemm, false, ta)->Arg(n)->Iterations(iterations(n))->UseRealTime();
            benchmark::RegisterBenchmark(("zgemm" + tag).c_str(), gemm, true, ta)->Arg(n)->Iterations(iterations(n))->UseRealTime();
        }
    }
    for (int n : {1000, 2000}) {
        for (char side : {'L', 'R'}) {
            const std::string tag = std::string("_") + side + "LNN_allthreads";
            benchmark::RegisterBenchmark(("f06zjf" + tag).c_str(), trsm, false, side)->Arg(n)->Iterations(iterations(n) + 2)->UseRealTime();
            benchmark::RegisterBenchmark(("ztrsm" + tag).c_str(), trsm, true, side)->Arg(n)->Iterations(iterations(n) + 2)->UseRealTime();
        }
    }
}

const int kRegistered = (register_all(), 0);

}  // namespace
