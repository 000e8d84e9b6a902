// Date and time: the printed form of a vector, reading it back, comparing,
// elapsed time between two vectors, the clock and the processor time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/services.h"

namespace {

using Vec = std::array<int, 7>;
const std::string kIllegal = "** Illegal date **            ";

std::string print(const Vec& t) {
    char out[30];
    x05abf_(out, 30, t.data());
    return std::string(out, 30);
}

TEST(X05abf, Table) {
    struct Case {
        Vec t;
        std::string want;
    } const cases[] = {
        {{2024, 1, 1, 13, 5, 9, 123}, "Mon  1st Jan 2024 13:05:09.123"},
        {{2000, 2, 29, 0, 0, 0, 0}, "Tue 29th Feb 2000 00:00:00.000"},
        {{2023, 12, 11, 23, 59, 59, 999}, "Mon 11th Dec 2023 23:59:59.999"},
        {{2023, 6, 12, 1, 2, 3, 4}, "Mon 12th Jun 2023 01:02:03.004"},
        {{2023, 6, 13, 0, 0, 0, 0}, "Tue 13th Jun 2023 00:00:00.000"},
        {{2022, 10, 22, 0, 0, 0, 0}, "Sat 22nd Oct 2022 00:00:00.000"},
        {{2022, 10, 23, 0, 0, 0, 0}, "Sun 23rd Oct 2022 00:00:00.000"},
        {{2022, 10, 21, 0, 0, 0, 0}, "Fri 21st Oct 2022 00:00:00.000"},
        {{2022, 10, 31, 0, 0, 0, 0}, "Mon 31st Oct 2022 00:00:00.000"},
        {{2022, 10, 2, 0, 0, 0, 0}, "Sun  2nd Oct 2022 00:00:00.000"},
        {{2022, 10, 3, 0, 0, 0, 0}, "Mon  3rd Oct 2022 00:00:00.000"},
        {{1, 1, 1, 0, 0, 0, 0}, "Mon  1st Jan 0001 00:00:00.000"},
        {{1600, 2, 29, 0, 0, 0, 0}, "Tue 29th Feb 1600 00:00:00.000"},
        {{1582, 10, 15, 0, 0, 0, 0}, "Fri 15th Oct 1582 00:00:00.000"},
        {{12345, 3, 1, 0, 0, 0, 0}, "Thu  1st Mar 2345 00:00:00.000"},
        {{1900, 2, 29, 0, 0, 0, 0}, kIllegal},
        {{2023, 4, 31, 0, 0, 0, 0}, kIllegal},
        {{2023, 4, 1, 0, 0, 0, 1000}, kIllegal},
        {{0, 1, 1, 0, 0, 0, 0}, kIllegal},
        {{2023, 13, 1, 0, 0, 0, 0}, kIllegal},
        {{2023, 0, 1, 0, 0, 0, 0}, kIllegal},
        {{2023, 1, 0, 0, 0, 0, 0}, kIllegal},
        {{2023, 1, 1, 24, 0, 0, 0}, kIllegal},
        {{2023, 1, 1, 0, 60, 0, 0}, kIllegal},
        {{2023, 1, 1, 0, 0, 60, 0}, kIllegal},
        {{2023, 1, 1, 0, 0, -1, 0}, kIllegal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(print(c.t), c.want);
    }
}

TEST(X05abf, ResultLengthOtherThan30) {
    const Vec t = {2024, 1, 1, 13, 5, 9, 123};
    char shortbuf[8], longbuf[34];
    x05abf_(shortbuf, 8, t.data());
    EXPECT_EQ(std::string(shortbuf, 8), "Mon  1st");
    x05abf_(longbuf, 34, t.data());
    EXPECT_EQ(std::string(longbuf, 34), "Mon  1st Jan 2024 13:05:09.123    ");
}

// Every day of four centuries: the weekday advances by one each day.
TEST(X05abf, WeekdaysAdvanceDayByDay) {
    static const char* kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int w = 3;   // 1 January 1800 was a Wednesday
    for (int y = 1800; y < 2200; ++y)
        for (int m = 1; m <= 12; ++m) {
            const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
            const int days = kDays[m - 1] + (m == 2 && leap);
            for (int d = 1; d <= days; ++d) {
                ASSERT_EQ(print({y, m, d, 0, 0, 0, 0}).substr(0, 3), kNames[w]) << y << "-" << m << "-" << d;
                w = (w + 1) % 7;
            }
        }
}

int compare(const std::string& a, const std::string& b) {
    return x05acf_(a.data(), b.data(), static_cast<int>(a.size()), static_cast<int>(b.size()));
}

TEST(X05acf, Table) {
    struct Case {
        std::string a, b;
        int want;
        const char* note;
    } const cases[] = {
        {"Mon  1st Jan 2024 13:05:09.123", "1 jan 2024 13:05:09.124", -1, "weekday optional, case ignored"},
        {"Mon  1st Jan 2024 13:05:09.123", "Mon  1st Jan 2024 13:05:09.123", 0, "equal"},
        {"2 Jan 2024", "1 Jan 2024 23:59:59.999", 1, "day before time"},
        {"1 Ma 2024", "1 March 2024", 0, "Ma is March"},
        {"1 Ju 2024", "1 6 2024", 0, "Ju is June, a month may be a number"},
        {"1 A 2024", "1 april 2024", 0, "A is April"},
        {"1 Xyz 2024", "1 0 2024", 0, "unknown month counts 0"},
        {"21st Jan 2024", "21 Jan 2024", 0, "suffix dropped"},
        {"1 Jan 2024 13:05", "1 Jan 2024 13:05:00.000", 0, "missing seconds count 0"},
        {"1 Jan 2024 9:05", "1 Jan 2024", 0, "fields at fixed positions: 9:05 reads as 0"},
        {"1 Jan 2023", "1 Jan 2024", -1, "year"},
        {"", "", 0, "empty strings"},
        {"Tue", "", 0, "weekday only"},
        {"1 Jan 99999999999", "1 Jan 0", 0, "a value beyond 2147483647 counts 0"},
        {"1 January 2024", "1 JANUARYX 2024", 1, "a longer token must match the padded name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(compare(c.a, c.b), c.want);
        EXPECT_EQ(compare(c.b, c.a), -c.want);
    }
}

TEST(X05aczn, ReadsTheFields) {
    struct Case {
        std::string s;
        Vec want;
    } const cases[] = {
        {"Mon  1st Jan 2024 13:05:09.123", {2024, 1, 1, 13, 5, 9, 123}},
        {"29 feb 2000 00:00:00.000", {2000, 2, 29, 0, 0, 0, 0}},
        {"5 Dec 1999 1 ", {1999, 12, 5, 0, 0, 0, 0}},
        {"3 11 2020 07:08", {2020, 11, 3, 7, 8, 0, 0}},
        {"3 11 2020 07:08:09.5", {2020, 11, 3, 7, 8, 9, 0}},
        {"3 11 2020 07:08:09.5  ", {2020, 11, 3, 7, 8, 9, 0}},
        {"x", {0, 0, 0, 0, 0, 0, 0}},
        {"Wed 12th", {0, 0, 12, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        Vec got{};
        x05aczn_(c.s.data(), got.data(), static_cast<int>(c.s.size()));
        EXPECT_EQ(got, c.want);
    }
}

TEST(X05aazn, FieldValues) {
    struct Case {
        std::string s;
        int want;
    } const cases[] = {{"5 ", 50}, {"12", 12}, {"  ", 0}, {"1x", 0}, {"2147483647", 2147483647},
                       {"2147483648", 0}, {"-1", 0}, {"", 0}};
    for (const Case& c : cases) {
        const int l = static_cast<int>(c.s.size());
        EXPECT_EQ(x05aazn_(c.s.data(), &l, l), c.want) << "'" << c.s << "'";
    }
}

TEST(X05adf, Table) {
    struct Case {
        Vec s, f;
        int ifail, days;
        double secs;
        const char* note;
    } const cases[] = {
        {{2024, 5, 6, 7, 8, 9, 10}, {2024, 5, 6, 7, 8, 9, 10}, 0, 0, 0.0, "equal"},
        {{2024, 1, 1, 23, 59, 59, 999}, {2024, 1, 2, 0, 0, 0, 0}, 0, 0, 0.001, "across midnight"},
        {{2024, 2, 28, 12, 0, 0, 0}, {2024, 3, 1, 12, 0, 0, 0}, 0, 2, 0.0, "leap day"},
        {{2023, 2, 28, 12, 0, 0, 0}, {2023, 3, 1, 12, 0, 0, 0}, 0, 1, 0.0, "no leap day"},
        {{2000, 1, 1, 0, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, 1}, 0, 8766, 0.001, "24 years"},
        {{1, 1, 1, 0, 0, 0, 0}, {2001, 1, 1, 6, 0, 0, 0}, 0, 730485, 21600.0, "from year 1"},
        {{2024, 1, 2, 0, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, 0}, 3, -1, -1, "finish before start"},
        {{2024, 1, 1, 0, 0, 0, 1}, {2024, 1, 1, 0, 0, 0, 0}, 3, -1, -1, "one millisecond before"},
        {{2024, 1, 1, 0, 0, 0, 0}, {2023, 2, 29, 0, 0, 0, 0}, 2, -1, -1, "ITIMEF invalid"},
        {{2024, 1, 32, 0, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, 0}, 1, -1, -1, "ITIMES invalid"},
        {{2024, 1, 32, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, 2, -1, -1, "both invalid: ITIMEF first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        int days = -1, ifail = 1;
        double secs = -1;
        x05adf_(c.s.data(), c.f.data(), &days, &secs, &ifail);
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(days, c.days);
        EXPECT_DOUBLE_EQ(secs, c.secs);
    }
}

TEST(X05adf, Messages) {
    struct Case {
        Vec s, f;
        std::string line;
        int ifail;
    } const cases[] = {
        {{2024, 1, 32, 0, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, 0}, " ** On entry, ITIMES is illegal.", 1},
        {{2024, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0}, " ** On entry, ITIMEF is illegal.", 2},
        {{2024, 1, 2, 0, 0, 0, 0}, {2024, 1, 1, 0, 0, 0, 0}, " ** On entry, ITIMEF is before ITIMES.", 3},
    };
    for (const Case& c : cases) {
        int days = 0, ifail = -1;
        double secs = 0;
        const std::string out = qv::testing::capture_stdout([&] { x05adf_(c.s.data(), c.f.data(), &days, &secs, &ifail); });
        EXPECT_EQ(ifail, c.ifail);
        EXPECT_EQ(qv::testing::lines(out),
                  (std::vector<std::string>{c.line,
                                            " ** ABNORMAL EXIT from QEV Library routine X05ADF: IFAIL =     " +
                                                std::to_string(c.ifail),
                                            " ** QEV soft failure - control returned"}));
    }
}

TEST(X05aaf, NowIsAValidDate) {
    Vec t{};
    x05aaf_(t.data());
    EXPECT_NE(print(t), kIllegal);
    EXPECT_GE(t[0], 2020);
    Vec later{};
    x05aaf_(later.data());
    int days = -1, ifail = 1;
    double secs = -1;
    x05adf_(t.data(), later.data(), &days, &secs, &ifail);
    EXPECT_EQ(ifail, 0) << "the clock does not run backwards";
    EXPECT_LT(days * 86400.0 + secs, 5.0);
}

TEST(X05baf, ProcessorTimeGrows) {
    const double t0 = x05baf_();
    EXPECT_GE(t0, 0.0);
    volatile double sink = 0;
    for (int i = 0; i < 20000000; ++i) sink = sink + 1e-9 * i;
    EXPECT_GT(x05baf_(), t0);
}

TEST(X05abf, TraceShowsTheResultUnderTheTag) {
    const Vec t = {2024, 1, 1, 13, 5, 9, 123};
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { print(t); });
    }
    const auto ls = qv::testing::lines(out);
    const auto exit_block = std::find_if(ls.begin(), ls.end(), [](const std::string& l) {
        return l.find("Arguments on exit:") != std::string::npos;
    });
    ASSERT_NE(exit_block, ls.end());
    const auto result = std::find_if(exit_block, ls.end(), [](const std::string& l) {
        return l.find("X05ABFT ") != std::string::npos && l.find(':') != std::string::npos;
    });
    ASSERT_NE(result, ls.end());
    EXPECT_NE(result->find("\"Mon  1st Jan 2024 13:05:09.123\""), std::string::npos) << *result;
}

}  // namespace
