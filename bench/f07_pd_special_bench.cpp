// The rectangular full packed Cholesky, the pivoted Cholesky, the
// mixed-precision driver and the parallel packed and band triangular solves
// against the vendor: the cases are paired by name with the anchor program
// (f07_pd_special_anchor) by f07_pd_special_ratios.py. The mixed-precision
// driver is also timed against this library's own double-precision driver
// in this process, at n = 4000 on one thread.
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "f07_pd_special_cases.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_special.h"
#include "qorvex/services.h"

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

const bool registered = (pds_bench::register_all({
    [](const char* tr, const char* u, const int* n, double* a, int* info) { f07wdf_(tr, u, n, a, info, 1, 1); },
    [](const char* u, const int* n, double* a, const int* lda, int* piv, int* rank, const double* tol, double* w,
       int* info) { f07kdf_(u, n, a, lda, piv, rank, tol, w, info, 1); },
    [](const char* u, const int* n, const int* nrhs, double* a, const int* lda, const double* b, const int* ldb,
       double* x, const int* ldx, double* w, float* sw, int* iter, int* info) {
        f07fcf_(u, n, nrhs, a, lda, b, ldb, x, ldx, w, sw, iter, info, 1);
    },
    [](int n, int nrhs, const double* ap, double* b) { f07geyn_("U", "N", "N", &n, &nrhs, ap, b, &n, 1, 1, 1); },
    [](int n, int kd, int nrhs, const double* ab, int ldab, double* b) {
        f07heyn_("U", "N", "N", &n, &kd, &nrhs, ab, &ldab, b, &n, 1, 1, 1);
    },
    set_threads, qvbench::all_threads()}), true);

// f07fcf against f07faf, n = 4000, one thread: "ratio" is the double
// driver's time over the mixed one's (above 1.3 is the aim).
void mixed_vs_double(benchmark::State& st) {
    set_threads(1);
    const int n = 4000, nrhs = 1;
    const auto a0 = chol_bench::definite<double>(n);
    std::vector<double> a, b(n, 1.0), x(n), work(n);
    std::vector<float> swork(static_cast<std::size_t>(n) * (n + 1));
    int iter = 0, info = 0;
    double best_mixed = 1e30, best_double = 1e30;
    for (auto _ : st) {
        a = a0;
        best_mixed = std::min(best_mixed, seconds([&] {
            f07fcf_("U", &n, &nrhs, a.data(), &n, b.data(), &n, x.data(), &n, work.data(), swork.data(), &iter, &info, 1);
        }));
        a = a0;
        x = b;
        best_double = std::min(best_double, seconds([&] { f07faf_("U", &n, &nrhs, a.data(), &n, x.data(), &n, &info, 1); }));
    }
    st.counters["ours_us"] = best_mixed * 1e6;
    st.counters["vendor_us"] = best_double * 1e6;
    st.counters["ratio"] = best_double / best_mixed;
}
BENCHMARK(mixed_vs_double)->Name("sposv_vs_posv/d/U/4000/nrhs1/t1")->Iterations(2)->UseRealTime();

}  // namespace
