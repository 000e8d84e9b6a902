// Quasi-random sequences: points against independent models (SciPy's Sobol
// rows, a Gray-code model, base-b digit expansions), net properties, skipping,
// both layouts, thread counts, scrambling and the older interface.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "qorvex/g05.h"
#include "qorvex/g05_quasi.h"

namespace {
#include "data/g05_quasi_scipy.inc"

std::vector<int> init(int genid, int idim, int iskip) {
    int liref = 32 * idim + 7 + (genid == 4 ? 407 : 0), f = 0;
    std::vector<int> iref(liref, -7);
    g05ylf_(&genid, &idim, iref.data(), &liref, &iskip, &f);
    EXPECT_EQ(f, 0);
    return iref;
}

// N points with RCORD = 1: point i in column i.
std::vector<double> points(std::vector<int>& iref, int n) {
    const int idim = iref[1], rcord = 1;
    std::vector<double> q(static_cast<std::size_t>(idim) * std::max(n, 1));
    int f = 0;
    g05ymf_(&n, &rcord, q.data(), &idim, iref.data(), &f);
    EXPECT_EQ(f, 0);
    return q;
}

std::vector<int> state(int genid, int seed) {
    int lseed = 1, len = 0, f = 1, subid = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

std::vector<int> scrambled(int genid, int stype, int idim, int iskip, int nsdigi, std::vector<int>& st) {
    int liref = 32 * idim + 7, f = 0;
    std::vector<int> iref(liref, 0);
    g05ynf_(&genid, &stype, &idim, iref.data(), &liref, &iskip, &nsdigi, st.data(), &f);
    EXPECT_EQ(f, 0);
    return iref;
}

TEST(QuasiSobol, JoeKuoRowsEqualScipyInEveryListedDimension) {
    auto iref = init(1, 10000, 0);
    const auto q = points(iref, kScipyRows);
    for (int k = 0; k < 15; ++k)
        for (int i = 0; i < kScipyRows; ++i)
            ASSERT_EQ(q[static_cast<std::size_t>(i) * 10000 + kScipyDims[k] - 1], std::ldexp(kScipySobol[k][i], -31))
                << "dimension " << kScipyDims[k] << " point " << i + 1;
}

TEST(QuasiSobol, HeaderFirstPointsAndSkip) {
    auto iref = init(1, 1, 0);
    EXPECT_EQ(std::vector<int>(iref.begin(), iref.begin() + 8), (std::vector<int>{39, 1, 7812, 31, 0, 7, 8, 0}));
    auto two = init(1, 2, 0);
    EXPECT_EQ(points(two, 4), (std::vector<double>{0.5, 0.5, 0.75, 0.25, 0.25, 0.75, 0.375, 0.375}));
    auto sk = init(1, 1, 3);
    EXPECT_EQ(sk[4], 3);
    EXPECT_EQ(points(sk, 1)[0], 0.375);
    EXPECT_EQ(sk[4], 4);
}

// Gray-code model of the 40-dimension set, from the polynomials and initial
// values of Bratley and Fox written out here for dimensions 1 to 9.
TEST(QuasiSobol, FortyDimensionSetAgainstGrayCodeModel) {
    const int poly[9] = {0, 3, 7, 11, 13, 19, 25, 37, 59};  // with leading and constant terms
    const int m[9][5] = {{}, {1}, {1, 1}, {1, 3, 7}, {1, 1, 5}, {1, 3, 1, 1}, {1, 1, 3, 7}, {1, 3, 3, 9, 9},
                         {1, 3, 7, 13, 3}};
    std::uint32_t v[9][32] = {};
    for (int d = 0; d < 9; ++d) {
        if (d == 0) {
            for (int k = 1; k <= 31; ++k) v[d][k] = 1u << (31 - k);
            continue;
        }
        const int s = 31 - __builtin_clz(static_cast<unsigned>(poly[d]));
        std::uint64_t mm[32] = {};
        for (int k = 1; k <= s; ++k) mm[k] = static_cast<std::uint64_t>(m[d][k - 1]);
        for (int k = s + 1; k <= 31; ++k) {
            std::uint64_t t = mm[k - s] ^ (mm[k - s] << s);
            for (int i = 1; i < s; ++i)
                if ((poly[d] >> (s - i)) & 1) t ^= mm[k - i] << i;
            mm[k] = t;
        }
        for (int k = 1; k <= 31; ++k) v[d][k] = static_cast<std::uint32_t>(mm[k] << (31 - k));
    }
    auto iref = init(2, 40, 0);
    const auto q = points(iref, 300);
    for (int i = 1; i <= 300; ++i) {
        const unsigned g = static_cast<unsigned>(i) ^ (static_cast<unsigned>(i) >> 1);
        for (int d = 0; d < 9; ++d) {
            std::uint32_t x = 0;
            for (int b = 0; b < 31; ++b)
                if ((g >> b) & 1) x ^= v[d][b + 1];
            ASSERT_EQ(q[static_cast<std::size_t>(i - 1) * 40 + d], std::ldexp(x, -31)) << i << " " << d + 1;
        }
    }
}

// The older Sobol-type routines keep 29 digits of the same 40-dimension set.
TEST(QuasiSobol, OlderInterfaceMatchesFortyDimensionSet) {
    for (int idim : {1, 7, 40}) {
        SCOPED_TRACE(idim);
        std::vector<int> old(2000);
        int f = 0, iskip = 0, n = 500;
        g05yef_(&idim, old.data(), &iskip, &f);
        ASSERT_EQ(f, 0);
        const int d2 = idim + idim % 2;
        std::vector<double> qo(static_cast<std::size_t>(n) * d2);
        g05yff_(&n, qo.data(), old.data(), &f);
        ASSERT_EQ(f, 0);
        auto iref = init(2, d2, 0);
        const auto q = points(iref, n);
        for (int i = 0; i < n; ++i)
            for (int d = 0; d < d2; ++d)
                ASSERT_EQ(qo[i + static_cast<std::size_t>(d) * n], q[static_cast<std::size_t>(i) * d2 + d]);
        if (idim == 1) EXPECT_EQ(std::vector<double>(qo.begin(), qo.begin() + 4), (std::vector<double>{0.5, 0.75, 0.25, 0.375}));
    }
}

// Elementary intervals of volume 2^-m in dimensions (a, b): a (t, m, 2)-net
// puts 2^t points in each.
void expect_net(const std::vector<double>& q, int idim, int a, int b, int m, int t) {
    const long long npts = 1LL << m;
    for (int ka = 0; ka <= m - t; ++ka) {
        const int kb = m - t - ka;
        std::vector<int> count(static_cast<std::size_t>(1) << (m - t), 0);
        for (long long i = 0; i < npts; ++i) {
            const long long ia = static_cast<long long>(std::ldexp(q[i * idim + a], ka));
            const long long ib = static_cast<long long>(std::ldexp(q[i * idim + b], kb));
            ++count[static_cast<std::size_t>((ia << kb) | ib)];
        }
        for (int c : count) ASSERT_EQ(c, 1 << t) << "split " << ka << "+" << kb;
    }
}

TEST(QuasiNets, AlignedBlocksAreNets) {
    const int m = 10;
    // Sobol-type, points 2^m to 2^(m+1) - 1: (0, m, 2)-net in dimensions 1, 2.
    auto s = init(1, 3, (1 << m) - 1);
    expect_net(points(s, 1 << m), 3, 0, 1, m, 0);
    // Niederreiter-type, indices 1024 to 2047: polynomials x and x + 1 give
    // t = 0, with x^2 + x + 1 t = 1.
    auto nd = init(3, 3, 1024 - 256);
    const auto qn = points(nd, 1 << m);
    expect_net(qn, 3, 0, 1, m, 0);
    expect_net(qn, 3, 0, 2, m, 1);
    // Scrambling keeps the net.
    for (int stype : {1, 2, 3}) {
        SCOPED_TRACE(stype);
        auto st = state(3, 4321);
        auto sc = scrambled(1, stype, 2, (1 << m) - 1, 31, st);
        expect_net(points(sc, 1 << m), 2, 0, 1, m, 0);
    }
}

TEST(QuasiNiederreiter, FirstPointsAreRadicalInversesOfGrayCodes) {
    auto iref = init(3, 1, 0);
    const auto q = points(iref, 64);
    EXPECT_EQ(q[0], 0.005859375);
    EXPECT_EQ(q[1], 0.505859375);
    for (unsigned k = 256; k < 320; ++k) {
        const unsigned g = k ^ (k >> 1);
        double r = 0;
        for (int b = 0; b < 31; ++b)
            if ((g >> b) & 1) r += std::ldexp(1.0, -(b + 1));
        ASSERT_EQ(q[k - 256], r);
    }
    EXPECT_EQ(iref[32 + 6], 320);
    // ISKIP = 0 and 256 give the same older array.
    std::vector<int> a(2000), b(2000);
    int f = 0, s0 = 0, s256 = 256, idim = 39;
    g05ygf_(&idim, a.data(), &s0, &f);
    g05ygf_(&idim, b.data(), &s256, &f);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a[1], 40);
    EXPECT_EQ(a[2], -1888);
}

// Faure model: coordinate j is the radical inverse of P^(j-1) y mod p, P the
// Pascal matrix, y the base-p digits of the index.
std::vector<double> faure_model(int idim, int p, long long index) {
    std::vector<long long> y;
    for (long long m = index; m > 0; m /= p) y.push_back(m % p);
    std::vector<double> x;
    for (int j = 0; j < idim; ++j) {
        double v = 0;
        for (std::size_t k = y.size(); k-- > 0;) v = (v + static_cast<double>(y[k])) / p;
        x.push_back(v);
        std::vector<long long> z(y.size(), 0);
        for (std::size_t k = 0; k < y.size(); ++k) {
            long long c = 1;  // binomial(i, k) built along i
            for (std::size_t i = k; i < y.size(); ++i) {
                z[k] += c * y[i];
                c = c * static_cast<long long>(i + 1) / static_cast<long long>(i + 1 - k);
            }
            z[k] %= p;
        }
        y = z;
    }
    return x;
}

TEST(QuasiFaure, PointsAgainstDigitExpansion) {
    struct C {
        int idim, p;
    } cases[] = {{1, 3}, {2, 3}, {3, 5}, {4, 5}, {10, 11}, {40, 41}};
    for (auto c : cases) {
        SCOPED_TRACE(c.idim);
        auto iref = init(4, c.idim, 0);
        EXPECT_EQ(iref[0], 407);
        EXPECT_EQ(iref[2], 9342);
        EXPECT_EQ(iref[4], c.p);
        const long long start = static_cast<long long>(c.p) * c.p * c.p * c.p - 1;
        const int n = 200;
        const auto q = points(iref, n);
        for (int i = 0; i < n; ++i) {
            const auto x = faure_model(c.idim, c.p, start + i);
            for (int d = 0; d < c.idim; ++d)
                ASSERT_NEAR(q[static_cast<std::size_t>(i) * c.idim + d], x[d], 1e-15) << i << " " << d;
        }
        EXPECT_EQ(iref[5], start + n);
    }
    auto one = init(4, 1, 0);
    const auto q = points(one, 2);
    EXPECT_NEAR(q[0], 80.0 / 81, 1e-16);
    EXPECT_NEAR(q[1], 1.0 / 243, 1e-17);
    EXPECT_EQ(one[6], 4);  // h
    EXPECT_EQ(one[3], 243);
    // The older initialiser delivers an even number of coordinates: base 5 for IDIM = 3.
    std::vector<int> old(406);
    int f = 0, idim = 3, n = 3;
    g05ycf_(&idim, old.data(), &f);
    EXPECT_EQ(old[0], -1889);
    EXPECT_EQ(old[3], 5);
    std::vector<double> qo(12);
    g05ydf_(&n, qo.data(), old.data(), &f);
    EXPECT_EQ(f, 0);
    for (int i = 0; i < 3; ++i) {
        const auto x = faure_model(4, 5, 624 + i);
        for (int d = 0; d < 4; ++d) EXPECT_NEAR(qo[i + 3 * d], x[d], 1e-15);
    }
}

// Every kind of array: skipping equals generating and discarding, calls of 5
// and 7 points equal one of 12, both layouts deliver the same numbers and
// leave the same array, and thread counts 1, 2 and 7 agree.
struct Kind {
    const char* note;
    std::function<std::vector<int>(int iskip)> make;
    bool skips = true;
};

std::vector<Kind> kinds() {
    return {
        {"Sobol JK", [](int s) { return init(1, 37, s); }},
        {"Sobol BF", [](int s) { return init(2, 23, s); }},
        {"Niederreiter", [](int s) { return init(3, 29, s); }},
        {"Faure", [](int) { return init(4, 13, 0); }, false},
        {"Sobol Owen", [](int s) { auto st = state(1, 9); return scrambled(1, 1, 37, s, 31, st); }},
        {"Sobol FT", [](int s) { auto st = state(3, 9); return scrambled(1, 2, 37, s, 31, st); }},
        {"Sobol both", [](int s) { auto st = state(6, 9); return scrambled(2, 3, 23, s, 12, st); }},
        {"Niederreiter both", [](int s) { auto st = state(2, 9); return scrambled(3, 3, 29, s, 20, st); }},
        {"Sobol beyond table", [](int s) { auto st = state(4, 9); return scrambled(1, 1, 10005, s, 31, st); }},
    };
}

std::vector<double> rows_of(std::vector<int>& iref, int n) {
    const int idim = iref[1], rcord = 2;
    std::vector<double> q(static_cast<std::size_t>(idim) * n);
    int f = 0;
    g05ymf_(&n, &rcord, q.data(), &n, iref.data(), &f);
    EXPECT_EQ(f, 0);
    return q;
}

TEST(QuasiAllKinds, SkipSplitLayoutAndThreads) {
    for (const auto& k : kinds()) {
        SCOPED_TRACE(k.note);
        auto base = k.make(0);
        const int idim = base[1];
        auto a = base;
        const auto all = points(a, 40);
        if (k.skips) {
            auto s = k.make(17);
            const auto tail = points(s, 23);
            EXPECT_EQ(std::vector<double>(all.begin() + 17L * idim, all.end()), tail);
            EXPECT_EQ(a, s);
        }
        auto b = base;
        auto p1 = points(b, 5);
        const auto p2 = points(b, 35);
        p1.insert(p1.end(), p2.begin(), p2.end());
        EXPECT_EQ(p1, all);
        EXPECT_EQ(a, b);
        for (int nt : {1, 2, 7}) {
            SCOPED_TRACE(nt);
            omp_set_num_threads(nt);
            auto r = base;
            const auto rows = rows_of(r, 40);
            omp_set_num_threads(omp_get_num_procs());
            EXPECT_EQ(r, a);
            for (int i = 0; i < 40; ++i)
                for (int d = 0; d < idim; ++d)
                    ASSERT_EQ(rows[i + static_cast<std::size_t>(d) * 40], all[static_cast<std::size_t>(i) * idim + d]);
        }
    }
}

// Requests large enough for the row layout to share dimensions among threads.
TEST(QuasiAllKinds, LargeRequestsDoNotDependOnThreads) {
    for (int genid : {1, 3}) {
        SCOPED_TRACE(genid);
        const int idim = genid == 1 ? 700 : 300, n = 3001;
        auto base = init(genid, idim, 5);
        auto c = base;
        const auto cols = points(c, n);
        for (int nt : {1, 2, 7}) {
            SCOPED_TRACE(nt);
            omp_set_num_threads(nt);
            auto r = base;
            const auto rows = rows_of(r, n);
            omp_set_num_threads(omp_get_num_procs());
            EXPECT_EQ(r, c);
            for (int i = 0; i < n; ++i)
                for (int d = 0; d < idim; ++d)
                    ASSERT_EQ(rows[i + static_cast<std::size_t>(d) * n], cols[static_cast<std::size_t>(i) * idim + d]);
        }
    }
}

TEST(QuasiScrambled, ReproducibleConsumptionAndDigits) {
    // STYPE = 0 is g05ylf and draws nothing.
    for (int genid : {1, 2, 3}) {
        auto st = state(1, 5);
        const auto st0 = st;
        EXPECT_EQ(scrambled(genid, 0, 9, 33, 31, st), init(genid, 9, 33));
        EXPECT_EQ(st, st0);
    }
    // Copies of one STATE give one scrambling, and the state moves on by
    // D0 (D0 + 1) / 2 per dimension (Owen) and 496 (Faure-Tezuka).
    struct C {
        int genid, stype, idim, nsdigi, draws;
    } cases[] = {{1, 1, 5, 31, 5 * 496},  {1, 2, 5, 0, 496},        {1, 3, 5, 10, 5 * 55 + 496},
                 {3, 3, 4, -5, 4 * 496 + 496}, {2, 1, 3, 32, 3 * 496}, {1, 1, 10002, 3, 2 * 16 + 10002 * 6}};
    for (auto c : cases) {
        SCOPED_TRACE(c.stype * 100 + c.genid);
        for (int genid_state : {1, 3, 5}) {
            auto s1 = state(genid_state, 11), s2 = s1, s3 = s1;
            const auto a = scrambled(c.genid, c.stype, c.idim, 0, c.nsdigi, s1);
            const auto b = scrambled(c.genid, c.stype, c.idim, 0, c.nsdigi, s2);
            EXPECT_EQ(a, b);
            EXPECT_EQ(s1, s2);
            std::vector<double> u(static_cast<std::size_t>(c.draws));
            int f = 0, n = c.draws;
            g05saf_(&n, s3.data(), u.data(), &f);
            EXPECT_EQ(s1, s3);
            EXPECT_EQ(a[2], (c.genid == 3 ? 8412 : c.genid == 1 ? 7812 : 7712) + c.stype);
        }
    }
    // NSDIGI = 10: every coordinate a multiple of 2^-10; STYPE = 2 keeps 31 digits.
    auto st = state(1, 3);
    auto ten = scrambled(1, 1, 6, 0, 10, st);
    EXPECT_EQ(ten[3], 10);
    for (double x : points(ten, 100)) EXPECT_EQ(x, std::ldexp(std::floor(std::ldexp(x, 10)), -10));
    EXPECT_EQ(scrambled(1, 2, 6, 0, 10, st)[3], 31);
    // Two calls on one STATE scramble differently.
    EXPECT_NE(scrambled(1, 1, 6, 0, 31, st), scrambled(1, 1, 6, 0, 31, st));
}

TEST(QuasiCounter, LimitRefusedWithoutChange) {
    for (int genid : {1, 3, 4}) {
        SCOPED_TRACE(genid);
        auto iref = init(genid, 2, 0);
        const int n = 3;
        int& counter = genid == 1 ? iref[4] : genid == 3 ? iref[32 * 2 + 6] : iref[5];
        counter = 2147483646 - n;
        auto keep = iref;
        std::vector<double> q(8);
        int f = 1, rcord = 1, ld = 2, np1 = n + 1;
        g05ymf_(&np1, &rcord, q.data(), &ld, iref.data(), &f);
        EXPECT_EQ(f, 1);
        EXPECT_EQ(iref, keep);
        int nn = n;
        g05ymf_(&nn, &rcord, q.data(), &ld, iref.data(), &f);
        EXPECT_EQ(f, 0);
        EXPECT_EQ(counter, 2147483646);
    }
}

}  // namespace
