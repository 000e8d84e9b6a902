// Storage conversions and matrix sums side by side with the vendor's
// routines (bound through the vendor module: the vendor's own definitions,
// never this library's exports of the same names), one thread and all.
// Conversions at n = 1000 and 4000; f01ctf at 4000 by 4000 with 'T' and
// BETA = 0 against domatcopy and with 'N', 'N' against dgeadd.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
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

// Matrix functions against their vendor calls alone, one thread: f01edf
// against dsyev + dsyrk, f01ckf (OPT 1) against dgemm, and f01ecf against
// the products and solve it makes (norm 12: degree 13 with two squarings, so
// 8 dgemm calls, and one dgesv with N right-hand sides with its dgecon).
#include "qorvex/f01.h"
#include "qv/vendor_f01.hpp"
#include "qv/vendor_lu.hpp"
#include "qv/vendor_level3.hpp"

namespace {

std::vector<double> spd_like(int n) {
    std::vector<double> a(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            a[static_cast<std::size_t>(i + j * n)] = (i == j ? 2.0 : 0.0) + 1.0 / (1.0 + i + j);
    return a;
}

void BM_f01edf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> a0 = spd_like(n);
    for (auto _ : state) {
        std::vector<double> a = a0;
        int ifail = 0;
        f01edf_("U", &n, a.data(), &n, &ifail, 1);
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BM_f01edf)->Name("ours/f01edf")->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_dsyev_dsyrk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> a0 = spd_like(n);
    std::vector<double> w(static_cast<std::size_t>(n)), c(a0.size());
    for (auto _ : state) {
        std::vector<double> q = a0;
        int info = 0, lwork = -1;
        double probe = 0;
        qv::vendor::dsyev("V", "U", &n, q.data(), &n, w.data(), &probe, &lwork, &info, 1, 1);
        lwork = static_cast<int>(probe);
        std::vector<double> work(static_cast<std::size_t>(lwork));
        qv::vendor::dsyev("V", "U", &n, q.data(), &n, w.data(), work.data(), &lwork, &info, 1, 1);
        const double one = 1.0, zero = 0.0;
        qv::vendor::dsyrk("U", "N", &n, &n, &one, q.data(), &n, &zero, c.data(), &n, 1, 1);
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(BM_dsyev_dsyrk)->Name("vendor/dsyev+dsyrk")->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_f01ecf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> a0 = spd_like(n);
    double norm = 0;
    for (int j = 0; j < n; ++j) {
        double c = 0;
        for (int i = 0; i < n; ++i) c += std::abs(a0[static_cast<std::size_t>(i + j * n)]);
        norm = std::max(norm, c);
    }
    for (double& v : a0) v *= 12.0 / norm;   // norm 12: degree 13 with two squarings
    for (auto _ : state) {
        std::vector<double> a = a0;
        int ifail = 0;
        f01ecf_(&n, a.data(), &n, &ifail);
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BM_f01ecf)->Name("ours/f01ecf")->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_expm_vendor_calls(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> a0 = spd_like(n);
    std::vector<double> x(a0.size()), y(a0.size()), z(a0.size());
    std::vector<int> ipiv(static_cast<std::size_t>(n));
    const double one = 1.0, zero = 0.0;
    for (auto _ : state) {
        for (int k = 0; k < 8; ++k)   // 6 products of the approximant and two squarings
            qv::vendor::dgemm("N", "N", &n, &n, &n, &one, a0.data(), &n, a0.data(), &n, &zero, x.data(), &n, 1, 1);
        y = a0;
        z = a0;
        int info = 0;
        qv::vendor::dgesv(&n, &n, y.data(), &n, ipiv.data(), z.data(), &n, &info);
        double rcond = 0, anorm = 1;
        std::vector<double> work(4 * static_cast<std::size_t>(n));
        std::vector<int> iwork(static_cast<std::size_t>(n));
        qv::vendor::dgecon("1", &n, y.data(), &n, &anorm, &rcond, work.data(), iwork.data(), &info, 1);
        benchmark::DoNotOptimize(z.data());
    }
}
BENCHMARK(BM_expm_vendor_calls)->Name("vendor/8dgemm+dgesv+dgecon")->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_f01ckf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), opt = 1, iz = 0;
    std::vector<double> b = spd_like(n), c = spd_like(n), a(b.size()), z(1);
    for (auto _ : state) {
        int ifail = 0;
        f01ckf_(a.data(), b.data(), c.data(), &n, &n, &n, z.data(), &iz, &opt, &ifail);
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BM_f01ckf)->Name("ours/f01ckf_opt1")->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_dgemm(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> b = spd_like(n), c = spd_like(n), a(b.size());
    const double one = 1.0, zero = 0.0;
    for (auto _ : state) {
        qv::vendor::dgemm("N", "N", &n, &n, &n, &one, b.data(), &n, c.data(), &n, &zero, a.data(), &n, 1, 1);
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BM_dgemm)->Name("vendor/dgemm")->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
