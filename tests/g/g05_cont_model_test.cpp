// Continuous variates against scalar models of their methods run on the
// same uniforms (drawn one at a time from a copy of the state), the STATE
// after a call against the model's count of uniforms, and the same X and
// STATE for 1, 2 and 7 threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/services.h"

namespace {

constexpr double kPi = 3.141592653589793;

class Threads {
public:
    explicit Threads(int t) : saved_(w01aazn_()) { w01aatn_(&t); }
    ~Threads() { w01aatn_(&saved_); }

private:
    int saved_;
};

std::vector<int> init(int genid, int seed) {
    int lseed = 1, len = 0, f = 1, subid = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

// Uniforms of a state array, one at a time.
struct Src {
    std::vector<int> st;
    long long used = 0;
    double operator()() {
        int n = 1, f = 0;
        double u = 0;
        g05saf_(&n, st.data(), &u, &f);
        ++used;
        return u;
    }
};

// Uniforms of the older interface, modelled from the recurrences.
struct OldSrc {
    int igen;
    int seed[4];
    double operator()() {
        if (igen == 0) {
            std::uint64_t x = 0;
            for (int k = 3; k >= 0; --k) x = (x << 15) | static_cast<std::uint64_t>(seed[k]);
            x = (x * 302875106592253ULL) & ((std::uint64_t{1} << 60) - 1);   // 13^13
            for (int k = 0; k < 4; ++k) seed[k] = static_cast<int>((x >> (15 * k)) & 32767);
            const double u = static_cast<double>(x >> 30) * 0x1p-30 + static_cast<double>(x & 0x3FFFFFFF) * 0x1p-60;
            return std::min(u, 1.0 - 0x1p-53);
        }
        int row[8];
        g05kawn_(&igen, row);
        double v = 0;
        for (int c = 0; c < 4; ++c) {
            seed[c] = static_cast<int>((static_cast<long long>(row[c]) * seed[c]) % row[4 + c]);
            v += seed[c] * (1.0 / row[4 + c]);
        }
        return std::fmod(v, 1.0) + 0x1p-55;
    }
};

void expect_close(const std::vector<double>& got, const std::vector<double>& want, std::uint64_t ulps = 0) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_LE(qv::testing::ulps(got[i], want[i]), ulps) << i << ": " << got[i] << " vs " << want[i];
}

// ---- models of the methods (one trial at a time)

double xg(double a, double b, const std::function<double()>& u, bool single) {
    const double bb = a - 1, c = 3 * a - 0.75;
    for (;;) {
        const double u1 = u();
        const double w = u1 - u1 * u1, y = std::sqrt(c / w) * (u1 - 0.5), x = bb + y;
        if (single && x <= 0) continue;   // the one-at-a-time path draws no second uniform
        const double u2 = u();
        if (u1 >= 1 || u2 >= 1 || x <= 0) continue;
        const double z = 64 * u2 * u2 * w * w * w;
        if (z < 1 - 2 * y * y / x || z <= 0 || std::log(z) < 2 * (bb * std::log(x / bb) - y)) return x * b;
    }
}

double gamma_small(double a, double b, const std::function<double()>& u) {
    const double t = 1 - a, p = t / (a * std::exp(-t) + t), theta = p * std::pow(0x1p-1022 / t, a);
    for (;;) {
        const double u1 = u(), u2 = u();
        if (u1 >= 1 || u2 >= 1 || u1 <= theta) continue;
        double x, s;
        if (u1 <= p) x = t * std::pow(u1 / p, 1 / a), s = x;
        else x = t + std::log((1 - p) / (1 - u1)), s = t * std::log(x / t);
        if (s < 1 - u2 || (s < 1 / u2 - 1 && s < -std::log(u2))) return x * b;
    }
}

double gamma_model(double a, double b, const std::function<double()>& u) {
    if (a == 1) return std::log(u()) * -b;
    return a > 1 ? xg(a, b, u, false) : gamma_small(a, b, u);
}

double johnk(double a, double b, const std::function<double()>& u) {
    for (;;) {
        const double x = std::pow(u(), 1 / a), y = std::pow(u(), 1 / b), d = x + y;
        if (d > 0 && d <= 1) return x / d;
    }
}

double cheng_bb(double a, double b, const std::function<double()>& u) {
    const bool s = b < a;
    const double p = s ? b : a, q = s ? a : b, al = p + q, be = std::sqrt((al - 2) / (2 * p * q - al)),
                 ga = p + 1 / be;
    for (;;) {
        const double u1 = u(), u2 = u();
        if (u1 >= 1) continue;
        const double v = be * std::log(u1 / (1 - u1)), w = p * std::exp(v), z = u1 * u1 * u2,
                     r = ga * v - 1.3862943649291992, qq = (p + r) - w;
        if (5 * z <= qq + 2.609437942504883 || std::log(z) <= qq ||
            std::log(z) <= r + al * std::log(al / (q + w)))
            return s ? q / (q + w) : w / (q + w);
    }
}

double cauchy(double med, double sq, const std::function<double()>& u) {
    for (;;) {
        const double v = 2 * u() - 1, w = u();
        if (v * v + w * w <= 1) return (v * sq) / w + med;
    }
}

double von_mises(double k, const std::function<double()>& u) {
    const double s = std::sqrt(4 * k * k + 1), tau = s + 1, rho = (tau - std::sqrt(2 * tau)) / (2 * k),
                 r = (rho * rho + 1) / (2 * rho);
    for (;;) {
        const double u1 = u(), u2 = u(), u3 = u();
        const double z = std::cos(kPi * u1);
        const double f = std::max(-1.0, std::min(1.0, (r * z + 1) / (z + r)));
        const double c = (r - f) * k;
        if (c <= 0) continue;
        if (u2 < (2 - c) * c || c <= std::log(c / u2) + 1) return u3 < 0.5 ? -std::acos(f) : std::acos(f);
    }
}

template <class Gen>
std::function<double()> fn(Gen& g) {
    return [&g] { return g(); };
}

// One state-array call against its model: the values and the uniforms used.
void check_state_call(int genid, const std::function<void(int*, double*)>& call,
                      const std::function<double(Src&)>& model, int n, std::uint64_t ulps) {
    SCOPED_TRACE("GENID " + std::to_string(genid));
    auto st = init(genid, 4321);
    Src src{st};
    std::vector<double> x(n, -7.0), want(n);
    call(st.data(), x.data());
    for (int i = 0; i < n; ++i) want[i] = model(src);
    expect_close(x, want, ulps);
    EXPECT_EQ(st, src.st) << "uniforms used by the model: " << src.used;
}

}  // namespace

TEST(G05ContModel, InversionRoutines) {
    struct Case {
        const char* note;
        std::function<void(int*, double*)> call;
        std::function<double(Src&)> model;
        std::uint64_t ulps;
    };
    const int n = 37;
    const double mu = 0.5, var = 2.25, sd = 1.5;
    const std::vector<Case> cases = {
        {"uniform", [&](int* st, double* x) { double a = -2, b = 5; int f = 0; g05sqf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { return s() * 7.0 + -2.0; }, 0},
        {"normal", [&](int* st, double* x) { int f = 0; g05skf_(&n, &mu, &var, st, x, &f); },
         [&](Src& s) { const double u = s(); return g05skxn_(&u) * sd + mu; }, 0},
        {"lognormal", [&](int* st, double* x) { int f = 0; g05smf_(&n, &mu, &var, st, x, &f); },
         [&](Src& s) { const double u = s(); return std::exp(g05skxn_(&u) * sd + mu); }, 0},
        {"exponential", [&](int* st, double* x) { double a = 2.5; int f = 0; g05sff_(&n, &a, st, x, &f); },
         [](Src& s) { return -2.5 * std::log(s()); }, 0},
        {"gamma shape 1 (exponential branch)",
         [&](int* st, double* x) { double a = 1, b = 2.5; int f = 0; g05sjf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { return std::log(s()) * -2.5; }, 0},
        {"chi-square DF 2", [&](int* st, double* x) { int df = 2, f = 0; g05sdf_(&n, &df, st, x, &f); },
         [](Src& s) { return std::log(s()) * -2.0; }, 0},
        {"logistic", [&](int* st, double* x) { double a = 1, b = 0.5; int f = 0; g05slf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { const double u = s(); return std::log(u / (1 - u)) * 0.5 + 1; }, 0},
        {"Weibull", [&](int* st, double* x) { double a = 1.5, b = 2; int f = 0; g05ssf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { return std::pow(std::log(s()) * -2.0, 1 / 1.5); }, 0},
        {"triangular",
         [&](int* st, double* x) { double lo = -1, md = 0.5, hi = 2; int f = 0; g05spf_(&n, &lo, &md, &hi, st, x, &f); },
         [](Src& s) {
             const double u = s(), d = 3, sp = 1.5 / d;
             return u <= sp ? std::sqrt(u * (1.5 * d)) + -1 : 2 - std::sqrt((1 - u) * (1.5 * d));
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        for (int genid : {3, 6}) check_state_call(genid, c.call, c.model, n, c.ulps);
    }
}

TEST(G05ContModel, RejectionRoutinesTakeTheFirstAcceptedTrials) {
    struct Case {
        const char* note;
        std::function<void(int*, double*, int)> call;
        std::function<double(Src&)> model;
    };
    const std::vector<Case> cases = {
        {"gamma A 2.5 (XG)",
         [](int* st, double* x, int n) { double a = 2.5, b = 1.5; int f = 0; g05sjf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { return gamma_model(2.5, 1.5, fn(s)); }},
        {"gamma A 0.3", [](int* st, double* x, int n) { double a = 0.3, b = 2; int f = 0; g05sjf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { return gamma_model(0.3, 2, fn(s)); }},
        {"chi-square DF 1", [](int* st, double* x, int n) { int df = 1, f = 0; g05sdf_(&n, &df, st, x, &f); },
         [](Src& s) { return gamma_model(0.5, 2, fn(s)); }},
        {"beta Johnk", [](int* st, double* x, int n) { double a = 0.4, b = 0.3; int f = 0; g05sbf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { return johnk(0.4, 0.3, fn(s)); }},
        {"beta BB", [](int* st, double* x, int n) { double a = 2, b = 3; int f = 0; g05sbf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { return cheng_bb(2, 3, fn(s)); }},
        {"beta BB swapped", [](int* st, double* x, int n) { double a = 3, b = 2; int f = 0; g05sbf_(&n, &a, &b, st, x, &f); },
         [](Src& s) { return cheng_bb(3, 2, fn(s)); }},
        {"Cauchy", [](int* st, double* x, int n) { double m = 1, q = 2; int f = 0; g05scf_(&n, &m, &q, st, x, &f); },
         [](Src& s) { return cauchy(1, 2, fn(s)); }},
        {"von Mises", [](int* st, double* x, int n) { double k = 2; int f = 0; g05srf_(&n, &k, st, x, &f); },
         [](Src& s) { return von_mises(2, fn(s)); }},
    };
    // 37 values stay in one block; 5000 values cross blocks and passes.
    for (const auto& c : cases)
        for (int n : {37, 5000}) {
            SCOPED_TRACE(std::string(c.note) + ", N " + std::to_string(n));
            for (int genid : {3, 1}) {
                Threads t(3);
                check_state_call(genid, [&](int* st, double* x) { c.call(st, x, n); }, c.model, n, 0);
            }
        }
}

TEST(G05ContModel, BoxMullerPlacesTheOddPairFirstOnTheStateArrayLastOnTheOlderInterface) {
    auto st = init(3, 99);
    Src src{st};
    const int n = 5;
    const double mu = 1, var = 4, zero = 0;
    std::vector<double> x(n);
    g05skzn_(&n, &mu, &var, st.data(), x.data(), &st[0], g05saun_, reinterpret_cast<qv_proc>(g05saynh_));
    const auto bm = [](double u1, double u2, bool sine) {
        const double r = std::sqrt(-2 * std::log(u1)) * 2;
        return (sine ? std::sin(2 * kPi * u2) : std::cos(2 * kPi * u2)) * r + 1;
    };
    double u[6];
    for (double& v : u) v = src();
    expect_close(x, {bm(u[2], u[3], false), bm(u[2], u[3], true), bm(u[4], u[5], false), bm(u[4], u[5], true),
                     bm(u[0], u[1], false)},
                 1);
    EXPECT_EQ(st, src.st);
    (void)zero;

    // The older kernel: pairs first, the odd value from the last two uniforms.
    for (int igen : {0, 7}) {
        SCOPED_TRACE(igen);
        int iseed[4] = {1762, 23, 9, 4}, igen_v = igen, f = 0;
        if (igen != 0) iseed[0] = 1234567, iseed[1] = 7654321, iseed[2] = 1111111, iseed[3] = 222222;
        OldSrc os{igen, {iseed[0], iseed[1], iseed[2], iseed[3]}};
        g05laf_(&mu, &var, &n, x.data(), &igen_v, iseed, &f);
        for (double& v : u) v = os();
        expect_close(x, {bm(u[0], u[1], false), bm(u[0], u[1], true), bm(u[2], u[3], false), bm(u[2], u[3], true),
                         bm(u[4], u[5], false)},
                     1);
        EXPECT_EQ(std::vector<int>(iseed, iseed + 4), std::vector<int>(os.seed, os.seed + 4));
    }
}

TEST(G05ContModel, OlderRoutinesAgainstTheModelledBlocks) {
    struct Case {
        const char* note;
        std::function<void(double*, int*, int*, int)> call;
        std::function<double(OldSrc&)> model;
    };
    const std::vector<Case> cases = {
        {"uniform", [](double* x, int* ig, int* is, int n) { double a = -1, b = 3; int f = 0; g05lgf_(&a, &b, &n, x, ig, is, &f); },
         [](OldSrc& s) { return s() * 4.0 + -1.0; }},
        {"uniform from 0", [](double* x, int* ig, int* is, int n) { double a = 0, b = 3; int f = 0; g05lgf_(&a, &b, &n, x, ig, is, &f); },
         [](OldSrc& s) { return s() * 3.0; }},
        {"exponential", [](double* x, int* ig, int* is, int n) { double a = 2; int f = 0; g05ljf_(&a, &n, x, ig, is, &f); },
         [](OldSrc& s) { return -(std::log(s()) * 2); }},
        {"gamma A 2.5", [](double* x, int* ig, int* is, int n) { double a = 2.5, b = 1.5; int f = 0; g05lff_(&a, &b, &n, x, ig, is, &f); },
         nullptr},
        {"gamma A 0.3", [](double* x, int* ig, int* is, int n) { double a = 0.3, b = 2; int f = 0; g05lff_(&a, &b, &n, x, ig, is, &f); },
         [](OldSrc& s) { return gamma_small(0.3, 2, fn(s)); }},
        {"Cauchy", [](double* x, int* ig, int* is, int n) { double m = 1, q = 2; int f = 0; g05llf_(&m, &q, &n, x, ig, is, &f); },
         [](OldSrc& s) { return cauchy(1, 2, fn(s)); }},
        {"Weibull", [](double* x, int* ig, int* is, int n) { double a = 1.5, b = 2; int f = 0; g05lmf_(&a, &b, &n, x, ig, is, &f); },
         [](OldSrc& s) { return std::pow(-(std::log(s()) * 2), 1 / 1.5); }},
        {"logistic", [](double* x, int* ig, int* is, int n) { double a = 1, b = 0.5; int f = 0; g05lnf_(&a, &b, &n, x, ig, is, &f); },
         [](OldSrc& s) { const double u = s(); return std::log(u / (1 - u)) * 0.5 + 1; }},
    };
    for (const auto& c : cases)
        for (int igen : {0, 11}) {
            SCOPED_TRACE(std::string(c.note) + ", IGEN " + std::to_string(igen));
            const int n = 300;
            int iseed[4] = {1762, 23, 9, 4};
            if (igen != 0) iseed[0] = 1234567, iseed[1] = 7654321, iseed[2] = 1111111, iseed[3] = 222222;
            OldSrc os{igen, {iseed[0], iseed[1], iseed[2], iseed[3]}};
            int ig = igen;
            std::vector<double> x(n), want(n);
            c.call(x.data(), &ig, iseed, n);
            // The single-draw XG path (basic generator) skips the second uniform of a trial with x <= 0.
            for (int i = 0; i < n; ++i)
                want[i] = c.model ? c.model(os) : xg(2.5, 1.5, fn(os), igen == 0);
            expect_close(x, want, 0);
            EXPECT_EQ(std::vector<int>(iseed, iseed + 4), std::vector<int>(os.seed, os.seed + 4));
        }
}

TEST(G05ContModel, StudentsTAndFAreBuiltFromNormalAndGammaDrawsInChunks) {
    // t: per chunk of 4096, the normals' uniforms first (Box-Muller), then the chi-squares'.
    for (int n : {5, 4097}) {
        SCOPED_TRACE(n);
        auto st = init(3, 5);
        auto ref = st;
        std::vector<double> x(n), z(n), c(n);
        int df = 5, f = 0;
        g05snf_(&n, &df, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        const double zero = 0, one = 1, a = 2.5, two = 2;
        for (int h = 0; h < n; h += 4096) {
            const int m = std::min(4096, n - h);
            int fz = 0;
            g05skzn_(&m, &zero, &one, ref.data(), z.data() + h, &ref[0], g05saun_, reinterpret_cast<qv_proc>(g05saynh_));
            g05sjf_(&m, &a, &two, ref.data(), c.data() + h, &fz);
        }
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], std::sqrt(5.0 / c[i]) * z[i]) << i;
        EXPECT_EQ(st, ref);
    }
    // F: all first chi-squares, then the second ones.
    auto st = init(1, 5);
    auto ref = st;
    const int n = 1000;
    std::vector<double> x(n), c1(n), c2(n);
    int d1 = 3, d2 = 7, f = 0;
    g05shf_(&n, &d1, &d2, st.data(), x.data(), &f);
    g05sdf_(&n, &d1, ref.data(), c1.data(), &f);
    g05sdf_(&n, &d2, ref.data(), c2.data(), &f);
    for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], (c1[i] * 7.0) / (c2[i] * 3.0)) << i;
    EXPECT_EQ(st, ref);
}

TEST(G05ContModel, DirichletDrawsComponentByComponentAndNormalisesRows) {
    auto st = init(3, 8);
    auto ref = st;
    const int n = 50, m = 3, ldx = 53;
    const double a[3] = {2.0, 1.0, 0.5};
    std::vector<double> x(ldx * m, -5.0), g(n * m);
    int f = 0;
    g05sef_(&n, &m, a, st.data(), x.data(), &ldx, &f);
    ASSERT_EQ(f, 0);
    for (int j = 0; j < m; ++j) {
        const double one = 1;
        g05sjf_(&n, &a[j], &one, ref.data(), g.data() + j * n, &f);
    }
    for (int i = 0; i < n; ++i) {
        double s = 0;
        for (int j = 0; j < m; ++j) s += g[i + j * n];
        for (int j = 0; j < m; ++j) ASSERT_EQ(x[i + j * ldx], g[i + j * n] / s);
    }
    for (int j = 0; j < m; ++j)
        for (int i = n; i < ldx; ++i) EXPECT_EQ(x[i + j * ldx], -5.0);
    EXPECT_EQ(st, ref);
}

TEST(G05ContModel, MixtureTakesTheExponentialUniformsFirstAndTheComponentUniformsAfter) {
    auto st = init(3, 17);
    Src src{st};
    const int n = 20000, nmix = 3;
    const double a[3] = {1, 2, 5}, w[3] = {0.2, 0.0, 0.8};
    std::vector<double> x(n);
    int f = 0;
    {
        Threads t(4);
        g05sgf_(&n, &nmix, a, w, st.data(), x.data(), &f);
    }
    ASSERT_EQ(f, 0);
    std::vector<double> u(n);
    for (double& v : u) v = src();
    for (int i = 0; i < n; ++i) {
        const double v = src();
        const int k = v < 0.2 ? 0 : v < 0.2 ? 1 : 2;   // a zero weight is never chosen
        ASSERT_EQ(x[i], -a[k] * std::log(u[i])) << i;
    }
    EXPECT_EQ(st, src.st);
    // A component uniform equal to a cumulative weight takes the next component.
    const double cum[3] = {0.25, 0.5, 1.0};
    const int three = 3;
    for (const auto& [v, k] : std::vector<std::pair<double, int>>{{0.0, 1}, {0.25, 2}, {0.4999, 2}, {0.5, 3}, {0.99, 3}})
        EXPECT_EQ(g05lqyn_(&three, cum, &v), k) << v;
}

TEST(G05ContModel, SameValuesAndStateForOneTwoAndSevenThreads) {
    struct Case {
        const char* note;
        std::function<void(int*, double*, int)> call;
    };
    const std::vector<Case> cases = {
        {"uniform", [](int* st, double* x, int n) { double a = -1, b = 2; int f = 0; g05sqf_(&n, &a, &b, st, x, &f); }},
        {"normal", [](int* st, double* x, int n) { double m = 0, v = 1; int f = 0; g05skf_(&n, &m, &v, st, x, &f); }},
        {"lognormal", [](int* st, double* x, int n) { double m = 0, v = 1; int f = 0; g05smf_(&n, &m, &v, st, x, &f); }},
        {"gamma 2.5", [](int* st, double* x, int n) { double a = 2.5, b = 1; int f = 0; g05sjf_(&n, &a, &b, st, x, &f); }},
        {"gamma 0.4", [](int* st, double* x, int n) { double a = 0.4, b = 1; int f = 0; g05sjf_(&n, &a, &b, st, x, &f); }},
        {"chi-square", [](int* st, double* x, int n) { int df = 3, f = 0; g05sdf_(&n, &df, st, x, &f); }},
        {"beta BC", [](int* st, double* x, int n) { double a = 0.9, b = 0.8; int f = 0; g05sbf_(&n, &a, &b, st, x, &f); }},
        {"beta switching", [](int* st, double* x, int n) { double a = 0.5, b = 3; int f = 0; g05sbf_(&n, &a, &b, st, x, &f); }},
        {"t", [](int* st, double* x, int n) { int df = 4, f = 0; g05snf_(&n, &df, st, x, &f); }},
        {"F", [](int* st, double* x, int n) { int d1 = 3, d2 = 5, f = 0; g05shf_(&n, &d1, &d2, st, x, &f); }},
        {"Dirichlet", [](int* st, double* x, int n) {
             const int m = 2, nn = n / 2;
             const double a[2] = {0.7, 3.0};
             int f = 0;
             g05sef_(&nn, &m, a, st, x, &nn, &f);
         }},
        {"von Mises", [](int* st, double* x, int n) { double k = 1.5; int f = 0; g05srf_(&n, &k, st, x, &f); }},
        {"exponential", [](int* st, double* x, int n) { double a = 1; int f = 0; g05sff_(&n, &a, st, x, &f); }},
        {"mixture", [](int* st, double* x, int n) {
             const int nmix = 2;
             const double a[2] = {1, 3}, w[2] = {0.5, 0.5};
             int f = 0;
             g05sgf_(&n, &nmix, a, w, st, x, &f);
         }},
        {"Cauchy", [](int* st, double* x, int n) { double m = 0, q = 1; int f = 0; g05scf_(&n, &m, &q, st, x, &f); }},
        {"logistic", [](int* st, double* x, int n) { double a = 0, b = 1; int f = 0; g05slf_(&n, &a, &b, st, x, &f); }},
        {"Weibull", [](int* st, double* x, int n) { double a = 2, b = 1; int f = 0; g05ssf_(&n, &a, &b, st, x, &f); }},
        {"triangular", [](int* st, double* x, int n) { double l = 0, m = 1, h = 3; int f = 0; g05spf_(&n, &l, &m, &h, st, x, &f); }},
    };
    const int n = 120000;
    for (const auto& c : cases)
        for (int genid : {3, 2}) {
            SCOPED_TRACE(std::string(c.note) + ", GENID " + std::to_string(genid));
            std::vector<double> x1;
            std::vector<int> s1;
            for (int t : {1, 2, 7}) {
                Threads th(t);
                auto st = init(genid, 2024);
                std::vector<double> x(n, 0.0);
                c.call(st.data(), x.data(), n);
                if (t == 1) {
                    x1 = x, s1 = st;
                    continue;
                }
                ASSERT_EQ(std::memcmp(x.data(), x1.data(), n * sizeof(double)), 0) << t << " threads";
                ASSERT_EQ(st, s1) << t << " threads";
            }
        }
}
