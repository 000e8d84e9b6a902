// LU factorisation: the thin double-precision routines against the vendor's
// factors, their trace layers, and the library's own single-precision LU and
// its kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/matgen.hpp"
#include "common/qv_test.hpp"
#include "qorvex.h"
#include "qv/vendor_lu.hpp"

namespace {

using qv::testing::Mat;
using qv::testing::Spread;
using cplx = std::complex<double>;
using cplxf = std::complex<float>;

template <class T>
void factor(int m, int n, T* a, int lda, int* ipiv, int* info) {
    if constexpr (std::is_same_v<T, double>) f07adf_(&m, &n, a, &lda, ipiv, info);
    else if constexpr (std::is_same_v<T, cplx>) f07arf_(&m, &n, a, &lda, ipiv, info);
    else if constexpr (std::is_same_v<T, float>) f07aden_(&m, &n, a, &lda, ipiv, info);
    else f07aren_(&m, &n, a, &lda, ipiv, info);
}

template <class T>
void vendor_factor(int m, int n, T* a, int lda, int* ipiv, int* info) {
    if constexpr (std::is_same_v<T, double>) qv::vendor::dgetrf(&m, &n, a, &lda, ipiv, info);
    else qv::vendor::zgetrf(&m, &n, a, &lda, ipiv, info);
}

template <class T>
class LuDouble : public ::testing::Test {};
using DoubleTypes = ::testing::Types<double, cplx>;
TYPED_TEST_SUITE(LuDouble, DoubleTypes);

// The factors are the vendor's, bit for bit, and factorise A.
TYPED_TEST(LuDouble, FactorsAreTheVendors) {
    using T = TypeParam;
    struct Shape {
        int m, n, ld;
    };
    for (const Shape s : {Shape{1, 1, 1}, Shape{7, 7, 9}, Shape{150, 150, 150}, Shape{90, 40, 95}, Shape{40, 90, 40}}) {
        SCOPED_TRACE(::testing::Message() << s.m << "x" << s.n);
        Mat<T> a = qv::testing::conditioned<T>(s.m, s.n, 1e6, Spread::Geometric, 7, 1.0);
        Mat<T> lu(s.m, s.n, s.ld), ref(s.m, s.n, s.ld);
        for (int j = 0; j < s.n; ++j)
            for (int i = 0; i < s.m; ++i) lu(i, j) = ref(i, j) = a(i, j);
        std::vector<int> ipiv(std::min(s.m, s.n)), ipiv_ref(ipiv.size());
        int info = -7, info_ref = -7;
        factor(s.m, s.n, lu.data(), lu.ld, ipiv.data(), &info);
        vendor_factor(s.m, s.n, ref.data(), ref.ld, ipiv_ref.data(), &info_ref);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(info_ref, 0);
        EXPECT_EQ(ipiv, ipiv_ref);
        EXPECT_EQ(std::memcmp(lu.data(), ref.data(), lu.v.size() * sizeof(T)), 0);
        if (s.m == s.n) EXPECT_LT(qv::testing::lu_ratio(a, lu, ipiv.data()), 30.0);
    }
}

TYPED_TEST(LuDouble, ExactlySingularReportsTheFirstZeroPivot) {
    using T = TypeParam;
    Mat<T> a = qv::testing::random_matrix<T>(6, 6, 11);
    qv::testing::zero_columns(a, {3});
    std::vector<int> ipiv(6);
    int info = 0;
    factor(6, 6, a.data(), a.ld, ipiv.data(), &info);
    EXPECT_EQ(info, 4);
}

TEST(F07adf, TraceShowsTheArgumentsAndVendorPathGivesTheSameFactors) {
    Mat<double> a = qv::testing::random_matrix<double>(3, 2, 5);
    Mat<double> b = a;
    int ipiv[2] = {}, ipiv2[2] = {}, info = -1, info2 = -1;
    const int m = 3, n = 2, lda = 3, one = 1, yes = 1;
    std::string out;
    {
        qv::testing::TraceOn on;
        out = qv::testing::capture_stdout([&] { f07adft_(&yes, &one, &m, &n, b.data(), &lda, ipiv2, &info2); });
    }
    f07adf_(&m, &n, a.data(), &lda, ipiv, &info);
    EXPECT_EQ(info2, 0);
    EXPECT_EQ(ipiv[0], ipiv2[0]);
    EXPECT_EQ(ipiv[1], ipiv2[1]);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof(double) * 6), 0);
    using qv::testing::trace_int;
    using qv::testing::trace_line;
    EXPECT_NE(out.find("    F07ADFT\n    Arguments on entry:"), std::string::npos);
    EXPECT_NE(out.find(trace_line("CALL_VENDOR", ".TRUE.")), std::string::npos);
    // IPIV and INFO are shown on exit only, IPIV with min(M, N) elements.
    const std::size_t exit_block = out.find("Arguments on exit:");
    ASSERT_NE(exit_block, std::string::npos);
    EXPECT_EQ(out.find("IPIV(1)"), out.find("IPIV(1)", exit_block));
    EXPECT_NE(out.find(trace_line("IPIV(2)", trace_int(ipiv[1])), exit_block), std::string::npos);
    EXPECT_NE(out.find(trace_line("INFO", trace_int(0)), exit_block), std::string::npos);
}

// ---- single precision --------------------------------------------------------

template <class T>
class LuSingle : public ::testing::Test {};
using SingleTypes = ::testing::Types<float, cplxf>;
TYPED_TEST_SUITE(LuSingle, SingleTypes);

void set_block(const char* name, int nb) {
    const int ispec = 1, set = 1;
    f07zazn_(&ispec, name, &nb, &set, 7);
}
int get_block(const char* name) {
    const int ispec = 1, get = 0;
    int v = 0;
    f07zazn_(&ispec, name, &v, &get, 7);
    return v;
}
template <class T> const char* tune_name() { return std::is_same_v<T, float> ? "F07ADEN" : "F07AREN"; }

template <class T>
void unblocked(int m, int n, T* a, int lda, int* ipiv, int* info) {
    if constexpr (std::is_same_v<T, float>) f07acxn_(&m, &n, a, &lda, ipiv, info);
    else f07aqxn_(&m, &n, a, &lda, ipiv, info);
}

TYPED_TEST(LuSingle, BackwardErrorAndGlobalPivots) {
    using T = TypeParam;
    for (int n : {1, 63, 64, 65, 200}) {
        SCOPED_TRACE(n);
        Mat<T> a = qv::testing::conditioned<T>(n, n, 1e3, Spread::Geometric, 3 + n);
        Mat<T> lu = a;
        std::vector<int> ipiv(n, -5);
        int info = -1;
        factor(n, n, lu.data(), lu.ld, ipiv.data(), &info);
        EXPECT_EQ(info, 0);
        EXPECT_LT(qv::testing::lu_ratio(a, lu, ipiv.data()), 30.0);
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(ipiv[i], i + 1);
            EXPECT_LE(ipiv[i], n);
        }
    }
}

TYPED_TEST(LuSingle, BlockSizeOneIsTheUnblockedKernel) {
    using T = TypeParam;
    const int saved = get_block(tune_name<T>());
    for (const int shape : {0, 1, 2}) {
        const int m = shape == 1 ? 90 : 70, n = shape == 2 ? 90 : 70;
        Mat<T> a = qv::testing::random_matrix<T>(m, n, 21);
        Mat<T> b = a, c = a;
        std::vector<int> p1(std::min(m, n)), p2(p1.size()), p3(p1.size());
        int i1 = -1, i2 = -1, i3 = -1;
        set_block(tune_name<T>(), 1);
        factor(m, n, a.data(), a.ld, p1.data(), &i1);
        unblocked(m, n, b.data(), b.ld, p2.data(), &i2);
        // A block as wide as the matrix runs the blocked loop once.
        set_block(tune_name<T>(), 500);
        factor(m, n, c.data(), c.ld, p3.data(), &i3);
        set_block(tune_name<T>(), saved);
        EXPECT_EQ(i1, i2);
        EXPECT_EQ(p1, p2);
        EXPECT_EQ(std::memcmp(a.data(), b.data(), a.v.size() * sizeof(T)), 0);
        EXPECT_EQ(p1, p3);
    }
}

TYPED_TEST(LuSingle, ZeroColumnIsReportedAndTheRestFactorised) {
    using T = TypeParam;
    Mat<T> a = qv::testing::random_matrix<T>(5, 3, 9);
    qv::testing::zero_columns(a, {1});
    Mat<T> lu = a;
    int ipiv[3] = {-1, -1, -1}, info = 0;
    factor(5, 3, lu.data(), lu.ld, ipiv, &info);
    EXPECT_EQ(info, 2);
    EXPECT_EQ(ipiv[1], 2);  // the first of equal (zero) magnitudes
    EXPECT_GE(ipiv[2], 3);
    // Column 2 is left as it stands below the diagonal, column 3 factorised:
    // P L U = A still holds.
    EXPECT_EQ(lu(2, 1), T(0));
    // Rebuild row by row: (P^T A)(i, j) = sum_k L(i, k) U(k, j).
    Mat<T> pa = a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) std::swap(pa(i, j), pa(ipiv[i] - 1, j));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) {
            T s = 0;
            for (int k = 0; k <= std::min(i, j); ++k) s += (k == i ? T(1) : lu(i, k)) * lu(k, j);
            EXPECT_LT(std::abs(s - pa(i, j)), 1e-5) << i << "," << j;
        }
}

TYPED_TEST(LuSingle, TinyPivotDividesElementByElement) {
    using T = TypeParam;
    // Pivot 2^-130 (subnormal): its reciprocal overflows, so the column is
    // divided element by element and stays finite.
    const float tiny = std::ldexp(1.0f, -130);
    Mat<T> a(2, 2);
    a(0, 0) = T(tiny);
    a(1, 0) = T(std::ldexp(1.0f, -131));
    a(0, 1) = T(1);
    a(1, 1) = T(1);
    int ipiv[2], info = -1;
    unblocked(2, 2, a.data(), a.ld, ipiv, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(ipiv[0], 1);
    EXPECT_EQ(a(1, 0), T(0.5f));
}

TEST(F07acvn, SafeMinimum) { EXPECT_EQ(f07acvn_(), std::ldexp(1.0f, -126)); }

struct BadLu {
    int m, n, lda, info;
};
constexpr BadLu kBadLu[] = {{-1, -1, 0, -1}, {3, -2, 0, -2}, {3, 3, 2, -4}, {0, 3, 0, -4}};

TEST(LuSingleArgs, BadArgumentsInCheckOrder) {
    qv::testing::reporter_silent();
    for (const BadLu& c : kBadLu) {
        SCOPED_TRACE(c.info);
        float a[9] = {7};
        cplxf z[9] = {cplxf(7)};
        int ipiv[3] = {-9, -9, -9}, info = 0;
        f07aden_(&c.m, &c.n, a, &c.lda, ipiv, &info);
        EXPECT_EQ(info, c.info);
        f07aren_(&c.m, &c.n, z, &c.lda, ipiv, &info);
        EXPECT_EQ(info, c.info);
        f07acxn_(&c.m, &c.n, a, &c.lda, ipiv, &info);
        EXPECT_EQ(info, c.info);
        f07aqxn_(&c.m, &c.n, z, &c.lda, ipiv, &info);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(a[0], 7.0f);
        EXPECT_EQ(ipiv[0], -9);
    }
    // Empty shapes return at once.
    const int zero = 0, three = 3, one = 1;
    int ipiv = -9, info = -1;
    float a = 1;
    f07aden_(&zero, &three, &a, &one, &ipiv, &info);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(ipiv, -9);
}

TEST(LuSingleArgsDeathTest, ReporterNamesTheRoutine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int m = 3, n = 3, lda = 2;
    float a[9] = {};
    int ipiv[3], info;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07aden_(&m, &n, a, &lda, ipiv, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to F07ADE/SGETRF parameter number  4 had an illegal value");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            f07acxn_(&m, &n, a, &lda, ipiv, &info);
        },
        ::testing::ExitedWithCode(0), "\\*\\* On entry to ADZF07/SGETF2 parameter number  4 had an illegal value");
}

// ---- single-precision interchanges --------------------------------------------

TEST(F07acwn, StripsOfThirtyTwoAndTheRest) {
    const int n = 70, lda = 4;
    std::vector<float> a(lda * n), ref;
    for (int k = 0; k < lda * n; ++k) a[k] = static_cast<float>(k);
    ref = a;
    const int ipiv[4] = {3, 4, 3, 4};
    // Each column by itself through the kernel, then all at once.
    for (int j = 0; j < n; ++j) {
        const int one = 1, k1 = 1, k2 = 4, inc = 1;
        f07acwn_(&one, ref.data() + j * lda, &lda, &k1, &k2, ipiv, &inc);
    }
    const int k1 = 1, k2 = 4, inc = 1;
    f07acwn_(&n, a.data(), &lda, &k1, &k2, ipiv, &inc);
    EXPECT_EQ(a, ref);
    EXPECT_EQ(a[0], 2.0f);  // rows 1<->3, 2<->4, 3<->3, 4<->4
    EXPECT_EQ(a[1], 3.0f);
}

TEST(F07acwn, IncrementsAndEmptyRanges) {
    const int lda = 3, n = 1;
    auto run = [&](int k1, int k2, const int* ipiv, int inc) {
        float a[3] = {10, 20, 30};
        f07acwn_(&n, a, &lda, &k1, &k2, ipiv, &inc);
        return std::vector<float>(a, a + 3);
    };
    const int piv[3] = {2, 3, 3};
    EXPECT_EQ(run(1, 3, piv, 0), (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(run(3, 1, piv, 1), (std::vector<float>{10, 20, 30}));
    // Forward: 1<->2 then 2<->3: (20, 30, 10); backward 3, 2, 1 in that order.
    EXPECT_EQ(run(1, 3, piv, 1), (std::vector<float>{20, 30, 10}));
    EXPECT_EQ(run(1, 3, piv, -1), (std::vector<float>{30, 10, 20}));
    cplxf z[3] = {cplxf(1, 2), cplxf(3, 4), cplxf(5, 6)};
    const int k1 = 1, k2 = 3, inc = 1;
    f07aqwm_(&n, z, &lda, &k1, &k2, piv, &inc);
    EXPECT_EQ(z[0], cplxf(3, 4));
    EXPECT_EQ(z[2], cplxf(1, 2));
}

}  // namespace
