// The entry and trace layers of the complex kernels: the trace block of a
// complex-valued function, and the vendor path that CALL_VENDOR selects.
#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f06_complex.h"

namespace {

using cplx = std::complex<double>;
const int kTrue = 1, kFalse = 0;

TEST(F06gaft, TraceOfAComplexFunction) {
    const cplx x[3] = {{1, 2}, {0, -1}, {3, 0}}, y[3] = {{3, 4}, {2, 2}, {-1, 1}};
    int n = 3, one = 1, m1 = -1;
    qv::testing::TraceOn on(1);
    cplx v;
    const std::string out = qv::testing::capture_stdout([&] { v = f06gaf_(&n, x, &one, y, &m1); });
    EXPECT_EQ(v, cplx(8, 9));
    EXPECT_EQ(out, qv::testing::golden("f06_cplx_gaf_trace.txt"));
}

TEST(F06gaft, TraceOffWritesNothing) {
    const cplx x[1] = {{1, 2}};
    int n = 1, one = 1;
    const std::string out = qv::testing::capture_stdout([&] { f06gbf_(&n, x, &one, x, &one); });
    EXPECT_EQ(out, "");
}

// Small integer data, where every implementation's result is exact: the
// vendor path must give the engine's values.
TEST(F06gaft, VendorPathGivesTheSameResults) {
    const std::vector<cplx> x{{1, 2}, {0, -1}, {3, 0}, {-2, 1}}, y0{{3, 4}, {2, 2}, {-1, 1}, {0, 5}};
    int n = 4, one = 1, m1 = -1, two = 2;
    EXPECT_EQ(f06gaft_(&kTrue, &n, x.data(), &one, y0.data(), &m1),
              f06gaft_(&kFalse, &n, x.data(), &one, y0.data(), &m1));
    EXPECT_EQ(f06gbft_(&kTrue, &n, x.data(), &one, y0.data(), &one),
              f06gbft_(&kFalse, &n, x.data(), &one, y0.data(), &one));
    const cplx a{2, -1};
    std::vector<cplx> y1 = y0, y2 = y0;
    f06gcft_(&kTrue, &n, &a, x.data(), &one, y1.data(), &m1);
    f06gcft_(&kFalse, &n, &a, x.data(), &one, y2.data(), &m1);
    EXPECT_EQ(y1, y2);
    std::vector<cplx> u1 = x, u2 = x, w1 = y0, w2 = y0;
    const double c = 0.5;
    const cplx s{0.5, -0.5};
    f06hmft_(&kTrue, &n, u1.data(), &one, w1.data(), &one, &c, &s);
    f06hmft_(&kFalse, &n, u2.data(), &one, w2.data(), &one, &c, &s);
    EXPECT_EQ(u1, u2);
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(f06jkft_(&kTrue, &n, x.data(), &one), f06jkf_(&n, x.data(), &one));
    EXPECT_EQ(f06jmft_(&kTrue, &n, x.data(), &one), f06jmf_(&n, x.data(), &one));
    int two_n = 2;
    EXPECT_EQ(f06jmft_(&kTrue, &two_n, x.data(), &two), f06jmf_(&two_n, x.data(), &two));
}

TEST(F16jnft, VendorPathIsTheExtensionName) {
    const double x[] = {1, 7, -3};
    int n = 3, one = 1, k1 = 0, k2 = 0;
    double r1 = 0, r2 = 0;
    f16jnft_(&kTrue, &n, x, &one, &k1, &r1);
    f16jnf_(&n, x, &one, &k2, &r2);
    EXPECT_EQ(k1, 2);
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(r1, r2);
    const int ix[] = {4, -1, 6};
    EXPECT_EQ(f16dlft_(&kTrue, &n, ix, &one), 9);  // the integer layers ignore CALL_VENDOR
}

}  // namespace
