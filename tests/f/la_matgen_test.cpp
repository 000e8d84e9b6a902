// The shared test-matrix generators and residual ratios, checked against the
// vendor's singular value and eigenvalue routines.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>

#include "common/matgen.hpp"
#include "qv/vendor_matrix.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
using len_t = std::size_t;

qv::vendor::Fn<void(const char*, const char*, const int*, const int*, double*, const int*, double*, double*,
                    const int*, double*, const int*, double*, const int*, int*, len_t, len_t)>
    dgesvd{"dgesvd_"};
qv::vendor::Fn<void(const char*, const char*, const int*, const int*, cplx*, const int*, double*, cplx*, const int*,
                    cplx*, const int*, cplx*, const int*, double*, int*, len_t, len_t)>
    zgesvd{"zgesvd_"};
qv::vendor::Fn<void(const char*, const char*, const int*, double*, const int*, double*, double*, const int*, int*,
                    len_t, len_t)>
    dsyev{"dsyev_"};
qv::vendor::Fn<void(const char*, const char*, const int*, cplx*, const int*, double*, cplx*, const int*, double*,
                    int*, len_t, len_t)>
    zheev{"zheev_"};

std::vector<double> singular_values(Mat<double> a) {
    std::vector<double> s(std::min(a.m, a.n)), work(1000 + 10 * (a.m + a.n));
    int lwork = static_cast<int>(work.size()), info = 0, one = 1;
    double dummy = 0;
    dgesvd("N", "N", &a.m, &a.n, a.data(), &a.ld, s.data(), &dummy, &one, &dummy, &one, work.data(), &lwork, &info,
           1, 1);
    EXPECT_EQ(info, 0);
    return s;
}
std::vector<double> singular_values(Mat<cplx> a) {
    std::vector<double> s(std::min(a.m, a.n)), rwork(5 * (a.m + a.n));
    std::vector<cplx> work(1000 + 10 * (a.m + a.n));
    int lwork = static_cast<int>(work.size()), info = 0, one = 1;
    cplx dummy = 0;
    zgesvd("N", "N", &a.m, &a.n, a.data(), &a.ld, s.data(), &dummy, &one, &dummy, &one, work.data(), &lwork,
           rwork.data(), &info, 1, 1);
    EXPECT_EQ(info, 0);
    return s;
}
std::vector<double> eigenvalues(Mat<double> a) {
    std::vector<double> w(a.n), work(64 * (a.n + 2));
    int lwork = static_cast<int>(work.size()), info = 0;
    dsyev("N", "U", &a.n, a.data(), &a.ld, w.data(), work.data(), &lwork, &info, 1, 1);
    EXPECT_EQ(info, 0);
    return w;
}
std::vector<double> eigenvalues(Mat<cplx> a) {
    std::vector<double> w(a.n), rwork(3 * a.n + 3);
    std::vector<cplx> work(64 * (a.n + 2));
    int lwork = static_cast<int>(work.size()), info = 0;
    zheev("N", "U", &a.n, a.data(), &a.ld, w.data(), work.data(), &lwork, rwork.data(), &info, 1, 1);
    EXPECT_EQ(info, 0);
    return w;
}

double rel(double got, double want) { return std::fabs(got - want) / want; }

template <class T>
class Matgen : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Matgen, Types);

constexpr Spread kSpreads[] = {Spread::OneLarge, Spread::OneSmall, Spread::Geometric, Spread::Arithmetic,
                               Spread::LogRandom};

TYPED_TEST(Matgen, ConditionNumberAndSpreadAreAttained) {
    using T = TypeParam;
    for (Spread s : kSpreads)
        for (double cond : {1.0, 1e3, 1e10}) {
            SCOPED_TRACE(::testing::Message() << "spread " << static_cast<int>(s) << " cond " << cond);
            const auto a = qv::testing::conditioned<T>(30, 20, cond, s, 7, 4.0);
            const auto sv = singular_values(a);
            const auto want = qv::testing::spread_values(20, cond, s, 7 ^ 0x5eedULL);
            for (int i = 0; i < 20; ++i) EXPECT_LT(rel(sv[i], 4.0 * want[i]), 1e-13 * cond) << i;
        }
}

TYPED_TEST(Matgen, UnitaryFactorsAndDeterminism) {
    using T = TypeParam;
    const auto q = qv::testing::random_unitary<T>(40, 3);
    EXPECT_LT(qv::testing::orth_ratio(q), 5.0);
    const auto q2 = qv::testing::random_unitary<T>(40, 3);
    EXPECT_EQ(0, std::memcmp(q.data(), q2.data(), q.v.size() * sizeof(T)));
    const auto q3 = qv::testing::random_unitary<T>(40, 4);
    EXPECT_NE(0, std::memcmp(q.data(), q3.data(), q.v.size() * sizeof(T)));
    // A perturbed column is caught.
    auto bad = q;
    bad(3, 5) += T(1e-10);
    EXPECT_GT(qv::testing::orth_ratio(bad), 1e4);
}

TYPED_TEST(Matgen, HermitianDefiniteAndIndefinite) {
    using T = TypeParam;
    for (Spread s : kSpreads) {
        const auto a = qv::testing::hermitian_definite<T>(25, 1e6, s, 11);
        for (int j = 0; j < 25; ++j)
            for (int i = 0; i < 25; ++i) ASSERT_EQ(a(i, j), std::conj(a(j, i))) << i << "," << j;
        const auto w = eigenvalues(a);
        EXPECT_GT(w.front(), 0.0);
        EXPECT_LT(rel(w.back() / w.front(), 1e6), 1e-6);

        const auto b = qv::testing::hermitian_indefinite<T>(25, 1e6, s, 12);
        const auto v = eigenvalues(b);
        EXPECT_LT(v.front(), 0.0);
        EXPECT_GT(v.back(), 0.0);
        double lo = 1e300, hi = 0;
        for (double e : v) lo = std::min(lo, std::fabs(e)), hi = std::max(hi, std::fabs(e));
        EXPECT_LT(rel(hi / lo, 1e6), 1e-6);
    }
}

TYPED_TEST(Matgen, TriangularFactorsKeepTheConditionNumber) {
    using T = TypeParam;
    for (bool upper : {true, false}) {
        const auto t = qv::testing::triangular<T>(30, upper, 1e8, Spread::Geometric, 5);
        for (int j = 0; j < 30; ++j)
            for (int i = 0; i < 30; ++i) {
                if (upper ? i > j : i < j) { ASSERT_EQ(t(i, j), T(0)); }
            }
        const auto sv = singular_values(t);
        EXPECT_LT(rel(sv.front() / sv.back(), 1e8), 1e-5);

        const auto d = qv::testing::triangular_dominant<T>(30, upper, 6);
        const auto dv = singular_values(d);
        EXPECT_LT(dv.front() / dv.back(), 10.0);
    }
}

TYPED_TEST(Matgen, NearlySingularGradedBandedZeroColumns) {
    using T = TypeParam;
    const auto sv = singular_values(qv::testing::nearly_singular<T>(15, 1e-14, 2));
    EXPECT_LT(rel(sv.back(), 1e-14), 1e-2);
    EXPECT_LT(rel(sv[13], 1.0), 1e-12);

    const auto g = qv::testing::graded<T>(12, 12, 1e-8, 1.0, 3);
    EXPECT_LT(qv::testing::norm_max(g) * 1e-7, 1.0);
    double last_row = 0;
    for (int j = 0; j < 12; ++j) last_row = std::max(last_row, std::abs(g(11, j)));
    EXPECT_LT(last_row, 1e-7);

    auto b = qv::testing::banded<T>(20, 20, 2, 3, 4);
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 20; ++i) {
            if (i - j > 2 || j - i > 3) { ASSERT_EQ(b(i, j), T(0)); }
        }
    const auto bv = singular_values(b);
    EXPECT_LT(bv.front() / bv.back(), 20.0);
    const auto ab = qv::testing::to_band_storage(b, 2, 3, 2);
    EXPECT_EQ(ab.m, 8);
    EXPECT_EQ(ab(2 + 3 + 5 - 4, 4), b(5, 4));

    qv::testing::zero_columns(b, {0, 7});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(b(i, 7), T(0));
    EXPECT_EQ(singular_values(b).back(), 0.0);
}

TYPED_TEST(Matgen, PackedAndBandRoundTrips) {
    using T = TypeParam;
    for (bool upper : {true, false}) {
        const auto t = qv::testing::triangular_dominant<T>(9, upper, 8);
        const auto ap = qv::testing::to_packed(t, upper);
        ASSERT_EQ(ap.size(), 45u);
        const auto back = qv::testing::from_packed(ap, 9, upper);
        EXPECT_EQ(0, std::memcmp(back.data(), t.data(), t.v.size() * sizeof(T)));
        const auto ab = qv::testing::to_sym_band(t, upper, 8);
        EXPECT_EQ(upper ? ab(8, 4) : ab(0, 4), t(4, 4));
        EXPECT_EQ(upper ? ab(8 - 3, 4) : ab(3, 4), upper ? t(1, 4) : t(7, 4));
    }
}

TEST(MatgenRatios, LuSolveAndInverseRatiosSeparateGoodFromBad) {
    const int n = 50;
    const auto a = qv::testing::conditioned<double>(n, n, 1e4, Spread::Geometric, 9);
    auto lu = a;
    std::vector<int> ipiv(n);
    int info = 0;
    qv::vendor::dgetrf(&n, &n, lu.data(), &lu.ld, ipiv.data(), &info);
    ASSERT_EQ(info, 0);
    EXPECT_LT(qv::testing::lu_ratio(a, lu, ipiv.data()), 5.0);
    auto bad = lu;
    bad(0, 0) += 1e-9;
    EXPECT_GT(qv::testing::lu_ratio(a, bad, ipiv.data()), 1e3);

    const auto b = qv::testing::random_matrix<double>(n, 3, 10);
    for (char tr : {'N', 'T'}) {
        auto x = b;
        const int three = 3;
        qv::vendor::dgetrs(&tr, &n, &three, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info, 1);
        EXPECT_LT(qv::testing::solve_ratio(tr, a, x, b), 5.0);
        x(4, 1) *= 1 + 1e-6;
        EXPECT_GT(qv::testing::solve_ratio(tr, a, x, b), 1e3);
        // A scaled right-hand side: op(A)·x = s·b.
        EXPECT_GT(qv::testing::solve_ratio(tr, a, x, b, 0.5), 1e10);
    }

    // The exact inverse of a diagonal of powers of two.
    Mat<double> d(4, 4), dinv(4, 4);
    for (int i = 0; i < 4; ++i) d(i, i) = std::ldexp(1.0, i), dinv(i, i) = std::ldexp(1.0, -i);
    EXPECT_EQ(qv::testing::inverse_ratio(d, dinv), 0.0);
    dinv(0, 3) = 1e-12;
    EXPECT_GT(qv::testing::inverse_ratio(d, dinv), 100.0);

    // Residuals of matrices near the overflow threshold stay finite.
    Mat<double> big(2, 2), xb(2, 1), bb(2, 1);
    big(0, 0) = 1e300, big(1, 1) = 1e300, big(0, 1) = 1e300;
    xb(0, 0) = 1e300, xb(1, 0) = 1e300;
    bb(0, 0) = 1.7e308, bb(1, 0) = 1.7e308;
    EXPECT_TRUE(std::isfinite(qv::testing::solve_ratio('N', big, xb, bb, 1.0)));
}

}  // namespace
