// Polynomial zeros and single-equation zero finders: c02agf and c02aff at
// degrees 20, 100 and 500 (random and Chebyshev coefficients) against GSL's
// companion-matrix QR (gsl_poly_complex_solve, when linked); c05baf per call
// against Boost.Math's lambert_w0 and lambert_wm1; and the cost of one
// c05azf request outside the function. numpy.roots is timed by
// c02_numpy_roots.py beside this file.
#include <benchmark/benchmark.h>

#include <boost/math/special_functions/lambert_w.hpp>
#include <cmath>
#include <random>
#include <vector>

#include "qorvex/c02.h"
#include "qorvex/c05.h"
#ifdef QV_HAVE_GSL
#include <gsl/gsl_errno.h>
#include <gsl/gsl_poly.h>
#endif

namespace {

// Coefficients, leading first: kind 0 uniform in (-1, 1), kind 1 Chebyshev T_n.
std::vector<double> coefficients(int n, int kind) {
    if (kind == 0) {
        std::mt19937_64 rng(7 + n);
        std::uniform_real_distribution<double> u(-1, 1);
        std::vector<double> a(n + 1);
        for (double& x : a) x = u(rng);
        return a;
    }
    std::vector<double> t0{1}, t1{1, 0};
    for (int k = 1; k < n; ++k) {
        std::vector<double> t2(t1.size() + 1, 0.0);
        for (std::size_t i = 0; i < t1.size(); ++i) t2[i] = 2 * t1[i];
        for (std::size_t i = 0; i < t0.size(); ++i) t2[i + 2] -= t0[i];
        t0 = t1;
        t1 = t2;
    }
    return n == 0 ? t0 : t1;
}

void BM_c02agf(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const std::vector<double> a = coefficients(n, static_cast<int>(st.range(1)));
    std::vector<double> z(2 * n), w(2 * (n + 1));
    const int scal = 1;
    int ifail = 1;
    for (auto _ : st) {
        ifail = 1;
        c02agf_(a.data(), &n, &scal, z.data(), w.data(), &ifail);
        benchmark::DoNotOptimize(z.data());
    }
    st.counters["ifail"] = ifail;
}
void BM_c02aff(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    const std::vector<double> ar = coefficients(n, static_cast<int>(st.range(1)));
    std::vector<double> a(2 * (n + 1), 0.0), z(2 * n), w(4 * (n + 1));
    for (int k = 0; k <= n; ++k) a[2 * k] = ar[k];
    const int scal = 1;
    int ifail = 1;
    for (auto _ : st) {
        ifail = 1;
        c02aff_(a.data(), &n, &scal, z.data(), w.data(), &ifail);
        benchmark::DoNotOptimize(z.data());
    }
    st.counters["ifail"] = ifail;
}
#ifdef QV_HAVE_GSL
void BM_gsl_poly(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    std::vector<double> a = coefficients(n, static_cast<int>(st.range(1)));
    std::vector<double> low(a.rbegin(), a.rend()), z(2 * n);
    gsl_set_error_handler_off();
    gsl_poly_complex_workspace* ws = gsl_poly_complex_workspace_alloc(n + 1);
    int status = 0;
    for (auto _ : st) {
        status = gsl_poly_complex_solve(low.data(), n + 1, ws, z.data());
        benchmark::DoNotOptimize(z.data());
    }
    gsl_poly_complex_workspace_free(ws);
    st.counters["status"] = status;
}
BENCHMARK(BM_gsl_poly)->ArgsProduct({{20, 100, 500}, {0, 1}})->Unit(benchmark::kMicrosecond);
#endif
BENCHMARK(BM_c02agf)->ArgsProduct({{20, 100, 500}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_c02aff)->ArgsProduct({{20, 100, 500}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Lambert W over a spread of arguments on both real branches.
std::vector<double> lambert_args(int branch) {
    std::vector<double> x;
    for (int i = 0; i < 1024; ++i) {
        const double t = (i + 0.5) / 1024;
        x.push_back(branch == 0 ? -0.36 + std::pow(10.0, 6 * t) - 1.0 + 0.001 : -0.3678 * t - 1e-6);
    }
    return x;
}
void BM_c05baf(benchmark::State& st) {
    const int branch = static_cast<int>(st.range(0)), off = 0;
    const std::vector<double> xs = lambert_args(branch);
    double sum = 0;
    for (auto _ : st)
        for (double x : xs) {
            int ifail = 1;
            sum += c05baf_(&x, &branch, &off, &ifail);
        }
    benchmark::DoNotOptimize(sum);
    st.SetItemsProcessed(st.iterations() * static_cast<long>(xs.size()));
}
// The engine alone: the entry's share (trace switch, error exit) is the rest.
void BM_c05bafn(benchmark::State& st) {
    const int branch = static_cast<int>(st.range(0)), off = 0;
    const std::vector<double> xs = lambert_args(branch);
    double sum = 0;
    char rec[200];
    for (auto _ : st)
        for (double x : xs) {
            int ierr = 0;
            sum += c05bafn_(&x, &branch, &off, rec, &ierr, 200);
        }
    benchmark::DoNotOptimize(sum);
    st.SetItemsProcessed(st.iterations() * static_cast<long>(xs.size()));
}
void BM_boost_lambert(benchmark::State& st) {
    const int branch = static_cast<int>(st.range(0));
    const std::vector<double> xs = lambert_args(branch);
    double sum = 0;
    for (auto _ : st)
        for (double x : xs) sum += branch == 0 ? boost::math::lambert_w0(x) : boost::math::lambert_wm1(x);
    benchmark::DoNotOptimize(sum);
    st.SetItemsProcessed(st.iterations() * static_cast<long>(xs.size()));
}
BENCHMARK(BM_c05baf)->Arg(0)->Arg(-1);
BENCHMARK(BM_c05bafn)->Arg(0)->Arg(-1);
BENCHMARK(BM_boost_lambert)->Arg(0)->Arg(-1);

// Brent's method by reverse communication on a function that costs nothing:
// the time per request is the engine's own cost.
void BM_c05azf_request(benchmark::State& st) {
    long requests = 0;
    for (auto _ : st) {
        double x = 0, y = 2, fx = 0, tol = 1e-14, c[17];
        int ir = 0, ind = 1, ifail = 1;
        for (;;) {
            c05azf_(&x, &y, &fx, &tol, &ir, c, &ind, &ifail);
            if (ind == 0) break;
            ++requests;
            fx = x * x * x - 2.0;
        }
        benchmark::DoNotOptimize(x);
    }
    st.SetItemsProcessed(requests);
}
void BM_c05azfn_request(benchmark::State& st) {
    long requests = 0;
    char rec[200];
    for (auto _ : st) {
        double x = 0, y = 2, fx = 0, tol = 1e-14, c[17];
        int ir = 0, ind = 1, ierr = 0;
        for (;;) {
            c05azfn_(&x, &y, &fx, &tol, &ir, c, &ind, rec, &ierr, 200);
            if (ind == 0) break;
            ++requests;
            fx = x * x * x - 2.0;
        }
        benchmark::DoNotOptimize(x);
    }
    st.SetItemsProcessed(requests);
}
BENCHMARK(BM_c05azf_request);
BENCHMARK(BM_c05azfn_request);

}  // namespace
