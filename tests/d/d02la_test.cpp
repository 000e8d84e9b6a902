// The Runge-Kutta-Nystrom suite: the coefficient identities, accuracy on
// problems with closed forms for both orders, the step rules (a first step
// thrown away, MAXSTP, two errors at one T, a switch of order), setup's
// partial writes, diagnostics, interpolation inside a step, and messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/d02_nystrom.h"
#include "qorvex/frame.h"

namespace {

using qv::testing::capture_stdout;
constexpr double kEps = 1.1102230246251565e-16;

int g_calls = 0;
void harmonic(const int* n, const double*, const double* y, double* f) {
    ++g_calls;
    for (int k = 0; k < *n; ++k) f[k] = -y[k];
}
void kepler(const int*, const double*, const double* y, double* f) {
    ++g_calls;
    const double r2 = y[0] * y[0] + y[1] * y[1];
    const double r3 = r2 * std::sqrt(r2);
    f[0] = -y[0] / r3;
    f[1] = -y[1] / r3;
}
void free_motion(const int* n, const double*, const double*, double* f) {
    ++g_calls;
    for (int k = 0; k < *n; ++k) f[k] = 0.0;
}

// A problem: setup options and the arrays the caller keeps.
struct Problem {
    int neq = 1;
    double h = 0.0, tol = 1e-8;
    std::vector<double> thres, thresp;
    int maxstp = 0;
    bool onestp = false, high = false;
    std::vector<double> rwork;
    int lrwork = 0;
    double t = 0.0;
    std::vector<double> y, yp, ydp;
    explicit Problem(int n, bool hi = false) : neq(n), thres(n, 0.0), thresp(n, 0.0), high(hi) {
        lrwork = 20 * n + 16;
        rwork.assign(lrwork, 0.0);
        y.assign(n, 0.0);
        yp.assign(n, 0.0);
        ydp.assign(n, 0.0);
    }
    int setup(bool start, int ifail = 1) {
        qv_logical st = start, os = onestp, hi = high;
        d02lxf_(&neq, &h, &tol, thres.data(), thresp.data(), &maxstp, &st, &os, &hi, rwork.data(), &lrwork, &ifail);
        EXPECT_EQ(st, 0);
        return ifail;
    }
    int integrate(qv_d02la_fcn f, double tend, int ifail = 1) {
        d02laf_(f, &neq, &t, &tend, y.data(), yp.data(), ydp.data(), rwork.data(), &lrwork, &ifail);
        return ifail;
    }
};

// ---- coefficients ----------------------------------------------------------------------------

TEST(D02La, CoefficientIdentities) {
    for (bool high : {false, true}) {
        SCOPED_TRACE(high);
        std::vector<double> rw(400, 0.0);
        double* c = rw.data() + 289;
        double* bp = rw.data() + 306;
        double* bh = rw.data() + 323;
        double* bph = rw.data() + 339;
        double* b = rw.data() + 355;
        if (high) d02layn_(rw.data(), c, b, bp, bh, bph);
        else d02lazn_(rw.data(), c, bp, bh, bph);
        const int S = high ? 17 : 6;
        const auto A = [&](int i, int j) { return rw[i - 1 + 17 * (j - 1)]; };
        for (int i = 2; i <= S; ++i) {
            double sum = 0.0, mag = 0.0;
            for (int j = 1; j < i; ++j) sum += A(i, j), mag += std::fabs(A(i, j));
            EXPECT_NEAR(sum, c[i - 1] * c[i - 1] / 2, 8 * kEps * mag) << i;
            for (int j = i; j <= 17; ++j) EXPECT_EQ(A(i, j), 0.0);
        }
        // b = b'(1 - c): row 6 of A for the low order.
        for (int i = 1; i <= S; ++i) {
            const double bi = high ? (i <= 15 ? b[i - 1] : 0.0) : (i < 6 ? A(6, i) : 0.0);
            EXPECT_NEAR(bi, bp[i - 1] * (1 - c[i - 1]), 4 * kEps * std::fabs(bp[i - 1])) << i;
        }
        if (high)
            for (int i = 1; i <= 16; ++i) EXPECT_NEAR(bh[i - 1], bph[i - 1] * (1 - c[i - 1]), 4 * kEps * std::fabs(bph[i - 1])) << i;
        // Quadrature order of the y'-weights: sum b' = 1, sum b'c = 1/2.
        double s0 = 0, s1 = 0;
        for (int i = 1; i <= S; ++i) s0 += bp[i - 1], s1 += bp[i - 1] * c[i - 1];
        EXPECT_NEAR(s0, 1.0, 1e-14);
        EXPECT_NEAR(s1, 0.5, 1e-14);
    }
}

// ---- accuracy --------------------------------------------------------------------------------

TEST(D02La, HarmonicOscillatorFollowsTol) {
    for (bool high : {false, true}) {
        for (bool onestp : {false, true}) {
            double prev = 1.0;
            for (double tol : {1e-5, 1e-8, 1e-11}) {
                SCOPED_TRACE(testing::Message() << high << onestp << tol);
                Problem p(2, high);
                p.tol = tol;
                p.onestp = onestp;
                p.y = {0.0, 1.0};
                p.yp = {1.0, 0.0};
                ASSERT_EQ(p.setup(true), 0);
                const double tend = 10.0;
                int guard = 0;
                while (p.t != tend && guard++ < 100000) ASSERT_EQ(p.integrate(harmonic, tend), 0);
                EXPECT_EQ(p.t, tend);
                const double err = std::max({std::fabs(p.y[0] - std::sin(tend)), std::fabs(p.y[1] - std::cos(tend)),
                                             std::fabs(p.yp[0] - std::cos(tend)), std::fabs(p.yp[1] + std::sin(tend))});
                EXPECT_LT(err, 200 * tol);
                EXPECT_LT(err, prev);
                prev = err;
                EXPECT_NEAR(p.ydp[0], -p.y[0], 1e-15);
            }
        }
    }
}

TEST(D02La, KeplerOrbitReturns) {
    const double e = 0.5, pi = 3.141592653589793;
    for (bool high : {false, true}) {
        for (bool dir : {true, false}) {
            Problem p(2, high);
            p.tol = 1e-10;
            p.y = {1 - e, 0.0};
            p.yp = {0.0, std::sqrt((1 + e) / (1 - e)) * (dir ? 1 : -1)};
            ASSERT_EQ(p.setup(true), 0);
            const double tend = dir ? 2 * pi : -2 * pi;
            ASSERT_EQ(p.integrate(kepler, tend), 0);
            EXPECT_EQ(p.t, tend);
            EXPECT_NEAR(p.y[0], 1 - e, 1e-7) << high << dir;
            EXPECT_NEAR(p.y[1], 0.0, 1e-7);
            EXPECT_NEAR(p.yp[1], std::sqrt((1 + e) / (1 - e)) * (dir ? 1 : -1), 1e-7);
        }
    }
}

// ---- step rules ----------------------------------------------------------------------------------

// y'' = 0: every estimate is 0, the first step is thrown away and enlarged.
TEST(D02La, ZeroAccelerationEnlargesTheFirstStep) {
    for (bool high : {false, true}) {
        Problem p(1, high);
        p.tol = 1e-6;
        p.y = {1.0};
        p.yp = {2.0};
        p.onestp = true;
        ASSERT_EQ(p.setup(true), 0);
        ASSERT_EQ(p.integrate(free_motion, 1e6), 0);
        double hnext, hused, hstart, th[1], thp[1];
        int nsucc, nfail, natt, ifail = 1;
        d02lyf_(&p.neq, &hnext, &hused, &hstart, &nsucc, &nfail, &natt, th, thp, p.rwork.data(), &p.lrwork, &ifail);
        ASSERT_EQ(ifail, 0);
        EXPECT_GT(natt, 0);
        EXPECT_EQ(nsucc, 1);
        EXPECT_EQ(nfail, 0);
        EXPECT_EQ(hstart, hused);
        EXPECT_DOUBLE_EQ(p.y[0], 1.0 + 2.0 * p.t);
        EXPECT_EQ(th[0], 50 * kEps);
        EXPECT_EQ(thp[0], 50 * kEps);
        EXPECT_EQ(p.t, 1e6);  // the enlarged first step reaches TEND
        // The first step's factor is 1000; later steps grow tenfold.
        ASSERT_EQ(p.integrate(free_motion, 1e15), 0);
        const double s2 = p.t - 1e6;
        EXPECT_EQ(s2, 1e9);
        ASSERT_EQ(p.integrate(free_motion, 1e15), 0);
        EXPECT_DOUBLE_EQ(p.t - 1e6 - s2, 10 * s2);
        EXPECT_DOUBLE_EQ(p.y[0], 1.0 + 2.0 * p.t);
    }
}

TEST(D02La, MaxstpAndTwoErrorsAtOneT) {
    Problem p(2);
    p.maxstp = 1;
    p.y = {0.0, 1.0};
    p.yp = {1.0, 0.0};
    ASSERT_EQ(p.setup(true), 0);
    EXPECT_EQ(p.integrate(harmonic, 20.0), 2);
    const double t1 = p.t;
    // The same T twice: the second error becomes error 4.
    Problem q(1);
    q.y = {1.0};
    ASSERT_EQ(q.setup(true), 0);
    EXPECT_EQ(q.integrate(harmonic, 0.0), 1);
    EXPECT_EQ(q.integrate(harmonic, 0.0), 4);
    // A successful call in between clears the memory.
    Problem r(1);
    r.y = {1.0};
    ASSERT_EQ(r.setup(true), 0);
    EXPECT_EQ(r.integrate(harmonic, 0.0), 1);
    EXPECT_EQ(r.integrate(harmonic, 1.0), 0);
    EXPECT_EQ(r.integrate(harmonic, 1.0), 1);
    (void)t1;
}

// A switch of order by a setup with START false: the next step uses the
// 17-stage formulas (16 stages and y'' at the new point).
TEST(D02La, SwitchOfOrder) {
    Problem p(2);
    p.onestp = true;
    p.tol = 1e-9;
    p.y = {0.0, 1.0};
    p.yp = {1.0, 0.0};
    ASSERT_EQ(p.setup(true), 0);
    ASSERT_EQ(p.integrate(harmonic, 10.0), 0);
    g_calls = 0;
    ASSERT_EQ(p.integrate(harmonic, 10.0), 0);
    EXPECT_EQ(g_calls % 5, 0);
    p.high = true;
    ASSERT_EQ(p.setup(false), 0);
    g_calls = 0;
    ASSERT_EQ(p.integrate(harmonic, 10.0), 0);
    EXPECT_EQ(g_calls % 17, 0);
    while (p.t != 10.0) ASSERT_EQ(p.integrate(harmonic, 10.0), 0);
    EXPECT_NEAR(p.y[0], std::sin(10.0), 1e-7);
    // Interpolation refuses data of the high order.
    std::vector<double> yw(2), ypw(2);
    const int nwant = 2;
    const double tw = p.t;
    int ifail = 1;
    d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &nwant, &tw, yw.data(), ypw.data(), p.rwork.data(), &p.lrwork, &ifail);
    EXPECT_EQ(ifail, 3);
}

// d02lzf inside one low-order step against the closed form; exact at both ends.
TEST(D02La, InterpolationInsideAStep) {
    Problem p(2);
    p.onestp = true;
    p.tol = 1e-10;
    p.y = {0.0, 1.0};
    p.yp = {1.0, 0.0};
    ASSERT_EQ(p.setup(true), 0);
    for (int k = 0; k < 3; ++k) ASSERT_EQ(p.integrate(harmonic, 10.0), 0);
    const double told = p.rwork[13], hused = p.rwork[1];
    ASSERT_EQ(told + hused, p.t);
    const int nwant = 2;
    std::vector<double> yw(2), ypw(2);
    for (double sigma : {0.1, 0.5, 0.9}) {
        const double tw = told + sigma * hused;
        int ifail = 1;
        d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &nwant, &tw, yw.data(), ypw.data(), p.rwork.data(), &p.lrwork,
                &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_NEAR(yw[0], std::sin(tw), 1e-9);
        EXPECT_NEAR(yw[1], std::cos(tw), 1e-9);
        EXPECT_NEAR(ypw[0], std::cos(tw), 1e-9);
    }
    int ifail = 1;
    d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &nwant, &p.t, yw.data(), ypw.data(), p.rwork.data(), &p.lrwork, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(yw, p.y);
    EXPECT_EQ(ypw, p.yp);
    d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &nwant, &told, yw.data(), ypw.data(), p.rwork.data(), &p.lrwork, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(yw[0], p.rwork[16]);
    EXPECT_EQ(ypw[0], p.rwork[16 + 2]);
    // Beyond T: error 2 with the values all the same; one component only.
    const double beyond = p.t + 0.1 * hused;
    const int one = 1;
    yw = {-1, -1};
    ifail = 1;
    d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &one, &beyond, yw.data(), ypw.data(), p.rwork.data(), &p.lrwork, &ifail);
    EXPECT_EQ(ifail, 2);
    EXPECT_NEAR(yw[0], std::sin(beyond), 1e-8);
    EXPECT_EQ(yw[1], -1);
    // The weights at sigma = 1 are the step's own: row 6 of A and b'.
    double b[6], bp[6];
    const double one_d = 1.0;
    d02lzzn_(b, bp, &one_d);
    std::vector<double> rw(400);
    d02lazn_(rw.data(), rw.data() + 289, rw.data() + 306, rw.data() + 323, rw.data() + 339);
    for (int i = 1; i <= 6; ++i) {
        if (i == 2) continue;
        EXPECT_NEAR(b[i - 1], i < 6 ? rw[5 + 17 * (i - 1)] : 0.0, 1e-14) << i;
        EXPECT_NEAR(bp[i - 1], rw[306 + i - 1], 1e-14) << i;
    }
}

// ---- setup ------------------------------------------------------------------------------------

TEST(D02La, SetupWritesAndChecks) {
    // NEQ and LRWORK failures write nothing into RWORK.
    for (auto [neq, lr, high, err] : {std::tuple{0, 100, false, 2}, {2, 55, true, 2}, {2, 27, false, 2}}) {
        Problem p(2, high);
        p.neq = neq;
        p.lrwork = lr;
        p.rwork.assign(100, -5.0);
        EXPECT_EQ(p.setup(true), err);
        for (double v : p.rwork) EXPECT_EQ(v, -5.0);
    }
    {
        Problem p(2, false);
        p.lrwork = 11 * 2 + 16;
        EXPECT_EQ(p.setup(true), 0);
    }
    // TOL: the bounds are accepted; a failure after the counters were reset.
    for (auto [tol, err] : {std::pair{1.0, 0}, {10 * kEps, 0}, {1.0000001, 3}, {9 * kEps, 3}}) {
        Problem p(2);
        p.tol = tol;
        p.rwork.assign(p.lrwork, -5.0);
        EXPECT_EQ(p.setup(true), err) << tol;
        EXPECT_EQ(p.rwork[3], 0.0);  // NSUCC reset
        EXPECT_EQ(p.rwork[6], 1.0);
    }
    // Thresholds: THRES(1) <= 0 gives 50 eps everywhere; a zero later fails
    // after the earlier elements were stored; a NaN passes.
    {
        Problem p(3);
        p.thres = {0.0, 7.0, -1.0};
        p.thresp = {1e-3, std::nan(""), 2e-3};
        EXPECT_EQ(p.setup(true), 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p.rwork[4 * 3 + 16 + i], 50 * kEps);
        EXPECT_EQ(p.rwork[5 * 3 + 16], 1e-3);
        EXPECT_TRUE(std::isnan(p.rwork[5 * 3 + 17]));
        p.thres = {1.0, 2.0, 0.0};
        EXPECT_EQ(p.setup(true), 1);
        EXPECT_EQ(p.rwork[4 * 3 + 16], 1.0);
        EXPECT_EQ(p.rwork[4 * 3 + 17], 2.0);
        // The integrator refuses after a failed setup.
        p.y = {1, 1, 1};
        EXPECT_EQ(p.integrate(harmonic, 1.0), 1);
        p.maxstp = 0;
        p.thres = {0.0, 0.0, 0.0};
        EXPECT_EQ(p.setup(true), 0);
        EXPECT_EQ(p.rwork[5], 1000.0);
    }
}

// ---- messages ------------------------------------------------------------------------------

std::string message_of(const std::function<void()>& f) { return capture_stdout(f); }

TEST(D02La, Messages) {
    // d02lxf
    {
        Problem p(3);
        p.thres = {1.0, 2.0, 0.0};
        const std::string out = message_of([&] { p.setup(true, -1); });
        EXPECT_NE(out.find(" ** On entry, THRES(               3) =   0.00000E+00 is not positive."), std::string::npos)
            << out;
    }
    {
        Problem p(2, true);
        p.lrwork = 55;
        const std::string out = message_of([&] { p.setup(true, -1); });
        EXPECT_NE(out.find(" ** On entry, HIGH = .TRUE. and LRWORK =               55.\n"
                           " ** Constraint: if HIGH = .TRUE. then LRWORK >=               56."),
                  std::string::npos)
            << out;
    }
    {
        Problem p(2);
        p.tol = 2.0;
        const std::string out = message_of([&] { p.setup(true, -1); });
        EXPECT_NE(out.find(" ** On entry, TOL =   0.20000E+01.\n ** Constraint:   0.11102E-14 < TOL <   0.10000E+01."),
                  std::string::npos)
            << out;
        // The integrator after it: the setup failed with 3.
        const std::string out2 = message_of([&] { p.integrate(harmonic, 1.0, -1); });
        EXPECT_NE(out2.find(" ** The previous call to the setup routine resulted in the\n ** error exit  3."),
                  std::string::npos)
            << out2;
    }
    {
        Problem p(1);
        p.y = {1.0};
        ASSERT_EQ(p.setup(true), 0);
        std::string out = message_of([&] { p.integrate(harmonic, 0.0, -1); });
        EXPECT_NE(out.find(" ** On entry, T =   0.00000E+00.\n ** Constraint: T /= TEND."), std::string::npos) << out;
        out = message_of([&] { p.integrate(harmonic, 0.0, -1); });
        EXPECT_NE(out.find(" ** Two successive errors detected at the current value of T =   0.00000E+00."),
                  std::string::npos)
            << out;
        ASSERT_EQ(p.integrate(harmonic, 1.0), 0);
        int neq = 2, ifail = -1;
        double t = p.t, tend = 2.0;
        out = message_of([&] {
            d02laf_(harmonic, &neq, &t, &tend, p.y.data(), p.yp.data(), p.ydp.data(), p.rwork.data(), &p.lrwork,
                    &ifail);
        });
        EXPECT_NE(out.find(" ** On entry, NEQ =                2, but in the previous call\n"
                           " ** to the setup routine NEQ =                1."),
                  std::string::npos)
            << out;
        ASSERT_EQ(p.integrate(harmonic, 1.5), 0);
        out = message_of([&] { p.integrate(harmonic, 0.5, -1); });
        EXPECT_NE(out.find(" ** TEND has been reset such that the direction of integration is reversed."),
                  std::string::npos)
            << out;
        // d02lyf and d02lzf on a changed LRWORK, NWANT out of range.
        double hn, hu, hs, th[2], thp[2];
        int ns, nf, na, lr = p.lrwork + 1, one = 1;
        out = message_of([&] {
            ifail = -1;
            d02lyf_(&one, &hn, &hu, &hs, &ns, &nf, &na, th, thp, p.rwork.data(), &lr, &ifail);
        });
        EXPECT_NE(out.find(" ** On entry LRWORK =               37, but in a previous call to the\n"
                           " ** setup routine LRWORK =               36."),
                  std::string::npos)
            << out;
        int nwant = 0;
        std::vector<double> yw(2), ypw(2);
        out = message_of([&] {
            ifail = -1;
            d02lzf_(&one, &p.t, p.y.data(), p.yp.data(), &nwant, &p.t, yw.data(), ypw.data(), p.rwork.data(),
                    &p.lrwork, &ifail);
        });
        EXPECT_NE(out.find(" ** On entry, NWANT =                0.\n ** Constraint: NWANT >= 1."), std::string::npos)
            << out;
    }
    // After a START setup and before the integrator: both readers refuse.
    {
        Problem p(1);
        ASSERT_EQ(p.setup(true), 0);
        double hn, hu, hs, th[1], thp[1];
        int ns, nf, na, ifail = 1;
        d02lyf_(&p.neq, &hn, &hu, &hs, &ns, &nf, &na, th, thp, p.rwork.data(), &p.lrwork, &ifail);
        EXPECT_EQ(ifail, 1);
        const std::string out = message_of([&] {
            int f = -1, nw = 1;
            double yw, ypw;
            d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &nw, &p.t, &yw, &ypw, p.rwork.data(), &p.lrwork, &f);
        });
        EXPECT_NE(out.find(" ** The integrator routine D02LAF has not been called."), std::string::npos) << out;
    }
}

// After an integrator call that failed before its first step: d02lyf gives
// zero counts, d02lzf reports that no step has succeeded; NWANT > NEQ.
TEST(D02La, ReadersAfterAFailedStart) {
    Problem p(2);
    p.y = {1.0, 0.0};
    ASSERT_EQ(p.setup(true), 0);
    ASSERT_EQ(p.integrate(harmonic, 0.0), 1);  // T = TEND
    double hn = -1, hu = -1, hs = -1, th[2], thp[2];
    int ns = -1, nf = -1, na = -1, ifail = 1;
    d02lyf_(&p.neq, &hn, &hu, &hs, &ns, &nf, &na, th, thp, p.rwork.data(), &p.lrwork, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(ns, 0);
    EXPECT_EQ(nf, 0);
    EXPECT_EQ(na, 0);
    EXPECT_EQ(hu, 0.0);
    std::vector<double> yw(3), ypw(3);
    const double tw = 0.5;
    int nwant = 2;
    std::string out = capture_stdout([&] {
        ifail = -1;
        d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &nwant, &tw, yw.data(), ypw.data(), p.rwork.data(), &p.lrwork,
                &ifail);
    });
    EXPECT_EQ(ifail, 1);
    EXPECT_NE(out.find(" ** No successful steps, interpolation impossible at TWANT =   0.50000E+00."), std::string::npos)
        << out;
    ASSERT_EQ(p.integrate(harmonic, 1.0), 0);
    nwant = 3;
    out = capture_stdout([&] {
        ifail = -1;
        d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &nwant, &tw, yw.data(), ypw.data(), p.rwork.data(), &p.lrwork,
                &ifail);
    });
    EXPECT_EQ(ifail, 1);
    EXPECT_NE(out.find(" ** On entry, NWANT =                3 and NEQ =                2.\n"
                       " ** Constraint: NWANT <= NEQ."),
              std::string::npos)
        << out;
    // Neither reader changes RWORK.
    const std::vector<double> before = p.rwork;
    nwant = 2;
    ifail = 1;
    d02lzf_(&p.neq, &p.t, p.y.data(), p.yp.data(), &nwant, &tw, yw.data(), ypw.data(), p.rwork.data(), &p.lrwork, &ifail);
    d02lyf_(&p.neq, &hn, &hu, &hs, &ns, &nf, &na, th, thp, p.rwork.data(), &p.lrwork, &ifail);
    EXPECT_TRUE(qv::testing::same_bits(before, p.rwork));
}

// A setup with START false before any problem was started in the process:
// refused as if setup had never been called. Run in a fresh process, where
// the saved state is still zero. The setup itself passes on a fresh RWORK
// (its TOL check takes eps from the frame, not from RWORK(13)).
TEST(D02LaDeathTest, RefusesAnUnstartedProblem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Problem p(1);
            p.rwork.assign(p.lrwork, 1.0);
            const int s = p.setup(false);
            const std::string out = capture_stdout([&] { p.integrate(harmonic, 1.0, -1); });
            const bool refused = out.find(" ** The setup routine D02LXF has not been called.") != std::string::npos;
            std::exit(s == 0 && refused ? 42 : 1);
        },
        ::testing::ExitedWithCode(42), "");
}

// Trace of the setup, with the block's arrays.
TEST(D02La, SetupTraceGolden) {
    // A problem run to TEND first, so the block the entry shows does not
    // depend on earlier tests.
    Problem q(1);
    q.y = {1.0};
    ASSERT_EQ(q.setup(true), 0);
    ASSERT_EQ(q.integrate(harmonic, 1.0), 0);
    Problem p(1);
    p.lrwork = 27;
    p.rwork.assign(27, 0.0);
    ASSERT_EQ(p.setup(true), 0);
    qv::testing::TraceOn on;
    const std::string out = capture_stdout([&] { p.setup(true); });
    if (std::getenv("QV_WRITE_GOLDEN")) {
        FILE* f = std::fopen(QV_TEST_DATA "/d02lxf_trace.txt", "w");
        std::fputs(out.c_str(), f);
        std::fclose(f);
    }
    EXPECT_EQ(out, qv::testing::golden("d02lxf_trace.txt"));
}

}  // namespace
