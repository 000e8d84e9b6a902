// The older one-step engine: the Merson step bit for bit, the step-end
// preparation, the engine's checks, statuses, first-step rules and events,
// the interpolation over two steps, and the drivers d02bgf and d02bhf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/d02_merson.h"
#include "qorvex/frame.h"

namespace {

using qv::testing::capture_stdout;
constexpr double kEps = 1.1102230246251565e-16;

// The derivative of the engine tests, called through a hook.
std::function<void(double, const double*, double*)> g_f;
int g_calls = 0;
void hook(qv_proc, const int*, const double* x, const double* y, double* f, int*, double*) {
    ++g_calls;
    g_f(*x, y, f);
}

// ---- Merson step --------------------------------------------------------------------------

// The step written out as the defined sequence of operations, for one
// equation y' = y.
struct Model {
    double y, e, mark;
};
Model merson_model(double x, double h, double y) {
    (void)x;
    const double k1 = y;
    const double t = h * 0.3333333333333333;
    const double k2 = y + k1 * t;
    const double k3 = y + (k1 + k2) * (h * 0.16666666666666666);
    const double k4 = y + (k1 * 0.125 + k3 * 0.375) * h;
    const double d = -(k1 * 0.3333333333333333) - k4 * 1.3333333333333333 + k3 * 1.5;
    const double k5 = y + (k1 * 0.5 - k3 * 1.5 + 2.0 * k4) * h;
    const double yn = ((k1 + k5) * 0.16666666666666666 + k4 * 0.6666666666666666) * h + y;
    const double e = h * 0.2 * (k5 * 0.16666666666666666 + d);
    const double mark = std::fabs(e) <= kEps * 6.0 * std::fabs(h) * std::max(std::fabs(k5) / 6.0, std::fabs(d)) ? 1.0 : 0.0;
    return {yn, e, mark};
}

TEST(D02Merson, StepMatchesTheOperationSequenceBitForBit) {
    g_f = [](double, const double* y, double* f) { f[0] = y[0]; };
    for (double h : {0.1, -0.1, 0.37, 1e-3}) {
        const int n = 1, ld = 1, k = 7;
        std::vector<double> w(7, -9.0);
        double y = 1.25, x = 0.5;
        w[0] = y;  // f(x, y)
        w[3] = 11.0;
        w[4] = 12.0;
        g_calls = 0;
        d02yazn_(&x, &h, &n, &y, nullptr, hook, w.data(), &ld, &k, nullptr, nullptr);
        const Model m = merson_model(x, h, 1.25);
        EXPECT_EQ(g_calls, 4);
        EXPECT_TRUE(qv::testing::same_bits(std::vector<double>{y}, std::vector<double>{m.y})) << h;
        EXPECT_EQ(w[5], m.e) << h;
        EXPECT_EQ(w[6], m.mark);
        EXPECT_EQ(w[1], 1.25);  // the old y
        EXPECT_EQ(w[2], 1.25);  // the old derivative
        EXPECT_EQ(w[0], 1.25);  // column 1 unchanged
        EXPECT_EQ(w[3], 11.0);
        EXPECT_EQ(w[4], 12.0);
        // The estimate is close to h^5/720 with the sign of h; the step to exp(h).
        EXPECT_NEAR(m.e / (1.25 * std::pow(h, 5) / 720.0), 1.0, 0.05 + 2 * std::fabs(h)) << h;
        EXPECT_NEAR(y, 1.25 * std::exp(h), 2.0 * 1.25 * std::pow(std::fabs(h), 5) / 720.0);
    }
}

TEST(D02Merson, StageAbscissaeAndZeroDerivative) {
    std::vector<double> xs;
    g_f = [&](double x, const double*, double* f) {
        xs.push_back(x);
        f[0] = 0.0;
        f[1] = 1.0;
    };
    const int n = 2, ld = 3, k = 8;
    std::vector<double> w(3 * 8, 0.0);
    double y[2] = {4.0, 1.0}, x = 2.0, h = 0.3;
    w[0] = 0.0;
    w[1] = 1.0;
    d02yazn_(&x, &h, &n, y, nullptr, hook, w.data(), &ld, &k, nullptr, nullptr);
    ASSERT_EQ(xs.size(), 4u);
    const double t = h * 0.3333333333333333;
    EXPECT_EQ(xs[0], t + x);
    EXPECT_EQ(xs[1], t + x);
    EXPECT_EQ(xs[2], h * 0.5 + x);
    EXPECT_EQ(xs[3], x + h);
    EXPECT_EQ(w[5 * ld + 0], 0.0);  // e of the constant component
    EXPECT_EQ(w[7 * ld + 0], 1.0);  // its mark
    EXPECT_LE(std::fabs(w[5 * ld + 1]), 1e-16);  // a linear solution: the estimate at rounding level
    EXPECT_EQ(w[7 * ld + 1], 1.0);
    EXPECT_EQ(y[0], 4.0);
    EXPECT_DOUBLE_EQ(y[1], 1.3);
}

// ---- step-end preparation -------------------------------------------------------------------

TEST(D02Merson, StepEndTable) {
    struct Case {
        double x, xend, h;
        int khist;
        bool reaches;
    };
    const double snap = 2 * kEps * 2.0;  // 2 eps max(|X|, |XEND|) for X = 1, XEND = 2
    const Case cases[] = {
        {1.0, 2.0, 0.5, 0, false},               // well short
        {1.0, 2.0, 1.0 - 8 * kEps, 0, false},    // short, outside the snapping distance
        {1.0, 2.0, 1.0 - 2 * kEps, 0, true},     // short, within it
        {1.0, 2.0, 1.0, 0, true},                // at XEND
        {1.0, 2.0, 1.0 + snap, 0, true},         // beyond, within
        {1.0, 2.0, 1.5, 2, true},                // beyond
        {1.0, 2.0, 1.5, -1, true},               // beyond, pending event: length kept
        {1.0, 2.0, 1.0 - 2 * kEps, -1, true},    // within, pending event
        {1.0, 2.0, 0.5, -1, false},
        {-1.0, -2.0, -1.5, 1, true},             // backward
        {-1.0, -2.0, -0.75, 1, false},
        {0.0, 0.0, 0.0, 0, true},                // zero range: reaches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        SCOPED_TRACE(c.khist);
        const int n = 2, ld = 2;
        std::vector<double> w = {0, 0, 21, 22, 31, 32, 0, 0, 0, 0};
        double h = c.h, ratio = -7.0;
        int last = 0;
        const double xold = c.x - 0.25 * (c.xend >= c.x ? 1 : -1);
        d02paun_(&n, &c.x, &c.xend, &c.khist, &xold, &h, &ratio, &last, w.data(), &ld);
        EXPECT_EQ(last, c.reaches ? 1 : 0);
        if (c.reaches && c.khist != -1) {
            EXPECT_EQ(h, c.xend - c.x);
            if (c.xend != c.x) EXPECT_EQ(ratio, 0.25 / std::fabs(c.xend - c.x));
        } else {
            EXPECT_EQ(h, c.h);
            EXPECT_EQ(ratio, -7.0);
        }
        EXPECT_EQ(w[6], 21);
        EXPECT_EQ(w[7], 22);
        EXPECT_EQ(w[8], 31);
        EXPECT_EQ(w[9], 32);
        // d02payn: snapped to eps with the direction's sign.
        const double d = d02payn_(&c.x, &c.h, &c.xend);
        if (std::fabs(c.x + c.h - c.xend) <= 2 * kEps * std::max(std::fabs(c.x), std::fabs(c.xend)))
            EXPECT_EQ(d, kEps * (c.xend - c.x >= 0 ? 1 : -1));
        else
            EXPECT_EQ(d, (c.x + c.h) - c.xend);
    }
    const double v = 0.1 + 0.2;
    EXPECT_EQ(d02pazn_(&v), v);
}

// ---- the engine -------------------------------------------------------------------------------

// An engine problem: the arrays a driver keeps.
struct Engine {
    int n;
    int ncw;
    double x = 0.0, xend = 1.0, tol = 1e-6;
    std::vector<double> y, w;
    double ctrl[6] = {1, 0, 0, 0, 0, 0};
    double watch[5] = {0, 0, 0, 0, 0};
    double stepk[3] = {0, 0, 0};
    double stats[14] = {};
    int first = 1, ierr = 0;
    Engine(int n_, int ncw_, std::vector<double> y0) : n(n_), ncw(ncw_), y(std::move(y0)), w(static_cast<std::size_t>(n_) * ncw_, 0.0) {}
    double& W(int i, int j) { return w[(i - 1) + (j - 1) * n]; }
    int call() {
        d02paxn_(&x, &xend, &n, y.data(), ctrl, &tol, nullptr, hook, watch, stepk, stats, w.data(), &n, &ncw, nullptr,
                 nullptr, &first, &ierr);
        return ierr;
    }
};

void exp_problem() {
    g_f = [](double, const double* y, double* f) { f[0] = y[0]; };
}

TEST(D02Merson, EngineArgumentErrors) {
    exp_problem();
    struct Case {
        const char* what;
        std::function<void(Engine&)> set;
        int code;
        std::function<void(const Engine&)> after;
    };
    const std::vector<Case> cases = {
        {"N < 1", [](Engine& r) { r.n = 0; }, -1, nullptr},
        {"NCW < 7", [](Engine& r) { r.ncw = 6; }, -1, nullptr},
        {"TOL <= 0", [](Engine& r) { r.tol = 0.0; }, -2, nullptr},
        {"mode 8", [](Engine& r) { r.ctrl[0] = 8; }, -3, nullptr},
        {"mode 1.5", [](Engine& r) { r.ctrl[0] = 1.5; }, -3, nullptr},
        {"kind 5", [](Engine& r) { r.ctrl[1] = 5; }, -4, nullptr},
        {"kind 3 NCW 8", [](Engine& r) { r.ctrl[1] = 3; r.ncw = 8; r.W(1, 7) = 1; }, -1, nullptr},
        {"kind 4 NCW 7", [](Engine& r) { r.ctrl[1] = 4; r.W(1, 7) = 1; }, -1, nullptr},
        {"kind 4 weight 0", [](Engine& r) { r.ctrl[1] = 4; r.ncw = 9; r.w.assign(9, 0.0); }, -5, nullptr},
        {"kind 3 y 0 floor 0", [](Engine& r) { r.ctrl[1] = 3; r.ncw = 9; r.w.assign(9, 0.0); r.W(1, 7) = 1; r.y[0] = 0; }, -6, nullptr},
        {"STEPK(1) 2", [](Engine& r) { r.stepk[0] = 2; }, -7, nullptr},
        {"STEPK(2) < 0", [](Engine& r) { r.stepk[1] = -1; }, -8, nullptr},
        {"STEPK(3) 1", [](Engine& r) { r.stepk[2] = 1; }, -8, nullptr},
        {"STEPK(2) 1.2", [](Engine& r) { r.stepk[1] = 1.2; }, -8, nullptr},
        {"WATCH(1) < 0", [](Engine& r) { r.watch[0] = -1; }, -9, nullptr},
        {"WATCH(2) < 0", [](Engine& r) { r.watch[1] = -1; }, -10, nullptr},
        {"WATCH(2) below |Y|", [](Engine& r) { r.watch[1] = 0.5; }, -11, [](const Engine& r) { EXPECT_EQ(r.watch[1], 0.0); }},
        {"watch needs NCW 10", [](Engine& r) { r.watch[2] = 1; }, -1, nullptr},
        {"at the watch value", [](Engine& r) { r.ncw = 10; r.w.assign(10, 0.0); r.W(1, 9) = 1.0; r.watch[2] = 1; }, -12,
         [](const Engine& r) { EXPECT_EQ(r.watch[2], 0.0); }},
        {"output point outside", [](Engine& r) { r.watch[3] = -1; r.watch[4] = 2.0; }, -13,
         [](const Engine& r) { EXPECT_EQ(r.watch[3], 0.0); }},
        {"output point at X forward", [](Engine& r) { r.watch[3] = -1; r.watch[4] = 0.0; }, -13, nullptr},
        {"output point at XEND = X", [](Engine& r) { r.xend = 0.0; r.watch[3] = -1; r.watch[4] = 0.5; }, -13, nullptr},
        {"HMAX within HMIN", [](Engine& r) { r.ctrl[2] = 0.1; r.ctrl[3] = -0.1; }, -16, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine r(1, 7, {1.0});
        c.set(r);
        EXPECT_EQ(r.call(), 1);
        EXPECT_EQ(r.ctrl[0], c.code);
        if (c.after) c.after(r);
    }
    // Forced restart towards an output point behind: -14. Mode 2 at XEND twice: quiet, then -17.
    Engine r(1, 7, {1.0});
    ASSERT_EQ(r.call(), 0);
    ASSERT_EQ(r.ctrl[0], 2.0);
    r.ctrl[0] = 2;
    EXPECT_EQ(r.call(), 0);
    EXPECT_EQ(r.ctrl[0], 2.0);
    EXPECT_EQ(r.ctrl[5], 0.0);
    EXPECT_EQ(r.call(), 1);
    EXPECT_EQ(r.ctrl[0], -17.0);
    Engine b(1, 7, {1.0});
    ASSERT_EQ(b.call(), 0);
    b.ctrl[0] = 2;
    b.xend = 0.5;  // behind X: a forced restart
    b.watch[3] = -1;
    b.watch[4] = 2.0;
    EXPECT_EQ(b.call(), 1);
    EXPECT_EQ(b.ctrl[0], -14.0);
    EXPECT_EQ(b.watch[3], 0.0);
    // Continuing towards an output point outside both the history and the range: -15.
    Engine d(1, 7, {1.0});
    ASSERT_EQ(d.call(), 0);
    d.ctrl[0] = 2;
    d.xend = 2.0;
    d.watch[3] = -1;
    d.watch[4] = 5.0;
    EXPECT_EQ(d.call(), 1);
    EXPECT_EQ(d.ctrl[0], -15.0);
    EXPECT_EQ(d.watch[3], 0.0);
    // A non-integral continuation mode is accepted.
    Engine c(1, 7, {1.0});
    c.xend = 0.5;
    ASSERT_EQ(c.call(), 0);
    c.xend = 1.0;
    c.ctrl[0] = 2.5;
    EXPECT_EQ(c.call(), 0);
    EXPECT_EQ(c.ctrl[0], 2.0);
}

TEST(D02Merson, EngineStatuses) {
    exp_problem();
    // 2: XEND reached exactly, the solution accurate.
    {
        Engine r(1, 7, {1.0});
        r.xend = 2.0;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 2.0);
        EXPECT_EQ(r.x, 2.0);
        EXPECT_NEAR(r.y[0], std::exp(2.0), 1e-4);
        EXPECT_GE(r.stats[7], 2.0);
        EXPECT_LE(std::fabs(r.ctrl[4]), 1.0);  // first step at most half the range
    }
    // 3: a component at its watch value, passed in a later step.
    {
        Engine r(1, 10, {1.0});
        r.xend = 3.0;
        r.W(1, 9) = 5.0;
        r.watch[2] = 1;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 3.0);
        EXPECT_EQ(r.watch[2], 0.0);
        EXPECT_GE(r.y[0], 5.0);
        EXPECT_LT(r.W(1, 2), 5.0);
        EXPECT_EQ(r.W(1, 10), r.y[0]);  // the value closest to the watch value
    }
    // 4: the bound.
    {
        Engine r(1, 7, {1.0});
        r.xend = 3.0;
        r.watch[1] = 4.0;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 4.0);
        EXPECT_GE(r.stats[5], 4.0);
        EXPECT_EQ(r.watch[1], 0.0);
    }
    // 5: every step; quick re-entry evaluates nothing on entry.
    {
        Engine r(1, 7, {1.0});
        r.xend = 3.0;
        r.watch[3] = 1;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 5.0);
        EXPECT_EQ(r.stats[7], 2.0);  // the first return holds two steps
        const double x1 = r.x;
        g_calls = 0;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 5.0);
        EXPECT_GT(r.x, x1);
        EXPECT_EQ(r.stats[3], x1);
        EXPECT_EQ(g_calls % 4, 1);  // 4 per attempt, 1 per acceptance, none on entry
    }
    // 6: an output point passed, then one inside the history.
    {
        Engine r(1, 7, {1.0});
        r.xend = 3.0;
        r.watch[3] = -1;
        r.watch[4] = 1.7;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 6.0);
        EXPECT_GT(r.x, 1.7);
        EXPECT_EQ(r.watch[3], 0.0);
        r.watch[3] = -1;
        r.watch[4] = r.stats[3];
        g_calls = 0;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 6.0);
        EXPECT_EQ(g_calls, 0);
    }
    // Mode 0 at X = XEND: one evaluation, status 2.
    {
        Engine r(1, 7, {1.0});
        r.xend = 0.0;
        r.ctrl[0] = 0;
        g_calls = 0;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 2.0);
        EXPECT_EQ(g_calls, 1);
        EXPECT_EQ(r.ctrl[4], 0.0);
        EXPECT_EQ(r.ctrl[5], 0.0);
    }
}

// y' = 0: every estimate at rounding level. The first step grows tenfold per
// retry up to HMAXe; later steps by STEPK(2)·STEPK(3) = 1.6 per step.
TEST(D02Merson, ZeroDerivativeStepGrowth) {
    g_f = [](double, const double*, double* f) { f[0] = 0.0; };
    Engine r(1, 7, {0.0});
    r.tol = 1e-4;
    r.xend = 10.0;
    ASSERT_EQ(r.call(), 0);
    const double s = std::sqrt(kEps);
    const double h0 = 10.0 * std::pow(1e-4 * kEps, 0.25) * s / s;
    int retries = 0;
    for (double h = h0; h < 5.0; h *= 10.0) ++retries;
    EXPECT_EQ(r.stats[8], retries);
    EXPECT_EQ(r.ctrl[4], 5.0);  // HMAXe = half the range on a start
    EXPECT_EQ(r.x, 10.0);
    // Continue to 1000, one step per return: 1.6 times the last step each time.
    r.xend = 1000.0;
    r.ctrl[0] = 2;
    r.watch[3] = 1;
    double prev = 5.0;
    for (int k = 0; k < 6; ++k) {
        const double x0 = r.x;
        ASSERT_EQ(r.call(), 0);
        ASSERT_EQ(r.ctrl[0], 5.0);
        const double step = r.x - x0;
        if (k > 0) EXPECT_DOUBLE_EQ(step, 1.6 * prev) << k;
        prev = step;
    }
}

// An event on the first accepted step is reported after the second.
TEST(D02Merson, FirstStepEventReportedAfterTheSecond) {
    g_f = [](double x, const double*, double* f) { f[0] = std::cos(x); };
    Engine r(1, 10, {0.0});
    r.xend = 10.0;
    r.tol = 1e-3;
    r.W(1, 9) = 1e-6;
    r.watch[2] = 1;
    ASSERT_EQ(r.call(), 0);
    EXPECT_EQ(r.ctrl[0], 3.0);
    EXPECT_EQ(r.stats[7], 2.0);
    EXPECT_NE(r.stats[3], r.stats[4]);  // two steps of history
    EXPECT_GT(r.W(1, 2), 1e-6);         // the crossing lies in the step before the last
}

// A pending component event whose extra step passes XEND (HMIN above the
// half range forces a long second step): the step is shortened to end at
// XEND, so X and Y describe one point.
TEST(D02Merson, PendingEventStepEndsAtXend) {
    g_f = [](double x, const double*, double* f) { f[0] = std::cos(x); };
    for (double tol : {1e-2, 1e-3}) {
        Engine r(1, 10, {0.0});
        r.xend = 1.0;
        r.tol = tol;
        r.ctrl[2] = 0.6;  // HMIN
        r.W(1, 9) = 1e-6;
        r.watch[2] = 1;
        ASSERT_EQ(r.call(), 0);
        EXPECT_EQ(r.ctrl[0], 2.0);
        EXPECT_EQ(r.x, 1.0);
        EXPECT_EQ(r.stats[7], 2.0);
        EXPECT_EQ(r.stats[3], 0.5);
        EXPECT_NEAR(r.y[0], std::sin(1.0), 1e-4);
    }
}

TEST(D02Merson, BudgetErrors) {
    exp_problem();
    // A budget that runs out before two steps: 7, Y the solution at X.
    {
        Engine r(1, 7, {1.0});
        r.xend = 50.0;
        r.tol = 1e-8;
        r.watch[0] = 6;
        EXPECT_EQ(r.call(), 7);
        EXPECT_EQ(r.ctrl[0], 7.0);
        EXPECT_NEAR(r.y[0], std::exp(r.x), 1e-6 * std::exp(r.x));
        EXPECT_EQ(r.watch[0] <= 0.0, true);
    }
    // A budget that runs out later: 5, the integration continues from X in mode 7.
    {
        Engine r(1, 7, {1.0});
        r.xend = 5.0;
        r.watch[0] = 60;
        EXPECT_EQ(r.call(), 5);
        EXPECT_EQ(r.ctrl[0], 7.0);
        EXPECT_GT(r.x, 0.0);
        EXPECT_NEAR(r.y[0], std::exp(r.x), 1e-5 * std::exp(r.x));
        r.watch[0] = 0;
        EXPECT_EQ(r.call(), 0);  // mode 7: a fresh start from X
        EXPECT_EQ(r.ctrl[0], 2.0);
        EXPECT_EQ(r.x, 5.0);
        EXPECT_NEAR(r.y[0], std::exp(5.0), 1e-4 * std::exp(5.0));
    }
}

// A step rejected before X moved sets STATS(12), the averaging flag that a
// mode-7 restart reads; any other mode clears it.
TEST(D02Merson, RejectionBeforeMovingSetsTheAveragingFlag) {
    exp_problem();
    Engine r(1, 7, {1.0});
    r.tol = 1e-3;
    ASSERT_EQ(r.call(), 0);
    EXPECT_EQ(r.stats[11], 0.0);
    r.ctrl[0] = 2;
    r.xend = 2.0;
    r.tol = 1e-12;  // the step carried over is far too long now
    ASSERT_EQ(r.call(), 0);
    EXPECT_EQ(r.stats[11], 1.0);
    EXPECT_GT(r.stats[8], 0.0);
    r.ctrl[0] = 7;
    r.xend = 3.0;
    ASSERT_EQ(r.call(), 0);
    EXPECT_EQ(r.ctrl[0], 2.0);
    EXPECT_NEAR(r.y[0], std::exp(3.0), 1e-3 * std::exp(3.0));
    // Mode 2 at XEND returns quietly, clearing the flag.
    r.stats[11] = 1.0;
    r.ctrl[0] = 2;
    ASSERT_EQ(r.call(), 0);
    EXPECT_EQ(r.stats[11], 0.0);
}

// Error kind 3 with a floor of 0: a sign change ends the call with 6, Y the
// solution at the returned X.
TEST(D02Merson, PureRelativeSignChange) {
    g_f = [](double, const double*, double* f) { f[0] = -1.0; };
    Engine r(1, 9, {1.0});
    r.xend = 3.0;
    r.ctrl[1] = 3;
    r.W(1, 7) = 1.0;
    r.W(1, 8) = 0.0;
    EXPECT_EQ(r.call(), 6);
    EXPECT_EQ(r.ctrl[0], 7.0);
    EXPECT_NEAR(r.y[0], 1.0 - r.x, 1e-14);
}

// ---- interpolation ------------------------------------------------------------------------

TEST(D02Merson, InterpolationReproducesQuintics) {
    const auto p = [](double x) { return ((((0.3 * x - 0.7) * x + 1.1) * x - 2.0) * x + 0.5) * x + 3.0; };
    const auto dp = [](double x) { return (((1.5 * x - 2.8) * x + 3.3) * x - 4.0) * x + 0.5; };
    for (double dir : {1.0, -1.0}) {
        const double x0 = 0.2 * dir, x1 = 0.6 * dir, x2 = 1.5 * dir;
        const int n = 1, ld = 1;
        double stats[14] = {};
        stats[3] = x1;
        stats[4] = x0;
        std::vector<double> w = {dp(x2), p(x1), dp(x1), p(x0), dp(x0)};
        const double y = p(x2);
        for (double xi : {0.25, 0.4, 0.59, 0.61, 1.0, 1.49}) {
            double yi = 0;
            int ierr = -1;
            const double xx = xi * dir;
            d02xazn_(&xx, &x2, stats, &n, &y, w.data(), &ld, &yi, &ierr);
            EXPECT_EQ(ierr, 0);
            EXPECT_NEAR(yi, p(xx), 1e-14) << xx;
            const int m = 1;
            double yb = 0;
            d02xbzn_(&xx, &x2, stats, &n, &y, w.data(), &ld, &m, &yb, &ierr);
            EXPECT_EQ(ierr, 0);
            EXPECT_EQ(yb, yi);
        }
        // Nodes give the stored values exactly; outside the span gives 3.
        std::vector<double> wn = {1e300, 7.0, 1e300, 8.0, 1e300};
        const double yn = 9.0;
        for (auto [xi, want] : {std::pair{x2, 9.0}, {x1, 7.0}, {x0, 8.0}}) {
            double yi = 0;
            int ierr = -1;
            d02xazn_(&xi, &x2, stats, &n, &yn, wn.data(), &ld, &yi, &ierr);
            EXPECT_EQ(yi, want);
            EXPECT_EQ(ierr, 0);
        }
        for (double xi : {2.0 * dir, 0.1 * dir}) {
            double yi = 0;
            int ierr = 0;
            d02xazn_(&xi, &x2, stats, &n, &y, w.data(), &ld, &yi, &ierr);
            EXPECT_EQ(ierr, 3);
            EXPECT_NEAR(yi, p(xi), 1e-12);
        }
    }
    // d02xbzn with unusable history: 2, YI unchanged.
    const int n = 1, ld = 1, m = 1;
    double stats[14] = {};
    std::vector<double> w(5, 1.0);
    const double y = 1.0, x = 1.0, xi = 0.5;
    for (auto [s4, s5] : {std::pair{0.5, 0.5}, {1.0, 0.5}, {0.5, 1.5}}) {
        stats[3] = s4;
        stats[4] = s5;
        double yi = -3.0;
        int ierr = 0;
        d02xbzn_(&xi, &x, stats, &n, &y, w.data(), &ld, &m, &yi, &ierr);
        EXPECT_EQ(ierr, 2);
        EXPECT_EQ(yi, -3.0);
    }
}

// ---- drivers ------------------------------------------------------------------------------

void osc(const double*, const double* y, double* f) {
    f[0] = y[1];
    f[1] = -y[0];
}
void linear_pair(const double*, const double*, double* f) {
    f[0] = 1.0;
    f[1] = -1.0;
}
double g_y1(const double*, const double* y) { return y[0]; }

TEST(D02Merson, D02bgfCrossings) {
    struct Case {
        double x0, xend, val, want;
        std::vector<double> y0;
    };
    const double pi = 3.141592653589793;
    const Case cases[] = {
        {0.0, 2.0, 0.5, pi / 6, {0.0, 1.0}},
        {0.0, -2.0, -0.5, -pi / 6, {0.0, 1.0}},
        {0.0, 3.0, 0.0, pi / 2, {1.0, 0.0}},
    };
    for (const Case& c : cases) {
        for (double tol : {1e-4, 1e-7}) {
            double x = c.x0, t = tol, hmax = 0.0;
            std::vector<double> y = c.y0, w(20);
            const int n = 2, m = 1;
            int ifail = -1;
            d02bgf_(&x, &c.xend, &n, y.data(), &t, &hmax, &m, &c.val, osc, w.data(), &ifail);
            EXPECT_EQ(ifail, 0);
            EXPECT_NEAR(x, c.want, 20 * tol) << c.want;
            EXPECT_EQ(std::fabs(t), tol);
            // Y is the solution at the engine's point, at or beyond X.
            const double xe = c.y0[0] == 0.0 ? std::atan2(y[0], y[1]) : std::atan2(-y[1], y[0]);
            EXPECT_GE((c.xend - c.x0) * (xe - x), -1e-12);
            EXPECT_NEAR(y[0] * y[0] + y[1] * y[1], 1.0, 100 * tol);
        }
    }
    // Y(M) = VAL on entry: nothing changes.
    double x = 0.0, xend = 1.0, tol = 1e-4, hmax = 0.0, val = 0.0;
    std::vector<double> y = {0.0, 1.0}, w(20);
    const int n = 2, m = 1;
    int ifail = -1;
    d02bgf_(&x, &xend, &n, y.data(), &tol, &hmax, &m, &val, osc, w.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(tol, 1e-4);
}

// Component 2 crosses zero and meets its far value several times before
// component 1 reaches VAL; a crossing inside the last step before XEND.
TEST(D02Merson, D02bgfFarValuesAndLastStep) {
    {
        double x = 0.0, xend = 10.0, tol = 1e-6, hmax = 0.7, val = 5.0;
        std::vector<double> y = {0.0, 1.0}, w(20);
        const int n = 2, m = 1;
        int ifail = -1;
        d02bgf_(&x, &xend, &n, y.data(), &tol, &hmax, &m, &val, linear_pair, w.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_NEAR(x, 5.0, 1e-10);
        EXPECT_GE(std::fabs(w[8 * 2 + 1]), 2.0);  // the far value that fired has moved
    }
    {
        double x = 0.0, xend = 1.0, tol = 1e-6, hmax = 0.0, val = 0.99;
        std::vector<double> y = {0.0, 1.0}, w(20);
        const int n = 2, m = 1;
        int ifail = -1;
        d02bgf_(&x, &xend, &n, y.data(), &tol, &hmax, &m, &val, linear_pair, w.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_NEAR(x, 0.99, 1e-12);
        EXPECT_EQ(y[0], 1.0);  // the engine's point: XEND
    }
}

TEST(D02Merson, D02bhfCrossings) {
    const double pi = 3.141592653589793;
    for (int irelab : {0, 1, 2}) {
        for (double dir : {1.0, -1.0}) {
            for (double tol : {1e-4, 1e-8}) {
                double x = 0.0, xend = 3.0 * dir, t = tol, hmax = 0.0;
                std::vector<double> y = {1.0, 0.0}, w(14);
                const int n = 2;
                int ifail = -1;
                d02bhf_(&x, &xend, &n, y.data(), &t, &irelab, &hmax, osc, g_y1, w.data(), &ifail);
                EXPECT_EQ(ifail, 0);
                EXPECT_NEAR(x, dir * pi / 2, 50 * tol) << irelab << " " << dir;
                EXPECT_NEAR(y[0], 0.0, 50 * tol);
                EXPECT_NEAR(y[1], -dir, 50 * tol);
            }
        }
    }
}

// The sign of TOL: a short integration of steps at HMAX changes it; one whose
// steps the error limits keeps it.
TEST(D02Merson, TolSignRule) {
    {
        double x = 0.0, xend = 1.0, tol = 1e-6, hmax = 0.25, val = 0.9;
        std::vector<double> y = {0.0, 1.0}, w(20);
        const int n = 2, m = 1;
        int ifail = -1;
        d02bgf_(&x, &xend, &n, y.data(), &tol, &hmax, &m, &val, linear_pair, w.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(tol, -1e-6);
    }
    {
        double x = 0.0, xend = 30.0, tol = 1e-8, hmax = 0.0, val = 0.9;
        std::vector<double> y = {1.0, 0.0}, w(20);
        const int n = 2, m = 2;
        int ifail = -1;
        d02bgf_(&x, &xend, &n, y.data(), &tol, &hmax, &m, &val, osc, w.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_NEAR(x, 3.141592653589793 + std::asin(0.9), 1e-6);
        EXPECT_EQ(tol, 1e-8);
    }
}

// ---- driver errors and messages ---------------------------------------------------------------

void blow_up(const double*, const double* y, double* f) {
    f[0] = y[0] * y[0];
    f[1] = 0.0;
}
struct BgCall {
    double x = 0.0, xend = 1.0, tol = 1e-6, hmax = 0.0, val = 0.5;
    int n = 2, m = 1;
    qv_d02bg_fcn f = osc;
    std::vector<double> y = {0.0, 1.0}, w = std::vector<double>(40);
    int run(int ifail = 1) {
        d02bgf_(&x, &xend, &n, y.data(), &tol, &hmax, &m, &val, f, w.data(), &ifail);
        return ifail;
    }
};
struct BhCall {
    double x = 0.0, xend = 1.0, tol = 1e-6, hmax = 0.0;
    int n = 2, irelab = 0;
    std::vector<double> y = {0.0, 1.0}, w = std::vector<double>(28);
    int run(int ifail = 1) {
        d02bhf_(&x, &xend, &n, y.data(), &tol, &irelab, &hmax, osc, g_y1, w.data(), &ifail);
        return ifail;
    }
};

TEST(D02Merson, DriverErrors) {
    struct Case {
        const char* what;
        std::function<void(BgCall&)> set;
        int ifail;
        const char* text;
    };
    const Case bg[] = {
        {"TOL", [](BgCall& c) { c.tol = 0.0; }, 1, " ** On entry, TOL =   0.00000E+00.\n ** Constraint: TOL > 0.0."},
        {"N", [](BgCall& c) { c.n = 0; }, 1, " ** On entry, N =                0.\n ** Constraint: N > 0."},
        {"M < 1", [](BgCall& c) { c.m = 0; }, 1, " ** On entry, M =                0.\n ** Constraint: M > 0."},
        {"M > N", [](BgCall& c) { c.m = 3; }, 1,
         " ** On entry, M =                3 and N =                2.\n ** Constraint: M <= N."},
        {"no first step", [](BgCall& c) { c.tol = 1e-30; }, 3,
         " ** The value of TOL,   0.10000E-29, is too small for the function to take\n ** an initial step."},
        {"no crossing", [](BgCall& c) { c.val = 2.0; }, 4,
         " ** No change in sign of the function y_m-alpha was detected in the integration\n ** range."},
        {"X = XEND", [](BgCall& c) { c.xend = 0.0; }, 4, " ** No change in sign of the function y_m-alpha"},
        {"blow-up", [](BgCall& c) { c.f = blow_up; c.y = {1.0, 1.0}; c.val = -1.0; c.xend = 2.0; }, 2,
         " ** The value of TOL,   0.10000E-05, is too small for the function to make\n"
         " ** any further progress across the integration range.\n ** Current value of X ="},
    };
    for (const Case& c : bg) {
        SCOPED_TRACE(c.what);
        BgCall call;
        c.set(call);
        std::string out = capture_stdout([&] { EXPECT_EQ(call.run(-1), c.ifail); });
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
    }
    // X = XEND: no step; the TOL sign rule applies.
    {
        BgCall call;
        call.xend = 0.0;
        EXPECT_EQ(call.run(), 4);
        EXPECT_EQ(call.tol, -1e-6);
    }
    struct BhCase {
        const char* what;
        std::function<void(BhCall&)> set;
        int ifail;
        const char* text;
    };
    const BhCase bh[] = {
        {"TOL", [](BhCall& c) { c.tol = -1.0; }, 1, " ** On entry, TOL =  -0.10000E+01.\n ** Constraint: TOL > 0.0."},
        {"N", [](BhCall& c) { c.n = -3; }, 1, " ** On entry, N =               -3.\n ** Constraint: N > 0."},
        {"IRELAB", [](BhCall& c) { c.irelab = 3; }, 1,
         " ** On entry, IRELAB =                3.\n ** Constraint: 0 <= IRELAB <= 2."},
        {"no sign change", [](BhCall& c) { c.y = {1.0, 0.0}; }, 4,
         " ** No change in sign of the function g(x,y) was detected in the integration\n ** range."},
        {"no first step", [](BhCall& c) { c.y = {1.0, 0.0}; c.tol = 1e-30; c.irelab = 1; }, 3,
         " ** The value of TOL,   0.10000E-29, is too small for the function to take\n ** an initial step."},
    };
    for (const BhCase& c : bh) {
        SCOPED_TRACE(c.what);
        BhCall call;
        c.set(call);
        std::string out = capture_stdout([&] { EXPECT_EQ(call.run(-1), c.ifail); });
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
    }
    // g = 0 at the start: nothing happens.
    BhCall zero;
    EXPECT_EQ(zero.run(), 0);
    EXPECT_EQ(zero.x, 0.0);
    EXPECT_EQ(zero.tol, 1e-6);
}

// The pairs without a text of their own print the unexpected-error line: a
// sign change of g through a pole makes the zero finder fail (5, 99992).
double g_pole(const double*, const double* y) { return 1.0 / (y[0] - 0.5); }
TEST(D02Merson, UnlistedPairsPrintTheUnexpectedLine) {
    BhCall call;
    call.xend = 2.0;
    std::string out = capture_stdout([&] {
        int ifail = -1;
        d02bhf_(&call.x, &call.xend, &call.n, call.y.data(), &call.tol, &call.irelab, &call.hmax, osc, g_pole,
                call.w.data(), &ifail);
        EXPECT_EQ(ifail, 5);
    });
    EXPECT_NE(out.find(" ** Unexpected error (    5,99992)\n"), std::string::npos) << out;
    EXPECT_NEAR(call.x, 3.141592653589793 / 6, 1e-6);
}

// The trace of d02bgf: SORDER first, W on exit.
TEST(D02Merson, D02bgfTraceGolden) {
    qv::testing::TraceOn on;
    const std::string out = capture_stdout([&] {
        double x = 0.0, xend = 1.0, tol = 1e-6, hmax = 0.0, val = 0.5;
        int n = 1, m = 1, ifail = 1;
        double y = 0.0;
        std::vector<double> w(10, 0.0);
        d02bgf_(&x, &xend, &n, &y, &tol, &hmax, &m, &val,
                [](const double*, const double*, double* f) { f[0] = 1.0; }, w.data(), &ifail);
    });
    if (std::getenv("QV_WRITE_GOLDEN")) {
        FILE* f = std::fopen(QV_TEST_DATA "/d02bgf_trace.txt", "w");
        std::fputs(out.c_str(), f);
        std::fclose(f);
    }
    EXPECT_EQ(out, qv::testing::golden("d02bgf_trace.txt"));
}

}  // namespace
