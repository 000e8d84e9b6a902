// One triangle between full, packed and rectangular full packed storage:
// the worked layouts, every order 0 to 9 bit for bit against the vendor's
// routines of the same names, round trips, untouched memory and the
// argument checks.
#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f01.h"
#include "qv/vendor_f01.hpp"

namespace {

using C = std::complex<double>;
using qv::testing::same_bits;

// A(i, j) encoded as i*10 + j (imaginary part i*100 + j*7 for complex).
template <class T>
T code(int i, int j) {
    if constexpr (std::is_same_v<T, C>) return C(i * 10 + j, i * 100 + j * 7);
    else return i * 10 + j;
}

template <class T>
std::vector<T> full_matrix(int n, int lda) {
    std::vector<T> a(static_cast<std::size_t>(std::max(1, lda * n)), T(-1));
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) a[static_cast<std::size_t>((i - 1) + (j - 1) * lda)] = code<T>(i, j);
    return a;
}

std::vector<double> rfp_real(char transr, char uplo, int n) {
    std::vector<double> a = full_matrix<double>(n, n), arf(static_cast<std::size_t>(n * (n + 1) / 2), -7.0);
    int info = 9;
    f01vef_(&transr, &uplo, &n, a.data(), &n, arf.data(), &info, 1, 1);
    EXPECT_EQ(info, 0);
    return arf;
}

std::vector<double> codes(std::initializer_list<std::pair<int, int>> ij) {
    std::vector<double> v;
    for (const auto& [i, j] : ij) v.push_back(i * 10 + j);
    return v;
}

TEST(F01Rfp, WorkedLayouts) {
    EXPECT_EQ(rfp_real('N', 'U', 3), codes({{1, 2}, {2, 2}, {1, 1}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(rfp_real('T', 'U', 3), codes({{1, 2}, {1, 3}, {2, 2}, {2, 3}, {1, 1}, {3, 3}}));
    EXPECT_EQ(rfp_real('N', 'L', 3), codes({{1, 1}, {2, 1}, {3, 1}, {3, 3}, {2, 2}, {3, 2}}));
    EXPECT_EQ(rfp_real('T', 'L', 3), codes({{1, 1}, {3, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    EXPECT_EQ(rfp_real('N', 'U', 4),
              codes({{1, 3}, {2, 3}, {3, 3}, {1, 1}, {1, 2}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {2, 2}}));
    EXPECT_EQ(rfp_real('T', 'U', 4),
              codes({{1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 3}, {3, 4}, {1, 1}, {4, 4}, {1, 2}, {2, 2}}));
    EXPECT_EQ(rfp_real('N', 'L', 4),
              codes({{3, 3}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 3}, {4, 4}, {2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(rfp_real('t', 'l', 4),
              codes({{3, 3}, {4, 3}, {1, 1}, {4, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}}));
    // Complex 'U', N = 3: the normal form conjugates the folded A(1,1) only,
    // the 'C' form every element but it.
    std::vector<C> a = full_matrix<C>(3, 3), arf(6);
    const int n = 3;
    int info = 0;
    f01vff_("N", "U", &n, a.data(), &n, arf.data(), &info, 1, 1);
    EXPECT_EQ(arf[2], std::conj(code<C>(1, 1)));
    EXPECT_EQ(arf[0], code<C>(1, 2));
    f01vff_("C", "U", &n, a.data(), &n, arf.data(), &info, 1, 1);
    EXPECT_EQ(arf, (std::vector<C>{std::conj(code<C>(1, 2)), std::conj(code<C>(1, 3)), std::conj(code<C>(2, 2)),
                                   std::conj(code<C>(2, 3)), code<C>(1, 1), std::conj(code<C>(3, 3))}));
    // The packed permutation of N = 4, 'T', 'L' (brackets of the table: conjugated).
    std::vector<C> ap(10), prf(10);
    for (int k = 0; k < 10; ++k) ap[static_cast<std::size_t>(k)] = C(k + 1, 100 + k);
    const int four = 4;
    f01vkf_("C", "L", &four, ap.data(), prf.data(), &info, 1, 1);
    const int want[] = {8, 9, -1, 10, -2, -5, -3, -6, -4, -7};
    for (int k = 0; k < 10; ++k) {
        const int p = std::abs(want[k]);
        const C v = ap[static_cast<std::size_t>(p - 1)];
        EXPECT_EQ(prf[static_cast<std::size_t>(k)], want[k] < 0 ? std::conj(v) : v) << k;
    }
}

// Fills a vector with random bits-distinct values.
template <class T>
std::vector<T> random_vec(std::size_t n, std::mt19937& g) {
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> v(n);
    for (T& x : v) {
        if constexpr (std::is_same_v<T, C>) x = C(u(g), u(g));
        else x = u(g);
    }
    return v;
}

template <class T>
void every_order_against_the_vendor() {
    constexpr bool cx = std::is_same_v<T, C>;
    std::mt19937 g(11);
    const char tr = cx ? 'C' : 'T';
    for (int n = 0; n <= 9; ++n)
        for (const char transr : {'N', tr})
            for (const char uplo : {'U', 'L'}) {
                SCOPED_TRACE(std::to_string(n) + transr + uplo);
                const int lda = n + 2, len = n * (n + 1) / 2;
                const std::vector<T> a = random_vec<T>(static_cast<std::size_t>(lda * std::max(n, 1)), g);
                const std::vector<T> ap = random_vec<T>(static_cast<std::size_t>(len), g);
                std::vector<T> ours(static_cast<std::size_t>(len) + 3, T(9)), theirs = ours;
                int i1 = 5, i2 = 5;
                // full -> RFP
                if constexpr (cx) {
                    f01vff_(&transr, &uplo, &n, a.data(), &lda, ours.data(), &i1, 1, 1);
                    qv::vendor::ztrttf(&transr, &uplo, &n, a.data(), &lda, theirs.data(), &i2, 1, 1);
                } else {
                    f01vef_(&transr, &uplo, &n, a.data(), &lda, ours.data(), &i1, 1, 1);
                    qv::vendor::dtrttf(&transr, &uplo, &n, a.data(), &lda, theirs.data(), &i2, 1, 1);
                }
                EXPECT_EQ(i1, 0);
                EXPECT_EQ(i2, 0);
                EXPECT_TRUE(same_bits(ours, theirs)) << "full to RFP";
                // RFP -> full: only the triangle written, the rest kept.
                const std::vector<T> arf = ours;
                std::vector<T> back(a.size(), T(4)), vback = back;
                if constexpr (cx) {
                    f01vhf_(&transr, &uplo, &n, arf.data(), back.data(), &lda, &i1, 1, 1);
                    qv::vendor::ztfttr(&transr, &uplo, &n, arf.data(), vback.data(), &lda, &i2, 1, 1);
                } else {
                    f01vgf_(&transr, &uplo, &n, arf.data(), back.data(), &lda, &i1, 1, 1);
                    qv::vendor::dtfttr(&transr, &uplo, &n, arf.data(), vback.data(), &lda, &i2, 1, 1);
                }
                EXPECT_TRUE(same_bits(back, vback)) << "RFP to full";
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < lda; ++i) {
                        const std::size_t k = static_cast<std::size_t>(i + j * lda);
                        const bool in = i < n && (uplo == 'U' ? i <= j : i >= j);
                        EXPECT_TRUE(in ? back[k] == a[k] : back[k] == T(4)) << i << "," << j;
                    }
                // packed -> RFP and back
                std::fill(ours.begin(), ours.end(), T(9));
                theirs = ours;
                if constexpr (cx) {
                    f01vkf_(&transr, &uplo, &n, ap.data(), ours.data(), &i1, 1, 1);
                    qv::vendor::ztpttf(&transr, &uplo, &n, ap.data(), theirs.data(), &i2, 1, 1);
                } else {
                    f01vjf_(&transr, &uplo, &n, ap.data(), ours.data(), &i1, 1, 1);
                    qv::vendor::dtpttf(&transr, &uplo, &n, ap.data(), theirs.data(), &i2, 1, 1);
                }
                EXPECT_TRUE(same_bits(ours, theirs)) << "packed to RFP";
                std::vector<T> pback(static_cast<std::size_t>(len) + 3, T(8)), vpback = pback;
                if constexpr (cx) {
                    f01vmf_(&transr, &uplo, &n, ours.data(), pback.data(), &i1, 1, 1);
                    qv::vendor::ztfttp(&transr, &uplo, &n, ours.data(), vpback.data(), &i2, 1, 1);
                } else {
                    f01vlf_(&transr, &uplo, &n, ours.data(), pback.data(), &i1, 1, 1);
                    qv::vendor::dtfttp(&transr, &uplo, &n, ours.data(), vpback.data(), &i2, 1, 1);
                }
                EXPECT_TRUE(same_bits(pback, vpback)) << "RFP to packed";
                EXPECT_TRUE(same_bits(std::vector<T>(pback.begin(), pback.begin() + len), ap)) << "round trip";
                EXPECT_EQ(pback[static_cast<std::size_t>(len)], T(8)) << "nothing beyond N(N+1)/2";
                // full <-> packed
                if (transr != 'N') continue;
                std::vector<T> pk(static_cast<std::size_t>(len) + 1, T(3)), vpk = pk, fb(a.size(), T(2)), vfb = fb;
                if constexpr (cx) {
                    f01vbf_(&uplo, &n, a.data(), &lda, pk.data(), &i1, 1);
                    qv::vendor::ztrttp(&uplo, &n, a.data(), &lda, vpk.data(), &i2, 1);
                    f01vdf_(&uplo, &n, pk.data(), fb.data(), &lda, &i1, 1);
                    qv::vendor::ztpttr(&uplo, &n, pk.data(), vfb.data(), &lda, &i2, 1);
                } else {
                    f01vaf_(&uplo, &n, a.data(), &lda, pk.data(), &i1, 1);
                    qv::vendor::dtrttp(&uplo, &n, a.data(), &lda, vpk.data(), &i2, 1);
                    f01vcf_(&uplo, &n, pk.data(), fb.data(), &lda, &i1, 1);
                    qv::vendor::dtpttr(&uplo, &n, pk.data(), vfb.data(), &lda, &i2, 1);
                }
                EXPECT_TRUE(same_bits(pk, vpk)) << "full to packed";
                EXPECT_TRUE(same_bits(fb, vfb)) << "packed to full";
            }
}

TEST(F01Rfp, EveryOrderAgainstTheVendorReal) { every_order_against_the_vendor<double>(); }
TEST(F01Rfp, EveryOrderAgainstTheVendorComplex) { every_order_against_the_vendor<C>(); }

TEST(F01Rfp, PublishedNamesReachTheSameEngines) {
    const int n = 5, lda = 5;
    const std::vector<double> a = full_matrix<double>(n, lda);
    std::vector<double> x(15), y(15);
    int info = 0;
    f01vef_("T", "L", &n, a.data(), &lda, x.data(), &info, 1, 1);
    dtrttf_("t", "l", &n, a.data(), &lda, y.data(), &info, 1, 1);
    EXPECT_EQ(x, y);
    // The trace layer with CALL_VENDOR takes the published road.
    const int yes = 1, so = 1;
    std::fill(y.begin(), y.end(), 0.0);
    f01veft_(&yes, &so, "T", "L", &n, a.data(), &lda, y.data(), &info, 1, 1);
    EXPECT_EQ(x, y);
}

// Bad arguments: INFO = -i through the reporter (silent here), nothing touched.
TEST(F01Rfp, ArgumentChecks) {
    qv::testing::reporter_silent();
    struct Case {
        const char* what;
        int info;
        void (*call)(int*, double*);
    } const cases[] = {
        {"vef transr C", -1, [](int* info, double* out) { const int n = 2, lda = 2; double a[4] = {}; f01vef_("C", "U", &n, a, &lda, out, info, 1, 1); }},
        {"vef uplo", -2, [](int* info, double* out) { const int n = 2, lda = 2; double a[4] = {}; f01vef_("N", "X", &n, a, &lda, out, info, 1, 1); }},
        {"vef transr before n", -1, [](int* info, double* out) { const int n = -1, lda = 2; double a[4] = {}; f01vef_("Q", "U", &n, a, &lda, out, info, 1, 1); }},
        {"vef n", -3, [](int* info, double* out) { const int n = -1, lda = 2; double a[4] = {}; f01vef_("N", "U", &n, a, &lda, out, info, 1, 1); }},
        {"vef lda 0 with n 0", -5, [](int* info, double* out) { const int n = 0, lda = 0; double a[4] = {}; f01vef_("N", "U", &n, a, &lda, out, info, 1, 1); }},
        {"vgf lda", -6, [](int* info, double* out) { const int n = 3, lda = 2; double arf[6] = {}; f01vgf_("N", "U", &n, arf, out, &lda, info, 1, 1); }},
        {"vlf uplo before n", -2, [](int* info, double* out) { const int n = -4; double arf[6] = {}; f01vlf_("N", "x", &n, arf, out, info, 1, 1); }},
        {"vaf lda", -4, [](int* info, double* out) { const int n = 3, lda = 2; double a[6] = {}; f01vaf_("U", &n, a, &lda, out, info, 1); }},
        {"vcf lda", -5, [](int* info, double* out) { const int n = 0, lda = 0; double ap[1] = {}; f01vcf_("L", &n, ap, out, &lda, info, 1); }},
        {"vcf uplo", -1, [](int* info, double* out) { const int n = -3, lda = 1; double ap[1] = {}; f01vcf_("N", &n, ap, out, &lda, info, 1); }},
    };
    for (const Case& c : cases) {
        double out[8];
        std::fill(out, out + 8, 42.0);
        int info = 7;
        c.call(&info, out);
        EXPECT_EQ(info, c.info) << c.what;
        for (const double v : out) EXPECT_EQ(v, 42.0) << c.what;
    }
    // Complex routines reject 'T'.
    const int n = 1, lda = 1;
    C a[1] = {C(1, 2)}, arf[1] = {C(5, 5)};
    int info = 0;
    f01vff_("T", "U", &n, a, &lda, arf, &info, 1, 1);
    EXPECT_EQ(info, -1);
    EXPECT_EQ(arf[0], C(5, 5));
    f01vff_("c", "u", &n, a, &lda, arf, &info, 1, 1);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(arf[0], C(1, -2)) << "N = 1 conjugated in the 'C' form";
}

}  // namespace
