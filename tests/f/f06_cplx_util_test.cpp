// Complex vector utilities: load, negate, diagonal scalings, scaled copies,
// safe division, real-to-complex copy and the count of leading elements.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

#include "qorvex/f06_complex.h"

namespace {

using cplx = std::complex<double>;
using V = std::vector<cplx>;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
::testing::AssertionResult same(const V& got, const V& want) {
    for (std::size_t i = 0; i < want.size(); ++i)
        if (!same_bits(got[i].real(), want[i].real()) || !same_bits(got[i].imag(), want[i].imag()))
            return ::testing::AssertionFailure() << "element " << i << ": got " << got[i] << ", want " << want[i];
    return ::testing::AssertionSuccess();
}

TEST(F06hbfn, LoadAndNegate) {
    int n = 2, one = 1, zero = 0, m1 = -1;
    V x{{7, 7}, {7, 7}};
    const cplx mz{-0.0, -0.0}, c{1, 2};
    f06hbfn_(&n, &c, x.data(), &zero);  // no positive increment: nothing
    EXPECT_TRUE(same(x, V{{7, 7}, {7, 7}}));
    f06hbfn_(&n, &mz, x.data(), &one);  // a zero stores positive zeros
    EXPECT_TRUE(same(x, V{{0, 0}, {0, 0}}));
    V y{{1, -0.0}, {kNaN, 2}};
    f06hgfn_(&n, y.data(), &m1);
    EXPECT_TRUE(same(y, V{{1, -0.0}, {kNaN, 2}}));
    f06hgfn_(&n, y.data(), &one);
    EXPECT_TRUE(same(y, V{{-1, 0.0}, {-kNaN, -2}}));
}

TEST(F06hcfn, DiagonalScalingPaths) {
    const V d{{0, 1}, {2, 0}, {1, 1}};
    int n = 3, one = 1, zero = 0, m1 = -1, m2 = -2, two = 2;
    {
        SCOPED_TRACE("incd = incx = 0 multiplies x_1 n times");
        V x{{1, 0}};
        f06hcfn_(&n, d.data(), &zero, x.data(), &zero);
        EXPECT_TRUE(same(x, V{{-0.0, -1}}));  // i³, the last product giving 0·(−1) − 1·0 = −0
    }
    {
        SCOPED_TRACE("incd = 0 with incx = -2 scales the same elements as incx = 2");
        V x1{{1, 0}, {9, 9}, {2, 0}, {9, 9}, {3, 0}}, x2 = x1;
        f06hcfn_(&n, d.data(), &zero, x1.data(), &m2);
        f06hcfn_(&n, d.data(), &zero, x2.data(), &two);
        EXPECT_TRUE(same(x1, x2));
        EXPECT_TRUE(same(x1, V{{0, 1}, {9, 9}, {0, 2}, {9, 9}, {0, 3}}));
    }
    {
        SCOPED_TRACE("incd = -1 pairs x_1 with the last element of d");
        V x{{1, 0}, {1, 0}, {1, 0}};
        f06hcfn_(&n, d.data(), &m1, x.data(), &one);
        EXPECT_TRUE(same(x, V{{1, 1}, {2, 0}, {0, 1}}));
    }
}

TEST(F06kcfn, RealDiagonal) {
    int n = 2, one = 1, zero = 0;
    const double d[] = {3, -1};
    V x{{1, kInf}, {2, 5}};
    f06kcfn_(&n, d, &one, x.data(), &one);  // the full product (3, 0)·(1, ∞)
    EXPECT_TRUE(std::isnan(x[0].real()));
    EXPECT_EQ(x[0].imag(), kInf);
    EXPECT_EQ(x[1], cplx(-2, -5));
    V y{{1, kInf}, {2, 5}};
    f06kcfn_(&n, d, &zero, y.data(), &one);  // one diagonal value scales both parts only
    EXPECT_TRUE(same(y, V{{3, kInf}, {6, 15}}));
}

TEST(F06hdfn, ScaledCopies) {
    int n = 2, one = 1, zero = 0, m1 = -1;
    const V x{{kNaN, 1}, {2, kInf}};
    const cplx z{0, 0}, a{0, 1};
    V y(2, cplx{5, 5});
    f06hdfn_(&n, &z, x.data(), &one, y.data(), &one);  // x is not read
    EXPECT_TRUE(same(y, V{{0, 0}, {0, 0}}));
    V y0{{5, 5}};
    f06hdfn_(&n, &z, x.data(), &one, y0.data(), &zero);  // (0, 0)·x_n lands in y_1
    EXPECT_TRUE(std::isnan(y0[0].real()));
    const V x2{{1, 2}, {3, 4}};
    V y2(2);
    f06hdfn_(&n, &a, x2.data(), &one, y2.data(), &m1);
    EXPECT_TRUE(same(y2, V{{-4, 3}, {-2, 1}}));
    const double three = 3;
    const V x3{{1, kInf}};
    V y3(1);
    int n1 = 1;
    f06kdfn_(&n1, &three, x3.data(), &one, y3.data(), &one);
    EXPECT_TRUE(std::isnan(y3[0].real()));
    EXPECT_EQ(y3[0].imag(), kInf);
}

TEST(F06kefn, SafeDivision) {
    int n = 1, one = 1;
    struct Case {
        double alpha;
        cplx x, want;
        const char* note;
    };
    const Case cases[] = {
        {4, {1, 2}, {0.25, 0.5}, "one scaling by 1/alpha"},
        {1e-310, {1e-5, 0}, {1e305, 0}, "1/alpha overflows; the quotient does not"},
        {1e300, {1e-10, 3e290}, {1e-310, 3e-10}, "huge alpha, tiny quotient"},
        {-2, {1, -1}, {-0.5, 0.5}, "negative alpha"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        V x{c.x};
        f06kefn_(&n, &c.alpha, x.data(), &one);
        EXPECT_NEAR(x[0].real(), c.want.real(), 1e-14 * std::abs(c.want.real()) + 1e-323);
        EXPECT_NEAR(x[0].imag(), c.want.imag(), 1e-14 * std::abs(c.want.imag()) + 1e-323);
        EXPECT_TRUE(std::isfinite(x[0].real()) && std::isfinite(x[0].imag()));
    }
    const double inf = kInf;  // no finite sequence of steps reaches it: the routine must still return
    V x{{3, -1}};
    f06kefn_(&n, &inf, x.data(), &one);
    EXPECT_EQ(x[0], cplx(0, 0));
    std::complex<float> xf{1, 2};
    const float four = 4;
    f06keen_(&n, &four, &xf, &one);
    EXPECT_EQ(xf, std::complex<float>(0.25f, 0.5f));
}

TEST(F06kffn, RealIntoComplex) {
    int n = 3, one = 1, m1 = -1;
    const double x[] = {1, -0.0, 3};
    V y(3, cplx{9, 9});
    f06kffn_(&n, x, &m1, y.data(), &one);
    EXPECT_TRUE(same(y, V{{3, 0}, {-0.0, 0}, {1, 0}}));
}

TEST(F06klfn, LeadingElements) {
    struct Case {
        std::vector<double> x;
        int inc;
        double tol;
        int want;
        const char* note;
    };
    const Case cases[] = {
        {{4, 2, 1e-20, 5}, 1, 1e-10, 2, "stops at the negligible third element"},
        {{4, 2, 1e-20, 5}, 1, -1, 2, "negative tolerance means the machine precision"},
        {{0, 1}, 1, 1e-10, 0, "zero first element"},
        {{3, 2}, 1, 1, 0, "tolerance 1"},
        {{3, 2}, 0, 1e-10, 0, "zero increment"},
        {{1, kNaN, 1e-20}, 1, 1e-10, 2, "a NaN is never negligible and leaves the maximum"},
        {{1, 1e-20}, 1, kNaN, 2, "a NaN tolerance makes nothing negligible"},
        {{5, 9, 1e-9, 1}, 2, 1e-3, 1, "increment 2 reads 5 and 1e-9, not 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        const int n = c.inc == 2 ? 2 : static_cast<int>(c.x.size());
        EXPECT_EQ(f06klfn_(&n, c.x.data(), &c.inc, &c.tol), c.want);
    }
}

}  // namespace
