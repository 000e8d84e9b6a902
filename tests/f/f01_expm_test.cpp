// The matrix exponential: references for every Pade degree and the scaling
// branch, exact small cases, the Pade core's own checks, non-finite input
// and the failure messages.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f01.h"

namespace {

#include "data/f01_expm.inc"

using C = std::complex<double>;
using qv::testing::capture_stdout;
using qv::testing::lines;

std::vector<std::string> soft(std::vector<std::string> text, const std::string& routine, int ifail) {
    text.push_back(" ** ABNORMAL EXIT from QEV Library routine " + routine + ": IFAIL = " +
                   std::string(5 - std::to_string(ifail).size(), ' ') + std::to_string(ifail));
    text.push_back(" ** QEV soft failure - control returned");
    return text;
}

double norm1(const std::vector<C>& x, int n) {
    double best = 0.0;
    for (int j = 0; j < n; ++j) {
        double s = 0.0;
        for (int i = 0; i < n; ++i) s += std::abs(x[static_cast<std::size_t>(i + j * n)]);
        best = std::max(best, s);
    }
    return best;
}

TEST(F01Expm, AgainstReferencesForEveryDegreeAndScaling) {
    for (const ExpmCase& k : kExpm) {
        SCOPED_TRACE(std::to_string(k.norm) + (k.complex ? " complex" : " real"));
        const int n = 5, lda = 7;
        std::vector<C> got(25), want(25);
        for (int e = 0; e < 25; ++e) want[static_cast<std::size_t>(e)] = C(k.ere[e], k.eim[e]);
        int ifail = 1;
        if (k.complex) {
            std::vector<C> a(static_cast<std::size_t>(lda * n), C(-9, -9));
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) a[static_cast<std::size_t>(i + j * lda)] = C(k.are[i + j * n], k.aim[i + j * n]);
            f01fcf_(&n, a.data(), &lda, &ifail);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) got[static_cast<std::size_t>(i + j * n)] = a[static_cast<std::size_t>(i + j * lda)];
            EXPECT_EQ(a[5], C(-9, -9)) << "rows below N untouched";
        } else {
            std::vector<double> a(static_cast<std::size_t>(lda * n), -9.0);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) a[static_cast<std::size_t>(i + j * lda)] = k.are[i + j * n];
            f01ecf_(&n, a.data(), &lda, &ifail);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) got[static_cast<std::size_t>(i + j * n)] = a[static_cast<std::size_t>(i + j * lda)];
            EXPECT_EQ(a[5], -9.0);
        }
        ASSERT_EQ(ifail, 0);
        std::vector<C> diff(25);
        for (std::size_t e = 0; e < 25; ++e) diff[e] = got[e] - want[e];
        const double tol = k.norm <= 5 ? 2e-14 : k.norm <= 50 ? 1e-12 : 1e-9;
        EXPECT_LT(norm1(diff, n) / norm1(want, n), tol);
    }
}

TEST(F01Expm, ExactSmallCases) {
    const int two = 2;
    int ifail = 1;
    std::vector<double> z(4, 0.0);
    f01ecf_(&two, z.data(), &two, &ifail);
    EXPECT_EQ(z, (std::vector<double>{1, 0, 0, 1}));
    // (0 1; 0 0): norm 1 selects degree 9, and exp is (1 1; 0 1) exactly.
    std::vector<double> nil{0, 0, 1, 0};
    f01ecf_(&two, nil.data(), &two, &ifail);
    EXPECT_EQ(nil, (std::vector<double>{1, 0, 1, 1}));
    std::vector<C> cz(4, C(0, 0));
    f01fcf_(&two, cz.data(), &two, &ifail);
    EXPECT_EQ(cz, (std::vector<C>{C(1, 0), C(0, 0), C(0, 0), C(1, 0)}));
    // ν = 2^k θ13: the scaled matrix has norm θ13 exactly; diag(ν, 0).
    std::vector<double> d{4 * 5.371920351148152, 0, 0, 0};
    f01ecf_(&two, d.data(), &two, &ifail);
    EXPECT_NEAR(d[0] / std::exp(4 * 5.371920351148152), 1.0, 1e-13);   // four squarings
    EXPECT_NEAR(d[3], 1.0, 2e-15);
}

TEST(F01Expm, CoefficientsThresholdsAndTheCoresChecks) {
    std::vector<double> b(14, -1.0);
    const int three = 3, thirteen = 13, four = 4;
    f01ecxn_(&three, b.data());
    EXPECT_EQ(b[0], 120.0);
    EXPECT_EQ(b[3], 1.0);
    EXPECT_EQ(b[4], -1.0);
    f01ecxn_(&thirteen, b.data());
    EXPECT_EQ(b[0], 64764752532480000.0);
    EXPECT_EQ(b[1], b[0] / 2);
    std::vector<double> untouched(14, -1.0);
    f01ecxn_(&four, untouched.data());
    EXPECT_EQ(untouched, std::vector<double>(14, -1.0));
    const int five = 5, degrees[5] = {13, 9, 7, 5, 3};
    double th[5];
    f01eczn_(&five, degrees, th);
    EXPECT_EQ(th[0], 5.371920351148152);
    EXPECT_EQ(th[4], 0.01495585217958292);
    // The core's own checks, in order.
    double a[4] = {}, w1[4], w2[4];
    int ipiv[2], res = 0;
    char eb[200];
    const int two = 2, one = 1, bad = -1, six = 6;
    f01ecyn_(&bad, &six, a, &one, w1, w2, ipiv, eb, &res, 200);
    EXPECT_EQ(res, -1);
    f01ecyn_(&two, &six, a, &one, w1, w2, ipiv, eb, &res, 200);
    EXPECT_EQ(res, -2);
    f01ecyn_(&two, &three, a, &one, w1, w2, ipiv, eb, &res, 200);
    EXPECT_EQ(res, -4);
}

TEST(F01Expm, NonFiniteInputGivesNaNAndError2) {
    const int two = 2;
    std::vector<double> a{1, std::numeric_limits<double>::infinity(), 0, 1};
    int ifail = 1;
    f01ecf_(&two, a.data(), &two, &ifail);
    EXPECT_EQ(ifail, 2);
    for (const double v : a) EXPECT_TRUE(std::isnan(v));
    std::vector<C> c{C(1, 0), C(0, std::nan("")), C(0, 0), C(1, 0)};
    ifail = 1;
    f01fcf_(&two, c.data(), &two, &ifail);
    EXPECT_EQ(ifail, 2);
}

TEST(F01Expm, ArgumentFailures) {
    std::vector<double> a(4, 3.0);
    std::vector<C> c(4, C(3, 3));
    auto real = [&](int n, int lda) {
        int ifail = -1;
        const std::string out = capture_stdout([&] { f01ecf_(&n, a.data(), &lda, &ifail); });
        return std::make_pair(ifail, lines(out));
    };
    auto cplx = [&](int n, int lda) {
        int ifail = -1;
        const std::string out = capture_stdout([&] { f01fcf_(&n, c.data(), &lda, &ifail); });
        return std::make_pair(ifail, lines(out));
    };
    EXPECT_EQ(real(-1, 5).second, soft({" ** On entry, N =               -1.", " ** Constraint: N >= 0."}, "F01ECF", -1));
    EXPECT_EQ(real(0, -1).second,
              soft({" ** On entry, LDA =               -1 and N =                0.", " ** Constraint: LDA >= N."},
                   "F01ECF", -3));
    EXPECT_EQ(real(2, 1).first, -3);
    EXPECT_EQ(cplx(-2, 1).second, soft({" ** On entry, N was invalid."}, "F01FCF", -1));
    EXPECT_EQ(cplx(2, 1).second, soft({" ** On entry, LDA was invalid."}, "F01FCF", -3));
    EXPECT_EQ(a, std::vector<double>(4, 3.0));
    int ifail = 1;
    const int zero = 0, lda = 0;
    f01ecf_(&zero, a.data(), &lda, &ifail);
    EXPECT_EQ(ifail, 0) << "N = 0 with LDA = 0 passes (LDA >= N)";
}

}  // namespace
