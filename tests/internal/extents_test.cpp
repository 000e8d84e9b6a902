// Extents at the limit of int: an empty matrix with the largest int as its
// other extent costs nothing, and no loop steps its counter past the limit
// (the sanitizer build checks the second).
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <vector>

#include "common/qv_test.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"

namespace {

template <class F>
double seconds(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(Extents, TransposesOfEmptyMatricesReturnAtOnce) {
    const double a[4] = {1, 2, 3, 4};
    double b[4] = {-1, -1, -1, -1};
    const int zero = 0, big = INT_MAX, one = 1, nb = 1;
    const double t = seconds([&] {
        w06abyn_(&big, &zero, a, &big, b, &one);        // M huge, N 0
        w06abwn_(&zero, &big, a, &one, b, &big);        // M 0, N huge
        w06abxn_(&zero, &big, &nb, a, &one, b, &big);   // tiles of one element
        w06abxn_(&big, &zero, &nb, a, &big, b, &one);
        w06cazn_(&zero, &big, &big, &big, a, &one, b);  // band copy, every diagonal
        w06cazn_(&big, &zero, &big, &big, a, &one, b);
    });
    EXPECT_LT(t, 0.5);
    EXPECT_EQ(b[0], -1);  // nothing written
}

TEST(Extents, BandNormOfOneRowAndHugelyManyColumns) {
    // A 1 by INT_MAX band with no superdiagonals holds one element: the
    // columns to its right are empty and cost nothing.
    const double ab[1] = {-3.5};
    const qv_complex zb[1] = {{3, 4}};
    const int one = 1, big = INT_MAX, zero = 0;
    double r[5] = {};
    const double t = seconds([&] {
        int k = 0;
        for (int inorm : {171, 175, 177, 174}) r[k++] = f16rbf_(&inorm, &one, &big, &zero, &zero, ab, &one);
        const int inf = 175;
        r[4] = f16ubf_(&inf, &one, &big, &zero, &zero, zb, &one);
    });
    EXPECT_LT(t, 0.5);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r[k], 3.5) << k;
    EXPECT_EQ(r[4], 5.0);
    const int inf = 175;
    EXPECT_EQ(f16rbf_(&inf, &zero, &big, &one, &one, ab, &big), 0.0);  // M 0: empty
}

TEST(Extents, FullTraceOfAnEmptyMatrix) {
    // Mode 2 shows every element: of a 0 by INT_MAX matrix there are none.
    const double a[1] = {0};
    const int zero = 0, big = INT_MAX, full = 2;
    std::string out;
    const double t = seconds([&] {
        out = qv::testing::capture_stdout([&] { y90cgzn_("A", a, &zero, &zero, &big, &zero, &full, 1); });
    });
    EXPECT_LT(t, 0.5);
    EXPECT_EQ(out.find("A("), std::string::npos);
    EXPECT_NE(out.find("Extent is zero in dimension"), std::string::npos);
}

}  // namespace
