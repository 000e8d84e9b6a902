// The parallel Crout LU with scaled pivoting and a real pivot vector, its
// solve, its levels and the interchange kernels with real or absolute
// pivots.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;

struct Threads {
    explicit Threads(int k) : saved(omp_get_max_threads()) { omp_set_num_threads(k); }
    ~Threads() { omp_set_num_threads(saved); }
    int saved;
};

template <class T>
int crout(Mat<T>& a, std::vector<double>& p) {
    p.assign(std::max(a.m, 1), -7.0);
    int info = -99;
    if constexpr (std::is_same_v<T, double>) f07adgn_(&a.m, &a.n, a.data(), &a.ld, p.data(), &info);
    else f07argn_(&a.m, &a.n, a.data(), &a.ld, p.data(), &info);
    return info;
}

// ‖P·L·U − A‖₁ / (‖A‖₁·n·ε) for the Crout factors (L with its diagonal, U
// unit upper) and the real pivot vector.
template <class T>
double crout_ratio(const Mat<T>& a, const Mat<T>& f, const std::vector<double>& p) {
    const int m = a.m, n = a.n, k = std::min(m, n);
    Mat<T> pa = a;
    for (int i = 0; i < k; ++i) {
        const long r = std::lround(p[i]) - 1;
        EXPECT_GE(r, i);
        EXPECT_LT(r, m);
        for (int j = 0; j < n; ++j) std::swap(pa(i, j), pa(r, j));
    }
    double worst = 0;
    for (int j = 0; j < n; ++j) {
        double col = 0;
        for (int i = 0; i < m; ++i) {
            T s = 0;
            for (int q = 0; q <= std::min({i, j, k - 1}); ++q) s += f(i, q) * (q == j ? T(1) : f(q, j));
            col += std::abs(s - pa(i, j));
        }
        worst = std::max(worst, col);
    }
    return worst / (qv::testing::norm1(a) * std::max(m, n) * 0x1p-53);
}

template <class T>
class Crout : public ::testing::Test {};
using CroutTypes = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Crout, CroutTypes);

// Square and rectangular shapes on 1, 2 and 7 threads: factors of A to
// n eps, the same pivots on every thread count and factors that agree to
// rounding; for M > N the rows below keep their reciprocal norms.
TYPED_TEST(Crout, FactorsOnEveryThreadCount) {
    using T = TypeParam;
    struct Shape {
        int m, n;
    };
    for (const Shape s : {Shape{1, 1}, Shape{3, 7}, Shape{60, 60}, Shape{301, 301}, Shape{700, 260},
                          Shape{150, 900}}) {
        SCOPED_TRACE(::testing::Message() << s.m << "x" << s.n);
        const Mat<T> a = qv::testing::conditioned<T>(s.m, s.n, 1e4, Spread::LogRandom, s.m + s.n);
        std::vector<Mat<T>> f;
        std::vector<std::vector<double>> p;
        for (int threads : {1, 2, 7}) {
            Threads scope(threads);
            f.push_back(a);
            p.emplace_back();
            EXPECT_EQ(crout(f.back(), p.back()), 0) << threads;
        }
        EXPECT_LT(crout_ratio(a, f[0], p[0]), 30.0);
        const int k = std::min(s.m, s.n);
        for (std::size_t t = 1; t < f.size(); ++t) {
            for (int i = 0; i < k; ++i) EXPECT_EQ(p[t][i], p[0][i]) << "threads case " << t << " row " << i;
            double diff = 0;
            for (std::size_t q = 0; q < f[0].v.size(); ++q) diff = std::max(diff, std::abs(f[t].v[q] - f[0].v[q]));
            EXPECT_LT(diff, 1e-8 * qv::testing::norm_max(f[0]));
        }
        for (int i = k; i < s.m; ++i) EXPECT_GT(p[0][i], 0.0);
    }
}

// Factors of generated matrices solve the system to n eps in both
// directions, one right-hand side or several.
TEST(F07aegn, BackwardErrorOnGeneratedMatrices) {
    const int n = 400;
    for (int kind = 0; kind < 3; ++kind) {
        const Mat<double> a = kind == 0   ? qv::testing::conditioned<double>(n, n, 1e3, Spread::Geometric, 1)
                              : kind == 1 ? qv::testing::graded<double>(n, n, 1e-5, 1e-4, 2)
                                          : qv::testing::nearly_singular<double>(n, 1e-9, 3);
        Mat<double> f = a;
        std::vector<double> p;
        ASSERT_EQ(crout(f, p), 0);
        for (const char* trans : {"N", "T", "C"}) {
            for (int nrhs : {1, 6}) {
                SCOPED_TRACE(::testing::Message() << kind << trans << nrhs);
                const Mat<double> b = qv::testing::random_matrix<double>(n, nrhs, 9);
                Mat<double> x = b;
                int info = -1;
                f07aegn_(trans, &n, &nrhs, f.data(), &f.ld, p.data(), x.data(), &x.ld, &info, 1);
                EXPECT_EQ(info, 0);
                EXPECT_LT(qv::testing::solve_ratio(trans[0] == 'N' ? 'N' : 'T', a, x, b), 30.0);
            }
        }
    }
}

// A larger matrix, well or badly conditioned, over several panel widths on
// three threads.
TEST(F07aegn, LargeOnThreeThreads) {
    Threads scope(3);
    const int n = 900, nrhs = 4;
    for (double cond : {10.0, 1e10}) {
        const Mat<double> a = qv::testing::conditioned<double>(n, n, cond, Spread::Geometric, 12);
        Mat<double> f = a;
        std::vector<double> p;
        ASSERT_EQ(crout(f, p), 0);
        const Mat<double> b = qv::testing::random_matrix<double>(n, nrhs, 13);
        for (const char* trans : {"N", "T"}) {
            Mat<double> x = b;
            int info = -1;
            f07aegn_(trans, &n, &nrhs, f.data(), &f.ld, p.data(), x.data(), &x.ld, &info, 1);
            EXPECT_EQ(info, 0);
            EXPECT_LT(qv::testing::solve_ratio(trans[0], a, x, b), 30.0) << cond << trans;
        }
    }
}

TEST(F07aegn, SmallCases) {
    const int one = 1, two = 2;
    double a = 4, b = 8, p = 1.0;
    int info = -1;
    f07aegn_("N", &one, &one, &a, &one, &p, &b, &one, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(b, 2.0);
    // 2.0000000001 rounds to 2: rows 1 and 2 change places first.
    const double l[4] = {1, 0, 0, 1};
    const double piv[2] = {2.0000000001, 2.0};
    double x[2] = {5, 6};
    f07aegn_("N", &two, &one, l, &two, piv, x, &two, &info, 1);
    EXPECT_EQ(x[0], 6.0);
    EXPECT_EQ(x[1], 5.0);
}

// The examples: the scaled candidates decide the pivot.
TEST(F07adgn, ScaledPivoting) {
    {
        Mat<double> a(2, 2);
        a(0, 0) = 1, a(0, 1) = 0, a(1, 0) = 1, a(1, 1) = 1;
        std::vector<double> p;
        EXPECT_EQ(crout(a, p), 0);
        EXPECT_EQ(p[0], 1.0);
        EXPECT_EQ(p[1], 2.0);
        EXPECT_EQ(a(0, 0), 1.0);
        EXPECT_EQ(a(1, 0), 1.0);
        EXPECT_EQ(a(1, 1), 1.0);
        EXPECT_EQ(a(0, 1), 0.0);
    }
    {
        Mat<double> a(2, 2);
        a(0, 0) = 1, a(0, 1) = 0, a(1, 0) = 2, a(1, 1) = 1000;
        std::vector<double> p;
        EXPECT_EQ(crout(a, p), 0);
        EXPECT_EQ(p[0], 1.0);
    }
}

TEST(F07adgn, ZeroRowAndSingularColumn) {
    {
        Mat<double> a = qv::testing::random_matrix<double>(3, 3, 4);
        for (int j = 0; j < 3; ++j) a(2, j) = 0;
        const Mat<double> keep = a;
        std::vector<double> p;
        EXPECT_EQ(crout(a, p), 3);
        EXPECT_EQ(a.v, keep.v);
    }
    {
        const double rows[5][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 1}, {1, 1, 1, 0, 0}};
        for (int threads : {1, 2, 7}) {
            Threads scope(threads);
            Mat<double> a(5, 5);
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j) a(i, j) = rows[i][j];
            std::vector<double> p;
            EXPECT_EQ(crout(a, p), 5) << threads;
            for (int i = 0; i < 4; ++i) EXPECT_EQ(p[i], i + 1.0);
        }
    }
    // A rank-deficient generated matrix stops at the first hopeless column.
    Mat<cplx> z = qv::testing::random_matrix<cplx>(80, 80, 5);
    qv::testing::zero_columns(z, {50});
    std::vector<double> p;
    EXPECT_EQ(crout(z, p), 51);
}

// A column that fails in a later panel, on teams of several threads, many
// times over: every thread must see the failure at the same step boundary
// (thread 0 may already be factorising the next panel while others are
// still reading the previous step's status), or the region would hang.
TEST(F07adgn, FailureInALaterPanelOnManyThreads) {
    Mat<double> a0 = qv::testing::random_matrix<double>(400, 400, 8);
    qv::testing::zero_columns(a0, {150, 151});
    for (int threads : {2, 7}) {
        Threads scope(threads);
        for (int rep = 0; rep < 20; ++rep) {
            Mat<double> a = a0;
            std::vector<double> p;
            ASSERT_EQ(crout(a, p), 151) << threads << " rep " << rep;
        }
    }
}

TEST(F07adgn, ArgumentsAndEmptyShapes) {
    qv::testing::reporter_silent();
    struct Bad {
        int m, n, lda, info;
    };
    for (const Bad c : {Bad{-1, 2, 1, -1}, Bad{2, -1, 2, -2}, Bad{3, 2, 2, -4}, Bad{0, 0, 0, -4}}) {
        double a[9] = {3};
        cplx z[9] = {cplx(3)};
        double p[3] = {-7, -7, -7};
        int info = 0;
        f07adgn_(&c.m, &c.n, a, &c.lda, p, &info);
        EXPECT_EQ(info, c.info);
        f07argn_(&c.m, &c.n, z, &c.lda, p, &info);
        EXPECT_EQ(info, c.info);
        f07adhn_(&c.m, &c.n, a, &c.lda, p, &info);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(p[0], -7.0);
        EXPECT_EQ(a[0], 3.0);
    }
    const int zero = 0, three = 3;
    double a = 1, p = -7;
    int info = -1;
    f07adgn_(&zero, &three, &a, &three, &p, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(p, -7.0);
}

TEST(F07adgnDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = -1, n = 2, lda = 1;
    double a[4] = {}, p[2] = {};
    int info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07adgn_(&m, &n, a, &lda, p, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07ADG        parameter number  1 had an illegal value");
}

// The unblocked level with its own checks gives what the unchecked one does.
TEST(F07adhn, SameAsTheUnblockedLevel) {
    Mat<double> a = qv::testing::random_matrix<double>(9, 6, 3), b = a;
    std::vector<double> p(9), q(9);
    for (int i = 0; i < 9; ++i) {
        double s = 0;
        for (int j = 0; j < 6; ++j) s += a(i, j) * a(i, j);
        p[i] = q[i] = 1 / std::sqrt(s);
    }
    int i1 = -1, i2 = -1;
    f07adhn_(&a.m, &a.n, a.data(), &a.ld, p.data(), &i1);
    f07admn_(&b.m, &b.n, b.data(), &b.ld, q.data(), &i2);
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 0);
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(p, q);
}

struct Planned {
    int nthr, nb, chunk0, chunk, w, x, snum, sden, imode;
};
template <auto F>
Planned planned(int nt, int step, int ncols, int nrem) {
    Planned s{};
    const int mrem = 0;
    F(&nt, &step, &mrem, &ncols, &nrem, &s.nthr, &s.nb, &s.chunk0, &s.chunk, &s.w, &s.x, &s.snum, &s.sden, &s.imode);
    return s;
}

TEST(F07adrn, PanelWidths) {
    struct Case {
        int nt, step, ncols, nrem, nb;
    };
    for (const Case c : {Case{1, 1, 1501, 2000, 140}, Case{1, 3, 500, 500, 56}, Case{1, 2, 501, 501, 112},
                         Case{4, 1, 5000, 5000, 56}, Case{4, 2, 255, 300, 28}, Case{4, 2, 256, 300, 56},
                         Case{4, 2, 1023, 1024, 56}, Case{4, 2, 1024, 1024, 112}, Case{4, 2, 2048, 2048, 112}, Case{4, 2, 4096, 4096, 140},
                         Case{4, 2, 4096, 10, 10}, Case{4, 2, 40, 0, 0}}) {
        const Planned s = planned<f07adrn_>(c.nt, c.step, c.ncols, c.nrem);
        EXPECT_EQ(s.nb, c.nb) << c.nt << " " << c.step << " " << c.ncols;
        EXPECT_EQ(s.nthr, c.nt);
    }
    const Planned r = planned<f07adrn_>(8, 2, 3000, 1001);
    EXPECT_EQ(r.snum, 9);
    EXPECT_EQ(r.sden, 12);
    EXPECT_EQ(r.chunk0, 56);
    EXPECT_EQ(r.w, 28);
    EXPECT_EQ(r.x, 4);
    struct CCase {
        int nt, step, ncols, nrem, nthr, nb;
    };
    for (const CCase c : {CCase{8, 2, 40, 400, 1, 64}, CCase{8, 2, 79, 400, 2, 64}, CCase{8, 2, 41, 400, 2, 32}, CCase{8, 2, 1001, 1001, 8, 64},
                          CCase{8, 2, 2048, 2048, 8, 128}, CCase{1, 1, 1001, 1001, 1, 256},
                          CCase{1, 1, 1000, 1000, 1, 128}, CCase{8, 1, 4000, 4000, 8, 64}}) {
        const Planned s = planned<f07arrn_>(c.nt, c.step, c.ncols, c.nrem);
        EXPECT_EQ(s.nthr, c.nthr) << c.ncols;
        EXPECT_EQ(s.nb, c.nb) << c.ncols;
    }
}

// ---- interchanges with the real pivot vector and the published algorithm ----

TEST(F07adjn, BackwardUndoesForwardAndRoundsPivots) {
    const int m = 7, ncol = 40, k1 = 2, k2 = 6, fwd = 1, back = -1;
    std::vector<double> b(m * ncol), keep;
    for (std::size_t k = 0; k < b.size(); ++k) b[k] = static_cast<double>(k);
    keep = b;
    const double p[7] = {1, 4.4, 2.6, 7, 5, 6.5, 7};  // 4.4 -> 4, 2.6 -> 3, 6.5 -> 7
    f07adjn_(&ncol, b.data(), &m, &k1, &k2, p, &fwd);
    EXPECT_EQ(b[1], 3.0);
    EXPECT_EQ(b[3], 6.0);
    f07adjn_(&ncol, b.data(), &m, &k1, &k2, p, &back);
    EXPECT_EQ(b, keep);
}

TEST(F07adyn, ThirtyThreeColumnsAsOne) {
    const int m = 5, ncol = 33, k1 = 1, k2 = 5, inc = 1;
    const int ipiv[5] = {5, 3, 5, 4, 5};
    std::vector<cplx> b(m * ncol), c;
    for (std::size_t k = 0; k < b.size(); ++k) b[k] = cplx(static_cast<double>(k), -1.0 * k);
    c = b;
    f07aryn_(&ncol, b.data(), &m, &k1, &k2, ipiv, &inc);
    const int one = 1;
    for (int j = 0; j < ncol; ++j) f07aryn_(&one, c.data() + j * m, &m, &k1, &k2, ipiv, &inc);
    EXPECT_EQ(b, c);
    std::vector<double> r(m * ncol), s;
    for (std::size_t k = 0; k < r.size(); ++k) r[k] = static_cast<double>(k);
    s = r;
    f07adyn_(&ncol, r.data(), &m, &k1, &k2, ipiv, &inc);
    for (int j = 0; j < ncol; ++j) f07adyn_(&one, s.data() + j * m, &m, &k1, &k2, ipiv, &inc);
    EXPECT_EQ(r, s);
}

TEST(F07adnn, EveryMethodTheSameRows) {
    const int m = 6, ncol = 5, k1 = 3, k2 = 8;
    const double p[6] = {4, 4, 8, 7, 8, 8};  // frame of K1 = 3: rows 3..8
    std::vector<std::vector<double>> got;
    for (int imode : {0, 1, 2}) {
        std::vector<double> b(m * ncol);
        for (std::size_t k = 0; k < b.size(); ++k) b[k] = static_cast<double>(k);
        f07adnn_(&ncol, b.data(), &m, &k1, &k2, p, &imode);
        got.push_back(b);
    }
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0], got[2]);
    // Row 1 (3 in the frame) <-> 2, 2 <-> 2, 3 <-> 6, 4 <-> 5, 5 <-> 6, 6 <-> 6.
    EXPECT_EQ((std::vector<double>(got[0].begin(), got[0].begin() + 6)), (std::vector<double>{1, 0, 5, 4, 2, 3}));
}

}  // namespace
