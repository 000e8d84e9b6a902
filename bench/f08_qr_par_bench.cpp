// The threaded QR family against the vendor's routines of the same
// operation, side by side in one process (none of these vendor routines calls
// a name that this library exports): the multiplication by Q (real and
// complex; SIDE 'L' with both transpositions and SIDE 'R'), the generation of
// Q and the parallel QR factorisation. Each case is registered as
// ".../ours" and ".../vendor" with the same arguments {n, threads}: threads 0
// for one thread, 1 for all (QV_BENCH_THREADS, else the processors online).
//
// The parallel factorisation takes its workspace from the caller: here the
// update areas have LDW = 112 (the widest real panel) and chunks of
// NBC = 32 columns (QV_BENCH_NBC sets another width), with WORK of
// NTHR x NBC x LDW elements.
//
// bench/f08_qr_par_ratios.py runs the program and prints vendor/ours per case.
#include <benchmark/benchmark.h>

#include <complex>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_common.hpp"
#include "qorvex/f08_qr_par.h"
#include "qorvex/services.h"
#include "qv/vendor_qr.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

using cplx = std::complex<double>;
using qvbench::all_threads;

constexpr int kLdw = 112, kNbc = 32;

int threads_of(const benchmark::State& state) {
    int t = state.range(1) ? all_threads() : 1;
    openblas_set_num_threads(t);
    w01aatn_(&t);
    return t;
}

template <class T> std::vector<T> random_of(int m, int n, unsigned seed) {
    const auto re = qvbench::random_matrix(m, n, seed);
    if constexpr (std::is_same_v<T, double>) {
        return re;
    } else {
        const auto im = qvbench::random_matrix(m, n, seed + 1000);
        std::vector<T> z(re.size());
        for (std::size_t i = 0; i < z.size(); ++i) z[i] = T(re[i], im[i]);
        return z;
    }
}

// An n by n QR factorisation (A and TAU) by the vendor, once per size and type.
template <class T> struct Factored {
    int n = 0;
    std::vector<T> a, tau;
};
template <class T> const Factored<T>& factored(int n) {
    static Factored<T> f;
    if (f.n != n) {
        f.n = n;
        f.a = random_of<T>(n, n, 1);
        f.tau.assign(n, T(0));
        std::vector<T> w(static_cast<std::size_t>(n) * 64);
        const int lw = static_cast<int>(w.size());
        int info = 0;
        if constexpr (std::is_same_v<T, double>) qv::vendor::dgeqrf(&n, &n, f.a.data(), &n, f.tau.data(), w.data(), &lw, &info);
        else qv::vendor::zgeqrf(&n, &n, f.a.data(), &n, f.tau.data(), w.data(), &lw, &info);
    }
    return f;
}

template <class T> void multiply(benchmark::State& state, bool ours, char side, char trans) {
    const int n = static_cast<int>(state.range(0));
    Factored<T> f = factored<T>(n);
    threads_of(state);
    const auto c0 = random_of<T>(n, n, 2);
    std::vector<T> c(c0.size()), w(static_cast<std::size_t>(n) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(c.data(), c0.data(), c.size() * sizeof(T));
        state.ResumeTiming();
        if constexpr (std::is_same_v<T, double>) {
            if (ours) f08aggn_(&side, &trans, &n, &n, &n, f.a.data(), &n, f.tau.data(), c.data(), &n, w.data(), &lw, &info, 1, 1);
            else qv::vendor::dormqr(&side, &trans, &n, &n, &n, f.a.data(), &n, f.tau.data(), c.data(), &n, w.data(), &lw, &info, 1, 1);
        } else {
            if (ours) f08augn_(&side, &trans, &n, &n, &n, f.a.data(), &n, f.tau.data(), c.data(), &n, w.data(), &lw, &info, 1, 1);
            else qv::vendor::zunmqr(&side, &trans, &n, &n, &n, f.a.data(), &n, f.tau.data(), c.data(), &n, w.data(), &lw, &info, 1, 1);
        }
        benchmark::DoNotOptimize(c.data());
    }
}

void generate(benchmark::State& state, bool ours) {
    const int n = static_cast<int>(state.range(0));
    const Factored<double>& f = factored<double>(n);
    threads_of(state);
    std::vector<double> a(f.a.size()), w(static_cast<std::size_t>(n) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), f.a.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        if (ours) f08afgn_(&n, &n, &n, a.data(), &n, f.tau.data(), w.data(), &lw, &info);
        else qv::vendor::dorgqr(&n, &n, &n, a.data(), &n, f.tau.data(), w.data(), &lw, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

void factorise(benchmark::State& state, bool ours) {
    const int n = static_cast<int>(state.range(0));
    const int nthr = threads_of(state);
    const auto a0 = qvbench::random_matrix(n, n, 5);
    std::vector<double> a(a0.size()), tau(n), w(static_cast<std::size_t>(n) * 64);
    const int lw = static_cast<int>(w.size());
    const char* e = std::getenv("QV_BENCH_NBC");
    const int ldts = 128 * 128, wsel = 0, ldw = kLdw, nbc = e ? std::atoi(e) : kNbc;
    std::vector<double> work(static_cast<std::size_t>(nthr) * nbc * kLdw + n), t(2 * ldts), rsave(ldts),
        w2(128 * 128);
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), a0.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        if (ours)
            f08aegn_(&n, &n, a.data(), &n, tau.data(), work.data(), &lw, &info, &nthr, &ldw, &nbc, t.data(), &ldts,
                     rsave.data(), &ldts, w2.data(), &lw, &wsel);
        else qv::vendor::dgeqrf(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

template <class F>
void pair(const std::string& name, F f, std::initializer_list<int> ns) {
    for (int n : ns)
        for (int t : {0, 1})
            for (bool ours : {true, false})
                benchmark::RegisterBenchmark((name + (ours ? "/ours" : "/vendor")).c_str(),
                                             [f, ours](benchmark::State& s) { f(s, ours); })
                    ->Args({n, t})
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.1);
}

const int kRegistered = [] {
    const auto sizes = {1000, 2000, 4000};
    pair("ormqr_LN", [](benchmark::State& s, bool o) { multiply<double>(s, o, 'L', 'N'); }, sizes);
    pair("ormqr_LT", [](benchmark::State& s, bool o) { multiply<double>(s, o, 'L', 'T'); }, sizes);
    pair("ormqr_RN", [](benchmark::State& s, bool o) { multiply<double>(s, o, 'R', 'N'); }, sizes);
    pair("unmqr_LN", [](benchmark::State& s, bool o) { multiply<cplx>(s, o, 'L', 'N'); }, sizes);
    pair("unmqr_LC", [](benchmark::State& s, bool o) { multiply<cplx>(s, o, 'L', 'C'); }, sizes);
    pair("unmqr_RN", [](benchmark::State& s, bool o) { multiply<cplx>(s, o, 'R', 'N'); }, sizes);
    pair("orgqr", generate, sizes);
    pair("geqrf", factorise, sizes);
    return 0;
}();

}  // namespace
