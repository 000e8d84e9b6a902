// Adaptive quadrature: rules and their evaluation order, the list keeper and
// the epsilon step, hooks, threads, the exit layout, edge cases and messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/d01.h"

namespace {

using qv::testing::capture_stdout;

// ---- recording integrands ----------------------------------------------------

std::vector<double> g_xs;  // abscissae of the f-form recorders, in call order

double rec_exp(const double* x) {
    g_xs.push_back(*x);
    return std::exp(*x);
}
double rec_peak(const double* x) {
    g_xs.push_back(*x);
    return 1.0 / ((*x - 0.3) * (*x - 0.3) + 1e-3) + std::sqrt(*x);
}
double rec_gauss(const double* x) {
    g_xs.push_back(*x);
    return std::exp(-*x * *x);
}
double zero_fn(const double*) { return 0.0; }
double xlog(const double* x) { return std::pow(*x, 0.3) * std::log(*x); }
double inv_third(const double* x) { return 1.0 / std::fabs(*x - 1.0 / 3.0); }
double gauss_pole(const double* x) { return std::exp(-*x * *x) / std::fabs(*x - 0.3); }
double sin1000(const double* x) { return std::sin(1000.0 * *x); }
double rsqrt01(const double* x) { return 1.0 / std::sqrt(std::fabs(*x - 0.1)); }

// Vectorised forms of rec_peak (recording) and of a polynomial.
void vec_peak(const double* x, double* fv, const int* n) {
    for (int i = 0; i < *n; ++i) fv[i] = rec_peak(x + i);
}
std::vector<double> g_last_points;
int g_degree = 0;
void vec_poly(const double* x, double* fv, const int* n) {
    g_last_points.assign(x, x + *n);
    for (int i = 0; i < *n; ++i) fv[i] = std::pow(x[i], g_degree) + 1.0;
}

struct Lists {
    std::vector<double> w;
    std::vector<int> iw;
    int lw, liw;
    explicit Lists(int limit, int extra_w = 0, int extra_iw = 0)
        : w(4 * limit + extra_w, -7.0), iw(limit + extra_iw, -7), lw(4 * limit + extra_w), liw(limit + extra_iw) {}
};

// ---- rules ---------------------------------------------------------------------

TEST(D01Rules, ScalarRulesEvaluateCentreThenGaussThenKronrodPairs) {
    // 21 points: Gauss abscissae from the outermost inwards (first 0.97390...),
    // then the Kronrod-only ones (first 0.99565...). 61 points: Gauss first
    // (0.99689...), then Kronrod-only (0.99948...).
    struct Case {
        void (*rule)(qv_proc, qv_d01_hook, const double*, const double*, double*, double*, double*, double*, int*,
                     double*);
        int points;
        double gauss1, kronrod1;
    };
    const Case cases[] = {{d01ajzn_, 21, 0.9739065285171717, 0.9956571630258081},
                          {d01akzn_, 61, 0.9968934840746495, 0.9994844100504906}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        g_xs.clear();
        const double a = 1.0, b = 4.0, centre = 2.5, h = 1.5;
        double r, e, ra, rs;
        int iu[1];
        double ru[1];
        c.rule(reinterpret_cast<qv_proc>(rec_exp), d01ajf_fh_, &a, &b, &r, &e, &ra, &rs, iu, ru);
        ASSERT_EQ(static_cast<int>(g_xs.size()), c.points);
        const int ng = (c.points - 1) / 2;
        EXPECT_EQ(g_xs[0], centre);
        EXPECT_NEAR(g_xs[1], centre - h * c.gauss1, 1e-15);
        EXPECT_NEAR(g_xs[2], centre + h * c.gauss1, 1e-15);
        EXPECT_NEAR(g_xs[ng + 1], centre - h * c.kronrod1, 1e-15);
        EXPECT_NEAR(g_xs[ng + 2], centre + h * c.kronrod1, 1e-15);
        for (int i = 1; i < c.points; i += 2) {
            EXPECT_EQ(g_xs[i] + g_xs[i + 1], 2 * centre);
        }
        // The Gauss abscissae move inwards, and so do the Kronrod-only ones.
        for (int i = 3; i < c.points; i += 2) {
            if (i != ng + 1) {
                EXPECT_GT(g_xs[i], g_xs[i - 2]);
            }
        }
        EXPECT_NEAR(r, std::exp(4.0) - std::exp(1.0), 1e-13);
        EXPECT_NEAR(ra, r, 1e-13);
    }
}

TEST(D01Rules, VectorisedPointsAndPublishedConstants) {
    // KEY 2 on [-1, 1]: X(10) = -xgk(1), X(11) = 0, X(12) = xgk(1); every pair
    // symmetric about position NG + 1.
    const double a = -1, b = 1;
    double r, e, ra, rs;
    int iu[1], ierr = -1;
    double ru[1];
    const int ng[6] = {7, 10, 15, 20, 25, 30};
    for (int k = 0; k < 6; ++k) {
        const int nk = 2 * ng[k] + 1;
        g_degree = 0;
        d01autn_(reinterpret_cast<qv_proc>(vec_poly), d01auf_fh_, &ng[k], &nk, &a, &b, &r, &e, &ra, &rs, iu, ru, &ierr);
        EXPECT_EQ(ierr, 0);
        ASSERT_EQ(static_cast<int>(g_last_points.size()), nk);
        EXPECT_EQ(g_last_points[ng[k]], 0.0);
        for (int i = 1; i <= ng[k]; ++i) EXPECT_EQ(g_last_points[ng[k] - i], -g_last_points[ng[k] + i]);
        // Position 1 is the left point nearest the centre, NG the one nearest a.
        EXPECT_LT(g_last_points[ng[k] - 1], g_last_points[0]);
        EXPECT_NEAR(r, 4.0, 4e-15) << "the Kronrod weights of a pair sum to 2 (f = 1 + x^0)";
    }
    const int ng2 = 10, nk2 = 21;
    d01autn_(reinterpret_cast<qv_proc>(vec_poly), d01auf_fh_, &ng2, &nk2, &a, &b, &r, &e, &ra, &rs, iu, ru, &ierr);
    EXPECT_EQ(g_last_points[9], -0.9956571630258081);
    EXPECT_EQ(g_last_points[10], 0.0);
    EXPECT_EQ(g_last_points[11], 0.9956571630258081);
    const int ng1 = 7, nk1 = 15;
    d01autn_(reinterpret_cast<qv_proc>(vec_poly), d01auf_fh_, &ng1, &nk1, &a, &b, &r, &e, &ra, &rs, iu, ru, &ierr);
    EXPECT_EQ(g_last_points[6], -0.9914553711208126);
}

// The Kronrod weight of the outermost pair of KEY 1, read back through a
// vectorised integrand that is 1 at those two points only.
void outer_pair(const double* x, double* fv, const int* n) {
    for (int i = 0; i < *n; ++i) fv[i] = (i == 6 || i == 8) ? 0.5 : 0.0;
    (void)x;
}
void centre_only(const double* x, double* fv, const int* n) {
    for (int i = 0; i < *n; ++i) fv[i] = i == *n / 2 ? 1.0 : 0.0;
    (void)x;
}

TEST(D01Rules, PublishedWeights) {
    const double a = -1, b = 1;
    double r, e, ra, rs;
    int iu[1], ierr;
    double ru[1];
    const int ng = 7, nk = 15;
    d01autn_(reinterpret_cast<qv_proc>(outer_pair), d01auf_fh_, &ng, &nk, &a, &b, &r, &e, &ra, &rs, iu, ru, &ierr);
    EXPECT_EQ(r, 0.022935322010529224);
    // The centre alone: K = wgk(8) = 0.20948214108472782, G = wg(4) =
    // 0.4179591836734694; |K - G| is the raw error before scaling.
    d01autn_(reinterpret_cast<qv_proc>(centre_only), d01auf_fh_, &ng, &nk, &a, &b, &r, &e, &ra, &rs, iu, ru, &ierr);
    EXPECT_EQ(r, 0.20948214108472782);
    const double raw = std::fabs(0.20948214108472782 - 0.4179591836734694);
    EXPECT_DOUBLE_EQ(e, rs * std::min(1.0, std::pow(200.0 * raw / rs, 1.5)));
}

TEST(D01Rules, PolynomialsOfGaussDegreeAreAcceptedAtOnce) {
    // d01auf: degree 2NG-1 is exact for both rules of every pair: one call,
    // n = 1, no error.
    const int ng[6] = {7, 10, 15, 20, 25, 30};
    for (int key = 1; key <= 6; ++key) {
        g_degree = 2 * ng[key - 1] - 1;
        Lists l(10);
        const double a = 0.0, b = 1.0, ea = 0.0, er = 1e-10;
        double r, e;
        int ifail = 1;
        d01auf_(vec_poly, &a, &b, &key, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
        EXPECT_EQ(ifail, 0) << key;
        EXPECT_EQ(l.iw[0], 1) << key;
        EXPECT_NEAR(r, 1.0 / (g_degree + 1) + 1.0, 1e-14) << key;
    }
}

TEST(D01Rules, InfiniteRangePairsAndMirrors) {
    // INF = 2 on [0, 1]: x(c) then -x(c) at the centre; then for each pair
    // x(t1), x(t2), -x(t1), -x(t2), the outermost (Kronrod-only) first.
    g_xs.clear();
    const double bound = 5.0, t0 = 0.0, t1 = 1.0;
    const int inf = 2;
    double r, e, ra, rs;
    int iu[1];
    double ru[1];
    d01amzn_(reinterpret_cast<qv_proc>(rec_gauss), d01amf_fh_, &bound, &inf, &t0, &t1, &r, &e, &ra, &rs, iu, ru);
    ASSERT_EQ(g_xs.size(), 30u);
    EXPECT_EQ(g_xs[0], 1.0);
    EXPECT_EQ(g_xs[1], -1.0);
    const double ta = 0.5 - 0.5 * 0.9914553711208126, tb = 0.5 + 0.5 * 0.9914553711208126;
    EXPECT_NEAR(g_xs[2], (1 - ta) / ta, 1e-12);
    EXPECT_NEAR(g_xs[3], (1 - tb) / tb, 1e-15);
    EXPECT_EQ(g_xs[4], -g_xs[2]);
    EXPECT_EQ(g_xs[5], -g_xs[3]);
    // INF = 1 and -1 map to BOUND + (1-t)/t and BOUND - (1-t)/t.
    for (int s : {1, -1}) {
        g_xs.clear();
        d01amzn_(reinterpret_cast<qv_proc>(rec_gauss), d01amf_fh_, &bound, &s, &t0, &t1, &r, &e, &ra, &rs, iu, ru);
        ASSERT_EQ(g_xs.size(), 15u);
        EXPECT_EQ(g_xs[0], bound + s * 1.0);
    }
}

// ---- list keeper and epsilon step --------------------------------------------------

TEST(D01Keeper, LeadingPartStaysInDecreasingOrder) {
    std::mt19937_64 gen(99);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int limit : {5, 12, 40}) {
        std::vector<double> e(limit);
        std::vector<int> ord(limit);
        e[0] = 1.0;
        ord[0] = 1;
        int maxerr = 1, nrmax = 1;
        double ermax = e[0];
        for (int last = 2; last <= limit; ++last) {
            // Bisect maxerr: the half with the larger error keeps its index,
            // the other is appended (as the loops store them).
            const double parent = e[maxerr - 1];
            const double h1 = parent * u(gen), h2 = parent * u(gen);
            e[maxerr - 1] = std::max(h1, h2);
            e[last - 1] = std::min(h1, h2);
            d01ajxn_(&limit, &last, &maxerr, &ermax, e.data(), ord.data(), &nrmax);
            const int j = last > limit / 2 + 2 ? limit + 3 - last : last;
            for (int p = 1; p < std::min(j, last); ++p)
                EXPECT_GE(e[ord[p - 1] - 1], e[ord[p] - 1]) << limit << " " << last;
            EXPECT_EQ(maxerr, ord[nrmax - 1]);
            EXPECT_EQ(ermax, e[maxerr - 1]);
            if (j >= last) {
                // Fully ordered: the largest error is first.
                EXPECT_EQ(ermax, *std::max_element(e.begin(), e.begin() + last));
            }
        }
    }
}

TEST(D01Epsilon, AcceleratesAnAlternatingSeriesAndKeepsFiftyElements) {
    // Partial sums of log 2 = 1 - 1/2 + 1/3 - ...
    double t[52] = {};
    double res3la[3] = {};
    int n = 0, nres = 0;
    double s = 0.0, result = 0.0, abserr = 0.0;
    for (int k = 0; k < 14; ++k) {
        s += (k % 2 ? -1.0 : 1.0) / (k + 1);
        t[n++] = s;
        d01ajyn_(&n, t, &result, &abserr, res3la, &nres);
    }
    EXPECT_EQ(nres, 14);
    EXPECT_NEAR(result, std::log(2.0), 1e-10);
    EXPECT_LE(std::fabs(result - std::log(2.0)), abserr);
    // A table that never settles: its length never passes 50 (50 becomes 49).
    std::mt19937_64 gen(5);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    n = 0;
    nres = 0;
    int longest = 0;
    for (int k = 0; k < 200; ++k) {
        t[n++] = u(gen);
        const int before = n;
        d01ajyn_(&n, t, &result, &abserr, res3la, &nres);
        longest = std::max(longest, before);
        if (before == 50) {
            EXPECT_LE(n, 49);
        }
        ASSERT_LE(n, 49);
    }
    EXPECT_EQ(longest, 50);
}

double step(const double* x) { return *x < 0.4 ? 1.0 : 2.0; }

TEST(D01Epsilon, FloorCoversTheRoundingOfTheResult) {
    // A table that has converged: the error is the floor, 5 units of 2 eps
    // times |result|. (Half a unit of eps could not bound the result's own
    // rounding: the step function below was returned 1 ulp off with an error
    // estimate of a quarter ulp.)
    double t[52] = {1.6, 1.6, 1.6};
    double res3la[3] = {};
    int n = 3, nres = 0;
    double result = 0, abserr = 0;
    d01ajyn_(&n, t, &result, &abserr, res3la, &nres);
    EXPECT_EQ(result, 1.6);
    EXPECT_EQ(abserr, 5.0 * 0x1p-52 * 1.6);
    Lists l(50);
    const double a = 0, b = 1, ea = 0, er = 1e-8;
    double r, e;
    int ifail = 1;
    d01ajf_(step, &a, &b, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_LE(std::fabs(r - 1.6), e);
}

// ---- the hooks -------------------------------------------------------------------------

struct Seen {
    const int* iuser = nullptr;
    const double* ruser = nullptr;
    bool same = true;
};

double a_form_counter(const double* x, int* iuser, double* ruser) {
    auto* seen = reinterpret_cast<Seen*>(
        static_cast<std::uintptr_t>(static_cast<std::uint64_t>(iuser[2]) << 32 | static_cast<std::uint32_t>(iuser[3])));
    if (seen->iuser == nullptr) {
        seen->iuser = iuser;
        seen->ruser = ruser;
    }
    seen->same = seen->same && seen->iuser == iuser && seen->ruser == ruser;
    ++iuser[0];      // persists between calls
    ruser[1] += *x;  // and so does this
    return std::exp(ruser[0] * *x);
}

TEST(D01Hooks, AFormSeesTheCallersArraysEveryCall) {
    Seen seen;
    const auto addr = reinterpret_cast<std::uintptr_t>(&seen);
    int iuser[4] = {0, 0, static_cast<int>(addr >> 32), static_cast<int>(addr & 0xffffffffu)};
    double ruser[2] = {2.0, 0.0};
    Lists l(50);
    const double a = 0, b = 1, ea = 0, er = 1e-12;
    double r, e;
    char eb[200];
    int ierr = -1;
    d01ajfn_(reinterpret_cast<qv_proc>(a_form_counter), d01aja_fh_, &a, &b, &ea, &er, &r, &e, l.w.data(), &l.lw,
             l.iw.data(), &l.liw, iuser, ruser, eb, &ierr, 200);
    EXPECT_EQ(ierr, 0);
    EXPECT_TRUE(seen.same);
    EXPECT_EQ(seen.iuser, iuser);
    EXPECT_EQ(iuser[0], 42 * l.iw[0] - 21);
    EXPECT_GT(ruser[1], 0.0);
    EXPECT_NEAR(r, (std::exp(2.0) - 1.0) / 2.0, 1e-13);
    // The f form's hook calls F(X) alone: its arrays may be anything.
    const double x = 0.25;
    EXPECT_EQ(d01ajf_fh_(reinterpret_cast<qv_proc>(rec_exp), &x, nullptr, nullptr), std::exp(0.25));
    EXPECT_EQ(d01aja_fh_(reinterpret_cast<qv_proc>(a_form_counter), &x, iuser, ruser), std::exp(0.5));
}

// An integrand that writes over its argument: every call has its own copy
// of the abscissa, so the rule is not disturbed.
double scribbler(const double* x) {
    const double v = std::exp(-*x);
    *const_cast<double*>(x) = 1e300;
    return v;
}

TEST(D01Hooks, EveryCallGetsItsOwnAbscissa) {
    Lists l(20);
    const double a = 0, b = 1, ea = 0, er = 1e-12;
    double r, e;
    int ifail = 1;
    d01ajf_(scribbler, &a, &b, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_NEAR(r, 1.0 - std::exp(-1.0), 1e-15);
    const int inf = 1;
    d01amf_(scribbler, &b, &inf, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_NEAR(r, std::exp(-1.0), 1e-12);
}

TEST(D01Hooks, TraceSwitchChangesNoCall) {
    auto calls = [](bool traced) {
        g_xs.clear();
        Lists l(30);
        const double a = 0, b = 1, ea = 0, er = 1e-11;
        double r, e;
        int ifail = 1;
        auto run = [&] { d01ajf_(rec_peak, &a, &b, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail); };
        if (traced) {
            qv::testing::TraceOn on;
            const std::string out = capture_stdout(run);
            EXPECT_NE(out.find("D01AJFT"), std::string::npos);
            EXPECT_EQ(out.find("F("), std::string::npos) << "procedures are never logged";
            EXPECT_NE(out.find("IUSER"), std::string::npos);
            EXPECT_NE(out.find("Extent is zero in dimension"), std::string::npos);
        } else {
            run();
        }
        return g_xs;
    };
    const std::vector<double> plain = calls(false);
    EXPECT_GT(plain.size(), 21u);
    EXPECT_EQ(calls(true), plain);
}

// ---- consistency between routines ------------------------------------------------------

TEST(D01Consistency, VectorisedFormsTakeTheSamePoints) {
    // d01atf evaluates where d01ajf does (as sets per rule application) and
    // agrees to rounding; d01auf with KEY 6 subdivides as d01akf does.
    auto sorted = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const double a = 0, b = 1, ea = 0, er = 1e-12;
    double r1, e1, r2, e2;
    {
        Lists l1(60), l2(60);
        int ifail = 1;
        g_xs.clear();
        d01ajf_(rec_peak, &a, &b, &ea, &er, &r1, &e1, l1.w.data(), &l1.lw, l1.iw.data(), &l1.liw, &ifail);
        const auto scalar = g_xs;
        g_xs.clear();
        int ifail2 = 1;
        d01atf_(vec_peak, &a, &b, &ea, &er, &r2, &e2, l2.w.data(), &l2.lw, l2.iw.data(), &l2.liw, &ifail2);
        EXPECT_EQ(ifail, ifail2);
        EXPECT_EQ(l1.iw[0], l2.iw[0]);
        ASSERT_EQ(scalar.size(), g_xs.size());
        EXPECT_EQ(static_cast<int>(g_xs.size()), 42 * l1.iw[0] - 21);
        for (std::size_t k = 0; k < scalar.size(); k += 21) {
            std::vector<double> s1(scalar.begin() + k, scalar.begin() + k + 21),
                s2(g_xs.begin() + k, g_xs.begin() + k + 21);
            EXPECT_EQ(sorted(s1), sorted(s2)) << k;
        }
        EXPECT_NEAR(r1, r2, 4e-15 * std::fabs(r1));
        EXPECT_NEAR(e1, e2, 1e-6 * e1 + 1e-300);
        EXPECT_EQ(std::vector<double>(l1.w.begin(), l1.w.begin() + l1.iw[0]),
                  std::vector<double>(l2.w.begin(), l2.w.begin() + l2.iw[0]));
    }
    {
        Lists l1(60), l2(60);
        int ifail = 1, ifail2 = 1;
        const int key = 6;
        g_xs.clear();
        d01akf_(rec_peak, &a, &b, &ea, &er, &r1, &e1, l1.w.data(), &l1.lw, l1.iw.data(), &l1.liw, &ifail);
        const std::size_t scalar_calls = g_xs.size();
        g_xs.clear();
        d01auf_(vec_peak, &a, &b, &key, &ea, &er, &r2, &e2, l2.w.data(), &l2.lw, l2.iw.data(), &l2.liw, &ifail2);
        EXPECT_EQ(ifail, ifail2);
        EXPECT_EQ(l1.iw[0], l2.iw[0]);
        EXPECT_EQ(scalar_calls, g_xs.size());
        EXPECT_EQ(static_cast<int>(g_xs.size()), 61 * (2 * (l1.iw[0] - 1) + 1));
        EXPECT_NEAR(r1, r2, 4e-15 * std::fabs(r1));
        EXPECT_EQ(std::vector<double>(l1.w.begin(), l1.w.begin() + l1.iw[0]),
                  std::vector<double>(l2.w.begin(), l2.w.begin() + l2.iw[0]));
    }
}

TEST(D01Consistency, SixtyOneAndChosenRulesMeetTheirReferences) {
    // x cos 60x on [0, 2] and the peak on [0, 1] for every key.
    struct Case {
        qv_d01_fun f;
        void (*v)(const double*, double*, const int*);
        double b, value;
    };
    const double peak = std::atan(0.7 / std::sqrt(1e-3)) / std::sqrt(1e-3) +
                        std::atan(0.3 / std::sqrt(1e-3)) / std::sqrt(1e-3) + 2.0 / 3.0;
    const Case c{rec_peak, vec_peak, 1.0, peak};
    const double a = 0, ea = 0, er = 1e-11;
    double r, e;
    Lists l(100);
    int ifail = 1;
    d01akf_(c.f, &a, &c.b, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_LE(std::fabs(r - c.value), e);
    for (int key = 1; key <= 6; ++key) {
        ifail = 1;
        d01auf_(c.v, &a, &c.b, &key, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
        EXPECT_EQ(ifail, 0) << key;
        EXPECT_LE(std::fabs(r - c.value), e) << key;
    }
}

// ---- threads ----------------------------------------------------------------------------

double scaled_gauss(const double* x, int* iuser, double* ruser) {
    ++iuser[0];
    return std::exp(-ruser[0] * *x * *x) * std::pow(std::fabs(*x) + 1e-3, -0.25);
}

struct Result {
    double r, e;
    int ierr, n, calls;
    bool operator==(const Result&) const = default;
};

Result one_call(int which, double scale) {
    int iuser[1] = {0};
    double ruser[1] = {scale};
    Lists l(200);
    char eb[200];
    Result out{};
    const double ea = 0, er = 1e-12;
    if (which == 0) {
        const double a = -1, b = 2;
        d01ajfn_(reinterpret_cast<qv_proc>(scaled_gauss), d01aja_fh_, &a, &b, &ea, &er, &out.r, &out.e, l.w.data(),
                 &l.lw, l.iw.data(), &l.liw, iuser, ruser, eb, &out.ierr, 200);
    } else {
        const double bound = 0;
        const int inf = 2;
        d01amfn_(reinterpret_cast<qv_proc>(scaled_gauss), d01ama_fh_, &bound, &inf, &ea, &er, &out.r, &out.e,
                 l.w.data(), &l.lw, l.iw.data(), &l.liw, iuser, ruser, eb, &out.ierr, 200);
    }
    out.n = l.iw[0];
    out.calls = iuser[0];
    return out;
}

TEST(D01Threads, EnginesOnEightThreadsGiveTheSerialResults) {
    std::vector<Result> serial;
    for (int t = 0; t < 8; ++t) serial.push_back(one_call(t % 2, 0.5 + t));
    std::vector<Result> par(8);
    for (int round = 0; round < 3; ++round) {
        std::vector<std::thread> th;
        for (int t = 0; t < 8; ++t) th.emplace_back([&, t] { par[t] = one_call(t % 2, 0.5 + t); });
        for (auto& x : th) x.join();
        for (int t = 0; t < 8; ++t) EXPECT_EQ(par[t], serial[t]) << t;
    }
}

// ---- exit layout --------------------------------------------------------------------------

TEST(D01Exit, CompactedSortedZeroedAndRanked) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const double a = reversed ? 1.0 : 0.0, b = reversed ? 0.0 : 1.0, ea = 0, er = 1e-13;
        double r, e;
        Lists l(30, 5, 3);  // LIMIT = min((120+5)/4, 33) = 31
        int ifail = 1;
        d01akf_(rec_peak, &a, &b, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
        ASSERT_EQ(ifail, 0);
        const int n = l.iw[0];
        ASSERT_GT(n, 2);
        double sum = 0, esum = 0;
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                EXPECT_LT(l.w[i - 1], l.w[i]);
            }
            EXPECT_EQ(reversed, l.w[i] > l.w[n + i]) << "first ends beyond second ends when A > B";
            esum += l.w[2 * n + i];
            sum += l.w[3 * n + i];
        }
        for (int i = 4 * n; i < l.lw; ++i) EXPECT_EQ(l.w[i], 0.0);
        EXPECT_NEAR(sum, r, 1e-13 * std::fabs(r));
        EXPECT_NEAR(esum, e, 1e-3 * e) << "the running error sum, up to its rounding";
        EXPECT_EQ(reversed, r < 0);
        // IW(2..n) hold a permutation (the ranks).
        std::vector<int> ranks(l.iw.begin() + 1, l.iw.begin() + n);
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(std::adjacent_find(ranks.begin(), ranks.end()), ranks.end());
        EXPECT_GE(ranks.front(), 1);
        EXPECT_LE(ranks.back(), n);
    }
}

TEST(D01Exit, EqualLimitsAndZeroIntegrands) {
    const double a = 0.5, ea = 0, er = 1e-10;
    double r = 9, e = 9;
    {
        Lists l(5);
        int ifail = 1;
        d01ajf_(rec_exp, &a, &a, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(r, 0.0);
        EXPECT_EQ(e, 0.0);
        EXPECT_EQ(l.iw[0], 1);
        EXPECT_EQ(std::vector<double>(l.w.begin(), l.w.begin() + 6), (std::vector<double>{0.5, 0.5, 0, 0, 0, 0}));
    }
    {
        // d01auf: one call with all points equal to A.
        Lists l(5);
        int ifail = 1;
        const int key = 3;
        g_degree = 1;
        d01auf_(vec_poly, &a, &a, &key, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(r, 0.0);
        EXPECT_EQ(l.iw[0], 1);
        EXPECT_EQ(g_last_points, std::vector<double>(31, 0.5));
    }
    {
        // d01amf of zero: one rule application, the subdivision (0, 1) in t.
        Lists l(5);
        int ifail = 1;
        const int inf = 2;
        d01amf_(zero_fn, &a, &inf, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(r, 0.0);
        EXPECT_EQ(e, 0.0);
        EXPECT_EQ(l.iw[0], 1);
        EXPECT_EQ(l.w[0], 0.0);
        EXPECT_EQ(l.w[1], 1.0);
    }
}

TEST(D01Exit, ArgumentErrorsTouchNothing) {
    Lists l(5);
    const double a = 0, b = 1, ea = 0, er = 1e-10;
    double r = 7, e = 7;
    int ifail = 1;
    const int lw = 3, liw = 0;
    d01ajf_(rec_exp, &a, &b, &ea, &er, &r, &e, l.w.data(), &lw, l.iw.data(), &liw, &ifail);
    EXPECT_EQ(ifail, 6);
    EXPECT_EQ(r, 7.0);
    EXPECT_TRUE(std::all_of(l.w.begin(), l.w.end(), [](double v) { return v == -7.0; }));
    EXPECT_TRUE(std::all_of(l.iw.begin(), l.iw.end(), [](int v) { return v == -7; }));
}

// ---- behaviour at the edges -----------------------------------------------------------

TEST(D01Edges, CapacityReachedInAPassWhoseExtrapolationConverges) {
    // x^0.3 log x to 1e-10 needs 8 subintervals; with LIMIT = 8 the last pass
    // reaches the capacity and its extrapolation meets the tolerance: error 0.
    // LIMIT = 7 misses it: error 1.
    for (int limit : {7, 8}) {
        Lists l(limit);
        const double a = 0, b = 1, ea = 0, er = 1e-10;
        double r, e;
        int ifail = 1;
        d01ajf_(xlog, &a, &b, &ea, &er, &r, &e, l.w.data(), &l.lw, l.iw.data(), &l.liw, &ifail);
        EXPECT_EQ(ifail, limit == 8 ? 0 : 1) << limit;
        EXPECT_EQ(l.iw[0], limit);
        if (limit == 8) {
            EXPECT_LE(std::fabs(r + 0.591715976331360946745562130177514792899), e);
        }
    }
}

TEST(D01Edges, BreakPointsAtTheEndsAndOrientation) {
    // A break point equal to A gives a first piece of length 0; A > B runs
    // the pieces upwards and signs the result.
    const double pts[2] = {0.1, 0.0};
    const int npts = 2;
    const double ea = 0, er = 1e-10;
    const double value = 2.0 * std::sqrt(0.1) + 2.0 * std::sqrt(0.9);
    for (bool reversed : {false, true}) {
        const double a = reversed ? 1.0 : 0.0, b = reversed ? 0.0 : 1.0;
        double r, e;
        const int lw = 4 * 30 + 8, liw = 2 * 30 + 4;
        std::vector<double> w(lw);
        std::vector<int> iw(liw);
        int ifail = 1;
        d01alf_(rsqrt01, &a, &b, &npts, pts, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_LE(std::fabs(r - (reversed ? -value : value)), e);
        const int n = iw[0];
        EXPECT_EQ(w[0], 0.0);
        EXPECT_EQ(w[n], 0.0) << "the piece [0, 0] comes first";
        for (int i = 0; i < n; ++i) EXPECT_LE(w[i], w[n + i]);
    }
}

TEST(D01Edges, BreakPointCapacityOfThePiecesIsReportedAsReached) {
    // LIMIT = NPTS + 1: no piece can be bisected and the tolerance is missed.
    // The loop would end with error 0; it reports error 1 with the sums.
    const double pts[2] = {0.5, 0.25};
    const int npts = 2, lw = 20, liw = 10;  // P = 4, LIMIT = min(12/4, 6/2) = 3
    const double a = 0, b = 1, ea = 0, er = 1e-12;
    double r, e;
    std::vector<double> w(lw);
    std::vector<int> iw(liw);
    int ifail = 1;
    d01alf_(rsqrt01, &a, &b, &npts, pts, &ea, &er, &r, &e, w.data(), &lw, iw.data(), &liw, &ifail);
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(iw[0], 3);
    EXPECT_EQ(r, w[9] + w[10] + w[11]);
    EXPECT_EQ(e, w[6] + w[7] + w[8]);
    EXPECT_EQ(std::vector<double>(w.begin(), w.begin() + 3), (std::vector<double>{0, 0.25, 0.5}));
}

// ---- messages ---------------------------------------------------------------------------

struct Message {
    const char* what;
    std::function<void(int*)> call;
    int ifail;
    const char* text;
};

std::vector<double> g_w(4000);
std::vector<int> g_iw(2000);

void ajf(qv_d01_fun f, double a, double b, double ea, double er, int lw, int liw, int* ifail) {
    double r, e;
    d01ajf_(f, &a, &b, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, ifail);
}

TEST(D01Messages, EveryRoutinesTable) {
    const double pts3[2] = {0.1, 1.5};
    const Message cases[] = {
        {"ajf 1", [](int* f) { ajf(sin1000, 0, 1, 0, 1e-10, 4, 1, f); }, 1,
         " ** The maximum number of subdivisions (LIMIT) has been reached:\n"
         " ** LIMIT =                1, LW =                4 and LIW =                1.\n"},
        {"ajf 1 LW 7", [](int* f) { ajf(sin1000, 0, 1, 0, 1e-10, 7, 9, f); }, 1,
         " ** LIMIT =                1, LW =                7 and LIW =                9.\n"},
        {"ajf 2 signed", [](int* f) { ajf(rec_exp, 0, 1, -1e-20, -1e-17, 40, 10, f); }, 2,
         " ** Round-off error prevents the requested tolerance from being achieved:\n"
         " ** EPSABS = -0.1D-19 and EPSREL = -0.1D-16.\n"},
        {"ajf 3", [](int* f) { ajf(inv_third, 0, 1, 0, 1e-10, 800, 200, f); }, 3,
         " ** Extremely bad integrand behaviour occurs around the sub-interval\n"
         " ** (  0.3333333D+00 ,   0.3333333D+00 ).\n"},
        {"ajf 4", [](int* f) { ajf(xlog, 0, 1, 0, 0, 400, 100, f); }, 4,
         " ** Round-off error is detected in the extrapolation table.\n"},
        {"ajf 6 LW", [](int* f) { ajf(rec_exp, 0, 1, 0, 1e-10, 3, 0, f); }, 6,
         " ** On entry, LW =                3.\n ** Constraint: LW >= 4.\n"},
        {"ajf 6 LIW", [](int* f) { ajf(rec_exp, 0, 1, 0, 1e-10, 4, 0, f); }, 6,
         " ** On entry, LIW =                0.\n ** Constraint: LIW >= 1.\n"},
        {"akf 3",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e;
             int lw = 4000, liw = 1000;
             d01akf_(inv_third, &a, &b, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         3, " ** (  0.3333333D+00,   0.3333333D+00).\n"},
        {"akf 4",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e;
             int lw = 4, liw = 0;
             d01akf_(rec_exp, &a, &b, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         4, " ** On entry, LIW =                0.\n ** Constraint: LIW >= 1.\n"},
        {"alf 6 outside",
         [&](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r = 5, e = 5;
             int npts = 2, lw = 40, liw = 20;
             d01alf_(rsqrt01, &a, &b, &npts, pts3, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
             EXPECT_EQ(r, 0.0);
             EXPECT_EQ(e, 0.0);
         },
         6,
         " ** On entry, break points are specified outside (A,B):\n"
         " ** A =   0.00000D+00 and B =   0.10000D+01.\n"},
        {"alf 6 npts",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e, p = 0;
             int npts = -1, lw = 40, liw = 20;
             d01alf_(rsqrt01, &a, &b, &npts, &p, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         6, " ** On entry, NPTS =               -1.\n ** Constraint: NPTS >= 0.\n"},
        {"alf 6 limit",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e, p[2] = {0.2, 0.4};
             int npts = 2, lw = 12, liw = 6;
             d01alf_(rsqrt01, &a, &b, &npts, p, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         6, " ** On entry, LIMIT =                1 and NPTS =                2.\n ** Constraint: LIMIT > NPTS.\n"},
        {"alf 7 LW",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e, p[2] = {0.2, 0.4};
             int npts = 2, lw = 11, liw = 20;
             d01alf_(rsqrt01, &a, &b, &npts, p, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         7,
         " ** On entry, LW is too small.\n ** LW =               11.\n"
         " ** Minimum possible dimension:              12.\n"},
        {"alf 7 LIW",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e, p[2] = {0.2, 0.4};
             int npts = 2, lw = 12, liw = 5;
             d01alf_(rsqrt01, &a, &b, &npts, p, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         7,
         " ** On entry, LIW is too small.\n ** LIW =                5.\n"
         " ** Minimum possible dimension:               6.\n"},
        {"alf 1",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-12, r, e, p[2] = {0.5, 0.25};
             int npts = 2, lw = 20, liw = 10;
             d01alf_(rsqrt01, &a, &b, &npts, p, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         1,
         " ** The maximum number of subdivisions (LIMIT) has been reached:\n"
         " ** LIMIT =                3 LW =               20\n"
         " ** LIW =               10 NPTS =                2.\n"},
        {"amf 3 four ends",
         [](int* f) {
             double bound = 0, ea = 0, er = 1e-10, r, e;
             int inf = 2, lw = 4000, liw = 1000;
             d01amf_(gauss_pole, &bound, &inf, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         3,
         " ** Extremely bad integrand behaviour occurs around one of the sub-intervals\n"
         " ** (  0.3000000D+00,  0.3000000D+00) or ( -0.3000000D+00, -0.3000000D+00).\n"},
        {"amf 3 two ends",
         [](int* f) {
             double bound = 1, ea = 0, er = 1e-10, r, e;
             int inf = -1, lw = 4000, liw = 1000;
             d01amf_(gauss_pole, &bound, &inf, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         3,
         " ** Extremely bad integrand behaviour occurs around the sub-interval\n"
         " ** (  0.3000000D+00,  0.3000000D+00).\n"},
        {"amf 6 INF 0",
         [](int* f) {
             double bound = 0, ea = 0, er = 1e-10, r, e;
             int inf = 0, lw = 4, liw = 1;
             d01amf_(zero_fn, &bound, &inf, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         6, " ** On entry, INF =                0.\n ** Constraint: INF = -1, 1 or 2.\n"},
        {"amf 6 INF 3 after LW",
         [](int* f) {
             double bound = 0, ea = 0, er = 1e-10, r, e;
             int inf = 3, lw = 3, liw = 1;
             d01amf_(zero_fn, &bound, &inf, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         6, " ** On entry, LW =                3.\n ** Constraint: LW >= 4.\n"},
        {"auf 4",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e;
             int key = 7, lw = 40, liw = 10;
             d01auf_(vec_peak, &a, &b, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         4, " ** On entry, KEY =                7.\n ** Constraint: KEY >= 1 and KEY <= 6.\n"},
        {"auf 5 before KEY",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e;
             int key = 0, lw = 3, liw = 10;
             d01auf_(vec_peak, &a, &b, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         5, " ** On entry, LW =                3.\n ** Constraint: LW >= 4.\n"},
        {"auf 1",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-13, r, e;
             int key = 1, lw = 4, liw = 10;
             d01auf_(vec_peak, &a, &b, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         1, " ** LIMIT =                1, LW =                4 and LIW =               10.\n"},
        {"atf 6",
         [](int* f) {
             double a = 0, b = 1, ea = 0, er = 1e-10, r, e;
             int lw = 3, liw = 0;
             d01atf_(vec_peak, &a, &b, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         6, " ** On entry, LW =                3.\n ** Constraint: LW >= 4.\n"},
    };
    for (const Message& m : cases) {
        SCOPED_TRACE(m.what);
        int ifail = -1;
        const std::string out = capture_stdout([&] { m.call(&ifail); });
        EXPECT_EQ(ifail, m.ifail);
        EXPECT_NE(out.find(m.text), std::string::npos) << out;
        EXPECT_NE(out.find("** ABNORMAL EXIT from QEV Library routine D01A"), std::string::npos) << out;
        // IFAIL = 1 on entry: silent.
        ifail = 1;
        EXPECT_EQ(capture_stdout([&] { m.call(&ifail); }), "");
        EXPECT_EQ(ifail, m.ifail);
    }
}

TEST(D01Messages, HardFailureStops) {
    auto call = [] {
        dup2(2, 1);
        int ifail = 0;
        ajf(sin1000, 0, 1, 0, 1e-10, 4, 1, &ifail);
    };
    EXPECT_EXIT(call(), ::testing::ExitedWithCode(0),
                "LIMIT =                1, LW =                4 and LIW =                1\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine D01AJF: IFAIL =     1\n"
                " \\*\\* QEV hard failure - execution terminated");
}

}  // namespace
