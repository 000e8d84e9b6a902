// Cholesky factorisation and solve in full storage, the simple driver, the
// exported auxiliaries and the published names.
#include <gtest/gtest.h>
#include <omp.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/services.h"
#include "qv/vendor_chol.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;

template <class T> struct Full;
template <> struct Full<double> {
    static constexpr auto factor = f07fdf_;
    static constexpr auto solve = f07fef_;
    static constexpr auto driver = f07faf_;
    static constexpr auto blocked = f07fdxn_;
    static constexpr auto unblocked = f07fdzn_;
    static constexpr auto parallel = f07fdwn_;
    static constexpr auto copy = f07fdsn_;
    static constexpr auto vendor_factor = [](auto... a) { qv::vendor::dpotrf(a...); };
};
template <> struct Full<cplx> {
    static constexpr auto factor = f07frf_;
    static constexpr auto solve = f07fsf_;
    static constexpr auto driver = f07fnf_;
    static constexpr auto blocked = f07frxn_;
    static constexpr auto unblocked = f07frzn_;
    static constexpr auto parallel = f07frwn_;
    static constexpr auto copy = f07frsn_;
    static constexpr auto vendor_factor = [](auto... a) { qv::vendor::zpotrf(a...); };
};

// Sets the default team size for the scope.
class Threads {
public:
    explicit Threads(int nt) : old_(omp_get_max_threads()) { w01aatn_(&nt); }
    ~Threads() { w01aatn_(&old_); }

private:
    int old_;
};
int all_threads() { return omp_get_num_procs(); }

// ‖A − UᴴU‖₁ / (n‖A‖₁ε) (or A − LLᴴ) from the factor in the `uplo` triangle.
template <class T>
double factor_ratio(const Mat<T>& a, const Mat<T>& f, char uplo) {
    const int n = a.n;
    if (n == 0) return 0;
    const auto t = qv::testing::triangle(f, uplo == 'U');
    const auto p = uplo == 'U' ? qv::testing::multiply('C', t, 'N', t) : qv::testing::multiply('N', t, 'C', t);
    Mat<T> d(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) d(i, j) = p(i, j) - a(i, j);
    return qv::testing::norm1(d) / (n * qv::testing::norm1(a) * kEps);
}

template <class T>
class CholFull : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(CholFull, Types);

// Orders on the block edges: real 56/112 and the 750/751 switch, complex 128.
template <class T> std::vector<int> edge_orders() {
    if constexpr (std::is_same_v<T, double>) return {0, 1, 2, 55, 56, 57, 111, 112, 113, 750, 751};
    else return {0, 1, 2, 127, 128, 129};
}

TYPED_TEST(CholFull, FactorAndSolveResidualsOnBlockEdges) {
    using T = TypeParam;
    for (int nt : {1, 2, 4})
        for (int n : edge_orders<T>())
            for (char uplo : {'U', 'L'}) {
                if (n > 700 && nt == 2) continue;
                SCOPED_TRACE(::testing::Message() << "n " << n << " uplo " << uplo << " threads " << nt);
                Threads team(nt);
                const auto a = qv::testing::hermitian_definite<T>(n, 1e4, qv::testing::Spread::Geometric, n + 7);
                auto f = a;
                int info = -9;
                Full<T>::factor(&uplo, &n, f.data(), &f.ld, &info, 1);
                ASSERT_EQ(info, 0);
                EXPECT_LT(factor_ratio(a, f, uplo), 30.0);
                for (int nrhs : {1, 7}) {
                    const auto b = qv::testing::random_matrix<T>(n, nrhs, 3 * n + nrhs);
                    auto x = b;
                    Full<T>::solve(&uplo, &n, &nrhs, f.data(), &f.ld, x.data(), &x.ld, &info, 1);
                    ASSERT_EQ(info, 0);
                    if (n > 0) EXPECT_LT(qv::testing::solve_ratio('N', a, x, b), 30.0);
                }
            }
}

TYPED_TEST(CholFull, EveryTeamSizeFactorsAndSolves) {
    using T = TypeParam;
    const int n = std::is_same_v<T, double> ? 1200 : 300, nrhs = 13;
    const auto a = qv::testing::hermitian_definite<T>(n, 1e3, qv::testing::Spread::LogRandom, 11);
    const auto b = qv::testing::random_matrix<T>(n, nrhs, 12);
    for (int nt : {1, 2, 3, 4, all_threads()})
        for (char uplo : {'U', 'L'}) {
            SCOPED_TRACE(::testing::Message() << "uplo " << uplo << " threads " << nt);
            Threads team(nt);
            auto f = a, x = b;
            int info = -9;
            Full<T>::driver(&uplo, &n, &nrhs, f.data(), &f.ld, x.data(), &x.ld, &info, 1);
            ASSERT_EQ(info, 0);
            EXPECT_LT(qv::testing::solve_ratio('N', a, x, b), 30.0);
            if (n <= 300 || nt == 4) EXPECT_LT(factor_ratio(a, f, uplo), 30.0);
        }
}

TYPED_TEST(CholFull, FactorAgreesWithTheVendor) {
    using T = TypeParam;
    Threads team(4);
    for (int n : {5, 200, 333})
        for (char uplo : {'U', 'L'}) {
            const auto a = qv::testing::hermitian_definite<T>(n, 1e2, qv::testing::Spread::Arithmetic, n);
            auto f = a, g = a;
            int info = -9, vinfo = -9;
            Full<T>::factor(&uplo, &n, f.data(), &f.ld, &info, 1);
            Full<T>::vendor_factor(&uplo, &n, g.data(), &g.ld, &vinfo, std::size_t{1});
            EXPECT_EQ(info, vinfo);
            const double tol = 16 * n * kEps * qv::testing::norm1(a);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    if (uplo == 'U' ? i <= j : i >= j) EXPECT_LE(std::abs(f(i, j) - g(i, j)), tol) << i << "," << j;
        }
}

// The triangle that UPLO does not name comes back bit for bit, whatever it
// holds, also when the team transposes the matrix in place.
TYPED_TEST(CholFull, OtherTriangleComesBackBitForBit) {
    using T = TypeParam;
    const int n = 260;
    const std::uint64_t patterns[] = {0x7ff8000000000001ULL, 0x7ff0000000000001ULL, 0xfff8dead00000000ULL,
                                      0x8000000000000000ULL, 0x0000000000000001ULL, 0x7ff0000000000000ULL,
                                      0xffffffffffffffffULL};
    for (int nt : {1, 4})
        for (char uplo : {'L', 'U'})
            for (int fail : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << uplo << " threads " << nt << " failing " << fail);
                Threads team(nt);
                auto a = qv::testing::hermitian_definite<T>(n, 10, qv::testing::Spread::Geometric, 5);
                if (fail) a(200, 200) = T(-1);
                auto* raw = reinterpret_cast<std::uint64_t*>(a.data());
                const int per = sizeof(T) / 8;
                int k = 0;
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i)
                        if (uplo == 'L' ? i < j : i > j)
                            for (int p = 0; p < per; ++p)
                                raw[(i + static_cast<std::size_t>(j) * a.ld) * per + p] = patterns[k++ % 7];
                auto f = a;
                int info = -9;
                Full<T>::factor(&uplo, &n, f.data(), &f.ld, &info, 1);
                EXPECT_EQ(info, fail ? 201 : 0);
                bool same = true;
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i)
                        if ((uplo == 'L' ? i < j : i > j) && std::memcmp(&f(i, j), &a(i, j), sizeof(T)) != 0) same = false;
                EXPECT_TRUE(same);
            }
}

// A minor of order 300 with a clearly negative Schur complement: INFO = 300
// for every team size and both triangles, A(300,300) holding the value found.
TYPED_TEST(CholFull, FailingMinorIsTheSameForEveryTeam) {
    using T = TypeParam;
    const int n = 420;
    auto a = qv::testing::hermitian_definite<T>(n, 1e2, qv::testing::Spread::Geometric, 21);
    a(299, 299) = T(-10.0);
    double found = 0;
    for (int nt : {1, 2, 3, 4, all_threads()})
        for (char uplo : {'U', 'L'}) {
            SCOPED_TRACE(::testing::Message() << uplo << " threads " << nt);
            Threads team(nt);
            auto f = a;
            int info = -9;
            Full<T>::factor(&uplo, &n, f.data(), &f.ld, &info, 1);
            EXPECT_EQ(info, 300);
            const double v = std::real(f(299, 299));
            EXPECT_LT(v, -10.0);
            EXPECT_EQ(std::imag(f(299, 299)), 0.0);
            if (found == 0) found = v;
            EXPECT_NEAR(v, found, 1e-10 * std::fabs(found));
        }
}

// Pivots: zero, negative and NaN are all reported by the full-storage
// kernels, at any position and through every road.
TYPED_TEST(CholFull, NonPositiveAndNanPivotsAreReported) {
    using T = TypeParam;
    struct Row { int n, k; double v; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Row rows[] = {{1, 1, 0.0}, {1, 1, -4.0}, {1, 1, nan}, {60, 30, 0.0}, {60, 60, nan}, {300, 177, -1.0},
                        {300, 250, nan}};
    for (const Row& r : rows)
        for (char uplo : {'U', 'L'})
            for (int nt : {1, 3}) {
                SCOPED_TRACE(::testing::Message() << r.n << " " << r.k << " " << r.v << " " << uplo << " " << nt);
                Threads team(nt);
                auto a = qv::testing::hermitian_definite<T>(r.n, 10, qv::testing::Spread::Geometric, 2);
                // Zero the coupling of column k so its pivot is exactly the value set.
                for (int i = 0; i < r.n; ++i) a(i, r.k - 1) = a(r.k - 1, i) = T(0);
                a(r.k - 1, r.k - 1) = T(r.v);
                for (int road = 0; road < 3; ++road) {
                    auto f = a;
                    int info = -9;
                    if (road == 0) Full<T>::factor(&uplo, &r.n, f.data(), &f.ld, &info, 1);
                    if (road == 1) Full<T>::unblocked(&uplo, &r.n, f.data(), &f.ld, &info, 1);
                    if (road == 2) {
                        const int nb = 16;
                        Full<T>::blocked(&uplo, &r.n, f.data(), &f.ld, &info, &nb, 1);
                    }
                    EXPECT_EQ(info, r.k) << "road " << road;
                    const T got = f(r.k - 1, r.k - 1);
                    if (std::isnan(r.v)) EXPECT_TRUE(std::isnan(std::real(got)));
                    else EXPECT_EQ(std::real(got), r.v);
                }
            }
}

TEST(CholFull, N1AndTheTwoByTwoDriverRows) {
    double a = 4;
    const int one = 1, two = 2;
    int info = -9;
    f07fdf_("U", &one, &a, &one, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(a, 2.0);
    // [4 2; 2 3], 'L', b = (2, 1): L = [2 0; 1 sqrt 2], x = (0.5, 0).
    double m[4] = {4, 2, -7, 3}, b[2] = {2, 1};
    f07faf_("L", &two, &one, m, &two, b, &two, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(m[0], 2.0);
    EXPECT_EQ(m[1], 1.0);
    EXPECT_EQ(m[2], -7.0);
    EXPECT_NEAR(m[3], std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(b[0], 0.5, 1e-15);
    EXPECT_NEAR(b[1], 0.0, 1e-15);
    // [1 2; 2 1] is indefinite: INFO = 2 and B untouched.
    double m2[4] = {1, 2, 2, 1}, b2[2] = {5, 6};
    f07faf_("U", &two, &one, m2, &two, b2, &two, &info, 1);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(b2[0], 5.0);
    EXPECT_EQ(b2[1], 6.0);
    // Complex: only the real part of the diagonal is read.
    cplx c[1] = {cplx(9, 5)};
    f07frf_("L", &one, c, &one, &info, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(c[0], cplx(3, 0));
}

// The published names are the engines; the trace layers' CALL_VENDOR branch
// reaches them too.
TYPED_TEST(CholFull, PublishedNamesAndCallVendorAgreeWithTheEntries) {
    using T = TypeParam;
    const int n = 90, nrhs = 4, yes = 1, sorder = 1;
    const auto a = qv::testing::hermitian_definite<T>(n, 50, qv::testing::Spread::Geometric, 4);
    const auto b = qv::testing::random_matrix<T>(n, nrhs, 5);
    auto f1 = a, f2 = a, x1 = b, x2 = b;
    int i1 = -9, i2 = -9;
    Full<T>::driver("U", &n, &nrhs, f1.data(), &f1.ld, x1.data(), &x1.ld, &i1, 1);
    if constexpr (std::is_same_v<T, double>) {
        f07faft_(&yes, &sorder, "U", &n, &nrhs, f2.data(), &f2.ld, x2.data(), &x2.ld, &i2, 1);
        auto f3 = a, x3 = b;
        dpotrf_("U", &n, f3.data(), &f3.ld, &i2, 1);
        dpotrs_("U", &n, &nrhs, f3.data(), &f3.ld, x3.data(), &x3.ld, &i2, 1);
        EXPECT_EQ(x3.v, x1.v);
    } else {
        f07fnft_(&yes, &sorder, "U", &n, &nrhs, f2.data(), &f2.ld, x2.data(), &x2.ld, &i2, 1);
        auto f3 = a, x3 = b;
        zposv_("U", &n, &nrhs, f3.data(), &f3.ld, x3.data(), &x3.ld, &i2, 1);
        EXPECT_EQ(x3.v, x1.v);
    }
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 0);
    EXPECT_EQ(f1.v, f2.v);
    EXPECT_EQ(x1.v, x2.v);
}

// Exported auxiliaries by direct calls: the serial blocked factorisation for
// several block sizes, the parallel routine in scratch mode, the copy.
TYPED_TEST(CholFull, AuxiliariesByDirectCalls) {
    using T = TypeParam;
    const int n = 150;
    const auto a = qv::testing::hermitian_definite<T>(n, 1e3, qv::testing::Spread::Geometric, 31);
    for (char uplo : {'U', 'L'})
        for (int nb : {0, 1, 7, 64, 200}) {
            auto f = a;
            int info = -9;
            Full<T>::blocked(&uplo, &n, f.data(), &f.ld, &info, &nb, 1);
            EXPECT_EQ(info, 0);
            EXPECT_LT(factor_ratio(a, f, uplo), 30.0) << uplo << nb;
        }
    // Scratch mode of the upper path: the diagonal blocks updated by a full
    // product with their lower triangles saved and restored.
    std::vector<T> scratch(512 * 512);
    for (int nt : {1, 3}) {
        Threads team(nt);
        auto f = a;
        f(n - 1, 0) = T(77.0);
        int info = -9;
        const int flag = 1;
        Full<T>::parallel("U", &n, f.data(), &f.ld, &info, &nt, scratch.data(), &flag, 1);
        EXPECT_EQ(info, 0);
        EXPECT_LT(factor_ratio(a, f, 'U'), 30.0);
        EXPECT_EQ(f(n - 1, 0), T(77.0));
    }
    // The copy writes the strictly lower triangle and nothing else.
    const int m = 5;
    Mat<T> src = qv::testing::random_matrix<T>(m, m, 8), dst(m, m);
    for (auto& v : dst.v) v = T(-3.0);
    Full<T>::copy(&m, src.data(), &src.ld, dst.data(), &dst.ld);
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i) EXPECT_EQ(dst(i, j), i > j ? src(i, j) : T(-3.0));
}

TEST(CholFull, ConjugationFlipsSignBits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    cplx x[5] = {cplx(1, 2), cplx(3, 0.0), cplx(5, -0.0), cplx(7, nan), cplx(9, -4)};
    const int three = 3, m2 = -2;
    f07fryn_(&three, x, &m2);  // X(1), X(3), X(5)
    EXPECT_EQ(x[0], cplx(1, -2));
    EXPECT_EQ(x[1], cplx(3, 0.0));
    EXPECT_TRUE(std::signbit(x[1].imag()) == false);
    EXPECT_TRUE(std::signbit(x[2].imag()) == false);
    EXPECT_EQ(x[4], cplx(9, 4));
    const int one = 1, four = 4, zero = 0;
    f07fryn_(&one, x + 3, &one);
    EXPECT_TRUE(std::signbit(x[3].imag()));
    cplx y[2] = {cplx(1, 1), cplx(2, 2)};
    f07fryn_(&three, y, &zero);  // X(1) three times
    EXPECT_EQ(y[0], cplx(1, -1));
    f07fryn_(&four, y, &zero);  // four times: unchanged
    EXPECT_EQ(y[0], cplx(1, -1));
    EXPECT_EQ(y[1], cplx(2, 2));
    const int minus = -1;
    f07fryn_(&minus, y, &one);
    EXPECT_EQ(y[0], cplx(1, -1));
}

TEST(CholFull, PlansFollowTheBlockEdges) {
    struct Row { int m, nt; char uplo; int variant, nb, chunk, active; };
    const Row rows[] = {{750, 1, 'U', 1, 56, 750, 1}, {751, 4, 'U', 3, 112, 751, 4}, {3001, 2, 'L', 3, 224, 3001, 2},
                        {100, 1, 'L', 1, 56, 112, 1}, {3, 8, 'U', 3, 56, 56, 3}};
    for (const Row& r : rows) {
        int v, tb, nb, ch, act, sc, ad, ln, ld;
        const int zero = 0;
        f07fdrn_(&r.uplo, &r.m, &zero, &r.m, &r.nt, &v, &tb, &nb, &ch, &act, &sc, &ad, &ln, &ld, 1);
        EXPECT_EQ(v, r.variant);
        EXPECT_EQ(tb, 400);
        EXPECT_EQ(nb, r.nb);
        EXPECT_EQ(ch, r.chunk);
        EXPECT_EQ(act, r.active);
        EXPECT_EQ(sc, 1);
        EXPECT_EQ(ad, 0);
        EXPECT_EQ(ln * 100 / ld, 125);
    }
    int v, tb, nb, ch, act, sc, ad, ln, ld;
    const int n = 1300, zero = 0, one = 1;
    f07frrn_("L", &n, &zero, &n, &one, &v, &tb, &nb, &ch, &act, &sc, &ad, &ln, &ld, 1);
    EXPECT_EQ(nb, 256);
    EXPECT_EQ(ch, 1300);
    EXPECT_EQ(ln, 7);
    int vu, vl, b[4], s[4];
    const int nrhs = 5, four = 4, n2 = 900, n3 = 1700;
    for (auto [nn, want] : {std::pair{n2, 224}, std::pair{n3, 448}, std::pair{800, 112}}) {
        f07fern_("U", &nn, &nrhs, &four, &nn, &nn, &vu, &vl, b, b + 1, b + 2, b + 3, s, s + 1, s + 2, s + 3, 1);
        EXPECT_EQ(vu, 4);
        EXPECT_EQ(vl, 4);
        EXPECT_EQ(b[0], want);
        EXPECT_EQ(b[3], want);
        EXPECT_EQ(s[2], 1);
    }
    f07fsrn_("L", &n2, &nrhs, &four, &n2, &n2, &vu, &vl, b, b + 1, b + 2, b + 3, s, s + 1, s + 2, s + 3, 1);
    EXPECT_EQ(b[1], 384);
    EXPECT_EQ(s[0], 0);
}

// ---- errors ----------------------------------------------------------------
TEST(CholFullErrors, BadArgumentsInCheckOrderLeaveArraysUntouched) {
    qv::testing::reporter_silent();
    struct Bad { const char* uplo; int n, nrhs, lda, ldb, factor_info, solve_info; };
    const Bad rows[] = {{"x", 2, 1, 2, 2, -1, -1}, {"U", -1, 1, 2, 2, -2, -2}, {"L", 2, -1, 2, 2, 0, -3},
                        {"U", 3, 1, 2, 3, -4, -5}, {"l", 3, 0, 3, 2, 0, -7}, {"u", 0, 0, 0, 1, -4, -5},
                        {"U", 0, 0, 1, 0, 0, -7}};
    for (const Bad& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.uplo << r.n << " " << r.nrhs << " " << r.lda << " " << r.ldb);
        double a[9], b[9];
        cplx ca[9], cb[9];
        for (int k = 0; k < 9; ++k) a[k] = b[k] = 5.0, ca[k] = cb[k] = cplx(5, 0);
        int info = 9;
        if (r.factor_info < 0) {
            f07fdf_(r.uplo, &r.n, a, &r.lda, &info, 1);
            EXPECT_EQ(info, r.factor_info);
            f07frf_(r.uplo, &r.n, ca, &r.lda, &info, 1);
            EXPECT_EQ(info, r.factor_info);
            f07fdzn_(r.uplo, &r.n, a, &r.lda, &info, 1);
            EXPECT_EQ(info, r.factor_info);
            f07frzn_(r.uplo, &r.n, ca, &r.lda, &info, 1);
            EXPECT_EQ(info, r.factor_info);
        }
        f07fef_(r.uplo, &r.n, &r.nrhs, a, &r.lda, b, &r.ldb, &info, 1);
        EXPECT_EQ(info, r.solve_info);
        f07fsf_(r.uplo, &r.n, &r.nrhs, ca, &r.lda, cb, &r.ldb, &info, 1);
        EXPECT_EQ(info, r.solve_info);
        f07faf_(r.uplo, &r.n, &r.nrhs, a, &r.lda, b, &r.ldb, &info, 1);
        EXPECT_EQ(info, r.solve_info);
        f07fnf_(r.uplo, &r.n, &r.nrhs, ca, &r.lda, cb, &r.ldb, &info, 1);
        EXPECT_EQ(info, r.solve_info);
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(a[k], 5.0);
            EXPECT_EQ(b[k], 5.0);
            EXPECT_EQ(cb[k], cplx(5, 0));
        }
    }
}

TEST(CholFullErrorsDeathTest, DriverMessageNamesArgumentSeven) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int n = 2, nrhs = 0, lda = 2, ldb = 1;
    double a[4] = {}, b[2] = {};
    int info = 0;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07faf_("U", &n, &nrhs, a, &lda, b, &ldb, &info, 1);
        },
        ::testing::ExitedWithCode(0), " \\*\\* On entry to F07FAF/DPOSV  parameter number  7 had an illegal value");
}

// ---- trace -----------------------------------------------------------------
TEST(CholTrace, FactorGoldenTextWithAnEmptyExtent) {
    const int n = 2, lda = 3, zero = 0;
    double a[6] = {4.0, 7.0, 0.5, 2.0, 5.0, 0.25};
    int info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07fdf_("Upper", &n, a, &lda, &info, 5);
            f07fdf_("L", &zero, a, &lda, &info, 1);
        });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(a[0], 2.0);
    EXPECT_EQ(out, qv::testing::golden("f07fdf_trace.txt"));
}

}  // namespace

namespace {

TEST(CholTrace, TridiagonalFactorGoldenTextWithoutSorder) {
    const int one = 1, three = 3;
    double d[1] = {4.0}, e[1] = {99.0};
    double d2[3] = {4, 5, 6}, e2[2] = {1, 2};
    int info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07jdf_(&one, d, e, &info);
            f07jdf_(&three, d2, e2, &info);
        });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(e[0], 99.0);
    EXPECT_EQ(out, qv::testing::golden("f07jdf_trace.txt"));
}

}  // namespace
