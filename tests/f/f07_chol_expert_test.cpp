// Positive-definite routines around the Cholesky factor: equilibration
// factors and their applier, condition estimates against the vendor and the
// exact value, the refinement (platform and own), the expert drivers against
// a known solution and the vendor, the inverses, bad arguments and traces.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_expert.h"
#include "qorvex/f07_lu.h"
#include "qv/vendor_chol_expert.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
constexpr double kEps = 0x1p-53;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

template <class T> constexpr bool is_cplx = !std::is_same_v<T, double>;
template <class T> T cj(const T& x) {
    if constexpr (is_cplx<T>) return std::conj(x);
    else return x;
}
double a1(double x) { return std::fabs(x); }
double a1(const cplx& z) { return std::fabs(z.real()) + std::fabs(z.imag()); }

template <class T>
class CholExpert : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(CholExpert, Types);

// ---- storage helpers -------------------------------------------------------
template <class T> void potrf(const char* u, Mat<T>& a) {
    int info = -1;
    if constexpr (is_cplx<T>) f07frf_(u, &a.n, a.data(), &a.ld, &info, 1);
    else f07fdf_(u, &a.n, a.data(), &a.ld, &info, 1);
    ASSERT_EQ(info, 0);
}
template <class T> void pptrf(const char* u, int n, std::vector<T>& ap) {
    int info = -1;
    if constexpr (is_cplx<T>) f07grf_(u, &n, ap.data(), &info, 1);
    else f07gdf_(u, &n, ap.data(), &info, 1);
    ASSERT_EQ(info, 0);
}
template <class T> void pbtrf(const char* u, int n, int kd, Mat<T>& ab) {
    int info = -1;
    if constexpr (is_cplx<T>) f07hrf_(u, &n, &kd, ab.data(), &ab.ld, &info, 1);
    else f07hdf_(u, &n, &kd, ab.data(), &ab.ld, &info, 1);
    ASSERT_EQ(info, 0);
}
// A definite band matrix: the banded generator made Hermitian and dominant.
template <class T> Mat<T> band_definite(int n, int kd, std::uint64_t seed) {
    Mat<T> g = qv::testing::banded<T>(n, n, kd, kd, seed, false), a(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) a(i, j) = (g(i, j) + cj(g(j, i))) * 0.5;
    for (int i = 0; i < n; ++i) a(i, i) = T(2.0 * kd + 2.0 + i % 3);
    return a;
}
template <class T> Mat<T> dense_inverse(const Mat<T>& a) {
    const int n = a.n;
    Mat<T> lu = a, x(n, n);
    for (int i = 0; i < n; ++i) x(i, i) = T(1);
    std::vector<int> ipiv(n);
    int info = -1;
    if constexpr (is_cplx<T>) f07anf_(&n, &n, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info);
    else f07aaf_(&n, &n, lu.data(), &lu.ld, ipiv.data(), x.data(), &x.ld, &info);
    EXPECT_EQ(info, 0);
    return x;
}

// ---- equilibration factors -------------------------------------------------
// The Part's diagonals through all three storage forms and both element
// types (complex diagonals carry an imaginary part that must be ignored).
TYPED_TEST(CholExpert, EquilibrationFactorsOnEveryStorageForm) {
    using T = TypeParam;
    struct Case { std::vector<double> d; int info; std::vector<double> s; double scond, amax; };
    const std::vector<Case> cases = {
        {{4, 1, 9}, 0, {0.5, 1, 1.0 / 3}, 1.0 / 3, 9},
        {{4, -1, 0}, 2, {4, -1, 0}, -7, 4},
        {{4, kNaN, 9}, 0, {0.5, kNaN, 1.0 / 3}, 2.0 / 3, 9},
        {{kNaN, 4, 9}, 0, {kNaN, 0.5, 1.0 / 3}, 2.0 / 3, 9},
    };
    for (const Case& c : cases) {
        const int n = 3, kd = 1;
        Mat<T> a(n, n);
        for (int i = 0; i < n; ++i) {
            if constexpr (is_cplx<T>) a(i, i) = T(c.d[i], 7.0);
            else a(i, i) = c.d[i];
            if (i > 0) a(i - 1, i) = a(i, i - 1) = T(-50.0);
        }
        for (int form = 0; form < 5; ++form) {
            std::vector<double> s(n, -3);
            double scond = -7, amax = -1;
            int info = -9;
            const bool up = form % 2 == 1;
            const char* u = up ? "U" : "L";
            if (form == 0) {
                if constexpr (is_cplx<T>) f07ftf_(&a.n, a.data(), &a.ld, s.data(), &scond, &amax, &info);
                else f07fff_(&a.n, a.data(), &a.ld, s.data(), &scond, &amax, &info);
            } else if (form <= 2) {
                std::vector<T> ap = qv::testing::to_packed(a, up);
                if constexpr (is_cplx<T>) f07gtf_(u, &a.n, ap.data(), s.data(), &scond, &amax, &info, 1);
                else f07gff_(u, &a.n, ap.data(), s.data(), &scond, &amax, &info, 1);
            } else {
                Mat<T> ab = qv::testing::to_sym_band(a, up, kd);
                if constexpr (is_cplx<T>) f07htf_(u, &a.n, &kd, ab.data(), &ab.ld, s.data(), &scond, &amax, &info, 1);
                else f07hff_(u, &a.n, &kd, ab.data(), &ab.ld, s.data(), &scond, &amax, &info, 1);
            }
            SCOPED_TRACE(form);
            EXPECT_EQ(info, c.info);
            EXPECT_EQ(amax, c.amax);
            EXPECT_DOUBLE_EQ(scond, c.scond);
            for (int i = 0; i < n; ++i)
                if (std::isnan(c.s[i])) EXPECT_TRUE(std::isnan(s[i]));
                else EXPECT_DOUBLE_EQ(s[i], c.s[i]);
        }
    }
    // N = 0: SCOND 1, AMAX 0, S untouched.
    const int zero = 0, one = 1;
    double s = -3, scond = -1, amax = -1;
    int info = -1;
    T a0(5.0);
    if constexpr (is_cplx<T>) f07ftf_(&zero, &a0, &one, &s, &scond, &amax, &info);
    else f07fff_(&zero, &a0, &one, &s, &scond, &amax, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(scond, 1.0);
    EXPECT_EQ(amax, 0.0);
    EXPECT_EQ(s, -3.0);
}

// ---- applying the factors --------------------------------------------------
TEST(CholExpertApply, BoundsAreInclusiveAndNaNScales) {
    const double lower = 1.0020841800044866e-292, upper = 1.0 / lower;
    EXPECT_EQ(lower, 2.2250738585072019e-308 / (2.0 * 0x1p-53));
    struct Case { double scond, amax; char equed; };
    for (const Case& c : {Case{0.1, 1.0, 'N'}, Case{0.0999, 1.0, 'Y'}, Case{1.0, lower, 'N'},
                          Case{1.0, upper, 'N'}, Case{1.0, std::nextafter(lower, 0.0), 'Y'},
                          Case{1.0, std::nextafter(upper, kInf), 'Y'}, Case{kNaN, 1.0, 'Y'},
                          Case{1.0, kNaN, 'Y'}}) {
        const int n = 2, lda = 2;
        double a[4] = {4, 99, 2, 9};
        const double s[2] = {0.5, 2.0};
        char equed = '?';
        f07fbzn_("U", &n, a, &lda, s, &c.scond, &c.amax, &equed, 1, 1);
        EXPECT_EQ(equed, c.equed) << c.scond << " " << c.amax;
        if (c.equed == 'Y') {
            EXPECT_EQ(a[0], 1.0);
            EXPECT_EQ(a[2], 2.0);
            EXPECT_EQ(a[3], 36.0);
        }
        EXPECT_EQ(a[1], 99.0);  // the other triangle
    }
    // N = 0 reads nothing but sets 'N'.
    const int zero = 0, one = 1;
    char equed = '?';
    f07fbzn_("U", &zero, nullptr, &one, nullptr, nullptr, nullptr, &equed, 1, 1);
    EXPECT_EQ(equed, 'N');
}

TEST(CholExpertApply, ComplexDiagonalIsRealAndInfinitePartsPoison) {
    const int n = 2, lda = 2, kd = 1, ldab = 2;
    const double s[2] = {0.5, 1.0}, scond = 0.01, amax = 1.0;
    char equed = '?';
    cplx a[4] = {cplx(4, 3), cplx(kInf, 1), cplx(7, 7), cplx(2, -5)};
    f07fpzn_("L", &n, a, &lda, s, &scond, &amax, &equed, 1, 1);
    EXPECT_EQ(equed, 'Y');
    EXPECT_EQ(a[0], cplx(1, 0));
    EXPECT_EQ(a[3], cplx(2, 0));
    EXPECT_TRUE(std::isinf(a[1].real()));
    EXPECT_TRUE(std::isnan(a[1].imag()));
    EXPECT_EQ(a[2], cplx(7, 7));
    // Packed lower, N = 3: positions 1..6 hold (1,1), (2,1), (3,1), (2,2), (3,2), (3,3).
    const int three = 3;
    const double s3[3] = {1, 2, 3};
    double ap[6] = {1, 1, 1, 1, 1, 1};
    f07gbzn_("L", &three, ap, s3, &scond, &amax, &equed, 1, 1);
    EXPECT_EQ(std::vector<double>(ap, ap + 6), (std::vector<double>{1, 2, 3, 4, 6, 9}));
    // Band, KD = 1 upper: row 1 of column 1 is outside the matrix, untouched.
    cplx ab[4] = {cplx(-8, -8), cplx(4, 1), cplx(1, 1), cplx(3, 3)};
    f07hpzn_("U", &n, &kd, ab, &ldab, s, &scond, &amax, &equed, 1, 1);
    EXPECT_EQ(ab[0], cplx(-8, -8));
    EXPECT_EQ(ab[1], cplx(1, 0));
    EXPECT_EQ(ab[2], cplx(0.5, 0.5));
    EXPECT_EQ(ab[3], cplx(3, 0));
}

// ---- condition estimates ---------------------------------------------------
// Same factor, same algorithm as the vendor: agreement to 1e-12; and RCOND
// (the estimator bounds the inverse's norm from below) is never below the
// exact value by more than rounding and within a factor 10 above it.
TYPED_TEST(CholExpert, ConditionEstimatesAgreeWithVendorAndExactValue) {
    using T = TypeParam;
    const int n = 40, kd = 3;
    for (const char* u : {"U", "L"}) {
        const bool up = *u == 'U';
        for (double cond : {1.0, 1e3, 1e8}) {
            SCOPED_TRACE(std::string(u) + " " + std::to_string(cond));
            const Mat<T> a = qv::testing::hermitian_definite<T>(n, cond, Spread::Geometric, 11);
            const double anorm = qv::testing::norm1(a);
            const double exact = 1.0 / (anorm * qv::testing::norm1(dense_inverse(a)));
            std::vector<T> work(3 * n);
            std::vector<int> iwork(n);
            std::vector<double> rwork(n);
            int info = -1, vinfo = -1;
            double rc = -1, vrc = -2;
            Mat<T> af = a;
            potrf(u, af);
            if constexpr (is_cplx<T>) {
                f07fuf_(u, &n, af.data(), &af.ld, &anorm, &rc, work.data(), rwork.data(), &info, 1);
                qv::vendor::zpocon(u, &n, af.data(), &af.ld, &anorm, &vrc, work.data(), rwork.data(), &vinfo, 1);
            } else {
                f07fgf_(u, &n, af.data(), &af.ld, &anorm, &rc, work.data(), iwork.data(), &info, 1);
                qv::vendor::dpocon(u, &n, af.data(), &af.ld, &anorm, &vrc, work.data(), iwork.data(), &vinfo, 1);
            }
            EXPECT_EQ(info, 0);
            EXPECT_NEAR(rc, vrc, 1e-12 * vrc);
            EXPECT_GE(rc, exact * (1 - 1e-10));
            EXPECT_LE(rc, exact * 10);

            std::vector<T> ap = qv::testing::to_packed(a, up);
            pptrf(u, n, ap);
            if constexpr (is_cplx<T>) {
                f07guf_(u, &n, ap.data(), &anorm, &rc, work.data(), rwork.data(), &info, 1);
                qv::vendor::zppcon(u, &n, ap.data(), &anorm, &vrc, work.data(), rwork.data(), &vinfo, 1);
            } else {
                f07ggf_(u, &n, ap.data(), &anorm, &rc, work.data(), iwork.data(), &info, 1);
                qv::vendor::dppcon(u, &n, ap.data(), &anorm, &vrc, work.data(), iwork.data(), &vinfo, 1);
            }
            EXPECT_EQ(info, 0);
            EXPECT_NEAR(rc, vrc, 1e-12 * vrc);
        }
        const Mat<T> b = band_definite<T>(n, kd, 5);
        const double bnorm = qv::testing::norm1(b);
        Mat<T> ab = qv::testing::to_sym_band(b, up, kd);
        pbtrf(u, n, kd, ab);
        std::vector<T> work(3 * n);
        std::vector<int> iwork(n);
        std::vector<double> rwork(n);
        double rc = -1, vrc = -2;
        int info = -1, vinfo = -1;
        if constexpr (is_cplx<T>) {
            f07huf_(u, &n, &kd, ab.data(), &ab.ld, &bnorm, &rc, work.data(), rwork.data(), &info, 1);
            qv::vendor::zpbcon(u, &n, &kd, ab.data(), &ab.ld, &bnorm, &vrc, work.data(), rwork.data(), &vinfo, 1);
        } else {
            f07hgf_(u, &n, &kd, ab.data(), &ab.ld, &bnorm, &rc, work.data(), iwork.data(), &info, 1);
            qv::vendor::dpbcon(u, &n, &kd, ab.data(), &ab.ld, &bnorm, &vrc, work.data(), iwork.data(), &vinfo, 1);
        }
        EXPECT_EQ(info, 0);
        EXPECT_NEAR(rc, vrc, 1e-12 * vrc);
        const double exact = 1.0 / (bnorm * qv::testing::norm1(dense_inverse(b)));
        EXPECT_GE(rc, exact * (1 - 1e-10));
        EXPECT_LE(rc, exact * 10);
    }
}

// N = 0 gives 1 whatever ANORM; ANORM = 0 gives 0 without reading the factor.
TEST(CholExpertCondition, QuickReturns) {
    const int zero = 0, two = 2, lda = 2;
    double w[6];
    int iw[2], info = -1;
    double rc = -1;
    const double an = 5.0, an0 = 0.0;
    f07fgf_("U", &zero, nullptr, &lda, &an, &rc, w, iw, &info, 1);
    EXPECT_EQ(rc, 1.0);
    f07fgf_("U", &two, nullptr, &lda, &an0, &rc, w, iw, &info, 1);
    EXPECT_EQ(rc, 0.0);
    f07jgf_(&zero, nullptr, nullptr, &an, &rc, w, &info);
    EXPECT_EQ(rc, 1.0);
    EXPECT_EQ(info, 0);
}

// The tridiagonal value is the exact one: comparison-matrix recurrences, and
// the Part's [[2,1],[1,2]] example; complex E enters by its modulus.
TYPED_TEST(CholExpert, TridiagonalConditionIsExact) {
    using T = TypeParam;
    const int n = 25;
    qv::testing::Rng rng(3);
    std::vector<double> d(n);
    std::vector<T> e(n - 1);
    Mat<T> a(n, n);
    for (int i = 0; i < n; ++i) a(i, i) = d[i] = 3.0 + rng.uniform();
    for (int i = 0; i < n - 1; ++i) {
        e[i] = rng.value<T>();
        a(i + 1, i) = e[i];
        a(i, i + 1) = cj(e[i]);
    }
    const double anorm = qv::testing::norm1(a);
    const double exact = 1.0 / (anorm * qv::testing::norm1(dense_inverse(a)));
    std::vector<double> df = d, w(n);
    std::vector<T> ef = e;
    int info = -1;
    double rc = -1, vrc = -2;
    if constexpr (is_cplx<T>) {
        f07jrf_(&n, df.data(), ef.data(), &info);
        f07juf_(&n, df.data(), ef.data(), &anorm, &rc, w.data(), &info);
        qv::vendor::zptcon(&n, df.data(), ef.data(), &anorm, &vrc, w.data(), &info);
        std::vector<T> efc(n - 1);
        for (int i = 0; i < n - 1; ++i) efc[i] = std::conj(ef[i]);
        double rcc = -1;
        f07juf_(&n, df.data(), efc.data(), &anorm, &rcc, w.data(), &info);
        EXPECT_EQ(rcc, rc);
    } else {
        f07jdf_(&n, df.data(), ef.data(), &info);
        f07jgf_(&n, df.data(), ef.data(), &anorm, &rc, w.data(), &info);
        qv::vendor::dptcon(&n, df.data(), ef.data(), &anorm, &vrc, w.data(), &info);
    }
    EXPECT_EQ(info, 0);
    EXPECT_NEAR(rc, exact, 1e-12 * exact);
    EXPECT_NEAR(rc, vrc, 1e-12 * vrc);

    const int two = 2;
    double d2[2] = {2, 1.5}, e2[1] = {0.5}, w2[2];
    const double three = 3.0;
    f07jgf_(&two, d2, e2, &three, &rc, w2, &info);
    EXPECT_DOUBLE_EQ(rc, 1.0 / 3);
    d2[1] = 0.0;
    f07jgf_(&two, d2, e2, &three, &rc, w2, &info);
    EXPECT_EQ(rc, 0.0);
}

// ---- refinement ------------------------------------------------------------
// A perturbed solution through the platform engine, the entry and the own
// routine: the entry equals the engine bit for bit; the own routine's bounds
// hold on well-conditioned systems and its BERR is a few ε.
template <class T> struct Refine {
    int n, nrhs;
    Mat<T> a, af, b, x0, xs;
    Refine(int n_, int nrhs_, std::uint64_t seed) : n(n_), nrhs(nrhs_) {
        a = qv::testing::hermitian_definite<T>(n, 1e4, Spread::Geometric, seed);
        xs = qv::testing::random_matrix<T>(n, nrhs, seed + 1);
        b = qv::testing::multiply('N', a, 'N', xs);
        af = a;
    }
};
template <class T> double max_err(const Mat<T>& x, const Mat<T>& xs, int j) {
    double num = 0, den = 0;
    for (int i = 0; i < x.m; ++i) {
        num = std::max(num, a1(x(i, j) - xs(i, j)));
        den = std::max(den, a1(x(i, j)));
    }
    return num / den;
}

TYPED_TEST(CholExpert, RefinementBoundsHoldOnEveryStorageForm) {
    using T = TypeParam;
    const int n = 30, nrhs = 3, kd = 4;
    for (const char* u : {"U", "L"}) {
        const bool up = *u == 'U';
        Refine<T> p(n, nrhs, 21);
        potrf(u, p.af);
        for (int variant = 0; variant < 3; ++variant) {
            // 0: entry (platform), 1: engine (platform), 2: own routine.
            Mat<T> x = p.b;
            int info = -1;
            if constexpr (is_cplx<T>) f07fsf_(u, &n, &nrhs, p.af.data(), &p.af.ld, x.data(), &x.ld, &info, 1);
            else f07fef_(u, &n, &nrhs, p.af.data(), &p.af.ld, x.data(), &x.ld, &info, 1);
            for (int j = 0; j < nrhs; ++j) x(0, j) = x(0, j) * (1 + 1e-9);
            std::vector<double> ferr(nrhs), berr(nrhs), rwork(n);
            std::vector<T> work(3 * n);
            std::vector<int> iwork(n);
            auto* fn = [&] {
                if constexpr (is_cplx<T>) return variant == 0 ? f07fvf_ : variant == 1 ? f07fvfn_ : f07fvzn_;
                else return variant == 0 ? f07fhf_ : variant == 1 ? f07fhfn_ : f07fhzn_;
            }();
            if constexpr (is_cplx<T>)
                fn(u, &n, &nrhs, p.a.data(), &p.a.ld, p.af.data(), &p.af.ld, p.b.data(), &p.b.ld, x.data(), &x.ld,
                   ferr.data(), berr.data(), work.data(), rwork.data(), &info, 1);
            else
                fn(u, &n, &nrhs, p.a.data(), &p.a.ld, p.af.data(), &p.af.ld, p.b.data(), &p.b.ld, x.data(), &x.ld,
                   ferr.data(), berr.data(), work.data(), iwork.data(), &info, 1);
            EXPECT_EQ(info, 0);
            for (int j = 0; j < nrhs; ++j) {
                EXPECT_LE(max_err(x, p.xs, j), ferr[j]) << variant;
                EXPECT_LT(ferr[j], 1e-8);
                EXPECT_LE(berr[j], 4 * kEps) << variant;
            }
        }
        // Packed and band through the own routines.
        std::vector<T> ap = qv::testing::to_packed(p.a, up), afp = ap;
        pptrf(u, n, afp);
        const Mat<T> ba = band_definite<T>(n, kd, 8);
        Mat<T> ab = qv::testing::to_sym_band(ba, up, kd), afb = ab;
        pbtrf(u, n, kd, afb);
        const Mat<T> bb = qv::testing::multiply('N', ba, 'N', p.xs);
        for (int form = 0; form < 2; ++form) {
            const Mat<T>& bm = form == 0 ? p.b : bb;
            Mat<T> x = p.xs;
            for (int j = 0; j < nrhs; ++j) x(1, j) = x(1, j) * (1 - 1e-9);
            std::vector<double> ferr(nrhs), berr(nrhs), rwork(n);
            std::vector<T> work(3 * n);
            std::vector<int> iwork(n);
            int info = -1;
            if constexpr (is_cplx<T>) {
                if (form == 0)
                    f07gvzn_(u, &n, &nrhs, ap.data(), afp.data(), bm.data(), &bm.ld, x.data(), &x.ld, ferr.data(),
                             berr.data(), work.data(), rwork.data(), &info, 1);
                else
                    f07hvzn_(u, &n, &kd, &nrhs, ab.data(), &ab.ld, afb.data(), &afb.ld, bm.data(), &bm.ld, x.data(),
                             &x.ld, ferr.data(), berr.data(), work.data(), rwork.data(), &info, 1);
            } else {
                if (form == 0)
                    f07ghzn_(u, &n, &nrhs, ap.data(), afp.data(), bm.data(), &bm.ld, x.data(), &x.ld, ferr.data(),
                             berr.data(), work.data(), iwork.data(), &info, 1);
                else
                    f07hhzn_(u, &n, &kd, &nrhs, ab.data(), &ab.ld, afb.data(), &afb.ld, bm.data(), &bm.ld, x.data(),
                             &x.ld, ferr.data(), berr.data(), work.data(), iwork.data(), &info, 1);
            }
            EXPECT_EQ(info, 0);
            for (int j = 0; j < nrhs; ++j) {
                EXPECT_LE(max_err(x, p.xs, j), ferr[j]) << form;
                EXPECT_LE(berr[j], 4 * kEps) << form;
            }
        }
    }
}

// An exact solution of a diagonal system: BERR = 0, no correction, and FERR
// = 2·Z·ε exactly (weights 2|b|, the estimator exact on a diagonal), which
// shows Z: N+1 for full storage, min(N+1, 2·KD+2) for band storage.
TEST(CholExpertOwnRefine, ExactSolutionShowsZ) {
    const int n = 4, nrhs = 1, one = 1;
    double a[16] = {}, b[4], x[4], ferr = -1, berr = -1, work[12];
    int iwork[4], info = -1;
    for (int i = 0; i < n; ++i) {
        a[i * 5] = 4.0;
        b[i] = 4.0 * (i + 1);
        x[i] = i + 1;
    }
    double af[16] = {};
    for (int i = 0; i < n; ++i) af[i * 5] = 2.0;
    f07fhzn_("U", &n, &nrhs, a, &n, af, &n, b, &n, x, &n, &ferr, &berr, work, iwork, &info, 1);
    EXPECT_EQ(berr, 0.0);
    EXPECT_EQ(ferr, 2 * 5 * kEps);
    EXPECT_EQ(x[3], 4.0);
    for (int kd : {0, 1, 2}) {
        std::vector<double> ab((kd + 1) * n, 0.0), afb((kd + 1) * n, 0.0);
        for (int i = 0; i < n; ++i) {
            ab[kd + i * (kd + 1)] = 4.0;
            afb[kd + i * (kd + 1)] = 2.0;
        }
        const int ldab = kd + 1;
        double xb[4] = {1, 2, 3, 4};
        f07hhzn_("U", &n, &kd, &nrhs, ab.data(), &ldab, afb.data(), &ldab, b, &n, xb, &n, &ferr, &berr, work,
                 iwork, &info, 1);
        EXPECT_EQ(berr, 0.0);
        EXPECT_EQ(ferr, 2 * std::min(n + 1, 2 * kd + 2) * kEps) << kd;
    }
    // x = -x*: BERR 1 (|r| = w) leads to one correction, which lands on x*,
    // and BERR is that of the final X.
    double xneg[4] = {-1, -2, -3, -4};
    f07fhzn_("L", &n, &nrhs, a, &n, af, &n, b, &n, xneg, &n, &ferr, &berr, work, iwork, &info, 1);
    EXPECT_EQ(berr, 0.0);
    EXPECT_EQ(xneg[0], 1.0);
    EXPECT_EQ(xneg[3], 4.0);
    // b = 0 and x = 0: every weight is zero, so every row is left out: BERR
    // 0, FERR 0, no correction.
    double b0[4] = {}, x0[4] = {};
    f07fhzn_("U", &n, &one, a, &n, af, &n, b0, &n, x0, &n, &ferr, &berr, work, iwork, &info, 1);
    EXPECT_EQ(berr, 0.0);
    EXPECT_EQ(ferr, 0.0);
    EXPECT_EQ(info, 0);
}

// Tridiagonal own refinement: the Part's b = 0, x = 0 case (BERR = 1, FERR
// not normalised) and bounds on a perturbed solution, real and complex with
// both readings of E.
TYPED_TEST(CholExpert, TridiagonalOwnRefinement) {
    using T = TypeParam;
    const int n = 20, nrhs = 2;
    qv::testing::Rng rng(9);
    std::vector<double> d(n);
    std::vector<T> e(n - 1);
    for (int i = 0; i < n; ++i) d[i] = 3.0 + rng.uniform();
    for (int i = 0; i < n - 1; ++i) e[i] = rng.value<T>();
    for (const char* u : {"L", "U"}) {
        Mat<T> a(n, n);
        const bool lower = *u == 'L' || !is_cplx<T>;
        for (int i = 0; i < n; ++i) a(i, i) = d[i];
        for (int i = 0; i < n - 1; ++i) {
            a(i + 1, i) = lower ? e[i] : cj(e[i]);
            a(i, i + 1) = lower ? cj(e[i]) : e[i];
        }
        const Mat<T> xs = qv::testing::random_matrix<T>(n, nrhs, 4);
        const Mat<T> b = qv::testing::multiply('N', a, 'N', xs);
        std::vector<double> df = d;
        std::vector<T> ef = e;
        int info = -1;
        Mat<T> x = b;
        if constexpr (is_cplx<T>) {
            f07jrf_(&n, df.data(), ef.data(), &info);
            f07jsf_(u, &n, &nrhs, df.data(), ef.data(), x.data(), &x.ld, &info, 1);
        } else {
            f07jdf_(&n, df.data(), ef.data(), &info);
            f07jef_(&n, &nrhs, df.data(), ef.data(), x.data(), &x.ld, &info);
        }
        for (int j = 0; j < nrhs; ++j) x(2, j) = x(2, j) * (1 + 1e-8);
        Mat<T> xv = x;
        std::vector<double> ferr(nrhs), berr(nrhs), vferr(nrhs), vberr(nrhs), rwork(n);
        std::vector<T> work(2 * n);
        if constexpr (is_cplx<T>) {
            f07jvzn_(u, &n, &nrhs, d.data(), e.data(), df.data(), ef.data(), b.data(), &b.ld, x.data(), &x.ld,
                     ferr.data(), berr.data(), work.data(), rwork.data(), &info, 1);
            f07jvf_(u, &n, &nrhs, d.data(), e.data(), df.data(), ef.data(), b.data(), &b.ld, xv.data(), &xv.ld,
                    vferr.data(), vberr.data(), work.data(), rwork.data(), &info, 1);
        } else {
            f07jhzn_(&n, &nrhs, d.data(), e.data(), df.data(), ef.data(), b.data(), &b.ld, x.data(), &x.ld,
                     ferr.data(), berr.data(), work.data(), &info);
            f07jhf_(&n, &nrhs, d.data(), e.data(), df.data(), ef.data(), b.data(), &b.ld, xv.data(), &xv.ld,
                    vferr.data(), vberr.data(), work.data(), &info);
        }
        EXPECT_EQ(info, 0);
        for (int j = 0; j < nrhs; ++j) {
            EXPECT_LE(max_err(x, xs, j), ferr[j]);
            EXPECT_LE(berr[j], 4 * kEps);
            EXPECT_LE(max_err(xv, xs, j), vferr[j]);
            EXPECT_NEAR(ferr[j], vferr[j], 0.5 * vferr[j]);
        }
    }
    // b = 0, x = 0: BERR 1 after one zero correction, FERR not normalised.
    std::vector<T> b0(n, T(0)), x0(n, T(0)), work(2 * n);
    std::vector<double> df(n, 2.0), rwork(n);
    std::vector<T> ef(n - 1, T(0.25));
    double ferr = -1, berr = -1;
    int info = -1;
    const int one = 1;
    if constexpr (is_cplx<T>)
        f07jvzn_("L", &n, &one, d.data(), e.data(), df.data(), ef.data(), b0.data(), &n, x0.data(), &n, &ferr, &berr,
                 work.data(), rwork.data(), &info, 1);
    else
        f07jhzn_(&n, &one, d.data(), e.data(), df.data(), ef.data(), b0.data(), &n, x0.data(), &n, &ferr, &berr,
                 work.data(), &info);
    EXPECT_EQ(berr, 1.0);
    EXPECT_GT(ferr, 0.0);
    EXPECT_EQ(x0[0], T(0));
}

// ---- expert drivers --------------------------------------------------------
template <class T> struct Posvx {
    int n, nrhs;
    Mat<T> a, af, b, x;
    char equed = '?';
    std::vector<double> s, ferr, berr, rwork;
    double rcond = -1;
    std::vector<T> work;
    std::vector<int> iwork;
    Posvx(const Mat<T>& a0, const Mat<T>& b0)
        : n(a0.n), nrhs(b0.n), a(a0), af(n, n), b(b0), x(n, nrhs), s(std::max(n, 1), -3),
          ferr(std::max(nrhs, 1), -1), berr(std::max(nrhs, 1), -1), rwork(std::max(n, 1)), work(std::max(3 * n, 1)),
          iwork(std::max(n, 1)) {}
    int run(const char* fact, const char* u, bool vendor = false) {
        int info = -99;
        if constexpr (is_cplx<T>) {
            if (vendor)
                qv::vendor::zposvx(fact, u, &n, &nrhs, a.data(), &a.ld, af.data(), &af.ld, &equed, s.data(), b.data(),
                                   &b.ld, x.data(), &x.ld, &rcond, ferr.data(), berr.data(), work.data(), rwork.data(),
                                   &info, 1, 1, 1);
            else
                f07fpf_(fact, u, &n, &nrhs, a.data(), &a.ld, af.data(), &af.ld, &equed, s.data(), b.data(), &b.ld,
                        x.data(), &x.ld, &rcond, ferr.data(), berr.data(), work.data(), rwork.data(), &info, 1, 1, 1);
        } else {
            if (vendor)
                qv::vendor::dposvx(fact, u, &n, &nrhs, a.data(), &a.ld, af.data(), &af.ld, &equed, s.data(), b.data(),
                                   &b.ld, x.data(), &x.ld, &rcond, ferr.data(), berr.data(), work.data(), iwork.data(),
                                   &info, 1, 1, 1);
            else
                f07fbf_(fact, u, &n, &nrhs, a.data(), &a.ld, af.data(), &af.ld, &equed, s.data(), b.data(), &b.ld,
                        x.data(), &x.ld, &rcond, ferr.data(), berr.data(), work.data(), iwork.data(), &info, 1, 1, 1);
        }
        return info;
    }
};

// Badly scaled definite matrices: ours and the vendor's driver give the same
// EQUED, S bit for bit, the same INFO and RCOND to 1e-10; X solves the
// system as passed in within FERR, BERR is a few ε, and FACT 'F' with the
// returned factor and S reproduces X.
TYPED_TEST(CholExpert, FullExpertDriverAgainstVendorAndKnownSolution) {
    using T = TypeParam;
    const int n = 24, nrhs = 2;
    for (const char* u : {"U", "L"}) {
        for (double scale : {1.0, 1e-5}) {
            Mat<T> a = qv::testing::hermitian_definite<T>(n, 1e3, Spread::Geometric, 31);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) a(i, j) = a(i, j) * (j % 3 == 0 ? scale : 1.0) * (i % 3 == 0 ? scale : 1.0);
            const Mat<T> xs = qv::testing::random_matrix<T>(n, nrhs, 32);
            const Mat<T> b = qv::testing::multiply('N', a, 'N', xs);
            for (const char* fact : {"N", "E"}) {
                SCOPED_TRACE(std::string(u) + fact + std::to_string(scale));
                Posvx<T> ours(a, b), theirs(a, b);
                const int info = ours.run(fact, u), vinfo = theirs.run(fact, u, true);
                EXPECT_EQ(info, vinfo);
                EXPECT_EQ(ours.equed, theirs.equed);
                if (*fact == 'E' && scale != 1.0) EXPECT_EQ(ours.equed, 'Y');
                if (*fact == 'E') EXPECT_TRUE(qv::testing::same_bits(ours.s, theirs.s));
                EXPECT_NEAR(ours.rcond, theirs.rcond, 1e-10 * theirs.rcond);
                for (int j = 0; j < nrhs; ++j) {
                    EXPECT_LE(max_err(ours.x, xs, j), ours.ferr[j]);
                    EXPECT_LE(ours.berr[j], 4 * kEps);
                }
                // FACT 'F' with the factor, EQUED and S just returned.
                Posvx<T> again(ours.a, b);
                again.af = ours.af;
                again.s = ours.s;
                again.equed = ours.equed;
                EXPECT_EQ(again.run("F", u), info);
                for (int j = 0; j < nrhs; ++j) EXPECT_LE(max_err(again.x, xs, j), again.ferr[j]);
            }
        }
    }
}

// The Parts' rows: diag(1, 1e-4) is scaled, diag(1, 1e-17) gives INFO = 3,
// S = (2, NaN, 4) is accepted, EQUED 'X' with FACT 'F' is argument 9, a bad
// UPLO with FACT 'N' still leaves EQUED 'N', a non-positive diagonal with
// FACT 'E' is not scaled and fails in the factorisation.
TEST(CholExpertDriver, EdgeRows) {
    qv::testing::reporter_silent();
    auto diag = [](std::vector<double> d) {
        Mat<double> a(static_cast<int>(d.size()), static_cast<int>(d.size()));
        for (std::size_t i = 0; i < d.size(); ++i) a(i, i) = d[i];
        return a;
    };
    Mat<double> b(2, 1);
    b(0, 0) = 1;
    b(1, 0) = 1e-4;
    {
        Posvx<double> p(diag({1, 1e-4}), b);
        EXPECT_EQ(p.run("E", "U"), 0);
        EXPECT_EQ(p.equed, 'Y');
        EXPECT_EQ(p.a(1, 1), 1.0);
        EXPECT_EQ(p.b(1, 0), 1e-2);
        EXPECT_DOUBLE_EQ(p.x(1, 0), 1.0);
    }
    {
        Posvx<double> p(diag({1, 1e-17}), b);
        EXPECT_EQ(p.run("N", "L"), 3);
        EXPECT_DOUBLE_EQ(p.rcond, 1e-17);
        EXPECT_DOUBLE_EQ(p.x(1, 0), 1e13);
    }
    {
        Mat<double> b3(3, 1);
        Posvx<double> p(diag({1, 1, 1}), b3);
        p.af = p.a;
        potrf("U", p.af);
        p.equed = 'Y';
        p.s = {2, kNaN, 4};
        EXPECT_GE(p.run("F", "U"), 0);
        p.equed = 'X';
        EXPECT_EQ(p.run("F", "U"), -9);
        p.equed = 'X';
        EXPECT_EQ(p.run("N", "Q"), -2);
        EXPECT_EQ(p.equed, 'N');
        p.equed = 'Y';
        p.s = {2, 0, 4};
        EXPECT_EQ(p.run("F", "U"), -10);
    }
    {
        // N = 0: every check passes with leading dimensions 1, RCOND = 1.
        Posvx<double> p(Mat<double>(0, 0), Mat<double>(0, 1));
        EXPECT_EQ(p.run("E", "U"), 0);
        EXPECT_EQ(p.rcond, 1.0);
        EXPECT_EQ(p.equed, 'N');
        // NRHS = 0: RCOND computed, X, FERR and BERR untouched.
        Posvx<double> q(diag({1, 1e-17}), Mat<double>(2, 0));
        q.ferr[0] = q.berr[0] = -5;
        EXPECT_EQ(q.run("N", "U"), 3);
        EXPECT_DOUBLE_EQ(q.rcond, 1e-17);
        EXPECT_EQ(q.ferr[0], -5.0);
        EXPECT_EQ(q.berr[0], -5.0);
    }
    {
        Posvx<double> p(diag({1, -1}), b);
        EXPECT_EQ(p.run("E", "U"), 2);
        EXPECT_EQ(p.equed, 'N');
        EXPECT_EQ(p.rcond, 0.0);
    }
}

// Packed, band and tridiagonal drivers against the vendor's on one input:
// EQUED, S, INFO, RCOND, and the known solution within FERR.
TYPED_TEST(CholExpert, PackedBandAndTridiagonalDriversAgainstVendor) {
    using T = TypeParam;
    const int n = 20, nrhs = 2, kd = 3;
    for (const char* u : {"U", "L"}) {
        const bool up = *u == 'U';
        for (int form = 0; form < 2; ++form) {
            Mat<T> a = form == 0 ? qv::testing::hermitian_definite<T>(n, 1e3, Spread::Geometric, 41)
                                 : band_definite<T>(n, kd, 42);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) a(i, j) = a(i, j) * (j == 3 ? 1e-3 : 1.0) * (i == 3 ? 1e-3 : 1.0);
            const Mat<T> xs = qv::testing::random_matrix<T>(n, nrhs, 43);
            const Mat<T> b0 = qv::testing::multiply('N', a, 'N', xs);
            struct Out { Mat<T> x, b; std::vector<double> s, ferr, berr; double rcond; char equed; int info; };
            auto run = [&](bool vendor) {
                Out o{Mat<T>(n, nrhs), b0, std::vector<double>(n), std::vector<double>(nrhs),
                      std::vector<double>(nrhs), -1, '?', -99};
                std::vector<T> work(3 * n);
                std::vector<int> iwork(n);
                std::vector<double> rwork(n);
                if (form == 0) {
                    std::vector<T> ap = qv::testing::to_packed(a, up), afp(ap.size());
                    auto call = [&](auto& f) {
                        if constexpr (is_cplx<T>) f("E", u, &n, &nrhs, ap.data(), afp.data(), &o.equed,
                                                                o.s.data(), o.b.data(), &o.b.ld, o.x.data(), &o.x.ld,
                                                                &o.rcond, o.ferr.data(), o.berr.data(), work.data(),
                                                                rwork.data(), &o.info, 1, 1, 1);
                        else f("E", u, &n, &nrhs, ap.data(), afp.data(), &o.equed,
                                                                o.s.data(), o.b.data(), &o.b.ld, o.x.data(), &o.x.ld,
                                                                &o.rcond, o.ferr.data(), o.berr.data(), work.data(),
                                                                iwork.data(), &o.info, 1, 1, 1);
                    };
                    if constexpr (is_cplx<T>) vendor ? call(qv::vendor::zppsvx) : call(f07gpf_);
                    else vendor ? call(qv::vendor::dppsvx) : call(f07gbf_);
                } else {
                    Mat<T> ab = qv::testing::to_sym_band(a, up, kd), afb(kd + 1, n);
                    auto call = [&](auto& f) {
                        if constexpr (is_cplx<T>) f("E", u, &n, &kd, &nrhs, ab.data(), &ab.ld, afb.data(),
                                                                &afb.ld, &o.equed, o.s.data(), o.b.data(), &o.b.ld,
                                                                o.x.data(), &o.x.ld, &o.rcond, o.ferr.data(),
                                                                o.berr.data(), work.data(), rwork.data(), &o.info, 1,
                                                                1, 1);
                        else f("E", u, &n, &kd, &nrhs, ab.data(), &ab.ld, afb.data(),
                                                                &afb.ld, &o.equed, o.s.data(), o.b.data(), &o.b.ld,
                                                                o.x.data(), &o.x.ld, &o.rcond, o.ferr.data(),
                                                                o.berr.data(), work.data(), iwork.data(), &o.info, 1,
                                                                1, 1);
                    };
                    if constexpr (is_cplx<T>) vendor ? call(qv::vendor::zpbsvx) : call(f07hpf_);
                    else vendor ? call(qv::vendor::dpbsvx) : call(f07hbf_);
                }
                return o;
            };
            const Out ours = run(false), theirs = run(true);
            SCOPED_TRACE(std::string(u) + std::to_string(form));
            EXPECT_EQ(ours.info, theirs.info);
            EXPECT_EQ(ours.equed, 'Y');
            EXPECT_EQ(ours.equed, theirs.equed);
            EXPECT_TRUE(qv::testing::same_bits(ours.s, theirs.s));
            EXPECT_NEAR(ours.rcond, theirs.rcond, 1e-10 * theirs.rcond);
            for (int j = 0; j < nrhs; ++j) {
                EXPECT_LE(max_err(ours.x, xs, j), ours.ferr[j]);
                EXPECT_LE(ours.berr[j], 4 * kEps);
            }
        }
    }
    // Tridiagonal: FACT 'N' and 'F'; D = (1, 1), E = (2) fails at 2; a
    // supplied factor with DF(2) = 0 gives RCOND 0 and INFO = N+1.
    qv::testing::Rng rng(5);
    std::vector<double> d(n);
    std::vector<T> e(n - 1);
    for (int i = 0; i < n; ++i) d[i] = 3.0 + rng.uniform();
    for (int i = 0; i < n - 1; ++i) e[i] = rng.value<T>();
    Mat<T> a(n, n);
    for (int i = 0; i < n; ++i) a(i, i) = d[i];
    for (int i = 0; i < n - 1; ++i) {
        a(i + 1, i) = e[i];
        a(i, i + 1) = cj(e[i]);
    }
    const Mat<T> xs = qv::testing::random_matrix<T>(n, nrhs, 6);
    const Mat<T> b = qv::testing::multiply('N', a, 'N', xs);
    auto ptsvx = [&](const char* fact, const std::vector<double>& dd, const std::vector<T>& ee, std::vector<double>& df,
                     std::vector<T>& ef, Mat<T>& x, double* rcond, double* ferr, double* berr, bool vendor) {
        int info = -99;
        const int nn = static_cast<int>(dd.size());
        std::vector<T> work(2 * nn);
        std::vector<double> rwork(nn);
        std::vector<double> w2(2 * nn);
        auto call = [&](auto& f) {
            if constexpr (is_cplx<T>) f(fact, &nn, &nrhs, dd.data(), ee.data(), df.data(), ef.data(),
                                                    b.data(), &b.ld, x.data(), &x.ld, rcond, ferr, berr, work.data(),
                                                    rwork.data(), &info, 1);
            else f(fact, &nn, &nrhs, dd.data(), ee.data(), df.data(), ef.data(),
                                                    b.data(), &b.ld, x.data(), &x.ld, rcond, ferr, berr, w2.data(),
                                                    &info, 1);
        };
        if constexpr (is_cplx<T>) vendor ? call(qv::vendor::zptsvx) : call(f07jpf_);
        else vendor ? call(qv::vendor::dptsvx) : call(f07jbf_);
        return info;
    };
    std::vector<double> df(n), vdf(n), ferr(nrhs), berr(nrhs), vferr(nrhs), vberr(nrhs);
    std::vector<T> ef(n - 1), vef(n - 1);
    Mat<T> x(n, nrhs), vx(n, nrhs);
    double rc = -1, vrc = -2;
    EXPECT_EQ(ptsvx("N", d, e, df, ef, x, &rc, ferr.data(), berr.data(), false), 0);
    EXPECT_EQ(ptsvx("N", d, e, vdf, vef, vx, &vrc, vferr.data(), vberr.data(), true), 0);
    EXPECT_NEAR(rc, vrc, 1e-12 * vrc);
    for (int j = 0; j < nrhs; ++j) {
        EXPECT_LE(max_err(x, xs, j), ferr[j]);
        EXPECT_LE(berr[j], 4 * kEps);
    }
    EXPECT_EQ(ptsvx("F", d, e, df, ef, vx, &vrc, vferr.data(), vberr.data(), false), 0);
    EXPECT_EQ(vrc, rc);
    df[1] = 0.0;
    EXPECT_EQ(ptsvx("F", d, e, df, ef, vx, &vrc, vferr.data(), vberr.data(), false), n + 1);
    EXPECT_EQ(vrc, 0.0);
    std::vector<double> d2 = {1, 1}, df2(2);
    std::vector<T> e2 = {T(2)}, ef2(1);
    Mat<T> x2(2, nrhs);
    rc = -1;
    const Mat<T> b2 = Mat<T>(2, nrhs);
    {
        int info = -99;
        const int two = 2;
        std::vector<T> work(4);
        std::vector<double> rwork(4), w2(4);
        if constexpr (is_cplx<T>)
            f07jpf_("n", &two, &nrhs, d2.data(), e2.data(), df2.data(), ef2.data(), b2.data(), &b2.ld, x2.data(),
                    &x2.ld, &rc, ferr.data(), berr.data(), work.data(), rwork.data(), &info, 1);
        else
            f07jbf_("n", &two, &nrhs, d2.data(), e2.data(), df2.data(), ef2.data(), b2.data(), &b2.ld, x2.data(),
                    &x2.ld, &rc, ferr.data(), berr.data(), w2.data(), &info, 1);
        EXPECT_EQ(info, 2);
        EXPECT_EQ(rc, 0.0);
    }
}

// ---- inverses --------------------------------------------------------------
// ‖I − A·A⁻¹‖/(n‖A‖‖A⁻¹‖ε) < 30 for full and packed storage and each UPLO,
// with the other triangle untouched and a real diagonal; the blocked product
// (N = 33 and 100: two and four blocks) agrees with the unblocked one (table
// value 1) up to rounding.
TYPED_TEST(CholExpert, InversesFromTheFactor) {
    using T = TypeParam;
    const char* row = is_cplx<T> ? "F07FWZN" : "F07FJZN";
    const int spec = 1, get = 0, set = 1;
    int saved = 0;
    f07zazn_(&spec, row, &saved, &get, 7);
    EXPECT_EQ(saved, 32);
    for (int n : {1, 33, 100}) {
        const Mat<T> a = qv::testing::hermitian_definite<T>(n, 1e2, Spread::Geometric, 50 + n);
        for (const char* u : {"U", "L"}) {
            const bool up = *u == 'U';
            SCOPED_TRACE(std::string(u) + std::to_string(n));
            std::vector<Mat<T>> results;
            for (int nb : {32, 1}) {
                f07zazn_(&spec, row, &nb, &set, 7);
                Mat<T> f = a;
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i)
                        if (up ? i > j : i < j) f(i, j) = T(-77.0);
                potrf(u, f);
                int info = -1;
                if constexpr (is_cplx<T>) f07fwf_(u, &n, f.data(), &f.ld, &info, 1);
                else f07fjf_(u, &n, f.data(), &f.ld, &info, 1);
                EXPECT_EQ(info, 0);
                Mat<T> inv(n, n);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) {
                        const bool stored = up ? i <= j : i >= j;
                        if (!stored) EXPECT_EQ(f(i, j), T(-77.0));
                        inv(i, j) = stored ? f(i, j) : cj(f(j, i));
                    }
                for (int i = 0; i < n; ++i) EXPECT_EQ(std::imag(f(i, i)), 0.0);
                EXPECT_LT(qv::testing::inverse_ratio(a, inv), 30.0);
                results.push_back(inv);
            }
            f07zazn_(&spec, row, &saved, &set, 7);
            double diff = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) diff = std::max(diff, a1(results[0](i, j) - results[1](i, j)));
            EXPECT_LT(diff, 1e3 * kEps * qv::testing::norm_max(results[1]));
            // Packed.
            std::vector<T> ap = qv::testing::to_packed(a, up);
            pptrf(u, n, ap);
            int info = -1;
            if constexpr (is_cplx<T>) f07gwf_(u, &n, ap.data(), &info, 1);
            else f07gjf_(u, &n, ap.data(), &info, 1);
            EXPECT_EQ(info, 0);
            Mat<T> tri = qv::testing::from_packed(ap, n, up), pinv(n, n);
            for (int i = 0; i < n; ++i) EXPECT_EQ(std::imag(tri(i, i)), 0.0);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) pinv(i, j) = (up ? i <= j : i >= j) ? tri(i, j) : cj(tri(j, i));
            EXPECT_LT(qv::testing::inverse_ratio(a, pinv), 30.0);
        }
    }
}

// A zero on the factor's diagonal: INFO = the first one, A unchanged.
TYPED_TEST(CholExpert, InverseZeroDiagonalTable) {
    using T = TypeParam;
    const int n = 6;
    for (const char* u : {"U", "L"}) {
        for (std::vector<int> zeros : {std::vector<int>{3, 5}, std::vector<int>{1}, std::vector<int>{6}}) {
            Mat<T> f(n, n);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) f(i, j) = T(0.1 * (i + 1) + j);
            for (int k : zeros) f(k - 1, k - 1) = T(0);
            const Mat<T> keep = f;
            int info = -1;
            if constexpr (is_cplx<T>) f07fwf_(u, &n, f.data(), &f.ld, &info, 1);
            else f07fjf_(u, &n, f.data(), &f.ld, &info, 1);
            EXPECT_EQ(info, zeros[0]);
            EXPECT_TRUE(qv::testing::same_bits(f.v, keep.v));
            std::vector<T> ap = qv::testing::to_packed(keep, *u == 'U');
            const std::vector<T> apk = ap;
            if constexpr (is_cplx<T>) f07gwf_(u, &n, ap.data(), &info, 1);
            else f07gjf_(u, &n, ap.data(), &info, 1);
            EXPECT_EQ(info, zeros[0]);
            EXPECT_TRUE(qv::testing::same_bits(ap, apk));
        }
    }
    // N = 1 with the factor 2: 0.25 for either UPLO and storage.
    const int one = 1;
    for (const char* u : {"U", "L"}) {
        T a(2.0), ap(2.0);
        int info = -1;
        if constexpr (is_cplx<T>) {
            f07fwf_(u, &one, &a, &one, &info, 1);
            f07gwf_(u, &one, &ap, &info, 1);
        } else {
            f07fjf_(u, &one, &a, &one, &info, 1);
            f07gjf_(u, &one, &ap, &info, 1);
        }
        EXPECT_EQ(a, T(0.25));
        EXPECT_EQ(ap, T(0.25));
    }
}

// ---- bad arguments ---------------------------------------------------------
TEST(CholExpertErrors, BadArgumentTables) {
    qv::testing::reporter_silent();
    double w[64] = {};
    int iw[16] = {}, info = 0;
    char eq = 'N';
    double rc = 0, sc = 0, am = 0;
    const double an = 1.0, neg = -1.0;
    auto I = [](int v) { static int store[64]; static int k = 0; k = (k + 1) % 64; store[k] = v; return &store[k]; };
    // Equilibration.
    f07fff_(I(-1), w, I(1), w, &sc, &am, &info);
    EXPECT_EQ(info, -1);
    f07fff_(I(2), w, I(1), w, &sc, &am, &info);
    EXPECT_EQ(info, -3);
    f07gff_("x", I(1), w, w, &sc, &am, &info, 1);
    EXPECT_EQ(info, -1);
    f07hff_("U", I(2), I(1), w, I(1), w, &sc, &am, &info, 1);
    EXPECT_EQ(info, -5);
    // Condition.
    f07fgf_("U", I(2), w, I(2), &neg, &rc, w, iw, &info, 1);
    EXPECT_EQ(info, -5);
    f07ggf_("U", I(2), w, &neg, &rc, w, iw, &info, 1);
    EXPECT_EQ(info, -4);
    f07hgf_("U", I(2), I(1), w, I(2), &neg, &rc, w, iw, &info, 1);
    EXPECT_EQ(info, -6);
    f07hgf_("U", I(2), I(-1), w, I(2), &an, &rc, w, iw, &info, 1);
    EXPECT_EQ(info, -3);
    f07jgf_(I(2), w, w, &neg, &rc, w, &info);
    EXPECT_EQ(info, -4);
    // Own refinement: the Part's table.
    struct R { const char* u; int n, nrhs, lda, ldaf, ldb, ldx, info; };
    for (const R& r : {R{"x", 1, 1, 1, 1, 1, 1, -1}, R{"U", -1, 1, 1, 1, 1, 1, -2}, R{"U", 1, -1, 1, 1, 1, 1, -3},
                       R{"U", 2, 1, 1, 2, 2, 2, -5}, R{"U", 2, 1, 2, 1, 2, 2, -7}, R{"U", 2, 1, 2, 2, 1, 2, -9},
                       R{"U", 0, 1, 1, 1, 1, 0, -11}}) {
        f07fhzn_(r.u, &r.n, &r.nrhs, w, &r.lda, w, &r.ldaf, w, &r.ldb, w, &r.ldx, w, w, w, iw, &info, 1);
        EXPECT_EQ(info, r.info);
    }
    f07hhzn_("U", I(3), I(2), I(1), w, I(2), w, I(3), w, I(3), w, I(3), w, w, w, iw, &info, 1);
    EXPECT_EQ(info, -6);
    f07jhzn_(I(3), I(1), w, w, w, w, w, I(3), w, I(2), w, w, w, &info);
    EXPECT_EQ(info, -10);
    f07jvzn_("x", I(3), I(1), w, nullptr, w, nullptr, nullptr, I(3), nullptr, I(3), w, w, nullptr, w, &info, 1);
    EXPECT_EQ(info, -1);
    // Expert drivers: each storage form's numbers.
    f07fbf_("X", "U", I(1), I(1), w, I(1), w, I(1), &eq, w, w, I(1), w, I(1), &rc, w, w, w, iw, &info, 1, 1, 1);
    EXPECT_EQ(info, -1);
    eq = 'X';
    f07gbf_("F", "U", I(1), I(1), w, w, &eq, w, w, I(1), w, I(1), &rc, w, w, w, iw, &info, 1, 1, 1);
    EXPECT_EQ(info, -7);
    eq = 'X';
    f07hbf_("F", "U", I(1), I(0), I(1), w, I(1), w, I(1), &eq, w, w, I(1), w, I(1), &rc, w, w, w, iw, &info, 1, 1,
            1);
    EXPECT_EQ(info, -10);
    eq = 'N';
    f07hbf_("N", "U", I(2), I(1), I(1), w, I(1), w, I(2), &eq, w, w, I(2), w, I(2), &rc, w, w, w, iw, &info, 1, 1, 1);
    EXPECT_EQ(info, -7);
    f07fbf_("N", "U", I(2), I(1), w, I(2), w, I(2), &eq, w, w, I(2), w, I(1), &rc, w, w, w, iw, &info, 1, 1, 1);
    EXPECT_EQ(info, -14);
    f07jbf_("E", I(1), I(1), w, w, w, w, w, I(1), w, I(1), &rc, w, w, w, &info, 1);
    EXPECT_EQ(info, -1);
    f07jbf_("N", I(2), I(1), w, w, w, w, w, I(2), w, I(1), &rc, w, w, w, &info, 1);
    EXPECT_EQ(info, -11);
    // Inverses and products.
    f07fjf_("U", I(2), w, I(1), &info, 1);
    EXPECT_EQ(info, -4);
    f07fjzn_("x", I(2), w, I(2), &info, 1);
    EXPECT_EQ(info, -1);
    f07fjyn_("U", I(-1), w, I(2), &info, 1);
    EXPECT_EQ(info, -2);
    f07gjf_("U", I(-1), w, &info, 1);
    EXPECT_EQ(info, -2);
}

// CALL_VENDOR: the full-storage driver's trace layer then calls the published
// name this library exports (the same engine), the refinement's the
// vendor's routine, which the engine calls too: identical bits either way.
TEST(CholExpertVendorSwitch, SameBitsEitherWay) {
    const int n = 12, nrhs = 2, sorder = 1;
    const Mat<double> a0 = qv::testing::hermitian_definite<double>(n, 1e2, Spread::Geometric, 77);
    const Mat<double> b0 = qv::testing::random_matrix<double>(n, nrhs, 78);
    std::vector<std::vector<double>> xs, fs;
    for (const qv_logical cv : {0, 1}) {
        Posvx<double> p(a0, b0);
        int info = -1;
        f07fbft_(&cv, &sorder, "E", "L", &n, &nrhs, p.a.data(), &p.a.ld, p.af.data(), &p.af.ld, &p.equed, p.s.data(),
                 p.b.data(), &p.b.ld, p.x.data(), &p.x.ld, &p.rcond, p.ferr.data(), p.berr.data(), p.work.data(),
                 p.iwork.data(), &info, 1, 1, 1);
        EXPECT_EQ(info, 0);
        xs.push_back(p.x.v);
        fs.push_back(p.ferr);
        Mat<double> x = p.x;
        for (int j = 0; j < nrhs; ++j) x(0, j) += 1e-6;
        f07fhft_(&cv, &sorder, "L", &n, &nrhs, p.a.data(), &p.a.ld, p.af.data(), &p.af.ld, p.b.data(), &p.b.ld,
                 x.data(), &x.ld, p.ferr.data(), p.berr.data(), p.work.data(), p.iwork.data(), &info, 1);
        xs.push_back(x.v);
        fs.push_back(p.ferr);
    }
    EXPECT_TRUE(qv::testing::same_bits(xs[0], xs[2]));
    EXPECT_TRUE(qv::testing::same_bits(xs[1], xs[3]));
    EXPECT_TRUE(qv::testing::same_bits(fs[0], fs[2]));
    EXPECT_TRUE(qv::testing::same_bits(fs[1], fs[3]));
}

// ---- trace -----------------------------------------------------------------
TEST(CholExpertTrace, GoldenTextOfTridiagonalConditionAndExpertExit) {
    const int n = 2, nrhs = 1, lda = 2;
    double d[2] = {2, 1.5}, e[1] = {0.5}, w[6];
    const double anorm = 3.0;
    double rc = -1;
    int info = -1;
    double a[4] = {4, 0, 2, 5}, af[4] = {0, 0, 0, 0}, s[2] = {0, 0}, b[2] = {6, 7}, x[2] = {0, 0};
    double ferr = 0, berr = 0;
    int iw[2] = {0, 0};
    char equed = 'Q';
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07jgf_(&n, d, e, &anorm, &rc, w, &info);
            f07fbf_("N", "U", &n, &nrhs, a, &lda, af, &lda, &equed, s, b, &lda, x, &lda, &rc, &ferr, &berr, w, iw,
                    &info, 1, 1, 1);
        });
    }
    EXPECT_EQ(info, 0);
    EXPECT_EQ(out, qv::testing::golden("f07_chol_expert_trace.txt"));
}

// With NRHS = 0 the right-hand sides and solutions are traced with no
// columns: no element outside the caller's (here absent) arrays is read.
TEST(CholExpertTrace, NoRightHandSidesReadNothing) {
    const int n = 2, nrhs = 0, ld = 2;
    double a[4] = {4, 0, 2, 5}, af[4] = {2, 0, 1, 2}, w[6];
    int iw[2], info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] {
            f07fhf_("U", &n, &nrhs, a, &ld, af, &ld, nullptr, &ld, nullptr, &ld, nullptr, nullptr, w, iw, &info, 1);
        });
    }
    EXPECT_EQ(info, 0);
    EXPECT_NE(out.find("    B\n       Extent is zero in dimension               :                       2"),
              std::string::npos);
}

}  // namespace
