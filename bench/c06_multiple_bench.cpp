// Multiple-sequence, two- and three-dimensional, sine, cosine and
// quarter-wave transforms side by side with FFTW's many-transform,
// multidimensional and r2r plans (ESTIMATE and MEASURE), on a pinned team:
// w01aatn for this library, fftw_plan_with_nthreads for FFTW. Arguments:
// (M, N, threads); the 3-D cases (N1, N2 = N3 ... see each).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "qorvex/c06_multi.h"
#include "qorvex/services.h"

namespace {

std::vector<double> fill(std::size_t n, double seed) {
    std::vector<double> v(n);
    for (std::size_t j = 0; j < n; ++j) v[j] = std::sin(seed * static_cast<double>(j) + 0.25) * 0.5;
    return v;
}

void pin(int t) {
    w01aatn_(&t);
    fftw_plan_with_nthreads(t);
}

struct FftwInit {
    FftwInit() { fftw_init_threads(); }
} fftw_init;

enum class Kind { Real, Herm, Cplx };

// ---- this library: the engines with INIT 'S' after one 'I'.
template <Kind K>
void BM_ours(benchmark::State& st) {
    const int m = static_cast<int>(st.range(0)), n = static_cast<int>(st.range(1));
    pin(static_cast<int>(st.range(2)));
    const std::size_t mn = static_cast<std::size_t>(m) * n;
    std::vector<double> x = fill(mn, 0.7), y = fill(mn, 1.3), w(2 * mn), trig(2 * static_cast<std::size_t>(n));
    char eb[200];
    int ie = 0;
    int ifac[32], nf = 0;
    c06fpqn_(&m, &n, "I", trig.data(), ifac, &nf, &ie, 1);
    for (auto _ : st) {
        if constexpr (K == Kind::Real) c06fpfn_(&m, &n, x.data(), "S", trig.data(), w.data(), eb, &ie, 1, 200);
        if constexpr (K == Kind::Herm) c06fqfn_(&m, &n, x.data(), "S", trig.data(), w.data(), eb, &ie, 1, 200);
        if constexpr (K == Kind::Cplx)
            c06frfn_(&m, &n, x.data(), y.data(), "S", trig.data(), w.data(), eb, &ie, 1, 200);
        benchmark::DoNotOptimize(x.data());
    }
}

// ---- FFTW: the same layout (stride M, distance 1).
template <Kind K>
void BM_fftw(benchmark::State& st) {
    const int m = static_cast<int>(st.range(0)), n = static_cast<int>(st.range(1));
    pin(static_cast<int>(st.range(2)));
    const unsigned flags = st.range(3) ? FFTW_MEASURE : FFTW_ESTIMATE;
    const std::size_t mn = static_cast<std::size_t>(m) * n;
    fftw_plan p;
    double* a = fftw_alloc_real(2 * mn);
    if constexpr (K == Kind::Cplx) {
        auto* c = reinterpret_cast<fftw_complex*>(a);
        p = fftw_plan_many_dft(1, &n, m, c, nullptr, m, 1, c, nullptr, m, 1, FFTW_FORWARD, flags);
    } else {
        const fftw_r2r_kind kind = K == Kind::Real ? FFTW_R2HC : FFTW_HC2R;
        p = fftw_plan_many_r2r(1, &n, m, a, nullptr, m, 1, a, nullptr, m, 1, &kind, flags);
    }
    const std::vector<double> v = fill(2 * mn, 0.7);
    std::memcpy(a, v.data(), 2 * mn * sizeof(double));
    for (auto _ : st) {
        fftw_execute(p);
        benchmark::DoNotOptimize(a);
    }
    fftw_destroy_plan(p);
    fftw_free(a);
}

void many_args(benchmark::internal::Benchmark* b, bool peer) {
    for (auto [m, n] : {std::pair{1024, 1024}, std::pair{64, 65536}})
        for (int t : {1, 32}) {
            if (!peer) b->Args({m, n, t});
            else
                for (int measure : {0, 1}) b->Args({m, n, t, measure});
        }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
void ours_args(benchmark::internal::Benchmark* b) { many_args(b, false); }
void peer_args(benchmark::internal::Benchmark* b) { many_args(b, true); }

BENCHMARK(BM_ours<Kind::Real>)->Apply(ours_args);
BENCHMARK(BM_fftw<Kind::Real>)->Apply(peer_args);
BENCHMARK(BM_ours<Kind::Herm>)->Apply(ours_args);
BENCHMARK(BM_fftw<Kind::Herm>)->Apply(peer_args);
BENCHMARK(BM_ours<Kind::Cplx>)->Apply(ours_args);
BENCHMARK(BM_fftw<Kind::Cplx>)->Apply(peer_args);

// ---- two and three dimensions: (N1, N2, N3, threads[, measure]); N3 = 1 is 2-D.
void BM_ours_dims(benchmark::State& st) {
    const int n1 = static_cast<int>(st.range(0)), n2 = static_cast<int>(st.range(1)), n3 = static_cast<int>(st.range(2));
    pin(static_cast<int>(st.range(3)));
    const std::size_t all = static_cast<std::size_t>(n1) * n2 * n3;
    std::vector<double> x = fill(all, 0.7), y = fill(all, 1.3), w(2 * all);
    std::vector<double> t1(2 * n1), t2(2 * n2), t3(2 * n3);
    char eb[200];
    int ie = 0;
    if (n3 == 1) c06fufn_(&n1, &n2, x.data(), y.data(), "I", t1.data(), t2.data(), w.data(), eb, &ie, 1, 200);
    else c06fxfn_(&n1, &n2, &n3, x.data(), y.data(), "I", t1.data(), t2.data(), t3.data(), w.data(), eb, &ie, 1, 200);
    for (auto _ : st) {
        if (n3 == 1) c06fufn_(&n1, &n2, x.data(), y.data(), "S", t1.data(), t2.data(), w.data(), eb, &ie, 1, 200);
        else
            c06fxfn_(&n1, &n2, &n3, x.data(), y.data(), "S", t1.data(), t2.data(), t3.data(), w.data(), eb, &ie, 1,
                     200);
        benchmark::DoNotOptimize(x.data());
    }
}
void BM_fftw_dims(benchmark::State& st) {
    const int n1 = static_cast<int>(st.range(0)), n2 = static_cast<int>(st.range(1)), n3 = static_cast<int>(st.range(2));
    pin(static_cast<int>(st.range(3)));
    const unsigned flags = st.range(4) ? FFTW_MEASURE : FFTW_ESTIMATE;
    const std::size_t all = static_cast<std::size_t>(n1) * n2 * n3;
    auto* c = fftw_alloc_complex(all);
    // Column-major N1 x N2 (x N3): FFTW's row-major dimensions reversed.
    fftw_plan p = n3 == 1 ? fftw_plan_dft_2d(n2, n1, c, c, FFTW_FORWARD, flags)
                          : fftw_plan_dft_3d(n3, n2, n1, c, c, FFTW_FORWARD, flags);
    const std::vector<double> v = fill(2 * all, 0.7);
    std::memcpy(c, v.data(), 2 * all * sizeof(double));
    for (auto _ : st) {
        fftw_execute(p);
        benchmark::DoNotOptimize(c);
    }
    fftw_destroy_plan(p);
    fftw_free(c);
}
void dims_args(benchmark::internal::Benchmark* b, bool peer) {
    for (auto [a, c, d] : {std::tuple{2048, 2048, 1}, std::tuple{4096, 1000, 1}, std::tuple{256, 256, 256}})
        for (int t : {1, 32}) {
            if (!peer) b->Args({a, c, d, t});
            else
                for (int measure : {0, 1}) b->Args({a, c, d, t, measure});
        }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_ours_dims)->Apply([](benchmark::internal::Benchmark* b) { dims_args(b, false); });
BENCHMARK(BM_fftw_dims)->Apply([](benchmark::internal::Benchmark* b) { dims_args(b, true); });

// ---- sine, cosine, quarter-wave at M = N = 1024: (which, threads[, measure]).
// which: 0 sine (RODFT00 on N-1), 1 cosine (REDFT00 on N+1), 2 quarter sine
// forward (RODFT01), 3 quarter cosine forward (REDFT01).
void BM_ours_trig(benchmark::State& st) {
    const int m = 1024, n = 1024, which = static_cast<int>(st.range(0));
    pin(static_cast<int>(st.range(1)));
    const std::size_t cols = which == 1 ? n + 1 : n;
    std::vector<double> x = fill(m * cols, 0.7), w(static_cast<std::size_t>(m) * n), trig(2 * n);
    char eb[200];
    int ie = 0;
    int ifac[32], nf = 0, one = 1;
    c06fpqn_(&one, &n, "I", trig.data(), ifac, &nf, &ie, 1);
    for (auto _ : st) {
        switch (which) {
            case 0: c06hafn_(&m, &n, x.data(), "S", trig.data(), w.data(), eb, &ie, 1, 200); break;
            case 1: c06hbfn_(&m, &n, x.data(), "S", trig.data(), w.data(), eb, &ie, 1, 200); break;
            case 2: c06hcfn_("F", &m, &n, x.data(), "S", trig.data(), w.data(), eb, &ie, 1, 1, 200); break;
            default: c06hdfn_("F", &m, &n, x.data(), "S", trig.data(), w.data(), eb, &ie, 1, 1, 200); break;
        }
        benchmark::DoNotOptimize(x.data());
    }
}
void BM_fftw_trig(benchmark::State& st) {
    const int m = 1024, which = static_cast<int>(st.range(0));
    pin(static_cast<int>(st.range(1)));
    const unsigned flags = st.range(2) ? FFTW_MEASURE : FFTW_ESTIMATE;
    const int len = which == 0 ? 1023 : which == 1 ? 1025 : 1024;
    const fftw_r2r_kind kinds[] = {FFTW_RODFT00, FFTW_REDFT00, FFTW_RODFT01, FFTW_REDFT01};
    double* a = fftw_alloc_real(static_cast<std::size_t>(m) * len);
    fftw_plan p = fftw_plan_many_r2r(1, &len, m, a, nullptr, m, 1, a, nullptr, m, 1, &kinds[which], flags);
    const std::vector<double> v = fill(static_cast<std::size_t>(m) * len, 0.7);
    std::memcpy(a, v.data(), v.size() * sizeof(double));
    for (auto _ : st) {
        fftw_execute(p);
        benchmark::DoNotOptimize(a);
    }
    fftw_destroy_plan(p);
    fftw_free(a);
}
BENCHMARK(BM_ours_trig)->ArgsProduct({{0, 1, 2, 3}, {1, 32}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_fftw_trig)->ArgsProduct({{0, 1, 2, 3}, {1, 32}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
