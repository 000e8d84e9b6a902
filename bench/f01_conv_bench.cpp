// Storage conversions and matrix sums side by side with the vendor's
// routines (bound through the vendor module: the vendor's own definitions,
// never this library's exports of the same names), one thread and all.
// Conversions at n = 1000 and 4000; f01ctf at 4000 by 4000 with 'T' and
// BETA = 0 against domatcopy and with 'N', 'N' against dgeadd.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <vector>

#include "qorvex/f01.h"
#include "qv/vendor_f01.hpp"

namespace qv::vendor {
inline Fn<void(const char*, const char*, const int*, const int*, const double*, const double*, const int*, double*,
               const int*, len_t, len_t)>
    domatcopy{"domatcopy_"};
inline Fn<void(const int*, const int*, const double*, const double*, const int*, const double*, double*, const int*)>
    dgeadd{"dgeadd_"};
}  // namespace qv::vendor

namespace {

std::vector<double> filled(std::size_t k) {
    std::vector<double> v(k);
    for (std::size_t i = 0; i < k; ++i) v[i] = 0.5 + static_cast<double>(i % 1013);
    return v;
}

template <bool Ours, int Kind>
void BM_conv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::size_t len = static_cast<std::size_t>(n) * (n + 1) / 2;
    std::vector<double> a = filled(static_cast<std::size_t>(n) * n), x = filled(len), y(len);
    int info = 0;
    for (auto _ : state) {
        switch (Kind) {
            case 0: Ours ? f01vef_("N", "L", &n, a.data(), &n, y.data(), &info, 1, 1)
                         : qv::vendor::dtrttf("N", "L", &n, a.data(), &n, y.data(), &info, 1, 1); break;
            case 1: Ours ? f01vgf_("N", "L", &n, x.data(), a.data(), &n, &info, 1, 1)
                         : qv::vendor::dtfttr("N", "L", &n, x.data(), a.data(), &n, &info, 1, 1); break;
            case 2: Ours ? f01vjf_("N", "L", &n, x.data(), y.data(), &info, 1, 1)
                         : qv::vendor::dtpttf("N", "L", &n, x.data(), y.data(), &info, 1, 1); break;
            case 3: Ours ? f01vlf_("N", "L", &n, x.data(), y.data(), &info, 1, 1)
                         : qv::vendor::dtfttp("N", "L", &n, x.data(), y.data(), &info, 1, 1); break;
            case 4: Ours ? f01vaf_("L", &n, a.data(), &n, y.data(), &info, 1)
                         : qv::vendor::dtrttp("L", &n, a.data(), &n, y.data(), &info, 1); break;
            default: Ours ? f01vcf_("L", &n, x.data(), a.data(), &n, &info, 1)
                          : qv::vendor::dtpttr("L", &n, x.data(), a.data(), &n, &info, 1); break;
        }
        benchmark::DoNotOptimize(y.data());
        benchmark::DoNotOptimize(a.data());
    }
}
#define CONV(kind, name)                                                                       \
    BENCHMARK(BM_conv<true, kind>)->Name("ours/" name)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond); \
    BENCHMARK(BM_conv<false, kind>)->Name("vendor/" name)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
CONV(0, "dtrttf")
CONV(1, "dtfttr")
CONV(2, "dtpttf")
CONV(3, "dtfttp")
CONV(4, "dtrttp")
CONV(5, "dtpttr")

template <bool Ours, bool Transposed>
void BM_sum(benchmark::State& state) {
    const int n = 4000, threads = static_cast<int>(state.range(0));
    const int saved = omp_get_max_threads();
    omp_set_num_threads(threads);
    std::vector<double> a = filled(static_cast<std::size_t>(n) * n), c = filled(a.size());
    const double alpha = 1.5, beta = Transposed ? 0.0 : 0.5;
    for (auto _ : state) {
        int ifail = 0;
        if (Ours) {
            f01ctf_(Transposed ? "T" : "N", "N", &n, &n, &alpha, a.data(), &n, &beta, c.data(), &n, c.data(), &n,
                    &ifail, 1, 1);
        } else if (Transposed) {
            qv::vendor::domatcopy("C", "T", &n, &n, &alpha, a.data(), &n, c.data(), &n, 1, 1);
        } else {
            qv::vendor::dgeadd(&n, &n, &alpha, a.data(), &n, &beta, c.data(), &n);
        }
        benchmark::DoNotOptimize(c.data());
    }
    omp_set_num_threads(saved);
}
BENCHMARK(BM_sum<true, true>)->Name("ours/f01ctf_T_beta0")->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sum<false, true>)->Name("vendor/domatcopy_T")->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sum<true, false>)->Name("ours/f01ctf_NN")->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sum<false, false>)->Name("vendor/dgeadd")->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
