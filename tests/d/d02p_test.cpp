// One-step Runge-Kutta suite: the pairs' order conditions, accuracy on
// problems with closed forms, the call-state protocol, the first-step and
// end-point rules, stiffness diagnosis, global error assessment, messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/d02.h"

namespace {

using qv::testing::capture_stdout;

// ---- order conditions by rooted trees ------------------------------------------

struct Tableau {
    int s = 0;
    std::vector<std::vector<double>> a;  // a[i][j], 0-based
    std::vector<double> c, low, high;
};

// The stored pair of METHOD, read back from the save arrays.
Tableau stored_pair(int method) {
    std::vector<qv_logical> lw(15, 0);
    std::vector<int> iw(110, 0);
    std::vector<double> rw(350, 0.0);
    int cols = 0, sep = 0, nvec = 0;
    d02pvyn_(&method, iw.data(), rw.data());
    d02pvzn_(&method, &cols, &sep, &nvec, lw.data(), iw.data(), rw.data());
    Tableau t;
    t.s = iw[40];
    const auto A = [&](int i, int j) { return rw[27 + i + 13 * (j - 1)]; };
    t.a.assign(t.s, std::vector<double>(t.s, 0.0));
    for (int i = 2; i <= t.s; ++i)
        for (int j = 1; j < i; ++j) t.a[i - 1][j - 1] = A(i, j);
    for (int k = 1; k <= t.s; ++k) {
        t.c.push_back(rw[209 + k]);
        t.low.push_back(rw[196 + k]);
    }
    if (method == 3) {
        for (int k = 1; k <= 13; ++k) t.high.push_back(rw[222 + k]);
    } else {
        t.high = t.a[t.s - 1];  // FSAL: the last row
    }
    return t;
}

struct Tree {
    int order;
    double gamma;
    std::vector<double> phi;  // elementary weight per stage
};

// Every rooted tree up to order p: a root with a nondecreasing list of
// children (indices into the list built so far).
std::vector<Tree> trees(const Tableau& t, int p) {
    std::vector<Tree> all;
    all.push_back({1, 1.0, std::vector<double>(t.s, 1.0)});
    for (int n = 2; n <= p; ++n) {
        const std::size_t known = all.size();
        std::vector<std::size_t> kids;
        std::function<void(int, std::size_t)> forest = [&](int left, std::size_t from) {
            if (left == 0) {
                Tree tr{n, static_cast<double>(n), std::vector<double>(t.s, 1.0)};
                for (std::size_t k : kids) {
                    tr.gamma *= all[k].gamma;
                    for (int i = 0; i < t.s; ++i) {
                        double ap = 0.0;
                        for (int j = 0; j < t.s; ++j) ap += t.a[i][j] * all[k].phi[j];
                        tr.phi[i] *= ap;
                    }
                }
                all.push_back(tr);
                return;
            }
            for (std::size_t k = from; k < known; ++k) {
                if (all[k].order > left) continue;
                kids.push_back(k);
                forest(left - all[k].order, k);
                kids.pop_back();
            }
        };
        forest(n - 1, 0);
    }
    return all;
}

double worst_residual(const Tableau& t, const std::vector<double>& b, int p) {
    double worst = 0.0;
    for (const Tree& tr : trees(t, p)) {
        double sum = 0.0;
        for (int i = 0; i < static_cast<int>(b.size()); ++i) sum += b[i] * tr.phi[i];
        worst = std::max(worst, std::fabs(sum - 1.0 / tr.gamma));
    }
    return worst;
}

TEST(D02pPairs, OrderConditionsHoldForPropagatedAndEmbeddedFormulas) {
    struct Case {
        int method, high, low;
    };
    for (const Case cs : {Case{1, 3, 2}, Case{2, 5, 4}, Case{3, 8, 7}}) {
        SCOPED_TRACE(cs.method);
        Tableau t = stored_pair(cs.method);
        if (cs.method == 2) t.s = 8;  // the extra stages serve dense output only
        for (int i = 0; i < t.s; ++i) {
            double row = 0.0;
            for (int j = 0; j < i; ++j) row += t.a[i][j];
            EXPECT_NEAR(row, t.c[i], 1e-15) << "row " << i + 1;
        }
        std::vector<double> high(t.high.begin(), t.high.begin() + std::min<std::size_t>(t.high.size(), t.s));
        std::vector<double> low(t.low.begin(), t.low.begin() + t.s);
        high.resize(t.s, 0.0);
        t.a.resize(t.s);
        for (auto& r : t.a) r.resize(t.s);
        EXPECT_LE(worst_residual(t, high, cs.high), 1e-14);
        EXPECT_LE(worst_residual(t, low, cs.low), 1e-14);
        // Neither formula is of a higher order than claimed.
        EXPECT_GT(worst_residual(t, high, cs.high + 1), 1e-6);
        EXPECT_GT(worst_residual(t, low, cs.low + 1), 1e-6);
    }
}

TEST(D02pPairs, RoundingLevelAndConstants) {
    const double eps = std::ldexp(1.0, -53);
    struct Case {
        int method;
        double level;
        int stages, cols;
    };
    for (const Case cs : {Case{1, 40 * eps, 4, 3}, Case{2, 180 * eps, 8, 7}, Case{3, 10 * eps / 0.0225, 13, 9}}) {
        std::vector<qv_logical> lw(15, 0);
        std::vector<int> iw(110, 0);
        std::vector<double> rw(350, 0.0);
        int cols = 0, sep = 0, nvec = 0;
        d02pvyn_(&cs.method, iw.data(), rw.data());
        d02pvzn_(&cs.method, &cols, &sep, &nvec, lw.data(), iw.data(), rw.data());
        if (cs.method == 3)
            EXPECT_NEAR(rw[5], cs.level, 1e-3 * cs.level);
        else
            EXPECT_EQ(rw[5], cs.level) << cs.method;
        EXPECT_EQ(iw[40], cs.stages);
        EXPECT_EQ(cols, cs.cols);
        EXPECT_EQ(sep, cs.method == 2 ? 1 : 0);
    }
}

// ---- problems ------------------------------------------------------------------

int g_calls = 0;
double g_mu = 0.0;  // Van der Pol parameter

// y'' = -y as a system; y = (cos t, -sin t) from (1, 0) at 0.
void osc(const double*, const double* y, double* yp) {
    ++g_calls;
    yp[0] = y[1];
    yp[1] = -y[0];
}
// Kepler orbit with eccentricity g_ecc, position and velocity.
double g_ecc = 0.0;
void kepler(const double*, const double* y, double* yp) {
    ++g_calls;
    const double r = std::hypot(y[0], y[1]);
    const double r3 = r * r * r;
    yp[0] = y[2];
    yp[1] = y[3];
    yp[2] = -y[0] / r3;
    yp[3] = -y[1] / r3;
}
// Kepler's equation solved for the position at time t (period 2 pi).
void kepler_exact(double t, double e, double* y) {
    double E = t;
    for (int k = 0; k < 60; ++k) E = E - (E - e * std::sin(E) - t) / (1 - e * std::cos(E));
    const double c = std::cos(E), s = std::sin(E), d = 1 - e * c;
    y[0] = c - e;
    y[1] = std::sqrt(1 - e * e) * s;
    y[2] = -s / d;
    y[3] = std::sqrt(1 - e * e) * c / d;
}
void kepler_start(double e, double* y) { kepler_exact(0.0, e, y); }
// y' = -t y^2 ... a nonlinear scalar: y = 2/(1 + t^2) from 2 at 0.
void riccati(const double* t, const double* y, double* yp) {
    ++g_calls;
    yp[0] = -*t * y[0] * y[0];
}
void vdp(const double*, const double* y, double* yp) {
    ++g_calls;
    yp[0] = y[1];
    yp[1] = g_mu * ((1 - y[0] * y[0]) * y[1]) - y[0];
}

// Sets up with IFAIL = 1 and returns IFAIL.
int setup(int n, double t0, const double* y0, double tend, double tol, int method, const char* task, bool errass,
          double hstart, std::vector<double>& work, std::vector<double> thres = {}, int ifail_in = 1) {
    if (thres.empty()) thres.assign(static_cast<std::size_t>(std::max(n, 1)), 1e-10);
    const int len = static_cast<int>(work.size());
    const qv_logical ea = errass ? 1 : 0;
    int ifail = ifail_in;
    d02pvf_(&n, &t0, y0, &tend, &tol, thres.data(), &method, task, &ea, &hstart, work.data(), &len, &ifail, 1);
    return ifail;
}

struct Outcome {
    double t = 0.0;
    std::vector<double> y, yp;
    int ifail = 0;
    int steps = 0;
    int warnings = 0;  // evaluation-count notes passed over
};

// Steps with d02pdf until TEND or a failure.
Outcome step_to_end(qv_d02p_fun f, int n, std::vector<double>& work, double tend) {
    Outcome r;
    r.y.resize(n);
    r.yp.resize(n);
    for (int k = 0; k < 200000; ++k) {
        r.ifail = 1;
        d02pdf_(f, &r.t, r.y.data(), r.yp.data(), work.data(), &r.ifail);
        if (r.ifail == 3) ++r.warnings;
        else if (r.ifail != 0) return r;
        ++r.steps;
        if (r.t == tend) return r;
    }
    return r;
}

TEST(D02pAccuracy, ClosedFormsEveryMethodForwardAndBackward) {
    for (int method = 1; method <= 3; ++method)
        for (double e : {0.0, 0.5})
            for (double dir : {1.0, -1.0}) {
                SCOPED_TRACE(::testing::Message() << "method " << method << " e " << e << " dir " << dir);
                g_ecc = e;
                double y0[4];
                kepler_start(e, y0);
                std::vector<double> work(32 * 4);
                const double tend = dir * 2.0 * M_PI * 1.25;
                ASSERT_EQ(setup(4, 0.0, y0, tend, 1e-7, method, "C", false, 0.0, work), 0);
                const Outcome r = step_to_end(kepler, 4, work, tend);
                ASSERT_EQ(r.ifail, 0);
                EXPECT_EQ(r.t, tend);
                double ex[4];
                kepler_exact(tend, e, ex);
                double err = 0.0;
                for (int i = 0; i < 4; ++i) err = std::max(err, std::fabs(r.y[i] - ex[i]));
                EXPECT_LT(err, 2e-4);
                EXPECT_GT(err, 1e-12);  // a real integration took place
            }
}

// The global error shrinks with TOL, roughly in proportion.
TEST(D02pAccuracy, ToleranceProportionality) {
    for (int method = 1; method <= 3; ++method) {
        std::vector<double> errs;
        for (double tol : {1e-4, 1e-6, 1e-8}) {
            const double y0[2] = {1.0, 0.0};
            std::vector<double> work(64);
            ASSERT_EQ(setup(2, 0.0, y0, 10.0, tol, method, "C", false, 0.0, work, {1e-6, 1e-6}), 0);
            const Outcome r = step_to_end(osc, 2, work, 10.0);
            ASSERT_EQ(r.ifail, 0);
            errs.push_back(std::hypot(r.y[0] - std::cos(10.0), r.y[1] + std::sin(10.0)));
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_LT(errs[k + 1], errs[k] / 10) << method;
            EXPECT_GT(errs[k + 1], errs[k] / 1e4) << method;
        }
        EXPECT_LT(errs[2], 1e-6) << method;
    }
}

// Backward integration of z'(s) = -f(-s, z) mirrors the forward one bit for bit.
TEST(D02pAccuracy, MirroredProblemGivesTheSameSolutionsAtNegatedTimes) {
    struct Mirror {
        static void f(const double* s, const double* z, double* zp) {
            const double t = -*s;
            riccati(&t, z, zp);
            zp[0] = -zp[0];
        }
    };
    for (int method = 1; method <= 3; ++method) {
        const double y0[1] = {2.0};
        std::vector<double> wf(32), wb(32);
        ASSERT_EQ(setup(1, 0.0, y0, 5.0, 1e-6, method, "C", false, 0.0, wf), 0);
        std::vector<double> tf, yf;
        Outcome r = step_to_end(riccati, 1, wf, 5.0);
        (void)r;
        // Record the forward trajectory step by step.
        ASSERT_EQ(setup(1, 0.0, y0, 5.0, 1e-6, method, "C", false, 0.0, wf), 0);
        for (;;) {
            double t, y, yp;
            int ifail = 1;
            d02pdf_(riccati, &t, &y, &yp, wf.data(), &ifail);
            ASSERT_EQ(ifail, 0);
            tf.push_back(t);
            yf.push_back(y);
            if (t == 5.0) break;
        }
        ASSERT_EQ(setup(1, 0.0, y0, -5.0, 1e-6, method, "C", false, 0.0, wb), 0);
        for (std::size_t k = 0; k < tf.size(); ++k) {
            double t, y, yp;
            int ifail = 1;
            d02pdf_(Mirror::f, &t, &y, &yp, wb.data(), &ifail);
            ASSERT_EQ(ifail, 0);
            EXPECT_EQ(t, -tf[k]) << "method " << method << " step " << k;
            EXPECT_EQ(y, yf[k]) << "method " << method << " step " << k;
        }
    }
}

// ---- first step, end point, counts -------------------------------------------------

TEST(D02pSteps, LastStepEndsAtTendWithoutASliver) {
    for (int method = 1; method <= 3; ++method) {
        const double y0[2] = {1.0, 0.0};
        std::vector<double> work(64);
        ASSERT_EQ(setup(2, 0.0, y0, 10.0, 1e-5, method, "C", false, 0.0, work), 0);
        std::vector<double> ts{0.0};
        double t = 0, y[2], yp[2];
        while (t != 10.0) {
            int ifail = 1;
            d02pdf_(osc, &t, y, yp, work.data(), &ifail);
            ASSERT_EQ(ifail, 0);
            ts.push_back(t);
        }
        const std::size_t k = ts.size();
        ASSERT_GE(k, 3u);
        EXPECT_GE(ts[k - 1] - ts[k - 2], 0.45 * (ts[k - 2] - ts[k - 3])) << method;
        // At TEND: 99995, outputs untouched, and the suite is blocked.
        double t7 = 7.0, y7[2] = {7, 7}, yp7[2] = {7, 7};
        int ifail = 1;
        capture_stdout([&] { d02pdf_(osc, &t7, y7, yp7, work.data(), &ifail); });
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(t7, 7.0);
        EXPECT_EQ(y7[0], 7.0);
        EXPECT_EQ(yp7[1], 7.0);
    }
}

TEST(D02pSteps, ZeroComponentsDoNotLimitTheAutomaticFirstStep) {
    // y1' = 1 from y1 = 0 (integrated exactly) beside y2' = y2: the first
    // step is the one of y2 alone; a tiny nonzero y1 makes it start small.
    struct P {
        static void both(const double*, const double* y, double* yp) {
            yp[0] = 1.0;
            yp[1] = y[1];
        }
        static void one(const double*, const double* y, double* yp) { yp[0] = y[0]; }
    };
    std::vector<double> work(64);
    double t_alone, t_zero, t_tiny, y[2], yp[2];
    int ifail = 1;
    const double y1[1] = {1.0};
    ASSERT_EQ(setup(1, 0.0, y1, 1.0, 1e-6, 1, "C", false, 0.0, work, {1e-12}), 0);
    g_calls = 0;
    d02pdf_(P::one, &t_alone, y, yp, work.data(), &ifail);
    const double y0a[2] = {0.0, 1.0};
    ASSERT_EQ(setup(2, 0.0, y0a, 1.0, 1e-6, 1, "C", false, 0.0, work, {1e-12, 1e-12}), 0);
    d02pdf_(P::both, &t_zero, y, yp, work.data(), &ifail);
    ASSERT_EQ(ifail, 0);
    EXPECT_EQ(t_zero, t_alone);
    const double y0b[2] = {1e-300, 1.0};
    ASSERT_EQ(setup(2, 0.0, y0b, 1.0, 1e-6, 1, "C", false, 0.0, work, {1e-12, 1e-12}), 0);
    d02pdf_(P::both, &t_tiny, y, yp, work.data(), &ifail);
    ASSERT_EQ(ifail, 0);
    EXPECT_NE(t_tiny, t_alone);
}

// A NaN in F's result rejects the step (the error estimate is not allowed to
// skip it): the integration ends with error 5, never a NaN reported as a
// successful step. A NaN threshold is refused by the setup.
TEST(D02pSteps, NanFromFIsNeverAnAcceptedStep) {
    struct P {
        static void f(const double* t, const double* y, double* yp) {
            yp[0] = y[1];
            yp[1] = *t > 0.5 ? std::nan("") : -y[0];
        }
    };
    const double y0[2] = {1.0, 0.0};
    std::vector<double> work(64);
    ASSERT_EQ(setup(2, 0.0, y0, 1.0, 1e-6, 2, "C", false, 0.0, work), 0);
    double t = 0, y[2], yp[2];
    int ifail = 0;
    while (ifail == 0 && t != 1.0) {
        ifail = 1;
        d02pdf_(P::f, &t, y, yp, work.data(), &ifail);
        if (ifail == 0) {
            EXPECT_FALSE(std::isnan(y[0]) || std::isnan(y[1])) << t;
        }
    }
    EXPECT_EQ(ifail, 5);
    EXPECT_LE(t, 0.5 + 1e-9);
    const double y1[1] = {1.0};
    EXPECT_EQ(setup(1, 0.0, y1, 1.0, 1e-6, 1, "C", false, 0.0, work, {std::nan("")}), 1);
}

// A call in which a step was rejected proposes no larger next step than the
// one it accepted; without rejections the growth is at most 2.
TEST(D02pSteps, GrowthIsClampedAndNotAfterARejection) {
    g_mu = 20.0;
    const double y0[2] = {2.0, 0.0};
    std::vector<double> work(64);
    ASSERT_EQ(setup(2, 0.0, y0, 40.0, 1e-5, 1, "C", false, 0.0, work), 0);
    double t = 0, tprev = 0, y[2], yp[2];
    int rej_prev = 0, seen = 0;
    for (int k = 0; k < 3000 && t != 40.0; ++k) {
        int ifail = 1;
        d02pdf_(vdp, &t, y, yp, work.data(), &ifail);
        ASSERT_TRUE(ifail == 0 || ifail == 3);
        int tot, cst, ok;
        double waste, hnext;
        d02pyf_(&tot, &cst, &waste, &ok, &hnext, &ifail);
        const int rej = ok > 1 ? static_cast<int>(std::lround(waste * ok / (1.0 - waste))) : 0;
        const double h = t - tprev;
        if (ok > 1 && t != 40.0) {
            EXPECT_LE(std::fabs(hnext), 2.0 * h * (1 + 1e-12));
            EXPECT_GE(std::fabs(hnext), 0.5 * h * (1 - 1e-12));
            if (rej > rej_prev) {
                EXPECT_LE(std::fabs(hnext), h * (1 + 1e-12));
                ++seen;
            }
        }
        rej_prev = rej;
        tprev = t;
    }
    EXPECT_GT(seen, 0);
}

// ---- protocol ------------------------------------------------------------------------

// A call of a suite routine with IFAIL = 1: returns (IFAIL, first record code
// seen in the message capture is not needed: IFAIL and the blocking suffice).
struct Step {
    const char* what;
    int expect;
};

int call(const std::string& what, std::vector<double>& work) {
    const double y0[2] = {1.0, 0.0};
    double t, y[2], yp[2];
    int ifail = 1;
    if (what == "setupC") return setup(2, 0.0, y0, 10.0, 1e-6, 2, "C", false, 0.0, work);
    if (what == "setupU") return setup(2, 0.0, y0, 10.0, 1e-6, 2, "U", false, 0.0, work);
    if (what == "setupBad") return setup(2, 0.0, y0, 10.0, 1.0, 2, "C", false, 0.0, work);
    if (what == "setupShort") {
        std::vector<double> w(5);
        return setup(2, 0.0, y0, 10.0, 1e-6, 2, "C", false, 0.0, w);
    }
    if (what == "step") {
        d02pdf_(osc, &t, y, yp, work.data(), &ifail);
        return ifail;
    }
    return -1;
}

TEST(D02pProtocol, CallSequences) {
    struct Seq {
        std::vector<Step> steps;
    };
    const std::vector<Seq> table = {
        {{{"setupBad", 1}, {"step", 1}, {"setupC", 0}, {"step", 0}}},
        {{{"setupShort", 1}, {"step", 1}, {"step", 1}}},
        {{{"setupU", 0}, {"step", 1}, {"step", 1}, {"setupC", 0}, {"step", 0}}},
        {{{"setupC", 0}, {"step", 0}, {"setupC", 0}, {"step", 0}}},
    };
    for (std::size_t k = 0; k < table.size(); ++k) {
        std::vector<double> work(64);
        for (const Step& st : table[k].steps) {
            capture_stdout([&] { EXPECT_EQ(call(st.what, work), st.expect) << "sequence " << k << " " << st.what; });
        }
    }
}

TEST(D02pProtocol, MessagesOfSetupAndStep) {
    std::vector<double> work(64);
    const double y0[2] = {1.0, 0.0};
    struct Case {
        std::function<int()> run;
        std::string text;
    };
    const std::vector<Case> cases = {
        {[&] { return setup(2, 0.0, y0, 1.0, 1e-6, 1, "x", false, 0.0, work, {}, -1); },
         " ** On entry, TASK = 'x'.\n ** Constraint: TASK = 'U' or 'C'.\n"},
        {[&] { return setup(2, 0.0, y0, 1.0, 1e-6, 4, "C", false, 0.0, work, {}, -1); },
         " ** On entry, METHOD =                4.\n ** Constraint: METHOD = 1, 2 or 3.\n"},
        {[&] { return setup(2, 0.0, y0, 1.0, 0.02, 1, "C", false, 0.0, work, {}, -1); },
         " ** On entry, TOL =   0.20000E-01.\n ** Constraint:   0.11102E-14 <= TOL <= 0.01.\n"},
        {[&] {
             std::vector<double> w(19);
             return setup(2, 0.0, y0, 1.0, 1e-6, 1, "C", false, 0.0, w, {}, -1);
         },
         " ** On entry, LENWRK =               19.\n ** Constraint: LENWRK >=               20.\n"},
        {[&] {
             double t, y[2], yp[2];
             int ifail = -1;
             d02pdf_(osc, &t, y, yp, work.data(), &ifail);
             return ifail;
         },
         " ** A catastrophic error has already been detected elsewhere.\n"},
    };
    for (const Case& c : cases) {
        const std::string out = capture_stdout([&] { c.run(); });
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
    }
}

TEST(D02pProtocol, SetupChecksInOrderAndTheirEdges) {
    std::vector<double> work(64);
    const double y0[1] = {1.0};
    const double eps = std::ldexp(1.0, -53);
    EXPECT_EQ(setup(1, 0.0, y0, 1.0, 0.01, 1, "c", false, 0.0, work), 0);
    EXPECT_EQ(setup(1, 0.0, y0, 1.0, 10 * eps, 1, "u", false, 0.0, work), 0);
    capture_stdout([&] {
        EXPECT_EQ(setup(1, 0.0, y0, 1.0, std::nan(""), 1, "C", false, 0.0, work), 1);
        EXPECT_EQ(setup(1, 0.0, y0, 1.0, std::nextafter(0.01, 1.0), 1, "C", false, 0.0, work), 1);
        EXPECT_EQ(setup(1, 1e10, y0, 1e10 + 1e-5, 1e-6, 1, "C", false, 0.0, work), 1);
    });
    // HSTART beyond the range is ignored.
    ASSERT_EQ(setup(1, 0.0, y0, 1.0, 1e-6, 1, "C", false, 5.0, work), 0);
}

TEST(D02pProtocol, MoreSequences) {
    const double y0[2] = {1.0, 0.0};
    std::vector<double> work(64);
    double t, y[2], yp[2], ymax[2];
    int ifail;
    // d02pcf after TASK 'C': 99997, then the suite is blocked.
    ASSERT_EQ(setup(2, 0.0, y0, 10.0, 1e-6, 2, "C", false, 0.0, work), 0);
    double tw = 1.0;
    ifail = -1;
    std::string out = capture_stdout([&] { d02pcf_(osc, &tw, &t, y, yp, ymax, work.data(), &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_NE(out.find("routine, that the step integrator will be used."), std::string::npos) << out;
    ifail = 1;
    d02pdf_(osc, &t, y, yp, work.data(), &ifail);
    EXPECT_EQ(ifail, 1);
    // A second setup in mid-problem: the counters restart.
    ASSERT_EQ(setup(2, 0.0, y0, 10.0, 1e-6, 2, "C", false, 0.0, work), 0);
    for (int k = 0; k < 5; ++k) d02pdf_(osc, &t, y, yp, work.data(), &ifail);
    int tot, cst, ok;
    double waste, hnext;
    d02pyf_(&tot, &cst, &waste, &ok, &hnext, &ifail);
    EXPECT_EQ(ok, 5);
    ASSERT_EQ(setup(2, 0.0, y0, 10.0, 1e-6, 2, "C", false, 0.0, work), 0);
    d02pdf_(osc, &t, y, yp, work.data(), &ifail);
    d02pyf_(&tot, &cst, &waste, &ok, &hnext, &ifail);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(waste, 0.0);
    // d02pyf twice after error 5: once 0, then 99998.
    struct Blow {
        static void f(const double* t, const double* y, double* yp) {
            yp[0] = 1.0 / ((1.0 - *t) * (1.0 - *t));
            (void)y;
        }
    };
    const double one[1] = {1.0};
    ASSERT_EQ(setup(1, 0.0, one, 2.0, 1e-6, 2, "C", false, 0.0, work), 0);
    const Outcome r = step_to_end(Blow::f, 1, work, 2.0);
    ASSERT_EQ(r.ifail, 5);
    ifail = 1;
    d02pyf_(&tot, &cst, &waste, &ok, &hnext, &ifail);
    EXPECT_EQ(ifail, 0);
    ifail = 1;
    d02pyf_(&tot, &cst, &waste, &ok, &hnext, &ifail);
    EXPECT_EQ(ifail, 1);
    // d02pxf after a warning of d02pdf: 99996.
    g_mu = 1000.0;
    const double v0[2] = {2.0, 0.0};
    ASSERT_EQ(setup(2, 0.0, v0, 3000.0, 1e-4, 2, "C", false, 0.0, work), 0);
    ifail = 0;
    while (ifail == 0) {
        ifail = 1;
        d02pdf_(vdp, &t, y, yp, work.data(), &ifail);
    }
    ASSERT_EQ(ifail, 4);
    const int nw = 2, lenint = 16;
    std::vector<double> wrkint(16);
    ifail = -1;
    out = capture_stdout([&] { d02pxf_(&t, "B", &nw, y, yp, vdp, work.data(), wrkint.data(), &lenint, &ifail, 1); });
    EXPECT_NE(out.find("after the integrator has returned an error."), std::string::npos) << out;
}

// After setups with METHOD 3 and then METHOD 1 the results equal those of a
// METHOD 1 setup on save arrays full of NaN: no slot a setup leaves alone is
// read. The engines run on local save arrays, as d02bjf runs them.
TEST(D02pPairs, AnEarlierMethodLeavesNoTrace) {
    struct Save {
        char cw[15 * 80];
        qv_logical lw[15];
        int iw[110];
        double rw[350];
    };
    const auto run = [](Save& sv, std::vector<double>& work, int method) {
        const int n = 1, len = static_cast<int>(work.size());
        const double t0 = 0, tend = 5, tol = 1e-6, h = 0, y0 = 2.0, thres = 1e-10;
        const qv_logical no = 0;
        char eb[200];
        int ie = 0;
        d02pvfn_(&n, &t0, &y0, &tend, &tol, &thres, &method, "C", &no, &h, work.data(), &len, sv.cw, sv.lw, sv.iw,
                 sv.rw, eb, &ie, 1, 80, 200);
        EXPECT_EQ(ie, 0);
        std::vector<double> out;
        double t = 0, y, yp;
        const int driver = 0;
        int iuser[1] = {0};
        double ruser[1] = {0.0};
        while (ie == 0 && t != tend) {
            d02pdnn_(&driver, reinterpret_cast<qv_proc>(riccati), d02pdf_fh_, &t, &y, &yp, work.data(), iuser,
                     ruser, sv.lw, sv.iw, sv.rw, eb, &ie, 200);
            out.push_back(t);
            out.push_back(y);
        }
        return out;
    };
    Save a{}, b{};
    for (int k = 100; k < 107; ++k) a.iw[k] = b.iw[k] = -1;
    std::vector<double> wa(64), wb(64, std::nan(""));
    for (double& v : b.rw) v = std::nan("");
    for (int k = 0; k < 100; ++k) b.iw[k] = -123456789;
    for (qv_logical& l : b.lw) l = 1;
    run(a, wa, 3);
    const std::vector<double> after3 = run(a, wa, 1);
    const std::vector<double> fresh = run(b, wb, 1);
    EXPECT_EQ(after3, fresh);
    EXPECT_GT(fresh.size(), 10u);
}

// A hard failure (IFAIL = 0) prints the message and stops the process.
TEST(D02pDeathTest, HardFailureStops) {
    EXPECT_EXIT(
        {
            const double y0[1] = {1.0};
            std::vector<double> work(64);
            setup(1, 0.0, y0, 0.0, 1e-6, 1, "C", false, 0.0, work, {}, 0);
        },
        ::testing::ExitedWithCode(0), "");
    std::string out;
    {
        const double y0[1] = {1.0};
        std::vector<double> work(64);
        out = capture_stdout([&] { setup(1, 0.0, y0, 0.0, 1e-6, 1, "C", false, 0.0, work, {}, -1); });
    }
    EXPECT_NE(out.find(" ** On entry, TSTART =   0.00000E+00.\n ** Constraint: TSTART /= TEND."), std::string::npos)
        << out;
}

// ---- stiffness and global error ---------------------------------------------------------

TEST(D02pStiffness, VanDerPolIsDiagnosedANonStiffProblemIsNot) {
    g_mu = 1000.0;
    const double y0[2] = {2.0, 0.0};
    std::vector<double> work(64);
    ASSERT_EQ(setup(2, 0.0, y0, 3000.0, 1e-4, 2, "C", false, 0.0, work), 0);
    double t = 0, y[2], yp[2];
    int ifail = 0;
    int steps = 0;
    std::string out;
    while (ifail == 0 && steps < 100000) {
        ifail = -1;
        out = capture_stdout([&] { d02pdf_(vdp, &t, y, yp, work.data(), &ifail); });
        ++steps;
    }
    ASSERT_EQ(ifail, 4) << out;
    EXPECT_NE(out.find("diagnosed as stiff"), std::string::npos);
    // The cost ratio: reaching 3000 costs far more than what was spent so far.
    const auto at = out.find("roughly");
    ASSERT_NE(at, std::string::npos);
    const double ratio = std::stod(out.substr(at + 7, 14));
    EXPECT_GT(ratio, 10.0) << out;
    // After the warning the integration may go on.
    ifail = 1;
    d02pdf_(vdp, &t, y, yp, work.data(), &ifail);
    EXPECT_NE(ifail, 1);
    // Non-stiff over a long range: evaluation notes, never a stiffness verdict.
    const double o0[2] = {1.0, 0.0};
    ASSERT_EQ(setup(2, 0.0, o0, 2000.0, 1e-8, 1, "C", false, 0.0, work), 0);
    t = 0;
    int threes = 0;
    while (t != 2000.0) {
        ifail = 1;
        d02pdf_(osc, &t, y, yp, work.data(), &ifail);
        threes += ifail == 3;
        ASSERT_TRUE(ifail == 0 || ifail == 3) << ifail;
    }
    EXPECT_GT(threes, 0);
}

TEST(D02pGlobal, AssessmentRunsAndFailsAboveOneTenth) {
    const double y0[2] = {1.0, 0.0};
    for (int method = 1; method <= 3; ++method) {
        std::vector<double> work(64);
        ASSERT_EQ(setup(2, 0.0, y0, 20.0, 1e-6, method, "C", true, 0.0, work), 0);
        const Outcome r = step_to_end(osc, 2, work, 20.0);
        EXPECT_EQ(r.ifail, 0) << method;
    }
    // A loose tolerance on an exponentially growing problem fails with 6.
    struct P {
        static void f(const double*, const double* y, double* yp) { yp[0] = 10.0 * y[0]; }
    };
    const double one[1] = {1.0};
    std::vector<double> work(64);
    ASSERT_EQ(setup(1, 0.0, one, 3.0, 1e-2, 1, "C", true, 0.0, work, {1e-10}), 0);
    Outcome r;
    const std::string out = capture_stdout([&] { r = step_to_end(P::f, 1, work, 3.0); });
    EXPECT_EQ(r.ifail, 6) << out;
}

// ---- range integration -------------------------------------------------------------

TEST(D02pRange, OutputPointsEveryMethodForwardAndBackward) {
    for (int method = 1; method <= 3; ++method)
        for (double dir : {1.0, -1.0}) {
            SCOPED_TRACE(::testing::Message() << "method " << method << " dir " << dir);
            g_ecc = 0.5;
            double y0[4];
            kepler_start(0.5, y0);
            std::vector<double> work(32 * 4);
            const double tend = dir * 10.0;
            ASSERT_EQ(setup(4, 0.0, y0, tend, 1e-8, method, "U", false, 0.0, work), 0);
            double ymax[4] = {0, 0, 0, 0}, ygot[4], ypgot[4], tgot = 0;
            double worst = 0.0, big = 0.0;
            for (int k = 1; k <= 40; ++k) {
                const double tw = tend * k / 40;
                int ifail = 1;
                d02pcf_(kepler, &tw, &tgot, ygot, ypgot, ymax, work.data(), &ifail);
                if (ifail == 3) d02pcf_(kepler, &tw, &tgot, ygot, ypgot, ymax, work.data(), &ifail);  // go on
                ASSERT_EQ(ifail, 0);
                ASSERT_EQ(tgot, tw);
                double ex[4];
                kepler_exact(tw, 0.5, ex);
                for (int i = 0; i < 4; ++i) {
                    worst = std::max(worst, std::fabs(ygot[i] - ex[i]));
                    big = std::max(big, std::fabs(ygot[0]));
                }
            }
            EXPECT_LT(worst, 1e-5);
            EXPECT_GE(ymax[0], big);
            // TEND reached: a further call is refused with 99995 and blocks.
            const double tw = tend * 2;
            int ifail = 1;
            d02pcf_(kepler, &tw, &tgot, ygot, ypgot, ymax, work.data(), &ifail);
            EXPECT_EQ(ifail, 1);
        }
}

TEST(D02pRange, SeveralOutputPointsInsideOneStepCostNoSteps) {
    for (int method = 1; method <= 2; ++method) {
        const double y0[2] = {1.0, 0.0};
        std::vector<double> work(64);
        ASSERT_EQ(setup(2, 0.0, y0, 10.0, 1e-4, method, "U", false, 0.0, work), 0);
        double ymax[2], yg[2], ypg[2], tg;
        int ifail = 1;
        double tw = 0.7;
        d02pcf_(osc, &tw, &tg, yg, ypg, ymax, work.data(), &ifail);
        tw = 0.8;  // the first step may end at the first output point exactly; this one lies inside a step
        d02pcf_(osc, &tw, &tg, yg, ypg, ymax, work.data(), &ifail);
        ASSERT_EQ(ifail, 0);
        int tot0, cst, ok0, tot1, ok1;
        double waste, hnext;
        d02pyf_(&tot0, &cst, &waste, &ok0, &hnext, &ifail);
        ASSERT_EQ(ifail, 0);
        EXPECT_EQ(cst, method == 1 ? 3 : 7);
        // Points between the last TGOT and the current time need no step.
        const double tnow = tw + 1e-9;  // inside the step that passed TWANT (it is longer than 1e-9)
        tw = tnow;
        d02pcf_(osc, &tw, &tg, yg, ypg, ymax, work.data(), &ifail);
        ASSERT_EQ(ifail, 0);
        d02pyf_(&tot1, &cst, &waste, &ok1, &hnext, &ifail);
        EXPECT_EQ(ok1, ok0) << method;
        EXPECT_NEAR(yg[0], std::cos(tw), 1e-3);
    }
}

TEST(D02pRange, Method3OutputPointsTooCloseAndWrongDirection) {
    const double y0[2] = {1.0, 0.0};
    std::vector<double> work(64);
    ASSERT_EQ(setup(2, 1000.0, y0, 1010.0, 1e-6, 3, "U", false, 0.0, work), 0);
    double ymax[2], yg[2], ypg[2], tg;
    int ifail = -1;
    double tw = 1000.0 + 1e-12;
    std::string out = capture_stdout([&] { d02pcf_(osc, &tw, &tg, yg, ypg, ymax, work.data(), &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_NE(out.find("When using METHOD = 3 in D02PVF, these must differ by at least"), std::string::npos) << out;
    ASSERT_EQ(setup(2, 0.0, y0, 10.0, 1e-6, 3, "U", false, 0.0, work), 0);
    tw = -1.0;
    ifail = -1;
    out = capture_stdout([&] { d02pcf_(osc, &tw, &tg, yg, ypg, ymax, work.data(), &ifail); });
    EXPECT_NE(out.find("** TWANT does not lie in the direction of integration. TWANT =  -0.10000E+01."),
              std::string::npos)
        << out;
    // The same small distance is served by interpolation with METHOD 2.
    ASSERT_EQ(setup(2, 1000.0, y0, 1010.0, 1e-6, 2, "U", false, 0.0, work), 0);
    tw = 1000.0 + 1e-12;
    ifail = 1;
    d02pcf_(osc, &tw, &tg, yg, ypg, ymax, work.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(tg, tw);
}

// ---- dense output ----------------------------------------------------------------------

TEST(D02pDense, ValuesInsideStepsCountsAndReforming) {
    for (int method = 1; method <= 2; ++method) {
        SCOPED_TRACE(method);
        const double y0[1] = {2.0};
        std::vector<double> work(64), wrkint(16, 0.0);
        const int lenint = method == 1 ? 1 : 11;
        ASSERT_EQ(setup(1, 0.0, y0, 6.0, 1e-7, method, "C", false, 0.0, work, {1e-8}), 0);
        double t = 0, y, yp;
        double prev = 0.0, worst = 0.0;
        int ifail = 1;
        while (t != 6.0) {
            d02pdf_(riccati, &t, &y, &yp, work.data(), &ifail);
            ASSERT_EQ(ifail, 0);
            int tot0, cst, ok, tot1, tot2;
            double waste, hnext;
            d02pyf_(&tot0, &cst, &waste, &ok, &hnext, &ifail);
            const int nw = 1;
            for (double frac : {0.25, 0.5, 0.75}) {
                const double tw = prev + frac * (t - prev);
                double yw = 0, ypw = 0;
                g_calls = 0;
                d02pxf_(&tw, "B", &nw, &yw, &ypw, riccati, work.data(), wrkint.data(), &lenint, &ifail, 1);
                ASSERT_EQ(ifail, 0);
                worst = std::max(worst, std::fabs(yw - 2.0 / (1 + tw * tw)));
                worst = std::max(worst, std::fabs(ypw + 4.0 * tw / ((1 + tw * tw) * (1 + tw * tw))) / 10);
            }
            d02pyf_(&tot1, &cst, &waste, &ok, &hnext, &ifail);
            EXPECT_EQ(tot1 - tot0, method == 2 ? 3 : 0);
            // At the step end sigma = 0 gives the integrator's solution exactly.
            double yw = 0, ypw = 7;
            d02pxf_(&t, "s", &nw, &yw, &ypw, riccati, work.data(), wrkint.data(), &lenint, &ifail, 1);
            EXPECT_EQ(yw, y);
            EXPECT_EQ(ypw, 7.0);  // 's' leaves YPWANT alone
            d02pyf_(&tot2, &cst, &waste, &ok, &hnext, &ifail);
            EXPECT_EQ(tot2, tot1);
            prev = t;
        }
        EXPECT_LT(worst, method == 1 ? 1e-4 : 1e-6);
    }
}

// The METHOD 2 interpolant's error inside one step falls like h^5 or faster.
TEST(D02pDense, Method2InterpolantConvergesAtFifthOrderOrBetter) {
    std::vector<double> errs;
    for (double h : {0.2, 0.1, 0.05}) {
        const double y0[1] = {2.0};
        std::vector<double> work(64), wrkint(16);
        ASSERT_EQ(setup(1, 0.5, y0, 0.5 + h, 1e-2, 2, "C", false, h, work, {1e-8}), 0);
        // Start on the exact solution at 0.5 and take one step of size h.
        const double ya[1] = {2.0 / (1 + 0.25)};
        ASSERT_EQ(setup(1, 0.5, ya, 0.5 + h, 1e-2, 2, "C", false, h, work, {1e-8}), 0);
        double t, y, yp;
        int ifail = 1;
        d02pdf_(riccati, &t, &y, &yp, work.data(), &ifail);
        ASSERT_EQ(ifail, 0);
        ASSERT_EQ(t, 0.5 + h);
        const int nw = 1, lenint = 6;
        const double tw = 0.5 + 0.37 * h;
        double yw, ypw;
        d02pxf_(&tw, "S", &nw, &yw, &ypw, riccati, work.data(), wrkint.data(), &lenint, &ifail, 1);
        ASSERT_EQ(ifail, 0);
        errs.push_back(std::fabs(yw - 2.0 / (1 + tw * tw)));
    }
    EXPECT_GT(errs[0] / errs[1], 24.0);
    EXPECT_GT(errs[1] / errs[2], 24.0);
}

TEST(D02pDense, AlternatingSumsTieInterpolationToPropagatedWeights) {
    std::vector<qv_logical> lw(15, 0);
    std::vector<int> iw(110, 0);
    std::vector<double> rw(350, 0.0);
    int m = 2, cols, sep, nvec;
    d02pvyn_(&m, iw.data(), rw.data());
    d02pvzn_(&m, &cols, &sep, &nvec, lw.data(), iw.data(), rw.data());
    for (int i = 1; i <= 11; ++i) {
        const auto R = [&](int mm) { return rw[246 + i + 11 * (mm - 1)]; };
        const double alt = R(1) - R(2) + R(3) - R(4) + R(5);
        const double b = i <= 7 ? rw[27 + 8 + 13 * (i - 1)] : 0.0;
        EXPECT_NEAR(alt, -b + (i == 8 ? 1.0 : 0.0), 1e-12) << i;
    }
}

TEST(D02pDense, RefusalsBlockTheSuite) {
    const double y0[2] = {1.0, 0.0};
    std::vector<double> work(64), wrkint(16);
    const int nw = 2, lenint = 16;
    double yw[2], ypw[2], t = 0.5;
    struct Case {
        int method;
        const char* task;
        bool step;
        std::string text;
    };
    for (const Case& c : {Case{2, "C", false, "before you have called the integrator."},
                          Case{3, "C", true, "** METHOD = 3 in D02PVF, but interpolation is not available"},
                          Case{2, "U", false, "that the full integrator will be used."}}) {
        ASSERT_EQ(setup(2, 0.0, y0, 10.0, 1e-6, c.method, c.task, false, 0.0, work), 0);
        if (c.step) {
            double tt, y[2], yp[2];
            int ifail = 1;
            d02pdf_(osc, &tt, y, yp, work.data(), &ifail);
        }
        int ifail = -1;
        const std::string out = capture_stdout(
            [&] { d02pxf_(&t, "B", &nw, yw, ypw, osc, work.data(), wrkint.data(), &lenint, &ifail, 1); });
        EXPECT_EQ(ifail, 1);
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
        ifail = -1;
        const std::string again = capture_stdout(
            [&] { d02pxf_(&t, "B", &nw, yw, ypw, osc, work.data(), wrkint.data(), &lenint, &ifail, 1); });
        EXPECT_NE(again.find("catastrophic"), std::string::npos);
    }
}

// ---- reset, statistics, global error ----------------------------------------------------------

TEST(D02pReset, MovesTheEndPointAndChecksIt) {
    const double y0[2] = {1.0, 0.0};
    std::vector<double> work(64);
    ASSERT_EQ(setup(2, 0.0, y0, 1.0, 1e-6, 2, "C", false, 0.0, work), 0);
    const Outcome r = step_to_end(osc, 2, work, 1.0);
    ASSERT_EQ(r.t, 1.0);
    double tn = 1.0;
    int ifail = -1;
    std::string out = capture_stdout([&] { d02pwf_(&tn, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_NE(out.find("** The direction is positive, TENDNU =   0.10000E+01 and"), std::string::npos) << out;
    ASSERT_EQ(setup(2, 0.0, y0, 1.0, 1e-6, 2, "C", false, 0.0, work), 0);
    step_to_end(osc, 2, work, 1.0);
    tn = 2.0;
    ifail = 1;
    d02pwf_(&tn, &ifail);
    ASSERT_EQ(ifail, 0);
    const Outcome r2 = step_to_end(osc, 2, work, 2.0);
    EXPECT_EQ(r2.t, 2.0);
    EXPECT_NEAR(r2.y[0], std::cos(2.0), 1e-5);
    // In a range task it is refused.
    ASSERT_EQ(setup(2, 0.0, y0, 1.0, 1e-6, 2, "U", false, 0.0, work), 0);
    tn = 0.5;
    ifail = 1;
    d02pwf_(&tn, &ifail);
    EXPECT_EQ(ifail, 1);
}

TEST(D02pStatistics, AnswerOnceAfterAHardFailureAndReportTheGlobalError) {
    // RMSERR and ERRMAX agree in size with the true error.
    const double y0[2] = {1.0, 0.0};
    std::vector<double> work(64);
    ASSERT_EQ(setup(2, 0.0, y0, 20.0, 1e-5, 2, "C", true, 0.0, work, {1.0, 1.0}), 0);
    const Outcome r = step_to_end(osc, 2, work, 20.0);
    ASSERT_EQ(r.ifail, 0);
    double rms[2], emax, temax;
    int ifail = 1;
    d02pzf_(rms, &emax, &temax, work.data(), &ifail);
    ASSERT_EQ(ifail, 0);
    const double true_err = std::hypot(r.y[0] - std::cos(20.0), r.y[1] + std::sin(20.0));
    EXPECT_GT(emax, true_err / 10);
    EXPECT_LT(emax, true_err * 10);
    EXPECT_GT(rms[0], 0.0);
    EXPECT_LE(rms[0], emax);
    EXPECT_GT(temax, 0.0);
    int tot, cst, ok;
    double waste, hnext;
    d02pyf_(&tot, &cst, &waste, &ok, &hnext, &ifail);
    EXPECT_EQ(ok, r.steps);
    EXPECT_GE(waste, 0.0);
    // After error 6: d02pyf and d02pzf each answer once, then 99998.
    struct P {
        static void f(const double*, const double* y, double* yp) { yp[0] = 10.0 * y[0]; }
    };
    const double one[1] = {1.0};
    ASSERT_EQ(setup(1, 0.0, one, 3.0, 1e-2, 1, "C", true, 0.0, work, {1e-10}), 0);
    const Outcome bad = step_to_end(P::f, 1, work, 3.0);
    ASSERT_EQ(bad.ifail, 6);
    ifail = 1;
    d02pyf_(&tot, &cst, &waste, &ok, &hnext, &ifail);
    EXPECT_EQ(ifail, 0);
    ifail = -1;
    const std::string out = capture_stdout([&] { d02pyf_(&tot, &cst, &waste, &ok, &hnext, &ifail); });
    EXPECT_EQ(ifail, 1);
    EXPECT_NE(out.find("You have already made one call to this routine after the"), std::string::npos) << out;
}

TEST(D02pStatistics, BeforeTheIntegratorAndWithoutAssessment) {
    const double y0[2] = {1.0, 0.0};
    std::vector<double> work(64);
    double rms[2], emax, temax;
    ASSERT_EQ(setup(2, 0.0, y0, 1.0, 1e-6, 2, "C", false, 0.0, work), 0);
    int ifail = 1;
    d02pzf_(rms, &emax, &temax, work.data(), &ifail);
    EXPECT_EQ(ifail, 1);  // 99997
    ASSERT_EQ(setup(2, 0.0, y0, 1.0, 1e-6, 2, "C", false, 0.0, work), 0);
    double t, y[2], yp[2];
    d02pdf_(osc, &t, y, yp, work.data(), &ifail);
    ifail = -1;
    const std::string out = capture_stdout([&] { d02pzf_(rms, &emax, &temax, work.data(), &ifail); });
    EXPECT_NE(out.find("** No error assessment is available since you did not"), std::string::npos) << out;
}

// The setup's trace: arguments, WORK and the save arrays on exit.
TEST(D02pTrace, SetupGolden) {
    const double y0[1] = {1.0};
    std::vector<double> work(10);
    // The same problem set up once before, so the save arrays the entry
    // block shows do not depend on earlier tests.
    ASSERT_EQ(setup(1, 0.0, y0, 1.0, 1e-6, 1, "C", false, 0.0, work), 0);
    qv::testing::TraceOn on;
    const std::string out = capture_stdout([&] { setup(1, 0.0, y0, 1.0, 1e-6, 1, "C", false, 0.0, work); });
    if (std::getenv("QV_WRITE_GOLDEN")) {
        FILE* f = std::fopen(QV_TEST_DATA "/d02pvf_trace.txt", "w");
        std::fputs(out.c_str(), f);
        std::fclose(f);
    }
    EXPECT_EQ(out, qv::testing::golden("d02pvf_trace.txt"));
}

// ---- d02bjf ---------------------------------------------------------------------------------

std::vector<double> g_outs;  // XSOL values OUTPUT was called with
double g_next_step = 0.0;     // OUTPUT's spacing
int g_gcalls = 0;

// Projectile: y = (height, velocity), y'' = -g.
void fall(const double*, const double* y, double* f) {
    f[0] = y[1];
    f[1] = -9.81;
}
double height(const double*, const double* y) {
    ++g_gcalls;
    return y[0];
}
void osc_bj(const double*, const double* y, double* f) {
    f[0] = y[1];
    f[1] = -y[0];
}
double first(const double*, const double* y) { return y[0]; }
void record_output(double* xsol, const double* y) {
    g_outs.push_back(*xsol);
    (void)y;
    *xsol += g_next_step;
}

int bjf(double& x, double xend, std::vector<double>& y, qv_d02bj_fcn f, double tol, const char* relabs,
        qv_d02bj_output out, qv_d02bj_g g, int ifail_in = 1) {
    const int n = static_cast<int>(y.size());
    std::vector<double> w(20 * std::max(n, 1));
    int ifail = ifail_in;
    d02bjf_(&x, &xend, &n, y.data(), f, &tol, relabs, out, g, w.data(), &ifail, 1);
    return ifail;
}

TEST(D02bjf, EventTimesForwardAndBackward) {
    // Landing of a projectile thrown up at 20 m/s from 2 m.
    const double tland = (20.0 + std::sqrt(400.0 + 2 * 9.81 * 2.0)) / 9.81;
    for (const char* relabs : {"D", "m", "A"}) {
        double x = 0.0;
        std::vector<double> y = {2.0, 20.0};
        ASSERT_EQ(bjf(x, 10.0, y, fall, 1e-8, relabs, d02bjx_, height), 0) << relabs;
        EXPECT_NEAR(x, tland, 1e-9) << relabs;
        EXPECT_NEAR(y[0], 0.0, 1e-8);
    }
    // Harmonic oscillator cos(x): zero at pi/2 forward, at -pi/2 backward.
    for (double dir : {1.0, -1.0}) {
        double x = 0.0;
        std::vector<double> y = {1.0, 0.0};
        ASSERT_EQ(bjf(x, dir * 5.0, y, osc_bj, 1e-9, "R", d02bjx_, first), 0);
        EXPECT_NEAR(x, dir * M_PI / 2, 1e-9);
    }
}

TEST(D02bjf, DefaultsIntegrateStraightToXend) {
    double x = 0.0;
    std::vector<double> y = {1.0, 0.0};
    ASSERT_EQ(bjf(x, 3.0, y, osc_bj, 1e-9, "D", d02bjx_, d02bjw_), 0);
    EXPECT_EQ(x, 3.0);
    EXPECT_NEAR(y[0], std::cos(3.0), 1e-7);
    const double s = 0.141 * 1.7976931348623157e308;
    double xs = 1.0, yy = 0.0;
    d02bjx_(&xs, &yy);
    EXPECT_EQ(xs, s);
    EXPECT_EQ(d02bjw_(&xs, &yy), s);
}

TEST(D02bjf, OutputPointsInsideLongStepsInOrder) {
    // y' = 1: every step is as long as allowed; output every 0.01.
    struct P {
        static void f(const double*, const double*, double* fv) { fv[0] = 1.0; }
    };
    g_outs.clear();
    g_next_step = 0.01;
    double x = 0.0;
    std::vector<double> y = {0.0};
    ASSERT_EQ(bjf(x, 1.0, y, P::f, 1e-6, "D", record_output, d02bjw_), 0);
    ASSERT_GE(g_outs.size(), 100u);
    for (std::size_t k = 0; k + 1 < g_outs.size(); ++k) EXPECT_LT(g_outs[k], g_outs[k + 1]);
    EXPECT_EQ(g_outs[0], 0.0);
    EXPECT_EQ(x, 1.0);
    EXPECT_NEAR(y[0], 1.0, 1e-14);  // the step end restored after the interpolated outputs
}

TEST(D02bjf, XsolErrorsAndRelabs) {
    struct Bad {
        static void same(double*, const double*) {}
        static void back(double* xs, const double*) { *xs -= 1.0; }
        static void later_back(double* xs, const double*) {
            static int calls = 0;
            *xs += (++calls % 2) ? 0.5 : -0.2;
        }
    };
    struct Case {
        qv_d02bj_output out;
        double xend;
        int ifail;
        const char* text;
    };
    for (const Case& c : {Case{Bad::same, 1.0, 4, "XSOL remained unchanged."},
                          Case{Bad::back, 1.0, 4, "which is inconsistent with (X,XEND) --- ("},
                          Case{Bad::later_back, 3.0, 5, "inconsistent with previous XSOL and XEND"}}) {
        double x = 0.0;
        std::vector<double> y = {1.0, 0.0};
        int ifail = 0;
        const std::string out =
            capture_stdout([&] { ifail = bjf(x, c.xend, y, osc_bj, 1e-6, "D", c.out, d02bjw_, -1); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
    }
    double x = 0.0;
    std::vector<double> y = {1.0, 0.0};
    int ifail = 0;
    std::string out = capture_stdout([&] { ifail = bjf(x, 1.0, y, osc_bj, 1e-6, " ", d02bjx_, d02bjw_, -1); });
    EXPECT_EQ(ifail, 1);
    EXPECT_NE(out.find("** On entry, RELABS = '_'."), std::string::npos) << out;
    EXPECT_EQ(bjf(x, 1.0, y, osc_bj, 1e-6, "r", d02bjx_, d02bjw_), 0);
    // No sign change over the range: 6.
    x = 0.0;
    y = {1.0, 0.0};
    struct G {
        static double pos(const double*, const double* y) { return 2.0 + y[0]; }
    };
    EXPECT_EQ(bjf(x, 1.0, y, osc_bj, 1e-6, "D", d02bjx_, G::pos), 6);
    EXPECT_EQ(x, 1.0);
}

// A d02bjf call in the middle of a suite problem leaves its results bit for bit.
TEST(D02bjf, LeavesTheSuiteStateAlone) {
    const auto run = [](bool interleave) {
        const double y0[2] = {1.0, 0.0};
        std::vector<double> work(64);
        EXPECT_EQ(setup(2, 0.0, y0, 5.0, 1e-6, 2, "C", false, 0.0, work), 0);
        std::vector<double> ts;
        double t = 0, y[2], yp[2];
        int k = 0;
        while (t != 5.0) {
            int ifail = 1;
            d02pdf_(osc, &t, y, yp, work.data(), &ifail);
            ts.push_back(t);
            ts.push_back(y[0]);
            if (interleave && ++k == 3) {
                double x = 0.0;
                std::vector<double> yb = {2.0, 20.0};
                EXPECT_EQ(bjf(x, 10.0, yb, fall, 1e-8, "D", d02bjx_, height), 0);
            }
        }
        return ts;
    };
    EXPECT_EQ(run(false), run(true));
}

}  // namespace
