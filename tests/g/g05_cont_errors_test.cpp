// Argument checks of the continuous variate routines: the error tables and
// the order of the checks, the messages, what a failed call leaves alone,
// and the degenerate parameters answered without drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"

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

// States a call may get: sound, with a damaged trailer (the STATE check
// fails), too short to read GENID, with GENID 7.
enum St { Good, Corrupt, Short, Genid7 };
std::vector<int> state_of(St s) {
    auto st = init(1, 77);
    if (s == Corrupt) st[st[0] - 2] = 0;
    if (s == Short) st[0] = 2;
    if (s == Genid7) st[2] = 7;
    return st;
}

struct Case {
    const char* note;
    St st;
    std::function<void(int*, double*, int*)> call;   // (STATE, X, IFAIL)
    int ifail;
    const char* line1;    // first message line (null: no message expected)
    const char* line2 = nullptr;
};

void run(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        auto st = state_of(c.st);
        const auto before = st;
        std::vector<double> x(16, -3.0);
        int ifail = -2;
        const std::string out = qv::testing::capture_stdout([&] {
            int f = -1;
            c.call(st.data(), x.data(), &f);
            ifail = f;
        });
        EXPECT_EQ(ifail, c.ifail);
        const auto lines = qv::testing::lines(out);
        if (!c.line1) {
            if (c.ifail == 0) {
                EXPECT_TRUE(out.empty()) << out;
            }
        } else {
            ASSERT_GE(lines.size(), 1u) << out;
            EXPECT_EQ(lines[0], c.line1);
            if (c.line2) {
                ASSERT_GE(lines.size(), 2u);
                EXPECT_EQ(lines[1], c.line2);
            }
        }
        if (c.ifail != 0) {
            EXPECT_EQ(st, before) << "a failed call changed STATE";
            EXPECT_EQ(x, std::vector<double>(16, -3.0)) << "a failed call wrote X";
        }
    }
}

}  // namespace

TEST(G05ContErrors, UniformNormalAndLognormal) {
    run({
        {"sq N -1", Good, [](int* s, double* x, int* f) { int n = -1; double a = 0, b = 1; g05sqf_(&n, &a, &b, s, x, f); }, 1, kNm1, " ** Constraint: N >= 0."},
        {"sq A > B", Good, [](int* s, double* x, int* f) { int n = 3; double a = 2, b = 1; g05sqf_(&n, &a, &b, s, x, f); }, 3,
         " ** On entry, A =   0.20000D+01 and B =   0.10000D+01.", " ** Constraint: B >= A."},
        {"sq N 0 with A > B", Corrupt, [](int* s, double* x, int* f) { int n = 0; double a = 2, b = 1; g05sqf_(&n, &a, &b, s, x, f); }, 0, nullptr},
        {"sq STATE(1) 2 before N", Short, [](int* s, double* x, int* f) { int n = -1; double a = 0, b = 1; g05sqf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"sq GENID 7", Genid7, [](int* s, double* x, int* f) { int n = 3; double a = 0, b = 1; g05sqf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"sq corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 3; double a = 0, b = 1; g05sqf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"lg A > B checked with N 0", Good, [](int*, double* x, int* f) { int n = 0, ig = 0, is[4] = {1, 2, 3, 4}; double a = 2, b = 1; g05lgf_(&a, &b, &n, x, &ig, is, f); }, 2,
         " ** On entry, A =   0.20000D+01 and B =   0.10000D+01."},
        {"lg N -1", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 2, b = 1; g05lgf_(&a, &b, &n, x, &ig, is, f); }, 1, kNm1},
        {"sk VAR < 0", Good, [](int* s, double* x, int* f) { int n = 3; double m = 0, v = -1; g05skf_(&n, &m, &v, s, x, f); }, 3,
         " ** On entry, VAR =  -0.10000D+01.", " ** Constraint: VAR >= 0.0."},
        {"sk N 0 before VAR", Corrupt, [](int* s, double* x, int* f) { int n = 0; double m = 0, v = -1; g05skf_(&n, &m, &v, s, x, f); }, 0, nullptr},
        {"sk corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 3; double m = 0, v = 1; g05skf_(&n, &m, &v, s, x, f); }, 4, kState},
        {"sm XMU too large", Good, [](int* s, double* x, int* f) { int n = 3; double m = 708.3964185322642, v = 0; g05smf_(&n, &m, &v, s, x, f); }, 2,
         " ** On entry, XMU is too large to take the exponential of XMU =   0.70840D+03."},
        {"sm VAR 1e4", Good, [](int* s, double* x, int* f) { int n = 3; double m = 0, v = 1e4; g05smf_(&n, &m, &v, s, x, f); }, 2, nullptr},
        {"sm VAR < 0", Good, [](int* s, double* x, int* f) { int n = 3; double m = 0, v = -1; g05smf_(&n, &m, &v, s, x, f); }, 3, " ** On entry, VAR =  -0.10000D+01."},
        {"la VAR < 0 with N 0", Good, [](int*, double* x, int* f) { int n = 0, ig = 0, is[4] = {1, 2, 3, 4}; double m = 0, v = -1; g05laf_(&m, &v, &n, x, &ig, is, f); }, 2,
         " ** On entry, VAR =  -0.10000D+01."},
        {"lk N -1", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double m = 0, v = -1; g05lkf_(&m, &v, &n, x, &ig, is, f); }, 1, kNm1},
    });
    // The VAR = 0 bound of the lognormal: |XMU| equal to it passes.
    auto st = init(3, 1);
    int n = 2, f = -1;
    double m = -708.3964185322641, v = 0, x[2];
    g05smf_(&n, &m, &v, st.data(), x, &f);
    EXPECT_EQ(f, 0);
}

TEST(G05ContErrors, GammaBetaTAndF) {
    run({
        {"sj A 0 before N", Good, [](int* s, double* x, int* f) { int n = -1; double a = 0, b = 1; g05sjf_(&n, &a, &b, s, x, f); }, 2,
         " ** On entry, A =   0.00000D+00.", " ** Constraint: A > 0.0."},
        {"sj B < 0", Good, [](int* s, double* x, int* f) { int n = 3; double a = 1, b = -2; g05sjf_(&n, &a, &b, s, x, f); }, 3, " ** On entry, B =  -0.20000D+01."},
        {"sj NaN A", Good, [](int* s, double* x, int* f) { int n = 3; double a = std::nan(""), b = 1; g05sjf_(&n, &a, &b, s, x, f); }, 2, nullptr},
        {"sj N -1", Good, [](int* s, double* x, int* f) { int n = -1; double a = 1, b = 1; g05sjf_(&n, &a, &b, s, x, f); }, 1, kNm1},
        {"sj N 0 no STATE check", Corrupt, [](int* s, double* x, int* f) { int n = 0; double a = 1, b = 1; g05sjf_(&n, &a, &b, s, x, f); }, 0, nullptr},
        {"sj corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 2; double a = 3, b = 1; g05sjf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"sd DF 0", Good, [](int* s, double* x, int* f) { int n = -1, df = 0; g05sdf_(&n, &df, s, x, f); }, 2,
         " ** On entry, DF =                0.", " ** Constraint: DF >= 1."},
        {"sd corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 2, df = 3; g05sdf_(&n, &df, s, x, f); }, 3, kState},
        {"sd short", Short, [](int* s, double* x, int* f) { int n = 2, df = 3; g05sdf_(&n, &df, s, x, f); }, 3, kState},
        {"lf A 0", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 0, b = 0; g05lff_(&a, &b, &n, x, &ig, is, f); }, 1, " ** On entry, A =   0.00000D+00."},
        {"lf B 0", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 1, b = 0; g05lff_(&a, &b, &n, x, &ig, is, f); }, 2, " ** On entry, B =   0.00000D+00."},
        {"lf N -1", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 1, b = 1; g05lff_(&a, &b, &n, x, &ig, is, f); }, 3, kNm1},
        {"lc DF 0", Good, [](int*, double* x, int* f) { int n = -1, df = 0, ig = 0, is[4] = {1, 2, 3, 4}; g05lcf_(&df, &n, x, &ig, is, f); }, 1, " ** On entry, DF =                0."},
        {"lc N -1", Good, [](int*, double* x, int* f) { int n = -1, df = 1, ig = 0, is[4] = {1, 2, 3, 4}; g05lcf_(&df, &n, x, &ig, is, f); }, 2, kNm1},
        {"sb A 0 with N < 0", Good, [](int* s, double* x, int* f) { int n = -1; double a = 0, b = 1; g05sbf_(&n, &a, &b, s, x, f); }, 2, " ** On entry, A =   0.00000D+00."},
        {"sb NaN B", Good, [](int* s, double* x, int* f) { int n = 3; double a = 1, b = std::nan(""); g05sbf_(&n, &a, &b, s, x, f); }, 3, nullptr},
        {"lf NaN A", Good, [](int*, double* x, int* f) { int n = 3, ig = 0, is[4] = {1, 2, 3, 4}; double a = std::nan(""), b = 1; g05lff_(&a, &b, &n, x, &ig, is, f); }, 1, nullptr},
        {"sb N 0", Corrupt, [](int* s, double* x, int* f) { int n = 0; double a = 1, b = 1; g05sbf_(&n, &a, &b, s, x, f); }, 0, nullptr},
        {"sb corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 2; double a = 1, b = 1; g05sbf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"le A 0", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 0, b = 1; g05lef_(&a, &b, &n, x, &ig, is, f); }, 1, nullptr},
        {"sn DF 0 before N", Good, [](int* s, double* x, int* f) { int n = -1, df = 0; g05snf_(&n, &df, s, x, f); }, 2, " ** On entry, DF =                0."},
        {"sn corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 2, df = 1; g05snf_(&n, &df, s, x, f); }, 3, kState},
        {"lb DF 0", Good, [](int*, double* x, int* f) { int n = -1, df = 0, ig = 0, is[4] = {1, 2, 3, 4}; g05lbf_(&df, &n, x, &ig, is, f); }, 1, " ** On entry, DF =                0."},
        {"sh DF as reals", Good, [](int* s, double* x, int* f) { int n = 2, d1 = 0, d2 = 0; g05shf_(&n, &d1, &d2, s, x, f); }, 2,
         " ** On entry, DF1 =   0.00000D+00.", " ** Constraint: DF1 >= 1."},
        {"sh DF2", Good, [](int* s, double* x, int* f) { int n = 2, d1 = 1, d2 = -3; g05shf_(&n, &d1, &d2, s, x, f); }, 3, " ** On entry, DF2 =  -0.30000D+01."},
        {"sh corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 2, d1 = 1, d2 = 1; g05shf_(&n, &d1, &d2, s, x, f); }, 4, kState},
        {"ld DF as integers", Good, [](int*, double* x, int* f) { int n = 2, d1 = 0, d2 = 0, ig = 0, is[4] = {1, 2, 3, 4}; g05ldf_(&d1, &d2, &n, x, &ig, is, f); }, 1,
         " ** On entry, DF1 =                0."},
        {"ld DF2", Good, [](int*, double* x, int* f) { int n = 2, d1 = 1, d2 = 0, ig = 0, is[4] = {1, 2, 3, 4}; g05ldf_(&d1, &d2, &n, x, &ig, is, f); }, 2, nullptr},
        {"ld N", Good, [](int*, double* x, int* f) { int n = -2, d1 = 1, d2 = 1, ig = 0, is[4] = {1, 2, 3, 4}; g05ldf_(&d1, &d2, &n, x, &ig, is, f); }, 3, nullptr},
    });
}

TEST(G05ContErrors, DirichletVonMisesAndExponentials) {
    run({
        {"se N 0 stops the checks", Corrupt, [](int* s, double* x, int* f) { int n = 0, m = 0, ld = 0; double a = -1; g05sef_(&n, &m, &a, s, x, &ld, f); }, 0, nullptr},
        {"se N -1", Good, [](int* s, double* x, int* f) { int n = -1, m = 0, ld = 0; double a = -1; g05sef_(&n, &m, &a, s, x, &ld, f); }, 1, kNm1},
        {"se M 0", Good, [](int* s, double* x, int* f) { int n = 2, m = 0, ld = 2; double a = 1; g05sef_(&n, &m, &a, s, x, &ld, f); }, 2,
         " ** On entry, M =                0.", " ** Constraint: M > 0."},
        {"se A", Good, [](int* s, double* x, int* f) { int n = 2, m = 3, ld = 2; double a[3] = {2, 0, -1}; g05sef_(&n, &m, a, s, x, &ld, f); }, 3,
         " ** On entry, at least one A(i) <= 0."},
        {"se LDX", Good, [](int* s, double* x, int* f) { int n = 5, m = 2, ld = 4; double a[2] = {2, 1}; g05sef_(&n, &m, a, s, x, &ld, f); }, 6,
         " ** On entry, LDX =                4 and N =                5.", " ** Constraint: LDX >= N."},
        {"se corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 5, m = 2, ld = 5; double a[2] = {2, 1}; g05sef_(&n, &m, a, s, x, &ld, f); }, 4, kState},
        {"sr VK 0", Good, [](int* s, double* x, int* f) { int n = -1; double k = 0; g05srf_(&n, &k, s, x, f); }, 2,
         " ** On entry, VK <= 0.0 or VK too large: VK =   0.00000D+00."},
        {"sr VK 1e200", Good, [](int* s, double* x, int* f) { int n = 1; double k = 1e200; g05srf_(&n, &k, s, x, f); }, 2,
         " ** On entry, VK <= 0.0 or VK too large: VK =   0.10000+201."},
        {"sr VK 1e17 refused by the kernel", Good, [](int* s, double* x, int* f) { int n = 1; double k = 1e17; g05srf_(&n, &k, s, x, f); }, 2,
         " ** On entry, VK <= 0.0 or VK too large: VK =   0.10000D+18."},
        {"sr NaN VK", Good, [](int* s, double* x, int* f) { int n = 1; double k = std::nan(""); g05srf_(&n, &k, s, x, f); }, 2, nullptr},
        {"sr VK 1e17 with N 0", Good, [](int* s, double* x, int* f) { int n = 0; double k = 1e17; g05srf_(&n, &k, s, x, f); }, 0, nullptr},
        {"sr VK 1e17, STATE check first", Corrupt, [](int* s, double* x, int* f) { int n = 1; double k = 1e17; g05srf_(&n, &k, s, x, f); }, 3, kState},
        {"lp VK 0", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double k = 0; g05lpf_(&k, &n, x, &ig, is, f); }, 1,
         " ** On entry, VK =   0.00000D+00.", " ** Constraint: VK > 0.0."},
        {"lp N -1", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double k = 1; g05lpf_(&k, &n, x, &ig, is, f); }, 2, kNm1},
        {"lp VK that never accepts", Good, [](int*, double* x, int* f) { int n = 1, ig = 0, is[4] = {1, 2, 3, 4}; double k = 1e17; g05lpf_(&k, &n, x, &ig, is, f); }, 1,
         " ** On entry, VK is too large: VK =   0.10000D+18."},
        {"sf N 0 with A < 0", Corrupt, [](int* s, double* x, int* f) { int n = 0; double a = -1; g05sff_(&n, &a, s, x, f); }, 0, nullptr},
        {"sf A < 0", Good, [](int* s, double* x, int* f) { int n = 2; double a = -1; g05sff_(&n, &a, s, x, f); }, 2, " ** On entry, A =  -0.10000D+01."},
        {"sf big A shown", Good, [](int* s, double* x, int* f) { int n = 2; double a = -3e12; g05sff_(&n, &a, s, x, f); }, 2, " ** On entry, A =  -0.30000D+13."},
        {"sf corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 2; double a = 1; g05sff_(&n, &a, s, x, f); }, 3, kState},
        {"lj A 0", Good, [](int*, double* x, int* f) { int n = 2, ig = 0, is[4] = {1, 2, 3, 4}; double a = 0; g05ljf_(&a, &n, x, &ig, is, f); }, 1, nullptr},
        {"sg NMIX 0 with N 0", Good, [](int* s, double* x, int* f) { int n = 0, nm = 0; double a = 1, w = 1; g05sgf_(&n, &nm, &a, &w, s, x, f); }, 2,
         " ** On entry, NMIX =                0."},
        {"sg A(2)", Good, [](int* s, double* x, int* f) { int n = 2, nm = 2; double a[2] = {1, 0}, w[2] = {0.5, 0.5}; g05sgf_(&n, &nm, a, w, s, x, f); }, 3,
         " ** On entry, A(              2) =  0.00000000D+00."},
        {"sg WGT(1)", Good, [](int* s, double* x, int* f) { int n = 2, nm = 2; double a[2] = {1, 1}, w[2] = {-0.5, 1.5}; g05sgf_(&n, &nm, a, w, s, x, f); }, 4,
         " ** On entry, WGT(              1) = -0.50000000D+00."},
        {"sg sum", Good, [](int* s, double* x, int* f) { int n = 2, nm = 2; double a[2] = {1, 1}, w[2] = {0.5, 1.0}; g05sgf_(&n, &nm, a, w, s, x, f); }, 4,
         " ** On entry, sum of WGT =    0.1500000000000000E+01.", " ** Constraint: sum of WGT = 1.0."},
        {"sg sum at the bound", Good, [](int* s, double* x, int* f) { int n = 2, nm = 2; double a[2] = {1, 1}, w[2] = {0.5, 0.5 + 4 * 0x1p-53}; g05sgf_(&n, &nm, a, w, s, x, f); }, 4, nullptr},
        {"sg NMIX 1 ignores WGT", Good, [](int* s, double* x, int* f) { int n = 2, nm = 1; double a = 1, w = -4; g05sgf_(&n, &nm, &a, &w, s, x, f); }, 0, nullptr},
        {"sg N -1", Good, [](int* s, double* x, int* f) { int n = -1, nm = 1; double a = 1, w = 1; g05sgf_(&n, &nm, &a, &w, s, x, f); }, 1, kNm1},
        {"sg corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 2, nm = 1; double a = 1, w = 1; g05sgf_(&n, &nm, &a, &w, s, x, f); }, 5, kState},
        {"lq NMIX", Good, [](int*, double* x, int* f) { int n = 2, nm = 0, ig = 0, is[4] = {1, 2, 3, 4}; double a = 1, w = 1; g05lqf_(&nm, &a, &w, &n, x, &ig, is, f); }, 1,
         " ** On entry, NMIX =      0."},
        {"lq N before A", Good, [](int*, double* x, int* f) { int n = -1, nm = 1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 0, w = 1; g05lqf_(&nm, &a, &w, &n, x, &ig, is, f); }, 5, kNm1},
        {"lq A", Good, [](int*, double* x, int* f) { int n = 1, nm = 2, ig = 0, is[4] = {1, 2, 3, 4}; double a[2] = {1, 0}, w[2] = {-1, 2}; g05lqf_(&nm, a, w, &n, x, &ig, is, f); }, 2,
         " ** On entry, I =            2 and A(I) =  0.00000000D+00."},
        {"lq WGT", Good, [](int*, double* x, int* f) { int n = 1, nm = 2, ig = 0, is[4] = {1, 2, 3, 4}; double a[2] = {1, 1}, w[2] = {-1, 2}; g05lqf_(&nm, a, w, &n, x, &ig, is, f); }, 3,
         " ** On entry, I =            1 and WGT(I) = -0.10000000D+01."},
        {"lq sum", Good, [](int*, double* x, int* f) { int n = 1, nm = 2, ig = 0, is[4] = {1, 2, 3, 4}; double a[2] = {1, 1}, w[2] = {0.5, 1}; g05lqf_(&nm, a, w, &n, x, &ig, is, f); }, 4,
         " ** On entry, sum of weights WGT is not equal to 1.0: sum =  0.15000000D+01."},
        {"lq NMIX 1 still checks WGT", Good, [](int*, double* x, int* f) { int n = 1, nm = 1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 1, w = 0.9; g05lqf_(&nm, &a, &w, &n, x, &ig, is, f); }, 4, nullptr},
    });
}

TEST(G05ContErrors, CauchyLogisticWeibullAndTriangular) {
    run({
        {"sc N 0", Corrupt, [](int* s, double* x, int* f) { int n = 0; double m = 0, q = -1; g05scf_(&n, &m, &q, s, x, f); }, 0, nullptr},
        {"sc SEMIQR", Good, [](int* s, double* x, int* f) { int n = 1; double m = 0, q = -1; g05scf_(&n, &m, &q, s, x, f); }, 3,
         " ** On entry, SEMIQR =  -0.10000D+01.", " ** Constraint: SEMIQR >= 0.0."},
        {"sc SEMIQR 0 still checks STATE", Corrupt, [](int* s, double* x, int* f) { int n = 1; double m = 0, q = 0; g05scf_(&n, &m, &q, s, x, f); }, 4, kState},
        {"ll N", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double m = 0, q = -1; g05llf_(&m, &q, &n, x, &ig, is, f); }, 1, kNm1},
        {"ll SEMIQR", Good, [](int*, double* x, int* f) { int n = 1, ig = 0, is[4] = {1, 2, 3, 4}; double m = 0, q = -1; g05llf_(&m, &q, &n, x, &ig, is, f); }, 2, nullptr},
        {"sl B < 0", Good, [](int* s, double* x, int* f) { int n = 1; double a = 0, b = -1; g05slf_(&n, &a, &b, s, x, f); }, 3,
         " ** On entry, B =  -0.10000D+01.", " ** Constraint: B >= 0.0."},
        {"sl B 0 skips the STATE check", Corrupt, [](int* s, double* x, int* f) { int n = 1; double a = 0, b = 0; g05slf_(&n, &a, &b, s, x, f); }, 0, nullptr},
        {"sl corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 1; double a = 0, b = 1; g05slf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"ln B 0", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 0, b = 0; g05lnf_(&a, &b, &n, x, &ig, is, f); }, 2,
         " ** On entry, B =   0.00000D+00.", " ** Constraint: B > 0.0."},
        {"ln N", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 0, b = 1; g05lnf_(&a, &b, &n, x, &ig, is, f); }, 3, kNm1},
        {"ss A before N", Good, [](int* s, double* x, int* f) { int n = 0; double a = 0, b = 1; g05ssf_(&n, &a, &b, s, x, f); }, 2, " ** On entry, A =   0.00000D+00."},
        {"ss B", Good, [](int* s, double* x, int* f) { int n = 0; double a = 1, b = 0; g05ssf_(&n, &a, &b, s, x, f); }, 3, nullptr},
        {"ss N 0", Corrupt, [](int* s, double* x, int* f) { int n = 0; double a = 1, b = 1; g05ssf_(&n, &a, &b, s, x, f); }, 0, nullptr},
        {"ss corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 1; double a = 1, b = 1; g05ssf_(&n, &a, &b, s, x, f); }, 4, kState},
        {"lm A", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double a = 0, b = 0; g05lmf_(&a, &b, &n, x, &ig, is, f); }, 1, nullptr},
        {"sp XMAX first", Good, [](int* s, double* x, int* f) { int n = 1; double lo = 3, md = 2, hi = 1; g05spf_(&n, &lo, &md, &hi, s, x, f); }, 4,
         " ** On entry, XMAX =   0.10000D+01 and XMED =   0.20000D+01.", " ** Constraint: XMAX >= XMED."},
        {"sp XMIN", Good, [](int* s, double* x, int* f) { int n = 1; double lo = 3, md = 2, hi = 5; g05spf_(&n, &lo, &md, &hi, s, x, f); }, 3,
         " ** On entry, XMED =   0.20000D+01 and XMIN =   0.30000D+01."},
        {"sp corrupt", Corrupt, [](int* s, double* x, int* f) { int n = 1; double lo = 1, md = 1, hi = 1; g05spf_(&n, &lo, &md, &hi, s, x, f); }, 5, kState},
        {"lh XMIN > XMAX", Good, [](int*, double* x, int* f) { int n = 1, ig = 0, is[4] = {1, 2, 3, 4}; double lo = 3, md = 9, hi = 1; g05lhf_(&lo, &hi, &md, &n, x, &ig, is, f); }, 1,
         " ** On entry, XMIN =   0.30000D+01 and XMAX =   0.10000D+01."},
        {"lh XMED > XMAX", Good, [](int*, double* x, int* f) { int n = 1, ig = 0, is[4] = {1, 2, 3, 4}; double lo = 0, md = 9, hi = 1; g05lhf_(&lo, &hi, &md, &n, x, &ig, is, f); }, 2,
         " ** On entry, XMED =   0.90000D+01 and XMAX =   0.10000D+01.", " ** Constraint: XMED <= XMAX."},
        {"lh XMIN > XMED", Good, [](int*, double* x, int* f) { int n = 1, ig = 0, is[4] = {1, 2, 3, 4}; double lo = 0.5, md = 0.25, hi = 1; g05lhf_(&lo, &hi, &md, &n, x, &ig, is, f); }, 2,
         " ** On entry, XMED =   0.25000D+00 and XMIN =   0.50000D+00.", " ** Constraint: XMED >= XMIN."},
        {"lh N", Good, [](int*, double* x, int* f) { int n = -1, ig = 0, is[4] = {1, 2, 3, 4}; double lo = 0, md = 0, hi = 1; g05lhf_(&lo, &hi, &md, &n, x, &ig, is, f); }, 3, kNm1},
    });
}

TEST(G05ContErrors, WrongLengthFromADirectEngineCall) {
    auto st = init(6, 1);
    char eb[200];
    int n = 4, ierr = 0, wrong = st[0] + 1;
    double x[4], a = 2, b = 1;
    g05sjfn_(&n, &a, &b, st.data(), x, &wrong, eb, &ierr, 200);
    EXPECT_EQ(ierr, 6);
    int df = 3;
    g05sdfn_(&n, &df, st.data(), x, &wrong, eb, &ierr, 200);
    EXPECT_EQ(ierr, 5);
    double xmin = 0, xmed = 1, xmax = 2;
    g05spfn_(&n, &xmin, &xmed, &xmax, st.data(), x, &wrong, eb, &ierr, 200);
    EXPECT_EQ(ierr, 7);
}

namespace {
// A base generator kernel that gives 1/2 for the first `halves` uniforms
// and exactly 1 (the closed unit interval allows it) after them.
long long g_halves = 0;
void halves_then_ones(const int* n, int*, double* x, const int*) {
    for (int i = 0; i < *n; ++i) x[i] = g_halves-- > 0 ? 0.5 : 1.0;
}
}  // namespace

TEST(G05ContErrors, MixtureComponentUniformOfOneTakesTheLastComponent) {
    auto st = init(3, 1);
    const int n = 5, nmix = 3;
    const double a[3] = {1, 2, 5}, w[3] = {0.3, 0.3, 0.4};
    double cum[3], work[4096], x[5];
    const int iblk = 128, nth = 1;
    g_halves = n;
    g05sgzn_(&n, &nmix, a, w, st.data(), x, &st[0], halves_then_ones, reinterpret_cast<qv_proc>(g05saynh_), cum, work,
             &iblk, &nth);
    for (double v : x) EXPECT_EQ(v, -5.0 * std::log(0.5));
}

TEST(G05ContDegenerate, ConstantValuesAndWhetherTheStateMoves) {
    struct Case {
        const char* note;
        std::function<void(int*, double*, int*)> call;
        double value;
        long long uniforms;   // drawn; 0: STATE unchanged
    };
    const int n = 6;
    const std::vector<Case> cases = {
        {"uniform A = B", [&](int* s, double* x, int* f) { double a = 2.5; g05sqf_(&n, &a, &a, s, x, f); }, 2.5, 0},
        {"normal VAR 0", [&](int* s, double* x, int* f) { double m = -1, v = 0; g05skf_(&n, &m, &v, s, x, f); }, -1, 0},
        {"lognormal VAR 0 draws", [&](int* s, double* x, int* f) { double m = 1, v = 0; g05smf_(&n, &m, &v, s, x, f); }, std::exp(1.0), n},
        {"exponential A 0", [&](int* s, double* x, int* f) { double a = 0; g05sff_(&n, &a, s, x, f); }, 0, 0},
        {"Cauchy SEMIQR 0", [&](int* s, double* x, int* f) { double m = 4, q = 0; g05scf_(&n, &m, &q, s, x, f); }, 4, 0},
        {"logistic B 0", [&](int* s, double* x, int* f) { double a = 3, b = 0; g05slf_(&n, &a, &b, s, x, f); }, 3, 0},
        {"triangular XMIN = XMAX", [&](int* s, double* x, int* f) { double v = 7; g05spf_(&n, &v, &v, &v, s, x, f); }, 7, 0},
        {"Dirichlet M 1 A 1", [&](int* s, double* x, int* f) { int m = 1; double a = 1; g05sef_(&n, &m, &a, s, x, &n, f); }, 1, n},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        auto st = init(3, 3);
        auto ref = st;
        std::vector<double> x(n, -9), skip(c.uniforms + 1);
        int f = -1;
        c.call(st.data(), x.data(), &f);
        EXPECT_EQ(f, 0);
        for (double v : x) EXPECT_EQ(v, c.value);
        if (c.uniforms > 0) {
            int m = static_cast<int>(c.uniforms);
            g05saf_(&m, ref.data(), skip.data(), &f);
        }
        EXPECT_EQ(st, ref);
    }
    // A = B leaves even a damaged STATE unchecked.
    auto st = state_of(Corrupt);
    double a = 1, x[3];
    int three = 3, f = -1;
    g05sqf_(&three, &a, &a, st.data(), x, &f);
    EXPECT_EQ(f, 0);
    // The older routines draw where the state array does not.
    int ig = 0, is[4] = {1762, 23, 9, 4}, is0[4] = {1762, 23, 9, 4};
    double m = 2, v = 0, y[3];
    g05laf_(&m, &v, &three, y, &ig, is, &f);
    EXPECT_EQ(y[0], 2.0);
    EXPECT_NE(std::vector<int>(is, is + 4), std::vector<int>(is0, is0 + 4));
    // Disc points: R = 0 gives the centre and draws nothing; otherwise |X - C|^2 <= |R|.
    auto ds = init(3, 9);
    auto dref = ds;
    const std::complex<double> c(1, -2);
    std::vector<std::complex<double>> z(300);
    const int nz = 300;
    const double r0 = 0, r = -4;
    g05luzn_(&c, &r0, &nz, z.data(), ds.data(), &ds[0]);
    EXPECT_EQ(ds, dref);
    for (const auto& p : z) EXPECT_EQ(p, c);
    g05luzn_(&c, &r, &nz, z.data(), ds.data(), &ds[0]);
    for (const auto& p : z) EXPECT_LE(std::norm(p - c), 4.0 + 1e-12);
    EXPECT_NE(ds, dref);
}

TEST(G05ContTrace, TraceLayerLogsTheArguments) {
    auto st = init(1, 5);
    qv::testing::TraceOn on(1);
    const int n = 2;
    const double a = 0, b = 1;
    double x[2];
    int f = 0;
    const auto out = qv::testing::capture_stdout([&] { g05sqf_(&n, &a, &b, st.data(), x, &f); });
    EXPECT_NE(out.find("G05SQFT"), std::string::npos) << out;
    EXPECT_NE(out.find("LSTATE"), std::string::npos) << out;
}
