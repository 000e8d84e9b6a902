// Band matrix norms: against the same norms of the dense matrix, in both
// band layouts, and the argument checks.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/frame.h"

namespace {

using cplx = std::complex<double>;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
enum { kOne = 171, kTwo = 173, kFrob = 174, kInf = 175, kMax = 177 };

void mode(const char* m) { f06aatn_("QEVTESTING", m, 10, static_cast<int>(std::char_traits<char>::length(m))); }

double mag(double v) { return std::fabs(v); }
double mag(cplx v) { return std::abs(v); }

// A band matrix held three ways: dense, band storage and the row-major layout.
template <class T>
struct Band {
    int m, n, kl, ku, ld, ldr;
    std::vector<T> dense, ab, rowmajor;
    Band(int m_, int n_, int kl_, int ku_, unsigned seed) : m(m_), n(n_), kl(kl_), ku(ku_) {
        ld = kl + ku + 2;  // one spare row: the engines must not read it
        ldr = kl + ku + 1;
        dense.assign(static_cast<std::size_t>(m) * n, T(0));
        ab.assign(static_cast<std::size_t>(ld) * n, T(kNaN));
        rowmajor.assign(static_cast<std::size_t>(ldr) * std::max(m, 1), T(kNaN));
        std::mt19937 g(seed);
        std::uniform_real_distribution<double> u(-3, 3);
        for (int j = 1; j <= n; ++j)
            for (int i = std::max(1, j - ku); i <= std::min(m, j + kl); ++i) {
                T v;
                if constexpr (std::is_same_v<T, double>) v = u(g);
                else v = T(u(g), u(g));
                dense[(i - 1) + static_cast<std::size_t>(j - 1) * m] = v;
                ab[(ku + i - j) + static_cast<std::size_t>(j - 1) * ld] = v;
                rowmajor[(kl + j - i) + static_cast<std::size_t>(i - 1) * ldr] = v;
            }
    }
    T& at(int i, int j) { return dense[(i - 1) + static_cast<std::size_t>(j - 1) * m]; }
    double dense_norm(int code) const {
        double best = 0, ss = 0;
        std::vector<double> rows(m, 0.0);
        for (int j = 0; j < n; ++j) {
            double col = 0;
            for (int i = 0; i < m; ++i) {
                const double a = mag(dense[i + static_cast<std::size_t>(j) * m]);
                col += a;
                rows[i] += a;
                best = code == kMax ? std::max(best, a) : best;
                ss += a * a;
            }
            if (code == kOne) best = std::max(best, col);
        }
        if (code == kInf)
            for (double r : rows) best = std::max(best, r);
        return code == kFrob || code == kTwo ? std::sqrt(ss) : best;
    }
};

double norm(int code, Band<double>& b, int sorder = 1) {
    int iflag = -5;
    const int cv = 0;
    const bool rm = sorder == 2;
    return f16rbft_(&cv, &sorder, &code, &b.m, &b.n, &b.kl, &b.ku, rm ? b.rowmajor.data() : b.ab.data(),
                    rm ? &b.ldr : &b.ld, &iflag);
}
double norm(int code, Band<cplx>& b, int sorder = 1) {
    int iflag = -5;
    const int cv = 0;
    const bool rm = sorder == 2;
    return f16ubft_(&cv, &sorder, &code, &b.m, &b.n, &b.kl, &b.ku, rm ? b.rowmajor.data() : b.ab.data(),
                    rm ? &b.ldr : &b.ld, &iflag);
}

template <class T>
void check_against_dense() {
    const int shapes[][4] = {{5, 5, 1, 2}, {7, 4, 3, 0}, {3, 8, 0, 4}, {6, 6, 0, 0}, {1, 9, 0, 3}, {9, 1, 5, 0},
                             {4, 6, 6, 6}};
    unsigned seed = 11;
    for (const auto& s : shapes) {
        Band<T> b(s[0], s[1], s[2], s[3], seed++);
        SCOPED_TRACE(testing::Message() << "M=" << b.m << " N=" << b.n << " KL=" << b.kl << " KU=" << b.ku);
        for (int code : {kOne, kInf, kMax, kFrob}) {
            const double want = b.dense_norm(code), got = norm(code, b);
            if (code == kFrob)
                EXPECT_NEAR(got, want, 1e-14 * want);
            else
                EXPECT_EQ(got, want) << "norm " << code;  // same sums in the same order
            EXPECT_EQ(norm(code, b, 2), got) << "row-major layout, norm " << code;
        }
        if (b.m == 1 || b.n == 1) {
            EXPECT_EQ(norm(kTwo, b), norm(kFrob, b));
        }
    }
}

TEST(F16rbfn, AgreesWithDenseNorms) { check_against_dense<double>(); }
TEST(F16ubfn, AgreesWithDenseNorms) { check_against_dense<cplx>(); }

TEST(F16rbfn, DiagonalExample) {
    const double ab[] = {1, -4, 2};
    int m = 3, kl = 0, ld = 1;
    const int codes[] = {kOne, kInf, kFrob, kMax};
    const double want[] = {4, 4, std::sqrt(21.0), 4};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(f16rbf_(&codes[k], &m, &m, &kl, &kl, ab, &ld), want[k], 1e-15);
    const cplx z[] = {{3, 4}};  // the modulus, not |re| + |im|
    int one = 1;
    for (int code : {kOne, kInf, kFrob, kMax, kTwo}) EXPECT_EQ(f16ubf_(&code, &one, &one, &kl, &kl, z, &ld), 5);
}

TEST(F16rbfn, NaNNeverBecomesTheNorm) {
    Band<double> b(4, 4, 1, 1, 3);
    b.ab[(b.ku + 2 - 2) + 1 * b.ld] = kNaN;  // element (2, 2)
    b.at(2, 2) = 0;
    // the column sum (one-norm) or row sum (infinity norm) holding the NaN
    // drops out; all the others still count
    Band<double> no_col = b, no_row = b;
    for (int i = 1; i <= 4; ++i) no_col.at(i, 2) = 0;
    for (int j = 1; j <= 4; ++j) no_row.at(2, j) = 0;
    EXPECT_EQ(norm(kOne, b), no_col.dense_norm(kOne));
    EXPECT_EQ(norm(kInf, b), no_row.dense_norm(kInf));
    EXPECT_EQ(norm(kMax, b), b.dense_norm(kMax));
    EXPECT_TRUE(std::isnan(norm(kFrob, b)));
}

struct Bad {
    int inorm, m, n, kl, ku, ldab;
    int iflag;
    const char* note;
};
const Bad kBad[] = {
    {kTwo, 2, 2, 0, 0, 1, -1, "two-norm of a matrix that is neither a row nor a column"},
    {172, 2, 2, 0, 0, 1, -1, "code 172 is not accepted"},
    {999, 2, 2, 0, 0, 1, -1, "unknown code"},
    {kOne, 2, 2, 1, 1, 2, -7, "LDAB = KL+KU"},
    {999, 2, 2, 1, 1, 2, -7, "LDAB is checked before the code"},
    {kOne, 2, 2, 1, 1, 3, 0, "LDAB = KL+KU+1 is accepted"},
    {999, 0, 2, 0, 0, 0, 0, "M = 0: no check at all"},
    {999, 2, 2, -1, 0, 0, 0, "negative KL: no check at all"},
};

TEST(F16rbfn, BadArgumentsInSilentMode) {
    mode("SILENT");
    const double ab[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.note);
        int iflag = 5;
        const int cv = 0, so = 1;
        const double v = f16rbft_(&cv, &so, &c.inorm, &c.m, &c.n, &c.kl, &c.ku, ab, &c.ldab, &iflag);
        EXPECT_EQ(iflag, c.iflag);
        if (c.iflag != 0 || c.m == 0 || c.kl < 0) {
            EXPECT_EQ(v, 0);
        }
    }
    // The row-major layout is checked the same way before it is copied: a
    // short LDAB would read past the caller's array.
    const int cv = 0, rm = 2, code = kOne, two = 2, one = 1;
    int iflag = 0;
    const std::vector<double> row(2, 1.0);  // LDAB = 1 for a tridiagonal 2 by 2 matrix
    EXPECT_EQ(f16rbft_(&cv, &rm, &code, &two, &two, &one, &one, row.data(), &one, &iflag), 0);
    EXPECT_EQ(iflag, -7);
    mode(" ");
}

TEST(F16rbfn, BandWidthsBeyondTheIntegerRangeAreAShortLdab) {
    // KL + KU does not fit 32 bits: a wrapped sum would let LDAB = 1 through
    // and the engine would read far outside AB.
    mode("SILENT");
    const int cv = 0, so = 1, big = 1200000000, one = 1;
    for (int code : {kOne, kFrob, kInf, kMax}) {
        SCOPED_TRACE(code);
        int iflag = 0;
        const double ab[1] = {1};
        EXPECT_EQ(f16rbft_(&cv, &so, &code, &one, &one, &big, &big, ab, &one, &iflag), 0);
        EXPECT_EQ(iflag, -7);
        iflag = 0;
        const cplx cab[1] = {cplx(1, 0)};
        EXPECT_EQ(f16ubft_(&cv, &so, &code, &one, &one, &big, &big, cab, &one, &iflag), 0);
        EXPECT_EQ(iflag, -7);
    }
    mode(" ");
}

void real_two_norm_of_square() {
    mode(" ");
    const double ab[4] = {};
    int code = kTwo, two = 2, zero = 0, one = 1;
    f16rbf_(&code, &two, &two, &zero, &zero, ab, &one);
    std::exit(3);  // not reached
}
void complex_short_ldab() {
    mode(" ");
    const cplx ab[4] = {};
    int code = kOne, two = 2, one = 1;
    f16ubf_(&code, &two, &two, &one, &one, ab, &one);
    std::exit(3);  // not reached
}

TEST(F16rbfn, BadArgumentStopsInNormalMode) {
    // The forked child writes into the parent's captured standard output.
    const std::string out = qv::testing::capture_stdout([] {
        EXPECT_EXIT(real_two_norm_of_square(), ::testing::ExitedWithCode(0), "");
        EXPECT_EXIT(complex_short_ldab(), ::testing::ExitedWithCode(0), "");
    });
    EXPECT_EQ(out,
              " ** On entry to F16RBF, parameter number  1\n ** had the illegal value of  173\n"
              " ** On entry to F16UBF, parameter number  7\n ** had the illegal value of    1\n");
}

TEST(F16rbft, TraceShowsTheLayoutAndTheValue) {
    Band<double> b(2, 3, 0, 1, 5);
    int code = kMax, so = 2, iflag = 0;
    const int cv = 0;
    qv::testing::TraceOn on(1);
    const std::string out = qv::testing::capture_stdout(
        [&] { f16rbft_(&cv, &so, &code, &b.m, &b.n, &b.kl, &b.ku, b.rowmajor.data(), &b.ldr, &iflag); });
    EXPECT_NE(out.find("F16RBFT"), std::string::npos);
    EXPECT_NE(out.find("    AB(2,2)"), std::string::npos);  // M = 2 columns in the row-major layout
    EXPECT_EQ(out.find("AB(2,3)"), std::string::npos);
    EXPECT_NE(out.find("    IFLAG"), std::string::npos);
}

}  // namespace
