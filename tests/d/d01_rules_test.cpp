// Quadrature rules: stored Gaussian rules against 40-digit fixtures, their
// mappings and edge cases, a rule applied to a function, products of rules,
// and the messages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/d01_rules.h"

namespace {

using qv::testing::capture_stdout;

#include "data/d01_stored.inc"

constexpr int kStoredN[16] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 24, 32, 48, 64};

struct Rule {
    std::vector<double> w, x;
    int ifail = -1;
};

Rule bbf(qv_d01_rule sel, double a, double b, int itype, int n, int pad = 0) {
    Rule r;
    r.w.assign(std::max(n, 0) + pad, -7.0);
    r.x.assign(std::max(n, 0) + pad, -7.0);
    r.ifail = 1;
    d01bbf_(sel, &a, &b, &itype, &n, r.w.data(), r.x.data(), &r.ifail);
    return r;
}

qv_d01_rule selector(int kind) {
    return kind == 0 ? d01baz_ : kind == 3 ? d01bax_ : d01baw_;
}

// The fixture's points of one rule, nodes increasing.
std::vector<const StoredPoint*> fixture(int kind, int n) {
    std::vector<const StoredPoint*> p;
    for (const StoredPoint& s : kStoredRules)
        if (s.kind == kind && s.n == n) p.push_back(&s);
    return p;
}

long double ld(const char* s) { return std::strtold(s, nullptr); }

// ---- stored rules ----------------------------------------------------------------

TEST(D01StoredRules, EveryRuleMatchesTheFixture) {
    // Standard parameters: Legendre on [-1, 1] (h = 1: the stored values
    // themselves), Laguerre and Hermite with A = 0, B = 1, in normal and
    // adjusted form.
    for (int kind : {0, 3, 4}) {
        for (int n : kStoredN) {
            for (int itype : {0, 1}) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " n " + std::to_string(n) + " itype " +
                             std::to_string(itype));
                const Rule r = bbf(selector(kind), kind == 0 ? -1.0 : 0.0, 1.0, itype, n);
                ASSERT_EQ(r.ifail, 0);
                const auto p = fixture(kind, n);
                ASSERT_EQ(static_cast<int>(p.size()), n);
                for (int i = 0; i < n; ++i) {
                    // Legendre and Hermite come in decreasing order, Laguerre increasing.
                    const StoredPoint& s = *p[kind == 3 ? i : n - 1 - i];
                    const long double x = ld(s.x), w = ld(s.w);
                    EXPECT_EQ(r.x[i], std::strtod(s.x, nullptr)) << i;
                    long double want = w;
                    if (itype == 1 && kind == 4) want = w * std::exp(x * x);
                    if (itype == 1 && kind == 3) want = w * std::exp(x);
                    // Weights: the stored value itself where nothing is
                    // computed; a few ulps through the logarithm and back.
                    const double tol = (kind == 0 || itype == 1) ? 1.2e-16 : 5e-15 * (1.0 + std::fabs(double(x * x)));
                    EXPECT_NEAR(r.w[i] / static_cast<double>(want), 1.0, tol) << i;
                }
            }
        }
    }
}

TEST(D01StoredRules, TellingEntries) {
    const Rule l1 = bbf(d01baz_, -1, 1, 0, 1), l3 = bbf(d01baz_, -1, 1, 0, 3);
    EXPECT_EQ(l1.x[0], 0.0);
    EXPECT_EQ(l1.w[0], 2.0);
    EXPECT_EQ(l3.x[0], 0.7745966692414834);
    EXPECT_EQ(l3.w[0], 0.5555555555555556);
    EXPECT_EQ(l3.x[1], 0.0);
    EXPECT_EQ(l3.w[1], 0.8888888888888888);
    EXPECT_EQ(l3.x[2], -0.7745966692414834);
    const Rule h1 = bbf(d01baw_, 0, 1, 1, 1), h2 = bbf(d01baw_, 0, 1, 1, 2);
    EXPECT_EQ(h1.x[0], 0.0);
    EXPECT_EQ(h1.w[0], 1.772453850905516);
    EXPECT_EQ(h2.x[0], 0.7071067811865476);
    EXPECT_EQ(h2.w[0], 1.461141182661139);
    const Rule g1 = bbf(d01bax_, 0, 1, 1, 1), g2 = bbf(d01bax_, 0, 1, 1, 2);
    EXPECT_EQ(g1.x[0], 1.0);
    EXPECT_EQ(g1.w[0], 2.718281828459045);
    EXPECT_EQ(g2.x[0], 0.585786437626905);
    EXPECT_EQ(g2.x[1], 3.414213562373095);
    EXPECT_EQ(g2.w[0], 1.5333260331194167);
    EXPECT_EQ(g2.w[1], 4.450957335054593);
    // The normal 1-point Hermite weight goes through the logarithm: the same
    // to rounding.
    const Rule h1n = bbf(d01baw_, 0, 1, 0, 1);
    EXPECT_NEAR(h1n.w[0], 1.772453850905516, 4e-16);
}

// ---- a rule applied to a function: exactness -----------------------------------

double g_c = 0;  // parameter of the test integrands
int g_calls = 0;
std::vector<double> g_seen;
double poly_leg(const double* x) {
    ++g_calls;
    g_seen.push_back(*x);
    return std::pow(*x, g_c);
}
double poly_lag(const double* x) { return std::pow(*x - 1.0, g_c) * std::exp(-2.0 * *x); }
double poly_her(const double* x) { return std::pow(*x - 0.5, g_c) * std::exp(-3.0 * (*x - 0.5) * (*x - 0.5)); }
double poly_rat(const double* x) { return std::pow(*x + 1.0, -g_c); }

TEST(D01StoredRules, ExactOnPolynomialsOfTheRulesDegree) {
    struct Case {
        const char* what;
        qv_d01_rule sel;
        double a, b;
        qv_d01_rfun f;
        std::function<double(int)> exact;
        std::function<double(int)> scale = [](int) { return 1.0; };  // size of the terms
    };
    const Case cases[] = {
        // Legendre on [0, 2]: x^k.
        {"legendre", d01baz_, 0.0, 2.0, poly_leg, [](int k) { return std::pow(2.0, k + 1) / (k + 1); }},
        // Laguerre, A = 1, B = 2 on [1, inf): (x-1)^k e^{-2x} = e^{-2} k!/2^{k+1}.
        {"laguerre", d01bax_, 1.0, 2.0, poly_lag,
         [](int k) { return std::exp(-2.0) * std::tgamma(k + 1.0) / std::pow(2.0, k + 1); }},
        // Hermite, A = 0.5, B = 3: even moments Gamma((k+1)/2)/3^{(k+1)/2}.
        {"hermite", d01baw_, 0.5, 3.0, poly_her,
         [](int k) { return k % 2 ? 0.0 : std::tgamma((k + 1) / 2.0) / std::pow(3.0, (k + 1) / 2.0); },
         [](int k) { return std::tgamma((k + 2) / 2.0) / std::pow(3.0, (k + 1) / 2.0); }},
        // Rational, A = 2, B = 1: (x+1)^{-m} over [2, inf) is 3^{1-m}/(m-1).
        {"rational", d01bay_, 2.0, 1.0, poly_rat, [](int m) { return std::pow(3.0, 1 - m) / (m - 1); }},
    };
    for (const Case& c : cases) {
        for (int n : {1, 2, 3, 5, 8, 12, 20}) {
            for (int k = c.sel == d01bay_ ? 2 : 0; k <= 2 * n - 1 + (c.sel == d01bay_ ? 2 : 0); ++k) {
                SCOPED_TRACE(std::string(c.what) + " n " + std::to_string(n) + " k " + std::to_string(k));
                g_c = k;
                int ifail = 1;
                const double v = d01baf_(c.sel, &c.a, &c.b, &n, c.f, &ifail);
                EXPECT_EQ(ifail, 0);
                const double e = c.exact(k);
                EXPECT_NEAR(v, e, 2e-13 * std::max({1.0, std::fabs(e), c.scale(k)}));
            }
        }
    }
}

TEST(D01StoredRules, AppliedRuleCallsInIndexOrderAndSkipsZeroWeights) {
    // N = 7: the 6-point sum with error 1; N = 100: the 64-point sum.
    for (int n : {7, 100}) {
        SCOPED_TRACE(n);
        const int used = n == 7 ? 6 : 64;
        const Rule r = bbf(d01baz_, 0, 1, 1, used);
        g_c = 3;
        g_calls = 0;
        g_seen.clear();
        double a = 0, b = 1;
        int ifail = 1;
        const double v = d01baf_(d01baz_, &a, &b, &n, poly_leg, &ifail);
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(g_seen, r.x);
        double s = 0;
        for (int i = 0; i < used; ++i) s = s + r.w[i] * std::pow(r.x[i], 3.0);
        EXPECT_EQ(v, s);
    }
    // Hermite adjusted weights never vanish, normal ones would: d01baf uses
    // adjusted weights, so all 64 points are used even with a large B.
    g_calls = 0;
    double a = 0, b = 1e6;
    int n = 64, ifail = 1;
    g_c = 0;
    d01baf_(d01baw_, &a, &b, &n, poly_leg, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(g_calls, 64);
}

// ---- edge cases --------------------------------------------------------------------

void iqf_one(int* iflag) { *iflag = 1; }

TEST(D01StoredRules, EdgeCases) {
    // N = 7: the 6-point rule, weight 0 in element 7, error 1.
    const Rule r7 = bbf(d01baz_, 0, 1, 0, 7), r6 = bbf(d01baz_, 0, 1, 0, 6);
    EXPECT_EQ(r7.ifail, 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r7.w[i], r6.w[i]);
    EXPECT_EQ(r7.w[6], 0.0);
    EXPECT_EQ(r7.x[6], 0.0);
    // N = 100: zero weights after 64.
    const Rule r100 = bbf(d01bax_, 0, 1, 1, 100);
    EXPECT_EQ(r100.ifail, 1);
    EXPECT_GT(r100.w[63], 0.0);
    for (int i = 64; i < 100; ++i) EXPECT_EQ(r100.w[i], 0.0);
    // N = 0: error 1, nothing written; invalid B comes first.
    for (qv_d01_rule s : {d01baz_, d01bay_, d01bax_, d01baw_}) {
        const Rule r0 = bbf(s, 0.5, 1, 0, 0, 2);
        EXPECT_EQ(r0.ifail, 1);
        EXPECT_EQ(r0.w[0], -7.0);
        EXPECT_EQ(r0.x[1], -7.0);
    }
    EXPECT_EQ(bbf(d01baw_, 0, 0, 0, 0).ifail, 2);
    // Error 2 with zeroed arrays: Hermite B = 0 and NaN, Laguerre B = 0,
    // rational A = -B. A NaN B passes the Laguerre check.
    const double nan = std::nan("");
    struct Bad {
        qv_d01_rule sel;
        double a, b;
        int ifail;
    } bad[] = {{d01baw_, 1, 0, 2}, {d01baw_, 1, -1, 2}, {d01baw_, 1, nan, 2},
               {d01bax_, 1, 0, 2}, {d01bax_, 1, nan, 0}, {d01bay_, 2, -2, 2}};
    for (const Bad& c : bad) {
        const Rule r = bbf(c.sel, c.a, c.b, 1, 5);
        EXPECT_EQ(r.ifail, c.ifail) << c.b;
        if (c.ifail == 2)
            for (int i = 0; i < 5; ++i) EXPECT_TRUE(r.w[i] == 0.0 && r.x[i] == 0.0);
    }
    // Legendre with B < A: negative weights, accepted.
    const Rule rev = bbf(d01baz_, 1, 0, 0, 4);
    EXPECT_EQ(rev.ifail, 0);
    EXPECT_LT(rev.w[0], 0.0);
    // A selector returning 1: error 4, the arrays untouched.
    const Rule r1 = bbf(iqf_one, 0, 1, 0, 4);
    EXPECT_EQ(r1.ifail, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r1.w[i], -7.0);
    // The rational rule with N = 7: 2A+B with weight 0 in element 7, and the
    // abscissae run outward from near A.
    const Rule q7 = bbf(d01bay_, 2, 1, 0, 7);
    EXPECT_EQ(q7.ifail, 1);
    EXPECT_EQ(q7.x[6], 5.0);
    EXPECT_EQ(q7.w[6], 0.0);
    for (int i = 0; i + 1 < 6; ++i) EXPECT_LT(q7.x[i], q7.x[i + 1]);
    EXPECT_GT(q7.x[0], 2.0);
    // Laguerre with B < 0 runs from A downwards; its normal weights use
    // exp(-B x), not exp(-B (x - A)).
    const Rule lp = bbf(d01bax_, 3, 1, 1, 4), ln = bbf(d01bax_, 3, -1, 0, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ln.x[i], 3.0 - (lp.x[i] - 3.0));
        EXPECT_NEAR(ln.w[i], lp.w[i] * std::exp(ln.x[i]), 1e-14 * ln.w[i]);
    }
}

TEST(D01StoredRules, NormalWeightsThroughLogarithms) {
    // Hermite, n = 64, B = 1: exp(-t^2) times the adjusted weights. (Its
    // logarithm stays above -708.4 for every B: the 1/sqrt(B) of the weight
    // and the B of the exponent cancel.)
    const Rule hadj = bbf(d01baw_, 0, 1, 1, 64), hnrm = bbf(d01baw_, 0, 1, 0, 64);
    EXPECT_EQ(hnrm.ifail, 0);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(hnrm.w[i], std::exp(std::log(hadj.w[i]) - hadj.x[i] * hadj.x[i])) << i;
        EXPECT_EQ(hnrm.x[i], hadj.x[i]);
    }
    // Laguerre, n = 64, with the range moved to A = 550: the weight function
    // exp(-B x) puts the far weights below the exponential's range. They
    // come back as 0 with error 3; the others stay valid.
    const Rule adj = bbf(d01bax_, 550, 1, 1, 64), nrm = bbf(d01bax_, 550, 1, 0, 64);
    EXPECT_EQ(nrm.ifail, 3);
    int zero = 0;
    for (int i = 0; i < 64; ++i) {
        const double m = std::log(adj.w[i]) - adj.x[i];
        if (m < -708.3964185322641) {
            EXPECT_EQ(nrm.w[i], 0.0) << i;
            ++zero;
        } else {
            EXPECT_EQ(nrm.w[i], std::exp(m)) << i;
        }
        EXPECT_EQ(nrm.x[i], adj.x[i]);
    }
    EXPECT_GT(zero, 0);
    EXPECT_LT(zero, 64);
}

TEST(D01StoredRules, DirectInterfaceWritesOnlyTheRule) {
    // The latent-variable caller's call: IQF = 4, A = 0, B = 0.5, normal weights.
    for (int n : {5, 7, 20}) {
        std::vector<double> w(n + 3, -7.0), x(n + 3, -7.0);
        const int iqf = 4, itype = 0;
        const double a = 0, b = 0.5;
        char eb[200];
        int e = -1;
        d01bbfn_(&iqf, &a, &b, &itype, &n, w.data(), x.data(), eb, &e, 200);
        EXPECT_EQ(e, n == 7 ? 1 : 0);
        for (int i = n; i < n + 3; ++i) EXPECT_TRUE(w[i] == -7.0 && x[i] == -7.0);
        double s = 0;
        for (int i = 0; i < n; ++i) s += w[i];
        EXPECT_NEAR(s, std::sqrt(M_PI / 0.5), 1e-14);
        EXPECT_EQ(eb[199], '\0');
    }
}

// ---- products of rules ---------------------------------------------------------------

std::vector<std::vector<double>> g_points;
double prod3(const int* nd, const double* x) {
    g_points.emplace_back(x, x + *nd);
    double p = 1;
    for (int i = 0; i < *nd; ++i) p *= x[i];
    return p;
}
double wavy(const int* nd, const double* x) {
    double s = 0;
    for (int i = 0; i < *nd; ++i) s += std::sin(1.0 + i * x[i]);
    return std::exp(s);
}

TEST(D01ProductRules, ThreeDimensionsEightCallsFirstCoordinateFastest) {
    const Rule r = bbf(d01baz_, 0, 1, 0, 2);
    std::vector<double> w, x;
    for (int d = 0; d < 3; ++d) {
        w.insert(w.end(), r.w.begin(), r.w.end());
        x.insert(x.end(), r.x.begin(), r.x.end());
    }
    const int ndim = 3, npt[3] = {2, 2, 2}, lwa = 6;
    int ifail = 1;
    g_points.clear();
    const double v = d01fbf_(&ndim, npt, &lwa, w.data(), x.data(), prod3, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_NEAR(v, 0.125, 1e-16);
    ASSERT_EQ(g_points.size(), 8u);
    for (int k = 0; k < 8; ++k)
        for (int d = 0; d < 3; ++d) EXPECT_EQ(g_points[k][d], r.x[(k >> d) & 1]) << k << " " << d;
}

TEST(D01ProductRules, SumsDimensionByDimension) {
    // Rules of 3, 2, 4 and 1 points with unequal weights: the result is the
    // nested sum, innermost first, bit for bit.
    const int ndim = 4, npt[4] = {3, 2, 4, 1};
    std::vector<double> w, x;
    for (int d = 0; d < ndim; ++d)
        for (int i = 0; i < npt[d]; ++i) {
            w.push_back(0.1 + 0.37 * (i + 1) / (d + 1.3));
            x.push_back(0.21 * (i + 1) - 0.05 * d);
        }
    const int lwa = static_cast<int>(w.size()) + 2;
    w.resize(lwa, 0.0);
    x.resize(lwa, 0.0);
    int ifail = 1;
    const double v = d01fbf_(&ndim, npt, &lwa, w.data(), x.data(), wavy, &ifail);
    EXPECT_EQ(ifail, 0);
    double s3 = 0;
    for (int l = 0; l < 1; ++l) {
        double s2 = 0;
        for (int k = 0; k < 4; ++k) {
            double s1 = 0;
            for (int j = 0; j < 2; ++j) {
                double s0 = 0;
                for (int i = 0; i < 3; ++i) {
                    const double p[4] = {x[i], x[3 + j], x[5 + k], x[9 + l]};
                    const double wp = ((1.0 * w[i]) * w[3 + j]) * w[5 + k] * w[9 + l];
                    s0 += wp * wavy(&ndim, p);
                }
                s1 += s0;
            }
            s2 += s1;
        }
        s3 += s2;
    }
    EXPECT_EQ(v, s3);
    // NDIM = 1: the plain rule sum.
    const int one = 1;
    const double v1 = d01fbf_(&one, npt, &lwa, w.data(), x.data(), wavy, &ifail);
    double r1 = 0;
    for (int i = 0; i < 3; ++i) r1 += (1.0 * w[i]) * wavy(&one, &x[i]);
    EXPECT_EQ(v1, r1);
}

TEST(D01ProductRules, CountsBelowOneGiveTheEmptySum) {
    // A zero or negative count: the result 0 and no call, and the length
    // check uses the true sum (3 + 0 + 2 = 5; with -4 the sum is 1).
    std::vector<double> w(5, 1.0), x(5, 0.5);
    g_points.clear();
    for (int bad : {0, -4}) {
        const int ndim = 3, npt[3] = {3, bad, 2};
        const int lwa = 3 + bad + 2;
        int ifail = 1;
        EXPECT_EQ(d01fbf_(&ndim, npt, &lwa, w.data(), x.data(), prod3, &ifail), 0.0);
        EXPECT_EQ(ifail, 0);
        const int short_lwa = lwa - 1;
        ifail = 1;
        EXPECT_EQ(d01fbf_(&ndim, npt, &short_lwa, w.data(), x.data(), prod3, &ifail), 0.0);
        EXPECT_EQ(ifail, 1);
    }
    EXPECT_TRUE(g_points.empty());
}

// ---- messages ---------------------------------------------------------------------------

struct Message {
    const char* what;
    std::function<void(int*)> call;
    int ifail;
    const char* name;
    const char* text;
};

TEST(D01RulesMessages, EveryRoutinesTable) {
    auto bb = [](qv_d01_rule s, double a, double b, int itype, int n) {
        return [=](int* f) {
            std::vector<double> w(std::max(n, 1)), x(std::max(n, 1));
            d01bbf_(s, &a, &b, &itype, &n, w.data(), x.data(), f);
        };
    };
    auto ba = [](qv_d01_rule s, double a, double b, int n) {
        return [=](int* f) { d01baf_(s, &a, &b, &n, poly_leg, f); };
    };
    auto fb = [](int ndim, int lwa) {
        return [=](int* f) {
            std::vector<int> npt(std::max(ndim, 1), 2);
            std::vector<double> w(64, 0.5), x(64, 0.5);
            d01fbf_(&ndim, npt.data(), &lwa, w.data(), x.data(), prod3, f);
        };
    };
    const Message cases[] = {
        {"bbf 1", bb(d01baz_, 0, 1, 0, 7), 1, "D01BBF", " ** The N-point rule is not among those stored.\n"},
        {"bbf 2", bb(d01baw_, 1.5, -2, 0, 4), 2, "D01BBF",
         " ** The value of A and/or B is invalid:\n ** A =   1.5000E+00 and B =  -2.0000E+00.\n"},
        {"bbf 3", bb(d01bax_, 550, 1, 0, 64), 3, "D01BBF",
         " ** Underflow occurred in calculation of normal weights.\n"
         " ** Reduce N or use adjusted weights: N =               64.\n"},
        {"bbf 4", bb(iqf_one, 0, 1, 0, 4), 4, "D01BBF", " ** On entry, IQF =                1.\n"},
        {"baf 1", ba(d01baz_, 0, 1, 9), 1, "D01BAF", " ** The N-point rule is not among those stored.\n"},
        {"baf 2", ba(d01bax_, 1, 0, 4), 2, "D01BAF",
         " ** The value of A and/or B is invalid:\n ** A =   1.0000E+00 and B =   0.0000E+00.\n"},
        {"baf 4", ba(iqf_one, 0, 1, 4), 4, "D01BAF", " ** On entry, IQF =                1.\n"},
        {"fbf ndim 0", fb(0, 10), 1, "D01FBF", " ** On entry, NDIM =                0.\n ** Constraint: NDIM >= 1.\n"},
        {"fbf ndim 21", fb(21, 64), 1, "D01FBF",
         " ** On entry, NDIM =               21.\n ** Constraint: NDIM <= 20.\n"},
        {"fbf lwa", fb(3, 5), 1, "D01FBF",
         " ** On entry, LWA is too small.\n ** LWA =                5.\n"
         " ** Minimum possible dimension:                6.\n"},
    };
    for (const Message& m : cases) {
        SCOPED_TRACE(m.what);
        int ifail = -1;
        g_points.clear();
        const std::string out = capture_stdout([&] { m.call(&ifail); });
        EXPECT_EQ(ifail, m.ifail);
        EXPECT_NE(out.find(m.text), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("** ABNORMAL EXIT from QEV Library routine ") + m.name), std::string::npos)
            << out;
        EXPECT_TRUE(g_points.empty());
        ifail = 1;
        EXPECT_EQ(capture_stdout([&] { m.call(&ifail); }), "");
        EXPECT_EQ(ifail, m.ifail);
    }
}

TEST(D01RulesMessages, HardFailureStops) {
    auto call = [] {
        dup2(2, 1);
        double a = 0, b = 0;
        int n = 4, itype = 0, ifail = 0;
        double w[4], x[4];
        d01bbf_(d01baw_, &a, &b, &itype, &n, w, x, &ifail);
    };
    EXPECT_EXIT(call(), ::testing::ExitedWithCode(0),
                " \\*\\* ABNORMAL EXIT from QEV Library routine D01BBF: IFAIL =     2\n"
                " \\*\\* QEV hard failure - execution terminated");
}

}  // namespace

// ---- non-adaptive quadrature ---------------------------------------------------------

namespace bd {

std::vector<double> xs;
double pw = 0;
double power(const double* x) {
    xs.push_back(*x);
    return std::pow(*x, pw);
}
double positive19(const double* x) {
    xs.push_back(*x);
    return 1.0 + std::pow(*x, 18) + std::pow(*x, 19);
}
double inv_sqrt(const double* x) {
    xs.push_back(*x);
    return 1.0 / std::sqrt(*x);
}

struct Out {
    double result, abserr;
    std::size_t calls;
};
Out run(qv_d01_rfun f, double a, double b, double ea, double er) {
    xs.clear();
    Out o{};
    d01bdf_(f, &a, &b, &ea, &er, &o.result, &o.abserr);
    o.calls = xs.size();
    return o;
}

}  // namespace bd

TEST(D01NonAdaptive, StagesEndAtTheFirstThatMeetsTheRequest) {
    // A positive polynomial of degree 19: both 21-point sums agree to
    // rounding, so a relative request of a few hundred eps ends stage 1.
    const bd::Out p = bd::run(bd::positive19, 0, 1, 0, 500 * 2.2e-16);
    EXPECT_EQ(p.calls, 21u);
    EXPECT_NEAR(p.result, 1.0 + 1.0 / 19 + 1.0 / 20, 1e-15);
    // The first calls: the centre, then c + h x and c - h x for the largest
    // Gauss abscissa.
    EXPECT_EQ(bd::xs[0], 0.5);
    EXPECT_EQ(bd::xs[1] - 0.5, 0.5 - bd::xs[2]);
    EXPECT_NEAR(bd::xs[1], 0.5 + 0.5 * 0.9739065285171717, 1e-16);
    // x^40 is beyond the 21-point rule (degree 31) and within the 43-point
    // rule (degree 65): stage 2. No tolerance at all runs all three stages.
    bd::pw = 40;
    const bd::Out q = bd::run(bd::power, -1, 1, 0, 1e-7);
    EXPECT_EQ(q.calls, 43u);
    EXPECT_NEAR(q.result, 2.0 / 41, 1e-16);
    const bd::Out z = bd::run(bd::positive19, 0, 1, 0, 0);
    EXPECT_EQ(z.calls, 87u);
    // Negative tolerances act as their absolute values.
    const bd::Out n = bd::run(bd::positive19, 0, 1, 0, -500 * 2.2e-16);
    EXPECT_EQ(n.calls, 21u);
    EXPECT_EQ(n.result, p.result);
}

TEST(D01NonAdaptive, DegreeOfEachRule) {
    // Stage 3 is exact to degree 131: x^130 over [-1, 1]; the 87 points are
    // 43 symmetric pairs and the centre.
    bd::pw = 130;
    const bd::Out o = bd::run(bd::power, -1, 1, 0, 0);
    EXPECT_EQ(o.calls, 87u);
    EXPECT_NEAR(o.result, 2.0 / 131, 2e-16);
    std::vector<double> s = bd::xs;
    std::sort(s.begin(), s.end());
    EXPECT_TRUE(std::adjacent_find(s.begin(), s.end()) == s.end());
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i], -s[s.size() - 1 - i]);
}

TEST(D01NonAdaptive, RangeEdgeCases) {
    // A = B: 0 and 0 after 21 calls, all at A.
    const bd::Out e = bd::run(bd::positive19, 0.25, 0.25, 0, 1e-10);
    EXPECT_EQ(e.calls, 21u);
    EXPECT_EQ(e.result, 0.0);
    EXPECT_EQ(e.abserr, 0.0);
    for (double x : bd::xs) EXPECT_EQ(x, 0.25);
    // B < A: the negative, with the same estimate.
    bd::pw = 50;
    const bd::Out f = bd::run(bd::power, 0, 1, 0, 1e-9), r = bd::run(bd::power, 1, 0, 0, 1e-9);
    EXPECT_EQ(r.result, -f.result);
    EXPECT_EQ(r.abserr, f.abserr);
    EXPECT_EQ(r.calls, f.calls);
    // An end-point singularity: stage 3 and a large estimate, no failure.
    const bd::Out g = bd::run(bd::inv_sqrt, 0, 1, 0, 1e-10);
    EXPECT_EQ(g.calls, 87u);
    EXPECT_GT(g.abserr, 1e-3);
    EXPECT_NEAR(g.result, 2.0, 0.1);
}

// ---- Gaussian rules by recurrence ------------------------------------------------------

namespace bc {
#include "data/d01_recurrence.inc"

Rule run(int itype, double a, double b, double c, double d, int n, int pad = 0) {
    Rule r;
    r.w.assign(std::max(n, 0) + pad, -7.0);
    r.x.assign(std::max(n, 0) + pad, -7.0);
    r.ifail = 1;
    d01bcf_(&itype, &a, &b, &c, &d, &n, r.w.data(), r.x.data(), &r.ifail);
    return r;
}
}  // namespace bc

TEST(D01RecurrenceRules, SixWeightFunctionsMatchTheFixture) {
    // Every case in normal (ITYPE) and adjusted (-ITYPE) form.
    const bc::RecPoint* first = nullptr;
    for (const bc::RecPoint& p : bc::kRecRules) {
        if (p.i != 0) continue;
        first = &p;
        for (int sign : {1, -1}) {
            const int itype = sign * p.itype;
            SCOPED_TRACE("ITYPE " + std::to_string(itype) + " N " + std::to_string(p.n) + " C " +
                         std::to_string(p.c));
            const Rule r = bc::run(itype, p.a, p.b, p.c, p.d, p.n);
            const bool central = (itype == -2 || itype == -4) && p.n % 2 == 1 && p.c != 0.0;
            EXPECT_EQ(r.ifail, central ? 6 : 0);
            for (int i = 0; i < p.n; ++i) {
                const bc::RecPoint& q = first[i];
                ASSERT_EQ(q.i, i);
                const double x = std::strtod(q.x, nullptr);
                const double w = std::strtod(sign > 0 ? q.w : q.wa, nullptr);
                EXPECT_NEAR(r.x[i], x, 2e-14 * std::max(1.0, std::fabs(x))) << i;
                if (central && i == p.n / 2) continue;  // the indeterminate central weight
                EXPECT_NEAR(r.w[i] / w, 1.0, 5e-13) << i;
            }
        }
    }
}

TEST(D01RecurrenceRules, LegendreReproducesTheStoredRules) {
    for (int n : {1, 2, 5, 12, 32}) {
        const Rule r = bc::run(0, -1, 1, 0, 0, n);
        const Rule s = bbf(d01baz_, -1, 1, 0, n);
        ASSERT_EQ(r.ifail, 0);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(r.x[i], s.x[n - 1 - i], 1.2e-15) << n << " " << i;
            EXPECT_NEAR(r.w[i], s.w[n - 1 - i], 4e-15) << n << " " << i;
        }
    }
    // N = 1: x(a_0) and mu0.
    const Rule one = bc::run(0, -1, 1, 0, 0, 1);
    EXPECT_EQ(one.x[0], 0.0);
    EXPECT_NEAR(one.w[0], 2.0, 4.5e-16);
}

TEST(D01RecurrenceRules, ReversedRangesAscend) {
    // Laguerre with B < 0 and the rational rule with A + B > 0: ascending
    // abscissae for every N >= 2, the weights following their abscissae.
    for (int n : {2, 3, 6}) {
        for (int itype : {3, -3, 5, -5}) {
            const bool lag = std::abs(itype) == 3;
            const Rule r = bc::run(itype, 1, lag ? -2.0 : 2.0, 0.5, 3.0, n);
            EXPECT_EQ(r.ifail, 0);
            for (int i = 0; i + 1 < n; ++i) EXPECT_LT(r.x[i], r.x[i + 1]) << itype << " " << n;
            for (int i = 0; i < n; ++i) EXPECT_GT(r.w[i], 0.0);
        }
    }
}

TEST(D01RecurrenceRules, ErrorsAndWarnings) {
    // N = 0: error 2, arrays untouched; ITYPE = 6: error 2; C = D = -1: error 3.
    const Rule n0 = bc::run(0, 0, 1, 0, 0, 0, 2);
    EXPECT_EQ(n0.ifail, 2);
    EXPECT_EQ(n0.w[0], -7.0);
    EXPECT_EQ(bc::run(6, 0, 1, 0, 0, 3).ifail, 2);
    EXPECT_EQ(bc::run(-6, 0, 1, 0, 0, 3).ifail, 2);
    const struct {
        int itype;
        double a, b, c, d;
    } bad[] = {{1, 0, 1, -1, -1}, {0, 1, 1, 0, 0},   {2, 0, 1, -1.5, 0},      {3, 0, 0, 0, 0},
               {4, 0, -1, 0, 0},  {5, 1, -1, 0, 3},  {5, 1, 2, 0.5, 1.5},     {4, 0, 1, std::nan(""), 0},
               {1, 0, 1, 200, 0}};  // the last: the gamma function overflows
    for (const auto& c : bad) {
        const Rule r = bc::run(c.itype, c.a, c.b, c.c, c.d, 4);
        EXPECT_EQ(r.ifail, 3) << c.itype << " " << c.c;
    }
    // Error 6: ITYPE = -4, odd N, C = 0.5, whatever happened to the centre.
    for (int n : {1, 3, 7}) {
        const Rule r = bc::run(-4, 0, 1, 0.5, 0, n);
        EXPECT_EQ(r.ifail, 6) << n;
    }
    EXPECT_EQ(bc::run(-4, 0, 1, 0.5, 0, 4).ifail, 0);
    EXPECT_EQ(bc::run(4, 0, 1, 0.5, 0, 5).ifail, 0);
    // Normal Hermite weights for large N underflow at the outer abscissae:
    // weight 0 there, error 5, the inner weights valid.
    const int n = 500;
    const Rule h = bc::run(4, 0, 1, 0, 0, n), ha = bc::run(-4, 0, 1, 0, 0, n);
    EXPECT_EQ(h.ifail, 5);
    EXPECT_EQ(ha.ifail, 0);
    EXPECT_EQ(h.w[0], 0.0);
    EXPECT_EQ(h.w[n - 1], 0.0);
    double s = 0;
    for (int i = 0; i < n; ++i) {
        s += h.w[i];
        if (h.w[i] != 0.0) EXPECT_NEAR(h.w[i], ha.w[i] * std::exp(-h.x[i] * h.x[i]), 1e-10 * h.w[i]) << i;
    }
    EXPECT_NEAR(s, std::sqrt(M_PI), 1e-13);
}

TEST(D01RecurrenceRules, Messages) {
    const Message cases[] = {
        {"bcf 2 N", [](int* f) { double w[1], x[1]; int t = 0, n = 0; double a = 0, b = 1, c = 0, d = 0;
                                 d01bcf_(&t, &a, &b, &c, &d, &n, w, x, f); },
         2, "D01BCF", " ** On entry, N =                0.\n ** Constraint: N > 0.\n"},
        {"bcf 2 ITYPE", [](int* f) { double w[2], x[2]; int t = -7, n = 2; double a = 0, b = 1, c = 0, d = 0;
                                     d01bcf_(&t, &a, &b, &c, &d, &n, w, x, f); },
         2, "D01BCF", " ** On entry, ITYPE =               -7.\n ** Constraint: abs(ITYPE) < 6.\n"},
        {"bcf 3", [](int* f) { double w[2], x[2]; int t = 1, n = 2; double a = 0, b = 1, c = -1, d = 2.5;
                               d01bcf_(&t, &a, &b, &c, &d, &n, w, x, f); },
         3, "D01BCF",
         " ** On entry, A, B, C, or D is not in the allowed range:\n"
         " ** A =   0.0000E+00, B =   1.0000E+00\n"
         " ** C =  -1.0000E+00, D =   2.5000E+00 and ITYPE =                1.\n"},
        {"bcf 5", [](int* f) { std::vector<double> w(500), x(500); int t = 4, n = 500; double a = 0, b = 1, c = 0, d = 0;
                               d01bcf_(&t, &a, &b, &c, &d, &n, w.data(), x.data(), f); },
         5, "D01BCF",
         " ** One or more of the weights are too small to be distinguished from zero on\n"
         " ** this machine.\n"},
        {"bcf 6", [](int* f) { double w[3], x[3]; int t = -2, n = 3; double a = 0, b = 1, c = 0.5, d = 0;
                               d01bcf_(&t, &a, &b, &c, &d, &n, w, x, f); },
         6, "D01BCF",
         " ** Exponential Gauss or Gauss--Hermite adjusted weights with N odd and\n ** C /= 0.0.\n"},
    };
    for (const Message& m : cases) {
        SCOPED_TRACE(m.what);
        int ifail = -1;
        const std::string out = capture_stdout([&] { m.call(&ifail); });
        EXPECT_EQ(ifail, m.ifail);
        EXPECT_NE(out.find(m.text), std::string::npos) << out;
        ifail = 1;
        EXPECT_EQ(capture_stdout([&] { m.call(&ifail); }), "");
        EXPECT_EQ(ifail, m.ifail);
    }
    // The long warning has its eighteen lines.
    int ifail = -1;
    const std::string out = capture_stdout([&] { cases[4].call(&ifail); });
    EXPECT_NE(out.find(" ** Note: remember that, when switching from normal weights to adjusted weights\n"
                       " ** or vice versa, redefinition of f(x) is involved.\n"),
              std::string::npos);
}

// ---- double integral over a region ---------------------------------------------------------

namespace da {

std::atomic<long> calls{0};
int phi_calls = 0;
double zero(const double*) { ++phi_calls; return 0.0; }
double one(const double*) { ++phi_calls; return 1.0; }
double ysq(const double* y) { ++phi_calls; return *y * *y; }
double yid(const double* y) { ++phi_calls; return *y; }
double one_minus_y(const double* y) { ++phi_calls; return 1.0 - *y; }
double kink(const double* y) { ++phi_calls; return std::sqrt(std::fabs(*y - 0.3)); }
double unit(const double*, const double*) { ++calls; return 1.0; }
double xplusy(const double* x, const double* y) { ++calls; return *x + *y; }
double expsum(const double* x, const double* y) { ++calls; return std::exp(*x + *y); }
double cusp(const double* x, const double*) { ++calls; return std::sqrt(std::fabs(*x - 1.0 / 3.0)); }
// A Genz oscillatory and a product-peak integrand.
double oscill(const double* x, const double* y) { ++calls; return std::cos(0.5 + 2.0 * *x + 3.0 * *y); }
double peak(const double* x, const double* y) {
    ++calls;
    return 1.0 / ((1.0 + 4.0 * (*x - 0.4) * (*x - 0.4)) * (1.0 + 9.0 * (*y - 0.6) * (*y - 0.6)));
}

struct Out {
    double ans;
    int npts, ifail;
    long calls;
};
Out run(double ya, double yb, qv_d01_phi p1, qv_d01_phi p2, qv_d01_f2 f, double acc) {
    calls = 0;
    phi_calls = 0;
    Out o{};
    o.ifail = 1;
    d01daf_(&ya, &yb, p1, p2, f, &acc, &o.ans, &o.npts, &o.ifail);
    o.calls = calls;
    return o;
}

}  // namespace da

TEST(D01Region, ClosedForms) {
    struct Case {
        const char* what;
        qv_d01_phi p1, p2;
        qv_d01_f2 f;
        double exact;
    };
    const double e = std::exp(1.0);
    const Case cases[] = {
        {"x+y between y^2 and y", da::ysq, da::yid, da::xplusy, 0.15},
        {"exp on the square", da::zero, da::one, da::expsum, (e - 1) * (e - 1)},
        {"exp on the triangle", da::zero, da::one_minus_y, da::expsum, 1.0},
        {"oscillatory", da::zero, da::one, da::oscill,
         (std::cos(2.5) + std::cos(3.5) - std::cos(0.5) - std::cos(5.5)) / 6.0},
        {"product peak", da::zero, da::one, da::peak,
         (std::atan(2 * 0.6) + std::atan(2 * 0.4)) / 2 * (std::atan(3 * 0.4) + std::atan(3 * 0.6)) / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const da::Out o = da::run(0, 1, c.p1, c.p2, c.f, 1e-10);
        EXPECT_EQ(o.ifail, 0);
        EXPECT_NEAR(o.ans, c.exact, 1e-9);
        EXPECT_EQ(o.npts, o.calls);
    }
    // F = 1 on the unit square: 3-point rules inside and outside, NPTS = 9.
    const da::Out u = da::run(0, 1, da::zero, da::one, da::unit, 1e-6);
    EXPECT_EQ(u.npts, 9);
    EXPECT_NEAR(u.ans, 1.0, 1e-15);
    // Reversed y range: the negative.
    const da::Out r = da::run(1, 0, da::zero, da::one, da::expsum, 1e-10);
    EXPECT_NEAR(r.ans, -(e - 1) * (e - 1), 1e-9);
}

TEST(D01Region, EmptyRegions) {
    const da::Out a = da::run(0.5, 0.5, da::zero, da::one, da::unit, 1e-6);
    EXPECT_EQ(a.ans, 0.0);
    EXPECT_EQ(a.npts, 0);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(da::phi_calls, 0);
    for (double acc : {0.0, 1e-6}) {
        const da::Out b = da::run(0, 1, da::one, da::one, da::unit, acc);
        EXPECT_EQ(b.ans, 0.0);
        EXPECT_EQ(b.npts, 0);
        EXPECT_EQ(b.ifail, 0);
        EXPECT_EQ(b.calls, 0);
    }
}

TEST(D01Region, SameBitsOnEveryThreadCountAndCallsMatchNpts) {
    const int saved = omp_get_max_threads();
    std::vector<da::Out> outs;
    for (int t : {1, 2, 7, 32}) {
        omp_set_num_threads(t);
        outs.push_back(da::run(0, 1, da::ysq, da::yid, da::peak, 1e-13));
        outs.push_back(da::run(0, 1, da::zero, da::one, da::cusp, 1e-9));
    }
    omp_set_num_threads(saved);
    for (std::size_t i = 2; i < outs.size(); ++i) {
        EXPECT_TRUE(qv::testing::same_bits(std::vector<double>{outs[i].ans}, std::vector<double>{outs[i % 2].ans}))
            << i;
        EXPECT_EQ(outs[i].npts, outs[i % 2].npts);
        EXPECT_EQ(outs[i].ifail, outs[i % 2].ifail);
    }
    for (const da::Out& o : outs) EXPECT_EQ(o.npts, o.calls);
}

// The IUSER/RUSER hooks for direct callers: the caller's arrays arrive.
double phi_a(const double* y, int* iuser, double* ruser) { return ruser[iuser[0]] * *y; }
double f_a(const double* x, const double* y, int*, double* ruser) { return ruser[2] * *x * *y; }

TEST(D01Region, DirectCallWithUserArrays) {
    int iuser[1] = {1};
    double ruser[3] = {0.0, 2.0, 3.0};  // PHI2(y) = 2y, F = 3xy
    const double ya = 0, yb = 1, acc = 1e-12;
    double ans = 0;
    int npts = 0, e = -1;
    char eb[200];
    auto lo = [](const double*, int*, double*) { return 0.0; };
    d01dafn_(&ya, &yb, reinterpret_cast<qv_proc>(+lo), d01daa_phi1h_, reinterpret_cast<qv_proc>(phi_a),
             d01daa_phi2h_, reinterpret_cast<qv_proc>(f_a), d01daa_fh_, &acc, &ans, &npts, iuser, ruser, eb, &e, 200);
    EXPECT_EQ(e, 0);
    // int_0^1 int_0^{2y} 3 x y dx dy = int 6 y^3 dy = 1.5.
    EXPECT_NEAR(ans, 1.5, 1e-13);
}

TEST(D01Region, Messages) {
    const Message cases[] = {
        {"daf 1", [](int* f) { double ya = 0, yb = 1, acc = 1e-12, ans; int n;
                               d01daf_(&ya, &yb, da::zero, da::kink, da::unit, &acc, &ans, &n, f); },
         1, "D01DAF",
         " ** The outer integral has not converged with 255 points.\n"
         " ** However, all the inner integrals have converged, and ANS may still contain\n"
         " ** an approximate estimate of the integral.\n"},
        {"daf 30", [](int* f) { double ya = 0, yb = 1, acc = 1e-9, ans; int n;
                                d01daf_(&ya, &yb, da::zero, da::one, da::cusp, &acc, &ans, &n, f); },
         30, "D01DAF",
         " ** The outer integral has converged, but n of the inner integrals\n"
         " ** have not converged with 255 points: n =                3.\n"
         " ** ANS may still contain an approximate estimate of the integral,\n"
         " ** but its reliability will decrease as n increases.\n"},
        {"daf 2551", [](int* f) { double ya = 0, yb = 1, acc = -1, ans; int n;
                                  d01daf_(&ya, &yb, da::zero, da::one, da::unit, &acc, &ans, &n, f);
                                  EXPECT_EQ(n, 255 * 255); },
         2551, "D01DAF",
         " ** The outer integral has not converged, and n of the inner integrals\n"
         " ** have not converged with 255 points: n =              255.\n"},
    };
    for (const Message& m : cases) {
        SCOPED_TRACE(m.what);
        int ifail = -1;
        const std::string out = capture_stdout([&] { m.call(&ifail); });
        EXPECT_EQ(ifail, m.ifail);
        EXPECT_NE(out.find(m.text), std::string::npos) << out;
        EXPECT_NE(out.find("** ABNORMAL EXIT from QEV Library routine D01DAF"), std::string::npos);
        ifail = 1;
        EXPECT_EQ(capture_stdout([&] { m.call(&ifail); }), "");
        EXPECT_EQ(ifail, m.ifail);
    }
}

// ---- Patterson rules with a Legendre expansion ------------------------------------------------

namespace ar {

std::vector<double> xs;
double deg = 0;
double mono(const double* x) {
    xs.push_back(*x);
    return std::pow(*x, deg);
}
double quintic(const double* x) {
    xs.push_back(*x);
    const double t = *x;
    return 1.0 - 2.0 * t + 3.0 * t * t * t - 0.5 * std::pow(t, 5);
}
double quintic_int(double a, double b) {
    auto F = [](double t) { return t - t * t + 0.75 * std::pow(t, 4) - std::pow(t, 6) / 12.0; };
    return F(b) - F(a);
}
double wiggle(const double* x) {
    xs.push_back(*x);
    return std::exp(*x) * std::cos(12.0 * *x);
}

struct Out {
    double acc = -1, ans = -1;
    int n = -1, ifail = -1;
};
Out run(qv_d01_rfun f, double a, double b, double rel, double abs, int maxrul, int iparm, double* alpha) {
    xs.clear();
    Out o;
    o.ifail = 1;
    d01arf_(&a, &b, f, &rel, &abs, &maxrul, &iparm, &o.acc, &o.ans, &o.n, alpha, &o.ifail);
    return o;
}

}  // namespace ar

TEST(D01Patterson, EachLevelsDegreeOfExactness) {
    // Level k >= 2 integrates x^d exactly for d <= 3 * 2^(k-1) - 1: with
    // MAXRUL = k and an even power of that degree the last two levels agree
    // only from level k on.
    std::vector<double> alpha(390);
    for (int k = 2; k <= 9; ++k) {
        const int d = 3 * (1 << (k - 1)) - 1 - 1;  // the even degree just below
        ar::deg = d;
        const ar::Out o = ar::run(ar::mono, -1, 1, 0, 0, k, 0, alpha.data());
        EXPECT_EQ(o.n, (1 << k) - 1);
        EXPECT_NEAR(o.ans, 2.0 / (d + 1), 4e-15) << k;
        EXPECT_EQ(ar::xs.size(), static_cast<std::size_t>(o.n));
    }
}

TEST(D01Patterson, QuinticConvergesAtSevenPointsAndItsExpansionIsExact) {
    std::vector<double> alpha(390, 0.0);
    const ar::Out o = ar::run(ar::quintic, -0.5, 1.5, 1e-12, 0, 9, 1, alpha.data());
    EXPECT_EQ(o.ifail, 0);
    EXPECT_EQ(o.n, 7);
    EXPECT_NEAR(o.ans, ar::quintic_int(-0.5, 1.5), 1e-14);
    EXPECT_EQ(alpha[389], 6.25);
    EXPECT_EQ(alpha[388], 1.25);
    EXPECT_EQ(alpha[387], 0.25);
    // The call order: the centre, then per level the new nodes, right first.
    EXPECT_EQ(ar::xs[0], 0.5);
    EXPECT_EQ(ar::xs[1] - 0.5, 0.5 - ar::xs[2]);
    // Subintervals, forward and reversed, without calls of FUN.
    const double sub[][2] = {{-0.5, 1.5}, {0.0, 1.0}, {1.2, -0.3}, {0.7, 0.7}};
    for (const auto& s : sub) {
        const ar::Out i = ar::run(ar::quintic, s[0], s[1], 0, 0, 9, 2, alpha.data());
        EXPECT_EQ(i.ifail, 0);
        EXPECT_TRUE(ar::xs.empty());
        EXPECT_NEAR(i.ans, ar::quintic_int(s[0], s[1]), 1e-14) << s[0] << " " << s[1];
        EXPECT_EQ(i.n, -1);  // N and ACC untouched
    }
    // Outside the stored interval: error 4.
    EXPECT_EQ(ar::run(ar::quintic, -0.6, 1.0, 0, 0, 9, 2, alpha.data()).ifail, 4);
    EXPECT_EQ(ar::run(ar::quintic, 0.0, 1.6, 0, 0, 9, 2, alpha.data()).ifail, 4);
}

TEST(D01Patterson, MaxrulAndFailedExpansions) {
    std::vector<double> alpha(390, 0.0);
    // MAXRUL = 1: one evaluation, ACC = 0, N = 1, error 1; the expansion is
    // the constant FUN(c).
    const ar::Out one = ar::run(ar::wiggle, 0, 2, 1e-10, 0, 1, 1, alpha.data());
    EXPECT_EQ(one.ifail, 1);
    EXPECT_EQ(one.n, 1);
    EXPECT_EQ(one.acc, 0.0);
    EXPECT_EQ(alpha[389], 1.25);
    const double f1 = std::exp(1.0) * std::cos(12.0);
    EXPECT_NEAR(alpha[0], f1, 1e-15);
    // IPARM = 2 after it: the expansion's integral with error 1 (99998).
    const ar::Out ind = ar::run(ar::wiggle, 0.5, 1.5, 0, 0, 9, 2, alpha.data());
    EXPECT_EQ(ind.ifail, 1);
    EXPECT_NEAR(ind.ans, f1, 1e-15);
    // MAXRUL 0, 10 and -3 act as 9.
    for (int mr : {0, 10, -3}) {
        const ar::Out o = ar::run(ar::wiggle, 0, 2, 0, 0, mr, 0, alpha.data());
        EXPECT_EQ(o.ifail, 0) << mr;
        EXPECT_LE(o.n, 511);
        const double exact = (std::exp(2.0) * (std::cos(24.0) + 12 * std::sin(24.0)) - 1.0) / 145.0;
        EXPECT_NEAR(o.ans, exact, 1e-13);
    }
    // IPARM = 0 clears the expansion: IPARM = 2 then gives error 3, as does
    // an IPARM = 1 call over a negligible interval.
    ar::run(ar::wiggle, 0, 2, 0, 0, 9, 0, alpha.data());
    EXPECT_EQ(ar::run(ar::wiggle, 0, 1, 0, 0, 9, 2, alpha.data()).ifail, 3);
    ar::run(ar::wiggle, 0, 2, 0, 0, 9, 1, alpha.data());
    const ar::Out z = ar::run(ar::wiggle, 1, 1, 0, 0, 9, 1, alpha.data());
    EXPECT_EQ(z.ifail, 0);
    EXPECT_EQ(z.n, 0);
    EXPECT_EQ(ar::run(ar::wiggle, 0, 1, 0, 0, 9, 2, alpha.data()).ifail, 3);
    // A = B with IPARM = 2: 0 and no check of ALPHA.
    EXPECT_EQ(ar::run(ar::wiggle, 0.3, 0.3, 0, 0, 9, 2, alpha.data()).ifail, 0);
    // IPARM 3 and -1: error 2.
    EXPECT_EQ(ar::run(ar::wiggle, 0, 1, 0, 0, 9, 3, alpha.data()).ifail, 2);
    EXPECT_EQ(ar::run(ar::wiggle, 0, 1, 0, 0, 9, -1, alpha.data()).ifail, 2);
}

TEST(D01Patterson, DamagedCountIsRefused) {
    // A damaged ALPHA(390) must not make IPARM = 2 write or read past the
    // array: any count an IPARM = 1 call cannot store is error 3.
    std::vector<double> alpha(390 + 8, 0.0);
    ar::run(ar::quintic, 0, 1, 1e-12, 0, 9, 1, alpha.data());
    for (double bad : {1e9, 390.25, 385.25, -4.75, 7.25, std::nan("")}) {
        std::vector<double> dam = alpha;
        dam[389] = bad;
        const ar::Out o = ar::run(ar::quintic, 0.2, 0.4, 0, 0, 9, 2, dam.data());
        EXPECT_EQ(o.ifail, 3) << bad;
        for (int i = 390; i < 398; ++i) EXPECT_EQ(dam[i], 0.0);
    }
}

TEST(D01Patterson, Messages) {
    const Message cases[] = {
        {"arf 1 maxrul", [](int* f) { std::vector<double> al(390); double a = 0, b = 2, r = 1e-12, s = 0, acc, ans;
                                      int mr = 10, ip = 0, n; mr = 3;
                                      d01arf_(&a, &b, ar::wiggle, &r, &s, &mr, &ip, &acc, &ans, &n, al.data(), f); },
         1, "D01ARF",
         " ** All MAXRUL rules have been used but the integral has not\n"
         " ** converged to the accuracy requested.\n"
         " ** MAXRUL =                3.\n"},
        {"arf 2", [](int* f) { std::vector<double> al(390); double a = 0, b = 2, r = 1e-12, s = 0, acc, ans;
                               int mr = 9, ip = 5, n;
                               d01arf_(&a, &b, ar::wiggle, &r, &s, &mr, &ip, &acc, &ans, &n, al.data(), f); },
         2, "D01ARF", " ** On entry, IPARM =                5.\n ** Constraint: IPARM = 0, 1 or 2.\n"},
        {"arf 3", [](int* f) { std::vector<double> al(390); double a = 0, b = 2, r = 1e-12, s = 0, acc, ans;
                               int mr = 9, ip = 2, n;
                               d01arf_(&a, &b, ar::wiggle, &r, &s, &mr, &ip, &acc, &ans, &n, al.data(), f); },
         3, "D01ARF",
         " ** The routine was called with IPARM = 2, but a previous call with\n"
         " ** IPARM = 1 has been omitted, or made with zero integration interval.\n"},
    };
    for (const Message& m : cases) {
        SCOPED_TRACE(m.what);
        int ifail = -1;
        const std::string out = capture_stdout([&] { m.call(&ifail); });
        EXPECT_EQ(ifail, m.ifail);
        EXPECT_NE(out.find(m.text), std::string::npos) << out;
        EXPECT_NE(out.find("** ABNORMAL EXIT from QEV Library routine D01ARF"), std::string::npos);
    }
}

TEST(D01RecurrenceRules, CentralAdjustedWeightIsNeverNaN) {
    // Exponential Gauss and Hermite adjusted weights with odd N and C != 0:
    // the central abscissa may come back as exactly 0, where |t|^(C/2) is 0
    // or infinite. The weight is then rmax (C > 0) or 0 (C < 0), never NaN,
    // and the warning is error 6.
    for (int itype : {-2, -4})
        for (double c : {-0.5, 0.5, 2.0})
            for (int n : {1, 3, 5, 9}) {
                const Rule r = bc::run(itype, -1, 1, c, 0, n);
                EXPECT_EQ(r.ifail, 6) << itype << " " << c << " " << n;
                for (int i = 0; i < n; ++i) EXPECT_FALSE(std::isnan(r.w[i])) << itype << " " << c << " " << n;
            }
}
