// The generic entry and trace layer, on small routines described here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/qv_test.hpp"
#include "qv/record.hpp"
#include "qv/routine.hpp"

using qv::testing::capture_stdout;
using qv::testing::lines;
using qv::testing::trace_line;


namespace {


// A routine whose engine fails with the error number it is given: its
// code, a real and its name in the record. Its description lacks one of the
// engine's failures, which the entry reports as unexpected.
constexpr qv::Failure<int> kCode{1, 99999, "** On entry, CODE = {I16}.\n** Constraint: CODE is not 99999."};
constexpr qv::Failure<int, double, qv::Token, qv::Letter> kValues{
    2, 99998, "** X = {E13.5}, {1PE13.5}, NAME = '{A}' ({A1})."};
constexpr qv::Failure<int, double, qv::Token> kWidths{3, 99997, "** Field widths: [{I5}] [{F10.4}] [{A4}]"};
constexpr qv::Failure<> kStray{2, 99999, "** Not in the description."};
using Described = qv::Failures<kCode, kValues, kWidths>;
using Engine = qv::Failures<kCode, kValues, kWidths, kStray>;

extern "C" void tst01fn_(const int* ierr_want, const int* code, const double* x, const char* name, char* eb,
                         int* ie, int name_len, int eb_len) {
    qv::Record<Engine> rec(eb, eb_len, ie);
    const qv::Token tok{name, name_len};
    switch (*ierr_want) {
    case -999: return rec.alloc_failed();
    case 1: return rec.fail<kCode>(*code);
    case 2: return *code == 99999 ? rec.fail<kStray>() : rec.fail<kValues>(*code, *x, tok, name[0]);
    case 3: return rec.fail<kWidths>(*code, *x, tok);
    default: return;
    }
}

using namespace qv::desc;
constexpr qv::Routine kTst01{
    .name = "TST01F",
    .args = args(in<int>("IERR"), in<int>("CODE"), in<double>("X"), in<char>("NAME"), errbuf(), ifail()),
    .messages = Described::messages,
};

extern "C" void tst01ft_(const int* i, const int* c, const double* x, const char* n, char* eb, int* ie, int nl, int el) {
    qv::trace<kTst01>(tst01fn_, i, c, x, n, eb, ie, nl, el);
}

int call(int ierr_want, int code, double x, const std::string& name, int ifail, std::string* out) {
    *out = capture_stdout([&] {
        qv::entry<kTst01>(tst01ft_, &ifail, &ierr_want, &code, &x, name.data(), static_cast<int>(name.size()));
    });
    return ifail;
}

}  // namespace

TEST(Entry, MessagesFromRecords) {
    std::string out;
    EXPECT_EQ(call(1, 99999, 0, "n", -1, &out), 1);
    EXPECT_EQ(out,
              " ** On entry, CODE =            99999.\n"
              " ** Constraint: CODE is not 99999.\n"
              " ** ABNORMAL EXIT from QEV Library routine TST01F: IFAIL =     1\n"
              " ** QEV soft failure - control returned\n");
    // The values come back in order: reals from the number fields (the code,
    // then x), texts from the text fields.
    EXPECT_EQ(call(2, 99998, -1.25, "file name", -13, &out), 2);
    EXPECT_EQ(lines(out).at(0), " ** X =   0.99998E+05,  -1.25000E+00, NAME = 'file_name       ' (f).");
    EXPECT_EQ(call(3, 99997, 0.5, "ab", -13, &out), 3);
    EXPECT_EQ(lines(out).at(0), " ** Field widths: [99997] [    0.5000] [ab  ]");
}

TEST(Entry, UnexpectedPairsAndAllocationFailure) {
    std::string out;
    EXPECT_EQ(call(2, 99999, 0, "n", -13, &out), 2);
    EXPECT_EQ(out, " ** Unexpected error (    2,99999)\n");
    EXPECT_EQ(call(-999, 0, 0, "n", -1, &out), -999);
    EXPECT_EQ(lines(out).at(0), " ** Internal memory allocation failed.");
    EXPECT_EQ(lines(out).at(1), " ** ABNORMAL EXIT from QEV Library routine TST01F: IFAIL =  -999");
}

TEST(Entry, SuccessIsSilentInEveryMode) {
    for (int ifail : {0, -1, 1, -13}) {
        std::string out;
        EXPECT_EQ(call(0, 0, 0, "n", ifail, &out), 0);
        EXPECT_EQ(out, "");
    }
}

TEST(Trace, BlocksFollowTheDescription) {
    qv::testing::TraceOn on;
    std::string out;
    call(1, 99999, 2.5, "nm", 1, &out);
    const auto l = lines(out);
    const std::string dashes = "    " + std::string(75, '-');
    ASSERT_GE(l.size(), 20u);
    EXPECT_EQ(l[0], " ");
    EXPECT_EQ(l[1], dashes);
    EXPECT_EQ(l[2], "    TST01FT");
    EXPECT_EQ(l[3], "    Arguments on entry:");
    EXPECT_EQ(l[4], dashes);
    EXPECT_EQ(l[5], trace_line("IERR", qv::testing::trace_int(1)));
    EXPECT_EQ(l[6], qv::testing::kTraceAddress);
    EXPECT_EQ(l[7], trace_line("CODE", qv::testing::trace_int(99999)));
    EXPECT_EQ(l[9], trace_line("X", " 2.500000000000000E+00"));
    EXPECT_EQ(l[11], trace_line("NAME", "\"nm\""));
    EXPECT_EQ(l[12], qv::testing::kTraceAddress);
    EXPECT_EQ(l[13], dashes);
    EXPECT_EQ(l[14], " ");
    EXPECT_EQ(l[18], "    Arguments on exit:");
    // ERRBUF shows the record's start; the error number is IFAIL.
    int k = 0;
    while (k < static_cast<int>(l.size()) && l[static_cast<std::size_t>(k)].rfind("    ERRBUF", 0) != 0) ++k;
    ASSERT_LT(k, static_cast<int>(l.size()));
    EXPECT_EQ(l[static_cast<std::size_t>(k)],
              trace_line("ERRBUF", "\"     1 99999     1                99999  ...\""));
    EXPECT_EQ(l[static_cast<std::size_t>(k + 2)], trace_line("IFAIL", qv::testing::trace_int(1)));
}

TEST(Trace, SuccessfulErrbufShowsOneStar) {
    qv::testing::TraceOn on;
    std::string out;
    call(0, 0, 0, "n", 1, &out);
    EXPECT_NE(out.find(trace_line("ERRBUF", "\"*\"") + "\n"), std::string::npos) << out;
}

namespace {
// A character-valued function: result buffer and length first.
extern "C" void tst02fn_(char* result, int result_len, const int* n) {
    std::memset(result, ' ', static_cast<std::size_t>(result_len));
    std::snprintf(result, static_cast<std::size_t>(result_len), "n=%d", *n);
    result[std::strlen(result)] = ' ';
}
constexpr qv::Routine kTst02{.name = "TST02F", .args = args(in<int>("N")), .value = qv::Kind::Char};
extern "C" void tst02ft_(char* result, int result_len, const int* n) {
    qv::trace_text<kTst02>(tst02fn_, result, result_len, n);
}
}  // namespace

TEST(Trace, CharacterFunctionValue) {
    qv::testing::TraceOn on;
    char result[8];
    const int n = 42;
    const auto l = lines(capture_stdout([&] { tst02ft_(result, 8, &n); }));
    EXPECT_EQ(std::string(result, 8), "n=42    ");
    ASSERT_GE(l.size(), 16u);
    EXPECT_EQ(l[14], trace_line("TST02FT", "\"n=42\""));
    EXPECT_EQ(l[15], trace_line("N", qv::testing::trace_int(42)));
}
