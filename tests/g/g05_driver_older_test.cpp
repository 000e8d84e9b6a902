// The parallel transformation driver (accepted variates in stream order, the
// same X and final STATE on every thread count) and the older IGEN/ISEED
// interface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/g05.h"
#include "qorvex/services.h"

namespace {

class Threads {
public:
    explicit Threads(int t) : saved_(w01aazn_()) { w01aatn_(&t); }
    ~Threads() { w01aatn_(&saved_); }

private:
    int saved_;
};

std::vector<int> init(int genid, int subid, int seed) {
    int lseed = 1, len = 0, f = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

// Trials of S = 2 uniforms: accepted when the first is below 1/2, giving the
// second. Every trial stands alone, so the accepted variates do not depend
// on how the stream is cut into blocks.
constexpr int kS = 2;
void half_rejection(void*, const int* nu, const double* u, double* v, int* nv) {
    int k = 0;
    for (int i = 0; i + 1 < *nu; i += 2)
        if (u[i] < 0.5) v[k++] = u[i + 1];
    *nv = k;
}

// The serial process the driver stands for: blocks of min(BLOCK, (N - e)·S)
// uniforms, one after another, from g05saf.
std::vector<double> serial(std::vector<int>& st, int n, int block) {
    std::vector<double> x, u(block), v(block);
    while (static_cast<int>(x.size()) < n) {
        int m = std::min<long long>(block, static_cast<long long>(n - x.size()) * kS), f = 0, nv = 0;
        g05saf_(&m, st.data(), u.data(), &f);
        half_rejection(nullptr, &m, u.data(), v.data(), &nv);
        for (int i = 0; i < nv && static_cast<int>(x.size()) < n; ++i) x.push_back(v[i]);
    }
    return x;
}

std::vector<double> drive(std::vector<int>& st, int n, int block, int t) {
    std::vector<double> x(n, -1.0), ubuf(static_cast<std::size_t>(t) * block), vbuf(static_cast<std::size_t>(t) * block);
    const int l = st[0], s = kS;
    g05szzn_(&n, st.data(), x.data(), &l, g05saxyn_(&st[2]), reinterpret_cast<qv_proc>(g05saynh_), half_rejection,
             nullptr, nullptr, &s, &block, ubuf.data(), &t, vbuf.data(), nullptr);
    return x;
}

TEST(G05Driver, StreamOrderAndStateForEveryThreadCount) {
    struct Case {
        int genid, n, block;
    };
    for (const Case c : {Case{1, 20000, 256}, Case{3, 20000, 256}, Case{6, 5003, 64}, Case{5, 3000, 100},
                         Case{2, 40, 64}, Case{3, 40, 64}}) {
        SCOPED_TRACE(testing::Message() << "GENID " << c.genid << " N " << c.n);
        auto ref = init(c.genid, 1, 4242);
        const auto want = serial(ref, c.n, c.block);
        for (int t : {1, 2, 7, 32}) {
            Threads pin(t);
            auto st = init(c.genid, 1, 4242);
            const auto x = drive(st, c.n, c.block, t);
            ASSERT_EQ(x, want) << "T " << t;
            ASSERT_EQ(st, ref) << "T " << t;
        }
    }
}

TEST(G05Driver, BlockBelowOneTrialStillEnds) {
    // BLOCK = 1 with S = 2 holds no trial: the driver takes one trial per block.
    auto st = init(1, 0, 9);
    const auto x = drive(st, 50, 1, 4);
    for (double v : x) EXPECT_GT(v, 0.0);
}

TEST(G05Driver, BlockSizeChoice) {
    struct Case {
        int n, s, lower, upper, threads, block;
    };
    for (const Case c : {Case{100000, 2, 64, 4096, 8, 4096}, Case{1000, 2, 64, 4096, 8, 64},
                         Case{10, 3, 64, 4096, 4, 63}, Case{60000, 1, 16, 100000, 4, 5000}}) {
        Threads pin(c.threads);
        int block = 0, t = 0;
        g05szyn_(&c.n, &c.s, &c.lower, &c.upper, &block, &t);
        EXPECT_EQ(t, c.threads);
        EXPECT_EQ(block, c.block) << c.n;
    }
}

// ---- the older interface -----------------------------------------------------

TEST(G05Older, RepeatableInitialisation) {
    struct Case {
        int igen_in, seed_in[4], igen, seed[4];
    };
    for (const Case c : {Case{3, {0, -7, 16909321, 5}, 3, {2, 9, 3, 5}}, Case{274, {1, 2, 3, 4}, 1, {1, 2, 3, 4}},
                         Case{0, {0, 99, 99, 99}, 0, {3066, 27791, 7092, 17}}}) {
        int igen = c.igen_in, iseed[4];
        std::memcpy(iseed, c.seed_in, sizeof iseed);
        g05kbf_(&igen, iseed);
        EXPECT_EQ(igen, c.igen);
        EXPECT_EQ(std::vector<int>(iseed, iseed + 4), std::vector<int>(c.seed, c.seed + 4));
    }
    int igen = -5, a[4] = {-7, 0, 0, 0}, b[4] = {7, 1, 2, 3};
    g05kbf_(&igen, a);
    int zero = 0;
    g05kbf_(&zero, b);
    EXPECT_EQ(igen, 0);
    EXPECT_EQ(std::vector<int>(a, a + 4), std::vector<int>(b, b + 4));
}

TEST(G05Older, BasicValuesAndTheStateArrayAgree) {
    int igen = 0, iseed[4] = {0, 0, 0, 0};
    g05kbf_(&igen, iseed);
    EXPECT_EQ(g05kaf_(&igen, iseed), 0.7951240249182501);
    EXPECT_EQ(std::vector<int>(iseed, iseed + 4), (std::vector<int>{14354, 26933, 20448, 26054}));
    // The basic generator of the state array runs the same sequence (as 1 - u).
    auto st = init(1, 0, 77);
    int g = 0, s[4] = {77, 0, 0, 0};
    g05kbf_(&g, s);
    std::vector<double> x(1000);
    int n = 1000, f = 0;
    g05saf_(&n, st.data(), x.data(), &f);
    for (int i = 0; i < n; ++i) {
        const double u = g05kaf_(&g, s);
        ASSERT_GT(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_NEAR(u, 1.0 - x[i], 1e-15);
    }
}

TEST(G05Older, TableRowsStepLikeTheStateArray) {
    // Row 1 from seeds (1, 2, 3, 4): the fractional part of the sum.
    int igen = 1, iseed[4] = {1, 2, 3, 4};
    g05kbf_(&igen, iseed);
    const long long a[4] = {125, 117, 127, 126}, m[4] = {16770647, 16770643, 16770623, 16770617};
    long long x[4] = {1, 2, 3, 4};
    for (int i = 0; i < 500; ++i) {
        for (int k = 0; k < 4; ++k) x[k] = a[k] * x[k] % m[k];
        const double want = std::fmod(double(x[0]) / m[0] + double(x[1]) / m[1] + double(x[2]) / m[2] + double(x[3]) / m[3], 1.0);
        ASSERT_EQ(g05kaf_(&igen, iseed), want);
    }
    int row[8];
    for (int r : {1, 2, 3, 273, 100}) {
        g05kawn_(&r, row);
        for (int k = 0; k < 4; ++k) {
            EXPECT_GE(row[k], 112);
            EXPECT_LE(row[k], 127);
            EXPECT_GE(row[4 + k], 16718909);
            EXPECT_LE(row[4 + k], 16776971);
            if (k) {
                EXPECT_LT(row[4 + k], row[3 + k]);
            }
        }
    }
}

TEST(G05Older, NonRepeatableInitialisation) {
    for (int start : {0, -3, 5, 300}) {
        int igen = start, iseed[4] = {-1, -1, -1, -1};
        g05kcf_(&igen, iseed);
        if (start <= 0) {
            EXPECT_EQ(igen, 0);
            for (int v : iseed) EXPECT_TRUE(v >= 0 && v < 32768);
        } else {
            EXPECT_EQ(igen, (start + 272) % 273 + 1);
            for (int k = 0; k < 4; ++k) EXPECT_TRUE(iseed[k] >= 0 && iseed[k] < 16776971);
        }
    }
}

TEST(G05Older, LogicalValue) {
    int igen = 0, iseed[4] = {5, 0, 0, 0};
    g05kbf_(&igen, iseed);
    const std::vector<int> before(iseed, iseed + 4);
    double p = 1.5;
    int ifail = -1;
    std::string out = qv::testing::capture_stdout([&] { EXPECT_EQ(g05kef_(&p, &igen, iseed, &ifail), 0); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(std::vector<int>(iseed, iseed + 4), before);
    EXPECT_NE(out.find("** On entry, P < 0.0 or P > 1.0: P =   0.15000E+01."), std::string::npos) << out;
    p = std::nan("");
    ifail = 1;
    qv::testing::capture_stdout([&] { EXPECT_EQ(g05kef_(&p, &igen, iseed, &ifail), 0); });
    EXPECT_EQ(ifail, 1) << "a NaN probability is refused";
    EXPECT_EQ(std::vector<int>(iseed, iseed + 4), before);
    p = 0.0;
    ifail = 0;
    EXPECT_EQ(g05kef_(&p, &igen, iseed, &ifail), 0);
    EXPECT_NE(std::vector<int>(iseed, iseed + 4), before);
    p = 1.0;
    EXPECT_NE(g05kef_(&p, &igen, iseed, &ifail), 0);
    EXPECT_EQ(ifail, 0);
}

void hard_failure() {
    int igen = 0, iseed[4] = {1, 0, 0, 0}, ifail = 0;
    double p = -1.0;
    g05kef_(&p, &igen, iseed, &ifail);
    std::exit(3);
}

TEST(G05Older, HardFailureStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");   // the OpenMP pool is alive by now
    EXPECT_EXIT(hard_failure(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
