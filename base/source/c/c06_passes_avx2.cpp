// The passes compiled for AVX2 (four lanes; no fused multiply-add: the
// target adds no FMA and contraction is off), the same bits as the baseline.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "c/c06_fft.hpp"

#pragma GCC push_options
#pragma GCC target("avx2")
#define QV_C06_NS avx2
#define QV_C06_WIDE 4
#include "c/c06_pass_impl.hpp"

namespace qv::c06::avx2 {
void real_pass_wide(int r, double* x, idx n, idx m) { real_pass(r, x, n, m); }
void hermitian_pass_wide(int r, double* x, idx n, idx m) { hermitian_pass(r, x, n, m); }
void complex_pass_wide(int r, double* x, double* y, idx n, idx m) { complex_pass(r, x, y, n, m); }
void divide_wide(double* x, idx n, double s) { divide_lanes(x, n, s); }
}  // namespace qv::c06::avx2
#pragma GCC pop_options
