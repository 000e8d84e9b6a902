// Quasi-random routines: the error tables and the order of the checks, what a
// failed call leaves alone, and the normal and log-normal variates against the
// inverse normal applied to the points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/g05.h"
#include "qorvex/g05_cont.h"
#include "qorvex/g05_quasi.h"

namespace {

const char* const kIrefBad = " ** On entry, IREF has either not been initialized or has been corrupted.";

struct Case {
    const char* note;
    std::function<void(int*)> call;  // (IFAIL)
    int ifail;
    std::vector<std::string> lines;  // the message lines before the exit notice
};

void run(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        int ifail = -2;
        const std::string out = qv::testing::capture_stdout([&] {
            int f = -1;
            c.call(&f);
            ifail = f;
        });
        EXPECT_EQ(ifail, c.ifail);
        const auto got = qv::testing::lines(out);
        ASSERT_GE(got.size(), c.lines.size()) << out;
        for (std::size_t k = 0; k < c.lines.size(); ++k) EXPECT_EQ(got[k], c.lines[k]);
    }
}

std::vector<int> state(int genid) {
    int lseed = 1, len = 0, f = 1, subid = 1, seed = 5;
    g05kff_(&genid, &subid, &seed, &lseed, nullptr, &len, &f);
    std::vector<int> st(len);
    f = 0;
    g05kff_(&genid, &subid, &seed, &lseed, st.data(), &len, &f);
    return st;
}

// g05ylf: the limits per generator; a failed check writes no kind code.
TEST(QuasiErrors, Initialisation) {
    auto ylf = [](int genid, int idim, int liref, int iskip, int* f, std::vector<int>* keep = nullptr) {
        std::vector<int> iref(std::max(liref, 1), -5);
        g05ylf_(&genid, &idim, iref.data(), &liref, &iskip, f);
        if (keep) *keep = iref;
    };
    run({
        {"GENID 5", [&](int* f) { ylf(5, 1, 100, 0, f); }, 1,
         {" ** On entry, GENID =                5.", " ** Constraint: GENID = 1, 2, 3 or 4."}},
        {"GENID 1 IDIM 10001", [&](int* f) { ylf(1, 10001, 400000, 0, f); }, 2,
         {" ** On entry, IDIM =      10001.", " ** Constraint: 1 <= IDIM <=      10000."}},
        {"GENID 2 IDIM 41", [&](int* f) { ylf(2, 41, 2000, 0, f); }, 2,
         {" ** On entry, IDIM =         41.", " ** Constraint: 1 <= IDIM <=         40."}},
        {"GENID 3 IDIM 319", [&](int* f) { ylf(3, 319, 20000, 0, f); }, 2,
         {" ** On entry, IDIM =        319.", " ** Constraint: 1 <= IDIM <=        318."}},
        {"GENID 4 IDIM 41", [&](int* f) { ylf(4, 41, 407, 0, f); }, 2,
         {" ** On entry, IDIM =         41.", " ** Constraint: 1 <= IDIM <=         40."}},
        {"GENID 4 LIREF before IDIM", [&](int* f) { ylf(4, 0, 406, 0, f); }, 4,
         {" ** On entry, LIREF is too small: LIREF =        406,", " ** minimum length is        407."}},
        {"LIREF 32 IDIM + 6", [&](int* f) { ylf(3, 2, 70, 0, f); }, 4,
         {" ** On entry, LIREF is too small: LIREF =         70,", " ** minimum length is         71."}},
        {"ISKIP 2^30 for GENID 3", [&](int* f) { ylf(3, 1, 39, 1 << 30, f); }, 5,
         {" ** On entry, ISKIP < 0 or ISKIP is too large: ISKIP = 1073741824,",
          " ** maximum value is 1073741568."}},
        {"ISKIP -1", [&](int* f) { ylf(1, 1, 39, -1, f); }, 5,
         {" ** On entry, ISKIP < 0 or ISKIP is too large: ISKIP =         -1,",
          " ** maximum value is 1073741824."}},
    });
    int f = 1;
    std::vector<int> a;
    ylf(1, 10000, 320007, 1 << 30, &f, &a);
    EXPECT_EQ(f, 0);
    ylf(3, 318, 32 * 318 + 7, (1 << 30) - 256, &f, &a);
    EXPECT_EQ(f, 0);
    ylf(4, 40, 407, -1, &f, &a);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(a[4], 41);
    // Nothing written for GENID 1 to 3; for GENID 4 no kind code.
    f = 1;
    ylf(1, 2, 70, 0, &f, &a);
    EXPECT_EQ(f, 4);
    EXPECT_EQ(a, std::vector<int>(70, -5));
    f = 1;
    ylf(4, 41, 420, 0, &f, &a);
    EXPECT_EQ(f, 2);
    EXPECT_EQ(a[0], 407);
    EXPECT_EQ(a[2], -5);
    EXPECT_EQ(a[410], 0);
}

// g05ymf: check order; no error changes IREF.
TEST(QuasiErrors, PointGeneration) {
    int liref = 32 * 3 + 7, genid = 1, idim = 3, iskip = 0, f = 0;
    std::vector<int> good(liref);
    g05ylf_(&genid, &idim, good.data(), &liref, &iskip, &f);
    auto ymf = [&](int n, int rcord, int ld, std::vector<int> iref, int* fl) {
        const auto before = iref;
        std::vector<double> q(64, -1.0);
        g05ymf_(&n, &rcord, q.data(), &ld, iref.data(), fl);
        if (*fl != 0) {
            EXPECT_EQ(iref, before);
        }
    };
    auto bad = [&](int word, int v) {
        auto r = good;
        r[word] = v;
        return r;
    };
    run({
        {"N -1 before IREF", [&](int* fl) { ymf(-1, 1, 3, std::vector<int>(103, 0), fl); }, 1,
         {" ** On entry, N =               -1.", " ** Constraint: N >= 0."}},
        {"RCORD 1 LDQUAS IDIM - 1", [&](int* fl) { ymf(2, 1, 2, good, fl); }, 4,
         {" ** On entry, LDQUAS =               2, idim =               3.",
          " ** Constraint: if RCORD = 1, LDQUAS >= idim."}},
        {"RCORD 2 LDQUAS N - 1", [&](int* fl) { ymf(5, 2, 4, good, fl); }, 4,
         {" ** On entry, LDQUAS =               4 and N =               5.",
          " ** Constraint: if RCORD = 2, LDQUAS >= N."}},
        {"RCORD 3", [&](int* fl) { ymf(2, 3, 9, good, fl); }, 2,
         {" ** On entry, RCORD =                3.", " ** Constraint: RCORD = 1 or 2."}},
        {"kind code", [&](int* fl) { ymf(2, 1, 3, bad(2, 7816), fl); }, 5, {kIrefBad}},
        {"IREF(1) below 10", [&](int* fl) { ymf(2, 1, 3, bad(0, 9), fl); }, 5, {kIrefBad}},
        {"IREF(2) below 1", [&](int* fl) { ymf(2, 1, 3, bad(1, 0), fl); }, 5, {kIrefBad}},
        {"too many", [&](int* fl) { ymf(2, 1, 3, bad(4, 2147483645), fl); }, 1,
         {" ** On entry, value of N would result in too many calls to the generator:",
          " ** N =               2, generator has previously been called      2147483645", " ** times."}},
    });
    int n = 0, rcord = 1, ld = 1;
    std::vector<int> junk(5, 0);
    f = 1;
    g05ymf_(&n, &rcord, nullptr, &ld, junk.data(), &f);
    EXPECT_EQ(f, 0);
}

TEST(QuasiErrors, ScrambledInitialisation) {
    auto ynf = [](int genid, int stype, int idim, int liref, int iskip, std::vector<int> st, int* f) {
        std::vector<int> iref(std::max(liref, 1), 0);
        int nsdigi = 31;
        g05ynf_(&genid, &stype, &idim, iref.data(), &liref, &iskip, &nsdigi, st.data(), f);
    };
    const auto st = state(1);
    auto shortst = st;
    shortst[0] = 2;
    auto corrupt = st;
    corrupt[st[0] - 2] = 0;
    const char* kSt = " ** On entry, STATE vector has been corrupted or not initialized.";
    run({
        {"STATE(1) = 2 first", [&](int* f) { ynf(9, 9, 0, 0, -1, shortst, f); }, 8, {kSt}},
        {"GENID 4", [&](int* f) { ynf(4, 1, 1, 39, 0, st, f); }, 1,
         {" ** On entry, GENID =                4.", " ** Constraint: 1 <= GENID <=     3."}},
        {"IDIM 50001", [&](int* f) { ynf(1, 1, 50001, 10, 0, st, f); }, 3,
         {" ** On entry, IDIM =      50001.", " ** Constraint: 1 <= IDIM <=      50000."}},
        {"LIREF", [&](int* f) { ynf(3, 1, 2, 70, 0, st, f); }, 5,
         {" ** On entry, LIREF =         70.", " ** Constraint: LIREF >= 32*IDIM+7."}},
        {"ISKIP", [&](int* f) { ynf(1, 1, 2, 71, -3, st, f); }, 6,
         {" ** On entry, ISKIP =         -3.", " ** Constraint: 0 <= ISKIP <= 2**30."}},
        {"corrupt STATE after the array checks", [&](int* f) { ynf(1, 1, 2, 71, 0, corrupt, f); }, 8, {kSt}},
        {"corrupt STATE before drawing direction numbers", [&](int* f) { ynf(1, 0, 10001, 320039, 0, corrupt, f); },
         8, {kSt}},
        {"STYPE 4", [&](int* f) { ynf(1, 4, 2, 71, 0, st, f); }, 2,
         {" ** On entry, STYPE =                4.", " ** Constraint: 0 <= STYPE <= 3."}},
    });
    int f = 1;
    ynf(1, 1, 10001, 32 * 10001 + 7, 0, st, &f);
    EXPECT_EQ(f, 0);
}

TEST(QuasiErrors, OlderInterface) {
    std::vector<int> iref(2000, 0);
    std::vector<double> q(100);
    auto make = [&](void (*init)(const int*, int*, const int*, int*), int idim, int iskip, int* f) {
        std::fill(iref.begin(), iref.end(), -1888);
        init(&idim, iref.data(), &iskip, f);
    };
    run({
        {"g05ycf IDIM 0", [&](int* f) { int d = 0; g05ycf_(&d, iref.data(), f); }, 1,
         {" ** On entry, IDIM =                0.", " ** Constraint: IDIM >= 1 and IDIM <= 40."}},
        {"g05yef IDIM 41", [&](int* f) { make(g05yef_, 41, 0, f); }, 1,
         {" ** On entry, IDIM =         41.", " ** Constraint: (IDIM >= 1) and (IDIM <= 40)."}},
        {"g05yef ISKIP 32769", [&](int* f) { make(g05yef_, 2, 32769, f); }, 2,
         {" ** On entry, ISKIP too large: ISKIP =           32769."}},
        {"g05ygf IDIM 41", [&](int* f) { make(g05ygf_, 41, 0, f); }, 1, {" ** On entry, (IDIM < 1) or (IDIM > 40)."}},
        {"g05ygf ISKIP", [&](int* f) { make(g05ygf_, 2, 32769, f); }, 2,
         {" ** On entry, ISKIP is too large: ISKIP =      32769."}},
        {"g05ydf on a Sobol array",
         [&](int* f) { int g = 1, n = 2; make(g05yef_, 2, 0, &g); g05ydf_(&n, q.data(), iref.data(), f); }, 1,
         {" ** Incorrect initialization -- use G05YCF."}},
        {"g05yff on a Faure array",
         [&](int* f) { int g = 1, n = 2, d = 2; g05ycf_(&d, iref.data(), &g); g05yff_(&n, q.data(), iref.data(), f); },
         1, {" ** Incorrect initialization -- use G05YEF."}},
        {"g05yhf on a Sobol array",
         [&](int* f) { int g = 1, n = 2; make(g05yef_, 2, 0, &g); g05yhf_(&n, q.data(), iref.data(), f); }, 1,
         {" ** Incorrect initialization -- use G05YGF."}},
        {"g05yhf N -1",
         [&](int* f) { int g = 1, n = -1; make(g05ygf_, 2, 0, &g); g05yhf_(&n, q.data(), iref.data(), f); }, 2,
         {" ** Too many calls to generator -           -1."}},
        {"g05yff N -1",
         [&](int* f) { int g = 1, n = -1; make(g05yef_, 2, 0, &g); g05yff_(&n, q.data(), iref.data(), f); }, 2,
         {" ** Too many calls to generator."}},
    });
    // A failed older initialiser leaves no kind code.
    int f = 1;
    make(g05ygf_, 41, 0, &f);
    EXPECT_NE(iref[2], -1888);
    make(g05yef_, 2, 32768, &f);
    EXPECT_EQ(f, 0);
}

// Normal and log-normal variates: the inverse normal of the points, scaled.
TEST(QuasiVariates, TransformsOfThePoints) {
    for (int genid : {1, 3, 4}) {
        SCOPED_TRACE(genid);
        int idim = 3, liref = 407 + 32 * 3 + 7, iskip = 0, f = 0, n = 50;
        std::vector<int> iref(liref);
        g05ylf_(&genid, &idim, iref.data(), &liref, &iskip, &f);
        auto copy = iref;
        std::vector<double> u(static_cast<std::size_t>(n) * idim), x(u.size()), y(u.size());
        int rcord = 2;
        g05ymf_(&n, &rcord, u.data(), &n, copy.data(), &f);
        const double mean[3] = {1.0, -2.0, 0.5}, sd[3] = {2.0, 0.0, 0.25};
        auto c2 = iref;
        g05yjf_(mean, sd, &n, x.data(), iref.data(), &f);
        EXPECT_EQ(f, 0);
        g05ykf_(mean, sd, &n, y.data(), c2.data(), &f);
        EXPECT_EQ(f, 0);
        EXPECT_EQ(iref, copy);
        for (int j = 0; j < idim; ++j)
            for (int i = 0; i < n; ++i) {
                const std::size_t k = i + static_cast<std::size_t>(j) * n;
                const double z = g05skxn_(&u[k]) * sd[j] + mean[j];
                ASSERT_EQ(x[k], z);
                ASSERT_EQ(y[k], std::exp(z));
                if (j == 1) {
                    ASSERT_EQ(x[k], -2.0);
                }
            }
    }
    // Older arrays: Sobol-type through the copy-free path.
    std::vector<int> old(2000);
    int idim = 2, iskip = 0, f = 0, n = 8;
    g05yef_(&idim, old.data(), &iskip, &f);
    auto oc = old;
    std::vector<double> u(16), x(16);
    g05yff_(&n, u.data(), oc.data(), &f);
    const double mean[2] = {0, 0}, sd[2] = {1, 1};
    g05yjf_(mean, sd, &n, x.data(), old.data(), &f);
    EXPECT_EQ(f, 0);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(x[k], g05skxn_(&u[k]));
    EXPECT_EQ(old, oc);
}

TEST(QuasiErrors, Variates) {
    std::vector<int> iref(2000, 0);
    int idim = 3, liref = 2000, genid = 1, iskip = 0, f = 0;
    g05ylf_(&genid, &idim, iref.data(), &liref, &iskip, &f);
    std::vector<double> q(300);
    double mean[3] = {0, 0, 0}, sd[3] = {1, 1, -1};
    auto call = [&](void (*r)(const double*, const double*, const int*, double*, int*, int*), std::vector<double> m,
                    std::vector<double> s, int n, std::vector<int> ir, int* fl) {
        const auto before = ir;
        r(m.data(), s.data(), &n, q.data(), ir.data(), fl);
        if (*fl != 0) {
            EXPECT_EQ(ir, before);
        }
    };
    std::vector<int> junk(2000, 0);
    junk[0] = 5;
    junk[1] = 1;
    junk[2] = 1234;
    run({
        {"yjf N -1", [&](int* fl) { call(g05yjf_, {0, 0, 0}, {1, 1, 1}, -1, iref, fl); }, 2,
         {" ** On entry, N =               -1.", " ** Constraint: N >= 0."}},
        {"yjf STD(3)", [&](int* fl) { call(g05yjf_, {0, 0, 0}, {1, 1, -1}, 4, iref, fl); }, 3,
         {" ** On entry, STD(   3) =  -0.10000E+01.", " ** Constraint: STD(i) >= 0.0."}},
        {"ykf STD(3)", [&](int* fl) { call(g05ykf_, {0, 0, 0}, {1, 1, -1}, 4, iref, fl); }, 3,
         {" ** On entry, STD(   3) =  -0.10000E+01.", " ** Constraint: STD(i) >= 0."}},
        {"ykf XMEAN 700", [&](int* fl) { call(g05ykf_, {700, 0, 0}, {1, 1, 1}, 4, iref, fl); }, 5,
         {" ** On entry, at least one element of XMEAN is too large,", " ** XMEAN(    1) =  0.70000E+03.",
          " ** Constraint: abs(XMEAN(i)) <=  0.69840E+03."}},
        {"ykf XMEAN before STD", [&](int* fl) { call(g05ykf_, {1800, 0, 0}, {-100, 1, 1}, 4, iref, fl); }, 5,
         {" ** On entry, at least one element of XMEAN is too large,", " ** XMEAN(    1) =  0.18000E+04.",
          " ** Constraint: abs(XMEAN(i)) <=  0.17084E+04."}},
        {"unknown kind", [&](int* fl) { call(g05yjf_, {0}, {1}, 4, junk, fl); }, 1, {kIrefBad}},
    });
    (void)mean;
    (void)sd;
    int n = 4;
    double m1[3] = {698, 0, 0}, s1[3] = {1, 1, 1};
    g05ykf_(m1, s1, &n, q.data(), iref.data(), &f);
    EXPECT_EQ(f, 0);
    // N = 0 with an older array changes nothing.
    std::vector<int> old(406);
    int d = 2;
    g05ycf_(&d, old.data(), &f);
    const auto oc = old;
    n = 0;
    q.assign(300, 7.0);
    g05yjf_(m1, s1, &n, q.data(), old.data(), &f);
    EXPECT_EQ(f, 0);
    EXPECT_EQ(old, oc);
    EXPECT_EQ(q[0], 7.0);
}

}  // namespace

namespace {

TEST(QuasiTrace, TagsAndRcordAsGiven) {
    int genid = 1, idim = 2, liref = 71, iskip = 0, f = 0;
    std::vector<int> iref(liref);
    g05ylf_(&genid, &idim, iref.data(), &liref, &iskip, &f);
    qv::testing::TraceOn on(1);
    int n = 3, rcord = 2, ld = 3;
    std::vector<double> q(6);
    const auto out = qv::testing::capture_stdout([&] { g05ymf_(&n, &rcord, q.data(), &ld, iref.data(), &f); });
    EXPECT_EQ(f, 0);
    EXPECT_NE(out.find("G05YMFTNRCORDLDQUASIREFIDIMTDQUASLIREF"), std::string::npos) << out;
    EXPECT_NE(out.find(qv::testing::trace_line("RCORD", qv::testing::trace_int(2))), std::string::npos) << out;
    EXPECT_NE(out.find(qv::testing::trace_line("TDQUAS", qv::testing::trace_int(2))), std::string::npos) << out;
    EXPECT_EQ(q, (std::vector<double>{0.5, 0.75, 0.25, 0.5, 0.25, 0.75}));
    std::vector<double> m(2, 0.0), s(2, 1.0), x(6);
    const auto out2 = qv::testing::capture_stdout([&] { g05yjf_(m.data(), s.data(), &n, x.data(), iref.data(), &f); });
    EXPECT_NE(out2.find("G05YJFTXMEANSTDNIREFLIREFIDIMSORDERLDQUASTDQUAS"), std::string::npos) << out2;
    EXPECT_NE(out2.find(qv::testing::trace_line("LIREF", qv::testing::trace_int(71))), std::string::npos) << out2;
}

// The older Sobol-type array has 29 direction numbers: 2^29 - 1 points.
TEST(QuasiErrors, OlderSobolLastPoint) {
    std::vector<int> iref(2000);
    int idim = 2, iskip = 0, f = 0, n = 1;
    g05yef_(&idim, iref.data(), &iskip, &f);
    iref[1242] = (1 << 29) - 2;
    std::vector<double> q(4);
    g05yff_(&n, q.data(), iref.data(), &f);
    EXPECT_EQ(f, 0);
    f = 1;
    g05yff_(&n, q.data(), iref.data(), &f);
    EXPECT_EQ(f, 2);
    EXPECT_EQ(iref[1242], (1 << 29) - 1);
}

// Rows 0 to HMAX of the binomial table are filled, the rest is 0.
TEST(QuasiErrors, FaureTableRows) {
    const int dims[] = {1, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    const int hmax[] = {18, 12, 10, 8, 8, 7, 7, 6, 6, 6, 6, 5};
    for (int k = 0; k < 12; ++k) {
        std::vector<int> r(406);
        int f = 0, d = dims[k];
        g05ycf_(&d, r.data(), &f);
        EXPECT_EQ(r[6 + hmax[k]], 1) << d;      // c(HMAX, 0)
        EXPECT_EQ(r[6 + hmax[k] + 1], 0) << d;  // c(HMAX + 1, 0)
    }
}

}  // namespace
