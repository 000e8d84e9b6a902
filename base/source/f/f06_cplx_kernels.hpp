// Instruction-set variants of the complex kernels' unit-increment loops. One
// registry, filled once: the portable reference first, then AVX2 and AVX-512
// overrides where the processor has them. Every variant does the same
// operations on each element in the same order as the reference, so the
// choice never changes a bit of a result.
#pragma once
#include <cstdint>
#include "f06_cplx.hpp"

namespace qv::f06c {

enum class Isa { Reference = 0, Avx2 = 1, Avx512 = 2 };

struct Kernels {
    // y_i := y_i + a·x_i for i < n, unit increments.
    void (*axpy)(std::int64_t n, cplx a, const cplx* x, cplx* y);
    Isa isa;
};

const Kernels& kernels();

// The best variant this processor runs, and a switch for tests (hidden C++,
// not exported): selects `isa`, or the best available below it.
Isa best_isa();
void force_isa(Isa isa);

// The reference loop, also the general path's arithmetic per element.
inline void axpy_element(cplx a, cplx x, cplx& y) {
    y = {y.real() + (a.real() * x.real() - a.imag() * x.imag()),
         y.imag() + (a.real() * x.imag() + a.imag() * x.real())};
}

}  // namespace qv::f06c
