// Trace blocks of the matrix-vector and rotation routines: the tag, the
// arguments in order, CALL_VENDOR and SORDER first, ROUTINE_NAME last, and
// output-only arrays left out of the entry block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f06_level2.h"

namespace {

struct Block {
    std::string tag, head;
    std::vector<std::string> names;  // argument names, array elements as NAME(...)
};

// Splits captured trace text into its blocks.
std::vector<Block> blocks(const std::string& text) {
    std::vector<Block> out;
    const auto ls = qv::testing::lines(text);
    for (std::size_t i = 0; i < ls.size(); ++i) {
        if (ls[i].find("Arguments on") == std::string::npos) continue;
        Block b{ls[i - 1].substr(4), ls[i].substr(4), {}};
        for (std::size_t k = i + 2; k < ls.size() && ls[k].find("-----") == std::string::npos; ++k) {
            if (ls[k].size() < 50 || ls[k][49] != ':' || ls[k][4] == ' ') continue;
            std::string name = ls[k].substr(4, 45);
            name.erase(name.find_last_not_of(' ') + 1);
            const auto paren = name.find('(');
            if (paren != std::string::npos) name = name.substr(0, paren) + "()";
            if (b.names.empty() || b.names.back() != name) b.names.push_back(name);
        }
        out.push_back(b);
    }
    return out;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(Level2Trace, MatrixVectorBlocks) {
    const int two = 2, one = 1;
    double a[4] = {1, 2, 3, 4}, x[2] = {1, 1}, y[2] = {0, 0}, al = 1, be = 0;
    std::string text;
    {
        qv::testing::TraceOn on;
        text =
            qv::testing::capture_stdout([&] { f06paf_("N", &two, &two, &al, a, &two, x, &one, &be, y, &one, 1); });
    }
    const auto b = blocks(text);
    ASSERT_EQ(b.size(), 2u);
    const Names want = {"CALL_VENDOR", "SORDER", "TRANS", "M",    "N",   "ALPHA", "A()",
                        "LDA",         "X()",    "INCX",  "BETA", "Y()", "INCY",  "ROUTINE_NAME"};
    EXPECT_EQ(b[0].tag, "F06PAFT");
    EXPECT_EQ(b[0].head, "Arguments on entry:");
    EXPECT_EQ(b[0].names, want);
    EXPECT_EQ(b[1].head, "Arguments on exit:");
    EXPECT_EQ(b[1].names, want);
    EXPECT_NE(text.find("\"F06PAF/DGEMV\""), std::string::npos);
}

TEST(Level2Trace, OutputOnlyArraysOnExitOnly) {
    const int n = 2, k1 = 1, k2 = 2;
    double a[4] = {1, 0, 2, 3}, c[1] = {0}, s[1] = {1};
    std::string text;
    {
        qv::testing::TraceOn on;
        text = qv::testing::capture_stdout([&] { f06qrf_("L", &n, &k1, &k2, c, s, a, &n, 1); });
    }
    const auto b = blocks(text);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].tag, "F06QRFT");
    EXPECT_EQ(b[0].names, (Names{"SORDER", "SIDE", "N", "K1", "K2", "S()", "A()", "LDA"}));
    EXPECT_EQ(b[1].names, (Names{"SORDER", "SIDE", "N", "K1", "K2", "C()", "S()", "A()", "LDA"}));
    // The rank-one update lists C and S after the factor on exit.
    double x[2] = {1, 2}, y[2] = {3, 4}, al = 1, cc[1], ss[1];
    const int one = 1;
    {
        qv::testing::TraceOn on;
        text = qv::testing::capture_stdout([&] { f06qpf_(&n, &al, x, &one, y, &one, a, &n, cc, ss); });
    }
    const auto u = blocks(text);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].names, (Names{"SORDER", "N", "ALPHA", "X()", "INCX", "Y()", "INCY", "A()", "LDA"}));
    EXPECT_EQ(u[1].names,
              (Names{"SORDER", "N", "ALPHA", "X()", "INCX", "Y()", "INCY", "A()", "LDA", "C()", "S()"}));
}

TEST(Level2Trace, ComplexSymmetricBlocksHaveNoVendorSwitch) {
    const int one = 1;
    qv_complex a[1] = {1}, x[1] = {1}, y[1] = {0}, al = 1, be = 0;
    std::string text;
    {
        qv::testing::TraceOn on;
        text = qv::testing::capture_stdout([&] { f06taf_("U", &one, &al, a, &one, x, &one, &be, y, &one, 1); });
    }
    const auto b = blocks(text);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].tag, "F06TAFT");
    EXPECT_EQ(b[0].names.front(), "SORDER");
    EXPECT_EQ(b[0].names.back(), "ROUTINE_NAME");
    EXPECT_NE(text.find("\"F06TAF\""), std::string::npos);
}

// The rank-one update logs X and Y with 1 + (N-1)INC elements, one element
// when that count is not positive; an empty order logs one element whatever
// the sign of the increment, so nothing past X(1) or Y(1) is read.
TEST(Level2Trace, RankOneUpdateVectorExtents) {
    struct Case {
        int n, incx, incy;
        const char* last_x;   // last element of X logged
        const char* last_y;   // last element of Y logged
    };
    const Case cases[] = {
        {3, 2, -1, "X(5)", "Y(1)"},
        {0, -1, -3, "X(1)", "Y(1)"},
        {-1, -2, 1, "X(1)", "Y(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<double> x(6, 1.0), y(6, 2.0), a(9, 3.0), cc(3), ss(3);
        const double al = 0;
        const int lda = 3;
        std::string text;
        {
            qv::testing::TraceOn on(2);
            text = qv::testing::capture_stdout([&] {
                f06qpf_(&c.n, &al, x.data(), &c.incx, y.data(), &c.incy, a.data(), &lda, cc.data(), ss.data());
            });
        }
        EXPECT_NE(text.find(std::string("    ") + c.last_x + " "), std::string::npos);
        EXPECT_NE(text.find(std::string("    ") + c.last_y + " "), std::string::npos);
        const std::string next_x = "X(" + std::to_string(c.last_x[2] - '0' + 1) + ")";
        const std::string next_y = "Y(" + std::to_string(c.last_y[2] - '0' + 1) + ")";
        EXPECT_EQ(text.find(next_x), std::string::npos);
        EXPECT_EQ(text.find(next_y), std::string::npos);
    }
}
