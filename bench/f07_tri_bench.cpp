// Triangular systems against the vendor. The solve and the inverse (f07tef,
// f07tjf) pair with the anchors of f07_tri_anchor, timed in a process without
// this library (the vendor's DTRTRS and DTRTRI call DTRSM by name); the thin
// engines are timed here beside the vendor routine they call, which isolates
// the cost of the entry and trace layers. f07_tri_ratios.py runs both programs
// and prints the ratios.
#include <algorithm>
#include <chrono>
#include <vector>

#include "f07_tri_cases.hpp"
#include "qorvex/f07_tri.h"
#include "qorvex/services.h"
#include "qv/vendor_tri.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

// The thread count of the library's parallel regions and of the vendor's.
void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

void solve(const char* u, const char* t, const char* d, const int* n, const int* nrhs, const double* a,
           const int* lda, double* b, const int* ldb, int* info) {
    f07tef_(u, t, d, n, nrhs, a, lda, b, ldb, info, 1, 1, 1);
}
void inverse(const char* u, const char* d, const int* n, double* a, const int* lda, int* info) {
    f07tjf_(u, d, n, a, lda, info, 1, 1);
}

// Packed and band solves and the error bounds of a full triangle: the entry
// and the vendor routine it hands the work to, timed alternately in this one
// process (one thread); the counters hold the best time of each and their
// ratio, so that a neighbour's load hits both alike.
void thin(benchmark::State& state, int which) {
    const int n = static_cast<int>(state.range(0)), nrhs = 4, kd = 16;
    set_threads(1);
    const auto full = tri_bench::triangle(n);
    std::vector<double> ap, ab(static_cast<std::size_t>(kd + 1) * n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i <= j; ++i) ap.push_back(full[i + static_cast<std::size_t>(j) * n] / n);
        for (int i = j - kd < 0 ? 0 : j - kd; i <= j; ++i)
            ab[kd + i - j + static_cast<std::size_t>(j) * (kd + 1)] = full[i + static_cast<std::size_t>(j) * n];
    }
    const auto b = tri_bench::random_matrix(n, nrhs, 4);
    std::vector<double> x(b.size()), ferr(nrhs), berr(nrhs), work(3 * n);
    std::vector<int> iwork(n);
    int info = 0;
    const int ldab = kd + 1;
    auto call = [&](bool vendor) {
        x = b;
        const auto t0 = std::chrono::steady_clock::now();
        switch (which) {
            case 0:
                vendor ? qv::vendor::dtptrs("U", "N", "N", &n, &nrhs, ap.data(), x.data(), &n, &info, 1, 1, 1)
                       : f07uef_("U", "N", "N", &n, &nrhs, ap.data(), x.data(), &n, &info, 1, 1, 1);
                break;
            case 1:
                vendor ? qv::vendor::dtbtrs("U", "N", "N", &n, &kd, &nrhs, ab.data(), &ldab, x.data(), &n, &info, 1,
                                            1, 1)
                       : f07vef_("U", "N", "N", &n, &kd, &nrhs, ab.data(), &ldab, x.data(), &n, &info, 1, 1, 1);
                break;
            default:
                vendor ? qv::vendor::dtrrfs("U", "N", "N", &n, &nrhs, full.data(), &n, b.data(), &n, b.data(), &n,
                                            ferr.data(), berr.data(), work.data(), iwork.data(), &info, 1, 1, 1)
                       : f07thf_("U", "N", "N", &n, &nrhs, full.data(), &n, b.data(), &n, b.data(), &n, ferr.data(),
                                 berr.data(), work.data(), iwork.data(), &info, 1, 1, 1);
        }
        benchmark::DoNotOptimize(x.data());
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    };
    double ours = 1e300, vendor = 1e300;
    for (auto _ : state) {
        ours = std::min(ours, call(false));
        vendor = std::min(vendor, call(true));
    }
    state.counters["ours_us"] = ours;
    state.counters["vendor_us"] = vendor;
    state.counters["ratio"] = vendor / ours;
}

const bool registered = [] {
    tri_bench::register_dense(solve, inverse, set_threads);
    const char* names[] = {"thin_packed_solve", "thin_band_solve", "thin_error_bounds"};
    for (int w = 0; w < 3; ++w)
        benchmark::RegisterBenchmark(names[w], thin, w)->Arg(1000)->Iterations(60)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
