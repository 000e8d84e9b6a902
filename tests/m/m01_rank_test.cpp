// Rankings of vectors, of matrix rows and columns and under a caller's
// comparison, and rearranging by ranks: results against the ranking rule,
// stability of ties in both directions, the caller-comparison call counts,
// rank vectors that are not permutations, and the messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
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

// The ranking rule: IRANK(i) = M1 + #{k : key(k) before key(i)} + #{k < i : key(k) = key(i)}.
template <class Less>
std::vector<int> rule(int m1, int m2, int size, Less less, bool descending) {
    std::vector<int> r(static_cast<std::size_t>(size), -5);
    for (int i = m1; i <= m2; ++i) {
        int rank = m1;
        for (int k = m1; k <= m2; ++k) {
            const bool before = descending ? less(i, k) : less(k, i);
            const bool equal = !less(i, k) && !less(k, i);
            rank += before || (equal && k < i);
        }
        r[i - 1] = rank;
    }
    return r;
}

TEST(M01daf, RanksFollowTheRuleWithTiesInInputOrder) {
    std::mt19937 g(12);
    for (int n : {2, 3, 9, 10, 11, 25, 100, 1000, 2500}) {
        for (unsigned distinct : {2u, 7u, 1000000u}) {
            for (int m1 : {1, 4}) {
                if (m1 >= n) continue;
                SCOPED_TRACE("n " + std::to_string(n) + " distinct " + std::to_string(distinct));
                std::vector<double> rv(static_cast<std::size_t>(n));
                std::vector<int> iv(static_cast<std::size_t>(n));
                for (int i = 0; i < n; ++i) iv[i] = static_cast<int>(g() % distinct) - 3, rv[i] = iv[i] * 0.5;
                for (const char* order : {"A", "d", "Ascending", "DESCENDING"}) {
                    const bool desc = order[0] == 'd' || order[0] == 'D';
                    const auto want =
                        rule(m1, n, n, [&](int a, int b) { return rv[a - 1] < rv[b - 1]; }, desc);
                    std::vector<int> got(static_cast<std::size_t>(n), -5), goti(static_cast<std::size_t>(n), -5);
                    int ifail = 0;
                    const int len = static_cast<int>(std::strlen(order));
                    m01daf_(rv.data(), &m1, &n, order, got.data(), &ifail, len);
                    ASSERT_EQ(ifail, 0);
                    EXPECT_EQ(got, want) << order;
                    m01dbf_(iv.data(), &m1, &n, order, goti.data(), &ifail, len);
                    EXPECT_EQ(goti, want) << order;
                }
            }
        }
    }
}

// Long vectors (ranked through sorted pairs) against an index stable sort,
// and against the row ranking of the same values as a one-column matrix
// (ranked by the run merge): the ranks are the same.
TEST(M01daf, LongVectorsAgainstTheModelAndTheRunMerge) {
    std::mt19937 g(77);
    const int n = 30000, m1 = 3;
    std::vector<double> rv(n);
    std::vector<int> iv(n);
    for (int i = 0; i < n; ++i) iv[i] = static_cast<int>(g() % 500) - 250, rv[i] = iv[i] == 0 && i % 2 ? -0.0 : iv[i];
    for (const char* order : {"A", "D"}) {
        const bool desc = order[0] == 'D';
        std::vector<int> idx(n - m1 + 1), want(n, -5);
        std::iota(idx.begin(), idx.end(), m1);
        std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
            return desc ? rv[a - 1] > rv[b - 1] : rv[a - 1] < rv[b - 1];
        });
        for (std::size_t k = 0; k < idx.size(); ++k) want[idx[k] - 1] = m1 + static_cast<int>(k);
        std::vector<int> got(n, -5), goti(n, -5), rows(n, -5);
        int ifail = 0;
        m01daf_(rv.data(), &m1, &n, order, got.data(), &ifail, 1);
        EXPECT_EQ(got, want);
        m01dbf_(iv.data(), &m1, &n, order, goti.data(), &ifail, 1);
        EXPECT_EQ(goti, want);
        const int one = 1;
        m01def_(rv.data(), &n, &m1, &n, &one, &one, order, rows.data(), &ifail, 1);
        EXPECT_EQ(rows, want);
        EXPECT_EQ(ifail, 0);
    }
    // A NaN sends a long vector to the run merge: still a permutation.
    rv[100] = std::nan("");
    std::vector<int> got(n, -5);
    int ifail = 0;
    m01daf_(rv.data(), &m1, &n, "A", got.data(), &ifail, 1);
    std::vector<int> s(got.begin() + (m1 - 1), got.end());
    std::sort(s.begin(), s.end());
    for (std::size_t k = 0; k < s.size(); ++k) ASSERT_EQ(s[k], m1 + static_cast<int>(k));
}

TEST(M01daf, SmallCasesOfThePart) {
    struct Case {
        std::vector<double> rv;
        int m1;
        const char* order;
        std::vector<int> want;
    } const cases[] = {
        {{9, 9, 2, 1, 3}, 3, "A", {-5, -5, 4, 3, 5}},
        {{1, 2, 1, 2}, 1, "A", {1, 3, 2, 4}},
        {{1, 2, 1, 2}, 1, "D", {3, 1, 4, 2}},
        {{7, 7, 7}, 1, "D", {1, 2, 3}},
        {{-0.0, 0.0, -0.0}, 1, "A", {1, 2, 3}},
        {{5}, 1, "D", {1}},
    };
    for (const Case& c : cases) {
        std::vector<int> got(c.rv.size(), -5);
        const int m2 = static_cast<int>(c.rv.size());
        int ifail = 0;
        m01daf_(c.rv.data(), &c.m1, &m2, c.order, got.data(), &ifail, 1);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(got, c.want);
    }
    // Long monotone inputs form one run each (appending or prepending).
    std::vector<double> up(5000), down(5000);
    std::iota(up.begin(), up.end(), 0.0);
    std::iota(down.rbegin(), down.rend(), 0.0);
    std::vector<int> r(5000), want(5000);
    const int m1 = 1, m2 = 5000;
    int ifail = 0;
    m01daf_(up.data(), &m1, &m2, "A", r.data(), &ifail, 1);
    std::iota(want.begin(), want.end(), 1);
    EXPECT_EQ(r, want);
    m01daf_(down.data(), &m1, &m2, "A", r.data(), &ifail, 1);
    std::reverse(want.begin(), want.end());
    EXPECT_EQ(r, want);
}

TEST(M01daf, NaNsStillGiveAPermutation) {
    std::mt19937 g(3);
    std::vector<double> rv(777);
    for (double& x : rv) x = g() % 5 == 0 ? std::nan("") : double(g() % 100);
    for (const char* order : {"A", "D"}) {
        std::vector<int> r(rv.size());
        const int m1 = 1, m2 = static_cast<int>(rv.size());
        int ifail = 0;
        m01daf_(rv.data(), &m1, &m2, order, r.data(), &ifail, 1);
        EXPECT_EQ(ifail, 0);
        std::sort(r.begin(), r.end());
        for (int i = 0; i < m2; ++i) ASSERT_EQ(r[i], i + 1);
    }
}

TEST(M01dcf, CharacterKeysAsUnsignedBytes) {
    std::mt19937 g(8);
    const int len = 4, n = 600;
    std::string ch(static_cast<std::size_t>(len * n), ' ');
    for (char& c : ch) c = static_cast<char>("aZ\x80\xff b"[g() % 6]);
    auto key = [&](int i, int l1, int l2) { return ch.substr((i - 1) * len + l1 - 1, l2 - l1 + 1); };
    auto ukey_less = [&](int l1, int l2) {
        return [&, l1, l2](int a, int b) {
            return std::memcmp(key(a, l1, l2).data(), key(b, l1, l2).data(), static_cast<std::size_t>(l2 - l1 + 1)) < 0;
        };
    };
    for (auto [l1, l2] : {std::pair{1, 4}, std::pair{2, 3}, std::pair{3, 3}}) {
        for (const char* order : {"A", "R", "r"}) {
            const auto want = rule(5, n, n, ukey_less(l1, l2), order[0] != 'A');
            std::vector<int> got(n, -5);
            const int m1 = 5;
            int ifail = 0;
            m01dcf_(ch.data(), &m1, &n, &l1, &l2, order, got.data(), &ifail, len, 1);
            ASSERT_EQ(ifail, 0);
            EXPECT_EQ(got, want) << l1 << ":" << l2 << " " << order;
        }
    }
}

// ---- matrices ------------------------------------------------------------------

TEST(M01def, RowsAndColumnsLexicographically) {
    // Rows (1, 2), (1, 1), (0, 5).
    const std::vector<double> rm = {1, 1, 0, 2, 1, 5};
    const int ldm = 3, m1 = 1, m2 = 3, n1 = 1, n2 = 2;
    std::vector<int> r(3);
    int ifail = 0;
    m01def_(rm.data(), &ldm, &m1, &m2, &n1, &n2, "A", r.data(), &ifail, 1);
    EXPECT_EQ(r, (std::vector<int>{3, 2, 1}));
    m01def_(rm.data(), &ldm, &m1, &m2, &n1, &n2, "D", r.data(), &ifail, 1);
    EXPECT_EQ(r, (std::vector<int>{1, 2, 3}));

    std::mt19937 g(21);
    const int ld = 9, rows = 8, cols = 40;
    std::vector<int> im(static_cast<std::size_t>(ld * cols));
    for (int& x : im) x = static_cast<int>(g() % 3);
    std::vector<double> dm(im.begin(), im.end());
    auto at = [&](int i, int j) { return im[(i - 1) + (j - 1) * ld]; };
    for (const char* order : {"A", "D"}) {
        const bool desc = order[0] == 'D';
        // Rows 2:8 by columns 3:39.
        const int r1 = 2, r2 = rows, c1 = 3, c2 = cols - 1;
        auto row_less = [&](int a, int b) {
            for (int j = c1; j <= c2; ++j)
                if (at(a, j) != at(b, j)) return at(a, j) < at(b, j);
            return false;
        };
        std::vector<int> got(rows, -5), want = rule(r1, r2, rows, row_less, desc);
        m01def_(dm.data(), &ld, &r1, &r2, &c1, &c2, order, got.data(), &ifail, 1);
        EXPECT_EQ(got, want);
        std::fill(got.begin(), got.end(), -5);
        m01dff_(im.data(), &ld, &r1, &r2, &c1, &c2, order, got.data(), &ifail, 1);
        EXPECT_EQ(got, want);
        // Columns 3:39 by rows 2:3: row 1 takes no part.
        const int s1 = 2, s2 = 3;
        auto col_less = [&](int a, int b) {
            for (int i = s1; i <= s2; ++i)
                if (at(i, a) != at(i, b)) return at(i, a) < at(i, b);
            return false;
        };
        std::vector<int> gotc(cols, -5), wantc = rule(c1, c2, cols, col_less, desc);
        m01djf_(dm.data(), &ld, &s1, &s2, &c1, &c2, order, gotc.data(), &ifail, 1);
        EXPECT_EQ(gotc, wantc);
        std::fill(gotc.begin(), gotc.end(), -5);
        m01dkf_(im.data(), &ld, &s1, &s2, &c1, &c2, order, gotc.data(), &ifail, 1);
        EXPECT_EQ(gotc, wantc);
        EXPECT_EQ(ifail, 0);
    }
    // One item: its own index, the matrix unread.
    const int one = 2;
    std::vector<int> got(4, -5);
    m01dkf_(im.data(), &ld, &m1, &m2, &one, &one, "A", got.data(), &ifail, 1);
    EXPECT_EQ(got[1], 2);
}

// The trace layers of the matrix rankings take SORDER first and log it; the
// tags carry the names of the leading arguments.
TEST(M01def, TraceBlocksOfTheRankings) {
    const std::vector<double> rm = {2, 1};
    const int ldm = 2, m1 = 1, m2 = 2, n1 = 1;
    std::vector<int> r(2);
    int ifail = 0;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = capture_stdout([&] {
            m01def_(rm.data(), &ldm, &m1, &m2, &n1, &n1, "A", r.data(), &ifail, 1);
            m01daf_(rm.data(), &m1, &m2, "D", r.data(), &ifail, 1);
        });
    }
    const auto ls = lines(out);
    auto after = [&](const std::string& tag, int skip) {
        const auto it = std::find(ls.begin(), ls.end(), "    " + tag);
        return it == ls.end() || it + skip >= ls.end() ? std::string() : *(it + skip);
    };
    EXPECT_EQ(after("M01DEFTSORDERRMLDMM1M2N1N2", 3), qv::testing::trace_line("SORDER", qv::testing::trace_int(1)));
    EXPECT_EQ(after("M01DAFTRVM1M2", 3).substr(0, 9), "    RV(1)");
    EXPECT_NE(out.find(qv::testing::trace_line("ORDER", "\"D\"")), std::string::npos);
    EXPECT_NE(out.find("    IRANK(2)"), std::string::npos);
}

// ---- caller comparison -----------------------------------------------------------

std::vector<double> g_values;
long long g_calls;
qv_logical greater(const int* i, const int* j) {
    ++g_calls;
    return g_values[*i - 1] > g_values[*j - 1];
}
qv_logical never(const int*, const int*) {
    ++g_calls;
    return 0;
}
qv_logical by_index_reversed(const int* i, const int* j) {
    ++g_calls;
    return *i < *j;
}

TEST(M01dzf, RanksAndExactCallCounts) {
    struct Case {
        std::vector<double> v;
        qv_m01_compar compar;
        std::vector<int> want;
        long long calls;
        const char* note;
    };
    std::vector<double> merge_case;
    for (int i = 11; i <= 20; ++i) merge_case.push_back(i);
    for (int i = 1; i <= 10; ++i) merge_case.push_back(i);
    std::vector<int> merge_want;
    for (int i = 11; i <= 20; ++i) merge_want.push_back(i);
    for (int i = 1; i <= 10; ++i) merge_want.push_back(i);
    const Case cases[] = {
        {{3, 1, 2}, greater, {3, 1, 2}, 5, "prepend, then an insertion walk"},
        {{0, 1, 2, 1}, greater, {1, 3, 4, 2}, 5, "the walk stops at an equal item"},
        {{3, 1, 2, 1, 1}, greater, {5, 1, 4, 3, 2}, 11, "later equal items first"},
        {std::vector<double>(30, 0.0), never, [] {
             std::vector<int> w(30);
             std::iota(w.begin(), w.end(), 1);
             return w;
         }(), 29, "never true: all appended"},
        {std::vector<double>(30, 0.0), by_index_reversed, [] {
             std::vector<int> w(30);
             std::iota(w.rbegin(), w.rend(), 1);
             return w;
         }(), 58, "all prepended"},
        {merge_case, greater, merge_want, 31, "two runs, one merge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        g_values = c.v;
        g_calls = 0;
        const int m1 = 1, m2 = static_cast<int>(c.v.size());
        std::vector<int> r(c.v.size(), -5);
        int ifail = 0;
        m01dzf_(c.compar, &m1, &m2, r.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(r, c.want);
        if (c.calls) {
            EXPECT_EQ(g_calls, c.calls);
        }
    }
    // One item: no call.
    g_calls = 0;
    std::vector<int> r(7, -5);
    const int seven = 7;
    int ifail = 0;
    m01dzf_(greater, &seven, &seven, r.data(), &ifail);
    EXPECT_EQ(r[6], 7);
    EXPECT_EQ(g_calls, 0);
}

TEST(M01dzf, LargeRankingsAreConsistentWithTheComparison) {
    std::mt19937 g(5);
    g_values.assign(3000, 0.0);
    for (double& x : g_values) x = g() % 50;
    const int m1 = 1, m2 = 3000;
    std::vector<int> r(3000);
    int ifail = 0;
    g_calls = 0;
    m01dzf_(greater, &m1, &m2, r.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    std::vector<int> pos(3001);
    for (int i = 1; i <= m2; ++i) pos[r[i - 1]] = i;
    for (int k = 1; k < m2; ++k) ASSERT_LE(g_values[pos[k] - 1], g_values[pos[k + 1] - 1]);
    EXPECT_LT(g_calls, 3000LL * 14);
}

// A comparison that is not a strict weak order must not lead the walk out
// of its run: the result is still a permutation.
qv_logical always(const int*, const int*) { return 1; }
qv_logical coin(const int* i, const int* j) { return ((*i * 7919) ^ (*j * 104729)) % 3 == 0; }

TEST(M01dzf, InconsistentComparisonsStillGiveAPermutation) {
    for (qv_m01_compar c : {always, coin}) {
        const int m1 = 3, m2 = 500;
        std::vector<int> r(500, -5);
        int ifail = 0;
        m01dzf_(c, &m1, &m2, r.data(), &ifail);
        EXPECT_EQ(ifail, 0);
        std::vector<int> s(r.begin() + 2, r.end());
        std::sort(s.begin(), s.end());
        for (int i = 0; i < static_cast<int>(s.size()); ++i) ASSERT_EQ(s[i], i + 3);
    }
}

// ---- rearranging -------------------------------------------------------------------

TEST(M01eaf, RearrangesEveryElementTypeAndKeepsIrank) {
    std::vector<int> irank = {2, 3, 1, 4};
    const std::vector<int> keep = irank;
    const int m1 = 1, m2 = 4;
    int ifail = 0;
    std::vector<double> rv = {10, 20, 30, 40};
    m01eaf_(rv.data(), &m1, &m2, irank.data(), &ifail);
    EXPECT_EQ(rv, (std::vector<double>{30, 10, 20, 40}));
    std::vector<int> iv = {1, 2, 3, 4};
    m01ebf_(iv.data(), &m1, &m2, irank.data(), &ifail);
    EXPECT_EQ(iv, (std::vector<int>{3, 1, 2, 4}));
    std::vector<qv_complex> cv = {{1, -1}, {2, -2}, {3, -3}, {4, -4}};
    m01edf_(cv.data(), &m1, &m2, irank.data(), &ifail);
    EXPECT_EQ(cv, (std::vector<qv_complex>{{3, -3}, {1, -1}, {2, -2}, {4, -4}}));
    std::string ch = "aa1bb2cc3dd4";
    m01ecf_(ch.data(), &m1, &m2, irank.data(), &ifail, 3);
    EXPECT_EQ(ch, "cc3aa1bb2dd4");
    EXPECT_EQ(irank, keep);
    EXPECT_EQ(ifail, 0);
}

TEST(M01eaf, RankThenRearrangeSortsStably) {
    std::mt19937 g(31);
    const int n = 4000, m1 = 7, m2 = 3990;
    std::vector<double> rv(n);
    for (double& x : rv) x = g() % 40;
    std::vector<int> tag(n);
    std::iota(tag.begin(), tag.end(), 0);
    std::vector<int> irank(n, -5);
    int ifail = 0;
    m01daf_(rv.data(), &m1, &m2, "A", irank.data(), &ifail, 1);
    const std::vector<int> keep = irank;
    m01eaf_(rv.data(), &m1, &m2, irank.data(), &ifail);
    m01ebf_(tag.data(), &m1, &m2, irank.data(), &ifail);
    EXPECT_EQ(irank, keep);
    for (int i = m1; i < m2; ++i) {
        ASSERT_LE(rv[i - 1], rv[i]);
        if (rv[i - 1] == rv[i]) {
            ASSERT_LT(tag[i - 1], tag[i]) << "equal values keep their input order";
        }
    }
    EXPECT_EQ(tag[0], 0);
    EXPECT_EQ(tag[n - 1], n - 1);
}

// Rank vectors that are not permutations: the error the cycles define, and
// both the vector and IRANK as they came.
TEST(M01eaf, NotAPermutationLeavesEverythingAsItCame) {
    struct Case {
        std::vector<int> irank;
        int ifail;
        std::vector<std::string> message;
    } const cases[] = {
        {{3, 1, 5},
         2,
         {" ** IRANK(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IRANK(I) contains an out-of-range value:", " ** I =                3, IRANK(I) =                5."}},
        {{2, 1, 4, 4},
         3,
         {" ** IRANK(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IRANK contains a repeated value:               4."}},
        {{1, 3, 1},
         3,
         {" ** IRANK(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IRANK contains a repeated value:               1."}},
        {{2, 3, 4, 2, 5},
         3,
         {" ** IRANK(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IRANK contains a repeated value:               2."}},
        // A negative entry after the first bad one stays negative.
        {{5, -1},
         2,
         {" ** IRANK(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IRANK(I) contains an out-of-range value:", " ** I =                1, IRANK(I) =                5."}},
        {{-2, 1},
         2,
         {" ** IRANK(M1:M2) does not contain a permutation of the integers M1 to M2.",
          " ** IRANK(I) contains an out-of-range value:", " ** I =                1, IRANK(I) =               -2."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.back());
        const int m1 = 1, m2 = static_cast<int>(c.irank.size());
        std::vector<double> rv(c.irank.size());
        std::iota(rv.begin(), rv.end(), 1.0);
        const auto rv0 = rv;
        auto irank = c.irank;
        int ifail = -1;
        std::string out = capture_stdout([&] { m01eaf_(rv.data(), &m1, &m2, irank.data(), &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(lines(out), soft_exit(c.message, "M01EAF", c.ifail));
        EXPECT_EQ(rv, rv0);
        EXPECT_EQ(irank, c.irank);
        // The character rearrangement numbers these failures one higher.
        std::string ch(c.irank.size() * 2, 'q');
        const std::string ch0 = ch;
        ifail = -1;
        out = capture_stdout([&] { m01ecf_(ch.data(), &m1, &m2, irank.data(), &ifail, 2); });
        EXPECT_EQ(ifail, c.ifail + 1);
        EXPECT_EQ(lines(out), soft_exit(c.message, "M01ECF", c.ifail + 1));
        EXPECT_EQ(ch, ch0);
        EXPECT_EQ(irank, c.irank);
    }
    // One element: IRANK is not looked at; the character length is.
    std::vector<int> irank = {9};
    std::vector<double> rv = {1};
    const int one = 1;
    int ifail = -1;
    m01eaf_(rv.data(), &one, &one, irank.data(), &ifail);
    EXPECT_EQ(ifail, 0);
    std::string ch(256, 'x');
    ifail = -1;
    const std::string out = capture_stdout([&] { m01ecf_(ch.data(), &one, &one, irank.data(), &ifail, 256); });
    EXPECT_EQ(ifail, 2);
    EXPECT_EQ(lines(out), soft_exit({" ** On entry, LEN(CH(1)) =              256.",
                                     " ** Constraint: LEN(CH(1)) <= 255."},
                                    "M01ECF", 2));
}

// ---- bad arguments of the rankings -------------------------------------------------

TEST(M01daf, BadArgumentsInOrderWithTheirMessages) {
    struct Case {
        std::function<void(int*)> call;
        const char* name;
        int ifail;
        std::vector<std::string> message;
    };
    static const std::vector<double> rv(10, 1.0);
    static const std::vector<int> iv(10, 1);
    static const std::string ch(40, 'c');
    static std::vector<int> irank(10, -5);
    auto daf = [](int m1, int m2, const char* o) {
        return [=](int* f) { m01daf_(rv.data(), &m1, &m2, o, irank.data(), f, 1); };
    };
    auto dcf = [](int m1, int m2, int l1, int l2, int len, const char* o) {
        return [=](int* f) { m01dcf_(ch.data(), &m1, &m2, &l1, &l2, o, irank.data(), f, len, 1); };
    };
    auto mat = [](auto fn, int ldm, int m1, int m2, int n1, int n2, const char* o) {
        return [=](int* f) { fn(ldm, m1, m2, n1, n2, o, f); };
    };
    auto def = [](int ldm, int m1, int m2, int n1, int n2, const char* o, int* f) {
        m01def_(rv.data(), &ldm, &m1, &m2, &n1, &n2, o, irank.data(), f, 1);
    };
    auto dkf = [](int ldm, int m1, int m2, int n1, int n2, const char* o, int* f) {
        m01dkf_(iv.data(), &ldm, &m1, &m2, &n1, &n2, o, irank.data(), f, 1);
    };
    const std::vector<std::string> m2_0 = {" ** On entry, M2 =                0.", " ** Constraint: M2 >= 1."};
    const std::vector<Case> cases = {
        {daf(0, 0, "A"), "M01DAF", 1, m2_0},
        {daf(0, 2, "A"), "M01DAF", 1, {" ** On entry, M1 =                0.", " ** Constraint: M1 >= 1."}},
        {daf(3, 2, "A"), "M01DAF", 1,
         {" ** On entry, M1 =                3 and M2 =                2.", " ** Constraint: M1 <= M2."}},
        {daf(1, 2, "X"), "M01DAF", 2, {" ** On entry, ORDER has an illegal value: ORDER = 'X'."}},
        {[](int* f) {
             const int m1 = 1, m2 = 2;
             m01dbf_(iv.data(), &m1, &m2, "R", irank.data(), f, 1);
         },
         "M01DBF", 2, {" ** On entry, ORDER has an illegal value: ORDER = 'R'."}},
        {dcf(1, 2, 1, 1, 4, "D"), "M01DCF", 2, {" ** On entry, ORDER has an illegal value: ORDER = 'D'."}},
        {dcf(1, 2, 2, 1, 4, "A"), "M01DCF", 1,
         {" ** On entry, L1 =                2 and L2 =                1.", " ** Constraint: L1 <= L2."}},
        {dcf(1, 1, 1, 1, 256, "A"), "M01DCF", 3,
         {" ** On entry, LEN(CH(1)) =              256.", " ** Constraint: LEN(CH(1)) <= 255."}},
        {mat(def, 3, 3, 2, 1, 1, "A"), "M01DEF", 1,
         {" ** On entry, M1 =                3 and M2 =                2.", " ** Constratint: M1 <= M2."}},
        {mat(dkf, 3, 3, 2, 1, 1, "A"), "M01DKF", 1,
         {" ** On entry, M1 =                3 and M2 =                2.", " ** Constraint: M1 <= M2."}},
        {mat(def, 3, 0, 2, 1, 0, "A"), "M01DEF", 1, {" ** On entry, M1 =                0.", " ** Constraint: M1 >= 1."}},
        {mat(dkf, 3, 1, 2, 1, 0, "A"), "M01DKF", 1, {" ** On entry, N2 =                0.", " ** Constraint: N2 >= 1."}},
        {mat(dkf, 3, 1, 2, 0, 1, "A"), "M01DKF", 1, {" ** On entry, N1 =                0.", " ** Constraint: N1 >= 1."}},
        {mat(def, 3, 1, 2, 2, 1, "A"), "M01DEF", 1,
         {" ** On entry, N1 =                2 and N2 =                1.", " ** Constraint: N1 <= N2."}},
        {mat(def, 2, 1, 3, 1, 1, "A"), "M01DEF", 1,
         {" ** On entry, M2 =                3 and LDM =                2.", " ** Constraint: M2 <= LDM."}},
        {mat(dkf, 3, 1, 3, 1, 1, "x"), "M01DKF", 2, {" ** On entry, ORDER has an illegal value: ORDER = 'x'."}},
        {[](int* f) {
             const int m1 = 2, m2 = 1;
             m01dzf_(greater, &m1, &m2, irank.data(), f);
         },
         "M01DZF", 1, {" ** On entry, M1 =                2 and M2 =                1.", " ** Constraint: M1 <= M2."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.back());
        std::fill(irank.begin(), irank.end(), -5);
        int ifail = -1;
        const std::string out = capture_stdout([&] { c.call(&ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(lines(out), soft_exit(c.message, c.name, c.ifail));
        EXPECT_EQ(irank, std::vector<int>(10, -5)) << "IRANK untouched";
    }
}

TEST(M01dzf, TraceShowsItsArgumentsButNotTheProcedure) {
    g_values = {2, 1};
    const int m1 = 1, m2 = 2;
    std::vector<int> r(2);
    int ifail = 0;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = capture_stdout([&] { m01dzf_(greater, &m1, &m2, r.data(), &ifail); });
    }
    EXPECT_EQ(r, (std::vector<int>{2, 1}));
    EXPECT_NE(out.find("M01DZFTM1M2"), std::string::npos);
    EXPECT_NE(out.find("    IUSER"), std::string::npos);
    EXPECT_EQ(out.find("COMPAR"), std::string::npos);
}

}  // namespace
