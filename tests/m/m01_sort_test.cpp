// Vector sorts: results against std::sort for every ORDER and stretch, the
// serial core's edge cases and its behaviour on inputs built against
// quicksorts, thread counts, the serial fallback, character keys, the
// check order with its messages, and the hard failure.
#include <gtest/gtest.h>
#include <omp.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/m01.h"

namespace {

using qv::testing::capture_stdout;
using qv::testing::lines;
using qv::testing::soft_exit;

std::vector<std::string> split(const std::string& s, int len);

// Runs f with the default team set to nt threads, then restores it.
void with_threads(int nt, const std::function<void()>& f) {
    const int saved = omp_get_max_threads();
    omp_set_num_threads(nt);
    f();
    omp_set_num_threads(saved);
}

std::vector<double> random_reals(std::size_t n, unsigned seed, int distinct = 0) {
    std::mt19937_64 g(seed);
    std::vector<double> v(n);
    for (double& x : v)
        x = distinct ? static_cast<double>(g() % static_cast<unsigned>(distinct)) : std::ldexp(double(g() >> 11), -53) - 0.5;
    return v;
}

std::vector<int> random_ints(std::size_t n, unsigned seed, unsigned range = 0) {
    std::mt19937 g(seed);
    std::vector<int> v(n);
    for (int& x : v) x = range ? static_cast<int>(g() % range) - static_cast<int>(range / 2) : static_cast<int>(g());
    return v;
}

// The expected result: the stretch M1:M2 sorted ascending, or descending.
template <class T>
std::vector<T> model(std::vector<T> v, int m1, int m2, bool descending) {
    std::sort(v.begin() + (m1 - 1), v.begin() + m2);
    if (descending) std::reverse(v.begin() + (m1 - 1), v.begin() + m2);
    return v;
}

bool is_descending(char c) { return c == 'D' || c == 'd'; }

TEST(M01caf, EveryOrderAndStretchAgainstTheModel) {
    struct Case {
        int n, m1, m2;
        const char* note;
    } const cases[] = {
        {1, 1, 1, "one element"},       {2, 1, 2, "two"},
        {15, 1, 15, "insertion only"},  {16, 1, 16, "first partition"},
        {40, 7, 33, "inner stretch"},   {1000, 1, 1000, "a thousand"},
        {1000, 500, 501, "two inside"}, {5000, 13, 4990, "long inner stretch"},
    };
    for (const Case& c : cases) {
        for (const char* order : {"A", "a", "D", "d", "ASCENDING", "Descending"}) {
            SCOPED_TRACE(std::string(c.note) + " ORDER=" + order);
            const int len = static_cast<int>(std::strlen(order));
            for (int distinct : {0, 3}) {
                const auto rv = random_reals(static_cast<std::size_t>(c.n), 11u + c.n, distinct);
                auto got = rv;
                int ifail = 0;
                m01caf_(got.data(), &c.m1, &c.m2, order, &ifail, len);
                ASSERT_EQ(ifail, 0);
                EXPECT_EQ(got, model(rv, c.m1, c.m2, is_descending(order[0])));

                const auto iv = random_ints(static_cast<std::size_t>(c.n), 5u + c.n, distinct ? 3 : 0);
                auto goti = iv;
                m01cbf_(goti.data(), &c.m1, &c.m2, order, &ifail, len);
                ASSERT_EQ(ifail, 0);
                EXPECT_EQ(goti, model(iv, c.m1, c.m2, is_descending(order[0])));
            }
        }
    }
}

// Inputs built against quicksorts. The comparison count of the item sort
// (the same algorithm as the numeric cores) stays near n log2 n.
TEST(M01cdzn, AdversarialInputsStayNLogN) {
    const int n = 1 << 17;
    std::vector<std::pair<const char*, std::vector<double>>> inputs;
    std::vector<double> v(n);
    for (int i = 0; i < n; ++i) v[i] = i;
    inputs.push_back({"sorted", v});
    std::reverse(v.begin(), v.end());
    inputs.push_back({"reversed", v});
    inputs.push_back({"all equal", std::vector<double>(n, 4.0)});
    for (int i = 0; i < n; ++i) v[i] = i < n / 2 ? i : n - i;
    inputs.push_back({"organ pipe", v});
    for (int i = 0; i < n; ++i) v[i] = i % 2 ? i : n - i;
    inputs.push_back({"sawtooth", v});
    // Median-of-three killer: pivots land next to the ends of each part.
    {
        std::vector<double> k(n);
        const int half = n / 2;
        for (int i = 1; i <= half; ++i) {
            if (i % 2 == 1) {
                k[i - 1] = i;
                k[i] = half + i;
            }
            k[half + i - 1] = 2 * i;
        }
        inputs.push_back({"median-of-three killer", k});
    }
    static long long calls;
    struct Count {
        static qv_logical after(const void* x, const void* y) {
            ++calls;
            return *static_cast<const double*>(x) > *static_cast<const double*>(y);
        }
    };
    for (auto& [note, data] : inputs) {
        SCOPED_TRACE(note);
        auto got = data;
        calls = 0;
        const int m1 = 1;
        m01cdzn_(got.data(), &m1, &n, Count::after);
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
        EXPECT_LT(calls, 4LL * n * 17) << "quadratic behaviour";

        auto rv = data;
        m01cazn_(rv.data(), &m1, &n, "A", 1);
        EXPECT_EQ(rv, got) << "the real core sorts as the item core";
    }
}

TEST(M01cdzn, OrdersByTheCallersRule) {
    std::vector<double> v = {-3.0, 2.0, -1.0};
    const int m1 = 1, m2 = 3;
    m01cdzn_(v.data(), &m1, &m2, [](const void* x, const void* y) -> qv_logical {
        return std::fabs(*static_cast<const double*>(x)) > std::fabs(*static_cast<const double*>(y));
    });
    EXPECT_EQ(v, (std::vector<double>{-1.0, 2.0, -3.0}));
}

TEST(M01cazn, FifteenElementsByInsertionAloneAndTheFixedOutcomeOfTies) {
    // Signed zeros are equal keys: the core's arrangement of them is fixed
    // by its algorithm, the same on every call; 'D' gives the reverse of 'A'.
    std::vector<double> v;
    for (int i = 0; i < 40; ++i) v.push_back(i % 2 ? 0.0 : -0.0);
    for (int n : {15, 16, 40}) {
        SCOPED_TRACE(n);
        std::vector<double> a(v.begin(), v.begin() + n), a2 = a, d = a;
        const int m1 = 1;
        m01cazn_(a.data(), &m1, &n, "A", 1);
        m01cazn_(a2.data(), &m1, &n, "A", 1);
        m01cazn_(d.data(), &m1, &n, "D", 1);
        EXPECT_EQ(std::memcmp(a.data(), a2.data(), n * sizeof(double)), 0);
        std::reverse(d.begin(), d.end());
        EXPECT_EQ(std::memcmp(a.data(), d.data(), n * sizeof(double)), 0);
        if (n == 15) {
            // Straight insertion never moves equal keys past each other.
            EXPECT_EQ(std::memcmp(a.data(), v.data(), n * sizeof(double)), 0);
        }
    }
    // M1 = M2: nothing moves, not even for 'D'.
    std::vector<double> one = {3.0, 1.0};
    const int k = 1;
    m01cazn_(one.data(), &k, &k, "D", 1);
    EXPECT_EQ(one, (std::vector<double>{3.0, 1.0}));
}

// The parallel sort gives the same numeric result for every team size,
// including teams larger than the stretch and uneven blocks.
TEST(M01caf, ThreadCountsGiveTheSameResult) {
    struct Case {
        int n, m1;
    } const cases[] = {{5, 1}, {30, 1}, {64, 1}, {1001, 3}, {100003, 1}, {1 << 20, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const auto rv = random_reals(static_cast<std::size_t>(c.n), 99u + c.n);
        const auto iv = random_ints(static_cast<std::size_t>(c.n), 7u + c.n, 1000);
        const int m2 = c.n;
        for (const char* order : {"A", "D"}) {
            const auto want = model(rv, c.m1, m2, order[0] == 'D');
            const auto wanti = model(iv, c.m1, m2, order[0] == 'D');
            for (int nt : {1, 2, 3, 6, 7, 32}) {
                SCOPED_TRACE(nt);
                auto got = rv;
                auto goti = iv;
                int ifail = 0;
                with_threads(nt, [&] {
                    m01caf_(got.data(), &c.m1, &m2, order, &ifail, 1);
                    m01cbf_(goti.data(), &c.m1, &m2, order, &ifail, 1);
                });
                ASSERT_EQ(ifail, 0);
                ASSERT_EQ(got, want);
                ASSERT_EQ(goti, wanti);
            }
        }
    }
}

// On one thread the whole stretch is one block: its result is the serial
// core's, bit for bit, whichever way the block is sorted: signed zeros
// together, NaNs, infinities, subnormals and wide exponents included.
TEST(M01caf, OneThreadIsTheSerialCoreBitForBit) {
    std::mt19937_64 g(17);
    const double specials[] = {0.0, -0.0, INFINITY, -INFINITY, 4.9e-324, -4.9e-324, 1e308, -1e308, 2.5, -2.5};
    struct Case {
        bool pos_zero, neg_zero, nan;
        const char* note;
    } const cases[] = {
        {true, true, false, "both zeros: the quicksort's arrangement"},
        {false, true, false, "negative zeros only"},
        {true, false, false, "positive zeros only"},
        {true, true, true, "NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        std::vector<double> rv(20000);
        for (double& x : rv) {
            const std::uint64_t r = g();
            x = r % 4 == 0 ? specials[r / 4 % 10] : std::ldexp(double(r >> 11) * 0x1p-53 - 0.5, int(r % 2000) - 1000);
            if (x == 0) x = c.pos_zero && c.neg_zero ? x : (c.neg_zero ? -0.0 : 0.0);
        }
        if (c.nan) rv[123] = std::nan("");
        for (const char* order : {"A", "D"}) {
            auto want = rv, got = rv;
            const int m1 = 2, m2 = 19999;
            m01cazn_(want.data(), &m1, &m2, order, 1);
            int ifail = 0;
            with_threads(1, [&] { m01caf_(got.data(), &m1, &m2, order, &ifail, 1); });
            ASSERT_EQ(ifail, 0);
            EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(double)), 0) << order;
        }
    }
    auto iv = random_ints(20000, 5);
    iv[0] = INT32_MIN;
    iv[1] = INT32_MAX;
    auto want = iv, got = iv;
    const int m1 = 1, m2 = 20000;
    m01cbzn_(want.data(), &m1, &m2, "A", 1);
    int ifail = 0;
    with_threads(1, [&] { m01cbf_(got.data(), &m1, &m2, "A", &ifail, 1); });
    EXPECT_EQ(got, want);
}

// With equal keys that differ otherwise (signed zeros, the columns outside
// L1:L2), the arrangement for a given team size is the Part's: T blocks of
// N div T elements (the last one longer) each sorted by the serial core,
// then merged with ties to the earlier block, which is what a stable sort
// of the sorted blocks by key gives.
TEST(M01caf, EqualKeysArrangedAsTheBlocksAndMergesLeaveThem) {
    std::mt19937 g(23);
    const int n = 5000, m1 = 3, m2 = 4990, len = 3;
    std::vector<double> rv(n);
    for (double& x : rv) x = (g() % 3 == 0) ? (g() % 2 ? 0.0 : -0.0) : double(g() % 50) - 25;
    std::string ch(static_cast<std::size_t>(n) * len, ' ');
    for (int i = 0; i < n; ++i) {
        ch[i * len] = static_cast<char>('a' + g() % 5);
        ch[i * len + 1] = static_cast<char>('0' + g() % 10);
        ch[i * len + 2] = static_cast<char>('A' + g() % 26);
    }
    // 300 threads: more blocks than one multiway merge takes, so the
    // rounds run pairwise, each cut along its merge paths.
    for (int nt : {1, 2, 3, 7, 32, 300}) {
        SCOPED_TRACE(nt);
        const int count = m2 - m1 + 1, b = count / nt;
        // The model, reals.
        auto want = rv;
        for (int t = 0; t < nt && b > 0; ++t) {
            const int lo = m1 + t * b, hi = t == nt - 1 ? m2 : lo + b - 1;
            m01cazn_(want.data(), &lo, &hi, "A", 1);
        }
        if (b == 0) m01cazn_(want.data(), &m1, &m2, "A", 1);
        std::stable_sort(want.begin() + (m1 - 1), want.begin() + m2);
        auto got = rv;
        int ifail = 0;
        with_threads(nt, [&] { m01caf_(got.data(), &m1, &m2, "A", &ifail, 1); });
        ASSERT_EQ(ifail, 0);
        EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(double)), 0);
        // Descending: the ascending arrangement reversed.
        std::reverse(want.begin() + (m1 - 1), want.begin() + m2);
        got = rv;
        with_threads(nt, [&] { m01caf_(got.data(), &m1, &m2, "D", &ifail, 1); });
        EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(double)), 0);

        // The model, strings keyed by column 1.
        std::string wantc = ch;
        const int l1 = 1, l2 = 1;
        for (int t = 0; t < nt; ++t) {
            const int lo = m1 + t * b, hi = t == nt - 1 ? m2 : lo + b - 1;
            m01cczn_(wantc.data(), &lo, &hi, &l1, &l2, "A", len, 1);
        }
        auto el = split(wantc, len);
        std::stable_sort(el.begin() + (m1 - 1), el.begin() + m2,
                         [](const std::string& x, const std::string& y) { return x[0] < y[0]; });
        std::string gotc = ch;
        with_threads(nt, [&] { m01ccf_(gotc.data(), &m1, &m2, &l1, &l2, "A", &ifail, len, 1); });
        ASSERT_EQ(ifail, 0);
        EXPECT_EQ(split(gotc, len), el);
    }
}

// Called from inside a parallel region, each call sorts with the team the
// run time gives it.
TEST(M01caf, CallsFromInsideAParallelRegion) {
    std::vector<std::vector<int>> data(4), want(4);
    for (int t = 0; t < 4; ++t) {
        data[t] = random_ints(20000, 40u + t);
        want[t] = model(data[t], 1, 20000, t % 2 == 1);
    }
    int failures = 0;
#pragma omp parallel num_threads(4) reduction(+ : failures)
    {
        const int t = omp_get_thread_num();
        const int m1 = 1, m2 = 20000;
        int ifail = 0;
        m01cbf_(data[t].data(), &m1, &m2, t % 2 ? "D" : "A", &ifail, 1);
        failures += ifail != 0;
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(data, want);
}

// Reals with NaN: the Part's rounds exactly, written out with the exported
// serial core and merge: T blocks, floor(log2 T) + 1 rounds, the last pair
// of a round reaching to M2 when nothing follows it.
std::vector<double> rounds_model(std::vector<double> v, int m1, int m2, int nt) {
    const int n = m2 - m1 + 1, b = n / nt, r = n % nt;
    std::vector<double> work(static_cast<std::size_t>(m2));
    for (int t = 0; t < nt; ++t) {
        const int lo = m1 + t * b, hi = t == nt - 1 ? m2 : lo + b - 1;
        if (hi > lo) m01cazn_(v.data(), &lo, &hi, "A", 1);
    }
    if (b == 0) return v;
    int s = b, p = nt / 2, o = nt % 2;
    const int rounds = static_cast<int>(std::log(nt) / 0.6931471805599453) + 1;
    for (int round = 0; round < rounds; ++round) {
        for (int t = 0; t < p; ++t) {
            const int first = t * 2 * s + m1, mid = first + s - 1;
            int last = first + 2 * s - 1;
            if (t == p - 1 && !(last + r < m2)) last = m2;
            m01caxn_(v.data(), &first, &mid, &last, work.data());
        }
        const int c = p + o;
        p = c / 2;
        o = c % 2;
        s *= 2;
    }
    return v;
}

TEST(M01caf, NaNsTakeThePartsRoundsExactly) {
    auto rv = random_reals(5000, 3, 40);
    for (int i = 0; i < 5000; i += 37) rv[i] = std::nan("");
    for (int i = 5; i < 5000; i += 41) rv[i] = -0.0;
    for (int nt : {1, 2, 3, 6, 7}) {
        auto got = rv;
        int ifail = 0;
        const int m1 = 4, m2 = 4999;
        with_threads(nt, [&] { m01caf_(got.data(), &m1, &m2, "A", &ifail, 1); });
        EXPECT_EQ(ifail, 0);
        const auto want = rounds_model(rv, m1, m2, nt);
        EXPECT_EQ(std::memcmp(got.data(), want.data(), got.size() * sizeof(double)), 0) << nt;
    }
}

// Without a workspace the driver sorts in place with the serial core and
// the caller's ORDER.
TEST(M01cayn, SerialFallbackIsTheSerialSort) {
    for (const char* order : {"A", "d"}) {
        auto rv = random_reals(3000, 8, 50);
        for (std::size_t i = 0; i < rv.size(); i += 3) rv[i] = rv[i] == 0 ? -0.0 : rv[i];
        auto want = rv;
        const int m1 = 2, m2 = 2999, one = 1;
        m01cazn_(want.data(), &m1, &m2, order, 1);
        double local[1] = {123.0};
        const qv_logical no = 0;
        m01cayn_(rv.data(), &m1, &m2, order, local, &one, &no, 1);
        EXPECT_EQ(std::memcmp(rv.data(), want.data(), rv.size() * sizeof(double)), 0);
        EXPECT_EQ(local[0], 123.0) << "the local buffer is never touched";

        auto iv = random_ints(3000, 8);
        auto wanti = iv;
        m01cbzn_(wanti.data(), &m1, &m2, order, 1);
        int ilocal[1] = {0};
        m01cbyn_(iv.data(), &m1, &m2, order, ilocal, &one, &no, 1);
        EXPECT_EQ(iv, wanti);
    }
}

TEST(M01caxn, MergeIsStableAndLeavesTheRestAlone) {
    // Runs 2:4 and 5:7 of (9, 1, 3, 5, 2, 3, 8, 9): ties take the left run.
    std::vector<double> rv = {9, 1, 3, -0.0, 0.0, 3, 8, 9}, work(8, 77.0);
    rv[1] = -1;
    rv[2] = 0.0;
    rv[3] = 5;
    rv[4] = -0.0;
    const int first = 2, mid = 4, last = 7;
    m01caxn_(rv.data(), &first, &mid, &last, work.data());
    EXPECT_EQ(rv, (std::vector<double>{9, -1, 0.0, -0.0, 3, 5, 8, 9}));
    EXPECT_FALSE(std::signbit(rv[2])) << "the left run's zero first";
    EXPECT_TRUE(std::signbit(rv[3]));
    EXPECT_EQ(work[0], 77.0);
    EXPECT_EQ(work[7], 77.0);

    // Character merge on key column 2 with slots wider than the elements.
    std::string ch = "xa1yb1za2wb2";   // elements of 3: "xa1" "yb1" | "za2" "wb2"
    std::string slots(4 * 5, '#');
    const int f = 1, m = 2, l = 4, l1 = 2, l2 = 2, len = 3, slot = 5;
    m01ccxn_(ch.data(), &f, &m, &l, slots.data(), &l1, &l2, &len, &slot);
    EXPECT_EQ(ch, "xa1za2yb1wb2");
    EXPECT_EQ(slots.substr(0, 5), "xa1  ") << "slots are blank-padded copies";
}

// ---- character sorts -------------------------------------------------------

std::vector<std::string> split(const std::string& s, int len) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < s.size(); i += static_cast<std::size_t>(len)) v.push_back(s.substr(i, len));
    return v;
}

TEST(M01ccf, KeysAreColumnsL1ToL2AndElementsMoveWhole) {
    // Keys in columns 2:3, unique, so the arrangement is fixed; the other
    // columns travel with their element.
    const int len = 5, n = 2000;
    std::mt19937 g(4);
    std::vector<std::string> el;
    for (int i = 0; i < n; ++i) {
        std::string e(len, ' ');
        e[0] = static_cast<char>('a' + g() % 26);
        e[1] = static_cast<char>(0x80 + i / 64);   // bytes above 127 order as unsigned
        e[2] = static_cast<char>('0' + i % 64);
        e[3] = static_cast<char>('A' + g() % 26);
        e[4] = static_cast<char>('0' + g() % 10);
        el.push_back(e);
    }
    std::shuffle(el.begin(), el.end(), g);
    std::string flat;
    for (auto& e : el) flat += e;
    auto key_less = [](const std::string& a, const std::string& b) {
        return std::memcmp(a.data() + 1, b.data() + 1, 2) < 0;
    };
    for (const char* order : {"A", "r", "REVERSE"}) {
        for (int nt : {1, 2, 7}) {
            SCOPED_TRACE(std::string(order) + " threads " + std::to_string(nt));
            auto want = el;
            std::sort(want.begin() + 9, want.begin() + 1990, key_less);
            if (order[0] != 'A') std::reverse(want.begin() + 9, want.begin() + 1990);
            std::string got = flat;
            const int m1 = 10, m2 = 1990, l1 = 2, l2 = 3;
            int ifail = 0;
            with_threads(nt, [&] {
                m01ccf_(got.data(), &m1, &m2, &l1, &l2, order, &ifail, len, static_cast<int>(std::strlen(order)));
            });
            ASSERT_EQ(ifail, 0);
            EXPECT_EQ(split(got, len), want);
        }
    }
}

TEST(M01cczn, EqualKeysDifferingOutsideTheColumns) {
    // Keys in column 1 only: strings that differ elsewhere are equal keys and
    // the key column comes out in order whatever the rest holds.
    std::string ch = "b9a1b1a9c5a5";
    const int m1 = 1, m2 = 6, l1 = 1, l2 = 1;
    m01cczn_(ch.data(), &m1, &m2, &l1, &l2, "A", 2, 1);
    auto el = split(ch, 2);
    for (std::size_t i = 0; i < el.size(); ++i) EXPECT_EQ(el[i][0], "aaabbc"[i]);
    auto sorted_all = el;
    std::sort(sorted_all.begin(), sorted_all.end());
    EXPECT_EQ(sorted_all, (std::vector<std::string>{"a1", "a5", "a9", "b1", "b9", "c5"}));
}

// ---- checks and messages ---------------------------------------------------

struct Bad {
    int m1, m2, l1, l2, len;
    const char* order;
    int ifail;
    std::vector<std::string> message;
};

const std::vector<Bad> kNumericBad = {
    {1, 0, 0, 0, 0, "A", 1, {" ** On entry, M2 =                0.", " ** Constraint: M2 >= 1."}},
    {0, 0, 0, 0, 0, "x", 1, {" ** On entry, M2 =                0.", " ** Constraint: M2 >= 1."}},
    {0, 3, 0, 0, 0, "A", 1, {" ** On entry, M1 =                0.", " ** Constraint: M1 >= 1."}},
    {5, 3, 0, 0, 0, "A", 1,
     {" ** On entry, M1 =                5 and M2 =                3.", " ** Constraint: M1 <= M2."}},
    {1, 3, 0, 0, 0, "x", 2, {" ** On entry, ORDER has an illegal value: ORDER = 'x'."}},
    {2, 2, 0, 0, 0, " ", 2, {" ** On entry, ORDER has an illegal value: ORDER = '_'."}},
    {1, 3, 0, 0, 0, "R", 2, {" ** On entry, ORDER has an illegal value: ORDER = 'R'."}},
};

TEST(M01caf, BadArgumentsInOrderWithTheirMessages) {
    for (const Bad& b : kNumericBad) {
        SCOPED_TRACE(b.message[0]);
        std::vector<double> rv = {3, 2, 1, 0, -1};
        std::vector<int> iv = {3, 2, 1, 0, -1};
        int ifail = -1;
        std::string out = capture_stdout([&] { m01caf_(rv.data(), &b.m1, &b.m2, b.order, &ifail, 1); });
        EXPECT_EQ(ifail, b.ifail);
        EXPECT_EQ(lines(out), soft_exit(b.message, "M01CAF", b.ifail));
        EXPECT_EQ(rv, (std::vector<double>{3, 2, 1, 0, -1})) << "data untouched";
        ifail = -1;
        out = capture_stdout([&] { m01cbf_(iv.data(), &b.m1, &b.m2, b.order, &ifail, 1); });
        EXPECT_EQ(ifail, b.ifail);
        EXPECT_EQ(lines(out), soft_exit(b.message, "M01CBF", b.ifail));
        EXPECT_EQ(iv, (std::vector<int>{3, 2, 1, 0, -1}));
    }
}

TEST(M01ccf, BadArgumentsInOrderWithTheirMessages) {
    const std::vector<Bad> cases = {
        {1, 0, 1, 1, 4, "A", 1, {" ** On entry, M2 =                0.", " ** Constraint: M2 >= 1."}},
        {0, 2, 1, 1, 4, "A", 1, {" ** On entry, M1 =                0.", " ** Constraint: M1 >= 1."}},
        {3, 2, 1, 1, 4, "A", 1,
         {" ** On entry, M1 =                3 and M2 =                2.", " ** Constraint: M1 <= M2."}},
        {1, 2, 1, 0, 4, "A", 1, {" ** On entry, L2 =                0.", " ** Constraint: L2 >= 1."}},
        {1, 2, 0, 2, 4, "A", 1, {" ** On entry, L1 =                0.", " ** Constraint: L1 >= 1."}},
        {1, 2, 3, 2, 4, "A", 1,
         {" ** On entry, L1 =                3 and L2 =                2.", " ** Constraint: L1 <= L2."}},
        {1, 2, 1, 5, 4, "A", 1,
         {" ** On entry, L2 =                5 and LEN(CH(1)) =                4.",
          " ** Constraint: L2 <= LEN(CH(1))."}},
        {1, 2, 1, 5, 256, "D", 2, {" ** On entry, ORDER has an illegal value: ORDER = 'D'."}},
        {1, 2, 1, 300, 256, "A", 1,
         {" ** On entry, L2 =              300 and LEN(CH(1)) =              256.",
          " ** Constraint: L2 <= LEN(CH(1))."}},
        {1, 2, 1, 5, 256, "A", 3,
         {" ** On entry, LEN(CH(1)) =              256.", " ** Constraint: LEN(CH(1)) <= 255."}},
        {1, 1, 1, 5, 256, "a", 3,
         {" ** On entry, LEN(CH(1)) =              256.", " ** Constraint: LEN(CH(1)) <= 255."}},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.message[0]);
        std::string ch(2 * static_cast<std::size_t>(b.len), 'z');
        ch[0] = 'b';
        const std::string before = ch;
        int ifail = -1;
        std::string out =
            capture_stdout([&] { m01ccf_(ch.data(), &b.m1, &b.m2, &b.l1, &b.l2, b.order, &ifail, b.len, 1); });
        EXPECT_EQ(ifail, b.ifail);
        EXPECT_EQ(lines(out), soft_exit(b.message, "M01CCF", b.ifail));
        EXPECT_EQ(ch, before);
    }
    // 255 characters are allowed.
    std::string ch(2 * 255, 'z');
    ch[0] = 'b';
    ch[255] = 'a';
    const int m1 = 1, m2 = 2, l1 = 1, l2 = 255;
    int ifail = -1;
    m01ccf_(ch.data(), &m1, &m2, &l1, &l2, "A", &ifail, 255, 1);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(ch[0], 'a');
    EXPECT_EQ(ch[255], 'b');
}

TEST(M01cafn, EnginesReturnTheirErrorNumberAndRecord) {
    std::vector<double> rv = {2, 1};
    char eb[200];
    int ierr = -7;
    const int m1 = 1, m2 = 2;
    EXPECT_EQ(m01cafn_(rv.data(), &m1, &m2, "ASCENDING", eb, &ierr, 9, 200), 0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(eb[0], '\0');
    EXPECT_EQ(rv, (std::vector<double>{1, 2}));
    EXPECT_EQ(m01cafn_(rv.data(), &m1, &m2, "Q", eb, &ierr, 1, 200), 2);
    EXPECT_EQ(ierr, 2);
    std::string rec(eb);
    EXPECT_EQ(rec.substr(0, 19), "     2 99996     1 ");
    EXPECT_EQ(rec[19], 'Q');
}

TEST(M01caf, HardFailureStops) {
    auto call = [] {
        dup2(2, 1);
        std::vector<double> rv(3, 0.0);
        const int m1 = 4, m2 = 3;
        int ifail = 0;
        m01caf_(rv.data(), &m1, &m2, "A", &ifail, 1);
    };
    EXPECT_EXIT(call(), ::testing::ExitedWithCode(0),
                "M1 = {16}4 and M2 = {16}3\\.\n \\*\\* Constraint: M1 <= M2\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine M01CAF: IFAIL =     1\n"
                " \\*\\* QEV hard failure - execution terminated");
}

TEST(M01caf, TraceBlocksShowTheArguments) {
    std::vector<double> rv = {2, 1, 3};
    const int m1 = 1, m2 = 3;
    int ifail = 0;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = capture_stdout([&] { m01caf_(rv.data(), &m1, &m2, "Descending", &ifail, 10); });
    }
    EXPECT_EQ(rv, (std::vector<double>{3, 2, 1}));
    EXPECT_NE(out.find("M01CAFT"), std::string::npos);
    EXPECT_NE(out.find(qv::testing::trace_line("ORDER", "\"D\"")), std::string::npos) << out;
}

}  // namespace
