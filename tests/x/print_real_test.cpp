// Real printers in full, packed and band storage: whole printed text against
// golden files, and the bad-argument messages of each entry.
#include <cstring>
#include <functional>

#include "qorvex/frame.h"
#include "qorvex/print.h"
#include "x/print_support.hpp"

using qv::testing::BadCase;
using qv::testing::Capture;
using qv::testing::capture_stdout;
using qv::testing::check_bad;
using qv::testing::Engines;
using qv::testing::expect_golden;
using qv::testing::Lay;
using qv::testing::Outcome;
using qv::testing::run;

namespace {

const double kA33[] = {1, -2.5, 0.25, 2, 0, 1.5, -1, 2.25, 0};
const char* kOk = "";

TEST(PrintReal, X04cafGolden) {
    const std::string text = capture_stdout([] {
        int m = 3, n = 3, lda = 3, zero = 0, ifail = 0;
        x04caf_("G", "N", &m, &n, kA33, &lda, "General, largest magnitude 2.5", &ifail, 1, 1, 30);
        EXPECT_EQ(ifail, 0);
        x04caf_("u", "U", &m, &n, kA33, &lda, "Upper, unit diagonal", &ifail, 1, 1, 20);
        x04caf_("L", "b", &m, &n, kA33, &lda, "Lower, blank diagonal", &ifail, 1, 1, 21);
        x04caf_("G", "N", &zero, &n, kA33, &zero, "No rows", &ifail, 1, 1, 7);
        EXPECT_EQ(ifail, 0);
    });
    expect_golden("print_x04caf.txt", text);
}

TEST(PrintReal, X04cbfGolden) {
    const double a24[] = {1, 5, 2, 6, 3, 7, 4, 8};   // 2 by 4
    const double a42[] = {1, 2, 3, 4, 5, 6, 7, 8};   // 4 by 2
    const double big_diag[] = {1e6, 0.5, 0.5, 1e6};  // diagonal never read with DIAG 'U'
    const std::string text = capture_stdout([&] {
        int ncols = 80, indent = 0, ifail = 0;
        auto cbf = [&](const char* matrix, const char* diag, int m, int n, const double* a, int lda,
                       const std::string& form, const std::string& title, const std::string& labrow,
                       const std::string& rlabs, int rlen, const std::string& labcol, const std::string& clabs,
                       int clen, int nc, int ind) {
            ncols = nc;
            indent = ind;
            x04cbf_(matrix, diag, &m, &n, a, &lda, form.data(), title.data(), labrow.data(), rlabs.data(),
                    labcol.data(), clabs.data(), &ncols, &indent, &ifail, 1, 1, static_cast<int>(form.size()),
                    static_cast<int>(title.size()), 1, rlen, 1, clen);
            EXPECT_EQ(ifail, 0) << title;
        };
        cbf("U", "N", 2, 4, a24, 2, "F6.1", "Upper trapezoidal 2 by 4", "I", " ", 1, "I", " ", 1, 80, 0);
        cbf("U", "B", 2, 4, a24, 2, "F6.1", "Blank diagonal", "I", " ", 1, "I", " ", 1, 80, 0);
        cbf("L", "N", 4, 2, a42, 4, " ", "Lower trapezoidal 4 by 2", "N", " ", 1, "I", " ", 1, 80, 0);
        cbf("U", "U", 2, 2, big_diag, 2, " ", "Unit diagonal: the default ignores A(i,i)", "I", " ", 1, "I", " ", 1,
            80, 0);
        cbf("G", "N", 2, 4, a24, 2, "1PE10.2", "Character labels, indent 3, 30 columns", "C", "first second", 6,
            "C", "c1c2c3c4", 2, 30, 3);
        cbf("U", "U", 2, 4, a24, 2, "MATLABF5.1", "U", "I", " ", 1, "I", " ", 1, 30, 0);
    });
    expect_golden("print_x04cbf.txt", text);
}

TEST(PrintReal, X04ccfAndX04cdfGolden) {
    const double a6[] = {1, 2, 3, 4, 5, 6};
    const double tiny[] = {9, 0.0005, 2, 9, 3, 9};  // 'L' order 3: diagonal at 1, 4, 6
    const std::string text = capture_stdout([&] {
        int n3 = 3, n2 = 2, ncols = 80, indent = 0, ifail = 0;
        x04ccf_("L", "N", &n3, a6, "Packed lower", &ifail, 1, 1, 12);
        x04ccf_("u", "n", &n3, a6, "Packed upper", &ifail, 1, 1, 12);
        x04ccf_("L", "U", &n3, tiny, "Lower, unit diagonal, 0.0005 below it", &ifail, 1, 1, 37);
        EXPECT_EQ(ifail, 0);
        x04cdf_("U", "N", &n2, a6, "MATLABF4.1", "P", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1, 10, 1, 1,
                1, 1, 1);
        ncols = 20;
        x04cdf_("U", "B", &n3, a6, "F5.1", "Blocks", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1, 4, 6, 1, 1,
                1, 1);
        EXPECT_EQ(ifail, 0);
    });
    expect_golden("print_x04ccf_x04cdf.txt", text);
}

TEST(PrintReal, X04cefAndX04cffGolden) {
    // 4 by 4 tridiagonal, LDA 3: row KU + 1 + i - j of column j.
    const double tri[] = {0, 11, 21, 12, 22, 32, 23, 33, 43, 34, 44, 0};
    const double diag_only[] = {1, 2, 3};
    // 2 by 5 with KL 1 and KU 3, LDA 5.
    std::vector<double> b(25, 0.0);
    for (int j = 1; j <= 5; ++j)
        for (int i = 1; i <= 2; ++i)
            if (j - i <= 3 && i - j <= 1) b[(3 + i - j) + (j - 1) * 5] = 10 * i + j;
    const std::string text = capture_stdout([&] {
        int m4 = 4, n4 = 4, one = 1, zero = 0, three = 3, two = 2, five = 5, lda1 = 1, ifail = 0;
        x04cef_(&m4, &n4, &one, &one, tri, &three, "Tridiagonal", &ifail, 11);
        x04cef_(&three, &three, &zero, &zero, diag_only, &lda1, "Diagonal only, LDA 1", &ifail, 20);
        x04cef_(&two, &five, &one, &three, b.data(), &five, "2 by 5, KL 1, KU 3", &ifail, 18);
        EXPECT_EQ(ifail, 0);
        int ncols = 30, indent = 0;
        x04cff_(&m4, &n4, &one, &one, tri, &three, "MATLABF5.0", "T", "I", " ", "I", " ", &ncols, &indent, &ifail,
                10, 1, 1, 1, 1, 1);
        x04cff_(&m4, &two, &zero, &one, tri, &three, "F5.0", "Rows below the band", "N", " ", "I", " ", &ncols,
                &indent, &ifail, 4, 19, 1, 1, 1, 1);
        EXPECT_EQ(ifail, 0);
    });
    expect_golden("print_x04cef_x04cff.txt", text);
}

TEST(PrintReal, TextWiderThanTheElementWidth) {
    // F6.2,TL3 measures 3 columns per element. Full storage formats a run at
    // once, each value overwriting the end of the one before; packed storage
    // formats each element by itself and keeps the first 3 columns of its
    // text in its own field.
    const double a[] = {1, 2, 3};
    Capture cap;
    Engines e;
    Lay l;
    l.form = "F6.2,TL3";
    l.labrow = l.labcol = "N";
    ASSERT_EQ(e.cbfn("G", "N", 1, 3, a, 1, l), 0);
    ASSERT_EQ(e.cdfn("U", "N", 1, a, l), 0);
    const double p[] = {1, 2, 3};  // upper triangle of order 2
    ASSERT_EQ(e.cdfn("U", "N", 2, p, l), 0);
    EXPECT_EQ(cap.text(), "    1  2  3.00\n    1\n    1  2\n       3\n");
}

TEST(PrintReal, BadArgumentsFullStorage) {
    static const double a[4] = {1, 2, 3, 4};
    auto cbf = [](const char* matrix, const char* diag, int m, int lda, const char* form, const char* labrow,
                  int ncols) {
        return [=](int* ifail) {
            int n = 2, indent = 0, nc = ncols;
            x04cbf_(matrix, diag, &m, &n, a, &lda, form, "T", labrow, " ", "I", " ", &nc, &indent, ifail, 1, 1,
                    static_cast<int>(std::strlen(form)), 1, 1, 1, 1, 1);
        };
    };
    auto caf = [](const char* matrix, const char* diag, int m, int lda) {
        return [=](int* ifail) {
            int n = 2;
            x04caf_(matrix, diag, &m, &n, a, &lda, "T", ifail, 1, 1, 1);
        };
    };
    const BadCase cases[] = {
        {"MATRIX first, before LDA", cbf("X", "N", 3, 2, " ", "I", 80), 1,
         " ** On entry, MATRIX is not valid: MATRIX = 'X'.\n"},
        {"labels before DIAG", cbf("U", "Q", 2, 2, " ", "Z", 80), 6,
         " ** On entry, either LABROW or LABCOL is not valid:\n ** LABROW = 'Z', LABCOL = 'I'.\n"},
        {"LDA before DIAG", cbf("U", "Q", 3, 2, " ", "I", 80), 3,
         " ** On entry, M =                3 and LDA =                2.\n ** Constraint: M <= LDA.\n"},
        {"DIAG", cbf("l", "Q", 2, 2, " ", "I", 80), 2,
         " ** On entry, MATRIX = 'l', but DIAG is not valid:\n ** DIAG = 'Q'.\n"},
        {"DIAG not looked at for G", cbf("g", "Q", 2, 2, " ", "I", 80), 0, kOk},
        {"format too long",
         cbf("G", "N", 2, 2,
             "F8.2                                                     "
             "                       X",
             "I", 80),
         4, " ** The string '...____________X' has not been recognized as a valid format.\n"},
        {"integer format", cbf("G", "N", 2, 2, "I5", "I", 80), 5,
         " ** The string 'I5              ' has not been recognized as a valid format.\n"},
        {"too narrow", cbf("G", "N", 2, 2, " ", "I", 10), 7,
         " ** On entry, NCOLS-INDENT is not wide enough to hold at least one matrix\n"
         " ** column: NCOLS =               10, INDENT =                0.\n"},
        {"MATLAB ignores label kinds", cbf("G", "N", 0, 0, "MATLAB", "Z", 80), 0, kOk},
        {"easy: MATRIX", caf("x", "N", 3, 2), 1, " ** On entry, MATRIX is not valid: MATRIX = 'x'.\n"},
        {"easy: LDA before DIAG", caf("U", "Q", 3, 2), 3,
         " ** On entry, M =                3 and LDA =                2.\n ** Constraint: M <= LDA.\n"},
        {"easy: DIAG", caf("U", "Q", 2, 2), 2,
         " ** On entry, MATRIX = 'U', but DIAG is not valid:\n ** DIAG = 'Q'.\n"},
    };
    // Successful cases print the matrix; compare only the failures' text.
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.note);
        const Outcome o = run(c.call);
        EXPECT_EQ(o.ifail, c.ifail);
        if (c.ifail != 0) {
            EXPECT_EQ(o.text, c.message);
        }
    }
}

TEST(PrintReal, BadArgumentsPackedAndBand) {
    static const double a[16] = {};
    auto cdf = [](const char* uplo, const char* diag, const char* labrow, const char* form) {
        return [=](int* ifail) {
            int n = 2, ncols = 80, indent = 0;
            x04cdf_(uplo, diag, &n, a, form, " ", labrow, " ", "I", " ", &ncols, &indent, ifail, 1, 1,
                    static_cast<int>(std::strlen(form)), 1, 1, 1, 1, 1);
        };
    };
    auto cff = [](int kl, int ku, int lda, const char* labrow, int ncols) {
        return [=](int* ifail) {
            int m = 2, n = 2, nc = ncols, indent = 0;
            x04cff_(&m, &n, &kl, &ku, a, &lda, " ", " ", labrow, " ", "I", " ", &nc, &indent, ifail, 1, 1, 1, 1, 1,
                    1);
        };
    };
    auto cef = [](int kl, int ku, int lda) {
        return [=](int* ifail) {
            int m = 2, n = 2;
            x04cef_(&m, &n, &kl, &ku, a, &lda, " ", ifail, 1);
        };
    };
    const BadCase cases[] = {
        {"UPLO", cdf("G", "N", "I", " "), 1, " ** On entry, UPLO is not valid: UPLO = 'G'.\n"},
        {"DIAG before labels", cdf("U", "X", "Z", " "), 2, " ** On entry, DIAG is not valid: DIAG = 'X'.\n"},
        {"labels", cdf("U", "N", "Z", " "), 5,
         " ** On entry, either LABROW or LABCOL is not valid:\n ** LABROW = 'Z', LABCOL = 'I'.\n"},
        {"format", cdf("U", "N", "I", "A3"), 4,
         " ** The string 'A3              ' has not been recognized as a valid format.\n"},
        {"KL before labels", cff(-1, 0, 0, "Z", 80), 1,
         " ** On entry, KL =               -1.\n ** Constraint: KL >= 0.\n"},
        {"KU", cff(0, -2, 0, "I", 80), 2, " ** On entry, KU =               -2.\n ** Constraint: KU >= 0.\n"},
        {"labels before LDA", cff(1, 1, 2, "Z", 80), 6,
         " ** On entry, either LABROW or LABCOL is not valid:\n ** LABROW = 'Z', LABCOL = 'I'.\n"},
        {"LDA", cff(1, 1, 2, "I", 80), 3,
         " ** On entry, LDA < KL+KU+1: LDA =                2,\n ** KL =                1, KU =                "
         "1.\n"},
        {"too narrow", cff(0, 0, 1, "I", 5), 7,
         " ** On entry, NCOLS-INDENT is not wide enough to hold at least one matrix\n"
         " ** column: NCOLS =                5, INDENT =                0.\n"},
        {"easy band: LDA", cef(1, 1, 2), 3,
         " ** On entry, LDA < KL+KU+1: LDA =                2,\n ** KL =                1, KU =                "
         "1.\n"},
        {"easy band: KU", cef(0, -1, 9), 2, " ** On entry, KU =               -1.\n ** Constraint: KU >= 0.\n"},
    };
    check_bad(cases, std::size(cases));
}

TEST(PrintReal, EasyBandShortLdaUsesItsOwnCode) {
    // x04cef reports error 3 with code 99997, x04cff with 99996: each entry
    // knows only its own pair.
    char eb[200];
    int ie = 0, m = 2, n = 2, kl = 1, ku = 1, lda = 2;
    const double a[4] = {};
    x04cefn_(qv::testing::capture_writer, qv::testing::capture_hook, &m, &n, &kl, &ku, a, &lda, " ", eb, &ie, 1,
             200);
    EXPECT_EQ(qv::testing::record_of(eb).substr(0, 18), "     3 99997     3");
    int ncols = 80, indent = 0;
    x04cffn_(qv::testing::capture_writer, qv::testing::capture_hook, &m, &n, &kl, &ku, a, &lda, " ", " ", "I", " ",
             "I", " ", &ncols, &indent, eb, &ie, 1, 1, 1, 1, 1, 1, 200);
    EXPECT_EQ(qv::testing::record_of(eb).substr(0, 18), "     3 99996     3");
}

TEST(PrintReal, HardFailureStopsAfterItsMessage) {
    const auto hard = [] {
        int m = 1, n = 1, lda = 1, ifail = 0;
        const double a[1] = {1};
        x04caf_("Z", "N", &m, &n, a, &lda, "T", &ifail, 1, 1, 1);
    };
    EXPECT_EXIT(hard(), ::testing::ExitedWithCode(0), "");
    const std::string text = capture_stdout([] {
        int m = 1, n = 1, lda = 1, ifail = -1;
        const double a[1] = {1};
        x04caf_("Z", "N", &m, &n, a, &lda, "T", &ifail, 1, 1, 1);
        EXPECT_EQ(ifail, 1);
    });
    EXPECT_EQ(text,
              " ** On entry, MATRIX is not valid: MATRIX = 'Z'.\n"
              " ** ABNORMAL EXIT from QEV Library routine X04CAF: IFAIL =     1\n"
              " ** QEV soft failure - control returned\n");
}

TEST(PrintReal, TraceShowsTheLabelsInUse) {
    const std::string text = capture_stdout([] {
        qv::testing::TraceOn on;
        const double a[4] = {1, 2, 3, 4};
        int m = 2, n = 2, lda = 2, ncols = 80, indent = 0, ifail = 0;
        x04cbf_("G", "N", &m, &n, a, &lda, " ", "T", "C", "r1r2", "N", " ", &ncols, &indent, &ifail, 1, 1, 1, 1, 1,
                2, 1, 1);
    });
    // The advisory unit is read through its trace layer first; RLABS shows
    // M strings, CLABS one.
    const std::size_t adv = text.find("X04ABFT"), own = text.find("X04CBFT");
    ASSERT_NE(adv, std::string::npos);
    ASSERT_NE(own, std::string::npos);
    EXPECT_LT(adv, own);
    EXPECT_NE(text.find("RLABS(2)"), std::string::npos);
    EXPECT_EQ(text.find("CLABS(2)"), std::string::npos);
    EXPECT_NE(text.find(" r1      1.0000     3.0000\n"), std::string::npos);
}

TEST(PrintReal, TraceOfAPackedTriangleOfNegativeOrder) {
    // N(N+1)/2 is positive again for N <= -2; the trace shows the one
    // element that is always there and reads no further.
    const std::string text = capture_stdout([] {
        qv::testing::TraceOn on;
        const double a[1] = {7};
        int n = -3, ifail = 0, ncols = 80, indent = 0;
        x04ccf_("U", "N", &n, a, "T", &ifail, 1, 1, 1);
        EXPECT_EQ(ifail, 0);
        x04cdf_("L", "N", &n, a, " ", "T", "C", " ", "C", " ", &ncols, &indent, &ifail, 1, 1, 1, 1, 1, 1, 1, 1);
        EXPECT_EQ(ifail, 0);
    });
    EXPECT_NE(text.find("A(1)"), std::string::npos);
    EXPECT_EQ(text.find("A(2)"), std::string::npos);
    EXPECT_EQ(text.find("A(3)"), std::string::npos);
}

TEST(PrintReal, PrintsOnTheAdvisoryUnit) {
    // A negative advisory unit silences the printers, not their messages.
    int set = 1, get = 0, old = 0, quiet = -1;
    x04abf_(&get, &old);
    x04abf_(&set, &quiet);
    const std::string text = capture_stdout([] {
        int m = 1, n = 1, lda = 1, ifail = 0;
        const double a[1] = {1};
        x04caf_("G", "N", &m, &n, a, &lda, "T", &ifail, 1, 1, 1);
        EXPECT_EQ(ifail, 0);
        int two = 2, kl = 0, ku = 0;
        x04cef_(&m, &two, &kl, &ku, a, &lda, "T", &ifail, 1);
        x04ccf_("U", "N", &m, a, "T", &ifail, 1, 1, 1);
    });
    x04abf_(&set, &old);
    EXPECT_EQ(text, "");
}

}  // namespace
