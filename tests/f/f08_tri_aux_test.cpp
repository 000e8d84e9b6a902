// Auxiliaries of the tridiagonal eigensolvers: safe scaling of real and
// complex matrices, the in-place sort, the merge permutation, the 2 by 2
// eigenvalues, the plane rotation generator and the random vectors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_tri.h"

namespace {

using cplx = std::complex<double>;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

int scale(const char* type, int kl, int ku, double cfrom, double cto, int m, int n, double* a, int lda) {
    int info = 7;
    f08jevn_(type, &kl, &ku, &cfrom, &cto, &m, &n, a, &lda, &info, 1);
    return info;
}

// ---- safe scaling ----------------------------------------------------------

TEST(SafeScaling, QuotientBeyondTheRangeIsReachedInPasses) {
    struct Case {
        double cfrom, cto, x, want;
    };
    const Case cases[] = {
        {1e300, 1e-300, 1e300, 1e-300},  // CTO/CFROM underflows to zero; SMLNUM first
        {1e-300, 1e300, 1e-300, 1e300},  // BIGNUM first
        {2.0, 2.0, 3.5, 3.5},            // a single pass with the factor 1
        {3.0, 0.0, 5.0, 0.0},            // CTO zero: one pass
        {kInf, 4.0, 5.0, 0.0},           // CFROM infinite: CTO/CFROM, a signed zero
        {kInf, -4.0, 5.0, -0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cfrom);
        double a = c.x;
        EXPECT_EQ(scale("G", 0, 0, c.cfrom, c.cto, 1, 1, &a, 1), 0);
        EXPECT_EQ(a, c.want);
        EXPECT_EQ(std::signbit(a), std::signbit(c.want));
        EXPECT_LE(qv::testing::ulps(a, c.want), 1u);
    }
    double a = 5.0;
    scale("G", 0, 0, 3.0, kInf, 1, 1, &a, 1);
    EXPECT_EQ(a, kInf);
    a = 5.0;
    scale("G", 0, 0, kInf, kInf, 1, 1, &a, 1);
    EXPECT_TRUE(std::isnan(a));
}

TEST(SafeScaling, EachTypeScalesItsPartOnly) {
    // A 4 by 5 array of ones scaled by 2: the marks show the elements touched.
    struct Case {
        const char* type;
        int kl, ku, m, n, lda;
        std::vector<int> touched;  // column-major, lda rows by n
    };
    const std::vector<Case> cases = {
        {"g", 0, 0, 3, 2, 4, {1, 1, 1, 0, 1, 1, 1, 0}},
        {"L", 0, 0, 3, 4, 4, {1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"U", 0, 0, 2, 3, 4, {1, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0}},
        {"H", 0, 0, 3, 3, 4, {1, 1, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0}},
        {"B", 1, 1, 3, 3, 2, {1, 1, 1, 1, 1, 0}},
        {"Q", 1, 1, 3, 3, 2, {0, 1, 1, 1, 1, 1}},
        {"Z", 1, 1, 3, 3, 4, {0, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<double> a(c.touched.size(), 1.0);
        EXPECT_EQ(scale(c.type, c.kl, c.ku, 1.0, 2.0, c.m, c.n, a.data(), c.lda), 0);
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], c.touched[i] ? 2.0 : 1.0) << i;
    }
}

TEST(SafeScaling, BadArgumentsInCheckOrder) {
    qv::testing::reporter_silent();
    struct Case {
        const char* type;
        int kl, ku;
        double cfrom, cto;
        int m, n, lda, info;
    };
    const Case cases[] = {
        {"X", 0, 0, 0.0, kNaN, -1, -1, 0, -1}, {"G", 0, 0, 0.0, kNaN, -1, -1, 0, -4},
        {"G", 0, 0, kNaN, 1.0, 1, 1, 1, -4},   {"G", 0, 0, 1.0, kNaN, -1, 1, 1, -5},
        {"G", 0, 0, 1.0, 1.0, -1, 1, 1, -6},   {"G", 0, 0, 1.0, 1.0, 1, -1, 1, -7},
        {"Q", 1, 1, 1.0, 1.0, 3, 2, 4, -7},    {"G", 0, 0, 1.0, 1.0, 2, 1, 1, -9},
        {"B", -1, 0, 1.0, 1.0, 2, 2, 4, -2},   {"Z", 2, 0, 1.0, 1.0, 2, 2, 9, -2},
        {"B", 1, 0, 1.0, 1.0, 3, 3, 4, -3},    {"Z", 0, 3, 1.0, 1.0, 3, 3, 9, -3},
        {"Z", 1, 1, 1.0, 1.0, 3, 3, 3, -9},    {"B", 1, 1, 1.0, 1.0, 3, 3, 1, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.info));
        double a[16];
        std::fill(a, a + 16, 3.0);
        EXPECT_EQ(scale(c.type, c.kl, c.ku, c.cfrom, c.cto, c.m, c.n, a, c.lda), c.info);
        EXPECT_EQ(a[0], 3.0);
        cplx z[16];
        std::fill(z, z + 16, cplx(3.0, 1.0));
        int info = 0, kl = c.kl, ku = c.ku, m = c.m, n = c.n, lda = c.lda;
        f08jsvn_(c.type, &kl, &ku, &c.cfrom, &c.cto, &m, &n, z, &lda, &info, 1);
        EXPECT_EQ(info, c.info);
    }
}

TEST(SafeScaling, ComplexElementsTakeAFullComplexProduct) {
    int kl = 0, ku = 0, m = 3, n = 1, lda = 3, info = 1;
    // One pass by 2: an infinite part turns the other into NaN (Inf·0).
    cplx z[3] = {{kInf, 1.0}, {2.0, -kInf}, {3.0, -0.5}};
    double cfrom = 1.0, cto = 2.0;
    f08jsvn_("G", &kl, &ku, &cfrom, &cto, &m, &n, z, &lda, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_TRUE(std::isinf(z[0].real()));
    EXPECT_TRUE(std::isnan(z[0].imag()));
    EXPECT_TRUE(std::isnan(z[1].real()));
    EXPECT_TRUE(std::isinf(z[1].imag()));
    EXPECT_EQ(z[2], cplx(6.0, -1.0));
    // Two passes: the quotient underflows, the passes do not.
    cplx w[1] = {{1e300, -1e300}};
    cfrom = 1e300, cto = 1e-300, m = 1, lda = 1;
    f08jsvn_("G", &kl, &ku, &cfrom, &cto, &m, &n, w, &lda, &info, 1);
    EXPECT_EQ(w[0], cplx(1e-300, -1e-300));
}

TEST(SafeScalingDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    double a[1] = {1.0};
    EXPECT_EXIT(
        {
            dup2(2, 1);
            scale("G", 0, 0, 0.0, 1.0, 1, 1, a, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F08JEV/DLASCL parameter number  4 had an illegal value");
}

// ---- sorting and merging -----------------------------------------------------

TEST(Sort, AgreesWithAReferenceSortAcrossTheInsertionLimit) {
    qv::testing::Rng rng(11);
    for (int n : {0, 1, 2, 21, 22, 23, 100, 1000}) {
        for (const char* id : {"I", "d"}) {
            SCOPED_TRACE(std::to_string(n) + id);
            std::vector<double> d(n);
            for (double& x : d) x = std::floor(rng.symmetric() * 20.0);  // many ties
            std::vector<double> want = d;
            if (*id == 'I') std::sort(want.begin(), want.end());
            else std::sort(want.begin(), want.end(), [](double a, double b) { return a > b; });
            int info = 5;
            f08jewn_(id, &n, d.data(), &info, 1);
            EXPECT_EQ(info, 0);
            EXPECT_EQ(d, want);
        }
    }
}

TEST(Sort, OrderedAndConstantVectorsStay) {
    for (int n : {21, 22, 300}) {
        std::vector<double> up(n), flat(n, 2.5);
        for (int i = 0; i < n; ++i) up[i] = i;
        std::vector<double> a = up, b = flat;
        int info = 0;
        f08jewn_("I", &n, a.data(), &info, 1);
        f08jewn_("D", &n, b.data(), &info, 1);
        EXPECT_EQ(a, up);
        EXPECT_EQ(b, flat);
    }
}

TEST(Sort, BadArguments) {
    qv::testing::reporter_silent();
    double d[2] = {2.0, 1.0};
    int n = 2, info = 0;
    f08jewn_("X", &n, d, &info, 1);
    EXPECT_EQ(info, -1);
    n = -1;
    f08jewn_("I", &n, d, &info, 1);
    EXPECT_EQ(info, -2);
    EXPECT_EQ(d[0], 2.0);
}

TEST(Merge, AscendingPermutationFirstListWinsTies) {
    struct Case {
        int n1, n2, t1, t2;
        std::vector<double> a;
        std::vector<int> want;
    };
    const std::vector<Case> cases = {
        {3, 2, 1, 1, {1, 3, 5, 3, 4}, {1, 2, 4, 5, 3}},
        {2, 3, -1, 1, {4, 2, 2, 3, 9}, {2, 3, 4, 1, 5}},
        {2, 2, 1, -1, {1, 7, 7, 0}, {4, 1, 2, 3}},
        {0, 3, 1, -1, {9, 5, 1}, {3, 2, 1}},
        {3, 0, -1, 1, {9, 5, 1}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> idx(c.want.size(), 0);
        f08fcmn_(&c.n1, &c.n2, c.a.data(), &c.t1, &c.t2, idx.data());
        EXPECT_EQ(idx, c.want);
    }
}

// ---- 2 by 2 eigenvalues and the rotation generator ---------------------------

TEST(TwoByTwo, EigenvaluesOnEachBranch) {
    struct Case {
        double a, b, c, rt1, rt2;
    };
    const Case cases[] = {
        {3.0, 0.0, -5.0, -5.0, 3.0},                          // B = 0: the larger diagonal element
        {0.0, 2.0, 0.0, 2.0, -2.0},                           // SM = 0
        {1.0, 1.0, 3.0, 2.0 + std::sqrt(2.0), 2.0 - std::sqrt(2.0)},  // |A - C| = |2B|
        {2.0, 1.0, 2.0, 3.0, 1.0},
        {-4.0, 1.0, -1.0, -2.5 - std::sqrt(13.0) / 2.0, -2.5 + std::sqrt(13.0) / 2.0},
    };
    for (const Case& c : cases) {
        double rt1, rt2;
        f08jexn_(&c.a, &c.b, &c.c, &rt1, &rt2);
        EXPECT_NEAR(rt1, c.rt1, 4e-16 * std::fabs(c.rt1));
        EXPECT_NEAR(rt2, c.rt2, 8e-16 * std::fabs(c.rt1));
    }
}

TEST(PlaneRotation, SignRuleAndTrivialCases) {
    struct Case {
        double f, g, cs, sn, r;
    };
    const Case cases[] = {
        {3, 4, 0.6, 0.8, 5},    {-3, 4, -0.6, 0.8, 5}, {-4, 3, 0.8, -0.6, -5}, {4, -3, 0.8, -0.6, 5},
        {0, 0, 1, 0, 0},        {-7, 0, 1, 0, -7},     {0, -2, 0, 1, -2},
    };
    for (const Case& c : cases) {
        double cs, sn, r;
        f08hewn_(&c.f, &c.g, &cs, &sn, &r);
        EXPECT_NEAR(cs, c.cs, 1e-16) << c.f << " " << c.g;
        EXPECT_NEAR(sn, c.sn, 1e-16);
        EXPECT_NEAR(r, c.r, 4e-16 * std::fabs(c.r));
    }
}

TEST(PlaneRotation, ExtremePairsAreScaledExactly) {
    for (double s : {1e300, 1e-300, 0x1p484, 0x1p-484, 1e-310}) {
        const double f = 3.0 * s, g = -4.0 * s;
        double cs, sn, r;
        f08hewn_(&f, &g, &cs, &sn, &r);
        EXPECT_NEAR(cs, 0.6, 2e-16) << s;
        EXPECT_NEAR(sn, -0.8, 2e-16);
        EXPECT_NEAR(r / (5.0 * s), 1.0, 4e-16);
        EXPECT_NEAR((-sn * f + cs * g) / s, 0.0, 1e-15);
    }
    // An infinite operand ends the scaling after a bounded number of steps.
    const double f = kInf, g = 1.0;
    double cs, sn, r;
    f08hewn_(&f, &g, &cs, &sn, &r);
    EXPECT_TRUE(std::isinf(r) || std::isnan(r));
}

// ---- random vectors ----------------------------------------------------------

TEST(RandomVectors, FirstValueIsTheSeedsSuccessor) {
    const std::uint64_t s = (1ULL << 36) + (1ULL << 24) + (1ULL << 12) + 1, a = 33952834046453ULL;
    const std::uint64_t next = static_cast<std::uint64_t>((static_cast<unsigned __int128>(s) * a) % (1ULL << 48));
    int seed[4] = {1, 1, 1, 1};
    const int one = 1;
    double x = 0.0;
    f08jkwn_(seed, &one, &x);
    EXPECT_EQ(x, std::ldexp(static_cast<double>(next), -48));
    EXPECT_EQ(seed[0], static_cast<int>(next >> 36));
    EXPECT_EQ(seed[1], static_cast<int>((next >> 24) & 4095));
    EXPECT_EQ(seed[2], static_cast<int>((next >> 12) & 4095));
    EXPECT_EQ(seed[3], static_cast<int>(next & 4095));
}

TEST(RandomVectors, AnEmptyRequestLeavesTheSeed) {
    int seed[4] = {1, 2, 3, 5};
    double x = -1.0;
    for (int n : {0, -3}) {
        f08jkwn_(seed, &n, &x);
        EXPECT_EQ(seed[0], 1);
        EXPECT_EQ(seed[1], 2);
        EXPECT_EQ(seed[2], 3);
        EXPECT_EQ(seed[3], 5);
        EXPECT_EQ(x, -1.0);
    }
}

TEST(RandomVectors, ValueIIsTheIthSuccessorAndAtMost128Come) {
    const std::uint64_t a = 33952834046453ULL, mask = (1ULL << 48) - 1;
    std::uint64_t s = (5ULL << 36) + (77ULL << 24) + (4000ULL << 12) + 3;
    int seed[4] = {5, 77, 4000, 3};
    const int n = 200;
    std::vector<double> x(200, -1.0);
    f08jkwn_(seed, &n, x.data());
    for (int i = 0; i < 128; ++i) {
        s = static_cast<std::uint64_t>((static_cast<unsigned __int128>(s) * a) & mask);
        ASSERT_EQ(x[i], std::ldexp(static_cast<double>(s), -48)) << i;
    }
    EXPECT_EQ(x[128], -1.0);
}

TEST(RandomVectors, ChunksJoinUpAndEachDistributionHasItsRange) {
    for (int idist : {1, 2, 3}) {
        SCOPED_TRACE(idist);
        int s1[4] = {1, 1, 1, 1}, s2[4] = {1, 1, 1, 1};
        const int n64 = 64, n128 = 128;
        std::vector<double> two(128), one(128);
        f08jkxn_(&idist, s1, &n64, two.data());
        f08jkxn_(&idist, s1, &n64, two.data() + 64);
        f08jkxn_(&idist, s2, &n128, one.data());
        EXPECT_TRUE(qv::testing::same_bits(two, one));
        EXPECT_TRUE(std::equal(s1, s1 + 4, s2));
        const double lo = *std::min_element(one.begin(), one.end()), hi = *std::max_element(one.begin(), one.end());
        if (idist == 1) EXPECT_TRUE(lo > 0.0 && hi < 1.0);
        if (idist == 2) EXPECT_TRUE(lo > -1.0 && hi < 1.0 && lo < 0.0);
        if (idist == 3) EXPECT_TRUE(lo < -1.0 && hi > 1.0);
    }
    // A normal number from each pair of uniforms, the cosine branch.
    int s[4] = {1, 1, 1, 1}, t[4] = {1, 1, 1, 1};
    const int three = 3, n = 5, two = 10;
    double z[5], u[10];
    f08jkxn_(&three, s, &n, z);
    f08jkwn_(t, &two, u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(z[k], std::sqrt(-2.0 * std::log(u[2 * k])) * std::cos(6.283185307179586 * u[2 * k + 1]));
}

}  // namespace
