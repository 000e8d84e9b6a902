// The continuous wavelet transform: the defining formulas (numpy fixture),
// the index vectors, constant signals, and the checks with their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/c09.h"

namespace {

using Vec = std::vector<double>;
using qv::testing::capture_stdout;
using qv::testing::lines;

struct CwtCase {
    const char* name;
    int wparam, n;
    std::vector<int> scales;
    Vec c;  // row by row
};
#include "data/c09_cwt.inc"

Vec signal(int n) {
    Vec x(static_cast<std::size_t>(n));
    for (int t = 0; t < n; ++t) x[static_cast<std::size_t>(t)] = ((29 * t) % 53) / 8.0 - 3.0;
    return x;
}

int run(const std::string& name, int wparam, const Vec& x, std::vector<int> scales, Vec& c, int ifail = -1) {
    int n = static_cast<int>(x.size()), ns = static_cast<int>(scales.size());
    c.assign(std::max<std::size_t>(scales.size() * x.size(), 1), 77.0);
    c09baf_(name.data(), &wparam, &n, x.data(), &ns, scales.data(), c.data(), &ifail, static_cast<int>(name.size()));
    return ifail;
}

TEST(C09Cwt, AgreesWithTheDefiningFormulas) {
    for (const CwtCase& k : kCwtCases) {
        Vec c;
        ASSERT_EQ(run(k.name, k.wparam, signal(k.n), k.scales, c), 0);
        const std::size_t ns = k.scales.size(), n = static_cast<std::size_t>(k.n);
        double big = 0.0;
        for (double v : k.c) big = std::max(big, std::fabs(v));
        for (std::size_t i = 0; i < ns; ++i)
            for (std::size_t t = 0; t < n; ++t)
                EXPECT_NEAR(c[i + ns * t], k.c[i * n + t], 1e-12 * big) << k.name << k.wparam << " s=" << k.scales[i];
    }
}

TEST(C09Cwt, IndexVectorsAtScaleOne) {
    struct Row {
        int code, u;
        double lb;
        std::vector<int> head;
    } rows[] = {{11, 16, -8.0, {1, 256, 512, 768}}, {12, 10, -5.0, {1, 410, 820, 1229, 1639, 2048, 2458, 2867, 3277, 3686, 4096}}};
    for (const Row& r : rows) {
        const Vec x = signal(8);
        int wparam = r.code == 11 ? 6 : 2, n = 8, ns = 1, m = 4096, st = -1;
        const int scale = 1, lind = r.u + 1;
        Vec grid(4096), psi(4096), c(8), conv(static_cast<std::size_t>(8 + r.u));
        std::vector<int> ind(static_cast<std::size_t>(lind));
        const double lb = r.lb, ub = -r.lb;
        c09bazn_(&r.code, &wparam, &n, x.data(), &ns, &scale, &m, grid.data(), psi.data(), &lb, &ub, c.data(), &lind,
                 conv.data(), ind.data(), &st);
        EXPECT_EQ(st, 0);
        for (std::size_t i = 0; i < r.head.size(); ++i) EXPECT_EQ(ind[i], r.head[i]) << r.code << " l=" << i;
        EXPECT_EQ(ind.back(), 4096);
        if (r.code == 11) {
            for (int l = 2; l <= 16; ++l) {
                EXPECT_EQ(ind[static_cast<std::size_t>(l)] - ind[static_cast<std::size_t>(l - 1)], 256);
            }
        }
    }
}

TEST(C09Cwt, ConstantSignalRowsVanishAwayFromTheEnds) {
    const Vec x(200, 2.5);
    Vec c;
    const std::vector<int> scales = {3, 1, 3, 2};
    ASSERT_EQ(run("mexhat", 99, x, scales, c), 0);
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const int reach = 8 * scales[i] + 1;
        for (int t = reach; t < 200 - reach; ++t) EXPECT_EQ(c[i + 4 * static_cast<std::size_t>(t)], 0.0) << i << " " << t;
        EXPECT_NE(c[i], 0.0);
    }
    for (int t = 0; t < 200; ++t) EXPECT_EQ(c[0 + 4 * static_cast<std::size_t>(t)], c[2 + 4 * static_cast<std::size_t>(t)]);
}

TEST(C09Cwt, ChecksAndMessages) {
    struct Case {
        const char* name;
        int wparam, n;
        std::vector<int> scales;
        int ifail;
        std::vector<std::string> text;
    } cases[] = {
        {"DB4", 1, 8, {1}, 1, {" ** On entry, WAVNAM had an illegal value."}},
        {"HAAR", 1, 8, {1}, 1, {" ** On entry, WAVNAM had an illegal value."}},
        {"WAVE", 1, 8, {1}, 1, {" ** On entry, WAVNAM had an illegal value."}},
        {"MORLET", 4, 8, {1}, 2,
         {" ** On entry, WAVNAM = 'MORLET' and WPARAM =            4.",
          " ** Constraint: if WAVNAM = 'MORLET', 5 <= WPARAM <= 20."}},
        {"MORLET", 21, 8, {1}, 2, {" ** On entry, WAVNAM = 'MORLET' and WPARAM =           21."}},
        {"DGAUSS", 0, 8, {1}, 2,
         {" ** On entry, WAVNAM = 'DGAUSS' and WPARAM =            0.",
          " ** Constraint: if WAVNAM = 'DGAUSS', 1 <= WPARAM <= 8."}},
        {"DGAUSS", 9, 8, {1}, 2, {" ** On entry, WAVNAM = 'DGAUSS' and WPARAM =            9."}},
        {"MEXHAT", 0, 1, {1}, 3, {" ** On entry, N =                1.", " ** Constraint: N >= 2."}},
        {"MEXHAT", 0, 8, {}, 5, {" ** On entry, NSCAL =                0.", " ** Constraint: NSCAL >= 1."}},
        {"MEXHAT", 0, 8, {2, 0}, 4,
         {" ** On entry, SCALES(           2) =            0.", " ** Constraint: SCALES(i) >= 1."}},
        {"MEXHAT", 0, 8, {-1}, 4, {" ** On entry, SCALES(           1) =           -1."}},
    };
    for (const Case& k : cases) {
        Vec c;
        int got = 0;
        const std::string text = capture_stdout([&] { got = run(k.name, k.wparam, signal(k.n), k.scales, c); });
        EXPECT_EQ(got, k.ifail) << k.name;
        const auto out = lines(text);
        ASSERT_GE(out.size(), k.text.size()) << k.name;
        for (std::size_t i = 0; i < k.text.size(); ++i) EXPECT_EQ(out[i], k.text[i]) << k.name;
        EXPECT_EQ(c[0], 77.0) << "C untouched on failure";
    }
    Vec c;
    EXPECT_EQ(run("MEXHAT", 12345, signal(2), {1}, c), 0) << "MEXHAT ignores WPARAM";
}

}  // namespace

namespace {

bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : lines(text))
        if (l == line) return true;
    return false;
}

TEST(C09Trace, EntriesLogCodesAndTheStorageOrder) {
    using qv::testing::trace_int;
    using qv::testing::trace_line;
    qv::testing::TraceOn on;
    const std::string init = capture_stdout([] {
        int n = 64, nwl = 0, nf = 0, nwc = 0, ifail = -1;
        std::vector<int> ic(100);
        c09aaf_("db4", "multi", "z", &n, &nwl, &nf, &nwc, ic.data(), &ifail, 3, 5, 1);
    });
    EXPECT_NE(init.find("C09AAFT"), std::string::npos);
    EXPECT_TRUE(has_line(init, trace_line("WAVID", trace_int(104))));
    EXPECT_TRUE(has_line(init, trace_line("ITRANS", trace_int(2))));
    EXPECT_TRUE(has_line(init, trace_line("LMODE", trace_int(4))));
    EXPECT_TRUE(has_line(init, trace_line("LICOMM", trace_int(100))));
    const std::string cwt = capture_stdout([] {
        Vec c;
        run("MEXHAT", 0, signal(4), {1}, c);
    });
    EXPECT_NE(cwt.find("C09BAFT"), std::string::npos);
    EXPECT_TRUE(has_line(cwt, trace_line("SORDER", trace_int(1))));
    EXPECT_TRUE(has_line(cwt, trace_line("WAVID", trace_int(13))));
    // An unknown name fails in the entry, before the trace layer; a discrete
    // name passes the entry and fails in the engine.
    const std::string bad = capture_stdout([] {
        Vec c;
        run("WAVE", 0, signal(4), {1}, c);
    });
    EXPECT_EQ(bad.find("C09BAFT"), std::string::npos);
    const std::string discrete = capture_stdout([] {
        Vec c;
        run("DB4", 0, signal(4), {1}, c);
    });
    EXPECT_TRUE(has_line(discrete, trace_line("WAVID", trace_int(104))));
}

}  // namespace

namespace {

// The engine's sums in their order, scalar: its vector path gives these bits.
TEST(C09Cwt, VectorPathGivesTheScalarSumsBitForBit) {
    const int n = 300, code = 13, wparam = 0, m = 4096;
    Vec x = signal(n);
    const std::vector<int> scales = {1, 4, 7};
    Vec c;
    ASSERT_EQ(run("MEXHAT", 0, x, scales, c), 0);
    Vec grid(4096), psi(4096);
    const double delta = 16.0 / 4095;
    grid[0] = -8.0;
    for (int i = 1; i < 4095; ++i) grid[static_cast<std::size_t>(i)] = grid[static_cast<std::size_t>(i - 1)] + delta;
    grid[4095] = 8.0;
    int st = -1;
    c09bayn_(&code, &wparam, &m, grid.data(), psi.data(), &st);
    ASSERT_EQ(st, 0);
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const int s = scales[i];
        const long len = 16L * s, half = len / 2;
        std::vector<double> taps(static_cast<std::size_t>(len + 1));
        for (long l = 0; l <= len; ++l)
            taps[static_cast<std::size_t>(l)] =
                psi[static_cast<std::size_t>(static_cast<long>(std::floor(static_cast<double>(l) / (s * delta))))];
        auto w = [&](long q) {
            double acc = 0.0;
            for (long l = 0; l <= len; ++l) {
                const long j = q - len + l;
                if (j >= 0 && j < n) acc += taps[static_cast<std::size_t>(l)] * x[static_cast<std::size_t>(j)];
            }
            return acc;
        };
        for (long t = 1; t <= n; ++t) {
            const double want = -std::sqrt(static_cast<double>(s)) * (w(half + t - 1) - w(half + t - 2));
            EXPECT_EQ(c[i + scales.size() * static_cast<std::size_t>(t - 1)], want) << "s=" << s << " t=" << t;
        }
    }
}

}  // namespace
