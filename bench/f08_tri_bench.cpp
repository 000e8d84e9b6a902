// Tridiagonal eigensolvers against the vendor's routines, side by side in one
// process (none of these vendor routines calls a name this library exports):
// the root-free QL/QR engine against dsterf, the tail-call engines against
// direct vendor calls, and the own bisection on one thread and on all
// threads. Each pair is registered as ".../ours" and ".../vendor" with
// {n, threads}, threads 0 for one thread and 1 for all (QV_BENCH_THREADS,
// else the processors online); the bisection as "jltn/one" and "jltn/all"
// (and "jltn/all_nb8" with the parallel count switched on).
//
// bench/f08_tri_ratios.py runs the program and prints the ratios.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench_common.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f08_tri.h"
#include "qorvex/services.h"
#include "qv/vendor_trid.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}
void threads_of(const benchmark::State& state) { set_threads(state.range(1) ? qvbench::all_threads() : 1); }

struct Tri {
    std::vector<double> d, e;
};
Tri random_tri(int n, unsigned seed) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Tri t{std::vector<double>(n), std::vector<double>(n)};
    for (double& x : t.d) x = u(g);
    for (double& x : t.e) x = u(g);
    t.e[n - 1] = 0.0;
    return t;
}

void sterf(benchmark::State& state, bool ours) {
    const int n = static_cast<int>(state.range(0));
    threads_of(state);
    const Tri t = random_tri(n, 1);
    std::vector<double> d, e;
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d = t.d, e = t.e;
        state.ResumeTiming();
        if (ours) f08jffn_(&n, d.data(), e.data(), &info);
        else qv::vendor::dsterf(&n, d.data(), e.data(), &info);
        benchmark::DoNotOptimize(d.data());
    }
}

// own = true: the library's own serial engine instead of the tail call.
void steqr(benchmark::State& state, bool ours, bool own = false) {
    const int n = static_cast<int>(state.range(0));
    threads_of(state);
    const Tri t = random_tri(n, 2);
    std::vector<double> d, e, z(static_cast<std::size_t>(n) * n), w(2 * n);
    int info = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d = t.d, e = t.e;
        state.ResumeTiming();
        if (ours && own) f08jeyn_("I", &n, d.data(), e.data(), z.data(), &n, w.data(), &info, 1);
        else if (ours) f08jefn_("I", &n, d.data(), e.data(), z.data(), &n, w.data(), &info, 1);
        else qv::vendor::dsteqr("I", &n, d.data(), e.data(), z.data(), &n, w.data(), &info, 1);
        benchmark::DoNotOptimize(z.data());
    }
}

// Bisection for all eigenvalues by block, then their vectors.
void stebz_stein(benchmark::State& state, bool ours, bool vectors) {
    const int n = static_cast<int>(state.range(0));
    threads_of(state);
    const Tri t = random_tri(n, 3);
    const double vl = 0, vu = 0, abstol = 0;
    const int il = 0, iu = 0;
    int m = 0, ns = 0, info = 0;
    std::vector<double> w(n), work(5 * n), z;
    std::vector<int> ib(n), is(n), iw(3 * n), fail(n);
    qv::vendor::dstebz("A", "B", &n, &vl, &vu, &il, &iu, &abstol, t.d.data(), t.e.data(), &m, &ns, w.data(), ib.data(),
                       is.data(), work.data(), iw.data(), &info, 1, 1);
    if (vectors) z.resize(static_cast<std::size_t>(n) * m);
    for (auto _ : state) {
        if (!vectors && ours)
            f08jjfn_("A", "B", &n, &vl, &vu, &il, &iu, &abstol, t.d.data(), t.e.data(), &m, &ns, w.data(), ib.data(),
                     is.data(), work.data(), iw.data(), &info, 1, 1);
        else if (!vectors)
            qv::vendor::dstebz("A", "B", &n, &vl, &vu, &il, &iu, &abstol, t.d.data(), t.e.data(), &m, &ns, w.data(),
                               ib.data(), is.data(), work.data(), iw.data(), &info, 1, 1);
        else if (ours)
            f08jkfn_(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), z.data(), &n, work.data(),
                     iw.data(), fail.data(), &info);
        else
            qv::vendor::dstein(&n, t.d.data(), t.e.data(), &m, w.data(), ib.data(), is.data(), z.data(), &n,
                               work.data(), iw.data(), fail.data(), &info);
        benchmark::DoNotOptimize(w.data());
    }
}

// The own bisection, RANGE 'I', the 10% of the spectrum from the middle.
void jltn(benchmark::State& state, int threads, int nb) {
    const int n = static_cast<int>(state.range(0));
    set_threads(threads);
    int ispec = 1, set = 1, get = 0, old = 0;
    f07zazn_(&ispec, "F08JJ", &old, &get, 5);
    f07zazn_(&ispec, "F08JJ", &nb, &set, 5);
    const Tri t = random_tri(n, 4);
    std::vector<double> gers(2 * n), e2(n), w(n), werr(n), work(4 * n);
    std::vector<int> ib(n), iw(n), iwork(3 * n);
    double emax = 0;
    for (int i = 0; i < n; ++i) {
        const double off = (i > 0 ? std::fabs(t.e[i - 1]) : 0.0) + std::fabs(t.e[i]);
        gers[2 * i] = t.d[i] - off, gers[2 * i + 1] = t.d[i] + off;
        e2[i] = t.e[i] * t.e[i], emax = std::max(emax, e2[i]);
    }
    const double pivmin = 2.2250738585072014e-308 * std::max(1.0, emax), reltol = 4 * 0x1p-53, vl = 0, vu = 0;
    const int il = n / 2 - n / 20 + 1, iu = n / 2 + n / 20, nsplit = 1, isplit = n;
    int m = 0, info = 0;
    double wl, wu;
    for (auto _ : state) {
        f08jltn_("I", "B", &n, &vl, &vu, &il, &iu, gers.data(), &reltol, t.d.data(), t.e.data(), e2.data(), &pivmin,
                 &nsplit, &isplit, &m, w.data(), werr.data(), &wl, &wu, ib.data(), iw.data(), work.data(),
                 iwork.data(), &info, 1, 1);
        benchmark::DoNotOptimize(w.data());
    }
    f07zazn_(&ispec, "F08JJ", &old, &set, 5);
    if (info != 0 || m != iu - il + 1) state.SkipWithError("bisection failed");
}

template <class F>
void pair(const std::string& name, F f, std::initializer_list<int> ns) {
    for (int n : ns)
        for (bool ours : {true, false})
            benchmark::RegisterBenchmark((name + (ours ? "/ours" : "/vendor")).c_str(),
                                         [f, ours](benchmark::State& s) { f(s, ours); })
                ->Args({n, 0})
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.3);
}

const int kRegistered = [] {
    pair("sterf", sterf, {1000, 4000, 10000});
    pair("steqr", [](benchmark::State& s, bool o) { steqr(s, o); }, {1000});
    pair("steqr_own", [](benchmark::State& s, bool o) { steqr(s, o, true); }, {1000});
    pair("stebz", [](benchmark::State& s, bool o) { stebz_stein(s, o, false); }, {2000});
    pair("stein", [](benchmark::State& s, bool o) { stebz_stein(s, o, true); }, {1000});
    const auto reg = [](const char* name, int threads, int nb) {
        benchmark::RegisterBenchmark(name, [threads, nb](benchmark::State& s) { jltn(s, threads, nb); })
            ->Args({4000, 0})
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.3);
    };
    reg("jltn/one", 1, 0);
    reg("jltn/all", qvbench::all_threads(), 0);
    reg("jltn/all_nb8", qvbench::all_threads(), 8);
    return 0;
}();

}  // namespace
