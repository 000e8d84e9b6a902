// Single-sequence transforms side by side with GSL's mixed-radix transforms
// (precomputed wavetables) and FFTW (ESTIMATE and MEASURE plans, new-array
// execution), one thread; and against the time of streaming the data once
// (a copy of the arrays through memory), the bandwidth limit of a transform.
// Counters: benchFFT mflops, 5 N log2 N / t complex, 2.5 N log2 N / t real.
#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <gsl/gsl_fft_complex.h>
#include <gsl/gsl_fft_real.h>
#include <omp.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "qorvex/c06.h"

namespace {

const std::vector<long> kSizes = {1024, 4096, 65536, 1 << 18, 1 << 20, 1155, 10935, 30030, 46189};

std::vector<double> fill(long n, double seed) {
    std::vector<double> v(static_cast<std::size_t>(n));
    for (long j = 0; j < n; ++j) v[j] = std::sin(seed * j + 0.25) * 0.5;
    return v;
}

void flops(benchmark::State& st, long n, bool complex) {
    const double f = (complex ? 5.0 : 2.5) * n * std::log2(static_cast<double>(n));
    st.counters["mflops"] = benchmark::Counter(f * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// ---- this library -----------------------------------------------------------

void BM_c06faf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    std::vector<double> x = fill(n, 0.7), w(static_cast<std::size_t>(n));
    char eb[200];
    int ie;
    for (auto _ : st) {
        c06fafn_(x.data(), &n, w.data(), eb, &ie, 200);
        benchmark::DoNotOptimize(x.data());
    }
    flops(st, n, false);
}
void BM_c06eaf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    std::vector<double> x = fill(n, 0.7);
    char eb[200];
    int ie;
    for (auto _ : st) {
        c06eafn_(x.data(), &n, eb, &ie, 200);
        benchmark::DoNotOptimize(x.data());
    }
    flops(st, n, false);
}
void BM_c06fcf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    std::vector<double> x = fill(n, 0.7), y = fill(n, 1.3), w(static_cast<std::size_t>(n));
    char eb[200];
    int ie;
    for (auto _ : st) {
        c06fcfn_(x.data(), y.data(), &n, w.data(), eb, &ie, 200);
        benchmark::DoNotOptimize(x.data());
    }
    flops(st, n, true);
}
void BM_c06ecf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    std::vector<double> x = fill(n, 0.7), y = fill(n, 1.3);
    char eb[200];
    int ie;
    for (auto _ : st) {
        c06ecfn_(x.data(), y.data(), &n, eb, &ie, 200);
        benchmark::DoNotOptimize(x.data());
    }
    flops(st, n, true);
}

// ---- GSL ----------------------------------------------------------------------

void BM_gsl_real(benchmark::State& st) {
    const long n = st.range(0);
    std::vector<double> x = fill(n, 0.7);
    gsl_fft_real_wavetable* wt = gsl_fft_real_wavetable_alloc(n);
    gsl_fft_real_workspace* ws = gsl_fft_real_workspace_alloc(n);
    for (auto _ : st) {
        gsl_fft_real_transform(x.data(), 1, n, wt, ws);
        for (double& v : x) v *= 1e-3;   // keep the values bounded (a scaling pass, as ours has)
        benchmark::DoNotOptimize(x.data());
    }
    gsl_fft_real_wavetable_free(wt);
    gsl_fft_real_workspace_free(ws);
    flops(st, n, false);
}
void BM_gsl_complex(benchmark::State& st) {
    const long n = st.range(0);
    std::vector<double> z = fill(2 * n, 0.7);
    gsl_fft_complex_wavetable* wt = gsl_fft_complex_wavetable_alloc(n);
    gsl_fft_complex_workspace* ws = gsl_fft_complex_workspace_alloc(n);
    for (auto _ : st) {
        gsl_fft_complex_forward(z.data(), 1, n, wt, ws);
        for (double& v : z) v *= 1e-3;
        benchmark::DoNotOptimize(z.data());
    }
    gsl_fft_complex_wavetable_free(wt);
    gsl_fft_complex_workspace_free(ws);
    flops(st, n, true);
}

// ---- FFTW -----------------------------------------------------------------------

void fftw_real_run(benchmark::State& st, unsigned flag) {
    const long n = st.range(0);
    double* in = fftw_alloc_real(n);
    double* out = fftw_alloc_real(n);
    fftw_plan p = fftw_plan_r2r_1d(static_cast<int>(n), in, out, FFTW_R2HC, flag);
    const std::vector<double> x = fill(n, 0.7);
    std::memcpy(in, x.data(), n * sizeof(double));
    for (auto _ : st) {
        fftw_execute_r2r(p, in, out);
        benchmark::DoNotOptimize(out);
    }
    fftw_destroy_plan(p);
    fftw_free(in);
    fftw_free(out);
    flops(st, n, false);
}
void fftw_complex_run(benchmark::State& st, unsigned flag) {
    const long n = st.range(0);
    fftw_complex* in = fftw_alloc_complex(n);
    fftw_complex* out = fftw_alloc_complex(n);
    fftw_plan p = fftw_plan_dft_1d(static_cast<int>(n), in, out, FFTW_FORWARD, flag);
    for (long j = 0; j < n; ++j) {
        in[j][0] = std::sin(0.7 * j);
        in[j][1] = std::cos(1.3 * j);
    }
    for (auto _ : st) {
        fftw_execute_dft(p, in, out);
        benchmark::DoNotOptimize(out);
    }
    fftw_destroy_plan(p);
    fftw_free(in);
    fftw_free(out);
    flops(st, n, true);
}
void BM_fftw_real_estimate(benchmark::State& st) { fftw_real_run(st, FFTW_ESTIMATE); }
void BM_fftw_real_measure(benchmark::State& st) { fftw_real_run(st, FFTW_MEASURE); }
void BM_fftw_complex_estimate(benchmark::State& st) { fftw_complex_run(st, FFTW_ESTIMATE); }
void BM_fftw_complex_measure(benchmark::State& st) { fftw_complex_run(st, FFTW_MEASURE); }

// ---- the bandwidth limit: read and write every element once ---------------------

void BM_stream_real(benchmark::State& st) {
    const long n = st.range(0);
    std::vector<double> x = fill(n, 0.7), w(static_cast<std::size_t>(n));
    for (auto _ : st) {
        std::memcpy(w.data(), x.data(), n * sizeof(double));
        std::memcpy(x.data(), w.data(), n * sizeof(double));
        benchmark::DoNotOptimize(x.data());
    }
}

// ---- convolution: ours (one and all threads) against three FFTW transforms and a
// product loop ----------------------------------------------------------------------

void BM_c06fkf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0)), threads = static_cast<int>(st.range(1));
    const int before = omp_get_max_threads();
    omp_set_num_threads(threads > 0 ? threads : omp_get_num_procs());
    std::vector<double> x = fill(n, 0.7), y = fill(n, 1.1), w(static_cast<std::size_t>(n));
    char eb[200];
    int ie;
    const int job = 1;
    for (auto _ : st) {
        c06fkfn_(&job, x.data(), y.data(), &n, w.data(), eb, &ie, 200);
        benchmark::DoNotOptimize(x.data());
    }
    omp_set_num_threads(before);
}
void BM_fftw_convolution(benchmark::State& st) {
    const long n = st.range(0);
    double *a = fftw_alloc_real(n), *b = fftw_alloc_real(n), *fa = fftw_alloc_real(n), *fb = fftw_alloc_real(n);
    fftw_plan fwd = fftw_plan_r2r_1d(static_cast<int>(n), a, fa, FFTW_R2HC, FFTW_MEASURE);
    fftw_plan bwd = fftw_plan_r2r_1d(static_cast<int>(n), fa, a, FFTW_HC2R, FFTW_MEASURE);
    const std::vector<double> x = fill(n, 0.7), y = fill(n, 1.1);
    std::memcpy(a, x.data(), n * sizeof(double));
    std::memcpy(b, y.data(), n * sizeof(double));
    for (auto _ : st) {
        fftw_execute_r2r(fwd, a, fa);
        fftw_execute_r2r(fwd, b, fb);
        for (long k = 1; k < (n + 1) / 2; ++k) {
            const double ar = fa[k], ai = fa[n - k], br = fb[k], bi = fb[n - k];
            fa[k] = (ar * br - ai * bi) / n;
            fa[n - k] = (ar * bi + ai * br) / n;
        }
        fa[0] = fa[0] * fb[0] / n;
        if (n % 2 == 0) fa[n / 2] = fa[n / 2] * fb[n / 2] / n;
        fftw_execute_r2r(bwd, fa, a);
        benchmark::DoNotOptimize(a);
    }
    fftw_destroy_plan(fwd);
    fftw_destroy_plan(bwd);
    fftw_free(a);
    fftw_free(b);
    fftw_free(fa);
    fftw_free(fb);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (long n : kSizes) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}
void conv_sizes(benchmark::internal::Benchmark* b) {
    for (long n : {65536L, 1L << 20, 30030L})
        for (long t : {1L, 0L}) b->Args({n, t});
    b->Unit(benchmark::kMicrosecond);
}
void conv_sizes_fftw(benchmark::internal::Benchmark* b) {
    for (long n : {65536L, 1L << 20, 30030L}) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_c06faf)->Apply(sizes);
BENCHMARK(BM_c06eaf)->Apply(sizes);
BENCHMARK(BM_gsl_real)->Apply(sizes);
BENCHMARK(BM_fftw_real_estimate)->Apply(sizes);
BENCHMARK(BM_fftw_real_measure)->Apply(sizes);
BENCHMARK(BM_c06fcf)->Apply(sizes);
BENCHMARK(BM_c06ecf)->Apply(sizes);
BENCHMARK(BM_gsl_complex)->Apply(sizes);
BENCHMARK(BM_fftw_complex_estimate)->Apply(sizes);
BENCHMARK(BM_fftw_complex_measure)->Apply(sizes);
BENCHMARK(BM_stream_real)->Apply(sizes);
BENCHMARK(BM_c06fkf)->Apply(conv_sizes);
BENCHMARK(BM_fftw_convolution)->Apply(conv_sizes_fftw);

}  // namespace
