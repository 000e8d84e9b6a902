// The exact arithmetic beneath the skip-aheads: polynomials over GF(2)
// (Karatsuba and general products against the schoolbook product, Barrett
// reduction against long division), the pair arithmetic of MRG32k3a against
// 64-bit integers, and the multi-word arithmetic of ACORN.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "qorvex/g05.h"

namespace {

using u32 = std::uint32_t;
using Poly = std::vector<int>;

Poly schoolbook(const Poly& a, const Poly& b) {
    Poly r(a.size() + b.size() + 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int bi = 0; bi < 32; ++bi)
            if ((static_cast<u32>(a[i]) >> bi) & 1u)
                for (std::size_t j = 0; j < b.size(); ++j) {
                    const std::uint64_t v = static_cast<std::uint64_t>(static_cast<u32>(b[j])) << bi;
                    r[i + j] ^= static_cast<int>(static_cast<u32>(v));
                    r[i + j + 1] ^= static_cast<int>(static_cast<u32>(v >> 32));
                }
    while (!r.empty() && r.back() == 0) r.pop_back();
    return r;
}
Poly random_poly(int words, unsigned seed) {
    std::mt19937 g(seed);
    Poly p(words);
    for (int& w : p) w = static_cast<int>(g());
    if (words) p.back() |= 1;
    return p;
}
int bit(const Poly& p, int i) { return i / 32 < static_cast<int>(p.size()) ? (static_cast<u32>(p[i / 32]) >> (i % 32)) & 1 : 0; }
void flip(Poly& p, int i) {
    if (i / 32 >= static_cast<int>(p.size())) p.resize(i / 32 + 1, 0);
    p[i / 32] ^= static_cast<int>(1u << (i % 32));
}
int degree(const Poly& p) {
    for (int i = static_cast<int>(p.size()) * 32 - 1; i >= 0; --i)
        if (bit(p, i)) return i;
    return -1;
}
// Long division: quotient and remainder.
void divide(Poly a, const Poly& f, Poly* q, Poly* r) {
    const int n = degree(f);
    q->assign(a.size(), 0);
    for (int i = degree(a); i >= n; --i)
        if (bit(a, i)) {
            flip(*q, i - n);
            for (int j = 0; j <= n; ++j)
                if (bit(f, j)) flip(a, i - n + j);
        }
    while (!a.empty() && a.back() == 0) a.pop_back();
    while (!q->empty() && q->back() == 0) q->pop_back();
    *r = a;
}

TEST(G05Gf2, KaratsubaAndGeneralProductsAgreeWithSchoolbook) {
    std::vector<int> w(6000, 0), q(3000, 0);
    for (int n : {1, 2, 5, 7, 624}) {
        const Poly a = random_poly(n, 1 + n), b = random_poly(n, 100 + n);
        Poly r(2 * n);
        g05kmbn_(a.data(), b.data(), &n, r.data(), w.data());
        while (!r.empty() && r.back() == 0) r.pop_back();
        EXPECT_EQ(r, schoolbook(a, b)) << n;
    }
    std::fill(w.begin(), w.end(), 0);
    struct Case {
        int la, lb;
    };
    for (const Case c : {Case{624, 7}, Case{7, 624}, Case{1, 1}, Case{624, 624}, Case{13, 5}, Case{5, 1}}) {
        const Poly a = random_poly(c.la, 7 * c.la), b = random_poly(c.lb, 11 * c.lb + 1);
        Poly r(c.la + c.lb + 2);
        int lr = 0;
        g05kman_(a.data(), &c.la, b.data(), &c.lb, r.data(), &lr, w.data(), q.data());
        r.resize(lr);
        EXPECT_EQ(r, schoolbook(a, b)) << c.la << " x " << c.lb;
        for (int v : w) ASSERT_EQ(v, 0) << "work space left zero";
        for (int v : q) ASSERT_EQ(v, 0) << "product buffer left zero";
    }
    // The polynomial t is a one-bit shift.
    const Poly a = random_poly(30, 5), t{2};
    int la = 30, one = 1, lr = 0;
    Poly r(40);
    g05kman_(a.data(), &la, t.data(), &one, r.data(), &lr, w.data(), q.data());
    r.resize(lr);
    EXPECT_EQ(r, schoolbook(a, t));
}

TEST(G05Gf2, ShiftsAndDegree) {
    const Poly a = random_poly(9, 3);
    int l = 9, lr = 0, back = 0;
    for (int k : {0, 1, 31, 32, 33, 100}) {
        Poly up(20), down(20);
        g05kzun_(a.data(), &l, &k, up.data(), &lr);
        EXPECT_EQ(g05kmhn_(up.data(), &lr), g05kmhn_(a.data(), &l) + k);
        g05kmzn_(up.data(), &lr, &k, down.data(), &back);
        down.resize(back);
        EXPECT_EQ(down, a) << k;
    }
}

TEST(G05Gf2, BarrettReductionEqualsLongDivision) {
    // phi from the jump polynomial of 19937 values plus its leading term; mu by long division.
    Poly phi(625, 0);
    int lp = 0, err = 0, deg = 19937;
    g05kmgn_(&deg, phi.data(), &lp, &err);
    phi.resize(624);
    flip(phi, 19937);
    Poly t2n(1247, 0), mu, rem;
    flip(t2n, 2 * 19937);
    divide(t2n, phi, &mu, &rem);
    ASSERT_EQ(degree(mu), 19937);
    EXPECT_EQ(mu[0] & 0x80001, 0x80001) << "coefficients of t^0 and t^19";
    int lphi = static_cast<int>(phi.size()), lmu = static_cast<int>(mu.size());
    std::vector<int> w(8000, 0), q(4000, 0), v(6864, 0);
    for (unsigned s : {1u, 2u}) {
        Poly a = random_poly(1246, s);
        a.back() &= 0x3F;   // degree <= 2·19937 - 2
        int la = static_cast<int>(a.size()), lr = 0;
        Poly r(700);
        g05kmdn_(a.data(), &la, phi.data(), &lphi, mu.data(), &lmu, r.data(), &lr, w.data(), q.data(), v.data());
        r.resize(lr);
        Poly quo, want;
        divide(a, phi, &quo, &want);
        EXPECT_EQ(r, want);
    }
    // t^39872 = (t^19936)^2 reduced: the jump polynomial of 39872 values.
    Poly a(1247, 0), r(700), jump(624);
    flip(a, 39872);
    int la = static_cast<int>(a.size()), lr = 0, lj = 0, n = 39872;
    g05kmdn_(a.data(), &la, phi.data(), &lphi, mu.data(), &lmu, r.data(), &lr, w.data(), q.data(), v.data());
    g05kmgn_(&n, jump.data(), &lj, &err);
    r.resize(lr);
    jump.resize(lj);
    EXPECT_EQ(r, jump);
}

TEST(G05Pairs, MatrixArithmeticIsExact) {
    const double m1 = 4294967087.0, c1 = 209.0;
    const unsigned long long m = 4294967087ULL;
    std::mt19937_64 g(3);
    auto pair = [](unsigned long long v, double* p) {
        const int w = static_cast<int>(static_cast<u32>(v)), zero = 0;
        g05kxen_(&w, p, &zero);
    };
    for (int trial = 0; trial < 50; ++trial) {
        unsigned long long a[9], x[3];
        double pa[18], px[6];
        for (int k = 0; k < 9; ++k) pair(a[k] = g() % m, pa + 2 * k);   // column order
        for (int k = 0; k < 3; ++k) pair(x[k] = g() % m, px + 2 * k);
        g05kuen_(pa, px, &m1, &c1);
        for (int i = 0; i < 3; ++i) {
            unsigned long long want = 0;
            for (int j = 0; j < 3; ++j) want = (want + (a[3 * j + i] * x[j]) % m) % m;
            ASSERT_EQ(px[2 * i] * 65536.0 + px[2 * i + 1], static_cast<double>(want));
        }
        const int sq = 0;
        g05kyen_(pa, pa, &c1, &m1, &sq);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                unsigned long long want = 0;
                for (int k = 0; k < 3; ++k) want = (want + (a[3 * k + i] * a[3 * j + k]) % m) % m;
                ASSERT_EQ(pa[2 * (3 * j + i)] * 65536.0 + pa[2 * (3 * j + i) + 1], static_cast<double>(want));
            }
    }
    // Splits: 65536 stays (0, 65536); a negated word has a negative high half.
    double p[2];
    pair(65536, p);
    EXPECT_EQ(p[0], 0.0);
    EXPECT_EQ(p[1], 65536.0);
    const int w = 810728, neg = 1;
    g05kxen_(&w, p, &neg);
    EXPECT_LT(p[0], 0.0);
    EXPECT_EQ(p[0] * 65536.0 + p[1], -810728.0);
    EXPECT_GE(p[1], 0.0);
    int word = 0;
    const double big = 4294967086.0;
    g05kwen_(&big, &word);
    EXPECT_EQ(word, -210);
    double back = 0;
    g05kven_(&word, &back);
    EXPECT_EQ(back, big);
}

TEST(G05Acorn, CoefficientsOfFiveStepsOfOrderTwo) {
    // T for one step is (1, 1, 1); squared twice (4 steps) and one prefix sum: (1, 5, 15).
    const int w = 2, kp1 = 3, b = 1 << 30;
    int t[6] = {1, 0, 1, 0, 1, 0};
    g05kmqn_(&w, &kp1, &b, t, nullptr);
    g05kmqn_(&w, &kp1, &b, t, nullptr);
    EXPECT_EQ((std::vector<int>{t[0], t[2], t[4]}), (std::vector<int>{1, 4, 10}));
    for (int i = 1; i < kp1; ++i) t[2 * i] += t[2 * (i - 1)];   // one more step: prefix sums
    EXPECT_EQ((std::vector<int>{t[0], t[2], t[4]}), (std::vector<int>{1, 5, 15}));
    int y[6] = {3, 0, 100, 0, 1000, 0};
    g05kmpn_(&w, &kp1, &b, y, t, nullptr);
    EXPECT_EQ(y[4], 1000 + 5 * 100 + 15 * 3);
    EXPECT_EQ(y[2], 100 + 5 * 3);
    EXPECT_EQ(y[0], 3) << "the seed value never changes";
    // Products modulo 2^60 against 128-bit integers.
    std::mt19937_64 g(9);
    for (int k = 0; k < 100; ++k) {
        const unsigned long long f = g() >> 4, h = g() >> 4;
        const int fw[2] = {static_cast<int>(f & (b - 1)), static_cast<int>(f >> 30)};
        const int hw[2] = {static_cast<int>(h & (b - 1)), static_cast<int>(h >> 30)};
        int r[2];
        g05kmnn_(&w, r, fw, hw, &b, nullptr);
        const unsigned long long want = static_cast<unsigned long long>((static_cast<unsigned __int128>(f) * h) & ((1ULL << 60) - 1));
        ASSERT_EQ(static_cast<unsigned long long>(r[0]) | (static_cast<unsigned long long>(r[1]) << 30), want);
    }
}

}  // namespace
