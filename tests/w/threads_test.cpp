// Thread services: the static partition, the team-size probe, thread
// queries, and the scalar helpers w00aazn / w02aazn.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "qorvex/services.h"

namespace {

struct Block {
    int first, last;
};

Block partition(int t, int b, int n) {
    Block r{-7, -7};
    w01aawn_(&t, &b, &n, &r.first, &r.last);
    return r;
}

// Pins the default team size through w01aatn (the run time's
// omp_set_num_threads) and restores it after the test.
class PinnedThreads : public ::testing::Test {
protected:
    void SetUp() override { saved_ = w01aazn_(); }
    void TearDown() override { w01aatn_(&saved_); }
    static void pin(int t) { w01aatn_(&t); }
    int saved_ = 1;
};

TEST(Partition, TilesTheRangeInThreadOrder) {
    for (int t = 1; t <= 19; ++t) {
        for (int n = 0; n <= 150; ++n) {
            SCOPED_TRACE(testing::Message() << "T=" << t << " N=" << n);
            int next = 1, prev_size = n + 1;
            for (int b = 0; b < t; ++b) {
                const Block blk = partition(t, b, n);
                const int size = blk.last - blk.first + 1;
                ASSERT_EQ(blk.first, next) << "thread " << b;
                ASSERT_GE(size, 0);
                ASSERT_LE(size, prev_size) << "larger blocks come first";
                ASSERT_LE(size, n / t + 1);
                ASSERT_GE(size, n / t);
                next = blk.last + 1;
                prev_size = size;
            }
            ASSERT_EQ(next, n + 1) << "every item given out exactly once";
        }
    }
}

TEST(Partition, LargeRanges) {
    const int n = std::numeric_limits<int>::max();
    for (int t : {1, 2, 3, 7, 64, 1000}) {
        long long covered = 0, next = 1;
        for (int b = 0; b < t; ++b) {
            const Block blk = partition(t, b, n);
            ASSERT_EQ(blk.first, next);
            covered += static_cast<long long>(blk.last) - blk.first + 1;
            next = static_cast<long long>(blk.last) + 1;
            if (b == t - 1) {
                EXPECT_EQ(blk.last, n);
            }
        }
        EXPECT_EQ(covered, n);
    }
}

TEST(Partition, DocumentedCases) {
    struct Case {
        int t, b, n, first, last;
        const char* note;
    } const cases[] = {
        {4, 0, 10, 1, 3, "10 over 4"},     {4, 1, 10, 4, 6, "10 over 4"},
        {4, 2, 10, 7, 8, "10 over 4"},     {4, 3, 10, 9, 10, "10 over 4"},
        {4, 0, 2, 1, 1, "2 over 4"},       {4, 1, 2, 2, 2, "2 over 4"},
        {4, 2, 2, 3, 2, "2 over 4, empty"}, {4, 3, 2, 3, 2, "2 over 4, empty"},
        {3, 0, 0, 1, 0, "empty range"},    {3, 2, 0, 1, 0, "empty range"},
        {1, 0, 9, 1, 9, "one thread"},     {1, 5, 9, 1, 9, "one thread, B ignored"},
        {1, -1, 9, 1, 9, "one thread, B = -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const Block blk = partition(c.t, c.b, c.n);
        EXPECT_EQ(blk.first, c.first);
        EXPECT_EQ(blk.last, c.last);
    }
}

TEST_F(PinnedThreads, NegativeThreadNumberMeansCallingThread) {
    const int t = 4, n = 10;
    std::vector<Block> got(t), want(t);
    std::vector<int> b_after(t, 0);
    pin(t);
#pragma omp parallel num_threads(t)
    {
        const int me = w01aaun_();
        int b = -1, n_local = n, t_local = t;
        w01aawn_(&t_local, &b, &n_local, &got[me].first, &got[me].last);
        b_after[me] = b;
    }
    for (int b = 0; b < t; ++b) {
        want[b] = partition(t, b, n);
        EXPECT_EQ(got[b].first, want[b].first) << b;
        EXPECT_EQ(got[b].last, want[b].last) << b;
        EXPECT_EQ(b_after[b], -1) << "B is not changed";
    }
}

TEST_F(PinnedThreads, ProbeReportsTheNextTeam) {
    for (int t : {1, 2, 3, 5}) {
        pin(t);
        EXPECT_EQ(w01aazn_(), t);
    }
}

TEST_F(PinnedThreads, ProbeInsideARegionSeesOneThread) {
    pin(4);
    int inner = -1;
#pragma omp parallel num_threads(2)
    {
#pragma omp single
        inner = w01aazn_();
    }
    EXPECT_EQ(inner, 1) << "inside an active region, nesting off";
}

TEST_F(PinnedThreads, ThreadQueries) {
    int nt = -1, tid = -1;
    const int dummy = 0;
    EXPECT_EQ(w01aayn_(&nt), 1);
    EXPECT_EQ(nt, 1);
    w01aaxn_(&dummy, &tid);
    EXPECT_EQ(tid, 0);
    EXPECT_EQ(w01aaun_(), 0);
    EXPECT_FALSE(w01aavn_());
}

TEST_F(PinnedThreads, ThreadQueriesInsideARegion) {
    const int t = 3;
    std::vector<int> sizes(t), ids(t), ids2(t), active(t);
#pragma omp parallel num_threads(t)
    {
        int s = 0, id = -1;
        w01aayn_(&s);
        w01aaxn_(&s, &id);
        const int me = id;
        sizes[me] = s;
        ids[me] = id;
        ids2[me] = w01aaun_();
        active[me] = w01aavn_();
    }
    for (int i = 0; i < t; ++i) {
        EXPECT_EQ(sizes[i], t);
        EXPECT_EQ(ids[i], i);
        EXPECT_EQ(ids2[i], i);
        EXPECT_TRUE(active[i]);
    }
}

TEST_F(PinnedThreads, RequestedThreadCount) {
    const int t = 2;
    w01aatn_(&t);
    EXPECT_EQ(w01aazn_(), 2);
}

TEST(SignTransfer, Table) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double a, b, want;
        const char* note;
    } const cases[] = {
        {1, -0.0, 1, "negative zero counts as >= 0"},
        {1, 0.0, 1, "zero"},
        {1, -2, -1, "negative"},
        {-3, -1, 3, "not a copysign"},
        {-3, 5, -3, "positive B keeps A"},
        {1, nan, -1, "NaN flips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(w00aazn_(&c.a, &c.b), c.want);
        const float af = static_cast<float>(c.a), bf = static_cast<float>(c.b);
        EXPECT_EQ(w00aazm_(&af, &bf), static_cast<float>(c.want));
    }
    const double zero = 0.0, neg = -1.0;
    EXPECT_TRUE(std::signbit(w00aazn_(&zero, &neg))) << "sign bit of a zero A flips too";
}

TEST(IntegerToReal, Table) {
    struct Case {
        int n;
        double want;
    } const cases[] = {{0, 0.0}, {1, 1.0}, {2147483647, 2147483647.0}, {-5, -1.0}, {-2147483647 - 1, -1.0}};
    for (const Case& c : cases) EXPECT_EQ(w02aazn_(&c.n), c.want) << c.n;
}

}  // namespace
