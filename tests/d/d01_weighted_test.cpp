// Weighted adaptive quadrature: the Chebyshev coefficients, the weighted
// 15-point rule, the oscillatory moments, the four families against SciPy's
// QUADPACK runs and 40-digit references, closed forms, the edge cases and
// the messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/d01.h"
#include "qorvex/frame.h"

namespace {

using qv::testing::capture_stdout;

const double kPi = 3.141592653589793;

// The integrands of the reference runs (tests/data/gen_d01_weighted.py
// defines the same ones with the same operations).
double integrand(int id, double x) {
    switch (id) {
    case 0: return std::exp(-x);
    case 1: return std::sqrt(x);
    case 2: return 1.0 / (1.0 + x * x);
    case 3: return x * std::exp(-x);
    case 4: return std::exp(x);
    case 5: return 1.0;
    case 6: return 1.0 / (5.0 * x * x * x + 6.0);
    case 7: return 1.0 / (1.0 + x);
    default: return 0.0;
    }
}

// The a form: IUSER(1) names the integrand, IUSER(2) counts the calls.
double by_id(const double* x, int* iuser, double* /*ruser*/) {
    ++iuser[1];
    return integrand(iuser[0], *x);
}
const qv_proc kById = reinterpret_cast<qv_proc>(by_id);

struct Row {
    int kind, fid;
    double a, b, p1, p2;
    int key, limit;
    double epsabs, epsrel, result, abserr;
    int neval, ier, last;
    double ref;
};

const Row kRows[] = {
#include "data/d01_weighted.inc"
};

struct Outcome {
    double result = 0, abserr = 0;
    int ierr = -1;
    int calls = 0;
    int n = 0;  // subintervals (cycles for the Fourier integrals)
    std::vector<double> w;
    std::vector<int> iw;
};

Outcome run_row(const Row& r) {
    Outcome out;
    int iuser[2] = {r.fid, 0};
    double ruser[1] = {0};
    char eb[200];
    if (r.kind == 1) {
        const int lw = 200, liw = 100, limlst = r.limit;
        out.w.assign(lw, -1.0);
        out.iw.assign(liw, -1);
        std::vector<double> erlst(limlst), rslst(limlst);
        std::vector<int> ierlst(limlst);
        int lst = 0;
        d01asfn_(kById, d01aja_fh_, &r.a, &r.p1, &r.key, &r.epsabs, &out.result, &out.abserr, &limlst, &lst,
                 erlst.data(), rslst.data(), ierlst.data(), out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb,
                 &out.ierr, 200);
        out.n = lst;
    } else {
        const int liw_per = r.kind == 0 ? 2 : 1;
        const int lw = 4 * r.limit, liw = liw_per * r.limit;
        out.w.assign(lw, -1.0);
        out.iw.assign(liw, -1);
        if (r.kind == 0) {
            d01anfn_(kById, d01aja_fh_, &r.a, &r.b, &r.p1, &r.key, &r.epsabs, &r.epsrel, &out.result, &out.abserr,
                     out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
        } else if (r.kind == 2) {
            d01apfn_(kById, d01aja_fh_, &r.a, &r.b, &r.p1, &r.p2, &r.key, &r.epsabs, &r.epsrel, &out.result,
                     &out.abserr, out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
        } else {
            d01aqfn_(kById, d01aja_fh_, &r.a, &r.b, &r.p1, &r.epsabs, &r.epsrel, &out.result, &out.abserr,
                     out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
        }
        out.n = out.iw[0];
    }
    out.calls = iuser[1];
    return out;
}

// SciPy numbers the Fourier-integral failures its own way: capacity of
// cycles 1, extrapolation 4, a failed cycle 7.
int expected_code(const Row& r) {
    if (r.kind != 1) return r.ier;
    switch (r.ier) {
    case 1: return 8;
    case 4: return 9;
    default: return r.ier;
    }
}

// Rows whose subdivision differs from SciPy's run. Row 3: the 25-point
// rule of the oscillatory family estimates its error from the moduli of the
// coefficient differences term by term, not from |R24 - R12|: one more
// bisection. Rows 10 and 15: eps is 2^-53 here and 2^-52 there, so the
// epsilon table's agreement test is stricter and one more cycle is taken.
// Rows 19, 23 and 27: SciPy's end-point rule sums the degree-24 series of
// the logarithmic moments wrongly (each term replaces the running sum of the
// first 13), so its result and error differ; ours meet the 40-digit values.
bool own_path(int row) { return row == 3 || row == 10 || row == 15 || row == 19 || row == 23 || row == 27; }
// Row 8 (|OMEGA| |B - A| = 1e7, levels beyond 20 sharing the last row of the
// moment table): same subdivision and evaluations, but SciPy's result is off
// by 2e-3 relative, far beyond its error estimate; ours meets the 40-digit
// value.
bool own_result(int row) { return row == 8; }

TEST(D01Weighted, ReferenceRunsAndFortyDigits) {
    int k = 0;
    for (const Row& r : kRows) {
        const int row = k++;
        SCOPED_TRACE("row " + std::to_string(row) + " kind " + std::to_string(r.kind) + " integrand " +
                     std::to_string(r.fid));
        const Outcome got = run_row(r);
        EXPECT_EQ(got.ierr, expected_code(r));
        if (got.ierr == 0) {
            EXPECT_LE(std::fabs(got.result - r.ref), got.abserr) << got.result << " vs " << r.ref;
        }
        if (own_path(row)) continue;
        EXPECT_EQ(got.n, std::max(r.last, 1));
        EXPECT_EQ(got.calls, r.neval);
        if (own_result(row)) continue;
        EXPECT_LE(qv::testing::ulps(got.result, r.result), 64u) << got.result << " vs " << r.result;
    }
}


// ---- the shared pieces ---------------------------------------------------------------

// The 25 samples of phi at the Chebyshev points of [-1, 1], end values halved.
std::vector<double> samples(double (*phi)(double, int), int n) {
    std::vector<double> f(25);
    f[0] = 0.5 * phi(1.0, n);
    f[12] = phi(0.0, n);
    f[24] = 0.5 * phi(-1.0, n);
    for (int k = 1; k <= 11; ++k) {
        const double x = std::cos(k * kPi / 24.0);
        f[k] = phi(x, n);
        f[24 - k] = phi(-x, n);
    }
    return f;
}
double cheb_t(double t, int n) { return std::cos(n * std::acos(std::max(-1.0, std::min(1.0, t)))); }
double constant(double, int) { return 2.5; }

std::vector<double> cosines() {
    std::vector<double> x(11);
    for (int k = 1; k <= 11; ++k) x[k - 1] = std::cos(k * kPi / 24.0);
    return x;
}

TEST(D01WeightedRules, ChebyshevCoefficientsOfTn) {
    // T_n gives C24(n+1) = 1; C12 has T_n for n <= 12 and its alias
    // T_(24-n) above, so the difference of the degrees shows the high part.
    const std::vector<double> x = cosines();
    for (int n = 0; n <= 24; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        std::vector<double> f = samples(cheb_t, n);
        double c12[13], c24[25];
        d01anxn_(x.data(), f.data(), c12, c24);
        for (int j = 0; j < 25; ++j) EXPECT_NEAR(c24[j], j == n ? 1.0 : 0.0, 1e-14) << "C24(" << j + 1 << ")";
        const int alias = n <= 12 ? n : 24 - n;
        for (int j = 0; j < 13; ++j) EXPECT_NEAR(c12[j], j == alias ? 1.0 : 0.0, 1e-14) << "C12(" << j + 1 << ")";
    }
    std::vector<double> f = samples(constant, 0);
    double c12[13], c24[25];
    d01anxn_(x.data(), f.data(), c12, c24);
    for (int j = 0; j < 25; ++j) EXPECT_NEAR(c24[j], j == 0 ? 2.5 : 0.0, 4e-16);
    for (int j = 0; j < 13; ++j) EXPECT_NEAR(c12[j], j == 0 ? 2.5 : 0.0, 4e-16);
}

// The order of integrand and weight calls: ('g', x) and ('w', x).
std::vector<std::pair<char, double>> g_events;
double rec_g(const double* x, int*, double*) {
    g_events.push_back({'g', *x});
    return std::exp(*x);
}
double rec_w(const double* x, const double*, const double*, const double*, const double*, const int*) {
    g_events.push_back({'w', *x});
    return 1.0 + *x * *x;
}

TEST(D01WeightedRules, WeightedRuleOrderAndSymmetry) {
    const qv_proc g = reinterpret_cast<qv_proc>(rec_g);
    const double p = 0;
    const int kind = 0;
    int iu[1];
    double ru[1];
    double xl = 0.25, xr = 1.75, r, e, ra, rs;
    g_events.clear();
    d01apzn_(g, d01aja_fh_, rec_w, &p, &p, &p, &p, &kind, &xl, &xr, &r, &e, &ra, &rs, iu, ru);
    ASSERT_EQ(g_events.size(), 30u);
    // G, then the weight at the same point; the centre, then c - hx before
    // c + hx, Gauss abscissae from the outermost inwards, then Kronrod-only.
    std::vector<double> dist;
    for (size_t i = 0; i < 30; i += 2) {
        EXPECT_EQ(g_events[i].first, 'g');
        EXPECT_EQ(g_events[i + 1].first, 'w');
        EXPECT_EQ(g_events[i].second, g_events[i + 1].second);
        dist.push_back(g_events[i].second - 1.0);
    }
    EXPECT_EQ(dist[0], 0.0);
    for (int j = 1; j < 15; j += 2) {
        EXPECT_LT(dist[j], 0.0);
        EXPECT_NEAR(dist[j], -dist[j + 1], 1e-15);
    }
    EXPECT_GT(-dist[1], -dist[3]);  // Gauss, outermost first
    EXPECT_GT(-dist[3], -dist[5]);
    EXPECT_GT(-dist[7], -dist[1]);  // the outermost Kronrod-only node lies beyond
    EXPECT_GT(-dist[7], -dist[9]);
    EXPECT_GT(-dist[11], -dist[13]);
    // Exact for exp(x)(1 + x^2) to rounding.
    const double exact = std::exp(xr) * (xr * xr - 2 * xr + 3) - std::exp(xl) * (xl * xl - 2 * xl + 3);
    EXPECT_NEAR(r, exact, 1e-14 * exact);
    // Reversed: the negative with the same error; a point interval: 0.
    double r2, e2;
    d01apzn_(g, d01aja_fh_, rec_w, &p, &p, &p, &p, &kind, &xr, &xl, &r2, &e2, &ra, &rs, iu, ru);
    EXPECT_EQ(r2, -r);
    EXPECT_EQ(e2, e);
    d01apzn_(g, d01aja_fh_, rec_w, &p, &p, &p, &p, &kind, &xl, &xl, &r2, &e2, &ra, &rs, iu, ru);
    EXPECT_EQ(r2, 0.0);
    EXPECT_EQ(e2, 0.0);
}

TEST(D01WeightedRules, TwentyFivePointOrderAndCounts) {
    // The principal-value rule near C samples c + h, c, c - h, then
    // c + h x_k and c - h x_k; far from C it uses 15 points.
    const qv_proc g = reinterpret_cast<qv_proc>(rec_g);
    int iu[1], krul = 1, neval = 0;
    double ru[1], r, e;
    const double xl = -1, xr = 3, c = 0.5;
    g_events.clear();
    d01aqyn_(g, d01aja_fh_, &xl, &xr, &c, &r, &e, &krul, &neval, iu, ru);
    ASSERT_EQ(g_events.size(), 25u);
    EXPECT_EQ(neval, 25);
    EXPECT_EQ(krul, 1);
    EXPECT_EQ(g_events[0].second, 3.0);
    EXPECT_EQ(g_events[1].second, 1.0);
    EXPECT_EQ(g_events[2].second, -1.0);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_NEAR(g_events[2 * k + 1].second, 1.0 + 2.0 * std::cos(k * kPi / 24), 1e-15);
        EXPECT_NEAR(g_events[2 * k + 2].second, 1.0 - 2.0 * std::cos(k * kPi / 24), 1e-15);
    }
    const double far = 10.0;
    g_events.clear();
    d01aqyn_(g, d01aja_fh_, &xl, &xr, &far, &r, &e, &krul, &neval, iu, ru);
    EXPECT_EQ(g_events.size(), 15u);
    EXPECT_EQ(neval, 15);
    EXPECT_EQ(krul, 0);  // lowered: the estimate is not the deviation sum
}

TEST(D01WeightedRules, WeightFunctions) {
    const double x = 0.7, om = 3.0, a = 0.2, b = 1.5, al = -0.5, be = 0.3, c = 2.0, z = 0;
    struct {
        int key;
        double want;
    } const osc[] = {{1, std::cos(om * x)}, {2, std::sin(om * x)}, {3, 0.0}, {0, 0.0}};
    for (const auto& k : osc) EXPECT_EQ(d01anyn_(&x, &om, &z, &z, &z, &k.key), k.want);
    const double base = std::pow(x - a, al) * std::pow(b - x, be);
    const double want[] = {base, base, base * std::log(x - a), base * std::log(b - x),
                           base * std::log(x - a) * std::log(b - x), base};
    for (int key = 0; key <= 5; ++key) EXPECT_EQ(d01apyn_(&x, &a, &b, &al, &be, &key), want[key]) << key;
    const int k0 = 0;
    EXPECT_EQ(d01aqzn_(&x, &c, &z, &z, &z, &k0), 1.0 / (x - c));
}

// ---- the oscillatory moments -----------------------------------------------------------

struct MomentRow {
    double p;
    double m[25];
};
const MomentRow kMoments[] = {
#include "data/d01_moments.inc"
};

double one(const double*, int*, double*) { return 1.0; }

TEST(D01WeightedRules, OscillatoryMomentsBothSidesOfTheSwitch) {
    // One rule on [-1, 1] with frequency p stores the moments of p in row 1;
    // |p| <= 24 solves the boundary-value problem, above it recurs forward.
    for (const MomentRow& row : kMoments) {
        SCOPED_TRACE("p = " + std::to_string(row.p));
        const double xl = -1, xr = 1;
        const int key = 1, level = 0, maxrow = 21, ksave = 0;
        int momcom = 0, neval = 0, iu[1];
        double chebmo[21 * 25], r, e, ra, rs, ru[1];
        d01anwn_(reinterpret_cast<qv_proc>(one), d01aja_fh_, &xl, &xr, &row.p, &key, &level, &maxrow, &ksave, &r, &e,
                 &neval, &ra, &rs, &momcom, chebmo, iu, ru);
        EXPECT_EQ(neval, 25);
        EXPECT_EQ(momcom, 1);
        // The boundary-value solution is least accurate at its edge p = 24
        // (1.4e-14 against moments of size up to 2); elsewhere a few ulps.
        const double tol = row.p == 24.0 ? 2e-14 : 2e-15;
        for (int j = 0; j < 25; ++j) EXPECT_NEAR(chebmo[j * 21], row.m[j], tol) << "column " << j + 1;
        // The constant 1 is integrated exactly: 2 sin(p)/p.
        EXPECT_NEAR(r, 2.0 * std::sin(row.p) / row.p, 1e-15);
    }
}

// ---- closed forms ------------------------------------------------------------------------

struct Work {
    std::vector<double> w;
    std::vector<int> iw;
    int lw, liw;
    explicit Work(int lw_, int liw_) : w(lw_, -7.0), iw(std::max(liw_, 1), -7), lw(lw_), liw(liw_) {}
};

double g_expm(const double* x) { return std::exp(-*x); }
double g_exp(const double* x) { return std::exp(*x); }
double g_one(const double*) { return 1.0; }
double g_recip(const double* x) { return 1.0 / (1.0 + *x * *x); }
double g_sqrt(const double* x) { return std::sqrt(*x); }
double g_kink(const double* x) { return std::fabs(*x - 0.7); }

std::vector<double> g_xs;
double rec_expm(const double* x) {
    g_xs.push_back(*x);
    return std::exp(-*x);
}

struct Fourier {
    double result = 0, abserr = 0;
    int ifail = -1, lst = -1;
    std::vector<double> erlst, rslst;
    std::vector<int> ierlst;
    Work wk;
    Fourier(int limlst, int lw, int liw) : erlst(limlst, -7), rslst(limlst, -7), ierlst(limlst, -7), wk(lw, liw) {}
};
Fourier asf(qv_d01_fun g, double a, double omega, int key, double epsabs, int limlst = 50, int lw = 800,
            int liw = 400, int ifail = 1) {
    Fourier f(std::max(limlst, 1), lw, liw);
    f.ifail = ifail;
    d01asf_(g, &a, &omega, &key, &epsabs, &f.result, &f.abserr, &limlst, &f.lst, f.erlst.data(), f.rslst.data(),
            f.ierlst.data(), f.wk.w.data(), &f.wk.lw, f.wk.iw.data(), &f.wk.liw, &f.ifail);
    return f;
}

TEST(D01WeightedClosedForms, FourierCosineOfExponential) {
    // int_0^inf e^-x cos(w x) dx = 1/(1 + w^2), for frequencies around the
    // cycle rules: zero (the infinite-range loop), below 1, 2.5, large and
    // beyond the 32-bit range of the floor.
    for (const double om : {0.0, 0.5, 2.5, 10.0, 1000.0, 3e9}) {
        SCOPED_TRACE("omega = " + std::to_string(om));
        const Fourier f = asf(g_expm, 0.0, om, 1, 1e-10);
        EXPECT_EQ(f.ifail, 0);
        EXPECT_NEAR(f.result, 1.0 / (1.0 + om * om), std::max(f.abserr, 1e-12));
        for (double v : f.wk.w) EXPECT_EQ(v, 0.0);
    }
}

TEST(D01WeightedClosedForms, CycleLengths) {
    // The cycle is (2 floor(w) + 1) pi / w: the first sample of the first
    // cycle is its right end (25-point rule) or its centre (15-point rule
    // when w times the half-cycle is at most 2). The floor is taken in
    // floating point, so w = 3e9 gives 2 pi + pi / 3e9.
    struct {
        double om, first;
    } const cases[] = {
        {0.5, kPi},                             // pi / 0.5, 15-point: the centre
        {-0.5, kPi},                            // the sign does not count
        {2.5, 5 * kPi / 2.5},                   // 2 pi, 25-point: the right end
        {10.0, 21 * kPi / 10.0},                //
        {3e9, (2 * 3e9 + 1) * kPi / 3e9},       // beyond 2^31
        {4.5e15, (2 * 4.5e15 + 1) * kPi / 4.5e15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("omega = " + std::to_string(c.om));
        g_xs.clear();
        const Fourier f = asf(rec_expm, 0.0, c.om, 1, 1e-10);
        ASSERT_FALSE(g_xs.empty());
        EXPECT_NEAR(g_xs[0], c.first, 4e-16 * c.first);
        EXPECT_EQ(f.ifail, 0);
    }
}

double d01apf_one(double a, double b, double alfa, double beta, int key, int* ifail, int* n = nullptr) {
    Work wk(400, 100);
    const double ea = 0, er = 1e-13;
    double r, e;
    d01apf_(g_one, &a, &b, &alfa, &beta, &key, &ea, &er, &r, &e, wk.w.data(), &wk.lw, wk.iw.data(), &wk.liw, ifail);
    if (n) *n = wk.iw[0];
    return r;
}

TEST(D01WeightedClosedForms, BetaFunctionAndItsLogarithmicDerivatives) {
    // int_0^1 x^al (1-x)^be dx = B(al+1, be+1); with log x the derivative in
    // al: B (psi(al+1) - psi(al+be+2)); with log(1-x) the same in be.
    auto beta = [](double p, double q) { return std::exp(std::lgamma(p) + std::lgamma(q) - std::lgamma(p + q)); };
    auto psi = [](double x) {
        // Asymptotic series after shifting up (enough for 1e-15 here).
        double r = 0;
        while (x < 40) {
            r -= 1 / x;
            x += 1;
        }
        const double f = 1 / (x * x);
        return r + std::log(x) - 0.5 / x - f * (1.0 / 12 - f * (1.0 / 120 - f * (1.0 / 252 - f / 240)));
    };
    const double pairs[][2] = {{-0.5, -0.5}, {0.0, 0.0}, {2.0, 3.0}, {-0.9, 0.5}, {0.5, -0.75}};
    for (const auto& pr : pairs) {
        const double al = pr[0], be = pr[1];
        SCOPED_TRACE("alfa " + std::to_string(al) + " beta " + std::to_string(be));
        const double bt = beta(al + 1, be + 1);
        const double want[] = {bt, bt * (psi(al + 1) - psi(al + be + 2)), bt * (psi(be + 1) - psi(al + be + 2))};
        for (int key = 1; key <= 3; ++key) {
            int ifail = 1;
            const double r = d01apf_one(0.0, 1.0, al, be, key, &ifail);
            EXPECT_EQ(ifail, 0) << key;
            EXPECT_NEAR(r, want[key - 1], 2e-13 * std::fabs(want[key - 1])) << key;
        }
    }
    // ALFA = -0.5, BETA = 0 on [0, 1]: the left end half is exact; 2.
    int ifail = 1;
    EXPECT_NEAR(d01apf_one(0.0, 1.0, -0.5, 0.0, 1, &ifail), 2.0, 4e-16);
}

TEST(D01WeightedClosedForms, PrincipalValueOfOneRule) {
    // PV int_-1^1 dx/(x - c) = log((1 - c)/(1 + c)): one 25-point rule, exact
    // moments, error 0, one subinterval.
    for (const double c : {0.5, -0.3, 0.95}) {
        Work wk(40, 10);
        const double a = -1, b = 1, ea = 1e-10, er = 1e-10;
        double r, e;
        int ifail = 1;
        g_xs.clear();
        d01aqf_(g_one, &a, &b, &c, &ea, &er, &r, &e, wk.w.data(), &wk.lw, wk.iw.data(), &wk.liw, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_NEAR(r, std::log((1 - c) / (1 + c)), 1e-15);
        EXPECT_EQ(e, 0.0);
        EXPECT_EQ(wk.iw[0], 1);
    }
}

// ---- edge cases ----------------------------------------------------------------------------

struct Osc {
    double r = 0, e = 0;
    int ifail = -1, calls = 0;
    Work wk;
    Osc(int lw, int liw) : wk(lw, liw) {}
};
int g_calls = 0;
double count_exp(const double* x) {
    ++g_calls;
    return std::exp(*x);
}
Osc anf(qv_d01_fun g, double a, double b, double om, int key, double ea = 0, double er = 1e-10, int lw = 400,
        int liw = 200) {
    Osc o(lw, liw);
    o.ifail = 1;
    g_calls = 0;
    d01anf_(g, &a, &b, &om, &key, &ea, &er, &o.r, &o.e, o.wk.w.data(), &o.wk.lw, o.wk.iw.data(), &o.wk.liw, &o.ifail);
    o.calls = g_calls;
    return o;
}

TEST(D01WeightedEdges, OscillatoryFamily) {
    // OMEGA = 0: sine gives 0 with one subinterval, cosine the plain
    // integral by the 15-point rule.
    Osc s = anf(count_exp, 0, 1, 0.0, 2);
    EXPECT_EQ(s.ifail, 0);
    EXPECT_EQ(s.r, 0.0);
    EXPECT_EQ(s.e, 0.0);
    EXPECT_EQ(s.wk.iw[0], 1);
    Osc c = anf(count_exp, 0, 1, 0.0, 1);
    EXPECT_EQ(c.ifail, 0);
    EXPECT_NEAR(c.r, std::exp(1.0) - 1.0, 1e-15);
    EXPECT_EQ(c.calls, 15);
    // Negative OMEGA: the sine integral changes sign, the cosine one not.
    for (const double om : {3.0, 40.0}) {
        const Osc sp = anf(g_exp, 0, 2, om, 2), sm = anf(g_exp, 0, 2, -om, 2);
        EXPECT_EQ(sm.r, -sp.r);
        EXPECT_EQ(sm.e, sp.e);
        const Osc cp = anf(g_exp, 0, 2, om, 1), cm = anf(g_exp, 0, 2, -om, 1);
        EXPECT_EQ(cm.r, cp.r);
    }
    // A = B: p = 0, the 15-point rule gives 0 with error 0.
    const Osc z = anf(g_exp, 0.5, 0.5, 100.0, 1);
    EXPECT_EQ(z.ifail, 0);
    EXPECT_EQ(z.r, 0.0);
    EXPECT_EQ(z.wk.iw[0], 1);
    // A > B: the negative of [B, A], the subintervals in ascending order.
    const Osc fw = anf(g_sqrt, 0, 1, 10 * kPi, 2), bw = anf(g_sqrt, 1, 0, 10 * kPi, 2);
    EXPECT_EQ(bw.ifail, 0);
    EXPECT_NEAR(bw.r, -fw.r, 1e-15);
    const int n = bw.wk.iw[0];
    ASSERT_GT(n, 1);
    for (int i = 1; i < n; ++i) EXPECT_LT(bw.wk.w[i - 1], bw.wk.w[i]);
    // LW = 4: LIMIT = 1, one rule that does not resolve sqrt x: error 1.
    const Osc one = anf(g_sqrt, 0, 1, 10 * kPi, 2, 0, 1e-10, 4, 2);
    EXPECT_EQ(one.ifail, 1);
    EXPECT_EQ(one.wk.iw[0], 1);
    // KEY = 3: error 6 from the driver, W(1) = A and W(LIMIT+1) = B as
    // left, not sorted, RESULT = ABSERR = 0, IW(1) = 0.
    const Osc bad = anf(g_exp, 2, 1, 5.0, 3, 0, 1e-10, 40, 20);
    EXPECT_EQ(bad.ifail, 6);
    EXPECT_EQ(bad.r, 0.0);
    EXPECT_EQ(bad.e, 0.0);
    EXPECT_EQ(bad.wk.iw[0], 0);
    EXPECT_EQ(bad.wk.w[0], 2.0);
    EXPECT_EQ(bad.wk.w[10], 1.0);
}

TEST(D01WeightedEdges, EndPointFamily) {
    // ALFA = BETA = 0, KEY = 1: the weight is 1, every rule has 15 points.
    g_calls = 0;
    Work wk(400, 100);
    double a = 0, b = 2, al = 0, be = 0, ea = 0, er = 1e-12, r, e;
    int key = 1, ifail = 1;
    ifail = 1;
    d01apf_(count_exp, &a, &b, &al, &be, &key, &ea, &er, &r, &e, wk.w.data(), &wk.lw, wk.iw.data(), &wk.liw, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(g_calls % 15, 0);
    EXPECT_NEAR(r, std::exp(2.0) - 1.0, 1e-14);
    // KEY = 2 with ALFA = 0: the left end subinterval still takes the
    // 25-point rule (for the logarithm), the right one not (BETA = 0).
    {
        double ri[25], rj[25], rg[25], rh[25], res, err, rasc = -1;
        const int k2 = 2;
        d01apwn_(&al, &be, ri, rj, rg, rh, &k2);
        const double c = 1.0;
        int nev = 0, iu[2] = {4, 0};
        double ru[1];
        d01apxn_(reinterpret_cast<qv_proc>(by_id), d01aja_fh_, &a, &b, &a, &c, &al, &be, ri, rj, rg, rh, &res, &err,
                 &rasc, &k2, &nev, iu, ru);
        EXPECT_EQ(nev, 25);
        EXPECT_EQ(rasc, -1.0);  // left alone by the 25-point rule
        d01apxn_(reinterpret_cast<qv_proc>(by_id), d01aja_fh_, &a, &b, &c, &b, &al, &be, ri, rj, rg, rh, &res, &err,
                 &rasc, &k2, &nev, iu, ru);
        EXPECT_EQ(nev, 15);
        EXPECT_NE(rasc, -1.0);
    }
    // Met by the first two halves: IW(1) = 2 and both laid out and sorted
    // (the halves are stored larger error first, so the list needs its sort).
    {
        Work w2(40, 10);
        double a0 = 0, b1 = 1, am = -0.5, bm = -0.5, r2, e2;
        int k1 = 1;
        ifail = 1;
        d01apf_(g_one, &a0, &b1, &am, &bm, &k1, &ea, &er, &r2, &e2, w2.w.data(), &w2.lw, w2.iw.data(), &w2.liw,
                &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_NEAR(r2, kPi, 1e-14);
        EXPECT_EQ(w2.iw[0], 2);
        EXPECT_EQ(w2.w[0], 0.0);
        EXPECT_EQ(w2.w[1], 0.5);
        EXPECT_EQ(w2.w[2], 0.5);
        EXPECT_EQ(w2.w[3], 1.0);
        for (int i = 8; i < w2.lw; ++i) EXPECT_EQ(w2.w[i], 0.0);
    }
    // LW = 8: LIMIT = 2; a kink inside is not resolved by two halves:
    // error 1 with the two-subinterval result, laid out and sorted.
    Work w8(8, 2);
    key = 1;
    al = -0.5;
    be = -0.5;
    ifail = 1;
    d01apf_(g_kink, &a, &b, &al, &be, &key, &ea, &er, &r, &e, w8.w.data(), &w8.lw, w8.iw.data(), &w8.liw, &ifail);
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(w8.iw[0], 2);
    EXPECT_EQ(w8.w[0], 0.0);
    EXPECT_EQ(w8.w[1], 1.0);
    EXPECT_EQ(w8.w[2], 1.0);
    EXPECT_EQ(w8.w[3], 2.0);
    EXPECT_NEAR(r, w8.w[6] + w8.w[7], 1e-15);
}

TEST(D01WeightedEdges, PrincipalValueFamily) {
    const double ea = 1e-10, er = 1e-10;
    double r, e;
    int ifail = 1;
    // C outside [A, B]: the ordinary integral, by the 15-point rule.
    {
        Work wk(40, 10);
        const double a = 0, b = 1, c = 3;
        g_calls = 0;
        ifail = 1;
        d01aqf_(count_exp, &a, &b, &c, &ea, &er, &r, &e, wk.w.data(), &wk.lw, wk.iw.data(), &wk.liw, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(g_calls % 15, 0);
    }
    // A > B: the negative of [B, A], subintervals ascending.
    {
        Work w1(200, 50), w2(200, 50);
        const double a = -1, b = 2, c = 0.3, ea2 = 0, er2 = 1e-13;
        double r1, r2;
        ifail = 1;
        d01aqf_(g_exp, &a, &b, &c, &ea2, &er2, &r1, &e, w1.w.data(), &w1.lw, w1.iw.data(), &w1.liw, &ifail);
        ifail = 1;
        d01aqf_(g_exp, &b, &a, &c, &ea2, &er2, &r2, &e, w2.w.data(), &w2.lw, w2.iw.data(), &w2.liw, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(r2, -r1);
        const int n = w2.iw[0];
        ASSERT_GT(n, 1);
        for (int i = 1; i < n; ++i) EXPECT_LT(w2.w[i - 1], w2.w[i]);
    }
    // A = B (C elsewhere): 0 with error 0 does not pass the strict first
    // test: one bisection, two subintervals; with LIMIT = 1, error 1.
    {
        Work wk(40, 10);
        const double a = 1, b = 1, c = 0;
        ifail = 1;
        d01aqf_(g_exp, &a, &b, &c, &ea, &er, &r, &e, wk.w.data(), &wk.lw, wk.iw.data(), &wk.liw, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(r, 0.0);
        EXPECT_EQ(wk.iw[0], 2);
        Work w1(4, 1);
        ifail = 1;
        d01aqf_(g_exp, &a, &b, &c, &ea, &er, &r, &e, w1.w.data(), &w1.lw, w1.iw.data(), &w1.liw, &ifail);
        EXPECT_EQ(ifail, 1);
    }
    // C = A: error 4 with W(1) = A and W(LIMIT+1) = B.
    {
        Work wk(40, 10);
        const double a = 0.5, b = -1, c = 0.5;
        ifail = 1;
        d01aqf_(g_exp, &a, &b, &c, &ea, &er, &r, &e, wk.w.data(), &wk.lw, wk.iw.data(), &wk.liw, &ifail);
        EXPECT_EQ(ifail, 4);
        EXPECT_EQ(r, 0.0);
        EXPECT_EQ(wk.iw[0], 0);
        EXPECT_EQ(wk.w[0], 0.5);
        EXPECT_EQ(wk.w[10], -1.0);
    }
}

TEST(D01WeightedEdges, FourierFamily) {
    // OMEGA = 0: sine gives zeros with LST = 1 and the lists untouched;
    // cosine the plain semi-infinite integral.
    Fourier s = asf(g_expm, 0, 0.0, 2, 1e-10);
    EXPECT_EQ(s.ifail, 0);
    EXPECT_EQ(s.result, 0.0);
    EXPECT_EQ(s.lst, 1);
    EXPECT_EQ(s.wk.iw[0], 0);
    EXPECT_EQ(s.rslst[0], -7.0);
    EXPECT_EQ(s.wk.w[0], -7.0);
    Fourier c = asf(g_expm, 0, 0.0, 1, 1e-10);
    EXPECT_EQ(c.ifail, 0);
    EXPECT_NEAR(c.result, 1.0, 1e-10);
    EXPECT_EQ(c.lst, 1);
    EXPECT_EQ(c.rslst[0], -7.0);
    // Negative OMEGA: sine negated, cosine unchanged.
    const Fourier sp = asf(g_expm, 0, 3.0, 2, 1e-10), sm = asf(g_expm, 0, -3.0, 2, 1e-10);
    EXPECT_EQ(sm.result, -sp.result);
    const Fourier cp = asf(g_expm, 0, 3.0, 1, 1e-10), cm = asf(g_expm, 0, -3.0, 1, 1e-10);
    EXPECT_EQ(cm.result, cp.result);
    // LIMLST = 3 on a slowly decaying integrand: error 8 with LST = 3.
    const Fourier l3 = asf(g_recip, 0, 1.0, 1, 1e-12, 3);
    EXPECT_EQ(l3.ifail, 8);
    EXPECT_EQ(l3.lst, 3);
    // LW = 4, LIW = 2: one subinterval per cycle; W is zero on return.
    const Fourier small = asf(g_recip, 0, 1.0, 1, 1e-12, 50, 4, 2);
    EXPECT_EQ(small.ifail, 7);
    for (double v : small.wk.w) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(small.ierlst[0], 1);
}

// ---- messages --------------------------------------------------------------------------------

struct Message {
    const char* what;
    void (*call)(int* ifail);
    int ifail;
    const char* text;
};

std::vector<double> g_w(1000);
std::vector<int> g_iw(1000);
double g_el[50], g_rl[50];
int g_ie[50];

void asf_call(double om, int key, double ea, int limlst, int lw, int liw, int* f) {
    double a = 0, r, e;
    int lst;
    d01asf_(g_recip, &a, &om, &key, &ea, &r, &e, &limlst, &lst, g_el, g_rl, g_ie, g_w.data(), &lw, g_iw.data(), &liw,
            f);
}

TEST(D01WeightedMessages, TablesInCheckOrder) {
    const std::vector<Message> cases = {
        {"anf 7 LW before KEY",
         [](int* f) {
             double a = 0, b = 1, om = 1, ea = 0, er = 1e-10, r, e;
             int key = 3, lw = 3, liw = 2;
             d01anf_(g_exp, &a, &b, &om, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         7, " ** On entry, LW =                3.\n ** Constraint: LW >= 4.\n"},
        {"anf 7 LIW",
         [](int* f) {
             double a = 0, b = 1, om = 1, ea = 0, er = 1e-10, r, e;
             int key = 1, lw = 4, liw = 1;
             d01anf_(g_exp, &a, &b, &om, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         7, " ** On entry, LIW =                1.\n ** Constraint: LIW >= 2.\n"},
        {"anf 6",
         [](int* f) {
             double a = 0, b = 1, om = 1, ea = 0, er = 1e-10, r, e;
             int key = 3, lw = 40, liw = 20;
             d01anf_(g_exp, &a, &b, &om, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         6, " ** On entry, KEY =                3.\n ** Constraint: KEY >= 1 and KEY <= 2.\n"},
        {"anf 1",
         [](int* f) {
             double a = 0, b = 1, om = 10 * kPi, ea = 0, er = 1e-10, r, e;
             int key = 2, lw = 4, liw = 2;
             d01anf_(g_sqrt, &a, &b, &om, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         1,
         " ** The maximum number of subdivisions (LIMIT) has been reached:\n"
         " ** LIMIT =                1, LW =                4 and LIW =                2.\n"},
        {"apf 4 B > A",
         [](int* f) {
             double a = 1, b = 1, al = 0, be = 0, ea = 0, er = 1e-10, r, e;
             int key = 1, lw = 3, liw = 2;
             d01apf_(g_exp, &a, &b, &al, &be, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         4, " ** On entry, B =   0.1000E+01 and A =   0.1000E+01.\n ** Constraint: B > A.\n"},
        {"apf 4 ALFA before LW",
         [](int* f) {
             double a = 0, b = 1, al = -1, be = 0, ea = 0, er = 1e-10, r, e;
             int key = 1, lw = 3, liw = 2;
             d01apf_(g_exp, &a, &b, &al, &be, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         4, " ** On entry, ALFA =  -0.1000E+01.\n ** Constraint: ALFA > -1.0.\n"},
        {"apf 4 BETA",
         [](int* f) {
             double a = 0, b = 1, al = 0, be = -1.5, ea = 0, er = 1e-10, r, e;
             int key = 1, lw = 40, liw = 20;
             d01apf_(g_exp, &a, &b, &al, &be, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         4, " ** On entry, BETA =  -0.1500E+01.\n ** Constraint: BETA > -1.0.\n"},
        {"apf 4 KEY < 1",
         [](int* f) {
             double a = 0, b = 1, al = 0, be = 0, ea = 0, er = 1e-10, r, e;
             int key = 0, lw = 40, liw = 20;
             d01apf_(g_exp, &a, &b, &al, &be, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         4, " ** On entry, KEY =                0.\n ** Constraint: KEY >= 1.\n"},
        {"apf 4 KEY > 4",
         [](int* f) {
             double a = 0, b = 1, al = 0, be = 0, ea = 0, er = 1e-10, r, e;
             int key = 5, lw = 40, liw = 20;
             d01apf_(g_exp, &a, &b, &al, &be, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         4, " ** On entry, KEY =                5.\n ** Constraint: KEY <= 4.\n"},
        {"apf 5 LW",
         [](int* f) {
             double a = 0, b = 1, al = 0, be = 0, ea = 0, er = 1e-10, r, e;
             int key = 1, lw = 7, liw = 1;
             d01apf_(g_exp, &a, &b, &al, &be, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         5, " ** On entry, LW =                7.\n ** Constraint: LW >= 8.\n"},
        {"apf 5 LIW",
         [](int* f) {
             double a = 0, b = 1, al = 0, be = 0, ea = 0, er = 1e-10, r, e;
             int key = 1, lw = 8, liw = 1;
             d01apf_(g_exp, &a, &b, &al, &be, &key, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         5, " ** On entry, LIW =                1.\n ** Constraint: LIW >= 2.\n"},
        {"aqf 5 LW before C",
         [](int* f) {
             double a = 0, b = 1, c = 0, ea = 0, er = 1e-10, r, e;
             int lw = 3, liw = 1;
             d01aqf_(g_exp, &a, &b, &c, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         5, " ** On entry, LW =                3.\n ** Constraint: LW >= 4.\n"},
        {"aqf 5 LIW",
         [](int* f) {
             double a = 0, b = 1, c = 0.5, ea = 0, er = 1e-10, r, e;
             int lw = 4, liw = 0;
             d01aqf_(g_exp, &a, &b, &c, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         5, " ** On entry, LIW =                0.\n ** Constraint: LIW >= 1.\n"},
        {"aqf 4",
         [](int* f) {
             double a = -1, b = 2.5, c = 2.5, ea = 0, er = 1e-10, r, e;
             int lw = 40, liw = 10;
             d01aqf_(g_exp, &a, &b, &c, &ea, &er, &r, &e, g_w.data(), &lw, g_iw.data(), &liw, f);
         },
         4,
         " ** On entry, A =  -0.10000D+01, B =   0.25000D+01 and C =   0.25000D+01.\n"
         " ** Constraint: C /= A and C /= B.\n"},
        {"asf 6 KEY before LIMLST", [](int* f) { asf_call(1, 0, 1e-8, 2, 40, 20, f); }, 6,
         " ** On entry, KEY =                0.\n ** Constraint: KEY >= 1.\n"},
        {"asf 6 KEY > 2", [](int* f) { asf_call(1, 3, 1e-8, 10, 40, 20, f); }, 6,
         " ** On entry, KEY =                3.\n ** Constraint: KEY <= 2.\n"},
        {"asf 6 LIMLST", [](int* f) { asf_call(1, 1, 1e-8, 2, 40, 20, f); }, 6,
         " ** On entry, LIMLST =                2.\n ** Constraint: LIMLST >= 3.\n"},
        {"asf 10 LW", [](int* f) { asf_call(1, 1, 1e-8, 10, 3, 20, f); }, 10,
         " ** On entry, LW =                3.\n ** Constraint: LW >= 4.\n"},
        {"asf 10 LIW", [](int* f) { asf_call(1, 1, 1e-8, 10, 40, 1, f); }, 10,
         " ** On entry, LIW =                1.\n ** Constraint: LIW >= 2.\n"},
        {"asf 8", [](int* f) { asf_call(1, 1, 1e-12, 3, 400, 200, f); }, 8,
         " ** The maximum number of intervals (LIMLST) has been reached:\n"
         " ** LIMLST =                3.\n"
         " ** Inspect IERLST for more details.\n"},
        {"asf 7", [](int* f) { asf_call(1, 1, 1e-12, 50, 4, 2, f); }, 7,
         " ** Bad integration behaviour occurs within interval K:\n"
         " ** K =          6: (  0.0000E+00,   0.9425E+01).\n"
         " ** Inspect IERLST for more details.\n"},
    };
    for (const Message& m : cases) {
        SCOPED_TRACE(m.what);
        int ifail = -1;
        const std::string out = capture_stdout([&] { m.call(&ifail); });
        EXPECT_EQ(ifail, m.ifail);
        EXPECT_NE(out.find(m.text), std::string::npos) << out;
        EXPECT_NE(out.find("** ABNORMAL EXIT from QEV Library routine D01A"), std::string::npos) << out;
        ifail = 1;
        EXPECT_EQ(capture_stdout([&] { m.call(&ifail); }), "");
        EXPECT_EQ(ifail, m.ifail);
    }
}

TEST(D01WeightedMessages, HardFailureStops) {
    auto call = [] {
        dup2(2, 1);
        int ifail = 0;
        asf_call(1, 1, 1e-12, 3, 400, 200, &ifail);
    };
    EXPECT_EXIT(call(), ::testing::ExitedWithCode(0),
                "LIMLST =                3\\.\n"
                " \\*\\* Inspect IERLST for more details\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine D01ASF: IFAIL =     8\n"
                " \\*\\* QEV hard failure - execution terminated");
}

TEST(D01WeightedHooks, TraceSwitchChangesNoCall) {
    auto calls = [](bool traced) {
        g_xs.clear();
        auto run = [] { asf(rec_expm, 0.0, 10.0, 2, 1e-10); };
        if (traced) {
            qv::testing::TraceOn on;
            const std::string out = capture_stdout(run);
            EXPECT_NE(out.find("D01ASFT"), std::string::npos);
            EXPECT_NE(out.find("IERLST"), std::string::npos);
        } else {
            run();
        }
        return g_xs;
    };
    const std::vector<double> plain = calls(false);
    EXPECT_GT(plain.size(), 25u);
    EXPECT_EQ(calls(true), plain);
}

}  // namespace
