// The cases of the positive-definite benchmark, shared by the library's
// program and the vendor anchor program: each registers the same names with
// its own routines, and f07_chol_ratios.py pairs them by name.
#pragma once
#include <benchmark/benchmark.h>

#include <complex>
#include <cstddef>
#include <string>
#include <vector>

namespace chol_bench {

using cplx = std::complex<double>;
using SetThreads = void (*)(int);

// A diagonally dominant symmetric (Hermitian) matrix: positive definite,
// deterministic, cheap to make.
template <class T>
std::vector<T> definite(int n) {
    std::vector<T> a(static_cast<std::size_t>(n) * n);
    unsigned s = 12345u;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            s = s * 1664525u + 1013904223u;
            const double v = (s >> 8) * (1.0 / 16777216.0) - 0.5;
            a[i + static_cast<std::size_t>(j) * n] = a[j + static_cast<std::size_t>(i) * n] = T(v);
        }
    for (int j = 0; j < n; ++j) a[j + static_cast<std::size_t>(j) * n] = T(n);
    return a;
}

// Symmetric band storage ('L') of a dominant band matrix.
inline std::vector<double> definite_band(int n, int kd) {
    const int ld = kd + 1;
    std::vector<double> ab(static_cast<std::size_t>(ld) * n);
    for (int j = 0; j < n; ++j) {
        ab[static_cast<std::size_t>(j) * ld] = 2.0 * kd + 2.0;
        for (int i = 1; i < ld; ++i) ab[i + static_cast<std::size_t>(j) * ld] = 1.0 / (i + 1.0);
    }
    return ab;
}

inline std::vector<double> definite_packed(int n) {
    const auto a = definite<double>(n);
    std::vector<double> ap;
    ap.reserve(static_cast<std::size_t>(n) * (n + 1) / 2);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) ap.push_back(a[i + static_cast<std::size_t>(j) * n]);
    return ap;
}

using PotrfD = void (*)(const char*, const int*, double*, const int*, int*);
using PotrfZ = void (*)(const char*, const int*, cplx*, const int*, int*);
using PotrsD = void (*)(const char*, const int*, const int*, const double*, const int*, double*, const int*, int*);
using Pbtrf = void (*)(const char*, const int*, const int*, double*, const int*, int*);
using Pptrf = void (*)(const char*, const int*, double*, int*);
using Pttrf = void (*)(const int*, double*, double*, int*);
using Pttrs = void (*)(const int*, const int*, const double*, const double*, double*, const int*, int*);

struct Routines {
    PotrfD dpotrf;
    PotrfZ zpotrf;
    PotrsD dpotrs;
    Pbtrf dpbtrf;
    Pptrf dpptrf;
    Pttrf dpttrf;
    Pttrs dpttrs;
    SetThreads threads;
    int all;
};

template <class T, class F>
void factor_case(benchmark::State& st, F f, SetThreads threads, const char* uplo, int n, int nt) {
    threads(nt);
    const auto a0 = definite<T>(n);
    std::vector<T> a;
    for (auto _ : st) {
        st.PauseTiming();
        a = a0;
        st.ResumeTiming();
        int info = 0;
        f(uplo, &n, a.data(), &n, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

inline void register_all(const Routines& r) {
    for (int nt : {1, r.all})
        for (const char* u : {"U", "L"})
            for (int n : {500, 1000, 2000, 4000}) {
                const std::string name = std::string("potrf/d/") + u + "/" + std::to_string(n) + "/t" +
                                         (nt == 1 ? "1" : "all");
                auto* b = benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
                    factor_case<double>(st, r.dpotrf, r.threads, u, n, nt);
                });
                b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(n >= 2000 ? 3 : 10);
            }
    for (int nt : {1, r.all})
        for (int n : {1000, 2000}) {
            const std::string name = "potrf/z/U/" + std::to_string(n) + "/t" + (nt == 1 ? "1" : "all");
            benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
                factor_case<cplx>(st, r.zpotrf, r.threads, "U", n, nt);
            })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
        }
    for (int nrhs : {1, 2000}) {
        const std::string name = "potrs/d/2000/nrhs" + std::to_string(nrhs) + "/tall";
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            const int n = 2000;
            r.threads(r.all);
            auto a = definite<double>(n);
            int info = 0;
            r.dpotrf("L", &n, a.data(), &n, &info);
            std::vector<double> b0(static_cast<std::size_t>(n) * nrhs, 1.0), b;
            for (auto _ : st) {
                st.PauseTiming();
                b = b0;
                st.ResumeTiming();
                r.dpotrs("L", &n, &nrhs, a.data(), &n, b.data(), &n, &info);
            }
        })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(nrhs == 1 ? 200 : 5);
    }
    for (int kd : {16, 64, 256}) {
        const std::string name = "pbtrf/d/L/20000/kd" + std::to_string(kd);
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            r.threads(1);
            const int n = 20000, ld = kd + 1;
            const auto ab0 = definite_band(n, kd);
            std::vector<double> ab;
            for (auto _ : st) {
                st.PauseTiming();
                ab = ab0;
                st.ResumeTiming();
                int info = 0;
                r.dpbtrf("L", &n, &kd, ab.data(), &ld, &info);
            }
        })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
    }
    benchmark::RegisterBenchmark("pptrf/d/U/2000", [=](benchmark::State& st) {
        r.threads(1);
        const int n = 2000;
        const auto ap0 = definite_packed(n);
        std::vector<double> ap;
        for (auto _ : st) {
            st.PauseTiming();
            ap = ap0;
            st.ResumeTiming();
            int info = 0;
            r.dpptrf("U", &n, ap.data(), &info);
        }
    })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
    benchmark::RegisterBenchmark("pttrf+pttrs/d/1000000", [=](benchmark::State& st) {
        r.threads(1);
        const int n = 1000000, one = 1;
        std::vector<double> d0(n, 4.0), e0(n - 1, 1.0), b0(n, 1.0), d, e, b;
        for (auto _ : st) {
            st.PauseTiming();
            d = d0, e = e0, b = b0;
            st.ResumeTiming();
            int info = 0;
            r.dpttrf(&n, d.data(), e.data(), &info);
            r.dpttrs(&n, &one, d.data(), e.data(), b.data(), &n, &info);
        }
    })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
}

}  // namespace chol_bench
