#include "f06_cplx_kernels.hpp"

#include <immintrin.h>

#include <atomic>

namespace qv::f06c {
namespace {

void axpy_ref(std::int64_t n, cplx a, const cplx* x, cplx* y) {
    for (std::int64_t i = 0; i < n; ++i) axpy_element(a, x[i], y[i]);
}

// Two elements per register: (ar·x) ∓ (ai·swap(x)) by addsub gives exactly
// ar·xr − ai·xi and ar·xi + ai·xr, then y is added.
[[gnu::target("avx2")]] void axpy_avx2(std::int64_t n, cplx a, const cplx* x, cplx* y) {
    const __m256d ar = _mm256_set1_pd(a.real()), ai = _mm256_set1_pd(a.imag());
    const double* xp = reinterpret_cast<const double*>(x);
    double* yp = reinterpret_cast<double*>(y);
    std::int64_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m256d x0 = _mm256_loadu_pd(xp + 2 * i), x1 = _mm256_loadu_pd(xp + 2 * i + 4);
        const __m256d p0 = _mm256_addsub_pd(_mm256_mul_pd(ar, x0), _mm256_mul_pd(ai, _mm256_permute_pd(x0, 5)));
        const __m256d p1 = _mm256_addsub_pd(_mm256_mul_pd(ar, x1), _mm256_mul_pd(ai, _mm256_permute_pd(x1, 5)));
        _mm256_storeu_pd(yp + 2 * i, _mm256_add_pd(_mm256_loadu_pd(yp + 2 * i), p0));
        _mm256_storeu_pd(yp + 2 * i + 4, _mm256_add_pd(_mm256_loadu_pd(yp + 2 * i + 4), p1));
    }
    for (; i < n; ++i) axpy_element(a, x[i], y[i]);
}

// Four elements per register. There is no addsub: the even lanes take the
// difference by a masked subtraction (not by adding a negated product, which
// would flip the sign of a NaN coming from the product).
[[gnu::target("avx512f")]] void axpy_avx512(std::int64_t n, cplx a, const cplx* x, cplx* y) {
    const __m512d ar = _mm512_set1_pd(a.real()), ai = _mm512_set1_pd(a.imag());
    const double* xp = reinterpret_cast<const double*>(x);
    double* yp = reinterpret_cast<double*>(y);
    std::int64_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m512d x0 = _mm512_loadu_pd(xp + 2 * i), x1 = _mm512_loadu_pd(xp + 2 * i + 8);
        const __m512d t0 = _mm512_mul_pd(ar, x0), u0 = _mm512_mul_pd(ai, _mm512_permute_pd(x0, 0x55));
        const __m512d t1 = _mm512_mul_pd(ar, x1), u1 = _mm512_mul_pd(ai, _mm512_permute_pd(x1, 0x55));
        const __m512d p0 = _mm512_mask_sub_pd(_mm512_add_pd(t0, u0), 0x55, t0, u0);
        const __m512d p1 = _mm512_mask_sub_pd(_mm512_add_pd(t1, u1), 0x55, t1, u1);
        _mm512_storeu_pd(yp + 2 * i, _mm512_add_pd(_mm512_loadu_pd(yp + 2 * i), p0));
        _mm512_storeu_pd(yp + 2 * i + 8, _mm512_add_pd(_mm512_loadu_pd(yp + 2 * i + 8), p1));
    }
    for (; i < n; ++i) axpy_element(a, x[i], y[i]);
}

Isa detect() {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return Isa::Avx512;
    if (__builtin_cpu_supports("avx2")) return Isa::Avx2;
    return Isa::Reference;
}

Kernels make(Isa isa) {
    Kernels k{axpy_ref, Isa::Reference};
    if (isa >= Isa::Avx2) k = {axpy_avx2, Isa::Avx2};
    if (isa >= Isa::Avx512) k = {axpy_avx512, Isa::Avx512};
    return k;
}

Kernels g_table[3] = {make(Isa::Reference), make(Isa::Avx2), make(Isa::Avx512)};
std::atomic<int> g_choice{-1};

}  // namespace

Isa best_isa() {
    static const Isa best = detect();
    return best;
}

void force_isa(Isa isa) {
    const Isa use = isa < best_isa() ? isa : best_isa();
    g_choice.store(static_cast<int>(use), std::memory_order_relaxed);
}

const Kernels& kernels() {
    int c = g_choice.load(std::memory_order_relaxed);
    if (c < 0) {
        c = static_cast<int>(best_isa());
        g_choice.store(c, std::memory_order_relaxed);
    }
    return g_table[c];
}

}  // namespace qv::f06c
