// Matrix-vector kernels against the vendor's routines, single-threaded, for
// square orders 100, 1000 and 4000. Each pair runs the same trace layer,
// once with CALL_VENDOR false (this library's engine) and once true (the
// vendor's routine through the library's vendor door).
#include <benchmark/benchmark.h>

#include <complex>
#include <random>
#include <vector>

#include "qorvex/f06_level2.h"

extern "C" void openblas_set_num_threads(int);

namespace {

using cplx = std::complex<double>;
const int kSorder = 1;

const bool kSingleThread = [] {
    openblas_set_num_threads(1);
    return true;
}();

template <class T> std::vector<T> data(std::size_t n) {
    std::mt19937_64 g(42);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> v(n);
    for (auto& e : v) {
        if constexpr (std::is_same_v<T, cplx>) {
            const double re = u(g);
            e = cplx(re, u(g));
        } else {
            e = u(g);
        }
    }
    return v;
}

void set_bytes(benchmark::State& st, double bytes) {
    st.SetBytesProcessed(static_cast<int64_t>(bytes * static_cast<double>(st.iterations())));
}

void Dgemv(benchmark::State& st, const char* trans) {
    const int n = static_cast<int>(st.range(0)), vendor = static_cast<int>(st.range(1)), one = 1;
    auto a = data<double>(static_cast<std::size_t>(n) * n), x = data<double>(n), y = data<double>(n);
    const double alpha = 0.5, beta = 1.0;
    for (auto _ : st) {
        f06paft_(&vendor, &kSorder, trans, &n, &n, &alpha, a.data(), &n, x.data(), &one, &beta, y.data(), &one,
                 "F06PAF/DGEMV", 1, 12);
        benchmark::ClobberMemory();
    }
    set_bytes(st, 8.0 * n * n);
}

void Zgemv(benchmark::State& st, const char* trans) {
    const int n = static_cast<int>(st.range(0)), vendor = static_cast<int>(st.range(1)), one = 1;
    auto a = data<cplx>(static_cast<std::size_t>(n) * n), x = data<cplx>(n), y = data<cplx>(n);
    const cplx alpha(0.5, 0.1), beta(1.0, 0);
    for (auto _ : st) {
        f06saft_(&vendor, &kSorder, trans, &n, &n, &alpha, a.data(), &n, x.data(), &one, &beta, y.data(), &one,
                 "F06SAF/ZGEMV", 1, 12);
        benchmark::ClobberMemory();
    }
    set_bytes(st, 16.0 * n * n);
}

void Dtrsv(benchmark::State& st, const char* uplo, const char* trans) {
    const int n = static_cast<int>(st.range(0)), vendor = static_cast<int>(st.range(1)), one = 1;
    auto a = data<double>(static_cast<std::size_t>(n) * n), b = data<double>(n);
    for (int j = 0; j < n; ++j) a[static_cast<std::size_t>(j) * n + j] += 2.0 * n;
    auto x = b;
    for (auto _ : st) {
        st.PauseTiming();
        x = b;
        st.ResumeTiming();
        f06pjft_(&vendor, &kSorder, uplo, trans, "N", &n, a.data(), &n, x.data(), &one, "F06PJF/DTRSV", 1, 1, 1, 12);
        benchmark::ClobberMemory();
    }
    set_bytes(st, 4.0 * n * n);
}

void Dger(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0)), vendor = static_cast<int>(st.range(1)), one = 1;
    auto a = data<double>(static_cast<std::size_t>(n) * n), x = data<double>(n), y = data<double>(n);
    const double alpha = 1e-9;
    for (auto _ : st) {
        f06pmft_(&vendor, &kSorder, &n, &n, &alpha, x.data(), &one, y.data(), &one, a.data(), &n, "F06PMF/DGER", 11);
        benchmark::ClobberMemory();
    }
    set_bytes(st, 16.0 * n * n);
}

void args(benchmark::internal::Benchmark* b) {
    for (int n : {100, 1000, 4000})
        for (int vendor : {0, 1}) b->Args({n, vendor});
    b->ArgNames({"n", "vendor"});
}

BENCHMARK_CAPTURE(Dgemv, N, "N")->Apply(args);
BENCHMARK_CAPTURE(Dgemv, T, "T")->Apply(args);
BENCHMARK_CAPTURE(Zgemv, N, "N")->Apply(args);
BENCHMARK_CAPTURE(Zgemv, C, "C")->Apply(args);
BENCHMARK_CAPTURE(Dtrsv, LN, "L", "N")->Apply(args);
BENCHMARK_CAPTURE(Dtrsv, UT, "U", "T")->Apply(args);
BENCHMARK(Dger)->Apply(args);

}  // namespace
