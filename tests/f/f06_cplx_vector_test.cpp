// Complex dot products, updates, scalings, copy, swap, norms, sums and
// index searches.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "qorvex/f06_complex.h"

namespace {

using cplx = std::complex<double>;
using V = std::vector<cplx>;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kH = 1 / 0x1.0000000000001p-1022;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same_bits(cplx a, cplx b) { return same_bits(a.real(), b.real()) && same_bits(a.imag(), b.imag()); }
// The same bits, except that any NaN matches any NaN: which operand's payload
// a NaN result carries is the compiler's choice (it may commute an addition).
bool same_value(double a, double b) { return same_bits(a, b) || (std::isnan(a) && std::isnan(b)); }
bool same_value(cplx a, cplx b) { return same_value(a.real(), b.real()) && same_value(a.imag(), b.imag()); }
::testing::AssertionResult same(const V& got, const V& want) {
    if (got.size() != want.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < got.size(); ++i)
        if (!same_bits(got[i], want[i]))
            return ::testing::AssertionFailure() << "element " << i << ": got " << got[i] << ", want " << want[i];
    return ::testing::AssertionSuccess();
}

// Data with every kind of value the kernels must carry through: signed
// zeros, large and tiny magnitudes, infinities and NaNs.
V mixed(int n, unsigned seed, bool specials) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-4, 4);
    V v(static_cast<std::size_t>(n));
    for (auto& z : v) z = {u(g), u(g)};
    if (specials && n > 6) {
        v[1] = {-0.0, 0.0};
        v[2] = {1e300, -1e-300};
        v[3] = {kInf, 1};
        v[5] = {2, kNaN};
    }
    return v;
}

// Element i of a signed-increment vector, the reference rule.
std::size_t pos(int n, int inc, int i) { return inc >= 0 ? std::size_t(i) * inc : std::size_t(n - 1 - i) * -inc; }

TEST(F06gafn, SmallCases) {
    const V x{{1, 2}}, y{{3, 4}};
    int n = 1, one = 1, zero = 0;
    EXPECT_EQ(f06gafn_(&n, x.data(), &one, y.data(), &one), cplx(-5, 10));
    EXPECT_EQ(f06gbfn_(&n, x.data(), &one, y.data(), &one), cplx(11, -2));
    EXPECT_EQ(f06gafn_(&zero, x.data(), &one, y.data(), &one), cplx(0, 0));
    const std::complex<float> xf{1, 2}, yf{3, 4};
    EXPECT_EQ(f06gaen_(&n, &xf, &one, &yf, &one), std::complex<float>(-5, 10));
    EXPECT_EQ(f06gben_(&n, &xf, &one, &yf, &one), std::complex<float>(11, -2));
}

// Both dot products against the documented order of accumulation, bit for
// bit, for unit, equal, unequal, negative and zero increments.
TEST(F06gafn, MatchesElementOrderForEveryIncrement) {
    const int incs[][2] = {{1, 1}, {2, 2}, {1, -1}, {-2, 3}, {0, 1}, {3, 0}, {-1, -1}};
    for (int n : {1, 2, 7, 33}) {
        for (const auto& inc : incs) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " incx=" << inc[0] << " incy=" << inc[1]);
            const V x = mixed(1 + (n - 1) * std::abs(inc[0]), 1, false);
            const V y = mixed(1 + (n - 1) * std::abs(inc[1]), 2, false);
            double ur = 0, ui = 0, cr = 0, ci = 0;
            for (int i = 0; i < n; ++i) {
                const cplx a = x[pos(n, inc[0], i)], b = y[pos(n, inc[1], i)];
                ur = ur + (a.real() * b.real() - a.imag() * b.imag());
                ui = ui + (a.real() * b.imag() + a.imag() * b.real());
                cr = cr + (a.real() * b.real() + a.imag() * b.imag());
                ci = ci + (a.real() * b.imag() - a.imag() * b.real());
            }
            EXPECT_TRUE(same_bits(f06gafn_(&n, x.data(), &inc[0], y.data(), &inc[1]), cplx(ur, ui)));
            EXPECT_TRUE(same_bits(f06gbfn_(&n, x.data(), &inc[0], y.data(), &inc[1]), cplx(cr, ci)));
        }
    }
}

TEST(F06gcfn, ZeroAlphaLeavesYEvenWithNaN) {
    V x{{kNaN, 1}}, y{{kNaN, kInf}};
    const V y0 = y;
    const cplx a{0, 0};
    int n = 1, one = 1;
    f06gcfn_(&n, &a, x.data(), &one, y.data(), &one);
    EXPECT_TRUE(same(y, y0));
}

TEST(F06gcfn, ZeroIncrementAccumulatesInOrder) {
    const V x{{1, 0}, {2, 0}, {3, 1}};
    V y{{10, 0}};
    const cplx a{0, 1};
    int n = 3, one = 1, zero = 0;
    f06gcfn_(&n, &a, x.data(), &one, y.data(), &zero);
    EXPECT_EQ(y[0], cplx(10 - 1, 6));
}

// The unit-increment path runs an instruction-set variant; the increment-2
// path runs the reference arithmetic. Both must agree bit for bit (NaNs as
// NaNs), for every length around the vector widths and with infinities and
// NaNs in the data.
TEST(F06gcfn, UnitPathMatchesReferenceBits) {
    const cplx alphas[] = {{1.5, -0.25}, {0, 2}, {-3, 0}, {kInf, 1}, {1, kNaN}, {kNaN, -0.0}};
    for (int n = 1; n <= 37; ++n) {
        for (const cplx& a : alphas) {
            const V x = mixed(n, 3u + n, true), y0 = mixed(n, 7u + n, true);
            V y1 = y0, x2(2 * n), y2(2 * n);
            for (int i = 0; i < n; ++i) {
                x2[2 * i] = x[i];
                y2[2 * i] = y0[i];
            }
            int one = 1, two = 2;
            f06gcfn_(&n, &a, x.data(), &one, y1.data(), &one);
            f06gcfn_(&n, &a, x2.data(), &two, y2.data(), &two);
            for (int i = 0; i < n; ++i)
                ASSERT_TRUE(same_value(y1[i], y2[2 * i])) << "n=" << n << " i=" << i << " a=" << a;
        }
    }
}

TEST(F06gcfn, NegativeIncrementsAndTwin) {
    const V x{{1, 1}, {2, 0}};
    V y{{0, 0}, {0, 0}};
    const cplx a{2, 0};
    int n = 2, one = 1, m1 = -1;
    f06gcfn_(&n, &a, x.data(), &one, y.data(), &m1);  // x_1 pairs with the last element of y
    EXPECT_EQ(y[1], cplx(2, 2));
    EXPECT_EQ(y[0], cplx(4, 0));
    std::complex<float> xf[2] = {{1, 1}, {2, 0}}, yf[2] = {};
    const std::complex<float> af{2, 0};
    f06gcen_(&n, &af, xf, &one, yf, &m1);
    EXPECT_EQ(yf[1], std::complex<float>(2, 2));
}

TEST(F06gdfn, ScalingRules) {
    int n = 2, one = 1, m1 = -1;
    V x{{kNaN, kInf}, {1, 2}};
    const cplx zero{0, 0}, one_c{1, 0}, a{0, 1};
    f06gdfn_(&n, &a, x.data(), &m1);  // negative increment: nothing
    EXPECT_TRUE(std::isnan(x[0].real()));
    f06gdfn_(&n, &one_c, x.data(), &one);
    EXPECT_TRUE(std::isnan(x[0].real()));
    V y{{1, 2}, {3, -1}};
    f06gdfn_(&n, &a, y.data(), &one);
    EXPECT_EQ(y[0], cplx(-2, 1));
    EXPECT_EQ(y[1], cplx(1, 3));
    f06gdfn_(&n, &zero, x.data(), &one);  // zero: NaN and infinity become zeros
    EXPECT_TRUE(same(x, V{{0, 0}, {0, 0}}));
}

TEST(F06jdfn, RealFactor) {
    int n = 1, one = 1;
    V x{{0.0, -0.0}};
    const double m1 = -1, two = 2, zero = 0;
    f06jdfn_(&n, &m1, x.data(), &one);  // sign bits flip
    EXPECT_TRUE(same(x, V{{-0.0, 0.0}}));
    V y{{1, kInf}};
    f06jdfn_(&n, &two, y.data(), &one);  // the full product (2, 0)·(1, ∞)
    EXPECT_TRUE(std::isnan(y[0].real()));
    EXPECT_EQ(y[0].imag(), kInf);
    V z{{kNaN, 1}};
    f06jdfn_(&n, &zero, z.data(), &one);
    EXPECT_TRUE(same(z, V{{0, 0}}));
    std::complex<float> f{1, std::numeric_limits<float>::infinity()};
    const float twof = 2;
    f06jden_(&n, &twof, &f, &one);
    EXPECT_TRUE(std::isnan(f.real()));
}

TEST(F06gffn, CopyAndSwap) {
    const V x{{1, 0}, {2, 0}, {3, 0}};
    V y{{0, 0}};
    int n = 3, one = 1, zero = 0, m1 = -1;
    f06gffn_(&n, x.data(), &one, y.data(), &zero);
    EXPECT_EQ(y[0], cplx(3, 0));  // the last element of x stays
    V r(3);
    f06gffn_(&n, x.data(), &one, r.data(), &m1);
    EXPECT_TRUE(same(r, V{{3, 0}, {2, 0}, {1, 0}}));
    V a{{1, 1}, {2, 2}}, b{{5, 5}, {6, 6}};
    int two = 2;
    f06ggfn_(&two, a.data(), &one, b.data(), &m1);
    EXPECT_TRUE(same(a, V{{6, 6}, {5, 5}}));
    EXPECT_TRUE(same(b, V{{2, 2}, {1, 1}}));
}

// The single-precision twins follow the same rules in single precision.
TEST(F06gden, SinglePrecisionTwins) {
    using F = std::complex<float>;
    int n = 2, one = 1, m1 = -1, zero = 0;
    F x[2] = {{1, 2}, {3, -1}}, y[2] = {{0, 0}, {0, 0}};
    const F a{0, 1}, z{0, 0};
    f06gfen_(&n, x, &one, y, &m1);
    EXPECT_EQ(y[0], F(3, -1));
    EXPECT_EQ(y[1], F(1, 2));
    f06ggen_(&n, x, &one, y, &one);
    EXPECT_EQ(x[0], F(3, -1));
    EXPECT_EQ(y[0], F(1, 2));
    f06gden_(&n, &a, x, &one);
    EXPECT_EQ(x[0], F(1, 3));
    F w[1] = {{5, 5}};
    f06gcen_(&n, &a, y, &one, w, &zero);  // both products into w(1)
    EXPECT_EQ(w[0], F(5 - 2 + 1, 5 + 1 + 3));
    f06gden_(&n, &z, x, &one);
    EXPECT_EQ(x[1], F(0, 0));
}

TEST(F06kjfn, ScaledSumOfSquares) {
    int n = 1, one = 1;
    const V x{{3, 4}};
    double s = 0, q = 1;
    f06kjfn_(&n, x.data(), &one, &s, &q);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(q, 1.5625);
    const V z{{0, 0}, {0, -0.0}};
    double s2 = 2, q2 = 3;
    int two = 2;
    f06kjfn_(&two, z.data(), &one, &s2, &q2);
    EXPECT_EQ(s2, 2);
    EXPECT_EQ(q2, 3);
    double s3 = 0, q3 = 7;  // a zero scale drops the old sum at the first nonzero part
    f06kjfn_(&n, x.data(), &one, &s3, &q3);
    EXPECT_EQ(s3, 4);
    EXPECT_EQ(q3, 1.5625);
    const V bad{{kNaN, 1}};
    double s4 = 0, q4 = 1;
    f06kjfn_(&n, bad.data(), &one, &s4, &q4);
    EXPECT_TRUE(std::isnan(q4));
}

TEST(F06jjfn, Norm) {
    int n = 1, one = 1, zero = 0, two = 2;
    const V x{{3, 4}};
    EXPECT_EQ(f06jjfn_(&n, x.data(), &one), 5);
    EXPECT_EQ(f06jjfn_(&zero, x.data(), &one), 0);
    EXPECT_EQ(f06jjfn_(&n, x.data(), &zero), 0);
    const V big{{1e308, 1e308}, {-1e308, 1e308}};
    EXPECT_EQ(f06jjfn_(&two, big.data(), &one), kH);  // capped, never infinite
    const V tiny{{3e-310, 4e-310}};
    EXPECT_NEAR(f06jjfn_(&n, tiny.data(), &one), 5e-310, 1e-323);
}

TEST(F06jkfn, SumsAndSearches) {
    const V x{{1, 1}, {-2, 0}, {0, 2}};
    int n = 3, one = 1, zero = 0;
    EXPECT_EQ(f06jkfn_(&n, x.data(), &one), 6);
    EXPECT_EQ(f06jmfn_(&n, x.data(), &one), 1);  // equal measures: the lowest number wins
    EXPECT_EQ(f06jmfn_(&n, x.data(), &zero), 0);
    const V y{{1, 0}, {kNaN, 0}, {-3, 1}};
    EXPECT_EQ(f06jmfn_(&n, y.data(), &one), 3);  // NaN never wins
    const V nan_first{{kNaN, 0}, {5, 5}};
    int two = 2;
    EXPECT_EQ(f06jmfn_(&two, nan_first.data(), &one), 1);
    const double r[] = {1, 9, -2, 9, -7, 0};
    EXPECT_EQ(f06jlfn_(&n, r, &two), 3);  // array position 5 is element 3
    const float rf[] = {1, -4, 3};
    EXPECT_EQ(f06jlen_(&n, rf, &one), 2);
    const std::complex<float> xf[] = {{1, 1}, {-2, 0}, {0, 3}};
    EXPECT_EQ(f06jmen_(&n, xf, &one), 3);
    EXPECT_EQ(f06jken_(&n, xf, &one), 7.0f);
}

}  // namespace
