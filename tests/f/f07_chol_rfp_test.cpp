// Positive-definite routines in rectangular full packed storage: in each of
// the eight cases (n odd or even, normal or transposed form, lower or upper
// triangle) the factor, the solve, the triangular inverse and the inverse
// from the factor against the full-storage routines and the vendor; the
// order-1 and order-2 rules, the INFO offsets, bad arguments.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "f/rfp_convert.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_expert.h"
#include "qorvex/f07_chol_special.h"
#include "qorvex/f07_tri.h"
#include "qv/vendor_chol_special.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> constexpr char kCt = is_cplx<T> ? 'C' : 'T';
bool same(double x, double y) { return std::isnan(x) ? std::isnan(y) : x == y && std::signbit(x) == std::signbit(y); }
bool same(const cplx& x, const cplx& y) { return same(x.real(), y.real()) && same(x.imag(), y.imag()); }

template <class T>
class RfpChol : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(RfpChol, Types);

struct Case {
    char transr, uplo;
};
template <class T> std::vector<Case> cases() {
    return {{'N', 'L'}, {'N', 'U'}, {kCt<T>, 'L'}, {kCt<T>, 'U'}};
}
const int kOrders[] = {0, 1, 2, 3, 4, 5, 6, 7, 64, 65, 301};

// ---- calls -----------------------------------------------------------------
template <class T> int pftrf(char tr, char u, int n, std::vector<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) f07wrf_(&tr, &u, &n, a.data(), &info, 1, 1);
    else f07wdf_(&tr, &u, &n, a.data(), &info, 1, 1);
    return info;
}
template <class T> int pftrs(char tr, char u, int n, int nrhs, const std::vector<T>& a, Mat<T>& b) {
    int info = -99;
    if constexpr (is_cplx<T>) f07wsf_(&tr, &u, &n, &nrhs, a.data(), b.data(), &b.ld, &info, 1, 1);
    else f07wef_(&tr, &u, &n, &nrhs, a.data(), b.data(), &b.ld, &info, 1, 1);
    return info;
}
template <class T> int tftri(char tr, char u, char d, int n, std::vector<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) f07wxf_(&tr, &u, &d, &n, a.data(), &info, 1, 1, 1);
    else f07wkf_(&tr, &u, &d, &n, a.data(), &info, 1, 1, 1);
    return info;
}
template <class T> int pftri(char tr, char u, int n, std::vector<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) f07wwf_(&tr, &u, &n, a.data(), &info, 1, 1);
    else f07wjf_(&tr, &u, &n, a.data(), &info, 1, 1);
    return info;
}
template <class T> int potrf(char u, Mat<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) f07frf_(&u, &a.n, a.data(), &a.ld, &info, 1);
    else f07fdf_(&u, &a.n, a.data(), &a.ld, &info, 1);
    return info;
}
template <class T> int potri(char u, Mat<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) f07fwf_(&u, &a.n, a.data(), &a.ld, &info, 1);
    else f07fjf_(&u, &a.n, a.data(), &a.ld, &info, 1);
    return info;
}
template <class T> int trtri(char u, char d, Mat<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) f07twf_(&u, &d, &a.n, a.data(), &a.ld, &info, 1, 1);
    else f07tjf_(&u, &d, &a.n, a.data(), &a.ld, &info, 1, 1);
    return info;
}
// The vendor's routines of the same names.
template <class T> int v_pftrf(char tr, char u, int n, std::vector<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) qv::vendor::zpftrf(&tr, &u, &n, a.data(), &info, 1, 1);
    else qv::vendor::dpftrf(&tr, &u, &n, a.data(), &info, 1, 1);
    return info;
}
template <class T> int v_pftri(char tr, char u, int n, std::vector<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) qv::vendor::zpftri(&tr, &u, &n, a.data(), &info, 1, 1);
    else qv::vendor::dpftri(&tr, &u, &n, a.data(), &info, 1, 1);
    return info;
}
template <class T> int v_tftri(char tr, char u, char d, int n, std::vector<T>& a) {
    int info = -99;
    if constexpr (is_cplx<T>) qv::vendor::ztftri(&tr, &u, &d, &n, a.data(), &info, 1, 1, 1);
    else qv::vendor::dtftri(&tr, &u, &d, &n, a.data(), &info, 1, 1, 1);
    return info;
}
template <class T> int v_pftrs(char tr, char u, int n, int nrhs, const std::vector<T>& a, Mat<T>& b) {
    int info = -99;
    if constexpr (is_cplx<T>) qv::vendor::zpftrs(&tr, &u, &n, &nrhs, a.data(), b.data(), &b.ld, &info, 1, 1);
    else qv::vendor::dpftrs(&tr, &u, &n, &nrhs, a.data(), b.data(), &b.ld, &info, 1, 1);
    return info;
}

// ---- helpers ---------------------------------------------------------------
template <class T> std::vector<T> pack(const Mat<T>& a, Case c) { return rfp::to_rfp(a.v, a.n, a.ld, c.transr, c.uplo); }
// The held triangle unpacked into a zero matrix.
template <class T> Mat<T> unpack(const std::vector<T>& a, int n, Case c) {
    Mat<T> f(n, n);
    rfp::from_rfp(a, n, c.transr, c.uplo, f.v, f.ld);
    return f;
}
template <class T> Mat<T> held_triangle(const Mat<T>& a, char u) {
    Mat<T> t(a.n, a.n);
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.n; ++i)
            if (u == 'L' ? i >= j : i <= j) t(i, j) = a(i, j);
    return t;
}
// max |x - y| / max |y| over the held triangle.
template <class T> double rel_diff(const Mat<T>& x, const Mat<T>& y) {
    double d = 0.0, s = 0.0;
    for (int j = 0; j < y.n; ++j)
        for (int i = 0; i < y.m; ++i) {
            d = std::max(d, std::abs(x(i, j) - y(i, j)));
            s = std::max(s, std::abs(y(i, j)));
        }
    return s == 0.0 ? d : d / s;
}
template <class T> double rel_diff(const std::vector<T>& x, const std::vector<T>& y) {
    double d = 0.0, s = 0.0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        d = std::max(d, std::abs(x[i] - y[i]));
        s = std::max(s, std::abs(y[i]));
    }
    return s == 0.0 ? d : d / s;
}
template <class T> Mat<T> definite(int n, std::uint64_t seed) {
    return n == 0 ? Mat<T>(0, 0) : qv::testing::hermitian_definite<T>(n, 1e3, Spread::Geometric, seed);
}
std::string label(Case c, int n) { return std::string(1, c.transr) + c.uplo + " n=" + std::to_string(n); }

// ---- the factorisation -----------------------------------------------------
TYPED_TEST(RfpChol, FactorMatchesFullStorageAndVendorInEveryCase) {
    using T = TypeParam;
    for (Case c : cases<T>())
        for (int n : kOrders) {
            SCOPED_TRACE(label(c, n));
            const Mat<T> a = definite<T>(n, 100 + n);
            std::vector<T> ap = pack(a, c), vp = ap;
            ASSERT_EQ(pftrf(c.transr, c.uplo, n, ap), 0);
            Mat<T> f = a;
            ASSERT_EQ(potrf(c.uplo, f), 0);
            EXPECT_LT(rel_diff(unpack(ap, n, c), held_triangle(f, c.uplo)), 100  * (n + 1) * kEps);
            ASSERT_EQ(v_pftrf(c.transr, c.uplo, n, vp), 0);
            EXPECT_LT(rel_diff(ap, vp), 100  * (n + 1) * kEps);
        }
}

TYPED_TEST(RfpChol, OrderTwoFactorAndInverseInEveryEvenCase) {
    using T = TypeParam;
    Mat<T> a(2, 2);
    a(0, 0) = T(4), a(1, 1) = T(5), a(0, 1) = a(1, 0) = T(2);
    Mat<T> fac(2, 2), inv(2, 2);
    fac(0, 0) = fac(1, 1) = T(2), fac(0, 1) = fac(1, 0) = T(1);
    inv(0, 0) = T(0.3125), inv(1, 1) = T(0.25), inv(0, 1) = inv(1, 0) = T(-0.125);
    for (Case c : cases<T>()) {
        SCOPED_TRACE(label(c, 2));
        std::vector<T> ap = pack(a, c);
        ASSERT_EQ(pftrf(c.transr, c.uplo, 2, ap), 0);
        EXPECT_EQ(ap, pack(fac, c));
        ASSERT_EQ(pftri(c.transr, c.uplo, 2, ap), 0);
        EXPECT_EQ(ap, pack(inv, c));
    }
}

TYPED_TEST(RfpChol, OrderOneRules) {
    using T = TypeParam;
    const char tr = kCt<T>;
    for (double v : {0.0, -1.0, kNaN}) {
        std::vector<T> a{T(v)};
        EXPECT_EQ(pftrf('N', 'L', 1, a), 1);
        EXPECT_TRUE(same(a[0], T(v)));
    }
    std::vector<T> a{T(4)};
    if constexpr (is_cplx<T>) a[0] = cplx(4, 7);
    EXPECT_EQ(pftrf(tr, 'U', 1, a), 0);
    EXPECT_TRUE(same(a[0], T(2)));
    // Triangular inverse: 'U' never touches the element, zero included.
    std::vector<T> t{T(4)};
    EXPECT_EQ(tftri('N', 'L', 'N', 1, t), 0);
    EXPECT_EQ(t[0], T(0.25));
    t = {T(0)};
    EXPECT_EQ(tftri('N', 'L', 'N', 1, t), 1);
    EXPECT_EQ(tftri('N', 'L', 'U', 1, t), 0);
    t = {T(kNaN)};
    EXPECT_EQ(tftri('N', 'L', 'U', 1, t), 0);
    EXPECT_TRUE(std::isnan(std::real(t[0])));
    // Inverse from the factor 2: 1/4; factor 0: INFO 1, unchanged.
    std::vector<T> p{T(2)};
    EXPECT_EQ(pftri('N', 'U', 1, p), 0);
    EXPECT_TRUE(same(p[0], T(0.25)));
    p = {T(0)};
    EXPECT_EQ(pftri('N', 'U', 1, p), 1);
    EXPECT_EQ(p[0], T(0));
    for (int n : {0}) {  // N = 0: nothing happens
        std::vector<T> z{T(7)};
        EXPECT_EQ(pftrf('N', 'L', n, z), 0);
        EXPECT_EQ(tftri('N', 'L', 'N', n, z), 0);
        EXPECT_EQ(pftri('N', 'L', n, z), 0);
        EXPECT_EQ(z[0], T(7));
    }
}

// A leading minor that fails in the second triangle reports its order in the
// full matrix; one in the first leaves the other blocks untouched.
TYPED_TEST(RfpChol, InfoOffsetsAndUntouchedBlocks) {
    using T = TypeParam;
    for (Case c : cases<T>()) {
        SCOPED_TRACE(label(c, 5));
        Mat<T> a = definite<T>(5, 7);
        // Minor of order 4 not definite: make A(4,4) smaller than needed.
        Mat<T> f = a;
        ASSERT_EQ(potrf('L', f), 0);
        a(3, 3) -= T(std::norm(f(3, 3)) * 1.5);
        std::vector<T> ap = pack(a, c);
        EXPECT_EQ(pftrf(c.transr, c.uplo, 5, ap), 4);
        // Order 1 not definite: only the first triangle may change.
        Mat<T> b = definite<T>(5, 8);
        b(0, 0) = T(-1);
        std::vector<T> bp = pack(b, c), before = bp;
        EXPECT_EQ(pftrf(c.transr, c.uplo, 5, bp), 1);
        if (c.uplo == 'L') {  // the first triangle is rows/columns 1..3
            const Mat<T> fb = unpack(bp, 5, c), f0 = unpack(before, 5, c);
            for (int j = 0; j < 5; ++j)
                for (int i = j; i < 5; ++i)
                    if (i >= 3) EXPECT_TRUE(same(fb(i, j), f0(i, j))) << i << "," << j;
        }
    }
}

// ---- the solve -------------------------------------------------------------
TYPED_TEST(RfpChol, SolveResidualAndVendorInEveryCase) {
    using T = TypeParam;
    for (Case c : cases<T>())
        for (int n : kOrders) {
            if (n == 0) continue;
            SCOPED_TRACE(label(c, n));
            const Mat<T> a = definite<T>(n, 200 + n);
            const Mat<T> b = qv::testing::random_matrix<T>(n, 3, 300 + n);
            std::vector<T> ap = pack(a, c);
            ASSERT_EQ(pftrf(c.transr, c.uplo, n, ap), 0);
            Mat<T> x = b, y = b;
            ASSERT_EQ(pftrs(c.transr, c.uplo, n, 3, ap, x), 0);
            EXPECT_LT(qv::testing::solve_ratio('N', a, x, b), 30.0);
            ASSERT_EQ(v_pftrs(c.transr, c.uplo, n, 3, ap, y), 0);
            EXPECT_LT(rel_diff(x, y), 1e3  * (n + 1) * kEps);
        }
}

TYPED_TEST(RfpChol, SolveQuickReturnsAndNoPositiveInfo) {
    using T = TypeParam;
    Mat<T> b(3, 2);
    b(0, 0) = T(5);
    std::vector<T> ap(6, T(0));  // a zero factor is not rejected
    Mat<T> kept = b;
    EXPECT_EQ(pftrs('N', 'L', 3, 0, ap, b), 0);
    EXPECT_EQ(b.v, kept.v);
    std::vector<T> one{T(0)};
    Mat<T> b1(1, 1);
    EXPECT_EQ(pftrs('N', 'L', 1, 1, one, b1), 0);
}

// ---- the triangular inverse ------------------------------------------------
TYPED_TEST(RfpChol, TriangularInverseMatchesFullStorageAndVendor) {
    using T = TypeParam;
    for (Case c : cases<T>())
        for (char d : {'N', 'U'})
            for (int n : kOrders) {
                SCOPED_TRACE(label(c, n) + " diag " + d);
                const Mat<T> t = n == 0 ? Mat<T>(0, 0) : qv::testing::triangular_dominant<T>(n, c.uplo == 'U', 40 + n);
                std::vector<T> ap = pack(t, c);
                // With a unit diagonal the diagonal places hold NaN, never read
                // nor written.
                if (d == 'U')
                    for (int i = 1; i <= n; ++i) ap[rfp::place(n, c.transr != 'N', c.uplo == 'L', i, i).index] = T(kNaN);
                std::vector<T> vp = ap;
                ASSERT_EQ(tftri(c.transr, c.uplo, d, n, ap), 0);
                Mat<T> f = t;
                ASSERT_EQ(trtri(c.uplo, d, f), 0);
                Mat<T> got = unpack(ap, n, c), want = held_triangle(f, c.uplo);
                for (int i = 0; i < n && d == 'U'; ++i) {
                    EXPECT_TRUE(std::isnan(std::real(got(i, i))));
                    got(i, i) = want(i, i);
                }
                EXPECT_LT(rel_diff(got, want), 100  * (n + 1) * kEps);
                ASSERT_EQ(v_tftri(c.transr, c.uplo, d, n, vp), 0);
                for (std::size_t k = 0; k < vp.size(); ++k)
                    if (std::isnan(std::real(vp[k]))) vp[k] = ap[k];
                EXPECT_LT(rel_diff(ap, vp), 100  * (n + 1) * kEps);
            }
}

TYPED_TEST(RfpChol, TriangularInverseZeroDiagonal) {
    using T = TypeParam;
    for (Case c : cases<T>()) {
        SCOPED_TRACE(label(c, 4));
        Mat<T> t = qv::testing::triangular_dominant<T>(4, c.uplo == 'U', 9);
        t(2, 2) = T(0);
        std::vector<T> ap = pack(t, c);
        EXPECT_EQ(tftri(c.transr, c.uplo, 'N', 4, ap), 3);
        // A zero in the first triangle: A unchanged.
        Mat<T> s = qv::testing::triangular_dominant<T>(5, c.uplo == 'U', 10);
        const int first = c.uplo == 'L' ? 1 : 0;  // inside T11 (3 for 'L', 2 for 'U')
        s(first, first) = T(0);
        std::vector<T> sp = pack(s, c), before = sp;
        EXPECT_EQ(tftri(c.transr, c.uplo, 'N', 5, sp), first + 1);
        EXPECT_EQ(sp, before);
    }
}

// ---- the inverse from the factor -------------------------------------------
TYPED_TEST(RfpChol, InverseMatchesFullStorageAndVendor) {
    using T = TypeParam;
    for (Case c : cases<T>())
        for (int n : kOrders) {
            SCOPED_TRACE(label(c, n));
            const Mat<T> a = definite<T>(n, 500 + n);
            std::vector<T> ap = pack(a, c);
            ASSERT_EQ(pftrf(c.transr, c.uplo, n, ap), 0);
            std::vector<T> vp = ap;
            ASSERT_EQ(pftri(c.transr, c.uplo, n, ap), 0);
            Mat<T> f = a;
            ASSERT_EQ(potrf(c.uplo, f), 0);
            ASSERT_EQ(potri(c.uplo, f), 0);
            const Mat<T> got = unpack(ap, n, c);
            EXPECT_LT(rel_diff(got, held_triangle(f, c.uplo)), 1e3  * (n + 1) * kEps);
            for (int i = 0; i < n; ++i) EXPECT_EQ(std::imag(got(i, i)), 0.0);
            ASSERT_EQ(v_pftri(c.transr, c.uplo, n, vp), 0);
            EXPECT_LT(rel_diff(ap, vp), 1e3  * (n + 1) * kEps);
        }
}

TYPED_TEST(RfpChol, InverseZeroInSecondTriangle) {
    using T = TypeParam;
    const Case c{'N', 'L'};
    Mat<T> u = qv::testing::triangular_dominant<T>(5, false, 3);
    u(4, 4) = T(0);  // 2nd place of the second triangle (N1 = 3)
    std::vector<T> ap = pack(u, c);
    EXPECT_EQ(pftri(c.transr, c.uplo, 5, ap), 5);
}

// ---- bad arguments ---------------------------------------------------------
TYPED_TEST(RfpChol, BadArguments) {
    using T = TypeParam;
    qv::testing::reporter_silent();
    std::vector<T> a(10, T(1));
    Mat<T> b(4, 1);
    const char bad_tr = is_cplx<T> ? 'T' : 'C';
    struct Row {
        char tr, u, d;
        int n, nrhs, ldb, want;
    };
    for (const Row& r : {Row{bad_tr, 'L', 'N', 4, 1, 4, -1}, Row{'N', 'X', 'N', 4, 1, 4, -2},
                         Row{'N', 'L', 'N', -1, 1, 4, -3}}) {
        EXPECT_EQ(pftrf(r.tr, r.u, r.n, a), r.want);
        EXPECT_EQ(pftri(r.tr, r.u, r.n, a), r.want);
        EXPECT_EQ(tftri(r.tr, r.u, r.d, r.n, a), r.want == -3 ? -4 : r.want);
    }
    EXPECT_EQ(tftri('N', 'L', 'X', 4, a), -3);
    int info = 0;
    auto solve = [&](char tr, char u, int n, int nrhs, int ldb) {
        if constexpr (is_cplx<T>) f07wsf_(&tr, &u, &n, &nrhs, a.data(), b.data(), &ldb, &info, 1, 1);
        else f07wef_(&tr, &u, &n, &nrhs, a.data(), b.data(), &ldb, &info, 1, 1);
        return info;
    };
    EXPECT_EQ(solve(bad_tr, 'L', 4, 1, 4), -1);
    EXPECT_EQ(solve('N', 'x', 4, 1, 4), -2);
    EXPECT_EQ(solve('N', 'L', -1, 1, 4), -3);
    EXPECT_EQ(solve('N', 'L', 4, -1, 4), -4);
    EXPECT_EQ(solve('N', 'L', 4, 1, 3), -7);
    EXPECT_EQ(solve('N', 'L', 0, 1, 0), -7);  // checked before the quick return
}

// ---- trace layers and published names --------------------------------------
// Each entry, its trace layer with CALL_VENDOR (this library's own export)
// and the published name give the same bits; the trace shows the packed
// array's extent N(N+1)/2.
TEST(RfpCholLayers, EntriesTraceLayersAndPublishedNamesAgree) {
    const int n = 5, nrhs = 2, ldb = 5, yes = 1, so = 1;
    const Mat<double> a = definite<double>(n, 3);
    const Mat<cplx> z = definite<cplx>(n, 4);
    const Case c{'T', 'U'}, cz{'C', 'L'};
    std::vector<double> d1 = pack(a, c), d2 = d1, d3 = d1;
    std::vector<cplx> z1 = pack(z, cz), z2 = z1, z3 = z1;
    int i1 = -1, i2 = -1, i3 = -1;
    f07wdf_("T", "U", &n, d1.data(), &i1, 1, 1);
    dpftrf_("T", "U", &n, d2.data(), &i2, 1, 1);
    f07wdft_(&yes, &so, "T", "U", &n, d3.data(), &i3, 1, 1);
    EXPECT_EQ(d1, d2);
    EXPECT_EQ(d1, d3);
    f07wrf_("C", "L", &n, z1.data(), &i1, 1, 1);
    zpftrf_("C", "L", &n, z2.data(), &i2, 1, 1);
    f07wrft_(&yes, &so, "C", "L", &n, z3.data(), &i3, 1, 1);
    EXPECT_EQ(z1, z2);
    EXPECT_EQ(z1, z3);
    Mat<double> b = qv::testing::random_matrix<double>(n, nrhs, 5), b1 = b, b2 = b, b3 = b;
    f07wef_("T", "U", &n, &nrhs, d1.data(), b1.data(), &ldb, &i1, 1, 1);
    dpftrs_("T", "U", &n, &nrhs, d1.data(), b2.data(), &ldb, &i2, 1, 1);
    f07weft_(&yes, &so, "T", "U", &n, &nrhs, d1.data(), b3.data(), &ldb, &i3, 1, 1);
    EXPECT_EQ(b1.v, b2.v);
    EXPECT_EQ(b1.v, b3.v);
    Mat<cplx> w = qv::testing::random_matrix<cplx>(n, nrhs, 6), w1 = w, w2 = w, w3 = w;
    f07wsf_("C", "L", &n, &nrhs, z1.data(), w1.data(), &ldb, &i1, 1, 1);
    zpftrs_("C", "L", &n, &nrhs, z1.data(), w2.data(), &ldb, &i2, 1, 1);
    f07wsft_(&yes, &so, "C", "L", &n, &nrhs, z1.data(), w3.data(), &ldb, &i3, 1, 1);
    EXPECT_EQ(w1.v, w2.v);
    EXPECT_EQ(w1.v, w3.v);
    std::vector<double> t1 = d1, t2 = d1, t3 = d1;
    f07wkf_("T", "U", "N", &n, t1.data(), &i1, 1, 1, 1);
    dtftri_("T", "U", "N", &n, t2.data(), &i2, 1, 1, 1);
    f07wkft_(&yes, &so, "T", "U", "N", &n, t3.data(), &i3, 1, 1, 1);
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(t1, t3);
    std::vector<cplx> u1 = z1, u2 = z1, u3 = z1;
    f07wxf_("C", "L", "U", &n, u1.data(), &i1, 1, 1, 1);
    ztftri_("C", "L", "U", &n, u2.data(), &i2, 1, 1, 1);
    f07wxft_(&yes, &so, "C", "L", "U", &n, u3.data(), &i3, 1, 1, 1);
    EXPECT_EQ(u1, u2);
    EXPECT_EQ(u1, u3);
    t1 = d1, t2 = d1, t3 = d1;
    f07wjf_("T", "U", &n, t1.data(), &i1, 1, 1);
    dpftri_("T", "U", &n, t2.data(), &i2, 1, 1);
    f07wjft_(&yes, &so, "T", "U", &n, t3.data(), &i3, 1, 1);
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(t1, t3);
    u1 = z1, u2 = z1, u3 = z1;
    f07wwf_("C", "L", &n, u1.data(), &i1, 1, 1);
    zpftri_("C", "L", &n, u2.data(), &i2, 1, 1);
    f07wwft_(&yes, &so, "C", "L", &n, u3.data(), &i3, 1, 1);
    EXPECT_EQ(u1, u2);
    EXPECT_EQ(u1, u3);

    // Pivoted Cholesky.
    Mat<double> p1 = a, p2 = a, p3 = a;
    std::vector<int> v1(n), v2(n), v3(n);
    std::vector<double> work(2 * n);
    int r1 = 0, r2 = 0, r3 = 0;
    const double tol = -1;
    f07kdf_("L", &n, p1.data(), &p1.ld, v1.data(), &r1, &tol, work.data(), &i1, 1);
    dpstrf_("L", &n, p2.data(), &p2.ld, v2.data(), &r2, &tol, work.data(), &i2, 1);
    f07kdft_(&yes, &so, "L", &n, p3.data(), &p3.ld, v3.data(), &r3, &tol, work.data(), &i3, 1);
    EXPECT_EQ(p1.v, p2.v);
    EXPECT_EQ(p1.v, p3.v);
    EXPECT_EQ(v1, v3);
    Mat<cplx> q1 = z, q2 = z;
    f07krf_("U", &n, q1.data(), &q1.ld, v1.data(), &r1, &tol, work.data(), &i1, 1);
    zpstrf_("U", &n, q2.data(), &q2.ld, v2.data(), &r2, &tol, work.data(), &i2, 1);
    EXPECT_EQ(q1.v, q2.v);

    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = qv::testing::capture_stdout([&] {
            std::vector<double> t = d1;
            f07wkf_("T", "U", "N", &n, t.data(), &i1, 1, 1, 1);
            Mat<double> pa = a;
            f07kdf_("L", &n, pa.data(), &pa.ld, v1.data(), &r1, &tol, work.data(), &i1, 1);
        });
    }
    EXPECT_NE(out.find("F07WKFT"), std::string::npos);
    EXPECT_NE(out.find("    A(15)"), std::string::npos);
    EXPECT_EQ(out.find("    A(16)"), std::string::npos);
    EXPECT_NE(out.find("F07KDFT"), std::string::npos);
    EXPECT_NE(out.find("    WORK(10)"), std::string::npos);
    EXPECT_NE(out.find("    PIV(5)"), std::string::npos);
    EXPECT_NE(out.find("    RANK"), std::string::npos);
}

}  // namespace
