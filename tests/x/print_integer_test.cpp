// Integer printers: the integer data default format, the print format
// without a colon, golden text and the bad-argument messages.
#include <climits>
#include <cstring>

#include "qorvex/print.h"
#include "x/print_support.hpp"

using qv::testing::BadCase;
using qv::testing::Capture;
using qv::testing::capture_stdout;
using qv::testing::check_bad;
using qv::testing::Engines;
using qv::testing::expect_golden;
using qv::testing::Lay;

namespace {

// The one line of a 1 by k row printed without labels.
std::string row_line(const std::vector<int>& v, const std::string& form) {
    Capture cap;
    Engines e;
    Lay l;
    l.form = form;
    l.labrow = l.labcol = "N";
    l.ncols = 132;
    EXPECT_EQ(e.ebfn("G", "N", 1, static_cast<int>(v.size()), v.data(), 1, l), 0) << e.rec;
    return cap.lines().empty() ? "" : cap.lines()[0].text;
}

TEST(PrintInteger, DataDefaultWidth) {
    std::vector<int> upto99(100);
    for (int k = 0; k < 100; ++k) upto99[k] = k;
    struct Case {
        std::vector<int> v;
        const char* format;
    };
    const Case cases[] = {
        {upto99, "I3"}, {{-5, 3}, "I3"}, {{1, 9, 4}, "I2"}, {{0}, "I2"}, {{INT_MIN, 7}, "I12"}, {{INT_MAX}, "I11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(row_line(c.v, " "), row_line(c.v, c.format));
    }
}

TEST(PrintInteger, TextBeforeTheValueAlsoFollowsTheLastValue) {
    // No colon in the print format: " x=" comes again after the last value,
    // and the element width is 6.
    EXPECT_EQ(row_line({1, 22}, "' x=',I3"), "   x=  1 x= 22 x=");
    Capture cap;
    Engines e;
    Lay l;
    l.form = "' x=',I3";
    const int a[] = {5};
    ASSERT_EQ(e.ebfn("G", "N", 1, 1, a, 1, l), 0);
    EXPECT_EQ(cap.lines()[0].text, "        1");  // the column number over a 6-column field
}

TEST(PrintInteger, Golden) {
    const int a33[] = {-12, 0, 7, 3, 1, -1, 5, 2, 4};
    const int up[] = {100000, 0, 1, 200000, 2, 3, 4, 5, 6, 7};  // 2 by 5, LDA 2
    const std::string text = capture_stdout([&] {
        int three = 3, two = 2, five = 5, ifail = 0, ncols = 80, indent = 0;
        x04eaf_("G", "N", &three, &three, a33, &three, "Between -12 and 7", &ifail, 1, 1, 17);
        x04eaf_("U", "U", &two, &five, up, &two, "Upper, unit diagonal", &ifail, 1, 1, 20);
        x04eaf_("l", "b", &three, &three, a33, &three, "Lower, blank diagonal", &ifail, 1, 1, 21);
        EXPECT_EQ(ifail, 0);
        const int k[] = {3, 40};
        int one = 1;
        x04ebf_("G", "N", &one, &two, k, &one, "MATLAB", "K", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1, 6,
                1, 1, 1, 1, 1);
        ncols = 14;
        x04ebf_("G", "N", &three, &three, a33, &three, "I4", "Blocks", "C", "abc", "N", " ", &ncols, &indent,
                &ifail, 1, 1, 2, 6, 1, 1, 1, 1);
        EXPECT_EQ(ifail, 0);
    });
    expect_golden("print_x04eaf_x04ebf.txt", text);
}

TEST(PrintInteger, BadArguments) {
    static const int a[4] = {};
    auto ebf = [](const char* matrix, const char* diag, int m, int lda, const char* form, const char* labrow) {
        return [=](int* ifail) {
            int n = 2, ncols = 80, indent = 0;
            x04ebf_(matrix, diag, &m, &n, a, &lda, form, " ", labrow, " ", "I", " ", &ncols, &indent, ifail, 1, 1,
                    static_cast<int>(std::strlen(form)), 1, 1, 1, 1, 1);
        };
    };
    auto eaf = [](const char* matrix, const char* diag, int m, int lda) {
        return [=](int* ifail) {
            int n = 2;
            x04eaf_(matrix, diag, &m, &n, a, &lda, " ", ifail, 1, 1, 1);
        };
    };
    const std::string long_form = std::string(81, '1');
    static std::string keep;
    keep = long_form;
    const BadCase cases[] = {
        {"MATRIX before LDA", ebf("x", "N", 3, 2, " ", "I"), 1,
         " ** On entry, MATRIX is not valid: MATRIX = 'x'.\n"},
        {"labels before DIAG", ebf("U", "Q", 2, 2, " ", "Z"), 6,
         " ** On entry, either LABROW or LABCOL is not valid:\n ** LABROW = 'Z', LABCOL = 'I'.\n"},
        {"real descriptor", ebf("G", "N", 2, 2, "F8.2", "I"), 5,
         " ** The string 'F8.2            ' has not been recognized as a valid format.\n"},
        {"star is no descriptor", ebf("G", "N", 2, 2, "*", "I"), 5,
         " ** The string '*               ' has not been recognized as a valid format.\n"},
        {"81 characters", ebf("G", "N", 2, 2, keep.c_str(), "I"), 4,
         " ** The string '...1111111111111' has not been recognized as a valid format.\n"},
        {"easy: LDA before DIAG", eaf("L", "Q", 3, 2), 3,
         " ** On entry, M =                3 and LDA =                2.\n ** Constraint: M <= LDA.\n"},
        {"easy: DIAG", eaf("L", "Q", 2, 2), 2,
         " ** On entry, MATRIX = 'L', but DIAG is not valid:\n ** DIAG = 'Q'.\n"},
    };
    check_bad(cases, std::size(cases));
}

}  // namespace
