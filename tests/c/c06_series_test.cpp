// Chebyshev series sums, the epsilon algorithm and the two Laplace
// inversions of the Fourier chapter.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/c06_series.h"

namespace {

#include "data/c06_series.inc"

using qv::testing::capture_stdout;
using qv::testing::lines;
using Vec = std::vector<double>;
constexpr double kEps = 0x1p-53;
const double kBig = std::sqrt(std::numeric_limits<double>::max());

std::vector<std::string> soft(std::vector<std::string> text, const std::string& routine, int ifail) {
    text.push_back(" ** ABNORMAL EXIT from QEV Library routine " + routine + ": IFAIL = " +
                   std::string(5 - std::to_string(ifail).size(), ' ') + std::to_string(ifail));
    text.push_back(" ** QEV soft failure - control returned");
    return text;
}

// ---- Chebyshev sums

double dbf(double x, const Vec& c, int s) {
    const int n = static_cast<int>(c.size());
    return c06dbf_(&x, c.data(), &n, &s);
}

int dcf(const Vec& x, double xmin, double xmax, const Vec& c, int s, Vec& res, int ifail = 1) {
    const int lx = static_cast<int>(x.size()), n = static_cast<int>(c.size());
    c06dcf_(x.data(), &lx, &xmin, &xmax, c.data(), &n, &s, res.data(), &ifail);
    return ifail;
}

TEST(C06Chebyshev, SumsAgainstReferenceValues) {
    for (const ChebCase& k : kCheb) {
        const Vec& c = kChebSets[static_cast<std::size_t>(k.set)];
        double scale = 0.0;
        for (const double v : c) scale += std::fabs(v);
        const double tol = 16 * kEps * scale;
        SCOPED_TRACE("set " + std::to_string(k.set) + " S " + std::to_string(k.s) + " x " + std::to_string(k.x));
        EXPECT_NEAR(dbf(k.x, c, k.s), k.sum, tol);
        // The same point of [2, 5] and of [-1, 1].
        Vec res(1, -7.0);
        const double mapped = 3.5 + 1.5 * k.x;
        ASSERT_EQ(dcf({mapped}, 2.0, 5.0, c, k.s, res), 0);
        EXPECT_NEAR(res[0], k.sum, tol);
        ASSERT_EQ(dcf({k.x}, -1.0, 1.0, c, k.s, res), 0);
        EXPECT_NEAR(res[0], dbf(k.x, c, k.s), tol) << "the sums of c06dbf to working accuracy";
    }
}

TEST(C06Chebyshev, PointsSummedTogetherGiveTheSameBitsAsOneByOne) {
    const Vec& c = kChebSets[4];
    Vec x(21), all(21), one(1);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = 2.0 + 3.0 * std::sin(1.3 * static_cast<double>(i)) * std::sin(1.3 * static_cast<double>(i));
    for (const int s : {1, 2, 3}) {
        ASSERT_EQ(dcf(x, 2.0, 5.0, c, s, all), 0);
        for (std::size_t i = 0; i < x.size(); ++i) {
            ASSERT_EQ(dcf({x[i]}, 2.0, 5.0, c, s, one), 0);
            EXPECT_EQ(one[0], all[i]) << "S " << s << " point " << i;
        }
    }
}

TEST(C06Chebyshev, SmallSeriesAndKinds) {
    EXPECT_EQ(dbf(0.3, {5.0}, 1), 2.5);
    EXPECT_EQ(dbf(0.3, {5.0}, 2), 2.5);
    EXPECT_EQ(dbf(0.3, {5.0}, 3), 0.3 * 5.0);
    EXPECT_EQ(dbf(0.0, {2.0, 1.0, 1.0}, 2), 1.0);
    for (const int s : {0, 7, -4}) EXPECT_EQ(dbf(0.6, {2.0, 1.0, 1.0}, s), dbf(0.6, {2.0, 1.0, 1.0}, 2)) << s;
    // The ends of the interval map to -1 and 1 exactly.
    Vec res(2);
    ASSERT_EQ(dcf({2.0, 5.0}, 2.0, 5.0, {0.0, 1.0}, 1, res), 0);
    EXPECT_EQ(res, (Vec{-1.0, 1.0}));
    // NaN points pass the ordered checks.
    ASSERT_EQ(dcf({std::nan("")}, 2.0, 5.0, {1.0, 1.0}, 1, res), 0);
    EXPECT_TRUE(std::isnan(res[0]));
}

TEST(C06Chebyshev, Failures) {
    // c06dbf fails softly and noisily: the message, the exit lines, 0.
    double v = 1.0;
    std::string out = capture_stdout([&] { v = dbf(1.0000001, {1.0, 2.0}, 1); });
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(lines(out), soft({" ** On entry, X =   0.1000E+01.", " ** Constraint: X >= -1.0 and X <= 1.0."},
                               "C06DBF", 1));
    out = capture_stdout([&] { v = dbf(0.5, {}, 1); });
    EXPECT_EQ(lines(out), soft({" ** On entry, N =                0.", " ** Constraint: N >= 1."}, "C06DBF", 1));

    struct Case {
        Vec x;
        double xmin, xmax;
        Vec c;
        int s, ifail;
        std::vector<std::string> text;
    } const cases[] = {
        {{}, 1.0, 0.0, {}, 9, 1, {" ** On entry, LX =                0.", " ** Constraint: LX >= 1."}},
        {{0.5}, 1.0, 0.0, {}, 9, 2, {" ** On entry, N =                0.", " ** Constraint: N >= 1."}},
        {{0.5}, 1.0, 0.0, {1.0}, 9, 3, {" ** On entry, S =                9.", " ** Constraint: S = 1, 2 or 3."}},
        {{0.5}, 1.0, 1.0, {1.0}, 2, 4,
         {" ** On entry, XMAX =   0.10000E+01 and XMIN =   0.10000E+01.", " ** Constraint: XMIN < XMAX."}},
        {{0.5, 0.7, 1.234567, 9.0}, 0.0, 1.0, {1.0}, 2, 5,
         {" ** On entry, element X(               3) =   0.12350E+01, XMIN =   0.00000E+00",
          " ** and XMAX =   0.10000E+01.", " ** Constraint: XMIN <= X(i) <= XMAX, for all i."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ifail);
        Vec res(std::max<std::size_t>(k.x.size(), 1), -3.0);
        int ifail = -1;
        out = capture_stdout([&] { ifail = dcf(k.x, k.xmin, k.xmax, k.c, k.s, res, -1); });
        EXPECT_EQ(ifail, k.ifail);
        EXPECT_EQ(lines(out), soft(k.text, "C06DCF", k.ifail));
        EXPECT_EQ(res, Vec(res.size(), -3.0)) << "RES untouched";
    }
}

TEST(C06Chebyshev, TraceLogsTheValueUnderTheTag) {
    std::string out;
    {
        qv::testing::TraceOn on;
        out = capture_stdout([&] { dbf(0.5, {1.0, 1.0}, 1); });
    }
    int tagged = 0;
    for (const std::string& l : lines(out)) tagged += l.rfind("    C06DBFT ", 0) == 0 && l.find(':') != std::string::npos;
    EXPECT_EQ(tagged, 1) << out;
}

// ---- the epsilon algorithm

struct Eps {
    Vec work;
    int lwork, ncall = 0;
    double result = 0.0, abserr = 0.0;
    explicit Eps(int lw, int guard = 0) : work(static_cast<std::size_t>(lw + guard), -99.0), lwork(lw) {}
    int add(double seqn, int ifail = 1) {
        c06baf_(&seqn, &ncall, &result, &abserr, work.data(), &lwork, &ifail);
        return ifail;
    }
};

TEST(C06Epsilon, FirstCallsAndSimpleSequences) {
    Eps e(20);
    ASSERT_EQ(e.add(0.5), 0);
    EXPECT_EQ(e.result, 0.5);
    EXPECT_EQ(e.abserr, kBig);
    EXPECT_EQ(e.work[0], 5.0);
    EXPECT_EQ(e.work[1], 0.5);
    EXPECT_EQ(e.work[4], 0.5);
    EXPECT_EQ(e.ncall, 1);
    e.add(0.75);
    EXPECT_EQ(e.result, 0.75);
    EXPECT_EQ(e.work[0], 6.0);
    e.add(0.875);
    EXPECT_EQ(e.result, 1.0) << "the limit of 1 - 2^-k from three sums";
    EXPECT_EQ(e.abserr, kBig);
    // A new sequence starts with NCALL = 0.
    e.ncall = 0;
    for (int k = 0; k < 6; ++k) {
        e.add(3.0);
        EXPECT_EQ(e.result, 3.0);
        EXPECT_EQ(e.abserr, k < 3 ? kBig : 5 * kEps * 3.0) << k;
    }
}

TEST(C06Epsilon, AcceleratesTheAlternatingSeriesForLn2) {
    Eps e(56);
    double sum = 0.0;
    int k = 1;
    for (; k <= 20; ++k) {
        sum += (k % 2 == 1 ? 1.0 : -1.0) / k;
        e.add(sum);
        if (std::fabs(e.result - kLn2) < 1e-13) break;
    }
    EXPECT_LE(k, 20) << "converged to 1e-13 within 20 terms";
    EXPECT_NEAR(e.result, kLn2Shanks20, 1e-13);
    EXPECT_GE(e.abserr, std::fabs(e.result - kLn2));
}

TEST(C06Epsilon, ShortWorkArraysStayInside) {
    for (const int lwork : {7, 8, 9, 10}) {
        SCOPED_TRACE(lwork);
        Eps e(lwork, 8);
        double sum = 0.0;
        for (int k = 1; k <= 40; ++k) {
            sum += (k % 2 == 1 ? 1.0 : -1.0) / k;
            ASSERT_EQ(e.add(sum), 0);
            for (std::size_t g = static_cast<std::size_t>(lwork); g < e.work.size(); ++g)
                ASSERT_EQ(e.work[g], -99.0) << "call " << k << " wrote WORK(" << g + 1 << ")";
            ASSERT_LE(static_cast<int>(e.work[0]), lwork);
            if (lwork < 9) EXPECT_EQ(e.result, sum) << "no extrapolation in 7 or 8";
        }
    }
}

TEST(C06Epsilon, FailuresChangeNothing) {
    Eps e(10);
    e.add(1.0);
    const Vec before = e.work;
    e.ncall = -1;
    e.result = e.abserr = 42.0;
    std::string out = capture_stdout([&] { EXPECT_EQ(e.add(2.0, -1), 1); });
    EXPECT_EQ(lines(out), soft({" ** On entry, NCALL =               -1.", " ** Constraint: NCALL >= 0."}, "C06BAF", 1));
    EXPECT_EQ(e.ncall, -1);
    e.ncall = 1;
    e.lwork = 6;
    EXPECT_EQ(e.add(2.0), 2);
    EXPECT_EQ(e.ncall, 1);
    EXPECT_EQ(e.result, 42.0);
    EXPECT_EQ(e.abserr, 42.0);
    EXPECT_EQ(e.work, before);
}

// ---- Laplace pairs

int g_calls = 0;
const char* g_pair = "exp";

std::complex<double> transform(std::complex<double> s) {
    ++g_calls;
    const std::string p = g_pair;
    if (p == "exp") return 1.0 / (s + 1.0);
    if (p == "sin") return 1.0 / (s * s + 1.0);
    if (p == "ramp") return 1.0 / (s * s);
    if (p == "pole1") return 1.0 / (s - 1.0);
    return 1.0 / std::sqrt(s);
}
double singularity(const std::string& p) { return p == "exp" ? -1.0 : 0.0; }

extern "C" void fun(const double* pr, const double* pi, double* fr, double* fi) {
    const std::complex<double> v = transform({*pr, *pi});
    *fr = v.real();
    *fi = v.imag();
}
extern "C" qv_complex f_of_s(const qv_complex* s) { return transform(*s); }

struct Fourier {
    Vec t, valinv, errest, work;
    double relerr = 1e-8, alphab = 0.0, tfac = 0.8, alow = 0, ahigh = 0;
    int mxterm = 200, nterms = 0, na = 0, nfeval = 0;
    explicit Fourier(Vec times) : t(std::move(times)), valinv(t.size()), errest(t.size()) {}
    int run(int ifail = 1) {
        work.assign(static_cast<std::size_t>(std::max(4 * mxterm + 2, 1)), 0.0);
        const int n = static_cast<int>(t.size());
        g_calls = 0;
        c06laf_(fun, &n, t.data(), valinv.data(), errest.data(), &relerr, &alphab, &tfac, &mxterm, &nterms, &na,
                &alow, &ahigh, &nfeval, work.data(), &ifail);
        return ifail;
    }
};

TEST(C06Laf, LaplacePairs) {
    for (const char* pair : {"exp", "sin", "ramp", "rsqrt"}) {
        SCOPED_TRACE(pair);
        g_pair = pair;
        Fourier f({0.5, 1.0, 2.0, 5.0});
        f.alphab = singularity(pair);
        const int ifail = f.run();
        EXPECT_TRUE(ifail == 0 || ifail == 6) << ifail;
        EXPECT_EQ(g_calls, f.nfeval);
        EXPECT_GE(f.na, 2);
        EXPECT_EQ(f.alow, f.alphab - std::log(0.1 * f.relerr) / (2 * f.tfac * 5.0));
        for (const LaplaceCase& k : kLaplace) {
            if (std::string(k.pair) != pair) continue;
            const std::size_t i = static_cast<std::size_t>(std::find(f.t.begin(), f.t.end(), k.t) - f.t.begin());
            const double err = std::fabs(f.valinv[i] - k.f);
            EXPECT_LT(err, 1e-6 * std::max(1.0, std::fabs(k.f))) << "t = " << k.t;
            if (ifail == 0) EXPECT_LE(err, 10 * f.errest[i] * std::max(1.0, std::fabs(k.f)) + 1e-12) << k.t;
        }
    }
}

TEST(C06Laf, TimeZeroAndBankReuse) {
    g_pair = "exp";
    // T(N) = 0 is accepted, with T' = 0.01*TFAC. (The series at the jump
    // of f converges like 1/k: with 50 terms it does not reach 1e-8.)
    Fourier z({0.0});
    z.alphab = -1.0;
    z.mxterm = 50;
    EXPECT_EQ(z.run(), 5);
    EXPECT_EQ(z.alow, -1.0 - std::log(0.1 * z.relerr) / (2 * 0.01 * z.tfac));
    EXPECT_EQ(z.nterms, 51);
    EXPECT_EQ(z.nfeval, 51);
    EXPECT_EQ(g_calls, 51);
    // A second time on the same abscissa reuses the stored terms.
    Fourier one({2.0}), two({1.0, 2.0});
    one.alphab = two.alphab = -1.0;
    one.run();
    two.run();
    EXPECT_LT(two.nfeval, 2 * one.nfeval);
    EXPECT_EQ(two.valinv[1], one.valinv[0]) << "the same series at T(N)";
}

TEST(C06Laf, Failures) {
    g_pair = "exp";
    struct Case {
        Vec t;
        double relerr, tfac;
        int mxterm, ifail;
        std::vector<std::string> text;
    } const cases[] = {
        {{}, 1e-6, 0.8, 10, 1, {" ** On entry, N =                0.", " ** Constraint: N >= 1."}},
        {{1.0}, 1e-6, 0.8, 0, 1, {" ** On entry, MXTERM =                0.", " ** Constraint: MXTERM >= 1."}},
        {{1.0}, 1.0, 0.8, 10, 1, {" ** On entry, RELERR lies outside [0.0,1.0): RELERR =   0.1000E+01."}},
        {{1.0}, 1e-6, 0.5, 10, 1, {" ** On entry, TFAC =   0.5000E+00.", " ** Constraint: TFAC > 0.5."}},
        {{-1.0, 2.0}, 1e-6, 0.8, 10, 2, {" ** On entry, T(1) is negative: T(1) =  -0.10000D+01."}},
        {{1.0, 2.0, 2.0}, 1e-6, 0.8, 10, 2, {" ** On entry, the elements of T are not strictly increasing."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text[0]);
        Fourier f(k.t);
        f.relerr = k.relerr, f.tfac = k.tfac, f.mxterm = k.mxterm;
        int ifail = 0;
        const std::string out = capture_stdout([&] { ifail = f.run(-1); });
        EXPECT_EQ(ifail, k.ifail);
        EXPECT_EQ(lines(out), soft(k.text, "C06LAF", k.ifail));
        EXPECT_EQ(g_calls, 0);
    }
    // A large T(N) with a large ALPHAB: error 3 before any evaluation.
    Fourier big({1.0, 1e6});
    big.alphab = 1e3;
    std::string out = capture_stdout([&] { EXPECT_EQ(big.run(-1), 3); });
    EXPECT_EQ(lines(out)[0], " ** T(N) is too large: T(N) =   0.10000D+07.");
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(big.valinv, Vec(2, 0.0));
    EXPECT_EQ(big.errest, Vec(2, 1.0));
    // One term cannot converge: error 5, NTERMS = MXTERM + 1.
    Fourier one({1.0});
    one.mxterm = 1;
    one.alphab = -1.0;
    out = capture_stdout([&] { EXPECT_EQ(one.run(-1), 5); });
    EXPECT_EQ(lines(out)[0], " ** Convergence failure in epsilon algorithm: MXTERM =        1.");
    EXPECT_EQ(one.nterms, 2);
    // ALPHAB below the singularity: the value at T(N) cannot be trusted.
    g_pair = "pole1";
    Fourier pole({1.0, 4.0});
    pole.alphab = 0.0;
    out = capture_stdout([&] { EXPECT_EQ(pole.run(-1), 4); });
    EXPECT_EQ(lines(out), soft({" ** Required accuracy cannot be obtained. Try increasing TFAC,", " ** ALPHAB, or both.",
                                " ** TFAC =   0.8000E+00 and ALPHAB =   0.0000E+00."},
                               "C06LAF", 4));
}

// ---- Laguerre expansion

struct Laguerre {
    double sigma0 = 0.0, sigma = 0.0, b = 0.0, epstol = 1e-10;
    int mmax = 1024, macoef = 0;
    Vec acoef, errvec = Vec(8, 0.0);
    int run(int ifail = 1) {
        acoef.assign(static_cast<std::size_t>(std::max(mmax, 1)), -5.0);
        g_calls = 0;
        c06lbf_(f_of_s, &sigma0, &sigma, &b, &epstol, &mmax, &macoef, acoef.data(), errvec.data(), &ifail);
        return ifail;
    }
    double at(double t, int* ifail_out = nullptr) const {
        double finv = -1.0;
        int ifail = 1;
        c06lcf_(&t, &sigma, &b, &macoef, acoef.data(), errvec.data(), &finv, &ifail);
        if (ifail_out != nullptr) *ifail_out = ifail;
        return finv;
    }
};

TEST(C06Lbf, LaplacePairs) {
    for (const char* pair : {"exp", "sin", "ramp"}) {
        SCOPED_TRACE(pair);
        g_pair = pair;
        Laguerre l;
        l.sigma0 = l.sigma = singularity(pair);   // SIGMA <= SIGMA0 and B = 0: both adjusted
        const int ifail = l.run();
        EXPECT_EQ(ifail, 0);
        EXPECT_EQ(l.sigma, l.sigma0 + 0.7);
        EXPECT_EQ(l.b, 2.5 * 0.7);
        EXPECT_EQ(g_calls, l.macoef / 2 + 2) << "only the new upper-half samples";
        EXPECT_LE(l.errvec[0], l.epstol);
        for (std::size_t i = static_cast<std::size_t>(l.macoef); i < l.acoef.size(); ++i) ASSERT_EQ(l.acoef[i], 0.0);
        for (const LaplaceCase& k : kLaplace) {
            if (std::string(k.pair) != pair) continue;
            int fail = 0;
            const double v = l.at(k.t, &fail);
            EXPECT_EQ(fail, 0);
            EXPECT_NEAR(v, k.f, 10 * l.errvec[0] * std::exp(l.sigma * k.t) + 1e-12) << "t = " << k.t;
        }
    }
}

TEST(C06Lbf, SlowDecayIsAWarningWithEverythingSet) {
    g_pair = "rsqrt";
    Laguerre l;
    l.mmax = 100;
    const int ifail = l.run();
    EXPECT_GE(ifail, 2);
    EXPECT_LE(l.macoef, 64);
    for (std::size_t i = static_cast<std::size_t>(l.macoef); i < 100; ++i) ASSERT_EQ(l.acoef[i], 0.0);
    EXPECT_GT(l.errvec[0], l.epstol) << "the estimate says the coefficients are poor";
    EXPECT_TRUE(std::isfinite(l.at(1.0)));
}

TEST(C06Lbf, ParametersAndEdges) {
    g_pair = "exp";
    Laguerre l;
    l.sigma0 = -1.0;
    l.sigma = 1.0;   // above SIGMA0: kept
    l.b = 3.0;       // at least twice the gap: kept
    l.mmax = 8;
    const int ifail = l.run();
    EXPECT_EQ(l.macoef, 8);
    EXPECT_EQ(l.sigma, 1.0);
    EXPECT_EQ(l.b, 5.0) << "B below twice the gap becomes 2.5 times it";
    EXPECT_NE(ifail, 1);
    std::string out = capture_stdout([&] {
        l.mmax = 7;
        EXPECT_EQ(l.run(-1), 1);
    });
    EXPECT_EQ(lines(out), soft({" ** On entry, MMAX =                7.", " ** Constraint: MMAX >= 8."}, "C06LBF", 1));
}

TEST(C06Lcf, SumsAndRangeFailures) {
    Laguerre l;
    l.sigma = 0.5, l.b = 2.0, l.macoef = 3;
    l.acoef = {1.0, 2.0, 3.0};
    l.errvec = Vec(8, 0.0);
    EXPECT_DOUBLE_EQ(l.at(0.0), 6.0) << "every L_k(0) = 1";
    l.macoef = 1;
    EXPECT_DOUBLE_EQ(l.at(2.0), std::exp(0.5 * 2.0 - 2.0 * 2.0 / 2.0));
    l.macoef = 3;
    l.acoef = {0.0, 0.0, 0.0};
    int fail = -1;
    EXPECT_EQ(l.at(1.0, &fail), 0.0);
    EXPECT_EQ(fail, 0);
    // L_2(x) = 1 - 2x + x²/2 at x = B*T = 3.
    l.acoef = {0.0, 0.0, 1.0};
    EXPECT_NEAR(l.at(1.5), (1 - 6 + 4.5) * std::exp(0.5 * 1.5 - 1.5), 1e-15);
    // An error estimate beyond the largest real.
    l.errvec[0] = 1.0;
    l.sigma = 800.0;
    std::string out = capture_stdout([&] {
        double t = 1.0, finv = 5.0;
        int ifail = -1;
        c06lcf_(&t, &l.sigma, &l.b, &l.macoef, l.acoef.data(), l.errvec.data(), &finv, &ifail);
        EXPECT_EQ(ifail, 1);
        EXPECT_EQ(finv, 0.0);
    });
    EXPECT_EQ(lines(out)[0], " ** The approximation to f(t) is too large to be representable.");
    l.sigma = -800.0;
    EXPECT_EQ(l.at(1.0, &fail), 0.0);
    EXPECT_EQ(fail, 2);
    // Laguerre values far beyond the largest real are rescaled with a
    // logarithmic shift: the sum of L_k(3000), k < 600, is about -e^1401.
    Laguerre big;
    big.macoef = 600;
    big.acoef = Vec(600, 1.0);
    big.errvec = Vec(8, 0.0);
    big.sigma = 0.06;
    big.b = 2.0;
    const double v = big.at(1500.0, &fail);
    EXPECT_EQ(fail, 0);
    const double want = kLaguerreSumSign * std::exp(kLaguerreSumLog + 0.06 * 1500.0 - 1500.0);
    EXPECT_NEAR(v / want, 1.0, 1e-9);
}

}  // namespace
