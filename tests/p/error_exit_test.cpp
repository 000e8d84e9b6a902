// The error exit: what it prints, what it returns, when it stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"

using qv::testing::capture_stdout;
using qv::testing::fstr;

namespace {

const std::string kRecords = fstr(" ** First message line.", 80) + fstr(" ** Second.", 80);

int error_exit(int ifail, int ierror, std::string* out, const char* name = "C02AFF") {
    int result = 0;
    const int nrec = 2;
    *out = capture_stdout([&] {
        result = p01abf_(&ifail, &ierror, name, &nrec, kRecords.data(), static_cast<int>(std::string(name).size()), 80);
    });
    return result;
}

const std::string kMessage = " ** First message line.\n ** Second.\n";
const std::string kSoft = " ** QEV soft failure - control returned\n";
const std::string kHard = " ** QEV hard failure - execution terminated\n";

std::string exit_line(int ierr) {
    char buf[100];
    std::snprintf(buf, sizeof buf, " ** ABNORMAL EXIT from QEV Library routine C02AFF: IFAIL =%6d\n", ierr);
    return buf;
}

}  // namespace

TEST(P01abf, ReturningModes) {
    struct Case {
        int ifail;
        std::string printed;
    };
    const Case cases[] = {
        {-1, kMessage + exit_line(3) + kSoft},
        {1, ""},
        {-13, kMessage},
        {11, kMessage + exit_line(3) + kSoft},
        {21, kMessage + exit_line(3) + kSoft},
        {111, kMessage + exit_line(3) + kSoft},
        {-11, ""},
        {-10, ""}, {2, ""}, {9, ""}, {100, ""}, {101, ""}, {105, ""}, {-2, ""}, {-100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ifail);
        std::string out;
        EXPECT_EQ(error_exit(c.ifail, 3, &out), 3);
        EXPECT_EQ(out, c.printed);
    }
}

TEST(P01abf, SuccessWritesNothing) {
    for (int ifail : {0, -1, 1, -13, 10}) {
        std::string out;
        EXPECT_EQ(error_exit(ifail, 0, &out), 0);
        EXPECT_EQ(out, "");
    }
}

TEST(P01abf, ExitLineFields) {
    std::string out;
    error_exit(-1, -999, &out);
    EXPECT_NE(out.find("IFAIL =  -999\n"), std::string::npos) << out;
    // Names longer than 14 characters are cut with the 72-character line.
    error_exit(-13 + 12, 5, &out, "A_VERY_LONG_ROUTINE_NAME");
    const auto l = qv::testing::lines(out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[2].size(), 72u);
}

class P01abfDeath : public ::testing::TestWithParam<int> {};

void fail_hard(int ifail, int ierror) {
    const int nrec = 2;
    p01abf_(&ifail, &ierror, "C02AFF", &nrec, kRecords.data(), 6, 80);
    std::abort();      // not reached: the process has stopped
}

TEST_P(P01abfDeath, HardFailureStopsWithStatusZero) {
    EXPECT_EXIT(fail_hard(GetParam(), 3), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Modes, P01abfDeath, ::testing::Values(0, 10, 20, 110));

TEST(P01abf, HardFailureOutput) {
    // The child's unit 6 output, read back from a file.
    const std::string path = ::testing::TempDir() + "/p01abf_hard.txt";
    EXPECT_EXIT((std::freopen(path.c_str(), "w", stdout), fail_hard(0, 2)), ::testing::ExitedWithCode(0), "");
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string text;
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    EXPECT_EQ(text, kMessage + exit_line(2) + kHard);
}
