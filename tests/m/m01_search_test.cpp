// Binary search and the permutation utilities: the Part's small cases,
// random searches against std::lower_bound, the validation pass, inputs
// that are not permutations (and IPERM as it came), and the messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/m01.h"

namespace {

using qv::testing::capture_stdout;
using qv::testing::lines;
using qv::testing::soft_exit;

const qv_logical kYes = 1, kNo = 0;

TEST(M01naf, SmallCasesOfThePart) {
    const std::vector<double> rv = {1, 2, 2, 2, 3};
    const int m1 = 1, m2 = 5;
    struct Case {
        double item;
        int want;
    } const cases[] = {{2, 2}, {2.5, 4}, {9, 5}, {0.5, 0}, {1, 1}, {3, 5}};
    for (const Case& c : cases) {
        int ifail = 0;
        EXPECT_EQ(m01naf_(&kYes, rv.data(), &m1, &m2, &c.item, &ifail), c.want) << c.item;
        EXPECT_EQ(ifail, 0);
    }
    // A stretch from 3: below element 3 is 0, not 2.
    const int m3 = 3;
    const double low = 1.5;
    int ifail = 0;
    EXPECT_EQ(m01naf_(&kYes, rv.data(), &m3, &m2, &low, &ifail), 0);
    // One element.
    const double two = 2, one = 1;
    EXPECT_EQ(m01naf_(&kNo, rv.data(), &m3, &m3, &two, &ifail), 3);
    EXPECT_EQ(m01naf_(&kNo, rv.data(), &m3, &m3, &one, &ifail), 0);
}

TEST(M01nbf, RandomSearchesAgainstTheModel) {
    std::mt19937 g(2);
    for (int n : {1, 2, 7, 100, 1001}) {
        std::vector<int> iv(static_cast<std::size_t>(n));
        for (int& x : iv) x = static_cast<int>(g() % 50) - 25;
        std::sort(iv.begin(), iv.end());
        std::vector<double> rv(iv.begin(), iv.end());
        const int m1 = 1;
        for (int item = -30; item <= 30; ++item) {
            // First equal element, else the last one below, else 0.
            const auto lb = std::lower_bound(iv.begin(), iv.end(), item);
            const int want = lb != iv.end() && *lb == item ? static_cast<int>(lb - iv.begin()) + 1
                                                           : static_cast<int>(lb - iv.begin());
            int ifail = 0;
            ASSERT_EQ(m01nbf_(&kYes, iv.data(), &m1, &n, &item, &ifail), want);
            const double x = item;
            ASSERT_EQ(m01naf_(&kNo, rv.data(), &m1, &n, &x, &ifail), want);
        }
    }
}

TEST(M01ncf, StringsOfDifferentLengthsCompareBlankPadded) {
    const std::string ch = "AA  AB  AB CB   ";   // "AA  " "AB  " "AB C" "B   "
    const int m1 = 1, m2 = 4;
    int ifail = 0;
    EXPECT_EQ(m01ncf_(&kYes, ch.data(), &m1, &m2, "AB", &ifail, 4, 2), 2) << "AB equals AB and two blanks";
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(m01ncf_(&kYes, ch.data(), &m1, &m2, "AB B", &ifail, 4, 4), 2) << "below AB, blank, C";
    EXPECT_EQ(m01ncf_(&kYes, ch.data(), &m1, &m2, "AB C  ", &ifail, 4, 6), 3);
    EXPECT_EQ(m01ncf_(&kYes, ch.data(), &m1, &m2, "A", &ifail, 4, 1), 0);
    EXPECT_EQ(m01ncf_(&kYes, ch.data(), &m1, &m2, "\xe9", &ifail, 4, 1), 4) << "bytes above 127 sort last";
    // 256 characters: refused under VALID, searched without it.
    const std::string wide(2 * 256, 'k');
    EXPECT_EQ(m01ncf_(&kNo, wide.data(), &m1, &m1, "l", &ifail, 256, 1), 1);
    EXPECT_EQ(ifail, 0);
}

TEST(M01naf, ValidationFailuresAndMessages) {
    struct Case {
        std::function<int(int*)> call;
        const char* name;
        int ifail;
        std::vector<std::string> message;
    };
    static const std::vector<double> rv = {1, 3, 2};
    static const std::vector<int> iv = {1, 5, 5, 4};
    static const std::string ch = "ab" "ab" "aa";
    static const std::string wide(2 * 256, 'k');
    auto naf = [](int m1, int m2) {
        return [=](int* f) {
            const double x = 2;
            return m01naf_(&kYes, rv.data(), &m1, &m2, &x, f);
        };
    };
    const std::vector<Case> cases = {
        {naf(1, 3), "M01NAF", 2,
         {" ** On entry, RV must be sorted in ascending order:", " ** RV element                2 > element                3."}},
        {naf(0, -4), "M01NAF", 3, {" ** On entry, M1 =                0.", " ** Constraint: M1 >= 1."}},
        {naf(3, 2), "M01NAF", 4, {" ** On entry, M1 =                3, M2 =                2.", " ** Constraint: M1 <= M2."}},
        {[](int* f) {
             const int m1 = 1, m2 = 4, x = 4;
             return m01nbf_(&kYes, iv.data(), &m1, &m2, &x, f);
         },
         "M01NBF", 2,
         {" ** On entry, IV must be sorted in ascending order:", " ** IV element                3 > element                4."}},
        {[](int* f) {
             const int m1 = 1, m2 = 3;
             return m01ncf_(&kYes, ch.data(), &m1, &m2, "ab", f, 2, 2);
         },
         "M01NCF", 2,
         {" ** On entry, CH must be sorted in ascending order:", " ** CH element                2 > element                3."}},
        {[](int* f) {
             const int m1 = 2, m2 = 1;
             return m01ncf_(&kYes, ch.data(), &m1, &m2, "ab", f, 2, 2);
         },
         "M01NCF", 4, {" ** On entry, M1 =                2, M2 =                1.", " ** Constraint: M2 >= M1."}},
        {[](int* f) {
             const int m1 = 1, m2 = 2;
             return m01ncf_(&kYes, wide.data(), &m1, &m2, "ab", f, 256, 2);
         },
         "M01NCF", 5,
         {" ** On entry, the length of each element of CH must be at most 255:",
          " ** maximum string length =              256."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.back());
        int ifail = -1, value = -7;
        const std::string out = capture_stdout([&] { value = c.call(&ifail); });
        EXPECT_EQ(value, 0);
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(lines(out), soft_exit(c.message, c.name, c.ifail));
    }
    // Without VALID the unordered stretch is searched all the same.
    const int m1 = 1, m2 = 3;
    const double x = 2;
    int ifail = -1;
    const int got = m01naf_(&kNo, rv.data(), &m1, &m2, &x, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_TRUE(got >= 0 && got <= 3);
}

TEST(M01naf, TraceLogsTheValueFirst) {
    const std::vector<double> rv = {1, 2};
    const int m1 = 1, m2 = 2;
    const double x = 2;
    int ifail = 0;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = capture_stdout([&] { m01naf_(&kYes, rv.data(), &m1, &m2, &x, &ifail); });
    }
    const auto ls = lines(out);
    const auto exit_block = std::find_if(ls.begin(), ls.end(), [](const std::string& l) {
        return l.find("Arguments on exit") != std::string::npos;
    });
    ASSERT_NE(exit_block, ls.end());
    EXPECT_EQ(*(exit_block + 2), qv::testing::trace_line("M01NAFT", qv::testing::trace_int(2)));
}

// ---- permutations ------------------------------------------------------------------

TEST(M01zaf, InverseCyclesAndCheckOfThePart) {
    struct Case {
        std::vector<int> iperm;
        int m1;
        std::vector<int> inverse, cycles;
    } const cases[] = {
        {{2, 3, 1}, 1, {3, 1, 2}, {-1, 2, 3}},
        {{3, 1, 2, 4}, 1, {2, 3, 1, 4}, {-1, 3, 2, -4}},
        {{0, 0, 0, 0, 6, 7, 5}, 5, {0, 0, 0, 0, 7, 5, 6}, {-8, -8, -8, -8, -5, 6, 7}},
        {{1, 2, 3, 4}, 1, {1, 2, 3, 4}, {-1, -2, -3, -4}},
    };
    for (const Case& c : cases) {
        const int m2 = static_cast<int>(c.iperm.size());
        auto p = c.iperm;
        int ifail = 0;
        m01zaf_(p.data(), &c.m1, &m2, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(p, c.inverse);
        p = c.iperm;
        m01zbf_(p.data(), &c.m1, &m2, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(p, c.iperm);
        std::vector<int> cyc(c.iperm.size(), -8);
        m01zcf_(p.data(), &c.m1, &m2, cyc.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(cyc, c.cycles);
        EXPECT_EQ(p, c.iperm);
    }
    // Random permutations: the inverse composes to the identity.
    std::mt19937 g(9);
    std::vector<int> p(5000);
    std::iota(p.begin(), p.end(), 1);
    std::shuffle(p.begin(), p.end(), g);
    auto q = p;
    const int m1 = 1, m2 = 5000;
    int ifail = 0;
    m01zaf_(q.data(), &m1, &m2, &ifail);
    for (int i = 0; i < m2; ++i) ASSERT_EQ(q[p[i] - 1], i + 1);
    // One element: accepted whatever it holds.
    std::vector<int> one = {0, 0, 0, 9};
    const int four = 4;
    std::vector<int> cyc(4, 0);
    m01zaf_(one.data(), &four, &four, &ifail);
    EXPECT_EQ(ifail, 0);
    m01zcf_(one.data(), &four, &four, cyc.data(), &ifail);
    EXPECT_EQ(cyc[3], -4);
    EXPECT_EQ(one[3], 9);
}

// Inputs that are not permutations: every routine reports the Part's error
// and value, and IPERM leaves as it came (the inversion too).
TEST(M01zaf, NotAPermutationLeavesIpermAsItCame) {
    struct Case {
        std::vector<int> iperm;
        int ifail;
        std::vector<std::string> message;
    } const cases[] = {
        {{2, 2, 1}, 3,
         {" ** IPERM(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IPERM contains a repeated value:               2."}},
        {{2, 3, 3}, 3,
         {" ** IPERM(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IPERM contains a repeated value:               3."}},
        {{3, 2, 2}, 3,
         {" ** IPERM(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IPERM contains a repeated value:               2."}},
        {{1, 5, 2}, 2,
         {" ** IPERM(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IPERM(I) contains an out-of-range value:", " ** I =                2, IPERM(I) =                5."}},
        // A negative entry after the first bad one stays negative.
        {{2, 1, 0, -2}, 2,
         {" ** IPERM(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IPERM(I) contains an out-of-range value:", " ** I =                3, IPERM(I) =                0."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.back());
        const int m1 = 1, m2 = static_cast<int>(c.iperm.size());
        for (const char* name : {"M01ZAF", "M01ZBF", "M01ZCF"}) {
            auto p = c.iperm;
            std::vector<int> cyc(c.iperm.size(), -8);
            int ifail = -1;
            const std::string out = capture_stdout([&] {
                if (name[4] == 'A') m01zaf_(p.data(), &m1, &m2, &ifail);
                else if (name[4] == 'B') m01zbf_(p.data(), &m1, &m2, &ifail);
                else m01zcf_(p.data(), &m1, &m2, cyc.data(), &ifail);
            });
            EXPECT_EQ(ifail, c.ifail) << name;
            EXPECT_EQ(lines(out), soft_exit(c.message, name, c.ifail));
            EXPECT_EQ(p, c.iperm) << name;
            if (c.ifail == 2) {
                EXPECT_EQ(cyc, std::vector<int>(c.iperm.size(), -8)) << "ICYCL untouched";
            }
        }
    }
    // The stretch checks.
    std::vector<int> p = {1, 2};
    struct Bad {
        int m1, m2;
        std::vector<std::string> message;
    } const bad[] = {
        {0, 0, {" ** On entry, M2 =                0.", " ** Constraint: M2 >= 1."}},
        {0, 2, {" ** On entry, M1 =                0.", " ** Constraint: M1 >= 1."}},
        {2, 1, {" ** On entry, M1 =                2 and M2 =                1.", " ** Constraint: M1 <= M2."}},
    };
    for (const Bad& b : bad) {
        int ifail = -1;
        const std::string out = capture_stdout([&] { m01zbf_(p.data(), &b.m1, &b.m2, &ifail); });
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(lines(out), soft_exit(b.message, "M01ZBF", 1));
    }
}

TEST(M01zafn, ReturnsItsErrorNumber) {
    std::vector<int> p = {2, 2};
    const int m1 = 1, m2 = 2;
    char eb[200];
    int ierr = 0;
    EXPECT_EQ(m01zafn_(p.data(), &m1, &m2, eb, &ierr, 200), 3);
    EXPECT_EQ(ierr, 3);
}

}  // namespace
