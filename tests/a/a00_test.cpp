// Library identification: the banner on the advisory unit and the facts
// returned in arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"
#include "qorvex/services.h"

namespace {

using qv::testing::capture_stdout;
using qv::testing::lines;

TEST(A00aaf, EightRecordsOnTheAdvisoryUnit) {
    const std::vector<std::string> got = lines(capture_stdout([] { a00aaf_(); }));
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], " *** Start of QEV Library implementation details ***");
    EXPECT_EQ(got[1], " ");
    EXPECT_EQ(got[2].substr(0, 23), " Implementation title: ");
    EXPECT_EQ(got[3].substr(0, 23), "            Precision: ");
    EXPECT_EQ(got[4], "         Product Code: KVX4B07PQR");
    EXPECT_EQ(got[5].substr(0, 23), "                 Mark: ");
    EXPECT_EQ(got[6], " ");
    EXPECT_EQ(got[7], " *** End of QEV Library implementation details ***");
    for (int i : {2, 3, 5}) {
        EXPECT_EQ(got[i][21], ':') << "colon in column 22";
        EXPECT_GT(got[i].size(), 23u) << "a value from column 24";
        EXPECT_NE(got[i].back(), ' ') << "trailing blanks cut";
    }
}

TEST(A00aaf, FollowsTheAdvisoryUnit) {
    int get = 0, set = 1, nadv = 0, silent = -1;
    x04abf_(&get, &nadv);
    x04abf_(&set, &silent);
    EXPECT_EQ(capture_stdout([] { a00aaf_(); }), "") << "a negative advisory unit silences the banner";
    x04abf_(&set, &nadv);
}

struct Facts {
    std::string title, precision, code, hardware, os, compiler, vendor;
    int major = -1, minor = -1;
};

Facts facts(int code_len, int len = 60) {
    Facts f;
    f.title.assign(len, '?');
    f.precision.assign(len, '?');
    f.code.assign(code_len, '?');
    f.hardware.assign(len, '?');
    f.os.assign(len, '?');
    f.compiler.assign(len, '?');
    f.vendor.assign(len, '?');
    a00adf_(f.title.data(), f.precision.data(), f.code.data(), &f.major, &f.minor, f.hardware.data(), f.os.data(),
            f.compiler.data(), f.vendor.data(), len, len, code_len, len, len, len, len);
    return f;
}

TEST(A00adf, FactsCutOrPadded) {
    EXPECT_EQ(facts(4).code, "KVX4");
    EXPECT_EQ(facts(20).code, "KVX4B07PQR          ");
    EXPECT_EQ(facts(0).code, "");
    const Facts f = facts(10);
    EXPECT_EQ(f.vendor, qv::testing::fstr("the vendor library 4.4.0", 60));
    EXPECT_EQ(f.precision.find('?'), std::string::npos);
    EXPECT_EQ(f.compiler.substr(0, 8), "GNU C++ ");
}

TEST(A00adf, ReleaseMatchesTheBanner) {
    const Facts f = facts(10);
    const std::vector<std::string> banner = lines(capture_stdout([] { a00aaf_(); }));
    ASSERT_EQ(banner.size(), 8u);
    EXPECT_EQ(banner[5].substr(23), std::to_string(f.major) + "." + std::to_string(f.minor));
    EXPECT_EQ(banner[2].substr(23), f.title.substr(0, f.title.find_last_not_of(' ') + 1));
}

TEST(A00Blocks, TwentyLinesOfTheCallersLength) {
    const int len = 40;
    std::string block(20 * len, '?');
    a00abzn_(block.data(), &len, len);
    EXPECT_EQ(block.substr(0, len), qv::testing::fstr(" *** Start of QEV Engine implementation d", len));
    EXPECT_EQ(block.substr(2 * len, len), qv::testing::fstr(" Precision: double", len));
    EXPECT_EQ(block.substr(19 * len, len), qv::testing::fstr(" *** End of QEV Engine implementation det", len));
    EXPECT_EQ(block.find('?'), std::string::npos);

    std::string untouched(20, '?');
    const int zero = 0;
    a00aazu_(untouched.data(), &zero, 0);
    a00abzn_(untouched.data(), &zero, 0);
    EXPECT_EQ(untouched, std::string(20, '?')) << "length 0 does nothing";
}

}  // namespace
