// Discrete variates against scalar models of their methods run on the same
// uniforms (drawn from a copy of the state), the reference-vector layer
// (layout, guide, reuse, a uniform of exactly 1) and the distributions
// against scipy's probabilities with fixed seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_disc.h"
#include "qorvex/services.h"

namespace {

std::vector<int> init(int genid, int seed) {
    int lseed = 1, len = 0, f = 1, subid = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

// The next n uniforms of a state array (from a copy).
std::vector<double> uniforms(std::vector<int> st, int n) {
    std::vector<double> u(n);
    int f = 0;
    g05saf_(&n, st.data(), u.data(), &f);
    return u;
}
std::vector<double> older_uniforms(int igen, const int* seed, int n) {
    std::vector<double> u(n);
    int s[4] = {seed[0], seed[1], seed[2], seed[3]};
    g05lgwn_(&n, u.data(), &igen, s);
    return u;
}

// ---- independent model of the binomial range, probabilities and inversion

struct BinModel {
    int m, c, w, a;
    char kase;
    std::vector<double> p;   // p[v - c], v = c..w
    double pm(int v) const { return p[v - c]; }

    BinModel(int m_, double P) : m(m_) {
        const double q = 1 - P, mean = m * P, t = 7.15 * std::sqrt(m * P * q);
        const double up = P <= 0.5 ? (mean + t) + 8.5 : (((mean + t) + 8.5) + 1) - 8.5;
        const double lo = P <= 0.5 ? mean - t : ((mean - t) + 1) - 8.5;
        w = static_cast<int>(std::min(up, double(m)));
        c = lo > 0 ? static_cast<int>(lo) : 0;
        p.assign(w - c + 1, 0.0);
        auto ipow = [](double x, int n) {
            double r = 1;
            while (n > 0) {
                if (n & 1) r *= x;
                n >>= 1;
                if (n) x *= x;
            }
            return r;
        };
        const double qp = q / P, pq = P / q;
        if (c == 0 && P <= 0.5) {
            kase = 'A';
            p[0] = ipow(q, m);
            for (int j = 1; j <= w; ++j) p[j] = p[j - 1] * pq * (m + 1.0 - j) / j;
        } else if (P > 0.5 && w == m) {
            kase = 'B';
            p[m - c] = ipow(P, m);
            for (int j = 1; j <= m - c; ++j) p[m - j - c] = p[m - j + 1 - c] * qp * (m + 1.0 - j) / j;
        } else {
            kase = 'C';
            a = static_cast<int>(mean);
            auto s3 = [](double n) { return (1.0 / 12 - (1.0 / 360 - (1.0 / 1260) / (n * n)) / (n * n)) / n; };
            auto s4 = [](double n) {
                return (1.0 / 12 - (1.0 / 360 - (1.0 / 1260 - 0.0005952380952380952 / (n * n)) / (n * n)) / (n * n)) / n;
            };
            const double h = s3(m) - s4(a) - s4(m - a);
            const double e = 1 + h + h * h / 2 + h * h * h / 6 + h * h * h * h / 24 + h * h * h * h * h / 120;
            p[a - c] = std::sqrt(double(m) / (6.283185307179586 * a * double(m - a))) * ipow(mean / a, a) *
                       ipow(m * q / double(m - a), m - a) * e;
            for (int k = a; k > c; --k) p[k - 1 - c] = p[k - c] * qp * k / (m + 1.0 - k);
            for (int k = a; k < w; ++k) p[k + 1 - c] = p[k - c] * (m - double(k)) / (qp * (k + 1.0));
        }
    }
    // The cumulative table of the reference vector, before normalising.
    std::vector<double> table() const {
        std::vector<double> t(p.size());
        if (kase == 'C') {
            double s = 0;
            for (int v = c; v <= w; ++v) t[v - c] = s += pm(v);
        } else {
            double s = 0;
            for (size_t k = 0; k < p.size(); ++k) t[k] = s += p[k];
        }
        return t;
    }
    // Inversion of the direct method for one uniform.
    int invert(double u) const {
        if (kase == 'A') {
            double f = 0;
            for (int v = 0; v <= w; ++v)
                if (u < (f += pm(v))) return v;
            return std::min(w + 1, m);
        }
        if (kase == 'B') {
            double h = 0;
            for (int v = m; v >= c; --v)
                if (u >= 1 - (h += pm(v))) return v;
            return c;
        }
        double s = 0;
        for (int v = a; v >= c; --v) s += pm(v);
        double cur = s;
        if (u < s) {
            for (int v = a; v > c; --v) {
                const double lower = cur - pm(v);
                if (u > lower) return v;
                cur = lower;
            }
            return c;
        }
        for (int v = a + 1; v <= w; ++v)
            if (u < (cur += pm(v))) return v;
        return w;
    }
};

int count_at_or_below(const double* t, int n, double u) {
    int k = 0;
    while (k < n && t[k] <= u) ++k;
    return k;
}

// ---- chi-square against the scipy probabilities

struct Pmf {
    const char* name;
    double a, b;
    int lo;
    std::vector<double> p;
};
const std::vector<Pmf>& pmfs() {
    static const std::vector<Pmf> v = {
#include "data/g05_disc_pmf.inc"
    };
    return v;
}
const Pmf& pmf(const std::string& name) {
    for (const auto& c : pmfs())
        if (name == c.name) return c;
    throw std::runtime_error("no pmf " + name);
}

// Bins merged from both ends until each expects at least 5; returns the
// statistic and its degrees of freedom.
std::pair<double, int> chi_square(const Pmf& d, const std::vector<int>& x) {
    const int nb = static_cast<int>(d.p.size());
    std::vector<double> obs(nb, 0.0);
    for (int v : x) obs[std::clamp(v - d.lo, 0, nb - 1)] += 1;
    const double n = static_cast<double>(x.size());
    std::vector<std::pair<double, double>> bins;   // (expected, observed)
    double e = 0, o = 0;
    for (int k = 0; k < nb; ++k) {
        e += d.p[k] * n;
        o += obs[k];
        if (e >= 5) {
            bins.push_back({e, o});
            e = o = 0;
        }
    }
    if (!bins.empty()) bins.back().first += e, bins.back().second += o;
    double chi = 0;
    for (auto [ee, oo] : bins) chi += (oo - ee) * (oo - ee) / ee;
    return {chi, static_cast<int>(bins.size()) - 1};
}
// A firm bound: far in the tail of the chi-square law (about 7 standard
// deviations), so that a sound generator with its fixed seed never trips it
// and a wrong table does.
void expect_fits(const Pmf& d, const std::vector<int>& x) {
    const auto [chi, df] = chi_square(d, x);
    EXPECT_LT(chi, df + 7 * std::sqrt(2.0 * df) + 10) << d.name << " df " << df;
}

}  // namespace

// ---- reference-vector layer

TEST(G05DiscRef, GuidedSearchCountsEntriesAtOrBelow) {
    const std::vector<double> t = {0.1, 0.1, 0.25, 0.5, 0.5, 0.5, 0.75, 0.9, 1.0};
    const int n = static_cast<int>(t.size());
    const std::vector<double> us = {0.0, 0.05, 0.1, 0.2, 0.25, 0.49, 0.5, 0.6, 0.75, 0.95, 0.999, 1.0};
    for (double u : us) {
        const int want = count_at_or_below(t.data(), n, u);
        // Every window that holds the answer gives it; out-of-range windows
        // fall back to the whole table.
        for (int lo = 0; lo <= n + 1; ++lo)
            for (int hi = -1; hi <= n + 1; ++hi) {
                const int L = (lo >= 1 && lo <= n) ? lo : 1;
                const int H = (lo <= hi && hi < n) ? hi : n;
                if (want < L - 1 || want > H) continue;
                EXPECT_EQ(g05tdwn_(&lo, &hi, t.data(), &n, &u), want) << "u " << u << " lo " << lo << " hi " << hi;
            }
    }
}

TEST(G05DiscRef, SearchStaysInsideTablesWithNonNumbers) {
    // A corrupted table: entries that are not numbers count as above every
    // uniform, so the search never leaves the window.
    const double nan = std::nan("");
    const std::vector<std::vector<double>> tables = {{0.2, nan, nan}, {nan, nan, nan}, {0.1, 0.3, nan, 1.0}, {nan}};
    for (const auto& t : tables) {
        const int n = static_cast<int>(t.size());
        for (double u : {0.0, 0.15, 0.5, 0.99})
            for (int hi = 0; hi <= n; ++hi) {
                const int lo = 1;
                const int k = g05tdwn_(&lo, &hi, t.data(), &n, &u);
                EXPECT_GE(k, 0);
                EXPECT_LE(k, n);
            }
    }
}

TEST(G05DiscRef, LayoutGuideAndLengths) {
    // Binomial M = 100, P = 0.3: the header, the normalised table and a
    // guide whose entries each point at the first table entry above s(g).
    int mode = 0, n = 0, m = 100, lr = 0, f = -1;
    double p = 0.3;
    auto st = init(1, 5);
    std::vector<double> r(1, 0.0);
    lr = 1;
    const std::string msg = qv::testing::capture_stdout([&] {
        f = -1;
        g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), nullptr, &f);
    });
    ASSERT_EQ(f, 6);
    const BinModel model(m, p);
    const int nt = model.w - model.c + 1;
    EXPECT_NE(msg.find("minimum length required = " + std::string(16 - std::to_string(nt + 8).size(), ' ') +
                       std::to_string(nt + 8)),
              std::string::npos)
        << msg;
    for (int g : {0, 1, 7, 200}) {
        lr = nt + 8 + g;
        r.assign(lr, -7.0);
        f = 0;
        g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), nullptr, &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(static_cast<int>(r[1]), lr);
        EXPECT_EQ(r[2], 100.5);
        EXPECT_EQ(r[3], 0.3);
        EXPECT_EQ(r[4], 0.0);
        EXPECT_EQ(r[5], nt + 0.5);
        EXPECT_EQ(static_cast<int>(r[6]), model.c - 1);
        EXPECT_EQ(r[7], g);
        EXPECT_EQ(r[7 + nt], 1.0);
        const auto t = model.table();
        for (int k = 0; k < nt; ++k) EXPECT_NEAR(r[8 + k], t[k] / t[nt - 1], 1e-15);
        double s = 0;
        for (int i = 0; i < g; ++i) {
            const int idx = static_cast<int>(r[8 + nt + i]);
            EXPECT_EQ(r[8 + nt + i], idx + 0.5);
            EXPECT_GT(r[8 + idx - 1], s);
            if (idx > 1) {
                EXPECT_LE(r[8 + idx - 2], s);
            }
            s += 1.0 / g;
        }
    }
}

TEST(G05DiscRef, DrawsAgreeForEveryGuideLengthAndAcrossCalls) {
    // The same uniforms give the same values with no guide and a long one;
    // two MODE 1 calls continue the stream of one MODE 2 call.
    int m = 2000, f = 0;
    double p = 0.45;
    const BinModel model(m, p);
    const int nt = model.w - model.c + 1;
    std::vector<int> ref;
    for (int g : {0, 3, 5000}) {
        int lr = nt + 8 + g, mode = 2, n = 3000;
        std::vector<double> r(lr);
        auto st = init(3, 42);
        std::vector<int> x(n);
        g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        if (ref.empty()) ref = x;
        EXPECT_EQ(x, ref) << "guide " << g;
        // Reuse: 1000 then 2000 values from the same R continue one stream.
        auto st2 = init(3, 42);
        std::vector<int> y(n);
        mode = 1;
        int n1 = 1000, n2 = 2000;
        g05taf_(&mode, &n1, &m, &p, r.data(), &lr, st2.data(), y.data(), &f);
        g05taf_(&mode, &n2, &m, &p, r.data(), &lr, st2.data(), y.data() + 1000, &f);
        EXPECT_EQ(y, ref);
        EXPECT_EQ(st2, st);
    }
    // Against the model: the count of normalised table entries at or below
    // each uniform.
    const auto u = uniforms(init(3, 42), 3000);
    auto t = model.table();
    for (auto& v : t) v /= model.table().back();
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(ref[i], model.c + count_at_or_below(t.data(), nt, u[i])) << i;
}

namespace {
void ones(const int* n, int*, double* x, const int*) { std::fill(x, x + *n, 1.0); }
void zeros(const int* n, int*, double* x, const int*) { std::fill(x, x + *n, 0.0); }
}  // namespace

TEST(G05DiscRef, UniformOfOneStaysInsideTheTable) {
    // A table whose last categories have probability 0: a uniform of 1 gets
    // the last category that can occur, for every guide length; 0 the first.
    auto st = init(1, 3);
    const int lst = st[0];
    for (int g : {0, 1, 4}) {
        const int nt = 5, lr = nt + 8 + g;
        std::vector<double> r(lr, 0.0);
        r[0] = 3101.5;
        r[1] = lr + 0.5;
        r[5] = nt + 0.5;
        r[6] = 9.5;   // values 10..14
        const double cum[nt] = {0.0, 0.25, 0.5, 0.5, 0.5};
        std::copy(cum, cum + nt, r.begin() + 8);
        g05tdxn_(r.data(), &lr);
        const int n = 300, marker = 3101;
        std::vector<int> x(n, -1);
        int ie = -1;
        g05tdvn_(&n, r.data(), &lr, st.data(), x.data(), &lst, ones, reinterpret_cast<qv_proc>(g05saynh_), &marker, &ie);
        ASSERT_EQ(ie, 0);
        EXPECT_EQ(std::count(x.begin(), x.end(), 12), n) << "guide " << g;
        g05tdvn_(&n, r.data(), &lr, st.data(), x.data(), &lst, zeros, reinterpret_cast<qv_proc>(g05saynh_), &marker, &ie);
        EXPECT_EQ(std::count(x.begin(), x.end(), 11), n) << "a uniform of 0 skips the empty first category";
    }
    // The uniform integers: a uniform of 1 gives B, over the full range too.
    int n = 200, a = -2147483647 - 1, b = 2147483647, ie = 0;
    std::vector<int> x(n);
    g05tlzn_(&n, &a, &b, st.data(), x.data(), &lst, ones, reinterpret_cast<qv_proc>(g05saynh_));
    EXPECT_EQ(std::count(x.begin(), x.end(), b), n);
    a = 3, b = 9;
    g05tlzn_(&n, &a, &b, st.data(), x.data(), &lst, ones, reinterpret_cast<qv_proc>(g05saynh_));
    EXPECT_EQ(std::count(x.begin(), x.end(), 9), n);
    (void)ie;
}

// ---- uniform integers and logical values

TEST(G05DiscModel, UniformIntegersAndLogicalValues) {
    struct C {
        int genid, a, b;
    };
    for (C c : {C{1, 0, 1}, C{3, -5, 17}, C{6, -2147483647 - 1, 2147483647}, C{2, 1000, 1000}}) {
        auto st = init(c.genid, 11);
        const auto u = uniforms(st, 1000);
        const auto before = st;
        int n = 1000, f = 0;
        std::vector<int> x(n);
        g05tlf_(&n, &c.a, &c.b, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        const double w = double(c.b) - c.a + 1;
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(x[i], static_cast<long long>(c.a) + static_cast<long long>(u[i] * w)) << i;
        if (c.a == c.b) {
            EXPECT_EQ(st, before) << "A = B draws nothing";
            continue;
        }
        EXPECT_EQ(st, [&] { auto s = before; std::vector<double> y(n); g05saf_(&n, s.data(), y.data(), &f); return s; }());
    }
    // Logical: true exactly when u < P; P = 0 and 1 draw nothing.
    for (double p : {0.0, 0.3, 0.5, 1.0}) {
        auto st = init(4, 9);
        const auto u = uniforms(st, 500);
        const auto before = st;
        int n = 500, f = 0;
        std::vector<int> x(n);
        g05tbf_(&n, &p, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], p == 0 ? 0 : p == 1 ? 1 : (u[i] < p ? 1 : 0));
        if (p == 0 || p == 1) {
            EXPECT_EQ(st, before);
        }
    }
    // Older: A + trunc(u·w) from the older uniforms, blocks of 120.
    for (int igen : {0, 5}) {
        int seed[4] = {1762543, 9324783, 42344, 742355}, s[4];
        std::copy(seed, seed + 4, s);
        const auto u = older_uniforms(igen, seed, 300);
        int a = -3, b = 3, n = 300, f = 0;
        std::vector<int> x(n);
        g05maf_(&a, &b, &n, x.data(), &igen, s, &f);
        ASSERT_EQ(f, 0);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], a + static_cast<int>(u[i] * 7));
    }
}

// ---- binomial

TEST(G05DiscModel, BinomialDirectMethodAndOlderRoutine) {
    struct C {
        int m;
        double p;
    };
    // Cases A, B and C, the two sides of 0.5, a range starting at 0 in C.
    for (C c : {C{100, 0.3}, C{20, 0.7}, C{2000, 0.45}, C{7, 0.5}, C{50, 0.999}, C{60, 0.51}, C{1, 0.2}, C{300, 0.98}}) {
        SCOPED_TRACE(std::to_string(c.m) + " " + std::to_string(c.p));
        const BinModel model(c.m, c.p);
        auto st = init(1, 123);
        const auto u = uniforms(st, 700);
        int mode = 3, n = 700, f = 0, lr = 1;
        std::vector<int> x(n);
        g05taf_(&mode, &n, &c.m, &c.p, nullptr, &lr, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(x[i], model.invert(u[i])) << i;
            ASSERT_EQ(g05mjwn_(&c.m, &c.p, &u[i]), x[i]) << i;
        }
        EXPECT_EQ(st, [&] { auto s = init(1, 123); std::vector<double> y(n); g05saf_(&n, s.data(), y.data(), &f); return s; }());
        // Older MODE 3 (blocks of 250) and MODE 2 (table, normalised).
        for (int igen : {0, 9}) {
            int seed[4] = {5, 6, 7, 8}, s[4] = {5, 6, 7, 8};
            const auto v = older_uniforms(igen, seed, n);
            std::vector<int> y(n);
            g05mjf_(&mode, &c.m, &c.p, &n, y.data(), &igen, s, nullptr, &lr, &f);
            ASSERT_EQ(f, 0);
            for (int i = 0; i < n; ++i) ASSERT_EQ(y[i], model.invert(v[i])) << i;
            const int nt = model.w - model.c + 1;
            int nr = nt + 6 + 40, m2 = 2;
            std::vector<double> r(nr);
            std::copy(seed, seed + 4, s);
            g05mjf_(&m2, &c.m, &c.p, &n, y.data(), &igen, s, r.data(), &nr, &f);
            ASSERT_EQ(f, 0);
            auto t = model.table();
            for (auto& e : t) e /= model.table().back();
            for (int i = 0; i < n; ++i) ASSERT_EQ(y[i], model.c + count_at_or_below(t.data(), nt, v[i])) << i;
        }
    }
}

TEST(G05DiscModel, BinomialDegenerateParameters) {
    // P = 0, P = 1, M = 0: constants in every MODE; MODE 3 draws nothing,
    // MODE 2 draws N from a one-entry table.
    struct C {
        int m;
        double p;
        int value;
    };
    for (C c : {C{10, 0.0, 0}, C{10, 1.0, 10}, C{0, 0.4, 0}, C{0, 7.0, 0}}) {
        for (int mode : {2, 3}) {
            if (mode == 2 && c.p > 1) continue;
            auto st = init(1, 8);
            const auto before = st;
            int n = 50, f = 0, lr = 20;
            std::vector<double> r(lr);
            std::vector<int> x(n, -1);
            g05taf_(&mode, &n, &c.m, &c.p, r.data(), &lr, st.data(), x.data(), &f);
            ASSERT_EQ(f, 0);
            EXPECT_EQ(std::count(x.begin(), x.end(), c.value), n);
            if (mode == 3) {
                EXPECT_EQ(st, before);
            } else {
                EXPECT_NE(st, before);
            }
        }
    }
}

TEST(G05DiscDist, BinomialAgainstScipy) {
    for (const char* name : {"binomial_100_0.3", "binomial_20_0.7", "binomial_2000_0.45", "binomial_7_0.5", "binomial_50_0.999"}) {
        const Pmf& d = pmf(name);
        int m = static_cast<int>(d.a), n = 100000, f = 0;
        double p = d.b;
        for (int mode : {2, 3}) {
            auto st = init(3, 2024 + mode);
            int lr = 20000;
            std::vector<double> r(lr);
            std::vector<int> x(n);
            g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x.data(), &f);
            ASSERT_EQ(f, 0);
            expect_fits(d, x);
        }
        int seed[4] = {1, 2, 3, 4}, igen = 0, mode = 2, nr = 20000;
        std::vector<double> r(nr);
        std::vector<int> x(n);
        g05mjf_(&mode, &m, &p, &n, x.data(), &igen, seed, r.data(), &nr, &f);
        ASSERT_EQ(f, 0);
        expect_fits(d, x);
    }
}

// ---- Poisson

namespace {
struct PoisModel {
    double l, t;
    int c, w, a;
    bool zero;
    // p(v) for v = 0 .. w by the recurrences from 0 or from the mode.
    std::vector<double> p;
    explicit PoisModel(double lam, bool setup) : l(lam), t(7.15 * std::sqrt(lam)) {
        if (setup) {
            c = l > t ? static_cast<int>(l - t) : 0;
            w = l > t ? c + static_cast<int>(2 * t + 8.5) : static_cast<int>(l + t + 8.5);
        } else {
            c = static_cast<int>(l - t);
            w = static_cast<int>(l + t + 8.5);
        }
        zero = c <= 0;
        if (zero) c = 0;
        p.assign(w + 1, 0.0);
        if (zero) {
            p[0] = std::exp(-l);
            for (int k = 1; k <= w; ++k) p[k] = p[k - 1] * l / k;
        } else {
            a = static_cast<int>(l);
            double pa = 1;
            for (int i = 0; i < a; ++i) pa *= 1;   // the power is taken below
            auto s3 = [](double n) { return (1.0 / 12 - (1.0 / 360 - (1.0 / 1260) / (n * n)) / (n * n)) / n; };
            double x = l / a, r = 1;
            for (int n = a; n > 0;) {
                if (n & 1) r *= x;
                n >>= 1;
                if (n) x *= x;
            }
            pa = r * std::exp((a - l) - s3(a)) / std::sqrt(6.283185307179586 * a);
            p[a] = pa;
            for (int k = a; k >= std::max(c, 1); --k) p[k - 1] = p[k] * k / l;
            for (int k = a + 1; k <= w; ++k) p[k] = p[k - 1] * l / k;
        }
    }
    std::vector<double> table() const {
        std::vector<double> tt;
        double s = 0;
        for (int v = c; v <= w; ++v) tt.push_back(s += p[v]);
        return tt;
    }
    int invert(double u) const {
        if (zero) {
            double f = 0;
            for (int v = 0; v <= w; ++v)
                if (u < (f += p[v])) return v;
            return w;
        }
        double s = 0;
        for (int v = a; v >= c - 1; --v) s += p[v];
        double cur = s;
        if (u < s) {
            for (int v = a; v > c; --v) {
                const double lower = cur - p[v];
                if (u > lower) return v;
                cur = lower;
            }
            return c;
        }
        for (int v = a + 1; v <= w; ++v)
            if (u < (cur += p[v])) return v;
        return w;
    }
};
}  // namespace

TEST(G05DiscModel, PoissonTablesAndDirectMethod) {
    // From 0 and from the mode, both sides of 51.12 where the range starts
    // leaving 0, and a large mean.
    for (double lam : {0.5, 10.0, 51.0, 51.5, 60.0, 1234.5, 1e6}) {
        SCOPED_TRACE(lam);
        const PoisModel setup(lam, true), direct(lam, false);
        const int nt = setup.w - setup.c + 1;
        int lr = nt + 8 + 100, mode = 2, n = 700, f = 0;
        std::vector<double> r(lr);
        auto st = init(2, 321);
        const auto u = uniforms(st, n);
        std::vector<int> x(n);
        g05tjf_(&mode, &n, &lam, r.data(), &lr, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        ASSERT_EQ(r[5], nt + 0.5);
        EXPECT_EQ(static_cast<int>(r[6]), setup.c - 1);
        auto t = setup.table();
        for (int k = 0; k < nt; ++k) ASSERT_NEAR(r[8 + k], t[k] / t.back(), 1e-15) << k;
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], setup.c + count_at_or_below(r.data() + 8, nt, u[i])) << i;
        mode = 3;
        auto st3 = init(2, 321);
        g05tjf_(&mode, &n, &lam, nullptr, &lr, st3.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(st3, st);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], direct.invert(u[i])) << i;
        // Older: the same tables and walks on the older uniforms.
        int seed[4] = {9, 8, 7, 6}, s[4] = {9, 8, 7, 6}, igen = 3;
        const auto v = older_uniforms(igen, seed, n);
        g05mkf_(&mode, &lam, &n, x.data(), &igen, s, nullptr, &lr, &f);
        ASSERT_EQ(f, 0);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], direct.invert(v[i])) << i;
        int nr = nt + 6 + 30;
        std::vector<double> ro(nr);
        std::copy(seed, seed + 4, s);
        mode = 2;
        g05mkf_(&mode, &lam, &n, x.data(), &igen, s, ro.data(), &nr, &f);
        ASSERT_EQ(f, 0);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], setup.c + count_at_or_below(ro.data() + 5, nt, v[i])) << i;
    }
    // LAMBDA = 0: zeros; MODE 3 draws nothing and its table has one entry.
    double zero = 0;
    int mode = 3, n = 10, lr = 9, f = 0;
    auto st = init(1, 4);
    const auto before = st;
    std::vector<int> x(n, 5);
    std::vector<double> r(lr);
    g05tjf_(&mode, &n, &zero, r.data(), &lr, st.data(), x.data(), &f);
    EXPECT_EQ(st, before);
    EXPECT_EQ(std::count(x.begin(), x.end(), 0), n);
    mode = 2;
    g05tjf_(&mode, &n, &zero, r.data(), &lr, st.data(), x.data(), &f);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(r[5], 1.5);
    EXPECT_EQ(std::count(x.begin(), x.end(), 0), n);
}

TEST(G05DiscDist, PoissonAgainstScipy) {
    for (const char* name : {"poisson_10", "poisson_3.5", "poisson_10000", "poisson_60"}) {
        const Pmf& d = pmf(name);
        double lam = d.a;
        int n = 100000, f = 0;
        for (int mode : {2, 3}) {
            auto st = init(6, 77 + mode);
            int lr = 20000;
            std::vector<double> r(lr);
            std::vector<int> x(n);
            g05tjf_(&mode, &n, &lam, r.data(), &lr, st.data(), x.data(), &f);
            ASSERT_EQ(f, 0);
            expect_fits(d, x);
        }
        int seed[4] = {4, 3, 2, 1}, igen = 7, mode = 2, nr = 20000;
        std::vector<double> r(nr);
        std::vector<int> x(n);
        g05mkf_(&mode, &lam, &n, x.data(), &igen, seed, r.data(), &nr, &f);
        ASSERT_EQ(f, 0);
        expect_fits(d, x);
    }
}

// ---- general discrete distribution

TEST(G05DiscModel, GeneralTablesAndDirectSearch) {
    const std::vector<double> prob = {0.1, 0.0, 0.25, 0.3, 0.05, 0.3, 1e-17, 0.0};
    std::vector<double> cum(prob.size());
    double s = 0;
    for (size_t i = 0; i < prob.size(); ++i) cum[i] = s += prob[i];
    cum.back() = 1.0;
    int np = static_cast<int>(prob.size()), ip1 = -3, n = 1000, f = 0;
    for (int itype : {1, 2}) {
        const double* p = itype == 1 ? prob.data() : cum.data();
        // The table: ITYPE 1 stops at the last element above eps.
        const int nt = itype == 1 ? 6 : np;
        std::vector<double> t(p, p + nt);
        if (itype == 1)
            for (int k = 1; k < nt; ++k) t[k] += t[k - 1];
        for (int mode : {2, 3}) {
            SCOPED_TRACE("ITYPE " + std::to_string(itype) + " MODE " + std::to_string(mode));
            auto st = init(5, 17);
            const auto u = uniforms(st, n);
            int lr = nt + 8 + (mode == 2 ? 3 : 0);
            std::vector<double> r(std::max(lr, 1));
            std::vector<int> x(n);
            g05tdf_(&mode, &n, p, &np, &ip1, &itype, r.data(), &lr, st.data(), x.data(), &f);
            ASSERT_EQ(f, 0);
            for (int i = 0; i < n; ++i) {
                const int k = count_at_or_below(t.data(), nt, u[i]);
                ASSERT_EQ(x[i], ip1 + std::min(k, np - 1)) << i;
                ASSERT_NE(prob[x[i] - ip1], 0.0) << "a category of probability 0 drawn";
            }
            if (mode == 2) {
                EXPECT_EQ(r[3], -3.5);   // IP1 held
                EXPECT_EQ(r[6], -4.5);   // offset IP1 - 1 held
            }
        }
    }
    // Older, both ITYPEs; ITYPE 2 with P = (0.2, 0.5): values 0.4 / 0.6.
    const std::vector<double> p2 = {0.2, 0.5};
    int np2 = 2, itype = 2, mode = 2, nr = 20, igen = 0, seed[4] = {3, 1, 4, 1}, s4[4] = {3, 1, 4, 1};
    const auto v = older_uniforms(igen, seed, n);
    std::vector<double> r(nr);
    std::vector<int> x(n);
    int zero = 0;
    g05mzf_(&mode, p2.data(), &np2, &zero, &itype, &n, x.data(), &igen, s4, r.data(), &nr, &f);
    ASSERT_EQ(f, 0);
    for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], v[i] < 0.4 ? 0 : 1) << i;
}

TEST(G05DiscModel, GeneralSumsBelowOneKeepValuesInRange) {
    // MODE 3, ITYPE 1: the sums end 1e-12 below 1 (inside the tolerance);
    // uniforms above them take the last value, not one past it.
    const double p[2] = {0.5, 0.5 - 1e-12};
    int n = 200, np = 2, ip1 = 10, itype = 1, ie = -1, lw = 2;
    double work[2];
    auto st = init(1, 2);
    const int lst = st[0];
    auto near_one = [](const int* m, int*, double* x, const int*) { std::fill(x, x + *m, 1.0 - 1e-13); };
    std::vector<int> x(n);
    g05tdzn_(&n, p, &np, &ip1, &itype, st.data(), x.data(), &lst, near_one, reinterpret_cast<qv_proc>(g05saynh_), &lw,
             work, &ie);
    ASSERT_EQ(ie, 0);
    EXPECT_EQ(std::count(x.begin(), x.end(), 11), n);
}

TEST(G05DiscDist, GeneralAgainstItsProbabilities) {
    const std::vector<double> prob = {0.02, 0.13, 0.0, 0.35, 0.2, 0.1, 0.15, 0.05};
    Pmf d{"general", 0, 0, 5, prob};
    int np = 8, ip1 = 5, itype = 1, n = 100000, f = 0;
    for (int mode : {2, 3}) {
        auto st = init(3, 99 + mode);
        int lr = 40;
        std::vector<double> r(lr);
        std::vector<int> x(n);
        g05tdf_(&mode, &n, prob.data(), &np, &ip1, &itype, r.data(), &lr, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        expect_fits(d, x);
        EXPECT_EQ(std::count(x.begin(), x.end(), 7), 0);
    }
    int mode = 2, nr = 30, igen = 1, seed[4] = {11, 12, 13, 14};
    std::vector<double> r(nr);
    std::vector<int> x(n);
    g05mzf_(&mode, prob.data(), &np, &ip1, &itype, &n, x.data(), &igen, seed, r.data(), &nr, &f);
    ASSERT_EQ(f, 0);
    expect_fits(d, x);
}

// ---- geometric

TEST(G05DiscModel, GeometricTablesAndLogarithms) {
    for (double p : {0.3, 0.01, 0.999, 1e-4}) {
        SCOPED_TRACE(p);
        const double q = 1 - p;
        const int cap = static_cast<int>(30 / p);
        // The table model: 1 - q^k until the cap or q^k < 20 eps / q.
        std::vector<double> t;
        for (int k = 1;; ++k) {
            double qk = 1, x = q;
            for (int e = k; e > 0;) {
                if (e & 1) qk *= x;
                e >>= 1;
                if (e) x *= x;
            }
            t.push_back(1 - qk);
            if (k == cap || qk < 20 * 0x1p-53 / q) break;
        }
        const int kk = static_cast<int>(t.size()), n = 600;
        int f = 0, mode = 2, lr = cap + 8;
        std::vector<double> r(lr);
        auto st = init(1, 5);
        const auto u = uniforms(st, n);
        std::vector<int> x(n);
        g05tcf_(&mode, &n, &p, r.data(), &lr, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        ASSERT_EQ(r[5], kk + 0.5);
        for (int k = 0; k < kk; ++k) ASSERT_NEAR(r[8 + k], t[k] / t.back(), 1e-15);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], count_at_or_below(r.data() + 8, kk, u[i])) << i;
        mode = 3;
        auto st3 = init(1, 5);
        g05tcf_(&mode, &n, &p, nullptr, &lr, st3.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        const double rr = 1 / std::log(1 - p);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], static_cast<int>(std::log(u[i]) * rr)) << i;
        // Older: values from 1; trunc(ln(1 - u)/ln(1 - P)) + 1.
        int seed[4] = {2, 7, 1, 8}, s4[4] = {2, 7, 1, 8}, igen = 0;
        const auto v = older_uniforms(igen, seed, n);
        g05mbf_(&mode, &p, &n, x.data(), &igen, s4, nullptr, &lr, &f);
        ASSERT_EQ(f, 0);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], static_cast<int>(std::log(1 - v[i]) * rr) + 1) << i;
    }
    // P = 1: zeros (older: ones) without drawing in MODE 3.
    double one = 1;
    int mode = 3, n = 5, f = 0, lr = 9;
    auto st = init(1, 1);
    const auto before = st;
    std::vector<int> x(n, 7);
    g05tcf_(&mode, &n, &one, nullptr, &lr, st.data(), x.data(), &f);
    EXPECT_EQ(st, before);
    EXPECT_EQ(std::count(x.begin(), x.end(), 0), n);
    // A uniform of 0 in the direct method gives the largest integer, not an
    // undefined conversion.
    int ie = -1;
    const int lst = st[0];
    double p = 0.5;
    g05tczn_(&n, &p, st.data(), x.data(), &lst, zeros, reinterpret_cast<qv_proc>(g05saynh_), &ie);
    EXPECT_EQ(std::count(x.begin(), x.end(), 2147483647), n);
}

TEST(G05DiscDist, GeometricAgainstScipy) {
    for (const char* name : {"geometric_0.3", "geometric_0.01"}) {
        const Pmf& d = pmf(name);
        double p = d.a;
        int n = 100000, f = 0;
        for (int mode : {2, 3}) {
            auto st = init(2, 5 + mode);
            int lr = 4000;
            std::vector<double> r(lr);
            std::vector<int> x(n);
            g05tcf_(&mode, &n, &p, r.data(), &lr, st.data(), x.data(), &f);
            ASSERT_EQ(f, 0);
            expect_fits(d, x);
        }
    }
    const Pmf& d = pmf("geometric_old_0.3");
    double p = d.a;
    for (int mode : {2, 3}) {
        int seed[4] = {4, 4, 4, 4}, igen = 2, n = 100000, nr = 200, f = 0;
        std::vector<double> r(nr);
        std::vector<int> x(n);
        g05mbf_(&mode, &p, &n, x.data(), &igen, seed, r.data(), &nr, &f);
        ASSERT_EQ(f, 0);
        expect_fits(d, x);
    }
}

// ---- negative binomial

namespace {
struct NbModel {
    int m, lower, top, b, a = 0;
    double p;
    std::vector<double> pr;   // pr[v - b] for v = b..top; from the centre also pr of lower-1.. not needed
    NbModel(int m_, double p_) : m(m_), p(p_) {
        const double mean = m * p / (1 - p), s = std::sqrt(mean / (1 - p));
        lower = static_cast<int>(mean - 7.15 * s);
        top = static_cast<int>(((mean + 7.15 * s) + 8.5) + 20.15 * p / (1 - p));
        b = std::max(lower, 0);
        pr.assign(top - b + 1, 0.0);
        auto ipow = [](double x, int n) {
            double r = 1;
            while (n > 0) {
                if (n & 1) r *= x;
                n >>= 1;
                if (n) x *= x;
            }
            return r;
        };
        auto up = [&](double pk, int k) { return pk * p * (m + double(k)) / (k + 1.0); };
        if (lower <= 0) {
            pr[0] = ipow(1 - p, m);
            for (int k = 0; k < top; ++k) pr[k + 1] = up(pr[k], k);
        } else {
            a = static_cast<int>(mean);
            const double A = a + m - 1.0, v = m - 1.0;
            auto c = [](double x) { return (1.0 / 12 - (1.0 / 360 - (1.0 / 1260) / (x * x)) / (x * x)) / x; };
            const double h = c(A) - c(a) - c(v), e = 1 + h + h * h / 2 + h * h * h / 6 + h * h * h * h / 24;
            pr[a - b] = e * (1 - p) * ipow((1 - p) * A / v, m - 1) * ipow(p * A / a, a) * std::sqrt(A / (a * v * 6.283185307179586));
            for (int k = a; k > b; --k) pr[k - 1 - b] = pr[k - b] * k / ((m - 1.0 + k) * p);
            for (int k = a; k < top; ++k) pr[k + 1 - b] = up(pr[k - b], k);
        }
    }
    int invert(double u) const {
        if (lower <= 0) {
            double f = 0;
            for (int v = 0; v <= top; ++v)
                if (u < (f += pr[v])) return v;
            return top;
        }
        double w = 0;
        for (int v = a; v >= lower; --v) w += pr[v - b];
        if (u < w) {
            double t = w;
            for (int v = a; v > lower; --v)
                if (u > (t -= pr[v - b])) return v;
            return lower;
        }
        double t = w;
        for (int v = a + 1; v <= top; ++v)
            if (u < (t += pr[v - b])) return v;
        return top;
    }
};
}  // namespace

TEST(G05DiscModel, NegativeBinomialTablesAndDirectMethod) {
    struct C {
        int m;
        double p;
    };
    for (C c : {C{5, 0.4}, C{200, 0.9}, C{0, 0.3}, C{1, 0.99}, C{3000, 0.2}}) {
        SCOPED_TRACE(std::to_string(c.m) + " " + std::to_string(c.p));
        const NbModel model(c.m, c.p);
        const int count = model.top - model.b + 1, n = 700;
        int lr = count + 8 + 50, mode = 2, f = 0;
        std::vector<double> r(lr);
        auto st = init(4, 31);
        const auto u = uniforms(st, n);
        std::vector<int> x(n);
        g05thf_(&mode, &n, &c.m, &c.p, r.data(), &lr, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        ASSERT_EQ(r[5], count + 0.5);
        std::vector<double> t(count);
        double s = 0;
        for (int k = 0; k < count; ++k) t[k] = s += model.pr[k];
        for (int k = 0; k < count; ++k) ASSERT_NEAR(r[8 + k], t[k] / s, 1e-14) << k;
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], model.b + count_at_or_below(r.data() + 8, count, u[i])) << i;
        mode = 3;
        auto st3 = init(4, 31);
        g05thf_(&mode, &n, &c.m, &c.p, nullptr, &lr, st3.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(st3, st);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], model.invert(u[i])) << i;
        int seed[4] = {6, 6, 6, 6}, s4[4] = {6, 6, 6, 6}, igen = 0;
        const auto v = older_uniforms(igen, seed, n);
        g05mcf_(&mode, &c.m, &c.p, &n, x.data(), &igen, s4, nullptr, &lr, &f);
        ASSERT_EQ(f, 0);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], model.invert(v[i])) << i;
    }
}

TEST(G05DiscDist, NegativeBinomialAgainstScipy) {
    for (const char* name : {"negbinomial_5_0.4", "negbinomial_200_0.9"}) {
        const Pmf& d = pmf(name);
        int m = static_cast<int>(d.a), n = 100000, f = 0;
        double p = d.b;
        for (int mode : {2, 3}) {
            auto st = init(3, 8 + mode);
            int lr = 20000;
            std::vector<double> r(lr);
            std::vector<int> x(n);
            g05thf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x.data(), &f);
            ASSERT_EQ(f, 0);
            expect_fits(d, x);
        }
        int seed[4] = {1, 1, 2, 3}, igen = 4, mode = 2, nr = 20000;
        std::vector<double> r(nr);
        std::vector<int> x(n);
        g05mcf_(&mode, &m, &p, &n, x.data(), &igen, seed, r.data(), &nr, &f);
        ASSERT_EQ(f, 0);
        expect_fits(d, x);
    }
}

// ---- logarithmic

TEST(G05DiscModel, LogarithmicTableLengthsAndKemp) {
    // The minimum lengths the set-up reports: Kmax + 8.
    struct L {
        double a;
        int kmax;
    };
    for (L c : {L{1e-12, 2}, L{0.1, 13}, L{0.5, 42}, L{0.99, 2069}}) {
        double r[1];
        int lr = 1, lrmin = 0, ie = 0;
        g05tfyn_(&c.a, r, &lr, &lrmin, &ie);
        EXPECT_EQ(ie, 3);
        EXPECT_EQ(lrmin, c.kmax + 8) << c.a;
    }
    for (double a : {0.3, 0.9, 0.999}) {
        SCOPED_TRACE(a);
        const int n = 900;   // blocks of 250 and a tail
        auto st = init(1, 77);
        // The model: per block of b, sort; above A gives 1; the c smallest
        // pair with the next c uniforms.
        auto src = st;
        std::vector<int> want(n);
        const double lam = std::log(1 - a);
        for (int i0 = 0; i0 < n; i0 += 250) {
            const int b = std::min(250, n - i0);
            const auto u = uniforms(src, b);
            {
                std::vector<double> skip(b);
                int f = 0, bb = b;
                g05saf_(&bb, src.data(), skip.data(), &f);
            }
            std::vector<int> idx(b);
            for (int i = 0; i < b; ++i) idx[i] = i;
            std::stable_sort(idx.begin(), idx.end(), [&](int p, int q) { return u[p] < u[q]; });
            int c = 0;
            for (int i = 0; i < b; ++i)
                if (u[i] <= a) ++c;
                else want[i0 + i] = 1;
            if (c == 0) continue;
            const auto v = uniforms(src, c);
            {
                std::vector<double> skip(c);
                int f = 0, cc = c;
                g05saf_(&cc, src.data(), skip.data(), &f);
            }
            for (int i = 0; i < c; ++i) {
                const double uu = u[idx[i]], q = 1 - std::exp(lam * v[i]);
                want[i0 + idx[i]] = uu < q * q ? static_cast<int>(std::log(uu) / std::log(q) + 1) : (uu > q ? 1 : 2);
            }
        }
        int mode = 3, nn = n, f = 0, lr = 0;
        std::vector<int> x(n);
        g05tff_(&mode, &nn, &a, nullptr, &lr, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(x, want);
        EXPECT_EQ(st, src);
        // The table: cumulative sums from -A/ln(1-A), values from 1.
        mode = 2;
        lr = 40000;
        std::vector<double> r(lr);
        auto st2 = init(1, 78);
        const auto u = uniforms(st2, n);
        g05tff_(&mode, &nn, &a, r.data(), &lr, st2.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        const int k = static_cast<int>(r[5]);
        double p = -a / lam, s = 0;
        std::vector<double> t(k);
        for (int j = 0; j < k; ++j) {
            t[j] = s += p;
            p = p * a * (j + 1) / (j + 2.0);
        }
        for (int j = 0; j < k; ++j) ASSERT_NEAR(r[8 + j], t[j] / s, 1e-14) << j;
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], 1 + count_at_or_below(r.data() + 8, k, u[i])) << i;
    }
}

TEST(G05DiscDist, LogarithmicAgainstScipy) {
    for (const char* name : {"logarithmic_0.9", "logarithmic_0.3"}) {
        const Pmf& d = pmf(name);
        double a = d.a;
        int n = 100000, f = 0;
        for (int mode : {2, 3}) {
            auto st = init(5, 3 + mode);
            int lr = 400;
            std::vector<double> r(lr);
            std::vector<int> x(n);
            g05tff_(&mode, &n, &a, r.data(), &lr, st.data(), x.data(), &f);
            ASSERT_EQ(f, 0);
            expect_fits(d, x);
        }
        for (int mode : {2, 3}) {
            int seed[4] = {5, 3, 5, 3}, igen = 0, nr = 400;
            std::vector<double> r(nr);
            std::vector<int> x(n);
            g05mdf_(&mode, &a, &n, x.data(), &igen, seed, r.data(), &nr, &f);
            ASSERT_EQ(f, 0);
            expect_fits(d, x);
        }
    }
}

// ---- hypergeometric

TEST(G05DiscModel, HypergeometricRangesAndTables) {
    struct C {
        int ns, np, m, lo, hi;
    };
    for (C c : {C{2, 10, 3, 0, 2}, C{10, 100, 80, 0, 10}, C{500, 1000, 500, 193, 315}, C{50, 100, 60, 12, 50}}) {
        SCOPED_TRACE(std::to_string(c.ns) + " " + std::to_string(c.np) + " " + std::to_string(c.m));
        double r1[1];
        int lr = 1, lrmin = 0, ie = 0;
        g05teyn_(&c.ns, &c.np, &c.m, r1, &lr, &lrmin, &ie);
        EXPECT_EQ(ie, 7);
        EXPECT_EQ(lrmin, c.hi - c.lo + 9);
        const int nt = c.hi - c.lo + 1, n = 500;
        lr = nt + 8 + 20;
        std::vector<double> r(lr);
        int mode = 2, nn = n, f = 0;
        auto st = init(1, 44);
        const auto u = uniforms(st, n);
        std::vector<int> x(n);
        g05tef_(&mode, &nn, &c.ns, &c.np, &c.m, r.data(), &lr, st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(static_cast<int>(r[6]), c.lo - 1);
        for (int i = 0; i < n; ++i) ASSERT_EQ(x[i], c.lo + count_at_or_below(r.data() + 8, nt, u[i])) << i;
        // The table against the exact probabilities (log-gamma), normalised.
        auto lc = [](double a, double b) { return std::lgamma(a + 1) - std::lgamma(b + 1) - std::lgamma(a - b + 1); };
        double s = 0;
        std::vector<double> t(nt);
        for (int v = c.lo; v <= c.hi; ++v)
            t[v - c.lo] = s += std::exp(lc(c.m, v) + lc(c.np - c.m, c.ns - v) - lc(c.np, c.ns));
        for (int k = 0; k < nt; ++k) EXPECT_NEAR(r[8 + k], t[k] / s, 1e-9) << k;
    }
    // Single values: no uniforms and no STATE check in MODE 3.
    struct D {
        int ns, np, m, value;
    };
    for (D d : {D{0, 5, 3, 0}, D{5, 5, 3, 3}, D{3, 9, 0, 0}, D{3, 9, 9, 3}, D{0, 0, 0, 0}}) {
        auto st = init(1, 1);
        st[st[0] - 2] = 0;   // corrupted: never examined
        int mode = 3, n = 4, lr = 0, f = 0;
        std::vector<int> x(n, -1);
        g05tef_(&mode, &n, &d.ns, &d.np, &d.m, nullptr, &lr, st.data(), x.data(), &f);
        EXPECT_EQ(f, 0);
        EXPECT_EQ(std::count(x.begin(), x.end(), d.value), n);
    }
}

TEST(G05DiscDist, HypergeometricAgainstScipy) {
    struct C {
        const char* name;
        int ns, np, m;
    };
    for (C c : {C{"hypergeometric_500_1000_500", 500, 1000, 500}, C{"hypergeometric_10_100_80", 10, 100, 80},
                C{"hypergeometric_50_100_60", 50, 100, 60}, C{"hypergeometric_2_10_3", 2, 10, 3}}) {
        const Pmf& d = pmf(c.name);
        int n = 100000, f = 0;
        for (int mode : {2, 3}) {
            auto st = init(6, 12 + mode);
            int lr = 400;
            std::vector<double> r(lr);
            std::vector<int> x(n);
            g05tef_(&mode, &n, &c.ns, &c.np, &c.m, r.data(), &lr, st.data(), x.data(), &f);
            ASSERT_EQ(f, 0);
            expect_fits(d, x);
        }
        for (int mode : {2, 3}) {
            int seed[4] = {9, 9, 9, 9}, igen = 0, nr = 400;
            std::vector<double> r(nr);
            std::vector<int> x(n);
            g05mlf_(&mode, &c.ns, &c.np, &c.m, &n, x.data(), &igen, seed, r.data(), &nr, &f);
            ASSERT_EQ(f, 0);
            expect_fits(d, x);
        }
    }
}

// ---- permutations and samples

TEST(G05DiscModel, PermutationsAndSamplesFollowTheirAlgorithms) {
    for (int n : {1, 2, 251, 252, 600}) {
        SCOPED_TRACE(n);
        auto st = init(1, 3);
        const auto u = uniforms(st, std::max(n - 1, 1));
        std::vector<int> want(n), x(n);
        for (int i = 0; i < n; ++i) want[i] = x[i] = 100 + i;
        for (int j = 2; j <= n; ++j) {
            int k = static_cast<int>(u[j - 2] * j) + 1;
            if (k > j) k = j;
            std::swap(want[k - 1], want[j - 1]);
        }
        int f = 0;
        g05ncf_(x.data(), &n, st.data(), &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(x, want);
        auto ref = init(1, 3);
        if (n > 1) {
            int m = n - 1;
            std::vector<double> y(m);
            g05saf_(&m, ref.data(), y.data(), &f);
        }
        EXPECT_EQ(st, ref) << "N - 1 uniforms";
        // Older: the same shuffle on the older uniforms.
        int seed[4] = {8, 6, 7, 5}, s4[4] = {8, 6, 7, 5}, igen = 0;
        const auto v = older_uniforms(igen, seed, std::max(n - 1, 1));
        for (int i = 0; i < n; ++i) want[i] = x[i] = i;
        for (int j = 2; j <= n; ++j) {
            int k = static_cast<int>(v[j - 2] * j) + 1;
            std::swap(want[std::min(k, j) - 1], want[j - 1]);
        }
        g05naf_(x.data(), &n, &igen, s4, &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(x, want);
    }
    // Samples: sequential selection; uniforms in blocks of 250 positions.
    struct C {
        int n, m;
    };
    for (C c : {C{10, 10}, C{1000, 3}, C{1000, 999}, C{300, 150}}) {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.m));
        auto st = init(2, 21);
        const auto u = uniforms(st, c.n);
        std::vector<int> pop(c.n), want, got(c.m);
        for (int i = 0; i < c.n; ++i) pop[i] = 7 * i;
        double r = c.n, s = c.m;
        int last = 0;
        for (int j = 0; j < c.n && static_cast<int>(want.size()) < c.m; ++j) {
            if (s >= u[j] * r) want.push_back(pop[j]), s -= 1, last = j + 1;
            r -= 1;
        }
        int f = 0;
        g05ndf_(pop.data(), &c.n, got.data(), &c.m, st.data(), &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(got, want);
        int used = std::min(c.n, 250 * ((last + 249) / 250));
        auto ref = init(2, 21);
        std::vector<double> y(used);
        g05saf_(&used, ref.data(), y.data(), &f);
        EXPECT_EQ(st, ref);
        int seed[4] = {1, 5, 9, 2}, igen = 3;
        g05nbf_(pop.data(), &c.n, got.data(), &c.m, &igen, seed, &f);
        ASSERT_EQ(f, 0);
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
    }
}

TEST(G05DiscDist, PermutationsAreUniform) {
    // All 24 orders of 4 elements, 10^5 shuffles.
    auto st = init(3, 6);
    std::vector<int> counts(24, 0);
    for (int t = 0; t < 100000; ++t) {
        int v[4] = {0, 1, 2, 3}, n = 4, f = 0;
        g05ncf_(v, &n, st.data(), &f);
        std::vector<int> all = {0, 1, 2, 3};
        int rank = 0;
        while (!std::equal(all.begin(), all.end(), v)) {
            std::next_permutation(all.begin(), all.end());
            ++rank;
        }
        ++counts[rank];
    }
    Pmf d{"perm", 0, 0, 0, std::vector<double>(24, 1.0 / 24)};
    std::vector<int> x;
    for (int k = 0; k < 24; ++k) x.insert(x.end(), counts[k], k);
    expect_fits(d, x);
}

// ---- Poisson variates with varying means

TEST(G05DiscModel, VaryingMeansMultiplicationAndEdges) {
    // Below 7.5: the product of uniforms against exp(-lambda).
    std::vector<double> lam = {0.5, 3.0, 0.0, 7.0, 1e-3};
    auto st = init(1, 19);
    auto src = st;
    std::vector<int> want;
    for (double l : lam) {
        if (l == 0) {
            want.push_back(0);
            continue;
        }
        double prod = 1;
        int k = 0;
        for (;;) {
            int one = 1, f = 0;
            double u;
            g05saf_(&one, src.data(), &u, &f);
            prod *= u;
            if (prod < std::exp(-l)) break;
            ++k;
        }
        want.push_back(k);
    }
    int m = static_cast<int>(lam.size()), f = 0;
    std::vector<int> x(m);
    g05tkf_(&m, lam.data(), st.data(), x.data(), &f);
    ASSERT_EQ(f, 0);
    EXPECT_EQ(x, want);
    EXPECT_EQ(st, src);
    // A NaN mean ends after one uniform with 0; the largest mean is served.
    std::vector<double> edge = {std::nan(""), 1073741823.0, 7.5, 87.0};
    m = 4;
    g05tkf_(&m, edge.data(), st.data(), x.data(), &f);
    ASSERT_EQ(f, 0);
    EXPECT_EQ(x[0], 0);
    EXPECT_NEAR(x[1], 1073741823.0, 7 * 32768.0);
    // Older: a mean of 0 draws one uniform.
    int seed[4] = {1, 2, 3, 4}, s2[4] = {1, 2, 3, 4}, igen = 0, one = 1, xo = 5;
    double zero = 0;
    g05mef_(&one, &zero, &xo, &igen, s2, &f);
    EXPECT_EQ(xo, 0);
    g05kafn_(&igen, seed);
    EXPECT_TRUE(std::equal(seed, seed + 4, s2));
}

TEST(G05DiscDist, VaryingMeansAgainstScipy) {
    for (const char* name : {"poisson_3.5", "poisson_10", "poisson_60", "poisson_10000"}) {
        const Pmf& d = pmf(name);
        int m = 100000, f = 0;
        std::vector<double> lam(m, d.a);
        std::vector<int> x(m);
        auto st = init(1, 55);
        g05tkf_(&m, lam.data(), st.data(), x.data(), &f);
        ASSERT_EQ(f, 0);
        expect_fits(d, x);
        int seed[4] = {3, 3, 3, 3}, igen = 6;
        g05mef_(&m, lam.data(), x.data(), &igen, seed, &f);
        ASSERT_EQ(f, 0);
        expect_fits(d, x);
    }
}

// ---- weighted sampling without replacement

TEST(G05DiscModel, WeightedSamplingDrawsByCumulativeWeights) {
    // Integer weights keep every sum exact, so the model's fresh sums equal
    // the routine's updated ones.
    const std::vector<double> wt = {3, 0, 1, 4, 1, 5, 9, 2, 6, 0, 5, 3};
    const int n = static_cast<int>(wt.size());
    std::vector<int> pop(n);
    for (int i = 0; i < n; ++i) pop[i] = 10 * (i + 1);
    for (int m : {1, 5, 9}) {
        SCOPED_TRACE(m);
        auto st = init(1, 23);
        const auto u = uniforms(st, m);
        // Model: ascending stable order of weight; remove drawn elements.
        std::vector<int> idx(n);
        for (int i = 0; i < n; ++i) idx[i] = i;
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return wt[a] < wt[b]; });
        std::vector<int> want;
        for (int i = 0; i < m; ++i) {
            double t = 0;
            for (int j : idx) t += wt[j];
            const double key = (1 - u[i]) * t;
            double c = 0;
            size_t k = 0;
            for (; k < idx.size(); ++k)
                if (key < (c += wt[idx[k]])) break;
            want.push_back(pop[idx[k]]);
            idx.erase(idx.begin() + static_cast<long>(k));
        }
        std::vector<int> got(m);
        int nn = n, mm = m, f = 0;
        g05nef_("Unordered", wt.data(), "S", pop.data(), &nn, got.data(), &mm, st.data(), &f, 9, 1);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(got, want);
        EXPECT_EQ(st, [&] { auto s = init(1, 23); std::vector<double> y(m); g05saf_(&mm, s.data(), y.data(), &f); return s; }());
    }
    // Exact fit: weights (0, 0, 5, 7), M = 2: the two nonzero ones, largest first, no uniform.
    const double w4[4] = {0, 0, 5, 7};
    for (const char* order : {"A", "u"}) {
        auto st = init(1, 1);
        const auto before = st;
        int n4 = 4, m2 = 2, f = 0, got[2];
        g05nef_(order, w4, "D", nullptr, &n4, got, &m2, st.data(), &f, 1, 1);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(got[0], 4);
        EXPECT_EQ(got[1], 3);
        EXPECT_EQ(st, before);
    }
}

TEST(G05DiscDist, WeightedSamplingFrequencies) {
    // Weights (0, 1, 2), M = 1: the zero weight never, the others 1/3 and 2/3.
    const double wt[3] = {0, 1, 2};
    auto st = init(2, 8);
    std::vector<int> x;
    for (int t = 0; t < 100000; ++t) {
        int n = 3, m = 1, f = 0, got = 0;
        g05nef_("A", wt, "D", nullptr, &n, &got, &m, st.data(), &f, 1, 1);
        x.push_back(got);
    }
    EXPECT_EQ(std::count(x.begin(), x.end(), 1), 0);
    Pmf d{"weighted", 0, 0, 1, {0.0, 1.0 / 3, 2.0 / 3}};
    expect_fits(d, x);
}

// ---- multinomial

TEST(G05DiscModel, MultinomialStagesAndEdges) {
    // First stage from the binomial table of the largest category, then one
    // single draw per further category in the order of the stream.
    const double p[4] = {0.2, 0.5, 0.1, 0.2};
    int n = 300, m = 40, k = 4, ldx = 301, lr = 200, mode = 2, f = 0;
    std::vector<double> r(lr);
    std::vector<int> x(ldx * k, -1);
    auto st = init(1, 61);
    auto src = st;
    const auto u1 = uniforms(src, n);
    {
        std::vector<double> skip(n);
        g05saf_(&n, src.data(), skip.data(), &f);
    }
    g05tgf_(&mode, &n, &m, &k, p, r.data(), &lr, st.data(), x.data(), &ldx, &f);
    ASSERT_EQ(f, 0);
    EXPECT_EQ(r[3], 2.5);   // imax
    const int nt = static_cast<int>(r[5]);
    const int c = static_cast<int>(r[6]) + 1;
    const auto u2 = uniforms(src, 2 * n);
    for (int i = 0; i < n; ++i) {
        const int x2 = c + count_at_or_below(r.data() + 8, nt, u1[i]);
        ASSERT_EQ(x[ldx + i], x2) << i;
        int w = m - x2;
        double e = 1 - p[1];
        int want[4] = {0, x2, 0, 0};
        for (int j : {0, 2}) {
            double pj = p[j] / e, uu = u2[2 * i + (j == 0 ? 0 : 1)];
            want[j] = w > 0 ? g05tgyn_(&w, &pj, &uu) : 0;
            w -= want[j];
            e -= p[j];
        }
        want[3] = w;
        for (int j = 0; j < 4; ++j) ASSERT_EQ(x[j * ldx + i], want[j]) << i << " " << j;
    }
    // The single draw agrees with the binomial inversion it stands for, on
    // the binomial's own cases (a uniform grid).
    for (int w : {1, 5, 40, 300})
        for (double pj : {0.05, 0.3, 0.5, 0.7, 0.97})
            for (int t = 0; t < 200; ++t) {
                const double uu = (t + 0.5) / 200;
                ASSERT_EQ(g05tgyn_(&w, &pj, &uu), g05mjwn_(&w, &pj, &uu)) << w << " " << pj << " " << uu;
            }
    // P = (0.5, 0.5, 0, 0): category 2 takes the rest, 3 and 4 get 0;
    // Pmax = 1 draws nothing for the other categories.
    const double q[4] = {0.5, 0.5, 0, 0};
    mode = 3;
    g05tgf_(&mode, &n, &m, &k, q, nullptr, &lr, st.data(), x.data(), &ldx, &f);
    ASSERT_EQ(f, 0);
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(x[i] + x[ldx + i], m);
        ASSERT_EQ(x[2 * ldx + i], 0);
        ASSERT_EQ(x[3 * ldx + i], 0);
    }
    const double one[3] = {0, 1, 0};
    int k3 = 3;
    auto before = st;
    g05tgf_(&mode, &n, &m, &k3, one, nullptr, &lr, st.data(), x.data(), &ldx, &f);
    ASSERT_EQ(f, 0);
    EXPECT_EQ(st, before);
    for (int i = 0; i < n; ++i) ASSERT_EQ(x[ldx + i], m);
}

TEST(G05DiscDist, MultinomialMarginalsAndRowSums) {
    const Pmf& d = pmf("binomial_20_0.7");
    const double p[3] = {0.1, 0.7, 0.2};
    int n = 100000, m = 20, k = 3, ldx = n, f = 0;
    for (int mode : {2, 3}) {
        int lr = 100;
        std::vector<double> r(lr);
        std::vector<int> x(static_cast<size_t>(ldx) * k);
        auto st = init(4, 70 + mode);
        g05tgf_(&mode, &n, &m, &k, p, r.data(), &lr, st.data(), x.data(), &ldx, &f);
        ASSERT_EQ(f, 0);
        expect_fits(d, std::vector<int>(x.begin() + ldx, x.begin() + 2 * ldx));
        double s0 = 0;
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(x[i] + x[ldx + i] + x[2 * ldx + i], m);
            s0 += x[i];
        }
        // Category 1: mean 2, standard error of the mean 1.34/sqrt(n).
        EXPECT_NEAR(s0 / n, 2.0, 7 * 1.3416 / std::sqrt(n));
    }
    int nr = 100, igen = 0, seed[4] = {2, 4, 6, 8}, mode = 2;
    std::vector<double> r(nr);
    std::vector<int> x(static_cast<size_t>(ldx) * k);
    g05mrf_(&mode, &m, &k, p, &n, x.data(), &ldx, &igen, seed, r.data(), &nr, &f);
    ASSERT_EQ(f, 0);
    expect_fits(d, std::vector<int>(x.begin() + ldx, x.begin() + 2 * ldx));
    for (int i = 0; i < n; ++i) ASSERT_EQ(x[i] + x[ldx + i] + x[2 * ldx + i], m);
}

// ---- thread counts

TEST(G05DiscModel, SameValuesAndStateForOneTwoAndSevenThreads) {
    // The discrete routines run serially; large requests of the base
    // generators may not change them either.
    std::vector<int> ref_x;
    std::vector<int> ref_st;
    const int saved = w01aazn_();
    for (int t : {1, 2, 7}) {
        w01aatn_(&t);
        auto st = init(2, 5);
        int n = 5000, mode = 2, m = 300, lr = 400, f = 0;
        double p = 0.4, lam = 33.0;
        std::vector<double> r(lr);
        std::vector<int> x(3 * n);
        g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x.data(), &f);
        mode = 3;
        g05tjf_(&mode, &n, &lam, nullptr, &lr, st.data(), x.data() + n, &f);
        g05tlzn_(&n, &m, &lr, st.data(), x.data() + 2 * n, &st[0], g05saxyn_(&st[2]),
                 reinterpret_cast<qv_proc>(g05saynh_));
        if (ref_x.empty()) {
            ref_x = x;
            ref_st = st;
        }
        EXPECT_EQ(x, ref_x) << t;
        EXPECT_EQ(st, ref_st) << t;
    }
    w01aatn_(&saved);
}
