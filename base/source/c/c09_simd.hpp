// Vector kernels of the wavelet transforms, one body per instruction-set
// path (qv/isa.hpp). Every lane does what the scalar code does (a product,
// then a sum, in the same order), so all paths give the same bits.
#pragma once

namespace qv::c09 {

struct SimdKernels {
    // out[j] = sum (l = 0..len, increasing) psi[ind[l] - 1] * xs[j + l], for
    // j = 0 .. count - 1; count is a multiple of 16.
    void (*cwt_block)(const double* psi, const int* ind, long len, const double* xs, long count, double* out);
};

const SimdKernels& simd_kernels();

}  // namespace qv::c09
