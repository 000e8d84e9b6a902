// Elementary reflectors in both forms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "f06_real_test_util.hpp"
#include "qorvex/f06_real.h"

using namespace f06test;
using V = std::vector<double>;

TEST(F06RealRefl, FirstFormSmall) {
    int n = 1, one = 1;
    double alpha = 3, tol = 0, zeta = -1;
    V x{4};
    f06frfn_(&n, &alpha, x.data(), &one, &tol, &zeta);
    const double z = std::sqrt(8.0 / 5.0);
    EXPECT_EQ(alpha, -5);
    EXPECT_DOUBLE_EQ(zeta, z);
    EXPECT_DOUBLE_EQ(x[0], 4 / (5 * z));
    double delta = 3;
    V y{4};
    f06ftfn_(&n, &delta, y.data(), &one, &zeta, x.data(), &one);
    EXPECT_NEAR(delta, -5, 1e-14);
    EXPECT_NEAR(y[0], 0, 1e-14);

    alpha = 0, x = {-2};
    f06frfn_(&n, &alpha, x.data(), &one, &tol, &zeta);
    EXPECT_EQ(zeta, 1);
    EXPECT_EQ(alpha, 2);
    EXPECT_EQ(x[0], 1);
}

TEST(F06RealRefl, FirstFormIdentity) {
    struct Case { int n, inc; V x; double alpha, tol; const char* note; };
    const Case cases[] = {
        {2, 1, {1e-20, 1e-20}, 1, 0, "negligible against eps*|alpha|"},
        {3, 1, {0, 0, 0}, 1, 0, "zero vector"},
        {1, 1, {0}, 1, 0, "N = 1, x = 0"},
        {2, 0, {1, 1}, 1, 0, "INCX = 0"},
        {2, 1, {0.5, -0.5}, 1, 0.5, "tolerance reaches max |x_i|"},
        {0, 1, {1}, 1, 0, "N = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        double alpha = c.alpha, zeta = -1;
        V x = c.x;
        f06frfn_(&c.n, &alpha, x.data(), &c.inc, &c.tol, &zeta);
        EXPECT_EQ(zeta, 0);
        EXPECT_EQ(alpha, c.alpha);
        EXPECT_EQ(x, c.x);
    }
}

TEST(F06RealRefl, FirstFormAnnihilates) {
    for (double a0 : {2.0, -2.0, 0.0, 1e-320}) {
        SCOPED_TRACE(a0);
        const V x0{1, -3, 0.5, 2};
        int n = 4, one = 1;
        double alpha = a0, tol = 0, zeta;
        V x = x0;
        f06frfn_(&n, &alpha, x.data(), &one, &tol, &zeta);
        double delta = a0;
        V y = x0;
        f06ftfn_(&n, &delta, y.data(), &one, &zeta, x.data(), &one);
        EXPECT_NEAR(delta, alpha, 1e-14);
        for (double v : y) EXPECT_NEAR(v, 0, 1e-14);
        EXPECT_GE(zeta, 1);
        EXPECT_LE(zeta, std::sqrt(2.0) + 1e-15);
    }
    // A tiny vector takes the division path and still annihilates.
    const V t0{3e-310, 4e-310};
    int n = 2, one = 1;
    double alpha = 0, tol = 0, zeta;
    V x = t0;
    f06frfn_(&n, &alpha, x.data(), &one, &tol, &zeta);
    EXPECT_EQ(zeta, 1);
    EXPECT_NEAR(x[0], -0.6, 1e-6);
    EXPECT_NEAR(x[1], -0.8, 1e-6);
}

TEST(F06RealRefl, SecondForm) {
    int n = 1, one = 1;
    double alpha = 3, tol = 0, z1;
    V x{4};
    f06fsfn_(&n, &alpha, x.data(), &one, &tol, &z1);
    EXPECT_EQ(alpha, -5);
    EXPECT_DOUBLE_EQ(z1, 1.6);
    EXPECT_DOUBLE_EQ(x[0], 0.8);
    double a = 3;
    V y{4};
    f06fufn_(&n, x.data(), &one, &z1, &a, y.data(), &one);
    EXPECT_NEAR(a, -5, 1e-14);
    EXPECT_NEAR(y[0], 0, 1e-14);

    n = 2;
    alpha = 0;
    x = {3, 4};
    f06fsfn_(&n, &alpha, x.data(), &one, &tol, &z1);
    EXPECT_EQ(alpha, -5);
    EXPECT_EQ(z1, 1);
    EXPECT_DOUBLE_EQ(x[0], 0.6);
    EXPECT_DOUBLE_EQ(x[1], 0.8);

    // TOL outside (0, 1] means 0; inside it, tol*|alpha| can make x negligible.
    alpha = 10, tol = 2;
    x = {1e-3, 0};
    f06fsfn_(&n, &alpha, x.data(), &one, &tol, &z1);
    EXPECT_NE(z1, 0);
    alpha = 10, tol = 0.5;
    x = {1e-3, 0};
    f06fsfn_(&n, &alpha, x.data(), &one, &tol, &z1);
    EXPECT_EQ(z1, 0);
    EXPECT_EQ(alpha, 10);
}

TEST(F06RealRefl, ApplyIdentity) {
    int n = 2, one = 1;
    double delta = 1, zeta = 0, z1 = 0;
    V y{2, 3}, z{kNaN, kNaN};
    f06ftfn_(&n, &delta, y.data(), &one, &zeta, z.data(), &one);
    f06fufn_(&n, z.data(), &one, &z1, &delta, y.data(), &one);
    EXPECT_EQ(delta, 1);
    EXPECT_EQ(y, (V{2, 3}));
}
