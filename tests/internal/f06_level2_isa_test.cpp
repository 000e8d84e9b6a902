// The level-2 unit-stride kernels (column updates and side-by-side sums) give the same bits on every path this
// processor runs (baseline, AVX2, AVX-512), for every column count, both
// signs and lengths that cover the vector bodies and their tails.
#include <gtest/gtest.h>

#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include "f/f06_level2_isa.hpp"
#include "qv/isa.hpp"

namespace {

using qv::Isa;
using cplx = std::complex<double>;

// The kernels of one path (the best path's when the processor lacks it).
const qv::l2::Kernels& kernels_on(Isa isa) {
    if (!qv::testing::force_isa(isa)) qv::testing::release_isa();
    const qv::l2::Kernels& k = qv::l2::kernels();
    qv::testing::release_isa();
    return k;
}

template <class T>
std::vector<T> data(std::size_t n, std::mt19937_64& g) {
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<T> v(n);
    for (auto& e : v) {
        if constexpr (std::is_same_v<T, cplx>) {
            const double re = u(g);
            e = cplx(re, u(g));
        } else {
            e = u(g);
        }
    }
    return v;
}

template <class T, class Get>
void compare_paths(Get get) {
    std::mt19937_64 g(7);
    for (std::ptrdiff_t len : {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 64, 101}) {
        for (int nc = 1; nc <= 4; ++nc)
            for (bool sub : {false, true}) {
                const auto t = data<T>(4, g);
                std::vector<std::vector<T>> cols(4);
                const T* c[4];
                for (int k = 0; k < 4; ++k)
                    cols[k] = data<T>(static_cast<std::size_t>(len), g), c[k] = cols[k].data();
                const auto y0 = data<T>(static_cast<std::size_t>(len), g);
                auto ref = y0;
                get(kernels_on(Isa::Baseline)).axpy(len, nc, t.data(), c, ref.data(), sub);
                for (Isa isa : {Isa::Avx2, Isa::Avx512}) {
                    auto y = y0;
                    get(kernels_on(isa)).axpy(len, nc, t.data(), c, y.data(), sub);
                    EXPECT_EQ(std::memcmp(y.data(), ref.data(), y.size() * sizeof(T)), 0)
                        << "isa " << int(isa) << " len " << len << " nc " << nc << " sub " << sub;
                }
            }
    }
}

}  // namespace

TEST(F06Level2Isa, AxpyKernelsAgreeBitForBit) {
    compare_paths<double>([](const qv::l2::Kernels& k) { return k.d; });
    compare_paths<cplx>([](const qv::l2::Kernels& k) { return k.z; });
}

TEST(F06Level2Isa, SideBySideSumsAgreeBitForBit) {
    std::mt19937_64 g(11);
    for (std::ptrdiff_t len : {0, 1, 3, 4, 5, 7, 8, 9, 16, 23, 64, 99})
        for (bool sub : {false, true})
            for (bool down : {false, true}) {
                std::vector<std::vector<double>> cols(8);
                const double* c[8];
                for (int k = 0; k < 8; ++k)
                    cols[k] = data<double>(static_cast<std::size_t>(len) + 1, g), c[k] = cols[k].data();
                const auto x = data<double>(static_cast<std::size_t>(len) + 1, g);
                const auto t0 = data<double>(8, g);
                auto ref = t0;
                kernels_on(Isa::Baseline).dd.dots8(len, c, x.data(), ref.data(), sub, down);
                for (Isa isa : {Isa::Avx2, Isa::Avx512}) {
                    auto t = t0;
                    kernels_on(isa).dd.dots8(len, c, x.data(), t.data(), sub, down);
                    EXPECT_EQ(std::memcmp(t.data(), ref.data(), sizeof(double) * 8), 0)
                        << "isa " << int(isa) << " len " << len << " sub " << sub << " down " << down;
                }
            }
}

TEST(F06Level2Isa, ComplexSideBySideSumsAgreeBitForBit) {
    std::mt19937_64 g(13);
    for (std::ptrdiff_t len : {0, 1, 3, 4, 5, 8, 11, 16, 37})
        for (int mode = 0; mode < 8; ++mode) {
            const bool sub = mode & 1, down = mode & 2, conj = mode & 4;
            std::vector<std::vector<cplx>> cols(8);
            const cplx* c[8];
            for (int k = 0; k < 8; ++k)
                cols[k] = data<cplx>(static_cast<std::size_t>(len) + 1, g), c[k] = cols[k].data();
            const auto x = data<cplx>(static_cast<std::size_t>(len) + 1, g);
            const auto t0 = data<cplx>(8, g);
            auto ref = t0;
            kernels_on(Isa::Baseline).dd.zdots8(len, c, x.data(), ref.data(), sub, down, conj);
            for (Isa isa : {Isa::Avx2, Isa::Avx512}) {
                auto t = t0;
                kernels_on(isa).dd.zdots8(len, c, x.data(), t.data(), sub, down, conj);
                EXPECT_EQ(std::memcmp(t.data(), ref.data(), sizeof(cplx) * 8), 0)
                    << "isa " << int(isa) << " len " << len << " mode " << mode;
            }
        }
}
