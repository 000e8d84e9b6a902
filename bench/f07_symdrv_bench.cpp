// The symmetric indefinite drivers, condition estimate and refinement
// against the vendor's routines of the same names, side by side in one
// process (the vendor's routines call no name this library exports): each
// case alternates ours and the vendor's on fresh copies and keeps the best
// time of each. Cases are <routine>/<n>[/nrhs<k>]/t<threads>, threads 1 and
// the default team (OMP_NUM_THREADS); "ratio" is vendor time / ours.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "qorvex/f07_sym.h"
#include "qorvex/services.h"
#include "qv/vendor_sym.hpp"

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

// A real symmetric indefinite matrix with a weak diagonal (1 by 1 and 2 by 2
// pivots), both triangles, deterministic.
std::vector<double> indefinite(int n) {
    std::vector<double> a(static_cast<std::size_t>(n) * n);
    unsigned s = 1357u;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) * (1.0 / 16777216.0) - 0.5;
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            double v = next();
            if (i == j) v *= 0.05;
            a[i + static_cast<std::size_t>(j) * n] = a[j + static_cast<std::size_t>(i) * n] = v;
        }
    return a;
}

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

std::string tag(const std::string& r, int n, int nrhs, int t) {
    return r + "/" + std::to_string(n) + (nrhs > 0 ? "/nrhs" + std::to_string(nrhs) : "") + "/t" + std::to_string(t);
}

const bool registered = [] {
    const int all = omp_get_max_threads();
    for (const int t : {1, all})
        for (const int n : {1000, 2000}) {
            for (const int nrhs : {1, 100}) {
                benchmark::RegisterBenchmark(tag("dsysv", n, nrhs, t).c_str(),
                                             [=](benchmark::State& st) {
                                                 set_threads(t);
                                                 const auto a0 = indefinite(n);
                                                 const std::vector<double> b0(static_cast<std::size_t>(n) * nrhs, 1.0);
                                                 std::vector<double> a, b, work(static_cast<std::size_t>(n) * 64);
                                                 std::vector<int> ipiv(n);
                                                 const int lwork = n * 64;
                                                 int info = 0;
                                                 pair(
                                                     st, [&] { a = a0, b = b0; },
                                                     [&] {
                                                         f07maf_("L", &n, &nrhs, a.data(), &n, ipiv.data(), b.data(),
                                                                 &n, work.data(), &lwork, &info, 1);
                                                     },
                                                     [&] {
                                                         qv::vendor::dsysv("L", &n, &nrhs, a.data(), &n, ipiv.data(),
                                                                           b.data(), &n, work.data(), &lwork, &info, 1);
                                                     });
                                             })
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
                benchmark::RegisterBenchmark(
                    tag("dsysvx", n, nrhs, t).c_str(),
                    [=](benchmark::State& st) {
                        set_threads(t);
                        const auto a = indefinite(n);
                        const std::vector<double> b(static_cast<std::size_t>(n) * nrhs, 1.0);
                        std::vector<double> af(a.size()), x(b.size()), work(static_cast<std::size_t>(n) * 64),
                            ferr(nrhs), berr(nrhs);
                        std::vector<int> ipiv(n), iwork(n);
                        const int lwork = n * 64;
                        double rcond = 0;
                        int info = 0;
                        pair(
                            st, [] {},
                            [&] {
                                f07mbf_("N", "U", &n, &nrhs, a.data(), &n, af.data(), &n, ipiv.data(), b.data(), &n,
                                        x.data(), &n, &rcond, ferr.data(), berr.data(), work.data(), &lwork,
                                        iwork.data(), &info, 1, 1);
                            },
                            [&] {
                                qv::vendor::dsysvx("N", "U", &n, &nrhs, a.data(), &n, af.data(), &n, ipiv.data(),
                                                   b.data(), &n, x.data(), &n, &rcond, ferr.data(), berr.data(),
                                                   work.data(), &lwork, iwork.data(), &info, 1, 1);
                            });
                    })
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
                // The refinement engine against a direct vendor call.
                benchmark::RegisterBenchmark(
                    tag("dsyrfs", n, nrhs, t).c_str(),
                    [=](benchmark::State& st) {
                        set_threads(t);
                        const auto a = indefinite(n);
                        auto af = a;
                        const std::vector<double> b(static_cast<std::size_t>(n) * nrhs, 1.0);
                        std::vector<double> x0 = b, x, work(static_cast<std::size_t>(n) * 64), ferr(nrhs), berr(nrhs);
                        std::vector<int> ipiv(n), iwork(n);
                        const int lwork = n * 64;
                        int info = 0;
                        f07mdfn_("U", &n, af.data(), &n, ipiv.data(), work.data(), &lwork, &info, 1);
                        f07mefn_("U", &n, &nrhs, af.data(), &n, ipiv.data(), x0.data(), &n, &info, 1);
                        pair(
                            st, [&] { x = x0; },
                            [&] {
                                f07mhfn_("U", &n, &nrhs, a.data(), &n, af.data(), &n, ipiv.data(), b.data(), &n,
                                         x.data(), &n, ferr.data(), berr.data(), work.data(), iwork.data(), &info, 1);
                            },
                            [&] {
                                qv::vendor::dsyrfs("U", &n, &nrhs, a.data(), &n, af.data(), &n, ipiv.data(), b.data(),
                                                   &n, x.data(), &n, ferr.data(), berr.data(), work.data(),
                                                   iwork.data(), &info, 1);
                            });
                    })
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
            }
            benchmark::RegisterBenchmark(tag("dsycon", n, 0, t).c_str(),
                                         [=](benchmark::State& st) {
                                             set_threads(t);
                                             auto af = indefinite(n);
                                             std::vector<double> work(static_cast<std::size_t>(n) * 64);
                                             std::vector<int> ipiv(n), iwork(n);
                                             const int lwork = n * 64;
                                             int info = 0;
                                             const double anorm = 1.0;
                                             double rcond = 0;
                                             f07mdfn_("L", &n, af.data(), &n, ipiv.data(), work.data(), &lwork, &info,
                                                      1);
                                             pair(
                                                 st, [] {},
                                                 [&] {
                                                     f07mgfn_("L", &n, af.data(), &n, ipiv.data(), &anorm, &rcond,
                                                              work.data(), iwork.data(), &info, 1);
                                                 },
                                                 [&] {
                                                     qv::vendor::dsycon("L", &n, af.data(), &n, ipiv.data(), &anorm,
                                                                        &rcond, work.data(), iwork.data(), &info, 1);
                                                 });
                                         })
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
