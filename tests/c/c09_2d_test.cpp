// Two-dimensional discrete wavelet transforms: single- and multi-level
// transforms against PyWavelets, round trips with partial reconstruction and
// larger outputs, thread-count independence, ICOMM validation and the
// failure messages.
#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/c09.h"

namespace {

using qv::testing::capture_stdout;
using qv::testing::lines;
using Vec = std::vector<double>;

struct Pywt2Single {
    const char* name;
    char mode;
    int m, n;
    Vec ca, ch, cv, cd;
};
struct Pywt2Multi {
    const char* name;
    char mode;
    int m, n, levels;
    Vec c;
};
#include "data/c09_pywt2d.inc"

constexpr double kSentinel = 777.0;

// A(i, j) from 0, exact in binary (the generator's matrix).
Vec mat(int m, int n, int ld) {
    Vec a(static_cast<std::size_t>(ld) * n, kSentinel);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i)
            a[static_cast<std::size_t>(j) * ld + i] = ((37 * i + 53 * j + 11 * i * j) % 101) / 16.0 - 3.0;
    return a;
}

// The m by n leading part of an array with leading dimension ld, by columns.
Vec part(const Vec& a, int ld, int m, int n) {
    Vec r;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) r.push_back(a[static_cast<std::size_t>(j) * ld + i]);
    return r;
}

// The generator's reduction of long arrays: sums of 256-element stretches
// and every 61st element.
Vec reduce(const Vec& v) {
    if (v.size() <= 400) return v;
    Vec r;
    for (std::size_t k = 0; k < v.size(); k += 256) {
        long double s = 0;
        for (std::size_t i = k; i < std::min(v.size(), k + 256); ++i) s += v[i];
        r.push_back(static_cast<double>(s));
    }
    for (std::size_t i = 0; i < v.size(); i += 61) r.push_back(v[i]);
    return r;
}

void expect_near_all(const Vec& got, const Vec& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        ASSERT_NEAR(got[i], want[i], 1e-11 * (1.0 + std::fabs(want[i]))) << what << " at " << i;
}

struct Init {
    int nwl = 0, nf = 0, nwct = 0, nwcn = 0, ifail = -1;
    std::vector<int> icomm = std::vector<int>(180, -7);
    int nr() const { return icomm[9]; }
    int nc() const { return icomm[7]; }
};
Init init(const std::string& name, char trans, char mode, int m, int n) {
    Init r;
    const char t[1] = {trans}, md[1] = {mode};
    c09abf_(name.data(), t, md, &m, &n, &r.nwl, &r.nf, &r.nwct, &r.nwcn, r.icomm.data(), &r.ifail,
            static_cast<int>(name.size()), 1, 1);
    return r;
}

// ---- single level ------------------------------------------------------------------

struct Coefs {
    int ld;
    Vec ca, ch, cv, cd;
    int ifail = -1;
};
Coefs forward(const Init& in, const Vec& a, int m, int n, int lda, int extra = 0) {
    const int ld = in.nr() + extra;
    const std::size_t size = static_cast<std::size_t>(ld) * in.nc();
    Coefs c{ld, Vec(size, kSentinel), Vec(size, kSentinel), Vec(size, kSentinel), Vec(size, kSentinel)};
    c09eaf_(&m, &n, a.data(), &lda, c.ca.data(), &ld, c.ch.data(), &ld, c.cv.data(), &ld, c.cd.data(), &ld,
            in.icomm.data(), &c.ifail);
    return c;
}
Vec inverse(const Init& in, const Coefs& c, int m, int n, int ldb, int* ifail) {
    Vec b(static_cast<std::size_t>(ldb) * n, kSentinel);
    *ifail = -1;
    c09ebf_(&m, &n, c.ca.data(), &c.ld, c.ch.data(), &c.ld, c.cv.data(), &c.ld, c.cd.data(), &c.ld, b.data(), &ldb,
            in.icomm.data(), ifail);
    return b;
}

TEST(C09Single2d, AgreesWithPyWavelets) {
    for (const Pywt2Single& p : kPywt2Single) {
        const std::string what = std::string(p.name) + p.mode + std::to_string(p.m) + "x" + std::to_string(p.n);
        const Init in = init(p.name, 'S', p.mode, p.m, p.n);
        ASSERT_EQ(in.ifail, 0) << what;
        const int lda = p.m + 3;
        const Vec a = mat(p.m, p.n, lda);
        const Coefs c = forward(in, a, p.m, p.n, lda, 2);
        ASSERT_EQ(c.ifail, 0) << what;
        const int nr = in.nr(), nc = in.nc();
        expect_near_all(reduce(part(c.ca, c.ld, nr, nc)), p.ca, what + " CA");
        expect_near_all(reduce(part(c.ch, c.ld, nr, nc)), p.ch, what + " CH");
        expect_near_all(reduce(part(c.cv, c.ld, nr, nc)), p.cv, what + " CV");
        expect_near_all(reduce(part(c.cd, c.ld, nr, nc)), p.cd, what + " CD");
        // Rows beyond nr keep their values.
        for (const Vec* v : {&c.ca, &c.ch, &c.cv, &c.cd})
            for (int j = 0; j < nc; ++j)
                for (int i = nr; i < c.ld; ++i)
                    ASSERT_EQ((*v)[static_cast<std::size_t>(j) * c.ld + i], kSentinel) << what;
    }
}

TEST(C09Single2d, RoundTripsInEveryMode) {
    const char* wavelets[] = {"HAAR", "DB3", "DB10", "BIOR1.3", "BIOR3.7"};
    const int sizes[][2] = {{250, 230}, {9, 230}, {101, 7}, {2, 3}};
    for (const char* w : wavelets)
        for (char mode : {'P', 'H', 'W', 'Z'})
            for (const auto& s : sizes) {
                const int m = s[0], n = s[1];
                const std::string what = std::string(w) + mode + std::to_string(m) + "x" + std::to_string(n);
                const Init in = init(w, 'S', mode, m, n);
                const Vec a = mat(m, n, m);
                const Coefs c = forward(in, a, m, n, m);
                ASSERT_EQ(c.ifail, 0) << what;
                int ifail = -1;
                const int ldb = m + 2;
                const Vec b = inverse(in, c, m, n, ldb, &ifail);
                ASSERT_EQ(ifail, 0) << what;
                for (int j = 0; j < n; ++j) {
                    for (int i = 0; i < m; ++i)
                        ASSERT_NEAR(b[static_cast<std::size_t>(j) * ldb + i], a[static_cast<std::size_t>(j) * m + i],
                                    1e-11)
                            << what << " (" << i << "," << j << ")";
                    for (int i = m; i < ldb; ++i) ASSERT_EQ(b[static_cast<std::size_t>(j) * ldb + i], kSentinel);
                }
            }
}

TEST(C09Single2d, HalfPointWholePointAndZeroInversesAgree) {
    // The non-periodic syntheses read no extension: one set of coefficients
    // gives bit-identical matrices in the three modes.
    const int m = 120, n = 205;
    const Init h = init("DB4", 'S', 'H', m, n), w = init("DB4", 'S', 'W', m, n), z = init("DB4", 'S', 'Z', m, n);
    const Coefs c = forward(h, mat(m, n, m), m, n, m);
    int f1 = -1, f2 = -1, f3 = -1;
    const Vec b1 = inverse(h, c, m, n, m, &f1), b2 = inverse(w, c, m, n, m, &f2), b3 = inverse(z, c, m, n, m, &f3);
    EXPECT_EQ(f1 + f2 + f3, 0);
    EXPECT_TRUE(b1 == b2 && b2 == b3);
}

// ---- multi level -------------------------------------------------------------------

struct Multi {
    Vec c;
    std::vector<int> dm, dn;
    int ifail = -1;
};
Multi decompose(Init& in, const Vec& a, int m, int n, int lda, int nwl, int lenc) {
    Multi r{Vec(static_cast<std::size_t>(std::max(lenc, 1)), kSentinel), std::vector<int>(std::max(nwl, 1), -1),
            std::vector<int>(std::max(nwl, 1), -1)};
    c09ecf_(&m, &n, a.data(), &lda, &lenc, r.c.data(), &nwl, r.dm.data(), r.dn.data(), in.icomm.data(), &r.ifail);
    return r;
}
long long total(const Multi& r, int nwl) {
    long long t = 0;
    for (int i = 0; i < nwl; ++i) t += (i == 0 ? 4LL : 3LL) * r.dm[i] * r.dn[i];
    return t;
}

TEST(C09Multi2d, AgreesWithPyWavelets) {
    for (const Pywt2Multi& p : kPywt2Multi) {
        const std::string what = std::string(p.name) + p.mode + std::to_string(p.m) + "x" + std::to_string(p.n);
        Init in = init(p.name, 'M', p.mode, p.m, p.n);
        ASSERT_EQ(in.ifail, 0) << what;
        const int lda = p.m + 1;
        const Multi r = decompose(in, mat(p.m, p.n, lda), p.m, p.n, lda, p.levels, in.nwct + 5);
        ASSERT_EQ(r.ifail, 0) << what;
        EXPECT_EQ(in.icomm[5], p.levels);
        const long long t = total(r, p.levels);
        if (p.levels == in.nwl) EXPECT_EQ(t, in.nwct) << what;
        expect_near_all(reduce(Vec(r.c.begin(), r.c.begin() + t)), p.c, what);
        for (std::size_t i = static_cast<std::size_t>(t); i < r.c.size(); ++i) ASSERT_EQ(r.c[i], kSentinel) << what;
    }
}

// The levels' block sizes come from ICOMM, coarsest first.
TEST(C09Multi2d, LevelSizesAndLayout) {
    Init in = init("DB2", 'M', 'Z', 37, 45);  // 37 -> 20 -> 11 -> 7 -> 5 -> 4; 45 -> 24 -> 13 -> 8 -> 5 -> 4
    ASSERT_EQ(in.nwl, 5);
    Multi r = decompose(in, mat(37, 45, 37), 37, 45, 37, 2, in.nwct);
    ASSERT_EQ(r.ifail, 0);
    EXPECT_EQ(r.dm, (std::vector<int>{11, 20}));
    EXPECT_EQ(r.dn, (std::vector<int>{13, 24}));
    EXPECT_EQ(total(r, 2), 4LL * 11 * 13 + 3LL * 20 * 24);
    EXPECT_EQ(in.icomm[5], 2);
}

TEST(C09Multi2d, RoundTripsPartialReconstructionAndLargerOutputs) {
    const char* wavelets[] = {"HAAR", "DB4", "BIOR2.2", "DB10"};
    const int sizes[][2] = {{250, 230}, {37, 45}, {205, 101}};
    for (const char* w : wavelets)
        for (char mode : {'P', 'H', 'W', 'Z'})
            for (const auto& s : sizes) {
                const int m = s[0], n = s[1];
                const std::string what = std::string(w) + mode + std::to_string(m) + "x" + std::to_string(n);
                Init in = init(w, 'M', mode, m, n);
                ASSERT_EQ(in.ifail, 0) << what;
                const int f = std::min(in.nwl, 3);
                const Vec a = mat(m, n, m);
                const Multi r = decompose(in, a, m, n, m, f, in.nwct);
                ASSERT_EQ(r.ifail, 0) << what;
                // Full reconstruction into a larger B: the matrix, then at most
                // one more row and column of synthesis, then zeros.
                const int mb = m + 4, nb = n + 3, ldb = mb + 2;
                Vec b(static_cast<std::size_t>(ldb) * nb, kSentinel);
                int nwl = f, lenc = static_cast<int>(total(r, f)), ifail = -1;
                c09edf_(&nwl, &lenc, r.c.data(), &mb, &nb, b.data(), &ldb, in.icomm.data(), &ifail);
                ASSERT_EQ(ifail, 0) << what;
                for (int j = 0; j < nb; ++j)
                    for (int i = 0; i < ldb; ++i) {
                        const double v = b[static_cast<std::size_t>(j) * ldb + i];
                        if (i >= mb)
                            ASSERT_EQ(v, kSentinel) << what;
                        else if (i < m && j < n)
                            ASSERT_NEAR(v, a[static_cast<std::size_t>(j) * m + i], 1e-10) << what << " " << i << "," << j;
                        else if (i > m || j > n)
                            ASSERT_EQ(v, 0.0) << what << " " << i << "," << j;
                    }
                // Partial: NWL = 1 of f levels gives the approximation of level
                // f - 1, as a forward transform of f - 1 levels stores it.
                if (f < 2) continue;
                Init in2 = init(w, 'M', mode, m, n);
                const Multi r2 = decompose(in2, a, m, n, m, f - 1, in2.nwct);
                const int v = r2.dm[0], wn = r2.dn[0];
                Vec p(static_cast<std::size_t>(v) * wn, kSentinel);
                nwl = 1;
                lenc = static_cast<int>(total(r, 1));
                int mv = v, nw = wn;
                c09edf_(&nwl, &lenc, r.c.data(), &mv, &nw, p.data(), &mv, in.icomm.data(), &ifail);
                ASSERT_EQ(ifail, 0) << what;
                for (std::size_t i = 0; i < p.size(); ++i) ASSERT_NEAR(p[i], r2.c[i], 1e-10) << what << " partial " << i;
            }
}

// Periodic mode with a coefficient block shorter than half the filter and
// a larger output: the synthesis' short form fills its natural length and
// the rest stays zero, also beyond the first row tile.
TEST(C09Multi2d, PeriodicShortFormIntoALargeOutput) {
    Init in = init("DB9", 'M', 'P', 9, 9);  // NF = 18; one level: 9 -> 5
    const Vec a = mat(9, 9, 9);
    const Multi r = decompose(in, a, 9, 9, 9, 1, in.nwct);
    ASSERT_EQ(r.ifail, 0);
    int nwl = 1, lenc = static_cast<int>(total(r, 1)), mb = 230, nb = 120, ifail = -1;
    Vec b(static_cast<std::size_t>(mb) * nb, kSentinel);
    c09edf_(&nwl, &lenc, r.c.data(), &mb, &nb, b.data(), &mb, in.icomm.data(), &ifail);
    ASSERT_EQ(ifail, 0);
    for (int j = 0; j < nb; ++j)
        for (int i = 0; i < mb; ++i) {
            const double v = b[static_cast<std::size_t>(j) * mb + i];
            if (i < 9 && j < 9)
                ASSERT_NEAR(v, a[static_cast<std::size_t>(j) * 9 + i], 1e-10);
            else if (i >= 10 || j >= 10)
                ASSERT_EQ(v, 0.0) << i << "," << j;
        }
}

// ---- threads ---------------------------------------------------------------------

struct Outputs {
    Vec single, back, multi, rec;
};
Outputs run_all(const char* w, char mode, int m, int n) {
    Outputs o;
    const Vec a = mat(m, n, m);
    const Init s = init(w, 'S', mode, m, n);
    const Coefs c = forward(s, a, m, n, m);
    o.single = c.ca;
    o.single.insert(o.single.end(), c.ch.begin(), c.ch.end());
    o.single.insert(o.single.end(), c.cv.begin(), c.cv.end());
    o.single.insert(o.single.end(), c.cd.begin(), c.cd.end());
    int ifail = -1;
    o.back = inverse(s, c, m, n, m, &ifail);
    Init mi = init(w, 'M', mode, m, n);
    const int f = std::min(mi.nwl, 3);
    const Multi r = decompose(mi, a, m, n, m, f, mi.nwct);
    o.multi = r.c;
    o.rec.assign(static_cast<std::size_t>(m) * n, kSentinel);
    int lenc = mi.nwct;
    c09edf_(&f, &lenc, r.c.data(), &m, &n, o.rec.data(), &m, mi.icomm.data(), &ifail);
    return o;
}

TEST(C09Threads2d, ResultsAreBitIdenticalForEveryTeamSize) {
    const int saved = omp_get_max_threads();
    const struct {
        const char* w;
        char mode;
        int m, n;
    } cases[] = {{"DB4", 'P', 250, 230}, {"DB10", 'P', 205, 331}, {"DB4", 'H', 250, 230}, {"BIOR3.7", 'W', 301, 201},
                 {"DB3", 'Z', 102, 450}};
    for (const auto& k : cases) {
        omp_set_num_threads(1);
        const Outputs one = run_all(k.w, k.mode, k.m, k.n);
        for (int t : {2, 3, 7, 32}) {
            omp_set_num_threads(t);
            const Outputs o = run_all(k.w, k.mode, k.m, k.n);
            EXPECT_TRUE(qv::testing::same_bits(o.single, one.single)) << k.w << k.mode << " threads " << t;
            EXPECT_TRUE(qv::testing::same_bits(o.back, one.back)) << k.w << k.mode << " threads " << t;
            EXPECT_TRUE(qv::testing::same_bits(o.multi, one.multi)) << k.w << k.mode << " threads " << t;
            EXPECT_TRUE(qv::testing::same_bits(o.rec, one.rec)) << k.w << k.mode << " threads " << t;
        }
    }
    omp_set_num_threads(saved);
}

// ---- the communication array and the failures -----------------------------------

std::vector<std::string> message_of(const std::function<void(int*)>& call, int* ifail_out) {
    const std::string text = capture_stdout([&] {
        int ifail = -1;
        call(&ifail);
        *ifail_out = ifail;
    });
    std::vector<std::string> r;
    // The message records, without the error exit's own two lines.
    for (const std::string& l : lines(text))
        if (l.rfind(" ** ", 0) == 0 && l.rfind(" ** ABNORMAL EXIT", 0) != 0 && l.rfind(" ** QEV ", 0) != 0)
            r.push_back(l);
    return r;
}

std::string i12(long long v) {
    char b[32];
    std::snprintf(b, sizeof b, "%12lld", v);
    return b;
}

// Calls the four transforms with an array (single-level shapes for 7 by 9)
// and returns their IFAIL values.
std::vector<int> all_ifails(std::vector<int> icomm) {
    int m = 7, n = 9, ld = 40, lenc = 4000, nwl = 1, i1 = 1, i2 = 1, i3 = 1, i4 = 1;
    const Vec a = mat(m, n, m);
    Vec c(4000), b(400);
    std::vector<int> dm(4), dn(4);
    c09eaf_(&m, &n, a.data(), &m, c.data(), &ld, c.data() + 1000, &ld, c.data() + 2000, &ld, c.data() + 3000, &ld,
            icomm.data(), &i1);
    c09ebf_(&m, &n, c.data(), &ld, c.data(), &ld, c.data(), &ld, c.data(), &ld, b.data(), &m, icomm.data(), &i2);
    c09ecf_(&m, &n, a.data(), &m, &lenc, c.data(), &nwl, dm.data(), dn.data(), icomm.data(), &i3);
    c09edf_(&nwl, &lenc, c.data(), &m, &n, b.data(), &m, icomm.data(), &i4);
    return {i1, i2, i3, i4};
}

TEST(C09Icomm2d, DamagedArraysAreRefused) {
    EXPECT_EQ(all_ifails(std::vector<int>(180, 0)), (std::vector<int>{6, 6, 7, 6}));
    // A one-dimensional array carries the same check word but no M.
    std::vector<int> one(180, 0);
    {
        int n = 9, a, b, c, f = -1;
        c09aaf_("DB2", "S", "Z", &n, &a, &b, &c, one.data(), &f, 3, 1, 1);
        ASSERT_EQ(f, 0);
    }
    EXPECT_EQ(all_ifails(one), (std::vector<int>{6, 6, 7, 6}));
    const Init s = init("DB2", 'S', 'Z', 7, 9), m = init("DB2", 'M', 'Z', 7, 9);
    ASSERT_EQ(all_ifails(s.icomm), (std::vector<int>{0, 0, 7, 6}));
    ASSERT_EQ(all_ifails(m.icomm), (std::vector<int>{6, 6, 0, 0}));
    // Intact check word, damaged contents: code, mode, N, NF, nc, M, nr, L,
    // the level data and the level count.
    struct Damage {
        int element;  // from 0
        int value;
    } damages[] = {{1, 199}, {1, 500}, {3, 0}, {3, 5}, {4, 1}, {6, 6}, {7, 99}, {8, 1}, {9, 99}, {11, 7}};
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
    for (int e : {5, 10, 20, 100}) {
        std::vector<int> b = m.icomm;
        b[static_cast<std::size_t>(e)] = e == 5 ? 0 : b[static_cast<std::size_t>(e)] + 1;
        EXPECT_EQ(all_ifails(b)[2], 7) << e;
        EXPECT_EQ(all_ifails(b)[3], 6) << e;
    }
}

TEST(C09Errors2d, MessagesInCheckOrder) {
    Init s = init("DB2", 'S', 'Z', 7, 9), mi = init("DB2", 'M', 'Z', 7, 9);  // nr 5, nc 6
    ASSERT_EQ(s.nr(), 5);
    const Vec a = mat(7, 9, 7);
    Vec w(4000, 0.0);
    std::vector<int> zero(180, 0), dm(8), dn(8);
    const std::vector<std::string> noinit = {" ** Either the initialization routine has not been called first",
                                             " ** or ICOMM has been corrupted."};
    auto trans = [](const char* t) {
        return std::vector<std::string>{
            std::string(" ** Either the initialization routine was called with WTRANS = '") + t + "'",
            " ** or ICOMM has been corrupted."};
    };
    auto same = [](const char* d, int v, int want) {
        return std::vector<std::string>{" ** On entry, " + std::string(d) + " = " + i12(v) + ".",
                                        " ** Constraint: " + std::string(d) + " = " + i12(want) + ", the value of " +
                                            d + " on initialization (see C09ABF)."};
    };
    auto ldc = [](const char* d, int v) {
        return std::vector<std::string>{" ** On entry, " + std::string(d) + " = " + i12(v) + ".",
                                        " ** Constraint: " + std::string(d) + " >= " + i12(5) +
                                            ", the number of wavelet coefficients in the",
                                        " ** first dimension."};
    };
    auto ld = [](const char* d, int v) {
        return std::vector<std::string>{" ** On entry, " + std::string(d) + " = " + i12(v) + " and M = " + i12(7) + ".",
                                        " ** Constraint: " + std::string(d) + " >= M."};
    };
    // c09eaf(M, N, LDA, LDCA, LDCH, LDCV, LDCD, ICOMM) and the same shape for c09ebf.
    auto ea = [&](int m, int n, int lda, int l1, int l2, int l3, int l4, const std::vector<int>& ic) {
        return [=, &a, &w](int* f) {
            Vec b(4000);
            c09eaf_(&m, &n, a.data(), &lda, b.data(), &l1, b.data(), &l2, b.data(), &l3, b.data(), &l4, ic.data(), f);
        };
    };
    auto eb = [&](int m, int n, int ldb, int l1, int l2, int l3, int l4, const std::vector<int>& ic) {
        return [=, &w](int* f) {
            Vec b(4000);
            c09ebf_(&m, &n, w.data(), &l1, w.data(), &l2, w.data(), &l3, w.data(), &l4, b.data(), &ldb, ic.data(), f);
        };
    };
    auto ec = [&](int m, int n, int lda, int lenc, int nwl, std::vector<int>* ic) {
        return [=, &a](int* f) {
            Vec c(4000);
            std::vector<int> x(8), y(8);
            c09ecf_(&m, &n, a.data(), &lda, &lenc, c.data(), &nwl, x.data(), y.data(), ic->data(), f);
        };
    };
    auto ed = [&](int nwl, int lenc, int m, int n, int ldb, const std::vector<int>& ic) {
        return [=, &w](int* f) {
            Vec b(4000);
            c09edf_(&nwl, &lenc, w.data(), &m, &n, b.data(), &ldb, ic.data(), f);
        };
    };
    // c09ecf's T and c09edf's U for 7 by 9, DB2, zero mode: levels
    // 7 -> 5 -> 4 and 9 -> 6 -> 4 (two levels at most).
    ASSERT_EQ(mi.nwl, 2);
    const int t2 = 4 * 4 * 4 + 3 * 5 * 6;
    std::vector<int> mc = mi.icomm;
    struct Case {
        const char* what;
        int ifail;
        std::vector<std::string> text;
        std::function<void(int*)> call;
    } cases[] = {
        {"ea check word first", 6, noinit, ea(1, 1, 0, 0, 0, 0, 0, zero)},
        {"ea multi", 6, trans("M"), ea(7, 9, 7, 5, 5, 5, 5, mi.icomm)},
        {"ea N before M", 1, same("N", 8, 9), ea(6, 8, 7, 5, 5, 5, 5, s.icomm)},
        {"ea M", 1, same("M", 6, 7), ea(6, 9, 7, 5, 5, 5, 5, s.icomm)},
        {"ea M before LDA", 1, same("M", 8, 7), ea(8, 9, 7, 5, 5, 5, 5, s.icomm)},
        {"ea LDA", 2, ld("LDA", 6), ea(7, 9, 6, 4, 4, 4, 4, s.icomm)},
        {"ea LDCA", 3, ldc("LDCA", 4), ea(7, 9, 7, 4, 4, 4, 4, s.icomm)},
        {"ea LDCH", 3, ldc("LDCH", 4), ea(7, 9, 7, 5, 4, 4, 4, s.icomm)},
        {"ea LDCV", 3, ldc("LDCV", 4), ea(7, 9, 7, 5, 5, 4, 4, s.icomm)},
        {"ea LDCD", 3, ldc("LDCD", 4), ea(7, 9, 7, 5, 5, 5, 4, s.icomm)},
        {"ea edges accepted", 0, {}, ea(7, 9, 7, 5, 5, 5, 5, s.icomm)},
        {"eb check word first", 6, noinit, eb(1, 1, 0, 0, 0, 0, 0, zero)},
        {"eb multi", 6, trans("M"), eb(7, 9, 7, 5, 5, 5, 5, mi.icomm)},
        {"eb N", 4, same("N", 8, 9), eb(6, 8, 7, 5, 5, 5, 5, s.icomm)},
        {"eb M", 4, same("M", 6, 7), eb(6, 9, 7, 5, 5, 5, 5, s.icomm)},
        {"eb LDB before LDCA", 2, ld("LDB", 6), eb(7, 9, 6, 4, 4, 4, 4, s.icomm)},
        {"eb LDCA", 1, ldc("LDCA", 4), eb(7, 9, 7, 4, 4, 4, 4, s.icomm)},
        {"eb LDCH", 1, ldc("LDCH", 4), eb(7, 9, 7, 5, 4, 4, 4, s.icomm)},
        {"eb LDCV", 1, ldc("LDCV", 4), eb(7, 9, 7, 5, 5, 4, 4, s.icomm)},
        {"eb LDCD", 1, ldc("LDCD", 4), eb(7, 9, 7, 5, 5, 5, 4, s.icomm)},
        {"eb edges accepted", 0, {}, eb(7, 9, 7, 5, 5, 5, 5, s.icomm)},
        {"ec check word first", 7, noinit, ec(1, 1, 0, 0, 0, &zero)},
        {"ec N before the type", 1, same("N", 8, 9), ec(7, 8, 7, 4000, 1, &s.icomm)},
        {"ec M before the type", 1, same("M", 6, 7), ec(6, 9, 7, 4000, 1, &s.icomm)},
        {"ec single", 7, trans("S"), ec(7, 9, 7, 4000, 1, &s.icomm)},
        {"ec NWL max", 5,
         {" ** On entry, NWL = " + i12(3) + " and NWL = " + i12(2) + " in C09ABF.",
          " ** Constraint: NWL <= NWL in C09ABF."},
         ec(7, 9, 6, 4000, 3, &mc)},
        {"ec NWL min", 5, {" ** On entry, NWL = " + i12(0) + ".", " ** Constraint: NWL >= 1."}, ec(7, 9, 6, 4000, 0, &mc)},
        {"ec LDA", 2, ld("LDA", 6), ec(7, 9, 6, 0, 2, &mc)},
        {"ec LENC", 3,
         {" ** On entry, LENC =          153.",
          " ** Constraint: LENC >=          154, the total number of coefficents to be", " ** generated."},
         ec(7, 9, 7, t2 - 1, 2, &mc)},
        {"ed check word first", 6, noinit, ed(0, 0, 0, 0, 0, zero)},
        {"ed single", 6, trans("S"), ed(1, 4000, 7, 9, 7, s.icomm)},
        {"ed NWL", 1,
         {" ** On entry, NWL = " + i12(3) + " and n_fwd = " + i12(2) + ".", " ** Constraint: NWL <= n_fwd."},
         ed(3, 4000, 7, 9, 7, mi.icomm)},
        {"ed NWL min", 1, {" ** On entry, NWL = " + i12(0) + ".", " ** Constraint: NWL >= 1."},
         ed(0, 4000, 7, 9, 7, mi.icomm)},
        {"ed LDB before LENC", 2, ld("LDB", 6), ed(2, 0, 7, 9, 6, mi.icomm)},
        {"ed LENC", 3,
         {" ** On entry, LENC =          153.",
          " ** Constraint: LENC >=          154, the total number of coefficients generated",
          " ** by the preceding call to C09ECF."},
         ed(2, t2 - 1, 7, 9, 7, mi.icomm)},
        {"ed N before M", 4,
         {" ** On entry, N =            8.",
          " ** Constraint: N >=            9, the number of coefficients in the second",
          " ** dimension at the required level of reconstruction."},
         ed(2, t2, 6, 8, 7, mi.icomm)},
        {"ed M", 4,
         {" ** On entry, M =            6.",
          " ** Constraint: M >=            7, the number of coefficients in the first",
          " ** dimension at the required level of reconstruction."},
         ed(2, t2, 6, 9, 7, mi.icomm)},
        {"ed partial sizes", 4,
         {" ** On entry, M =            4.",
          " ** Constraint: M >=            5, the number of coefficients in the first",
          " ** dimension at the required level of reconstruction."},
         ed(1, 4 * 16, 4, 6, 7, mi.icomm)},
    };
    for (const Case& c : cases) {
        if (std::string(c.what).rfind("ed", 0) == 0) mi.icomm[5] = 2;
        int ifail = 0;
        const auto out = message_of(c.call, &ifail);
        EXPECT_EQ(ifail, c.ifail) << c.what;
        EXPECT_EQ(out, c.text) << c.what;
    }
    // c09ecf's LENC failure still records the levels.
    std::vector<int> dm2(2, -1), dn2(2, -1);
    std::vector<int> ic = mi.icomm;
    ic[5] = 1;
    int m = 7, n = 9, lenc = t2 - 1, nwl = 2, ifail = 1;
    c09ecf_(&m, &n, a.data(), &m, &lenc, w.data(), &nwl, dm2.data(), dn2.data(), ic.data(), &ifail);
    EXPECT_EQ(ifail, 3);
    EXPECT_EQ(ic[5], 2);
    EXPECT_EQ(dm2, (std::vector<int>{4, 5}));
    EXPECT_EQ(dn2, (std::vector<int>{4, 6}));
}

// T and U of a 65536 by 65536 matrix pass 2^32: formed in 64 bits, the
// length checks fail with the true totals (a 32-bit total wraps and lets a
// short C through). Nothing is read or written before the checks fail.
TEST(C09Errors2d, CoefficientTotalsBeyondThe32BitRange) {
    int m = 65536, n = 65536;
    Init in = init("DB4", 'M', 'H', m, n);
    ASSERT_EQ(in.ifail, 0);
    double a = 0.0, c = 0.0;
    int lenc = 1000, nwl = 3, ifail = 0;
    std::vector<int> dm(3), dn(3);
    std::vector<std::string> out = message_of(
        [&](int* f) { c09ecf_(&m, &n, &a, &m, &lenc, &c, &nwl, dm.data(), dn.data(), in.icomm.data(), f); }, &ifail);
    EXPECT_EQ(ifail, 3);
    long long t = 4LL * dm[0] * dn[0] + 3LL * dm[1] * dn[1] + 3LL * dm[2] * dn[2];
    ASSERT_GT(t, 4294967296LL);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], " ** Constraint: LENC >= " + i12(t) + ", the total number of coefficents to be");
    // c09edf's U for the same levels.
    out = message_of([&](int* f) { c09edf_(&nwl, &lenc, &c, &m, &n, &a, &m, in.icomm.data(), f); }, &ifail);
    EXPECT_EQ(ifail, 3);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], " ** Constraint: LENC >= " + i12(t) + ", the total number of coefficients generated");
}

void hard_failure() {
    int m = 7, n = 9, ld = 1, ifail = 0;
    std::vector<int> ic(180, 0);
    Vec a(63), c(100);
    c09eaf_(&m, &n, a.data(), &m, c.data(), &ld, c.data(), &ld, c.data(), &ld, c.data(), &ld, ic.data(), &ifail);
}

TEST(C09Errors2d, HardFailureStopsTheProcess) { EXPECT_EXIT(hard_failure(), ::testing::ExitedWithCode(0), ""); }

// ---- trace -------------------------------------------------------------------------

bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : lines(text))
        if (l == line) return true;
    return false;
}

TEST(C09Trace2d, CoefficientArraysAreLoggedWithTheInitialisationsColumnCount) {
    qv::testing::TraceOn on(2);
    const std::string text = capture_stdout([] {
        int m = 3, n = 4, ld = 3, ifail = -1;
        const Init in = init("HAAR", 'S', 'Z', m, n);  // nr 2, nc 2
        const Vec a = mat(m, n, m);
        Vec c(4 * 6, 0.0);
        c09eaf_(&m, &n, a.data(), &m, c.data(), &ld, c.data() + 6, &ld, c.data() + 12, &ld, c.data() + 18, &ld,
                in.icomm.data(), &ifail);
    });
    EXPECT_NE(text.find("C09EAFT"), std::string::npos);
    EXPECT_TRUE(has_line(text, qv::testing::trace_line("SORDER", qv::testing::trace_int(1))));
    EXPECT_TRUE(has_line(text, qv::testing::trace_line("LICOMM", qv::testing::trace_int(180))));
    EXPECT_NE(text.find("CD(3,2)"), std::string::npos);
    EXPECT_EQ(text.find("CD(1,3)"), std::string::npos);
}

}  // namespace
