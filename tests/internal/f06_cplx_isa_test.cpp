// Every instruction-set path of the complex kernels against the reference
// path, bit for bit (NaNs as NaNs), on data with signed zeros, extreme
// magnitudes, infinities and NaNs, for lengths around the register widths.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "qv/f06_cplx_kernels.hpp"
#include "qv/isa.hpp"

namespace {

using qv::f06c::cplx;
using qv::Isa;

bool same_value(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

std::vector<cplx> data(int n, unsigned seed) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double special[] = {0.0, -0.0, 1e308, -1e-308, 4.9e-324, inf, -inf, nan};
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> u(-4, 4);
    std::uniform_int_distribution<int> pick(0, 15);
    std::vector<cplx> v(static_cast<std::size_t>(n));
    for (auto& z : v) {
        const int a = pick(g), b = pick(g);
        z = {a < 8 ? special[a] : u(g), b < 8 ? special[b] : u(g)};
    }
    return v;
}

TEST(F06cplxIsa, AxpyEveryPathMatchesReference) {
    const cplx alphas[] = {{1.5, -0.25}, {0, 2}, {-3, 0}, {1e300, 1e-300}, {std::numeric_limits<double>::infinity(), 1}};
    for (Isa isa : {Isa::Avx2, Isa::Avx512}) {
        if (!qv::testing::force_isa(isa)) continue;
        SCOPED_TRACE(static_cast<int>(isa));
        for (int n = 0; n <= 41; ++n)
            for (const cplx& a : alphas) {
                const auto x = data(n, 1u + n);
                auto y_ref = data(n, 100u + n), y = y_ref;
                for (int i = 0; i < n; ++i) qv::f06c::axpy_element(a, x[i], y_ref[i]);
                qv::f06c::kernels().axpy(n, a, x.data(), y.data());
                for (int i = 0; i < n; ++i)
                    ASSERT_TRUE(same_value(y[i].real(), y_ref[i].real()) && same_value(y[i].imag(), y_ref[i].imag()))
                        << "n=" << n << " i=" << i;
            }
    }
    qv::testing::release_isa();
}

}  // namespace
