// Entries and trace layers of the real kernels: the entries reach the
// engines, CALL_VENDOR reaches the vendor routine, and traces show the
// documented arguments.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "f06_real_test_util.hpp"
#include "qorvex/f06_real.h"

using namespace f06test;
using V = std::vector<double>;
using C = std::complex<double>;

TEST(F06RealEntry, EntriesReachTheEngines) {
    const V x{1e16, 1, 1, -1e16}, y(4, 1.0);
    const int n = 4, one = 1;
    // The engine's strict left-to-right sum is 0 here; any other order gives 2.
    EXPECT_EQ(f06eaf_(&n, x.data(), &one, y.data(), &one), 0.0);
    EXPECT_EQ(f06eaf_(&n, x.data(), &one, y.data(), &one), f06eafn_(&n, x.data(), &one, y.data(), &one));
    EXPECT_EQ(f06ejf_(&n, x.data(), &one), f06ejfn_(&n, x.data(), &one));
    EXPECT_EQ(f06ekf_(&n, x.data(), &one), f06ekfn_(&n, x.data(), &one));
    V z{kNaN, kInf};
    const int two = 2;
    const double zero = 0;
    f06edf_(&two, &zero, z.data(), &one);
    EXPECT_BITS(z[0], 0.0);
    EXPECT_BITS(z[1], 0.0);
    int fail = 0;
    const double a = 3, b = 0;
    EXPECT_EQ(f06blf_(&a, &b, &fail), kH);
    EXPECT_EQ(fail, 1);
    double scal = 0, ssq = 1;
    const V v{3, 4};
    f06fjf_(&two, v.data(), &one, &scal, &ssq);
    EXPECT_EQ(scal, 4);
    EXPECT_EQ(ssq, 1.5625);
}

TEST(F06RealEntry, CallVendor) {
    const int yes = 1, no = 0, n = 3, one = 1, mone = -1;
    const V x{1, 2, 3}, y{4, 5, 6};
    EXPECT_EQ(f06eaft_(&yes, &n, x.data(), &one, y.data(), &mone), f06eaft_(&no, &n, x.data(), &one, y.data(), &mone));
    EXPECT_EQ(f06ejft_(&yes, &n, x.data(), &one), std::sqrt(14.0));
    V ya = y, yb = y;
    const double alpha = 2;
    f06ecft_(&yes, &n, &alpha, x.data(), &one, ya.data(), &one);
    f06ecft_(&no, &n, &alpha, x.data(), &one, yb.data(), &one);
    EXPECT_EQ(ya, yb);
    double ra = 3, rb = 4, c, s;
    f06aaft_(&yes, &ra, &rb, &c, &s);
    EXPECT_DOUBLE_EQ(ra, 5);
    EXPECT_DOUBLE_EQ(c, 0.6);

    // The sparse operations of the internal vendor layer agree with the engines.
    const std::vector<int> ix{3, 1, 3};
    const V sx{1, 2, 3};
    const int nz = 3;
    EXPECT_EQ(f06erft_(&yes, &nz, sx.data(), ix.data(), y.data()), f06erft_(&no, &nz, sx.data(), ix.data(), y.data()));
    for (int cv : {0, 1}) {
        V w = y, g(3);
        f06etft_(&cv, &nz, &alpha, sx.data(), ix.data(), w.data());
        EXPECT_EQ(w, (V{4 + 4, 5, 6 + 2 + 6}));
        f06euft_(&cv, &nz, w.data(), g.data(), ix.data());
        EXPECT_EQ(g, (V{14, 8, 14}));
        f06evft_(&cv, &nz, w.data(), g.data(), ix.data());
        EXPECT_EQ(g, (V{14, 8, 0}));
        EXPECT_EQ(w, (V{0, 5, 0}));
        f06ewft_(&cv, &nz, sx.data(), ix.data(), w.data());
        EXPECT_EQ(w, (V{2, 5, 3}));
        V rx{1, 1, 1}, ry{0, 0, 0};
        const double cc = 0, ss = 1;
        f06exft_(&cv, &nz, rx.data(), ix.data(), ry.data(), &cc, &ss);
        EXPECT_EQ(rx, (V{0, 0, -1}));
        EXPECT_EQ(ry, (V{-1, 0, -1}));
        const std::vector<C> cx{{1, 2}, {0, 1}, {1, 0}}, cy{{3, 4}, {0, 0}, {1, 1}};
        EXPECT_EQ(f06grft_(&cv, &nz, cx.data(), ix.data(), cy.data()), C(-4, 7)) << cv;
        EXPECT_EQ(f06gsft_(&cv, &nz, cx.data(), ix.data(), cy.data()), C(8, -3)) << cv;
        std::vector<C> cw = cy, cg(3);
        const C ca{0, 1};
        f06gtft_(&cv, &nz, &ca, cx.data(), ix.data(), cw.data());
        EXPECT_EQ(cw[2], C(1 - 2, 1 + 1 + 1)) << cv;
        f06guft_(&cv, &nz, cw.data(), cg.data(), ix.data());
        EXPECT_EQ(cg[1], cw[0]);
        f06gwft_(&cv, &nz, cx.data(), ix.data(), cw.data());
        EXPECT_EQ(cw[2], C(1, 0));
        EXPECT_EQ(cw[0], C(0, 1));
    }
}

TEST(F06RealEntry, TraceOfDotProduct) {
    const V x{1, 2, 3}, y{4, 5, 6};
    const int n = 3, one = 1;
    std::string out;
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([&] { f06eaf_(&n, x.data(), &one, y.data(), &one); });
    }
    EXPECT_EQ(out, f06test::golden("f06_real_f06eaf_trace.txt"));
    const auto l = qv::testing::lines(out);
    ASSERT_GT(l.size(), 20u);
    // The exit block starts with the value under the tag.
    bool found = false;
    for (const auto& s : l) found |= s.rfind("    F06EAFT", 0) == 0 && s.find("3.200000000000000E+01") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(F06RealEntry, TraceOfSparseGather) {
    // Y is shown up to the largest position INDX names, X and INDX with NZ
    // elements; X only on exit.
    const V y{10, 20, 30, 40};
    const std::vector<int> ix{4, 2};
    V x(2);
    const int nz = 2;
    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = qv::testing::capture_stdout([&] { f06euf_(&nz, y.data(), x.data(), ix.data()); });
    }
    EXPECT_EQ(out, f06test::golden("f06_real_f06euf_trace.txt"));
    EXPECT_NE(out.find("Y(4)"), std::string::npos);
    EXPECT_EQ(out.find("Y(5)"), std::string::npos);
}

TEST(F06RealEntry, TraceOffWritesNothing) {
    const V x{1, 2};
    const int n = 2, one = 1;
    const std::string out = qv::testing::capture_stdout([&] { f06ejf_(&n, x.data(), &one); });
    EXPECT_EQ(out, "");
}

TEST(F06RealEntry, CallVendorDenseAgrees) {
    // On ordinary data the vendor routine and the engine agree (to rounding
    // for the norm and sum, whose vendor order is the vendor's own).
    const V x0{1.5, -2, 3, 0.25, -7}, y0{4, 5, -6, 1, 2};
    const int n = 5, one = 1, two = 2, mone = -1, n2 = 2;
    for (int cv : {0, 1}) {
        SCOPED_TRACE(cv);
        V x = x0, y = y0;
        const double a = -1.25, c = 0.6, s = 0.8;
        f06edft_(&cv, &n, &a, x.data(), &one);
        EXPECT_EQ(x[4], 8.75);
        f06efft_(&cv, &n2, x0.data(), &two, y.data(), &mone);
        EXPECT_EQ(y[0], 3);
        EXPECT_EQ(y[1], 1.5);
        x = x0, y = y0;
        f06egft_(&cv, &n, x.data(), &one, y.data(), &one);
        EXPECT_EQ(x, y0);
        EXPECT_EQ(y, x0);
        x = x0, y = y0;
        f06epft_(&cv, &n, x.data(), &one, y.data(), &one, &c, &s);
        EXPECT_DOUBLE_EQ(x[0], 0.6 * 1.5 + 0.8 * 4);
        EXPECT_DOUBLE_EQ(y[0], 0.6 * 4 - 0.8 * 1.5);
        const V param{-1, 2, 3, 4, 5};
        x = x0, y = y0;
        f06eqft_(&cv, &n, x.data(), &one, y.data(), &one, param.data());
        EXPECT_EQ(x[1], -2 * 2 + 5 * 4);
        EXPECT_EQ(y[1], -2 * 3 + 5 * 5);
        EXPECT_DOUBLE_EQ(f06ekft_(&cv, &n, x0.data(), &one), 13.75);
        EXPECT_DOUBLE_EQ(f06ejft_(&cv, &n, x0.data(), &one), std::sqrt(2.25 + 4 + 9 + 0.0625 + 49));
        double d1 = 1, d2 = 1, x1 = 1;
        const double x2 = 1;
        V p(5, 9);
        f06abft_(&cv, &d1, &d2, &x1, &x2, p.data());
        EXPECT_EQ(p[0], 1);
        EXPECT_EQ(d1, 0.5);
        EXPECT_EQ(x1, 2);
    }
}

TEST(F06RealEntry, TraceOfSafeDivision) {
    // A function with a logical output: the value under the tag first, then
    // the arguments, FAIL only on exit. (A three-digit exponent drops the E.)
    const double a = 1, b = 0;
    int fail = 0;
    std::string out;
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([&] { f06blf_(&a, &b, &fail); });
    }
    const auto l = qv::testing::lines(out);
    std::vector<std::string> names;
    for (const auto& s : l)
        if (s.size() > 50 && s[49] == ':' && s.rfind("       Address", 0) != 0) names.push_back(s.substr(4, 8));
    const std::vector<std::string> want{"A       ", "B       ", "F06BLFT ", "A       ", "B       ", "FAIL    "};
    EXPECT_EQ(names, want);
    EXPECT_NE(out.find(".TRUE."), std::string::npos);
    EXPECT_NE(out.find("4.494232837155789+307"), std::string::npos);
}
