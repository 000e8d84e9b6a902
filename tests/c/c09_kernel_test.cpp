// The windowed analysis and synthesis kernels of the two-dimensional
// transforms: whole windows against the one-dimensional transforms, split
// windows with offsets and strides, the short cases and the wrap vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "qorvex/c09.h"

namespace {

using Vec = std::vector<double>;
const char* const kWavelets[] = {"HAAR",    "DB2",     "DB3",     "DB4",     "DB6",     "DB10",    "BIOR1.3",
                                 "BIOR2.2", "BIOR2.8", "BIOR3.1", "BIOR3.7", "BIOR1.5", "DB7"};
const char kModes[] = {'P', 'H', 'W', 'Z'};
const double kNaN = std::numeric_limits<double>::quiet_NaN();

Vec xs(int n) {
    Vec x(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) x[static_cast<std::size_t>(j)] = std::sin(0.37 * j + 0.1) * 3.0 + 0.01 * j;
    return x;
}

struct Wave {
    int code = 0, nf = 0, nc = 0;
    std::vector<int> icomm = std::vector<int>(100);
    Vec dlo, dhi, rlo, rhi;
};
Wave setup(const char* w, char mode, int n) {
    Wave s;
    int nwl = 0, ifail = -1;
    const char m[1] = {mode};
    c09aaf_(w, "S", m, &n, &nwl, &s.nf, &s.nc, s.icomm.data(), &ifail, static_cast<int>(std::strlen(w)), 1, 1);
    EXPECT_EQ(ifail, 0);
    s.code = s.icomm[1];
    const std::size_t nf = static_cast<std::size_t>(s.nf);
    s.dlo.resize(nf);
    s.dhi.resize(nf);
    s.rlo.resize(nf);
    s.rhi.resize(nf);
    int st = 0, zero = 0, one = 1;
    auto get = s.code < 300 ? c09aazn_ : c09aayn_;
    get(&s.code, &zero, &s.nf, s.dlo.data(), s.dhi.data(), &st);
    get(&s.code, &one, &s.nf, s.rlo.data(), s.rhi.data(), &st);
    return s;
}

// One analysis call: x holds samples j0.. of the sequence (off_in = -j0).
void analyse(char mode, int n, const Vec& whole, int j0, int off_out, int nf, const Vec& f, int inc, Vec& y, int l,
             int s, int e) {
    Vec stretch(whole.begin() + j0, whole.end());
    int lx = static_cast<int>(stretch.size()), ly = static_cast<int>(y.size()), off_in = -j0, st = -1;
    if (mode == 'P') {
        Vec w(static_cast<std::size_t>(std::max(nf - 2, 1)), kNaN);
        for (int t = 0; t < nf - 2 && n - nf + 2 + t >= 0; ++t)
            w[static_cast<std::size_t>(t)] = whole[static_cast<std::size_t>(n - nf + 2 + t)];
        if (n % 2 == 1 && nf > 2) w[0] = kNaN;  // w[0] unused for odd n
        c09zayn_(&n, stretch.data(), &lx, w.data(), &off_in, &off_out, &nf, f.data(), &inc, &ly, y.data(), &l, &s,
                 &e, &st);
    } else {
        auto k = mode == 'H' ? c09zaxn_ : mode == 'W' ? c09zawn_ : c09zavn_;
        k(&n, stretch.data(), &lx, &off_in, &off_out, &nf, f.data(), &inc, &ly, y.data(), &l, &s, &e, &st);
    }
    EXPECT_EQ(st, 0);
}

void synthesise(char mode, int n, const Vec& c, int k0, int off_out, int nf, const Vec& h, int inc, Vec& y, int l,
                int s, int e, bool poison_wrap = false) {
    Vec stretch(c.begin() + k0, c.end());
    int lx = static_cast<int>(stretch.size()), ly = static_cast<int>(y.size()), off_in = -k0, st = -1;
    if (mode == 'P') {
        Vec w(static_cast<std::size_t>(std::max(nf / 2 - 1, 1)), kNaN);
        for (int t = 0; t < nf / 2 - 1 && t < n && !poison_wrap; ++t)
            w[static_cast<std::size_t>(t)] = c[static_cast<std::size_t>(t)];
        c09zbyn_(&n, stretch.data(), &lx, w.data(), &off_in, &off_out, &nf, h.data(), &inc, &ly, y.data(), &l, &s,
                 &e, &st);
    } else {
        auto k = mode == 'H' ? c09zbxn_ : mode == 'W' ? c09zbwn_ : c09zbvn_;
        k(&n, stretch.data(), &lx, &off_in, &off_out, &nf, h.data(), &inc, &ly, y.data(), &l, &s, &e, &st);
    }
}

TEST(C09Kernels, WholeWindowsEqualTheOneDimensionalTransforms) {
    for (const char* w : kWavelets)
        for (char mode : kModes)
            for (int n : {2, 3, 4, 5, 6, 9, 19, 20, 21, 64, 101}) {
                if (mode == 'W' && n < 2) continue;
                Wave s = setup(w, mode, n);
                const Vec x = xs(n);
                const std::string what = std::string(w) + mode + std::to_string(n);
                Vec ca(static_cast<std::size_t>(s.nc)), cd(ca.size());
                int lenc = s.nc, ifail = -1;
                c09caf_(&n, x.data(), &lenc, ca.data(), cd.data(), s.icomm.data(), &ifail);
                Vec ka(ca.size(), 0.0), kd(ca.size(), 0.0);
                analyse(mode, n, x, 0, 0, s.nf, s.dlo, 1, ka, s.nc, 1, s.nc);
                analyse(mode, n, x, 0, 0, s.nf, s.dhi, 1, kd, s.nc, 1, s.nc);
                EXPECT_EQ(ka, ca) << what;
                EXPECT_EQ(kd, cd) << what;
                Vec y(static_cast<std::size_t>(n)), ky(y.size(), 0.0);
                c09cbf_(&lenc, ca.data(), cd.data(), &n, y.data(), s.icomm.data(), &ifail);
                synthesise(mode, s.nc, ca, 0, 0, s.nf, s.rlo, 1, ky, n, 1, n);
                synthesise(mode, s.nc, cd, 0, 0, s.nf, s.rhi, 1, ky, n, 1, n);
                EXPECT_EQ(ky, y) << what;
                for (int i = 0; i < n; ++i)
                    EXPECT_NEAR(ky[static_cast<std::size_t>(i)], x[static_cast<std::size_t>(i)], 1e-13) << what;
            }
}

TEST(C09Kernels, SplitWindowsOffsetsAndStridesGiveTheSameValues) {
    for (const char* w : {"DB2", "DB4", "DB10", "BIOR2.2", "BIOR3.7", "HAAR"})
        for (char mode : kModes)
            for (int n : {41, 64, 97}) {
                Wave s = setup(w, mode, n);
                if (n + (n & 1) < s.nf) continue;
                const Vec x = xs(n);
                const std::string what = std::string(w) + mode + std::to_string(n);
                Vec ref(static_cast<std::size_t>(s.nc), 0.0);
                analyse(mode, n, x, 0, 0, s.nf, s.dhi, 1, ref, s.nc, 1, s.nc);
                // Windows [a, b] from 1, each with its own stretch of x, written
                // with stride 3 after an offset of 2.
                const int inc = 3, off = 2;
                Vec y(static_cast<std::size_t>((s.nc + off) * inc), 0.0);
                const std::vector<int> cuts = {1, 2, 5, s.nc / 2, s.nc / 2 + 1, s.nc - 3, s.nc + 1};
                for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
                    const int a = cuts[c], b = cuts[c + 1] - 1;
                    const int j0 = std::max(0, 2 * (a - 1) + 2 - s.nf);
                    analyse(mode, n, x, mode == 'P' ? j0 : std::min(j0, std::max(0, n - s.nf)), off, s.nf, s.dhi,
                            inc, y, s.nc, a, b);
                }
                for (int k = 0; k < s.nc; ++k)
                    EXPECT_EQ(y[static_cast<std::size_t>((off + k) * inc)], ref[static_cast<std::size_t>(k)])
                        << what << " k=" << k;
                // Synthesis in windows of the output.
                const int len = mode == 'P' ? n : 2 * s.nc - s.nf + 2;
                Vec yref(static_cast<std::size_t>(len), 0.0);
                synthesise(mode, s.nc, ref, 0, 0, s.nf, s.rhi, 1, yref, len, 1, len);
                Vec ys(static_cast<std::size_t>((len + off) * inc), 0.0);
                const std::vector<int> ocuts = {1, 3, 4, len / 2, len - 2, len + 1};
                for (std::size_t c = 0; c + 1 < ocuts.size(); ++c) {
                    const int a = ocuts[c], b = ocuts[c + 1] - 1;
                    const int k0 = std::max(0, (a - 1) / 2);
                    synthesise(mode, s.nc, ref, k0, off, s.nf, s.rhi, inc, ys, len, a, b);
                }
                for (int i = 0; i < len; ++i)
                    EXPECT_EQ(ys[static_cast<std::size_t>((off + i) * inc)], yref[static_cast<std::size_t>(i)])
                        << what << " i=" << i;
            }
}

TEST(C09Kernels, EdgeRows) {
    // s > e writes nothing; a window ending at L writes L - s + 1 elements.
    Wave s = setup("DB3", 'P', 5);  // n = 5, NF = 6: n_e = 6 >= NF
    const Vec x = xs(5);
    Vec y(10, 0.0);
    analyse('P', 5, x, 0, 0, 6, s.dlo, 1, y, 3, 3, 2);
    EXPECT_EQ(y, Vec(10, 0.0));
    analyse('P', 5, x, 0, 0, 6, s.dlo, 1, y, 3, 2, 3);  // w[0] is NaN: never read
    EXPECT_EQ(y[0], 0.0);
    EXPECT_TRUE(std::isfinite(y[1]) && std::isfinite(y[2]));
    EXPECT_EQ(y[3], 0.0);
    // Periodic, odd n: the last output counts the last sample twice.
    Wave h = setup("HAAR", 'P', 5);
    Vec yh(3, 0.0);
    analyse('P', 5, x, 0, 0, 2, h.dlo, 1, yh, 3, 1, 3);
    EXPECT_EQ(yh[2], h.dlo[0] * x[4] + h.dlo[1] * x[4]);
    // Haar on odd n: x~[n] is 0, x[n-1] or x[n-2].
    struct Row {
        char mode;
        double last;
    } rows[] = {{'Z', 0.0}, {'H', x[4]}, {'W', x[3]}};
    for (const Row& r : rows) {
        Wave t = setup("HAAR", r.mode, 5);
        Vec v(3, 0.0);
        analyse(r.mode, 5, x, 0, 0, 2, t.dlo, 1, v, 3, 1, 3);
        EXPECT_EQ(v[2], t.dlo[0] * r.last + t.dlo[1] * x[4]) << r.mode;
    }
    // Whole-point, n = 3, NF = 20: period 4, several reflections.
    Wave d = setup("DB10", 'W', 3);
    const Vec x3 = xs(3);
    Vec v(static_cast<std::size_t>(d.nc), 0.0);
    analyse('W', 3, x3, 0, 0, 20, d.dlo, 1, v, d.nc, 1, 1);  // the window is ignored
    const double per[4] = {x3[0], x3[1], x3[2], x3[1]};
    for (int k = 0; k < d.nc; ++k) {
        double want = 0.0;
        for (int m = 0; m < 20; ++m) want += d.dlo[static_cast<std::size_t>(m)] * per[((2 * k + 1 - m) % 4 + 4) % 4];
        EXPECT_NEAR(v[static_cast<std::size_t>(k)], want, 1e-14) << k;
    }
    // Synthesis: three non-periodic kernels bit-identical, windows past the
    // natural length write nothing, two calls add twice.
    Wave z = setup("BIOR2.8", 'Z', 40);
    const Vec c = xs(z.nc);
    const int len = 2 * z.nc - z.nf + 2;
    Vec a(static_cast<std::size_t>(len), 0.0), b = a, e = a;
    synthesise('H', z.nc, c, 0, 0, z.nf, z.rlo, 1, a, len, 1, len);
    synthesise('W', z.nc, c, 0, 0, z.nf, z.rlo, 1, b, len, 1, len);
    synthesise('Z', z.nc, c, 0, 0, z.nf, z.rlo, 1, e, len, 1, len);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, e);
    Vec big(static_cast<std::size_t>(len + 4), 0.0);
    synthesise('Z', z.nc, c, 0, 0, z.nf, z.rlo, 1, big, len, len + 1, len + 4);
    EXPECT_EQ(big, Vec(big.size(), 0.0));
    synthesise('Z', z.nc, c, 0, 0, z.nf, z.rlo, 1, e, len, 1, len);
    for (int i = 0; i < len; ++i)
        EXPECT_NEAR(e[static_cast<std::size_t>(i)], 2.0 * a[static_cast<std::size_t>(i)], 1e-13);
    // Periodic synthesis: a window below 2n - NF + 2 does not read w.
    Wave p = setup("DB4", 'P', 40);
    const Vec cp = xs(p.nc);
    Vec pw(40, 0.0), pn(40, 0.0);
    synthesise('P', p.nc, cp, 0, 0, 8, p.rlo, 1, pw, 40, 1, 2 * p.nc - 8 + 1);
    synthesise('P', p.nc, cp, 0, 0, 8, p.rlo, 1, pn, 40, 1, 2 * p.nc - 8 + 1, true);
    EXPECT_EQ(pw, pn);
    // Periodic synthesis, n = 3 and NF = 20: all L outputs from the first
    // position, wrapping more than once.
    Wave q = setup("DB10", 'P', 6);
    const Vec c3 = xs(3);
    Vec out(6, 0.0);
    synthesise('P', 3, c3, 0, 0, 20, q.rlo, 1, out, 6, 1, 1, true);
    for (int i = 0; i < 6; ++i) {
        double want = 0.0;
        for (int k = i / 2; k <= (i + 18) / 2; ++k)
            want += q.rlo[static_cast<std::size_t>(2 * k + 1 - i)] * c3[static_cast<std::size_t>(k % 3)];
        EXPECT_EQ(out[static_cast<std::size_t>(i)], want) << i;
    }
}

}  // namespace
