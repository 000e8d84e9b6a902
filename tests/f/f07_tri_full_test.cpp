// Triangular solve and inverse in full storage, the packed inverse, and the
// vendor packed and band solves behind the library's entries.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_lu.h"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;

// The real or complex member of each family.
template <class T> struct Tri;
template <> struct Tri<double> {
    static constexpr auto solve = f07tef_;
    static constexpr auto inverse = f07tjf_;
    static constexpr auto inverse_engine = f07tjfn_;
    static constexpr auto unblocked = f07tjzn_;
    static constexpr auto packed_inverse = f07ujf_;
    static constexpr auto packed_solve = f07uef_;
    static constexpr auto band_solve = f07vef_;
    static constexpr const char* tuning = "F07TJFN";
};
template <> struct Tri<cplx> {
    static constexpr auto solve = f07tsf_;
    static constexpr auto inverse = f07twf_;
    static constexpr auto inverse_engine = f07twfn_;
    static constexpr auto unblocked = f07twzn_;
    static constexpr auto packed_inverse = f07uwf_;
    static constexpr auto packed_solve = f07usf_;
    static constexpr auto band_solve = f07vsf_;
    static constexpr const char* tuning = "F07TWFN";
};

// Sets the inverse's block size in the tuning table for the scope.
class BlockSize {
public:
    BlockSize(const char* name, int nb) : name_(name) {
        const int get = 0, set = 1, one = 1;
        f07zazn_(&one, name_, &old_, &get, 7);
        f07zazn_(&one, name_, &nb, &set, 7);
    }
    ~BlockSize() {
        const int set = 1, one = 1;
        f07zazn_(&one, name_, &old_, &set, 7);
    }

private:
    const char* name_;
    int old_ = 0;
};

template <class T>
class TriFull : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(TriFull, Types);

constexpr char kUplo[] = {'U', 'L'};
constexpr char kTrans[] = {'N', 'T', 'C'};
constexpr char kDiag[] = {'N', 'U'};

TYPED_TEST(TriFull, SolveResidualsSmallForEverySelector) {
    using T = TypeParam;
    for (int n : {1, 64, 65})
        for (int nrhs : {1, 5})
            for (char u : kUplo)
                for (char t : kTrans)
                    for (char d : kDiag) {
                        SCOPED_TRACE(::testing::Message() << n << " " << nrhs << " " << u << t << d);
                        const auto a = qv::testing::triangular<T>(n, u == 'U', 1e3, qv::testing::Spread::Geometric, n);
                        const auto b = qv::testing::random_matrix<T>(n, nrhs, 3);
                        auto x = b;
                        int info = -9;
                        const char us[] = {u, 0}, ts[] = {t, 0}, ds[] = {d, 0};
                        Tri<T>::solve(us, ts, ds, &n, &nrhs, a.data(), &a.ld, x.data(), &x.ld, &info, 1, 1, 1);
                        ASSERT_EQ(info, 0);
                        const auto op = qv::testing::triangle(a, u == 'U', d == 'U');
                        EXPECT_LT(qv::testing::solve_ratio(t, op, x, b), 30.0);
                    }
}

TYPED_TEST(TriFull, InverseResidualsBlockedAndUnblockedOtherTriangleUntouched) {
    using T = TypeParam;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int nb : {64, 16, 1})
        for (int n : {64, 65, 150})
            for (char u : kUplo)
                for (char d : kDiag) {
                    SCOPED_TRACE(::testing::Message() << "nb " << nb << " n " << n << " " << u << d);
                    BlockSize block(Tri<T>::tuning, nb);
                    const bool upper = u == 'U';
                    const auto t = qv::testing::triangular<T>(n, upper, 1e4, qv::testing::Spread::Arithmetic, 7);
                    auto a = t;
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < n; ++i)
                            if (upper ? i > j : i < j) a(i, j) = T(nan);
                    if (d == 'U')
                        for (int i = 0; i < n; ++i) a(i, i) = T(-3.0);
                    int info = -9;
                    const char us[] = {u, 0}, ds[] = {d, 0};
                    Tri<T>::inverse(us, ds, &n, a.data(), &a.ld, &info, 1, 1);
                    ASSERT_EQ(info, 0);
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < n; ++i) {
                            if (upper ? i > j : i < j) {
                                ASSERT_TRUE(std::isnan(std::real(a(i, j))));
                            }
                        }
                    for (int i = 0; d == 'U' && i < n; ++i) ASSERT_EQ(a(i, i), T(-3.0));
                    const auto op = qv::testing::triangle(t, upper, d == 'U');
                    EXPECT_LT(qv::testing::inverse_ratio(op, qv::testing::triangle(a, upper, d == 'U')), 30.0);
                }
}

TYPED_TEST(TriFull, PackedInverseMatchesTheFullOne) {
    using T = TypeParam;
    for (int n : {1, 3, 40})
        for (char u : kUplo)
            for (char d : kDiag) {
                SCOPED_TRACE(::testing::Message() << n << " " << u << d);
                const bool upper = u == 'U';
                auto a = qv::testing::triangular_dominant<T>(n, upper, 21);
                auto ap = qv::testing::to_packed(a, upper);
                int info = -9;
                const char us[] = {u, 0}, ds[] = {d, 0};
                Tri<T>::packed_inverse(us, ds, &n, ap.data(), &info, 1, 1);
                ASSERT_EQ(info, 0);
                Tri<T>::unblocked(us, ds, &n, a.data(), &a.ld, &info, 1, 1);
                const auto full = qv::testing::from_packed(ap, n, upper);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i)
                        EXPECT_LE(std::abs(full(i, j) - a(i, j)), 1e-14 * (1 + std::abs(a(i, j)))) << i << "," << j;
            }
}

// Zero diagonals: INFO names the first exact zero; -0.0 counts, a NaN and a
// complex element with one nonzero part do not; nothing is changed.
struct ZeroRow {
    int n;
    int pos[2];       // diagonal positions (from 0) set, -1 for none
    double re, im;    // the value put there
    int info;
    const char* note;
};
const ZeroRow kZeros[] = {
    {4, {2, -1}, 0.0, 0.0, 3, "one zero"},
    {4, {3, 1}, 0.0, 0.0, 2, "the first of two"},
    {4, {0, -1}, -0.0, 0.0, 1, "negative zero"},
    {4, {1, -1}, std::numeric_limits<double>::quiet_NaN(), 0.0, 0, "NaN is not zero"},
    {4, {1, -1}, 0.0, 1e-300, 0, "complex part nonzero (real routines: zero)"},
};

TYPED_TEST(TriFull, ZeroDiagonalTableLeavesEverythingUnchanged) {
    using T = TypeParam;
    constexpr bool cplx_t = qv::testing::is_complex<T>;
    for (const ZeroRow& z : kZeros) {
        SCOPED_TRACE(z.note);
        const int want = (!cplx_t && z.im != 0.0) ? z.pos[0] + 1 : z.info;
        for (char u : kUplo) {
            auto a = qv::testing::triangular_dominant<T>(z.n, u == 'U', 4);
            for (int p : z.pos)
                if (p >= 0) {
                    if constexpr (cplx_t) a(p, p) = T(z.re, z.im);
                    else a(p, p) = z.re;
                }
            const auto a0 = a;
            const char us[] = {u, 0};
            for (int nrhs : {0, 1, 3}) {
                Mat<T> b = qv::testing::random_matrix<T>(z.n, 3, 5);
                const auto b0 = b;
                int info = -9;
                Tri<T>::solve(us, "N", "N", &z.n, &nrhs, a.data(), &a.ld, b.data(), &b.ld, &info, 1, 1, 1);
                EXPECT_EQ(info, want);
                if (want != 0) {
                    EXPECT_EQ(0, std::memcmp(b.data(), b0.data(), b.v.size() * sizeof(T)));
                }
                // A unit diagonal is not read.
                b = b0;
                Tri<T>::solve(us, "N", "U", &z.n, &nrhs, a.data(), &a.ld, b.data(), &b.ld, &info, 1, 1, 1);
                EXPECT_EQ(info, 0);
            }
            int info = -9;
            Tri<T>::inverse(us, "N", &z.n, a.data(), &a.ld, &info, 1, 1);
            EXPECT_EQ(info, want);
            if (want != 0) {
                EXPECT_EQ(0, std::memcmp(a.data(), a0.data(), a.v.size() * sizeof(T)));
            }
            auto ap = qv::testing::to_packed(a0, u == 'U');
            const auto ap0 = ap;
            Tri<T>::packed_inverse(us, "n", &z.n, ap.data(), &info, 1, 1);
            EXPECT_EQ(info, want);
            if (want != 0) {
                EXPECT_EQ(0, std::memcmp(ap.data(), ap0.data(), ap.size() * sizeof(T)));
            }
        }
    }
}

TEST(TriPacked, ZeroAtTheSecondLowerDiagonalPosition) {
    // Order 3, lower: the diagonal is at packed positions 1, 4, 6.
    double ap[6] = {1, 2, 3, 0, 5, 6};
    const int n = 3;
    int info = 0;
    f07ujf_("L", "N", &n, ap, &info, 1, 1);
    EXPECT_EQ(info, 2);
    double up[6] = {1, 2, 3, 0, 5, 6};  // upper: positions 1, 3, 6
    f07ujf_("U", "N", &n, up, &info, 1, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(up[0], 1.0);
    EXPECT_EQ(up[2], 1.0 / 3.0);
    double one[1] = {4.0};
    const int n1 = 1;
    f07ujf_("U", "U", &n1, one, &info, 1, 1);
    EXPECT_EQ(one[0], 4.0);
    f07ujf_("U", "N", &n1, one, &info, 1, 1);
    EXPECT_EQ(one[0], 0.25);
}

TEST(TriFullComplex, ReciprocalIsSmithsDivision) {
    // 1/(3 + 4i) = (3 - 4i)/25; a real diagonal keeps a negative-zero
    // imaginary part, as the formula gives it.
    const int n = 1, lda = 1;
    int info = 0;
    cplx a = {3.0, 4.0};
    f07twf_("U", "N", &n, &a, &lda, &info, 1, 1);
    const double r = 3.0 / 4.0, d = r * 3.0 + 4.0;
    EXPECT_EQ(a, cplx(r / d, -1.0 / d));
    cplx b = {2.0, 0.0};
    f07twf_("L", "N", &n, &b, &lda, &info, 1, 1);
    EXPECT_EQ(b.real(), 0.5);
    EXPECT_TRUE(std::signbit(b.imag()));
}

TYPED_TEST(TriFull, PackedAndBandSolvesAreTheVendorsBitForBit) {
    using T = TypeParam;
    const int n = 30, nrhs = 4, kd = 3;
    for (char u : kUplo)
        for (char t : kTrans) {
            const bool upper = u == 'U';
            const auto a = qv::testing::triangular_dominant<T>(n, upper, 9);
            const auto ap = qv::testing::to_packed(a, upper);
            const auto ab = qv::testing::to_sym_band(a, upper, kd);
            const auto b = qv::testing::random_matrix<T>(n, nrhs, 10);
            const char us[] = {u, 0}, ts[] = {t, 0};
            auto x1 = b, x2 = b, y1 = b, y2 = b;
            int i1 = -9, i2 = -9, i3 = -9, i4 = -9;
            Tri<T>::packed_solve(us, ts, "N", &n, &nrhs, ap.data(), x1.data(), &x1.ld, &i1, 1, 1, 1);
            Tri<T>::band_solve(us, ts, "N", &n, &kd, &nrhs, ab.data(), &ab.ld, y1.data(), &y1.ld, &i3, 1, 1, 1);
            if constexpr (std::is_same_v<T, double>) {
                qv::vendor::dtptrs(us, ts, "N", &n, &nrhs, ap.data(), x2.data(), &x2.ld, &i2, 1, 1, 1);
                qv::vendor::dtbtrs(us, ts, "N", &n, &kd, &nrhs, ab.data(), &ab.ld, y2.data(), &y2.ld, &i4, 1, 1, 1);
            } else {
                qv::vendor::ztptrs(us, ts, "N", &n, &nrhs, ap.data(), x2.data(), &x2.ld, &i2, 1, 1, 1);
                qv::vendor::ztbtrs(us, ts, "N", &n, &kd, &nrhs, ab.data(), &ab.ld, y2.data(), &y2.ld, &i4, 1, 1, 1);
            }
            EXPECT_EQ(i1, 0);
            EXPECT_EQ(i3, 0);
            EXPECT_EQ(0, std::memcmp(x1.data(), x2.data(), x1.v.size() * sizeof(T)));
            EXPECT_EQ(0, std::memcmp(y1.data(), y2.data(), y1.v.size() * sizeof(T)));
        }
}

// Bad arguments, reporter silent: {selectors, N, NRHS, LDA, LDB, INFO}.
struct BadSolve {
    const char *uplo, *trans, *diag;
    int n, nrhs, lda, ldb, info;
};
constexpr BadSolve kBadSolve[] = {
    {"x", "N", "N", 1, 1, 1, 1, -1}, {"U", " ", "N", 1, 1, 1, 1, -2}, {"U", "N", "A", 1, 1, 1, 1, -3},
    {"U", "N", "N", -1, 1, 1, 1, -4}, {"U", "N", "N", 1, -1, 1, 1, -5}, {"u", "c", "u", 0, 1, 0, 1, -7},
    {"L", "T", "N", 3, 2, 3, 2, -9},
};

TEST(TriErrors, BadArgumentTables) {
    qv::testing::reporter_silent();
    for (const BadSolve& c : kBadSolve) {
        SCOPED_TRACE(c.info);
        double a[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1}, b[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
        cplx ca[9], cb[9];
        int info = 0;
        f07tef_(c.uplo, c.trans, c.diag, &c.n, &c.nrhs, a, &c.lda, b, &c.ldb, &info, 1, 1, 1);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(b[0], 7.0);
        f07tsf_(c.uplo, c.trans, c.diag, &c.n, &c.nrhs, ca, &c.lda, cb, &c.ldb, &info, 1, 1, 1);
        EXPECT_EQ(info, c.info);
    }
    // Inverses: {UPLO, DIAG, N, LDA, INFO}.
    struct BadInv {
        const char *uplo, *diag;
        int n, lda, info;
    };
    constexpr BadInv kBadInv[] = {{"A", "N", 1, 1, -1}, {"U", "X", 1, 1, -2}, {"L", "U", -2, 1, -3},
                                  {"L", "U", 0, 0, -5}, {"U", "N", 3, 2, -5}};
    for (const BadInv& c : kBadInv) {
        SCOPED_TRACE(c.info);
        double a[9] = {2, 2, 2, 2, 2, 2, 2, 2, 2};
        cplx ca[9] = {};
        int info = 0;
        f07tjf_(c.uplo, c.diag, &c.n, a, &c.lda, &info, 1, 1);
        EXPECT_EQ(info, c.info);
        f07tjzn_(c.uplo, c.diag, &c.n, a, &c.lda, &info, 1, 1);
        EXPECT_EQ(info, c.info);
        f07twf_(c.uplo, c.diag, &c.n, ca, &c.lda, &info, 1, 1);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(a[0], 2.0);
        if (c.info > -4) {
            f07ujf_(c.uplo, c.diag, &c.n, a, &info, 1, 1);
            EXPECT_EQ(info, c.info);
            f07uwf_(c.uplo, c.diag, &c.n, ca, &info, 1, 1);
            EXPECT_EQ(info, c.info);
        }
    }
    // N = 0 still needs LDA and LDB of at least 1; with them it succeeds.
    double a = 0, b = 0;
    const int zero = 0, one = 1;
    int info = -9;
    f07tef_("U", "N", "N", &zero, &one, &a, &one, &b, &one, &info, 1, 1, 1);
    EXPECT_EQ(info, 0);
    f07tjf_("U", "N", &zero, &a, &one, &info, 1, 1);
    EXPECT_EQ(info, 0);
    // The thin solves pass a bad argument to the vendor and return its INFO.
    const int minus = -1;
    f07uef_("U", "N", "N", &minus, &one, &a, &b, &one, &info, 1, 1, 1);
    EXPECT_EQ(info, -4);
    f07vef_("U", "N", "N", &one, &minus, &one, &a, &one, &b, &one, &info, 1, 1, 1);
    EXPECT_EQ(info, -5);
}

TEST(TriErrorsDeathTest, SolveReportsThroughTheKernelReporter) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int n = 2, nrhs = 1, lda = 1;
    double a[4] = {}, b[2] = {};
    int info = 0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07tef_("U", "N", "N", &n, &nrhs, a, &lda, b, &n, &info, 1, 1, 1);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07TEF/DTRTRS parameter number  7 had an illegal value");
}

TEST(TriTrace, SolveGoldenText) {
    const int n = 2, nrhs = 1, lda = 2, ldb = 2;
    const double a[4] = {2.0, 0.0, 1.0, 4.0};
    double b[2] = {4.0, 8.0};
    int info = -1;
    std::string err;
    {
        qv::testing::TraceOn on;
        err = qv::testing::capture_stdout(
            [&] { f07tef_("Upper", "No", "Non-unit", &n, &nrhs, a, &lda, b, &ldb, &info, 5, 2, 8); });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(b[0], 1.0);
    EXPECT_EQ(b[1], 2.0);
    EXPECT_EQ(err, qv::testing::golden("f07tef_trace.txt"));
}

}  // namespace

namespace {

TEST(TriTrace, CallVendorReachesTheVendorRoutines) {
    // With CALL_VENDOR the trace layers call the vendor's routine of the same
    // name; its results match the engine's on a well-conditioned triangle.
    const int n = 12, nrhs = 3, yes = 1, no = 0, sorder = 1;
    const auto a = qv::testing::triangular_dominant<double>(n, false, 8);
    const auto b = qv::testing::random_matrix<double>(n, nrhs, 9);
    auto x1 = b, x2 = b;
    int i1 = -9, i2 = -9;
    f07teft_(&yes, &sorder, "L", "T", "N", &n, &nrhs, a.data(), &a.ld, x1.data(), &x1.ld, &i1, 1, 1, 1);
    f07teft_(&no, &sorder, "L", "T", "N", &n, &nrhs, a.data(), &a.ld, x2.data(), &x2.ld, &i2, 1, 1, 1);
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 0);
    for (std::size_t k = 0; k < x1.v.size(); ++k) EXPECT_NEAR(x1.v[k], x2.v[k], 1e-13 * (1 + std::fabs(x2.v[k])));
    double r1 = 0, r2 = 0;
    std::vector<double> w(3 * n);
    std::vector<int> iw(n);
    f07tgft_(&yes, &sorder, "O", "L", "N", &n, a.data(), &a.ld, &r1, w.data(), iw.data(), &i1, 1, 1, 1);
    f07tgft_(&no, &sorder, "O", "L", "N", &n, a.data(), &a.ld, &r2, w.data(), iw.data(), &i2, 1, 1, 1);
    EXPECT_NEAR(r1, r2, 1e-12 * r2);
}

}  // namespace
