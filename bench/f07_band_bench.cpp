// General band and tridiagonal systems against the vendor. The expert band
// driver and the tridiagonal routines (the library's own algorithms) pair with
// the anchors of f07_band_anchor, timed in a process without this library;
// the thin band engines and the simple band driver are timed here beside the
// vendor routines they hand their work to, which isolates the cost of the
// entry and trace layers. f07_band_ratios.py runs both programs and prints the
// ratios.
#include <algorithm>
#include <vector>

#include "f07_band_cases.hpp"
#include "qorvex/f07_band.h"
#include "qv/vendor_band.hpp"

namespace {

// The thin engines and the simple driver with their vendor routines, timed
// alternately in this one process (thread CPU time); the counters hold the best time of each
// and their ratio, so that a neighbour's load hits both alike.
void thin(benchmark::State& state, int which) {
    using namespace band_bench;
    const int n = kBandN, kl = kBandKl, ku = kBandKu, nrhs = kBandNrhs, ldafb = 2 * kl + ku + 1, ldab = kl + ku + 1;
    const auto ab0 = band_matrix(n, kl, ku, 4.0);
    std::vector<double> ab1(static_cast<std::size_t>(ldab) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < ldab; ++i) ab1[i + static_cast<std::size_t>(j) * ldab] = ab0[kl + i + static_cast<std::size_t>(j) * ldafb];
    const auto b0 = random_vector(static_cast<std::size_t>(n) * nrhs, 3);
    std::vector<double> afb = ab0, ab, b, x, ferr(nrhs), berr(nrhs), work(3 * n);
    std::vector<int> ipiv(n), iwork(n);
    int info = 0;
    f07bdf_(&n, &n, &kl, &ku, afb.data(), &ldafb, ipiv.data(), &info);
    x = b0;
    f07bef_("N", &n, &kl, &ku, &nrhs, afb.data(), &ldafb, ipiv.data(), x.data(), &n, &info, 1);
    const auto x0 = x;
    auto call = [&](bool vendor) {
        ab = ab0;
        b = b0;
        x = x0;
        const double t0 = band_bench::thread_seconds();
        switch (which) {
            case 0:
                vendor ? qv::vendor::dgbtrf(&n, &n, &kl, &ku, ab.data(), &ldafb, ipiv.data(), &info)
                       : f07bdf_(&n, &n, &kl, &ku, ab.data(), &ldafb, ipiv.data(), &info);
                break;
            case 1:
                vendor ? qv::vendor::dgbtrs("N", &n, &kl, &ku, &nrhs, afb.data(), &ldafb, ipiv.data(), b.data(), &n, &info, 1)
                       : f07bef_("N", &n, &kl, &ku, &nrhs, afb.data(), &ldafb, ipiv.data(), b.data(), &n, &info, 1);
                break;
            case 2:
                vendor ? qv::vendor::dgbrfs("N", &n, &kl, &ku, &nrhs, ab1.data(), &ldab, afb.data(), &ldafb, ipiv.data(),
                                            b0.data(), &n, x.data(), &n, ferr.data(), berr.data(), work.data(),
                                            iwork.data(), &info, 1)
                       : f07bhf_("N", &n, &kl, &ku, &nrhs, ab1.data(), &ldab, afb.data(), &ldafb, ipiv.data(), b0.data(),
                                 &n, x.data(), &n, ferr.data(), berr.data(), work.data(), iwork.data(), &info, 1);
                break;
            default:
                vendor ? qv::vendor::dgbsv(&n, &kl, &ku, &nrhs, ab.data(), &ldafb, ipiv.data(), b.data(), &n, &info)
                       : f07baf_(&n, &kl, &ku, &nrhs, ab.data(), &ldafb, ipiv.data(), b.data(), &n, &info);
        }
        benchmark::DoNotOptimize(b.data());
        return 1e6 * (band_bench::thread_seconds() - t0);
    };
    double ours = 1e300, vendor = 1e300;
    bool ours_first = true;  // alternating, so that neither gains from going second
    for (auto _ : state) {
        if (ours_first) ours = std::min(ours, call(false));
        vendor = std::min(vendor, call(true));
        if (!ours_first) ours = std::min(ours, call(false));
        ours_first = !ours_first;
    }
    state.counters["ours_us"] = ours;
    state.counters["vendor_us"] = vendor;
    state.counters["ratio"] = vendor / ours;
}

const bool registered = [] {
    // Generic lambdas convert to the pointer types of Routines and append the hidden lengths.
    const band_bench::Routines r{[](auto... a) { f07bbf_(a..., 1, 1, 1); }, f07cdf_,
                                 [](auto... a) { f07cef_(a..., 1); }, f07caf_,
                                 [](auto... a) { f07cbf_(a..., 1, 1); }};
    band_bench::register_own(r);
    const char* names[] = {"thin_f07bdf_dgbtrf", "thin_f07bef_dgbtrs", "thin_f07bhf_dgbrfs", "thin_f07baf_dgbsv"};
    for (int w = 0; w < 4; ++w)
        benchmark::RegisterBenchmark(names[w], thin, w)->Iterations(w == 2 ? 4 : 10)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
