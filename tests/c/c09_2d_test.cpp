// Two-dimensional discrete wavelet transforms: single- and multi-level
// transforms against PyWavelets, round trips with partial reconstruction and
// larger outputs, thread-count independence, ICOMM validation and the
// failure messages.
#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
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

}  // namespace
