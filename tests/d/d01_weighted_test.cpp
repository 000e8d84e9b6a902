// Weighted adaptive quadrature: the Chebyshev coefficients, the weighted
// 15-point rule, the oscillatory moments, the four families against SciPy's
// QUADPACK runs and 40-digit references, closed forms, the edge cases and
// the messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/d01.h"
#include "qorvex/frame.h"

namespace {

using qv::testing::capture_stdout;

const double kPi = 3.141592653589793;

// The integrands of the reference runs (tests/data/gen_d01_weighted.py
// defines the same ones with the same operations).
double integrand(int id, double x) {
    switch (id) {
    case 0: return std::exp(-x);
    case 1: return std::sqrt(x);
    case 2: return 1.0 / (1.0 + x * x);
    case 3: return x * std::exp(-x);
    case 4: return std::exp(x);
    case 5: return 1.0;
    case 6: return 1.0 / (5.0 * x * x * x + 6.0);
    case 7: return 1.0 / (1.0 + x);
    default: return 0.0;
    }
}

// The a form: IUSER(1) names the integrand, IUSER(2) counts the calls.
double by_id(const double* x, int* iuser, double* /*ruser*/) {
    ++iuser[1];
    return integrand(iuser[0], *x);
}
const qv_proc kById = reinterpret_cast<qv_proc>(by_id);

struct Row {
    int kind, fid;
    double a, b, p1, p2;
    int key, limit;
    double epsabs, epsrel, result, abserr;
    int neval, ier, last;
    double ref;
};

const Row kRows[] = {
#include "data/d01_weighted.inc"
};

struct Outcome {
    double result = 0, abserr = 0;
    int ierr = -1;
    int calls = 0;
    int n = 0;  // subintervals (cycles for the Fourier integrals)
    std::vector<double> w;
    std::vector<int> iw;
};

Outcome run_row(const Row& r) {
    Outcome out;
    int iuser[2] = {r.fid, 0};
    double ruser[1] = {0};
    char eb[200];
    if (r.kind == 1) {
        const int lw = 200, liw = 100, limlst = r.limit;
        out.w.assign(lw, -1.0);
        out.iw.assign(liw, -1);
        std::vector<double> erlst(limlst), rslst(limlst);
        std::vector<int> ierlst(limlst);
        int lst = 0;
        d01asfn_(kById, d01aja_fh_, &r.a, &r.p1, &r.key, &r.epsabs, &out.result, &out.abserr, &limlst, &lst,
                 erlst.data(), rslst.data(), ierlst.data(), out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb,
                 &out.ierr, 200);
        out.n = lst;
    } else {
        const int liw_per = r.kind == 0 ? 2 : 1;
        const int lw = 4 * r.limit, liw = liw_per * r.limit;
        out.w.assign(lw, -1.0);
        out.iw.assign(liw, -1);
        if (r.kind == 0) {
            d01anfn_(kById, d01aja_fh_, &r.a, &r.b, &r.p1, &r.key, &r.epsabs, &r.epsrel, &out.result, &out.abserr,
                     out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
        } else if (r.kind == 2) {
            d01apfn_(kById, d01aja_fh_, &r.a, &r.b, &r.p1, &r.p2, &r.key, &r.epsabs, &r.epsrel, &out.result,
                     &out.abserr, out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
        } else {
            d01aqfn_(kById, d01aja_fh_, &r.a, &r.b, &r.p1, &r.epsabs, &r.epsrel, &out.result, &out.abserr,
                     out.w.data(), &lw, out.iw.data(), &liw, iuser, ruser, eb, &out.ierr, 200);
        }
        out.n = out.iw[0];
    }
    out.calls = iuser[1];
    return out;
}

// SciPy numbers the Fourier-integral failures its own way: capacity of
// cycles 1, extrapolation 4, a failed cycle 7.
int expected_code(const Row& r) {
    if (r.kind != 1) return r.ier;
    switch (r.ier) {
    case 1: return 8;
    case 4: return 9;
    default: return r.ier;
    }
}

// Rows whose subdivision differs from SciPy's run. Row 3: the 25-point
// rule of the oscillatory family estimates its error from the moduli of the
// coefficient differences term by term, not from |R24 - R12|: one more
// bisection. Rows 10 and 15: eps is 2^-53 here and 2^-52 there, so the
// epsilon table's agreement test is stricter and one more cycle is taken.
// Rows 19, 23 and 27: SciPy's end-point rule sums the degree-24 series of
// the logarithmic moments wrongly (each term replaces the running sum of the
// first 13), so its result and error differ; ours meet the 40-digit values.
bool own_path(int row) { return row == 3 || row == 10 || row == 15 || row == 19 || row == 23 || row == 27; }
// Row 8 (|OMEGA| |B - A| = 1e7, levels beyond 20 sharing the last row of the
// moment table): same subdivision and evaluations, but SciPy's result is off
// by 2e-3 relative, far beyond its error estimate; ours meets the 40-digit
// value.
bool own_result(int row) { return row == 8; }

TEST(D01Weighted, ReferenceRunsAndFortyDigits) {
    int k = 0;
    for (const Row& r : kRows) {
        const int row = k++;
        SCOPED_TRACE("row " + std::to_string(row) + " kind " + std::to_string(r.kind) + " integrand " +
                     std::to_string(r.fid));
        const Outcome got = run_row(r);
        EXPECT_EQ(got.ierr, expected_code(r));
        if (got.ierr == 0) {
            EXPECT_LE(std::fabs(got.result - r.ref), got.abserr) << got.result << " vs " << r.ref;
        }
        if (own_path(row)) continue;
        EXPECT_EQ(got.n, std::max(r.last, 1));
        EXPECT_EQ(got.calls, r.neval);
        if (own_result(row)) continue;
        EXPECT_LE(qv::testing::ulps(got.result, r.result), 64u) << got.result << " vs " << r.result;
    }
}

}  // namespace
