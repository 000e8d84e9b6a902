#include "qv/f06_cplx_kernels.hpp"
#include "qv/isa.hpp"

#include <immintrin.h>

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

// Four elements per register. There is no addsub: the even lanes add the
// product by −ai instead, the same subtraction bit for bit (the negation is
// exact).
[[gnu::target("avx512f")]] void axpy_avx512(std::int64_t n, cplx a, const cplx* x, cplx* y) {
    const double* xp = reinterpret_cast<const double*>(x);
    double* yp = reinterpret_cast<double*>(y);
    const double ai = a.imag();
    const __m512d ar = _mm512_set1_pd(a.real()), ais = _mm512_set_pd(ai, -ai, ai, -ai, ai, -ai, ai, -ai);
    std::int64_t i = 0;
    // Peel elements until the stores to y are aligned to the register width.
    for (; i < n && (reinterpret_cast<std::uintptr_t>(y + i) & 63) != 0; ++i) axpy_element(a, x[i], y[i]);
    for (; i + 8 <= n; i += 8) {
        const __m512d x0 = _mm512_loadu_pd(xp + 2 * i), x1 = _mm512_loadu_pd(xp + 2 * i + 8);
        const __m512d p0 = _mm512_add_pd(_mm512_mul_pd(ar, x0), _mm512_mul_pd(ais, _mm512_shuffle_pd(x0, x0, 0x55)));
        const __m512d p1 = _mm512_add_pd(_mm512_mul_pd(ar, x1), _mm512_mul_pd(ais, _mm512_shuffle_pd(x1, x1, 0x55)));
        _mm512_storeu_pd(yp + 2 * i, _mm512_add_pd(_mm512_loadu_pd(yp + 2 * i), p0));
        _mm512_storeu_pd(yp + 2 * i + 8, _mm512_add_pd(_mm512_loadu_pd(yp + 2 * i + 8), p1));
    }
    for (; i < n; ++i) axpy_element(a, x[i], y[i]);
}

}  // namespace

const Kernels& kernels() {
    static constexpr IsaTables<Kernels> kTables{{axpy_ref}, {axpy_avx2}, {axpy_avx512}};
    return kTables.current();
}

}  // namespace qv::f06c
