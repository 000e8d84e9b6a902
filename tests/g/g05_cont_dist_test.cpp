// Distribution checks of the continuous variates: 10^5 values from fixed
// seeds against the quantiles scipy gives (tests/data/gen_g05_cont.py), as
// a Kolmogorov-Smirnov distance on 49 points, and against the mean and
// variance where the fourth moment exists. The seeds are fixed, so the
// checks cannot flake; the bounds are about five standard deviations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/services.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Ref {
    const char* name;
    double q[49];
    double mean, var;
};
const Ref kRefs[] = {
#include "data/g05_cont_quantiles.inc"
};

const Ref& ref(const std::string& name) {
    for (const auto& r : kRefs)
        if (name == r.name) return r;
    ADD_FAILURE() << "no reference " << name;
    return kRefs[0];
}

std::vector<int> init(int genid, int seed) {
    int lseed = 1, len = 0, f = 1, subid = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

constexpr int kN = 100000;

// A small team keeps the checks quick on a loaded machine; the values do
// not depend on it.
class Threads {
public:
    explicit Threads(int t) : saved_(w01aazn_()) { w01aatn_(&t); }
    ~Threads() { w01aatn_(&saved_); }

private:
    int saved_;
};

// Largest distance between the empirical distribution function and k/50 at
// the 49 quantiles.
double ks_distance(const std::vector<double>& x, const Ref& r) {
    double d = 0;
    for (int k = 0; k < 49; ++k) {
        long long below = 0;
        for (double v : x) below += v <= r.q[k];
        d = std::max(d, std::fabs(static_cast<double>(below) / x.size() - (k + 1) / 50.0));
    }
    return d;
}

void check(const std::vector<double>& x, const std::string& name, bool moments) {
    SCOPED_TRACE(name);
    const Ref& r = ref(name);
    for (double v : x) ASSERT_TRUE(std::isfinite(v)) << v;
    // sqrt(p(1-p)/n) <= 0.0016 at n = 10^5: five deviations.
    EXPECT_LT(ks_distance(x, r), 0.008);
    if (!moments) return;
    double m = 0, s = 0;
    for (double v : x) m += v;
    m /= x.size();
    for (double v : x) s += (v - m) * (v - m);
    s /= x.size() - 1;
    EXPECT_NEAR(m, r.mean, 5 * std::sqrt(r.var / x.size()));
    EXPECT_NEAR(s, r.var, 0.05 * r.var);
}

using Gen = std::function<void(int*, double*, int)>;   // (STATE, X, N)
using OldGen = std::function<void(double*, int*, int*, int)>;   // (X, IGEN, ISEED, N)

struct Case {
    const char* ref;
    Gen call;
    bool moments;
};

}  // namespace

TEST(G05ContDist, StateArrayRoutines) {
    Threads team(4);
    const std::vector<Case> cases = {
        {"uniform_m1_3", [](int* s, double* x, int n) { double a = -1, b = 3; int f = 0; g05sqf_(&n, &a, &b, s, x, &f); }, true},
        {"normal_1_4", [](int* s, double* x, int n) { double m = 1, v = 4; int f = 0; g05skf_(&n, &m, &v, s, x, &f); }, true},
        {"lognormal_05_025", [](int* s, double* x, int n) { double m = 0.5, v = 0.25; int f = 0; g05smf_(&n, &m, &v, s, x, &f); }, true},
        {"gamma_25_15", [](int* s, double* x, int n) { double a = 2.5, b = 1.5; int f = 0; g05sjf_(&n, &a, &b, s, x, &f); }, true},
        {"gamma_03_2", [](int* s, double* x, int n) { double a = 0.3, b = 2; int f = 0; g05sjf_(&n, &a, &b, s, x, &f); }, true},
        {"gamma_1_3", [](int* s, double* x, int n) { double a = 1, b = 3; int f = 0; g05sjf_(&n, &a, &b, s, x, &f); }, true},
        {"chisq_1", [](int* s, double* x, int n) { int df = 1, f = 0; g05sdf_(&n, &df, s, x, &f); }, true},
        {"chisq_5", [](int* s, double* x, int n) { int df = 5, f = 0; g05sdf_(&n, &df, s, x, &f); }, true},
        {"beta_04_04", [](int* s, double* x, int n) { double a = 0.4, b = 0.4; int f = 0; g05sbf_(&n, &a, &b, s, x, &f); }, true},
        {"beta_2_3", [](int* s, double* x, int n) { double a = 2, b = 3; int f = 0; g05sbf_(&n, &a, &b, s, x, &f); }, true},
        {"beta_05_3", [](int* s, double* x, int n) { double a = 0.5, b = 3; int f = 0; g05sbf_(&n, &a, &b, s, x, &f); }, true},
        {"beta_3_05", [](int* s, double* x, int n) { double a = 3, b = 0.5; int f = 0; g05sbf_(&n, &a, &b, s, x, &f); }, true},
        {"beta_09_08", [](int* s, double* x, int n) { double a = 0.9, b = 0.8; int f = 0; g05sbf_(&n, &a, &b, s, x, &f); }, true},
        {"beta_1_3", [](int* s, double* x, int n) { double a = 1, b = 3; int f = 0; g05sbf_(&n, &a, &b, s, x, &f); }, true},
        {"t_3", [](int* s, double* x, int n) { int df = 3, f = 0; g05snf_(&n, &df, s, x, &f); }, false},
        {"t_10", [](int* s, double* x, int n) { int df = 10, f = 0; g05snf_(&n, &df, s, x, &f); }, true},
        {"f_3_7", [](int* s, double* x, int n) { int d1 = 3, d2 = 7, f = 0; g05shf_(&n, &d1, &d2, s, x, &f); }, false},
        {"vonmises_2", [](int* s, double* x, int n) { double k = 2; int f = 0; g05srf_(&n, &k, s, x, &f); }, true},
        {"vonmises_03", [](int* s, double* x, int n) { double k = 0.3; int f = 0; g05srf_(&n, &k, s, x, &f); }, true},
        {"vonmises_50", [](int* s, double* x, int n) { double k = 50; int f = 0; g05srf_(&n, &k, s, x, &f); }, true},
        {"exp_2", [](int* s, double* x, int n) { double a = 2; int f = 0; g05sff_(&n, &a, s, x, &f); }, true},
        {"mixture_125", [](int* s, double* x, int n) {
             const int nm = 3;
             const double a[3] = {1, 2, 5}, w[3] = {0.2, 0.5, 0.3};
             int f = 0;
             g05sgf_(&n, &nm, a, w, s, x, &f);
         }, true},
        {"cauchy_1_2", [](int* s, double* x, int n) { double m = 1, q = 2; int f = 0; g05scf_(&n, &m, &q, s, x, &f); }, false},
        {"logistic_1_05", [](int* s, double* x, int n) { double a = 1, b = 0.5; int f = 0; g05slf_(&n, &a, &b, s, x, &f); }, true},
        {"weibull_15_2", [](int* s, double* x, int n) { double a = 1.5, b = 2; int f = 0; g05ssf_(&n, &a, &b, s, x, &f); }, true},
        {"triangular_m1_05_2", [](int* s, double* x, int n) { double l = -1, m = 0.5, h = 2; int f = 0; g05spf_(&n, &l, &m, &h, s, x, &f); }, true},
    };
    for (const auto& c : cases) {
        for (int genid : {3, 6}) {
            auto st = init(genid, 20261218);
            std::vector<double> x(kN);
            c.call(st.data(), x.data(), kN);
            SCOPED_TRACE(genid);
            check(x, c.ref, c.moments);
        }
    }
}

TEST(G05ContDist, DirichletMarginalsAndRowSums) {
    Threads team(4);
    auto st = init(3, 99);
    const int m = 3;
    const double a[3] = {2.0, 3.0, 0.5};
    std::vector<double> x(static_cast<std::size_t>(kN) * m);
    int n = kN, f = 0;
    g05sef_(&n, &m, a, st.data(), x.data(), &n, &f);
    ASSERT_EQ(f, 0);
    for (int i = 0; i < kN; i += 97) {
        const double s = x[i] + x[i + kN] + x[i + 2 * kN];
        ASSERT_NEAR(s, 1.0, 4e-16);
    }
    check(std::vector<double>(x.begin(), x.begin() + kN), "dirichlet_first", true);
    check(std::vector<double>(x.begin() + 2 * kN, x.end()), "dirichlet_third", true);
}

TEST(G05ContDist, OlderRoutines) {
    struct OldCase {
        const char* ref;
        OldGen call;
        bool moments;
    };
    const std::vector<OldCase> cases = {
        {"uniform_m1_3", [](double* x, int* g, int* s, int n) { double a = -1, b = 3; int f = 0; g05lgf_(&a, &b, &n, x, g, s, &f); }, true},
        {"normal_1_4", [](double* x, int* g, int* s, int n) { double m = 1, v = 4; int f = 0; g05laf_(&m, &v, &n, x, g, s, &f); }, true},
        {"lognormal_05_025", [](double* x, int* g, int* s, int n) { double m = 0.5, v = 0.25; int f = 0; g05lkf_(&m, &v, &n, x, g, s, &f); }, true},
        {"gamma_25_15", [](double* x, int* g, int* s, int n) { double a = 2.5, b = 1.5; int f = 0; g05lff_(&a, &b, &n, x, g, s, &f); }, true},
        {"gamma_03_2", [](double* x, int* g, int* s, int n) { double a = 0.3, b = 2; int f = 0; g05lff_(&a, &b, &n, x, g, s, &f); }, true},
        {"chisq_5", [](double* x, int* g, int* s, int n) { int df = 5, f = 0; g05lcf_(&df, &n, x, g, s, &f); }, true},
        {"beta_04_04", [](double* x, int* g, int* s, int n) { double a = 0.4, b = 0.4; int f = 0; g05lef_(&a, &b, &n, x, g, s, &f); }, true},
        {"beta_2_3", [](double* x, int* g, int* s, int n) { double a = 2, b = 3; int f = 0; g05lef_(&a, &b, &n, x, g, s, &f); }, true},
        {"beta_05_3", [](double* x, int* g, int* s, int n) { double a = 0.5, b = 3; int f = 0; g05lef_(&a, &b, &n, x, g, s, &f); }, true},
        {"beta_09_08", [](double* x, int* g, int* s, int n) { double a = 0.9, b = 0.8; int f = 0; g05lef_(&a, &b, &n, x, g, s, &f); }, true},
        {"t_10", [](double* x, int* g, int* s, int n) { int df = 10, f = 0; g05lbf_(&df, &n, x, g, s, &f); }, true},
        {"f_3_7", [](double* x, int* g, int* s, int n) { int d1 = 3, d2 = 7, f = 0; g05ldf_(&d1, &d2, &n, x, g, s, &f); }, false},
        {"vonmises_2", [](double* x, int* g, int* s, int n) { double k = 2; int f = 0; g05lpf_(&k, &n, x, g, s, &f); }, true},
        {"exp_2", [](double* x, int* g, int* s, int n) { double a = 2; int f = 0; g05ljf_(&a, &n, x, g, s, &f); }, true},
        {"mixture_125", [](double* x, int* g, int* s, int n) {
             const int nm = 3;
             double a[3] = {1, 2, 5}, w[3] = {0.2, 0.5, 0.3};
             int f = 0;
             g05lqf_(&nm, a, w, &n, x, g, s, &f);
             EXPECT_EQ(w[0], 0.2);
             EXPECT_EQ(w[2], 0.3);
         }, true},
        {"cauchy_1_2", [](double* x, int* g, int* s, int n) { double m = 1, q = 2; int f = 0; g05llf_(&m, &q, &n, x, g, s, &f); }, false},
        {"logistic_1_05", [](double* x, int* g, int* s, int n) { double a = 1, b = 0.5; int f = 0; g05lnf_(&a, &b, &n, x, g, s, &f); }, true},
        {"weibull_15_2", [](double* x, int* g, int* s, int n) { double a = 1.5, b = 2; int f = 0; g05lmf_(&a, &b, &n, x, g, s, &f); }, true},
        {"triangular_m1_05_2", [](double* x, int* g, int* s, int n) { double l = -1, m = 0.5, h = 2; int f = 0; g05lhf_(&l, &h, &m, &n, x, g, s, &f); }, true},
    };
    for (const auto& c : cases)
        for (int igen : {0, 42}) {
            int g = igen, s[4] = {12345, 2345, 345, 45};
            if (igen != 0) s[0] = 1234567, s[1] = 7654321, s[2] = 1111111, s[3] = 2222222;
            std::vector<double> x(kN);
            c.call(x.data(), &g, s, kN);
            check(x, c.ref, c.moments);
        }
}

TEST(G05ContDist, InverseNormalAgainstReferenceQuantiles) {
    // The standard normal quantiles at k/50, from the fixture's N(1, 4) ones.
    const Ref& r = ref("normal_1_4");
    for (int k = 0; k < 49; ++k) {
        const double p = (k + 1) / 50.0;
        EXPECT_NEAR(g05skxn_(&p), (r.q[k] - 1) / 2, 4e-16 * (1 + std::fabs(r.q[k]))) << p;
    }
    const double p0 = 0, p1 = 1, half = 0.5, p975 = 0.975;
    EXPECT_NEAR(g05skxn_(&p0), -37.5193793471445, 1e-12);
    EXPECT_NEAR(g05skxn_(&p1), 37.5193793471445, 1e-12);
    EXPECT_EQ(g05skxn_(&half), 0.0);
    EXPECT_NEAR(g05skxn_(&p975), 1.9599639845400536, 4e-16);
    const double bad = 1.5;
    EXPECT_TRUE(std::isnan(g05skxn_(&bad)));
}
