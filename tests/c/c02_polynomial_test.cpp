// All zeros of complex and real polynomials by Laguerre's method: mpmath
// references, the backward error of every zero, structured polynomials, the
// placement of exact zeros, scaling, and the guards and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/c02.h"

namespace {

using qv::testing::capture_stdout;
using cplx = std::complex<double>;
using lcplx = std::complex<long double>;

struct PolyCase {
    int kind, degree;
    double coef[2 * 21];
    double zeros[2 * 20];
};
#include "data/c02_polyroots.inc"

constexpr double kEps = 1.1102230246251565e-16;
// Backward error bounds in units of n*eps. The real family deflates complex
// zeros by a quadratic factor, a recurrence whose rounding errors grow along
// the coefficients (linearly for zeros on the unit circle): its zeros meet
// the original polynomial less tightly than those of the complex family.
constexpr double kComplexBound = 16.0, kRealBound = 1000.0;

// Runs c02aff on complex coefficients (leading first).
std::vector<cplx> run_aff(const std::vector<cplx>& a, int* ifail, bool scal = true, int ifail_in = 1) {
    const int n = static_cast<int>(a.size()) - 1;
    std::vector<double> ar(2 * a.size()), z(2 * std::max(n, 1)), w(4 * (a.size()));
    for (std::size_t k = 0; k < a.size(); ++k) {
        ar[2 * k] = a[k].real();
        ar[2 * k + 1] = a[k].imag();
    }
    const int s = scal ? 1 : 0;
    *ifail = ifail_in;
    c02aff_(ar.data(), &n, &s, z.data(), w.data(), ifail);
    EXPECT_EQ(s, scal ? 1 : 0);
    std::vector<cplx> out;
    for (int k = 0; k < n; ++k) out.emplace_back(z[2 * k], z[2 * k + 1]);
    return out;
}
std::vector<cplx> run_agf(const std::vector<double>& a, int* ifail, bool scal = true, int ifail_in = 1) {
    const int n = static_cast<int>(a.size()) - 1;
    std::vector<double> z(2 * std::max(n, 1)), w(2 * a.size());
    const int s = scal ? 1 : 0;
    *ifail = ifail_in;
    c02agf_(a.data(), &n, &s, z.data(), w.data(), ifail);
    std::vector<cplx> out;
    for (int k = 0; k < n; ++k) out.emplace_back(z[2 * k], z[2 * k + 1]);
    return out;
}

// max over the zeros of |P(z)| / sum |a_k| |z|^(n-k), in long double.
double backward_error(const std::vector<cplx>& a, const std::vector<cplx>& zeros) {
    double worst = 0;
    for (const cplx& zd : zeros) {
        const lcplx z(zd.real(), zd.imag());
        lcplx p = 0;
        long double s = 0, az = std::abs(z);
        for (const cplx& c : a) {
            p = p * z + lcplx(c.real(), c.imag());
            s = s * az + std::abs(lcplx(c.real(), c.imag()));
        }
        worst = std::max(worst, static_cast<double>(std::abs(p) / s));
    }
    return worst;
}

// Each reference zero has its own computed zero within tol*max(1, |ref|).
void expect_same_set(std::vector<cplx> got, const std::vector<cplx>& ref, double tol) {
    ASSERT_EQ(got.size(), ref.size());
    for (const cplx& r : ref) {
        auto best = std::min_element(got.begin(), got.end(),
                                     [&](const cplx& u, const cplx& v) { return std::abs(u - r) < std::abs(v - r); });
        EXPECT_LE(std::abs(*best - r), tol * std::max(1.0, std::abs(r))) << "zero " << r << " got " << *best;
        got.erase(best);
    }
}

TEST(C02Laguerre, ReferenceZerosAndBackwardError) {
    for (const PolyCase& c : kPolyCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " degree " + std::to_string(c.degree));
        std::vector<cplx> a, ref;
        for (int k = 0; k <= c.degree; ++k) a.emplace_back(c.coef[2 * k], c.coef[2 * k + 1]);
        for (int k = 0; k < c.degree; ++k) ref.emplace_back(c.zeros[2 * k], c.zeros[2 * k + 1]);
        int ifail;
        const std::vector<cplx> zc = run_aff(a, &ifail);
        EXPECT_EQ(ifail, 0);
        expect_same_set(zc, ref, 1e-9);
        EXPECT_LE(backward_error(a, zc), kComplexBound * c.degree * kEps);
        if (c.kind == 0) {
            std::vector<double> ar;
            for (const cplx& v : a) ar.push_back(v.real());
            const std::vector<cplx> zr = run_agf(ar, &ifail);
            EXPECT_EQ(ifail, 0);
            expect_same_set(zr, ref, 1e-9);
            EXPECT_LE(backward_error(a, zr), kRealBound * c.degree * kEps);
            // Complex zeros come in conjugate pairs in consecutive places.
            for (int k = c.degree - 1; k >= 1; --k)
                if (zr[k].imag() != 0.0 && zr[k - 1] == std::conj(zr[k])) --k;
                else EXPECT_EQ(zr[k].imag(), 0.0) << k;
        }
    }
}

TEST(C02Laguerre, StructuredPolynomials) {
    struct Case {
        const char* name;
        std::vector<double> a;
    };
    std::vector<Case> cases;
    for (int n : {3, 7, 16, 40}) {
        std::vector<double> a(n + 1, 0.0);
        a[0] = 1;
        a[n] = -1;
        cases.push_back({"z^N - 1", a});
    }
    {   // Wilkinson's 20: prod (z - k), k = 1..20, with the rounded coefficients
        std::vector<long double> p{1.0L};
        for (int k = 1; k <= 20; ++k) {
            p.push_back(0);
            for (int i = static_cast<int>(p.size()) - 1; i >= 1; --i) p[i] -= k * p[i - 1];
        }
        cases.push_back({"Wilkinson", std::vector<double>(p.begin(), p.end())});
    }
    cases.push_back({"(z-1)^4", {1, -4, 6, -4, 1}});
    cases.push_back({"(z-1)^6 (z+2)", {1, -4, 3, 10, -15, 6, 1, -2}});
    cases.push_back({"big", {1e300, -3e300, 2e300, 5e299}});
    cases.push_back({"tiny", {1e-300, -3e-300, 2e-300, 5e-301}});
    for (const Case& c : cases) {
        for (bool scal : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (scal ? " SCAL" : " no SCAL") + " n=" + std::to_string(c.a.size() - 1));
            const int n = static_cast<int>(c.a.size()) - 1;
            std::vector<cplx> ac(c.a.begin(), c.a.end());
            int ifail;
            const auto zc = run_aff(ac, &ifail, scal);
            EXPECT_EQ(ifail, 0);
            EXPECT_LE(backward_error(ac, zc), kComplexBound * n * kEps);
            const auto zr = run_agf(c.a, &ifail, scal);
            EXPECT_EQ(ifail, 0);
            EXPECT_LE(backward_error(ac, zr), kRealBound * n * kEps);
        }
    }
}

// High degrees: the walk meets overflowing values (scaled coefficients near
// 2^970) and halves steps after improving points. Regression: a step was once
// halved from the point before the one it was computed at, which left the
// real family stalled at degree 300; and an overflowed value in the complex
// family was accepted as a zero, giving NaN zeros with IFAIL = 0.
TEST(C02Laguerre, HighDegreeRandomPolynomials) {
    for (int n : {300, 1000}) {
        SCOPED_TRACE(n);
        std::mt19937_64 rng(7 + n);
        std::uniform_real_distribution<double> u(-1, 1);
        std::vector<double> a(n + 1);
        for (double& x : a) x = u(rng);
        std::vector<cplx> ac(a.begin(), a.end());
        int ifail;
        for (bool real : {true, false}) {
            SCOPED_TRACE(real ? "c02agf" : "c02aff");
            const std::vector<cplx> z = real ? run_agf(a, &ifail) : run_aff(ac, &ifail);
            EXPECT_EQ(ifail, 0);
            for (const cplx& v : z) ASSERT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag())) << v;
            // The real family's quadratic-factor deflation magnifies rounding
            // by about 1/|Im z| for complex zeros near the real axis, which
            // high degrees have many of: its backward error is checked at
            // moderate degrees only.
            if (!real) EXPECT_LE(backward_error(ac, z), 4 * kComplexBound * n * kEps);
        }
    }
}

TEST(C02Laguerre, ExactZerosAndPlacement) {
    int ifail;
    // (z-1)(z-2)(z-3): 1 is found first, in Z(.,3), with imaginary part exactly 0;
    // the quadratic gives 3 and 2 in Z(.,1) and Z(.,2).
    auto z = run_agf({1, -6, 11, -6}, &ifail);
    EXPECT_EQ(ifail, 0);
    EXPECT_NEAR(z[2].real(), 1.0, 1e-15);
    EXPECT_NEAR(z[0].real(), 3.0, 1e-14);
    EXPECT_NEAR(z[1].real(), 2.0, 1e-14);
    for (const cplx& v : z) EXPECT_EQ(v.imag(), 0.0);
    // Trailing zeros: exact zeros at the top places, before any iteration.
    z = run_agf({1, -3, 2, 0, 0}, &ifail);
    EXPECT_EQ(z[3], cplx(0, 0));
    EXPECT_EQ(z[2], cplx(0, 0));
    auto zc = run_aff({cplx(2, 1), 0, 0, 0}, &ifail);
    EXPECT_EQ(ifail, 0);
    for (const cplx& v : zc) EXPECT_EQ(v, cplx(0, 0));
    // A constant term so small that a_(N-1)/a_N overflows: the origin, a_N dropped.
    for (bool real : {true, false}) {
        SCOPED_TRACE(real ? "c02agf" : "c02aff");
        const std::vector<double> tiny_end{1, 1, 1, 1e-310};
        z = real ? run_agf(tiny_end, &ifail) : run_aff({1, 1, 1, 1e-310}, &ifail);
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(z[2], cplx(0, 0));
        for (int k = 0; k < 2; ++k) EXPECT_LT(std::abs(z[k] * z[k] + z[k] + 1.0), 1e-15);
    }
    // N = 1 and N = 2.
    z = run_agf({4, -2}, &ifail);
    EXPECT_EQ(z[0], cplx(0.5, 0));
    z = run_agf({1, 0, 4}, &ifail);
    EXPECT_EQ(z[0], cplx(0, 2));
    EXPECT_EQ(z[1], cplx(0, -2));
    zc = run_aff({cplx(0, 1), cplx(2, 0)}, &ifail);
    EXPECT_EQ(zc[0], cplx(0, 2));
    zc = run_aff({1, cplx(0, -3), -2}, &ifail);   // zeros i and 2i, the larger first
    EXPECT_NEAR(std::abs(zc[0] - cplx(0, 2)), 0, 1e-15);
    EXPECT_NEAR(std::abs(zc[1] - cplx(0, 1)), 0, 1e-15);
    // A conjugate pair of a real polynomial: z and its conjugate consecutively.
    z = run_agf({1, 0, 0, 0, 1}, &ifail);
    EXPECT_EQ(z[3], std::conj(z[2]));
    EXPECT_EQ(z[1], std::conj(z[0]));
}

TEST(C02Laguerre, ErrorsAndGuards) {
    const double v = 1.0 / (std::sqrt(2.0) * 2.225073858507202e-308);
    struct Case {
        const char* name;
        bool real;
        std::vector<double> a;   // real coefficients (complex: imaginary parts 0)
        int n;                   // 999: from a
        int ifail;
    };
    const double nan = std::nan(""), inf = INFINITY;
    const Case cases[] = {
        {"N = 0", true, {1, 2}, 0, 1},
        {"N < 0", false, {1, 2}, -3, 1},
        {"A(0) = 0", true, {0, 1, 2}, 999, 1},
        {"A(0) = 0 complex", false, {0, 1, 2}, 999, 1},
        {"NaN coefficient", true, {1, 2, nan, 4, 5}, 999, 3},
        {"NaN coefficient complex", false, {1, 2, nan, 4, 5}, 999, 2},
        {"infinite coefficient", true, {1, inf, 3, 4}, 999, 3},
        {"infinite coefficient complex", false, {1, inf, 3, 4}, 999, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int n = c.n == 999 ? static_cast<int>(c.a.size()) - 1 : c.n;
        std::vector<double> ar, z(2 * std::max(n, 1), 7.0), w(4 * (std::max(n, 0) + 1));
        for (double x : c.a) {
            ar.push_back(x);
            if (!c.real) ar.push_back(0.0);
        }
        int ifail = 1;
        const int s = 1;
        if (c.real) c02agf_(ar.data(), &n, &s, z.data(), w.data(), &ifail);
        else c02aff_(ar.data(), &n, &s, z.data(), w.data(), &ifail);
        EXPECT_EQ(ifail, c.ifail);
        if (c.ifail == 1) EXPECT_EQ(z[0], 7.0) << "nothing written";
        else
            for (int k = 0; k < 2 * n; ++k) EXPECT_EQ(z[k], -v) << "zeros not found keep the preset";
    }
}

TEST(C02Laguerre, Messages) {
    int n = 0, ifail = -1;
    const int s = 0;
    double a[4] = {1, 0, 1, 0}, z[8], w[16];
    std::string out = capture_stdout([&] { c02aff_(a, &n, &s, z, w, &ifail); });
    EXPECT_EQ(out,
              " ** On entry, N =                0.\n"
              " ** Constraint: N >= 1.\n"
              " ** ABNORMAL EXIT from QEV Library routine C02AFF: IFAIL =     1\n"
              " ** QEV soft failure - control returned\n");
    n = 1;
    a[0] = 0;
    ifail = -1;
    out = capture_stdout([&] { c02agf_(a, &n, &s, z, w, &ifail); });
    EXPECT_NE(out.find(" ** On entry, A(0) = 0.0.\n ** Constraint: A(0) /= 0.0.\n"), std::string::npos) << out;
    double an[3] = {1, NAN, 1};
    n = 2;
    ifail = -1;
    out = capture_stdout([&] { c02agf_(an, &n, &s, z, w, &ifail); });
    EXPECT_NE(out.find(" ** The iterative procedure has failed to converge.\n"), std::string::npos) << out;
    EXPECT_EQ(ifail, 3);
}

}  // namespace

namespace {

TEST(C02Trace, PolynomialTraceShowsArgumentsAndZeros) {
    qv::testing::TraceOn on;
    double a[4] = {1, 0, 0, 0}, z[4] = {}, w[8] = {};   // z - 2 with complex coefficients
    a[2] = -2;
    int n = 1, ifail = 0;
    const int s = 1;
    const std::string out = capture_stdout([&] { c02aff_(a, &n, &s, z, w, &ifail); });
    EXPECT_NE(out.find("C02AFFT"), std::string::npos);
    EXPECT_NE(out.find("SCAL"), std::string::npos);
    EXPECT_EQ(z[0], 2.0);
    double ar[3] = {1, -3, 2};
    n = 2;
    const std::string out2 = capture_stdout([&] { c02agf_(ar, &n, &s, z, w, &ifail); });
    EXPECT_NE(out2.find("C02AGFT"), std::string::npos);
    EXPECT_EQ(z[0], 2.0);
    EXPECT_EQ(z[2], 1.0);
}

}  // namespace
