// The field layer's arithmetic on the values where methods differ (zeros of
// both signs, infinities, NaNs, huge and tiny parts), and the selector
// letters' folding and sets.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>

#include "qv/field.hpp"
#include "qv/selector.hpp"

namespace {

using Z = std::complex<double>;
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }
bool same(const Z& a, const Z& b) { return same(a.real(), b.real()) && same(a.imag(), b.imag()); }

TEST(Field, TraitsAndExactTests) {
    static_assert(std::is_same_v<qv::real_t<Z>, double> && std::is_same_v<qv::real_t<float>, float>);
    static_assert(qv::is_complex_v<std::complex<float>> && !qv::is_complex_v<double>);
    static_assert(qv::Field<double>::ct == 'T' && qv::Field<Z>::ct == 'C');
    EXPECT_TRUE(qv::is_zero(-0.0) && qv::is_zero(Z(-0.0, 0.0)) && !qv::is_zero(Z(0.0, 1e-300)));
    EXPECT_FALSE(qv::is_zero(kNan) || qv::is_one(Z(1.0, kNan)) || qv::is_one(Z(1.0, -1e-300)));
    EXPECT_TRUE(qv::is_one(1.0f) && qv::is_one(Z(1.0, -0.0)));
    EXPECT_TRUE(same(qv::conj(Z(1, 0.0)), Z(1, -0.0)) && same(qv::conj(-2.0), -2.0));
    EXPECT_TRUE(same(qv::conj_if(true, Z(1, 2)), Z(1, -2)) && same(qv::conj_if<false>(Z(1, 2)), Z(1, 2)));
    EXPECT_TRUE(same(qv::real_part(Z(3, 4)), Z(3, 0)) && qv::real(Z(3, 4)) == 3 && qv::imag(5.0) == 0);
}

TEST(Field, Magnitudes) {
    EXPECT_EQ(qv::modulus(Z(3e300, 4e300)), 5e300);   // no overflow on the way
    EXPECT_EQ(qv::modulus(Z(kNan, kInf)), kInf);
    EXPECT_EQ(qv::modulus(-2.5), 2.5);
    EXPECT_EQ(qv::abs1(Z(-3, 4)), 7.0);
    EXPECT_EQ(qv::abs2(Z(-3, 4)), 25.0);
    EXPECT_EQ(qv::abs2(-3.0f), 9.0f);
}

TEST(Field, ProductsRoundEachOperationAndRecoverNothing) {
    struct Case {
        Z x, y, mul, mulc;
    } const cases[] = {
        {{1, 2}, {3, 4}, {-5, 10}, {11, -2}},
        {{0.0, -0.0}, {-0.0, 0.0}, {0.0, 0.0}, {-0.0, 0.0}},
        // inf·0 gives NaN parts: no recovery of infinities as std::complex does.
        {{kInf, 0}, {0, 1}, {kNan, kInf}, {kNan, kInf}},
        {{kInf, kInf}, {1, 0}, {kNan, kNan}, {kNan, kNan}},   // std::complex: (inf, inf)
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(qv::mul(c.x, c.y), c.mul)) << c.x << c.y << qv::mul(c.x, c.y);
        EXPECT_TRUE(same(qv::mulc(c.x, c.y), c.mulc)) << c.x << c.y << qv::mulc(c.x, c.y);
    }
    // A real factor: rscale touches each part once; rmul forms (r + 0i)·z.
    EXPECT_TRUE(same(qv::rscale(2.0, Z(kInf, 1)), Z(kInf, 2)));
    EXPECT_TRUE(same(qv::rmul(2.0, Z(kInf, 1)), Z(kInf, kNan)));
    EXPECT_TRUE(same(qv::rmul(-1.0, Z(0.0, 0.0)), Z(-0.0, 0.0)));
    EXPECT_TRUE(same(qv::neg(Z(0.0, -0.0)), Z(-0.0, 0.0)));
    EXPECT_EQ(qv::mul(3.0, 4.0), 12.0);
}

TEST(Field, SmithDivision) {
    struct Case {
        Z x, d, q;
    } const cases[] = {
        {{1, 0}, {0, 1}, {0, -1}},
        {{-5, 10}, {3, 4}, {1, 2}},
        {{1, 1}, {0x1p1000, 0x1p1000}, {0x1p-1000, 0}},   // no overflow in |d|²
        {{1, 0}, {2, 2}, {0.25, -0.25}},         // a tie takes the real part's branch
        {{0.0, 0.0}, {-1, 0}, {-0.0, -0.0}},     // the zero terms decide the signs
        {{1, 1}, {kInf, 0}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(same(qv::divide(c.x, c.d), c.q)) << c.x << "/" << c.d << " = " << qv::divide(c.x, c.d);
    // The tie rule, stated on the branches: r = di/dr when |di| <= |dr|.
    const Z x(3, -7), d(-2, 2);
    const double r = d.imag() / d.real(), s = d.imag() * r + d.real();
    EXPECT_TRUE(same(qv::divide(x, d), Z((x.imag() * r + x.real()) / s, (x.imag() - x.real() * r) / s)));
    EXPECT_TRUE(same(qv::recip(Z(0, 2)), Z(0, -0.5)));
    EXPECT_EQ(qv::recip(4.0), 0.25);
    EXPECT_EQ(qv::divide(1.0f, 8.0f), 0.125f);
}

TEST(Selector, LettersFoldAndSets) {
    using namespace qv::sel;
    EXPECT_EQ(letter("upper"), 'U');
    EXPECT_EQ(letter("Lower"), 'L');
    EXPECT_EQ(upper('1'), '1');
    EXPECT_EQ(upper('{'), '{');
    EXPECT_TRUE(is_upper("u") && is_lower("l") && is_left("left") && is_unit("unit") && !is_unit("N"));
    for (const char* s : {"N", "t", "c"}) EXPECT_TRUE(valid_trans(letter(s))) << s;
    EXPECT_FALSE(valid_trans('X'));
    EXPECT_TRUE(is_transposed('T') && is_transposed('C') && !is_transposed('N'));
    EXPECT_TRUE(valid_side('R') && !valid_side('U') && valid_uplo('L') && !valid_uplo('N'));
    EXPECT_TRUE(valid_diag('N') && valid_diag('U') && !valid_diag('L'));
    struct {
        const char* s;
        Norm n;
    } const norms[] = {{"M", Norm::Max}, {"m", Norm::Max}, {"O", Norm::One}, {"1", Norm::One},
                       {"i", Norm::Inf}, {"F", Norm::Frob}, {"e", Norm::Frob}, {"2", Norm::None},
                       {" ", Norm::None}};
    for (const auto& c : norms) EXPECT_EQ(norm(c.s), c.n) << c.s;
    EXPECT_STREQ(str('C'), "C");
    EXPECT_STREQ(str('L'), "L");
}

}  // namespace
