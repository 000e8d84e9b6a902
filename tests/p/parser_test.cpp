// Error records: safe tokens, the number converter and the parser.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"

using qv::testing::fstr;

namespace {

std::string safe(const std::string& name) {
    char out[16];
    p01abvn_(out, 16, name.data(), static_cast<int>(name.size()));
    return std::string(out, 16);
}

struct Parsed {
    int ierr = -7, code = -7, ntext = -7, nreal = -7;
    std::vector<std::string> texts;
    std::vector<double> reals;
};

Parsed parse(std::string record, int wanted) {
    record.resize(200, ' ');
    record[199] = '\0';
    Parsed p;
    std::vector<char> texts(static_cast<std::size_t>(std::max(wanted, 1)) * 16, '#');
    std::vector<double> reals(static_cast<std::size_t>(std::max(wanted, 1)), -1.0);
    p01abhu_(record.data(), &p.ierr, &p.code, &wanted, &p.ntext, &p.nreal, texts.data(), reals.data(), 200, 16);
    for (int k = 0; k < p.ntext; ++k) p.texts.emplace_back(texts.data() + 16 * k, 16);
    for (int k = 0; k < p.nreal; ++k) p.reals.push_back(reals[static_cast<std::size_t>(k)]);
    return p;
}

double convert(const std::string& token, int* flag) {
    double v = 0;
    std::string t = fstr(token, 80);
    p01abgu_(t.data(), &v, flag, 80);
    return v;
}

}  // namespace

TEST(P01abvn, SafeTokens) {
    EXPECT_EQ(safe("A B"), fstr("A_B", 16));
    EXPECT_EQ(safe("123"), fstr("123_", 16));
    EXPECT_EQ(safe(""), fstr("_", 16));
    EXPECT_EQ(safe("    "), fstr("_", 16));
    EXPECT_EQ(safe("ABCDEFGHIJKLMNOPQRST"), "...HIJKLMNOPQRST");
    EXPECT_EQ(safe("x=1,y:2"), fstr("x_1_y_2", 16));
    EXPECT_EQ(safe("1234567890123456"), "...4567890123456");
    EXPECT_EQ(safe("a\tb"), fstr("a_b", 16)) << "a tab must not split the token";
}

TEST(P01abvn, TokenParsesBackAsOneText) {
    const std::string rec = "    1 99999    2 " + safe("A B") + " " + safe("12");
    const Parsed p = parse(rec, 2);
    ASSERT_EQ(p.ntext, 2);
    EXPECT_EQ(p.texts[0], fstr("A_B", 16));
    EXPECT_EQ(p.texts[1], fstr("12_", 16));
    EXPECT_EQ(p.nreal, 0);
}

TEST(P01abgu, Converts) {
    int flag = 1;
    EXPECT_EQ(convert("0.12345E+01", &flag), 1.2345);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(convert("-17", &flag), -17.0);
    EXPECT_EQ(convert("1.5-3", &flag), 1.5e-3);
    EXPECT_EQ(convert("2.5D2", &flag), 250.0);
    EXPECT_EQ(convert("0.1E+310", &flag), DBL_MAX);
    EXPECT_EQ(flag, -102);
    EXPECT_EQ(convert("-9.9E+999", &flag), -DBL_MAX);
    EXPECT_EQ(flag, -102);
    EXPECT_EQ(convert("0.17976931348623157E+309", &flag), DBL_MAX);
    EXPECT_EQ(flag, 0);
    // Underflow to zero gives the safe range value, with the sign.
    EXPECT_EQ(convert("-1.0E-400", &flag), -x02amfn_());
    EXPECT_EQ(convert("0.0E-400", &flag), 0.0);
}

TEST(P01abhu, Records) {
    {
        const Parsed p = parse("    1 99999    1                    5", 1);
        EXPECT_EQ(p.ierr, 1);
        EXPECT_EQ(p.code, 99999);
        EXPECT_EQ(p.reals, std::vector<double>{5.0});
        EXPECT_EQ(p.ntext, 0);
    }
    {   // More values than wanted: the first ones, in order; texts and reals apart.
        const Parsed p = parse("    2 99997    4 ABC  0.12345E+01 7 XYZ", 3);
        EXPECT_EQ(p.reals, (std::vector<double>{1.2345, 7.0}));
        EXPECT_EQ(p.texts, std::vector<std::string>{fstr("ABC", 16)});
    }
    {   // 14 texts, 14 wanted: only 12 survive the 15-token limit.
        std::string rec = "    3     1   14";
        for (int k = 0; k < 14; ++k) rec += std::string(" ") + static_cast<char>('A' + k);
        const Parsed p = parse(rec, 14);
        EXPECT_EQ(p.ntext, 12);
        EXPECT_EQ(p.texts.back(), fstr("L", 16));
    }
    {   // NaN and the infinities as the formatter writes them are reals (a
        // message shows them in their value's place); asterisks are texts; a
        // big exponent is the largest real.
        const Parsed p = parse("    1     2    4 NaN ***** 0.1E+310 -Infinity", 4);
        EXPECT_EQ(p.ntext, 1);
        ASSERT_EQ(p.reals.size(), 3u);
        EXPECT_TRUE(std::isnan(p.reals[0]));
        EXPECT_EQ(p.reals[1], DBL_MAX);
        EXPECT_EQ(p.reals[2], -HUGE_VAL);
    }
    {   // Header fields: exponent forms and blanks ignored within 16 columns.
        const Parsed p = parse(" 2.0E0 1.2+1 0", 0);
        EXPECT_EQ(p.ierr, 2);
        EXPECT_EQ(p.code, 12);
    }
}

TEST(P01abhu, MalformedRecordsStopEarly) {
    // A header that is not a number ends the parse; unassigned results keep
    // their values.
    Parsed p = parse("    4 HELLO    1   5", 1);
    EXPECT_EQ(p.ierr, 4);
    EXPECT_EQ(p.code, -7);
    EXPECT_EQ(p.nreal, -7);
    p = parse("garbage", 3);
    EXPECT_EQ(p.ierr, -7);
    // An empty record reads as zeros.
    p = parse("", 3);
    EXPECT_EQ((std::vector<int>{p.ierr, p.code, p.ntext, p.nreal}), (std::vector<int>{0, 0, 0, 0}));
    // A full record without its NUL is parsed over all 200 characters.
    std::string full(200, 'x');
    Parsed q;
    int wanted = 1;
    char texts[16];
    double reals[1];
    p01abhu_(full.data(), &q.ierr, &q.code, &wanted, &q.ntext, &q.nreal, texts, reals, 200, 16);
    EXPECT_EQ(q.ierr, -7);
}
