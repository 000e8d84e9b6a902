// Quasi-random points: g05ymf delivering 10^6 Sobol-type points (Joe-Kuo set)
// in 10, 100 and 1000 dimensions, in chunks of 2^14 points so the buffer stays
// in memory: point per column (RCORD = 1, serial) and point per row (RCORD = 2)
// on one thread and on all threads. Items are points. The peer, SciPy's
// unscrambled Sobol generator, is timed by g05_quasi_ratios.py.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "qorvex/g05_quasi.h"
#include "qorvex/services.h"

namespace {

constexpr int kPoints = 1000000;
constexpr int kChunk = 1 << 14;

int all_threads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void sobol(benchmark::State& s, int rcord, int threads) {
    int idim = static_cast<int>(s.range(0));
    w01aatn_(&threads);
    int genid = 1, liref = 32 * idim + 7, iskip = 0, f = 0;
    std::vector<int> iref(liref);
    std::vector<double> q(static_cast<std::size_t>(idim) * kChunk);
    for (auto _ : s) {
        s.PauseTiming();
        g05ylf_(&genid, &idim, iref.data(), &liref, &iskip, &f);
        s.ResumeTiming();
        for (int done = 0; done < kPoints; done += kChunk) {
            int n = std::min(kChunk, kPoints - done);
            int ld = rcord == 1 ? idim : n;
            g05ymf_(&n, &rcord, q.data(), &ld, iref.data(), &f);
            benchmark::DoNotOptimize(q.data());
        }
    }
    s.SetItemsProcessed(s.iterations() * kPoints);
}

void BM_g05ymf_col_1t(benchmark::State& s) { sobol(s, 1, 1); }
void BM_g05ymf_row_1t(benchmark::State& s) { sobol(s, 2, 1); }
void BM_g05ymf_row_all(benchmark::State& s) { sobol(s, 2, all_threads()); }

}  // namespace

BENCHMARK(BM_g05ymf_col_1t)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_g05ymf_row_1t)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_g05ymf_row_all)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
