// The kernels' parameter-error reporter and its test pseudo-environment.
// The table is process-wide and never shrinks: the normal-mode cases come
// first, and each test leaves the modes it needs set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"

using qv::testing::capture_stdout;
using qv::testing::fstr;

namespace {

void set(const std::string& name, const std::string& value) {
    f06aatn_(name.data(), value.data(), static_cast<int>(name.size()), static_cast<int>(value.size()));
}

std::string get(const std::string& name, int len) {
    std::string v(static_cast<std::size_t>(len), '#');
    f06aaun_(name.data(), v.data(), static_cast<int>(name.size()), len);
    return v;
}

void report(const std::string& name, int info) { f06aazn_(name.data(), &info, static_cast<int>(name.size())); }

void report_and_continue(const std::string& name, int info) {
    report(name, info);
    std::abort();      // not reached in normal mode
}

}  // namespace

TEST(F06aazn, NormalModeWritesOneLineAndStops) {
    // Normal mode needs the pseudo-environment as it is at load: the children
    // start afresh, whatever earlier tests in this process set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(report_and_continue("F01VAF/DTRTTP", 3), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(report_and_continue("CHECKED  ", 3), ::testing::ExitedWithCode(0), "");
    const std::string path = ::testing::TempDir() + "/f06aazn_normal.txt";
    EXPECT_EXIT((std::freopen(path.c_str(), "w", stdout), report_and_continue("F01VAF/DTRTTP", 3)),
                ::testing::ExitedWithCode(0), "");
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[200] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(line, " ** On entry to F01VAF/DTRTTP parameter number  3 had an illegal value\n");
}

// Silent mode returns without touching the test record (test mode would set
// its error-seen flag); exit status 3 says so.
void lower_case_is_silent() {
    set("QEVTESTING", "blas");
    set("QEVTESTBLASENV", "     6     2     1     0");
    report("F06PAF/DGEMV", 2);
    std::exit(get("QEVTESTBLASENV", 24) == "     6     2     1     0" ? 3 : 1);
}

// The mode comes from the first characters of QEVTESTING: a leading blank is
// normal mode (the process stops), and "BLAS" selects test mode only in
// capitals (anything else not blank is silent: the call returns). Each case
// runs in a child, whose table change the other tests never see.
TEST(F06aazn, ModeSelection) {
    EXPECT_EXIT((set("QEVTESTING", " BLAS"), report_and_continue("F06PAF/DGEMV", 2)), ::testing::ExitedWithCode(0),
                "");
    EXPECT_EXIT(lower_case_is_silent(), ::testing::ExitedWithCode(3), "");
}

// Filling the table would change the other tests' process: the capacity
// checks run in a freshly started child (the table empty), which exits 0
// when all hold.
void table_checks() {
    bool ok = get("NEVERSET", 100) == std::string(100, ' ');
    set("KEY1", "first");
    set("KEY1   ", "second");                  // trailing blanks: the same name
    ok = ok && get("KEY1", 6) == "second";
    ok = ok && get("KEY1", 100) == fstr("second", 100);
    ok = ok && get("key1", 4) == "    ";       // case matters
    ok = ok && get("KEY1", 3) == "sec";
    for (int k = 2; k <= 25; ++k) set("KEY" + std::to_string(k), "v" + std::to_string(k));
    ok = ok && get("KEY20", 3) == "v20";
    ok = ok && get("KEY21", 3) == "   ";       // the 21st name was dropped
    set("KEY2", "again");                       // existing names still change
    ok = ok && get("KEY2", 5) == "again";
    std::exit(ok ? 0 : 1);
}

TEST(PseudoEnvironment, SetGetAndCapacity) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(table_checks(), ::testing::ExitedWithCode(0), "");
}

TEST(F06aazn, SilentAndTestModes) {
    set("QEVTESTING", "QUIET");
    EXPECT_EQ(capture_stdout([] { report("F06PAF/DGEMV", 2); }), "");

    // Test mode, messages on unit 6; expected argument 3 of DTRTTP.
    set("QEVTESTING", "BLAS");
    set("QEVTESTBLASENVSRNAMT", "DTRTTP");
    set("QEVTESTBLASENV", "     6     3     1     0");
    EXPECT_EQ(capture_stdout([] { report("F01VAF/DTRTTP", 3); }), "");
    EXPECT_EQ(get("QEVTESTBLASENV", 24), "     6     3     1     1");

    EXPECT_EQ(capture_stdout([] { report("F01VAF/DTRTTP", 4); }),
              " ******* F06AAZN WAS CALLED WITH INFO =      4 INSTEAD OF  3 *******\n");
    EXPECT_EQ(get("QEVTESTBLASENV", 24), "     6     3     0     1");

    // The part before the slash matches too; a leading slash compares whole.
    set("QEVTESTBLASENVSRNAMT", "F01VAF");
    set("QEVTESTBLASENV", "     6     3     1     0");
    EXPECT_EQ(capture_stdout([] { report("F01VAF/DTRTTP", 3); }), "");
    EXPECT_EQ(get("QEVTESTBLASENV", 24), "     6     3     1     1");
    EXPECT_EQ(capture_stdout([] { report("/F01VAF", 3); }),
              " ******* F06AAZN WAS CALLED WITH ROUTINE_NAME = /F01VAF\n"
              "  INSTEAD OF F01VAF *******\n");
    EXPECT_EQ(get("QEVTESTBLASENV", 24), "     6     3     0     1");

    // Expected number 0: any report is a mismatch, without "INSTEAD OF".
    set("QEVTESTBLASENV", "     6     0     1     0");
    EXPECT_EQ(capture_stdout([] { report("F01VAF", 1); }), " ******* F06AAZN WAS CALLED WITH INFO =      1 *******\n");
}
