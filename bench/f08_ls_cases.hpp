// Pivoted QR, RZ and least-squares timings shared by the library's benchmark
// and its vendor anchor program: the same matrices, sizes and names, so the
// two processes' results pair up by benchmark name. The anchor runs the
// vendor outside this library's process: the vendor's least-squares drivers
// call DTRSM by name, which this library exports.
#pragma once
#include <benchmark/benchmark.h>

#include <complex>
#include <vector>

#include "bench_common.hpp"

namespace ls_bench {

using cplx = std::complex<double>;
using Geqp3 = void (*)(const int*, const int*, double*, const int*, int*, double*, double*, const int*, int*);
using Zgeqp3 = void (*)(const int*, const int*, cplx*, const int*, int*, cplx*, cplx*, const int*, double*, int*);
using Tzrzf = void (*)(const int*, const int*, double*, const int*, double*, double*, const int*, int*);
using Ormrz = void (*)(const char*, const char*, const int*, const int*, const int*, const int*, double*, const int*,
                       const double*, double*, const int*, double*, const int*, int*);
using Gels = void (*)(const char*, const int*, const int*, const int*, double*, const int*, double*, const int*,
                      double*, const int*, int*);
using Gelsy = void (*)(const int*, const int*, const int*, double*, const int*, double*, const int*, int*,
                       const double*, int*, double*, const int*, int*);
struct Routines {
    Geqp3 geqp3;
    Zgeqp3 zgeqp3;
    Tzrzf tzrzf;
    Ormrz ormrz;
    Gels gels;
    Gelsy gelsy;
    void (*threads)(int);
};
inline Routines R;

using qvbench::random_matrix;
inline void threads_of(const benchmark::State& s) { R.threads(s.range(1) ? qvbench::all_threads() : 1); }
inline int iterations(int n) { return n <= 1000 ? 3 : 1; }

inline void geqp3(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    threads_of(state);
    const auto a0 = random_matrix(n, n, 1);
    std::vector<double> a(a0.size()), tau(n), w(2 * n + (n + 1) * 64);
    std::vector<int> jp(n);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a = a0;
        jp.assign(n, 0);
        state.ResumeTiming();
        R.geqp3(&n, &n, a.data(), &n, jp.data(), tau.data(), w.data(), &lw, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

inline void zgeqp3(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    threads_of(state);
    const auto re = random_matrix(n, n, 1), im = random_matrix(n, n, 2);
    std::vector<cplx> a0(re.size()), a(re.size()), tau(n), w((n + 1) * 64);
    for (std::size_t i = 0; i < re.size(); ++i) a0[i] = cplx(re[i], im[i]);
    std::vector<double> rw(2 * n);
    std::vector<int> jp(n);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a = a0;
        jp.assign(n, 0);
        state.ResumeTiming();
        R.zgeqp3(&n, &n, a.data(), &n, jp.data(), tau.data(), w.data(), &lw, rw.data(), &info);
        benchmark::DoNotOptimize(a.data());
    }
}

// An m by n upper trapezoid, m = n/2.
inline std::vector<double> trapezoid(int m, int n) {
    auto a = random_matrix(m, n, 5);
    for (int j = 0; j < m; ++j)
        for (int i = j + 1; i < m; ++i) a[i + static_cast<std::size_t>(j) * m] = 0;
    return a;
}

inline void tzrzf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = n / 2;
    threads_of(state);
    const auto a0 = trapezoid(m, n);
    std::vector<double> a(a0.size()), tau(m), w(static_cast<std::size_t>(m) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a = a0;
        state.ResumeTiming();
        R.tzrzf(&m, &n, a.data(), &m, tau.data(), w.data(), &lw, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

// Z (n by n, from an n/2 by n trapezoid) applied to an n by n matrix.
inline void ormrz(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), m = n / 2, l = n - m;
    threads_of(state);
    auto a = trapezoid(m, n);
    std::vector<double> tau(m), w(static_cast<std::size_t>(n) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    R.tzrzf(&m, &n, a.data(), &m, tau.data(), w.data(), &lw, &info);
    const auto c0 = random_matrix(n, n, 6);
    std::vector<double> c(c0.size());
    for (auto _ : state) {
        state.PauseTiming();
        c = c0;
        state.ResumeTiming();
        R.ormrz("L", "T", &n, &n, &m, &l, a.data(), &m, tau.data(), c.data(), &n, w.data(), &lw, &info);
        benchmark::DoNotOptimize(c.data());
    }
}

// range(2): 0 tall (2n by n, least squares), 1 wide (n by 2n, minimum norm).
inline void gels(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), nrhs = 16;
    const int m = state.range(2) ? n : 2 * n, nn = state.range(2) ? 2 * n : n, ldb = 2 * n;
    threads_of(state);
    const auto a0 = random_matrix(m, nn, 1), b0 = random_matrix(ldb, nrhs, 2);
    std::vector<double> a(a0.size()), b(b0.size()), w(static_cast<std::size_t>(2 * n) * 64 + 64 * nrhs);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a = a0;
        b = b0;
        state.ResumeTiming();
        R.gels("N", &m, &nn, &nrhs, a.data(), &m, b.data(), &ldb, w.data(), &lw, &info);
        benchmark::DoNotOptimize(b.data());
    }
}

// range(2): 0 full rank, 1 rank n/2 (A = X Y with X n by n/2).
inline void gelsy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), nrhs = 16;
    threads_of(state);
    auto a0 = random_matrix(n, n, 1);
    if (state.range(2)) {
        const int r = n / 2;
        const auto x = random_matrix(n, r, 3), y = random_matrix(r, n, 4);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                double s = 0;
                for (int k = 0; k < r; ++k) s += x[i + static_cast<std::size_t>(k) * n] * y[k + static_cast<std::size_t>(j) * r];
                a0[i + static_cast<std::size_t>(j) * n] = s;
            }
    }
    const auto b0 = random_matrix(n, nrhs, 2);
    std::vector<double> a(a0.size()), b(b0.size()), w(static_cast<std::size_t>(n + 1) * 64 + 3 * n + 64 * nrhs);
    std::vector<int> jp(n);
    const int lw = static_cast<int>(w.size());
    const double rcond = 1e-10;
    int info = 0, rank = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a = a0;
        b = b0;
        jp.assign(n, 0);
        state.ResumeTiming();
        R.gelsy(&n, &n, &nrhs, a.data(), &n, b.data(), &n, jp.data(), &rcond, &rank, w.data(), &lw, &info);
        benchmark::DoNotOptimize(b.data());
    }
}

inline void register_all(const Routines& r) {
    R = r;
    for (int t : {0, 1})
        for (int n : {1000, 2000, 4000}) {
            auto reg = [&](const char* name, void (*f)(benchmark::State&), int extra) {
                benchmark::RegisterBenchmark(name, f)
                    ->Args({n, t, extra})->Iterations(iterations(n))->Unit(benchmark::kMillisecond)->UseRealTime();
            };
            reg("dgeqp3", geqp3, 0);
            reg("zgeqp3", zgeqp3, 0);
            reg("dtzrzf", tzrzf, 0);
            reg("dormrz", ormrz, 0);
            reg("dgels_tall", gels, 0);
            reg("dgels_wide", gels, 1);
            reg("dgelsy_full", gelsy, 0);
            reg("dgelsy_half", gelsy, 1);
        }
}

}  // namespace ls_bench
