// Instruction-set variants of the complex kernels' unit-increment loops. One
// registry, filled once: the portable reference first, then AVX2 and AVX-512
// overrides where the processor has them. Every variant does the same
// operations on each element in the same order as the reference, so the
// choice never changes a bit of a result. (A NaN result is NaN on every path;
// which operand's payload it carries is left to the compiler, which may
// commute an addition.)
#pragma once
#include <cstdint>
#include "qv/f06_cplx.hpp"
#include "qv/f06_real.hpp"

namespace qv::f06c {

// The paths and the processor test are the real kernels' (qv::f06::Isa).
using qv::f06::Isa;

struct Kernels {
    // y_i := y_i + a·x_i for i < n, unit increments.
    void (*axpy)(std::int64_t n, cplx a, const cplx* x, cplx* y);
    Isa isa;
};

const Kernels& kernels();

// Tests only (hidden C++, not exported): selects a path for the complex
// kernels; returns false (and changes nothing) when the processor lacks it.
bool force_isa(Isa isa);

// The reference loop, also the general path's arithmetic per element.
inline void axpy_element(cplx a, cplx x, cplx& y) {
    y = {y.real() + (a.real() * x.real() - a.imag() * x.imag()),
         y.imag() + (a.real() * x.imag() + a.imag() * x.real())};
}

}  // namespace qv::f06c
