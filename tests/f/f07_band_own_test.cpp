// The library's own band LU factorisations (serial unblocked and blocked,
// blocked parallel with look-ahead, column-cyclic parallel) and parallel band
// solves: residuals from a dense reconstruction, agreement with the vendor's
// band LU, zero pivots, a team smaller than NT, the serial argument checks.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_band_own.h"
#include "qv/vendor_band.hpp"

namespace {

using cplx = std::complex<double>;
using qv::testing::Mat;

template <class T> bool same_bits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

enum class Kind { Unblocked, Blocked, Parallel, Cyclic };
const char* kind_name(Kind k) {
    switch (k) {
        case Kind::Unblocked: return "unblocked";
        case Kind::Blocked: return "blocked";
        case Kind::Parallel: return "parallel";
        default: return "cyclic";
    }
}

// A band problem in factored band storage; the fill-in rows hold rubbish
// (every factorisation clears them itself).
template <class T> struct Problem {
    int m, n, kl, ku, ldab;
    Mat<T> a;   // dense
    Mat<T> ab;  // factored band storage
    std::vector<int> ipiv;
    Problem(int m_, int n_, int kl_, int ku_, std::uint64_t seed, bool dominant = false)
        : m(m_), n(n_), kl(kl_), ku(ku_), ldab(2 * kl_ + ku_ + 1),
          a(qv::testing::banded<T>(m_, n_, kl_, ku_, seed, dominant)),
          ab(qv::testing::to_band_storage(a, kl_, ku_, kl_, 2 * kl_ + ku_ + 1)),
          ipiv(static_cast<std::size_t>(std::max(1, std::min(m_, n_))), -7) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < kl; ++i) ab(i, j) = T(7.0);
    }
};

template <class T> int factor(Kind k, Problem<T>& p, int nt = 1, int nb = 32) {
    int info = -99;
    const int m = p.m, n = p.n, kl = p.kl, ku = p.ku, ldab = p.ldab;
    if constexpr (std::is_same_v<T, double>) {
        if (k == Kind::Unblocked) f07bdzn_(&m, &n, &kl, &ku, p.ab.data(), &ldab, p.ipiv.data(), &info);
        if (k == Kind::Blocked) f07bdmn_(&m, &n, &kl, &ku, p.ab.data(), &ldab, p.ipiv.data(), &info, &nb);
    } else {
        if (k == Kind::Unblocked) f07brzn_(&m, &n, &kl, &ku, p.ab.data(), &ldab, p.ipiv.data(), &info);
        if (k == Kind::Blocked) f07brmn_(&m, &n, &kl, &ku, p.ab.data(), &ldab, p.ipiv.data(), &info, &nb);
    }
    if (k == Kind::Parallel) {
        const int ldw = 32 * (kl + 32);
        std::vector<T> work(2 * static_cast<std::size_t>(ldw), T(5.0));
        if constexpr (std::is_same_v<T, double>)
            f07bdyn_(&m, &n, &kl, &ku, p.ab.data(), &ldab, p.ipiv.data(), work.data(), &ldw, &nt, &info);
        else
            f07bryn_(&m, &n, &kl, &ku, p.ab.data(), &ldab, p.ipiv.data(), work.data(), &ldw, &nt, &info);
    }
    if (k == Kind::Cyclic) {
        // Sheared view: element (1,1) at AB(KV+1, 1), leading dimension LDAB-1.
        const int lda = ldab - 1;
        T* a = p.ab.data() + (kl + ku);
        info = 5;  // cleared on entry
        if constexpr (std::is_same_v<T, double>) f07bdnn_(&m, &n, &kl, &ku, a, &lda, p.ipiv.data(), &nt, &info);
        else f07brnn_(&m, &n, &kl, &ku, a, &lda, p.ipiv.data(), &nt, &info);
    }
    return info;
}

// ‖P·L·U − A‖₁/(n‖A‖₁ε) from the factored band storage: X = U, then for
// j = min(M,N) down to 1 the rank-one step of column j and the interchange.
template <class T> double residual(const Problem<T>& p) {
    const int m = p.m, n = p.n, kv = p.kl + p.ku, mn = std::min(m, n);
    Mat<T> x(m, n);
    for (int j = 0; j < n; ++j)
        for (int i = std::max(0, j - kv); i <= std::min(j, mn - 1); ++i) x(i, j) = p.ab(kv + i - j, j);
    for (int j = mn - 1; j >= 0; --j) {
        const int km = std::min(p.kl, m - 1 - j);
        for (int c = 0; c < n; ++c)
            for (int i = j + 1; i <= j + km; ++i) x(i, c) += p.ab(kv + i - j, j) * x(j, c);
        const int r = p.ipiv[j] - 1;
        if (r != j)
            for (int c = 0; c < n; ++c) std::swap(x(j, c), x(r, c));
    }
    double d = 0, an = 0;
    for (int j = 0; j < n; ++j) {
        double s = 0, t = 0;
        for (int i = 0; i < m; ++i) {
            s += std::abs(x(i, j) - p.a(i, j));
            t += std::abs(p.a(i, j));
        }
        d = std::max(d, s);
        an = std::max(an, t);
    }
    if (an == 0) return d == 0 ? 0 : 1e300;
    return d / (an * std::max(1, n) * 0x1p-53);
}

// The output layout's rows (U and multipliers): rows 1 to 2KL+KU+1 of
// every column, the fill-in of the last columns aside.
template <class T> void expect_same_factors(const Problem<T>& a, const Problem<T>& b, bool bits) {
    ASSERT_EQ(a.ipiv, b.ipiv);
    const int kv = a.kl + a.ku;
    for (int j = 0; j < a.n; ++j)
        for (int r = 0; r < a.ldab; ++r) {
            const int i = j + r - kv;  // row of the matrix this element stands for
            if (i < 0 || i >= a.m) continue;
            if (bits) EXPECT_TRUE(same_bits(a.ab(r, j), b.ab(r, j))) << r << "," << j;
            else EXPECT_NEAR(std::abs(a.ab(r, j) - b.ab(r, j)), 0.0, 1e-12 * (1 + std::abs(b.ab(r, j)))) << r << "," << j;
        }
}

template <class T> int vendor_factor(bool blocked, Problem<T>& p) {
    int info = -99;
    if constexpr (std::is_same_v<T, double>)
        (blocked ? qv::vendor::dgbtrf : qv::vendor::dgbtf2)(&p.m, &p.n, &p.kl, &p.ku, p.ab.data(), &p.ldab,
                                                           p.ipiv.data(), &info);
    else
        (blocked ? qv::vendor::zgbtrf : qv::vendor::zgbtf2)(&p.m, &p.n, &p.kl, &p.ku, p.ab.data(), &p.ldab,
                                                           p.ipiv.data(), &info);
    return info;
}

// Runs f inside a region of two threads with nesting off, on thread 0 only:
// the routine's own region then gets a team of one, whatever NT it asks for.
template <class F> void with_team_of_one(F f) {
    const int levels = omp_get_max_active_levels();
    omp_set_max_active_levels(1);
#pragma omp parallel num_threads(2)
    {
        if (omp_get_thread_num() == 0) f();
    }
    omp_set_max_active_levels(levels);
}

template <class T> class BandOwn : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(BandOwn, Types);

struct Shape {
    int m, n, kl, ku;
};
// Square, wide and tall; KL+KU on both sides of the class limits.
const Shape kShapes[] = {
    {300, 300, 16, 16},  {300, 300, 16, 17},  {300, 300, 20, 20},  {300, 300, 20, 21}, {400, 400, 40, 40},
    {400, 400, 60, 160}, {250, 320, 21, 20},  {320, 250, 21, 20},  {260, 200, 45, 35}, {200, 260, 45, 35},
    {150, 150, 1, 40},   {150, 150, 41, 0},   {100, 100, 0, 50},   {90, 90, 3, 2},     {5, 60, 30, 30},
    {60, 5, 30, 30},     {1, 40, 20, 30},     {70, 70, 69, 69},
};

TYPED_TEST(BandOwn, EveryFactorisationReconstructsTheMatrix) {
    using T = TypeParam;
    const int all = omp_get_max_threads();
    for (const Shape& s : kShapes)
        for (Kind k : {Kind::Unblocked, Kind::Blocked, Kind::Parallel, Kind::Cyclic})
            for (int nt : {1, 2, 4, all}) {
                if ((k == Kind::Unblocked || k == Kind::Blocked) && nt != 1) continue;
                Problem<T> p(s.m, s.n, s.kl, s.ku, 11 + s.m + s.kl);
                const int info = factor(k, p, nt);
                SCOPED_TRACE(::testing::Message() << kind_name(k) << " nt " << nt << " m " << s.m << " n " << s.n
                                                  << " kl " << s.kl << " ku " << s.ku);
                EXPECT_EQ(info, 0);
                EXPECT_LT(residual(p), 30.0);
                for (int i = 0; i < std::min(s.m, s.n); ++i) {
                    EXPECT_GE(p.ipiv[i], i + 1);
                    EXPECT_LE(p.ipiv[i], std::min(s.m, i + 1 + s.kl));
                }
            }
}

TYPED_TEST(BandOwn, ParallelFactorisationsMatchTheSerialOneWhateverTheTeam) {
    // The parallel routines eliminate in the same order with the same pivots:
    // equal pivots to the unblocked routine, equal factors within rounding,
    // and the same output on a team smaller than NT (a team of one).
    using T = TypeParam;
    for (const Shape& s : {Shape{500, 500, 50, 50}, Shape{400, 460, 30, 200}, Shape{460, 400, 60, 25}}) {
        Problem<T> ref(s.m, s.n, s.kl, s.ku, 5);
        ASSERT_EQ(factor(Kind::Unblocked, ref), 0);
        for (Kind k : {Kind::Parallel, Kind::Cyclic}) {
            Problem<T> full(s.m, s.n, s.kl, s.ku, 5), one(s.m, s.n, s.kl, s.ku, 5);
            EXPECT_EQ(factor(k, full, 4), 0);
            int info = -1;
            with_team_of_one([&] { info = factor(k, one, 4); });
            EXPECT_EQ(info, 0);
            expect_same_factors(full, ref, false);
            expect_same_factors(one, full, k == Kind::Cyclic);
            EXPECT_LT(residual(one), 30.0);
        }
    }
}

TYPED_TEST(BandOwn, SerialRoutinesAgreeWithTheVendor) {
    using T = TypeParam;
    constexpr bool real = std::is_same_v<T, double>;
    // Unblocked against GBTF2; blocked with NB = 32 against GBTRF, which
    // blocks with 32 when KU > 64 and KL >= 32. The real routines make the
    // same calls (the complex ones form the reciprocal by Smith's method).
    for (const Shape& s : {Shape{200, 200, 7, 9}, Shape{150, 180, 40, 70}, Shape{260, 230, 70, 80}}) {
        Problem<T> ours(s.m, s.n, s.kl, s.ku, 21), theirs(s.m, s.n, s.kl, s.ku, 21);
        EXPECT_EQ(factor(Kind::Unblocked, ours), 0);
        EXPECT_EQ(vendor_factor(false, theirs), 0);
        expect_same_factors(ours, theirs, real);
        Problem<T> ob(s.m, s.n, s.kl, s.ku, 22), tb(s.m, s.n, s.kl, s.ku, 22);
        EXPECT_EQ(factor(Kind::Blocked, ob, 1, 32), 0);
        EXPECT_EQ(vendor_factor(true, tb), 0);
        expect_same_factors(ob, tb, real);
    }
}

TYPED_TEST(BandOwn, ZeroColumnSetsInfoAndTheRestIsFactorised) {
    using T = TypeParam;
    for (Kind k : {Kind::Unblocked, Kind::Blocked, Kind::Parallel, Kind::Cyclic})
        for (int zc : {1, 37, 150}) {
            Problem<T> p(200, 200, 45, 30, 3);
            const int kv = p.kl + p.ku;
            for (int i = 0; i < p.m; ++i) {
                p.a(i, zc - 1) = T(0);
                if (std::abs(i - (zc - 1)) <= kv) p.ab(kv + i - (zc - 1), zc - 1) = T(0);
            }
            const int info = factor(k, p, 3);
            SCOPED_TRACE(::testing::Message() << kind_name(k) << " column " << zc);
            EXPECT_EQ(info, zc);
            EXPECT_EQ(p.ab(kv, zc - 1), T(0));
            EXPECT_LT(residual(p), 30.0);
            EXPECT_NE(p.ab(kv, 199), T(0));  // a later column still has its pivot
        }
}

TYPED_TEST(BandOwn, SolvesEveryFactorisationsOutput) {
    using T = TypeParam;
    constexpr bool real = std::is_same_v<T, double>;
    const int all = omp_get_max_threads();
    for (const Shape& s : {Shape{240, 240, 45, 30}, Shape{120, 120, 0, 20}, Shape{150, 150, 9, 3}})
        for (Kind k : {Kind::Unblocked, Kind::Blocked, Kind::Parallel, Kind::Cyclic}) {
            Problem<T> p(s.n, s.n, s.kl, s.ku, 31);
            ASSERT_EQ(factor(k, p, 2), 0);
            for (bool level2 : {true, false})
                for (char tr : {'N', 'T', 'C', 'n', 't', 'c'})
                    for (int nt : {1, 2, 4, all}) {
                        const int nrhs = 5;
                        Mat<T> b = qv::testing::random_matrix<T>(s.n, nrhs, 41), x = b;
                        int info = -1;
                        const char t[2] = {tr, 0};
                        if constexpr (real)
                            (level2 ? f07beyn_ : f07bezn_)(&nt, t, &p.n, &p.kl, &p.ku, &nrhs, p.ab.data(), &p.ldab,
                                                           p.ipiv.data(), x.data(), &x.ld, &info);
                        else
                            (level2 ? f07bsyn_ : f07bszn_)(&nt, t, &p.n, &p.kl, &p.ku, &nrhs, p.ab.data(), &p.ldab,
                                                           p.ipiv.data(), x.data(), &x.ld, &info);
                        EXPECT_EQ(info, 0);
                        const char op = real && (tr == 'C' || tr == 'c') ? 'T' : static_cast<char>(std::toupper(tr));
                        EXPECT_LT(qv::testing::solve_ratio(op, p.a, x, b), 30.0)
                            << kind_name(k) << " " << tr << " nt " << nt << " y " << level2;
                    }
        }
}

TYPED_TEST(BandOwn, SolveOnASmallerTeamAndOtherLetters) {
    using T = TypeParam;
    constexpr bool real = std::is_same_v<T, double>;
    Problem<T> p(90, 90, 12, 8, 7);
    ASSERT_EQ(factor(Kind::Unblocked, p), 0);
    const int nrhs = 7, nt = 4;
    Mat<T> b = qv::testing::random_matrix<T>(90, nrhs + 1, 9);
    Mat<T> x = b;
    const T guard = x(0, nrhs);
    int info = -1;
    with_team_of_one([&] {
        const int cols = nrhs;
        if constexpr (real)
            f07beyn_(&nt, "N", &p.n, &p.kl, &p.ku, &cols, p.ab.data(), &p.ldab, p.ipiv.data(), x.data(), &x.ld, &info);
        else
            f07bsyn_(&nt, "N", &p.n, &p.kl, &p.ku, &cols, p.ab.data(), &p.ldab, p.ipiv.data(), x.data(), &x.ld, &info);
    });
    EXPECT_TRUE(same_bits(x(0, nrhs), guard));  // nothing written past column NRHS
    Mat<T> xs(90, nrhs), bs(90, nrhs);
    for (int j = 0; j < nrhs; ++j)
        for (int i = 0; i < 90; ++i) xs(i, j) = x(i, j), bs(i, j) = b(i, j);
    EXPECT_LT(qv::testing::solve_ratio('N', p.a, xs, bs), 30.0);  // every column solved
    // A letter other than N, T, C: the real routines and f07bsyn solve
    // with the (conjugate) transpose.
    Mat<T> y = bs;
    const int one = 1;
    if constexpr (real)
        f07beyn_(&one, "X", &p.n, &p.kl, &p.ku, &nrhs, p.ab.data(), &p.ldab, p.ipiv.data(), y.data(), &y.ld, &info);
    else
        f07bsyn_(&one, "X", &p.n, &p.kl, &p.ku, &nrhs, p.ab.data(), &p.ldab, p.ipiv.data(), y.data(), &y.ld, &info);
    EXPECT_LT(qv::testing::solve_ratio(real ? 'T' : 'C', p.a, y, bs), 30.0);
    // N = 0 and NRHS = 0 touch nothing.
    Mat<T> z = bs;
    const int zero = 0;
    if constexpr (real) f07bezn_(&one, "N", &zero, &p.kl, &p.ku, &nrhs, p.ab.data(), &p.ldab, p.ipiv.data(), z.data(), &z.ld, &info);
    else f07bszn_(&one, "N", &p.n, &p.kl, &p.ku, &zero, p.ab.data(), &p.ldab, p.ipiv.data(), z.data(), &z.ld, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(z.v, bs.v);
}

TEST(BandOwnSerial, ArgumentChecksAndBlockSize) {
    qv::testing::reporter_silent();
    struct Row {
        int m, n, kl, ku, ldab, nb, info, nb_after;
    };
    const Row rows[] = {
        {-1, 5, 1, 1, 4, 8, -1, 8},  {5, -1, 1, 1, 4, 8, -2, 8},   {5, 5, -1, 1, 4, 8, -3, 8},
        {5, 5, 1, -1, 4, 8, -4, 8},  {5, 5, 1, 1, 3, 8, -6, 8},    {-1, -1, -1, -1, 0, 8, -1, 8},
        {0, 5, 1, 1, 4, 100, 0, 100}, {5, 0, 1, 1, 4, 100, 0, 100}, {120, 120, 70, 3, 144, 100, 0, 64},
        {120, 120, 40, 3, 84, 100, 0, 64}, {120, 120, 40, 3, 84, 1, 0, 1}, {120, 120, 40, 3, 84, 50, 0, 50},
    };
    for (const Row& r : rows) {
        std::vector<double> ab(static_cast<std::size_t>(std::max(1, r.ldab)) * std::max(1, r.n), 0.0);
        for (int j = 0; j < r.n; ++j)
            if (r.ldab > 0) ab[static_cast<std::size_t>(j) * r.ldab + r.kl + r.ku] = 2.0;  // identity-like
        std::vector<double> before = ab;
        std::vector<int> ipiv(130, -3);
        int info = 99, nb = r.nb;
        f07bdmn_(&r.m, &r.n, &r.kl, &r.ku, ab.data(), &r.ldab, ipiv.data(), &info, &nb);
        EXPECT_EQ(info, r.info) << r.m << " " << r.n << " " << r.kl << " " << r.ku << " " << r.ldab;
        EXPECT_EQ(nb, r.nb_after);
        if (r.info < 0) EXPECT_EQ(ab, before);
        int info2 = 99;
        f07bdzn_(&r.m, &r.n, &r.kl, &r.ku, ab.data(), &r.ldab, ipiv.data(), &info2);
        EXPECT_EQ(info2, r.info);
    }
}

TEST(BandOwnSerialDeathTest, ReporterNamesTheRoutineCalled) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 5, n = 5, kl = 1, ku = 1, ldab = 3;
    double ab[20] = {};
    cplx zab[20] = {};
    int ipiv[5], info = 0, nb = 8;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07bdmn_(&m, &n, &kl, &ku, ab, &ldab, ipiv, &info, &nb);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07BDF/DGBTRF parameter number  6 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07brzn_(&m, &n, &kl, &ku, zab, &ldab, ipiv, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07BRZ/ZGBTF2 parameter number  6 had an illegal value");
}

TEST(BandOwnParallel, PlanAndClasses) {
    int ntp, nb, c1, nc, nbc;
    const int kl = 0;
    struct P {
        int t, tid, s, n2, n3, ntp, nb, c1, nc;
    };
    const P plans[] = {
        {1, 0, 10, 50, 3, 1, 32, 10, 50},   // one thread: the whole range, panel <= 32
        {4, 0, 10, 6, 0, 1, 6, 10, 6},      // at most 8 left: thread 0 alone
        {4, 2, 10, 6, 0, 1, 6, 16, 0},
        {4, 0, 33, 90, 20, 4, 16, 33, 16},  // ceil(126/4) = 32: panels of 16
        {4, 3, 33, 90, 20, 4, 16, 112, 11}, // the last thread keeps the corner columns
        {4, 0, 33, 30, 0, 2, 8, 33, 11},    // few columns: fewer threads, panels of 8
    };
    for (const P& p : plans) {
        f07bdrn_(&p.t, &p.tid, &kl, &p.s, &p.n2, &p.n3, &ntp, &nb, &c1, &nc, &nbc);
        EXPECT_EQ(ntp, p.ntp) << p.t << " " << p.tid << " " << p.n2 << " " << p.n3;
        EXPECT_EQ(nb, p.nb);
        EXPECT_EQ(c1, p.c1);
        EXPECT_EQ(nc, p.nc);
        EXPECT_EQ(nbc, 32);
    }
    // The shares of one plan cover the N2 columns once.
    for (int t : {2, 3, 5, 8})
        for (int n2 : {9, 40, 120})
            for (int n3 : {0, 7}) {
                int covered = 0, expect_c1 = 33;
                for (int tid = 0; tid < t; ++tid) {
                    int s = 33;
                    f07bdrn_(&t, &tid, &kl, &s, &n2, &n3, &ntp, &nb, &c1, &nc, &nbc);
                    if (nc > 0) {
                        EXPECT_EQ(c1, expect_c1);
                        expect_c1 = c1 + nc;
                        covered += nc;
                    }
                }
                EXPECT_EQ(covered, n2) << t << " " << n2 << " " << n3;
            }
    struct C {
        int kl, ku, dnb, dsmall, znb, zsmall, zmedium;
    };
    const C classes[] = {
        {0, 300, 32, 1, 32, 1, 0}, {10, 0, 32, 1, 1, 1, 0},  {20, 200, 32, 0, 32, 0, 0}, {20, 199, 32, 1, 32, 0, 0},
        {20, 139, 32, 1, 32, 0, 1}, {21, 59, 32, 0, 1, 0, 1}, {21, 58, 32, 1, 1, 0, 1},  {51, 1, 32, 0, 1, 0, 0},
        {8, 7, 32, 1, 1, 1, 0},    {8, 16, 32, 1, 1, 0, 1},  {50, 70, 32, 0, 1, 0, 0},
    };
    for (const C& c : classes) {
        int small = -1, medium = -1, x = 0;
        f07bdkn_(&x, &x, &x, &c.kl, &c.ku, &nb, &small, &medium);
        EXPECT_EQ(nb, c.dnb);
        EXPECT_EQ(small, c.dsmall) << c.kl << " " << c.ku;
        EXPECT_EQ(medium, 0);
        f07brkn_(&x, &x, &x, &c.kl, &c.ku, &nb, &small, &medium);
        EXPECT_EQ(nb, c.znb) << c.kl << " " << c.ku;
        EXPECT_EQ(small, c.zsmall) << c.kl << " " << c.ku;
        EXPECT_EQ(medium, c.zmedium) << c.kl << " " << c.ku;
    }
    int r = 0, x = 0;
    f07bern_(&x, &x, &x, &x, &x, &x, &r);
    EXPECT_EQ(r, 1);
    r = 0;
    f07bsrn_(&x, &x, &x, &x, &x, &x, &r);
    EXPECT_EQ(r, 1);
}

}  // namespace
