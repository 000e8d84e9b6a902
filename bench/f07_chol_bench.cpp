// The positive-definite routines against the vendor: the factorisations and
// solves whose vendor counterparts call names this library exports are timed
// here and paired with the anchor program (f07_chol_anchor) by
// f07_chol_ratios.py; the thin packed and band solves are timed beside the
// vendor call in this process, which isolates the layers' own cost.
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "f07_chol_cases.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/services.h"
#include "qv/vendor_chol.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

double seconds(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A thin engine and its vendor routine timed alternately, best of each.
void thin_case(benchmark::State& st, const std::function<void()>& ours, const std::function<void()>& vendor) {
    double best_ours = 1e30, best_vendor = 1e30;
    for (auto _ : st) {
        best_ours = std::min(best_ours, seconds(ours));
        best_vendor = std::min(best_vendor, seconds(vendor));
    }
    st.counters["ours_us"] = best_ours * 1e6;
    st.counters["vendor_us"] = best_vendor * 1e6;
    st.counters["ratio"] = best_vendor / best_ours;
}

const bool registered = [] {
    chol_bench::register_all({
        [](const char* u, const int* n, double* a, const int* lda, int* info) { f07fdf_(u, n, a, lda, info, 1); },
        [](const char* u, const int* n, chol_bench::cplx* a, const int* lda, int* info) {
            f07frf_(u, n, a, lda, info, 1);
        },
        [](const char* u, const int* n, const int* nrhs, const double* a, const int* lda, double* b, const int* ldb,
           int* info) { f07fef_(u, n, nrhs, a, lda, b, ldb, info, 1); },
        [](const char* u, const int* n, const int* kd, double* ab, const int* ldab, int* info) {
            f07hdf_(u, n, kd, ab, ldab, info, 1);
        },
        [](const char* u, const int* n, double* ap, int* info) { f07gdf_(u, n, ap, info, 1); },
        f07jdf_, f07jef_, set_threads, 32});
    for (int nrhs : {1, 16}) {
        const std::string name = "thin/pptrs/2000/nrhs" + std::to_string(nrhs);
        benchmark::RegisterBenchmark(name.c_str(), [nrhs](benchmark::State& st) {
            set_threads(1);
            const int n = 2000;
            auto ap = chol_bench::definite_packed(n);
            int info = 0;
            f07gdf_("U", &n, ap.data(), &info, 1);
            std::vector<double> b(static_cast<std::size_t>(n) * nrhs, 1.0);
            thin_case(st, [&] { f07gef_("U", &n, &nrhs, ap.data(), b.data(), &n, &info, 1); },
                      [&] { qv::vendor::dpptrs("U", &n, &nrhs, ap.data(), b.data(), &n, &info, 1); });
        })->Iterations(30);
        const std::string bname = "thin/pbtrs/20000/kd64/nrhs" + std::to_string(nrhs);
        benchmark::RegisterBenchmark(bname.c_str(), [nrhs](benchmark::State& st) {
            set_threads(1);
            const int n = 20000, kd = 64, ld = kd + 1;
            auto ab = chol_bench::definite_band(n, kd);
            int info = 0;
            f07hdf_("L", &n, &kd, ab.data(), &ld, &info, 1);
            std::vector<double> b(static_cast<std::size_t>(n) * nrhs, 1.0);
            thin_case(st, [&] { f07hef_("L", &n, &kd, &nrhs, ab.data(), &ld, b.data(), &n, &info, 1); },
                      [&] { qv::vendor::dpbtrs("L", &n, &kd, &nrhs, ab.data(), &ld, b.data(), &n, &info, 1); });
        })->Iterations(30);
    }
    return true;
}();

}  // namespace
