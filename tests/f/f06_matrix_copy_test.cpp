// Matrix copy, set and row/column interchanges, real and complex.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f06_level2.h"
#include "qorvex/f06_level3.h"
#include "qorvex/f06_matrix.h"

namespace {

using cplx = std::complex<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMark = -777.0;    // stands for "not written"

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same_bits(cplx a, cplx b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Which (i, j) (0-based) a MATRIX letter covers in an m by n matrix.
bool covered(char c, int i, int j, int m, int n) {
    switch (c) {
    case 'U': case 'u': return i <= j;
    case 'L': case 'l': return i >= j && j < std::min(m, n);
    default: return true;
    }
}

struct PartCase {
    const char* matrix;
    int m, n;
};
constexpr PartCase kParts[] = {
    {"U", 2, 4}, {"U", 4, 2}, {"L", 2, 4}, {"L", 4, 2}, {"G", 3, 3}, {"g", 2, 3}, {"Upper", 3, 3},
    {"lower", 3, 4}, {"X", 3, 2}, {"U", 0, 3}, {"L", 3, 0}, {"G", -1, 2},
};

TEST(F06qff, CopiesThePartAndNothingElse) {
    for (const PartCase& c : kParts) {
        SCOPED_TRACE(std::string(c.matrix) + " " + std::to_string(c.m) + "x" + std::to_string(c.n));
        const int lda = std::max(c.m, 1) + 1, ldb = std::max(c.m, 1) + 2, nc = std::max(c.n, 1);
        std::vector<double> a(lda * nc), b(ldb * nc, kMark);
        for (std::size_t k = 0; k < a.size(); ++k) a[k] = static_cast<double>(k + 1);
        f06qff_(c.matrix, &c.m, &c.n, a.data(), &lda, b.data(), &ldb, 5);
        for (int j = 0; j < nc; ++j)
            for (int i = 0; i < ldb; ++i) {
                const bool in = i < c.m && j < c.n && covered(c.matrix[0], i, j, c.m, c.n);
                EXPECT_EQ(b[i + j * ldb], in ? a[i + j * lda] : kMark) << i << "," << j;
            }

        std::vector<cplx> za(lda * nc), zb(ldb * nc, cplx(kMark, kMark));
        for (std::size_t k = 0; k < za.size(); ++k) za[k] = cplx(k + 1.0, -(k + 0.5));
        f06tff_(c.matrix, &c.m, &c.n, za.data(), &lda, zb.data(), &ldb, 5);
        for (int j = 0; j < nc; ++j)
            for (int i = 0; i < ldb; ++i) {
                const bool in = i < c.m && j < c.n && covered(c.matrix[0], i, j, c.m, c.n);
                EXPECT_EQ(zb[i + j * ldb], in ? za[i + j * lda] : cplx(kMark, kMark)) << i << "," << j;
            }
    }
}

TEST(F06qff, MovesBitPatterns) {
    const int m = 2, n = 2, ld = 2;
    double payload;
    const std::uint64_t bits = 0x7ff8000000012345ULL;
    std::memcpy(&payload, &bits, 8);
    const double a[] = {-0.0, payload, -kNaN, 1.0};
    double b[4] = {};
    f06qff_("G", &m, &n, a, &ld, b, &ld, 1);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(same_bits(a[k], b[k])) << k;
    const cplx za[] = {{-0.0, payload}, {1, -0.0}, {kNaN, 2}, {3, 4}};
    cplx zb[4];
    f06tff_("G", &m, &n, za, &ld, zb, &ld, 1);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(same_bits(za[k], zb[k])) << k;
}

struct SetCase {
    const char* matrix;
    int m, n;
    double con, diag;
};
constexpr SetCase kSets[] = {
    {"G", 3, 5, 0.0, 1.0}, {"U", 4, 2, 2.0, 3.0}, {"L", 2, 4, 2.0, 3.0}, {"l", 4, 3, 5.0, 5.0},
    {"u", 3, 3, 0.0, kNaN}, {"X", 3, 3, 1.0, 2.0}, {"G", 0, 3, 1.0, 2.0}, {"Garbage", 2, 2, 7.0, 8.0},
};

TEST(F06qhf, SetsThePartAndItsDiagonal) {
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(std::string(c.matrix) + " " + std::to_string(c.m) + "x" + std::to_string(c.n));
        const int lda = std::max(c.m, 1) + 1, nc = std::max(c.n, 1);
        const char l = c.matrix[0];
        const bool acts = l == 'G' || l == 'g' || l == 'U' || l == 'u' || l == 'L' || l == 'l';
        std::vector<double> a(lda * nc, kMark);
        f06qhf_(c.matrix, &c.m, &c.n, &c.con, &c.diag, a.data(), &lda, 7);
        std::vector<cplx> za(lda * nc, cplx(kMark, 0));
        const cplx zcon(c.con, -c.con), zdiag(c.diag, 1.0);
        f06thf_(c.matrix, &c.m, &c.n, &zcon, &zdiag, za.data(), &lda, 7);
        for (int j = 0; j < nc; ++j)
            for (int i = 0; i < lda; ++i) {
                const bool in = acts && i < c.m && j < c.n && covered(l, i, j, c.m, c.n);
                const bool on_diag = acts && i == j && i < std::min(c.m, c.n);
                const double want = on_diag ? c.diag : in ? c.con : kMark;
                EXPECT_TRUE(same_bits(a[i + j * lda], want)) << i << "," << j << " " << a[i + j * lda];
                // The complex DIAG always differs from CON in its imaginary part.
                const cplx zwant = on_diag ? zdiag : in ? zcon : cplx(kMark, 0);
                EXPECT_TRUE(same_bits(za[i + j * lda], zwant)) << i << "," << j;
            }
    }
}

TEST(F06qhf, EqualConAndDiagKeepTheConstant) {
    // +0 and -0 compare equal: the diagonal keeps CON's +0.
    const int m = 2, n = 2, ld = 2;
    const double con = 0.0, diag = -0.0;
    double a[4] = {9, 9, 9, 9};
    f06qhf_("G", &m, &n, &con, &diag, a, &ld, 1);
    for (double v : a) EXPECT_FALSE(std::signbit(v));
    const cplx zcon(1.0, 0.0), zdiag(1.0, -0.0);
    cplx za[4];
    f06thf_("G", &m, &n, &zcon, &zdiag, za, &ld, 1);
    for (cplx v : za) EXPECT_FALSE(std::signbit(v.imag()));
    // A NaN part makes them unequal.
    const cplx znan(1.0, kNaN);
    f06thf_("G", &m, &n, &zcon, &znan, za, &ld, 1);
    EXPECT_TRUE(std::isnan(za[0].imag()));
    EXPECT_TRUE(std::isnan(za[3].imag()));
    EXPECT_EQ(za[1], zcon);
}

// ------------------------------------------------------------ interchanges

struct SwapCase {
    const char *side, *trans;
    std::vector<int> perm;
    std::vector<double> want;    // B after the call, from B = (1, 2, 3)
};

TEST(F06qjf, OrderOfTheInterchanges) {
    const std::vector<SwapCase> cases = {
        {"L", "T", {2, 3, 3}, {2, 3, 1}}, {"L", "N", {2, 3, 3}, {3, 1, 2}}, {"R", "N", {2, 3, 3}, {2, 3, 1}},
        {"R", "T", {2, 3, 3}, {3, 1, 2}}, {"l", "t", {2, 3, 3}, {2, 3, 1}}, {"L", "C", {2, 3, 3}, {1, 2, 3}},
        {"X", "N", {2, 3, 3}, {1, 2, 3}}, {"L", "T", {1, 2, 3}, {1, 2, 3}}, {"R", "T", {3, 2, 3}, {3, 2, 1}},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(std::string(c.side) + c.trans);
        const bool rows = c.side[0] == 'L' || c.side[0] == 'l' || c.side[0] == 'X';
        const int n = 3, k = 1, ldb = rows ? 3 : 1;
        std::vector<double> b = {1, 2, 3};
        f06qjf_(c.side, c.trans, &n, c.perm.data(), &k, b.data(), &ldb, 1, 1);
        EXPECT_EQ(b, c.want);

        std::vector<double> rperm(c.perm.begin(), c.perm.end());
        for (double& p : rperm) p += 0.9;    // truncation toward zero
        std::vector<double> rb = {1, 2, 3};
        f06qkf_(c.side, c.trans, &n, rperm.data(), &k, rb.data(), &ldb, 1, 1);
        EXPECT_EQ(rb, c.want);

        std::vector<cplx> zb = {{1, -1}, {2, -2}, {3, -3}};
        f06vjf_(c.side, c.trans, &n, c.perm.data(), &k, zb.data(), &ldb, 1, 1);
        std::vector<cplx> zwant;
        for (double v : c.want) zwant.emplace_back(v, -v);
        EXPECT_EQ(zb, zwant);
        std::vector<cplx> zb2 = {{1, -1}, {2, -2}, {3, -3}};
        f06vkf_(c.side, c.trans, &n, rperm.data(), &k, zb2.data(), &ldb, 1, 1);
        EXPECT_EQ(zb2, zwant);
    }
}

TEST(F06qjf, ForwardThenTransposeRestoresTheMatrix) {
    const int n = 4, k = 3, ldb = 6;
    const int perm[] = {3, 4, 3, 6};
    std::vector<double> b(ldb * 6);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<double>(i);
    const std::vector<double> orig = b;
    for (const char* side : {"L", "R"}) {
        f06qjf_(side, "N", &n, perm, &k, b.data(), &ldb, 1, 1);
        EXPECT_NE(b, orig);
        f06qjf_(side, "T", &n, perm, &k, b.data(), &ldb, 1, 1);
        EXPECT_EQ(b, orig) << side;
    }
}

TEST(F06qjf, EmptyCallsAndBadPivotsTouchNothing) {
    std::vector<double> b = {1, 2, 3};
    const int three = 3, zero = 0, one = 1, ldb = 3;
    const int perm[] = {2, 3, 3};
    f06qjf_("L", "N", &zero, perm, &one, b.data(), &ldb, 1, 1);
    f06qjf_("L", "N", &three, perm, &zero, b.data(), &ldb, 1, 1);
    EXPECT_EQ(b, (std::vector<double>{1, 2, 3}));
    // Pivots that name no row (below 1, NaN) are passed over.
    const int bad[] = {0, -4, 3};
    f06qjf_("L", "T", &three, bad, &one, b.data(), &ldb, 1, 1);
    EXPECT_EQ(b, (std::vector<double>{1, 2, 3}));
    const double rbad[] = {std::nan(""), 0.5, 1e300};
    const int two = 2;
    f06qkf_("L", "T", &two, rbad, &one, b.data(), &ldb, 1, 1);
    EXPECT_EQ(b, (std::vector<double>{1, 2, 3}));
}

// ------------------------------------------------------------ traces

// The names of the argument lines of the entry (or exit) block: the lines
// between the dashes that follow "Arguments on ..." and the closing dashes.
std::vector<std::string> traced_names(const std::string& out, bool on_entry) {
    std::vector<std::string> got;
    int state = 0;    // 0 outside, 1 before the opening dashes, 2 inside
    for (const std::string& l : qv::testing::lines(out)) {
        const bool dashes = l.find("-----") != std::string::npos;
        if (l.find("Arguments on ") != std::string::npos) {
            state = (l.find("entry") != std::string::npos) == on_entry ? 1 : 0;
        } else if (dashes) {
            state = state == 1 ? 2 : 0;
        } else if (state == 2 && l.size() > 4 && l[4] != ' ') {
            std::string name = l.substr(4, l.find_first_of(" (", 4) - 4);
            if (got.empty() || got.back() != name) got.push_back(name);
        }
    }
    return got;
}

TEST(F06qff, TraceBlocks) {
    const int m = 0, n = 0, ld = 1;
    double a[1] = {1}, b[1] = {2};
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f06qff_("G", &m, &n, a, &ld, b, &ld, 1); });
    }
    EXPECT_NE(out.find("F06QFFT"), std::string::npos);
    using V = std::vector<std::string>;
    EXPECT_EQ(traced_names(out, true), (V{"SORDER", "MATRIX", "M", "N", "A", "LDA", "LDB"}));
    EXPECT_EQ(traced_names(out, false), (V{"SORDER", "MATRIX", "M", "N", "A", "LDA", "B", "LDB"}));
    EXPECT_EQ(b[0], 2);

    const cplx con(1, 2), diag(3, 4);
    cplx za[1];
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f06thf_("G", &m, &n, &con, &diag, za, &ld, 1); });
    }
    EXPECT_EQ(traced_names(out, true), (V{"SORDER", "MATRIX", "M", "N", "CON", "DIAG", "LDA"}));
    EXPECT_EQ(traced_names(out, false), (V{"SORDER", "MATRIX", "M", "N", "CON", "DIAG", "A", "LDA"}));
}

// A trace layer reads only the first letter of a selector, whatever length
// its caller passes, and logs that letter alone (as the entries pass 1).
TEST(F06qff, TraceLayersLogTheSelectorLetterOnly) {
    const int one = 1, zero = 0, so = 1;
    const int f = 0;
    double a[1] = {2}, b[1] = {0}, w[1] = {0}, c[1] = {1}, s[1] = {0};
    cplx za[1] = {cplx(1, 0)}, zx[1] = {cplx(1, 0)}, zy[1] = {cplx(0, 0)}, zal(1, 0), zbe(0, 0);
    struct Call {
        const char* word;    // what the log must not show
        const char* letter;  // what it must show
        std::function<void()> run;
    };
    const Call calls[] = {
        {"\"Upper\"", "\"U\"", [&] { f06qfft_(&so, "Upper", &one, &one, a, &one, b, &one, 5); }},
        {"\"Frobenius\"", "\"F\"", [&] { f06raft_(&so, "Frobenius", &one, &one, a, &one, w, 9); }},
        {"\"Variable\"", "\"V\"",
         [&] { f06qxft_(&so, "Left", "Variable", "Forward", &one, &one, &one, &zero, c, s, a, &one, 4, 8, 7); }},
        {"\"Transpose\"", "\"T\"",
         [&] { f06paft_(&f, &so, "Transpose", &one, &one, a, a, &one, a, &one, a, b, &one, "F06PAF/DGEMV", 9, 12); }},
        {"\"Lower\"", "\"L\"",
         [&] { f06taft_(&so, "Lower", &one, &zal, za, &one, zx, &one, &zbe, zy, &one, "F06TAF", 5, 6); }},
        {"\"Right\"", "\"R\"",
         [&] {
             double alpha = 1, tb[1] = {4};
             f06yjft_(&f, &so, "Right", "Upper", "No transpose", "Non-unit", &one, &one, &alpha, a, &one, tb, &one,
                      "F06YJF/DTRSM", 5, 5, 12, 8, 12);
         }},
    };
    for (const Call& k : calls) {
        SCOPED_TRACE(k.word);
        std::string out;
        {
            qv::testing::TraceOn on;
            out = qv::testing::capture_stdout(k.run);
        }
        EXPECT_EQ(out.find(k.word), std::string::npos);
        EXPECT_NE(out.find(k.letter), std::string::npos);
    }
    EXPECT_EQ(zy[0], cplx(1, 0));
}

TEST(F06qjf, TraceShowsTheLargestPivotColumns) {
    // SIDE 'R': B is logged with as many columns as the largest pivot.
    const int n = 2, k = 1, ldb = 1;
    const int perm[] = {3, 2};
    std::vector<double> b = {1, 2, 3};
    std::string out;
    {
        qv::testing::TraceOn on(2);
        out = qv::testing::capture_stdout([&] { f06qjf_("R", "N", &n, perm, &k, b.data(), &ldb, 1, 1); });
    }
    EXPECT_EQ(b, (std::vector<double>{3, 2, 1}));
    EXPECT_NE(out.find("B(1,3)"), std::string::npos);
    EXPECT_EQ(out.find("B(1,4)"), std::string::npos);
    EXPECT_EQ(traced_names(out, true), traced_names(out, false));
}

}  // namespace
