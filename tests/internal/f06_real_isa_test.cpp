// Every ISA path of the real vector kernels gives the bits of the baseline
// path, on data with zeros of both signs, NaNs, infinities, subnormals and
// lengths and offsets that exercise every tail.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"
#include "qv/isa.hpp"

namespace {

using qv::Isa;
using qv::f06::RealKernels;

std::vector<double> data(std::size_t n, unsigned seed, bool specials) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> v(n);
    for (auto& x : v) x = u(rng) * std::ldexp(1.0, static_cast<int>(40 * u(rng)));
    if (specials && n > 8) {
        const double s[] = {0.0, -0.0, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(), 4e-320, -1e300};
        for (std::size_t k = 0; k < n / 7; ++k) v[rng() % n] = s[rng() % 6];
    }
    return v;
}

bool same(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * 8) == 0);
}
bool same(double a, double b) { return std::memcmp(&a, &b, 8) == 0; }
bool same(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * 4) == 0);
}
// For sums: the same bits, or NaN on both paths. Which of two NaN operands an
// addition passes on depends on the operand order the compiler picks for a
// commutative instruction, so NaN payloads and signs are not part of a sum's
// result.
bool same_sum(double a, double b) { return same(a, b) || (std::isnan(a) && std::isnan(b)); }

class F06RealIsa : public ::testing::TestWithParam<Isa> {
protected:
    void SetUp() override {
        if (!qv::testing::force_isa(GetParam())) GTEST_SKIP() << "processor lacks this path";
        qv::testing::force_isa(Isa::Baseline);
        base_ = &qv::f06::real_kernels();
        qv::testing::force_isa(GetParam());
        path_ = &qv::f06::real_kernels();
    }
    void TearDown() override { qv::testing::release_isa(); }
    const RealKernels* base_ = nullptr;
    const RealKernels* path_ = nullptr;
};

const int kLengths[] = {0, 1, 3, 7, 8, 15, 16, 31, 33, 64, 65, 127, 1000, 1031};

TEST_P(F06RealIsa, ElementwiseKernels) {
    for (bool specials : {false, true})
        for (int n : kLengths)
            for (int off : {0, 1}) {
                SCOPED_TRACE(n);
                const auto x0 = data(n + off, 1 + n, specials), y0 = data(n + off, 2 + n, specials);
                for (double a : {2.5, -0.75, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
                    auto yb = y0, yp = y0;
                    base_->daxpy(n, a, x0.data() + off, yb.data() + off);
                    path_->daxpy(n, a, x0.data() + off, yp.data() + off);
                    EXPECT_TRUE(same(yb, yp)) << "axpy " << a;
                    yb = x0, yp = x0;
                    base_->dscal(n, a, yb.data() + off);
                    path_->dscal(n, a, yp.data() + off);
                    EXPECT_TRUE(same(yb, yp)) << "scal " << a;
                    yb = y0, yp = y0;
                    base_->dcopy_scaled(n, a, x0.data() + off, yb.data() + off);
                    path_->dcopy_scaled(n, a, x0.data() + off, yp.data() + off);
                    EXPECT_TRUE(same(yb, yp)) << "scaled copy " << a;
                    yb = y0, yp = y0;
                    base_->dfill(n, a, yb.data() + off);
                    path_->dfill(n, a, yp.data() + off);
                    EXPECT_TRUE(same(yb, yp)) << "fill " << a;
                    auto xb = x0, xp = x0;
                    yb = y0, yp = y0;
                    base_->drot(n, xb.data() + off, yb.data() + off, 0.6, a);
                    path_->drot(n, xp.data() + off, yp.data() + off, 0.6, a);
                    EXPECT_TRUE(same(xb, xp) && same(yb, yp)) << "rot " << a;
                }
                auto xb = x0, xp = x0, yb = y0, yp = y0;
                base_->dneg(n, xb.data() + off);
                path_->dneg(n, xp.data() + off);
                EXPECT_TRUE(same(xb, xp)) << "neg";
                base_->dswap(n, xb.data() + off, yb.data() + off);
                path_->dswap(n, xp.data() + off, yp.data() + off);
                EXPECT_TRUE(same(xb, xp) && same(yb, yp)) << "swap";
                std::vector<float> fx(x0.begin(), x0.end()), fy(y0.begin(), y0.end());
                auto fb = fy, fp = fy;
                base_->saxpy(n, 1.5f, fx.data(), fb.data());
                path_->saxpy(n, 1.5f, fx.data(), fp.data());
                EXPECT_TRUE(same(fb, fp)) << "saxpy";
                base_->sscal(n, -3.0f, fb.data());
                path_->sscal(n, -3.0f, fp.data());
                base_->sneg(n, fb.data());
                path_->sneg(n, fp.data());
                base_->sswap(n, fb.data(), fx.data());
                auto fx2 = std::vector<float>(x0.begin(), x0.end());
                path_->sswap(n, fp.data(), fx2.data());
                EXPECT_TRUE(same(fb, fp)) << "single scal, neg, swap";
            }
}

TEST_P(F06RealIsa, Sums) {
    for (bool specials : {false, true})
        for (int n : kLengths) {
            SCOPED_TRACE(n);
            const auto x = data(n + 1, 3 + n, specials), y = data(n + 1, 4 + n, specials);
            EXPECT_TRUE(same_sum(base_->ddot(n, x.data() + 1, y.data()), path_->ddot(n, x.data() + 1, y.data())));
            EXPECT_TRUE(same_sum(base_->dasum(n, x.data() + 1), path_->dasum(n, x.data() + 1)));
            for (double scal0 : {0.0, 1e-30, 1e30}) {
                double sb = scal0, qb = 1, sp = scal0, qp = 1;
                base_->dsumsq(n, x.data() + 1, sb, qb);
                path_->dsumsq(n, x.data() + 1, sp, qp);
                EXPECT_TRUE(same(sb, sp) && same_sum(qb, qp)) << scal0;
            }
        }
}

TEST_P(F06RealIsa, ScaledSumOfSquaresEdgeCases) {
    // Scale growing inside a block, zeros around a fixed scale (including a
    // -0 sum the zeros must not disturb), and a NaN below the scale.
    std::vector<std::vector<double>> cases;
    std::vector<double> grow(64);
    for (int i = 0; i < 64; ++i) grow[i] = (i % 5 == 0) ? i + 1.0 : 0.5;
    cases.push_back(grow);
    cases.push_back(std::vector<double>(64, 0.0));
    std::vector<double> withnan(64, 0.25);
    withnan[40] = std::numeric_limits<double>::quiet_NaN();
    cases.push_back(withnan);
    for (const auto& x : cases)
        for (double q0 : {1.0, -0.0}) {
            double sb = 1, qb = q0, sp = 1, qp = q0;
            base_->dsumsq(64, x.data(), sb, qb);
            path_->dsumsq(64, x.data(), sp, qp);
            EXPECT_TRUE(same(sb, sp) && same_sum(qb, qp));
        }
}

TEST_P(F06RealIsa, EnginesAgreeWithScalarDefinition) {
    // Through the exported engines: norm and dot against the plain loops.
    const int n = 1000, one = 1;
    const auto x = data(n, 11, false), y = data(n, 12, false);
    double s = 0;
    for (int i = 0; i < n; ++i) s = s + x[i] * y[i];
    EXPECT_TRUE(same(f06eafn_(&n, x.data(), &one, y.data(), &one), s));
    double scal = 0, sq = 1;
    for (double v : x)
        if (v != 0) qv::f06::sumsq_step(std::fabs(v), scal, sq);
    EXPECT_TRUE(same(f06ejfn_(&n, x.data(), &one), scal * std::sqrt(sq)));
}

INSTANTIATE_TEST_SUITE_P(Paths, F06RealIsa, ::testing::ValuesIn(qv::kIsaPaths),
                         [](const auto& info) { return std::string(qv::testing::isa_name(info.param)); });

}  // namespace
