// The layout shared by the matrix printers, exercised through the real
// full-storage engine with a capturing line writer.
#include <cmath>
#include <limits>

#include "qorvex/print.h"
#include "x/print_support.hpp"

using qv::testing::Capture;
using qv::testing::Engines;
using qv::testing::Lay;

namespace {

const double kA23[] = {1, 4, 2, 5, 3, 6};  // rows (1, 2, 3) and (4, 5, 6)

TEST(PrintLayout, WorkedExampleNormalForm) {
    Capture cap;
    Engines e;
    Lay l;
    l.title = "Example";
    ASSERT_EQ(e.cbfn("G", "N", 2, 3, kA23, 2, l), 0);
    const std::vector<std::string> want = {
        " Example",
        "             1          2          3",
        " 1      1.0000     2.0000     3.0000",
        " 2      4.0000     5.0000     6.0000",
    };
    ASSERT_EQ(cap.lines().size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(cap.lines()[i].text, want[i]) << i;
    // Title lines go with length 132, element and label lines with NCOLS.
    EXPECT_EQ(cap.lines()[0].len, 132);
    for (std::size_t i = 1; i < want.size(); ++i) EXPECT_EQ(cap.lines()[i].len, 80);
}

TEST(PrintLayout, WorkedExampleMatlabForm) {
    Capture cap;
    Engines e;
    const double a[] = {1, 3, 2, 4};
    Lay l;
    l.form = "MATLABF6.2";
    l.title = "A";
    l.labrow = "?";  // label kinds are neither used nor checked
    ASSERT_EQ(e.cbfn("G", "N", 2, 2, a, 2, l), 0);
    EXPECT_EQ(cap.text(), " A = [\n    1.00  2.00;\n    3.00  4.00;\n     ];\n");
    EXPECT_EQ(cap.lines().back().len, 7);
}

// Prints a 1 by k row without labels or title and returns its one line.
std::string row_line(const std::vector<double>& v, const std::string& form, Engines& e) {
    Capture cap;
    Lay l;
    l.form = form;
    l.labrow = l.labcol = "N";
    l.ncols = 132;
    EXPECT_EQ(e.cbfn("G", "N", 1, static_cast<int>(v.size()), v.data(), 1, l), 0) << e.rec;
    return cap.lines().empty() ? "" : cap.lines()[0].text;
}

TEST(PrintLayout, DataDefaultFormat) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> v;
        const char* format;
        const char* note;
    };
    const Case cases[] = {
        {{0, 0}, "F8.4", "all zero"},
        {{1, -0.5}, "F8.4", "largest magnitude exactly 1"},
        {{1.5}, "F11.4", "above 1"},
        {{9999.9999}, "F11.4", "just below the exponent threshold"},
        {{10000}, "1PE13.4", "large"},
        {{0.0009, 1}, "1PE13.4", "small nonzero"},
        {{0.001, 2}, "F11.4", "smallest fixed-point magnitude"},
        {{nan, 2}, "F11.4", "NaN changes nothing"},
        {{nan}, "F8.4", "NaN alone"},
        {{-std::numeric_limits<double>::infinity()}, "1PE13.4", "infinity"},
    };
    Engines e;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(row_line(c.v, " ", e), row_line(c.v, c.format, e));
    }
}

TEST(PrintLayout, MachineDefaultIsTwentyFourColumnsWithFifteenDecimals) {
    Engines e;
    EXPECT_EQ(row_line({1.0 / 3}, "*", e), "     3.333333333333333E-01");
    EXPECT_EQ(row_line({1.0 / 3}, "  *  ", e), row_line({1.0 / 3}, "1PE24.15", e));
}

TEST(PrintLayout, EffectiveNcolsAndIndent) {
    // A 78-column field fits once in 80 columns without indentation.
    struct Case {
        int ncols, indent, ierr, eff_ncols, eff_indent;
    };
    const Case cases[] = {
        {0, 0, 0, 80, 0},   {-1, 0, 0, 80, 0}, {133, 0, 0, 80, 0}, {80, -1, 0, 80, 0},
        {80, 80, 0, 80, 0}, {80, 1, 7, 80, 1}, {0, 79, 7, 80, 79}, {132, 52, 0, 132, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "NCOLS " << c.ncols << " INDENT " << c.indent);
        Capture cap;
        Engines e;
        Lay l;
        l.form = "F78.1";
        l.labrow = "N";
        l.labcol = "N";
        l.ncols = c.ncols;
        l.indent = c.indent;
        const double a[] = {1};
        ASSERT_EQ(e.cbfn("G", "N", 1, 1, a, 1, l), c.ierr);
        if (c.ierr == 0) {
            ASSERT_EQ(cap.lines().size(), 1u);
            EXPECT_EQ(cap.lines()[0].len, c.eff_ncols);
            EXPECT_EQ(cap.lines()[0].text.size(), static_cast<std::size_t>(c.eff_indent + 80));
        } else {
            // The message shows the effective values, not the arguments.
            EXPECT_EQ(e.rec, "     7 99993     2 " + std::string(18, ' ') + std::to_string(c.eff_ncols) + " " +
                                 std::string(20 - std::to_string(c.eff_indent).size(), ' ') +
                                 std::to_string(c.eff_indent));
            EXPECT_TRUE(cap.lines().empty());
        }
    }
}

TEST(PrintLayout, LongTitleContinuesFromIndentPlusTwo) {
    Capture cap;
    Engines e;
    Lay l;
    l.title = "abcdefghijklmnopqrstuvwxyz0123456789";
    l.ncols = 20;
    l.indent = 3;
    l.labrow = l.labcol = "N";
    l.form = "F5.1";
    const double a[] = {1};
    ASSERT_EQ(e.cbfn("G", "N", 1, 1, a, 1, l), 0);
    // F = 17, chunks of 16 characters from column 5.
    EXPECT_EQ(cap.text(), "    abcdefghijklmnop\n    qrstuvwxyz012345\n    6789\n       1.0\n");
}

TEST(PrintLayout, TitleIsCutAtEightySevenCharacters) {
    Capture cap;
    Engines e;
    Lay l;
    l.title = std::string(86, 'x') + "yz";
    l.ncols = 132;
    const double a[] = {1};
    ASSERT_EQ(e.cbfn("G", "N", 0, 0, a, 1, l), 0);
    EXPECT_EQ(cap.text(), " " + std::string(86, 'x') + "y\n");
}

TEST(PrintLayout, CharacterLabels) {
    Capture cap;
    Engines e;
    Lay l;
    l.labrow = "c";
    l.labcol = "C";
    l.rlabs = {"  Row one ", "", "x"};
    l.clabs = {"Alpha", " Be", "GammaDeltaEpsilon"};
    l.form = "F8.2";
    const double a[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(e.cbfn("G", "N", 3, 3, a, 3, l), 0);
    // Row labels 8 wide ("Row one"), right-justified; a label longer than
    // the element width shows only its first eight characters, so it meets
    // its neighbour's label.
    EXPECT_EQ(cap.text(),
              "            Alpha      BeGammaDel\n"
              " Row one     1.00    4.00    7.00\n"
              "             2.00    5.00    8.00\n"
              "       x     3.00    6.00    9.00\n");
}

TEST(PrintLayout, BlankCharacterLabelsTakeTwoColumns) {
    Capture cap;
    Engines e;
    Lay l;
    l.labrow = "C";
    l.labcol = "N";
    l.rlabs = {"  ", "  "};
    l.form = "F4.1";
    const double a[] = {1, 2};
    ASSERT_EQ(e.cbfn("G", "N", 2, 1, a, 2, l), 0);
    EXPECT_EQ(cap.text(), "    1.0\n    2.0\n");
}

TEST(PrintLayout, BlocksAreSeparatedByOneBlankRecord) {
    Capture cap;
    Engines e;
    Lay l;
    l.ncols = 30;
    l.form = "F6.1";
    std::vector<double> a(2 * 9);
    for (int k = 0; k < 18; ++k) a[k] = k;
    // (30 - 1 - 2) div 6 = 4 columns per block: blocks of 4, 4 and 1.
    ASSERT_EQ(e.cbfn("G", "N", 2, 9, a.data(), 2, l), 0);
    qv::testing::expect_golden("print_layout_blocks.txt", cap.text());
    int separators = 0;
    for (const auto& line : cap.lines())
        if (line.text == " ") {
            EXPECT_EQ(line.len, 1);
            ++separators;
        }
    EXPECT_EQ(separators, 2);
    EXPECT_NE(cap.lines().back().text, " ");
}

TEST(PrintLayout, EmptyMatrixPrintsTitleAndMatlabClosingLine) {
    const double a[] = {0};
    {
        Capture cap;
        Engines e;
        Lay l;
        l.title = "Empty";
        ASSERT_EQ(e.cbfn("G", "N", 0, 3, a, 1, l), 0);
        EXPECT_EQ(cap.text(), " Empty\n");
    }
    {
        Capture cap;
        Engines e;
        Lay l;
        l.title = "E";
        l.form = "MATLAB";
        ASSERT_EQ(e.cbfn("G", "N", 0, 3, a, 1, l), 0);
        EXPECT_EQ(cap.text(), " E = [\n     ];\n");
    }
    {
        // No columns: no rows either, so MATLAB reads an empty matrix.
        Capture cap;
        Engines e;
        Lay l;
        l.title = "E";
        l.form = "MATLAB";
        ASSERT_EQ(e.cbfn("G", "N", 2, 0, a, 2, l), 0);
        EXPECT_EQ(cap.text(), " E = [\n     ];\n");
    }
}

TEST(PrintLayout, MatlabBlankTitleAndIndent) {
    Capture cap;
    Engines e;
    Lay l;
    l.form = "MATLAB F4.1";
    l.indent = 4;
    const double a[] = {1, 2};
    ASSERT_EQ(e.cbfn("G", "N", 1, 2, a, 1, l), 0);
    EXPECT_EQ(cap.text(), "     [\n       1.0 2.0;\n     ];\n");
}

TEST(PrintLayout, MatlabTitleKeepsItsDeclaredLength) {
    Capture cap;
    Engines e;
    Lay l;
    l.form = "MATLAB F4.1";
    l.title = "B  ";
    const double a[] = {1};
    ASSERT_EQ(e.cbfn("G", "N", 1, 1, a, 1, l), 0);
    EXPECT_EQ(cap.text(), " B   = [\n   1.0;\n       ];\n");
}

TEST(PrintLayout, MatlabContinuationAcrossBlocks) {
    Capture cap;
    Engines e;
    Lay l;
    l.form = "MATLABF6.1";
    l.title = "W";
    l.ncols = 30;
    std::vector<double> a = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // (30 - 4 - 1) div 6 = 4 columns per block.
    ASSERT_EQ(e.cbfn("G", "N", 1, 10, a.data(), 1, l), 0);
    EXPECT_EQ(cap.text(),
              " W = [\n"
              "     1.0   2.0   3.0   4.0 ...\n"
              "     5.0   6.0   7.0   8.0 ...\n"
              "     9.0  10.0;\n"
              "     ];\n");
}

TEST(PrintLayout, MatlabContinuationMarkIsNeverCut) {
    // (24 - 4 - 1) div 19 = 1 column per block whose element ends in column
    // 21 = NCOLS - 3: the mark needs columns 22 to 25, so that line is passed
    // with length 25 instead of losing its last full stop.
    Capture cap;
    Engines e;
    Lay l;
    l.form = "MATLABF19.2";
    l.title = "T";
    l.ncols = 24;
    const double a[] = {1, 2};
    ASSERT_EQ(e.cbfn("G", "N", 1, 2, a, 1, l), 0);
    ASSERT_EQ(cap.lines().size(), 4u);
    EXPECT_EQ(cap.lines()[1].text, std::string(17, ' ') + "1.00 ...");
    EXPECT_EQ(cap.lines()[1].len, 25);
    EXPECT_EQ(cap.lines()[2].text, std::string(17, ' ') + "2.00;");
    EXPECT_EQ(cap.lines()[2].len, 24);
}

TEST(PrintLayout, FormatLengthLimit) {
    const double a[] = {1};
    Engines e;
    Lay l;
    l.form = "F8.2" + std::string(76, ' ') + ",";  // 81 characters: too long
    EXPECT_EQ(e.cbfn("G", "N", 1, 1, a, 1, l), 4);
    EXPECT_EQ(e.rec, "     4 99995     1 ..._____________");
    l.form = "   F8.2" + std::string(75, ' ') + "X";  // 80 after left adjustment: run-time check
    EXPECT_EQ(e.cbfn("G", "N", 1, 1, a, 1, l), 0);
}

TEST(PrintLayout, FormatsTheRunTimeRefuses) {
    // Each is refused as not recognised (error 5), never a crash or a hang.
    const char* bad[] = {
        "I5",                       // cannot take a real
        "matlab",                   // lower case is no MATLAB prefix
        "F8.2,TL8",                 // tabs back over its own text: no width
        "'abc",                     // text that never closes
        "\"abc",                    //
        "(F8.2",                    // group that never closes
        "F8.2)",                    // closes a group it did not open
        "9Habc",                    // Hollerith text running past the end
        "1 5Habc",                  //
        "((((((F8.2))))))",         // nesting
        "F8.2,999(999(999('')))",   // repeats of nothing
        "F6.2000000000",            // digit counts
        "1000000000P,F8.2",         // scale factors
        "F8.2,999999(TL1)",         //
        "266(DC,133(TL133))",       //
        "30P,F0.1",                 // scale factors the run time cannot take
        "F8.2 1H),F8.2,F8.2,F8.2",  // a Hollerith count glued to a descriptor
        "Q",                        // no descriptor at all
        "A8",                       // character and logical editing of a number
        "L2",                       //
        "F8.2,T L1,a2",             //
    };
    const double a[] = {1, 2};
    for (const char* f : bad) {
        SCOPED_TRACE(f);
        Capture cap;
        Engines e;
        Lay l;
        l.form = f;
        EXPECT_EQ(e.cbfn("G", "N", 1, 2, a, 1, l), 5);
        EXPECT_TRUE(cap.lines().empty());
    }
}

TEST(PrintLayout, FormatsThatPass) {
    // Extreme values under accepted formats print (or show asterisks).
    const double a[] = {1.7976931348623157e308, -4.9e-324, std::nan(""), -INFINITY, 0.5, -2};
    const char* good[] = {"1PE12.4", "2X,F6.2",   "SP,F7.2",     "ES12.3E3", "G12.4",   "EN12.3", "BN,F6.2",
                          "(F6.2)",  "2HAB,F6.2", "F6.2,TL1,1X", "20P,F0.1", "3(F6.2)", "F0.3",   "Z17"};
    for (const char* f : good) {
        SCOPED_TRACE(f);
        Capture cap;
        Engines e;
        Lay l;
        l.form = f;
        l.ncols = 132;
        EXPECT_EQ(e.cbfn("G", "N", 2, 3, a, 2, l), 0) << e.rec;
        EXPECT_FALSE(cap.lines().empty());
    }
}

TEST(PrintLayout, LiteralTextAroundTheValue) {
    Capture cap;
    Engines e;
    Lay l;
    l.form = "'[',F5.1,']'";
    l.labrow = l.labcol = "N";
    const double a[] = {1, 2};
    ASSERT_EQ(e.cbfn("G", "N", 1, 2, a, 1, l), 0);
    EXPECT_EQ(cap.text(), "  [  1.0][  2.0]\n");
}

TEST(PrintLayout, NonblankExtent) {
    struct Case {
        const char* s;
        int len, first, last;
    };
    const Case cases[] = {{"  ab c ", 7, 3, 6}, {"    ", 4, 0, 0}, {"", 0, 0, 0}, {"x", 1, 1, 1}};
    for (const Case& c : cases) {
        int first = -1, last = -1;
        x04cbzn_(c.s, &first, &last, c.len);
        EXPECT_EQ(first, c.first) << c.s;
        EXPECT_EQ(last, c.last) << c.s;
    }
}

}  // namespace
