// Cholesky factorisation with complete pivoting: rank of semidefinite
// matrices and the factor's residual, pivots and rank against the vendor,
// ties, the stops (zero, negative and NaN diagonals, a large tolerance), the
// blocked engine against the unblocked routine, bad arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numeric>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_chol_special.h"
#include "qv/vendor_chol_special.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> T cj(const T& x) {
    if constexpr (is_cplx<T>) return std::conj(x);
    else return x;
}

template <class T>
class Pstrf : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Pstrf, Types);

struct Out {
    std::vector<int> piv;
    int rank = -5, info = -5;
};
template <class T> Out pstrf(char u, Mat<T>& a, double tol) {
    Out o;
    o.piv.assign(std::max(a.n, 1), -1);
    std::vector<double> work(2 * std::max(a.n, 1));
    if constexpr (is_cplx<T>) f07krf_(&u, &a.n, a.data(), &a.ld, o.piv.data(), &o.rank, &tol, work.data(), &o.info, 1);
    else f07kdf_(&u, &a.n, a.data(), &a.ld, o.piv.data(), &o.rank, &tol, work.data(), &o.info, 1);
    return o;
}
template <class T> Out unblocked(char u, Mat<T>& a, double tol, int rank0 = -5) {
    Out o;
    o.rank = rank0;
    o.piv.assign(std::max(a.n, 1), -1);
    std::vector<double> work(2 * std::max(a.n, 1));
    if constexpr (is_cplx<T>) f07krzn_(&u, &a.n, a.data(), &a.ld, o.piv.data(), &o.rank, &tol, work.data(), &o.info, 1);
    else f07kdzn_(&u, &a.n, a.data(), &a.ld, o.piv.data(), &o.rank, &tol, work.data(), &o.info, 1);
    return o;
}
template <class T> Out vendor(char u, Mat<T>& a, double tol) {
    Out o;
    o.piv.assign(std::max(a.n, 1), -1);
    std::vector<double> work(2 * std::max(a.n, 1));
    if constexpr (is_cplx<T>)
        qv::vendor::zpstrf(&u, &a.n, a.data(), &a.ld, o.piv.data(), &o.rank, &tol, work.data(), &o.info, 1);
    else qv::vendor::dpstrf(&u, &a.n, a.data(), &a.ld, o.piv.data(), &o.rank, &tol, work.data(), &o.info, 1);
    return o;
}

// ‖PᵀAP − FᴴF‖ / (n‖A‖ε), F the first r rows of U ('U') or the first r
// columns of L transposed ('L').
template <class T> double residual(char u, const Mat<T>& a, const Mat<T>& f, const std::vector<int>& piv, int r) {
    const int n = a.n;
    double worst = 0.0, an = 0.0;
    auto fac = [&](int k, int i) -> T {  // F(k, i), k < r
        if (u == 'U') return k <= i ? f(k, i) : T(0);
        return k <= i ? cj(f(i, k)) : T(0);
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            T s = 0;
            for (int k = 0; k < r; ++k) s += cj(fac(k, i)) * fac(k, j);
            const T pap = a(piv[i] - 1, piv[j] - 1);
            worst = std::max(worst, std::abs(pap - s));
            an = std::max(an, std::abs(pap));
        }
    return worst / (n * an * kEps);
}

// Gᴴ·G with G of r rows: exact rank r.
template <class T> Mat<T> semidefinite(int n, int r, std::uint64_t seed) {
    const Mat<T> g = qv::testing::random_matrix<T>(r, n, seed);
    Mat<T> a(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            T s = 0;
            for (int k = 0; k < r; ++k) s += cj(g(k, i)) * g(k, j);
            a(i, j) = s;
        }
    for (int i = 0; i < n; ++i) a(i, i) = T(std::real(a(i, i)));
    return a;
}

TYPED_TEST(Pstrf, RankOfSemidefiniteMatricesAndResidual) {
    using T = TypeParam;
    struct Row {
        int n, r;
    };
    for (char u : {'U', 'L'})
        for (Row row : {Row{20, 7}, Row{33, 33}, Row{70, 30}, Row{100, 64}, Row{150, 150}}) {
            SCOPED_TRACE(std::string(1, u) + " n=" + std::to_string(row.n) + " r=" + std::to_string(row.r));
            const Mat<T> a = row.r == row.n ? qv::testing::hermitian_definite<T>(row.n, 1e3, Spread::Geometric, row.n)
                                            : semidefinite<T>(row.n, row.r, row.n);
            Mat<T> f = a;
            const Out o = pstrf(u, f, -1.0);
            EXPECT_EQ(o.rank, row.r);
            EXPECT_EQ(o.info, row.r < row.n ? 1 : 0);
            EXPECT_LT(residual(u, a, f, o.piv, o.rank), 50.0);
            std::vector<int> sorted(o.piv.begin(), o.piv.begin() + row.n);
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < row.n; ++i) EXPECT_EQ(sorted[i], i + 1);
            for (int i = 0; i < o.rank; ++i) EXPECT_EQ(std::imag(f(i, i)), 0.0);
        }
}

TYPED_TEST(Pstrf, PivotsAndRankEqualTheVendors) {
    using T = TypeParam;
    for (char u : {'U', 'L'})
        for (int n : {5, 32, 33, 64, 97}) {
            SCOPED_TRACE(std::string(1, u) + " n=" + std::to_string(n));
            const Mat<T> a = qv::testing::hermitian_definite<T>(n, 1e4, Spread::LogRandom, 77 + n);
            Mat<T> f = a, g = a;
            const Out o = pstrf(u, f, -1.0), v = vendor(u, g, -1.0);
            EXPECT_EQ(o.rank, v.rank);
            EXPECT_EQ(o.info, v.info);
            EXPECT_EQ(o.piv, v.piv);
        }
}

// The blocked engine and the unblocked routine agree on the pivots and, up to
// rounding, the factor (the block size is 32: n = 80 takes three blocks).
TYPED_TEST(Pstrf, BlockedAgreesWithUnblocked) {
    using T = TypeParam;
    for (char u : {'U', 'L'}) {
        const Mat<T> a = semidefinite<T>(80, 50, 5);
        Mat<T> f = a, g = a;
        const Out o = pstrf(u, f, -1.0), w = unblocked(u, g, -1.0);
        EXPECT_EQ(o.rank, w.rank);
        EXPECT_EQ(o.piv, w.piv);
        double d = 0.0;
        for (int j = 0; j < 80; ++j)
            for (int i = 0; i < 80; ++i)
                if ((u == 'U') ? (i <= j && i < o.rank) : (i >= j && j < o.rank)) d = std::max(d, std::abs(f(i, j) - g(i, j)));
        EXPECT_LT(d, 1e-12);
    }
}

// Up to the block size (32) the engine hands the whole job to the unblocked
// routine: the same bits.
TYPED_TEST(Pstrf, SmallOrdersAreUnblocked) {
    using T = TypeParam;
    for (int n : {2, 17, 32}) {
        const Mat<T> a = semidefinite<T>(n, n - 1, n);
        Mat<T> f = a, g = a;
        const Out o = pstrf('L', f, -1.0), w = unblocked('L', g, -1.0);
        EXPECT_TRUE(qv::testing::same_bits(f.v, g.v)) << n;
        EXPECT_EQ(o.piv, w.piv);
        EXPECT_EQ(o.rank, w.rank);
    }
}

TYPED_TEST(Pstrf, TiesPickTheSmallestIndex) {
    using T = TypeParam;
    for (char u : {'U', 'L'}) {
        Mat<T> a(4, 4);
        a(0, 0) = T(1), a(1, 1) = T(3), a(2, 2) = T(3), a(3, 3) = T(2);
        const Out o = pstrf(u, a, -1.0);
        EXPECT_EQ(o.piv, (std::vector<int>{2, 3, 4, 1}));
        EXPECT_EQ(o.rank, 4);
        EXPECT_EQ(o.info, 0);
    }
}

// A largest diagonal element that is not positive stops before any step:
// RANK 0, INFO 1, A and PIV untouched beyond the identity. (A negative one
// would otherwise go into the first square root.)
TYPED_TEST(Pstrf, NonPositiveLargestDiagonalStopsAtOnce) {
    using T = TypeParam;
    struct Row {
        int n;
        double d;
    };
    for (char u : {'U', 'L'})
        for (Row row : {Row{1, -4.0}, Row{3, -1.0}, Row{40, -2.0}, Row{1, 0.0}, Row{40, 0.0}, Row{3, kNaN}}) {
            SCOPED_TRACE(std::string(1, u) + " n=" + std::to_string(row.n) + " d=" + std::to_string(row.d));
            Mat<T> a(row.n, row.n);
            for (int i = 0; i < row.n; ++i) a(i, i) = T(row.d);
            if (row.n > 1) a(1, 0) = a(0, 1) = T(0.5);
            const Mat<T> before = a;
            for (int blocked = 0; blocked < 2; ++blocked) {
                Mat<T> f = a;
                const Out o = blocked ? pstrf(u, f, -1.0) : unblocked(u, f, -1.0, 9);
                EXPECT_EQ(o.rank, 0);
                EXPECT_EQ(o.info, 1);
                EXPECT_TRUE(qv::testing::same_bits(f.v, before.v));
                for (int i = 0; i < row.n; ++i) EXPECT_EQ(o.piv[i], i + 1);
            }
        }
}

TYPED_TEST(Pstrf, LargeToleranceTakesOneStep) {
    using T = TypeParam;
    Mat<T> a = qv::testing::hermitian_definite<T>(6, 10, Spread::Geometric, 3);
    double big = 0;
    for (int i = 0; i < 6; ++i) big = std::max(big, std::real(a(i, i)));
    const Out o = pstrf('U', a, big);
    EXPECT_EQ(o.rank, 1);
    EXPECT_EQ(o.info, 1);
}

// The imaginary parts of the diagonal play no part.
TEST(PstrfComplex, ImaginaryDiagonalIgnored) {
    Mat<cplx> a = qv::testing::hermitian_definite<cplx>(40, 100, Spread::Geometric, 8), b = a;
    for (int i = 0; i < 40; ++i) b(i, i) = cplx(a(i, i).real(), 1e3 * (i + 1));
    const Out o = pstrf('L', a, -1.0), p = pstrf('L', b, -1.0);
    EXPECT_EQ(o.piv, p.piv);
    EXPECT_TRUE(qv::testing::same_bits(a.v, b.v));
}

TYPED_TEST(Pstrf, OrderZeroAndBadArguments) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    Mat<T> a(0, 0);
    Out o = pstrf('U', a, -1.0);
    EXPECT_EQ(o.info, 0);
    EXPECT_EQ(o.rank, 0);
    Mat<T> b(3, 3);
    auto call = [&](char u, int n, int lda, bool blk) {
        Out r;
        r.rank = 9;
        std::vector<int> piv(3);
        std::vector<double> work(6);
        const double tol = -1;
        if constexpr (is_cplx<T>) (blk ? f07krfn_ : f07krzn_)(&u, &n, b.data(), &lda, piv.data(), &r.rank, &tol, work.data(), &r.info, 1);
        else (blk ? f07kdfn_ : f07kdzn_)(&u, &n, b.data(), &lda, piv.data(), &r.rank, &tol, work.data(), &r.info, 1);
        return r;
    };
    for (bool blk : {true, false}) {
        EXPECT_EQ(call('X', 3, 3, blk).info, -1);
        EXPECT_EQ(call('U', -1, 3, blk).info, -2);
        EXPECT_EQ(call('L', 3, 2, blk).info, -4);
        // The engine presets RANK; the unblocked routine leaves it.
        EXPECT_EQ(call('X', 3, 3, blk).rank, blk ? 0 : 9);
    }
}

}  // namespace
