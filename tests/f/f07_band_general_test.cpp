// General band systems: the thin LU, solve and refinement engines against the
// vendor's routines they hand their work to, the simple driver, equilibration
// and scaling bit for bit against the vendor's, the condition estimate, and
// the library's own refinement beside the thin engine.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_band.h"
#include "qorvex/frame.h"
#include "qv/vendor_band.hpp"

namespace {

using cplx = std::complex<double>;
using qv::testing::Mat;

template <class T> bool same_bits(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, double>) return std::memcmp(&a, &b, sizeof a) == 0;
    else return same_bits(a.real(), b.real()) && same_bits(a.imag(), b.imag());
}
template <class T> void expect_same(const std::vector<T>& a, const std::vector<T>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_TRUE(same_bits(a[k], b[k])) << k;
}

template <class T> class Band : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Band, Types);

// ---- vendor and library calls by element type ----------------------------------
template <class T> int gbtrf(bool vendor, int m, int n, int kl, int ku, Mat<T>& ab, std::vector<int>& ipiv) {
    int info = -99;
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgbtrf(&m, &n, &kl, &ku, ab.data(), &ab.ld, ipiv.data(), &info)
               : f07bdf_(&m, &n, &kl, &ku, ab.data(), &ab.ld, ipiv.data(), &info);
    else
        vendor ? qv::vendor::zgbtrf(&m, &n, &kl, &ku, ab.data(), &ab.ld, ipiv.data(), &info)
               : f07brf_(&m, &n, &kl, &ku, ab.data(), &ab.ld, ipiv.data(), &info);
    return info;
}
template <class T>
int gbtrs(bool vendor, const char* t, int n, int kl, int ku, const Mat<T>& afb, const std::vector<int>& ipiv, Mat<T>& b) {
    int info = -99;
    const int nrhs = b.n;
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgbtrs(t, &n, &kl, &ku, &nrhs, afb.data(), &afb.ld, ipiv.data(), b.data(), &b.ld, &info, 1)
               : f07bef_(t, &n, &kl, &ku, &nrhs, afb.data(), &afb.ld, ipiv.data(), b.data(), &b.ld, &info, 1);
    else
        vendor ? qv::vendor::zgbtrs(t, &n, &kl, &ku, &nrhs, afb.data(), &afb.ld, ipiv.data(), b.data(), &b.ld, &info, 1)
               : f07bsf_(t, &n, &kl, &ku, &nrhs, afb.data(), &afb.ld, ipiv.data(), b.data(), &b.ld, &info, 1);
    return info;
}
template <class T> int gbsv(bool vendor, int n, int kl, int ku, Mat<T>& ab, std::vector<int>& ipiv, Mat<T>& b) {
    int info = -99;
    const int nrhs = b.n;
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgbsv(&n, &kl, &ku, &nrhs, ab.data(), &ab.ld, ipiv.data(), b.data(), &b.ld, &info)
               : f07baf_(&n, &kl, &ku, &nrhs, ab.data(), &ab.ld, ipiv.data(), b.data(), &b.ld, &info);
    else
        vendor ? qv::vendor::zgbsv(&n, &kl, &ku, &nrhs, ab.data(), &ab.ld, ipiv.data(), b.data(), &b.ld, &info)
               : f07bnf_(&n, &kl, &ku, &nrhs, ab.data(), &ab.ld, ipiv.data(), b.data(), &b.ld, &info);
    return info;
}

struct Shape {
    int m, n, kl, ku;
};
constexpr Shape kShapes[] = {{1, 1, 0, 0}, {7, 7, 2, 1}, {9, 6, 3, 2}, {6, 9, 1, 3}, {40, 40, 0, 4}, {150, 150, 40, 37}};

TYPED_TEST(Band, ThinEnginesEqualTheVendorRoutines) {
    using T = TypeParam;
    int seed = 1;
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(::testing::Message() << s.m << "x" << s.n << " kl " << s.kl << " ku " << s.ku);
        const auto a = qv::testing::banded<T>(s.m, s.n, s.kl, s.ku, ++seed, false);
        auto ab1 = qv::testing::to_band_storage(a, s.kl, s.ku, s.kl), ab2 = ab1;
        std::vector<int> p1(s.m + s.n + 1, -3), p2 = p1;
        EXPECT_EQ(gbtrf(false, s.m, s.n, s.kl, s.ku, ab1, p1), gbtrf(true, s.m, s.n, s.kl, s.ku, ab2, p2));
        expect_same(ab1.v, ab2.v);
        EXPECT_EQ(p1, p2);
        if (s.m != s.n) continue;
        for (const char* t : {"N", "T", "C"}) {
            auto b1 = qv::testing::random_matrix<T>(s.n, 3, seed), b2 = b1;
            EXPECT_EQ(gbtrs(false, t, s.n, s.kl, s.ku, ab1, p1, b1), 0);
            gbtrs(true, t, s.n, s.kl, s.ku, ab1, p1, b2);
            expect_same(b1.v, b2.v);
        }
        auto ab3 = qv::testing::to_band_storage(a, s.kl, s.ku, s.kl), ab4 = ab3;
        auto b3 = qv::testing::random_matrix<T>(s.n, 2, seed), b4 = b3;
        EXPECT_EQ(gbsv(false, s.n, s.kl, s.ku, ab3, p1, b3), gbsv(true, s.n, s.kl, s.ku, ab4, p2, b4));
        expect_same(b3.v, b4.v);
        EXPECT_LT(qv::testing::solve_ratio('N', a, b3, qv::testing::random_matrix<T>(s.n, 2, seed)), 30.0);
    }
}

TEST(BandThin, TheVendorsArgumentErrorsStandAndTheProcessGoesOn) {
    // The thin engines check nothing: the vendor's INFO comes back.
    const int m = -1, n = 3, kl = 1, ku = 1, ldab = 4, nrhs = 1, ldb = 3;
    double ab[12] = {}, b[3] = {};
    int ipiv[3] = {}, info = 0;
    qv::testing::capture_stdout([&] { f07bdf_(&m, &n, &kl, &ku, ab, &ldab, ipiv, &info); });
    EXPECT_EQ(info, -1);
    qv::testing::capture_stdout([&] { f07bef_("X", &n, &kl, &ku, &nrhs, ab, &ldab, ipiv, b, &ldb, &info, 1); });
    EXPECT_EQ(info, -1);
    const int bad_ld = 3;
    qv::testing::capture_stdout([&] { f07bef_("N", &n, &kl, &ku, &nrhs, ab, &bad_ld, ipiv, b, &ldb, &info, 1); });
    EXPECT_EQ(info, -7);
}

TYPED_TEST(Band, SimpleDriverChecksAndSingularity) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    struct Row {
        int n, kl, ku, nrhs, ldab, ldb, info;
    };
    const Row rows[] = {{-1, 1, 1, 1, 4, 0, -1}, {3, -1, 1, 1, 4, 3, -2}, {3, 1, -1, 1, 4, 3, -3},
                        {3, 1, 1, -1, 4, 3, -4}, {3, 1, 1, 1, 3, 3, -6},  {3, 1, 1, 1, 4, 2, -9},
                        {0, 1, 1, 1, 4, 0, -9},  {0, 1, 1, 1, 4, 1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.info);
        std::vector<T> ab(16, T(1)), b(4, T(2));
        std::vector<int> ipiv(4, 0);
        int info = 7;
        if constexpr (std::is_same_v<T, double>)
            f07baf_(&r.n, &r.kl, &r.ku, &r.nrhs, ab.data(), &r.ldab, ipiv.data(), b.data(), &r.ldb, &info);
        else
            f07bnf_(&r.n, &r.kl, &r.ku, &r.nrhs, ab.data(), &r.ldab, ipiv.data(), b.data(), &r.ldb, &info);
        EXPECT_EQ(info, r.info);
    }
    // Singular: INFO = k, B untouched; NRHS = 0 still factorises.
    auto a = qv::testing::banded<T>(6, 6, 1, 2, 9);
    for (int i = 0; i < 6; ++i) a(i, 3) = T(0);
    auto ab = qv::testing::to_band_storage(a, 1, 2, 1);
    auto b = qv::testing::random_matrix<T>(6, 2, 10);
    const auto b0 = b;
    std::vector<int> ipiv(6, 0);
    EXPECT_EQ(gbsv(false, 6, 1, 2, ab, ipiv, b), 4);
    EXPECT_EQ(b.v, b0.v);
    auto ab2 = qv::testing::to_band_storage(qv::testing::banded<T>(6, 6, 1, 2, 11), 1, 2, 1);
    const auto ab20 = ab2;
    Mat<T> none(6, 1);
    none.n = 0;
    std::vector<int> ipiv2(6, 0);
    EXPECT_EQ(gbsv(false, 6, 1, 2, ab2, ipiv2, none), 0);
    EXPECT_NE(ab2.v, ab20.v);
    EXPECT_NE(ipiv2[0], 0);
}

// ---- equilibration and scaling ------------------------------------------------
struct Equ {
    std::vector<double> r, c;
    double rowcnd = -1, colcnd = -1, amax = -1;
    int info = -99;
};
template <class T> Equ gbequ(bool vendor, int m, int n, int kl, int ku, const Mat<T>& ab) {
    Equ e{std::vector<double>(m + 1, -2), std::vector<double>(n + 1, -2)};
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgbequ(&m, &n, &kl, &ku, ab.data(), &ab.ld, e.r.data(), e.c.data(), &e.rowcnd, &e.colcnd, &e.amax, &e.info)
               : f07bff_(&m, &n, &kl, &ku, ab.data(), &ab.ld, e.r.data(), e.c.data(), &e.rowcnd, &e.colcnd, &e.amax, &e.info);
    else
        vendor ? qv::vendor::zgbequ(&m, &n, &kl, &ku, ab.data(), &ab.ld, e.r.data(), e.c.data(), &e.rowcnd, &e.colcnd, &e.amax, &e.info)
               : f07btf_(&m, &n, &kl, &ku, ab.data(), &ab.ld, e.r.data(), e.c.data(), &e.rowcnd, &e.colcnd, &e.amax, &e.info);
    return e;
}

// Rows and columns graded over `spread`, with optional zero rows or columns.
template <class T> Mat<T> graded_band(int m, int n, int kl, int ku, double spread, int seed) {
    auto a = qv::testing::banded<T>(m, n, kl, ku, seed, false);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < m; ++i)
            a(i, j) = a(i, j) * std::pow(spread, static_cast<double>(i) / (m > 1 ? m - 1 : 1)) *
                      std::pow(spread, -0.5 * j / (n > 1 ? n - 1 : 1));
    return a;
}

TYPED_TEST(Band, EquilibrationEqualsTheVendorBitForBit) {
    using T = TypeParam;
    struct Case {
        int m, n, kl, ku;
        double spread;
        int zero_row, zero_col;
    };
    const Case cases[] = {{8, 8, 2, 1, 1e6, -1, -1},  {9, 6, 1, 3, 1e-300, -1, -1}, {6, 9, 2, 2, 1e200, -1, -1},
                          {7, 7, 1, 1, 10, 1, 0},      {7, 7, 1, 1, 10, -1, 4},     {5, 5, 0, 0, 1e-310, -1, -1},
                          {0, 4, 1, 1, 1, -1, -1}};
    int seed = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.m << "x" << c.n << " spread " << c.spread);
        auto a = graded_band<T>(c.m, c.n, c.kl, c.ku, c.spread, ++seed);
        if (c.zero_row >= 0)
            for (int j = 0; j < c.n; ++j) a(c.zero_row, j) = T(0);
        if (c.zero_col >= 0)
            for (int i = 0; i < c.m; ++i) a(i, c.zero_col) = T(0);
        const auto ab = qv::testing::to_band_storage(a, c.kl, c.ku);
        const Equ ours = gbequ(false, c.m, c.n, c.kl, c.ku, ab), theirs = gbequ(true, c.m, c.n, c.kl, c.ku, ab);
        EXPECT_EQ(ours.info, theirs.info);
        expect_same(ours.r, theirs.r);
        expect_same(ours.c, theirs.c);
        EXPECT_TRUE(same_bits(ours.amax, theirs.amax));
        EXPECT_TRUE(same_bits(ours.rowcnd, theirs.rowcnd));
        EXPECT_TRUE(same_bits(ours.colcnd, theirs.colcnd));
    }
}

TEST(BandEquilibration, ExamplesOfTheDefinition) {
    // diag(1, 100): rows scaled only.
    Mat<double> ab(1, 2);
    ab(0, 0) = 1;
    ab(0, 1) = 100;
    const Equ e = gbequ(false, 2, 2, 0, 0, ab);
    EXPECT_EQ(e.info, 0);
    EXPECT_EQ(e.r[0], 1.0);
    EXPECT_EQ(e.r[1], 0.01);
    EXPECT_EQ(e.c[0], 1.0);
    EXPECT_EQ(e.c[1], 1.0);
    EXPECT_EQ(e.rowcnd, 0.01);
    EXPECT_EQ(e.colcnd, 1.0);
    EXPECT_EQ(e.amax, 100.0);
    char equed = '?';
    const int two = 2, zero = 0, one = 1;
    f07bbzn_(&two, &two, &zero, &zero, ab.data(), &one, e.r.data(), e.c.data(), &e.rowcnd, &e.colcnd, &e.amax, &equed, 1);
    EXPECT_EQ(equed, 'R');
    EXPECT_EQ(ab(0, 1), 1.0);
    // 3 + 4i counts 7.
    Mat<cplx> z(1, 1);
    z(0, 0) = cplx(3, 4);
    EXPECT_EQ(gbequ(false, 1, 1, 0, 0, z).amax, 7.0);
    // A zero row and a zero column: the row wins, R holds the row maxima.
    Mat<double> zr(2, 2);
    zr(1, 1) = 5;  // column 1 and row 1 (from 0) of the 2 x 2 matrix with kl = 0, ku = 1
    const Equ e2 = gbequ(false, 2, 2, 0, 1, zr);
    EXPECT_EQ(e2.info, 1);
    EXPECT_EQ(e2.amax, 5.0);
    EXPECT_EQ(e2.r[1], 5.0);
    EXPECT_EQ(e2.c[0], -2.0);
    // A row below the safe minimum gets the largest factor.
    Mat<double> tiny(1, 1);
    tiny(0, 0) = 1e-310;
    EXPECT_EQ(gbequ(false, 1, 1, 0, 0, tiny).r[0], 1.0 / x02amfn_());
    // A NaN element leaves its row and column maxima alone.
    Mat<double> nan(1, 2);
    nan(0, 0) = std::nan("");
    nan(0, 1) = 4;
    const Equ e3 = gbequ(false, 2, 2, 0, 0, nan);
    EXPECT_EQ(e3.info, 1);
    EXPECT_EQ(e3.r[0], 0.0);
    EXPECT_EQ(e3.amax, 4.0);
    qv::testing::reporter_silent();
    Mat<double> bad(2, 2);
    int info = 0, m = -1, n = 2, kl = 1, ku = 1;
    double r[2], c[2], rc, cc, am;
    f07bff_(&m, &n, &kl, &ku, bad.data(), &bad.ld, r, c, &rc, &cc, &am, &info);
    EXPECT_EQ(info, -1);
    m = 2;
    f07bff_(&m, &n, &kl, &ku, bad.data(), &bad.ld, r, c, &rc, &cc, &am, &info);
    EXPECT_EQ(info, -6);
}

TYPED_TEST(Band, ScalingStepEqualsTheVendorBitForBit) {
    using T = TypeParam;
    const double small = std::numeric_limits<double>::min() / 0x1p-52;
    struct Case {
        double rowcnd, colcnd, amax;
    };
    const Case cases[] = {{0.1, 0.1, 1}, {0.0999, 0.5, 1}, {0.5, 0.0999, 1}, {0.01, 0.01, 1},
                          {0.5, 0.5, small / 4}, {0.5, 0.5, 1e300}, {std::nan(""), 0.5, 1}, {0.5, std::nan(""), 1}};
    const int m = 9, n = 7, kl = 2, ku = 3;
    const auto a = qv::testing::banded<T>(m, n, kl, ku, 30, false);
    std::vector<double> r(m), c(n);
    for (int i = 0; i < m; ++i) r[i] = 1.0 + i / 3.0;
    for (int j = 0; j < n; ++j) c[j] = 2.0 - j / 5.0;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.rowcnd << " " << k.colcnd << " " << k.amax);
        auto ab1 = qv::testing::to_band_storage(a, kl, ku), ab2 = ab1;
        char e1 = '?', e2 = '?';
        if constexpr (std::is_same_v<T, double>) {
            f07bbzn_(&m, &n, &kl, &ku, ab1.data(), &ab1.ld, r.data(), c.data(), &k.rowcnd, &k.colcnd, &k.amax, &e1, 1);
            qv::vendor::dlaqgb(&m, &n, &kl, &ku, ab2.data(), &ab2.ld, r.data(), c.data(), &k.rowcnd, &k.colcnd, &k.amax, &e2, 1);
        } else {
            f07bpzn_(&m, &n, &kl, &ku, ab1.data(), &ab1.ld, r.data(), c.data(), &k.rowcnd, &k.colcnd, &k.amax, &e1, 1);
            qv::vendor::zlaqgb(&m, &n, &kl, &ku, ab2.data(), &ab2.ld, r.data(), c.data(), &k.rowcnd, &k.colcnd, &k.amax, &e2, 1);
        }
        EXPECT_EQ(e1, e2);
        expect_same(ab1.v, ab2.v);
    }
}

// ---- condition estimate -----------------------------------------------------------
template <class T>
double gbcon(bool vendor, const char* norm, int n, int kl, int ku, const Mat<T>& afb, const std::vector<int>& ipiv,
             double anorm, int* info) {
    std::vector<T> work(3 * n + 1);
    std::vector<int> iwork(n + 1);
    std::vector<double> rwork(n + 1);
    double rcond = -5;
    if constexpr (std::is_same_v<T, double>)
        vendor ? qv::vendor::dgbcon(norm, &n, &kl, &ku, afb.data(), &afb.ld, ipiv.data(), &anorm, &rcond, work.data(), iwork.data(), info, 1)
               : f07bgf_(norm, &n, &kl, &ku, afb.data(), &afb.ld, ipiv.data(), &anorm, &rcond, work.data(), iwork.data(), info, 1);
    else
        vendor ? qv::vendor::zgbcon(norm, &n, &kl, &ku, afb.data(), &afb.ld, ipiv.data(), &anorm, &rcond, work.data(), rwork.data(), info, 1)
               : f07buf_(norm, &n, &kl, &ku, afb.data(), &afb.ld, ipiv.data(), &anorm, &rcond, work.data(), rwork.data(), info, 1);
    return rcond;
}

TYPED_TEST(Band, ConditionEstimateAgreesWithTheVendor) {
    using T = TypeParam;
    int seed = 40;
    for (const Shape& s : kShapes) {
        if (s.m != s.n) continue;
        for (const char* norm : {"1", "O", "o", "I", "i"}) {
            SCOPED_TRACE(::testing::Message() << s.n << " kl " << s.kl << " ku " << s.ku << " " << norm);
            const auto a = graded_band<T>(s.n, s.n, s.kl, s.ku, 1e3, ++seed);
            auto afb = qv::testing::to_band_storage(a, s.kl, s.ku, s.kl);
            std::vector<int> ipiv(s.n);
            ASSERT_EQ(gbtrf(false, s.n, s.n, s.kl, s.ku, afb, ipiv), 0);
            const double anorm = (norm[0] == 'I' || norm[0] == 'i') ? qv::testing::norm_inf(a) : qv::testing::norm1(a);
            int i1 = -1, i2 = -1;
            const double ours = gbcon(false, norm, s.n, s.kl, s.ku, afb, ipiv, anorm, &i1);
            const double theirs = gbcon(true, norm, s.n, s.kl, s.ku, afb, ipiv, anorm, &i2);
            EXPECT_EQ(i1, 0);
            EXPECT_NEAR(ours, theirs, 1e-12 * theirs);
        }
    }
}

TYPED_TEST(Band, ConditionEstimateEdgeCases) {
    using T = TypeParam;
    int info = -1;
    // The identity in factored band storage: RCOND = 1.
    Mat<T> id(4, 5);
    std::vector<int> ipiv = {1, 2, 3, 4, 5};
    for (int j = 0; j < 5; ++j) id(2, j) = T(1);
    EXPECT_EQ(gbcon(false, "1", 5, 1, 1, id, ipiv, 1.0, &info), 1.0);
    EXPECT_EQ(gbcon(false, "I", 0, 1, 1, id, ipiv, 0.0, &info), 1.0);
    EXPECT_EQ(gbcon(false, "I", 5, 1, 1, id, ipiv, 0.0, &info), 0.0);
    EXPECT_TRUE(std::isnan(gbcon(false, "O", 5, 1, 1, id, ipiv, std::nan(""), &info)));
    EXPECT_EQ(info, 0);
    // A zero on U's diagonal.
    id(2, 3) = T(0);
    EXPECT_EQ(gbcon(false, "1", 5, 1, 1, id, ipiv, 1.0, &info), 0.0);
    qv::testing::reporter_silent();
    gbcon(false, "M", 5, 1, 1, id, ipiv, 1.0, &info);
    EXPECT_EQ(info, -1);
    Mat<T> thin(3, 5);
    gbcon(false, "1", 5, 1, 1, thin, ipiv, 1.0, &info);
    EXPECT_EQ(info, -6);
    gbcon(false, "1", 5, 1, 1, id, ipiv, -0.5, &info);
    EXPECT_EQ(info, -8);
}

// ---- the library's own refinement beside the thin engine --------------------------
template <class T> struct Refined {
    Mat<T> x;
    std::vector<double> ferr, berr;
    int info = -99;
};
template <class T>
Refined<T> gbrfs(bool own, const char* t, int n, int kl, int ku, const Mat<T>& ab, const Mat<T>& afb,
                 const std::vector<int>& ipiv, const Mat<T>& b, const Mat<T>& x0) {
    Refined<T> o{x0, std::vector<double>(b.n + 1, -1), std::vector<double>(b.n + 1, -1)};
    const int nrhs = b.n;
    std::vector<T> work(3 * n + 1);
    std::vector<int> iwork(n + 1);
    std::vector<double> rwork(n + 1);
    if constexpr (std::is_same_v<T, double>)
        (own ? f07bhzn_ : f07bhf_)(t, &n, &kl, &ku, &nrhs, ab.data(), &ab.ld, afb.data(), &afb.ld, ipiv.data(), b.data(),
                                   &b.ld, o.x.data(), &o.x.ld, o.ferr.data(), o.berr.data(), work.data(), iwork.data(), &o.info, 1);
    else
        (own ? f07bvzn_ : f07bvf_)(t, &n, &kl, &ku, &nrhs, ab.data(), &ab.ld, afb.data(), &afb.ld, ipiv.data(), b.data(),
                                   &b.ld, o.x.data(), &o.x.ld, o.ferr.data(), o.berr.data(), work.data(), rwork.data(), &o.info, 1);
    return o;
}

TYPED_TEST(Band, OwnRefinementAgreesWithTheThinEngine) {
    using T = TypeParam;
    const int n = 60, kl = 3, ku = 2;
    const auto a = qv::testing::banded<T>(n, n, kl, ku, 50);
    const auto ab = qv::testing::to_band_storage(a, kl, ku);
    auto afb = qv::testing::to_band_storage(a, kl, ku, kl);
    std::vector<int> ipiv(n);
    gbtrf(false, n, n, kl, ku, afb, ipiv);
    const auto xt = qv::testing::random_matrix<T>(n, 3, 51);
    for (const char* t : {"N", "T", "C"}) {
        SCOPED_TRACE(t);
        const char op = std::is_same_v<T, double> && t[0] == 'C' ? 'T' : t[0];
        const auto b = qv::testing::multiply(op, a, 'N', xt);
        auto x0 = b;
        gbtrs(false, t, n, kl, ku, afb, ipiv, x0);
        for (T& v : x0.v) v = v * (1.0 + 1e-9);
        const auto own = gbrfs(true, t, n, kl, ku, ab, afb, ipiv, b, x0);
        const auto thin = gbrfs(false, t, n, kl, ku, ab, afb, ipiv, b, x0);
        EXPECT_EQ(own.info, 0);
        for (int j = 0; j < 3; ++j) {
            EXPECT_LT(own.berr[j], 4e-16);
            EXPECT_NEAR(own.berr[j], thin.berr[j], 2e-16);
            EXPECT_LT(own.ferr[j], 4 * thin.ferr[j]);
            EXPECT_GT(own.ferr[j], thin.ferr[j] / 4);
            double err = 0, xm = 0;
            for (int i = 0; i < n; ++i) {
                err = std::max(err, std::abs(own.x(i, j) - xt(i, j)));
                xm = std::max(xm, std::abs(xt(i, j)));
            }
            EXPECT_LE(err / xm, own.ferr[j]);
        }
    }
    // The real routine's 'C' is its 'T'.
    if constexpr (std::is_same_v<T, double>) {
        const auto b = qv::testing::multiply('T', a, 'N', xt);
        const auto c = gbrfs(true, "C", n, kl, ku, ab, afb, ipiv, b, b), tt = gbrfs(true, "T", n, kl, ku, ab, afb, ipiv, b, b);
        EXPECT_EQ(c.x.v, tt.x.v);
        EXPECT_EQ(c.ferr, tt.ferr);
        EXPECT_EQ(c.berr, tt.berr);
    }
}

TYPED_TEST(Band, OwnRefinementEdgeCases) {
    using T = TypeParam;
    const int n = 4, kl = 1, ku = 1;
    const auto a = qv::testing::banded<T>(n, n, kl, ku, 60);
    const auto ab = qv::testing::to_band_storage(a, kl, ku);
    auto afb = qv::testing::to_band_storage(a, kl, ku, kl);
    std::vector<int> ipiv(n);
    gbtrf(false, n, n, kl, ku, afb, ipiv);
    Mat<T> b0(1, 3), x0(1, 3);
    auto o = gbrfs(true, "N", 0, kl, ku, ab, afb, ipiv, b0, x0);
    EXPECT_EQ(o.info, 0);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(o.ferr[j] + o.berr[j], 0.0);
    Mat<T> b1(n, 1), x1(n, 1);
    b1.n = x1.n = 0;
    o = gbrfs(true, "N", n, kl, ku, ab, afb, ipiv, b1, x1);
    EXPECT_EQ(o.ferr[0], -1.0);
    // B = X = 0: W = 0 everywhere, no division.
    Mat<T> bz(n, 1), xz(n, 1);
    o = gbrfs(true, "T", n, kl, ku, ab, afb, ipiv, bz, xz);
    EXPECT_EQ(o.berr[0], 0.0);
    EXPECT_EQ(o.ferr[0], 0.0);
    // An exact solution: no correction, BERR 0.
    Mat<T> xe(n, 1);
    for (int i = 0; i < n; ++i) xe(i, 0) = T(i % 2 ? 1 : 2);
    Mat<T> be(n, 1);
    for (int i = 0; i < n; ++i) be(i, 0) = T(3);
    Mat<T> ad(n, n);
    for (int i = 0; i < n; ++i) ad(i, i) = T(i % 2 ? 3 : 1.5);
    const auto abd = qv::testing::to_band_storage(ad, kl, ku);
    auto afd = qv::testing::to_band_storage(ad, kl, ku, kl);
    gbtrf(false, n, n, kl, ku, afd, ipiv);
    o = gbrfs(true, "N", n, kl, ku, abd, afd, ipiv, be, xe);
    EXPECT_EQ(o.berr[0], 0.0);
    EXPECT_EQ(o.x.v, xe.v);
    qv::testing::reporter_silent();
    struct Row {
        const char* t;
        int ldab, ldafb, ldb, ldx, info;
    };
    const Row rows[] = {{"X", 3, 4, 4, 4, -1}, {"N", 2, 4, 4, 4, -7}, {"N", 3, 3, 4, 4, -9},
                        {"N", 3, 4, 3, 4, -12}, {"N", 3, 4, 4, 3, -14}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.info);
        Mat<T> abr(r.ldab, n), afr(r.ldafb, n), br(n, 1, r.ldb), xr(n, 1, r.ldx);
        o = gbrfs(true, r.t, n, kl, ku, abr, afr, ipiv, br, xr);
        EXPECT_EQ(o.info, r.info);
    }
}

TYPED_TEST(Band, OwnRefinementStopsAfterFiveCorrections) {
    // Factors of 1.5·A: each correction removes two thirds of the error, the
    // backward error keeps halving, and the count ends the loop after five
    // corrections, leaving X = (1 − 3⁻⁵)·x from a zero start.
    using T = TypeParam;
    const int n = 20, kl = 2, ku = 1;
    const auto a = qv::testing::banded<T>(n, n, kl, ku, 70);
    auto a15 = a;
    for (T& v : a15.v) v = v * 1.5;
    const auto ab = qv::testing::to_band_storage(a, kl, ku);
    auto afb = qv::testing::to_band_storage(a15, kl, ku, kl);
    std::vector<int> ipiv(n);
    gbtrf(false, n, n, kl, ku, afb, ipiv);
    const auto xt = qv::testing::random_matrix<T>(n, 1, 71);
    const auto b = qv::testing::multiply('N', a, 'N', xt);
    const auto own = gbrfs(true, "N", n, kl, ku, ab, afb, ipiv, b, Mat<T>(n, 1));
    const auto thin = gbrfs(false, "N", n, kl, ku, ab, afb, ipiv, b, Mat<T>(n, 1));
    const double kept = 1.0 - std::pow(3.0, -5);
    for (int i = 0; i < n; ++i) {
        EXPECT_LE(std::abs(own.x(i, 0) - xt(i, 0) * kept), 1e-12 * std::abs(xt(i, 0)));
        EXPECT_LE(std::abs(own.x(i, 0) - thin.x(i, 0)), 1e-14 * std::abs(xt(i, 0)));
    }
}

}  // namespace

