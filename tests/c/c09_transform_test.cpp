// One-dimensional discrete wavelet transforms: names and the communication
// array, filters, single- and multi-level transforms against a direct model
// of the filtering convention and against PyWavelets, round trips, ICOMM
// validation, and the failure messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/c09.h"

namespace {

using qv::testing::capture_stdout;
using qv::testing::lines;
using Vec = std::vector<double>;

struct PywtSingle {
    const char* name;
    char mode;
    int n;
    Vec ca, cd, inv;
};
struct PywtMulti {
    const char* name;
    char mode;
    int n, levels;
    Vec c;
};
#include "data/c09_pywt.inc"

const char* const kWavelets[] = {"HAAR",    "DB2",     "DB3",     "DB4",     "DB5",     "DB6",     "DB7",
                                 "DB8",     "DB9",     "DB10",    "BIOR1.1", "BIOR1.3", "BIOR1.5", "BIOR2.2",
                                 "BIOR2.4", "BIOR2.6", "BIOR2.8", "BIOR3.1", "BIOR3.3", "BIOR3.5", "BIOR3.7"};
const char kModes[] = {'P', 'H', 'W', 'Z'};

Vec xs(int n) {
    Vec x(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) x[static_cast<std::size_t>(j)] = ((37 * j) % 101) / 16.0 - 3.0;
    return x;
}

struct Init {
    int nwl = 0, nf = 0, nwc = 0, ifail = -1;
    std::vector<int> icomm = std::vector<int>(100, -7);
};
Init init(const std::string& name, char trans, char mode, int n) {
    Init r;
    const char t[1] = {trans}, m[1] = {mode};
    c09aaf_(name.data(), t, m, &n, &r.nwl, &r.nf, &r.nwc, r.icomm.data(), &r.ifail, static_cast<int>(name.size()), 1,
            1);
    return r;
}

// The filters of a wavelet as the library stores them.
struct Filters {
    Vec lo, hi;
};
Filters filters(int code, int nf, int sel) {
    Filters f{Vec(static_cast<std::size_t>(nf)), Vec(static_cast<std::size_t>(nf))};
    int st = -1;
    if (code < 300)
        c09aazn_(&code, &sel, &nf, f.lo.data(), f.hi.data(), &st);
    else
        c09aayn_(&code, &sel, &nf, f.lo.data(), f.hi.data(), &st);
    EXPECT_EQ(st, 0);
    return f;
}

// ---- the direct model of the filtering convention ---------------------------

// The extended sample x~[j] of each mode, straight from its definition.
double ext(const Vec& x, char mode, long j) {
    const long n = static_cast<long>(x.size());
    if (mode == 'Z') return j >= 0 && j < n ? x[static_cast<std::size_t>(j)] : 0.0;
    if (mode == 'P') {
        const long ne = n + (n & 1);
        const long r = ((j % ne) + ne) % ne;
        return r < n ? x[static_cast<std::size_t>(r)] : x[static_cast<std::size_t>(n - 1)];
    }
    // Symmetric: reflect until inside.
    while (j < 0 || j >= n) {
        if (mode == 'H')
            j = j < 0 ? -1 - j : 2 * n - 1 - j;
        else
            j = j < 0 ? -j : 2 * n - 2 - j;
    }
    return x[static_cast<std::size_t>(j)];
}

struct Model {
    Vec v, scale;  // values and the sums of magnitudes of their terms
};
Model analyse_model(const Vec& x, char mode, const Vec& f, int nc) {
    Model r{Vec(static_cast<std::size_t>(nc)), Vec(static_cast<std::size_t>(nc))};
    for (int k = 0; k < nc; ++k) {
        long double s = 0, a = 0;
        for (std::size_t m = 0; m < f.size(); ++m) {
            const long double t = static_cast<long double>(f[m]) * ext(x, mode, 2L * k + 1 - static_cast<long>(m));
            s += t;
            a += std::fabs(t);
        }
        r.v[static_cast<std::size_t>(k)] = static_cast<double>(s);
        r.scale[static_cast<std::size_t>(k)] = static_cast<double>(a);
    }
    return r;
}
Model synth_model(const Vec& ca, const Vec& cd, char mode, const Vec& rlo, const Vec& rhi, int n) {
    Model r{Vec(static_cast<std::size_t>(n)), Vec(static_cast<std::size_t>(n))};
    std::vector<long double> s(static_cast<std::size_t>(n)), a(static_cast<std::size_t>(n));
    const long nc = static_cast<long>(ca.size());
    for (long k = 0; k < nc; ++k)
        for (std::size_t m = 0; m < rlo.size(); ++m) {
            long i = 2 * k + 1 - static_cast<long>(m);
            if (mode == 'P') i = ((i % (2 * nc)) + 2 * nc) % (2 * nc);
            if (i < 0 || i >= n) continue;
            const long double t = static_cast<long double>(ca[static_cast<std::size_t>(k)]) * rlo[m] +
                                  static_cast<long double>(cd[static_cast<std::size_t>(k)]) * rhi[m];
            s[static_cast<std::size_t>(i)] += t;
            a[static_cast<std::size_t>(i)] += std::fabs(static_cast<long double>(ca[static_cast<std::size_t>(k)]) * rlo[m]) +
                                               std::fabs(static_cast<long double>(cd[static_cast<std::size_t>(k)]) * rhi[m]);
        }
    for (int i = 0; i < n; ++i) {
        r.v[static_cast<std::size_t>(i)] = static_cast<double>(s[static_cast<std::size_t>(i)]);
        r.scale[static_cast<std::size_t>(i)] = static_cast<double>(a[static_cast<std::size_t>(i)]);
    }
    return r;
}

constexpr double kEps = 1.1102230246251565e-16;

// |got - want| within a few roundings of the sum of the terms' magnitudes.
void expect_close(const Vec& got, const Vec& want, const Vec& scale, const std::string& what, double units = 8) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_LE(std::fabs(got[i] - want[i]), units * kEps * (scale[i] + 1e-300)) << what << " at " << i;
}
Vec magnitudes(const Vec& v, double floor) {
    Vec s(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) s[i] = std::max(std::fabs(v[i]), floor);
    return s;
}

struct Single {
    Vec ca, cd;
    int ifail;
};
Single forward(const Init& in, const Vec& x) {
    const int n = static_cast<int>(x.size()), lenc = in.nwc;
    Single r{Vec(static_cast<std::size_t>(lenc)), Vec(static_cast<std::size_t>(lenc)), -1};
    c09caf_(&n, x.data(), &lenc, r.ca.data(), r.cd.data(), in.icomm.data(), &r.ifail);
    return r;
}
Vec inverse(const Init& in, const Single& c, int n, int* ifail) {
    Vec y(static_cast<std::size_t>(n));
    const int lenc = static_cast<int>(c.ca.size());
    *ifail = -1;
    c09cbf_(&lenc, c.ca.data(), c.cd.data(), &n, y.data(), in.icomm.data(), ifail);
    return y;
}

// ---- names, communication array and filters ---------------------------------

TEST(C09Init, NamesAreNormalisedAndMatchedOnSevenCharacters) {
    struct Case {
        const char* name;
        int code;
    } cases[] = {{"HAAR", 101},   {"db10", 110},          {"  db4", 104}, {"Bior2.2", 322}, {"BIOR2.2xyz", 322}, {"bior3.7  ", 337},
                 {"DB4      ", 104}, {"haar\t", 101}};
    for (const Case& c : cases) {
        Init r = init(c.name, 'S', 'P', 16);
        EXPECT_EQ(r.ifail, 0) << c.name;
        EXPECT_EQ(r.icomm[1], c.code) << c.name;
    }
    // Only seven characters count, leading blanks included: " BIOR2.2" is " BIOR2.".
    for (const char* bad : {"DB1", "DB11", "BIOR2.3", "HAARX", "", "MEXHATS", " BIOR2.2"}) {
        Init r = init(bad, 'S', 'P', 16);
        EXPECT_EQ(r.ifail, 1) << bad;
        EXPECT_EQ(r.icomm[0], -7) << bad << ": an entry failure leaves ICOMM untouched";
    }
    EXPECT_EQ(init("DB4", 'm', 'z', 16).icomm[2], 2);
    EXPECT_EQ(init("DB4", 'm', 'z', 16).icomm[3], 4);
    EXPECT_EQ(init("DB4", 'X', 'P', 16).ifail, 2);
    EXPECT_EQ(init("DB4", 'S', 'Q', 16).ifail, 3);
}

TEST(C09Init, LayoutOfThePartsCases) {
    // N = 1000, DB4, multi-level, periodic.
    Init a = init("DB4", 'M', 'P', 1000);
    ASSERT_EQ(a.ifail, 0);
    EXPECT_EQ(a.nwl, 9);
    EXPECT_EQ(a.nf, 8);
    EXPECT_EQ(a.nwc, 1002);
    const std::vector<int> lens = {2, 2, 4, 8, 16, 32, 63, 125, 250, 500};
    for (std::size_t i = 0; i < lens.size(); ++i) EXPECT_EQ(a.icomm[20 + i], lens[i]) << 21 + i;
    const std::vector<int> head = {104, 2, 1, 1000, 9, 8, 1002, 0, 0, 0, 9};
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(a.icomm[1 + i], head[i]) << 2 + i;
    for (int i = 30; i < 100; ++i) EXPECT_EQ(a.icomm[static_cast<std::size_t>(i)], 0);
    for (int i = 12; i < 20; ++i) EXPECT_EQ(a.icomm[static_cast<std::size_t>(i)], 0);
    // N = 7, DB2, multi-level, zero mode: L = 2, lengths 5 and 4, NWC = 13.
    Init b = init("DB2", 'M', 'Z', 7);
    EXPECT_EQ(b.nwl, 2);
    EXPECT_EQ(b.nwc, 13);
    EXPECT_EQ(b.icomm[20], 4);
    EXPECT_EQ(b.icomm[21], 4);
    EXPECT_EQ(b.icomm[22], 5);
    // Single level leaves the level list clear; short lengths.
    struct Row {
        const char* w;
        char mode;
        int n, nwc;
    } rows[] = {{"HAAR", 'P', 2, 1}, {"HAAR", 'Z', 2, 1}, {"DB2", 'H', 2, 2}, {"DB2", 'P', 3, 2}, {"DB10", 'W', 19, 19}};
    for (const Row& r : rows) {
        Init s = init(r.w, 'S', r.mode, r.n);
        EXPECT_EQ(s.nwc, r.nwc) << r.w << r.n;
        EXPECT_EQ(s.icomm[20], 0);
        EXPECT_EQ(s.icomm[21], 0);
    }
    // Non-shrinking lengths still count: NF = 20, N = 19 stays 19.
    Init c = init("DB10", 'M', 'H', 19);
    EXPECT_EQ(c.nwl, 4);
    for (int i = 21; i <= 24; ++i) EXPECT_EQ(c.icomm[static_cast<std::size_t>(i)], 19);
    // Two dimensions: the levels follow the smaller dimension.
    int m = 2, n = 1000, nwl = 0, nf = 0, nwct = 0, nwcn = 0, ifail = -1;
    std::vector<int> ic(180, -1);
    c09abf_("DB4", "M", "P", &m, &n, &nwl, &nf, &nwct, &nwcn, ic.data(), &ifail, 3, 1, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(nwl, 1);
    EXPECT_EQ(ic[0], a.icomm[0]) << "one check word for both";
    EXPECT_EQ(ic[20], 500);
    EXPECT_EQ(ic[100], 1);
    EXPECT_EQ(nwct, 3 * 500 * 1 + 500 * 1);
}

TEST(C09Filters, PublishedValuesAndTheirRelations) {
    const double s = std::sqrt(2.0);
    Filters db2 = filters(102, 4, 0);
    EXPECT_EQ(db2.lo, (Vec{-0.12940952255126037, 0.2241438680420134, 0.8365163037378079, 0.48296291314453416}));
    Filters haar = filters(101, 2, 0);
    EXPECT_EQ(haar.lo, (Vec{0.7071067811865476, 0.7071067811865476}));
    EXPECT_EQ(haar.hi, (Vec{-0.7071067811865476, 0.7071067811865476}));
    struct Golden {
        int code, sel;
        Vec lo, hi;
    } gold[] = {
        {322, 0, {0, -s / 8, s / 4, 3 * s / 4, s / 4, -s / 8}, {0, s / 4, -s / 2, s / 4, 0, 0}},
        {322, 1, {0, 0, s / 4, s / 2, s / 4, 0}, {s / 8, s / 4, -3 * s / 4, s / 4, s / 8, 0}},
        {331, 0, {-s / 4, 3 * s / 4, 3 * s / 4, -s / 4}, {}},
        {331, 1, {s / 8, 3 * s / 8, 3 * s / 8, s / 8}, {}},
    };
    for (const Golden& g : gold) {
        Filters f = filters(g.code, static_cast<int>(g.lo.size()), g.sel);
        for (std::size_t k = 0; k < g.lo.size(); ++k) EXPECT_NEAR(f.lo[k], g.lo[k], 3e-16) << g.code;
        for (std::size_t k = 0; k < g.hi.size(); ++k) EXPECT_NEAR(f.hi[k], g.hi[k], 3e-16) << g.code;
    }
    // Every wavelet: high-pass from low-pass as stated, sums of sqrt(2) and 0.
    for (const char* w : kWavelets) {
        Init in = init(w, 'S', 'P', 64);
        const int code = in.icomm[1], nf = in.nf;
        Filters d = filters(code, nf, 0), r = filters(code, nf, 1);
        double sl = 0, sh = 0;
        for (int k = 0; k < nf; ++k) {
            const std::size_t kk = static_cast<std::size_t>(k), rk = static_cast<std::size_t>(nf - 1 - k);
            const double sign = (k % 2 == 0) ? -1.0 : 1.0;
            EXPECT_EQ(d.hi[kk], sign * r.lo[rk]) << w;
            EXPECT_EQ(r.hi[kk], sign * d.lo[rk]) << w;
            sl += d.lo[kk];
            sh += d.hi[kk];
        }
        EXPECT_NEAR(sl, s, 4e-16) << w;
        EXPECT_NEAR(sh, 0.0, 4e-16) << w;
        if (code < 300) {
            EXPECT_EQ(d.lo, r.lo) << w;
        }
    }
    int code = 150, sel = 0, nf = 2, st = 0;
    double lo[2] = {9, 9}, hi[2] = {9, 9};
    c09aazn_(&code, &sel, &nf, lo, hi, &st);
    EXPECT_EQ(st, 1);
    code = 322;
    c09aazn_(&code, &sel, &nf, lo, hi, &st);
    EXPECT_EQ(st, 1);
    sel = 2;
    c09aayn_(&code, &sel, &nf, lo, hi, &st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(lo[0], 9.0) << "nothing written on a bad selector";
}

// ---- single level -----------------------------------------------------------

TEST(C09Single, ForwardAndInverseMatchTheDirectModel) {
    for (const char* w : kWavelets)
        for (char mode : kModes)
            for (int n : {2, 3, 4, 5, 7, 8, 13, 31, 64, 100, 257}) {
                Init in = init(w, 'S', mode, n);
                ASSERT_EQ(in.ifail, 0);
                const std::string what = std::string(w) + " " + mode + " n=" + std::to_string(n);
                const Vec x = xs(n);
                Single c = forward(in, x);
                ASSERT_EQ(c.ifail, 0) << what;
                Filters d = filters(in.icomm[1], in.nf, 0), r = filters(in.icomm[1], in.nf, 1);
                Model ma = analyse_model(x, mode, d.lo, in.nwc), md = analyse_model(x, mode, d.hi, in.nwc);
                expect_close(c.ca, ma.v, ma.scale, what + " CA");
                expect_close(c.cd, md.v, md.scale, what + " CD");
                int ifail = -1;
                Vec y = inverse(in, c, n, &ifail);
                ASSERT_EQ(ifail, 0);
                Model my = synth_model(c.ca, c.cd, mode, r.lo, r.hi, n);
                expect_close(y, my.v, my.scale, what + " inverse");
                // Perfect reconstruction to a few ulps of the data's scale.
                expect_close(y, x, magnitudes(x, 3.0), what + " round trip", 16);
            }
}

TEST(C09Single, HaarAndShortSequenceCases) {
    const double r2 = std::sqrt(2.0);
    for (char mode : kModes) {
        Init in = init("HAAR", 'S', mode, 2);
        Single c = forward(in, {3.0, 1.0});
        EXPECT_DOUBLE_EQ(c.ca[0], 4.0 / r2);
        EXPECT_DOUBLE_EQ(c.cd[0], 2.0 / r2);
    }
    // N = 7, NF = 4, zero mode: CA(1) = DLO[0] X(2) + DLO[1] X(1).
    Init z = init("DB2", 'S', 'Z', 7);
    const Vec x = xs(7);
    Filters d = filters(102, 4, 0);
    EXPECT_EQ(forward(z, x).ca[0], d.lo[0] * x[1] + d.lo[1] * x[0]);
    // LENC larger than n_c: the rest keeps its contents.
    int n = 7, lenc = 9, ifail = -1;
    Vec ca(9, 42.0), cd(9, 42.0);
    c09caf_(&n, x.data(), &lenc, ca.data(), cd.data(), z.icomm.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(ca[5], 42.0);
    EXPECT_EQ(cd[8], 42.0);
}

TEST(C09Single, AgreesWithPyWavelets) {
    for (const PywtSingle& p : kPywtSingle) {
        Init in = init(p.name, 'S', p.mode, p.n);
        const std::string what = std::string(p.name) + " " + p.mode + " n=" + std::to_string(p.n);
        Single c = forward(in, xs(p.n));
        c.ca.resize(p.ca.size());
        c.cd.resize(p.cd.size());
        expect_close(c.ca, p.ca, magnitudes(p.ca, 4.0), what + " CA");
        expect_close(c.cd, p.cd, magnitudes(p.cd, 4.0), what + " CD");
        Single fix{p.ca, p.cd, 0};
        int ifail = -1;
        Vec y = inverse(in, fix, p.n, &ifail);
        expect_close(y, p.inv, magnitudes(p.inv, 4.0), what + " inverse");
    }
}

// ---- multi level ------------------------------------------------------------

struct Multi {
    Vec c;
    std::vector<int> dwtlev;
    int ifail = -1;
};
Multi multi(Init& in, const Vec& x, int nwl, int lenc) {
    Multi r;
    r.c.assign(static_cast<std::size_t>(lenc), 7.0);
    r.dwtlev.assign(static_cast<std::size_t>(nwl + 1), -1);
    const int n = static_cast<int>(x.size());
    c09ccf_(&n, x.data(), &lenc, r.c.data(), &nwl, r.dwtlev.data(), in.icomm.data(), &r.ifail);
    return r;
}

TEST(C09Multi, PackingLevelsAndRoundTrips) {
    Init in = init("DB4", 'M', 'P', 1000);
    Multi m = multi(in, xs(1000), 3, 1010);
    ASSERT_EQ(m.ifail, 0);
    EXPECT_EQ(m.dwtlev, (std::vector<int>{125, 125, 250, 500}));
    EXPECT_EQ(in.icomm[5], 3);
    for (int i = 1000; i < 1010; ++i) EXPECT_EQ(m.c[static_cast<std::size_t>(i)], 0.0);
    EXPECT_EQ(multi(in, xs(1000), 9, 1002).ifail, 0);
    // One level equals the single-level transform, CA then CD.
    for (char mode : kModes) {
        Init s = init("BIOR3.5", 'S', mode, 37), mm = init("BIOR3.5", 'M', mode, 37);
        Single c = forward(s, xs(37));
        Multi one = multi(mm, xs(37), 1, 2 * s.nwc);
        for (int k = 0; k < s.nwc; ++k) {
            EXPECT_EQ(one.c[static_cast<std::size_t>(k)], c.ca[static_cast<std::size_t>(k)]);
            EXPECT_EQ(one.c[static_cast<std::size_t>(s.nwc + k)], c.cd[static_cast<std::size_t>(k)]);
        }
    }
    // Full depth round trips for every wavelet and mode, including lengths
    // that stop shrinking (N = 5 with DB10).
    for (const char* w : kWavelets)
        for (char mode : kModes)
            for (int n : {2, 3, 5, 17, 100, 513}) {
                Init a = init(w, 'M', mode, n);
                const Vec x = xs(n);
                Multi f = multi(a, x, a.nwl, a.nwc);
                ASSERT_EQ(f.ifail, 0);
                Vec y(static_cast<std::size_t>(n));
                int ifail = -1, nwl = a.nwl, lenc = a.nwc;
                c09cdf_(&nwl, &lenc, f.c.data(), &n, y.data(), a.icomm.data(), &ifail);
                ASSERT_EQ(ifail, 0);
                expect_close(y, x, magnitudes(x, 3.0), std::string(w) + mode + std::to_string(n), 64);
            }
}

TEST(C09Multi, PartialInversionGivesTheLevelOneApproximation) {
    for (char mode : kModes) {
        Init a = init("DB3", 'M', mode, 200);
        const Vec x = xs(200);
        Multi f = multi(a, x, 3, a.nwc);
        ASSERT_EQ(f.ifail, 0);
        const int u = f.dwtlev[0] + f.dwtlev[1] + f.dwtlev[2];
        const int v = f.dwtlev[3];
        Vec y(static_cast<std::size_t>(v + 5), 99.0);
        int nwl = 2, lenc = u, n = v + 5, ifail = -1;
        c09cdf_(&nwl, &lenc, f.c.data(), &n, y.data(), a.icomm.data(), &ifail);
        ASSERT_EQ(ifail, 0);
        Init s = init("DB3", 'S', mode, 200);
        Single one = forward(s, x);
        Vec want(one.ca.begin(), one.ca.begin() + v);
        Vec got(y.begin(), y.begin() + v);
        expect_close(got, want, magnitudes(want, 3.0), std::string("partial ") + mode, 64);
        EXPECT_EQ(y[static_cast<std::size_t>(v)], 99.0) << "only Y(1..v) is written";
    }
}

TEST(C09Multi, AgreesWithPyWavelets) {
    for (const PywtMulti& p : kPywtMulti) {
        Init in = init(p.name, 'M', p.mode, p.n);
        ASSERT_EQ(in.nwl, p.levels);
        Multi m = multi(in, xs(p.n), p.levels, in.nwc);
        ASSERT_EQ(m.c.size(), p.c.size()) << p.name << p.mode << p.n;
        expect_close(m.c, p.c, magnitudes(p.c, 8.0), std::string(p.name) + p.mode + std::to_string(p.n), 64);
    }
}

// ---- the communication array and the failures -------------------------------

std::vector<std::string> message_of(const std::function<void(int*)>& call, int* ifail_out) {
    const std::string text = capture_stdout([&] {
        int ifail = -1;
        call(&ifail);
        *ifail_out = ifail;
    });
    return lines(text);
}

// Calls every transform with an array and returns their IFAIL values.
std::vector<int> all_ifails(std::vector<int> icomm) {
    const Vec x = xs(64);
    Vec a(200), b(200), y(64);
    std::vector<int> lev(10);
    int n = 64, lenc = 200, nwl = 1, i1 = 1, i2 = 1, i3 = 1, i4 = 1;
    c09caf_(&n, x.data(), &lenc, a.data(), b.data(), icomm.data(), &i1);
    c09cbf_(&lenc, a.data(), b.data(), &n, y.data(), icomm.data(), &i2);
    c09ccf_(&n, x.data(), &lenc, a.data(), &nwl, lev.data(), icomm.data(), &i3);
    c09cdf_(&nwl, &lenc, a.data(), &n, y.data(), icomm.data(), &i4);
    return {i1, i2, i3, i4};
}

TEST(C09Icomm, DamagedArraysAreRefused) {
    EXPECT_EQ(all_ifails(std::vector<int>(100, 0)), (std::vector<int>{6, 6, 7, 6}));
    // A failed initialisation leaves no check word.
    Init bad = init("MORLET", 'S', 'P', 64);
    EXPECT_EQ(bad.ifail, 1);
    EXPECT_EQ(all_ifails(bad.icomm), (std::vector<int>{6, 6, 7, 6}));
    // Intact check word, damaged contents: code, NF, mode, N, level data.
    Init s = init("DB4", 'S', 'P', 64), m = init("DB4", 'M', 'P', 64);
    struct Damage {
        int element;  // from 0
        int value;
    } damages[] = {{1, 199}, {1, 5}, {6, 6}, {3, 0}, {3, 5}, {4, 1}, {7, 31}, {11, 7}, {5, 0}};
    for (const Damage& d : damages) {
        std::vector<int> a = s.icomm, b = m.icomm;
        a[static_cast<std::size_t>(d.element)] = d.value;
        b[static_cast<std::size_t>(d.element)] = d.value;
        const std::vector<int> ra = all_ifails(a), rb = all_ifails(b);
        EXPECT_EQ(ra[0], 6) << d.element;
        EXPECT_EQ(ra[1], 6) << d.element;
        EXPECT_EQ(rb[2], 7) << d.element;
        EXPECT_EQ(rb[3], 6) << d.element;
    }
    std::vector<int> b = m.icomm;
    b[24] += 1;  // a level length
    EXPECT_EQ(all_ifails(b)[2], 7);
    // The wrong type: 'M' to the single-level routines and the reverse.
    int ifail = 0;
    auto msg = message_of(
        [&](int* f) {
            const Vec x = xs(64);
            Vec a(64), c(64);
            int n = 64, lenc = 64;
            c09caf_(&n, x.data(), &lenc, a.data(), c.data(), m.icomm.data(), f);
        },
        &ifail);
    EXPECT_EQ(ifail, 6);
    EXPECT_NE(std::find(msg.begin(), msg.end(),
                        " ** Either the initialization routine was called with WTRANS = 'M'"),
              msg.end());
    msg = message_of(
        [&](int* f) {
            const Vec x = xs(64);
            Vec c(200);
            std::vector<int> lev(3);
            int n = 64, lenc = 200, nwl = 2;
            std::vector<int> ic = s.icomm;
            c09ccf_(&n, x.data(), &lenc, c.data(), &nwl, lev.data(), ic.data(), f);
        },
        &ifail);
    EXPECT_EQ(ifail, 7);
    EXPECT_NE(std::find(msg.begin(), msg.end(),
                        " ** Either the initialization routine was called with WTRANS = 'S'"),
              msg.end());
}

// The message lines between the "** ABNORMAL EXIT" frame: every line that
// starts with " ** ".
std::vector<std::string> body(const std::vector<std::string>& all) {
    std::vector<std::string> r;
    for (const std::string& l : all)
        if (l.rfind(" ** ", 0) == 0) r.push_back(l);
    return r;
}

TEST(C09Errors, MessagesOfEveryRoutine) {
    Init s = init("DB2", 'S', 'Z', 7), m = init("DB4", 'M', 'P', 1000);
    const Vec x = xs(1000);
    struct Case {
        const char* what;
        int ifail;
        std::vector<std::string> text;
        std::function<void(int*)> call;
    } cases[] = {
        {"c09aaf MORLET", 1, {" ** On entry, WAVNAM not recognised: WAVNAM = 'MORLET          '."},
         [](int* f) {
             int n = 8, a, b, c;
             std::vector<int> ic(100);
             c09aaf_(" morlet", "S", "P", &n, &a, &b, &c, ic.data(), f, 7, 1, 1);
         }},
        {"c09aaf name", 1, {" ** On entry, WAVNAM had an illegal value."},
         [](int* f) {
             int n = 8, a, b, c;
             std::vector<int> ic(100);
             c09aaf_("DB1", "S", "P", &n, &a, &b, &c, ic.data(), f, 3, 1, 1);
         }},
        {"c09aaf WTRANS", 2, {" ** On entry, WTRANS had an illegal value."},
         [](int* f) {
             int n = 8, a, b, c;
             std::vector<int> ic(100);
             c09aaf_("DB2", " M", "P", &n, &a, &b, &c, ic.data(), f, 3, 2, 1);
         }},
        {"c09abf MODE", 3, {" ** On entry, MODE had an illegal value."},
         [](int* f) {
             int m = 8, n = 8, a, b, c, d;
             std::vector<int> ic(180);
             c09abf_("DB2", "S", "", &m, &n, &a, &b, &c, &d, ic.data(), f, 3, 1, 0);
         }},
        {"c09aaf N", 4, {" ** On entry, N =                1.", " ** Constraint: N >= 2."},
         [](int* f) {
             int n = 1, a, b, c;
             std::vector<int> ic(100);
             c09aaf_("DB2", "S", "P", &n, &a, &b, &c, ic.data(), f, 3, 1, 1);
         }},
        {"c09abf MORLET", 1, {" ** On entry, WAVNAM had an illegal value."},
         [](int* f) {
             int m = 8, n = 8, a, b, c, d;
             std::vector<int> ic(180);
             c09abf_("MORLET", "S", "P", &m, &n, &a, &b, &c, &d, ic.data(), f, 6, 1, 1);
         }},
        {"c09abf N", 4, {" ** On entry, N =                0.", " ** Constraint: N >= 2."},
         [](int* f) {
             int m = 8, n = 0, a, b, c, d;
             std::vector<int> ic(180);
             c09abf_("DB2", "S", "W", &m, &n, &a, &b, &c, &d, ic.data(), f, 3, 1, 1);
         }},
        {"c09caf N", 1,
         {" ** On entry, N is inconsistent with the value passed to the",
          " ** initialization routine: N =            8, N should be            7."},
         [&](int* f) {
             int n = 8, lenc = 9;
             Vec a(9), b(9);
             c09caf_(&n, x.data(), &lenc, a.data(), b.data(), s.icomm.data(), f);
         }},
        {"c09caf LENC", 3,
         {" ** On entry, array dimension LENC not large enough:",
          " ** LENC =            4 but must be at least            5."},
         [&](int* f) {
             int n = 7, lenc = 4;
             Vec a(9), b(9);
             c09caf_(&n, x.data(), &lenc, a.data(), b.data(), s.icomm.data(), f);
         }},
        {"c09cbf LENC", 1,
         {" ** On entry, array dimension LENC not large enough:",
          " ** LENC =            4 but must be at least            5."},
         [&](int* f) {
             int n = 7, lenc = 4;
             Vec a(9), y(9);
             c09cbf_(&lenc, a.data(), a.data(), &n, y.data(), s.icomm.data(), f);
         }},
        {"c09cbf N", 4,
         {" ** On entry, N is inconsistent with the value passed to the",
          " ** initialization routine: N =            6, N should be            7."},
         [&](int* f) {
             int n = 6, lenc = 5;
             Vec a(9), y(9);
             c09cbf_(&lenc, a.data(), a.data(), &n, y.data(), s.icomm.data(), f);
         }},
        {"c09cbf zero array", 6,
         {" ** Either the initialization routine has not been called first",
          " ** or array ICOMM has been corrupted."},
         [&](int* f) {
             int n = 7, lenc = 5;
             Vec a(9), y(9);
             std::vector<int> ic(100);
             c09cbf_(&lenc, a.data(), a.data(), &n, y.data(), ic.data(), f);
         }},
        {"c09ccf NWL max", 5,
         {" ** On entry, NWL is larger than the maximum number of levels returned",
          " ** by the initialization routine: NWL =           10, maximum =            9."},
         [&](int* f) {
             int n = 1000, lenc = 2000, nwl = 10;
             Vec c(2000);
             std::vector<int> lev(11);
             std::vector<int> ic = m.icomm;
             c09ccf_(&n, x.data(), &lenc, c.data(), &nwl, lev.data(), ic.data(), f);
         }},
        {"c09ccf NWL min", 5, {" ** On entry, NWL =                0.", " ** Constraint: NWL >= 1."},
         [&](int* f) {
             int n = 1000, lenc = 2000, nwl = 0;
             Vec c(2000);
             std::vector<int> lev(11);
             std::vector<int> ic = m.icomm;
             c09ccf_(&n, x.data(), &lenc, c.data(), &nwl, lev.data(), ic.data(), f);
         }},
        {"c09ccf LENC", 3,
         {" ** On entry, LENC is set too small: LENC =              999.", " ** Constraint: LENC >=             1000."},
         [&](int* f) {
             int n = 1000, lenc = 999, nwl = 3;
             Vec c(2000);
             std::vector<int> lev(4, -1);
             std::vector<int> ic = m.icomm;
             c09ccf_(&n, x.data(), &lenc, c.data(), &nwl, lev.data(), ic.data(), f);
             EXPECT_EQ(ic[5], 3) << "element 6 is set before the LENC check";
             EXPECT_EQ(lev, (std::vector<int>{125, 125, 250, 500}));
         }},
        {"c09ccf not initialised", 7,
         {" ** Either the initialization routine has not been called first",
          " ** or array ICOMM has been corrupted."},
         [&](int* f) {
             int n = 1000, lenc = 2000, nwl = 3;
             Vec c(2000);
             std::vector<int> lev(4), ic(100);
             c09ccf_(&n, x.data(), &lenc, c.data(), &nwl, lev.data(), ic.data(), f);
         }},
        {"c09cdf NWL", 1,
         {" ** On entry, NWL is larger than the number of levels computed",
          " ** by the preceding call to C09CCF: NWL =            4,", " ** expected =            3."},
         [&](int* f) {
             std::vector<int> ic = m.icomm;
             ic[5] = 3;
             int nwl = 4, lenc = 2000, n = 1000;
             Vec c(2000), y(1000);
             c09cdf_(&nwl, &lenc, c.data(), &n, y.data(), ic.data(), f);
         }},
        {"c09cdf NWL min", 1, {" ** On entry, NWL =               -1.", " ** Constraint: NWL >= 1."},
         [&](int* f) {
             int nwl = -1, lenc = 2000, n = 1000;
             Vec c(2000), y(1000);
             c09cdf_(&nwl, &lenc, c.data(), &n, y.data(), m.icomm.data(), f);
         }},
        {"c09cdf LENC", 2,
         {" ** On entry, LENC is set too small: LENC =               10.", " ** Constraint: LENC >=             1002."},
         [&](int* f) {
             int nwl = 9, lenc = 10, n = 1000;
             Vec c(2000), y(1000);
             c09cdf_(&nwl, &lenc, c.data(), &n, y.data(), m.icomm.data(), f);
         }},
        {"c09cdf N", 4,
         {" ** On entry, N is inconsistent with the value passed to the initialization",
          " ** routine: N =          999, N should be         1000."},
         [&](int* f) {
             int nwl = 9, lenc = 1002, n = 999;
             Vec c(2000), y(1000);
             c09cdf_(&nwl, &lenc, c.data(), &n, y.data(), m.icomm.data(), f);
         }},
    };
    for (const Case& c : cases) {
        int ifail = 0;
        const auto out = body(message_of(c.call, &ifail));
        EXPECT_EQ(ifail, c.ifail) << c.what;
        ASSERT_GE(out.size(), c.text.size()) << c.what;
        for (std::size_t i = 0; i < c.text.size(); ++i) EXPECT_EQ(out[i], c.text[i]) << c.what;
    }
}

void hard_failure() {
    int n = 1, a = 0, b = 0, c = 0, ifail = 0;
    std::vector<int> ic(100);
    c09aaf_("DB2", "S", "P", &n, &a, &b, &c, ic.data(), &ifail, 3, 1, 1);
}

TEST(C09Errors, HardFailureStopsTheProcess) {
    EXPECT_EXIT(hard_failure(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
