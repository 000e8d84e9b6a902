// The cases of the positive-definite expert benchmark, shared by the
// library's program and the vendor anchor program: each registers the same
// names with its own routines, and f07_pd_expert_ratios.py pairs them by name.
#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "f07_chol_cases.hpp"

namespace pd_bench {

using Potrf = void (*)(const char*, const int*, double*, const int*, int*);
using Potri = void (*)(const char*, const int*, double*, const int*, int*);
using Posvx = void (*)(const char*, const char*, const int*, const int*, double*, const int*, double*, const int*,
                       char*, double*, double*, const int*, double*, const int*, double*, double*, double*, double*,
                       int*, int*);
using Pocon = void (*)(const char*, const int*, const double*, const int*, const double*, double*, double*, int*,
                       int*);

struct Routines {
    Potrf dpotrf;  // the factor the inverse and the estimate start from
    Potri dpotri;
    Posvx dposvx;
    Pocon dpocon;
    chol_bench::SetThreads threads;
    int all;
};

inline void register_all(const Routines& r) {
    for (int nt : {1, r.all})
        for (int n : {1000, 2000, 4000}) {
            const std::string name = "potri/d/U/" + std::to_string(n) + "/t" + (nt == 1 ? "1" : "all");
            benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
                r.threads(nt);
                auto f0 = chol_bench::definite<double>(n);
                int info = 0;
                r.dpotrf("U", &n, f0.data(), &n, &info);
                std::vector<double> a;
                for (auto _ : st) {
                    st.PauseTiming();
                    a = f0;
                    st.ResumeTiming();
                    r.dpotri("U", &n, a.data(), &n, &info);
                    benchmark::DoNotOptimize(a.data());
                }
            })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(n >= 4000 ? 2 : 5);
        }
    for (int n : {500, 1000, 2000}) {
        const std::string name = "posvx/d/E/U/" + std::to_string(n) + "/nrhs1/t1";
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            r.threads(1);
            const auto a0 = chol_bench::definite<double>(n);
            const int nrhs = 1;
            std::vector<double> a, af(static_cast<std::size_t>(n) * n), b0(n, 1.0), b, x(n), s(n), work(3 * n);
            std::vector<int> iwork(n);
            double rcond = 0, ferr = 0, berr = 0;
            char equed = 'N';
            for (auto _ : st) {
                st.PauseTiming();
                a = a0;
                b = b0;
                st.ResumeTiming();
                int info = 0;
                r.dposvx("E", "U", &n, &nrhs, a.data(), &n, af.data(), &n, &equed, s.data(), b.data(), &n, x.data(),
                         &n, &rcond, &ferr, &berr, work.data(), iwork.data(), &info);
            }
        })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
    }
    for (int n : {500, 1000, 2000}) {
        const std::string name = "pocon/d/U/" + std::to_string(n) + "/t1";
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
            r.threads(1);
            auto f = chol_bench::definite<double>(n);
            int info = 0;
            r.dpotrf("U", &n, f.data(), &n, &info);
            std::vector<double> work(3 * n);
            std::vector<int> iwork(n);
            const double anorm = 2.0 * n;
            double rcond = 0;
            for (auto _ : st) r.dpocon("U", &n, f.data(), &n, &anorm, &rcond, work.data(), iwork.data(), &info);
        })->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
    }
}

}  // namespace pd_bench
