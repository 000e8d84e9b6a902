// Files on units: x04acf / x04adf through the Fortran run time's units, with
// their failures and messages; x04acxn / x04aczn; a file connected by the
// library written by x04baf and read back by x04bbf.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"
#include "qorvex/services.h"

namespace {

using qv::testing::capture_stdout;
using qv::testing::lines;

// Unit numbers this file uses; other test files keep away from 70..79.
constexpr int kUnit = 71, kUnit2 = 72;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/qv_services_files_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        for (int u : {kUnit, kUnit2}) {
            int ifail = 1;
            x04adf_(&u, &ifail);
        }
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    static int open(int unit, const std::string& file, int mode, int ifail = 1) {
        x04acf_(&unit, file.data(), &mode, &ifail, static_cast<int>(file.size()));
        return ifail;
    }
    static int close(int unit, int ifail = 1) {
        x04adf_(&unit, &ifail);
        return ifail;
    }
    static void write(int unit, const std::string& rec) { x04baf_(&unit, rec.data(), static_cast<int>(rec.size())); }
    static std::string read(int unit, int* ifail) {
        char rec[40];
        *ifail = 1;
        x04bbf_(&unit, rec, ifail, static_cast<int>(sizeof rec));
        std::string s(rec, sizeof rec);
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    static std::string contents(const std::string& file) {
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string dir_;
};

TEST_F(Files, WriteReadAndAppend) {
    const std::string f = path("data.txt");
    ASSERT_EQ(open(kUnit, f, 1), 0) << "writing creates a missing file";
    write(kUnit, "first record");
    write(kUnit, "second record   ");
    ASSERT_EQ(close(kUnit), 0);
    EXPECT_EQ(contents(f), "first record\nsecond record\n");

    ASSERT_EQ(open(kUnit, f, 2), 0);
    write(kUnit, "appended");
    ASSERT_EQ(close(kUnit), 0);

    ASSERT_EQ(open(kUnit, f, 0), 0);
    int ifail = -7;
    EXPECT_EQ(read(kUnit, &ifail), "first record");
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(read(kUnit, &ifail), "second record");
    EXPECT_EQ(read(kUnit, &ifail), "appended");
    read(kUnit, &ifail);
    EXPECT_EQ(ifail, 1) << "end of file";
    ASSERT_EQ(close(kUnit), 0);

    ASSERT_EQ(open(kUnit, f, 1), 0) << "writing an existing file replaces it";
    write(kUnit, "new");
    ASSERT_EQ(close(kUnit), 0);
    EXPECT_EQ(contents(f), "new\n");

    ASSERT_EQ(open(kUnit, path("fresh.txt"), 2), 0) << "appending creates a missing file";
    write(kUnit, "only");
    ASSERT_EQ(close(kUnit), 0);
    EXPECT_EQ(contents(path("fresh.txt")), "only\n");
}

TEST_F(Files, TrailingBlanksOfTheNameAreNotPartOfIt) {
    ASSERT_EQ(open(kUnit, path("padded.txt") + "      ", 1), 0);
    write(kUnit, "x");
    ASSERT_EQ(close(kUnit), 0);
    EXPECT_EQ(contents(path("padded.txt")), "x\n");
}

TEST_F(Files, FailuresByMode) {
    const std::string existing = path("existing.txt");
    std::ofstream(existing) << "keep\n";
    ASSERT_EQ(open(kUnit2, path("taken.txt"), 1), 0);
    struct Case {
        int unit;
        std::string file;
        int mode, ifail;
        const char* note;
    } const cases[] = {
        {kUnit, existing, 3, 1, "illegal mode"},
        {kUnit, existing, -1, 1, "negative mode"},
        {6, existing, 3, 1, "mode checked before the unit"},
        {kUnit, path("missing.txt"), 0, 2, "missing file for reading"},
        {6, existing, 0, 2, "standard output is connected"},
        {6, existing, 1, 3, "standard output, writing"},
        {6, existing, 2, 4, "standard output, appending"},
        {5, existing, 0, 2, "standard input is connected"},
        {kUnit2, existing, 0, 2, "unit connected by an earlier call"},
        {kUnit2, existing, 1, 3, "the same, writing"},
        {kUnit2, existing, 2, 4, "the same, appending"},
        {kUnit, dir_, 1, 3, "a directory cannot be written"},
        {-3, path("neg.txt"), 1, 3, "negative unit number"},
        {0, path("zero.txt"), 2, 4, "unit 0 is connected to standard error"},
        {kUnit, "", 1, 3, "empty file name"},
        {kUnit, "    ", 0, 2, "blank file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(open(c.unit, c.file, c.mode), c.ifail);
    }
    EXPECT_EQ(contents(existing), "keep\n") << "no failed call touched the file";
    write(kUnit2, "still mine");
    ASSERT_EQ(close(kUnit2), 0);
    EXPECT_EQ(contents(path("taken.txt")), "still mine\n") << "the earlier connection is kept";
    EXPECT_EQ(open(kUnit, path("missing.txt"), 1), 0) << "the unit stayed free after the failures";
}

TEST_F(Files, Close) {
    struct Case {
        int unit, ifail;
        const char* note;
    } const cases[] = {
        {0, 1, "unit 0"}, {-4, 1, "negative unit"}, {kUnit, 0, "never connected"}, {kUnit, 0, "twice"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(close(c.unit), c.ifail);
    }
}

std::string safe_token(const std::string& s) {
    char tok[16];
    p01abvn_(tok, 16, s.data(), static_cast<int>(s.size()));
    return std::string(tok, 16);
}

TEST_F(Files, Messages) {
    const std::string missing = path("missing.txt");
    struct Case {
        int unit, mode;
        std::string file;
        std::vector<std::string> want;
    } const cases[] = {
        {kUnit, 7, "a.txt", {" ** On entry, MODE =                7.", " ** Constraint: 0 <= MODE <= 2."}},
        {kUnit, 0, missing,
         {" ** Cannot open file '" + safe_token(missing) + "' for reading on channel               71."}},
        {6, 1, "short", {" ** Cannot open file 'short           ' for writing on channel                6."}},
        {6, 2, "short", {" ** Cannot open file 'short           ' for appending on channel              6."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want[0]);
        int ifail = 0;
        const std::string out = capture_stdout([&] { ifail = open(c.unit, c.file, c.mode, -1); });
        std::vector<std::string> want = c.want;
        want.push_back(" ** ABNORMAL EXIT from QEV Library routine X04ACF: IFAIL =     " + std::to_string(ifail));
        want.push_back(" ** QEV soft failure - control returned");
        EXPECT_EQ(lines(out), want);
    }
    const std::string out = capture_stdout([] { close(-4, -1); });
    EXPECT_EQ(lines(out), (std::vector<std::string>{
                              " ** Cannot close file associated with channel               -4.",
                              " ** ABNORMAL EXIT from QEV Library routine X04ADF: IFAIL =     1",
                              " ** QEV soft failure - control returned"}));
    EXPECT_EQ(capture_stdout([] { open(kUnit, "b.txt", 9, 1); }), "") << "IFAIL = 1 is quiet";
}

TEST_F(Files, HardFailureStopsAfterTheMessage) {
    EXPECT_EXIT(
        {
            dup2(2, 1);   // unit 6 into the checked stream
            open(6, "x.txt", 1, 0);
        },
        ::testing::ExitedWithCode(0),
        "Cannot open file 'x.txt {11}' for writing on channel {16}6\\.\n"
        " \\*\\* ABNORMAL EXIT from QEV Library routine X04ACF: IFAIL =     3\n"
        " \\*\\* QEV hard failure - execution terminated");
}

TEST_F(Files, FreeUnit) {
    int first = 0, ierr = -1;
    x04aczn_(&first, &ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_GE(first, 10);
    const int a = first, b = first + 1;
    ASSERT_EQ(open(a, path("u1.txt"), 1), 0);
    ASSERT_EQ(open(b, path("u2.txt"), 1), 0);
    int next = 0;
    x04aczn_(&next, &ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_GE(next, first + 2) << "connected units are passed over";
    close(a);
    close(b);
}

TEST_F(Files, DirectAccessOnAFreeUnit) {
    const std::string f = path("direct.bin");
    char errbuf[200];
    int unit = -9, ierr = -9, recl = 8, mode = 1;
    x04acxn_(f.data(), &mode, &unit, &recl, errbuf, &ierr, static_cast<int>(f.size()), 200);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(errbuf[0], '\0');
    ASSERT_GE(unit, 10);
    EXPECT_EQ(close(unit), 0);

    mode = 0;
    x04acxn_(f.data(), &mode, &unit, &recl, errbuf, &ierr, static_cast<int>(f.size()), 200);
    EXPECT_EQ(ierr, 0) << "reading the file just made";
    EXPECT_EQ(close(unit), 0);

    struct Case {
        std::string file;
        int mode, ierr;
        const char* record;
    } const cases[] = {
        {path("none.bin"), 0, 3, "     3     0     0"},
        {f, 4, 2, "     2     0     0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        unit = -9;
        x04acxn_(c.file.data(), &c.mode, &unit, &recl, errbuf, &ierr, static_cast<int>(c.file.size()), 200);
        EXPECT_EQ(ierr, c.ierr);
        std::string rec(errbuf);
        rec.erase(rec.find_last_not_of(' ') + 1);
        EXPECT_EQ(rec, c.record);
        ASSERT_GE(unit, 10) << "the free unit is reported";
        int free_again = 0, e = 0;
        x04aczn_(&free_again, &e);
        EXPECT_EQ(free_again, unit) << "nothing was connected";
    }
}

}  // namespace
