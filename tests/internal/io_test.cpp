// Records on files: the writer and the reader over units the Fortran run
// time connects, and the C++ edit descriptors against the run time's own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"
#include "qv/fmt.hpp"
#include "qv/fortran_io.hpp"

namespace {

std::string temp(const char* name) { return ::testing::TempDir() + "/" + name; }

}  // namespace

TEST(X04bbf, ReadsRecordsAndReportsEndOfFile) {
    const std::string path = temp("x04bbf_records.txt");
    const int unit = 31;
    ASSERT_EQ(qv::io::open(unit, path, 1), 0);
    const std::string longrec(100, 'L');
    for (const std::string& r : {std::string("abc"), longrec}) {
        const int len = static_cast<int>(r.size());
        x04bafn_(&unit, r.data(), &len, len);
    }
    ASSERT_EQ(qv::io::close(unit), 0);
    ASSERT_EQ(qv::io::open(unit, path, 0), 0);

    char rec[80];
    int ifail = 0;
    x04bbf_(&unit, rec, &ifail, 80);
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(std::string(rec, 80), qv::testing::fstr("abc", 80));
    x04bbf_(&unit, rec, &ifail, 80);
    EXPECT_EQ(std::string(rec, 80), std::string(80, 'L'));
    ifail = 1;
    const std::string out = qv::testing::capture_stdout([&] { x04bbf_(&unit, rec, &ifail, 80); });
    EXPECT_EQ(ifail, 1);
    EXPECT_EQ(out, "");
    qv::io::close(unit);
}

void read_past_end(const std::string& path) {
    const int unit = 32;
    qv::io::open(unit, path, 0);
    char rec[10];
    int ifail = 0;
    x04bbf_(&unit, rec, &ifail, 10);
}

TEST(X04bbf, EndOfFileWithHardFailureStops) {
    const std::string path = temp("x04bbf_empty.txt");
    std::fclose(std::fopen(path.c_str(), "w"));
    const std::string out = temp("x04bbf_out.txt");
    EXPECT_EXIT((std::freopen(out.c_str(), "w", stdout), read_past_end(path)), ::testing::ExitedWithCode(0), "");
    std::FILE* f = std::fopen(out.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    EXPECT_EQ(text,
              " ** End-of-file detected in a READ statement.\n"
              " ** ABNORMAL EXIT from QEV Library routine X04BBF: IFAIL =     1\n"
              " ** QEV hard failure - execution terminated\n");
}

// Every fixed edit descriptor the library writes must match the Fortran run
// time's output for the same descriptor.
TEST(Fmt, MatchesTheFortranRunTime) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mant(-10, 10);
    std::uniform_int_distribution<int> expo(-320, 310);
    struct Desc {
        const char* fortran;
        int w, d, scale;
        char kind;
    };
    const Desc descs[] = {{"(E13.5)", 13, 5, 0, 'E'},   {"(1PE13.5)", 13, 5, 1, 'E'}, {"(1PE22.15)", 22, 15, 1, 'E'},
                          {"(1PE13.6)", 13, 6, 1, 'E'}, {"(E11.5)", 11, 5, 0, 'E'},   {"(F11.4)", 11, 4, 0, 'F'},
                          {"(F8.4)", 8, 4, 0, 'F'},     {"(F20.10)", 20, 10, 0, 'F'}, {"(E10.3)", 10, 3, 0, 'E'}};
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 9.99995, 99999.5, 1e-100, 1e100, 1e300, 2.5e-310,
                                  0.00049999, 123456789.0, INFINITY, -INFINITY, NAN};
    for (int k = 0; k < 3000; ++k) values.push_back(mant(rng) * std::pow(10.0, expo(rng) / 10));
    for (const Desc& d : descs) {
        for (double v : values) {
            char want[64], got[64];
            ASSERT_EQ(qv::io::format(d.fortran, &v, 1, want, d.w), 0);
            if (d.kind == 'E') qv::fmt::exp_field(got, d.w, d.d, v, d.scale);
            else qv::fmt::fixed_field(got, d.w, d.d, v);
            ASSERT_EQ(std::string(got, static_cast<std::size_t>(d.w)), std::string(want, static_cast<std::size_t>(d.w)))
                << d.fortran << " of " << v;
        }
    }
    for (int v : {0, 1, -1, 99999, 100000, -9999, -2147483647}) {
        char want[8], got[8];
        ASSERT_EQ(qv::io::format("(I5)", &v, 1, want, 5), 0);
        qv::fmt::int_field(got, 5, v);
        EXPECT_EQ(std::string(got, 5), std::string(want, 5)) << v;
    }
}

// Formats the run time would crash or hang on are refused before it sees
// them; ordinary ones pass through to it.
TEST(Format, CallerFormatsAreGuarded) {
    const char* refused[] = {"('abc)",          "(9Habc)",           "(1 5Habc)",
                             "((((((((((((F5.1))))))))))))", "(999P,F0.1)",     "(F6.2000000000)",
                             "(A8)",            "(L2)",              "(1000(1000(1000(/))))",
                             "(F10.3"};
    const double v = 1.0e300;
    char buf[64];
    for (const char* f : refused) EXPECT_NE(qv::io::format(f, &v, 1, buf, 64), 0) << f;
    const char* accepted[] = {"(F10.3)", "(1P,E24.15)", "(' x=',F8.2)", "(2X,ES12.4)", "(3(:,F6.1))", "(TL2,F8.1)"};
    const double one = 1.0;
    for (const char* f : accepted) EXPECT_EQ(qv::io::format(f, &one, 1, buf, 64), 0) << f;
}

// The run time copies a format up to its first NUL but parses it to the
// length given (an over-read), and crashes or leaks cleaning up after some
// long formats it refuses. The guard refuses both before the run time.
TEST(Format, NulBytesAndLongRefusedFormatsNeverReachTheRunTime) {
    const double v = 1.0;
    char buf[300];
    const std::string nul_cases[] = {std::string("(F8.4)\0\0\0\0", 10), std::string("(F8.4\0)", 7),
                                     std::string("('\0',F8.4)", 10), std::string("(1H\0,F8.4)", 10)};
    for (const std::string& f : nul_cases) EXPECT_EQ(qv::io::format(f, &v, 1, buf, 64), qv::io::kUnsafeFormat);
    std::string xs = "(";
    for (int k = 0; k < 100; ++k) xs += "X,";
    EXPECT_EQ(qv::io::format(xs + "Q)", &v, 1, buf, 300), qv::io::kUnsafeFormat);
    EXPECT_EQ(qv::io::format(xs + "F8.2)", &v, 1, buf, 300), qv::io::kUnsafeFormat);  // too many items
    // Digit counts the run time reads past its buffer on (found by fuzzing).
    const double big = 1.7976931348623157e308;
    for (const char* f : {"(999(:,ES1.13213))", "(999(:,E1.400))", "(20P,F0.99)", "(5P,F0.80)",
                          "(-20P,ES0.0E999)", "(E10.3E10)"})
        EXPECT_EQ(qv::io::format(f, &big, 1, buf, 300), qv::io::kUnsafeFormat) << f;
    EXPECT_NE(qv::io::format("(20P,F0.40)", &big, 1, buf, 300), qv::io::kUnsafeFormat);
    EXPECT_EQ(qv::io::format("(E60.40E9)", &big, 1, buf, 300), 0);
    // Every descriptor form the grammar takes is one the run time takes.
    const char* forms[] = {"(F0.3)", "(E0.3)", "(EN12.3E2)", "(ES12.3E3)", "(D12.3)", "(G12.4)", "(G0)",
                           "(G12.4E3)", "(Z17)", "(B70.3)", "(O23)", "(-2P,F8.2)", "(+2PE12.3)", "(0PF8.2)",
                           "(SP,F8.2)", "(SS,F8.2)", "(S,F8.2)", "(BN,F8.2)", "(BZ,F8.2)", "(DC,F8.2)",
                           "(DP,F8.2)", "(RN,F8.2)", "(RU,F8.2)", "(RD,F8.2)", "(RZ,F8.2)", "(RC,F8.2)",
                           "(RP,F8.2)", "(T5,F8.2)", "(TR2,F8.2)", "(F8.2X)", "(F8.2,)", "(\"a\"\"b\",F8.2)",
                           "(2HAB,F8.2)", "(2(1X,F8.2):)"};
    for (const char* f : forms) EXPECT_EQ(qv::io::format(f, &v, 1, buf, 100), 0) << f;
}
