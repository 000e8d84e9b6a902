// Adaptive one-dimensional quadrature: the rules, the list keeper and the
// epsilon step, the adaptive loops against SciPy's quad and
// 40-digit references, the hooks, the exit layout and the messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/d01.h"
#include "qorvex/frame.h"

namespace {

using qv::testing::capture_stdout;

// The integrands of the reference runs (tests/data/gen_d01_reference.py
// defines the same ones with the same operations).
double integrand(int id, double x) {
    switch (id) {
    case 0: return std::exp(x);
    case 1: return std::pow(x, 0.3) * std::log(x);
    case 2: return 1.0 / std::sqrt(x);
    case 3: return std::log(x);
    case 4: return 1.0 / ((x - 0.3) * (x - 0.3) + 1e-4);
    case 5: return x < 0.4 ? 1.0 : 2.0;
    case 6: return x * std::cos(60.0 * x);
    case 7: return 1.0 / x;
    case 8: return x * x * x - 2.0 * x;
    case 9: return 1.0 / (1.0 + x * x);
    case 10: return std::pow(x, -0.9);
    case 11: return std::exp(-x);
    case 12: return std::exp(-x * x);
    case 13: return std::exp(-x) / std::sqrt(x);
    case 14: return std::pow(x, -1.5);
    case 15: return 1.0 / (1.0 + x);
    case 16: return std::pow(std::fabs(x - 0.3), -0.5);
    case 17: return std::pow(std::fabs(x - 0.3), -0.5) + std::pow(std::fabs(x - 0.7), -0.25);
    case 18: return std::pow(x, -1.1);
    case 19: return 1.0 / std::fabs(x - 1.0 / 3.0);
    case 20: return x > 0 ? std::pow(x, -0.5) : 0.0;
    case 21: return std::sin(x);
    default: return 0.0;
    }
}

// The a form: IUSER(1) names the integrand, IUSER(2) counts the calls.
double by_id(const double* x, int* iuser, double* /*ruser*/) {
    ++iuser[1];
    return integrand(iuser[0], *x);
}

struct Row {
    int kind, fid;
    double a, b;
    int npts;
    double points[2];
    int limit;
    double epsabs, epsrel, result, abserr;
    int neval, ier, last;
    std::vector<double> left;
    double ref;
};

const Row kRows[] = {
#define QV_NAN std::nan("")
#include "data/d01_reference.inc"
#undef QV_NAN
};

struct Outcome {
    double result = 0, abserr = 0;
    int ierr = -1;
    int calls = 0;
    std::vector<double> w;
    std::vector<int> iw;
    std::string rec;
};

// One reference case through the engine the row names, with the a-form hook.
Outcome run_row(const Row& r) {
    Outcome out;
    int iuser[2] = {r.fid, 0};
    double ruser[1] = {0};
    char eb[200];
    const auto f = reinterpret_cast<qv_proc>(by_id);
    if (r.kind == 0) {
        const int lw = 4 * r.limit, liw = r.limit;
        out.w.assign(lw, -1.0);
        out.iw.assign(liw, -1);
        d01ajfn_(f, d01aja_fh_, &r.a, &r.b, &r.epsabs, &r.epsrel, &out.result, &out.abserr, out.w.data(), &lw,
                 out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
    } else if (r.kind == 1) {
        const int p = r.npts + 2;
        const int lw = 4 * r.limit + 2 * p, liw = 2 * r.limit + p;
        out.w.assign(lw, -1.0);
        out.iw.assign(liw, -1);
        d01alfn_(f, d01aja_fh_, &r.a, &r.b, &r.npts, r.points, &r.epsabs, &r.epsrel, &out.result, &out.abserr,
                 out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
    } else {
        const int lw = 4 * r.limit, liw = r.limit, inf = static_cast<int>(r.b);
        out.w.assign(lw, -1.0);
        out.iw.assign(liw, -1);
        d01amfn_(f, d01ama_fh_, &r.a, &inf, &r.epsabs, &r.epsrel, &out.result, &out.abserr, out.w.data(), &lw,
                 out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
    }
    out.calls = iuser[1];
    out.rec = eb;
    return out;
}

// Rows whose path differs from SciPy's quad (same error code, other
// subdivision). eps is 2^-53 here and 2^-52 there: the epsilon table's
// agreement test is stricter, so the step function (row 6) is bisected twice
// more before the extrapolation settles, and x^-1/2 on [0, inf) (row 30)
// gives up on the extrapolation earlier. The bad-integrand threshold is
// (1 + 1000 eps)(|a2| + 1000 sigma) here, (1 + 100 2^-52)(...) there: the pole
// of row 29 is found two bisections sooner.
bool own_path(int row) { return row == 6 || row == 29 || row == 30; }

TEST(D01Reference, ReferenceRunsAndFortyDigits) {
    int k = 0;
    for (const Row& r : kRows) {
        const int row = k++;
        SCOPED_TRACE("row " + std::to_string(row) + " integrand " + std::to_string(r.fid) + " kind " +
                     std::to_string(r.kind));
        const Outcome got = run_row(r);
        EXPECT_EQ(got.ierr, r.ier);
        if (!std::isnan(r.ref) && got.ierr == 0) {
            EXPECT_LE(std::fabs(got.result - r.ref), got.abserr);
        }
        if (own_path(row)) continue;
        EXPECT_EQ(got.iw[0], r.last);
        EXPECT_EQ(got.calls, r.neval);
        std::vector<double> left(got.w.begin(), got.w.begin() + std::min<int>(got.iw[0], got.w.size()));
        EXPECT_EQ(left, r.left);
        EXPECT_LE(qv::testing::ulps(got.result, r.result), 16u) << got.result << " vs " << r.result;
        EXPECT_NEAR(got.abserr, r.abserr, 0.6 * r.abserr) << got.abserr << " vs " << r.abserr;
    }
}

}  // namespace
