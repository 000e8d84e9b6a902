// The reverse-communication 1-norm estimators: request sequences, exact
// cases, the entries' saved state and error protocol, the single twins.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f06_matrix.h"
#include "qv/vendor_matrix.hpp"

namespace {

using cplx = std::complex<double>;
using cplxf = std::complex<float>;

// B as a dense column-major matrix; products as the estimator requests them.
template <class T>
struct Mat {
    int n;
    std::vector<T> b;
    T at(int i, int j) const { return b[i + static_cast<std::size_t>(j) * n]; }
    // ICASE 1: x := B x; ICASE 2: x := B^T x (conjugate transpose for complex).
    void apply(int icase, T* x) const {
        std::vector<T> y(n, T(0));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                if (icase == 1) y[i] += at(i, j) * x[j];
                else y[i] += conj_of(at(j, i)) * x[j];
            }
        std::copy(y.begin(), y.end(), x);
    }
    static T conj_of(T v) {
        if constexpr (std::is_arithmetic_v<T>) return v;
        else return std::conj(v);
    }
    double one_norm() const {
        double v = 0;
        for (int j = 0; j < n; ++j) {
            double s = 0;
            for (int i = 0; i < n; ++i) s += std::abs(at(i, j));
            v = std::max(v, s);
        }
        return v;
    }
};

template <class T>
Mat<T> diag(std::initializer_list<T> d) {
    Mat<T> m{static_cast<int>(d.size()), std::vector<T>(d.size() * d.size(), T(0))};
    int i = 0;
    for (T v : d) m.b[i + i * m.n] = v, ++i;
    return m;
}

// A whole estimation through a kernel-like call; the ICASE values returned
// and the final state.
template <class T, class R>
struct Estimation {
    std::vector<int> cases;
    R est = 0;
    std::vector<T> x, work;
    std::vector<int> iwork;
    int iwsav[3] = {-1, -1, -1};
};

template <class T, class R, class Step>
Estimation<T, R> drive(const Mat<T>& m, Step step) {
    Estimation<T, R> r;
    r.x.assign(m.n, T(0));
    r.work.assign(m.n, T(0));
    r.iwork.assign(m.n, 0);
    int icase = 0;
    for (int calls = 0; calls < 20; ++calls) {
        step(icase, r);
        r.cases.push_back(icase);
        if (icase == 0) break;
        m.apply(icase, r.x.data());
    }
    return r;
}

auto kernel_real = [](int& icase, Estimation<double, double>& r) {
    const int n = static_cast<int>(r.x.size());
    f04yczn_(&icase, &n, r.x.data(), &r.est, r.work.data(), r.iwork.data(), r.iwsav);
};
auto kernel_cplx = [](int& icase, Estimation<cplx, double>& r) {
    const int n = static_cast<int>(r.x.size());
    f04zczn_(&icase, &n, r.x.data(), &r.est, r.work.data(), r.iwsav);
};

TEST(F04yczn, DiagonalSequence) {
    // Step 3 finds the sign pattern repeated and goes to the alternating
    // vector, whose product gives 2*8.5/9, less than the exact 3.
    std::vector<std::vector<double>> seen;
    const Mat<double> b = diag<double>({2, -3, 1});
    const auto r = drive<double, double>(b, [&](int& icase, Estimation<double, double>& s) {
        kernel_real(icase, s);
        seen.push_back(s.x);
    });
    EXPECT_EQ(r.cases, (std::vector<int>{1, 2, 1, 1, 0}));
    EXPECT_EQ(r.est, 3.0);
    EXPECT_EQ(r.work, (std::vector<double>{0, -3, 0}));
    EXPECT_EQ(std::vector<int>(r.iwsav, r.iwsav + 3), (std::vector<int>{2, 2, 5}));
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], std::vector<double>(3, 1.0 / 3.0));
    EXPECT_EQ(seen[1], (std::vector<double>{1, -1, 1}));      // signs of B x
    EXPECT_EQ(seen[2], (std::vector<double>{0, 1, 0}));       // e_J, J = 2
    EXPECT_EQ(seen[3], (std::vector<double>{1, -1.5, 2}));    // the alternating vector
    EXPECT_EQ(r.iwork, (std::vector<int>{1, -1, 1}));
}

TEST(F04yczn, IdentityAndOrderOne) {
    Mat<double> id = diag<double>({1, 1, 1, 1});
    auto r = drive<double, double>(id, kernel_real);
    EXPECT_EQ(r.est, 1.0);
    EXPECT_EQ(r.work, (std::vector<double>{1, 0, 0, 0}));
    EXPECT_EQ(r.cases, (std::vector<int>{1, 2, 1, 1, 0}));

    // N = 1: one product, then the exact value; IWSAV stays as the start left it.
    const Mat<double> one{1, {-2.5}};
    r = drive<double, double>(one, kernel_real);
    EXPECT_EQ(r.cases, (std::vector<int>{1, 0}));
    EXPECT_EQ(r.est, 2.5);
    EXPECT_EQ(r.work[0], -2.5);
    EXPECT_EQ(std::vector<int>(r.iwsav, r.iwsav + 3), (std::vector<int>{0, 0, 1}));
}

// For a matrix with no negative element the first transposed product holds
// the column sums, so the estimate is exact; for a diagonal matrix too.
TEST(F04yczn, ExactCases) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (int n : {2, 3, 5, 8}) {
        Mat<double> b{n, std::vector<double>(n * n)};
        for (double& v : b.b) v = u(rng);
        const auto r = drive<double, double>(b, kernel_real);
        EXPECT_NEAR(r.est, b.one_norm(), 1e-14 * b.one_norm()) << n;
        EXPECT_LE(r.cases.size(), 12u);

        Mat<cplx> z{n, std::vector<cplx>(n * n, 0.0)};
        for (int i = 0; i < n; ++i) z.b[i + i * n] = std::polar(1.0 + i, 0.7 * i);
        const auto rz = drive<cplx, double>(z, kernel_cplx);
        EXPECT_NEAR(rz.est, n, 1e-14 * n) << n;
    }
}

TEST(F04yczn, NeverAboveTheNormAndAtMostElevenProducts) {
    std::mt19937 rng(11);
    std::normal_distribution<double> g;
    for (int trial = 0; trial < 50; ++trial) {
        const int n = 2 + trial % 9;
        Mat<double> b{n, std::vector<double>(n * n)};
        for (double& v : b.b) v = g(rng);
        const auto r = drive<double, double>(b, kernel_real);
        EXPECT_LE(r.est, b.one_norm() * (1 + 1e-14));
        EXPECT_GT(r.est, 0.0);
        EXPECT_LE(r.cases.size(), 12u);    // eleven products and the final call
        // WORK is the product the estimate came from.
        double s = 0;
        for (double w : r.work) s += std::fabs(w);
        const bool alternating = r.iwsav[2] == 5 && std::fabs(2 * s / (3.0 * n) - r.est) <= 1e-14 * r.est;
        EXPECT_TRUE(std::fabs(s - r.est) <= 1e-14 * r.est || alternating);
    }
}

TEST(F04yczn, UnknownStepChangesNothing) {
    int icase = 1, iwsav[3] = {2, 1, 9};
    const int n = 2;
    double x[] = {5, 6}, est = 7, work[] = {8, 9};
    int iwork[] = {1, 1};
    f04yczn_(&icase, &n, x, &est, work, iwork, iwsav);
    EXPECT_EQ(icase, 1);
    EXPECT_EQ(x[0], 5);
    EXPECT_EQ(est, 7);
    cplx z[] = {5, 6}, zw[] = {8, 9};
    f04zczn_(&icase, &n, z, &est, zw, iwsav);
    EXPECT_EQ(icase, 1);
    EXPECT_EQ(z[1], cplx(6));
}

TEST(F04zczn, DiagonalAndTinySigns) {
    const Mat<cplx> b = diag<cplx>({{0, 2}, -3, 1});
    const auto r = drive<cplx, double>(b, kernel_cplx);
    EXPECT_EQ(r.est, 3.0);
    EXPECT_EQ(r.work, (std::vector<cplx>{0, -3, 0}));

    // An element of modulus at or below the safe minimum signs as (1, 0);
    // the others are divided by their modulus.
    const int n = 3;
    cplx x[3], work[3];
    double est = 0;
    int icase = 0, iwsav[3];
    f04zczn_(&icase, &n, x, &est, work, iwsav);
    EXPECT_EQ(icase, 1);
    x[0] = {1e-308, 0};
    x[1] = {0, -4};
    x[2] = {3, 4};
    f04zczn_(&icase, &n, x, &est, work, iwsav);
    EXPECT_EQ(icase, 2);
    EXPECT_EQ(est, 1e-308 + 4.0 + 5.0);
    EXPECT_EQ(x[0], cplx(1, 0));
    EXPECT_EQ(x[1], cplx(0, -1));
    EXPECT_EQ(x[2], cplx(0.6, 0.8));
}

// ---------------------------------------------------------------- the vendor LU


TEST(F04ycf, EstimatesTheInverseNormAfterVendorLU) {
    // The vendor's LU, through the vendor door: this library may export the same names.
    const auto& getrf = qv::vendor::dgetrf;
    const auto& getrs = qv::vendor::dgetrs;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int n : {1, 2, 4, 7, 12}) {
        SCOPED_TRACE(n);
        std::vector<double> a(n * n);
        for (double& v : a) v = u(rng);
        for (int i = 0; i < n; ++i) a[i + i * n] += 2.0;
        std::vector<int> ipiv(n);
        int info = 0, one = 1;
        getrf(&n, &n, a.data(), &n, ipiv.data(), &info);
        ASSERT_EQ(info, 0);
        // The exact norm of the inverse, column by column.
        double exact = 0;
        for (int j = 0; j < n; ++j) {
            std::vector<double> e(n, 0.0);
            e[j] = 1;
            getrs("N", &n, &one, a.data(), &n, ipiv.data(), e.data(), &n, &info, 1);
            double s = 0;
            for (double v : e) s += std::fabs(v);
            exact = std::max(exact, s);
        }
        std::vector<double> x(n), work(n);
        std::vector<int> iwork(n);
        double est = 0;
        int icase = 0, ifail = 1, products = 0;
        for (;;) {
            f04ycf_(&icase, &n, x.data(), &est, work.data(), iwork.data(), &ifail);
            if (icase == 0) break;
            getrs(icase == 1 ? "N" : "T", &n, &one, a.data(), &n, ipiv.data(), x.data(), &n, &info, 1);
            ++products;
        }
        EXPECT_EQ(ifail, 0);
        EXPECT_LE(products, 11);
        EXPECT_LE(est, exact * (1 + 1e-13));
        EXPECT_GE(est, exact / 3.0);
        if (n == 1) {
            EXPECT_EQ(est, exact);
        }
    }
}

// ---------------------------------------------------------------- the entries

TEST(F04ycf, MatchesTheKernelAndKeepsIfailUntilTheEnd) {
    const Mat<double> b = diag<double>({2, -3, 1});
    const auto want = drive<double, double>(b, kernel_real);
    const int n = 3;
    std::vector<double> x(n), work(n);
    std::vector<int> iwork(n), cases;
    double est = 0;
    int icase = 0, ifail = 77;
    for (;;) {
        f04ycf_(&icase, &n, x.data(), &est, work.data(), iwork.data(), &ifail);
        cases.push_back(icase);
        if (icase == 0) break;
        EXPECT_EQ(ifail, 77);
        b.apply(icase, x.data());
    }
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(cases, want.cases);
    EXPECT_EQ(est, want.est);
    EXPECT_EQ(work, want.work);
}

TEST(F04ycf, InterleavedRealAndComplexEstimations) {
    const Mat<double> b = diag<double>({1, -7, 2, 3});
    const Mat<cplx> z = diag<cplx>({{0, 1}, 2, {-5, 0}});
    const int n = 4, nz = 3;
    std::vector<double> x(n), work(n);
    std::vector<int> iwork(n);
    std::vector<cplx> zx(nz), zw(nz);
    double est = 0, zest = 0;
    int icase = 0, zcase = 0, ifail = 1, zfail = 1;
    f04ycf_(&icase, &n, x.data(), &est, work.data(), iwork.data(), &ifail);
    f04zcf_(&zcase, &nz, zx.data(), &zest, zw.data(), &zfail);
    while (icase != 0 || zcase != 0) {
        if (icase != 0) {
            b.apply(icase, x.data());
            f04ycf_(&icase, &n, x.data(), &est, work.data(), iwork.data(), &ifail);
        }
        if (zcase != 0) {
            z.apply(zcase, zx.data());
            f04zcf_(&zcase, &nz, zx.data(), &zest, zw.data(), &zfail);
        }
    }
    EXPECT_EQ(est, 7.0);
    EXPECT_EQ(zest, 5.0);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(zfail, 0);
}

const std::string kNMessage =
    " ** On entry, N =                0.\n"
    " ** Constraint: N >= 1.\n";

TEST(F04ycf, BadOrderSoftFailures) {
    double x[1] = {5}, est = 6, work[1] = {7};
    int iwork[1] = {8};
    const int zero = 0;
    int icase = 1, ifail = 1;
    EXPECT_EQ(qv::testing::capture_stdout([&] { f04ycf_(&icase, &zero, x, &est, work, iwork, &ifail); }), "");
    EXPECT_EQ(icase, 0);
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(x[0], 5);
    EXPECT_EQ(est, 6);
    EXPECT_EQ(work[0], 7);
    EXPECT_EQ(iwork[0], 8);

    icase = 2;
    ifail = -1;
    cplx zx[1] = {5.0}, zw[1] = {7.0};
    const std::string out =
        qv::testing::capture_stdout([&] { f04zcf_(&icase, &zero, zx, &est, zw, &ifail); });
    EXPECT_EQ(icase, 0);
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(out.substr(0, kNMessage.size()), kNMessage);
    EXPECT_NE(out.find("F04ZCF"), std::string::npos);
    EXPECT_NE(out.find("soft failure"), std::string::npos);
}

void hard_failure() {
    double x[1], est = 0, work[1];
    int iwork[1], icase = 0, ifail = 0;
    const int neg = -3;
    f04ycf_(&icase, &neg, x, &est, work, iwork, &ifail);
    std::exit(3);    // not reached
}

TEST(F04ycf, BadOrderHardFailureStops) {
    const std::string path = ::testing::TempDir() + "/f04ycf_hard.txt";
    EXPECT_EXIT((std::freopen(path.c_str(), "w", stdout), hard_failure()), ::testing::ExitedWithCode(0), "");
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    EXPECT_EQ(text,
              " ** On entry, N =               -3.\n"
              " ** Constraint: N >= 1.\n"
              " ** ABNORMAL EXIT from QEV Library routine F04YCF: IFAIL =     1\n"
              " ** QEV hard failure - execution terminated\n");
}

// In a fresh process the saved step is 0: a first call with ICASE = 1
// changes nothing and leaves IFAIL alone.
void first_call_without_start() {
    const int n = 2;
    double x[] = {3, 4}, est = 5, work[] = {6, 7};
    int iwork[] = {1, 1}, icase = 1, ifail = 42;
    f04ycf_(&icase, &n, x, &est, work, iwork, &ifail);
    const bool ok = icase == 1 && ifail == 42 && x[0] == 3 && x[1] == 4 && est == 5 && work[0] == 6;
    std::exit(ok ? 0 : 1);
}

TEST(F04ycf, FirstCallWithoutStartDoesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(first_call_without_start(), ::testing::ExitedWithCode(0), "");
}

TEST(F04ycf, TraceBlocks) {
    const int n = 1;
    double x[1] = {0}, est = 0, work[1] = {0};
    int iwork[1] = {0}, icase = 0, ifail = 0;
    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = qv::testing::capture_stdout([&] { f04ycf_(&icase, &n, x, &est, work, iwork, &ifail); });
    }
    EXPECT_EQ(icase, 1);
    EXPECT_NE(out.find("F04YCFT"), std::string::npos);
    EXPECT_NE(out.find("IWSAV(10)"), std::string::npos);
    EXPECT_EQ(out.find("IWSAV(11)"), std::string::npos);
    EXPECT_NE(out.find("ERRBUF"), std::string::npos);
    EXPECT_EQ(out.find("SORDER"), std::string::npos);
    // Finish the estimation so that the saved state is clean.
    x[0] = 2;
    f04ycf_(&icase, &n, x, &est, work, iwork, &ifail);
    EXPECT_EQ(icase, 0);
    EXPECT_EQ(est, 2.0);
}

// ---------------------------------------------------------------- single twins
// Step 3 with a NaN estimate: the double kernel counts it as not greater and
// goes to the alternating vector; the single twin looks at the signs first
// and, with a differing sign and no "old >= new", carries on.
TEST(F04ycen, NaNEstimateInStepThree) {
    const int n = 2;
    int icase = 1, iwsav[3] = {2, 1, 3}, iwork[2] = {1, 1};
    double x[] = {std::nan(""), -1}, est = 1, work[2];
    f04yczn_(&icase, &n, x, &est, work, iwork, iwsav);
    EXPECT_TRUE(std::isnan(est));
    EXPECT_EQ(icase, 1);
    EXPECT_EQ(iwsav[2], 5);
    EXPECT_EQ(x[1], -2.0);

    int sicase = 1, siwsav[3] = {2, 1, 3}, siwork[2] = {1, 1}, flag = -1;
    float sx[] = {std::nanf(""), -1}, sest = 1, swork[2];
    f04ycen_(&sicase, &n, sx, &sest, swork, siwork, siwsav, &flag);
    EXPECT_TRUE(std::isnan(sest));
    EXPECT_EQ(sicase, 2);
    EXPECT_EQ(siwsav[2], 4);
    EXPECT_EQ(sx[0], -1.0f);    // a NaN signs as -1
    EXPECT_EQ(siwork[0], -1);
}


TEST(F04ycen, SameSequenceInSinglePrecision) {
    const Mat<float> b = diag<float>({2, -3, 1});
    Estimation<float, float> r;
    int flag = -1;
    r = drive<float, float>(b, [&](int& icase, Estimation<float, float>& s) {
        const int n = static_cast<int>(s.x.size());
        f04ycen_(&icase, &n, s.x.data(), &s.est, s.work.data(), s.iwork.data(), s.iwsav, &flag);
    });
    EXPECT_EQ(r.cases, (std::vector<int>{1, 2, 1, 1, 0}));
    EXPECT_EQ(r.est, 3.0f);
    EXPECT_EQ(flag, 0);

    const Mat<cplxf> z = diag<cplxf>({{0, 2}, -3, 1});
    const auto rz = drive<cplxf, float>(z, [&](int& icase, Estimation<cplxf, float>& s) {
        const int n = static_cast<int>(s.x.size());
        f04zcen_(&icase, &n, s.x.data(), &s.est, s.work.data(), s.iwsav, &flag);
    });
    EXPECT_EQ(rz.est, 3.0f);
    EXPECT_EQ(flag, 0);
}

TEST(F04ycen, ErrorFlagAndUnknownSteps) {
    const int zero = 0, two = 2;
    float x[2] = {1, 2}, est = 0, work[2];
    int iwork[2], iwsav[3] = {0, 0, 9}, icase = 1, flag = 0;
    f04ycen_(&icase, &zero, x, &est, work, iwork, iwsav, &flag);
    EXPECT_EQ(icase, 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x[0], 1.0f);

    // Real twin: an unknown step acts as step 1 (signs of X, ICASE 2).
    icase = 1;
    x[0] = -1;
    x[1] = 2;
    f04ycen_(&icase, &two, x, &est, work, iwork, iwsav, &flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(icase, 2);
    EXPECT_EQ(est, 3.0f);
    EXPECT_EQ(x[0], -1.0f);
    EXPECT_EQ(iwork[0], -1);

    // Complex twin: an unknown step performs the alternating step.
    cplxf z[2] = {{5, 5}, {6, 6}}, zw[2];
    iwsav[2] = 0;
    icase = 1;
    f04zcen_(&icase, &two, z, &est, zw, iwsav, &flag);
    EXPECT_EQ(icase, 1);
    EXPECT_EQ(iwsav[2], 5);
    EXPECT_EQ(z[0], cplxf(1, 0));
    EXPECT_EQ(z[1], cplxf(-2, 0));
    f04zcen_(&icase, &zero, z, &est, zw, iwsav, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(icase, 0);
}

}  // namespace
