// Failures of the single-sequence transforms: the error number and message
// of every bad argument, in the order the checks are made, with the arrays
// left as they were; one hard failure in a child process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "c06_support.hpp"
#include "common/qv_test.hpp"
#include "qorvex/c06.h"

namespace {

using namespace c06test;
using qv::testing::capture_stdout;
using qv::testing::lines;


std::vector<std::string> soft(const std::string& name, int ifail) { return qv::testing::soft_exit({}, name, ifail); }

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> prime_lines(int n) {
    return {" ** At least one of the prime factors of N is greater than 19.", " ** N = " + qv::testing::i16(n) + "."};
}
std::vector<std::string> many_lines(int n) { return {" ** N has more than 20 prime factors.", " ** N = " + qv::testing::i16(n) + "."}; }
std::vector<std::string> short_lines(int n) {
    return {" ** On entry, N = " + qv::testing::i16(n) + ".", " ** Constraint: N > 1."};
}

// Golden text: the whole output of c06eaf for each failure.
TEST(C06Errors, InPlaceRealGoldenText) {
    struct Case {
        int n, ifail;
        std::string text;
    };
    const Case cases[] = {
        {1, 3,
         " ** On entry, N =                1.\n ** Constraint: N > 1.\n"
         " ** ABNORMAL EXIT from QEV Library routine C06EAF: IFAIL =     3\n"
         " ** QEV soft failure - control returned\n"},
        {46, 1,
         " ** At least one of the prime factors of N is greater than 19.\n ** N =               46.\n"
         " ** ABNORMAL EXIT from QEV Library routine C06EAF: IFAIL =     1\n"
         " ** QEV soft failure - control returned\n"},
        {1 << 21, 2,
         " ** N has more than 20 prime factors.\n ** N =          2097152.\n"
         " ** ABNORMAL EXIT from QEV Library routine C06EAF: IFAIL =     2\n"
         " ** QEV soft failure - control returned\n"},
    };
    for (const Case& c : cases) {
        Vec x = data(4, 9);
        const Vec before = x;
        int ifail = -1;
        const std::string out = capture_stdout([&] { c06eaf_(x.data(), &c.n, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(out, c.text);
        EXPECT_TRUE(same_bits(x, before));
    }
}

// One table per routine family: N, the error number, the message lines.
struct NCase {
    int n, ierr;
    std::vector<std::string> message;
};

const std::vector<NCase> kTransformCases = {
    {1, 3, short_lines(1)},          {0, 3, short_lines(0)},
    {-5, 3, short_lines(-5)},        {23, 1, prime_lines(23)},
    {46, 1, prime_lines(46)},        {(1 << 20) * 23, 1, prime_lines((1 << 20) * 23)},
    {1 << 21, 2, many_lines(1 << 21)}, {(1 << 19) * 9, 2, many_lines((1 << 19) * 9)},
    {(1 << 21) * 23, 2, many_lines((1 << 21) * 23)},
};

TEST(C06Errors, TransformsReportAndLeaveTheirArrays) {
    struct Routine {
        std::string name;
        std::function<void(double*, double*, double*, const int*, int*)> call;
    };
    const Routine routines[] = {
        {"C06EAF", [](double* x, double*, double*, const int* n, int* f) { c06eaf_(x, n, f); }},
        {"C06EBF", [](double* x, double*, double*, const int* n, int* f) { c06ebf_(x, n, f); }},
        {"C06ECF", [](double* x, double* y, double*, const int* n, int* f) { c06ecf_(x, y, n, f); }},
        {"C06FAF", [](double* x, double*, double* w, const int* n, int* f) { c06faf_(x, n, w, f); }},
        {"C06FBF", [](double* x, double*, double* w, const int* n, int* f) { c06fbf_(x, n, w, f); }},
        {"C06FCF", [](double* x, double* y, double* w, const int* n, int* f) { c06fcf_(x, y, n, w, f); }},
    };
    for (const Routine& r : routines)
        for (const NCase& c : kTransformCases) {
            SCOPED_TRACE(r.name + " N = " + std::to_string(c.n));
            Vec x = data(8, 1), y = data(8, 2), w = data(8, 3);
            const Vec x0 = x, y0 = y, w0 = w;
            int ifail = -1;
            const std::string out = capture_stdout([&] { r.call(x.data(), y.data(), w.data(), &c.n, &ifail); });
            EXPECT_EQ(ifail, c.ierr);
            EXPECT_EQ(lines(out), plus(c.message, soft(r.name, c.ierr)));
            EXPECT_TRUE(same_bits(x, x0) && same_bits(y, y0) && same_bits(w, w0));
        }
}

TEST(C06Errors, ConvolutionChecksJobFirstUnderItsOwnCodes) {
    struct Case {
        int job, n, ierr, code;
        std::vector<std::string> message;
    };
    const Case cases[] = {
        {3, 1, 4, 99999, {" ** On entry, JOB = " + qv::testing::i16(3) + ".", " ** Constraint: JOB = 1 or 2."}},
        {0, 8, 4, 99999, {" ** On entry, JOB = " + qv::testing::i16(0) + ".", " ** Constraint: JOB = 1 or 2."}},
        {1, 0, 3, 99998, short_lines(0)},
        {2, 1, 3, 99998, short_lines(1)},
        {1, 23, 1, 99997, prime_lines(23)},
        {2, 1 << 21, 2, 99996, many_lines(1 << 21)},
    };
    for (const Case& c : cases)
        for (int family = 0; family < 2; ++family) {
            const std::string name = family ? "C06FKF" : "C06EKF";
            SCOPED_TRACE(name + " JOB = " + std::to_string(c.job) + " N = " + std::to_string(c.n));
            Vec x = data(8, 1), y = data(8, 2), w = data(8, 3);
            const Vec x0 = x, y0 = y, w0 = w;
            int ifail = -1;
            const std::string out = capture_stdout([&] {
                if (family) c06fkf_(&c.job, x.data(), y.data(), &c.n, w.data(), &ifail);
                else c06ekf_(&c.job, x.data(), y.data(), &c.n, &ifail);
            });
            EXPECT_EQ(ifail, c.ierr);
            EXPECT_EQ(lines(out), plus(c.message, soft(name, c.ierr)));
            EXPECT_TRUE(same_bits(x, x0) && same_bits(y, y0) && same_bits(w, w0));
            Err e;   // the record carries the code
            if (family) c06fkfn_(&c.job, x.data(), y.data(), &c.n, w.data(), e.buf, &e.ierr, 200);
            else c06ekfn_(&c.job, x.data(), y.data(), &c.n, e.buf, &e.ierr, 200);
            EXPECT_EQ(std::atoi(e.buf + 6), c.code);
        }
}

TEST(C06Errors, ConjugationNeedsOnePoint) {
    for (int n : {0, -3}) {
        Vec x = data(4, 1);
        const Vec x0 = x;
        for (const char* name : {"C06GBF", "C06GCF"}) {
            int ifail = -1;
            const std::string out = capture_stdout([&] {
                if (name[4] == 'B') c06gbf_(x.data(), &n, &ifail);
                else c06gcf_(x.data(), &n, &ifail);
            });
            EXPECT_EQ(ifail, 1);
            EXPECT_EQ(lines(out), plus({" ** On entry, N = " + qv::testing::i16(n) + ".", " ** Constraint: N >= 1."}, soft(name, 1)));
            EXPECT_TRUE(same_bits(x, x0));
        }
    }
}

// c06fff: every check in its order; X and Y unchanged.
TEST(C06Errors, AlongOneDimension) {
    struct Case {
        int ndim, l;
        std::vector<int> nd;
        int n, lwork, ierr;
        std::vector<std::string> message;
    };
    const Case cases[] = {
        {0, 1, {4}, 4, 12, 1, {" ** On entry, NDIM = " + qv::testing::i16(0) + ".", " ** Constraint: NDIM >= 1."}},
        {2, 3, {4, 4}, 16, 12, 3,
         {" ** On entry, L = " + qv::testing::i16(3) + " and NDIM = " + qv::testing::i16(2) + ".", " ** Constraint: L >= 1 and L <= NDIM."}},
        {2, 0, {4, 4}, 16, 12, 3,
         {" ** On entry, L = " + qv::testing::i16(0) + " and NDIM = " + qv::testing::i16(2) + ".", " ** Constraint: L >= 1 and L <= NDIM."}},
        {3, 1, {4, 0, 2}, 0, 12, 23, {" ** On entry, l = " + qv::testing::i16(2) + ".", " ** Constraint: ND(l) >= 1."}},
        {2, 1, {4, 4}, 15, 12, 2,
         {" ** On entry, N = " + qv::testing::i16(15) + ".", " ** Constraint: N = ND(1)*ND(2)*...*ND(NDIM)."}},
        {2, 2, {4, 4}, 16, 11, 24,
         {" ** On entry, LWORK = " + qv::testing::i16(11) + ", l = " + qv::testing::i16(2), " ** and ND(l) = " + qv::testing::i16(4) + ".",
          " ** Constraint: LWORK >= 3*ND(l)."}},
        {2, 2, {2, 23}, 46, 69, 21,
         {" ** At least one prime factor of ND(l) is greater than 19.",
          " ** l = " + qv::testing::i16(2) + " and ND(l) = " + qv::testing::i16(23) + "."}},
        {1, 1, {1 << 21}, 1 << 21, 3 << 21, 12,
         {" ** ND(l) has more than 20 prime factors.", " ** l = " + qv::testing::i16(1) + " and ND(l) = " + qv::testing::i16(1 << 21) + "."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message[0]);
        const int len = std::max(c.n, 1);
        Vec x = data(len, 1), y = data(len, 2), w(static_cast<std::size_t>(std::max(c.lwork, 1)), 0.0);
        const Vec x0 = x, y0 = y;
        int ifail = -1;
        const std::string out = capture_stdout(
            [&] { c06fff_(&c.ndim, &c.l, c.nd.data(), &c.n, x.data(), y.data(), w.data(), &c.lwork, &ifail); });
        EXPECT_EQ(ifail, c.ierr);
        EXPECT_EQ(lines(out), plus(c.message, soft("C06FFF", c.ierr)));
        EXPECT_TRUE(same_bits(x, x0) && same_bits(y, y0));
    }
}

// c06fjf, golden text; the prime-factor error of a later dimension comes
// after the earlier dimensions were transformed.
TEST(C06Errors, AlongEveryDimensionGoldenText) {
    struct Case {
        int ndim;
        std::vector<int> nd;
        int n, lwork, ierr;
        std::string text;
        bool unchanged;
    };
    const Case cases[] = {
        {0, {4}, 4, 12, 1, " ** On entry, NDIM =                0.\n ** Constraint: NDIM >= 1.\n", true},
        {2, {2, 3}, 7, 9, 2,
         " ** On entry, N =                7.\n ** Constraint: N = ND(1)*ND(2)*...*ND(NDIM).\n", true},
        {2, {2, -1}, 2, 9, 23, " ** On entry, l =                2.\n ** Constraint: ND(l) >= 1.\n", true},
        {3, {2, 5, 3}, 30, 14, 24,
         " ** On entry, LWORK =               14, l =                2\n"
         " ** and ND(l) =                5.\n ** Constraint: LWORK >= 3*ND(l).\n",
         true},
        {2, {4, 23}, 92, 69, 21,
         " ** At least one prime factor of ND(l) is greater than 19.\n"
         " ** l =                2 and ND(l) =               23.\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Vec x = data(std::max(c.n, 1), 1), y = data(std::max(c.n, 1), 2), w(static_cast<std::size_t>(c.lwork));
        const Vec x0 = x, y0 = y;
        int ifail = -1;
        const std::string out =
            capture_stdout([&] { c06fjf_(&c.ndim, c.nd.data(), &c.n, x.data(), y.data(), w.data(), &c.lwork, &ifail); });
        EXPECT_EQ(ifail, c.ierr);
        EXPECT_EQ(out, c.text + " ** ABNORMAL EXIT from QEV Library routine C06FJF: IFAIL = " +
                           std::string(5 - std::to_string(c.ierr).size(), ' ') + std::to_string(c.ierr) +
                           "\n ** QEV soft failure - control returned\n");
        EXPECT_EQ(same_bits(x, x0) && same_bits(y, y0), c.unchanged);
    }
}

void hard_failure() {
    double x[4] = {1, 2, 3, 4};
    int n = 0, ifail = 0;
    c06ecf_(x, x, &n, &ifail);
    std::exit(3);   // not reached
}

TEST(C06Errors, HardFailureStops) {
    const std::string path = ::testing::TempDir() + "/c06ecf_hard.txt";
    EXPECT_EXIT((std::freopen(path.c_str(), "w", stdout), hard_failure()), ::testing::ExitedWithCode(0), "");
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    EXPECT_EQ(text,
              " ** On entry, N =                0.\n"
              " ** Constraint: N > 1.\n"
              " ** ABNORMAL EXIT from QEV Library routine C06ECF: IFAIL =     3\n"
              " ** QEV hard failure - execution terminated\n");
}

}  // namespace

namespace {

// The arguments a trace block names, in order.
std::vector<std::string> traced_names(const std::vector<std::string>& ls, bool on_entry) {
    std::vector<std::string> got;
    bool in_block = false;
    for (const std::string& l : ls) {
        if (l.find("Arguments on ") != std::string::npos)
            in_block = (l.find("entry") != std::string::npos) == on_entry;
        else if (in_block && l.size() > 4 && l[4] != ' ' && l[4] != '-' && l.find(':') != std::string::npos)
            got.push_back(l.substr(4, l.find_first_of(" (", 4) - 4));
    }
    got.erase(std::unique(got.begin(), got.end()), got.end());
    return got;
}

bool has_line_starting(const std::vector<std::string>& ls, const std::string& head) {
    for (const std::string& l : ls)
        if (l.rfind(head, 0) == 0) return true;
    return false;
}

TEST(C06Trace, ByDimensionTracesModeExtentsAndWork) {
    const int nd[2] = {2, 3}, ndim = 2, l = 2, n = 6, lwork = 9;
    Vec x = data(6, 1), y = data(6, 2), w(9);
    int ifail = 0;
    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = capture_stdout([&] { c06fff_(&ndim, &l, nd, &n, x.data(), y.data(), w.data(), &lwork, &ifail); });
    }
    ASSERT_EQ(ifail, 0);
    const std::vector<std::string> ls = lines(out);
    EXPECT_EQ(traced_names(ls, true),
              (std::vector<std::string>{"IEMODE", "NDIM", "L", "ND", "N", "X", "Y", "LWORK"}));
    EXPECT_EQ(traced_names(ls, false), (std::vector<std::string>{"IEMODE", "NDIM", "L", "ND", "N", "X", "Y", "WORK",
                                                                 "LWORK", "ERRBUF", "IFAIL"}));
    EXPECT_TRUE(has_line_starting(ls, "    ND(2)"));
    EXPECT_FALSE(has_line_starting(ls, "    ND(3)"));
    EXPECT_TRUE(has_line_starting(ls, "    WORK(9)"));
    EXPECT_TRUE(has_line_starting(ls, "    Y(6)"));
}

TEST(C06Trace, TransformsTraceTheirArraysWithNonNegativeExtents) {
    Vec x = data(4, 1), w(4);
    const int n = 4, bad = -2;
    int ifail = 1;
    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = capture_stdout([&] {
            c06faf_(x.data(), &n, w.data(), &ifail);
            ifail = 1;   // success set it to 0, which would stop the process now
            c06faf_(x.data(), &bad, w.data(), &ifail);
        });
    }
    const std::vector<std::string> ls = lines(out);
    // the second call's arrays have no elements: only their names, no values
    EXPECT_EQ(traced_names(ls, false),
              (std::vector<std::string>{"X", "N", "WORK", "ERRBUF", "IFAIL", "N", "ERRBUF", "IFAIL"}));
    EXPECT_TRUE(has_line_starting(ls, "    X(4)"));
    EXPECT_TRUE(has_line_starting(ls, "    WORK(4)"));
    EXPECT_FALSE(has_line_starting(ls, "    X(5)"));
    EXPECT_EQ(ifail, 3);
}

}  // namespace
