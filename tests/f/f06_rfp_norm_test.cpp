// Rectangular full packed storage and the norms of symmetric and Hermitian
// matrices held in it: the storage rules, every norm against the full
// matrix for every form, triangle and parity, the order-0/1 and letter rules,
// NaNs and infinities, the trace layers and the published names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "f/rfp_convert.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qorvex/f06_rfp.h"

namespace {

using cplx = std::complex<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = std::numeric_limits<double>::epsilon();

constexpr char kForms[][2] = {{'N', 'L'}, {'N', 'U'}, {'T', 'L'}, {'T', 'U'}};

TEST(RfpStorage, EveryPositionUsedOnceAndRoundTrip) {
    for (int n = 1; n <= 12; ++n)
        for (const auto& f : kForms) {
            SCOPED_TRACE(std::to_string(n) + f[0] + f[1]);
            const bool lower = f[1] == 'L';
            std::set<std::size_t> seen;
            for (int j = 1; j <= n; ++j)
                for (int i = 1; i <= n; ++i)
                    if (rfp::held(lower, i, j)) seen.insert(rfp::place(n, f[0] == 'T', lower, i, j).index);
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(n * (n + 1) / 2));
            EXPECT_EQ(*seen.rbegin(), static_cast<std::size_t>(n * (n + 1) / 2 - 1));
            std::vector<double> full(n * n), back(n * n, -1.0);
            for (int x = 0; x < n * n; ++x) full[x] = x + 1;
            rfp::from_rfp(rfp::to_rfp(full, n, n, f[0], f[1]), n, f[0], f[1], back, n);
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    EXPECT_EQ(back[i + j * n], rfp::held(lower, i + 1, j + 1) ? full[i + j * n] : -1.0);
        }
}

TEST(RfpStorage, SmallLayouts) {
    // n = 2, lower, normal: (2,2), (1,1), (2,1) down the single column.
    const std::vector<double> two = {11, 21, 0, 22};
    EXPECT_EQ(rfp::to_rfp(two, 2, 2, 'N', 'L'), (std::vector<double>{22, 11, 21}));
    // n = 5, upper, normal: (1,1) in row 4 and (1,2) in row 5 of column 1,
    // (2,2) in row 5 of column 2.
    EXPECT_EQ(rfp::place(5, false, false, 1, 1).index, 3u);
    EXPECT_EQ(rfp::place(5, false, false, 1, 2).index, 4u);
    EXPECT_EQ(rfp::place(5, false, false, 2, 2).index, 9u);
    EXPECT_EQ(rfp::place(1, true, true, 1, 1).index, 0u);
}

// A random symmetric (Hermitian) matrix in full storage, both triangles.
std::vector<double> symmetric(std::mt19937_64& rng, int n) {
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    std::vector<double> a(n * n);
    for (int j = 0; j < n; ++j)
        for (int i = j; i < n; ++i) a[i + j * n] = a[j + i * n] = u(rng);
    return a;
}
std::vector<cplx> hermitian(std::mt19937_64& rng, int n) {
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    std::vector<cplx> a(n * n);
    for (int j = 0; j < n; ++j) {
        for (int i = j + 1; i < n; ++i) {
            a[i + j * n] = cplx(u(rng), u(rng));
            a[j + i * n] = std::conj(a[i + j * n]);
        }
        a[j + j * n] = cplx(u(rng), 0.0);
    }
    return a;
}

struct Reference {
    double max_abs = 0, one = 0, frob = 0;
    std::vector<double> colsum;
};
template <class T>
Reference reference(const std::vector<T>& a, int n) {
    Reference r;
    r.colsum.assign(n, 0.0);
    long double ss = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const double m = i == j ? std::fabs(std::real(a[i + j * n])) : std::abs(a[i + j * n]);
            r.max_abs = std::max(r.max_abs, m);
            r.colsum[j] += m;
            ss += static_cast<long double>(m) * m;
        }
    r.one = *std::max_element(r.colsum.begin(), r.colsum.end());
    r.frob = static_cast<double>(std::sqrt(ss));
    return r;
}

double call_norm(char norm, char transr, char uplo, int n, const std::vector<double>& a, double* work) {
    return f06waf_(&norm, &transr, &uplo, &n, a.data(), work, 1, 1, 1);
}
double call_norm(char norm, char transr, char uplo, int n, const std::vector<cplx>& a, double* work) {
    return f06wnf_(&norm, &transr, &uplo, &n, a.data(), work, 1, 1, 1);
}

template <class T>
void check_all_norms(char trans_letter) {
    std::mt19937_64 rng(trans_letter);
    for (int n = 2; n <= 11; ++n)
        for (const auto& f : kForms) {
            const char transr = f[0] == 'T' ? trans_letter : 'N';
            std::vector<T> full;
            if constexpr (std::is_same_v<T, double>) full = symmetric(rng, n);
            else full = hermitian(rng, n);
            const Reference ref = reference(full, n);
            std::vector<T> a = rfp::to_rfp(full, n, n, transr, f[1]);
            if constexpr (!std::is_same_v<T, double>)   // the diagonal's imaginary parts are never read
                for (int d = 1; d <= n; ++d)
                    a[rfp::place(n, transr != 'N', f[1] == 'L', d, d).index].imag(kNaN);
            const std::vector<T> a0 = a;
            for (char norm : {'M', 'm', '1', 'O', 'o', 'I', 'i', 'F', 'f', 'E', 'e'}) {
                SCOPED_TRACE((std::string{norm, transr, f[1]} + " " + std::to_string(n)));
                std::vector<double> work(n + 2, kNaN);
                work[n] = 7.0;
                const bool lc = norm == 'm' || norm == 'o' || norm == 'i' || norm == 'f' || norm == 'e';
                const double got = call_norm(norm, lc ? static_cast<char>(std::tolower(transr)) : transr,
                                             lc ? static_cast<char>(std::tolower(f[1])) : f[1], n, a, work.data());
                switch (std::toupper(norm)) {
                case 'M':
                    EXPECT_EQ(got, ref.max_abs);
                    break;
                case '1': case 'O': case 'I':
                    for (int j = 0; j < n; ++j) EXPECT_NEAR(work[j], ref.colsum[j], 4 * n * kEps * ref.colsum[j]);
                    EXPECT_EQ(got, *std::max_element(work.begin(), work.begin() + n));
                    EXPECT_NEAR(got, ref.one, 4 * n * kEps * ref.one);
                    EXPECT_EQ(work[n], 7.0);   // nothing past N
                    break;
                default:
                    EXPECT_NEAR(got, ref.frob, 4 * n * kEps * ref.frob);
                }
            }
            for (std::size_t x = 0; x < a.size(); ++x) {   // A is only read
                EXPECT_EQ(std::real(a[x]), std::real(a0[x]));
            }
        }
}

TEST(F06waf, EveryNormFormTriangleAndParity) { check_all_norms<double>('T'); }
TEST(F06wnf, EveryNormFormTriangleAndParity) { check_all_norms<cplx>('C'); }

// The Frobenius norm, modelled literally from the rectangle's point of view:
// the off-diagonal runs (column c, rows a to b of the rectangle in the form
// held) in their order, the doubling, then the diagonal positions; the
// library's result must agree bit for bit.
struct Run {
    int c, r0, r1;
};
struct Frame {
    int ld;
    std::vector<Run> runs;
    std::vector<std::pair<int, int>> diag11, diag22;   // (row, column) of the diagonals of T11 and T22
};
Frame frame(int n, bool tr, bool lower) {
    Frame f;
    auto runs = [&](int c0, int c1, auto rows) {
        for (int c = c0; c <= c1; ++c) {
            const auto [a, b] = rows(c);
            if (a <= b) f.runs.push_back({c, a, b});
        }
    };
    auto diag = [](std::vector<std::pair<int, int>>& d, int c0, int c1, auto rc) {
        for (int c = c0; c <= c1; ++c) d.push_back(rc(c));
    };
    using P = std::pair<int, int>;
    if (n % 2 == 1) {
        const int p = lower ? (n + 1) / 2 : (n - 1) / 2, q = n - p;
        f.ld = tr ? (n + 1) / 2 : n;
        if (!tr && lower) {
            runs(1, p, [&](int c) { return P{c + 1, n}; });
            runs(3, p, [&](int c) { return P{1, c - 2}; });
            diag(f.diag11, 1, p, [](int c) { return P{c, c}; });
            diag(f.diag22, 2, p, [](int c) { return P{c - 1, c}; });
        } else if (!tr) {
            runs(1, p - 1, [&](int c) { return P{q + c + 1, n}; });
            runs(1, q, [&](int c) { return P{1, p + c - 1}; });
            diag(f.diag11, 1, p, [&](int c) { return P{q + c, c}; });
            diag(f.diag22, 1, q, [&](int c) { return P{p + c, c}; });
        } else if (lower) {
            runs(2, n, [&](int c) { return P{1, std::min(c - 1, p)}; });
            runs(1, q - 1, [&](int c) { return P{c + 2, p}; });
            diag(f.diag11, 1, p, [](int c) { return P{c, c}; });
            diag(f.diag22, 1, q, [](int c) { return P{c + 1, c}; });
        } else {
            runs(q + 2, n, [&](int c) { return P{1, c - q - 1}; });
            runs(1, p, [&](int) { return P{1, q}; });
            runs(p + 1, n - 1, [&](int c) { return P{c - p + 1, q}; });
            diag(f.diag11, q + 1, n, [&](int c) { return P{c - q, c}; });
            diag(f.diag22, p + 1, n, [&](int c) { return P{c - p, c}; });
        }
    } else {
        const int k = n / 2;
        f.ld = tr ? k : n + 1;
        if (!tr && lower) {
            runs(1, k, [&](int c) { return P{c + 2, n + 1}; });
            runs(2, k, [&](int c) { return P{1, c - 1}; });
            diag(f.diag11, 1, k, [](int c) { return P{c + 1, c}; });
            diag(f.diag22, 1, k, [](int c) { return P{c, c}; });
        } else if (!tr) {
            runs(1, k - 1, [&](int c) { return P{k + c + 2, n + 1}; });
            runs(1, k, [&](int c) { return P{1, k + c - 1}; });
            diag(f.diag11, 1, k, [&](int c) { return P{k + 1 + c, c}; });
            diag(f.diag22, 1, k, [&](int c) { return P{k + c, c}; });
        } else if (lower) {
            runs(3, n + 1, [&](int c) { return P{1, std::min(c - 2, k)}; });
            runs(1, k - 1, [&](int c) { return P{c + 1, k}; });
            diag(f.diag11, 1, k, [](int c) { return P{c, c + 1}; });
            diag(f.diag22, 1, k, [](int c) { return P{c, c}; });
        } else {
            runs(k + 3, n + 1, [&](int c) { return P{1, c - k - 2}; });
            runs(1, k, [&](int) { return P{1, k}; });
            runs(k + 1, n - 1, [&](int c) { return P{c - k + 1, k}; });
            diag(f.diag11, k + 2, n + 1, [&](int c) { return P{c - k - 1, c}; });
            diag(f.diag22, k + 1, n, [&](int c) { return P{c - k, c}; });
        }
    }
    return f;
}

double frobenius_model(int n, bool tr, bool lower, const std::vector<double>& a) {
    const Frame f = frame(n, tr, lower);
    auto at = [&](std::pair<int, int> rc) { return (rc.first - 1) + (rc.second - 1) * f.ld; };
    double scale = 0, sumsq = 1;
    const int one = 1;
    for (const Run& r : f.runs) {
        const int len = r.r1 - r.r0 + 1;
        f06fjfn_(&len, &a[at({r.r0, r.c})], &one, &scale, &sumsq);
    }
    sumsq = 2 * sumsq;
    for (const auto* d : {&f.diag11, &f.diag22})
        for (const auto& rc : *d) f06fjfn_(&one, &a[at(rc)], &one, &scale, &sumsq);
    return scale * std::sqrt(sumsq);
}
double frobenius_model(int n, bool tr, bool lower, const std::vector<cplx>& a) {
    const Frame f = frame(n, tr, lower);
    auto at = [&](std::pair<int, int> rc) { return (rc.first - 1) + (rc.second - 1) * f.ld; };
    double scale = 0, sumsq = 1;
    const int one = 1;
    for (const Run& r : f.runs) {
        const int len = r.r1 - r.r0 + 1;
        f06kjfn_(&len, &a[at({r.r0, r.c})], &one, &scale, &sumsq);
    }
    sumsq = 2 * sumsq;
    std::vector<int> diag;   // storage order
    for (const auto* d : {&f.diag11, &f.diag22})
        for (const auto& rc : *d) diag.push_back(at(rc));
    std::sort(diag.begin(), diag.end());
    for (int x : diag) {
        const double v = std::fabs(a[x].real());
        if (v == 0) continue;
        if (scale < v) {
            sumsq = 1 + sumsq * ((scale / v) * (scale / v));
            scale = v;
        } else {
            sumsq = sumsq + (v / scale) * (v / scale);
        }
    }
    return scale * std::sqrt(sumsq);
}

template <class T>
void check_frobenius_bits(char trans_letter) {
    std::mt19937_64 rng(77);
    for (int n = 2; n <= 14; ++n)
        for (const auto& f : kForms) {
            SCOPED_TRACE((std::string{f[0], f[1], ' '} + std::to_string(n)));
            const char transr = f[0] == 'T' ? trans_letter : 'N';
            std::vector<T> full;
            if constexpr (std::is_same_v<T, double>) full = symmetric(rng, n);
            else full = hermitian(rng, n);
            // Off the diagonal, magnitudes spread over many binades; the
            // diagonal of comparable size and on top, so that the order of
            // both parts shows in the last bits.
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    T& x = full[i + j * n];
                    if (i == j) x = T(1.0 + std::abs(std::real(x))) * std::ldexp(1.0, (i * 7) % 5);
                    else x *= std::ldexp(1.0, static_cast<int>(std::abs(std::real(x)) * 20) - 16);
                }
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < j; ++i) full[i + j * n] = rfp::conj_if(full[j + i * n], true);
            const std::vector<T> a = rfp::to_rfp(full, n, n, transr, f[1]);
            double work[1];
            const double got = call_norm('F', transr, f[1], n, a, work);
            const double want = frobenius_model(n, f[0] == 'T', f[1] == 'L', a);
            EXPECT_EQ(got, want);
            EXPECT_NEAR(got, reference(full, n).frob, 8 * n * kEps * got);
        }
}

TEST(F06waf, FrobeniusOrderBitForBit) { check_frobenius_bits<double>('T'); }
TEST(F06wnf, FrobeniusOrderBitForBit) { check_frobenius_bits<cplx>('C'); }

TEST(F06waf, OrdersZeroAndOneAndLetters) {
    double work[4] = {5, 5, 5, 5};
    const std::vector<double> one = {-3.5};
    for (char norm : {'M', '1', 'I', 'F', 'E', 'X'}) {
        EXPECT_EQ(call_norm(norm, 'N', 'L', 0, one, work), 0.0);
        EXPECT_EQ(call_norm(norm, 'T', 'U', 1, one, work), 3.5);
    }
    EXPECT_EQ(work[0], 5.0);   // WORK untouched at orders 0 and 1
    const std::vector<double> three = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(call_norm('X', 'N', 'L', 3, three, work), 0.0);
    for (double w : work) EXPECT_EQ(w, 5.0);
    // n = 2, lower: a(1,1) = 1, a(2,1) = -2, a(2,2) = 3; normal form (3, 1, -2).
    const std::vector<double> two = {3, 1, -2};
    EXPECT_EQ(call_norm('O', 'N', 'L', 2, two, work), 5.0);
    EXPECT_EQ(work[0], 3.0);
    EXPECT_EQ(work[1], 5.0);
    // TRANSR other than 'T' is the normal form; UPLO other than 'U' the lower triangle.
    EXPECT_EQ(call_norm('1', 'C', 'X', 2, two, work), 5.0);
    // A zero matrix: 0 for every norm.
    const std::vector<double> zero(6, 0.0);
    for (char norm : {'M', '1', 'F'}) EXPECT_EQ(call_norm(norm, 'T', 'U', 3, zero, work), 0.0);
}

TEST(F06waf, NaNAndInfinity) {
    double work[3];
    const std::vector<double> a = {1, kNaN, -4, 2, 3, 0.5};
    EXPECT_EQ(call_norm('M', 'N', 'L', 3, a, work), 4.0);   // NaNs skipped
    EXPECT_TRUE(std::isnan(call_norm('F', 'N', 'L', 3, a, work)));
    const std::vector<double> all_nan(6, kNaN);
    EXPECT_EQ(call_norm('M', 'T', 'U', 3, all_nan, work), 0.0);
    const std::vector<double> b = {1, 2, -kInf, 0, 0, 0};
    EXPECT_EQ(call_norm('M', 'N', 'U', 3, b, work), kInf);
}

TEST(F06wnf, HermitianRules) {
    double work[3] = {9, 9, 9};
    const std::vector<cplx> one = {{3, 4}};
    for (char norm : {'M', '1', 'F', 'X'}) EXPECT_EQ(call_norm(norm, 'N', 'L', 1, one, work), 5.0);
    // n = 2, lower, normal: (2,2), (1,1), (2,1). The imaginary part of a
    // diagonal element is ignored from order 2 on.
    std::vector<cplx> two = {{1, 0}, {3, 4}, {0, 0}};
    EXPECT_EQ(call_norm('M', 'N', 'L', 2, two, work), 3.0);
    EXPECT_EQ(call_norm('T', 'N', 'L', 2, two, work), 0.0);
    // A diagonal matrix with negative entries.
    std::vector<cplx> diag = {{-2, 0}, {-3, 0}, {0, 0}};
    EXPECT_DOUBLE_EQ(call_norm('F', 'T', 'X', 2, diag, work), std::sqrt(13.0));   // 'T' reads the normal form
    // A NaN off the diagonal: 'M' skips it, 'F' is a NaN.
    two[2] = cplx(kNaN, 0.0);
    EXPECT_EQ(call_norm('M', 'N', 'L', 2, two, work), 3.0);
    EXPECT_TRUE(std::isnan(call_norm('F', 'N', 'L', 2, two, work)));
}

TEST(RfpNorms, TraceLayerAndPublishedNames) {
    std::mt19937_64 rng(5);
    const int n = 4;
    const std::vector<double> a = rfp::to_rfp(symmetric(rng, n), n, n, 'T', 'U');
    const std::vector<cplx> z = rfp::to_rfp(hermitian(rng, n), n, n, 'C', 'L');
    double w1[n], w2[n], w3[n];
    const int yes = 1, sorder = 1, nn = n;
    const double r1 = f06waf_("I", "T", "U", &nn, a.data(), w1, 1, 1, 1);
    EXPECT_EQ(dlansf_("I", "T", "U", &nn, a.data(), w2, 1, 1, 1), r1);
    EXPECT_EQ(f06waft_(&yes, &sorder, "I", "T", "U", &nn, a.data(), w3, 1, 1, 1), r1);
    const double z1 = f06wnf_("F", "C", "L", &nn, z.data(), w1, 1, 1, 1);
    EXPECT_EQ(zlanhf_("F", "C", "L", &nn, z.data(), w2, 1, 1, 1), z1);
    EXPECT_EQ(f06wnft_(&yes, &sorder, "F", "C", "L", &nn, z.data(), w3, 1, 1, 1), z1);

    std::string out;
    double got = 0;
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([&] { got = f06waf_("O", "T", "U", &nn, a.data(), w1, 1, 1, 1); });
    }
    EXPECT_EQ(got, r1);
    const auto ls = qv::testing::lines(out);
    auto count = [&](const std::string& s) { return std::count_if(ls.begin(), ls.end(), [&](const std::string& l) { return l.find(s) != std::string::npos; }); };
    EXPECT_EQ(count("F06WAFT"), 3);   // two tags and the result on exit
    EXPECT_EQ(count("    WORK("), 2);   // WORK(1) and WORK(4), on exit only
    EXPECT_EQ(count("    A(10)"), 2);   // the packed array: 10 elements
    {
        qv::testing::TraceOn on(1);
        out = qv::testing::capture_stdout([&] { f06wnf_("M", "N", "L", &nn, z.data(), w1, 1, 1, 1); });
    }
    EXPECT_NE(out.find("F06WNFT"), std::string::npos);
    EXPECT_NE(out.find("( = imag part)"), std::string::npos);
    EXPECT_NE(out.find("    WORK(1)"), std::string::npos);
    EXPECT_EQ(out.find("    WORK(4)"), std::string::npos);   // one element for 'M'
}

}  // namespace
