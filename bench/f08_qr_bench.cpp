// LQ factorisation, generation and application, the block reflector and the
// QR engines against the vendor's routines of the same algorithm, side by
// side in one process (none of these vendor routines calls a name that this
// library exports). Each case is registered as ".../ours" and ".../vendor"
// with the same arguments: {n, threads} with threads 0 for one thread and 1
// for all (QV_BENCH_THREADS, else the processors online).
//
// bench/f08_qr_ratios.py runs the program and prints ours/vendor per case.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench_common.hpp"
#include "qorvex/f08_qr.h"
#include "qorvex/services.h"
#include "qv/vendor_qr.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

using qvbench::all_threads;
using qvbench::random_matrix;

void threads_of(const benchmark::State& state) { set_threads(state.range(1) ? all_threads() : 1); }

// An n by n LQ factorisation (A and TAU), computed once per size.
struct Factored {
    int n = 0;
    std::vector<double> a, tau;
};
const Factored& factored(int n) {
    static Factored f;
    if (f.n != n) {
        f.n = n;
        f.a = random_matrix(n, n, 1);
        f.tau.assign(n, 0.0);
        std::vector<double> w(static_cast<std::size_t>(n) * 64);
        const int lw = static_cast<int>(w.size());
        int info = 0;
        qv::vendor::dgelqf(&n, &n, f.a.data(), &n, f.tau.data(), w.data(), &lw, &info);
    }
    return f;
}

void lq_factor(benchmark::State& state, bool ours) {
    const int n = static_cast<int>(state.range(0));
    threads_of(state);
    const auto a0 = random_matrix(n, n, 1);
    std::vector<double> a(a0.size()), tau(n), w(static_cast<std::size_t>(n) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), a0.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        if (ours) f08ahfn_(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
        else qv::vendor::dgelqf(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

void lq_generate(benchmark::State& state, bool ours) {
    const int n = static_cast<int>(state.range(0));
    const Factored& f = factored(n);
    threads_of(state);
    std::vector<double> a(f.a.size()), w(static_cast<std::size_t>(n) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(a.data(), f.a.data(), a.size() * sizeof(double));
        state.ResumeTiming();
        if (ours) f08ajfn_(&n, &n, &n, a.data(), &n, f.tau.data(), w.data(), &lw, &info);
        else qv::vendor::dorglq(&n, &n, &n, a.data(), &n, f.tau.data(), w.data(), &lw, &info);
        benchmark::DoNotOptimize(a.data());
    }
}

void lq_apply(benchmark::State& state, bool ours, const char* side) {
    const int n = static_cast<int>(state.range(0));
    const Factored& f = factored(n);
    threads_of(state);
    auto a = f.a;
    const auto c0 = random_matrix(n, n, 2);
    std::vector<double> c(c0.size()), w(static_cast<std::size_t>(n) * 64);
    const int lw = static_cast<int>(w.size());
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(c.data(), c0.data(), c.size() * sizeof(double));
        state.ResumeTiming();
        if (ours) f08akfn_(side, "T", &n, &n, &n, a.data(), &n, f.tau.data(), c.data(), &n, w.data(), &lw, &info, 1, 1);
        else qv::vendor::dormlq(side, "T", &n, &n, &n, a.data(), &n, f.tau.data(), c.data(), &n, w.data(), &lw, &info, 1,
                                1);
        benchmark::DoNotOptimize(c.data());
    }
}

// H C with H = I - V T Vᵀ, K = 32 reflectors of order m (QR's trailing update).
void block_apply(benchmark::State& state, bool ours) {
    const int n = static_cast<int>(state.range(0)), k = 32;
    threads_of(state);
    auto v = random_matrix(n, k, 3);
    std::vector<double> tau(k, 0.0), t(k * k), w(static_cast<std::size_t>(n) * k);
    for (int i = 0; i < k; ++i) {
        const int len = n - i, one = 1;
        f08aevn_(&len, &v[i + static_cast<std::size_t>(i) * n], &v[std::min(i + 1, n - 1) + static_cast<std::size_t>(i) * n],
                 &one, &tau[i]);
    }
    f08aexn_("F", "C", &n, &k, v.data(), &n, tau.data(), t.data(), &k, 1, 1);
    const auto c0 = random_matrix(n, n, 4);
    std::vector<double> c(c0.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(c.data(), c0.data(), c.size() * sizeof(double));
        state.ResumeTiming();
        if (ours) f08aeyn_("L", "T", "F", "C", &n, &n, &k, v.data(), &n, t.data(), &k, c.data(), &n, w.data(), &n, 1, 1, 1, 1);
        else qv::vendor::dlarfb("L", "T", "F", "C", &n, &n, &k, v.data(), &n, t.data(), &k, c.data(), &n, w.data(), &n, 1,
                                1, 1, 1);
        benchmark::DoNotOptimize(c.data());
    }
}

// The QR engines: QR factorisation, generation of Q and Qᵀ C.
void qr_engine(benchmark::State& state, bool ours, int which) {
    const int n = static_cast<int>(state.range(0));
    threads_of(state);
    const auto a0 = random_matrix(n, n, 5);
    auto a = a0;
    std::vector<double> tau(n), w(static_cast<std::size_t>(n) * 64), f = a0;
    const int lw = static_cast<int>(w.size());
    int info = 0;
    qv::vendor::dgeqrf(&n, &n, f.data(), &n, tau.data(), w.data(), &lw, &info);
    for (auto _ : state) {
        state.PauseTiming();
        a = which == 0 ? a0 : (which == 1 ? f : a0);
        state.ResumeTiming();
        if (which == 0 && ours) f08aefn_(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
        else if (which == 0) qv::vendor::dgeqrf(&n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
        else if (which == 1 && ours) f08affn_(&n, &n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
        else if (which == 1) qv::vendor::dorgqr(&n, &n, &n, a.data(), &n, tau.data(), w.data(), &lw, &info);
        else if (ours)
            f08agfn_("L", "T", &n, &n, &n, f.data(), &n, tau.data(), a.data(), &n, w.data(), &lw, &info, 1, 1);
        else qv::vendor::dormqr("L", "T", &n, &n, &n, f.data(), &n, tau.data(), a.data(), &n, w.data(), &lw, &info, 1, 1);
        benchmark::DoNotOptimize(a.data());
    }
}

// Ours and the vendor's registered next to each other for every {n, threads}.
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
                    ->MinTime(0.2);
}

const int kRegistered = [] {
    pair("gelqf", lq_factor, {1000, 2000, 4000});
    pair("orglq", lq_generate, {1000, 2000, 4000});
    pair("ormlq_L", [](benchmark::State& s, bool o) { lq_apply(s, o, "L"); }, {1000, 2000, 4000});
    pair("ormlq_R", [](benchmark::State& s, bool o) { lq_apply(s, o, "R"); }, {1000, 2000, 4000});
    pair("larfb", block_apply, {4000});
    pair("geqrf", [](benchmark::State& s, bool o) { qr_engine(s, o, 0); }, {1000});
    pair("orgqr", [](benchmark::State& s, bool o) { qr_engine(s, o, 1); }, {1000});
    pair("ormqr", [](benchmark::State& s, bool o) { qr_engine(s, o, 2); }, {1000});
    return 0;
}();

}  // namespace
