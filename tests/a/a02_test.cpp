// Complex arithmetic helpers: modulus, principal square root, quotient.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/services.h"

namespace {

struct Pair {
    double re, im;
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

TEST(A02abfn, Table) {
    struct Case {
        double xr, xi, want;
        const char* note;
    } const cases[] = {
        {3, 4, 5, "3-4-5"},
        {0, -7, 7, "purely imaginary"},
        {-5, 0, 5, "purely real"},
        {0, 0, 0, "zero"},
        {1e308, 1e308, 1.4142135623730951e308, "no overflow"},
        {1e-320, 1e-320, 1.4142135623730951e-320, "subnormal parts"},
        {4, 3, 5, "order of the parts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_DOUBLE_EQ(a02abfn_(&c.xr, &c.xi), c.want);
    }
}

TEST(A02aafn, Table) {
    struct Case {
        double xr, xi, yr, yi;
        const char* note;
    } const cases[] = {
        {-4, 0, 0, 2, "negative real axis"},
        {-4, -0.0, -0.0, 2, "t = -0 is not below zero"},
        {0, 0, 0, 0, "zero, no division"},
        {0, 2, 1.0000000000000002, 0.9999999999999998, "the 1/sqrt(2) path"},
        {3, 4, 2, 1, "x > 1 path"},
        {-3, -4, 1, -2, "YI takes the sign of XI"},
        {-3, 4, 1, 2, "second quadrant"},
        {4, 0, 2, 0, "positive real"},
        {1e308, 1e308, 1.0986841134678100e154, 4.5508986056222733e153, "no overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        double yr = -99, yi = -99;
        a02aafn_(&c.xr, &c.xi, &yr, &yi);
        EXPECT_DOUBLE_EQ(yr, c.yr);
        EXPECT_DOUBLE_EQ(yi, c.yi);
        EXPECT_EQ(std::signbit(yr), std::signbit(c.yr));
        EXPECT_EQ(std::signbit(yi), std::signbit(c.yi));
    }
}

TEST(A02aafn, RootSquaresBack) {
    const double parts[] = {-1e300, -7.5, -1, -0.3, -1e-300, 0, 1e-300, 0.3, 1, 7.5, 1e300};
    for (double xr : parts)
        for (double xi : parts) {
            double yr = 0, yi = 0;
            a02aafn_(&xr, &xi, &yr, &yi);
            ASSERT_GE(yr, 0.0) << xr << " " << xi;
            if (std::fabs(xr) > 1e100 || std::fabs(xi) > 1e100 || std::fabs(xr) < 1e-100 ||
                std::fabs(xi) < 1e-100)
                continue;   // the square would over- or underflow
            EXPECT_NEAR(yr * yr - yi * yi, xr, 1e-14 * std::hypot(xr, xi)) << xr << " " << xi;
            EXPECT_NEAR(2 * yr * yi, xi, 1e-14 * std::hypot(xr, xi)) << xr << " " << xi;
        }
}

// The quotient as the steps are defined: Smith's method after power-of-two
// prescaling, one reciprocal multiplied into both parts, the scale last.
Pair quotient_by_steps(double xr, double xi, double yr, double yi) {
    double f = 1;
    const double big = 5.6177910464447366e306, small = 4.008336720017946e-292;
    const double m = std::max(std::fabs(xr), std::fabs(xi));
    if (m > big) xr *= 0.0625, xi *= 0.0625, f = 16;
    else if (m < small) xr *= 0x1p106, xi *= 0x1p106, f = 0x1p-106;
    const double n = std::max(std::fabs(yr), std::fabs(yi));
    if (n > big) yr *= 0.0625, yi *= 0.0625, f *= 0.0625;
    else if (n < small) yr *= 0x1p106, yi *= 0x1p106, f *= 0x1p106;
    if (std::fabs(yr) > std::fabs(yi)) {
        const double r = yi / yr, d = yi * r + yr, q = 1 / d;
        return {((xi * r + xr) * q) * f, ((xi - xr * r) * q) * f};
    }
    const double r = yr / yi, d = yr * r + yi, q = 1 / d;
    return {((xr * r + xi) * q) * f, ((xi * r - xr) * q) * f};
}

TEST(A02acfn, Table) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double xr, xi, yr, yi, zr, zi;
        const char* note;
    } const cases[] = {
        {1, 2, 3, 4, 0.44, 0.08, "plain"},
        {1, 1, 1e308, 1e308, 1e-308, 0, "divisor scaled down"},
        {1e308, 1e308, 1, 1, 1e308, 0, "dividend scaled down"},
        {1e-300, 1e-300, 1e-300, 0, 1, 1, "both scaled up"},
        {2, 0, 1, 1, 1, -1, "tie takes the second branch"},
        {1, 0, 0, 0, nan, nan, "division by zero is not detected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        double zr = -99, zi = -99;
        a02acfn_(&c.xr, &c.xi, &c.yr, &c.yi, &zr, &zi);
        if (std::isnan(c.zr)) {
            EXPECT_TRUE(std::isnan(zr));
            EXPECT_TRUE(std::isnan(zi));
            continue;
        }
        EXPECT_DOUBLE_EQ(zr, c.zr);
        EXPECT_NEAR(zi, c.zi, 4e-16 * std::fabs(c.zr));
        const Pair want = quotient_by_steps(c.xr, c.xi, c.yr, c.yi);
        EXPECT_TRUE(same_bits(zr, want.re));
        EXPECT_TRUE(same_bits(zi, want.im));
    }
}

TEST(A02acfn, BitsFollowTheSteps) {
    unsigned long long s = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        const double u = static_cast<double>(s >> 11) * 0x1p-53 - 0.5;
        const int e = static_cast<int>(s % 1200) - 600;
        return std::ldexp(u, e);
    };
    for (int k = 0; k < 20000; ++k) {
        const double xr = next(), xi = next(), yr = next(), yi = next();
        double zr = 0, zi = 0;
        a02acfn_(&xr, &xi, &yr, &yi, &zr, &zi);
        const Pair want = quotient_by_steps(xr, xi, yr, yi);
        ASSERT_TRUE(same_bits(zr, want.re) && same_bits(zi, want.im)) << xr << " " << xi << " / " << yr << " " << yi;
    }
}

// The entries hand back exactly what the engines compute, and write nothing
// unless tracing is on.
TEST(A02Entries, SameAsTheEngines) {
    const double xr = -3, xi = 4, yr = 0.25, yi = -7;
    double er = 0, ei = 0, gr = 0, gi = 0;
    const std::string out = qv::testing::capture_stdout([&] {
        a02aaf_(&xr, &xi, &gr, &gi);
        a02aafn_(&xr, &xi, &er, &ei);
        EXPECT_TRUE(same_bits(gr, er) && same_bits(gi, ei));
        EXPECT_TRUE(same_bits(a02abf_(&xr, &xi), a02abfn_(&xr, &xi)));
        a02acf_(&xr, &xi, &yr, &yi, &gr, &gi);
        a02acfn_(&xr, &xi, &yr, &yi, &er, &ei);
        EXPECT_TRUE(same_bits(gr, er) && same_bits(gi, ei));
    });
    EXPECT_EQ(out, "");
}

// Names of the argument lines of each trace block, in order.
std::vector<std::vector<std::string>> traced_names(const std::string& out) {
    std::vector<std::vector<std::string>> blocks;
    for (const std::string& l : qv::testing::lines(out)) {
        if (l.find("Arguments on ") != std::string::npos) blocks.emplace_back();
        else if (!blocks.empty() && l.size() > 4 && l[4] != ' ' && l[4] != '-' && l.find(':') != std::string::npos)
            blocks.back().push_back(l.substr(4, l.find(' ', 4) - 4));
    }
    return blocks;
}

TEST(A02Entries, TraceBlocks) {
    const double xr = 3, xi = 4, yr = 1, yi = 2;
    double zr = 0, zi = 0;
    qv::testing::TraceOn on;
    using Names = std::vector<std::vector<std::string>>;
    EXPECT_EQ(traced_names(qv::testing::capture_stdout([&] { a02aaf_(&xr, &xi, &zr, &zi); })),
              (Names{{"XR", "XI"}, {"XR", "XI", "YR", "YI"}}));
    const std::string out = qv::testing::capture_stdout([&] { a02abf_(&xr, &xi); });
    EXPECT_EQ(traced_names(out), (Names{{"XR", "XI"}, {"A02ABFT", "XR", "XI"}}));
    EXPECT_NE(out.find("A02ABFT                                      :     5.000000000000000E+00"), std::string::npos);
    EXPECT_EQ(traced_names(qv::testing::capture_stdout([&] { a02acf_(&xr, &xi, &yr, &yi, &zr, &zi); })),
              (Names{{"XR", "XI", "YR", "YI"}, {"XR", "XI", "YR", "YI", "ZR", "ZI"}}));
}

}  // namespace
