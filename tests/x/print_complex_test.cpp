// Complex printers in full, packed and band storage: every element form
// against golden files, the element magnitude of the data default format,
// the element widths of the forms, and the bad-argument messages.
#include <cstring>
#include <limits>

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

using C = qv_complex;

// 2 by 3, rows ((1,-2), (0.5,0), (-1,1)) and ((3,4), (0,-0.25), (2,0)).
const C kA23[] = {{1, -2}, {3, 4}, {0.5, 0}, {0, -0.25}, {-1, 1}, {2, 0}};

std::string dbf(const std::string& matrix, const std::string& diag, int m, int n, const C* a, int lda,
                const std::string& usefrm, const Lay& l) {
    const std::string text = capture_stdout([&] {
        int ifail = 0;
        qv::testing::Labels r(l.rlabs), c(l.clabs);
        x04dbf_(matrix.data(), diag.data(), &m, &n, a, &lda, usefrm.data(), l.form.data(), l.title.data(),
                l.labrow.data(), r.buf.data(), l.labcol.data(), c.buf.data(), &l.ncols, &l.indent, &ifail, 1, 1,
                static_cast<int>(usefrm.size()), static_cast<int>(l.form.size()), static_cast<int>(l.title.size()),
                1, r.len, 1, c.len);
        EXPECT_EQ(ifail, 0) << l.title;
    });
    return text;
}

TEST(PrintComplex, X04dafGolden) {
    const C small[] = {{1, 0}, {0.5, -0.5}, {-0.25, 1}, {0, 0}};
    const C up[] = {{9, 9}, {0, 0}, {0, 0}, {1, 2}, {9, 9}, {0, 0}, {3, -4}, {5, 6}, {9, 9}};
    const std::string text = capture_stdout([&] {
        int two = 2, three = 3, ifail = 0;
        x04daf_("G", "N", &two, &two, small, &two, "Magnitudes at most 1", &ifail, 1, 1, 20);
        x04daf_("U", "U", &three, &three, up, &three, "Upper, unit diagonal", &ifail, 1, 1, 20);
        EXPECT_EQ(ifail, 0);
    });
    expect_golden("print_x04daf.txt", text);
}

TEST(PrintComplex, X04dbfEveryElementForm) {
    std::string text;
    Lay l;
    l.form = "F7.2";
    for (const char* form : {"A", "b", "Bracketed", "d", "D"}) {
        l.title = std::string("USEFRM ") + form;
        text += dbf("G", "N", 2, 3, kA23, 2, form, l);
    }
    l.form = "MATLABF7.2";
    l.title = "Z";
    text += dbf("G", "N", 2, 3, kA23, 2, "X", l);  // USEFRM is ignored in the MATLAB form
    l.form = "F6.1,F5.1";
    l.title = "Direct form, two descriptors per element";
    text += dbf("G", "N", 2, 3, kA23, 2, "D", l);
    expect_golden("print_x04dbf_forms.txt", text);
}

TEST(PrintComplex, X04dbfTrapezoidsAndBlocks) {
    C a[4 * 5];
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 4; ++i) a[i + 4 * j] = C(10 * (i + 1) + j + 1, -(i + 1));
    std::string text;
    Lay l;
    l.form = "F5.0";
    l.ncols = 20;
    l.title = "Upper 4 by 5, above form, blocks of 3";
    text += dbf("U", "N", 4, 5, a, 4, "A", l);
    l.title = "Upper 2 by 5 with LDA 4, unit diagonal";
    l.form = " ";
    l.ncols = 80;
    text += dbf("u", "u", 2, 5, a, 4, "A", l);
    l.title = "Lower 5 by 2, blank diagonal, bracketed";
    C b[5 * 2];
    for (int k = 0; k < 10; ++k) b[k] = C(k + 1, k + 1);
    l.form = "F4.1";
    text += dbf("L", "B", 5, 2, b, 5, "B", l);
    l.title = "M";
    l.form = "MATLABF4.1";
    text += dbf("L", "U", 2, 3, b, 5, "", l);
    expect_golden("print_x04dbf_shapes.txt", text);
}

TEST(PrintComplex, PackedGolden) {
    const C p[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    const std::string text = capture_stdout([&] {
        int n3 = 3, n2 = 2, ifail = 0, ncols = 80, indent = 0;
        x04dcf_("L", "B", &n3, p, "Lower, blank diagonal", &ifail, 1, 1, 21);
        x04ddf_("L", "N", &n3, p, "B", "F4.1", "Bracketed lower", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1,
                1, 4, 15, 1, 1, 1, 1);
        ncols = 16;
        x04ddf_("U", "N", &n3, p, "A", "F4.1", "Upper, blocks", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1,
                1, 4, 13, 1, 1, 1, 1);
        ncols = 80;
        x04ddf_("U", "U", &n2, p, " ", "MATLAB F4.1", "Q", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1, 1, 11,
                1, 1, 1, 1, 1);
        EXPECT_EQ(ifail, 0);
    });
    expect_golden("print_x04dcf_x04ddf.txt", text);
}

TEST(PrintComplex, BandGolden) {
    // 4 by 3 with KL 1, KU 0 in LDA 2: element (i, j) in row 1 + i - j.
    const C b[] = {{11, 1}, {21, 2}, {22, 2}, {32, 3}, {33, 3}, {43, 4}};
    const std::string text = capture_stdout([&] {
        int m = 4, n = 3, kl = 1, ku = 0, lda = 2, ifail = 0, ncols = 80, indent = 0;
        x04def_(&m, &n, &kl, &ku, b, &lda, "Lower bidiagonal", &ifail, 16);
        int m5 = 5;
        x04dff_(&m5, &n, &kl, &ku, b, &lda, "D", "F4.0", "Rows below the band", "I", " ", "N", " ", &ncols, &indent,
                &ifail, 1, 4, 19, 1, 1, 1, 1);
        ncols = 40;
        x04dff_(&m5, &n, &kl, &ku, b, &lda, "?", "MATLABF4.0", "B", "I", " ", "I", " ", &ncols, &indent, &ifail, 1,
                10, 1, 1, 1, 1, 1);
        EXPECT_EQ(ifail, 0);
    });
    expect_golden("print_x04def_x04dff.txt", text);
}

// The line of a 1 by k matrix in the direct form without labels.
std::string direct_line(const std::vector<C>& v, const std::string& form) {
    Capture cap;
    Engines e;
    Lay l;
    l.form = form;
    l.labrow = l.labcol = "N";
    l.ncols = 132;
    EXPECT_EQ(e.dbfn("G", "N", 1, static_cast<int>(v.size()), v.data(), 1, "D", l), 0) << e.rec;
    return cap.lines().empty() ? "" : cap.lines()[0].text;
}

TEST(PrintComplex, ElementMagnitudeIsTheLargerPart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<C> v;
        const char* format;
        const char* note;
    };
    const Case cases[] = {
        {{{0, 0}}, "F8.4", "all zero"},
        {{{0, 50000}}, "1PE13.4", "a large imaginary part"},
        {{{0.0001, 1}}, "F8.4", "magnitude 1, not the small real part"},
        {{{1, 0.0001}}, "F8.4", "magnitude 1, not the small imaginary part"},
        {{{0.0001, 0}, {2, 3}}, "1PE13.4", "one small element"},
        {{{nan, 2}}, "F11.4", "a NaN part yields to the other"},
        {{{nan, nan}, {0.5, 0}}, "F8.4", "both parts NaN change nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(direct_line(c.v, " "), direct_line(c.v, c.format));
    }
}

TEST(PrintComplex, ElementWidthOfEachForm) {
    // With F8.4 one element takes 8 columns in the above form, 16 in the
    // direct form and 20 in the bracketed and MATLAB forms: 1 + 2 + k w <= 80.
    struct Case {
        const char* usefrm;
        const char* form;
        int per_block;
    };
    const Case cases[] = {{"A", "F8.4", 9}, {"D", "F8.4", 4}, {"B", "F8.4", 3}, {"X", "MATLABF8.4", 3}};
    std::vector<C> a(10, C(1, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usefrm);
        Capture cap;
        Engines e;
        Lay l;
        l.form = c.form;
        l.labrow = "N";
        ASSERT_EQ(e.dbfn("G", "N", 1, 10, a.data(), 1, c.usefrm, l), 0);
        // The first element line holds one block's worth of elements.
        const std::string& first = cap.lines()[std::strcmp(c.form, "F8.4") == 0 ? 1 : 1].text;
        int count = 0;
        for (std::size_t p = first.find("1.0000"); p != std::string::npos; p = first.find("1.0000", p + 1)) ++count;
        const int per_element = std::strcmp(c.usefrm, "A") == 0 ? 1 : 2;
        EXPECT_EQ(count, c.per_block * per_element);
    }
}

TEST(PrintComplex, AboveFormRowOfAnUpperTriangleRightOfTheBlock) {
    // Row 3's first element lies in the second block: in the first block it
    // is its label line and an empty imaginary-part line.
    Capture cap;
    Engines e;
    Lay l;
    l.form = "F4.0";
    l.ncols = 14;  // (14 - 1 - 2) div 4 = 2 columns per block
    C a[9];
    for (int k = 0; k < 9; ++k) a[k] = C(k + 1, -(k + 1));
    ASSERT_EQ(e.dbfn("U", "N", 3, 3, a, 3, "A", l), 0);
    const std::vector<std::string> block1 = {"      1   2", " 1   1.  4.", "    -1. -4.", " ", " 2       5.",
                                             "        -5.", " ",           " 3",          " ", " "};
    for (std::size_t k = 0; k < block1.size(); ++k) EXPECT_EQ(cap.lines()[k].text, block1[k]) << k;
}

TEST(PrintComplex, BadArguments) {
    static const C a[16] = {};
    auto dbf_call = [](const char* matrix, const char* diag, int m, int lda, const char* usefrm, const char* form,
                       const char* labrow, int ncols) {
        return [=](int* ifail) {
            int n = 2, indent = 0, nc = ncols;
            x04dbf_(matrix, diag, &m, &n, a, &lda, usefrm, form, " ", labrow, " ", "I", " ", &nc, &indent, ifail, 1,
                    1, 1, static_cast<int>(std::strlen(form)), 1, 1, 1, 1, 1);
        };
    };
    auto daf_call = [](const char* matrix, const char* diag, int m, int lda) {
        return [=](int* ifail) {
            int n = 2;
            x04daf_(matrix, diag, &m, &n, a, &lda, " ", ifail, 1, 1, 1);
        };
    };
    auto ddf_call = [](const char* uplo, const char* diag, const char* usefrm, const char* labrow) {
        return [=](int* ifail) {
            int n = 2, ncols = 80, indent = 0;
            x04ddf_(uplo, diag, &n, a, usefrm, " ", " ", labrow, " ", "I", " ", &ncols, &indent, ifail, 1, 1, 1, 1,
                    1, 1, 1, 1, 1);
        };
    };
    auto dff_call = [](int kl, int ku, int lda, const char* usefrm, const char* labrow) {
        return [=](int* ifail) {
            int m = 2, n = 2, ncols = 80, indent = 0;
            x04dff_(&m, &n, &kl, &ku, a, &lda, usefrm, " ", " ", labrow, " ", "I", " ", &ncols, &indent, ifail, 1,
                    1, 1, 1, 1, 1, 1);
        };
    };
    auto def_call = [](int kl, int ku, int lda) {
        return [=](int* ifail) {
            int m = 2, n = 2;
            x04def_(&m, &n, &kl, &ku, a, &lda, " ", ifail, 1);
        };
    };
    const char* labels = " ** On entry, either LABROW or LABCOL is not valid:\n ** LABROW = 'Z', LABCOL = 'I'.\n";
    const char* usefrm = " ** On entry, invalid USEFRM: USEFRM = 'Q'.\n";
    const char* lda_m =
        " ** On entry, M =                3 and LDA =                2.\n ** Constraint: M <= LDA.\n";
    const char* band_lda =
        " ** On entry, LDA < KL+KU+1: LDA =                1,\n ** KL =                1, KU =                0.\n";
    const BadCase cases[] = {
        {"x04dbf: MATRIX before LDA", dbf_call("X", "N", 3, 2, "A", " ", "I", 80), 1,
         " ** On entry, MATRIX is not valid: MATRIX = 'X'.\n"},
        {"x04dbf: labels before USEFRM", dbf_call("G", "N", 2, 2, "Q", " ", "Z", 80), 7, labels},
        {"x04dbf: USEFRM before LDA", dbf_call("G", "N", 3, 2, "Q", " ", "I", 80), 4, usefrm},
        {"x04dbf: LDA before DIAG", dbf_call("U", "Q", 3, 2, "A", " ", "I", 80), 3, lda_m},
        {"x04dbf: DIAG", dbf_call("U", "Q", 2, 2, "A", " ", "I", 80), 2,
         " ** On entry, MATRIX = 'U', but DIAG is not valid:\n ** DIAG = 'Q'.\n"},
        {"x04dbf: format", dbf_call("G", "N", 2, 2, "B", "I5", "I", 80), 6,
         " ** The string 'I5              ' has not been recognized as a valid format.\n"},
        {"x04dbf: too narrow", dbf_call("G", "N", 2, 2, "B", "F8.4", "I", 22), 8,
         " ** On entry, NCOLS-INDENT is not wide enough to hold at least one matrix\n"
         " ** column: NCOLS =               22, INDENT =                0.\n"},
        {"x04daf: LDA before DIAG", daf_call("L", "Q", 3, 2), 3, lda_m},
        {"x04ddf: DIAG before labels", ddf_call("L", "Q", "A", "Z"), 2,
         " ** On entry, DIAG is not valid: DIAG = 'Q'.\n"},
        {"x04ddf: labels before USEFRM", ddf_call("L", "N", "Q", "Z"), 6, labels},
        {"x04ddf: USEFRM", ddf_call("L", "N", "Q", "I"), 3, usefrm},
        {"x04dff: KL before LDA", dff_call(-1, 0, 0, "A", "I"), 1,
         " ** On entry, KL =               -1.\n ** Constraint: KL >= 0.\n"},
        {"x04dff: labels before LDA", dff_call(1, 0, 1, "A", "Z"), 7, labels},
        {"x04dff: USEFRM before LDA", dff_call(1, 0, 1, "Q", "I"), 4, usefrm},
        {"x04dff: LDA", dff_call(1, 0, 1, "A", "I"), 3, band_lda},
        {"x04def: LDA", def_call(1, 0, 1), 3, band_lda},
    };
    check_bad(cases, std::size(cases));
}

TEST(PrintComplex, MatlabFormIgnoresLabelsAndUsefrm) {
    Capture cap;
    Engines e;
    Lay l;
    l.form = "MATLAB";
    l.labrow = "Z";
    const C a[] = {{1, 2}};
    EXPECT_EQ(e.dbfn("G", "N", 1, 1, a, 1, "Q", l), 0);
    EXPECT_EQ(e.ddfn("U", "N", 1, a, "Q", l), 0);
    EXPECT_EQ(e.dffn(1, 1, 0, 0, a, 1, "Q", l), 0);
    l.form = " ";
    EXPECT_EQ(e.dbfn("G", "N", 1, 1, a, 1, "X", Lay{}), 4);
}

}  // namespace
