// Expert drivers: every FACT, EQUED and TRANS path on well-conditioned,
// ill-conditioned, badly scaled and singular matrices; RCOND against the
// exact condition number, the error bounds against the true error, the
// pivot growth, INFO = N+1, and bad arguments in the order of the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;

// One call's arguments, sized as the Part asks.
template <class T>
struct Gesvx {
    int n, nrhs;
    Mat<T> a, af, b, x;
    std::vector<int> ipiv;
    char equed = '?';
    std::vector<double> r, c, ferr, berr;
    double rcond = -1;
    std::vector<T> work;
    std::vector<int> iwork;
    std::vector<double> rwork;
    Gesvx(const Mat<T>& a0, const Mat<T>& b0)
        : n(a0.n), nrhs(b0.n), a(a0), af(n, n, n + 1), b(b0), x(n, nrhs, n + 2), ipiv(std::max(n, 1)),
          r(std::max(n, 1), -3), c(std::max(n, 1), -3), ferr(std::max(nrhs, 1), -1), berr(std::max(nrhs, 1), -1),
          work(std::max(4 * n, 1)), iwork(std::max(n, 1)), rwork(std::max(2 * n, 1)) {}
    int run(const char* fact, const char* trans) {
        int info = -99;
        if constexpr (std::is_same_v<T, double>)
            f07abf_(fact, trans, &n, &nrhs, a.data(), &a.ld, af.data(), &af.ld, ipiv.data(), &equed, r.data(),
                    c.data(), b.data(), &b.ld, x.data(), &x.ld, &rcond, ferr.data(), berr.data(), work.data(),
                    iwork.data(), &info, 1, 1, 1);
        else
            f07apf_(fact, trans, &n, &nrhs, a.data(), &a.ld, af.data(), &af.ld, ipiv.data(), &equed, r.data(),
                    c.data(), b.data(), &b.ld, x.data(), &x.ld, &rcond, ferr.data(), berr.data(), work.data(),
                    rwork.data(), &info, 1, 1, 1);
        return info;
    }
    double growth() const { return qv::testing::is_complex<T> ? rwork[0] : std::real(work[0]); }
};

template <class T>
Mat<T> inverse_of(const Mat<T>& a) {
    const int n = a.n;
    Mat<T> lu = a, x(n, n);
    for (int i = 0; i < n; ++i) x(i, i) = T(1);
    std::vector<int> ipiv(n);
    int info = -1;
    if constexpr (std::is_same_v<T, double>) f07aaf_(&n, &n, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info);
    else f07anf_(&n, &n, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info);
    EXPECT_EQ(info, 0);
    return x;
}

template <class T>
class LuDrvExpert : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(LuDrvExpert, Types);

enum class Kind { Random, RowsScaled, ColsScaled, IllConditioned };

// FACT 'N' and 'E' on each kind of matrix and each TRANS, then FACT 'F' with
// the factors and scaling the 'E' call left: X solves the caller's system,
// FERR bounds its true error, BERR is of order ε, RCOND is within a factor
// of the exact value of the matrix factorised, and 'F' reproduces 'E'.
TYPED_TEST(LuDrvExpert, EveryFactAndTransOnGeneratedMatrices) {
    using T = TypeParam;
    const int n = 30, nrhs = 2;
    for (Kind kind : {Kind::Random, Kind::RowsScaled, Kind::ColsScaled, Kind::IllConditioned}) {
        const Mat<T> a = kind == Kind::Random       ? qv::testing::conditioned<T>(n, n, 1e3, Spread::LogRandom, 1)
                         : kind == Kind::RowsScaled ? qv::testing::graded<T>(n, n, 1e-12, 1, 2)
                         : kind == Kind::ColsScaled ? qv::testing::graded<T>(n, n, 1, 1e-12, 3)
                                                    : qv::testing::conditioned<T>(n, n, 1e10, Spread::Geometric, 4);
        const Mat<T> xtrue = qv::testing::random_matrix<T>(n, nrhs, 5);
        for (const char* trans : {"N", "T", "C"}) {
            const char op = qv::testing::is_complex<T> ? trans[0] : (trans[0] == 'N' ? 'N' : 'T');
            const Mat<T> b = qv::testing::multiply(op, a, 'N', xtrue);
            for (const char* fact : {"N", "E", "e"}) {
                SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << " trans " << trans << " fact " << fact);
                Gesvx<T> s(a, b);
                ASSERT_EQ(s.run(fact, trans), 0);
                if (fact[0] == 'N') {
                    EXPECT_EQ(s.equed, 'N');
                } else if (kind == Kind::RowsScaled) {
                    EXPECT_TRUE(s.equed == 'R' || s.equed == 'B');
                } else if (kind == Kind::ColsScaled) {
                    EXPECT_TRUE(s.equed == 'C' || s.equed == 'B');
                }
                EXPECT_LT(qv::testing::solve_ratio(op, a, s.x, b), 30.0);
                for (int j = 0; j < nrhs; ++j) {
                    double err = 0, size = 0;
                    for (int i = 0; i < n; ++i) {
                        err = std::max(err, double(std::abs(s.x(i, j) - xtrue(i, j))));
                        size = std::max(size, double(std::abs(s.x(i, j))));
                    }
                    EXPECT_GE(s.ferr[j], err / size);
                    EXPECT_LE(s.berr[j], 4 * 0x1p-53);
                }
                // RCOND of the matrix the driver factorised (A as it left it).
                const Mat<T> inv = inverse_of(s.a);
                const bool one = trans[0] == 'N';
                const double exact = 1 / (one ? qv::testing::norm1(s.a) * qv::testing::norm1(inv)
                                              : qv::testing::norm_inf(s.a) * qv::testing::norm_inf(inv));
                EXPECT_GE(s.rcond, exact * (1 - 1e-6));
                EXPECT_LE(s.rcond, 10 * exact);
                // Reciprocal pivot growth: max|A| / max|U| of the scaled A.
                double amax = 0, umax = 0;
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) {
                        amax = std::max(amax, double(std::abs(s.a(i, j))));
                        if (i <= j) umax = std::max(umax, double(std::abs(s.af(i, j))));
                    }
                EXPECT_NEAR(s.growth(), amax / umax, 1e-14 * amax / umax);
                if (fact[0] == 'N') continue;

                Gesvx<T> f(s.a, b);
                f.af = s.af;
                f.ipiv = s.ipiv;
                f.equed = s.equed;
                f.r = s.r;
                f.c = s.c;
                ASSERT_EQ(f.run("F", trans), 0);
                EXPECT_EQ(f.x.v, s.x.v);
                EXPECT_EQ(f.b.v, s.b.v);
                // FERR is divided by the scaling ratio, which 'F' forms from
                // the factors and 'E' from the maxima they invert.
                for (int j = 0; j < nrhs; ++j) EXPECT_NEAR(f.ferr[j], s.ferr[j], 1e-14 * s.ferr[j]);
                EXPECT_EQ(f.berr, s.berr);
                EXPECT_EQ(f.rcond, s.rcond);
            }
        }
    }
}

// The Part's examples.
TYPED_TEST(LuDrvExpert, EmptyIdentityAndDiagonalExamples) {
    using T = TypeParam;
    Mat<T> a0(1, 1), b0(1, 1);
    Gesvx<T> e(a0, b0);
    e.n = 0;
    e.nrhs = 2;
    e.ferr.assign(2, -1);
    e.berr.assign(2, -1);
    for (const char* fact : {"N", "E"}) {
        e.equed = '?';
        EXPECT_EQ(e.run(fact, "N"), 0);
        EXPECT_EQ(e.equed, 'N');
        EXPECT_EQ(e.rcond, 1.0);
        EXPECT_EQ(e.growth(), 1.0);
        EXPECT_EQ(e.ferr[1], 0.0);
        EXPECT_EQ(e.berr[1], 0.0);
    }
    e.equed = 'R';  // no factors to check when N = 0
    EXPECT_EQ(e.run("F", "N"), 0);

    Mat<T> id(3, 3);
    for (int i = 0; i < 3; ++i) id(i, i) = T(1);
    const Mat<T> b = qv::testing::random_matrix<T>(3, 1, 9);
    Gesvx<T> s(id, b);
    EXPECT_EQ(s.run("E", "N"), 0);
    EXPECT_EQ(s.equed, 'N');
    EXPECT_EQ(s.a.v, id.v);
    EXPECT_EQ(s.b.v, b.v);
    EXPECT_EQ(s.x.v[0], b.v[0]);
    EXPECT_EQ(s.rcond, 1.0);
    EXPECT_EQ(s.growth(), 1.0);

    // diag(1e10, 1): rows scaled, A becomes the identity, B(1) times 1e-10,
    // X needs no unscaling.
    Mat<T> d(2, 2);
    d(0, 0) = T(1e10);
    d(1, 1) = T(1);
    Mat<T> bd(2, 1);
    bd(0, 0) = T(3e10);
    bd(1, 0) = T(4);
    Gesvx<T> g(d, bd);
    EXPECT_EQ(g.run("E", "N"), 0);
    EXPECT_EQ(g.equed, 'R');
    EXPECT_EQ(g.r[0], 1e-10);
    EXPECT_EQ(g.c[0], 1.0);
    EXPECT_EQ(g.a(0, 0), T(1));
    EXPECT_EQ(g.b(0, 0), T(3e10 * 1e-10));
    EXPECT_EQ(g.x(0, 0), T(3e10 * 1e-10));
    EXPECT_EQ(g.x(1, 0), T(4));

    // TRANS 'T' with given row scaling: B not scaled, X multiplied by R and
    // FERR divided by ROWCND.
    Mat<T> f(2, 2);
    f(0, 0) = T(1);
    f(1, 1) = T(1);
    Mat<T> bf(2, 1);
    bf(0, 0) = T(2);
    bf(1, 0) = T(6);
    Gesvx<T> t(f, bf);
    t.af = f;
    t.ipiv = {1, 2};
    t.equed = 'R';
    t.r = {0.5, 2};
    t.c = {-1, -1};  // not read
    EXPECT_EQ(t.run("F", "T"), 0);
    EXPECT_EQ(t.b.v, bf.v);
    EXPECT_EQ(t.x(0, 0), T(1));
    EXPECT_EQ(t.x(1, 0), T(12));
    Gesvx<T> u(f, bf);
    u.af = f;
    u.ipiv = {1, 2};
    u.equed = 'N';
    EXPECT_EQ(u.run("F", "T"), 0);
    EXPECT_EQ(t.ferr[0], u.ferr[0] / 0.25);
}

// A zero first column: INFO 1, RCOND 0, growth 1, X not written; a matrix
// singular to working precision: INFO N+1 with X and the bounds returned.
TYPED_TEST(LuDrvExpert, SingularAndNearlySingular) {
    using T = TypeParam;
    const int n = 6;
    Mat<T> a = qv::testing::random_matrix<T>(n, n, 12);
    qv::testing::zero_columns(a, {0});
    const Mat<T> b = qv::testing::random_matrix<T>(n, 1, 13);
    Gesvx<T> s(a, b);
    s.x.v.assign(s.x.v.size(), T(9));
    EXPECT_EQ(s.run("N", "N"), 1);
    EXPECT_EQ(s.rcond, 0.0);
    EXPECT_EQ(s.growth(), 1.0);
    EXPECT_EQ(s.x(0, 0), T(9));
    EXPECT_EQ(s.ferr[0], -1.0);

    // A zero third column: the growth of the first 3 columns.
    Mat<T> z = qv::testing::random_matrix<T>(n, n, 14);
    qv::testing::zero_columns(z, {2});
    Gesvx<T> g(z, b);
    const int info = g.run("N", "N");
    EXPECT_EQ(info, 3);
    double amax = 0, umax = 0;
    for (int j = 0; j < info; ++j)
        for (int i = 0; i < n; ++i) {
            amax = std::max(amax, double(std::abs(z(i, j))));
            if (i <= j) umax = std::max(umax, double(std::abs(g.af(i, j))));
        }
    EXPECT_EQ(g.growth(), amax / umax);

    const Mat<T> ill = qv::testing::conditioned<T>(n, n, 1e18, Spread::Geometric, 15);
    Gesvx<T> w(ill, b);
    EXPECT_EQ(w.run("N", "N"), n + 1);
    EXPECT_LT(w.rcond, 0x1p-53);
    EXPECT_GE(w.ferr[0], 0.0);
    EXPECT_NE(w.x(0, 0), T(0));
}

struct BadGesvx {
    const char* fact;
    const char* trans;
    int n, nrhs, lda, ldaf;
    char equed;
    double r0, c0;
    int ldb, ldx, info;
};
constexpr BadGesvx kBad[] = {
    {"X", "X", -1, -1, 0, 0, 'N', 1, 1, 0, 0, -1},
    {"n", "X", -1, -1, 0, 0, 'N', 1, 1, 0, 0, -2},
    {"E", "c", -1, -1, 0, 0, 'N', 1, 1, 0, 0, -3},
    {"N", "t", 2, -1, 0, 0, 'N', 1, 1, 0, 0, -4},
    {"N", "N", 2, 1, 1, 0, 'N', 1, 1, 0, 0, -6},
    {"N", "N", 2, 1, 2, 1, 'N', 1, 1, 0, 0, -8},
    {"F", "N", 2, 1, 2, 2, 'X', 1, 1, 0, 0, -10},
    {"F", "N", 2, 1, 2, 2, 'B', 0, -1, 0, 0, -11},  // R wins over a bad C
    {"F", "N", 2, 1, 2, 2, 'c', 1, 0, 0, 0, -12},
    {"F", "N", 2, 1, 2, 2, 'b', 1, 1, 1, 0, -14},
    {"N", "N", 2, 1, 2, 2, 'N', 1, 1, 2, 1, -16},
};

TYPED_TEST(LuDrvExpert, BadArgumentsInCheckOrder) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    for (const BadGesvx& k : kBad) {
        SCOPED_TRACE(k.info);
        Mat<T> a(2, 2), b(2, 1);
        Gesvx<T> s(a, b);
        s.n = k.n;
        s.nrhs = k.nrhs;
        s.a.ld = k.lda;
        s.af.ld = k.ldaf;
        s.b.ld = k.ldb;
        s.x.ld = k.ldx;
        s.equed = k.equed;
        s.r = {k.r0, 1};
        s.c = {k.c0, 1};
        EXPECT_EQ(s.run(k.fact, k.trans), k.info);
        // Only EQUED (for FACT 'N' or 'E') and INFO are written.
        EXPECT_EQ(s.equed, (k.fact[0] == 'N' || k.fact[0] == 'n' || k.fact[0] == 'E') ? 'N' : k.equed);
        EXPECT_EQ(s.rcond, -1.0);
    }
}

}  // namespace
