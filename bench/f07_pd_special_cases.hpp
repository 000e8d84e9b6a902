// The cases of the benchmark of the rectangular full packed, pivoted,
// mixed-precision and many-right-hand-side positive-definite routines,
// shared by the library's program and the vendor anchor program: each
// registers the same names with its own routines, and
// f07_pd_special_ratios.py pairs them by name.
#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "bench_common.hpp"
#include "f07_chol_cases.hpp"

namespace pds_bench {

using Pftrf = void (*)(const char*, const char*, const int*, double*, int*);
using Pstrf = void (*)(const char*, const int*, double*, const int*, int*, int*, const double*, double*, int*);
using Sposv = void (*)(const char*, const int*, const int*, double*, const int*, const double*, const int*, double*,
                       const int*, double*, float*, int*, int*);
// B := op(A)⁻¹B, packed and band ('U', 'N', 'N').
using Tpmany = void (*)(int n, int nrhs, const double* ap, double* b);
using Tbmany = void (*)(int n, int kd, int nrhs, const double* ab, int ldab, double* b);

struct Routines {
    Pftrf pftrf;
    Pstrf pstrf;
    Sposv sposv;
    Tpmany tpsolve;
    Tbmany tbsolve;
    chol_bench::SetThreads threads;
    int all;
};

// The lower triangle of definite(n), n even, in rectangular full packed
// storage with TRANSR 'N': element (i, j), i >= j, from 1, at row i+1,
// column j (j <= n/2) or row j-n/2, column i-n/2 of an (n+1) by n/2 array.
inline std::vector<double> definite_rfp(int n) {
    const auto a = chol_bench::definite<double>(n);
    const int k = n / 2, ld = n + 1;
    std::vector<double> r(static_cast<std::size_t>(n) * (n + 1) / 2);
    for (int j = 1; j <= n; ++j)
        for (int i = j; i <= n; ++i) {
            const int row = j <= k ? i + 1 : j - k, col = j <= k ? j : i - k;
            r[(row - 1) + static_cast<std::size_t>(col - 1) * ld] = a[(i - 1) + static_cast<std::size_t>(j - 1) * n];
        }
    return r;
}

// A well-conditioned upper triangle, packed and in band storage (KD
// superdiagonals, leading dimension KD+1).
inline std::vector<double> upper_packed(int n) {
    std::vector<double> ap(static_cast<std::size_t>(n) * (n + 1) / 2);
    unsigned s = 777u;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            s = s * 1664525u + 1013904223u;
            ap[static_cast<std::size_t>(j) * (j + 1) / 2 + i] = i == j ? 2.0 : ((s >> 8) * (1.0 / 16777216.0) - 0.5) / n;
        }
    return ap;
}
inline std::vector<double> upper_band(int n, int kd) {
    std::vector<double> ab(static_cast<std::size_t>(kd + 1) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= kd; ++i) ab[i + static_cast<std::size_t>(j) * (kd + 1)] = i == kd ? 2.0 : 0.5 / (kd + 1.0);
    return ab;
}

template <class F>
void reg(const std::string& name, int iters, F f) {
    benchmark::RegisterBenchmark(name.c_str(), f)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(iters);
}

inline void register_all(const Routines& r) {
    for (int n : {1000, 2000}) {
        reg("pftrf/d/NL/" + std::to_string(n) + "/t1", 5, [=](benchmark::State& st) {
            r.threads(1);
            const auto a0 = definite_rfp(n);
            std::vector<double> a;
            int info = 0;
            for (auto _ : st) {
                st.PauseTiming();
                a = a0;
                st.ResumeTiming();
                r.pftrf("N", "L", &n, a.data(), &info);
            }
        });
        reg("pstrf/d/U/" + std::to_string(n) + "/t1", 5, [=](benchmark::State& st) {
            r.threads(1);
            const auto a0 = chol_bench::definite<double>(n);
            std::vector<double> a, work(2 * n);
            std::vector<int> piv(n);
            int rank = 0, info = 0;
            const double tol = -1;
            for (auto _ : st) {
                st.PauseTiming();
                a = a0;
                st.ResumeTiming();
                r.pstrf("U", &n, a.data(), &n, piv.data(), &rank, &tol, work.data(), &info);
            }
        });
    }
    for (int n : {1000, 2000, 4000}) {
        reg("sposv/d/U/" + std::to_string(n) + "/nrhs1/t1", n >= 4000 ? 2 : 4, [=](benchmark::State& st) {
            r.threads(1);
            const auto a0 = chol_bench::definite<double>(n);
            const int nrhs = 1;
            std::vector<double> a, b(n, 1.0), x(n), work(n);
            std::vector<float> swork(static_cast<std::size_t>(n) * (n + 1));
            int iter = 0, info = 0;
            for (auto _ : st) {
                st.PauseTiming();
                a = a0;
                st.ResumeTiming();
                r.sposv("U", &n, &nrhs, a.data(), &n, b.data(), &n, x.data(), &n, work.data(), swork.data(), &iter,
                        &info);
            }
        });
    }
    const int n = 2000, kd = 64;
    for (int nt : {1, r.all})
        for (int nrhs : {64, 256}) {
            const std::string tail = "/" + std::to_string(n) + "/nrhs" + std::to_string(nrhs) + "/t" +
                                     (nt == 1 ? std::string("1") : std::string("all"));
            reg("tpsolve/d/UNN" + tail, 5, [=](benchmark::State& st) {
                r.threads(nt);
                const auto ap = upper_packed(n);
                const auto b0 = qvbench::random_matrix(n, nrhs, 3);
                std::vector<double> b;
                for (auto _ : st) {
                    st.PauseTiming();
                    b = b0;
                    st.ResumeTiming();
                    r.tpsolve(n, nrhs, ap.data(), b.data());
                }
            });
            reg("tbsolve/d/UNN/kd64" + tail, 5, [=](benchmark::State& st) {
                r.threads(nt);
                const auto ab = upper_band(n, kd);
                const auto b0 = qvbench::random_matrix(n, nrhs, 3);
                std::vector<double> b;
                for (auto _ : st) {
                    st.PauseTiming();
                    b = b0;
                    st.ResumeTiming();
                    r.tbsolve(n, kd, nrhs, ab.data(), kd + 1, b.data());
                }
            });
        }
}

}  // namespace pds_bench
