// Base generators of the generator state array: first values against models
// written from each generator's definition (std::mt19937 with an injected
// state for the Mersenne Twister, L'Ecuyer's recurrence for MRG32k3a),
// skip-ahead against generate-and-discard, leap-frog streams against the
// parent stream, thread counts, split requests, the length query and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/g05.h"
#include "qorvex/services.h"

namespace {

using u64 = std::uint64_t;

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// ---- models, from the definitions ----------------------------------------

constexpr u64 kM59 = (u64{1} << 59) - 1;
constexpr u64 k13to13 = 302875106592253ULL;

// Basic generator: x <- 13^13 x mod 2^59; the variate 1 - x/2^59 formed from
// the two 30-bit halves of 2x.
struct BasicModel {
    u64 x;
    explicit BasicModel(int s) : x((2 * static_cast<u64>(s) + 1) * k13to13 & kM59) {}
    double next() {
        x = x * k13to13 & kM59;
        const u64 y = 2 * x;
        return 1.0 - (static_cast<double>(y >> 30) * 0x1p-30 + static_cast<double>(y & ((1u << 30) - 1)) * 0x1p-60);
    }
};

// Seed words made from one seed by the basic generator (scale C).
std::vector<int> filled_seeds(int s, int count, double scale) {
    BasicModel b(s);
    std::vector<int> w(count);
    for (int& v : w) v = static_cast<int>(scale * b.next());
    return w;
}

// Mersenne Twister: libstdc++'s engine with its 624 words injected and the
// index at the end of the block, so that its first call regenerates once.
struct MtModel {
    std::mt19937 gen;
    explicit MtModel(const std::vector<int>& seeds) {
        std::stringstream s;
        for (int w : seeds) s << static_cast<std::uint32_t>(w) << ' ';
        s << 624;
        s >> gen;
    }
    double next() {
        const auto v = static_cast<std::int32_t>(gen());
        return (static_cast<double>(v) + 2147483648.0 + 0x1p-53) * 2.3283064370807974e-10;
    }
};

// MRG32k3a as L'Ecuyer publishes it, in 64-bit integers.
struct MrgModel {
    long long s1[3], s2[3];
    double norm;
    MrgModel(const int* seeds, bool odd) {
        for (int i = 0; i < 3; ++i) s1[i] = seeds[i], s2[i] = seeds[3 + i];
        norm = 1.0 / (4294967087.0 + (odd ? 1 : 0));
    }
    double next() {
        const long long m1 = 4294967087LL, m2 = 4294944443LL;
        long long p1 = (1403580LL * s1[1] - 810728LL * s1[0]) % m1;
        if (p1 < 0) p1 += m1;
        s1[0] = s1[1], s1[1] = s1[2], s1[2] = p1;
        long long p2 = (527612LL * s2[2] - 1370589LL * s2[0]) % m2;
        if (p2 < 0) p2 += m2;
        s2[0] = s2[1], s2[1] = s2[2], s2[2] = p2;
        const long long z = p1 > p2 ? p1 - p2 : p1 - p2 + m1;
        return static_cast<double>(z) * norm;
    }
};

// Four multiplicative components; GENID 2 takes 1 minus the fractional part
// of the sum of x_i times 1/m_i, GENID 4 the fractional part of the sum of x_i/m_i.
struct FourModel {
    long long a[4], m[4], x[4];
    bool set;
    double next() {
        for (int i = 0; i < 4; ++i) x[i] = a[i] * x[i] % m[i];
        if (set) {
            const double s = ((x[0] * (1.0 / m[0]) + x[1] * (1.0 / m[1])) + x[2] * (1.0 / m[2])) + x[3] * (1.0 / m[3]);
            return 1.0 - (s - static_cast<double>(static_cast<long long>(s)));
        }
        const double s = ((double(x[0]) / m[0] + double(x[1]) / m[1]) + double(x[2]) / m[2]) + double(x[3]) / m[3];
        return s - static_cast<double>(static_cast<long long>(s));
    }
};

// ACORN of order k with one or two 30-bit words: Y(m) += Y(m-1) mod 2^(30w).
struct AcornModel {
    std::vector<u64> y;
    int w;
    double next() {
        const u64 mask = w == 1 ? (u64{1} << 30) - 1 : (u64{1} << 60) - 1;
        for (std::size_t m = 1; m < y.size(); ++m) y[m] = (y[m] + y[m - 1]) & mask;
        return static_cast<double>(y.back()) * (w == 1 ? 0x1p-30 : 0x1p-60);
    }
};

// ---- calling the library ---------------------------------------------------

std::vector<int> init(int genid, int subid, std::vector<int> seed, int lstate = 0) {
    int lseed = static_cast<int>(seed.size()), ifail = 0, len = 0;
    if (lstate == 0) {
        int q = 0;
        ifail = 1;
        g05kff_(&genid, &subid, seed.data(), &lseed, nullptr, &q, &ifail);
        EXPECT_EQ(ifail, -1);
        len = q;
    } else {
        len = lstate;
    }
    std::vector<int> st(len, -77);
    ifail = 0;
    g05kff_(&genid, &subid, seed.data(), &lseed, st.data(), &len, &ifail);
    EXPECT_EQ(ifail, 0);
    return st;
}

std::vector<double> draw(std::vector<int>& st, int n) {
    std::vector<double> x(n);
    int ifail = 0;
    g05saf_(&n, st.data(), x.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    return x;
}

class Threads {
public:
    explicit Threads(int t) : saved_(w01aazn_()) { w01aatn_(&t); }
    ~Threads() { w01aatn_(&saved_); }

private:
    int saved_;
};

struct Gen {
    int genid, subid;
    std::vector<int> seed;
    int lstate;
    const char* note;
};
// One array of each kind, the Mersenne Twister in both forms.
const std::vector<Gen>& generators() {
    static const std::vector<Gen> g = {
        {1, 0, {1}, 0, "basic"},
        {2, 7, {12345, 678, 9, 1000}, 0, "273 set, row 7"},
        {3, 0, {4357}, 0, "Mersenne Twister, long form"},
        {3, 0, {4357}, 633, "Mersenne Twister, short form"},
        {4, 0, {1, 2, 3, 4}, 0, "combined multiplicative"},
        {5, 0, {1762543}, 0, "ACORN k=10 w=2"},
        {5, 3003, {99}, 0, "ACORN k=3 w=4"},
        {6, 1, {1, 2, 3, 4, 5, 6}, 0, "MRG32k3a odd"},
        {6, 2, {7}, 0, "MRG32k3a even, filled seeds"},
    };
    return g;
}
std::vector<int> init(const Gen& g) { return init(g.genid, g.subid, g.seed, g.lstate); }

// ---- first values after seeding ------------------------------------------------

TEST(G05Seeding, StoredWordsOfTheBasicGeneratorAndFilledSeeds) {
    const auto s1 = init(1, 0, {1});
    EXPECT_EQ(std::vector<int>(s1.begin() + 4, s1.begin() + 8), (std::vector<int>{9198, 17837, 21278, 51}));
    const auto s2 = init(2, 1, {1});
    EXPECT_EQ(std::vector<int>(s2.begin() + 4, s2.begin() + 8),
              (std::vector<int>{10392940, 5459145, 14984349, 5493749}));
    EXPECT_EQ(std::vector<int>(s2.begin() + 8, s2.begin() + 16),
              (std::vector<int>{125, 117, 127, 126, 16770647, 16770643, 16770623, 16770617}));
    const auto s4 = init(4, 0, {1});
    EXPECT_EQ(std::vector<int>(s4.begin() + 4, s4.begin() + 8),
              (std::vector<int>{1319903418, 693311428, 1903012367, 697706244}));
    const auto s6 = init(6, 0, {1});
    EXPECT_EQ((std::vector<int>{s6[5], s6[7], s6[9], s6[11], s6[13], s6[15]}),
              (std::vector<int>{659951709, 346655714, 951506184, 348853122, 390590316, 920819625}));
    EXPECT_EQ(init(4, 0, {2147483579, 1, 1, 1})[4], 0);
    EXPECT_EQ(init(2, 0, {1})[3], 273);
    EXPECT_EQ(init(2, 274, {1})[3], 1);
    EXPECT_EQ(init(2, -1, {1})[3], 1);
}

TEST(G05Seeding, BasicGeneratorFirstValues) {
    auto st = init(1, 0, {1});
    const auto x = draw(st, 3);
    EXPECT_EQ(x, (std::vector<double>{0.6146279252452498, 0.32284829266363346, 0.8861591892926515}));
    BasicModel m(1);
    auto st2 = init(1, 0, {987654321});
    BasicModel m2(987654321);
    for (double v : draw(st2, 2000)) ASSERT_EQ(v, m2.next());
    (void)m;
}

TEST(G05Seeding, MersenneTwisterAgainstTheStandardEngine) {
    std::vector<int> seeds(624);
    for (int i = 0; i < 624; ++i) seeds[i] = 1 + i * 7919;
    for (int lstate : {633, 1260}) {
        auto st = init(3, 0, seeds, lstate);
        MtModel m(seeds);
        for (double v : draw(st, 5000)) ASSERT_EQ(v, m.next());
    }
    // One seed: all 624 words from the basic generator.
    auto st = init(3, 0, {5});
    MtModel m(filled_seeds(5, 624, 1073741824.0));
    for (double v : draw(st, 3000)) ASSERT_EQ(v, m.next());
}

TEST(G05Seeding, Mrg32k3aAgainstThePublishedRecurrence) {
    const int seeds[6] = {12345, 12345, 12345, 12345, 12345, 12345};
    for (int subid : {1, 2}) {
        auto st = init(6, subid, std::vector<int>(seeds, seeds + 6));
        MrgModel m(seeds, subid % 2 == 1);
        for (double v : draw(st, 3000)) ASSERT_EQ(v, m.next());
    }
    // The first value from the all-12345 seed, worked by hand:
    // p1 = 592852·12345 mod m1 = 3023790853, p2 = -842977·12345 mod m2 = 2478282264.
    auto st = init(6, 1, std::vector<int>(seeds, seeds + 6));
    EXPECT_EQ(draw(st, 1)[0], 545508589.0 / 4294967088.0);
}

TEST(G05Seeding, FourComponentGeneratorsAgainstTheirRecurrences) {
    {
        auto st = init(2, 7, {12345, 678, 9, 1000});
        FourModel m{{st[8], st[9], st[10], st[11]}, {st[12], st[13], st[14], st[15]}, {12345, 678, 9, 1000}, true};
        for (double v : draw(st, 3000)) ASSERT_EQ(v, m.next());
    }
    {
        const auto w = filled_seeds(3, 4, 2147483647.0);
        auto st = init(4, 0, {3});
        const long long mod[4] = {2147483579, 2147483543, 2147483423, 2147483123};
        FourModel m{{11600, 47003, 23000, 33000}, {mod[0], mod[1], mod[2], mod[3]}, {}, false};
        for (int i = 0; i < 4; ++i) m.x[i] = w[i] % mod[i];
        for (double v : draw(st, 3000)) ASSERT_EQ(v, m.next());
    }
}

TEST(G05Seeding, AcornAgainstItsRecurrence) {
    struct Case {
        int subid, k, w;
    };
    for (const Case c : {Case{0, 10, 2}, Case{1, 1, 1}, Case{1007, 7, 2}}) {
        SCOPED_TRACE(c.subid);
        const int n = (c.k + 1) * c.w;
        std::vector<int> seed(n);
        for (int i = 0; i < n; ++i) seed[i] = 1000003 * (i + 1) + (i % 3);
        auto st = init(5, c.subid, seed);
        AcornModel m{std::vector<u64>(c.k + 1), c.w};
        for (int v = 0; v <= c.k; ++v) {
            m.y[v] = static_cast<u64>(seed[v * c.w] & 0x3FFFFFFF);
            if (c.w == 2) m.y[v] |= static_cast<u64>(seed[v * c.w + 1] & 0x3FFFFFFF) << 30;
        }
        for (double v : draw(st, 3000)) ASSERT_EQ(v, m.next());
    }
}

// ---- lengths, layouts and the check --------------------------------------------

TEST(G05State, LengthQueryAndLayout) {
    struct Case {
        int genid, subid, want;
    };
    for (const Case c : {Case{1, 0, 17}, Case{2, 0, 21}, Case{3, 0, 1260}, Case{4, 0, 29}, Case{5, 0, 34},
                         Case{5, 2004, 27}, Case{5, 1, 17}, Case{6, 0, 61}}) {
        int genid = c.genid, subid = c.subid, seed = 1, lseed = 1, lstate = 0, ifail = 0, probe = -5;
        const std::string out = qv::testing::capture_stdout(
            [&] { g05kff_(&genid, &subid, &seed, &lseed, &probe, &lstate, &ifail); });
        EXPECT_EQ(ifail, -1);
        EXPECT_EQ(lstate, c.want) << c.genid;
        EXPECT_EQ(probe, -5);
        EXPECT_EQ(out, "");
        auto st = init(c.genid, c.subid, {1});
        EXPECT_EQ(st[0], c.want);
        int res = -1;
        g05kfyn_(st.data(), &lstate, &res);
        EXPECT_EQ(res, 0);
    }
    // Short Mersenne Twister form and the MRG32k3a zero fill.
    EXPECT_EQ(init(3, 0, {1}, 700)[0], 633);
    const auto s6 = init(6, 0, {1}, 100);
    for (int i = 61; i < 97; ++i) EXPECT_EQ(s6[i], 0);
    for (int i = 97; i < 100; ++i) EXPECT_EQ(s6[i], -77);
    // Identical arrays for identical calls.
    EXPECT_EQ(init(5, 2004, {3, 4}), init(5, 2004, {3, 4}));
}

TEST(G05State, CheckFindsOverwrittenTrailerAndWrongLength) {
    auto st = init(1, 0, {1});
    int res = 0, two = 2, other = 18, l = 17;
    g05kfyn_(st.data(), &two, &res);
    EXPECT_EQ(res, 2);
    g05kfyn_(st.data(), &other, &res);
    EXPECT_EQ(res, 2);
    for (int w : {14, 15, 16}) {
        auto bad = st;
        bad[w] = 0;
        g05kfyn_(bad.data(), &l, &res);
        EXPECT_EQ(res, 1) << w;
    }
}

TEST(G05State, CheckRefusesDamagedGeneratorWords) {
    // Arrays whose trailer is intact but whose generator words would make a
    // kernel read outside the array or divide by zero.
    struct Case {
        int genid, word, value;
        const char* note;
    };
    for (const Case c : {Case{1, 2, 2, "GENID changed to a longer generator"}, Case{1, 1, 5, "check value"},
                         Case{2, 12, 0, "zero modulus"}, Case{3, 4, 700, "position past the block"},
                         Case{3, 3, -1, "negative stride"}, Case{4, 20, 0, "zero modulus"},
                         Case{5, 5, 100, "ACORN word count"}, Case{6, 53, 0, "MRG32k3a modulus"}}) {
        SCOPED_TRACE(c.note);
        auto st = init(c.genid, 0, {1});
        st[c.word] = c.value;
        // Keep the trailer consistent with a changed check value.
        st[st[0] - 1] = st[1];
        std::vector<double> x(5, -1.0);
        int n = 5, f = 1;
        g05saf_(&n, st.data(), x.data(), &f);
        EXPECT_EQ(f, 2);
        EXPECT_EQ(x, std::vector<double>(5, -1.0));
    }
}

// ---- errors and their messages --------------------------------------------------

struct ErrCase {
    const char* note;
    std::function<void(int*)> call;
    int ifail;
    const char* first_line;
};

void run_errors(const std::vector<ErrCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        int ifail = 1;
        const std::string out = qv::testing::capture_stdout([&] {
            int f = -1;
            c.call(&f);
            ifail = f;
        });
        EXPECT_EQ(ifail, c.ifail);
        const auto lines = qv::testing::lines(out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.first_line);
    }
}

TEST(G05Errors, InitialiserTable) {
    std::vector<int> st(2000);
    run_errors({
        {"GENID 7",
         [&](int* f) {
             int g = 7, s = 0, seed = 1, ls = 1, l = 100;
             g05kff_(&g, &s, &seed, &ls, st.data(), &l, f);
         },
         1, " ** On entry, GENID =                7."},
        {"SEED 0",
         [&](int* f) {
             int g = 1, s = 0, seed = 0, ls = 1, l = 17;
             g05kff_(&g, &s, &seed, &ls, st.data(), &l, f);
         },
         3, " ** On entry, invalid SEED."},
        {"LSEED 0",
         [&](int* f) {
             int g = 2, s = 0, seed = 1, ls = 0, l = 21;
             g05kff_(&g, &s, &seed, &ls, st.data(), &l, f);
         },
         4, " ** On entry, LSEED =                0."},
        {"short Mersenne Twister",
         [&](int* f) {
             int g = 3, s = 0, seed = 1, ls = 1, l = 600;
             g05kff_(&g, &s, &seed, &ls, st.data(), &l, f);
         },
         6, " ** On entry, LSTATE =              600."},
        {"non-repeatable, short",
         [&](int* f) {
             int g = 2, s = 0, l = 20;
             g05kgf_(&g, &s, st.data(), &l, f);
         },
         4, " ** On entry, LSTATE =               20."},
    });
    // The minimum in the second line.
    for (int genid = 1; genid <= 6; ++genid)
        for (int l : {1, 2, 3}) {
            int g = genid, s = 0, seed = 1, ls = 1, len = l, f = -1;
            const auto out = qv::testing::capture_stdout([&] { g05kff_(&g, &s, &seed, &ls, st.data(), &len, &f); });
            const int mins[7] = {0, 17, 21, 633, 29, 34, 61};
            EXPECT_EQ(f, 6);
            EXPECT_NE(out.find("LSTATE <= 0 or LSTATE >= " + std::string(16 - std::to_string(mins[genid]).size(), ' ') +
                               std::to_string(mins[genid]) + "."),
                      std::string::npos)
                << out;
        }
}

TEST(G05Errors, SkipLeapAndUniformTable) {
    auto good = init(1, 0, {1});
    auto corrupt = good;
    corrupt[15] = 0;
    auto acorn = init(5, 0, {1});
    auto mt_short = init(3, 0, {1}, 633);
    const char* kCorrupt = " ** On entry, STATE vector has been corrupted or not initialized.";
    run_errors({
        {"leap N 0", [&](int* f) { int n = 0, k = 1; g05khf_(&n, &k, good.data(), f); }, 1,
         " ** On entry, N =                0."},
        {"leap K > N", [&](int* f) { int n = 4, k = 5; g05khf_(&n, &k, good.data(), f); }, 2,
         " ** On entry, K =                5 and N =                4."},
        {"leap corrupt", [&](int* f) { int n = 2, k = 1; g05khf_(&n, &k, corrupt.data(), f); }, 3, kCorrupt},
        {"leap ACORN", [&](int* f) { int n = 2, k = 1; g05khf_(&n, &k, acorn.data(), f); }, 4,
         " ** On entry, cannot use leap-frog with the base generator defined by STATE."},
        {"skip N -1", [&](int* f) { int n = -1; g05kjf_(&n, good.data(), f); }, 1,
         " ** On entry, N =               -1."},
        {"skip corrupt", [&](int* f) { int n = 1; g05kjf_(&n, corrupt.data(), f); }, 2, kCorrupt},
        {"skip short MT", [&](int* f) { int n = 5; g05kjf_(&n, mt_short.data(), f); }, 4,
         " ** On entry, the base generator is Mersenne Twister, but"},
        {"skip 2^N short MT", [&](int* f) { int n = 0; g05kkf_(&n, mt_short.data(), f); }, 4,
         " ** On entry, the STATE vector defined on initialization is not large"},
        {"uniform N -1", [&](int* f) { int n = -1; double x; g05saf_(&n, good.data(), &x, f); }, 1,
         " ** On entry, N =               -1."},
        {"uniform corrupt", [&](int* f) { int n = 3; double x[3]; g05saf_(&n, corrupt.data(), x, f); }, 2, kCorrupt},
    });
    // Nothing written on failure; the length and GENID come before N.
    std::vector<double> x(3, -1.0);
    int n = 3, f = 1;
    g05saf_(&n, corrupt.data(), x.data(), &f);
    EXPECT_EQ(x, std::vector<double>(3, -1.0));
    auto tiny = good;
    tiny[0] = 2;
    n = -1;
    f = 1;
    g05saf_(&n, tiny.data(), x.data(), &f);
    EXPECT_EQ(f, 2);
    // N = 0: no check at all, success.
    n = 0;
    f = 1;
    g05saf_(&n, corrupt.data(), x.data(), &f);
    EXPECT_EQ(f, 0);
    g05kjf_(&n, corrupt.data(), &f);
    EXPECT_EQ(f, 0);
}

TEST(G05Errors, LengthCheckOfAnEngineCaller) {
    auto st = init(6, 0, {1});
    char eb[200];
    int n = 4, ierr = 0, wrong = 60;
    double x[4];
    g05safn_(&n, st.data(), x, &wrong, eb, &ierr, 200);
    EXPECT_EQ(ierr, 4);
}

TEST(G05Errors, NonRepeatableInitialisation) {
    std::vector<int> a(1260), b(1260);
    int g = 3, s = 0, l = 1260, f = 0;
    g05kgf_(&g, &s, a.data(), &l, &f);
    ASSERT_EQ(f, 0);
    g05kgf_(&g, &s, b.data(), &l, &f);
    ASSERT_EQ(f, 0);
    EXPECT_NE(a, b);
    int res = 0;
    g05kfyn_(a.data(), &l, &res);
    EXPECT_EQ(res, 0);
    l = 0;
    f = 0;
    g05kgf_(&g, &s, a.data(), &l, &f);
    EXPECT_EQ(f, -1);
    EXPECT_EQ(l, 1260);
    for (int p : {1, 5, 1095}) {
        const int v = g05kcxn_(&p);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 16909320);
    }
}

// ---- thread counts and split requests -------------------------------------------

TEST(G05Parallel, ThreadCountsGiveIdenticalValuesAndState) {
    for (const Gen& g : generators()) {
        for (int n : {1000, 1001, 5003, 100000}) {
            SCOPED_TRACE(testing::Message() << g.note << " N=" << n);
            std::vector<double> x1;
            std::vector<int> s1;
            for (int t : {1, 2, 7, 32}) {
                Threads pin(t);
                auto st = init(g);
                const auto x = draw(st, n);
                if (t == 1) {
                    x1 = x, s1 = st;
                    continue;
                }
                ASSERT_TRUE(same_bits(x, x1)) << t;
                ASSERT_EQ(st, s1) << t;
            }
            // ... and equal to single draws.
            auto st = init(g);
            std::vector<double> one;
            for (int i = 0; i < n; ++i) one.push_back(draw(st, 1)[0]);
            ASSERT_TRUE(same_bits(one, x1));
            ASSERT_EQ(st, s1);
        }
    }
}

TEST(G05Parallel, MersenneTwisterSplitPaths) {
    // Stride 1 from 25,000,000 values and stride 3 from 4,000,000: each
    // thread skips ahead; the result is that of smaller requests.
    struct Case {
        int stride, n, piece;
    };
    for (const Case c : {Case{1, 25000003, 5000000}, Case{3, 4000001, 1000000}}) {
        for (int lstate : {1260, 633}) {
            SCOPED_TRACE(testing::Message() << "stride " << c.stride << " LSTATE " << lstate);
            auto base = init(3, 0, {11}, lstate);
            if (c.stride > 1) {
                int f = 0, k = 2;
                g05khf_(&c.stride, &k, base.data(), &f);
                ASSERT_EQ(f, 0);
            }
            auto pieces = base;
            std::vector<double> want(c.n);
            {
                Threads pin(1);
                for (int done = 0; done < c.n; done += c.piece) {
                    int m = std::min(c.piece, c.n - done), f = 0;
                    g05saf_(&m, pieces.data(), want.data() + done, &f);
                }
            }
            for (int t : {2, 7, 32}) {
                Threads pin(t);
                auto st = base;
                const auto x = draw(st, c.n);
                ASSERT_TRUE(same_bits(x, want)) << t;
                ASSERT_EQ(st, pieces) << t;
            }
        }
    }
}

TEST(G05Parallel, SplitRequestEqualsOneRequest) {
    for (const Gen& g : generators()) {
        SCOPED_TRACE(g.note);
        auto whole = init(g);
        const auto x = draw(whole, 7000);
        auto parts = init(g);
        std::vector<double> y;
        for (int n : {2, 3, 0, 624, 1, 1500, 2870, 2000}) {
            const auto p = draw(parts, n);
            y.insert(y.end(), p.begin(), p.end());
        }
        ASSERT_TRUE(same_bits(x, y));
        ASSERT_EQ(whole, parts);
    }
}

TEST(G05Parallel, MersenneTwisterPositions) {
    auto st = init(3, 0, {1});
    draw(st, 623);
    EXPECT_EQ(st[4], 629);
    draw(st, 1);
    EXPECT_EQ(st[4], 6);
    draw(st, 624);
    EXPECT_EQ(st[4], 6);
}

// ---- skip-ahead and leap-frog ------------------------------------------------------

TEST(G05Skip, SkipEqualsGenerateAndDiscard) {
    for (const Gen& g : generators()) {
        if (g.genid == 3 && g.lstate == 633) continue;
        for (int pre : {0, 1, 623}) {
            for (int n : {1, 5, 1000, 12345}) {
                SCOPED_TRACE(testing::Message() << g.note << " after " << pre << " skip " << n);
                auto a = init(g);
                draw(a, pre);
                auto b = a;
                draw(a, n);
                int f = 0;
                g05kjf_(&n, b.data(), &f);
                ASSERT_EQ(f, 0);
                ASSERT_TRUE(same_bits(draw(a, 50), draw(b, 50)));
            }
            for (int p : {0, 3, 10}) {
                SCOPED_TRACE(testing::Message() << g.note << " after " << pre << " skip 2^" << p);
                auto a = init(g);
                draw(a, pre);
                auto b = a;
                draw(a, 1 << p);
                int f = 0;
                g05kkf_(&p, b.data(), &f);
                ASSERT_EQ(f, 0);
                ASSERT_TRUE(same_bits(draw(a, 50), draw(b, 50)));
            }
        }
    }
}

TEST(G05Skip, LargePowersCompose) {
    // 2^60 values as two skips of 2^59, and 2^31 - 1 as 2^30 + (2^30 - 1).
    for (const Gen& g : generators()) {
        if (g.genid == 3 && g.lstate == 633) continue;
        SCOPED_TRACE(g.note);
        auto a = init(g), b = init(g), c = init(g), d = init(g);
        int f = 0, p60 = 60, p59 = 59, big = 2147483647, p30 = 30, rest = 1073741823;
        g05kkf_(&p60, a.data(), &f);
        g05kkf_(&p59, b.data(), &f);
        g05kkf_(&p59, b.data(), &f);
        ASSERT_TRUE(same_bits(draw(a, 20), draw(b, 20)));
        g05kjf_(&big, c.data(), &f);
        g05kkf_(&p30, d.data(), &f);
        g05kjf_(&rest, d.data(), &f);
        ASSERT_EQ(f, 0);
        ASSERT_TRUE(same_bits(draw(c, 20), draw(d, 20)));
    }
}

TEST(G05Skip, MersenneTwisterCache) {
    auto st = init(3, 0, {1});
    int f = 0, n = 1000, three = 3, eight = 8;
    g05kjf_(&n, st.data(), &f);
    EXPECT_EQ(st[629], 1);
    EXPECT_EQ(st[630], 1000);
    auto a = init(3, 0, {1}), b = a;
    g05kkf_(&three, a.data(), &f);
    g05kjf_(&eight, b.data(), &f);
    EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 629), std::vector<int>(b.begin(), b.begin() + 629));
    EXPECT_EQ(a[629], 2);
    EXPECT_EQ(b[629], 1);
    // The jump polynomial for one value is t.
    std::vector<int> p(624);
    int lp = 0, one = 1, err = 0;
    g05kmgn_(&one, p.data(), &lp, &err);
    EXPECT_EQ(lp, 1);
    EXPECT_EQ(p[0], 2);
}

TEST(G05Leap, StreamsInterleaveIntoTheParent) {
    for (const Gen& g : generators()) {
        if (g.genid == 5) continue;
        for (int nstreams : {1, 3, 4, 7}) {
            SCOPED_TRACE(testing::Message() << g.note << " streams " << nstreams);
            auto parent = init(g);
            draw(parent, 2);
            std::vector<std::vector<int>> streams;
            for (int k = 1; k <= nstreams; ++k) {
                auto s = parent;
                int f = 0;
                g05khf_(&nstreams, &k, s.data(), &f);
                ASSERT_EQ(f, 0);
                streams.push_back(s);
            }
            const int per = 1500;
            const auto seq = draw(parent, nstreams * (per + 1));
            for (int k = 0; k < nstreams; ++k) {
                const auto x = draw(streams[k], per);
                for (int j = 0; j < per; ++j)
                    ASSERT_EQ(x[j], seq[k + (j + 1) * nstreams - 1]) << "stream " << k + 1 << " value " << j;
            }
        }
    }
}

TEST(G05Leap, SkipCountsStreamValues) {
    for (const Gen& g : generators()) {
        if (g.genid == 5 || (g.genid == 3 && g.lstate == 633)) continue;
        SCOPED_TRACE(g.note);
        auto a = init(g);
        int f = 0, n = 4, k = 2, two = 2;
        g05khf_(&n, &k, a.data(), &f);
        auto b = a;
        const auto x = draw(a, 3);
        g05kjf_(&two, b.data(), &f);
        ASSERT_EQ(f, 0);
        EXPECT_EQ(draw(b, 1)[0], x[2]);
    }
}

TEST(G05Leap, SecondLeapFrogComposes) {
    // Stream 2 of 3 of stream 2 of 2 is stream 2 + (2 - 1)·2 = 4 of 6.
    for (const Gen& g : generators()) {
        if (g.genid == 5 || g.genid == 3) continue;
        SCOPED_TRACE(g.note);
        auto twice = init(g), once = init(g);
        int f = 0, n1 = 2, k1 = 2, n2 = 3, k2 = 2, n = 6, k = 4;
        g05khf_(&n1, &k1, twice.data(), &f);
        g05khf_(&n2, &k2, twice.data(), &f);
        g05khf_(&n, &k, once.data(), &f);
        ASSERT_EQ(f, 0);
        EXPECT_TRUE(same_bits(draw(twice, 2000), draw(once, 2000)));
    }
}

TEST(G05Leap, OneStreamChangesNothing) {
    for (const Gen& g : generators()) {
        if (g.genid == 5) continue;
        auto a = init(g), b = a;
        int f = 0, one = 1;
        g05khf_(&one, &one, a.data(), &f);
        EXPECT_EQ(a, b) << g.note;
    }
    auto mt = init(3, 0, {1});
    int f = 0, n = 4, k = 3;
    g05khf_(&n, &k, mt.data(), &f);
    EXPECT_EQ(mt[4], 11);
    EXPECT_EQ(mt[3], 4);
}

}  // namespace
