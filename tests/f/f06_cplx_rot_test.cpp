// Complex plane rotations on vectors, rotation sequences and complex
// elementary reflectors.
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

TEST(F06kpfn, SpecialCasesAndNegativeIncrements) {
    int n = 1, one = 1;
    const double zero = 0, p1 = 1, m1 = -1;
    V x{{1, 2}}, y{{3, 4}};
    f06kpfn_(&n, x.data(), &one, y.data(), &one, &zero, &p1);
    EXPECT_TRUE(same(x, V{{3, 4}}));
    EXPECT_TRUE(same(y, V{{-1, -2}}));
    V a{{1, 2}}, b{{3, 4}};
    f06kpfn_(&n, a.data(), &one, b.data(), &one, &zero, &m1);
    EXPECT_TRUE(same(a, V{{-3, -4}}));
    EXPECT_TRUE(same(b, V{{1, 2}}));
    V u{{kNaN, 1}}, w{{kInf, 0}};
    f06kpfn_(&n, u.data(), &one, w.data(), &one, &p1, &zero);  // the identity: nothing is touched
    EXPECT_TRUE(same(w, V{{kInf, 0}}));
    EXPECT_TRUE(same(u, V{{kNaN, 1}}));
    int two = 2, mi = -1;
    V p{{1, 0}, {2, 0}}, q{{10, 0}, {20, 0}};
    const double c = 0.6, s = 0.8;
    f06kpfn_(&two, p.data(), &one, q.data(), &mi, &c, &s);  // x_1 pairs with the last y
    EXPECT_NEAR(p[0].real(), 0.6 * 1 + 0.8 * 20, 1e-14);
    EXPECT_NEAR(q[1].real(), 0.6 * 20 - 0.8 * 1, 1e-14);
}

TEST(F06hmfn, RotationWithRealCosine) {
    int n = 1, one = 1;
    const double c = 0.6, c1 = 1;
    const cplx s{0.8, 0}, s0{0, 0};
    V x{{1, 0}}, y{{0, 1}};
    f06hmfn_(&n, x.data(), &one, y.data(), &one, &c, &s);
    EXPECT_NEAR(std::abs(x[0] - cplx(0.6, 0.8)), 0, 1e-15);
    EXPECT_NEAR(std::abs(y[0] - cplx(-0.8, 0.6)), 0, 1e-15);
    V u{{1, 1}}, w{{kInf, 0}};  // no shortcut for the identity: 0·∞ makes x NaN
    f06hmfn_(&n, u.data(), &one, w.data(), &one, &c1, &s0);
    EXPECT_TRUE(std::isnan(u[0].real()));
    EXPECT_TRUE(std::isnan(u[0].imag()));
}

TEST(F06hpfn, RotationWithComplexCosine) {
    int n = 1, one = 1;
    const cplx c{0, 1}, s{0, 0}, c1{1, 0};
    V x{{1, 0}}, y{{1, 0}};
    f06hpfn_(&n, x.data(), &one, y.data(), &one, &c, &s);
    EXPECT_EQ(x[0], cplx(0, 1));
    EXPECT_EQ(y[0], cplx(0, -1));
    V u{{kNaN, 1}}, w{{kInf, 2}};
    f06hpfn_(&n, u.data(), &one, w.data(), &one, &c1, &s);
    EXPECT_TRUE(same(u, V{{kNaN, 1}}));
    EXPECT_TRUE(same(w, V{{kInf, 2}}));
}

// Applies rotation k of a generated sequence, R = (C, conj(S); −S, C), to the
// components (p, q) of z, p before q.
void apply(V& z, int p, int q, double c, cplx s) {
    const cplx a = z[p], b = z[q];
    z[p] = c * a + std::conj(s) * b;
    z[q] = -s * a + c * b;
}

TEST(F06hqfn, SequencesReduceToOneComponent) {
    const V x0{{1, 2}, {-3, 0.5}, {0, -1}, {2, 2}};
    const cplx alpha0{0.5, -1};
    const int n = 4, one = 1;
    struct Case {
        char pivot, direct;
        bool alpha_first;
    };
    for (const Case k : {Case{'F', 'F', true}, Case{'V', 'B', true}, Case{'V', 'F', false}, Case{'F', 'B', false}}) {
        SCOPED_TRACE(testing::Message() << "PIVOT=" << k.pivot << " DIRECT=" << k.direct);
        V x = x0, s(n);
        cplx alpha = alpha0;
        std::vector<double> c(n);
        f06hqfn_(&k.pivot, &k.direct, &n, &alpha, x.data(), &one, c.data(), s.data(), 1, 1);
        // Rebuild z and apply the rotations in the order of generation.
        V z(n + 1);
        const int a = k.alpha_first ? 0 : n;  // position of alpha in z
        for (int i = 0; i < n; ++i) z[k.alpha_first ? i + 1 : i] = x0[i];
        z[a] = alpha0;
        auto xi = [&](int i) { return k.alpha_first ? i : i - 1; };  // position of x_i (1-based)
        for (int step = 0; step < n; ++step) {
            const int kk = k.direct == 'F' ? step + 1 : n - step;
            int p, q;
            if (k.pivot == 'F') {
                p = k.alpha_first ? a : xi(kk);
                q = k.alpha_first ? xi(kk) : a;
            } else if (k.alpha_first) {
                p = kk == 1 ? a : xi(kk - 1);
                q = xi(kk);
            } else {
                p = xi(kk);
                q = kk == n ? a : xi(kk + 1);
            }
            apply(z, p, q, c[kk - 1], s[kk - 1]);
        }
        for (int i = 0; i <= n; ++i)
            if (i != a) {
                EXPECT_NEAR(std::abs(z[i]), 0, 1e-14) << "component " << i;
            }
        EXPECT_NEAR(std::abs(z[a] - alpha), 0, 1e-14);
    }
}

TEST(F06hqfn, SingleRotationAndRejections) {
    int n = 1, one = 1, zero = 0;
    cplx alpha{3, 0}, x{4, 0}, s;
    double c;
    f06hqfn_("F", "F", &n, &alpha, &x, &one, &c, &s, 1, 1);
    EXPECT_NEAR(c, 0.6, 1e-15);
    EXPECT_NEAR(std::abs(s - cplx(0.8, 0)), 0, 1e-15);
    EXPECT_NEAR(alpha.real(), 5, 1e-14);
    EXPECT_NEAR(x.real(), 4.0 / 3, 1e-15);
    cplx alpha2{3, 0}, x2{4, 0};
    f06hqfn_("F", "B", &n, &alpha2, &x2, &one, &c, &s, 1, 1);
    EXPECT_NEAR(s.real(), -0.8, 1e-15);
    EXPECT_TRUE(same_bits(s.imag(), 0.0));
    EXPECT_NEAR(x2.real(), -4.0 / 3, 1e-15);
    EXPECT_TRUE(same_bits(x2.imag(), 0.0));
    cplx alpha3{3, 0}, x3{4, 0};
    f06hqfn_("X", "F", &n, &alpha3, &x3, &one, &c, &s, 1, 1);
    f06hqfn_("F", "F", &n, &alpha3, &x3, &zero, &c, &s, 1, 1);
    EXPECT_EQ(alpha3, cplx(3, 0));
    EXPECT_EQ(x3, cplx(4, 0));
}

// The reflection (THETA, z) must map (alpha, x) to (beta, 0); applying it with
// f06htfn to the original data checks both routines together.
TEST(F06hrfn, GenerateAndApply) {
    struct Case {
        cplx alpha;
        V x;
        const char* note;
    };
    const Case cases[] = {
        {{3, 0}, {{4, 0}}, "real"},
        {{0, 1}, {{1, 0}}, "complex alpha"},
        {{0, 0}, {{3, 4}}, "zero alpha"},
        {{-2, 0.5}, {{1, -1}, {0.25, 3}, {-7, 0}}, "longer vector"},
        {{1e-310, 0}, {{2e-310, 1e-310}}, "tiny beta: the division path"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.note);
        int n = static_cast<int>(k.x.size()), one = 1;
        cplx alpha = k.alpha, theta;
        V z = k.x;
        const double tol = 0;
        f06hrfn_(&n, &alpha, z.data(), &one, &tol, &theta);
        EXPECT_EQ(alpha.imag(), 0);
        long double norm2 = std::norm(std::complex<long double>(k.alpha));  // no underflow for tiny data
        for (const cplx& v : k.x) norm2 += std::norm(std::complex<long double>(v));
        const double scale = static_cast<double>(std::sqrt(norm2));
        EXPECT_NEAR(std::abs(alpha.real()), scale, 1e-14 * scale);
        cplx delta = k.alpha;
        V y = k.x;
        f06htfn_(&n, &delta, y.data(), &one, &theta, z.data(), &one);
        EXPECT_NEAR(std::abs(delta - alpha), 0, 1e-14 * scale);
        for (const cplx& v : y) EXPECT_NEAR(std::abs(v), 0, 1e-14 * scale);
    }
}

TEST(F06hrfn, DocumentedValues) {
    int n = 1, one = 1, zero = 0;
    const double tol = 0;
    {
        cplx alpha{3, 0}, x{4, 0}, theta;
        f06hrfn_(&n, &alpha, &x, &one, &tol, &theta);
        EXPECT_EQ(alpha, cplx(-5, 0));
        EXPECT_NEAR(theta.real(), std::sqrt(1.6), 1e-15);
        EXPECT_EQ(theta.imag(), 0);
        EXPECT_NEAR(x.real(), 4 / std::sqrt(40.0), 1e-15);
    }
    {
        cplx alpha{0, 1}, x{1, 0}, theta;
        f06hrfn_(&n, &alpha, &x, &one, &tol, &theta);
        EXPECT_NEAR(alpha.real(), std::sqrt(2.0), 1e-15);
        EXPECT_NEAR(std::abs(theta - cplx(1, 1 / std::sqrt(2.0))), 0, 1e-15);
        EXPECT_NEAR(std::abs(x - cplx(-std::sqrt(2.0) / 3, -1.0 / 3)), 0, 1e-15);
    }
    {
        SCOPED_TRACE("empty x, complex alpha: the diagonal form");
        cplx alpha{0, 2}, x{9, 9}, theta;
        f06hrfn_(&zero, &alpha, &x, &one, &tol, &theta);
        EXPECT_TRUE(same(V{alpha}, V{{-2, 0}}));
        EXPECT_TRUE(same(V{theta}, V{{-0.0, 1}}));
        cplx delta{0, 2}, y{5, 5};
        f06htfn_(&zero, &delta, &y, &one, &theta, &x, &one);
        EXPECT_EQ(delta, cplx(-2, 0));
        EXPECT_EQ(y, cplx(5, 5));
    }
    {
        SCOPED_TRACE("negligible x, real alpha: the identity");
        cplx alpha{1, 0}, x{1e-20, 0}, theta{7, 7};
        f06hrfn_(&n, &alpha, &x, &one, &tol, &theta);
        EXPECT_EQ(theta, cplx(0, 0));
        EXPECT_EQ(alpha, cplx(1, 0));
        EXPECT_EQ(x, cplx(1e-20, 0));
    }
    {
        SCOPED_TRACE("the test looks at the largest part, not the norm");
        const int big = 1000000;
        V x(big, cplx{1e-3, 0});
        cplx alpha{1, 0}, theta{7, 7};
        const double t = 1e-3;
        f06hrfn_(&big, &alpha, x.data(), &one, &t, &theta);
        EXPECT_EQ(theta, cplx(0, 0));
    }
    {
        SCOPED_TRACE("zero increment is an empty x");
        int three = 3;
        V x{{1, 1}, {1, 1}, {1, 1}};
        cplx alpha{1, 0}, theta{7, 7};
        f06hrfn_(&three, &alpha, x.data(), &zero, &tol, &theta);
        EXPECT_EQ(theta, cplx(0, 0));
    }
}

}  // namespace
