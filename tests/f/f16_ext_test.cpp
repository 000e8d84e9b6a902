// Vector extensions: sums, searches, weighted sums, the exported extension
// names and the extension reporter in its three modes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/frame.h"

namespace {

using cplx = std::complex<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

void set_env(const std::string& name, const std::string& value) {
    f06aatn_(name.data(), value.data(), static_cast<int>(name.size()), static_cast<int>(value.size()));
}
std::string get_env(const std::string& name) {
    std::string v(80, ' ');
    f06aaun_(name.data(), v.data(), static_cast<int>(name.size()), 80);
    return v;
}
// The reporter's mode for the rest of a test; normal mode is a blank value.
void mode(const std::string& m) { set_env("QEVTESTING", m.empty() ? " " : m); }

// Runs f in a forked child process, in normal mode, with standard output
// going to a file; expects exit status 0 and returns what the child wrote.
std::string child_output(void (*f)()) {
    char path[] = "/tmp/qv_f16_XXXXXX";
    const int fd = mkstemp(path);
    close(fd);
    EXPECT_EXIT(
        {
            std::FILE* out = std::fopen(path, "w");
            dup2(fileno(out), 1);
            mode("");
            f();
            std::exit(3);  // not reached: the reporter stops the process
        },
        ::testing::ExitedWithCode(0), "");
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::remove(path);
    return ss.str();
}

struct Search {
    std::vector<double> x;
    int n, inc;
    int k_max, k_min, k_amax, k_amin;
    const char* note;
};
const Search kSearches[] = {
    {{2, 5, 5}, 3, 1, 2, 1, 2, 1, "ties: the first in element order"},
    {{2, 5, 5}, 3, -1, 3, 1, 2, 1, "negative increment starts at the far end; magnitudes ignore the sign"},
    {{1, 9, -3, 9, 7}, 3, 2, 5, 3, 5, 1, "results are array positions"},
    {{kNaN, 1, -4}, 3, 1, 1, 1, 1, 1, "a NaN first candidate stays"},
    {{1, kNaN, -4}, 3, 1, 1, 3, 3, 1, "a NaN never replaces the candidate"},
    {{-7}, 1, 1, 1, 1, 1, 1, "one element"},
    {{3}, 0, 1, 0, 0, 0, 0, "empty"},
};

TEST(F16jnfn, SearchesReturnArrayPositions) {
    using Fn = void (*)(const int*, const double*, const int*, int*, double*);
    for (const auto& c : kSearches) {
        SCOPED_TRACE(c.note);
        const struct {
            Fn f;
            int want;
            bool magnitude;
        } runs[] = {{blas_dmax_val_, c.k_max, false},
                    {blas_dmin_val_, c.k_min, false},
                    {blas_damax_val_, c.k_amax, true},
                    {blas_damin_val_, c.k_amin, true}};
        for (const auto& run : runs) {
            int k = -1;
            double r = -1;
            run.f(&c.n, c.x.data(), &c.inc, &k, &r);
            EXPECT_EQ(k, run.want);
            const double want_r = k == 0 ? 0 : run.magnitude ? std::fabs(c.x[k - 1]) : c.x[k - 1];
            EXPECT_TRUE(r == want_r || (std::isnan(r) && std::isnan(want_r)));
        }
    }
}

TEST(F16jsfn, ComplexMeasure) {
    const cplx x[] = {{3, 4}, {5, 0}};
    int n = 2, one = 1, k = 0;
    double r = 0;
    blas_zamax_val_(&n, x, &one, &k, &r);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(r, 7);
    blas_zamin_val_(&n, x, &one, &k, &r);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(r, 5);
}

TEST(F16dnfn, IntegerSearchesAndSum) {
    const int x[] = {2, -9, 5, 9};
    int n = 4, one = 1, m1 = -1, k = 0, v = 0;
    f16dnfn_(&n, x, &one, &k, &v);
    EXPECT_EQ(k, 4);
    EXPECT_EQ(v, 9);
    f16dpfn_(&n, x, &m1, &k, &v);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(v, -9);
    f16dqfn_(&n, x, &m1, &k, &v);  // |−9| at position 2 comes first
    EXPECT_EQ(k, 2);
    EXPECT_EQ(v, 9);
    f16drfn_(&n, x, &one, &k, &v);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(v, 2);
    const int w[] = {2147483647, 1};
    int two = 2;
    EXPECT_EQ(f16dlfn_(&two, w, &one), -2147483647 - 1);  // wraps
    const int lowest[] = {5, -2147483647 - 1};
    f16dqfn_(&two, lowest, &one, &k, &v);  // the largest magnitude, reported saturated
    EXPECT_EQ(k, 2);
    EXPECT_EQ(v, 2147483647);
}

TEST(F16elfn, SumsInPositionOrder) {
    const double x[] = {1e16, 9, 1, 7, -1e16};
    int n = 3, two = 2, m2 = -2;
    // positions 1, 3, 5 in that order whatever the sign: (1e16 + 1) − 1e16
    EXPECT_EQ(blas_dsum_(&n, x, &two), (1e16 + 1) + -1e16);
    EXPECT_EQ(blas_dsum_(&n, x, &m2), blas_dsum_(&n, x, &two));
    const cplx z[] = {{1, 2}, {3, -4}};
    int nz = 2, one = 1, zero = 0;
    EXPECT_EQ(blas_zsum_(&nz, z, &one), cplx(4, -2));
    EXPECT_EQ(blas_zsum_(&zero, z, &one), cplx(0, 0));
}

TEST(F16ehfn, WeightedSums) {
    const double x[] = {kNaN, kNaN, kNaN}, y[] = {1, kInf, -2};
    int n = 3, one = 1;
    double w[3];
    const double zero = 0, two = 2;
    blas_dwaxpby_(&n, &zero, x, &one, &two, y, &one, w, &one);  // x is not read
    EXPECT_EQ(w[0], 2);
    EXPECT_EQ(w[1], kInf);
    blas_dwaxpby_(&n, &zero, x, &one, &zero, y, &one, w, &one);  // 0·y keeps NaN for ∞
    EXPECT_EQ(w[0], 0);
    EXPECT_TRUE(std::isnan(w[1]));
    // Every path (unit, equal, general with negative increments) gives the same bits.
    std::vector<cplx> a(9), b(9);
    for (int i = 0; i < 9; ++i) {
        a[i] = {0.1 * i + 0.3, -1.7 / (i + 1)};
        b[i] = {std::sqrt(i + 2.0), 0.7 * i};
    }
    const cplx al{1.25, -0.5}, be{-0.3, 2};
    int n3 = 3, three = 3, m3 = -3;
    std::vector<cplx> w1(9), w2(9), w3(9);
    const std::vector<cplx> a1{a[0], a[3], a[6]}, b1{b[0], b[3], b[6]};
    blas_zwaxpby_(&n3, &al, a1.data(), &one, &be, b1.data(), &one, w1.data(), &one);
    blas_zwaxpby_(&n3, &al, a.data(), &three, &be, b.data(), &three, w2.data(), &three);
    blas_zwaxpby_(&n3, &al, a.data(), &m3, &be, b.data(), &m3, w3.data(), &m3);
    for (int i = 0; i < 3; ++i) {
        const cplx want = al * a1[i] + be * b1[i];
        EXPECT_NEAR(std::abs(w1[i] - want), 0, 1e-15);
        EXPECT_EQ(std::memcmp(&w1[i], &w2[3 * i], sizeof(cplx)), 0);
        EXPECT_EQ(std::memcmp(&w1[i], &w3[3 * i], sizeof(cplx)), 0);
    }
}

TEST(F16aazn, SilentModeReturnsWithOutputsZeroed) {
    mode("SILENT");
    const double x[] = {3, 4};
    int n = 2, zero = 0, k = 9;
    double r = 9;
    const std::string out = qv::testing::capture_stdout([&] { blas_dmax_val_(&n, x, &zero, &k, &r); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(k, 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(blas_dsum_(&n, x, &zero), 0);
    double w[2] = {7, 7};
    const double one_d = 1;
    int one = 1;
    blas_dwaxpby_(&n, &one_d, x, &one, &one_d, x, &zero, w, &one);  // W untouched
    EXPECT_EQ(w[0], 7);
    mode("");
}

TEST(F16aazn, NonNegativeCodesWriteOneRecordAndReturn) {
    const int c999 = 999, c5 = 5, v = 0;
    const std::string out = qv::testing::capture_stdout([&] {
        f16aazn_("F16RBF", &c999, &c999, 6);
        f16aazn_("F16XXF", &c5, &v, 6);
    });
    EXPECT_EQ(out,
              " ** Internal memory allocation failed in routine F16RBF\n"
              " ** Unknown error code    5 raised by routine F16XXF\n");
}

TEST(F16aazn, CheckingModeComparesAndRecords) {
    mode("BLAS");
    struct Case {
        const char* expected_name;
        int want_flag, want_val;
        int flag, val;
        const char* rname;
        int success;
        const char* lines;
    };
    const Case cases[] = {
        {"F16JQF", -3, 0, -3, 0, "F16JQF/BLAS_DAMAX_VAL", 1, ""},
        {"BLAS_DAMAX_VAL", -3, 0, -3, 0, "F16JQF/BLAS_DAMAX_VAL", 1, ""},
        {"F16JQF", -3, 1, -3, 0, "F16JQF/BLAS_DAMAX_VAL", 0,
         " ** F16AAZN was called with IVAL =    0 instead of    1\n"},
        {"F16JQF", -4, 0, -3, 0, "F16JQF/BLAS_DAMAX_VAL", 0,
         " ** F16AAZN was called with IFLAG =   -3 instead of   -4\n"},
        {"F16JQF", 0, 0, -3, 0, "F16JQF/BLAS_DAMAX_VAL", 0, " ** F16AAZN was called with IFLAG =   -3\n"},
        {"F16JQF", -3, 0, -3, 0, "/F16JQF", 0,
         " ** F16AAZN was called with RNAME = /F16JQF\n ** instead of F16JQF\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rname);
        char rec[32];
        std::snprintf(rec, sizeof rec, "%6d%6d%6d%6d%6d", 6, c.want_flag, c.want_val, 1, 0);
        set_env("QEVTESTBLASENV", rec);
        set_env("QEVTESTBLASENVSRNAMT", c.expected_name);
        const std::string out = qv::testing::capture_stdout(
            [&] { f16aazn_(c.rname, &c.flag, &c.val, static_cast<int>(std::strlen(c.rname))); });
        EXPECT_EQ(out, c.lines);
        char back[32];
        std::snprintf(back, sizeof back, "%6d%6d%6d%6d%6d", 6, c.want_flag, c.want_val, c.success, 1);
        EXPECT_EQ(get_env("QEVTESTBLASENV"), qv::testing::fstr(back, 80));
    }
    mode("");
}

TEST(F16aazn, NormalModeStopsAfterTwoRecords) {
    const std::string out = child_output([] {
        const double x[] = {1};
        int n = 1, zero = 0, k;
        double r;
        blas_dmax_val_(&n, x, &zero, &k, &r);
    });
    EXPECT_EQ(out,
              " ** On entry to F16JNF/BLAS_DMAX_VAL, parameter number  3\n"
              " ** had the illegal value of    0\n");
}

TEST(F16aazn, CheckedNameStopsWithoutMessage) {
    const std::string out = child_output([] {
        const int flag = -2, val = 7;
        f16aazn_("checked  ", &flag, &val, 9);
    });
    EXPECT_EQ(out, "");
}

}  // namespace
