// The band and tridiagonal timings shared by the library's benchmark and its
// vendor anchor program: the same matrices, sizes and names, so the two
// processes' results pair up by benchmark name. Each program supplies the
// routines; everything runs on one thread (the ratios script sets it).
#pragma once
#include <benchmark/benchmark.h>

#include <ctime>
#include <random>
#include <vector>

namespace band_bench {

inline std::vector<double> random_vector(std::size_t len, unsigned seed, double shift = 0.0) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(len);
    for (double& x : v) x = u(rng) + shift;
    return v;
}

// A band matrix with kl sub- and ku superdiagonals in factored band storage
// (kl rows on top for the fill-in), diagonal weight `diag` added.
inline std::vector<double> band_matrix(int n, int kl, int ku, double diag) {
    const int ld = 2 * kl + ku + 1;
    std::vector<double> ab(static_cast<std::size_t>(ld) * n, 0.0);
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int j = 0; j < n; ++j)
        for (int i = j - ku < 0 ? 0 : j - ku; i <= j + kl && i < n; ++i)
            ab[kl + ku + i - j + static_cast<std::size_t>(j) * ld] = u(rng) + (i == j ? diag : 0.0);
    return ab;
}

// Seconds of CPU time of the calling thread: every run is single-threaded,
// and on a shared machine the wall clock also counts the time the thread
// waits for a core.
inline double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Times `call` after `setup` (not timed) in thread CPU time, reported as the
// manual time of each iteration.
template <class Setup, class Call>
void timed(benchmark::State& state, Setup setup, Call call) {
    for (auto _ : state) {
        setup();
        const double t0 = thread_seconds();
        call();
        state.SetIterationTime(thread_seconds() - t0);
    }
}

// The band expert driver: FACT, TRANS, N, KL, KU, NRHS, AB, LDAB, AFB, LDAFB,
// IPIV, EQUED, R, C, B, LDB, X, LDX, RCOND, FERR, BERR, WORK, IWORK, INFO.
using Gbsvx = void (*)(const char*, const char*, const int*, const int*, const int*, const int*, double*, const int*,
                       double*, const int*, int*, char*, double*, double*, double*, const int*, double*, const int*,
                       double*, double*, double*, double*, int*, int*);
using Gttrf = void (*)(const int*, double*, double*, double*, double*, int*, int*);
using Gttrs = void (*)(const char*, const int*, const int*, const double*, const double*, const double*,
                       const double*, const int*, double*, const int*, int*);
using Gtsv = void (*)(const int*, const int*, double*, double*, double*, double*, const int*, int*);
using Gtsvx = void (*)(const char*, const char*, const int*, const int*, const double*, const double*, const double*,
                       double*, double*, double*, double*, int*, const double*, const int*, double*, const int*,
                       double*, double*, double*, double*, int*, int*);

struct Routines {
    Gbsvx gbsvx;
    Gttrf gttrf;
    Gttrs gttrs;
    Gtsv gtsv;
    Gtsvx gtsvx;
};

constexpr int kBandN = 20000, kBandKl = 50, kBandKu = 50, kBandNrhs = 32, kTriN = 1000000;

inline void run_gbsvx(benchmark::State& state, Gbsvx f) {
    const int n = kBandN, kl = kBandKl, ku = kBandKu, nrhs = kBandNrhs, ldab = kl + ku + 1, ldafb = 2 * kl + ku + 1;
    const auto full = band_matrix(n, kl, ku, 4.0);
    std::vector<double> ab0(static_cast<std::size_t>(ldab) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < ldab; ++i) ab0[i + static_cast<std::size_t>(j) * ldab] = full[kl + i + static_cast<std::size_t>(j) * ldafb];
    const auto b0 = random_vector(static_cast<std::size_t>(n) * nrhs, 3);
    std::vector<double> ab, afb(full.size()), b, x(b0.size()), r(n), c(n), ferr(nrhs), berr(nrhs), work(3 * n);
    std::vector<int> ipiv(n), iwork(n);
    char equed = 'N';
    double rcond = 0;
    int info = 0;
    timed(state, [&] { ab = ab0; b = b0; },
          [&] {
              f("N", "N", &n, &kl, &ku, &nrhs, ab.data(), &ldab, afb.data(), &ldafb, ipiv.data(), &equed, r.data(),
                c.data(), b.data(), &n, x.data(), &n, &rcond, ferr.data(), berr.data(), work.data(), iwork.data(),
                &info);
          });
}

struct TriData {
    int n;
    std::vector<double> dl, d, du;
    explicit TriData(int n_) : n(n_), dl(random_vector(n - 1, 5)), d(random_vector(n, 6, 0.5)), du(random_vector(n - 1, 7)) {}
};

inline void run_gttrf(benchmark::State& state, Gttrf f) {
    const TriData a(kTriN);
    std::vector<double> dl, d, du, du2(a.n);
    std::vector<int> ipiv(a.n);
    int info = 0;
    timed(state, [&] { dl = a.dl; d = a.d; du = a.du; },
          [&] { f(&a.n, dl.data(), d.data(), du.data(), du2.data(), ipiv.data(), &info); });
}

inline void run_gttrs(benchmark::State& state, Routines r) {
    const int nrhs = static_cast<int>(state.range(0));
    const TriData a(kTriN);
    std::vector<double> dl = a.dl, d = a.d, du = a.du, du2(a.n);
    std::vector<int> ipiv(a.n);
    int info = 0;
    r.gttrf(&a.n, dl.data(), d.data(), du.data(), du2.data(), ipiv.data(), &info);
    const auto b0 = random_vector(static_cast<std::size_t>(a.n) * nrhs, 8);
    std::vector<double> b;
    timed(state, [&] { b = b0; },
          [&] { r.gttrs("N", &a.n, &nrhs, dl.data(), d.data(), du.data(), du2.data(), ipiv.data(), b.data(), &a.n, &info); });
}

inline void run_gtsv(benchmark::State& state, Gtsv f) {
    const int nrhs = static_cast<int>(state.range(0));
    const TriData a(kTriN);
    const auto b0 = random_vector(static_cast<std::size_t>(a.n) * nrhs, 8);
    std::vector<double> dl, d, du, b;
    int info = 0;
    timed(state, [&] { dl = a.dl; d = a.d; du = a.du; b = b0; },
          [&] { f(&a.n, &nrhs, dl.data(), d.data(), du.data(), b.data(), &a.n, &info); });
}

inline void run_gtsvx(benchmark::State& state, Gtsvx f) {
    const int nrhs = static_cast<int>(state.range(0));
    const TriData a(kTriN);
    const auto b = random_vector(static_cast<std::size_t>(a.n) * nrhs, 8);
    std::vector<double> dlf(a.n), df(a.n), duf(a.n), du2(a.n), x(b.size()), ferr(nrhs), berr(nrhs), work(3 * a.n);
    std::vector<int> ipiv(a.n), iwork(a.n);
    double rcond = 0;
    int info = 0;
    timed(state, [] {},
          [&] {
              f("N", "N", &a.n, &nrhs, a.dl.data(), a.d.data(), a.du.data(), dlf.data(), df.data(), duf.data(),
                du2.data(), ipiv.data(), b.data(), &a.n, x.data(), &a.n, &rcond, ferr.data(), berr.data(),
                work.data(), iwork.data(), &info);
          });
}

// Registers the cases of the library's own algorithms under fixed names.
inline void register_own(Routines r) {
    benchmark::RegisterBenchmark("gbsvx_n20000_kl50_nrhs32", run_gbsvx, r.gbsvx)
        ->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("gttrf_n1e6", run_gttrf, r.gttrf)
        ->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (int nrhs : {1, 32}) {
        benchmark::RegisterBenchmark("gttrs_n1e6", run_gttrs, r)->Arg(nrhs)
            ->Iterations(nrhs == 1 ? 10 : 3)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("gtsv_n1e6", run_gtsv, r.gtsv)->Arg(nrhs)
            ->Iterations(nrhs == 1 ? 10 : 3)->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("gtsvx_n1e6", run_gtsvx, r.gtsvx)->Arg(nrhs)
            ->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
}

}  // namespace band_bench
