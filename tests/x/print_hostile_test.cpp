// The printers against a hostile caller: formats holding NUL bytes and every
// other byte value, formats the run time refuses, and huge empty matrices.
// The sanitizer build runs these too, where a leak or an over-read fails them.
#include <chrono>
#include <climits>
#include <string>

#include "x/print_support.hpp"

using qv::testing::Capture;
using qv::testing::capture_stdout;
using qv::testing::Engines;
using qv::testing::Lay;

namespace {

// A C caller's char form[16] = "F8.4" passed with length 16: twelve NULs
// follow the descriptor. Only the blank is blank, so the NULs belong to the
// format, which is refused as not recognised; nothing reaches the run time.
TEST(PrintHostile, NulPaddedFormatIsNotRecognised) {
    const double a[] = {1, 2};
    const qv_complex z[] = {{1, 2}, {3, 4}};
    const int iz[] = {1, 2};
    const std::string padded("F8.4\0\0\0\0\0\0\0\0\0\0\0\0", 16);
    for (const std::string& f : {padded, std::string("\0F8.4", 5), std::string("F8.4,'\0'", 8),
                                 std::string("F8.4,1H\0", 8), std::string("F8\0.4", 5)}) {
        SCOPED_TRACE(::testing::PrintToString(f));
        Capture cap;
        Engines e;
        Lay l;
        l.form = f;
        EXPECT_EQ(e.cbfn("G", "N", 1, 2, a, 1, l), 5);
        EXPECT_EQ(e.cdfn("U", "N", 1, a, l), 4);
        EXPECT_EQ(e.cffn(1, 2, 0, 1, a, 2, l), 5);
        EXPECT_EQ(e.dbfn("G", "N", 1, 2, z, 1, "B", l), 6);
        EXPECT_EQ(e.ebfn("G", "N", 1, 2, iz, 1, l), 5);
        l.form = "MATLAB" + f;
        EXPECT_EQ(e.cbfn("G", "N", 1, 2, a, 1, l), 5);
        EXPECT_TRUE(cap.lines().empty());
    }
    // Through the user routine, as a C caller makes the call.
    int m = 1, n = 2, lda = 1, ncols = 80, indent = 0, ifail = 1;
    const std::string out = capture_stdout([&] {
        x04cbf_("G", "N", &m, &n, a, &lda, padded.data(), "T", "N", " ", "N", " ", &ncols, &indent, &ifail, 1, 1,
                16, 1, 1, 1, 1, 1);
    });
    EXPECT_EQ(ifail, 5);
}

// Every byte value after a good descriptor: outside a text only printable
// characters can make a format, inside a text every byte but NUL is text.
TEST(PrintHostile, EveryByteValue) {
    const double a[] = {1, 2};
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        SCOPED_TRACE(b);
        Engines e;
        Lay l;
        l.labrow = l.labcol = "N";
        l.form = std::string("F6.1,'") + c + "'";
        const bool quote = c == '\'';
        {
            Capture cap;
            EXPECT_EQ(e.cbfn("G", "N", 1, 2, a, 1, l), b == 0 || quote ? 5 : 0);
            if (b != 0 && !quote) {
                EXPECT_EQ(cap.lines().at(0).text.substr(0, 9), "     1.0" + std::string(1, c));
            }
        }
        l.form = std::string("F6.1") + c;
        const bool printable = b >= 0x20 && b < 0x7f;
        Capture cap;
        const int ie = e.cbfn("G", "N", 1, 2, a, 1, l);
        if (!printable) {
            EXPECT_EQ(ie, 5);
        } else if (b == ' ' || b == ',') {
            EXPECT_EQ(ie, 0);
        }
    }
}

// Formats that the run time refuses only after building much of them: it
// leaked a block per call (found under the leak checker). The guard refuses
// them before the run time sees them.
TEST(PrintHostile, FormatsTheRunTimeLeaksOn) {
    const qv_complex z[] = {{1, 2}, {3, 4}};
    const double a[] = {1, 2};
    const char* bad[] = {
        "EEEEEE/EEEEddEE//EEEEEE/EE/EEEEEE/EEEEEEEddddtddddEE/EEEEEEE",
        "X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,Q",
        "E",                   // no width
        "F8.2,TL",             // no position
        "F8.2,,F8.2",          // an empty item
        "F8.2,()",             // an empty group
        "F8.2,$",              //
        "F8.2,DT",             // derived-type editing
        "EX10.3",              //
        "E10.3E",              // exponent digits missing
        "0(F8.2)",             // repeat of zero
        "F8.2),(F8.2",         // two groups side by side
        "F8.2,-30P",           // a scale factor too large either way
    };
    for (const char* f : bad) {
        SCOPED_TRACE(f);
        Capture cap;
        Engines e;
        Lay l;
        l.form = f;
        EXPECT_EQ(e.dbfn("G", "N", 1, 2, z, 1, "B", l), 6);
        EXPECT_EQ(e.cbfn("G", "N", 1, 2, a, 1, l), 5);
        EXPECT_TRUE(cap.lines().empty());
    }
}

// M = 0 with N the largest int is a valid empty matrix: the title, nothing
// else, at once (a loop over the columns once took seconds and stepped its
// counter past the largest int).
TEST(PrintHostile, HugeEmptyMatrixCostsNothing) {
    const auto start = std::chrono::steady_clock::now();
    int zero = 0, big = INT_MAX, one = 1, kl = 1, ku = 1, lda3 = 3, ifail = 0, ncols = 80, indent = 0;
    const double a[3] = {};
    const qv_complex z[3] = {};
    const int ia[3] = {};
    const std::string out = capture_stdout([&] {
        x04caf_("G", "N", &zero, &big, a, &one, "T1", &ifail, 1, 1, 2);
        x04caf_("L", "N", &zero, &big, a, &one, "T2", &ifail, 1, 1, 2);
        x04cbf_("G", "N", &zero, &big, a, &one, " ", "T3", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1, 1, 2,
                1, 1, 1, 1);
        x04cbf_("U", "N", &zero, &big, a, &one, "MATLAB", "T4", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1,
                6, 2, 1, 1, 1, 1);
        x04daf_("G", "N", &zero, &big, z, &one, "T5", &ifail, 1, 1, 2);
        x04dbf_("G", "N", &zero, &big, z, &one, "B", " ", "T6", "I", " ", "I", " ", &ncols, &indent, &ifail, 1, 1,
                1, 1, 2, 1, 1, 1, 1);
        x04cef_(&zero, &big, &kl, &ku, a, &lda3, "T7", &ifail, 2);
        x04def_(&zero, &big, &kl, &ku, z, &lda3, "T8", &ifail, 2);
        x04eaf_("G", "N", &zero, &big, ia, &one, "T9", &ifail, 1, 1, 2);
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(ifail, 0);
    EXPECT_EQ(out, " T1\n T2\n T3\n T4 = [\n      ];\n T5\n T6\n T7\n T8\n T9\n");
    EXPECT_LT(seconds, 0.5);
}

}  // namespace
