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

}  // namespace
