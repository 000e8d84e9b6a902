// The tuning-parameter table: initial rows, name matching, get and set, the
// computed Hessenberg QR parameters and the bad requests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "common/qv_test.hpp"
#include "qorvex.h"

namespace {

int get(int ispec, const std::string& name) {
    int v = -99;
    const int set = 0;
    f07zazn_(&ispec, name.data(), &v, &set, static_cast<int>(name.size()));
    return v;
}

void put(int ispec, const std::string& name, int v) {
    const int set = 1;
    f07zazn_(&ispec, name.data(), &v, &set, static_cast<int>(name.size()));
}

int query(int ispec, const std::string& name, int n2, int n3) {
    const int n1 = 0, n4 = 0;
    return f07zaxn_(&ispec, name.data(), "N", &n1, &n2, &n3, &n4, static_cast<int>(name.size()), 1);
}

// One entry of every row that differs from the common row, and the common
// row in full.
struct Row {
    const char* name;
    int values[11];
};
constexpr Row kRows[] = {
    {"F07AFN", {32, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},  // not a code: checked below as unknown
    {"F07ARFN", {32, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F08YVFN", {32, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"f07aden", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07ADGN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07AJFN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07FCFN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07FQFN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07MDFN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07MRFN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07NRFN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07TJFN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F07TWFN", {64, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F08FEFN", {8, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F08FSFN", {8, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F08KSFN", {16, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F08JJFN", {0, 3, 128, 2, 2, 128, 1, 50, 25, 0, 0}},
    {"F08MEVN", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"f08mevn", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(F07zazn, InitialRows) {
    qv::testing::reporter_silent();
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        const bool known = std::string(r.name) != "F07AFN";
        for (int p = 1; p <= 11; ++p) EXPECT_EQ(get(p, r.name), known ? r.values[p - 1] : -2) << "ISPEC " << p;
    }
}

TEST(F07zazn, SetIsSharedByTheFamily) {
    put(1, "f08aehn", 48);
    EXPECT_EQ(get(1, "F08AEFN"), 48);
    EXPECT_EQ(query(1, "F08AEQN", 1, 1), 48);
    put(1, "F08AEFN", 32);
    EXPECT_EQ(get(1, "f08aefn"), 32);
}

TEST(F07zazn, UnknownNamesAndBadIspec) {
    qv::testing::reporter_silent();
    EXPECT_EQ(get(1, "F08MEFN"), -2);   // F08ME needs a sixth character V
    EXPECT_EQ(get(1, "F08ME"), -2);
    EXPECT_EQ(get(1, "F07A"), -2);
    EXPECT_EQ(get(1, "F07ZZFN"), -2);
    EXPECT_EQ(get(0, "F07ADFN"), -1);
    EXPECT_EQ(get(12, "F07ADFN"), -1);
    EXPECT_EQ(get(12, "NOSUCH"), -1);   // ISPEC is judged first
    EXPECT_EQ(query(0, "F07ADFN", 1, 1), -1);
    EXPECT_EQ(query(17, "F07ADFN", 1, 1), -1);
    // A bad set other than SET = 1 returns and changes nothing.
    int v = 7;
    const int ispec = 1, set = 2;
    f07zazn_(&ispec, "NOSUCH", &v, &set, 6);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(get(1, "F07ADFN"), 64);
}

TEST(F07zaznDeathTest, BadRequestsStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            get(1, "F07ZZFN");
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07ZAZN/ILAENV parameter number  2 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            put(0, "F07ADFN", 5);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07ZAZN/ILAENV parameter number  1 had an illegal value");
    // Under the test settings the reporter returns, and a bad set still ends
    // the process, writing nothing more.
    EXPECT_EXIT(
        {
            qv::testing::reporter_silent();
            dup2(2, 1);
            put(1, "NOSUCH", 5);
            std::fputs("returned", stdout);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "^[^*]*$");
}

struct Shift {
    int nh, ns, window, products;
};
constexpr Shift kShifts[] = {
    {29, 2, 2, 0},       {30, 4, 4, 0},       {60, 10, 10, 0},     {149, 10, 10, 0},    {150, 20, 20, 2},
    {181, 24, 24, 2},    {182, 22, 22, 2},    {500, 54, 54, 2},    {501, 54, 81, 2},    {589, 64, 96, 2},
    {2999, 64, 96, 2},   {3000, 128, 192, 2}, {5999, 128, 192, 2}, {6000, 256, 384, 2}, {100000, 256, 384, 2},
};

TEST(F07zaxn, HessenbergParameters) {
    for (const Shift& s : kShifts) {
        SCOPED_TRACE(s.nh);
        // The active block runs from row N2 to row N3; only its order counts.
        for (int lo : {1, 40}) {
            EXPECT_EQ(query(15, "F08PERN", lo, lo + s.nh - 1), s.ns);
            EXPECT_EQ(query(13, "anything", lo, lo + s.nh - 1), s.window);
            EXPECT_EQ(query(16, "F08PERN", lo, lo + s.nh - 1), s.products);
        }
    }
    EXPECT_EQ(query(12, "NOSUCH", 5, 3), 75);
    EXPECT_EQ(query(14, "", 1, 100000), 14);
    EXPECT_EQ(query(7, "F08PERN", 1, 100), 1);
    EXPECT_EQ(query(7, "F08MEVN", 1, 100), 0);
    EXPECT_EQ(query(10, "F08MEVN", 1, 100), 0);
}

}  // namespace
