// The arithmetic half of Best's XG trials over a block: x, y, z and the
// bound 1 - 2y²/x of each trial, without branches. The AVX2 version makes
// the same IEEE operations in the same order (quotients and roots are
// correctly rounded in both), so it gives the same bits.
#include <immintrin.h>

#include <cmath>

#include "g/g05_cont_simd.hpp"

namespace qv::g05 {
namespace {

void xg_stage_ref(double b, double c, int nt, const double* u, XgStage* s) {
    for (int j = 0; j < nt; ++j) {
        const double u1 = u[2 * j], u2 = u[2 * j + 1];
        const double w = u1 - u1 * u1;
        const double y = std::sqrt(c / w) * (u1 - 0.5);
        const double x = b + y;
        s->x[j] = x;
        s->y[j] = y;
        s->z[j] = 64.0 * u2 * u2 * w * w * w;
        s->r[j] = 1.0 - 2.0 * y * y / x;
    }
}

[[gnu::target("avx2")]] void xg_stage_avx2(double b, double c, int nt, const double* u, XgStage* s) {
    const __m256d vb = _mm256_set1_pd(b), vc = _mm256_set1_pd(c), half = _mm256_set1_pd(0.5),
                  one = _mm256_set1_pd(1.0), two = _mm256_set1_pd(2.0), k64 = _mm256_set1_pd(64.0);
    int j = 0;
    for (; j + 4 <= nt; j += 4) {
        const __m256d p = _mm256_loadu_pd(u + 2 * j), q = _mm256_loadu_pd(u + 2 * j + 4);
        const __m256d u1 = _mm256_permute4x64_pd(_mm256_unpacklo_pd(p, q), 0xD8);
        const __m256d u2 = _mm256_permute4x64_pd(_mm256_unpackhi_pd(p, q), 0xD8);
        const __m256d w = _mm256_sub_pd(u1, _mm256_mul_pd(u1, u1));
        const __m256d y = _mm256_mul_pd(_mm256_sqrt_pd(_mm256_div_pd(vc, w)), _mm256_sub_pd(u1, half));
        const __m256d x = _mm256_add_pd(vb, y);
        __m256d z = _mm256_mul_pd(_mm256_mul_pd(k64, u2), u2);
        z = _mm256_mul_pd(_mm256_mul_pd(_mm256_mul_pd(z, w), w), w);
        const __m256d r = _mm256_sub_pd(one, _mm256_div_pd(_mm256_mul_pd(_mm256_mul_pd(two, y), y), x));
        _mm256_storeu_pd(s->x + j, x);
        _mm256_storeu_pd(s->y + j, y);
        _mm256_storeu_pd(s->z + j, z);
        _mm256_storeu_pd(s->r + j, r);
    }
    if (j < nt) {
        XgStage rest;
        xg_stage_ref(b, c, nt - j, u + 2 * j, &rest);
        for (int k = 0; k < nt - j; ++k) {
            s->x[j + k] = rest.x[k];
            s->y[j + k] = rest.y[k];
            s->z[j + k] = rest.z[k];
            s->r[j + k] = rest.r[k];
        }
    }
}

}  // namespace

void xg_stage(double b, double c, int nt, const double* u, XgStage* s) {
    static const auto fn = __builtin_cpu_supports("avx2") ? xg_stage_avx2 : xg_stage_ref;
    fn(b, c, nt, u, s);
}

}  // namespace qv::g05
