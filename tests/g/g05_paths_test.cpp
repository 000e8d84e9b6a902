// Paths and corners of the base generators: the Mersenne Twister's strided
// and single-value paths, the serial ACORN path, MRG32k3a streams with empty
// thread blocks, the step arithmetic, the jump polynomials, and the traces.
#include <gtest/gtest.h>

#include <cstdint>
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

std::vector<int> init(int genid, int subid, std::vector<int> seed, int lstate = 0) {
    int lseed = static_cast<int>(seed.size()), f = 1, len = lstate;
    if (len == 0) g05kff_(&genid, &subid, seed.data(), &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, seed.data(), &lseed, st.data(), &len, &f);
    EXPECT_EQ(f, 0);
    return st;
}
std::vector<double> draw(std::vector<int>& st, int n) {
    std::vector<double> x(n);
    int f = 0;
    g05saf_(&n, st.data(), x.data(), &f);
    EXPECT_EQ(f, 0);
    return x;
}
void leap(std::vector<int>& st, int n, int k) {
    int f = 0;
    g05khf_(&n, &k, st.data(), &f);
    ASSERT_EQ(f, 0);
}

TEST(G05Paths, MersenneTwisterStrideTakesEveryDthWord) {
    for (int d : {2, 5, 1000}) {
        SCOPED_TRACE(d);
        auto plain = init(3, 0, {31});
        auto strided = plain;
        leap(strided, d, 1);
        EXPECT_EQ(strided[3], d);
        const auto all = draw(plain, 40 * d);
        std::vector<double> got;
        for (int i = 0; i < 20; ++i) got.push_back(draw(strided, 1)[0]);   // one value at a time
        const auto rest = draw(strided, 19);
        got.insert(got.end(), rest.begin(), rest.end());
        for (int j = 0; j < 39; ++j) ASSERT_EQ(got[j], all[(j + 1) * d - 1]) << j;
        EXPECT_GE(strided[4], 6);
        EXPECT_LE(strided[4], 629);
    }
}

TEST(G05Paths, MersenneTwisterLeapFrogPositions) {
    auto st = init(3, 0, {1});
    draw(st, 621);
    ASSERT_EQ(st[4], 627);
    auto moved = st;
    leap(moved, 4, 3);
    EXPECT_EQ(moved[4], 8);
    EXPECT_NE(std::vector<int>(moved.begin() + 5, moved.begin() + 629), std::vector<int>(st.begin() + 5, st.begin() + 629));
    // A skip of 5 values after a leap-frog with stride 3 moves 15 words.
    auto a = init(3, 0, {1}), b = a;
    leap(a, 3, 1);
    int f = 0, five = 5;
    g05kjf_(&five, a.data(), &f);
    draw(b, 17);
    EXPECT_EQ(draw(a, 1)[0], draw(b, 1)[0]);
}

TEST(G05Paths, AcornLongStateRunsSerially) {
    // k = 10, w = 409: 4,499 value words, above the private copies' room.
    auto st = init(5, 408010, {12345});
    ASSERT_EQ(st[0], 4499 + 12);
    auto one = st;
    std::vector<double> want;
    for (int i = 0; i < 5000; ++i) want.push_back(draw(one, 1)[0]);
    for (int t : {1, 7}) {
        Threads pin(t);
        auto s = st;
        EXPECT_EQ(draw(s, 5000), want);
        EXPECT_EQ(s, one);
    }
    // Skip-ahead with wide values still equals generate-and-discard.
    auto a = init(5, 5003, {7}), b = a;
    int f = 0, n = 777;
    g05kjf_(&n, a.data(), &f);
    draw(b, n);
    EXPECT_EQ(a, b);
}

TEST(G05Paths, Mrg32k3aStreamsWithEmptyThreadBlocks) {
    auto parent = init(6, 3, {1, 2, 3, 4, 5, 6});
    auto stream = parent;
    leap(stream, 5, 2);
    const auto seq = draw(parent, 5 * 1002);
    std::vector<double> want;
    for (int j = 1; j <= 1001; ++j) want.push_back(seq[1 + 5 * j - 1]);
    std::vector<int> final_one;
    for (int t : {1, 64}) {
        Threads pin(t);
        auto s = stream;
        EXPECT_EQ(draw(s, 1001), want) << t;
        if (t == 1) final_one = s;
        else EXPECT_EQ(s, final_one);
    }
}

TEST(G05Paths, Mrg32k3aOddAndEvenNormalisers) {
    auto odd = init(6, 1, {9, 8, 7, 6, 5, 4}), even = init(6, 2, {9, 8, 7, 6, 5, 4});
    const auto a = draw(odd, 2000), b = draw(even, 2000);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LT(a[i], 1.0);
        ASSERT_NEAR(a[i], b[i] * 4294967087.0 / 4294967088.0, 1e-15);
    }
}

TEST(G05Paths, CombinedGeneratorWithAZeroComponent) {
    auto st = init(4, 0, {2147483579, 5, 6, 7});
    ASSERT_EQ(st[4], 0);
    for (double v : draw(st, 3000)) {
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    EXPECT_EQ(st[4], 0);
    // After a leap-frog: flag set, the Schrage words untouched.
    auto lf = init(4, 0, {1, 2, 3, 4});
    const std::vector<int> schrage{lf[9], lf[11], lf[13], lf[15], lf[16], lf[17], lf[18], lf[19]};
    leap(lf, 3, 2);
    EXPECT_EQ(lf[24], 1);
    EXPECT_EQ((std::vector<int>{lf[9], lf[11], lf[13], lf[15], lf[16], lf[17], lf[18], lf[19]}), schrage);
}

TEST(G05Arithmetic, StepRoutines) {
    const int m = 2147483647;
    for (int s : {0, 1, 1 << 30, m - 1}) {
        int zero = 0;
        EXPECT_EQ(g05sabn_(&zero, &s, &m), 0);
        EXPECT_EQ(g05sabn_(&s, &zero, &m), 0);
    }
    int a = 1 << 30, b = (1 << 30) + 5;
    EXPECT_EQ(g05sabn_(&a, &b, &m), static_cast<int>((static_cast<long long>(a) * b) % m));
    int y[4] = {32767, 32767, 32767, 32767};
    const int full[4] = {32767, 32767, 32767, 32767};
    g05sadn_(y, full);
    EXPECT_EQ(std::vector<int>(y, y + 4), (std::vector<int>{1, 0, 0, 0}));
    int base = 1 << 30, n3 = 3, d[3] = {base - 1, base - 1, base - 1};
    const int one[3] = {1, 0, 0};
    g05saln_(&n3, d, one, &base);
    EXPECT_EQ(std::vector<int>(d, d + 3), (std::vector<int>{0, 0, 0}));
    int n1 = 1, e = 7, f = 9, ten = 10;
    g05saln_(&n1, &e, &f, &ten);
    EXPECT_EQ(e, 6);
    // The block step leaves the words around the block alone.
    auto st = init(3, 0, {3});
    auto next = st;
    g05sajn_(next.data(), &next[0]);
    EXPECT_EQ(next[4], st[4]);
    EXPECT_EQ(std::vector<int>(next.begin() + 629, next.end()), std::vector<int>(st.begin() + 629, st.end()));
    auto drawn = st;
    draw(drawn, 624);
    EXPECT_EQ(std::vector<int>(next.begin() + 5, next.begin() + 629), std::vector<int>(drawn.begin() + 5, drawn.begin() + 629));
}

TEST(G05Arithmetic, JumpPolynomials) {
    std::vector<int> p(624), q(624);
    int lp = 0, lq = 0, err = 0, three = 3, eight = 8, zero = 0;
    g05kngn_(&three, p.data(), &lp, &err);
    g05kmgn_(&eight, q.data(), &lq, &err);
    EXPECT_EQ(lp, 1);
    EXPECT_EQ(p[0], 256);
    EXPECT_EQ(p, q);
    g05kngn_(&zero, p.data(), &lp, &err);
    EXPECT_EQ(lp, 1);
    EXPECT_EQ(p[0], 2);
    // t^19937 mod phi is phi without its leading term: 134 further terms, constant term 1.
    int deg = 19937;
    g05kmgn_(&deg, p.data(), &lp, &err);
    int terms = 0;
    for (int i = 0; i < lp; ++i) terms += __builtin_popcount(static_cast<unsigned>(p[i]));
    EXPECT_EQ(terms, 134);
    EXPECT_EQ(p[0] & 1, 1);
    EXPECT_LE(lp, 624);
}

TEST(G05Trace, UniformsAndTheLengthQuery) {
    const std::string text = qv::testing::capture_stdout([] {
        qv::testing::TraceOn on;
        auto st = init(1, 0, {1});
        int n = 2, f = 0;
        double x[2];
        g05saf_(&n, st.data(), x, &f);
        int g = 3, s = 0, seed = 1, ls = 1, l = 0;
        f = 1;
        g05kff_(&g, &s, &seed, &ls, nullptr, &l, &f);
        EXPECT_EQ(f, -1);
    });
    EXPECT_NE(text.find("G05SAFTNSTATELSTATE"), std::string::npos);
    EXPECT_NE(text.find("X(2)"), std::string::npos);
    EXPECT_NE(text.find("G05KFFT"), std::string::npos);
    EXPECT_EQ(text.find("STATE(1260)"), std::string::npos) << "a length query logs no STATE";
}

}  // namespace
