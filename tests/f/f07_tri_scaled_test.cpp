// Scaled triangular solves: the fast path is the vendor solve, the careful
// path never overflows and still solves op(A)·x = s·b, a zero diagonal gives
// s = 0 and a null vector, and the column norms come back in A's scale.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_level2.hpp"
#include "qv/vendor_tri.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
using cplxf = std::complex<float>;

enum class Form { Full, Packed, Band };

// One member: its element type and storage; `solve` runs it on a full
// triangle (converted to the member's storage), `vendor` runs the vendor
// level-2 solve the fast path must equal.
template <class T, Form F>
struct Member {
    using Elem = T;
    using R = qv::testing::real_t<T>;
    static constexpr Form form = F;
    static int solve(char uplo, char trans, char diag, char normin, int n, int kd, const Mat<T>& a, T* x, R* scale,
                     R* cnorm) {
        int info = 99;
        const char u[2] = {uplo, 0}, t[2] = {trans, 0}, d[2] = {diag, 0}, nm[2] = {normin, 0};
        const bool upper = uplo == 'U' || uplo == 'u';
        if constexpr (F == Form::Full) {
            if constexpr (std::is_same_v<T, double>) f07tgzn_(u, t, d, nm, &n, a.data(), &a.ld, x, scale, cnorm, &info, 1, 1, 1, 1);
            if constexpr (std::is_same_v<T, float>) f07tgzm_(u, t, d, nm, &n, a.data(), &a.ld, x, scale, cnorm, &info, 1, 1, 1, 1);
            if constexpr (std::is_same_v<T, cplx>) f07tuzn_(u, t, d, nm, &n, a.data(), &a.ld, x, scale, cnorm, &info, 1, 1, 1, 1);
            if constexpr (std::is_same_v<T, cplxf>) f07tuzm_(u, t, d, nm, &n, a.data(), &a.ld, x, scale, cnorm, &info, 1, 1, 1, 1);
        } else if constexpr (F == Form::Packed) {
            const auto ap = qv::testing::to_packed(a, upper);
            if constexpr (std::is_same_v<T, double>) f07ugzn_(u, t, d, nm, &n, ap.data(), x, scale, cnorm, &info, 1, 1, 1, 1);
            if constexpr (std::is_same_v<T, cplx>) f07uuzn_(u, t, d, nm, &n, ap.data(), x, scale, cnorm, &info, 1, 1, 1, 1);
        } else {
            const auto ab = qv::testing::to_sym_band(a, upper, kd);
            if constexpr (std::is_same_v<T, double>)
                f07vgzn_(u, t, d, nm, &n, &kd, ab.data(), &ab.ld, x, scale, cnorm, &info, 1, 1, 1, 1);
            if constexpr (std::is_same_v<T, cplx>)
                f07vuzn_(u, t, d, nm, &n, &kd, ab.data(), &ab.ld, x, scale, cnorm, &info, 1, 1, 1, 1);
        }
        return info;
    }
    static void vendor(char uplo, char trans, char diag, int n, int kd, const Mat<T>& a, T* x) {
        const int one = 1;
        const bool upper = uplo == 'U';
        if constexpr (F == Form::Full) {
            if constexpr (std::is_same_v<T, double>) qv::vendor::dtrsv(&uplo, &trans, &diag, &n, a.data(), &a.ld, x, &one, 1, 1, 1);
            if constexpr (std::is_same_v<T, float>) qv::vendor::strsv(&uplo, &trans, &diag, &n, a.data(), &a.ld, x, &one, 1, 1, 1);
            if constexpr (std::is_same_v<T, cplx>) qv::vendor::ztrsv(&uplo, &trans, &diag, &n, a.data(), &a.ld, x, &one, 1, 1, 1);
            if constexpr (std::is_same_v<T, cplxf>) qv::vendor::ctrsv(&uplo, &trans, &diag, &n, a.data(), &a.ld, x, &one, 1, 1, 1);
        } else if constexpr (F == Form::Packed) {
            const auto ap = qv::testing::to_packed(a, upper);
            if constexpr (std::is_same_v<T, double>) qv::vendor::dtpsv(&uplo, &trans, &diag, &n, ap.data(), x, &one, 1, 1, 1);
            if constexpr (std::is_same_v<T, cplx>) qv::vendor::ztpsv(&uplo, &trans, &diag, &n, ap.data(), x, &one, 1, 1, 1);
        } else {
            const auto ab = qv::testing::to_sym_band(a, upper, kd);
            if constexpr (std::is_same_v<T, double>)
                qv::vendor::dtbsv(&uplo, &trans, &diag, &n, &kd, ab.data(), &ab.ld, x, &one, 1, 1, 1);
            if constexpr (std::is_same_v<T, cplx>)
                qv::vendor::ztbsv(&uplo, &trans, &diag, &n, &kd, ab.data(), &ab.ld, x, &one, 1, 1, 1);
        }
    }
};

template <class M>
class ScaledSolve : public ::testing::Test {};
using Members = ::testing::Types<Member<double, Form::Full>, Member<float, Form::Full>, Member<double, Form::Packed>,
                                 Member<double, Form::Band>, Member<cplx, Form::Full>, Member<cplxf, Form::Full>,
                                 Member<cplx, Form::Packed>, Member<cplx, Form::Band>>;
TYPED_TEST_SUITE(ScaledSolve, Members);

template <class T> double size_of(const T& v) {
    if constexpr (qv::testing::is_complex<T>) return std::fabs(v.real()) + std::fabs(v.imag());
    else return std::fabs(v);
}

// The band of a triangle: entries more than kd off the diagonal cleared.
template <class T> Mat<T> cut_band(Mat<T> a, int kd) {
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.m; ++i)
            if (std::abs(i - j) > kd) a(i, j) = T(0);
    return a;
}

// Column norms of the off-diagonal part, as the member defines them.
template <class T> std::vector<double> col_norms(const Mat<T>& a, bool upper) {
    std::vector<double> c(a.n, 0.0);
    for (int j = 0; j < a.n; ++j)
        for (int i = upper ? 0 : j + 1; i < (upper ? j : a.n); ++i) c[j] += size_of(a(i, j));
    return c;
}

constexpr char kUplo[] = {'U', 'L'};
constexpr char kTrans[] = {'N', 'T', 'C'};
constexpr char kDiag[] = {'N', 'U'};

// Solves with each selector combination; the band members see the triangle
// cut to kd = 2, the others the whole triangle.
template <class M> Mat<typename M::Elem> member_matrix(const Mat<typename M::Elem>& a) {
    return M::form == Form::Band ? cut_band(a, 2) : a;
}
constexpr int kKd = 2;

TYPED_TEST(ScaledSolve, FastPathIsTheVendorSolveBitForBit) {
    using M = TypeParam;
    using T = typename M::Elem;
    using R = typename M::R;
    const int n = 23;
    for (char u : kUplo)
        for (char t : kTrans)
            for (char d : kDiag) {
                SCOPED_TRACE(::testing::Message() << u << t << d);
                const auto a = member_matrix<M>(qv::testing::triangular_dominant<T>(n, u == 'U', 17));
                const auto b = qv::testing::random_matrix<T>(n, 1, 18);
                std::vector<T> x(b.v.begin(), b.v.begin() + n), y = x;
                std::vector<R> cnorm(n, R(-1));
                R scale = -1;
                ASSERT_EQ(M::solve(u, t, d, 'N', n, kKd, a, x.data(), &scale, cnorm.data()), 0);
                M::vendor(u, t, d, n, kKd, a, y.data());
                EXPECT_EQ(scale, R(1));
                EXPECT_EQ(0, std::memcmp(x.data(), y.data(), n * sizeof(T)));
                const auto want = col_norms(a, u == 'U');
                for (int j = 0; j < n; ++j) EXPECT_NEAR(cnorm[j], want[j], 1e-5 * (1 + want[j]));
            }
}

// Matrices that overflow a plain solve. Each row names the diagonal size,
// the off-diagonal size, the right-hand side's size and whether the column
// norms exceed the overflow bound (then SCALE may exceed 1).
struct Hard {
    double diag, off, rhs;
    bool huge_norms;
    const char* note;
};

template <class R> std::vector<Hard> hard_cases() {
    if constexpr (std::is_same_v<R, float>)
        return {{1e-30, 1e30, 1.0, true, "tiny diagonal under huge off-diagonals"},
                {1e-20, 1.0, 1e37, false, "tiny diagonal, right-hand side near overflow"},
                {1.0, 1.0, 3e38, false, "right-hand side at the overflow threshold"},
                {0.5, 3e37, 1.0, true, "column norms above the overflow bound"}};
    else
        return {{1e-300, 1e300, 1.0, true, "tiny diagonal under huge off-diagonals"},
                {1e-200, 1.0, 1e300, false, "tiny diagonal, right-hand side near overflow"},
                {1.0, 1.0, 1.7e308, false, "right-hand side at the overflow threshold"},
                {0.5, 5e306, 1.0, true, "column norms above the overflow bound"}};
}

TYPED_TEST(ScaledSolve, ConstructedOverflowCasesStayFiniteAndSolve) {
    using M = TypeParam;
    using T = typename M::Elem;
    using R = typename M::R;
    const int n = 12;
    for (const Hard& h : hard_cases<R>())
        for (char u : kUplo)
            for (char t : kTrans)
                for (char d : kDiag) {
                    SCOPED_TRACE(::testing::Message() << h.note << " " << u << t << d);
                    const bool upper = u == 'U';
                    qv::testing::Rng rng(31);
                    Mat<T> a(n, n);
                    for (int j = 0; j < n; ++j)
                        for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i)
                            a(i, j) = rng.value<T>() * static_cast<R>(i == j ? h.diag : h.off);
                    a = member_matrix<M>(a);
                    Mat<T> b(n, 1);
                    for (int i = 0; i < n; ++i) b(i, 0) = rng.value<T>() * static_cast<R>(h.rhs);
                    Mat<T> x = b;
                    std::vector<R> cnorm(n);
                    R scale = -1;
                    ASSERT_EQ(M::solve(u, t, d, 'N', n, kKd, a, x.data(), &scale, cnorm.data()), 0);
                    for (int i = 0; i < n; ++i) ASSERT_TRUE(std::isfinite(size_of(x(i, 0)))) << i;
                    ASSERT_TRUE(std::isfinite(scale));
                    EXPECT_GE(scale, R(0));
                    if (!h.huge_norms) {
                        EXPECT_LE(scale, R(1));
                    }
                    const Mat<T> op_a = d == 'U' ? qv::testing::triangle(a, upper, true) : a;
                    EXPECT_LT(qv::testing::solve_ratio(t, op_a, x, b, scale), 30.0);
                    const auto want = col_norms(a, upper);
                    for (int j = 0; j < n; ++j) EXPECT_LE(std::fabs(cnorm[j] - want[j]), 1e-5 * want[j]) << j;
                }
}

TYPED_TEST(ScaledSolve, ZeroDiagonalGivesScaleZeroAndANullVector) {
    using M = TypeParam;
    using T = typename M::Elem;
    using R = typename M::R;
    const int n = 9;
    for (char u : kUplo)
        for (char t : kTrans) {
            SCOPED_TRACE(::testing::Message() << u << t);
            auto a = member_matrix<M>(qv::testing::triangular_dominant<T>(n, u == 'U', 41));
            a(4, 4) = T(0);
            const auto b = qv::testing::random_matrix<T>(n, 1, 42);
            Mat<T> x = b;
            std::vector<R> cnorm(n);
            R scale = -1;
            ASSERT_EQ(M::solve(u, t, 'N', 'N', n, kKd, a, x.data(), &scale, cnorm.data()), 0);
            EXPECT_EQ(scale, R(0));
            EXPECT_GT(qv::testing::norm_max(x), 0.0);
            // op(A)·x = 0·b: the ratio with SCALE = 0 measures ‖op(A)x‖/(‖A‖‖x‖nε).
            EXPECT_LT(qv::testing::solve_ratio(t, a, x, b, 0.0), 30.0);
            // The same matrix with a unit diagonal solves normally.
            Mat<T> y = b;
            ASSERT_EQ(M::solve(u, t, 'U', 'N', n, kKd, a, y.data(), &scale, cnorm.data()), 0);
            EXPECT_EQ(scale, R(1));
            EXPECT_LT(qv::testing::solve_ratio(t, qv::testing::triangle(a, u == 'U', true), y, b), 30.0);
        }
}

TYPED_TEST(ScaledSolve, GivenNormsEqualComputedOnesAndEmptyOrderWritesNothing) {
    using M = TypeParam;
    using T = typename M::Elem;
    using R = typename M::R;
    const int n = 10;
    Mat<T> a(n, n);
    qv::testing::Rng rng(5);
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) a(i, j) = rng.value<T>() * static_cast<R>(i == j ? 1e-200 : 1.0);
    if constexpr (std::is_same_v<R, float>)
        for (int j = 0; j < n; ++j) a(j, j) = rng.value<T>() * R(1e-25);
    a = member_matrix<M>(a);
    const auto b = qv::testing::random_matrix<T>(n, 1, 6);
    Mat<T> x1 = b, x2 = b;
    std::vector<R> c1(n), c2;
    R s1 = 0, s2 = 0;
    M::solve('L', 'C', 'N', 'N', n, kKd, a, x1.data(), &s1, c1.data());
    c2 = c1;
    M::solve('L', 'C', 'N', 'Y', n, kKd, a, x2.data(), &s2, c2.data());
    EXPECT_LT(s1, R(1));
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(0, std::memcmp(x1.data(), x2.data(), n * sizeof(T)));
    EXPECT_EQ(c1, c2);

    R scale = -7;
    T x0 = T(3);
    R c0 = -5;
    EXPECT_EQ(M::solve('U', 'N', 'N', 'N', 0, 0, Mat<T>(1, 1), &x0, &scale, &c0), 0);
    EXPECT_EQ(scale, R(-7));
    EXPECT_EQ(x0, T(3));
    EXPECT_EQ(c0, R(-5));
}

TEST(ScaledSolveComplex, ConjugateTransposeConjugatesTheDiagonal) {
    const cplx a = {0.0, 1.0};
    const int n = 1, lda = 1;
    for (const char* normin : {"N", "Y"}) {
        cplx x = 1.0;
        double scale = 0, cnorm = 0;
        int info = 0;
        f07tuzn_("U", "C", "N", normin, &n, &a, &lda, &x, &scale, &cnorm, &info, 1, 1, 1, 1);
        EXPECT_EQ(x, cplx(0.0, 1.0));
        x = 1.0;
        f07tuzn_("Upper", "Transpose", "Non-unit", normin, &n, &a, &lda, &x, &scale, &cnorm, &info, 5, 9, 8, 1);
        EXPECT_EQ(x, cplx(0.0, -1.0));
    }
    // A column norm adds |Re| + |Im|.
    const cplx l[4] = {1.0, cplx(3.0, 4.0), 0.0, 1.0};
    cplx x[2] = {1.0, 1.0};
    double scale = 0, cnorm[2] = {};
    int info = 0;
    const int two = 2;
    f07tuzn_("L", "N", "N", "N", &two, l, &two, x, &scale, cnorm, &info, 1, 1, 1, 1);
    EXPECT_EQ(cnorm[0], 7.0);
    EXPECT_EQ(cnorm[1], 0.0);
}

// Bad arguments: INFO = -position, nothing written. Row: the selectors, N,
// the leading dimension or KD / LDAB, and the position each member reports.
struct Bad {
    const char *uplo, *trans, *diag, *normin;
    int n, ld, kd;
    int full, packed, band;
};
constexpr Bad kBad[] = {
    {"X", "N", "N", "N", 1, 1, 0, 1, 1, 1},  {"U", "Y", "N", "N", 1, 1, 0, 2, 2, 2},
    {"U", "N", "X", "N", 1, 1, 0, 3, 3, 3},  {"U", "N", "N", "X", 1, 1, 0, 4, 4, 4},
    {"U", "N", "N", "n", -1, 1, 0, 5, 5, 5}, {"l", "c", "u", "y", 3, 2, -1, 7, 0, 6},
    {"L", "T", "U", "Y", 3, 1, 1, 7, 0, 8},
};

TEST(ScaledSolveErrors, BadArgumentsReportTheirPosition) {
    qv::testing::reporter_silent();
    for (const Bad& c : kBad) {
        SCOPED_TRACE(c.full);
        double a[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, x[4] = {5, 5, 5, 5}, cnorm[4] = {}, s = 9;
        cplx ca[16], cx[4] = {5.0, 5.0, 5.0, 5.0};
        float fa[16] = {}, fx[4] = {5, 5, 5, 5}, fc[4] = {}, fs = 9;
        cplxf cfa[16], cfx[4] = {5.0f, 5.0f, 5.0f, 5.0f};
        int info = 0;
        const int ldab = c.kd < 0 ? 1 : c.ld;
        auto check = [&](int want) {
            EXPECT_EQ(info, -want);
            EXPECT_EQ(x[0], 5.0);
            EXPECT_EQ(cx[0], cplx(5.0));
            EXPECT_EQ(s, 9.0);
        };
        f07tgzn_(c.uplo, c.trans, c.diag, c.normin, &c.n, a, &c.ld, x, &s, cnorm, &info, 1, 1, 1, 1);
        check(c.full);
        f07tgzm_(c.uplo, c.trans, c.diag, c.normin, &c.n, fa, &c.ld, fx, &fs, fc, &info, 1, 1, 1, 1);
        check(c.full);
        f07tuzn_(c.uplo, c.trans, c.diag, c.normin, &c.n, ca, &c.ld, cx, &s, cnorm, &info, 1, 1, 1, 1);
        check(c.full);
        f07tuzm_(c.uplo, c.trans, c.diag, c.normin, &c.n, cfa, &c.ld, cfx, &fs, fc, &info, 1, 1, 1, 1);
        check(c.full);
        if (c.packed != 0) {
            f07ugzn_(c.uplo, c.trans, c.diag, c.normin, &c.n, a, x, &s, cnorm, &info, 1, 1, 1, 1);
            check(c.packed);
            f07uuzn_(c.uplo, c.trans, c.diag, c.normin, &c.n, ca, cx, &s, cnorm, &info, 1, 1, 1, 1);
            check(c.packed);
        }
        f07vgzn_(c.uplo, c.trans, c.diag, c.normin, &c.n, &c.kd, a, &ldab, x, &s, cnorm, &info, 1, 1, 1, 1);
        check(c.band);
        f07vuzn_(c.uplo, c.trans, c.diag, c.normin, &c.n, &c.kd, ca, &ldab, cx, &s, cnorm, &info, 1, 1, 1, 1);
        check(c.band);
    }
}

TEST(ScaledSolveBand, DiagonalBandSolvesByTheDiagonalAlone) {
    const int n = 4, kd = 0, ldab = 1;
    const double ab[4] = {2.0, -4.0, 1e-300, 8.0};
    double x[4] = {1.0, 1.0, 1e10, 1.0}, cnorm[4] = {9, 9, 9, 9}, scale = 0;
    int info = 0;
    f07vgzn_("U", "T", "N", "N", &n, &kd, ab, &ldab, x, &scale, cnorm, &info, 1, 1, 1, 1);
    for (double c : cnorm) EXPECT_EQ(c, 0.0);
    EXPECT_GT(scale, 0.0);
    EXPECT_LT(scale, 1.0);
    const double b[4] = {1.0, 1.0, 1e10, 1.0};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(x[i] * ab[i] / (scale * b[i]), 1.0, 1e-15) << i;
}

}  // namespace
