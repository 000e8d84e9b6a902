// The wavelet transforms' vector kernels for the baseline, AVX2 and AVX-512
// paths (products and sums only: no fused multiply-add).
#include "c/c09_simd.hpp"

#include <cstring>

#include "qv/isa.hpp"

namespace qv::c09 {
namespace {

template <int W>
struct Lanes {
    typedef double type __attribute__((vector_size(W * sizeof(double))));
};

template <class V>
[[gnu::always_inline]] inline V load(const double* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <int W>
[[gnu::always_inline]] inline void cwt_body(const double* psi, const int* ind, long len, const double* xs, long count,
                                            double* out) {
    using V = typename Lanes<W>::type;
    for (long j = 0; j < count; j += 4 * W) {
        V a0 = {}, a1 = {}, a2 = {}, a3 = {};
        const double* p = xs + j;
        for (long l = 0; l <= len; ++l) {
            const double t = psi[ind[l] - 1];
            V tv;
            for (int r = 0; r < W; ++r) tv[r] = t;
            a0 += tv * load<V>(p + l);
            a1 += tv * load<V>(p + l + W);
            a2 += tv * load<V>(p + l + 2 * W);
            a3 += tv * load<V>(p + l + 3 * W);
        }
        std::memcpy(out + j, &a0, sizeof a0);
        std::memcpy(out + j + W, &a1, sizeof a1);
        std::memcpy(out + j + 2 * W, &a2, sizeof a2);
        std::memcpy(out + j + 3 * W, &a3, sizeof a3);
    }
}

void cwt_base(const double* psi, const int* ind, long len, const double* xs, long count, double* out) {
    cwt_body<2>(psi, ind, len, xs, count, out);
}
[[gnu::target("avx2")]] void cwt_avx2(const double* psi, const int* ind, long len, const double* xs, long count,
                                      double* out) {
    cwt_body<4>(psi, ind, len, xs, count, out);
}
[[gnu::target("avx512f")]] void cwt_avx512(const double* psi, const int* ind, long len, const double* xs, long count,
                                           double* out) {
    cwt_body<4>(psi, ind, len, xs, count, out);
}

constexpr SimdKernels kBase{cwt_base};
constexpr SimdKernels kAvx2{cwt_avx2};
constexpr SimdKernels kAvx512{cwt_avx512};

}  // namespace

const SimdKernels& simd_kernels() {
    static constexpr IsaTables<SimdKernels> kTables{kBase, kAvx2, kAvx512};
    return kTables.current();
}

}  // namespace qv::c09
