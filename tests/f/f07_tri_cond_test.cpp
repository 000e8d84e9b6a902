// Triangular condition estimates against the vendor's (the same algorithm),
// and the error bounds: the vendor engines, the library's own routines beside
// them, and what the bounds promise on systems with exactly known solutions.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex/f07_tri.h"
#include "qv/vendor_tri.hpp"

namespace {

using qv::testing::Mat;
using cplx = std::complex<double>;

enum class Form { Full, Packed, Band };
constexpr int kKd = 3;

// Runs the condition estimate of one storage form through the library's
// entry (vendor = false) or the vendor's routine (vendor = true).
template <class T>
double rcond_of(Form f, bool vendor, const char* norm, char uplo, char diag, const Mat<T>& a, int* info_out = nullptr) {
    constexpr bool cplx_t = qv::testing::is_complex<T>;
    const int n = a.n;
    const bool upper = uplo == 'U';
    const char u[2] = {uplo, 0}, d[2] = {diag, 0};
    std::vector<T> work(3 * n + 1);
    std::vector<int> iwork(n + 1);
    std::vector<double> rwork(n + 1);
    double rcond = -1;
    int info = -9;
    const auto ap = qv::testing::to_packed(a, upper);
    const auto ab = qv::testing::to_sym_band(a, upper, kKd);
    if constexpr (!cplx_t) {
        if (f == Form::Full)
            vendor ? qv::vendor::dtrcon(norm, u, d, &n, a.data(), &a.ld, &rcond, work.data(), iwork.data(), &info, 1, 1, 1)
                   : f07tgf_(norm, u, d, &n, a.data(), &a.ld, &rcond, work.data(), iwork.data(), &info, 1, 1, 1);
        if (f == Form::Packed)
            vendor ? qv::vendor::dtpcon(norm, u, d, &n, ap.data(), &rcond, work.data(), iwork.data(), &info, 1, 1, 1)
                   : f07ugf_(norm, u, d, &n, ap.data(), &rcond, work.data(), iwork.data(), &info, 1, 1, 1);
        if (f == Form::Band)
            vendor ? qv::vendor::dtbcon(norm, u, d, &n, &kKd, ab.data(), &ab.ld, &rcond, work.data(), iwork.data(),
                                        &info, 1, 1, 1)
                   : f07vgf_(norm, u, d, &n, &kKd, ab.data(), &ab.ld, &rcond, work.data(), iwork.data(), &info, 1, 1, 1);
    } else {
        if (f == Form::Full)
            vendor ? qv::vendor::ztrcon(norm, u, d, &n, a.data(), &a.ld, &rcond, work.data(), rwork.data(), &info, 1, 1, 1)
                   : f07tuf_(norm, u, d, &n, a.data(), &a.ld, &rcond, work.data(), rwork.data(), &info, 1, 1, 1);
        if (f == Form::Packed)
            vendor ? qv::vendor::ztpcon(norm, u, d, &n, ap.data(), &rcond, work.data(), rwork.data(), &info, 1, 1, 1)
                   : f07uuf_(norm, u, d, &n, ap.data(), &rcond, work.data(), rwork.data(), &info, 1, 1, 1);
        if (f == Form::Band)
            vendor ? qv::vendor::ztbcon(norm, u, d, &n, &kKd, ab.data(), &ab.ld, &rcond, work.data(), rwork.data(),
                                        &info, 1, 1, 1)
                   : f07vuf_(norm, u, d, &n, &kKd, ab.data(), &ab.ld, &rcond, work.data(), rwork.data(), &info, 1, 1, 1);
    }
    if (info_out) *info_out = info;
    else EXPECT_EQ(info, 0);
    return rcond;
}

template <class T> Mat<T> band_cut(Mat<T> a, Form f) {
    if (f != Form::Band) return a;
    for (int j = 0; j < a.n; ++j)
        for (int i = 0; i < a.n; ++i)
            if (std::abs(i - j) > kKd) a(i, j) = T(0);
    return a;
}

template <class T>
class TriCond : public ::testing::Test {};
using Types = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(TriCond, Types);

constexpr Form kForms[] = {Form::Full, Form::Packed, Form::Band};

TYPED_TEST(TriCond, AgreesWithTheVendorEstimate) {
    using T = TypeParam;
    for (Form f : kForms)
        for (const char* norm : {"1", "O", "o", "I", "i"})
            for (char u : {'U', 'L'})
                for (char d : {'N', 'U'}) {
                    SCOPED_TRACE(::testing::Message() << static_cast<int>(f) << norm << u << d);
                    const auto a = band_cut(
                        qv::testing::triangular<T>(25, u == 'U', 1e5, qv::testing::Spread::LogRandom, 3), f);
                    const double ours = rcond_of(f, false, norm, u, d, a), theirs = rcond_of(f, true, norm, u, d, a);
                    EXPECT_GT(ours, 0.0);
                    EXPECT_NEAR(ours, theirs, 1e-10 * theirs);
                }
}

TYPED_TEST(TriCond, IdentityZeroTriangleAndZeroDiagonal) {
    using T = TypeParam;
    for (Form f : kForms)
        for (const char* norm : {"1", "I"}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(f) << norm);
            Mat<T> id(6, 6), zero(6, 6);
            for (int i = 0; i < 6; ++i) id(i, i) = T(1);
            EXPECT_NEAR(rcond_of(f, false, norm, 'U', 'N', id), 1.0, 1e-15);
            EXPECT_NEAR(rcond_of(f, false, norm, 'L', 'U', zero), 1.0, 1e-15);
            EXPECT_EQ(rcond_of(f, false, norm, 'L', 'N', zero), 0.0);
            auto a = band_cut(qv::testing::triangular_dominant<T>(6, true, 2), f);
            a(3, 3) = T(0);
            EXPECT_EQ(rcond_of(f, false, norm, 'U', 'N', a), 0.0);
            Mat<T> one(1, 1);
            one(0, 0) = T(2);
            EXPECT_EQ(rcond_of(f, false, norm, 'U', 'N', one), 1.0);
            EXPECT_EQ(rcond_of(f, false, norm, 'U', 'U', one), 1.0);
            EXPECT_EQ(rcond_of(f, false, norm, 'U', 'N', Mat<T>(0, 0)), 1.0);
        }
}

TYPED_TEST(TriCond, NearlySingularGivesATinyPositiveEstimate) {
    using T = TypeParam;
    Mat<T> a = qv::testing::triangular_dominant<T>(8, false, 12);
    a(5, 5) = T(1e-290);
    const double r = rcond_of(Form::Full, false, "1", 'L', 'N', a);
    EXPECT_GT(r, 0.0);
    EXPECT_LT(r, 1e-280);
}

TEST(TriCondErrors, BadArgumentsReportTheirPosition) {
    qv::testing::reporter_silent();
    struct Row {
        const char *norm, *uplo, *diag;
        int n, ld, kd, full, packed, band;
    };
    const Row rows[] = {{"E", "U", "N", 1, 1, 0, -1, -1, -1},  {"F", "U", "N", 1, 1, 0, -1, -1, -1},
                        {"M", "U", "N", 1, 1, 0, -1, -1, -1},  {"1", "X", "N", 1, 1, 0, -2, -2, -2},
                        {"I", "U", "X", 1, 1, 0, -3, -3, -3},  {"o", "U", "N", -1, 1, 0, -4, -4, -4},
                        {"i", "L", "U", 0, 0, -1, -6, 0, -5},  {"O", "L", "U", 2, 1, 1, -6, 0, -7}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.full);
        double a[4] = {1, 1, 1, 1}, work[6], rcond = 5;
        int iwork[2], info = 0;
        f07tgf_(r.norm, r.uplo, r.diag, &r.n, a, &r.ld, &rcond, work, iwork, &info, 1, 1, 1);
        EXPECT_EQ(info, r.full);
        f07ugf_(r.norm, r.uplo, r.diag, &r.n, a, &rcond, work, iwork, &info, 1, 1, 1);
        EXPECT_EQ(info, r.packed);
        f07vgf_(r.norm, r.uplo, r.diag, &r.n, &r.kd, a, &r.ld, &rcond, work, iwork, &info, 1, 1, 1);
        EXPECT_EQ(info, r.band);
        cplx ca[4] = {}, cw[4];
        double rw[2];
        f07tuf_(r.norm, r.uplo, r.diag, &r.n, ca, &r.ld, &rcond, cw, rw, &info, 1, 1, 1);
        EXPECT_EQ(info, r.full);
        f07uuf_(r.norm, r.uplo, r.diag, &r.n, ca, &rcond, cw, rw, &info, 1, 1, 1);
        EXPECT_EQ(info, r.packed);
        f07vuf_(r.norm, r.uplo, r.diag, &r.n, &r.kd, ca, &r.ld, &rcond, cw, rw, &info, 1, 1, 1);
        EXPECT_EQ(info, r.band);
    }
}

// ---- error bounds --------------------------------------------------------

struct Bounds {
    std::vector<double> ferr, berr;
    int info = -9;
};

// The thin engine (through its entry) or the library's own routine.
template <class T>
Bounds bounds_of(Form f, bool own, char uplo, char trans, char diag, const Mat<T>& a, const Mat<T>& b,
                 const Mat<T>& x) {
    constexpr bool cplx_t = qv::testing::is_complex<T>;
    const int n = a.n, nrhs = b.n;
    const bool upper = uplo == 'U';
    const char u[2] = {uplo, 0}, t[2] = {trans, 0}, d[2] = {diag, 0};
    Bounds r;
    r.ferr.assign(nrhs + 1, -1.0);
    r.berr.assign(nrhs + 1, -1.0);
    std::vector<T> work(3 * n + 1);
    std::vector<int> iwork(n + 1);
    std::vector<double> rwork(n + 1);
    const auto ap = qv::testing::to_packed(a, upper);
    const auto ab = qv::testing::to_sym_band(a, upper, kKd);
    double *fe = r.ferr.data(), *be = r.berr.data();
    int* info = &r.info;
    if constexpr (!cplx_t) {
        if (f == Form::Full)
            (own ? f07thzn_ : f07thf_)(u, t, d, &n, &nrhs, a.data(), &a.ld, b.data(), &b.ld, x.data(), &x.ld, fe, be,
                                       work.data(), iwork.data(), info, 1, 1, 1);
        if (f == Form::Packed)
            (own ? f07uhzn_ : f07uhf_)(u, t, d, &n, &nrhs, ap.data(), b.data(), &b.ld, x.data(), &x.ld, fe, be,
                                       work.data(), iwork.data(), info, 1, 1, 1);
        if (f == Form::Band)
            (own ? f07vhzn_ : f07vhf_)(u, t, d, &n, &kKd, &nrhs, ab.data(), &ab.ld, b.data(), &b.ld, x.data(), &x.ld,
                                       fe, be, work.data(), iwork.data(), info, 1, 1, 1);
    } else {
        if (f == Form::Full)
            (own ? f07tvzn_ : f07tvf_)(u, t, d, &n, &nrhs, a.data(), &a.ld, b.data(), &b.ld, x.data(), &x.ld, fe, be,
                                       work.data(), rwork.data(), info, 1, 1, 1);
        if (f == Form::Packed)
            (own ? f07uvzn_ : f07uvf_)(u, t, d, &n, &nrhs, ap.data(), b.data(), &b.ld, x.data(), &x.ld, fe, be,
                                       work.data(), rwork.data(), info, 1, 1, 1);
        if (f == Form::Band)
            (own ? f07vvzn_ : f07vvf_)(u, t, d, &n, &kKd, &nrhs, ab.data(), &ab.ld, b.data(), &b.ld, x.data(), &x.ld,
                                       fe, be, work.data(), rwork.data(), info, 1, 1, 1);
    }
    return r;
}

// A triangle and a solution of small integers, so that B = op(A)·X is exact
// and the true error of a computed solution is known.
template <class T> void integer_system(int n, bool upper, char trans, char diag, Form f, Mat<T>& a, Mat<T>& b,
                                       Mat<T>& xt, int nrhs) {
    qv::testing::Rng rng(77);
    auto small = [&](int lo, int hi) {
        const double v = lo + std::floor(rng.uniform() * (hi - lo + 1));
        if constexpr (qv::testing::is_complex<T>) return T(v, lo + std::floor(rng.uniform() * (hi - lo + 1)));
        else return T(v);
    };
    a = Mat<T>(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = upper ? 0 : j; i < (upper ? j + 1 : n); ++i) a(i, j) = i == j ? small(3, 6) : small(-1, 1);
    a = band_cut(a, f);
    xt = Mat<T>(n, nrhs);
    // Nonzero entries: every row of |op(A)|·|x| is then nonzero, where the
    // vendor's safe-minimum terms and the own routines' plain quotient agree.
    for (int j = 0; j < nrhs; ++j)
        for (int i = 0; i < n; ++i) xt(i, j) = small(1, 5) * (rng.uniform() < 0.5 ? -1.0 : 1.0);
    b = qv::testing::multiply(trans, qv::testing::triangle(a, upper, diag == 'U'), 'N', xt);
}

TYPED_TEST(TriCond, ErrorBoundsHoldAndOwnRoutinesMatchTheVendors) {
    using T = TypeParam;
    const int n = 18, nrhs = 3;
    for (Form f : kForms)
        for (char u : {'U', 'L'})
            for (char t : {'N', 'T', 'C'})
                for (char d : {'N', 'U'}) {
                    SCOPED_TRACE(::testing::Message() << static_cast<int>(f) << u << t << d);
                    Mat<T> a, b, xt;
                    integer_system(n, u == 'U', t, d, f, a, b, xt, nrhs);
                    // x from the vendor-backed solve of the matching storage
                    auto x = b;
                    int info = 0;
                    const char us[2] = {u, 0}, ts[2] = {t, 0}, ds[2] = {d, 0};
                    if constexpr (std::is_same_v<T, double>)
                        f07tef_(us, ts, ds, &n, &nrhs, a.data(), &a.ld, x.data(), &x.ld, &info, 1, 1, 1);
                    else
                        f07tsf_(us, ts, ds, &n, &nrhs, a.data(), &a.ld, x.data(), &x.ld, &info, 1, 1, 1);
                    const Bounds thin = bounds_of(f, false, u, t, d, a, b, x);
                    const Bounds own = bounds_of(f, true, u, t, d, a, b, x);
                    ASSERT_EQ(thin.info, 0);
                    ASSERT_EQ(own.info, 0);
                    for (int j = 0; j < nrhs; ++j) {
                        double err = 0, xn = 0;
                        for (int i = 0; i < n; ++i) {
                            err = std::max(err, std::abs(x(i, j) - xt(i, j)));
                            xn = std::max(xn, std::abs(x(i, j)));
                        }
                        EXPECT_GE(own.ferr[j], err / xn) << j;
                        EXPECT_LT(own.ferr[j], 1e-10) << j;
                        EXPECT_NEAR(own.berr[j], thin.berr[j], 1e-3 * thin.berr[j] + 1e-300) << j;
                        EXPECT_NEAR(own.ferr[j], thin.ferr[j], 0.1 * thin.ferr[j]) << j;
                    }
                    EXPECT_EQ(own.ferr[nrhs], -1.0);
                }
}

TEST(TriBounds, EdgeRowsOfTheOwnRoutines) {
    const int n = 3, nrhs = 2;
    // A(1..3) upper with a nonzero diagonal; X's first column zero.
    Mat<double> a(3, 3), b(3, 2), x(3, 2);
    a(0, 0) = 2, a(1, 1) = 3, a(2, 2) = 4, a(0, 1) = 1, a(1, 2) = -1;
    b(0, 0) = 1, b(2, 0) = 2;  // nonzero B over a zero X
    double ferr[3] = {-1, -1, -1}, berr[3] = {-1, -1, -1}, work[9];
    int iwork[3], info = -9;
    f07thzn_("U", "N", "N", &n, &nrhs, a.data(), &a.ld, b.data(), &b.ld, x.data(), &x.ld, ferr, berr, work, iwork,
             &info, 1, 1, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(berr[0], 1.0);
    EXPECT_GT(ferr[0], 0.0);
    EXPECT_EQ(berr[1], 0.0);  // zero X, zero B
    EXPECT_EQ(ferr[1], 0.0);
    EXPECT_EQ(ferr[2], -1.0);

    // N = 0 clears FERR and BERR for every right-hand side; NRHS = 0 writes nothing.
    const int zero = 0, three = 3, one = 1;
    double f3[3] = {5, 5, 5}, b3[3] = {5, 5, 5};
    f07thzn_("L", "T", "U", &zero, &three, a.data(), &one, b.data(), &one, x.data(), &one, f3, b3, work, iwork,
             &info, 1, 1, 1);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(f3[j] + b3[j], 0.0);
    f3[0] = 5;
    f07thzn_("L", "T", "U", &n, &zero, a.data(), &a.ld, b.data(), &b.ld, x.data(), &x.ld, f3, b3, work, iwork,
             &info, 1, 1, 1);
    EXPECT_EQ(f3[0], 5.0);
    // Complex magnitudes are |Re| + |Im|: BERR of a one-element system.
    const cplx ca = 1.0, cb = {3.0, 4.0}, cx = 0.0;
    cplx cw[2];
    double rw[1], cf = 0, cbe = 0;
    f07tvzn_("U", "N", "N", &one, &one, &ca, &one, &cb, &one, &cx, &one, &cf, &cbe, cw, rw, &info, 1, 1, 1);
    EXPECT_EQ(cbe, 1.0);
    EXPECT_NEAR(cf, 7.0, 1e-14);  // the estimate of |r| = 7, undivided since X = 0
}

TEST(TriBoundsErrors, BadArgumentsOfTheOwnRoutines) {
    qv::testing::reporter_silent();
    struct Row {
        const char *uplo, *trans, *diag;
        int n, kd, nrhs, lda, ldb, ldx, full, packed, band;
    };
    const Row rows[] = {
        {"X", "N", "N", 1, 0, 1, 1, 1, 1, -1, -1, -1},   {"U", "X", "N", 1, 0, 1, 1, 1, 1, -2, -2, -2},
        {"U", "N", " ", 1, 0, 1, 1, 1, 1, -3, -3, -3},   {"U", "N", "N", -1, 0, 1, 1, 1, 1, -4, -4, -4},
        {"U", "N", "N", 1, -1, -1, 1, 1, 1, -5, -5, -5}, {"U", "N", "N", 1, 0, -1, 1, 1, 1, -5, -5, -6},
        {"u", "t", "u", 0, 0, 1, 0, 1, 1, -7, 0, -8},    {"l", "c", "n", 2, 1, 1, 2, 1, 2, -9, -8, -10},
        {"L", "N", "U", 2, 1, 1, 2, 2, 1, -11, -10, -12},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.full);
        double a[4] = {1, 0, 0, 1}, b[4] = {}, x[4] = {}, fe[2] = {9, 9}, be[2] = {9, 9}, w[6];
        int iw[2], info = 0;
        f07thzn_(r.uplo, r.trans, r.diag, &r.n, &r.nrhs, a, &r.lda, b, &r.ldb, x, &r.ldx, fe, be, w, iw, &info, 1, 1, 1);
        EXPECT_EQ(info, r.full);
        if (r.full != 0) {
            EXPECT_EQ(fe[0], 9.0);
            EXPECT_EQ(be[0], 9.0);
        }
        f07uhzn_(r.uplo, r.trans, r.diag, &r.n, &r.nrhs, a, b, &r.ldb, x, &r.ldx, fe, be, w, iw, &info, 1, 1, 1);
        EXPECT_EQ(info, r.packed);
        f07vhzn_(r.uplo, r.trans, r.diag, &r.n, &r.kd, &r.nrhs, a, &r.lda, b, &r.ldb, x, &r.ldx, fe, be, w, iw, &info,
                 1, 1, 1);
        EXPECT_EQ(info, r.band);
    }
}

}  // namespace

namespace {

TEST(TriBounds, BandWiderThanTheMatrixAndDiagonalBand) {
    // KD beyond N - 1 is cut at rows 1 and N; KD = 0 is a diagonal matrix.
    for (int kd : {0, 5}) {
        SCOPED_TRACE(kd);
        const int n = 3, nrhs = 1, ldab = kd + 1;
        Mat<double> ab(ldab, n);
        for (int j = 0; j < n; ++j)
            for (int r = 0; r <= kd; ++r) ab(r, j) = (kd - r + j < 0 || kd - r > j) ? 0.0 : 1.0 + r + j;
        Mat<double> b(n, 1), x(n, 1);
        for (int i = 0; i < n; ++i) b(i, 0) = 1.0 + i;
        x = b;
        int info = 0;
        f07vef_("U", "N", "N", &n, &kd, &nrhs, ab.data(), &ldab, x.data(), &x.ld, &info, 1, 1, 1);
        ASSERT_EQ(info, 0);
        double f1 = 0, b1 = 0, f2 = 0, b2 = 0, work[9];
        int iwork[3];
        f07vhf_("U", "N", "N", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &b.ld, x.data(), &x.ld, &f1, &b1, work,
                iwork, &info, 1, 1, 1);
        f07vhzn_("U", "N", "N", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &b.ld, x.data(), &x.ld, &f2, &b2, work,
                 iwork, &info, 1, 1, 1);
        EXPECT_EQ(info, 0);
        EXPECT_LT(b2, 1e-15);
        EXPECT_NEAR(f2, f1, 0.2 * f1);
        EXPECT_GT(f2, 0.0);
    }
}

TEST(TriTracePacked, InverseLogsThePackedLength) {
    const int n = 3;
    double ap[6] = {1, 2, 3, 4, 5, 6};
    int info = -1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f07ujf_("U", "N", &n, ap, &info, 1, 1); });
    }
    EXPECT_EQ(info, 0);
    EXPECT_NE(out.find("F07UJFT"), std::string::npos);
    EXPECT_NE(out.find("    AP(1) "), std::string::npos);
    EXPECT_NE(out.find("    AP(6) "), std::string::npos);
    EXPECT_EQ(out.find("    AP(7) "), std::string::npos);
}

}  // namespace
