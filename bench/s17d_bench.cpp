// Bessel J and the Airy functions of complex argument, per element over
// 10^6 arguments in every quadrant with |z| from 1e-3 to 1e3 (log-uniform
// modulus, uniform phase, from two Weyl sequences that bench/s17d_ratios.py
// reproduces for SciPy). Ratios against SciPy: bench/s17d_ratios.py.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <vector>

#include "qorvex/s_cbessel.h"

namespace {

constexpr int kCount = 1000000;

const std::vector<std::complex<double>>& args() {
    static const std::vector<std::complex<double>> z = [] {
        std::vector<std::complex<double>> v(kCount);
        const double a = 0.6180339887498949, b = 0.7548776662466927, pi = 3.141592653589793;
        for (int i = 0; i < kCount; ++i) {
            const double u = std::fmod(i * a, 1.0), w = std::fmod(i * b, 1.0);
            v[i] = std::polar(std::pow(10.0, -3.0 + 6.0 * u), pi * (2.0 * w - 1.0));
        }
        return v;
    }();
    return z;
}

void BM_s17def(benchmark::State& st) {
    const auto& z = args();
    const double fnu = 1.3;
    const int n = 1;
    std::complex<double> cy;
    int nz = 0;
    for (auto _ : st) {
        for (const auto& x : z) {
            int ifail = 1;
            s17def_(&fnu, &x, &n, "U", &cy, &nz, &ifail, 1);
            benchmark::DoNotOptimize(cy);
        }
    }
}

template <bool Bi, char D>
void BM_airy(benchmark::State& st) {
    const auto& z = args();
    const char d[2] = {D, 0};
    std::complex<double> v;
    int nz = 0;
    for (auto _ : st) {
        for (const auto& x : z) {
            int ifail = 1;
            if (Bi) s17dhf_(d, &x, "U", &v, &ifail, 1, 1);
            else s17dgf_(d, &x, "U", &v, &nz, &ifail, 1, 1);
            benchmark::DoNotOptimize(v);
        }
    }
}

}  // namespace

BENCHMARK(BM_s17def)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_airy, false, 'F')->Name("BM_s17dgf_F")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_airy, false, 'D')->Name("BM_s17dgf_D")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_airy, true, 'F')->Name("BM_s17dhf_F")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_airy, true, 'D')->Name("BM_s17dhf_D")->Unit(benchmark::kMillisecond);
