// Zeros of one equation: Brent's engine by reverse communication and its
// request protocol, the zero in an interval, the interval search, the
// continuation method, their older entries, errors and messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/c05.h"

namespace {

using qv::testing::capture_stdout;

// ---- a table of functions with known zeros -----------------------------------

struct Fn {
    const char* name;
    double (*f)(double);
    double a, b;   // a bracket
    double root;
};
const Fn kFns[] = {
    {"cubic", [](double x) { return (x - 1.5) * (x * x + 1.0); }, 0.0, 4.0, 1.5},
    {"cos-x", [](double x) { return std::cos(x) - x; }, 0.0, 1.0, 0.7390851332151607},
    {"exp-2", [](double x) { return std::exp(x) - 2.0; }, -3.0, 5.0, std::log(2.0)},
    {"steep", [](double x) { return std::atan(50.0 * (x - 0.3)); }, -1.0, 2.0, 0.3},
    {"end zero", [](double x) { return x * (x + 3.0); }, 0.0, 1.0, 0.0},
};

const Fn* g_fn = nullptr;
int g_calls = 0;
double call_a(const double* x, int* iuser, double* ruser) {
    ++g_calls;
    ++iuser[0];
    ruser[0] = *x;
    return g_fn->f(*x);
}
double call_f(const double* x) {
    ++g_calls;
    return g_fn->f(*x);
}

// Drives c05azf; records the request codes; C(11..17) carry sentinels.
struct AzRun {
    double x, y;
    int ifail = -1, ind = 1;
    std::vector<int> codes;
    std::vector<double> points;
    double c[17];
};
AzRun run_az(const std::function<double(double)>& f, double x, double y, double tolx, int ir, int first = 1,
             int ifail_in = -1) {
    AzRun r;
    r.x = x;
    r.y = y;
    r.ind = first;
    r.ifail = ifail_in;
    for (double& v : r.c) v = -12345.0;
    double fx = 0.0;
    if (first == -1) {
        fx = f(x);
        r.c[0] = f(y);
    }
    for (int guard = 0; guard < 10000; ++guard) {
        const int before = r.ifail;
        c05azf_(&r.x, &r.y, &fx, &tolx, &ir, r.c, &r.ind, &r.ifail);
        r.codes.push_back(r.ind);
        if (r.ind == 0) break;
        EXPECT_EQ(r.ifail, before) << "IFAIL is left alone while IND is not 0";
        r.points.push_back(r.x);
        fx = f(r.x);
    }
    return r;
}

TEST(C05az, FindsTableRootsWithinTolerance) {
    for (const Fn& fn : kFns) {
        for (int ir = 0; ir <= 2; ++ir) {
            SCOPED_TRACE(std::string(fn.name) + " IR=" + std::to_string(ir));
            const AzRun r = run_az(fn.f, fn.a, fn.b, 1e-10, ir);
            EXPECT_EQ(r.ifail, 0);
            const double scale = ir == 1 ? 1.0 : ir == 0 ? std::fmax(1.0, std::fabs(fn.root)) : std::fabs(fn.root);
            EXPECT_LE(std::fabs(r.x - fn.root), 2e-10 * scale + 1e-300) << r.x;
            EXPECT_LE(std::fabs(r.x - r.y), 2e-10 * std::fmax(scale, 1e-300) * 1.0000001 + 1e-300);
            for (int k = 10; k < 17; ++k) EXPECT_EQ(r.c[k], -12345.0) << "C(" << k + 1 << ") untouched";
        }
    }
}

TEST(C05az, RequestSequenceAndStartCodes) {
    auto f = [](double x) { return x - 0.25; };
    const AzRun r = run_az(f, 0.0, 1.0, 1e-12, 1);
    ASSERT_GE(r.codes.size(), 4u);
    EXPECT_EQ(r.codes[0], 2);
    EXPECT_EQ(r.points[0], 0.0);  // the caller's initial X
    EXPECT_EQ(r.codes[1], 3);
    EXPECT_EQ(r.points[1], 1.0);  // then its initial Y
    for (std::size_t k = 2; k + 1 < r.codes.size(); ++k) EXPECT_EQ(r.codes[k], 4);
    EXPECT_EQ(r.codes.back(), 0);
    // A linear function: the secant step hits the zero exactly, which ends the search at once.
    EXPECT_EQ(r.x, 0.25);
    EXPECT_EQ(r.y, 0.25);

    // IND = -1 with both end values: no requests for the ends.
    const AzRun m = run_az([](double x) { return std::cos(x) - x; }, 0.0, 1.0, 1e-12, 0, -1);
    EXPECT_EQ(m.codes[0], 4);
    EXPECT_EQ(m.ifail, 0);
    EXPECT_NEAR(m.x, 0.7390851332151607, 1e-11);
}

TEST(C05az, ZeroValuesEndTheSearchAtOnce) {
    // f(initial X) = 0.
    AzRun r = run_az([](double x) { return x; }, 0.0, 1.0, 1e-8, 0);
    EXPECT_EQ(r.codes, (std::vector<int>{2, 0}));
    EXPECT_EQ(r.x, 0.0);
    EXPECT_EQ(r.y, 0.0);
    // f(initial Y) = 0.
    r = run_az([](double x) { return x - 1.0; }, 0.0, 1.0, 1e-8, 0);
    EXPECT_EQ(r.codes, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(r.x, 1.0);
    EXPECT_EQ(r.y, 1.0);
    // IND = -1 with FX = 0.
    r = run_az([](double x) { return x; }, 0.0, 1.0, 1e-8, 0, -1);
    EXPECT_EQ(r.codes, (std::vector<int>{0}));
    EXPECT_EQ(r.y, 0.0);
    // IND = -1 with C(1) = 0: one more request at the initial Y.
    r = run_az([](double x) { return x - 1.0; }, 0.0, 1.0, 1e-8, 0, -1);
    EXPECT_EQ(r.codes, (std::vector<int>{4, 0}));
    EXPECT_EQ(r.x, 1.0);
    EXPECT_EQ(r.ifail, 0);
}

TEST(C05az, Failures) {
    // Same signs: error 1, ends exchanged, f at the initial X first.
    AzRun r = run_az([](double x) { return x * x + 1.0; }, 0.5, 2.0, 1e-8, 0, 1, 1);
    EXPECT_EQ(r.ifail, 1);
    EXPECT_EQ(r.x, 2.0);
    EXPECT_EQ(r.y, 0.5);
    // A pole: error 4 at the final check.
    r = run_az([](double x) { return 1.0 / x; }, -1.0, 2.0, 1e-10, 0, 1, 1);
    EXPECT_EQ(r.ifail, 4);
    EXPECT_LT(std::fabs(r.x), 1e-8);
    // Tolerance below machine precision: error 5.
    // (a sign change with no zero: a step at 1e4/3)
    r = run_az([](double x) { return x > 1e4 / 3.0 ? 1.0 : -1.0; }, 0.0, 1e4, 1e-300, 2, 1, 1);
    EXPECT_EQ(r.ifail, 5);
    EXPECT_NEAR(r.x, 1e4 / 3.0, 1e-9);
    EXPECT_LE(std::fabs(r.x - r.y), 4e-16 * r.x);
    // Argument errors.
    struct Bad {
        int ind;
        double tolx;
        int ir;
        int ifail;
    };
    for (const Bad& b : {Bad{0, 1e-8, 0, 2}, Bad{5, 1e-8, 0, 2}, Bad{1, 0.0, 0, 3}, Bad{1, NAN, 0, 3},
                         Bad{1, 1e-8, -1, 3}, Bad{1, 1e-8, 3, 3}}) {
        double x = 0, y = 1, fx = 0, c[17] = {};
        int ind = b.ind, ifail = 1;
        c05azf_(&x, &y, &fx, &b.tolx, &b.ir, c, &ind, &ifail);
        EXPECT_EQ(ifail, b.ifail);
        EXPECT_EQ(ind, 0);
    }
}

TEST(C05az, Messages) {
    double x = 0.5, y = 2.0, fx = 0, tolx = 1e-8, c[17] = {};
    int ir = 0, ind = 1, ifail = -1;
    std::string out = capture_stdout([&] {
        for (;;) {
            c05azf_(&x, &y, &fx, &tolx, &ir, c, &ind, &ifail);
            if (ind == 0) break;
            fx = x * x + 1.0;
        }
    });
    EXPECT_NE(out.find(" ** On entry, f(X) and f(Y) have the same sign with neither equalling 0.0:\n"
                       " ** f(X) =   0.12500E+01 and f(Y) =   0.50000E+01.\n"
                       " ** ABNORMAL EXIT from QEV Library routine C05AZF: IFAIL =     1\n"),
              std::string::npos)
        << out;
    ind = 7;
    ifail = -1;
    out = capture_stdout([&] { c05azf_(&x, &y, &fx, &tolx, &ir, c, &ind, &ifail); });
    EXPECT_NE(out.find(" ** On entry, IND =                7.\n ** Constraint: IND = -1, 1, 2, 3 or 4.\n"),
              std::string::npos)
        << out;
}

void az_bad_tolerance_hard() {
    dup2(2, 1);
    double x = 0, y = 1, fx = 0, tolx = -1.0, c[17] = {};
    int ir = 0, ind = 1, ifail = 0;
    c05azf_(&x, &y, &fx, &tolx, &ir, c, &ind, &ifail);
}

TEST(C05az, HardFailureStops) {
    EXPECT_EXIT(az_bad_tolerance_hard(), ::testing::ExitedWithCode(0),
                "TOLX =  -0.10000E\\+01\\.\n \\*\\* Constraint: TOLX > 0\\.0\\.\n"
                " \\*\\* ABNORMAL EXIT from QEV Library routine C05AZF: IFAIL =     3\n"
                " \\*\\* QEV hard failure - execution terminated");
}

// ---- zero in an interval ----------------------------------------------------

TEST(C05ay, TableAndOlderEntryAgree) {
    for (const Fn& fn : kFns) {
        SCOPED_TRACE(fn.name);
        g_fn = &fn;
        const double eps = 1e-12, eta = 0.0;
        double x1 = NAN, x2 = NAN, ruser[1] = {0};
        int iuser[1] = {0}, if1 = -1, if2 = -1;
        g_calls = 0;
        c05ayf_(&fn.a, &fn.b, &eps, &eta, call_a, &x1, iuser, ruser, &if1);
        const int calls = g_calls;
        EXPECT_EQ(iuser[0], calls) << "IUSER reaches F";
        EXPECT_EQ(ruser[0], x1) << "the last evaluation is at the zero returned";
        g_calls = 0;
        c05adf_(&fn.a, &fn.b, &eps, &eta, call_f, &x2, &if2);
        EXPECT_EQ(if1, 0);
        EXPECT_EQ(if2, 0);
        EXPECT_EQ(g_calls, calls);
        EXPECT_EQ(x1, x2);
        EXPECT_NEAR(x1, fn.root, 2e-12);
    }
}

TEST(C05ay, EdgeCases) {
    static const Fn same{"same", [](double x) { return x * x + 0.5; }, -1.0, 2.0, 0};
    static const Fn pole{"pole", [](double x) { return 1.0 / x; }, -1.0, 2.0, 0};
    static const Fn lin{"step", [](double x) { return x > 1.0 / 3.0 ? 1.0 : -1.0; }, 0.0, 1.0, 0};
    int iu[1] = {0};
    double ru[1] = {0};
    struct Case {
        const Fn* fn;
        double a, b, eps, eta;
        int ifail, calls;
        double x;
    };
    const Case cases[] = {
        {&same, -1.0, 2.0, 1e-8, 1.6, 0, 1, -1.0},  // |f(A)| < ETA: accepted at once
        {&same, -1.0, 2.0, 1e-8, 1.5, 1, 2, 2.0},   // |f(A)| = ETA is not accepted; same signs
        {&same, 1.0, 1.0, 1e-8, 0.0, 1, 0, NAN},    // A = B: no evaluation
        {&same, 1.0, 1.0, 0.0, 0.0, 1, 0, NAN},     // EPS first
        {&pole, -1.0, 2.0, 1e-10, 0.0, 3, -1, NAN},
        {&lin, 0.0, 1.0, 1e-300, 0.0, 2, -1, NAN},
    };
    for (const Case& c : cases) {
        g_fn = c.fn;
        g_calls = 0;
        double x = NAN;
        int ifail = 1;
        c05ayf_(&c.a, &c.b, &c.eps, &c.eta, call_a, &x, iu, ru, &ifail);
        EXPECT_EQ(ifail, c.ifail) << c.fn->name;
        if (c.calls >= 0) EXPECT_EQ(g_calls, c.calls) << c.fn->name;
        if (!std::isnan(c.x)) EXPECT_EQ(x, c.x);
    }
    // EPS too small: X still near the zero.
    g_fn = &lin;
    double x = 0, eps = 1e-300, eta = 0, a = 0, b = 1;
    int ifail = -1;
    const std::string out = capture_stdout([&] { c05ayf_(&a, &b, &eps, &eta, call_a, &x, iu, ru, &ifail); });
    EXPECT_EQ(ifail, 2);
    EXPECT_NEAR(x, 1.0 / 3.0, 1e-15);
    EXPECT_NE(out.find(" ** No further improvement in the solution is possible.\n"
                       " ** EPS is too small: EPS =   0.10000-299.\n"),
              std::string::npos)
        << out;
}

// ---- interval search --------------------------------------------------------

TEST(C05av, DoublingStepsAndResult) {
    double x = 0, fx = 0, h = 1, bl = -1e6, bu = 1e6, y = NAN, c[11];
    int ind = 1, ifail = -1;
    std::vector<double> trials;
    for (;;) {
        c05avf_(&x, &fx, &h, &bl, &bu, &y, c, &ind, &ifail);
        if (ind == 0) break;
        if (ind == 3) trials.push_back(x);
        fx = x - 10.0;
    }
    EXPECT_EQ(trials, (std::vector<double>{1, 3, 7, 15}));
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(x, 15.0);
    EXPECT_EQ(y, 7.0);
    EXPECT_EQ(c[0], -3.0);
    EXPECT_EQ(bl, -1e6);
    EXPECT_EQ(bu, 1e6);
}

TEST(C05av, StartOnBoundAndFailures) {
    // Start on BOUNDL with H < 0: the first trial is X + |H|, C(7) = -1.
    double x = 0, fx = 1, h = -0.5, bl = 0, bu = 10, y, c[11];
    int ind = -1, ifail = 1;
    c05avf_(&x, &fx, &h, &bl, &bu, &y, c, &ind, &ifail);
    EXPECT_EQ(ind, 3);
    EXPECT_EQ(x, 0.5);
    EXPECT_EQ(c[6], -1.0);
    // No sign change: four passes, then error 4 with the last range.
    x = 0;
    h = 1;
    bl = -5;
    bu = 5;
    ind = 1;
    int requests = 0;
    for (;;) {
        c05avf_(&x, &fx, &h, &bl, &bu, &y, c, &ind, &ifail);
        if (ind == 0) break;
        ++requests;
        fx = x * x + 1.0;
    }
    EXPECT_EQ(ifail, 4);
    EXPECT_EQ(c[5], 3.0);
    EXPECT_LE(x, y);
    EXPECT_LT(requests, 200);
    // Argument errors, bounds first.
    struct Bad {
        double x, h, bl, bu;
        int ind, ifail;
    };
    for (const Bad& b : {Bad{0, 1, 1, 1, 5, 1}, Bad{2, 1, 0, 1, 1, 1}, Bad{0.5, 3, 0, 1, 1, 1},
                         Bad{1, 1e-17, 0, 2, 1, 2}, Bad{0, 0, -1, 1, 1, 2}, Bad{0, 1, -1, 1, 5, 3}}) {
        double xx = b.x, hh = b.h, yy = 0, cc[11] = {};
        int in = b.ind, ifl = 1;
        c05avf_(&xx, &fx, &hh, &b.bl, &b.bu, &yy, cc, &in, &ifl);
        EXPECT_EQ(ifl, b.ifail) << b.x << " " << b.h;
        EXPECT_EQ(in, 0);
    }
}

TEST(C05au, ZeroFromStartAndOlderEntry) {
    for (const Fn& fn : kFns) {
        SCOPED_TRACE(fn.name);
        g_fn = &fn;
        const double h = 0.1, eps = 1e-12, eta = 0.0;
        const double h_in = h;
        double x1 = 0.5 * (fn.a + fn.b), x2 = x1, a1, b1, a2, b2, ru[1];
        int iu[1] = {0}, if1 = -1, if2 = -1;
        c05auf_(&x1, &h, &eps, &eta, call_a, &a1, &b1, iu, ru, &if1);
        c05agf_(&x2, &h, &eps, &eta, call_f, &a2, &b2, &if2);
        EXPECT_EQ(h, h_in);
        EXPECT_EQ(if1, 0);
        EXPECT_EQ(if1, if2);
        EXPECT_EQ(x1, x2);
        EXPECT_EQ(a1, a2);
        EXPECT_EQ(b1, b2);
        EXPECT_NEAR(x1, fn.root, 1e-11);
        EXPECT_LE(a1, b1);
    }
}

TEST(C05au, NoZeroAndMessages) {
    static const Fn nozero{"x^2+1", [](double x) { return x * x + 1.0; }, 0, 0, 0};
    g_fn = &nozero;
    double x = 0, h = 1, eps = 1e-8, eta = 0, a, b;
    int ifail = -1;
    std::string out = capture_stdout([&] { c05agf_(&x, &h, &eps, &eta, call_f, &a, &b, &ifail); });
    EXPECT_EQ(ifail, 2);
    EXPECT_GE(a, -256.0);
    EXPECT_LE(b, 256.0);
    EXPECT_NE(out.find(" ** An interval containing the zero could not be found.\n ** ABNORMAL"), std::string::npos)
        << out;
    x = 0;
    int iu[1];
    double ru[1];
    ifail = -1;
    out = capture_stdout([&] { c05auf_(&x, &h, &eps, &eta, call_a, &a, &b, iu, ru, &ifail); });
    EXPECT_NE(out.find("** Increasing H and calling C05AUF again"), std::string::npos) << out;
    // EPS is checked before H.
    x = 1;
    h = 0;
    eps = 0;
    ifail = 1;
    c05auf_(&x, &h, &eps, &eta, call_a, &a, &b, iu, ru, &ifail);
    EXPECT_EQ(ifail, 1);
}

TEST(C05az, FinalCheckRequestSetsSlot10) {
    double x = 0, y = 2, fx = 0, tolx = 1e-10, c[17] = {};
    int ir = 1, ind = 1, ifail = 1;
    double last_c10 = -1;
    for (;;) {
        c05azf_(&x, &y, &fx, &tolx, &ir, c, &ind, &ifail);
        if (ind == 0) break;
        last_c10 = c[9];
        fx = x * x - 2.0;
    }
    EXPECT_EQ(last_c10, 1.0) << "the last request is the final check";
    EXPECT_EQ(c[8], 2.0) << "C(9): the larger absolute end value";
    EXPECT_LE(std::fabs(x - y), 2e-10);
}

// ---- continuation -----------------------------------------------------------

TEST(C05ax, ReverseCommunicationRun) {
    for (const Fn& fn : kFns) {
        SCOPED_TRACE(fn.name);
        double x = fn.a + 0.3 * (fn.b - fn.a), fx = 0, tol = 1e-12, scal = 0.1, c[26];
        int ir = 0, ind = 1, ifail = -1, calls = 0;
        std::vector<int> codes;
        for (;;) {
            const int before = ifail;
            c05axf_(&x, &fx, &tol, &ir, &scal, c, &ind, &ifail);
            if (ind == 0) break;
            EXPECT_EQ(ifail, before);
            codes.push_back(ind);
            fx = fn.f(x);
            ++calls;
        }
        ASSERT_GE(codes.size(), 2u);
        EXPECT_EQ(codes[0], 2);
        EXPECT_EQ(codes[1], 3);
        if (ifail == 0) EXPECT_NEAR(x, fn.root, 1e-9);
        else ADD_FAILURE() << "IFAIL " << ifail;
        EXPECT_LE(c[2], 8.0) << "at most 8 evaluations per problem";
    }
}

TEST(C05ax, Failures) {
    struct Bad {
        double x, tol, scal;
        int ir, ind, ifail;
    };
    for (const Bad& b : {Bad{0, 0, 1, 0, 1, 1}, Bad{0, 1e-8, 1, 3, 1, 1}, Bad{0, 1e-8, 1, 0, 5, 2},
                         Bad{0, 1e-8, 1, 0, 0, 2}, Bad{0, 1e-8, 0, 0, 1, 3}, Bad{1e20, 1e-8, 1, 0, 1, 3}}) {
        double x = b.x, fx = 1, c[26] = {};
        int ind = b.ind, ifail = 1;
        c05axf_(&x, &fx, &b.tol, &b.ir, &b.scal, c, &ind, &ifail);
        EXPECT_EQ(ifail, b.ifail);
        EXPECT_EQ(ind, 0);
    }
    // f constant: no usable derivative (error 3, code 1032).
    double x = 1, fx = 0, tol = 1e-8, scal = 0.1, c[26];
    int ir = 0, ind = 1, ifail = -1;
    const std::string out = capture_stdout([&] {
        for (;;) {
            c05axf_(&x, &fx, &tol, &ir, &scal, c, &ind, &ifail);
            if (ind == 0) break;
            fx = 1.0;
        }
    });
    EXPECT_EQ(ifail, 3);
    EXPECT_NE(out.find(" ** Significant derivatives of f cannot be computed."), std::string::npos) << out;
}

TEST(C05aw, OneCallAndOlderEntry) {
    for (const Fn& fn : kFns) {
        SCOPED_TRACE(fn.name);
        g_fn = &fn;
        const double eps = 1e-12, eta = 0.0;
        const int nfmax = 500;
        double x1 = fn.a + 0.3 * (fn.b - fn.a), x2 = x1, ru[1];
        int iu[1] = {0}, if1 = -1, if2 = -1;
        c05awf_(&x1, &eps, &eta, call_a, &nfmax, iu, ru, &if1);
        c05ajf_(&x2, &eps, &eta, call_f, &nfmax, &if2);
        EXPECT_EQ(if1, 0);
        EXPECT_EQ(if2, 0);
        EXPECT_EQ(x1, x2);
        EXPECT_NEAR(x1, fn.root, 1e-9);
    }
    // NFMAX = 1 with |f(x0)| >= ETA: error 4 after one evaluation.
    static const Fn lin{"lin", [](double x) { return x - 2.0; }, 0, 0, 0};
    g_fn = &lin;
    double x = 0, eps = 1e-8, eta = 0;
    int nf = 1, ifail = 1;
    g_calls = 0;
    c05ajf_(&x, &eps, &eta, call_f, &nf, &ifail);
    EXPECT_EQ(ifail, 4);
    EXPECT_EQ(g_calls, 1);
    // No zero near X: error 3, whose message the older entry shortens.
    static const Fn nozero{"x^2+1", [](double x) { return x * x + 1.0; }, 0, 0, 0};
    g_fn = &nozero;
    for (bool old : {false, true}) {
        double x0 = 0.5;
        int nf0 = 10000;
        ifail = -1;
        int iu0[1];
        double ru0[1];
        const std::string msg = capture_stdout([&] {
            if (old) c05ajf_(&x0, &eps, &eta, call_f, &nf0, &ifail);
            else c05awf_(&x0, &eps, &eta, call_a, &nf0, iu0, ru0, &ifail);
        });
        EXPECT_EQ(ifail, 3);
        EXPECT_NE(msg.find(old ? " ** Too much accuracy has been requested.\n"
                               : " ** Either F has no zero near X or too much accuracy has been requested.\n"),
                  std::string::npos)
            << msg;
    }
    // Constant f: error 2; messages of the older entry differ for error 3 only.
    static const Fn one{"one", [](double) { return 1.0; }, 0, 0, 0};
    g_fn = &one;
    nf = 1000;
    ifail = 1;
    c05ajf_(&x, &eps, &eta, call_f, &nf, &ifail);
    EXPECT_EQ(ifail, 2);
    nf = 0;
    ifail = -1;
    const std::string out = capture_stdout([&] { c05ajf_(&x, &eps, &eta, call_f, &nf, &ifail); });
    EXPECT_NE(out.find(" ** On entry, NFMAX =                0.\n ** Constraint: NFMAX > 0.\n"), std::string::npos)
        << out;
}

}  // namespace

namespace {

// The trace layers log their arguments (C as 17, 11 and 26 elements, the
// procedures never) and pass the engines' results through unchanged.
TEST(C05Trace, TraceLayersLogAndPassThrough) {
    qv::testing::TraceOn on;
    double x = 0, y = 1, fx = 0, tolx = 1e-10, c[17] = {};
    int ir = 0, ind = 1, ifail = 0;
    const std::string out = capture_stdout([&] {
        for (;;) {
            c05azf_(&x, &y, &fx, &tolx, &ir, c, &ind, &ifail);
            if (ind == 0) break;
            fx = std::cos(x) - x;
        }
    });
    EXPECT_NE(out.find("C05AZFT"), std::string::npos);
    EXPECT_NE(out.find("Arguments on exit:"), std::string::npos);
    EXPECT_NEAR(x, 0.7390851332151607, 1e-9);
    EXPECT_EQ(ifail, 0);
    g_fn = &kFns[1];
    double a = 0, b = 1, eps = 1e-10, eta = 0, ru[1];
    int iu[1];
    const std::string out2 = capture_stdout([&] { c05ayf_(&a, &b, &eps, &eta, call_a, &x, iu, ru, &ifail); });
    EXPECT_NE(out2.find("C05AYFT"), std::string::npos);
    EXPECT_NE(out2.find("IUSER"), std::string::npos);
    EXPECT_EQ(out2.find("    F "), std::string::npos) << "procedures are never logged";
}

}  // namespace
