// Routines the library documents as safe to call concurrently, called from
// 32 threads at once: every thread's results must equal, bit for bit, those
// of a run on one thread.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "qorvex/f06_level3.h"
#include "qorvex/f06_matrix.h"
#include "qorvex/frame.h"
#include "qorvex/print.h"
#include "qorvex/services.h"

namespace {

constexpr int kN = 96;  // large enough for the vendor's blocked paths

struct Results {
    std::vector<double> product, solved;
    double norm1 = 0, normf = 0;
    double eps = 0, huge = 0, safe = 0;
    int base = 0, digits = 0, maxint = 0;
    int soft_ifail = 0, soft_days = 0, print_ifail = 0;
    int days = 0, order = 0;
    double secs = 0;
    char date[30] = {};
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

bool operator==(const Results& x, const Results& y) {
    return same_bits(x.product, y.product) && same_bits(x.solved, y.solved) && same_bits(x.norm1, y.norm1) &&
           same_bits(x.normf, y.normf) && same_bits(x.eps, y.eps) && same_bits(x.huge, y.huge) &&
           same_bits(x.safe, y.safe) && x.base == y.base && x.digits == y.digits && x.maxint == y.maxint &&
           x.soft_ifail == y.soft_ifail && x.soft_days == y.soft_days && x.print_ifail == y.print_ifail &&
           x.days == y.days && x.order == y.order && same_bits(x.secs, y.secs) &&
           std::memcmp(x.date, y.date, sizeof x.date) == 0;
}

// Data that differs per seed, with a well-conditioned upper triangle.
void fill(std::vector<double>& a, std::vector<double>& b, int seed) {
    a.resize(kN * kN);
    b.resize(kN * kN);
    for (int j = 0; j < kN; ++j)
        for (int i = 0; i < kN; ++i) {
            a[i + j * kN] = std::sin(0.37 * (i + 1) + 0.11 * (j + 1) * (seed + 1)) + (i == j ? kN : 0);
            b[i + j * kN] = std::cos(0.23 * (i + 1) * (seed + 2) - 0.19 * (j + 1));
        }
}

Results run(int seed) {
    Results r;
    std::vector<double> a, b;
    fill(a, b, seed);
    const int n = kN;
    const double alpha = 1.25, beta = 0.0;
    r.product.assign(kN * kN, 0.0);
    f06yaf_("N", "T", &n, &n, &n, &alpha, a.data(), &n, b.data(), &n, &beta, r.product.data(), &n, 1, 1);
    std::vector<double> work(kN);
    r.norm1 = f06raf_("1", &n, &n, a.data(), &n, work.data(), 1);
    r.normf = f06raf_("F", &n, &n, r.product.data(), &n, work.data(), 1);
    r.solved = b;
    f06yjf_("L", "U", "N", "N", &n, &n, &alpha, a.data(), &n, r.solved.data(), &n, 1, 1, 1, 1);
    r.eps = x02ajf_();
    r.huge = x02alf_();
    r.safe = x02amf_();
    r.base = x02bhf_();
    r.digits = x02bjf_();
    r.maxint = x02bbf_();
    // Soft failures, quiet: IFAIL = 1 comes back with the error number.
    const int bad[7] = {2024, 2, 30, 0, 0, 0, 0}, good[7] = {2024, 3, 1, 12, 30, 15, 250 + seed};
    int ifail = 1;
    r.soft_days = -7;
    double secs = -7;
    x05adf_(bad, good, &r.soft_days, &secs, &ifail);
    r.soft_ifail = ifail;
    ifail = 1;
    const int m1 = 1, lda = 1;
    x04caf_("X", "N", &m1, &m1, a.data(), &lda, "never printed", &ifail, 1, 1, 13);
    r.print_ifail = ifail;
    // The date routines on fixed times.
    const int start[7] = {2000 + seed, 1, 1, 0, 0, 0, 0};
    ifail = 0;
    x05adf_(start, good, &r.days, &r.secs, &ifail);
    x05abf_(r.date, 30, good);
    char other[30];
    x05abf_(other, 30, start);
    r.order = x05acf_(r.date, other, 30, 30);
    return r;
}

TEST(Concurrency, ThirtyTwoThreadsMatchOneThreadBitForBit) {
    constexpr int kThreads = 32, kRounds = 6;
    std::vector<Results> expected;
    for (int s = 0; s < kThreads; ++s) expected.push_back(run(s % 4));
    ASSERT_EQ(expected[0].soft_ifail, 1);
    ASSERT_EQ(expected[0].print_ifail, 1);
    ASSERT_NE(expected[0].norm1, 0.0);

    std::atomic<int> ready{0};
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();  // start together
            for (int k = 0; k < kRounds; ++k)
                if (!(run(t % 4) == expected[t])) ++mismatches[t];
        });
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
