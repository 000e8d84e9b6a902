// Sparse products and sorters in coordinate storage against Eigen's
// compressed-row and compressed-column products and its triplet assembly,
// N = 10^6: a 9-point operator on a 1000 by 1000 grid (NNZ about 9·10^6)
// and a random matrix with 10 entries per row (NNZ 10^7).
// Threads: the argument sets the OpenMP team (1 or all threads) for both.
// The SciPy coordinate product is timed by f11_coo_scipy.py on the same
// matrices.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "bench_common.hpp"
#include "qorvex/f11_coo.h"
#include "qorvex/m01.h"

#ifdef QV_HAVE_EIGEN
#include <Eigen/SparseCore>
#endif

namespace {

struct Coo {
    int n = 0;
    std::vector<int> irow, icol;
    std::vector<double> a;
    int nnz() const { return static_cast<int>(a.size()); }
};

// kind 0: 9-point grid operator (general storage); 1: 10 random entries per
// row; 2: the lower triangle of the 9-point operator.
const Coo& matrix(int kind) {
    static Coo cache[3];
    Coo& m = cache[kind];
    if (m.n) return m;
    std::mt19937 g(7 + kind);
    std::uniform_real_distribution<double> u(-1, 1);
    const int side = 1000;
    m.n = side * side;
    for (int i = 0; i < m.n; ++i) {
        std::vector<int> cols;
        if (kind == 1) {
            for (int k = 0; k < 10; ++k) cols.push_back(static_cast<int>(g() % static_cast<unsigned>(m.n)));
            std::sort(cols.begin(), cols.end());
            cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
        } else {
            const int r = i / side, c = i % side;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if (rr < 0 || rr >= side || cc < 0 || cc >= side) continue;
                    const int j = rr * side + cc;
                    if (kind == 2 && j > i) continue;
                    cols.push_back(j);
                }
        }
        for (int j : cols) m.irow.push_back(i + 1), m.icol.push_back(j + 1), m.a.push_back(u(g));
    }
    return m;
}
std::vector<double> vec(int n) {
    std::vector<double> x(static_cast<std::size_t>(n));
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(-1, 1);
    for (double& v : x) v = u(g);
    return x;
}
int team(const benchmark::State& s) { return s.range(1) ? qvbench::all_threads() : 1; }

void product(benchmark::State& s, char trans) {
    const Coo& m = matrix(static_cast<int>(s.range(0)));
    omp_set_num_threads(team(s));
    const auto x = vec(m.n);
    std::vector<double> y(x.size());
    const int nnz = m.nnz();
    int ifail = 0;
    for (auto _ : s) {
        f11xaf_(&trans, &m.n, &nnz, m.a.data(), m.irow.data(), m.icol.data(), "N", x.data(), y.data(), &ifail, 1, 1);
        benchmark::DoNotOptimize(y.data());
    }
    s.counters["nnz"] = nnz;
}
void BM_f11xaf_N(benchmark::State& s) { product(s, 'N'); }
void BM_f11xaf_T(benchmark::State& s) { product(s, 'T'); }
void BM_f11xef(benchmark::State& s) {
    const Coo& m = matrix(2);
    omp_set_num_threads(team(s));
    const auto x = vec(m.n);
    std::vector<double> y(x.size());
    const int nnz = m.nnz();
    int ifail = 0;
    for (auto _ : s) {
        f11xef_(&m.n, &nnz, m.a.data(), m.irow.data(), m.icol.data(), "N", x.data(), y.data(), &ifail, 1);
        benchmark::DoNotOptimize(y.data());
    }
}
void BM_f11xsf(benchmark::State& s) {
    const Coo& m = matrix(2);
    omp_set_num_threads(team(s));
    std::vector<std::complex<double>> a(m.a.begin(), m.a.end()), x(static_cast<std::size_t>(m.n), {0.5, -0.25}),
        y(x.size());
    const int nnz = m.nnz();
    int ifail = 0;
    for (auto _ : s) {
        f11xsf_(&m.n, &nnz, a.data(), m.irow.data(), m.icol.data(), "N", x.data(), y.data(), &ifail, 1);
        benchmark::DoNotOptimize(y.data());
    }
}

// 10^7 shuffled triplets, a tenth of them repeating an earlier location.
struct Shuffled {
    int n = 1000000;
    std::vector<int> irow, icol;
    std::vector<double> a;
};
const Shuffled& shuffled() {
    static Shuffled t;
    if (!t.a.empty()) return t;
    std::mt19937 g(11);
    const std::size_t total = 10000000;
    for (std::size_t k = 0; k < total; ++k) {
        if (k > 0 && g() % 10 == 0) {
            const std::size_t p = g() % k;
            t.irow.push_back(t.irow[p]), t.icol.push_back(t.icol[p]);
        } else {
            t.irow.push_back(1 + static_cast<int>(g() % 1000000u)), t.icol.push_back(1 + static_cast<int>(g() % 1000000u));
        }
        t.a.push_back(1.0 + static_cast<double>(g() % 1000));
    }
    return t;
}
void BM_f11zaf(benchmark::State& s) {
    const Shuffled& t = shuffled();
    std::vector<int> istr(static_cast<std::size_t>(t.n) + 1), iwork(static_cast<std::size_t>(t.n));
    const char dup = s.range(0) ? 'S' : 'R';
    for (auto _ : s) {
        s.PauseTiming();
        auto irow = t.irow, icol = t.icol;
        auto a = t.a;
        s.ResumeTiming();
        int nnz = static_cast<int>(a.size()), ifail = 0;
        f11zaf_(&t.n, &nnz, a.data(), irow.data(), icol.data(), &dup, "K", istr.data(), iwork.data(), &ifail, 1, 1);
        benchmark::DoNotOptimize(a.data());
    }
}

// Where the sorter's time goes: one in-place rearrangement of 10^7 reals by
// a random permutation (the sorter makes four, two per counting pass).
void BM_rearrange_by_cycles(benchmark::State& s) {
    const int m = 10000000, one = 1;
    std::vector<int> rank(static_cast<std::size_t>(m));
    std::iota(rank.begin(), rank.end(), 1);
    std::shuffle(rank.begin(), rank.end(), std::mt19937(5));
    std::vector<double> v(rank.size(), 1.0);
    char eb[200];
    int ie = 0;
    for (auto _ : s) {
        m01eafn_(v.data(), &one, &m, rank.data(), eb, &ie, 200);
        benchmark::DoNotOptimize(v.data());
    }
}

#ifdef QV_HAVE_EIGEN
template <int Order>
void eigen_product(benchmark::State& s) {
    const Coo& m = matrix(static_cast<int>(s.range(0)));
    std::vector<Eigen::Triplet<double>> tr;
    tr.reserve(m.a.size());
    for (std::size_t k = 0; k < m.a.size(); ++k) tr.emplace_back(m.irow[k] - 1, m.icol[k] - 1, m.a[k]);
    Eigen::SparseMatrix<double, Order> e(m.n, m.n);
    e.setFromTriplets(tr.begin(), tr.end());
    omp_set_num_threads(team(s));
    Eigen::setNbThreads(team(s));
    const auto xv = vec(m.n);
    Eigen::VectorXd x = Eigen::Map<const Eigen::VectorXd>(xv.data(), m.n), y(m.n);
    for (auto _ : s) {
        y.noalias() = e * x;
        benchmark::DoNotOptimize(y.data());
    }
}
void BM_eigen_rowmajor(benchmark::State& s) { eigen_product<Eigen::RowMajor>(s); }
void BM_eigen_colmajor(benchmark::State& s) { eigen_product<Eigen::ColMajor>(s); }
void BM_eigen_triplets(benchmark::State& s) {
    const Shuffled& t = shuffled();
    std::vector<Eigen::Triplet<double>> tr;
    tr.reserve(t.a.size());
    for (std::size_t k = 0; k < t.a.size(); ++k) tr.emplace_back(t.irow[k] - 1, t.icol[k] - 1, t.a[k]);
    for (auto _ : s) {
        Eigen::SparseMatrix<double, Eigen::RowMajor> e(t.n, t.n);
        e.setFromTriplets(tr.begin(), tr.end());
        benchmark::DoNotOptimize(e.valuePtr());
    }
}
#endif

// Arguments: matrix kind (0 grid, 1 random), threads (0 one, 1 all).
void products(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_f11xaf_N)->Apply(products);
BENCHMARK(BM_f11xaf_T)->Apply(products);
BENCHMARK(BM_f11xef)->Args({0, 1})->Args({0, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_f11xsf)->Args({0, 1})->Args({0, 0})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_f11zaf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_rearrange_by_cycles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#ifdef QV_HAVE_EIGEN
BENCHMARK(BM_eigen_rowmajor)->Apply(products);
BENCHMARK(BM_eigen_colmajor)->Apply(products);
BENCHMARK(BM_eigen_triplets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
#endif

}  // namespace
