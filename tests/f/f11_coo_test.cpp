// Coordinate storage: the checker and the row linker, the products (by rows
// bit for bit on every thread count, the scatter product against serial
// models), the sorters against a reference model, and every message.
#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <complex>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f11_coo.h"

namespace {

using C = std::complex<double>;
using qv::testing::capture_stdout;
using qv::testing::i16;
using qv::testing::lines;
using qv::testing::soft_exit;
using qv::testing::same_bits;

// Restores the default team size when a test changes it.
struct Threads {
    int saved = omp_get_max_threads();
    explicit Threads(int t) { omp_set_num_threads(t); }
    ~Threads() { omp_set_num_threads(saved); }
};

// A canonical matrix: row by row, sorted distinct columns, `per_row` entries
// on average (lower triangle only when `lower`), one row much longer.
struct Coo {
    int n = 0;
    std::vector<int> irow, icol;
    int nnz() const { return static_cast<int>(irow.size()); }
};
Coo random_coo(int n, int per_row, bool lower, unsigned seed, int long_row = -1) {
    std::mt19937 g(seed);
    Coo m;
    m.n = n;
    for (int i = 1; i <= n; ++i) {
        const int limit = lower ? i : n;
        std::vector<int> cols;
        const int want = i == long_row ? limit : static_cast<int>(g() % static_cast<unsigned>(2 * per_row + 1));
        for (int k = 0; k < want; ++k) cols.push_back(1 + static_cast<int>(g() % static_cast<unsigned>(limit)));
        if (lower) cols.push_back(i);
        std::sort(cols.begin(), cols.end());
        cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
        for (int c : cols) {
            m.irow.push_back(i);
            m.icol.push_back(c);
        }
    }
    return m;
}
template <class T>
std::vector<T> values(std::size_t count, unsigned seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> v(count);
    for (auto& e : v) {
        if constexpr (std::is_same_v<T, C>) e = C(u(g), u(g));
        else e = u(g);
    }
    return v;
}

// ---------------------------------------------------------------- checker

TEST(F11Checker, CodesAndPositionsInTheOrderOfTheTests) {
    struct Case {
        int n;
        std::vector<int> irow, icol;
        int nnz;
        bool lower;
        int code, pos;
    };
    const std::vector<Case> cases = {
        {1, {1}, {1}, 1, false, 0, 0},
        {1, {1}, {1}, 1, true, 0, 0},
        {0, {1}, {1}, -4, false, 1, 0},   // N < 1: NNZ is not looked at
        {3, {1}, {1}, 0, false, 2, 0},
        {2, {1, 1, 2}, {1, 1, 1}, 3, true, 7, 2},      // N(N+1)/2 = 3 passes the count
        {2, {1, 2, 2, 2}, {1, 1, 2, 2}, 4, true, 3, 0},
        {2, {1, 1, 2, 2, 2}, {1, 2, 1, 2, 2}, 5, false, 3, 0},   // N^2 = 4
        {3, {2}, {3}, 1, true, 5, 1},                  // above the diagonal
        {3, {1, 2, 2}, {1, 2, 1}, 3, false, 6, 3},
        {3, {1, 2, 2}, {1, 1, 1}, 3, false, 7, 3},
        {4, {1, 3, 2}, {1, 1, 5}, 3, false, 5, 3},     // range before order
        {4, {1, 3, 2, 2, 9}, {1, 1, 1, 1, 1}, 5, false, 6, 3},   // the first offending entry wins
        {4, {1, 5}, {9, 1}, 2, false, 5, 1},
        {4, {1, 0}, {1, 0}, 2, false, 4, 2},           // row before column
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        const qv_logical lower = c.lower;
        int pos = -9, code = -9;
        f11jazn_(&c.n, &c.nnz, c.irow.data(), c.icol.data(), &lower, &pos, &code);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(pos, c.pos);
    }
    // The bound is formed in floating point: N = 100000 allows every 32-bit NNZ.
    const int n = 100000, nnz = 2;
    const std::vector<int> r{1, 1}, col{1, 2};
    const qv_logical general = 0;
    int pos = -1, code = -1;
    f11jazn_(&n, &nnz, r.data(), col.data(), &general, &pos, &code);
    EXPECT_EQ(code, 0);
    // No 32-bit NNZ exceeds it: the largest one reaches the entries (the
    // first is bad, so only it is read).
    const int big = 2147483647;
    const std::vector<int> bad{0};
    f11jazn_(&n, &big, bad.data(), bad.data(), &general, &pos, &code);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(pos, 1);
}

TEST(F11Linker, ChainsEntriesOfEachClassInIncreasingOrder) {
    std::vector<int> cls{2, 1, 2, 2}, first(3, 7), last(3, 7);
    const int count = 4, n = 3;
    f11jaxn_(&count, &n, cls.data(), first.data(), last.data());
    EXPECT_EQ(first, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(last, (std::vector<int>{2, 4, 0}));
    EXPECT_EQ(cls, (std::vector<int>{3, -1, 4, -2}));
}

// ---------------------------------------------------------------- products

// The serial models of the loops.
template <class T>
std::vector<T> rows_model(const Coo& m, const std::vector<T>& a, const std::vector<T>& x) {
    std::vector<T> y(static_cast<std::size_t>(m.n), T(0));
    for (int k = 0; k < m.nnz(); ++k) {
        const T ax(a[k].real() * x[m.icol[k] - 1].real() - a[k].imag() * x[m.icol[k] - 1].imag(),
                   a[k].real() * x[m.icol[k] - 1].imag() + a[k].imag() * x[m.icol[k] - 1].real());
        y[m.irow[k] - 1] = ax + y[m.irow[k] - 1];
    }
    return y;
}
std::vector<double> rows_model(const Coo& m, const std::vector<double>& a, const std::vector<double>& x) {
    std::vector<double> y(static_cast<std::size_t>(m.n), 0.0);
    for (int k = 0; k < m.nnz(); ++k) y[m.irow[k] - 1] = a[k] * x[m.icol[k] - 1] + y[m.irow[k] - 1];
    return y;
}

TEST(F11Products, ByRowsTheSameBitsOnEveryThreadCount) {
    // One long row spans the blocks of several threads.
    const Coo m = random_coo(700, 6, false, 3, 350);
    const auto a = values<double>(m.irow.size(), 4), x = values<double>(700, 5);
    const auto ac = values<C>(m.irow.size(), 6), xc = values<C>(700, 7);
    const auto want = rows_model(m, a, x);
    const auto wantc = rows_model(m, ac, xc);
    for (int t : {1, 2, 3, 8, omp_get_num_procs()}) {
        SCOPED_TRACE(t);
        Threads team(t);
        const int nnz = m.nnz();
        std::vector<double> y(700, 99.0);
        std::vector<C> yc(700, C(99, 99));
        int ifail = 0;
        f11xaf_("N", &m.n, &nnz, a.data(), m.irow.data(), m.icol.data(), "C", x.data(), y.data(), &ifail, 1, 1);
        EXPECT_EQ(ifail, 0);
        EXPECT_TRUE(same_bits(y, want));
        f11xnf_("n", &m.n, &nnz, ac.data(), m.irow.data(), m.icol.data(), "c", xc.data(), yc.data(), &ifail, 1, 1);
        EXPECT_EQ(ifail, 0);
        EXPECT_TRUE(same_bits(yc, wantc));
    }
    // Ten entries in rows 1 1 1 1 2 2 3 3 3 3 on three threads: blocks 1..4,
    // 5..7 and 8..10 become rows 1 | 2 and 3 | nothing.
    Coo s;
    s.n = 3;
    s.irow = {1, 1, 1, 1, 2, 2, 3, 3, 3, 3};
    s.icol = {1, 2, 3, 4, 1, 2, 1, 2, 3, 4};
    s.n = 4;
    const std::vector<double> sa{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, sx{1, 10, 100, 1000};
    Threads three(3);
    std::vector<double> y(4, -1);
    const int nnz = 10;
    int ifail = 0;
    f11xaf_("N", &s.n, &nnz, sa.data(), s.irow.data(), s.icol.data(), "C", sx.data(), y.data(), &ifail, 1, 1);
    EXPECT_EQ(y, (std::vector<double>{4321, 65, 10987, 0}));   // row 4 is empty
}

// Scatter models: transposed (conjugated for complex), symmetric, Hermitian.
double cj(double v) { return v; }
C cj(C v) { return std::conj(v); }
template <class T>
std::vector<T> scatter_model(const Coo& m, const std::vector<T>& a, const std::vector<T>& x, char kind) {
    std::vector<T> y(static_cast<std::size_t>(m.n), T(0));
    for (int k = 0; k < m.nnz(); ++k) {
        const int i = m.irow[k] - 1, j = m.icol[k] - 1;
        if (kind == 'T') {
            y[j] += cj(a[k]) * x[i];
        } else {
            y[i] += a[k] * x[j];
            if (i != j) y[j] += (kind == 'H' ? cj(a[k]) : a[k]) * x[i];
        }
    }
    return y;
}

TEST(F11Products, ScatterProductsAgreeWithTheirModels) {
    for (int n : {1, 128, 129, 1000, 4000}) {
        SCOPED_TRACE(n);
        const Coo g = random_coo(n, 5, false, 10u + static_cast<unsigned>(n));
        const Coo l = random_coo(n, 5, true, 20u + static_cast<unsigned>(n));
        const int ng = g.nnz(), nl = l.nnz();
        const auto ag = values<double>(g.irow.size(), 1), al = values<double>(l.irow.size(), 2);
        const auto cg = values<C>(g.irow.size(), 3), cl = values<C>(l.irow.size(), 4);
        const auto x = values<double>(static_cast<std::size_t>(n), 5);
        const auto xc = values<C>(static_cast<std::size_t>(n), 6);
        auto check = [&](const auto& got, const auto& want) {
            double err = 0, scale = 1;
            for (std::size_t i = 0; i < want.size(); ++i) {
                err = std::max(err, std::abs(got[i] - want[i]));
                scale = std::max(scale, std::abs(want[i]));
            }
            EXPECT_LT(err, 1e-13 * scale);
        };
        std::vector<double> y(static_cast<std::size_t>(n));
        std::vector<C> yc(static_cast<std::size_t>(n));
        int ifail = 0;
        f11xaf_("T", &n, &ng, ag.data(), g.irow.data(), g.icol.data(), "C", x.data(), y.data(), &ifail, 1, 1);
        check(y, scatter_model(g, ag, x, 'T'));
        // A repeated run with the same team gives the same bits.
        std::vector<double> again(y.size());
        f11xaf_("t", &n, &ng, ag.data(), g.irow.data(), g.icol.data(), "N", x.data(), again.data(), &ifail, 1, 1);
        EXPECT_TRUE(same_bits(y, again));
        f11xnf_("T", &n, &ng, cg.data(), g.irow.data(), g.icol.data(), "C", xc.data(), yc.data(), &ifail, 1, 1);
        check(yc, scatter_model(g, cg, xc, 'T'));
        f11xef_(&n, &nl, al.data(), l.irow.data(), l.icol.data(), "C", x.data(), y.data(), &ifail, 1);
        check(y, scatter_model(l, al, x, 'S'));
        f11xsf_(&n, &nl, cl.data(), l.irow.data(), l.icol.data(), "C", xc.data(), yc.data(), &ifail, 1);
        check(yc, scatter_model(l, cl, xc, 'H'));
        EXPECT_EQ(ifail, 0);
    }
}

TEST(F11Products, OneThreadGivesTheSerialKernelsBits) {
    Threads one(1);
    const Coo g = random_coo(900, 8, false, 31), l = random_coo(900, 8, true, 32);
    const int n = 900, ng = g.nnz(), nl = l.nnz();
    const auto ag = values<double>(g.irow.size(), 1), al = values<double>(l.irow.size(), 2);
    const auto cg = values<C>(g.irow.size(), 3), cl = values<C>(l.irow.size(), 4);
    const auto x = values<double>(900, 5);
    const auto xc = values<C>(900, 6);
    std::vector<double> y(900), k(900);
    std::vector<C> yc(900), kc(900);
    int ifail = 0;
    f11xaf_("T", &n, &ng, ag.data(), g.irow.data(), g.icol.data(), "N", x.data(), y.data(), &ifail, 1, 1);
    f11xayn_(&n, &ng, ag.data(), g.irow.data(), g.icol.data(), x.data(), k.data());
    EXPECT_TRUE(same_bits(y, k));
    f11xnf_("T", &n, &ng, cg.data(), g.irow.data(), g.icol.data(), "N", xc.data(), yc.data(), &ifail, 1, 1);
    f11xnyn_(&n, &ng, cg.data(), g.irow.data(), g.icol.data(), xc.data(), kc.data());
    EXPECT_TRUE(same_bits(yc, kc));
    f11xef_(&n, &nl, al.data(), l.irow.data(), l.icol.data(), "N", x.data(), y.data(), &ifail, 1);
    f11xezn_(&n, &nl, al.data(), l.irow.data(), l.icol.data(), x.data(), k.data());
    EXPECT_TRUE(same_bits(y, k));
    f11xsf_(&n, &nl, cl.data(), l.irow.data(), l.icol.data(), "N", xc.data(), yc.data(), &ifail, 1);
    f11xszn_(&n, &nl, cl.data(), l.irow.data(), l.icol.data(), xc.data(), kc.data());
    EXPECT_TRUE(same_bits(yc, kc));
}

// Column 1 receives 1 (entry 1) and then 1e16 and -1e16 (the last entries):
// summed in one pass the 1 is lost, in two partitions it survives. So y(1)
// shows whether the product ran in parallel.
double split_witness(int n, int nnz) {
    Coo m;
    m.n = n;
    std::vector<double> a;
    m.irow.push_back(1), m.icol.push_back(1), a.push_back(1.0);
    for (int i = 1; static_cast<int>(a.size()) < nnz - 2; ++i) {
        const int row = 1 + (i % (n - 2)), col = 2 + (i / (n - 2));
        m.irow.push_back(row), m.icol.push_back(col), a.push_back(0.0);
    }
    m.irow.push_back(n - 1), m.icol.push_back(1), a.push_back(1e16);
    m.irow.push_back(n), m.icol.push_back(1), a.push_back(-1e16);
    // Sort into canonical order (the filler is spread over rows 2..n-2).
    std::vector<int> order(a.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int p, int q) {
        return m.irow[p] != m.irow[q] ? m.irow[p] < m.irow[q] : m.icol[p] < m.icol[q];
    });
    Coo s;
    s.n = n;
    std::vector<double> sa;
    for (int p : order) s.irow.push_back(m.irow[p]), s.icol.push_back(m.icol[p]), sa.push_back(a[p]);
    const std::vector<double> x(static_cast<std::size_t>(n), 1.0);
    std::vector<double> y(static_cast<std::size_t>(n));
    int ifail = 0;
    const int count = s.nnz();
    f11xaf_("T", &n, &count, sa.data(), s.irow.data(), s.icol.data(), "C", x.data(), y.data(), &ifail, 1, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(count, nnz);
    return y[0];
}

TEST(F11Products, ScatterGoesParallelOnlyPastItsThresholds) {
    Threads two(2);
    EXPECT_EQ(split_witness(128, 400), 0.0);   // N <= 128: one partition
    EXPECT_EQ(split_witness(129, 258), 0.0);   // NNZ <= 2N
    EXPECT_EQ(split_witness(129, 259), 1.0);   // two partitions
    Threads one(1);
    EXPECT_EQ(split_witness(129, 259), 0.0);
}

TEST(F11Products, WorkerOnASmallerRegionGivesTheSameBits) {
    // Four partitions on a region of two threads, then of four.
    const Coo g = random_coo(1000, 10, false, 41);
    const int n = 1000, nnz = g.nnz(), t = 4, n128 = 1024, d = 128;
    const auto a = values<double>(g.irow.size(), 1), x = values<double>(1000, 2);
    const auto ac = values<C>(g.irow.size(), 3), xc = values<C>(1000, 4);
    std::vector<double> w(static_cast<std::size_t>(d + t * n128)), y2(1000), y4(1000);
    std::vector<C> wc(w.size()), c2(1000), c4(1000);
    {
        Threads two(2);
        f11xaxn_(&n, &nnz, a.data(), g.irow.data(), g.icol.data(), x.data(), y2.data(), w.data(), &t, &n128, &d);
        f11xnxn_(&n, &nnz, ac.data(), g.irow.data(), g.icol.data(), xc.data(), c2.data(), wc.data(), &t, &n128, &d);
    }
    {
        Threads four(4);
        f11xaxn_(&n, &nnz, a.data(), g.irow.data(), g.icol.data(), x.data(), y4.data(), w.data(), &t, &n128, &d);
        f11xnxn_(&n, &nnz, ac.data(), g.irow.data(), g.icol.data(), xc.data(), c4.data(), wc.data(), &t, &n128, &d);
    }
    EXPECT_TRUE(same_bits(y2, y4));
    EXPECT_TRUE(same_bits(c2, c4));
    const auto want = scatter_model(g, a, x, 'T');
    for (int i = 0; i < n; ++i) EXPECT_NEAR(y2[i], want[i], 1e-13) << i;
}

TEST(F11Products, SmallExamples) {
    const int one = 1;
    int ifail = 0;
    const double a1[1] = {2}, x1[1] = {3};
    double y1[1] = {};
    const int r1[1] = {1};
    for (const char* t : {"N", "T"}) {
        f11xaf_(t, &one, &one, a1, r1, r1, "C", x1, y1, &ifail, 1, 1);
        EXPECT_EQ(y1[0], 6.0);
    }
    const C ai[1] = {C(0, 1)}, xo[1] = {C(1, 0)};
    C yc[1];
    f11xnf_("N", &one, &one, ai, r1, r1, "C", xo, yc, &ifail, 1, 1);
    EXPECT_EQ(yc[0], C(0, 1));
    f11xnf_("T", &one, &one, ai, r1, r1, "C", xo, yc, &ifail, 1, 1);
    EXPECT_EQ(yc[0], C(0, -1));
    // Symmetric: (1,1) = 1, (2,1) = 2, (2,2) = 3 times (1, 1).
    const int two = 2, three = 3;
    const int ir[3] = {1, 2, 2}, ic[3] = {1, 1, 2};
    const double as[3] = {1, 2, 3}, xs[2] = {1, 1};
    double ys[2];
    f11xef_(&two, &three, as, ir, ic, "C", xs, ys, &ifail, 1);
    EXPECT_EQ(ys[0], 3.0);
    EXPECT_EQ(ys[1], 5.0);
    // Hermitian: (1,1) = 1, (2,1) = i, (2,2) = 1.
    const C ah[3] = {C(1, 0), C(0, 1), C(1, 0)};
    const C e1[2] = {C(1, 0), C(0, 0)}, e2[2] = {C(0, 0), C(1, 0)};
    C yh[2];
    f11xsf_(&two, &three, ah, ir, ic, "C", e1, yh, &ifail, 1);
    EXPECT_EQ(yh[0], C(1, 0));
    EXPECT_EQ(yh[1], C(0, 1));
    f11xsf_(&two, &three, ah, ir, ic, "C", e2, yh, &ifail, 1);
    EXPECT_EQ(yh[0], C(0, -1));
    EXPECT_EQ(yh[1], C(1, 0));
    // A diagonal entry's imaginary part is used as stored.
    const C ad[1] = {C(2, 3)};
    f11xsf_(&one, &one, ad, r1, r1, "C", e1, yh, &ifail, 1);
    EXPECT_EQ(yh[0], C(2, 3));
    EXPECT_EQ(ifail, 0);
}

TEST(F11Products, MessagesInTheOrderOfTheChecks) {
    struct Case {
        const char *trans, *check;
        int n, nnz;
        std::vector<int> irow, icol;
        int ifail;
        std::vector<std::string> lines;
    };
    const std::string dup = " ** Consider calling F11ZAF to reorder and sum or remove duplicates.";
    const std::vector<Case> cases = {
        {"X", "X", 2, 1, {1}, {1}, 1, {" ** On entry, CHECK = 'X'.", " ** Constraint: CHECK = 'C' or 'N'."}},
        {"X", "C", 2, 2, {2, 1}, {1, 1}, 3, {" ** On entry, A(I) is out of order:", " ** I = " + i16(2) + "."}},
        {"Q", "N", -1, -1, {1}, {1}, 1, {" ** On entry, TRANS = 'Q'.", " ** Constraint: TRANS = 'N' or 'T'."}},
        {"C", "C", 1, 1, {1}, {1}, 1, {" ** On entry, TRANS = 'C'.", " ** Constraint: TRANS = 'N' or 'T'."}},
        {" ", "C", 1, 1, {1}, {1}, 1, {" ** On entry, TRANS = '_'.", " ** Constraint: TRANS = 'N' or 'T'."}},
        {"N", "C", 0, 1, {1}, {1}, 2, {" ** On entry, N = " + i16(0) + ".", " ** Constraint: N >= 1."}},
        {"N", "C", 2, 0, {1}, {1}, 2, {" ** On entry, NNZ = " + i16(0) + ".", " ** Constraint: NNZ >= 1."}},
        {"N", "C", 1, 2, {1, 1}, {1, 1}, 2,
         {" ** On entry, NNZ = " + i16(2) + " and N = " + i16(1) + ".", " ** Constraint: NNZ <= N**2."}},
        {"N", "C", 2, 2, {1, 3}, {1, 1}, 3,
         {" ** On entry, I = " + i16(2) + ", IROW(I) = " + i16(3) + ",", " ** N = " + i16(2) + ".",
          " ** Constraint: IROW(I) >= 1 and IROW(I) <= N."}},
        {"T", "C", 2, 2, {1, 2}, {1, 0}, 3,
         {" ** On entry, I = " + i16(2) + ", ICOL(I) = " + i16(0) + ",", " ** N = " + i16(2) + ".",
          " ** Constraint: ICOL(I) >= 1 and ICOL(I) <= N."}},
        {"T", "C", 2, 2, {1, 1}, {2, 2}, 3,
         {" ** On entry, the location (IROW(I),ICOL(I)) is a duplicate:", " ** I = " + i16(2) + ".", dup}},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        const std::vector<double> a(4, 1.0), x(4, 1.0);
        std::vector<double> y(4, -7.0);
        int ifail = -1;
        const std::string out = capture_stdout([&] {
            f11xaf_(c.trans, &c.n, &c.nnz, a.data(), c.irow.data(), c.icol.data(), c.check, x.data(), y.data(),
                    &ifail, 1, 1);
        });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(lines(out), soft_exit(c.lines, "F11XAF", c.ifail));
        EXPECT_EQ(y, std::vector<double>(4, -7.0));   // Y not touched
    }
    // The complex member names its own sorter; the lower-triangle members
    // word the column rule and the count bound for a triangle.
    const int n = 3, two = 2, ifail0 = -1;
    const int ir[2] = {2, 2}, ic[2] = {1, 1}, ur[2] = {1, 2}, uc[2] = {2, 1}, d1[1] = {1};
    const C ca[2] = {};
    C cy[3];
    const C cx[3] = {};
    int ifail = ifail0;
    std::string out = capture_stdout([&] { f11xnf_("N", &n, &two, ca, ir, ic, "C", cx, cy, &ifail, 1, 1); });
    EXPECT_EQ(lines(out)[2], " ** Consider calling F11ZNF to reorder and sum or remove duplicates.");
    ifail = ifail0;
    out = capture_stdout([&] { f11xsf_(&n, &two, ca, ir, ic, "C", cx, cy, &ifail, 1); });
    EXPECT_EQ(lines(out)[2], " ** Consider calling F11ZPF to reorder and sum or remove duplicates.");
    const double ra[2] = {}, rx[3] = {};
    double ry[3];
    ifail = ifail0;
    out = capture_stdout([&] { f11xef_(&n, &two, ra, ur, uc, "C", rx, ry, &ifail, 1); });
    EXPECT_EQ(lines(out), soft_exit({" ** On entry, I = " + i16(1) + ",",
                                     " ** ICOL(I) = " + i16(2) + ", IROW(I) = " + i16(1) + ".",
                                     " ** Constraint: ICOL(I) >= 1 and ICOL(I) <= IROW(I)."},
                                    "F11XEF", 3));
    const int one = 1, seven = 7;
    ifail = ifail0;
    out = capture_stdout([&] { f11xef_(&two, &seven, ra, ir, ic, "C", rx, ry, &ifail, 1); });
    EXPECT_EQ(lines(out)[1], " ** Constraint: NNZ <= N*(N+1)/2.");
    ifail = ifail0;
    out = capture_stdout([&] { f11xef_(&one, &one, ra, d1, d1, "N", rx, ry, &ifail, 1); });   // unchecked
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(out, "");
}

// ---------------------------------------------------------------- sorters

// The model: a stable sort by (row, column), then duplicates and zeros.
template <class T>
struct Triplets {
    std::vector<T> a;
    std::vector<int> irow, icol;
};
bool zero_value(double v) { return v == 0.0; }
bool zero_value(C v) { return v.real() == 0.0 && v.imag() == 0.0; }
template <class T>
Triplets<T> sort_model(const Triplets<T>& in, char dup, char zer) {
    std::vector<std::size_t> order(in.a.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) {
        return in.irow[p] != in.irow[q] ? in.irow[p] < in.irow[q] : in.icol[p] < in.icol[q];
    });
    Triplets<T> out;
    for (std::size_t p : order) {
        if (!out.a.empty() && out.irow.back() == in.irow[p] && out.icol.back() == in.icol[p]) {
            if (dup == 'S') out.a.back() = out.a.back() + in.a[p];
            continue;
        }
        out.a.push_back(in.a[p]), out.irow.push_back(in.irow[p]), out.icol.push_back(in.icol[p]);
    }
    if (zer == 'R') {
        Triplets<T> kept;
        for (std::size_t k = 0; k < out.a.size(); ++k)
            if (!zero_value(out.a[k]))
                kept.a.push_back(out.a[k]), kept.irow.push_back(out.irow[k]), kept.icol.push_back(out.icol[k]);
        return kept;
    }
    return out;
}

template <class T, class F>
void sorter_against_model(F sorter, bool lower) {
    std::mt19937 g(77);
    for (int n : {1, 2, 7, 300}) {
        for (int count : {0, 1, 2, 50, 3000}) {
            for (char dup : {'R', 'S'}) {
                for (char zer : {'R', 'K'}) {
                    SCOPED_TRACE(std::to_string(n) + " " + std::to_string(count) + " " + dup + zer);
                    Triplets<T> in;
                    for (int k = 0; k < count; ++k) {
                        const int r = 1 + static_cast<int>(g() % static_cast<unsigned>(n));
                        const int c = 1 + static_cast<int>(g() % static_cast<unsigned>(lower ? r : n));
                        const double v = (g() % 5 == 0) ? 0.0 : static_cast<double>(g() % 7) - 3.0 + 0.25;
                        in.irow.push_back(r), in.icol.push_back(c);
                        if constexpr (std::is_same_v<T, C>) in.a.push_back(C(v, g() % 3 == 0 ? 0.0 : -v));
                        else in.a.push_back(v);
                    }
                    const Triplets<T> want = sort_model(in, dup, zer);
                    Triplets<T> got = in;
                    got.a.resize(std::max<std::size_t>(got.a.size(), 1));
                    got.irow.resize(got.a.size()), got.icol.resize(got.a.size());
                    std::vector<int> istr(static_cast<std::size_t>(n) + 1, -1), iwork(static_cast<std::size_t>(n), -1);
                    int nnz = count, ifail = -1;
                    const char ds[2] = {dup, 0}, zs[2] = {zer, 0};
                    sorter(&n, &nnz, got.a.data(), got.irow.data(), got.icol.data(), ds, zs, istr.data(),
                           iwork.data(), &ifail, 1, 1);
                    ASSERT_EQ(ifail, 0);
                    ASSERT_EQ(nnz, static_cast<int>(want.a.size()));
                    got.a.resize(static_cast<std::size_t>(nnz)), got.irow.resize(got.a.size()),
                        got.icol.resize(got.a.size());
                    EXPECT_TRUE(same_bits(got.a, want.a));
                    EXPECT_EQ(got.irow, want.irow);
                    EXPECT_EQ(got.icol, want.icol);
                    EXPECT_EQ(istr[0], 1);
                    EXPECT_EQ(istr[static_cast<std::size_t>(n)], nnz + 1);
                    for (int i = 0; i < n; ++i) {
                        EXPECT_EQ(iwork[i], istr[i + 1] - istr[i]);
                        for (int p = istr[i]; p < istr[i + 1]; ++p) EXPECT_EQ(got.irow[p - 1], i + 1);
                    }
                }
            }
        }
    }
}

TEST(F11Sorters, AgainstTheModelForEveryMember) {
    sorter_against_model<double>(f11zaf_, false);
    sorter_against_model<double>(f11zbf_, true);
    sorter_against_model<C>(f11znf_, false);
    sorter_against_model<C>(f11zpf_, true);
}

TEST(F11Sorters, DuplicatesAndZerosRules) {
    // Two duplicates of (2, 3) that cancel, a kept first value, a NaN and -0.
    const std::vector<double> a0{1.5, 7.0, -1.5, 8.0, -0.0, std::nan("")};
    const std::vector<int> r0{2, 1, 2, 1, 3, 3}, c0{3, 1, 3, 1, 1, 2};
    struct Case {
        char dup, zer;
        int ifail, nnz;
        std::vector<int> irow, icol;
    };
    const std::vector<Case> cases = {
        {'S', 'R', 0, 2, {1, 3}, {1, 2}},         // (1,1) sums to 15; (2,3) and -0 are removed
        {'S', 'K', 0, 4, {1, 2, 3, 3}, {1, 3, 1, 2}},
        {'R', 'K', 0, 4, {1, 2, 3, 3}, {1, 3, 1, 2}},
        {'S', 'F', 4, 4, {1, 2, 3, 3}, {1, 3, 1, 2}},   // sorted and compacted, NNZ after the merge
        {'F', 'K', 3, 6, {1, 1, 2, 2, 3, 3}, {1, 1, 3, 3, 1, 2}},   // sorted, NNZ unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.dup) + c.zer);
        std::vector<double> a = a0;
        std::vector<int> r = r0, col = c0, istr(4), iwork(3);
        int n = 3, nnz = 6, ifail = 1;
        const char ds[1] = {c.dup}, zs[1] = {c.zer};
        capture_stdout([&] {
            f11zaf_(&n, &nnz, a.data(), r.data(), col.data(), ds, zs, istr.data(), iwork.data(), &ifail, 1, 1);
        });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(nnz, c.nnz);
        r.resize(c.irow.size()), col.resize(c.icol.size());
        EXPECT_EQ(r, c.irow);
        EXPECT_EQ(col, c.icol);
        if (c.dup == 'S' && c.ifail == 0) EXPECT_EQ(a[0], 15.0);
        if (c.dup == 'R') EXPECT_EQ(a[0], 7.0);   // the first in input order
    }
    // NNZ 0 is valid and touches nothing; NNZ 1 with a zero and 'R' leaves 0.
    int n = 2, nnz = 0, ifail = 0;
    double a[1] = {5};
    int r[1] = {9}, col[1] = {9}, istr[3], iwork[2];
    f11zaf_(&n, &nnz, a, r, col, "F", "F", istr, iwork, &ifail, 1, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(nnz, 0);
    EXPECT_EQ(r[0], 9);
    EXPECT_EQ(std::vector<int>(istr, istr + 3), (std::vector<int>{1, 1, 1}));
    a[0] = 0, r[0] = 2, col[0] = 1, nnz = 1;
    f11zaf_(&n, &nnz, a, r, col, "R", "R", istr, iwork, &ifail, 1, 1);
    EXPECT_EQ(nnz, 0);
    // A complex value with one nonzero part is not zero.
    C z[2] = {C(0, 1e-300), C(0, 0)};
    int zr[2] = {1, 2}, zc[2] = {1, 1};
    nnz = 2;
    f11znf_(&n, &nnz, z, zr, zc, "R", "R", istr, iwork, &ifail, 1, 1);
    EXPECT_EQ(nnz, 1);
    EXPECT_EQ(z[0], C(0, 1e-300));
}

TEST(F11Sorters, MessagesOfEveryMember) {
    using Call = std::function<void(int*, int*, int*, int*, const char*, const char*, int*)>;
    struct Member {
        const char* name;
        Call call;
    };
    std::vector<double> ra(4);
    std::vector<C> ca(4);
    std::vector<int> istr(8), iwork(8);
    const std::vector<Member> members = {
        {"F11ZAF", [&](int* n, int* nnz, int* r, int* c, const char* d, const char* z, int* f) {
             f11zaf_(n, nnz, ra.data(), r, c, d, z, istr.data(), iwork.data(), f, 1, 1);
         }},
        {"F11ZBF", [&](int* n, int* nnz, int* r, int* c, const char* d, const char* z, int* f) {
             f11zbf_(n, nnz, ra.data(), r, c, d, z, istr.data(), iwork.data(), f, 1, 1);
         }},
        {"F11ZNF", [&](int* n, int* nnz, int* r, int* c, const char* d, const char* z, int* f) {
             f11znf_(n, nnz, ca.data(), r, c, d, z, istr.data(), iwork.data(), f, 1, 1);
         }},
        {"F11ZPF", [&](int* n, int* nnz, int* r, int* c, const char* d, const char* z, int* f) {
             f11zpf_(n, nnz, ca.data(), r, c, d, z, istr.data(), iwork.data(), f, 1, 1);
         }},
    };
    auto run = [&](const Member& m, int n, int nnz, std::vector<int> r, std::vector<int> c, const char* d,
                   const char* z, int* ifail) {
        *ifail = -1;
        std::fill(ra.begin(), ra.end(), 1.0);
        std::fill(ca.begin(), ca.end(), C(1, 0));
        return lines(capture_stdout([&] { m.call(&n, &nnz, r.data(), c.data(), d, z, ifail); }));
    };
    const std::string on = " ** On entry, ";
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        const std::string name = m.name;
        const bool zb = name == "F11ZBF", lower = zb || name == "F11ZPF", newer = name >= "F11ZN";
        int ifail = 0;
        EXPECT_EQ(run(m, 0, 1, {1}, {1}, "R", "R", &ifail),
                  soft_exit({on + "N = " + i16(0) + ".", " ** Constraint: N >= 1."}, m.name, 1));
        EXPECT_EQ(run(m, 2, -1, {1}, {1}, "R", "R", &ifail),
                  soft_exit({on + "NNZ = " + i16(-1) + ".", " ** Constraint: NNZ >= 0."}, m.name, 1));
        // The first bad entry wins, its row before its column, before the letters.
        const std::vector<std::string> row =
            newer ? std::vector<std::string>{on + "I = " + i16(2) + ", IROW(I) = " + i16(5) + ",", " ** N = " + i16(3) + ".",
                                             " ** Constraint: IROW(I) >= 1 and IROW(I) <= N."}
                  : std::vector<std::string>{on + "I = " + i16(2) + ", IROW(I) = " + i16(5), " ** and N = " + i16(3) + ".",
                                             " ** Constraint: IROW(I) >= 1 and IROW(I) <= N."};
        EXPECT_EQ(run(m, 3, 3, {1, 5, 9}, {1, 9, 1}, "X", "X", &ifail), soft_exit(row, m.name, 2));
        // The upper-triangle entry (1, 2) is refused by the lower-triangle
        // members, (1, 4) by the general ones.
        const int badcol = lower ? 2 : 4;
        std::vector<std::string> col;
        if (name == "F11ZAF")
            col = {on + "I = " + i16(1) + ", ICOL(I) = " + i16(4), " ** and N = " + i16(3) + ".",
                   " ** Constraint: ICOL(I) >= 1 and ICOL(I) <= N."};
        else if (zb)
            col = {on + "I = " + i16(1) + ",", " ** ICOL(I) = " + i16(2) + " and IROW(I) = " + i16(1) + ".",
                   " ** Constraint: ICOL(I) >= 1 and ICOL(I) <= IROW(I)."};
        else if (lower)
            col = {on + "I = " + i16(1) + ", ICOL(I) = " + i16(2) + ",", " ** IROW(I) = " + i16(1) + ".",
                   " ** Constraint: ICOL(I) >= 1 and ICOL(I) <= IROW(I)."};
        else
            col = {on + "I = " + i16(1) + ", ICOL(I) = " + i16(4) + ",", " ** N = " + i16(3) + ".",
                   " ** Constraint: ICOL(I) >= 1 and ICOL(I) <= N."};
        EXPECT_EQ(run(m, 3, 1, {1}, {badcol}, "R", "R", &ifail), soft_exit(col, m.name, 2));
        // Letters: DUP before ZER; a blank shows as "_".
        std::vector<std::string> dup, zer;
        if (zb) {
            dup = {on + "DUP /= 'R' or 'S': DUP = 'F'."};
            zer = {on + "ZER /= 'R' or 'K': ZER = '_'."};
        } else if (newer) {
            dup = {on + "DUP = 'K'.", " ** Constraint: DUP = 'R', 'S' or 'F'."};
            zer = {on + "ZER = '_'.", " ** Constraint: ZER = 'R', 'K' or 'F'."};
        } else {
            dup = {on + "DUP /= 'R', 'S' or 'F': DUP = 'K'."};
            zer = {on + "ZER /= 'R', 'K' or 'F': ZER = '_'."};
        }
        EXPECT_EQ(run(m, 2, 1, {1}, {1}, zb ? "F" : "K", "F", &ifail), soft_exit(dup, m.name, 1));
        EXPECT_EQ(run(m, 2, 1, {1}, {1}, "s", " ", &ifail), soft_exit(zer, m.name, 1));
        if (zb) continue;
        const std::vector<std::string> dupf = {on + "a duplicate entry has been found in row I and column J:",
                                               " ** I = " + i16(2) + ", J = " + i16(1) + "."};
        EXPECT_EQ(run(m, 2, 4, {2, 2, 2, 1}, {1, 2, 1, 1}, "F", "K", &ifail), soft_exit(dupf, m.name, 3));
        EXPECT_EQ(run(m, 2, 0, {1}, {1}, "f", "f", &ifail), std::vector<std::string>{});
        const std::vector<std::string> zero = {on + "a zero entry has been found in row I and column J:",
                                               " ** I = " + i16(2) + ", J = " + i16(1) + "."};
        int nn = 2, nnz = 2, f = -1;
        std::vector<int> r{2, 1}, c{1, 1};
        std::fill(ra.begin(), ra.end(), 1.0);
        std::fill(ca.begin(), ca.end(), C(1, 0));
        ra[0] = -0.0;
        ca[0] = C(0, 0);
        const auto got = lines(capture_stdout([&] { m.call(&nn, &nnz, r.data(), c.data(), "R", "F", &f); }));
        EXPECT_EQ(got, soft_exit(zero, m.name, 4));
    }
}

TEST(F11Sorters, TraceLogsTheArraysWithTheCountOfTheMoment) {
    qv::testing::TraceOn on(1);
    int n = 2, nnz = 3, ifail = 0;
    std::vector<double> a{1, 2, 3};
    std::vector<int> r{2, 2, 1}, c{1, 1, 1}, istr(3), iwork(2);
    const std::string out = capture_stdout(
        [&] { f11zaf_(&n, &nnz, a.data(), r.data(), c.data(), "S", "K", istr.data(), iwork.data(), &ifail, 1, 1); });
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(nnz, 2);
    EXPECT_NE(out.find("F11ZAFT"), std::string::npos);
    EXPECT_EQ(a[0], 3.0);
    EXPECT_EQ(a[1], 3.0);
}

}  // namespace
