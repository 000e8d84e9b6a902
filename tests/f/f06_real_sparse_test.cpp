// Sparse gather, scatter, update, dot products and rotation.
#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "f06_real_test_util.hpp"
#include "qorvex/f06_real.h"

using namespace f06test;
using V = std::vector<double>;
using C = std::complex<double>;

TEST(F06RealSparse, RepeatedPositions) {
    const std::vector<int> ix{2, 2};
    const int nz = 2;
    const double one = 1;
    V x{1, 2}, y{0, 5, 0};
    f06etfn_(&nz, &one, x.data(), ix.data(), y.data());
    EXPECT_EQ(y[1], 8) << "update takes every term in turn";
    y = {0, 5, 0};
    f06ewfn_(&nz, x.data(), ix.data(), y.data());
    EXPECT_EQ(y[1], 2) << "scatter keeps the last";
    y = {0, 5, 0};
    f06evfn_(&nz, y.data(), x.data(), ix.data());
    EXPECT_EQ(x, (V{5, 0})) << "gather and zero: the first occurrence gets the value";
    EXPECT_BITS(y[1], 0.0);
    y = {1, 7, 3};
    f06eufn_(&nz, y.data(), x.data(), ix.data());
    EXPECT_EQ(x, (V{7, 7}));
}

TEST(F06RealSparse, EmptyAndZeroCoefficient) {
    const std::vector<int> ix{-100};   // never read
    V x{kNaN}, y{1, 2};
    for (int nz : {0, -3}) {
        EXPECT_EQ(f06erfn_(&nz, x.data(), ix.data(), y.data()), 0);
        const double a = 1;
        f06etfn_(&nz, &a, x.data(), ix.data(), y.data());
        f06evfn_(&nz, y.data(), x.data(), ix.data());
        f06ewfn_(&nz, x.data(), ix.data(), y.data());
        EXPECT_EQ(f06grfn_(&nz, nullptr, ix.data(), nullptr), C(0, 0));
    }
    EXPECT_EQ(y, (V{1, 2}));
    const std::vector<int> j{1};
    const int nz = 1;
    const double zero = 0;
    f06etfn_(&nz, &zero, x.data(), j.data(), y.data());
    EXPECT_EQ(y, (V{1, 2})) << "A = 0 leaves Y untouched even over a NaN in X";
}

TEST(F06RealSparse, DotOrderAndRotation) {
    const std::vector<int> ix{3, 1};
    const int nz = 2;
    const V x{1, 2}, y{1e16, 0, 1};
    // 1*y(3) + 2*y(1) in that order: 1 + 2e16, exactly representable.
    EXPECT_EQ(f06erfn_(&nz, x.data(), ix.data(), y.data()), 1.0 + 2e16);
    const std::vector<int> k{1};
    const int one = 1;
    V rx{1}, ry{2};
    const double c = 0, s = 1;
    f06exfn_(&one, rx.data(), k.data(), ry.data(), &c, &s);
    EXPECT_EQ(rx[0], 2);
    EXPECT_EQ(ry[0], -1);
    // A repeated position is rotated again from its rotated value.
    const std::vector<int> kk{1, 1};
    const int two = 2;
    V x2{1, 1}, y2{0};
    f06exfn_(&two, x2.data(), kk.data(), y2.data(), &c, &s);
    EXPECT_EQ(y2[0], -1);   // (0, 1) -> (0, -1), then (1, -1) -> (-1, -1)
    EXPECT_EQ(x2, (V{0, -1}));
    const double c1 = 1, s0 = 0;
    V x3{kNaN}, y3{2};
    f06exfn_(&one, x3.data(), k.data(), y3.data(), &c1, &s0);
    EXPECT_EQ(y3[0], 2) << "identity rotation touches nothing";
}

TEST(F06RealSparse, Complex) {
    const std::vector<int> ix{1};
    const int nz = 1;
    const std::vector<C> x{{1, 2}}, y{{3, 4}};
    EXPECT_EQ(f06grfn_(&nz, x.data(), ix.data(), y.data()), C(-5, 10));
    EXPECT_EQ(f06gsfn_(&nz, x.data(), ix.data(), y.data()), C(11, -2));
    std::vector<C> w{{1, 1}, {0, 0}};
    const C a{0, 1};
    const std::vector<int> j{2, 2};
    const int two = 2;
    const std::vector<C> xs{{1, 0}, {0, 1}};
    f06gtfn_(&two, &a, xs.data(), j.data(), w.data());
    EXPECT_EQ(w[1], C(-1, 1)) << "i*1 + i*i";
    std::vector<C> g(2);
    f06gvfn_(&two, w.data(), g.data(), j.data());
    EXPECT_EQ(g[0], C(-1, 1));
    EXPECT_EQ(g[1], C(0, 0));
    EXPECT_BITS(w[1].real(), 0.0);
    f06gwfn_(&two, xs.data(), j.data(), w.data());
    EXPECT_EQ(w[1], C(0, 1));
    f06gufn_(&two, w.data(), g.data(), j.data());
    EXPECT_EQ(g[0], C(0, 1));
    const C z{0, 0};
    std::vector<C> w2{{kNaN, 0}};
    const std::vector<C> xn{{kNaN, kNaN}};
    f06gtfn_(&nz, &z, xn.data(), ix.data(), w2.data());
    EXPECT_TRUE(std::isnan(w2[0].real()));
    EXPECT_EQ(w2[0].imag(), 0);
}
