// Complex safe division and the complex rotation generators.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>

#include "qorvex/f06_complex.h"

namespace {

using cplx = std::complex<double>;
const double kMu = 0x1.0000000000001p-1022;  // safe range
const double kH = 1 / kMu;                    // overflow substitute
const double kEps = 0x1p-53;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
::testing::AssertionResult bits(cplx got, cplx want) {
    if (same_bits(got.real(), want.real()) && same_bits(got.imag(), want.imag()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.real() << ", " << got.imag() << "), want ("
                                         << want.real() << ", " << want.imag() << ")";
}

struct DivCase {
    cplx a, b, want;
    int fail;
    const char* note;
};
const DivCase kDiv[] = {
    {{1, 2}, {3, 4}, {0.44, 0.08}, 0, "ordinary quotient"},
    {{0, 0}, {0, 0}, {0, 0}, 1, "0/0 is 0 with FAIL"},
    {{0, 0}, {1, 1}, {0, 0}, 0, "0/b"},
    {{1, 0}, {0, 0}, {kH, kH}, 1, "a/0: both parts become H"},
    {{-1, -0.0}, {0, 0}, {-kH, -kH}, 1, "signs come from a's parts"},
    {{1e308, 0}, {0.5, 0}, {kH, kH}, 1, "halved operands, overflowing quotient, zero part becomes H too"},
    {{-1e308, 0}, {-0.5, 0}, {kH, -kH}, 1, "d < 0: signs of −p and −q; the zero q = +0 gives −H"},
    {{1e300, 1e300}, {1e-300, 0}, {kH, kH}, 1, "overflow"},
    {{1e-300, 0}, {1e10, 0}, {1e-310, 0}, 0, "underflowing quotient is not flushed"},
};

TEST(F06clfn, Table) {
    for (const auto& c : kDiv) {
        SCOPED_TRACE(c.note);
        int fail = -7;
        const cplx q = f06clfn_(&c.a, &c.b, &fail);
        EXPECT_EQ(fail, c.fail);
        if (c.fail)
            EXPECT_TRUE(bits(q, c.want));
        else {
            EXPECT_NEAR(q.real(), c.want.real(), 1e-15 * std::abs(c.want) + 1e-320);
            EXPECT_NEAR(q.imag(), c.want.imag(), 1e-15 * std::abs(c.want) + 1e-320);
        }
    }
}

TEST(F06clen, SinglePrecisionTwin) {
    const std::complex<float> a{1, 2}, b{3, 4}, z{0, 0};
    int fail = -1;
    const std::complex<float> q = f06clen_(&a, &b, &fail);
    EXPECT_EQ(fail, 0);
    EXPECT_FLOAT_EQ(q.real(), 0.44f);
    EXPECT_FLOAT_EQ(q.imag(), 0.08f);
    const std::complex<float> h = f06clen_(&a, &z, &fail);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(h.real(), 1 / 0x1.000002p-126f);
}

TEST(F06ccfn, FromTangent) {
    double c = -1;
    cplx s;
    const cplx t0{0, 0}, t1{3, 4}, tbig{0, kH};
    f06ccfn_(&t0, &c, &s);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(bits(s, {0, 0}));
    f06ccfn_(&t1, &c, &s);
    EXPECT_DOUBLE_EQ(c, 1 / std::sqrt(26.0));
    EXPECT_DOUBLE_EQ(s.real(), 3 / std::sqrt(26.0));
    EXPECT_DOUBLE_EQ(s.imag(), 4 / std::sqrt(26.0));
    f06ccfn_(&tbig, &c, &s);  // |T| = H: the cosine becomes exactly 0
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(bits(s, {0, 1}));
}

struct GenCase {
    cplx a, b;
    double c;
    cplx s, a_out, b_out;
    const char* note;
};

TEST(F06cafn, Generation) {
    const GenCase cases[] = {
        {{3, 0}, {4, 0}, 0.6, {0.8, 0}, {5, 0}, {4.0 / 3, 0}, "real pair"},
        {{0, 0}, {0, 2}, 2 * kMu, {0, 1}, {2, 0}, {0, kH / 2}, "failed division is repaired"},
        {{7, 1}, {0, 0}, 1, {0, 0}, {7, 1}, {0, 0}, "b = 0 leaves a and b"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.note);
        cplx a = k.a, b = k.b, s{9, 9};
        double c = 9;
        f06cafn_(&a, &b, &c, &s);
        EXPECT_NEAR(c, k.c, 1e-15);
        EXPECT_NEAR(std::abs(s - k.s), 0, 1e-15);
        EXPECT_NEAR(std::abs(a - k.a_out), 0, 1e-14);
        EXPECT_NEAR(std::abs(b - k.b_out), 0, 1e-15 * std::abs(k.b_out));
    }
}

TEST(F06cafn, AnnihilatesComplexPair) {
    // R = (c, conj(s); −s, c) maps (a, b) to (a', 0).
    const cplx a0{1, -2}, b0{-3, 0.5};
    cplx a = a0, b = b0, s;
    double c;
    f06cafn_(&a, &b, &c, &s);
    EXPECT_NEAR(std::abs(c * a0 + std::conj(s) * b0 - a), 0, 1e-14);
    EXPECT_NEAR(std::abs(-s * a0 + c * b0), 0, 1e-14);
    EXPECT_NEAR(c * c + std::norm(s), 1, 1e-15);
    EXPECT_NEAR(std::abs(b - b0 / a0), 0, 1e-15);  // the tangent
}

TEST(F06cbfn, PhaseOnlyAndBack) {
    cplx a{0, 1}, b{0, 0}, c;
    double s = 9;
    f06cbfn_(&a, &b, &c, &s);
    EXPECT_EQ(s, 0);
    EXPECT_TRUE(bits(c, {0, 1}));
    EXPECT_TRUE(bits(a, {1, 0}));
    EXPECT_TRUE(bits(b, {0, kMu / kEps}));
    cplx c2;
    double s2 = 9;
    f06cdfn_(&b, &c2, &s2);  // the stored tangent gives the phase back
    EXPECT_TRUE(bits(c2, {0, 1}));
    EXPECT_EQ(s2, 0);
}

TEST(F06cbfn, Annihilates) {
    // R = (conj(c), s; −s, c) maps (a, b) to (a', 0) with a' real.
    const cplx a0{2, 1}, b0{-1, 3};
    cplx a = a0, b = b0, c;
    double s;
    f06cbfn_(&a, &b, &c, &s);
    EXPECT_NEAR(std::abs(std::conj(c) * a0 + s * b0 - a), 0, 1e-14);
    EXPECT_NEAR(std::abs(-s * a0 + c * b0), 0, 1e-14);
    EXPECT_NEAR(std::norm(c) + s * s, 1, 1e-15);
    cplx ar{2, 1}, br{-1, 0};  // a real b leaves a real A
    f06cbfn_(&ar, &br, &c, &s);
    EXPECT_EQ(ar.imag(), 0);
    EXPECT_NEAR(ar.real(), std::sqrt(6.0), 1e-14);
}

TEST(F06cdfn, ZeroAndOrdinaryTangent) {
    cplx c;
    double s = 9;
    const cplx z{0, 0}, t{0.5, -0.25};
    f06cdfn_(&z, &c, &s);
    EXPECT_TRUE(bits(c, {1, 0}));
    EXPECT_EQ(s, 0);
    f06cdfn_(&t, &c, &s);
    EXPECT_NEAR(std::abs(s / c - t), 0, 1e-15);
    EXPECT_NEAR(std::norm(c) + s * s, 1, 1e-15);
    EXPECT_GT(s, 0);  // s carries the sign of Re t
}

TEST(F06chfn, IdentityAndExchange) {
    cplx x{1, 5}, y{2, 3}, z{4, 7};
    const double one = 1, zero = 0;
    const cplx s0{0, 0}, s1{1, 0};
    f06chfn_(&x, &y, &z, &one, &s0);  // nothing changes, imaginary parts included
    EXPECT_TRUE(bits(x, {1, 5}));
    EXPECT_TRUE(bits(z, {4, 7}));
    f06chfn_(&x, &y, &z, &zero, &s1);
    EXPECT_TRUE(bits(x, {4, 0}));
    EXPECT_TRUE(bits(z, {1, 0}));
    EXPECT_EQ(y, -std::conj(cplx{2, 3}));
}

TEST(F06chfn, SimilarityTransform) {
    // M := R·M·Rᴴ with R = (c, conj(s); −s, c).
    const double xr = 2, zr = -1, c = 0.6;
    const cplx y0{0.5, -1.5}, s{0.48, 0.64};
    cplx x{xr, 0}, y = y0, z{zr, 0};
    f06chfn_(&x, &y, &z, &c, &s);
    const cplx r11 = c, r12 = std::conj(s), r21 = -s, r22 = c;
    const cplx m11 = xr, m12 = y0, m21 = std::conj(y0), m22 = zr;
    // (R·M)·Rᴴ
    const cplx a11 = r11 * m11 + r12 * m21, a12 = r11 * m12 + r12 * m22;
    const cplx a21 = r21 * m11 + r22 * m21, a22 = r21 * m12 + r22 * m22;
    const cplx w11 = a11 * std::conj(r11) + a12 * std::conj(r12);
    const cplx w12 = a11 * std::conj(r21) + a12 * std::conj(r22);
    const cplx w22 = a21 * std::conj(r21) + a22 * std::conj(r22);
    EXPECT_NEAR(std::abs(x - w11), 0, 1e-14);
    EXPECT_NEAR(std::abs(y - w12), 0, 1e-14);
    EXPECT_NEAR(std::abs(z - w22), 0, 1e-14);
    EXPECT_EQ(x.imag(), 0);
    EXPECT_EQ(z.imag(), 0);
}

}  // namespace
