// The refinement drivers: accuracy of the refined solution and of the
// returned residuals, the halving test, thread counts, argument checks and
// the sizes the refinements now check before writing anything.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f04.h"
#include "qorvex/f07_lu.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"

namespace {

using qv::testing::Mat;
using qv::testing::Rng;
using qv::testing::same_bits;

void set_threads(int t) { w01aatn_(&t); }

std::string soft_tail(const char* name, int ifail) {
    char line[120];
    std::snprintf(line, sizeof line, " ** ABNORMAL EXIT from QEV Library routine %s: IFAIL = %5d\n", name, ifail);
    return std::string(line) + " ** QEV soft failure - control returned\n";
}

// A matrix of condition about `cond` with entries rounded to multiples of
// 2^-40 and a solution with entries that are multiples of 2^-4 up to 1 in
// magnitude (never zero), so that B = A X is exact in double precision
// (n <= 40).
struct System {
    int n, m;
    std::vector<double> a, x, b;
};

System exact_system(int n, int m, double cond, std::uint64_t seed, bool symmetric = false) {
    System s{n, m, {}, {}, {}};
    Mat<double> a = symmetric ? qv::testing::hermitian_definite<double>(n, cond, qv::testing::Spread::Geometric, seed)
                              : qv::testing::conditioned<double>(n, n, cond, qv::testing::Spread::Geometric, seed);
    s.a.resize(static_cast<std::size_t>(n) * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) s.a[i + j * n] = std::ldexp(std::nearbyint(std::ldexp(a(i, j), 40)), -40);
    if (symmetric)
        for (int j = 0; j < n; ++j)
            for (int i = j + 1; i < n; ++i) s.a[i + j * n] = s.a[j + i * n];
    Rng r(seed + 1);
    s.x.resize(static_cast<std::size_t>(n) * m);
    for (double& v : s.x) {   // ±k/16, k = 1..16: never zero
        const double u = r.symmetric();
        v = std::copysign((std::floor(std::fabs(u) * 16.0) + 1.0) / 16.0, u);
    }
    s.b.assign(static_cast<std::size_t>(n) * m, 0.0);
    for (int j = 0; j < m; ++j)
        for (int k = 0; k < n; ++k)
            for (int i = 0; i < n; ++i) s.b[i + j * n] += s.a[i + k * n] * s.x[k + j * n];
    return s;
}

// The correctly rounded residual B - A X (quad precision holds every product
// exactly and the sum well beyond double).
std::vector<double> residual(const System& s, const std::vector<double>& x) {
    std::vector<double> r(static_cast<std::size_t>(s.n) * s.m);
    for (int j = 0; j < s.m; ++j)
        for (int i = 0; i < s.n; ++i) {
            __float128 acc = s.b[i + j * s.n];
            for (int k = 0; k < s.n; ++k) acc -= static_cast<__float128>(s.a[i + k * s.n]) * x[k + j * s.n];
            r[i + j * s.n] = static_cast<double>(acc);
        }
    return r;
}

std::uint64_t worst_ulps(const std::vector<double>& u, const std::vector<double>& v) {
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < u.size(); ++i) w = std::max(w, qv::testing::ulps(u[i], v[i]));
    return w;
}

// BB within an ulp of the correctly rounded residual of the returned X (for
// solutions far larger than the residual the doubled-precision sum is good
// to `tol` ulps only).
void expect_residuals(const System& s, const std::vector<double>& x, const std::vector<double>& bb,
                      std::uint64_t tol = 1) {
    const std::vector<double> r = residual(s, x);
    for (std::size_t i = 0; i < r.size(); ++i)
        EXPECT_LE(qv::testing::ulps(bb[i], r[i]), tol) << i << ": " << bb[i] << " vs " << r[i];
}

// BB is, bit for bit, what x03aafn gives for each element of the returned X
// (switch on, C1 = -B(i, j), C2 = 0, the residual -D1).
void expect_inner_product_residuals(const System& s, const std::vector<double>& x, const std::vector<double>& bb) {
    int n = s.n, one = 1, sw = 1, ie = 0;
    char eb[200];
    std::vector<double> want(bb.size());
    for (int j = 0; j < s.m; ++j)
        for (int i = 0; i < n; ++i) {
            const int alen = n * n - i, xlen = n;
            const double c1 = -s.b[i + j * n], c2 = 0.0;
            double d1 = 0, d2 = 0;
            x03aafn_(s.a.data() + i, &alen, x.data() + j * n, &xlen, &n, &n, &one, &c1, &c2, &d1, &d2, &sw, eb, &ie,
                     200);
            want[i + j * n] = -d1;
        }
    EXPECT_TRUE(same_bits(bb, want));
}

// The same for the symmetric refinement: the column part of row i from the
// upper triangle, then the row part chained through (D1, D2).
void expect_chained_residuals(const System& s, const std::vector<double>& a, int lda, const std::vector<double>& x,
                              const std::vector<double>& bb) {
    int n = s.n, one = 1, sw = 1, ie = 0;
    char eb[200];
    std::vector<double> want(bb.size());
    for (int j = 0; j < s.m; ++j)
        for (int i = 0; i < n; ++i) {
            const int alen = (n - i) * lda, alen2 = alen - i, xlen = n, xlen2 = n - i, up = i, across = n - i;
            const double c1 = -s.b[i + j * n], c2 = 0.0;
            double h = 0, l = 0, d1 = 0, d2 = 0;
            const double* ai = a.data() + static_cast<std::size_t>(i) * lda;
            x03aafn_(ai, &alen, x.data() + j * n, &xlen, &up, &one, &one, &c1, &c2, &h, &l, &sw, eb, &ie, 200);
            x03aafn_(ai + i, &alen2, x.data() + j * n + i, &xlen2, &across, &lda, &one, &h, &l, &d1, &d2, &sw, eb,
                     &ie, 200);
            want[i + j * n] = -d1;
        }
    EXPECT_TRUE(same_bits(bb, want));
}

// ------------------------------------------------------------------ accuracy

TEST(F04aef, RefinedSolutionIsAccurate) {
    for (double cond : {1e2, 1e6, 1e10}) {
        SCOPED_TRACE(cond);
        System s = exact_system(30, 3, cond, 7);
        const auto a0 = s.a, b0 = s.b;
        int n = s.n, m = s.m, ifail = 1;
        std::vector<double> c(n * m), wk(n), aa(n * n), bb(n * m);
        f04aef_(s.a.data(), &n, s.b.data(), &n, &n, &m, c.data(), &n, wk.data(), aa.data(), &n, bb.data(), &n,
                &ifail);
        EXPECT_TRUE(same_bits(s.a, a0));
        EXPECT_TRUE(same_bits(s.b, b0));
        if (cond > 1e9 && ifail == 2) continue;   // the documented failure is allowed at the edge
        ASSERT_EQ(ifail, 0);
        EXPECT_LE(worst_ulps(c, s.x), 4u);
        expect_residuals(s, c, bb);
        expect_inner_product_residuals(s, c, bb);
    }
}

TEST(F04abf, RefinedSolutionIsAccurate) {
    for (double cond : {1e2, 1e6, 1e10}) {
        SCOPED_TRACE(cond);
        System s = exact_system(30, 3, cond, 9, true);
        // The strict lower triangle holds garbage on entry: only the upper one is read.
        std::vector<double> a = s.a;
        for (int j = 0; j < s.n; ++j)
            for (int i = j + 1; i < s.n; ++i) a[i + j * s.n] = 1e300;
        int n = s.n, m = s.m, ifail = 1;
        std::vector<double> c(n * m), wk(n), bb(n * m);
        f04abf_(a.data(), &n, s.b.data(), &n, &n, &m, c.data(), &n, wk.data(), bb.data(), &n, &ifail);
        if (cond > 1e9 && ifail == 2) continue;
        ASSERT_EQ(ifail, 0);
        EXPECT_LE(worst_ulps(c, s.x), 4u);
        expect_residuals(s, c, bb);
        expect_chained_residuals(s, a, n, c, bb);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= j; ++i) EXPECT_EQ(a[i + j * n], s.a[i + j * n]);
    }
}

TEST(F04atf, OneRightHandSide) {
    System s = exact_system(25, 1, 1e4, 13);
    int n = s.n, ifail = 1;
    std::vector<double> c(n), aa(n * n), w1(n), w2(n);
    f04atf_(s.a.data(), &n, s.b.data(), &n, c.data(), aa.data(), &n, w1.data(), w2.data(), &ifail);
    ASSERT_EQ(ifail, 0);
    EXPECT_LE(worst_ulps(c, s.x), 4u);
    expect_residuals(s, c, w2);
    expect_inner_product_residuals(s, c, w2);
}

TEST(F04asf, OneRightHandSideAndTheFactorServesTheSubstitution) {
    System s = exact_system(25, 1, 1e4, 15, true);
    int n = s.n, ifail = 1;
    std::vector<double> a = s.a, c(n), w1(n), w2(n);
    f04asf_(a.data(), &n, s.b.data(), &n, c.data(), w1.data(), w2.data(), &ifail);
    ASSERT_EQ(ifail, 0);
    EXPECT_LE(worst_ulps(c, s.x), 4u);
    expect_residuals(s, c, w2);
    // The factor goes unchanged to the substitution; A's upper triangle and
    // the strict lower triangle are as before afterwards.
    const auto a1 = a;
    std::vector<double> x(n);
    int one = 1;
    f04agf_(&n, &one, a.data(), &n, w1.data(), s.b.data(), &n, x.data(), &n);
    EXPECT_TRUE(same_bits(a, a1));
    for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], s.x[i], 1e-9);
    // f04agzn is L^-1 b: applying L gives b back.
    std::vector<double> y = s.b;
    f04agzn_(a.data(), &n, &n, w1.data(), y.data());
    for (int i = 0; i < n; ++i) {
        double t = y[i] / w1[i];
        for (int k = 0; k < i; ++k) t += a[i + k * n] * y[k];
        EXPECT_NEAR(t, s.b[i], 1e-12 * (1 + std::fabs(s.b[i])));
    }
}

// Too ill-conditioned (one singular value far below the others, the
// factorisation still accepted): the documented failure, C the last iterate
// and BB its residuals.
TEST(F04aef, IllConditionedEndsWithTheDocumentedFailure) {
    int refined_failures = 0;
    for (double cond : {1e18, 1e20}) {
        const Mat<double> g = qv::testing::conditioned<double>(30, 30, cond, qv::testing::Spread::OneSmall, 23);
        System s{30, 2, g.v, {}, std::vector<double>(60, 1.0)};
        int n = s.n, m = s.m, ifail = -1;
        std::vector<double> c(n * m), wk(n), aa(n * n), bb(n * m);
        const std::string out = qv::testing::capture_stdout([&] {
            f04aef_(s.a.data(), &n, s.b.data(), &n, &n, &m, c.data(), &n, wk.data(), aa.data(), &n, bb.data(), &n,
                    &ifail);
        });
        if (ifail != 2) continue;
        ++refined_failures;
        EXPECT_EQ(out, " ** Matrix A is too ill-conditioned.\n" + std::string(soft_tail("F04AEF", 2)));
        expect_residuals(s, c, bb, 256);
        expect_inner_product_residuals(s, c, bb);
    }
    EXPECT_GT(refined_failures, 0);
}

// Rows past the first block of the column-wise residual (and a leading
// dimension above N) keep the one-element sums.
TEST(F04aef, LargerSystemsKeepTheInnerProductResiduals) {
    const int n0 = 300, lda = 303;
    const Mat<double> g = qv::testing::conditioned<double>(n0, n0, 1e3, qv::testing::Spread::Geometric, 29, 1.0);
    System s{n0, 2, std::vector<double>(static_cast<std::size_t>(n0) * n0), {}, {}};
    for (int j = 0; j < n0; ++j)
        for (int i = 0; i < n0; ++i) s.a[i + j * n0] = g(i, j);
    Rng r(31);
    for (int i = 0; i < n0 * 2; ++i) s.b.push_back(r.symmetric());
    std::vector<double> a(static_cast<std::size_t>(lda) * n0, 9.0);
    for (int j = 0; j < n0; ++j)
        for (int i = 0; i < n0; ++i) a[i + j * lda] = s.a[i + j * n0];
    int n = n0, m = 2, ld = lda, ifail = 1;
    std::vector<double> c(n * m), wk(n), aa(static_cast<std::size_t>(n) * n), bb(n * m);
    f04aef_(a.data(), &ld, s.b.data(), &n, &n, &m, c.data(), &n, wk.data(), aa.data(), &n, bb.data(), &n, &ifail);
    ASSERT_EQ(ifail, 0);
    expect_inner_product_residuals(s, c, bb);
}

TEST(F04abf, LargerSystemsKeepTheChainedResiduals) {
    const int n0 = 300, lda = 302;
    const Mat<double> g = qv::testing::hermitian_definite<double>(n0, 1e3, qv::testing::Spread::Geometric, 33);
    System s{n0, 3, std::vector<double>(static_cast<std::size_t>(n0) * n0), {}, {}};
    for (int j = 0; j < n0; ++j)
        for (int i = 0; i < n0; ++i) s.a[i + j * n0] = g(i, j);
    Rng r(35);
    for (int i = 0; i < n0 * 3; ++i) s.b.push_back(r.symmetric());
    std::vector<double> a(static_cast<std::size_t>(lda) * n0, 9.0);
    for (int j = 0; j < n0; ++j)
        for (int i = 0; i <= j; ++i) a[i + j * lda] = s.a[i + j * n0];
    int n = n0, m = 3, ld = lda, ifail = 1;
    std::vector<double> c(n * m), wk(n), bb(n * m);
    f04abf_(a.data(), &ld, s.b.data(), &n, &n, &m, c.data(), &n, wk.data(), bb.data(), &n, &ifail);
    ASSERT_EQ(ifail, 0);
    expect_chained_residuals(s, a, lda, c, bb);
}

// All-zero B: one iteration, X = 0, BB = 0.
TEST(F04ahf, ZeroRightHandSidesTakeOneIteration) {
    System s = exact_system(6, 2, 10, 17);
    int n = s.n, ir = s.m, info = 0, k = -1, ifail = 0;
    std::vector<double> aa = s.a, p(n), zero(n * ir, 0.0), x(n * ir, 5), bb(n * ir, 5);
    f07adgn_(&n, &n, aa.data(), &n, p.data(), &info);
    ASSERT_EQ(info, 0);
    const double eps = x02ajfn_();
    f04ahf_(&n, &ir, s.a.data(), &n, aa.data(), &n, p.data(), zero.data(), &n, &eps, x.data(), &n, bb.data(), &n, &k,
            &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(x, zero);
    EXPECT_EQ(bb, zero);
}

// Several right-hand sides with one and four threads; one column alone takes
// the serial path.
TEST(F04aef, ThreadCountsGiveTheSameResults) {
    System s = exact_system(40, 7, 1e5, 19);
    int n = s.n, m = s.m;
    auto run = [&](int threads) {
        set_threads(threads);
        std::vector<double> c(n * m), wk(n), aa(n * n), bb(n * m);
        int ifail = 1;
        f04aef_(s.a.data(), &n, s.b.data(), &n, &n, &m, c.data(), &n, wk.data(), aa.data(), &n, bb.data(), &n,
                &ifail);
        EXPECT_EQ(ifail, 0);
        c.insert(c.end(), bb.begin(), bb.end());
        return c;
    };
    const auto one = run(1), four = run(4);
    set_threads(4);
    EXPECT_TRUE(same_bits(one, four));
}

TEST(F04abf, ThreadCountsGiveTheSameResults) {
    System s = exact_system(40, 7, 1e5, 21, true);
    int n = s.n, m = s.m;
    auto run = [&](int threads) {
        set_threads(threads);
        std::vector<double> a = s.a, c(n * m), wk(n), bb(n * m);
        int ifail = 1;
        f04abf_(a.data(), &n, s.b.data(), &n, &n, &m, c.data(), &n, wk.data(), bb.data(), &n, &ifail);
        EXPECT_EQ(ifail, 0);
        c.insert(c.end(), bb.begin(), bb.end());
        return c;
    };
    const auto one = run(1), four = run(4);
    set_threads(4);
    EXPECT_TRUE(same_bits(one, four));
}

// ------------------------------------------------------------------ failures

// Pivots are read as the integer part of P(i) + 0.5 and applied in
// increasing i; an entry outside 1..N (or NaN) is skipped rather than
// addressing a row outside B.
TEST(F04ajf, PivotsRoundAndStrayEntriesAreSkipped) {
    int n = 3, ir = 2, lda = 3, ldb = 3;
    const double a[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};   // L = U = I
    double b[6] = {1, 2, 3, 4, 5, 6};
    const double p[3] = {2.6, 2.9, 3.0};   // rows 1<->3, then 2<->3
    f04ajf_(&n, &ir, a, &lda, p, b, &ldb);
    EXPECT_EQ(std::vector<double>(b, b + 6), (std::vector<double>{3, 1, 2, 6, 4, 5}));
    double c[6] = {1, 2, 3, 4, 5, 6};
    const double stray[3] = {1e10, std::nan(""), -4};
    f04ajf_(&n, &ir, a, &lda, stray, c, &ldb);
    EXPECT_EQ(std::vector<double>(c, c + 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

// No IFAIL: message, soft failure, return; B or X untouched.
TEST(F04ajf, BadCallsPrintAndReturn) {
    struct Row {
        int n, ir, lda, ldb;
        const char* text;
    };
    const Row rows[] = {
        {0, 0, 0, 0, " ** On entry, N =                0.\n ** Constraint: N >= 1.\n"},
        {2, 0, 2, 2, " ** On entry, IR =                0.\n ** Constraint: IR >= 1.\n"},
        {2, 1, 1, 2, " ** On entry, LDA =                1 and N =                2.\n ** Constraint: LDA >= N.\n"},
        {2, 1, 2, 1, " ** On entry, LDB =                1 and N =                2.\n ** Constraint: LDB >= N.\n"},
    };
    for (const Row& r : rows) {
        std::vector<double> a(4, 1.0), p(2, 1.0), b(4, 3.0);
        const std::string out =
            qv::testing::capture_stdout([&] { f04ajf_(&r.n, &r.ir, a.data(), &r.lda, p.data(), b.data(), &r.ldb); });
        EXPECT_EQ(out, r.text + soft_tail("F04AJF", 1));
        EXPECT_EQ(b, std::vector<double>(4, 3.0));
    }
}

TEST(F04agf, BadCallsPrintAndReturn) {
    struct Row {
        int n, ir, lda, ldb, ldx;
        const char* text;
    };
    const Row rows[] = {
        {-1, 1, 2, 2, 2, " ** On entry, N =               -1.\n ** Constraint: N >= 1.\n"},
        {2, -3, 2, 2, 2, " ** On entry, IR =               -3.\n ** Constraint: IR >= 1.\n"},
        {2, 1, 1, 2, 2, " ** On entry, LDA =                1 and N =                2.\n ** Constraint: LDA >= N.\n"},
        {2, 1, 2, 2, 1, " ** On entry, LDX =                1 and N =                2.\n ** Constraint: LDX >= N.\n"},
        {2, 1, 2, 1, 2, " ** On entry, LDB =                1 and N =                2.\n ** Constraint: LDB >= N.\n"},
    };
    for (const Row& r : rows) {
        std::vector<double> a(4, 1.0), p(2, 1.0), b(4, 3.0), x(4, 7.0);
        const std::string out = qv::testing::capture_stdout(
            [&] { f04agf_(&r.n, &r.ir, a.data(), &r.lda, p.data(), b.data(), &r.ldb, x.data(), &r.ldx); });
        EXPECT_EQ(out, r.text + soft_tail("F04AGF", 1));
        EXPECT_EQ(x, std::vector<double>(4, 7.0));
        EXPECT_EQ(a, std::vector<double>(4, 1.0));
    }
    // With ALIASING = 1 the engine never reads B and accepts any LDB.
    int n = 2, ir = 1, lda = 2, ldb = 0, ldx = 2, aliasing = 1, ierr = 5;
    double a[4] = {4, 2, 2, 5}, p[2] = {0.5, 0.5}, x[2] = {2, 4};
    char eb[200];
    f04agfn_(&aliasing, &n, &ir, a, &lda, p, nullptr, &ldb, x, &ldx, eb, &ierr, 200);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(a[0], 4);   // the diagonal restored
}

// f04ahf and f04aff check every size before writing anything (error 123,
// the entry's unexpected-error line); f04aff with N < 1 no longer returns
// success with K = 1.
TEST(F04ahf, BadSizesWriteNothing) {
    struct Row {
        int n, ir, lda, ldaa, ldb, ldx, ldbb;
    };
    const Row rows[] = {{0, 1, 1, 1, 1, 1, 1}, {2, 0, 2, 2, 2, 2, 2}, {2, 1, 1, 2, 2, 2, 2}, {2, 1, 2, 1, 2, 2, 2},
                        {2, 1, 2, 2, 1, 2, 2}, {2, 1, 2, 2, 2, 1, 2}, {2, 1, 2, 2, 2, 2, 1}};
    for (const Row& r : rows) {
        std::vector<double> a{2, 1, 1, 3}, aa = a, p{1, 2}, b(4, 1.0), x(4, 7.0), bb(4, 8.0);
        const double eps = 1e-16;
        int k = -5, ifail = -1;
        const std::string out = qv::testing::capture_stdout([&] {
            f04ahf_(&r.n, &r.ir, a.data(), &r.lda, aa.data(), &r.ldaa, p.data(), b.data(), &r.ldb, &eps, x.data(),
                    &r.ldx, bb.data(), &r.ldbb, &k, &ifail);
        });
        EXPECT_EQ(ifail, 123);
        EXPECT_EQ(out, " ** Unexpected error (  123,  123)\n" + soft_tail("F04AHF", 123));
        EXPECT_EQ(x, std::vector<double>(4, 7.0));
        EXPECT_EQ(bb, std::vector<double>(4, 8.0));
        EXPECT_EQ(k, -5);
    }
}

TEST(F04aff, BadSizesWriteNothing) {
    struct Row {
        int n, ir, lda, ldb, ldx, ldbb;
    };
    const Row rows[] = {{0, 1, 1, 1, 1, 1}, {2, 0, 2, 2, 2, 2}, {2, 1, 1, 2, 2, 2},
                        {2, 1, 2, 1, 2, 2}, {2, 1, 2, 2, 1, 2}, {2, 1, 2, 2, 2, 1}};
    for (const Row& r : rows) {
        std::vector<double> a{4, 2, 2, 5}, p{0.5, 0.5}, b(4, 1.0), x(4, 7.0), bb(4, 8.0);
        const double eps = 1e-16;
        int k = -5, ifail = 1;
        f04aff_(&r.n, &r.ir, a.data(), &r.lda, p.data(), b.data(), &r.ldb, &eps, x.data(), &r.ldx, bb.data(), &r.ldbb,
                &k, &ifail);
        EXPECT_EQ(ifail, 123);
        EXPECT_EQ(x, std::vector<double>(4, 7.0));
        EXPECT_EQ(bb, std::vector<double>(4, 8.0));
        EXPECT_EQ(k, -5);
        EXPECT_EQ(a, (std::vector<double>{4, 2, 2, 5}));
    }
}

TEST(F04aef, ChecksSingularAndEmpty) {
    struct Row {
        int n, m, lda, ldb, ldc, ldaa, ldbb, ifail;
        const char* text;
    };
    const Row rows[] = {
        {-1, -1, 0, 0, 0, 0, 0, 3, " ** On entry, N =               -1.\n ** Constraint: N >= 0.\n"},
        {2, -1, 2, 2, 2, 2, 2, 3, " ** On entry, M =               -1.\n ** Constraint: M >= 0.\n"},
        {2, 1, 1, 2, 2, 2, 2, 3,
         " ** On entry, LDA =                1 and N =                2.\n ** Constraint: LDA >= max(1,N).\n"},
        {2, 1, 2, 1, 2, 2, 2, 3,
         " ** On entry, LDB =                1 and N =                2.\n ** Constraint: LDB >= max(1,N).\n"},
        {2, 1, 2, 2, 1, 2, 2, 3,
         " ** On entry, LDC =                1 and N =                2.\n ** Constraint: LDC >= max(1,N).\n"},
        {2, 1, 2, 2, 2, 1, 2, 3,
         " ** On entry, LDAA =                1 and N =                2.\n ** Constraint: LDAA >= max(1,N).\n"},
        {2, 1, 2, 2, 2, 2, 1, 3,
         " ** On entry, LDBB =                1 and N =                2.\n ** Constraint: LDBB >= max(1,N).\n"},
        {2, 0, 2, 2, 2, 2, 2, 1, " ** Matrix A is approximately singular.\n"},   // zero row, M = 0
        {0, 3, 1, 1, 1, 1, 1, 0, ""},
    };
    for (const Row& r : rows) {
        std::vector<double> a{1, 0, 2, 0}, b(4, 1.0), c(4, 7.0), wk(2, 6.0), aa(4, 5.0), bb(4, 8.0);
        int ifail = -1;
        const std::string out = qv::testing::capture_stdout([&] {
            f04aef_(a.data(), &r.lda, b.data(), &r.ldb, &r.n, &r.m, c.data(), &r.ldc, wk.data(), aa.data(), &r.ldaa,
                    bb.data(), &r.ldbb, &ifail);
        });
        EXPECT_EQ(ifail, r.ifail);
        EXPECT_EQ(out, r.ifail ? r.text + soft_tail("F04AEF", r.ifail) : std::string());
        EXPECT_EQ(c, std::vector<double>(4, 7.0));
        EXPECT_EQ(bb, std::vector<double>(4, 8.0));
        EXPECT_EQ(a, (std::vector<double>{1, 0, 2, 0}));
    }
}

TEST(F04abf, ChecksNotDefiniteAndEmpty) {
    // Indefinite: error 1, the diagonal restored, C and BB untouched.
    int n = 2, m = 1, ifail = -1;
    std::vector<double> a{1, -9, 2, 1}, b{1, 1}, c(2, 7.0), wk(2), bb(2, 8.0);
    std::string out = qv::testing::capture_stdout(
        [&] { f04abf_(a.data(), &n, b.data(), &n, &n, &m, c.data(), &n, wk.data(), bb.data(), &n, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(out, " ** Matrix A is not positive definite.\n" + soft_tail("F04ABF", 1));
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[3], 1);
    EXPECT_EQ(a[2], 2);
    EXPECT_EQ(wk, (std::vector<double>{1, 1}));
    EXPECT_EQ(c, std::vector<double>(2, 7.0));
    // M = 0 still factorises.
    std::vector<double> s{4, 0, 2, 5};
    m = 0;
    f04abf_(s.data(), &n, b.data(), &n, &n, &m, c.data(), &n, wk.data(), bb.data(), &n, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(wk[0], 0.5);
    EXPECT_EQ(s[1], 1);   // L(2, 1) from the mirrored element
    EXPECT_EQ(s[2], 2);   // the upper triangle as on entry
    // Argument checks.
    int bad = -1, ldbad = 0;
    ifail = 1;
    f04abf_(s.data(), &n, b.data(), &n, &bad, &m, c.data(), &n, wk.data(), bb.data(), &n, &ifail);
    EXPECT_EQ(ifail, 3);
    ifail = -1;
    out = qv::testing::capture_stdout(
        [&] { f04asf_(s.data(), &ldbad, b.data(), &n, c.data(), wk.data(), bb.data(), &ifail); });
    EXPECT_EQ(ifail, 3);
    EXPECT_EQ(out, " ** On entry, LDA =                0 and N =                2.\n"
                   " ** Constraint: LDA >= max(1,N).\n" +
                       soft_tail("F04ASF", 3));
}

}  // namespace
