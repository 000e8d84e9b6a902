// Rotation sequences and the symmetric rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "f06_real_test_util.hpp"
#include "qorvex/f06_real.h"

using namespace f06test;
using V = std::vector<double>;

namespace {
void sequence(char pivot, char direct, double& alpha, V& x, V& c, V& s, int inc = 1) {
    const int n = static_cast<int>(c.size());
    f06fqfn_(&pivot, &direct, &n, &alpha, x.data(), &inc, c.data(), s.data(), 1, 1);
}
}  // namespace

TEST(F06RealRot, SingleRotations) {
    struct Case { char pivot, direct; double s, x; };
    const Case cases[] = {{'F', 'F', 0.8, 4.0 / 3}, {'F', 'B', -0.8, -4.0 / 3}, {'V', 'B', 0.8, 4.0 / 3},
                          {'V', 'F', -0.8, -4.0 / 3}, {'f', 'b', -0.8, -4.0 / 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE((std::string{k.pivot, k.direct}));
        double alpha = 3;
        V x{4}, c(1), s(1);
        sequence(k.pivot, k.direct, alpha, x, c, s);
        EXPECT_DOUBLE_EQ(alpha, 5);
        EXPECT_DOUBLE_EQ(c[0], 0.6);
        EXPECT_DOUBLE_EQ(s[0], k.s);
        EXPECT_DOUBLE_EQ(x[0], k.x);
    }
}

TEST(F06RealRot, OverflowingTangents) {
    double alpha = 0;
    V x{0, 2}, c(2), s(2);
    sequence('V', 'B', alpha, x, c, s);
    EXPECT_EQ(alpha, 2);
    EXPECT_EQ(x, (V{kH, kH}));
    EXPECT_EQ(c, (V{0, 0}));
    EXPECT_EQ(s, (V{1, 1}));
}

TEST(F06RealRot, SequencesReduceTheVector) {
    // Apply the generated rotations to the original z and check the result
    // is beta times a coordinate vector, for all four kinds.
    const V x0{1, -2, 3, 0.5};
    const double a0 = -1.5;
    const double nrm = std::sqrt(1 + 4 + 9 + 0.25 + 2.25);
    for (char pivot : {'V', 'F'})
        for (char direct : {'F', 'B'}) {
            SCOPED_TRACE((std::string{pivot, direct}));
            double alpha = a0;
            V x = x0, c(4), s(4);
            sequence(pivot, direct, alpha, x, c, s);
            EXPECT_NEAR(std::fabs(alpha), nrm, 1e-14);
            // z in table order.
            V z;
            const bool alpha_first = (pivot == 'V') == (direct == 'B');
            if (alpha_first) {
                z = {a0};
                z.insert(z.end(), x0.begin(), x0.end());
            } else {
                z = x0;
                z.push_back(a0);
            }
            const int n = 4;
            auto rot = [&](int p, int q, int k) {
                const double zp = z[p], zq = z[q];
                z[p] = c[k] * zp + s[k] * zq;
                z[q] = -s[k] * zp + c[k] * zq;
            };
            for (int step = 0; step < n; ++step) {
                const int k = direct == 'F' ? step : n - 1 - step;
                if (pivot == 'V')
                    rot(k, k + 1, k);
                else if (direct == 'F')
                    rot(0, k + 1, k);
                else
                    rot(k, n, k);
            }
            const int keep = alpha_first ? 0 : n;
            for (int i = 0; i <= n; ++i) EXPECT_NEAR(z[i], i == keep ? alpha : 0.0, 1e-14) << i;
            for (int k = 0; k < n; ++k) EXPECT_NEAR(x[k], s[k] / c[k], 1e-14 * std::fabs(x[k]));
        }
}

TEST(F06RealRot, SequenceNoOps) {
    for (auto [pivot, direct, n, inc] : {std::tuple{'F', 'F', 0, 1}, {'F', 'F', 2, 0}, {'F', 'X', 2, 1},
                                        {'Q', 'F', 2, 1}}) {
        double alpha = 3;
        V x{4, 5}, c{7, 7}, s{7, 7};
        f06fqfn_(&pivot, &direct, &n, &alpha, x.data(), &inc, c.data(), s.data(), 1, 1);
        EXPECT_EQ(alpha, 3);
        EXPECT_EQ(x, (V{4, 5}));
        EXPECT_EQ(c, (V{7, 7}));
    }
}

TEST(F06RealRot, SymmetricRotation) {
    struct Case { double c, s; V wx, wy; const char* note; };
    const Case cases[] = {
        {-1, 0, {1, kNaN}, {2, 3}, "S = 0 changes nothing, whatever C"},
        {0, 1, {2, 3}, {1, kNaN}, "swap"},
        {0, -1, {-2, -3}, {-1, -kNaN}, "negated swap"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.note);
        V x{1, kNaN}, y{2, 3};
        const int n = 2, one = 1;
        f06fpfn_(&n, x.data(), &one, y.data(), &one, &k.c, &k.s);
        for (int i = 0; i < 2; ++i) {
            EXPECT_BITS(x[i], k.wx[i]);
            EXPECT_BITS(y[i], k.wy[i]);
        }
    }
    V x{1}, y{0};
    const int n = 1, one = 1;
    const double c = 0.6, s = 0.8;
    f06fpfn_(&n, x.data(), &one, y.data(), &one, &c, &s);
    EXPECT_EQ(x[0], 0.6);
    EXPECT_EQ(y[0], 0.8);
    V a{1, 2}, b{3, 4};
    const int two = 2, mone = -1;
    f06fpfn_(&two, a.data(), &one, b.data(), &mone, &c, &s);
    EXPECT_DOUBLE_EQ(a[0], 0.6 * 1 + 0.8 * 4);
    EXPECT_DOUBLE_EQ(b[1], 0.8 * 1 - 0.6 * 4);
}
