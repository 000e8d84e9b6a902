// The symmetric indefinite engines against the vendor's routines of the same
// method, timed side by side in one process (the vendor's routines call no
// name this library exports): each case alternates ours and the vendor's on
// fresh copies of one matrix and keeps the best time of each. Cases are
// named <routine>/<n>[/nrhs<k>]/t<threads>, the threads 1 and the default
// team (OMP_NUM_THREADS); "ratio" is vendor time / ours.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <complex>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "qorvex/f07_sym.h"
#include "qorvex/services.h"
#include "qv/vendor_sym.hpp"

extern "C" void openblas_set_num_threads(int);

namespace {

using cplx = std::complex<double>;

void set_threads(int t) {
    openblas_set_num_threads(t);
    w01aatn_(&t);
}

double seconds(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A symmetric indefinite matrix with a weak diagonal (a mix of 1 by 1 and
// 2 by 2 pivots), both triangles, deterministic; Hermitian with a real
// diagonal when T is complex (the complex symmetric cases use it as it is).
template <class T>
std::vector<T> indefinite(int n) {
    std::vector<T> a(static_cast<std::size_t>(n) * n);
    unsigned s = 2468u;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) * (1.0 / 16777216.0) - 0.5;
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            T v;
            if constexpr (std::is_same_v<T, double>) v = next();
            else v = T(next(), i == j ? 0.0 : next());
            if (i == j) v *= 0.05;
            a[i + static_cast<std::size_t>(j) * n] = v;
            if constexpr (std::is_same_v<T, double>) a[j + static_cast<std::size_t>(i) * n] = v;
            else a[j + static_cast<std::size_t>(i) * n] = std::conj(v);
        }
    return a;
}

std::vector<double> packed_upper(const std::vector<double>& a, int n) {
    std::vector<double> ap;
    ap.reserve(static_cast<std::size_t>(n) * (n + 1) / 2);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) ap.push_back(a[i + static_cast<std::size_t>(j) * n]);
    return ap;
}

// Ours and the vendor's, alternately, each after its own preparation.
void pair(benchmark::State& st, const std::function<void()>& prep, const std::function<void()>& ours,
          const std::function<void()>& vendor) {
    double best_ours = 1e30, best_vendor = 1e30;
    for (auto _ : st) {
        prep();
        best_ours = std::min(best_ours, seconds(ours));
        prep();
        best_vendor = std::min(best_vendor, seconds(vendor));
    }
    st.counters["ours_ms"] = best_ours * 1e3;
    st.counters["vendor_ms"] = best_vendor * 1e3;
    st.counters["ratio"] = best_vendor / best_ours;
}

template <class T, class Ours, class Vendor>
void factor_case(const std::string& name, int n, int t, Ours ours, Vendor vendor) {
    benchmark::RegisterBenchmark((name + "/" + std::to_string(n) + "/t" + std::to_string(t)).c_str(),
                                 [=](benchmark::State& st) {
                                     set_threads(t);
                                     const auto a0 = indefinite<T>(n);
                                     std::vector<T> a, work(static_cast<std::size_t>(n) * 64);
                                     std::vector<int> ipiv(n);
                                     const int lwork = n * 64;
                                     int info = 0;
                                     pair(
                                         st, [&] { a = a0; },
                                         [&] { ours("L", &n, a.data(), &n, ipiv.data(), work.data(), &lwork, &info, 1); },
                                         [&] { vendor("L", &n, a.data(), &n, ipiv.data(), work.data(), &lwork, &info, std::size_t{1}); });
                                 })
        ->Iterations(n >= 4000 ? 2 : 3)
        ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    const int all = omp_get_max_threads();  // OMP_NUM_THREADS, else every processor
    for (const int t : {1, all})
        for (const int n : {1000, 2000, 4000}) {
            factor_case<double>("dsytrf", n, t, f07mdfn_, [](auto... a) { qv::vendor::dsytrf(a...); });
            factor_case<cplx>("zhetrf", n, t, f07mrfn_, [](auto... a) { qv::vendor::zhetrf(a...); });
            factor_case<cplx>("zsytrf", n, t, f07nrfn_, [](auto... a) { qv::vendor::zsytrf(a...); });
            for (const int nrhs : {1, 100}) {
                const std::string name = "dsytrs/" + std::to_string(n) + "/nrhs" + std::to_string(nrhs) + "/t" + std::to_string(t);
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& st) {
                    set_threads(t);
                    auto a = indefinite<double>(n);
                    std::vector<double> work(static_cast<std::size_t>(n) * 64), b0(static_cast<std::size_t>(n) * nrhs, 1.0), b;
                    std::vector<int> ipiv(n);
                    const int lwork = n * 64;
                    int info = 0;
                    f07mdfn_("U", &n, a.data(), &n, ipiv.data(), work.data(), &lwork, &info, 1);
                    pair(
                        st, [&] { b = b0; },
                        [&] { f07mefn_("U", &n, &nrhs, a.data(), &n, ipiv.data(), b.data(), &n, &info, 1); },
                        [&] { qv::vendor::dsytrs("U", &n, &nrhs, a.data(), &n, ipiv.data(), b.data(), &n, &info, 1); });
                })->Iterations(5)->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(("dsytri/" + std::to_string(n) + "/t" + std::to_string(t)).c_str(),
                                         [=](benchmark::State& st) {
                                             set_threads(t);
                                             auto f0 = indefinite<double>(n);
                                             std::vector<double> work(static_cast<std::size_t>(n) * 64), a;
                                             std::vector<int> ipiv(n);
                                             const int lwork = n * 64;
                                             int info = 0;
                                             f07mdfn_("L", &n, f0.data(), &n, ipiv.data(), work.data(), &lwork, &info, 1);
                                             pair(
                                                 st, [&] { a = f0; },
                                                 [&] { f07mjfn_("L", &n, a.data(), &n, ipiv.data(), work.data(), &info, 1); },
                                                 [&] { qv::vendor::dsytri("L", &n, a.data(), &n, ipiv.data(), work.data(), &info, 1); });
                                         })
                ->Iterations(n >= 4000 ? 2 : 3)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("dsptrf/" + std::to_string(n) + "/t" + std::to_string(t)).c_str(),
                                         [=](benchmark::State& st) {
                                             set_threads(t);
                                             const auto ap0 = packed_upper(indefinite<double>(n), n);
                                             std::vector<double> ap;
                                             std::vector<int> ipiv(n);
                                             int info = 0;
                                             pair(
                                                 st, [&] { ap = ap0; },
                                                 [&] { f07pdfn_("U", &n, ap.data(), ipiv.data(), &info, 1); },
                                                 [&] { qv::vendor::dsptrf("U", &n, ap.data(), ipiv.data(), &info, 1); });
                                         })
                ->Iterations(n >= 4000 ? 2 : 3)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("dsptrs/" + std::to_string(n) + "/nrhs1/t" + std::to_string(t)).c_str(),
                                         [=](benchmark::State& st) {
                                             set_threads(t);
                                             auto ap = packed_upper(indefinite<double>(n), n);
                                             std::vector<int> ipiv(n);
                                             int info = 0;
                                             const int nrhs = 1;
                                             f07pdfn_("U", &n, ap.data(), ipiv.data(), &info, 1);
                                             std::vector<double> b0(n, 1.0), b;
                                             pair(
                                                 st, [&] { b = b0; },
                                                 [&] { f07pefn_("U", &n, &nrhs, ap.data(), ipiv.data(), b.data(), &n, &info, 1); },
                                                 [&] { qv::vendor::dsptrs("U", &n, &nrhs, ap.data(), ipiv.data(), b.data(), &n, &info, 1); });
                                         })
                ->Iterations(10)
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
