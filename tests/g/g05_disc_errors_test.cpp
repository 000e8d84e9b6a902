// Argument checks of the discrete variate routines: the error tables and
// the order of the checks, the messages (the minimum LR among them), what a
// failed call leaves alone, NaN parameters, and reference vectors made by
// another family, for other parameters or corrupted.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_disc.h"

namespace {

std::vector<int> init(int genid, int seed) {
    int lseed = 1, len = 0, f = 1, subid = 1;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

const char* const kState = " ** On entry, STATE vector has been corrupted or not initialized.";
const char* const kNm1 = " ** On entry, N =               -1.";
const char* const kRBad = " ** On entry, some of the elements of the array R have been corrupted or";

enum St { Good, Corrupt, Short, Genid7 };
std::vector<int> state_of(St s) {
    auto st = init(1, 77);
    if (s == Corrupt) st[st[0] - 2] = 0;
    if (s == Short) st[0] = 2;
    if (s == Genid7) st[2] = 7;
    return st;
}

// A reference vector for the cases: binomial M = 100, P = 0.3, LR = 200.
std::vector<double> binomial_r(int lr = 200) {
    std::vector<double> r(lr);
    int mode = 0, n = 0, m = 100, f = 0;
    double p = 0.3;
    auto st = init(1, 1);
    g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), nullptr, &f);
    return r;
}

struct Case {
    const char* note;
    St st;
    std::function<void(int*, int*, double*, int*)> call;   // (STATE, X, R, IFAIL)
    int ifail;
    const char* line1;
    const char* line2 = nullptr;
    bool r_written = false;   // a set-up that passed may write R
};

void run(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        auto st = state_of(c.st);
        const auto before = st;
        std::vector<int> x(16, -3);
        auto r = binomial_r();
        const auto r0 = r;
        int ifail = -2;
        const std::string out = qv::testing::capture_stdout([&] {
            int f = -1;
            c.call(st.data(), x.data(), r.data(), &f);
            ifail = f;
        });
        EXPECT_EQ(ifail, c.ifail);
        const auto lines = qv::testing::lines(out);
        if (c.line1) {
            ASSERT_GE(lines.size(), 1u) << out;
            EXPECT_EQ(lines[0], c.line1);
            if (c.line2) {
                ASSERT_GE(lines.size(), 2u);
                EXPECT_EQ(lines[1], c.line2);
            }
        } else if (c.ifail == 0) {
            EXPECT_TRUE(out.empty()) << out;
        }
        if (c.ifail != 0) {
            EXPECT_EQ(st, before) << "a failed call changed STATE";
            EXPECT_EQ(x, std::vector<int>(16, -3)) << "a failed call wrote X";
            if (!c.r_written) {
                EXPECT_EQ(r, r0) << "a failed call wrote R";
            }
        }
    }
}

const double kNan = std::nan("");

}  // namespace

TEST(G05DiscErrors, UniformIntegersAndLogicalValues) {
    run({
        {"tl N -1", Good, [](int* s, int* x, double*, int* f) { int n = -1, a = 0, b = 1; g05tlf_(&n, &a, &b, s, x, f); }, 1, kNm1, " ** Constraint: N >= 0."},
        {"tl A > B", Good, [](int* s, int* x, double*, int* f) { int n = 3, a = 2, b = 1; g05tlf_(&n, &a, &b, s, x, f); }, 3,
         " ** On entry, A =                2 and B =                1.", " ** Constraint: B >= A."},
        {"tl N 0 with A > B", Corrupt, [](int* s, int* x, double*, int* f) { int n = 0, a = 2, b = 1; g05tlf_(&n, &a, &b, s, x, f); }, 0, nullptr},
        {"tl A = B no STATE check", Corrupt, [](int* s, int* x, double*, int* f) { int n = 3, a = 2, b = 2; g05tlf_(&n, &a, &b, s, x, f); }, 0, nullptr},
        {"tl short before N", Short, [](int* s, int* x, double*, int* f) { int n = -1, a = 0, b = 1; g05tlf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"tl GENID 7", Genid7, [](int* s, int* x, double*, int* f) { int n = 3, a = 0, b = 1; g05tlf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"tl corrupt", Corrupt, [](int* s, int* x, double*, int* f) { int n = 3, a = 0, b = 1; g05tlf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"tb N -1", Good, [](int* s, int* x, double*, int* f) { int n = -1; double p = 0.5; g05tbf_(&n, &p, s, x, f); }, 1, kNm1},
        {"tb P > 1", Good, [](int* s, int* x, double*, int* f) { int n = 3; double p = 1 + 1e-12; g05tbf_(&n, &p, s, x, f); }, 2,
         " ** On entry, P =   0.1000000E+01.", " ** Constraint: 0.0 <= P <= 1.0."},
        {"tb NaN P", Good, [](int* s, int* x, double*, int* f) { int n = 3; g05tbf_(&n, &kNan, s, x, f); }, 2, nullptr},
        {"tb P 1 no STATE check", Corrupt, [](int* s, int* x, double*, int* f) { int n = 3; double p = 1; g05tbf_(&n, &p, s, x, f); }, 0, nullptr},
        {"tb corrupt", Corrupt, [](int* s, int* x, double*, int* f) { int n = 3; double p = 0.5; g05tbf_(&n, &p, s, x, f); }, 3, kState},
        {"tb short", Short, [](int* s, int* x, double*, int* f) { int n = 3; double p = 0.5; g05tbf_(&n, &p, s, x, f); }, 3, kState},
        {"ma N -1", Good, [](int*, int* x, double*, int* f) { int n = -1, a = 0, b = 1, ig = 0, is[4] = {1, 2, 3, 4}; g05maf_(&a, &b, &n, x, &ig, is, f); }, 1, kNm1},
        {"ma B < A with N 0", Good, [](int*, int* x, double*, int* f) { int n = 0, a = 2, b = 1, ig = 0, is[4] = {1, 2, 3, 4}; g05maf_(&a, &b, &n, x, &ig, is, f); }, 2,
         " ** On entry, A =                2 and B =                1."},
    });
}

TEST(G05DiscErrors, Binomial) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto ta = [](int mode, int n, int m, double p, int lr) -> F {
        return [=](int* s, int* x, double* r, int* f) {
            int md = mode, nn = n, mm = m, l = lr;
            double pp = p;
            g05taf_(&md, &nn, &mm, &pp, r, &l, s, x, f);
        };
    };
    run({
        {"MODE 4", Good, ta(4, 3, 100, 0.3, 200), 1, " ** On entry, MODE =                4.", " ** Constraint: MODE = 0, 1, 2 or 3."},
        {"set-up P before M", Good, ta(0, 3, -1, 1.5, 200), 4, " ** On entry, P =   0.1500000E+01.", " ** Constraint: 0.0 <= P <= 1.0."},
        {"set-up NaN P", Good, ta(2, 3, 10, kNan, 200), 4, nullptr},
        {"set-up M -1 with P 1", Good, ta(2, 3, -1, 1.0, 200), 3, " ** On entry, M =               -1.", " ** Constraint: M >= 0."},
        {"set-up LR short", Good, ta(0, 3, 100, 0.3, 60), 6,
         " ** On entry, LR is too small when MODE = 0 or 2: LR =               60,", nullptr},
        {"MODE 0 ignores N and STATE", Corrupt, ta(0, -1, 100, 0.3, 200), 0, nullptr},
        {"MODE 2 N 0 after set-up", Corrupt, ta(2, 0, 100, 0.3, 200), 0, nullptr},
        {"MODE 2 N -1", Good, ta(2, -1, 100, 0.3, 200), 2, kNm1, nullptr, true},
        {"MODE 2 corrupt STATE", Corrupt, ta(2, 3, 100, 0.3, 200), 7, kState, nullptr, true},
        {"MODE 2 short STATE", Short, ta(2, 3, 100, 0.3, 200), 7, kState, nullptr, true},
        {"MODE 1 other P", Good, ta(1, 3, 100, 0.31, 200), 5, " ** P or M is not the same as when R was set up in a previous call.",
         " ** Previous value of P =   0.3000000E+00 and P =   0.3100000E+00."},
        {"MODE 1 other M before N", Good, ta(1, -1, 99, 0.3, 200), 5, nullptr},
        {"MODE 1 LR below recorded", Good, ta(1, 3, 100, 0.3, 199), 6,
         " ** On entry, LR is too small when MODE = 0 or 2: LR =              199,"},
        {"MODE 1 LR 5 not read", Good, ta(1, 3, 100, 0.3, 5), 6, nullptr},
        {"MODE 1 N -1 before STATE", Corrupt, ta(1, -1, 100, 0.3, 200), 2, kNm1},
        {"MODE 1 STATE before LR", Corrupt, ta(1, 3, 100, 0.3, 199), 7, kState},
        {"MODE 3 N -1 before M", Good, ta(3, -1, -1, 0.3, 0), 2, kNm1},
        {"MODE 3 M 0 with P 7", Corrupt, ta(3, 3, 0, 7.0, 0), 0, nullptr},
        {"MODE 3 M -1", Good, ta(3, 3, -1, 0.3, 0), 3, nullptr},
        {"MODE 3 NaN P", Good, ta(3, 3, 5, kNan, 0), 4, nullptr},
        {"MODE 3 corrupt", Corrupt, ta(3, 3, 5, 0.5, 0), 7, kState},
        {"MODE 3 P 1 no STATE check", Corrupt, ta(3, 3, 5, 1.0, 0), 0, nullptr},
    });
    // The length message carries the minimum for the current parameters.
    auto st = init(1, 1);
    auto r = binomial_r();
    int mode = 1, n = 3, m = 100, lr = 150, x[3], f = -1;
    double p = 0.3;
    const auto out = qv::testing::capture_stdout([&] { g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x, &f); });
    EXPECT_EQ(f, 6);
    EXPECT_NE(out.find(" ** minimum length required =               80."), std::string::npos) << out;
    // Another family's vector (the marker) and a corrupted header.
    r[0] = 3102.5;
    lr = 200;
    f = -1;
    auto out2 = qv::testing::capture_stdout([&] { g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x, &f); });
    EXPECT_EQ(f, 5);
    EXPECT_NE(out2.find(kRBad + 1), std::string::npos) << out2;
    r = binomial_r();
    r[7] = 1e9;   // a guide longer than the vector
    f = -1;
    out2 = qv::testing::capture_stdout([&] { g05taf_(&mode, &n, &m, &p, r.data(), &lr, st.data(), x, &f); });
    EXPECT_EQ(f, 5);
}

TEST(G05DiscErrors, OlderBinomial) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto mj = [](int mode, int m, double p, int n, int nr) -> F {
        return [=](int*, int* x, double* r, int* f) {
            int md = mode, mm = m, nn = n, l = nr, ig = 0, is[4] = {1, 2, 3, 4};
            double pp = p;
            g05mjf_(&md, &mm, &pp, &nn, x, &ig, is, r, &l, f);
        };
    };
    run({
        {"N 0 even for MODE 0", Good, mj(0, 10, 0.3, 0, 200), 1, " ** On entry, N =                0.", " ** Constraint: N >= 1."},
        {"P before M", Good, mj(0, -1, -0.1, 3, 200), 3, " ** On entry, P < 0.0 or P > 1.0: P =  -0.1000000E+00."},
        {"NaN P", Good, mj(3, 10, kNan, 3, 200), 3, nullptr},
        {"M -1", Good, mj(0, -1, 0.3, 3, 200), 4, " ** On entry, M =               -1."},
        {"MODE -1", Good, mj(-1, 10, 0.3, 3, 200), 5, " ** On entry, MODE =               -1."},
        {"NR short", Good, mj(0, 100, 0.3, 3, 40), 2, " ** On entry, NR not large enough,",
         " ** NR =               40. Minimum length required =               78."},
        {"MODE 1 changed", Good, mj(1, 100, 0.3, 3, 200), 6, " ** P or M is not the same as when R was set up in a previous call."},
    });
    // A P within 20 machine epsilons of the recorded one is accepted.
    std::vector<double> r(200);
    int mode = 0, m = 100, n = 5, nr = 200, ig = 0, is[4] = {1, 2, 3, 4}, x[5], f = 0;
    double p = 0.3;
    g05mjf_(&mode, &m, &p, &n, x, &ig, is, r.data(), &nr, &f);
    ASSERT_EQ(f, 0);
    mode = 1;
    p = 0.3 + 1e-15;
    g05mjf_(&mode, &m, &p, &n, x, &ig, is, r.data(), &nr, &f);
    EXPECT_EQ(f, 0);
}

TEST(G05DiscErrors, Poisson) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto tj = [](int mode, int n, double l, int lr) -> F {
        return [=](int* s, int* x, double* r, int* f) {
            int md = mode, nn = n, ll = lr;
            double lam = l;
            g05tjf_(&md, &nn, &lam, r, &ll, s, x, f);
        };
    };
    auto poisson_r = [](double* r) {
        int mode = 0, n = 0, lr = 200, f = 0;
        double lam = 10;
        auto st = init(1, 1);
        g05tjf_(&mode, &n, &lam, r, &lr, st.data(), nullptr, &f);
    };
    const F use = [&](int* s, int* x, double* r, int* f) {
        poisson_r(r);
        int md = 1, n = 3, lr = 200;
        double lam = 10;
        g05tjf_(&md, &n, &lam, r, &lr, s, x, f);
    };
    run({
        {"MODE 5", Good, tj(5, 3, 1.0, 200), 1, " ** On entry, MODE =                5."},
        {"LAMBDA < 0", Good, tj(0, 3, -1.0, 200), 3, " ** On entry, LAMBDA =  -0.1000000E+01.", " ** Constraint: LAMBDA >= 0.0."},
        {"NaN LAMBDA set-up", Good, tj(2, 3, kNan, 200), 3, nullptr},
        {"NaN LAMBDA direct", Good, tj(3, 3, kNan, 200), 3, nullptr},
        {"infinite LAMBDA", Good, tj(0, 3, HUGE_VAL, 200), 3,
         " ** LAMBDA is such that LR would have to be larger than the largest"},
        {"LAMBDA beyond the integers", Good, tj(0, 3, 3e9, 200), 3, " ** On entry, LAMBDA =   0.3000000E+10."},
        {"LAMBDA beyond the integers, direct", Good, tj(3, 3, 3e9, 0), 3, nullptr},
        {"LR short", Good, tj(0, 3, 10.0, 30), 5, " ** On entry, LR is too small when MODE = 0 or 2: LR =               30,",
         " ** minimum length required =               50."},
        {"MODE 1 other LAMBDA", Good, tj(1, 3, 10.5, 200), 4, " ** LAMBDA is not the same as when R was set up in a previous call."},
        {"MODE 1 binomial R", Good, tj(1, 3, 100.5, 200), 4, kRBad},
        {"MODE 3 N -1", Good, tj(3, -1, -1.0, 0), 2, kNm1},
        {"MODE 3 LAMBDA 0 no STATE check", Corrupt, tj(3, 3, 0.0, 0), 0, nullptr},
        {"MODE 3 corrupt", Corrupt, tj(3, 3, 2.0, 0), 6, kState},
        {"MODE 1 corrupt", Corrupt, use, 6, kState, nullptr, true},
        {"MODE 1 short", Short, use, 6, kState, nullptr, true},
    });
    // Older.
    auto mk = [](int mode, double l, int n, int nr) -> F {
        return [=](int*, int* x, double* r, int* f) {
            int md = mode, nn = n, ll = nr, ig = 0, is[4] = {1, 2, 3, 4};
            double lam = l;
            g05mkf_(&md, &lam, &nn, x, &ig, is, r, &ll, f);
        };
    };
    run({
        {"N 0", Good, mk(0, 1.0, 0, 100), 1, " ** On entry, N =                0."},
        {"NaN", Good, mk(3, kNan, 3, 100), 3, nullptr},
        {"MODE 7", Good, mk(7, 1.0, 3, 100), 4, nullptr},
        {"too large", Good, mk(0, 1e30, 3, 100), 5, " ** LAMBDA is so large that the reference vector length would exceed"},
        {"NR short", Good, mk(0, 10.0, 3, 30), 2, nullptr, " ** NR =               30. Minimum length required =               48."},
        {"R(2) not 0", Good, mk(1, 0.3, 3, 200), 6, " ** LAMBDA has changed since R was set up in a previous call."},
    });
}

TEST(G05DiscErrors, General) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto td = [](int mode, int n, std::vector<double> p, int itype, int lr, int ip1 = 1) -> F {
        return [=](int* s, int* x, double* r, int* f) {
            int md = mode, nn = n, np = static_cast<int>(p.size()), ip = ip1, it = itype, l = lr;
            g05tdf_(&md, &nn, p.data(), &np, &ip, &it, r, &l, s, x, f);
        };
    };
    const std::vector<double> good = {0.25, 0.75}, cum = {0.25, 1.0};
    const F general_use = [](int* s, int* x, double* r, int* f) {
        const double p[2] = {0.25, 0.75};
        int md = 0, n = 3, np = 2, ip = 1, it = 1, l = 200;
        g05tdf_(&md, &n, p, &np, &ip, &it, r, &l, s, x, f);
        md = 1, l = 12, *f = -1;
        g05tdf_(&md, &n, p, &np, &ip, &it, r, &l, s, x, f);
    };
    run({
        {"MODE 9", Good, td(9, 3, good, 1, 200), 1, " ** On entry, MODE =                9."},
        {"NP 0", Good, td(0, 3, {}, 1, 200), 4, " ** On entry, NP =                0.", " ** Constraint: NP > 0."},
        {"ITYPE 3", Good, td(2, 3, good, 3, 200), 6, " ** On entry, ITYPE =                3."},
        {"ITYPE 1 LR before elements", Good, td(0, 3, {-0.5, 1.5}, 1, 5), 8, nullptr},
        {"ITYPE 1 negative", Good, td(0, 3, {-0.5, 1.5}, 1, 200), 3, " ** On entry, at least one element of the vector P is less than 0.0 or"},
        {"ITYPE 1 NaN", Good, td(0, 3, {kNan, 1.0}, 1, 200), 3, nullptr},
        {"ITYPE 1 sum", Good, td(0, 3, {0.3, 0.3}, 1, 200), 3, " ** On entry, ITYPE = 1 and the sum of the elements of P do not equal one."},
        {"ITYPE 2 negative first", Good, td(0, 3, {-0.1, 1.0}, 2, 200), 3, nullptr},
        {"ITYPE 2 descending", Good, td(0, 3, {0.5, 0.4, 1.0}, 2, 200), 3, " ** On entry, ITYPE = 2 and the values of P are not all in"},
        {"ITYPE 2 last below 1", Good, td(0, 3, {0.5, 1.0 - 1.1e-16}, 2, 200), 3,
         " ** On entry, P(NP) =   0.1000000E+01.", " ** Constraint: if ITYPE = 2, P(NP) = 1.0."},
        {"ITYPE 2 above 1 leaves R", Good, td(2, 3, {0.5, 1.5, 1.0}, 2, 200), 3, " ** On entry, at least one element of the vector P is less than 0.0 or"},
        {"MODE 0 N -1", Good, td(0, -1, good, 1, 200), 0, nullptr, nullptr, true},
        {"MODE 1 other NP", Good, td(1, 3, {0.2, 0.3, 0.5}, 1, 200), 7, " ** The value of NP or IP1 is not the same as when R was set up"},
        {"MODE 3 N -1 first", Good, td(3, -1, {}, 7, 0), 2, kNm1},
        {"MODE 3 NP 0", Good, td(3, 3, {}, 1, 0), 4, nullptr},
        {"MODE 3 NP 1 no STATE check", Corrupt, td(3, 3, {0.7}, 9, 0, 4), 0, nullptr},
        {"MODE 3 STATE before ITYPE", Corrupt, td(3, 3, good, 9, 0), 9, kState},
        {"MODE 3 ITYPE", Good, td(3, 3, good, 9, 0), 6, nullptr},
        {"MODE 3 sum", Good, td(3, 3, {0.5, 0.4}, 1, 0), 3, nullptr},
        {"MODE 3 ITYPE 2 above 1 accepted", Good, td(3, 3, {0.5, 1.5, 1.0}, 2, 0), 0, nullptr},
        {"MODE 3 ITYPE 2 negative first", Good, td(3, 3, {-0.1, 1.0}, 2, 0), 3, " ** On entry, ITYPE = 2 and the values of P are not all in"},
        {"MODE 1 LR below recorded", Good, general_use, 8, " ** On entry, LR is too small when MODE = 0 or 2: LR =               12,",
         " ** minimum length required =               10.", true},
    });
    // The binomial vector with matching NP and IP1 fails on its marker.
    auto st = init(1, 1);
    auto r = binomial_r();
    r[2] = 2.5, r[3] = 1.5;
    int mode = 1, n = 3, np = 2, ip1 = 1, itype = 1, lr = 200, x[3], f = -1;
    const auto out = qv::testing::capture_stdout([&] { g05tdf_(&mode, &n, good.data(), &np, &ip1, &itype, r.data(), &lr, st.data(), x, &f); });
    EXPECT_EQ(f, 7);
    EXPECT_NE(out.find(kRBad + 1), std::string::npos) << out;
    // Older.
    auto mz = [](int mode, std::vector<double> p, int itype, int n, int nr) -> F {
        return [=](int*, int* x, double* r, int* f) {
            int md = mode, np = static_cast<int>(p.size()), ip = 0, it = itype, nn = n, l = nr, ig = 0, is[4] = {1, 2, 3, 4};
            g05mzf_(&md, p.data(), &np, &ip, &it, &nn, x, &ig, is, r, &l, f);
        };
    };
    run({
        {"N 0", Good, mz(0, good, 1, 0, 20), 1, nullptr},
        {"NP 0", Good, mz(0, {}, 1, 3, 20), 3, nullptr},
        {"ITYPE 0", Good, mz(0, good, 0, 3, 20), 4, " ** On entry, ITYPE /= 1 or 2: ITYPE =                0."},
        {"MODE 3", Good, mz(3, good, 1, 3, 20), 5, nullptr, " ** Constraint: MODE = 0, 1 or 2."},
        {"negative", Good, mz(0, {0.5, -0.1, 0.6}, 1, 3, 20), 6, nullptr,
         " ** The first found is at position I =                2, P(I) =  -0.1000000E+00."},
        {"sum", Good, mz(0, {0.5, 0.6}, 1, 3, 20), 7, nullptr},
        {"order", Good, mz(0, {0.5, 0.4}, 2, 3, 20), 8, nullptr},
        {"NR short", Good, mz(0, good, 1, 3, 7), 2, nullptr},
        {"MODE 1 other R", Good, mz(1, good, 1, 3, 20), 9, " ** NP or IP1 is not the same as when R was set up in a previous call."},
    });
    // Set up with ITYPE 1, used with ITYPE 2: the ITYPE message.
    std::vector<double> ro(20);
    int md = 0, np2 = 2, ip = 0, it = 1, nn = 3, nr = 20, ig = 0, is[4] = {1, 2, 3, 4}, xx[3];
    f = 0;
    g05mzf_(&md, good.data(), &np2, &ip, &it, &nn, xx, &ig, is, ro.data(), &nr, &f);
    md = 1, it = 2, f = -1;
    const auto out2 = qv::testing::capture_stdout([&] { g05mzf_(&md, cum.data(), &np2, &ip, &it, &nn, xx, &ig, is, ro.data(), &nr, &f); });
    EXPECT_EQ(f, 9);
    EXPECT_NE(out2.find("ITYPE is not the same"), std::string::npos) << out2;
}

TEST(G05DiscErrors, Geometric) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto tc = [](int mode, int n, double p, int lr) -> F {
        return [=](int* s, int* x, double* r, int* f) {
            int md = mode, nn = n, l = lr;
            double pp = p;
            g05tcf_(&md, &nn, &pp, r, &l, s, x, f);
        };
    };
    auto mb = [](int mode, double p, int n, int nr) -> F {
        return [=](int*, int* x, double* r, int* f) {
            int md = mode, nn = n, l = nr, ig = 0, is[4] = {1, 2, 3, 4};
            double pp = p;
            g05mbf_(&md, &pp, &nn, x, &ig, is, r, &l, f);
        };
    };
    run({
        {"MODE -1", Short, tc(-1, 3, 0.5, 100), 6, kState},
        {"P 0", Good, tc(0, 3, 0.0, 100), 3, " ** On entry, P =   0.0000000E+00.", " ** Constraint: machine precision <= P <= 1.0."},
        {"NaN P", Good, tc(2, 3, kNan, 100), 3, nullptr},
        {"P 1.3e-8", Good, tc(0, 3, 1.3e-8, 100), 3, " ** P is so small that LR would have to be larger than the largest representable",
         " ** integer. Use MODE = 3 instead. P =   0.1300000E-07"},
        {"LR short", Good, tc(0, 3, 0.5, 67), 5, nullptr, " ** minimum length required =               68."},
        {"MODE 1 other P", Good, tc(1, 3, 0.5, 200), 4, " ** P is not the same as when R was set up in a previous call."},
        {"MODE 3 N 0 any P", Corrupt, tc(3, 0, -5.0, 0), 0, nullptr},
        {"MODE 3 P below eps", Good, tc(3, 3, 1e-17, 0), 3, nullptr},
        {"MODE 3 corrupt", Corrupt, tc(3, 3, 0.5, 0), 6, kState},
        {"old N 0", Good, mb(0, 0.5, 0, 100), 1, nullptr},
        {"old P", Good, mb(0, 1.5, 3, 100), 3, " ** On entry, P < machine precision or P > 1.0: P =   0.1500000E+01."},
        {"old MODE", Good, mb(4, 0.5, 3, 100), 4, nullptr},
        {"old small", Good, mb(0, 1.3e-8, 3, 100), 5, nullptr},
        {"old NR", Good, mb(0, 0.5, 3, 65), 2, nullptr, " ** NR =               65 and INT(30/P)+6 =               66."},
        {"old MODE 1 other P", Good, mb(1, 0.5, 3, 100), 6, nullptr},
    });
}

TEST(G05DiscErrors, NegativeBinomial) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto th = [](int mode, int n, int m, double p, int lr) -> F {
        return [=](int* s, int* x, double* r, int* f) {
            int md = mode, nn = n, mm = m, l = lr;
            double pp = p;
            g05thf_(&md, &nn, &mm, &pp, r, &l, s, x, f);
        };
    };
    auto mc = [](int mode, int m, double p, int n, int nr) -> F {
        return [=](int*, int* x, double* r, int* f) {
            int md = mode, mm = m, nn = n, l = nr, ig = 0, is[4] = {1, 2, 3, 4};
            double pp = p;
            g05mcf_(&md, &mm, &pp, &nn, x, &ig, is, r, &l, f);
        };
    };
    run({
        {"engine", Genid7, th(9, 3, 5, 0.5, 100), 7, kState},
        {"MODE", Good, th(9, 3, 5, 0.5, 100), 1, nullptr},
        {"P 1", Good, th(0, 3, 5, 1.0, 100), 4, " ** On entry, P =   0.1000000E+01.", " ** Constraint: 0.0 <= P < 1.0."},
        {"NaN P", Good, th(2, 3, 5, kNan, 100), 4, nullptr},
        {"M -1 with P 0", Good, th(0, 3, -1, 0.0, 100), 3, nullptr},
        {"LR", Good, th(0, 3, 5, 0.4, 20), 6, nullptr},
        {"P near 1: table too long", Good, th(0, 3, 5, 1 - 1e-14, 100), 4, " ** P and M are such that the reference vector length would exceed"},
        {"values beyond the integers, direct", Good, th(3, 3, 2000000000, 0.9, 0), 4, nullptr},
        {"MODE 1 other M", Good, th(1, 3, 5, 0.3, 200), 5, " ** P or M is not the same as when R was set up in a previous call."},
        {"MODE 3 N 0", Corrupt, th(3, 0, -5, 3.0, 0), 0, nullptr},
        {"MODE 3 M", Good, th(3, 3, -5, 3.0, 0), 3, nullptr},
        {"MODE 3 P 0 no STATE check", Corrupt, th(3, 3, 5, 0.0, 0), 0, nullptr},
        {"MODE 3 corrupt", Corrupt, th(3, 3, 5, 0.5, 0), 7, kState},
        {"old N", Good, mc(0, 5, 0.5, 0, 100), 1, nullptr},
        {"old P", Good, mc(0, 5, 1.0, 3, 100), 3, " ** On entry, P < 0.0 or P >= 1.0: P =   0.1000000E+01."},
        {"old M", Good, mc(0, -5, 0.5, 3, 100), 4, nullptr},
        {"old MODE", Good, mc(5, 5, 0.5, 3, 100), 5, nullptr},
        {"old too long", Good, mc(0, 5, 1 - 1e-14, 3, 100), 6, nullptr},
        {"old NR", Good, mc(0, 5, 0.4, 3, 20), 2, nullptr},
        {"old MODE 1", Good, mc(1, 5, 0.5, 3, 100), 7, nullptr},
    });
}

TEST(G05DiscErrors, Logarithmic) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto tf = [](int mode, int n, double a, int lr) -> F {
        return [=](int* s, int* x, double* r, int* f) {
            int md = mode, nn = n, l = lr;
            double aa = a;
            g05tff_(&md, &nn, &aa, r, &l, s, x, f);
        };
    };
    auto md = [](int mode, double a, int n, int nr) -> F {
        return [=](int*, int* x, double* r, int* f) {
            int mm = mode, nn = n, l = nr, ig = 0, is[4] = {1, 2, 3, 4};
            double aa = a;
            g05mdf_(&mm, &aa, &nn, x, &ig, is, r, &l, f);
        };
    };
    run({
        {"engine", Short, tf(0, 3, 0.5, 100), 6, kState},
        {"A 1", Good, tf(0, 3, 1.0, 100), 3, " ** On entry, A =   0.1000000E+01.", " ** Constraint: 0.0 < A < 1.0."},
        {"NaN A", Good, tf(2, 3, kNan, 100), 3, nullptr},
        {"A near 1", Good, tf(0, 3, 1 - 1e-12, 100), 3, " ** A is such that LR would have to be larger than the largest"},
        {"LR", Good, tf(0, 3, 0.5, 49), 5, nullptr, " ** minimum length required =               50."},
        {"MODE 1 other A", Good, tf(1, 3, 0.5, 200), 4, " ** The value of A is not the same as when R was set up in a previous call."},
        {"MODE 3 A before N", Good, tf(3, 0, 0.0, 0), 3, nullptr},
        {"MODE 3 N -1", Good, tf(3, -1, 0.5, 0), 2, kNm1},
        {"MODE 3 corrupt", Corrupt, tf(3, 3, 0.5, 0), 6, kState},
        {"old A", Good, md(0, 0.0, 3, 100), 3, " ** On entry, A <= 0.0 or A >= 1.0: A =   0.0000000E+00."},
        {"old MODE", Good, md(4, 0.5, 3, 100), 4, nullptr},
        {"old too long", Good, md(0, 1 - 1e-12, 3, 100), 5, nullptr},
        {"old NR", Good, md(0, 0.5, 3, 47), 2, nullptr},
        {"old MODE 1", Good, md(1, 0.5, 3, 100), 6, nullptr},
    });
}

TEST(G05DiscErrors, Hypergeometric) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto te = [](int mode, int n, int ns, int np, int m, int lr) -> F {
        return [=](int* s, int* x, double* r, int* f) {
            int md = mode, nn = n, a = ns, b = np, c = m, l = lr;
            g05tef_(&md, &nn, &a, &b, &c, r, &l, s, x, f);
        };
    };
    auto ml = [](int mode, int ns, int np, int m, int n, int nr) -> F {
        return [=](int*, int* x, double* r, int* f) {
            int md = mode, a = ns, b = np, c = m, nn = n, l = nr, ig = 0, is[4] = {1, 2, 3, 4};
            g05mlf_(&md, &a, &b, &c, &nn, x, &ig, is, r, &l, f);
        };
    };
    run({
        {"engine", Genid7, te(7, 3, 2, 10, 3, 100), 8, kState},
        {"MODE", Good, te(7, 3, 2, 10, 3, 100), 1, nullptr},
        {"NP", Good, te(0, 3, 2, -1, 3, 100), 4, " ** On entry, NP =               -1."},
        {"NS", Good, te(0, 3, 11, 10, 3, 100), 3, " ** On entry, NS =               11 and NP =               10."},
        {"M", Good, te(2, 3, 2, 10, 11, 100), 5, nullptr, " ** Constraint: 0 <= M <= NP."},
        {"LR", Good, te(0, 3, 2, 10, 3, 10), 7, nullptr, " ** minimum length required =               11."},
        {"MODE 1 other", Good, te(1, 3, 2, 10, 3, 200), 6, " ** The value of NS, NP or M is not the same as when R was set up"},
        {"MODE 3 N 0 nothing checked", Good, te(3, 0, -1, -1, -1, 0), 0, nullptr},
        {"MODE 3 corrupt", Corrupt, te(3, 3, 2, 10, 3, 0), 8, kState},
        {"MODE 3 single value no STATE check", Corrupt, te(3, 3, 0, 10, 3, 0), 0, nullptr},
        {"old N", Good, ml(0, 2, 10, 3, 0, 100), 1, nullptr},
        {"old NP", Good, ml(0, 2, -1, 3, 3, 100), 3, nullptr},
        {"old M", Good, ml(0, 2, 10, 11, 3, 100), 4, nullptr, " ** Constraint: M <= NP and M >= 0."},
        {"old NS", Good, ml(0, 12, 10, 3, 3, 100), 5, nullptr},
        {"old MODE", Good, ml(9, 2, 10, 3, 3, 100), 6, nullptr},
        {"old NR", Good, ml(0, 2, 10, 3, 3, 8), 2, nullptr},
        {"old MODE 1", Good, ml(1, 2, 10, 3, 3, 100), 7, nullptr},
    });
}

TEST(G05DiscErrors, PermutationsAndSamples) {
    run({
        {"nc N 0", Good, [](int* s, int* x, double*, int* f) { int n = 0; g05ncf_(x, &n, s, f); }, 2, " ** On entry, N =                0.", " ** Constraint: N >= 1."},
        {"nc N 1 still checks STATE", Corrupt, [](int* s, int* x, double*, int* f) { int n = 1; g05ncf_(x, &n, s, f); }, 3, kState},
        {"nc short", Short, [](int* s, int* x, double*, int* f) { int n = 0; g05ncf_(x, &n, s, f); }, 3, kState},
        {"nd M", Good, [](int* s, int* x, double*, int* f) { int n = 3, m = 4, pop[3] = {1, 2, 3}; g05ndf_(pop, &n, x, &m, s, f); }, 4,
         " ** On entry, M =                4 and N =                3.", " ** Constraint: 1 <= M <= N."},
        {"nd corrupt", Corrupt, [](int* s, int* x, double*, int* f) { int n = 3, m = 2, pop[3] = {1, 2, 3}; g05ndf_(pop, &n, x, &m, s, f); }, 5, kState},
        {"na N 0", Good, [](int*, int* x, double*, int* f) { int n = 0, ig = 0, is[4] = {1, 2, 3, 4}; g05naf_(x, &n, &ig, is, f); }, 1, nullptr},
        {"nb M 0", Good, [](int*, int* x, double*, int* f) { int n = 3, m = 0, ig = 0, is[4] = {1, 2, 3, 4}, pop[3] = {1, 2, 3}; g05nbf_(pop, &n, x, &m, &ig, is, f); }, 2,
         " ** On entry, M =                0 and N =                3."},
    });
}

TEST(G05DiscErrors, VaryingMeans) {
    run({
        {"M 0", Good, [](int* s, int* x, double*, int* f) { int m = 0; double l[1] = {1}; g05tkf_(&m, l, s, x, f); }, 1, " ** On entry, M =                0.", " ** Constraint: M >= 1."},
        {"negative first", Good, [](int* s, int* x, double*, int* f) { int m = 2; double l[2] = {-1, 2e9}; g05tkf_(&m, l, s, x, f); }, 2,
         " ** On entry, at least one element of VLAMDA is less than zero."},
        {"too large first", Good, [](int* s, int* x, double*, int* f) { int m = 2; double l[2] = {1073741824.0, -1}; g05tkf_(&m, l, s, x, f); }, 2,
         " ** On entry, at least one element of VLAMDA is too large."},
        {"corrupt", Corrupt, [](int* s, int* x, double*, int* f) { int m = 1; double l[1] = {0}; g05tkf_(&m, l, s, x, f); }, 3, kState},
        {"old negative", Good, [](int*, int* x, double*, int* f) { int m = 1, ig = 0, is[4] = {1, 2, 3, 4}; double l[1] = {-1}; g05mef_(&m, l, x, &ig, is, f); }, 2, nullptr},
        {"old too large", Good, [](int*, int* x, double*, int* f) { int m = 1, ig = 0, is[4] = {1, 2, 3, 4}; double l[1] = {2e9}; g05mef_(&m, l, x, &ig, is, f); }, 3,
         " ** On entry, 2*VLAMDA(I) > MAXINT for at least one"},
    });
}

TEST(G05DiscErrors, WeightedSampling) {
    auto ne = [](const char* order, const char* popc, std::vector<double> wt, int m) {
        return [=](int* s, int* x, double*, int* f) {
            int n = static_cast<int>(wt.size()), mm = m;
            std::vector<int> pop(n, 1);
            g05nef_(order, wt.data(), popc, pop.data(), &n, x, &mm, s, f, 1, 1);
        };
    };
    run({
        {"ORDER x", Good, ne("x", "D", {1, 2}, 1), 1, " ** On entry, ORDER had an illegal value."},
        {"engine", Short, ne("A", "D", {1, 2}, 1), 8, kState},
        {"POP x", Good, ne("A", "x", {1, 2}, 1), 3, " ** On entry, POP had an illegal value."},
        {"N 0", Good, ne("A", "D", {}, 1), 5, " ** On entry, N =          0."},
        {"M 3", Good, ne("A", "D", {1, 2}, 3), 7, " ** On entry, M =          3 and N =          2."},
        {"M 0 nothing else", Corrupt, ne("A", "D", {-1, 2}, 0), 0, nullptr},
        {"M = N no STATE check", Corrupt, ne("A", "D", {-1, 2}, 2), 0, nullptr},
        {"U negative", Good, ne("U", "D", {3, -1, 2}, 1), 2, " ** On entry, at least one weight was less than zero."},
        {"A negative", Good, ne("A", "D", {-1, 2, 3}, 1), 2, nullptr},
        {"NaN weight", Good, ne("U", "D", {1, std::nan(""), 2}, 1), 2, nullptr},
        {"too few nonzero", Good, ne("A", "D", {0, 0, 5, 7}, 3), 21,
         " ** On entry, M =          3, number of nonzero weights =          2."},
        {"corrupt", Corrupt, ne("A", "D", {1, 2, 3}, 1), 8, kState},
    });
}

TEST(G05DiscErrors, Multinomial) {
    using F = std::function<void(int*, int*, double*, int*)>;
    auto tg = [](int mode, int n, int m, std::vector<double> p, int lr, int ldx) -> F {
        return [=](int* s, int* x, double* r, int* f) {
            int md = mode, nn = n, mm = m, k = static_cast<int>(p.size()), l = lr, ld = ldx;
            g05tgf_(&md, &nn, &mm, &k, p.data(), r, &l, s, x, &ld, f);
        };
    };
    const std::vector<double> p = {0.3, 0.7};
    run({
        {"engine", Short, tg(0, 3, 5, p, 100, 3), 8, kState},
        {"MODE", Good, tg(4, 3, 5, p, 100, 3), 1, nullptr},
        {"LDX", Good, tg(3, 5, 5, p, 100, 3), 10, " ** On entry, LDX =                3 and N =                5."},
        {"MODE 0 ignores LDX", Good, tg(0, 5, 5, p, 100, 3), 0, nullptr, nullptr, true},
        {"M", Good, tg(0, 3, -1, p, 100, 3), 3, nullptr},
        {"K", Good, tg(0, 3, 5, {1.0}, 100, 3), 4, " ** On entry, K =                1.", " ** Constraint: K >= 2."},
        {"P", Good, tg(0, 3, 5, {1.3, -0.3}, 100, 3), 5, nullptr},
        {"NaN P", Good, tg(3, 3, 5, {std::nan(""), 0.5}, 100, 3), 5, nullptr},
        {"sum 2e-15 off", Good, tg(0, 3, 5, {0.3, 0.7 + 2e-15}, 100, 3), 5, " ** On entry, the sum of the elements of P do not equal one."},
        {"LR", Good, tg(0, 3, 5, p, 9, 3), 7, nullptr},
        {"MODE 1 other M", Good, tg(1, 3, 5, p, 200, 3), 6, " ** The value of M or K is not the same as when R was set up in a previous call."},
        {"MODE 3 N -1", Good, tg(3, -1, 5, p, 0, 3), 2, nullptr},
        {"MODE 3 corrupt", Corrupt, tg(3, 3, 5, p, 0, 3), 8, kState},
    });
    auto mr = [](int mode, int n, int m, std::vector<double> p, int nr, int ldx) -> F {
        return [=](int*, int* x, double* r, int* f) {
            int md = mode, nn = n, mm = m, k = static_cast<int>(p.size()), l = nr, ld = ldx, ig = 0, is[4] = {1, 2, 3, 4};
            g05mrf_(&md, &mm, &k, p.data(), &nn, x, &ld, &ig, is, r, &l, f);
        };
    };
    run({
        {"old N", Good, mr(0, 0, 5, p, 100, 3), 1, nullptr},
        {"old K", Good, mr(0, 3, 5, {1.0}, 100, 3), 3, nullptr},
        {"old M", Good, mr(0, 3, -5, p, 100, 3), 6, nullptr},
        {"old LDX", Good, mr(0, 3, 5, p, 100, 2), 7, nullptr},
        {"old MODE", Good, mr(5, 3, 5, p, 100, 3), 8, nullptr},
        {"old P", Good, mr(0, 3, 5, {0.5, -0.5, 1.0}, 100, 3), 4, " ** On entry, P(I) < 0.0 or P(I) > 1.0",
         " ** where: I =                2 and P(I) =  -0.5000000E+00."},
        {"old sum", Good, mr(0, 3, 5, {0.5, 0.6}, 100, 3), 5, nullptr},
        {"old NR", Good, mr(0, 3, 5, p, 5, 3), 2, nullptr},
        {"old MODE 1 index outside 1..K", Good, mr(1, 3, 5, p, 100, 3), 10, " ** On entry, MODE = 1, but either R has not been set up in prior call"},
    });
}

TEST(G05DiscErrors, TraceLayersLogEntryAndExit) {
    auto st = init(1, 3);
    qv::testing::TraceOn on(1);
    const std::string out = qv::testing::capture_stdout([&] {
        int mode = 2, n = 3, m = 10, lr = 40, f = 0, x[12] = {}, k = 2, ldx = 3;
        double p = 0.4, pr[2] = {0.4, 0.6}, r[40];
        g05taf_(&mode, &n, &m, &p, r, &lr, st.data(), x, &f);
        g05tgf_(&mode, &n, &m, &k, pr, r, &lr, st.data(), x, &ldx, &f);
        int np = 2, ip1 = 0, itype = 1;
        g05tdf_(&mode, &n, pr, &np, &ip1, &itype, r, &lr, st.data(), x, &f);
        int one = 1;
        g05nef_("A", pr, "D", nullptr, &np, x, &one, st.data(), &f, 1, 1);
    });
    for (const char* tag : {"G05TAFT", "G05TGFT", "G05TDFT", "G05NEFT"}) EXPECT_NE(out.find(tag), std::string::npos) << tag;
    EXPECT_NE(out.find("Arguments on exit:"), std::string::npos);
}
