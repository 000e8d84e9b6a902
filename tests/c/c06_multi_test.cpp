// Multiple-sequence transforms with caller-kept tables: the table and its
// protocol, the transforms against the defining sums in long double, the
// identities between them, independence of the thread count and of the
// square path, and the failures with their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "c06_support.hpp"
#include "common/qv_test.hpp"
#include "qorvex/c06_multi.h"
#include "qorvex/services.h"

namespace fixture {
#include "data/c06_multi.inc"
}

namespace {

using namespace c06test;
using qv::testing::capture_stdout;

constexpr double kEps = std::numeric_limits<double>::epsilon();
// Tolerance on the rms error relative to the rms of the result.
double tolerance(int n) { return 8.0 * kEps * std::sqrt(std::log2(static_cast<double>(std::max(n, 2)))); }

const int kLengths[] = {2, 3, 5, 6, 7, 10, 12, 14, 16, 18, 30, 48, 49, 54, 72, 77, 1009, 5040};

// Row m of X(M, N) as a vector.
Vec row(const Vec& x, int m, int mm, int n) {
    Vec r(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) r[j] = x[m + static_cast<std::size_t>(j) * mm];
    return r;
}

struct Table {
    Vec trig;
    explicit Table(int n) : trig(2 * static_cast<std::size_t>(n), 0.0) {}
};

int real_rows(int m, int n, Vec& x, Vec& trig, const char* init = "I") {
    Vec work(static_cast<std::size_t>(m) * n);
    int ifail = 1;
    c06fpf_(&m, &n, x.data(), init, trig.data(), work.data(), &ifail, 1);
    return ifail;
}
int herm_rows(int m, int n, Vec& x, Vec& trig, const char* init = "I") {
    Vec work(static_cast<std::size_t>(m) * n);
    int ifail = 1;
    c06fqf_(&m, &n, x.data(), init, trig.data(), work.data(), &ifail, 1);
    return ifail;
}
int cplx_rows(int m, int n, Vec& x, Vec& y, Vec& trig, const char* init = "I") {
    Vec work(2 * static_cast<std::size_t>(m) * n);
    int ifail = 1;
    c06frf_(&m, &n, x.data(), y.data(), init, trig.data(), work.data(), &ifail, 1);
    return ifail;
}
void conj_rows(int m, int n, Vec& x) {
    int ifail = 0;
    c06gqf_(&m, &n, x.data(), &ifail);
}

// ---------------------------------------------------------------- tables

TEST(C06MultiTable, FactorOrder) {
    struct Case {
        int n;
        std::vector<int> f;
    };
    const Case cases[] = {{1, {1}},          {8, {4, 2}},        {12, {6, 2}},     {18, {6, 3}},
                          {48, {6, 4, 2}},   {60, {6, 2, 5}},    {14, {2, 7}},     {49, {7, 7}},
                          {9, {3, 3}},       {5040, {6, 6, 4, 5, 7}}, {1009, {1009}},
                          {2 * 3 * 25 * 121, {6, 5, 5, 11, 11}}, {2147483647, {2147483647}}};
    for (const Case& c : cases) {
        int nf = 0, ifac[32] = {};
        c06fpzn_(&c.n, &nf, ifac);
        EXPECT_EQ(std::vector<int>(ifac, ifac + nf), c.f) << "N = " << c.n;
    }
}

// The tables of the lengths 1, 7, 12 and 14 position by position.
TEST(C06MultiTable, GoldenTables) {
    const double pi = 3.141592653589793;
    auto build = [](int n) {
        Table t(n);
        int m = 1, nf = 0, ifac[32], ierr = -1;
        c06fpqn_(&m, &n, "I", t.trig.data(), ifac, &nf, &ierr, 1);
        EXPECT_EQ(ierr, 0);
        return t.trig;
    };
    EXPECT_EQ(build(1), (Vec{1.0, 1.0}));
    std::vector<std::pair<double, double>> want12;
    for (int b = 1; b <= 5; ++b) {
        want12.push_back({1.0, 0.0});
        want12.push_back({std::cos(b * pi / 6), -std::sin(b * pi / 6)});
    }
    want12.push_back({1.0, 0.0});
    std::vector<std::pair<double, double>> want14;
    want14.push_back({1.0, 0.0});
    for (int k = 1; k <= 6; ++k) want14.push_back({std::cos(2 * pi * k / 14), -std::sin(2 * pi * k / 14)});
    for (int k = 1; k <= 6; ++k) want14.push_back({std::cos(2 * pi * k / 7), -std::sin(2 * pi * k / 7)});
    std::vector<std::pair<double, double>> want7;
    for (int k = 1; k <= 6; ++k) want7.push_back({std::cos(2 * pi * k / 7), -std::sin(2 * pi * k / 7)});
    for (auto& [n, want] : {std::pair{12, want12}, std::pair{14, want14}, std::pair{7, want7}}) {
        const Vec t = build(n);
        ASSERT_EQ(static_cast<int>(want.size()), n - 1);
        for (int p = 0; p + 1 < n; ++p) {
            EXPECT_NEAR(t[p], want[p].first, 4 * kEps) << "N = " << n << " cos " << p;
            EXPECT_NEAR(t[n + p], want[p].second, 4 * kEps) << "N = " << n << " sin " << p;
        }
        EXPECT_EQ(t[n - 1], n);
        EXPECT_EQ(t[2 * n - 1], n);
    }
    // Blocks of factors below 7 start with exactly 1 and 0: q = 0 is never
    // evaluated.
    const Vec t12 = build(12);
    for (int p = 0; p < 10; p += 2) {
        EXPECT_EQ(t12[p], 1.0);
        EXPECT_EQ(t12[12 + p], 0.0);
    }
}

// Every position of a long mixed table against the cos and sin it stands for.
TEST(C06MultiTable, RecurrenceAccuracy) {
    const int n = 5040 * 7;   // 6, 6, 4, 5, 7, 7
    Table t(n);
    int m = 1, nf = 0, ifac[32], ierr = -1;
    c06fpqn_(&m, &n, "i", t.trig.data(), ifac, &nf, &ierr, 1);
    ASSERT_EQ(ierr, 0);
    const long double pi = 3.141592653589793238462643383279502884L;
    long long pos = 0, r = n;
    double worst = 0;
    for (int j = 0; j + 1 < nf; ++j) {
        const int c = ifac[j];
        r /= c;
        for (int b = 1; b < c; ++b)
            for (long long k = 0; k < r; ++k, ++pos) {
                const long double a = (k == 0 && c >= 7) ? 2 * pi * b / c : 2 * pi * b * k / (c * r);
                worst = std::max(worst, static_cast<double>(fabsl(t.trig[pos] - cosl(a))));
                worst = std::max(worst, static_cast<double>(fabsl(t.trig[n + pos] + sinl(a))));
            }
    }
    EXPECT_EQ(pos, n - 1 - (ifac[nf - 1] - 1));
    EXPECT_LT(worst, 64 * kEps);
}

// The INIT letters and the check words.
TEST(C06MultiTable, Protocol) {
    const int n = 12, m = 1;
    Table good(n);
    int nf = 0, ifac[32], ierr = -1;
    c06fpqn_(&m, &n, "I", good.trig.data(), ifac, &nf, &ierr, 1);
    ASSERT_EQ(ierr, 0);
    struct Case {
        const char* init;
        int len;
        double word1, word2;
        int ierr;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"S", 1, 12, 12, 0},          {"s", 1, 12, 12, 0},       {"R", 1, 12, 12, 0},
        {"r", 1, 12, 12, 0},          {"Subsequent", 10, 12, 12, 0}, {"S", 1, 12.4, 12, 0},
        {"S", 1, 11.6, 12, 0},        {"S", 1, 12.5, 12, 5},     {"S", 1, 12, 12.5, 5},
        {"S", 1, 11.5, 12, 0},        {"S", 1, 11.4999, 12, 5},  {"S", 1, nan, 12, 5},
        {"S", 1, 12, nan, 5},         {"S", 1, 1e300, 12, 5},    {"S", 1, -12, 12, 5},
        {"X", 1, 12, 12, 3},          {"", 0, 12, 12, 3},        {" S", 2, 12, 12, 3},
    };
    for (const Case& c : cases) {
        Vec t = good.trig;
        t[n - 1] = c.word1;
        t[2 * n - 1] = c.word2;
        const Vec before = t;
        int f = 0, fl[32];
        c06fpqn_(&m, &n, c.init, t.data(), fl, &f, &ierr, c.len);
        EXPECT_EQ(ierr, c.ierr) << "'" << c.init << "' " << c.word1 << " " << c.word2;
        EXPECT_TRUE(same_bits(t, before));
        if (ierr == 0) EXPECT_EQ(f, 2);
    }
    // The order: M, N, letter, check words.
    Vec t(4, 0.0);
    int zero = 0, one = 1, two = 2;
    c06fpqn_(&zero, &zero, "X", t.data(), ifac, &nf, &ierr, 1);
    EXPECT_EQ(ierr, 1);
    c06fpqn_(&one, &zero, "X", t.data(), ifac, &nf, &ierr, 1);
    EXPECT_EQ(ierr, 2);
    c06fpqn_(&one, &two, "X", t.data(), ifac, &nf, &ierr, 1);
    EXPECT_EQ(ierr, 3);
    c06fpqn_(&one, &two, "S", t.data(), ifac, &nf, &ierr, 1);
    EXPECT_EQ(ierr, 5);
}

// A table built for 2N, N/2 or N+1 is refused for N; one built for N by any
// transform serves all others.
TEST(C06MultiTable, TablesOfOtherLengthsRejected) {
    const int m = 2, n = 10;
    for (int other : {2 * n, n / 2, n + 1}) {
        Table t(std::max(n, other));
        Vec dummy = data(m * other, 1);
        ASSERT_EQ(real_rows(m, other, dummy, t.trig), 0);
        Vec x = data(m * n, 2);
        const Vec before = x, tb = t.trig;
        EXPECT_EQ(real_rows(m, n, x, t.trig, "S"), 5) << other;
        Vec y = data(m * n, 3);
        EXPECT_EQ(cplx_rows(m, n, x, y, t.trig, "R"), 5) << other;
        EXPECT_EQ(herm_rows(m, n, x, t.trig, "s"), 5) << other;
        EXPECT_TRUE(same_bits(x, before));
        EXPECT_TRUE(same_bits(t.trig, tb));
    }
}

// ------------------------------------------------------- against the sums

TEST(C06MultiTransform, RealRowsMatchDefinition) {
    for (int n : kLengths) {
        const int m = 3;
        Vec x = data(m * n, n), trig(2 * static_cast<std::size_t>(n));
        const Vec x0 = x;
        ASSERT_EQ(real_rows(m, n, x, trig), 0);
        for (int r = 0; r < m; ++r) {
            const Vec in = row(x0, r, m, n), out = row(x, r, m, n);
            const Direct d = direct(in, Vec(n, 0.0));
            Vec re(n), im(n);
            for (int k = 0; k < n; ++k) re[k] = packed_re(out, k), im[k] = packed_im(out, k);
            EXPECT_LT(rms_relative(re, im, d), tolerance(n)) << "N = " << n << " row " << r;
        }
    }
}

TEST(C06MultiTransform, HermitianRowsMatchDefinition) {
    for (int n : kLengths) {
        const int m = 2;
        Vec x = data(m * n, n + 11), trig(2 * static_cast<std::size_t>(n));
        const Vec x0 = x;
        ASSERT_EQ(herm_rows(m, n, x, trig), 0);
        for (int r = 0; r < m; ++r) {
            const Vec in = row(x0, r, m, n), out = row(x, r, m, n);
            Vec zr(n), zi(n);
            for (int k = 0; k < n; ++k) zr[k] = packed_re(in, k), zi[k] = packed_im(in, k);
            const Direct d = direct(zr, zi);
            EXPECT_LT(rms_relative(out, Vec(n, 0.0), d), tolerance(n)) << "N = " << n << " row " << r;
            double imag = 0;
            for (long double v : d.im) imag = std::max(imag, static_cast<double>(fabsl(v)));
            EXPECT_LT(imag, 1e-12);
        }
    }
}

TEST(C06MultiTransform, ComplexRowsMatchDefinition) {
    for (int n : kLengths) {
        const int m = 3;
        Vec x = data(m * n, n + 5), y = data(m * n, n + 6), trig(2 * static_cast<std::size_t>(n));
        const Vec x0 = x, y0 = y;
        ASSERT_EQ(cplx_rows(m, n, x, y, trig), 0);
        for (int r = 0; r < m; ++r) {
            const Direct d = direct(row(x0, r, m, n), row(y0, r, m, n));
            EXPECT_LT(rms_relative(row(x, r, m, n), row(y, r, m, n), d), tolerance(n))
                << "N = " << n << " row " << r;
        }
    }
}

// The edge cases of the small lengths, exactly.
TEST(C06MultiTransform, SmallLengths) {
    const double r2 = 1.0 / std::sqrt(2.0);
    Vec trig(4);
    // N = 1: unchanged, the table built all the same.
    for (int m : {1, 3}) {
        Vec x = data(m, 4), y = data(m, 5), t1(2, 0.0);
        const Vec x0 = x, y0 = y;
        ASSERT_EQ(real_rows(m, 1, x, t1), 0);
        EXPECT_EQ(t1, (Vec{1.0, 1.0}));
        ASSERT_EQ(herm_rows(m, 1, x, t1, "S"), 0);
        ASSERT_EQ(cplx_rows(m, 1, x, y, t1, "S"), 0);
        EXPECT_TRUE(same_bits(x, x0));
        EXPECT_TRUE(same_bits(y, y0));
    }
    Vec x{3.0, 1.0};
    ASSERT_EQ(real_rows(1, 2, x, trig), 0);
    EXPECT_DOUBLE_EQ(x[0], 4 * r2);
    EXPECT_DOUBLE_EQ(x[1], 2 * r2);
    x = {3.0, 1.0};
    ASSERT_EQ(herm_rows(1, 2, x, trig, "S"), 0);
    EXPECT_DOUBLE_EQ(x[0], 4 * r2);
    EXPECT_DOUBLE_EQ(x[1], 2 * r2);
}

// ------------------------------------------------------------ identities

TEST(C06MultiIdentity, RealConjugateHermitianRestores) {
    for (int n : {1, 2, 5, 12, 14, 48, 49, 1009}) {
        const int m = 4;
        Vec x = data(m * n, 9), trig(2 * static_cast<std::size_t>(n));
        const Vec x0 = x;
        ASSERT_EQ(real_rows(m, n, x, trig), 0);
        Vec unconj = x;
        conj_rows(m, n, x);
        ASSERT_EQ(herm_rows(m, n, x, trig, "S"), 0);
        ASSERT_EQ(herm_rows(m, n, unconj, trig, "S"), 0);
        double e = 0, er = 0;
        for (int r = 0; r < m; ++r)
            for (int j = 0; j < n; ++j) {
                const std::size_t at = r + static_cast<std::size_t>(j) * m;
                const std::size_t rev = r + static_cast<std::size_t>((n - j) % n) * m;
                e = std::max(e, std::fabs(x[at] - x0[at]));
                er = std::max(er, std::fabs(unconj[at] - x0[rev]));
            }
        EXPECT_LT(e, 32 * kEps) << n;
        EXPECT_LT(er, 32 * kEps) << n;
    }
}

TEST(C06MultiIdentity, ComplexWithZeroImaginaryIsUnpackedReal) {
    for (int n : {6, 7, 16, 30, 77}) {
        const int m = 3;
        Vec x = data(m * n, 21), y(x.size(), 0.0), r = x, trig(2 * static_cast<std::size_t>(n));
        ASSERT_EQ(cplx_rows(m, n, x, y, trig), 0);
        ASSERT_EQ(real_rows(m, n, r, trig, "S"), 0);
        Vec u(r.size()), v(r.size());
        int ifail = 0;
        c06gsf_(&m, &n, r.data(), u.data(), v.data(), &ifail);
        ASSERT_EQ(ifail, 0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], u[i], 16 * kEps) << n;
            EXPECT_NEAR(y[i], v[i], 16 * kEps) << n;
        }
    }
}

TEST(C06MultiIdentity, ComplexInverseByNegation) {
    for (int n : {12, 54, 1009}) {
        const int m = 2;
        Vec x = data(m * n, 31), y = data(m * n, 32), trig(2 * static_cast<std::size_t>(n));
        const Vec x0 = x, y0 = y;
        ASSERT_EQ(cplx_rows(m, n, x, y, trig), 0);
        for (double& v : y) v = -v;
        ASSERT_EQ(cplx_rows(m, n, x, y, trig, "S"), 0);
        for (double& v : y) v = -v;
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], x0[i], 64 * kEps);
            EXPECT_NEAR(y[i], y0[i], 64 * kEps);
        }
    }
}

// ----------------------------------------------------------- threads

class C06MultiThreads : public ::testing::Test {
protected:
    void SetUp() override { saved_ = w01aaun_(); }
    void TearDown() override { w01aatn_(&saved_); }
    static void pin(int t) { w01aatn_(&t); }
    int saved_ = 1;
};

// Every thread count and the square path give the same bits.
TEST_F(C06MultiThreads, BitIdenticalForAnyTeamAndShape) {
    for (int n : {48, 49, 72}) {
        for (int m : {1, 5, n, 3 * n + 1}) {
            const Vec x0 = data(m * n, m + n), y0 = data(m * n, m + n + 1);
            Vec rx1, hx1, cx1, cy1;
            for (int t : {1, 2, 7, 32}) {
                pin(t);
                Vec trig(2 * static_cast<std::size_t>(n));
                Vec rx = x0, hx = x0, cx = x0, cy = y0;
                ASSERT_EQ(real_rows(m, n, rx, trig), 0);
                ASSERT_EQ(herm_rows(m, n, hx, trig, "S"), 0);
                ASSERT_EQ(cplx_rows(m, n, cx, cy, trig, "S"), 0);
                if (t == 1) {
                    rx1 = rx, hx1 = hx, cx1 = cx, cy1 = cy;
                    continue;
                }
                EXPECT_TRUE(same_bits(rx, rx1)) << "real N " << n << " M " << m << " T " << t;
                EXPECT_TRUE(same_bits(hx, hx1)) << "herm N " << n << " M " << m << " T " << t;
                EXPECT_TRUE(same_bits(cx, cx1) && same_bits(cy, cy1)) << "cplx N " << n << " M " << m << " T " << t;
            }
        }
    }
}

// The rows of a square array transform exactly as the same rows in a
// non-square one.
TEST_F(C06MultiThreads, SquareMatchesNonSquare) {
    pin(4);
    const int n = 30;
    const Vec sq = data(n * n, 3), syq = data(n * n, 4);
    const int m2 = n + 3;
    Vec wide(static_cast<std::size_t>(m2) * n), widey(wide.size());
    for (int j = 0; j < n; ++j)
        for (int r = 0; r < m2; ++r) {
            wide[r + static_cast<std::size_t>(j) * m2] = r < n ? sq[r + static_cast<std::size_t>(j) * n] : 1.0;
            widey[r + static_cast<std::size_t>(j) * m2] = r < n ? syq[r + static_cast<std::size_t>(j) * n] : 2.0;
        }
    Vec trig(2 * n);
    for (int kind = 0; kind < 3; ++kind) {
        Vec a = sq, ay = syq, b = wide, by = widey;
        if (kind == 0) real_rows(n, n, a, trig), real_rows(m2, n, b, trig, "S");
        if (kind == 1) herm_rows(n, n, a, trig), herm_rows(m2, n, b, trig, "S");
        if (kind == 2) cplx_rows(n, n, a, ay, trig), cplx_rows(m2, n, b, by, trig, "S");
        for (int r = 0; r < n; ++r) {
            EXPECT_TRUE(same_bits(row(a, r, n, n), row(b, r, m2, n))) << kind << " row " << r;
            if (kind == 2) EXPECT_TRUE(same_bits(row(ay, r, n, n), row(by, r, m2, n))) << "row " << r;
        }
    }
}

// 'S' after 'I' gives the same bits as 'I'.
TEST(C06MultiProtocol, SubsequentSameAsInitial) {
    const int m = 3, n = 5040;
    const Vec x0 = data(m * n, 77);
    Vec trig(2 * n), a = x0, b = x0;
    ASSERT_EQ(real_rows(m, n, a, trig, "I"), 0);
    const Vec t = trig;
    ASSERT_EQ(real_rows(m, n, b, trig, "Subsequent"), 0);
    EXPECT_TRUE(same_bits(a, b));
    EXPECT_TRUE(same_bits(trig, t));
}

// ---------------------------------------------------- conjugation, unpacking

TEST(C06MultiConvert, ConjugateAndUnpack) {
    const int m = 2;
    for (int n : {1, 2, 4, 5}) {
        Vec x = data(m * n, n), c = x;
        conj_rows(m, n, c);
        Vec u(x.size()), v(x.size());
        int ifail = 0;
        c06gsf_(&m, &n, x.data(), u.data(), v.data(), &ifail);
        for (int r = 0; r < m; ++r)
            for (int j = 0; j < n; ++j) {
                const std::size_t at = r + static_cast<std::size_t>(j) * m;
                const bool imag = j >= (n + 4) / 2 - 1;
                EXPECT_EQ(c[at], imag ? -x[at] : x[at]) << n << " " << j;
                const Vec xr = row(x, r, m, n);
                EXPECT_EQ(u[at], packed_re(xr, j));
                EXPECT_EQ(v[at], packed_im(xr, j));
            }
        conj_rows(m, n, c);
        EXPECT_TRUE(same_bits(c, x));
    }
}


// ------------------------------------------- sine, cosine and quarter-wave

enum class Trig { Sine, Cosine, QSineF, QSineB, QCosF, QCosB };

// The defining sums in long double, for one row x.
Vec trig_direct(Trig kind, const Vec& x, int n) {
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double rn = sqrtl(static_cast<long double>(n));
    Vec y(x.size(), 0.0);
    auto put = [&](int k, long double v) { y[k] = static_cast<double>(v); };
    switch (kind) {
        case Trig::Sine:
            for (int k = 1; k < n; ++k) {
                long double s = 0;
                for (int j = 1; j < n; ++j) s += x[j - 1] * sinl(pi * ((static_cast<long long>(j) * k) % (2 * n)) / n);
                put(k - 1, sqrtl(2.0L / n) * s);
            }
            break;
        case Trig::Cosine:
            for (int k = 0; k <= n; ++k) {
                long double s = x[0] / 2.0L + (k % 2 ? -1.0L : 1.0L) * x[n] / 2.0L;
                for (int j = 1; j < n; ++j) s += x[j] * cosl(pi * ((static_cast<long long>(j) * k) % (2 * n)) / n);
                put(k, sqrtl(2.0L / n) * s);
            }
            break;
        case Trig::QSineF:
            for (int k = 1; k <= n; ++k) {
                long double s = 0;
                for (int j = 1; j <= n; ++j)
                    s += (j == n ? 0.5L : 1.0L) * x[j - 1] * sinl(j * (2.0L * k - 1) * pi / (2 * n));
                put(k - 1, s / rn);
            }
            break;
        case Trig::QSineB:
            for (int k = 1; k <= n; ++k) {
                long double s = 0;
                for (int j = 1; j <= n; ++j) s += x[j - 1] * sinl((2.0L * j - 1) * k * pi / (2 * n));
                put(k - 1, 2 * s / rn);
            }
            break;
        case Trig::QCosF:
            for (int k = 0; k < n; ++k) {
                long double s = x[0] / 2.0L;
                for (int j = 1; j < n; ++j) s += x[j] * cosl(j * (2.0L * k + 1) * pi / (2 * n));
                put(k, s / rn);
            }
            break;
        case Trig::QCosB:
            for (int k = 0; k < n; ++k) {
                long double s = 0;
                for (int j = 0; j < n; ++j) s += x[j] * cosl((2.0L * j + 1) * k * pi / (2 * n));
                put(k, 2 * s / rn);
            }
            break;
    }
    return y;
}

int trig_rows(Trig kind, int m, int n, Vec& x, Vec& trig, const char* init = "I", const char* direct = nullptr) {
    Vec work(static_cast<std::size_t>(m) * n);
    int ifail = 1;
    const char* dir = direct ? direct
                             : (kind == Trig::QSineF || kind == Trig::QCosF ? "F" : "B");
    const int dlen = static_cast<int>(std::string(dir).size());
    switch (kind) {
        case Trig::Sine: c06haf_(&m, &n, x.data(), init, trig.data(), work.data(), &ifail, 1); break;
        case Trig::Cosine: c06hbf_(&m, &n, x.data(), init, trig.data(), work.data(), &ifail, 1); break;
        case Trig::QSineF:
        case Trig::QSineB: c06hcf_(dir, &m, &n, x.data(), init, trig.data(), work.data(), &ifail, dlen, 1); break;
        case Trig::QCosF:
        case Trig::QCosB: c06hdf_(dir, &m, &n, x.data(), init, trig.data(), work.data(), &ifail, dlen, 1); break;
    }
    return ifail;
}

TEST(C06MultiTrig, MatchDefinition) {
    const Trig kinds[] = {Trig::Sine, Trig::Cosine, Trig::QSineF, Trig::QSineB, Trig::QCosF, Trig::QCosB};
    for (Trig kind : kinds)
        for (int n : {1, 2, 3, 6, 7, 12, 14, 49, 77, 250}) {
            for (int m : {3, n}) {
                const int cols = kind == Trig::Cosine ? n + 1 : n;
                Vec x = data(m * cols, n + m), trig(2 * static_cast<std::size_t>(n));
                if (kind == Trig::Sine)
                    for (int r = 0; r < m; ++r) x[r + static_cast<std::size_t>(n - 1) * m] = 99.0;   // not read
                const Vec x0 = x;
                ASSERT_EQ(trig_rows(kind, m, n, x, trig), 0);
                for (int r : {0, m / 2, m - 1}) {
                    const Vec want = trig_direct(kind, row(x0, r, m, cols), n);
                    const Vec got = row(x, r, m, cols);
                    double e = 0, ref = 0;
                    for (int k = 0; k < cols; ++k) {
                        e = std::max(e, std::fabs(got[k] - want[k]));
                        ref = std::max(ref, std::fabs(want[k]));
                    }
                    EXPECT_LE(e, 64 * kEps * std::max(ref, 1.0))
                        << "kind " << static_cast<int>(kind) << " N " << n << " M " << m << " row " << r;
                    if (kind == Trig::Sine) EXPECT_EQ(got[n - 1], 0.0);
                }
            }
        }
}

// Against the committed DST-I and DCT-I values (scipy.fft) and the
// quarter-wave sums (mpmath), three equal rows each.
TEST(C06MultiTrig, MatchFixture) {
    const Trig kinds[] = {Trig::Sine, Trig::Cosine, Trig::QSineF, Trig::QSineB, Trig::QCosF, Trig::QCosB};
    for (const fixture::TrigCase& c : fixture::kTrigCases) {
        const int m = 3, cols = static_cast<int>(c.x.size());
        Vec x(static_cast<std::size_t>(m) * cols), trig(2 * static_cast<std::size_t>(c.n));
        for (int j = 0; j < cols; ++j)
            for (int r = 0; r < m; ++r) x[r + static_cast<std::size_t>(j) * m] = c.x[j];
        ASSERT_EQ(trig_rows(kinds[c.kind], m, c.n, x, trig), 0);
        for (int r = 0; r < m; ++r)
            for (int k = 0; k < cols; ++k)
                EXPECT_NEAR(x[r + static_cast<std::size_t>(k) * m], c.y[k], 32 * kEps)
                    << "kind " << c.kind << " N " << c.n << " k " << k;
    }
}

// Sine and cosine are their own inverses; quarter-wave backward undoes
// forward and forward undoes backward.
TEST(C06MultiTrig, Inverses) {
    for (int n : {1, 2, 5, 16, 49, 1009}) {
        const int m = 4;
        const std::pair<Trig, Trig> pairs[] = {{Trig::Sine, Trig::Sine},     {Trig::Cosine, Trig::Cosine},
                                               {Trig::QSineF, Trig::QSineB}, {Trig::QSineB, Trig::QSineF},
                                               {Trig::QCosF, Trig::QCosB},   {Trig::QCosB, Trig::QCosF}};
        for (auto [a, b] : pairs) {
            const int cols = a == Trig::Cosine ? n + 1 : n;
            Vec x = data(m * cols, n), trig(2 * static_cast<std::size_t>(n));
            if (a == Trig::Sine)
                for (int r = 0; r < m; ++r) x[r + static_cast<std::size_t>(n - 1) * m] = 0.0;
            const Vec x0 = x;
            ASSERT_EQ(trig_rows(a, m, n, x, trig), 0);
            ASSERT_EQ(trig_rows(b, m, n, x, trig, "S"), 0);
            // The odd sine and cosine coefficients are running sums over
            // N/2 terms: their error grows with N.
            const bool running = a == Trig::Sine || a == Trig::Cosine;
            const double tol = running ? 8 * n * kEps : 64 * kEps;
            for (std::size_t i = 0; i < x.size(); ++i)
                EXPECT_NEAR(x[i], x0[i], tol) << static_cast<int>(a) << " N " << n;
        }
    }
}

// The small cases listed for the transforms, and thread independence.
class C06MultiTrigThreads : public C06MultiThreads {};
TEST_F(C06MultiTrigThreads, SmallCasesAndTeams) {
    Vec t1(2), t2(4);
    Vec x{3.0, 5.0};
    ASSERT_EQ(trig_rows(Trig::Sine, 2, 1, x, t1), 0);
    EXPECT_EQ(x, (Vec{0.0, 0.0}));
    x = {3.0, 1.0};
    ASSERT_EQ(trig_rows(Trig::Cosine, 1, 1, x, t1), 0);
    EXPECT_DOUBLE_EQ(x[0], 4 / std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(x[1], 2 / std::sqrt(2.0));
    x = {3.0};
    ASSERT_EQ(trig_rows(Trig::QSineF, 1, 1, x, t1), 0);
    EXPECT_EQ(x[0], 1.5);
    ASSERT_EQ(trig_rows(Trig::QCosB, 1, 1, x, t1), 0);
    EXPECT_EQ(x[0], 3.0);
    x = {1.0, 1.0};
    ASSERT_EQ(trig_rows(Trig::QSineF, 1, 2, x, t2), 0);
    EXPECT_DOUBLE_EQ(x[0], 0.5 + 1 / (2 * std::sqrt(2.0)));
    EXPECT_DOUBLE_EQ(x[1], 0.5 - 1 / (2 * std::sqrt(2.0)));
    for (Trig kind : {Trig::Sine, Trig::Cosine, Trig::QSineF, Trig::QCosB}) {
        const int n = 54, cols = kind == Trig::Cosine ? n + 1 : n;
        for (int m : {1, 9, n, 250}) {
            const Vec x0 = data(m * cols, 5);
            Vec first;
            for (int t : {1, 2, 7, 32}) {
                pin(t);
                Vec y = x0, trig(2 * n);
                ASSERT_EQ(trig_rows(kind, m, n, y, trig), 0);
                if (t == 1) first = y;
                else EXPECT_TRUE(same_bits(y, first)) << static_cast<int>(kind) << " M " << m << " T " << t;
            }
        }
    }
}

// DIRECT is tested after the table is built or checked and before its
// result is looked at.
TEST(C06MultiTrig, DirectOrder) {
    const int m = 2, n = 6;
    for (int which = 0; which < 2; ++which) {
        Trig kind = which == 0 ? Trig::QSineF : Trig::QCosF;
        Vec x = data(m * n, 1), trig(2 * n, 0.0);
        const Vec x0 = x;
        EXPECT_EQ(trig_rows(kind, m, n, x, trig, "I", "X"), 6);
        EXPECT_EQ(trig[n - 1], n);   // built all the same
        EXPECT_TRUE(same_bits(x, x0));
        Vec bad(2 * n, 0.0);
        EXPECT_EQ(trig_rows(kind, m, n, x, bad, "S", "x"), 6);
        EXPECT_EQ(trig_rows(kind, m, n, x, bad, "S", "Backwards"), 5);
        EXPECT_EQ(trig_rows(kind, m, n, x, bad, "Q", "X"), 3);
        EXPECT_EQ(trig_rows(kind, m, n, x, trig, "S", "forward"), 0);
        const std::string out = capture_stdout([&] {
            Vec w(m * n);
            int ifail = -1, mm = m, nn = n;
            (which == 0 ? c06hcf_ : c06hdf_)("Z", &mm, &nn, x.data(), "S", trig.data(), w.data(), &ifail, 1, 1);
            EXPECT_EQ(ifail, 6);
        });
        EXPECT_EQ(out.substr(0, out.find('\n')), " ** 'Z' is an invalid value of DIRECT.");
    }
    // Tables of N + 1 and 2N are refused by the sine and cosine transforms.
    for (int other : {n + 1, 2 * n}) {
        Vec t(2 * other), d = data(m * other, 2);
        ASSERT_EQ(real_rows(m, other, d, t), 0);
        Vec x = data(m * (n + 1), 3);
        EXPECT_EQ(trig_rows(Trig::Sine, m, n, x, t, "S"), 5);
        EXPECT_EQ(trig_rows(Trig::Cosine, m, n, x, t, "S"), 5);
    }
}


// ------------------------------------------------ two and three dimensions

// The d-dimensional DFT of (xr, yi) with lengths dims, summed directly.
void direct_nd(const std::vector<int>& dims, const Vec& xr, const Vec& xi, Vec& zr, Vec& zi) {
    const long double pi = 3.141592653589793238462643383279502884L;
    const std::size_t total = xr.size();
    zr.assign(total, 0.0);
    zi.assign(total, 0.0);
    auto coords = [&](std::size_t i, int* c) {
        for (std::size_t d = 0; d < dims.size(); ++d) c[d] = static_cast<int>(i % dims[d]), i /= dims[d];
    };
    for (std::size_t k = 0; k < total; ++k) {
        int ck[3] = {0, 0, 0};
        coords(k, ck);
        long double sr = 0, si = 0;
        for (std::size_t j = 0; j < total; ++j) {
            int cj[3] = {0, 0, 0};
            coords(j, cj);
            long double ph = 0;
            for (std::size_t d = 0; d < dims.size(); ++d)
                ph += static_cast<long double>((static_cast<long long>(cj[d]) * ck[d]) % dims[d]) / dims[d];
            const long double c = cosl(2 * pi * ph), s = -sinl(2 * pi * ph);
            sr += xr[j] * c - xi[j] * s;
            si += xr[j] * s + xi[j] * c;
        }
        const long double root = sqrtl(static_cast<long double>(total));
        zr[k] = static_cast<double>(sr / root);
        zi[k] = static_cast<double>(si / root);
    }
}

double max_diff(const Vec& a, const Vec& b) {
    double e = 0;
    for (std::size_t i = 0; i < a.size(); ++i) e = std::max(e, std::fabs(a[i] - b[i]));
    return e;
}

int two_dim(int m, int n, Vec& x, Vec& y, Vec& tm, Vec& tn, const char* init = "I") {
    Vec work(2 * static_cast<std::size_t>(m) * n);
    int ifail = 1;
    c06fuf_(&m, &n, x.data(), y.data(), init, tm.data(), tn.data(), work.data(), &ifail, 1);
    return ifail;
}
int three_dim(int n1, int n2, int n3, Vec& x, Vec& y, Vec& t1, Vec& t2, Vec& t3, const char* init = "I") {
    Vec work(2 * static_cast<std::size_t>(n1) * n2 * n3);
    int ifail = 1;
    c06fxf_(&n1, &n2, &n3, x.data(), y.data(), init, t1.data(), t2.data(), t3.data(), work.data(), &ifail, 1);
    return ifail;
}

TEST(C06MultiDims, MatchDefinition) {
    const std::vector<std::vector<int>> shapes = {{1, 7},  {6, 1},   {12, 12}, {16, 18},  {7, 49},
                                                  {6, 7, 5}, {4, 4, 4}, {1, 12, 6}, {30, 1, 2}, {1, 1, 1},
                                                  {3, 1, 1}, {1, 1, 11}};
    for (const auto& dims : shapes) {
        std::size_t total = 1;
        for (int d : dims) total *= d;
        Vec x = data(static_cast<int>(total), total), y = data(static_cast<int>(total), total + 1);
        Vec zr, zi;
        direct_nd(dims, x, y, zr, zi);
        std::vector<Vec> t;
        for (int d : dims) t.emplace_back(2 * static_cast<std::size_t>(d));
        if (dims.size() == 2) ASSERT_EQ(two_dim(dims[0], dims[1], x, y, t[0], t[1]), 0);
        else ASSERT_EQ(three_dim(dims[0], dims[1], dims[2], x, y, t[0], t[1], t[2]), 0);
        const double tol = 32 * kEps * std::sqrt(std::log2(static_cast<double>(std::max<std::size_t>(total, 2))));
        EXPECT_LT(max_diff(x, zr), tol) << dims.size() << "-D " << dims[0] << " x " << dims[1];
        EXPECT_LT(max_diff(y, zi), tol) << dims.size() << "-D " << dims[0] << " x " << dims[1];
        for (std::size_t d = 0; d < dims.size(); ++d) EXPECT_EQ(t[d][dims[d] - 1], dims[d]);
    }
}

// A separable input gives the product of the one-dimensional transforms.
TEST(C06MultiDims, SeparableInput) {
    const int m = 48, n = 77;
    const Vec u = data(m, 1), v = data(n, 2);
    Vec x(static_cast<std::size_t>(m) * n), y(x.size(), 0.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) x[i + static_cast<std::size_t>(j) * m] = u[i] * v[j];
    Vec tm(2 * m), tn(2 * n);
    ASSERT_EQ(two_dim(m, n, x, y, tm, tn), 0);
    const Direct du = direct(u, Vec(m, 0.0)), dv = direct(v, Vec(n, 0.0));
    double e = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i) {
            const long double re = du.re[i] * dv.re[j] - du.im[i] * dv.im[j];
            const long double im = du.re[i] * dv.im[j] + du.im[i] * dv.re[j];
            const std::size_t at = i + static_cast<std::size_t>(j) * m;
            e = std::max({e, static_cast<double>(fabsl(x[at] - re)), static_cast<double>(fabsl(y[at] - im))});
        }
    EXPECT_LT(e, 64 * kEps);
}

TEST_F(C06MultiThreads, DimsBitIdentical) {
    const std::vector<std::vector<int>> shapes = {{30, 30}, {12, 49}, {1, 64}, {6, 10, 7}, {12, 12, 3}, {5, 4, 40}};
    for (const auto& dims : shapes) {
        std::size_t total = 1;
        for (int d : dims) total *= d;
        const Vec x0 = data(static_cast<int>(total), 4), y0 = data(static_cast<int>(total), 5);
        Vec fx, fy;
        for (int t : {1, 2, 7, 32}) {
            pin(t);
            Vec x = x0, y = y0;
            std::vector<Vec> tb;
            for (int d : dims) tb.emplace_back(2 * static_cast<std::size_t>(d));
            if (dims.size() == 2) ASSERT_EQ(two_dim(dims[0], dims[1], x, y, tb[0], tb[1]), 0);
            else ASSERT_EQ(three_dim(dims[0], dims[1], dims[2], x, y, tb[0], tb[1], tb[2]), 0);
            if (t == 1) {
                fx = x, fy = y;
                continue;
            }
            EXPECT_TRUE(same_bits(x, fx) && same_bits(y, fy)) << dims[0] << " x " << dims[1] << " T " << t;
        }
    }
}

// Table failures: the order of the checks and the codes that name them.
TEST(C06MultiDims, TableFailures) {
    const int m = 4, n = 6;
    Vec x = data(m * n, 1), y = data(m * n, 2);
    const Vec x0 = x, y0 = y;
    Vec bad_m(2 * m, 0.0), bad_n(2 * n, 0.0), tm(2 * m), tn(2 * n);
    ASSERT_EQ(two_dim(m, n, x, y, tm, tn), 0);
    x = x0, y = y0;
    auto fuf_code = [&](Vec& a, Vec& b) {
        Vec work(2 * m * n);
        int ifail = -1, mm = m, nn = n;
        const std::string out = capture_stdout(
            [&] { c06fuf_(&mm, &nn, x.data(), y.data(), "S", a.data(), b.data(), work.data(), &ifail, 1); });
        return std::make_pair(ifail, out.substr(0, out.find('\n')));
    };
    EXPECT_EQ(fuf_code(bad_m, bad_n),
              std::make_pair(5, std::string(" ** INIT = 'S', but N and TRIGN array incompatible.")));
    EXPECT_EQ(fuf_code(bad_m, tn), std::make_pair(5, std::string(" ** INIT = 'S', but M and TRIGM array incompatible.")));
    EXPECT_TRUE(same_bits(x, x0) && same_bits(y, y0));

    // Three dimensions: each table wrong in turn, and the first in dimension
    // order when more are.
    const int d[3] = {3, 4, 5};
    Vec good[3] = {Vec(6), Vec(8), Vec(10)};
    Vec x3 = data(60, 3), y3 = data(60, 4);
    ASSERT_EQ(three_dim(3, 4, 5, x3, y3, good[0], good[1], good[2]), 0);
    const Vec x30 = x3, y30 = y3;
    struct Case {
        bool wrong[3];
        std::string line;
    };
    const Case cases[] = {{{true, false, false}, " ** INIT = 'R', but N1 and TRIGN1 array incompatible."},
                          {{false, true, false}, " ** INIT = 'R', but N2 and TRIGN2 array incompatible."},
                          {{false, false, true}, " ** INIT = 'R', but N3 and TRIGN3 array incompatible."},
                          {{false, true, true}, " ** INIT = 'R', but N2 and TRIGN2 array incompatible."},
                          {{true, true, true}, " ** INIT = 'R', but N1 and TRIGN1 array incompatible."}};
    for (const Case& c : cases) {
        Vec t[3];
        for (int k = 0; k < 3; ++k) t[k] = c.wrong[k] ? Vec(2 * d[k], 1.0) : good[k];
        Vec work(120);
        int ifail = -1, n1 = 3, n2 = 4, n3 = 5;
        const std::string out = capture_stdout([&] {
            c06fxf_(&n1, &n2, &n3, x3.data(), y3.data(), "R", t[0].data(), t[1].data(), t[2].data(), work.data(),
                    &ifail, 1);
        });
        EXPECT_EQ(ifail, 6);
        EXPECT_EQ(out, c.line + "\n ** ABNORMAL EXIT from QEV Library routine C06FXF: IFAIL =     6\n"
                                " ** QEV soft failure - control returned\n");
    }
    EXPECT_TRUE(same_bits(x3, x30) && same_bits(y3, y30));
    // Sizes and letter.
    struct Size {
        int n1, n2, n3, ifail;
        const char* init;
    };
    for (const Size& c : {Size{0, 0, 0, 1, "X"}, Size{1, 0, 0, 2, "X"}, Size{1, 1, 0, 3, "X"}, Size{1, 1, 1, 4, "X"}}) {
        Vec t(2, 0.0), w(2);
        int ifail = 1;
        c06fxf_(&c.n1, &c.n2, &c.n3, x3.data(), y3.data(), c.init, t.data(), t.data(), t.data(), w.data(), &ifail, 1);
        EXPECT_EQ(ifail, c.ifail);
    }
}

// The trace names the arguments with their extents: X of the cosine
// transform has N+1 columns, the tables 2N elements, WORK of the
// three-dimensional transform 2 N1 N2 N3.
TEST(C06MultiTrace, Extents) {
    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = capture_stdout([&] {
            int m = 2, n = 3, ifail = 0;
            Vec x(8, 1.0), t(6), w(6);
            c06hbf_(&m, &n, x.data(), "I", t.data(), w.data(), &ifail, 1);
            int n1 = 2, n2 = 1, n3 = 3;
            Vec a(6, 1.0), b(6, 0.0), t1(4), t2(2), t3(6), w3(12);
            c06fxf_(&n1, &n2, &n3, a.data(), b.data(), "I", t1.data(), t2.data(), t3.data(), w3.data(), &ifail, 1);
        });
    }
    const std::vector<std::string> ls = qv::testing::lines(out);
    auto has = [&](const std::string& head) {
        for (const std::string& l : ls)
            if (l.rfind(head, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("    X(2,4)"));
    EXPECT_FALSE(has("    X(2,5)"));
    EXPECT_TRUE(has("    TRIG(6)"));
    EXPECT_TRUE(has("    WORK(2,3)"));
    EXPECT_TRUE(has("    X(2,1,3)"));
    EXPECT_TRUE(has("    TRIGN3(6)"));
    EXPECT_TRUE(has("    WORK(12)"));
    EXPECT_TRUE(has("    INIT"));
}

// ---------------------------------------------------------------- failures

TEST(C06MultiErrors, GoldenTextRealRows) {
    Vec x = data(6, 1), trig(6, 0.0), work(6);
    const Vec x0 = x, t0 = trig;
    int m = 2, n = 3, ifail = -1;
    const std::string bad = capture_stdout([&] { c06fpf_(&m, &n, x.data(), "Q", trig.data(), work.data(), &ifail, 1); });
    EXPECT_EQ(ifail, 3);
    EXPECT_EQ(bad,
              " ** 'Q' is an invalid value of INIT.\n"
              " ** ABNORMAL EXIT from QEV Library routine C06FPF: IFAIL =     3\n"
              " ** QEV soft failure - control returned\n");
    ifail = -1;
    const std::string table = capture_stdout([&] { c06fpf_(&m, &n, x.data(), "Sub", trig.data(), work.data(), &ifail, 3); });
    EXPECT_EQ(ifail, 5);
    EXPECT_EQ(table,
              " ** INIT = 'S', but N and TRIG array incompatible.\n"
              " ** ABNORMAL EXIT from QEV Library routine C06FPF: IFAIL =     5\n"
              " ** QEV soft failure - control returned\n");
    EXPECT_TRUE(same_bits(x, x0));
    EXPECT_TRUE(same_bits(trig, t0));
}

// Each routine's size failures, with the arrays left as they were.
TEST(C06MultiErrors, SizesPerRoutine) {
    struct Case {
        int m, n, ifail;
        std::string line1;
    };
    const Case cases[] = {{0, 3, 1, " ** On entry, M = " + qv::testing::i16(0) + "."},
                          {0, 0, 1, " ** On entry, M = " + qv::testing::i16(0) + "."},
                          {2, 0, 2, " ** On entry, N = " + qv::testing::i16(0) + "."},
                          {2, -4, 2, " ** On entry, N = " + qv::testing::i16(-4) + "."}};
    for (const Case& c : cases) {
        Vec x = data(8, 2), y = data(8, 3), trig(8, 7.0), work(16, 5.0), u(8, 1.0), v(8, 1.0);
        const Vec x0 = x, y0 = y, t0 = trig, w0 = work;
        std::vector<std::pair<const char*, std::function<void(int*)>>> calls = {
            {"C06FPF", [&](int* f) { c06fpf_(&c.m, &c.n, x.data(), "X", trig.data(), work.data(), f, 1); }},
            {"C06FQF", [&](int* f) { c06fqf_(&c.m, &c.n, x.data(), "X", trig.data(), work.data(), f, 1); }},
            {"C06FRF",
             [&](int* f) { c06frf_(&c.m, &c.n, x.data(), y.data(), "X", trig.data(), work.data(), f, 1); }},
            {"C06GQF", [&](int* f) { c06gqf_(&c.m, &c.n, x.data(), f); }},
            {"C06GSF", [&](int* f) { c06gsf_(&c.m, &c.n, x.data(), u.data(), v.data(), f); }},
        };
        for (auto& [name, call] : calls) {
            int ifail = -1;
            const std::string out = capture_stdout([&] { call(&ifail); });
            EXPECT_EQ(ifail, c.ifail) << name;
            EXPECT_EQ(out.substr(0, out.find('\n')), c.line1) << name;
            EXPECT_NE(out.find(std::string("routine ") + name + ":"), std::string::npos) << name;
        }
        EXPECT_TRUE(same_bits(x, x0));
        EXPECT_TRUE(same_bits(y, y0));
        EXPECT_TRUE(same_bits(trig, t0));
        EXPECT_TRUE(same_bits(work, w0));
        EXPECT_EQ(u, Vec(8, 1.0));
    }
}

TEST(C06MultiErrorsDeathTest, HardFailureStops) {
    auto call = [] {
        int m = 1, n = 0, ifail = 0;
        Vec x(2), trig(2), work(2);
        c06fqf_(&m, &n, x.data(), "I", trig.data(), work.data(), &ifail, 1);
    };
    EXPECT_EXIT(call(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
