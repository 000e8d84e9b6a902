// Band reductions against the vendor, timed alternately in one process (wall
// time): band to bidiagonal (VECT 'B', KL = KU = 32) on one thread and on all
// threads, band to tridiagonal (VECT 'V', KD = 64) serial on one thread and
// parallel (LBUF = N, NB and NV from the plans) on all threads. Each case
// reports the best time of ours and of the vendor and their ratio
// vendor/ours (above 1: ours faster).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <complex>
#include <cstdlib>
#include <vector>

#include "bench_common.hpp"
#include "qorvex/f08_band.h"
#include "qorvex/services.h"
#include "qv/vendor_bandred.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

using cplx = std::complex<double>;

void threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class T>
std::vector<T> values(std::size_t count, unsigned seed) {
    const auto r = qvbench::random_matrix(static_cast<int>(count), std::is_same_v<T, double> ? 1 : 2, seed);
    std::vector<T> v(count);
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<T, double>)
            v[i] = r[i];
        else
            v[i] = cplx(r[i], r[i + count]);
    }
    return v;
}

void report(benchmark::State& state, double ours, double vendor) {
    state.counters["ours_s"] = ours;
    state.counters["vendor_s"] = vendor;
    state.counters["ratio"] = vendor / ours;
}

// Band to bidiagonal, n by n, KL = KU = 32, VECT 'B', no C.
template <class T>
void bidiagonal(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), t = state.range(1) ? qvbench::all_threads() : 1;
    const int kl = 32, ku = 32, ldab = kl + ku + 1, ncc = 0, one = 1;
    threads(t);
    const auto ab0 = values<T>(static_cast<std::size_t>(ldab) * n, 7);
    std::vector<T> ab, q(static_cast<std::size_t>(n) * n), pt(q.size()), work(2 * n), c(1);
    std::vector<double> d(n), e(n), rwork(n);
    int info;
    double best[2] = {1e30, 1e30};
    for (auto _ : state) {
        for (int v = 0; v < 2; ++v) {
            ab = ab0;
            const double t0 = now();
            if constexpr (std::is_same_v<T, double>) {
                if (v)
                    qv::vendor::dgbbrd("B", &n, &n, &ncc, &kl, &ku, ab.data(), &ldab, d.data(), e.data(), q.data(),
                                       &n, pt.data(), &n, c.data(), &one, work.data(), &info, 1);
                else
                    f08lefn_("B", &n, &n, &ncc, &kl, &ku, ab.data(), &ldab, d.data(), e.data(), q.data(), &n,
                             pt.data(), &n, c.data(), &one, work.data(), &info, 1);
            } else {
                if (v)
                    qv::vendor::zgbbrd("B", &n, &n, &ncc, &kl, &ku, ab.data(), &ldab, d.data(), e.data(), q.data(),
                                       &n, pt.data(), &n, c.data(), &one, work.data(), rwork.data(), &info, 1);
                else
                    f08lsfn_("B", &n, &n, &ncc, &kl, &ku, ab.data(), &ldab, d.data(), e.data(), q.data(), &n,
                             pt.data(), &n, c.data(), &one, work.data(), rwork.data(), &info, 1);
            }
            best[v] = std::min(best[v], now() - t0);
        }
    }
    report(state, best[0], best[1]);
}

// Band to tridiagonal, VECT 'V', KD = 64: serial ours on one thread, or the
// parallel ours on all threads, against the vendor on the same threads.
template <class T>
void tridiagonal(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), par = static_cast<int>(state.range(1));
    const int t = par ? qvbench::all_threads() : 1, kd = 64, ldab = kd + 1;
    threads(t);
    auto ab0 = values<T>(static_cast<std::size_t>(ldab) * n, 9);
    std::vector<T> ab, q(static_cast<std::size_t>(n) * n), work(n);
    std::vector<double> d(n), e(n);
    std::vector<int> iwork(5 * n), irange(2 * n);
    // LBUF = N unless QV_BENCH_LBUF names a multiple of N (fewer batches).
    const char* mult = std::getenv("QV_BENCH_LBUF");
    const int lmul = mult && std::atoi(mult) > 0 ? std::atoi(mult) : 1;
    int info, lbuf = n * lmul, p1, nb, nv, unused = 0;
    std::vector<T> sbuf(static_cast<std::size_t>(lbuf));
    std::vector<double> cbuf(static_cast<std::size_t>(lbuf));
    if constexpr (std::is_same_v<T, double>)
        f08hern_(&n, &t, &unused, &p1, &nb, &nv);
    else
        f08hsrn_(&n, &t, &unused, &p1, &nb, &nv);
    double best[2] = {1e30, 1e30};
    for (auto _ : state) {
        for (int v = 0; v < 2; ++v) {
            ab = ab0;
            const double t0 = now();
            if constexpr (std::is_same_v<T, double>) {
                if (v)
                    qv::vendor::dsbtrd("V", "U", &n, &kd, ab.data(), &ldab, d.data(), e.data(), q.data(), &n,
                                       work.data(), &info, 1, 1);
                else if (par)
                    f08heun_("V", "U", &n, &kd, ab.data(), &ldab, d.data(), e.data(), q.data(), &n, work.data(), &info,
                             cbuf.data(), sbuf.data(), &lbuf, iwork.data(), &unused, irange.data(), &nb, &nv, 1, 1);
                else
                    f08hevn_("V", "U", &n, &kd, ab.data(), &ldab, d.data(), e.data(), q.data(), &n, work.data(), &info,
                             1, 1);
            } else {
                if (v)
                    qv::vendor::zhbtrd("V", "U", &n, &kd, ab.data(), &ldab, d.data(), e.data(), q.data(), &n,
                                       work.data(), &info, 1, 1);
                else if (par)
                    f08hsun_("V", "U", &n, &kd, ab.data(), &ldab, d.data(), e.data(), q.data(), &n, work.data(), &info,
                             cbuf.data(), sbuf.data(), &lbuf, iwork.data(), &unused, irange.data(), &nb, &nv, 1, 1);
                else
                    f08hsvn_("V", "U", &n, &kd, ab.data(), &ldab, d.data(), e.data(), q.data(), &n, work.data(), &info,
                             1, 1);
            }
            best[v] = std::min(best[v], now() - t0);
        }
    }
    report(state, best[0], best[1]);
}

void shapes(benchmark::internal::Benchmark* b) {
    for (int n : {2000, 4000})
        for (int all : {0, 1}) b->Args({n, all});
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(bidiagonal<double>)->Apply(shapes);
BENCHMARK(bidiagonal<cplx>)->Apply(shapes);
BENCHMARK(tridiagonal<double>)->Apply(shapes);
BENCHMARK(tridiagonal<cplx>)->Apply(shapes);

}  // namespace
