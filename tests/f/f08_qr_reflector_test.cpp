// Elementary and block reflectors: generation against the definition and the
// vendor's generators, application against explicit products, the scans, and
// the block reflector in all eight storage, order and side cases.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f08_qr.h"
#include "qv/vendor_qr.hpp"

#include "qorvex/f07_chol.h"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> T cj(T x) {
    if constexpr (is_cplx<T>) return std::conj(x);
    else return x;
}
template <class T> double mag(T x) { return std::abs(x); }
// Bits of a value, both parts for complex, so that NaNs compare too.
bool same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || qv::testing::ulps(a, b) <= 4; }
// A complex NaN matches any complex NaN (which part carries it depends on the
// order of the division's operations).
bool same(cplx a, cplx b) {
    const bool na = std::isnan(a.real()) || std::isnan(a.imag()), nb = std::isnan(b.real()) || std::isnan(b.imag());
    if (na || nb) return na && nb;
    return same(a.real(), b.real()) && same(a.imag(), b.imag());
}

template <class T> void gen(int n, T* alpha, T* x, int incx, T* tau) {
    if constexpr (is_cplx<T>) f08asvn_(&n, alpha, x, &incx, tau);
    else f08aevn_(&n, alpha, x, &incx, tau);
}
template <class T> void vendor_gen(int n, T* alpha, T* x, int incx, T* tau) {
    if constexpr (is_cplx<T>) qv::vendor::zlarfg(&n, alpha, x, &incx, tau);
    else qv::vendor::dlarfg(&n, alpha, x, &incx, tau);
}
template <class T> void refl(char side, int m, int n, const T* v, int incv, T tau, T* c, int ldc, T* work) {
    if constexpr (is_cplx<T>) f08aswn_(&side, &m, &n, v, &incv, &tau, c, &ldc, work, 1);
    else f08aewn_(&side, &m, &n, v, &incv, &tau, c, &ldc, work, 1);
}

// ---- generators ------------------------------------------------------------

struct GenCase {
    cplx alpha;
    std::vector<cplx> x;
    const char* note;
};
const std::vector<GenCase> kGen = {
    {{3, 0}, {{4, 0}}, "3, 4: beta -5, tau 1.6, v 0.5"},
    {{-0.0, 0}, {{1, 0}}, "alpha -0: beta +1, tau 1"},
    {{0.0, 0}, {{1, 0}}, "alpha +0: beta -1"},
    {{2, 0}, {}, "N = 1: tau 0, alpha kept"},
    {{-2, 0}, {{0, 0}, {0, 0}}, "zero x: tau 0, alpha kept"},
    {{3e-300, 0}, {{4e-300, 0}, {0, 0}}, "tiny: one rescaling pass"},
    {{0, 0}, {{5e-324, 0}}, "subnormal x"},
    {{1e300, 0}, {{1e300, 0}, {-1e300, 0}}, "huge, no overflow"},
    {{0.3, 0}, {{-0.2, 0}, {0.7, 0}, {0.1, 0}, {-0.9, 0}}, "general"},
    {{0.5, 0}, {{kNaN, 0}, {1, 0}}, "NaN norm goes on"},
};
const std::vector<GenCase> kGenComplex = {
    {{3, 4}, {}, "N = 1, complex alpha: beta -5, tau (1.6, 0.8)"},
    {{3, 0}, {}, "N = 1, real alpha: tau 0"},
    {{3, 4}, {{0, 0}}, "zero x, complex alpha still reduced"},
    {{-0.0, 0}, {{0, 1}}, "alpha -0: beta +1"},
    {{0.3, -0.4}, {{-0.2, 0.1}, {0.7, 0.5}, {0.1, -0.3}}, "general"},
    {{3e-300, -1e-300}, {{4e-300, 2e-300}}, "tiny: one rescaling pass"},
    {{1e300, 1e300}, {{-1e300, 1e300}}, "huge"},
    {{0.5, 0.5}, {{kNaN, 0}}, "NaN"},
};

template <class T>
void check_generator(const GenCase& c) {
    SCOPED_TRACE(c.note);
    const int n = static_cast<int>(c.x.size()) + 1;
    T alpha0, alpha, valpha, tau = T(-7), vtau = T(-7);
    std::vector<T> x0(c.x.size());
    if constexpr (is_cplx<T>) alpha0 = c.alpha;
    else alpha0 = c.alpha.real();
    for (std::size_t i = 0; i < x0.size(); ++i) {
        if constexpr (is_cplx<T>) x0[i] = c.x[i];
        else x0[i] = c.x[i].real();
    }
    alpha = valpha = alpha0;
    std::vector<T> x = x0, vx = x0;
    gen<T>(n, &alpha, x.data(), 1, &tau);
    vendor_gen<T>(n, &valpha, vx.data(), 1, &vtau);
    // The vendor's generator: the same to a few ulps.
    EXPECT_TRUE(same(alpha, valpha)) << alpha << " " << valpha;
    EXPECT_TRUE(same(tau, vtau)) << tau << " " << vtau;
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_TRUE(same(x[i], vx[i])) << i;
    if (tau == T(0)) {
        EXPECT_TRUE(same(alpha, alpha0));
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_TRUE(same(x[i], x0[i]));
        return;
    }
    if (std::isnan(std::abs(tau))) {
        // A NaN norm: beta, tau and every element of v are NaN.
        EXPECT_TRUE(std::isnan(std::abs(alpha)));
        for (const T& e : x) EXPECT_TRUE(std::isnan(std::abs(e)));
        return;
    }
    // beta real; tau in its range; Hᴴ (alpha; x) = (beta; 0).
    EXPECT_EQ(std::imag(std::complex<double>(alpha)), 0.0);
    EXPECT_GE(std::real(std::complex<double>(tau)), 1.0 - 4 * kEps);
    EXPECT_LE(std::real(std::complex<double>(tau)), 2.0 + 4 * kEps);
    EXPECT_LE(std::abs(std::complex<double>(tau) - 1.0), 1.0 + 4 * kEps);
    std::vector<T> v(n), y(n);
    v[0] = T(1);
    y[0] = alpha0;
    for (int i = 1; i < n; ++i) v[i] = x[i - 1], y[i] = x0[i - 1];
    // Scale out the magnitude so tiny and huge cases are judged alike.
    double s = std::abs(alpha);
    T d = T(0);
    for (int i = 0; i < n; ++i) d += cj(v[i]) * (y[i] / s);
    for (int i = 0; i < n; ++i) {
        const T h = y[i] / s - cj(tau) * v[i] * d;
        const T want = i == 0 ? alpha / s : T(0);
        EXPECT_LE(std::abs(h - want), 8 * n * kEps) << i;
    }
}

TEST(F08aevn, TableOfCases) {
    for (const GenCase& c : kGen) check_generator<double>(c);
    // The cases the definition spells out.
    double alpha = 3, x = 4, tau = 0;
    const int two = 2, one = 1;
    f08aevn_(&two, &alpha, &x, &one, &tau);
    EXPECT_EQ(alpha, -5.0);
    EXPECT_EQ(tau, 1.6);
    EXPECT_EQ(x, 0.5);
    alpha = -0.0, x = 1;
    f08aevn_(&two, &alpha, &x, &one, &tau);
    EXPECT_EQ(alpha, 1.0);
    EXPECT_EQ(tau, 1.0);
    // Tiny: the same reflector as for the unscaled vector.
    alpha = 3e-300, x = 4e-300;
    f08aevn_(&two, &alpha, &x, &one, &tau);
    EXPECT_LE(qv::testing::ulps(alpha, -5e-300), 2u);
    EXPECT_LE(qv::testing::ulps(tau, 1.6), 2u);
    EXPECT_LE(qv::testing::ulps(x, 0.5), 2u);
}

TEST(F08asvn, TableOfCases) {
    for (const GenCase& c : kGenComplex) check_generator<cplx>(c);
    for (const GenCase& c : kGen) check_generator<cplx>(c);
    cplx alpha(3, 4), tau;
    const int one = 1;
    f08asvn_(&one, &alpha, nullptr, &one, &tau);
    EXPECT_EQ(alpha, cplx(-5, 0));
    EXPECT_EQ(tau, cplx(1.6, 0.8));
}

TEST(F08aevn, StridedAndNegativeIncrement) {
    // x with stride 3 and with stride -2 (the vendor's addressing).
    for (int inc : {3, -2}) {
        SCOPED_TRACE(inc);
        const int n = 4, ai = std::abs(inc);
        std::vector<double> x(1 + (n - 2) * ai, 99.0), vx;
        for (int i = 0; i < n - 1; ++i) x[i * ai] = 0.25 * (i + 1) - 0.6;
        vx = x;
        double alpha = 0.7, valpha = 0.7, tau, vtau;
        f08aevn_(&n, &alpha, x.data(), &inc, &tau);
        qv::vendor::dlarfg(&n, &valpha, vx.data(), &inc, &vtau);
        EXPECT_EQ(alpha, valpha);
        EXPECT_EQ(tau, vtau);
        for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(x[i], vx[i]);
    }
}

TEST(F08asun, ThreeComponentLength) {
    struct {
        double x, y, z, want;
    } cases[] = {{0, 0, 0, 0}, {3, 4, 12, 13}, {-3, 4, -12, 13}, {1e300, 1e300, 0, std::sqrt(2.0) * 1e300},
                 {0, kNaN, 0, kNaN}, {kNaN, 0, 0, kNaN}, {0, 0, kNaN, kNaN}};
    for (const auto& c : cases) {
        const double got = f08asun_(&c.x, &c.y, &c.z);
        if (std::isnan(c.want)) EXPECT_TRUE(std::isnan(got));
        else EXPECT_LE(qv::testing::ulps(got, c.want), 2u) << got;
    }
}

// The conjugation the complex kernels use on rows: stride, negative stride
// (from the far end), sign bits of zeros flipped too.
TEST(F07fryn, StridesAndSignBits) {
    std::vector<cplx> x = {{1, 1}, {2, 2}, {3, 0.0}, {4, 4}, {5, -5}};
    const int n = 3, inc = -2;
    f07fryn_(&n, x.data(), &inc);
    EXPECT_EQ(x[0], cplx(1, -1));
    EXPECT_EQ(x[1], cplx(2, 2));
    EXPECT_TRUE(std::signbit(x[2].imag()));
    EXPECT_EQ(x[4], cplx(5, 5));
    const int zero = 0, one = 1;
    f07fryn_(&zero, x.data(), &one);
    EXPECT_EQ(x[0], cplx(1, -1));
}

// ---- scans -------------------------------------------------------------------

TEST(F08aean, ScansCountNaNAndBothParts) {
    const int m = 3, n = 4, lda = 3;
    std::vector<double> a(12, 0.0);
    EXPECT_EQ(f08aean_(&m, &n, a.data(), &lda), 0);
    EXPECT_EQ(f08aebn_(&m, &n, a.data(), &lda), 0);
    a[1] = 5;  // A(2, 1) only
    EXPECT_EQ(f08aean_(&m, &n, a.data(), &lda), 1);
    EXPECT_EQ(f08aebn_(&m, &n, a.data(), &lda), 2);
    a[1] = 0;
    a[9] = 1;  // A(1, 4): the corner answers at once
    EXPECT_EQ(f08aean_(&m, &n, a.data(), &lda), 4);
    EXPECT_EQ(f08aebn_(&m, &n, a.data(), &lda), 1);
    a[9] = 0;
    a[7] = kNaN;  // A(2, 3)
    EXPECT_EQ(f08aean_(&m, &n, a.data(), &lda), 3);
    EXPECT_EQ(f08aebn_(&m, &n, a.data(), &lda), 2);
    const int zero = 0;
    EXPECT_EQ(f08aean_(&zero, &n, a.data(), &lda), 0);
    EXPECT_EQ(f08aebn_(&m, &zero, a.data(), &lda), 0);

    std::vector<cplx> z(12, cplx(-0.0, 0.0));
    EXPECT_EQ(f08asan_(&m, &n, z.data(), &lda), 0);
    z[4] = cplx(0, 1e-300);  // A(2, 2)
    EXPECT_EQ(f08asan_(&m, &n, z.data(), &lda), 2);
    EXPECT_EQ(f08asbn_(&m, &n, z.data(), &lda), 2);
}

// ---- applying one reflector --------------------------------------------------

// C := (I - tau v vᴴ) C or C (I - tau v vᴴ), plainly.
template <class T>
Mat<T> reflect(char side, const std::vector<T>& v, T tau, Mat<T> c) {
    if (side == 'L') {
        for (int j = 0; j < c.n; ++j) {
            T d = T(0);
            for (int i = 0; i < c.m; ++i) d += cj(v[i]) * c(i, j);
            for (int i = 0; i < c.m; ++i) c(i, j) -= tau * v[i] * d;
        }
    } else {
        for (int i = 0; i < c.m; ++i) {
            T d = T(0);
            for (int j = 0; j < c.n; ++j) d += c(i, j) * v[j];
            for (int j = 0; j < c.n; ++j) c(i, j) -= tau * d * cj(v[j]);
        }
    }
    return c;
}

template <class T>
class Reflector : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(Reflector, Types);

TYPED_TEST(Reflector, ApplicationTrimsZerosAndEqualsTheFullProduct) {
    using T = TypeParam;
    const int m = 6, n = 5;
    for (char side : {'L', 'R'}) {
        SCOPED_TRACE(side);
        const int lv = side == 'L' ? m : n;
        auto c = qv::testing::random_matrix<T>(m, n, 11);
        // Zero last column (left) or last row (right): H cannot change it.
        for (int i = 0; i < (side == 'L' ? m : n); ++i) {
            if (side == 'L') c(i, n - 1) = T(0);
            else c(m - 1, i) = T(0);
        }
        std::vector<T> v(lv);
        for (int i = 0; i < lv; ++i) v[i] = i < lv - 2 ? qv::testing::Rng(5 + i).value<T>() : T(0);
        v[0] = T(1);
        T tau;
        if constexpr (is_cplx<T>) tau = T(1.2, 0.3);
        else tau = 1.3;
        auto want = reflect(side, v, tau, c);
        std::vector<T> work(std::max(m, n), T(77));
        refl<T>(side, m, n, v.data(), 1, tau, c.data(), c.ld, work.data());
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) EXPECT_LE(mag(c(i, j) - want(i, j)), 16 * kEps) << i << "," << j;
        // Trimmed parts untouched exactly: rows (columns) beyond the last
        // non-zero of v, the zero column (row) of C.
        for (int i = 0; i < m; ++i) EXPECT_EQ(c(i, n - 1), side == 'L' ? T(0) : want(i, n - 1));
        // Only the trimmed length of WORK is used.
        EXPECT_EQ(work[std::max(m, n) - 1], T(77));
        // v with stride 2 gives the same.
        auto c2 = qv::testing::random_matrix<T>(m, n, 11);
        std::vector<T> v2(2 * lv);
        for (int i = 0; i < lv; ++i) v2[2 * i] = v[i];
        auto want2 = reflect(side, v, tau, c2);
        refl<T>(side, m, n, v2.data(), 2, tau, c2.data(), c2.ld, work.data());
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) EXPECT_LE(mag(c2(i, j) - want2(i, j)), 16 * kEps);
    }
}

TYPED_TEST(Reflector, ZeroTauTouchesNothingNaNTauIsApplied) {
    using T = TypeParam;
    const int m = 3, n = 2;
    std::vector<T> v = {T(1), T(kNaN), T(2)}, work = {T(5), T(6), T(7)};
    auto c = qv::testing::random_matrix<T>(m, n, 3);
    const auto c0 = c;
    refl<T>('L', m, n, v.data(), 1, T(-0.0), c.data(), c.ld, work.data());
    EXPECT_EQ(c.v, c0.v);
    EXPECT_EQ(work[0], T(5));
    std::vector<T> w = {T(1), T(0), T(0)};
    refl<T>('L', m, n, w.data(), 1, T(kNaN), c.data(), c.ld, work.data());
    EXPECT_TRUE(std::isnan(std::abs(c(0, 0))));
    EXPECT_EQ(c(1, 0), c0(1, 0));  // trailing zeros of v trimmed
    // An all-zero v changes nothing.
    std::vector<T> z(3, T(0));
    c = c0;
    refl<T>('R', n, m, z.data(), 1, T(1.5), c.data(), n, work.data());
    EXPECT_EQ(c.v, c0.v);
}

// ---- block reflectors --------------------------------------------------------

template <class T> void form(char direct, char storev, int n, int k, T* v, int ldv, const T* tau, T* t, int ldt) {
    if constexpr (is_cplx<T>) f08asxn_(&direct, &storev, &n, &k, v, &ldv, tau, t, &ldt, 1, 1);
    else f08aexn_(&direct, &storev, &n, &k, v, &ldv, tau, t, &ldt, 1, 1);
}
template <class T>
void block(char side, char trans, char direct, char storev, int m, int n, int k, const T* v, int ldv, const T* t,
           int ldt, T* c, int ldc, T* work, int ldwork) {
    if constexpr (is_cplx<T>)
        f08asyn_(&side, &trans, &direct, &storev, &m, &n, &k, v, &ldv, t, &ldt, c, &ldc, work, &ldwork, 1, 1, 1, 1);
    else
        f08aeyn_(&side, &trans, &direct, &storev, &m, &n, &k, v, &ldv, t, &ldt, c, &ldc, work, &ldwork, 1, 1, 1, 1);
}

// K reflectors of order nh in one of the four layouts, generated so that each
// is unitary; junk in the unit and implied-zero positions unless `unit_junk`
// is 0. vec[i] is reflector i as a full vector (unit element 1).
template <class T>
struct BlockSet {
    int nh, k;
    bool cols, fwd;
    Mat<T> v;
    std::vector<T> tau;
    std::vector<std::vector<T>> vec;
};
template <class T>
BlockSet<T> make_block(int nh, int k, char direct, char storev, std::uint64_t seed, T junk) {
    BlockSet<T> b{nh, k, storev == 'C', direct == 'F', {}, std::vector<T>(k), {}};
    b.v = b.cols ? Mat<T>(nh, k) : Mat<T>(k, nh);
    qv::testing::Rng rng(seed);
    for (auto& e : b.v.v) e = junk;
    for (int i = 0; i < k; ++i) {
        // Stored positions of v(i): forward i+1..nh-1, backward 0..nh-k+i-1.
        const int u = b.fwd ? i : nh - k + i;
        const int lo = b.fwd ? i + 1 : 0, hi = b.fwd ? nh : nh - k + i;
        std::vector<T> x(hi - lo);
        for (auto& e : x) e = rng.value<T>();
        T alpha = rng.value<T>(), tau;
        gen<T>(hi - lo + 1, &alpha, x.data(), 1, &tau);
        b.tau[i] = tau;
        std::vector<T> full(nh, T(0));
        full[u] = T(1);
        for (int r = lo; r < hi; ++r) {
            full[r] = x[r - lo];
            // Rowwise storage keeps the conjugate of v(i).
            if (b.cols) b.v(r, i) = x[r - lo];
            else b.v(i, r) = cj(x[r - lo]);
        }
        b.vec.push_back(full);
    }
    return b;
}

// op(H) C or C op(H) by the reflectors one at a time.
template <class T>
Mat<T> one_by_one(const BlockSet<T>& b, char side, bool adj, Mat<T> c) {
    // H = P[0] P[1] ... P[k-1].
    std::vector<int> p(b.k);
    for (int s = 0; s < b.k; ++s) p[s] = b.fwd ? s : b.k - 1 - s;
    if (adj) std::reverse(p.begin(), p.end());  // Hᴴ = P[k-1]ᴴ ... P[0]ᴴ
    const int k = b.k;
    for (int s = 0; s < k; ++s) {
        const int idx = side == 'L' ? p[k - 1 - s] : p[s];
        const T tau = adj ? cj(b.tau[idx]) : b.tau[idx];
        c = reflect(side, b.vec[idx], tau, c);
    }
    return c;
}

TYPED_TEST(Reflector, BlockEqualsOneByOneInAllEightCasesAndUndoes) {
    using T = TypeParam;
    const char adjoint = is_cplx<T> ? 'C' : 'T';
    const int m = 9, n = 7, k = 3;
    std::uint64_t seed = 100;
    for (char storev : {'C', 'R'})
        for (char direct : {'F', 'B'})
            for (char side : {'L', 'R'})
                for (char trans : {'N', adjoint}) {
                    SCOPED_TRACE((std::string{storev, direct, side, trans}));
                    const int nh = side == 'L' ? m : n;
                    auto b = make_block<T>(nh, k, direct, storev, ++seed, T(7.5));
                    const auto v0 = b.v;
                    Mat<T> t(k, k);
                    for (auto& e : t.v) e = T(-3);
                    form<T>(direct, storev, nh, k, b.v.data(), b.v.ld, b.tau.data(), t.data(), t.ld);
                    EXPECT_EQ(b.v.v, v0.v);  // unit positions restored
                    // T's other triangle is not written.
                    for (int j = 0; j < k; ++j)
                        for (int i = 0; i < k; ++i)
                            if (direct == 'F' ? i > j : i < j) EXPECT_EQ(t(i, j), T(-3));
                    auto c = qv::testing::random_matrix<T>(m, n, seed + 7);
                    const auto c0 = c;
                    auto want = one_by_one(b, side, trans != 'N', c0);
                    const int ldw = side == 'L' ? n : m;
                    std::vector<T> work(static_cast<std::size_t>(ldw) * k);
                    block<T>(side, trans, direct, storev, m, n, k, b.v.data(), b.v.ld, t.data(), t.ld, c.data(),
                             c.ld, work.data(), ldw);
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < m; ++i)
                            ASSERT_LE(mag(c(i, j) - want(i, j)), 64 * kEps) << i << "," << j;
                    // And back with the adjoint.
                    block<T>(side, trans == 'N' ? adjoint : 'N', direct, storev, m, n, k, b.v.data(), b.v.ld,
                             t.data(), t.ld, c.data(), c.ld, work.data(), ldw);
                    for (int j = 0; j < n; ++j)
                        for (int i = 0; i < m; ++i) ASSERT_LE(mag(c(i, j) - c0(i, j)), 64 * kEps);
                }
}

// With backward storage the unit triangle sits in the last rows (columns) of
// V; a caller that keeps zeros there (a factor's zero diagonal) must still get
// the product of the reflectors, whose unit elements are implied.
TYPED_TEST(Reflector, BackwardBlockIgnoresZerosInTheUnitTriangle) {
    using T = TypeParam;
    const int m = 8, n = 6, k = 3;
    for (char storev : {'C', 'R'})
        for (char side : {'L', 'R'}) {
            SCOPED_TRACE((std::string{storev, side}));
            const int nh = side == 'L' ? m : n;
            auto b = make_block<T>(nh, k, 'B', storev, 40, T(0));
            Mat<T> t(k, k);
            form<T>('B', storev, nh, k, b.v.data(), b.v.ld, b.tau.data(), t.data(), t.ld);
            auto c = qv::testing::random_matrix<T>(m, n, 41);
            auto want = one_by_one(b, side, false, c);
            std::vector<T> work(static_cast<std::size_t>(std::max(m, n)) * k);
            block<T>(side, 'N', 'B', storev, m, n, k, b.v.data(), b.v.ld, t.data(), t.ld, c.data(), c.ld,
                     work.data(), std::max(m, n));
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < m; ++i) ASSERT_LE(mag(c(i, j) - want(i, j)), 64 * kEps) << i << "," << j;
        }
}

TYPED_TEST(Reflector, BlockEdgeCases) {
    using T = TypeParam;
    const int m = 5, n = 4, k = 2;
    auto b = make_block<T>(m, k, 'F', 'C', 7, T(0));
    Mat<T> t(k, k);
    // Zero taus: T = 0 within its triangle and C unchanged.
    std::vector<T> zt(k, T(0));
    for (auto& e : t.v) e = T(9);
    form<T>('F', 'C', m, k, b.v.data(), b.v.ld, zt.data(), t.data(), t.ld);
    EXPECT_EQ(t(0, 0), T(0));
    EXPECT_EQ(t(0, 1), T(0));
    EXPECT_EQ(t(1, 1), T(0));
    EXPECT_EQ(t(1, 0), T(9));
    auto c = qv::testing::random_matrix<T>(m, n, 8);
    const auto c0 = c;
    std::vector<T> work(static_cast<std::size_t>(n) * k);
    block<T>('L', 'N', 'F', 'C', m, n, k, b.v.data(), b.v.ld, t.data(), t.ld, c.data(), c.ld, work.data(), n);
    EXPECT_EQ(c.v, c0.v);
    // K = 1: T(1, 1) = TAU(1) and nothing else.
    Mat<T> t1(2, 2);
    for (auto& e : t1.v) e = T(4);
    form<T>('F', 'C', m, 1, b.v.data(), b.v.ld, b.tau.data(), t1.data(), t1.ld);
    EXPECT_EQ(t1(0, 0), b.tau[0]);
    EXPECT_EQ(t1(1, 0), T(4));
    // N = 0 leaves T untouched; M = 0 or an unknown SIDE or STOREV leaves C.
    form<T>('F', 'C', 0, 1, b.v.data(), b.v.ld, b.tau.data(), t1.data(), t1.ld);
    EXPECT_EQ(t1(0, 0), b.tau[0]);
    form<T>('F', 'C', m, k, b.v.data(), b.v.ld, b.tau.data(), t.data(), t.ld);
    {
        block<T>('X', 'N', 'F', 'C', m, n, k, b.v.data(), b.v.ld, t.data(), t.ld, c.data(), c.ld, work.data(),
                 n);
        block<T>('L', 'N', 'F', 'X', m, n, k, b.v.data(), b.v.ld, t.data(), t.ld, c.data(), c.ld, work.data(), n);
        const int zero = 0;
        block<T>('L', 'N', 'F', 'C', zero, n, k, b.v.data(), b.v.ld, t.data(), t.ld, c.data(), c.ld, work.data(), n);
    }
    EXPECT_EQ(c.v, c0.v);
    // Forward columnwise with V's last rows zero changes only the leading rows,
    // and zero last columns of C stay untouched.
    auto b2 = make_block<T>(m, k, 'F', 'C', 9, T(0));
    for (int j = 0; j < k; ++j) b2.v(m - 1, j) = T(0);
    b2.vec.clear();
    for (int j = 0; j < k; ++j) {
        std::vector<T> full(m, T(0));
        full[j] = T(1);
        for (int r = j + 1; r < m; ++r) full[r] = b2.v(r, j);
        b2.vec.push_back(full);
    }
    // Re-generate taus consistent with the shortened vectors.
    for (int j = 0; j < k; ++j) {
        double s = 0;
        for (const T& e : b2.vec[j]) s += std::norm(std::complex<double>(e));
        b2.tau[j] = T(2.0 / s);
    }
    form<T>('F', 'C', m, k, b2.v.data(), b2.v.ld, b2.tau.data(), t.data(), t.ld);
    auto c2 = qv::testing::random_matrix<T>(m, n, 10);
    for (int i = 0; i < m; ++i) c2(i, n - 1) = T(0);
    auto want = one_by_one(b2, 'L', false, c2);
    const auto before = c2;
    block<T>('L', 'N', 'F', 'C', m, n, k, b2.v.data(), b2.v.ld, t.data(), t.ld, c2.data(), c2.ld, work.data(), n);
    for (int j = 0; j < n; ++j) {
        EXPECT_EQ(c2(m - 1, j), before(m - 1, j));
        for (int i = 0; i < m; ++i) EXPECT_LE(mag(c2(i, j) - want(i, j)), 64 * kEps);
    }
    for (int i = 0; i < m; ++i) EXPECT_EQ(c2(i, n - 1), T(0));
}

TEST(F08aexn, TriangularFactorIsTheVendors) {
    const int k = 5;
    for (char storev : {'C', 'R'})
        for (char direct : {'F', 'B'}) {
            SCOPED_TRACE((std::string{storev, direct}));
            const int n = 12;
            auto b = make_block<double>(n, k, direct, storev, 77, 3.0);
            Mat<double> t(k, k), vt(k, k);
            form<double>(direct, storev, n, k, b.v.data(), b.v.ld, b.tau.data(), t.data(), t.ld);
            auto vv = b.v;
            qv::vendor::dlarft(&direct, &storev, &n, &k, vv.data(), &vv.ld, b.tau.data(), vt.data(), &vt.ld, 1, 1);
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i)
                    if (direct == 'F' ? i <= j : i >= j) EXPECT_LE(std::fabs(t(i, j) - vt(i, j)), 32 * kEps);
            EXPECT_EQ(vv.v, b.v.v);
        }
    // The complex factor against the vendor's as well.
    for (char storev : {'C', 'R'}) {
        auto b = make_block<cplx>(10, 4, 'F', storev, 78, cplx(2, 1));
        Mat<cplx> t(4, 4), vt(4, 4);
        const int n = 10, kk = 4;
        form<cplx>('F', storev, n, kk, b.v.data(), b.v.ld, b.tau.data(), t.data(), t.ld);
        qv::vendor::zlarft("F", &storev, &n, &kk, b.v.data(), &b.v.ld, b.tau.data(), vt.data(), &vt.ld, 1, 1);
        for (int j = 0; j < kk; ++j)
            for (int i = 0; i <= j; ++i) EXPECT_LE(std::abs(t(i, j) - vt(i, j)), 32 * kEps);
    }
}

}  // namespace
