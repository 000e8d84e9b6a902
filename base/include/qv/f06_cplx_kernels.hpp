// Instruction-set variants of the complex kernels' unit-increment loops, on
// the path of the one ISA switch (qv/isa.hpp). Every variant does the same
// operations on each element in the same order as the reference, so the
// choice never changes a bit of a result. (A NaN result is NaN on every path;
// which operand's payload it carries is left to the compiler, which may
// commute an addition.)
#pragma once
#include <cstdint>
#include "qv/f06_cplx.hpp"

namespace qv::f06c {

struct Kernels {
    // y_i := y_i + a·x_i for i < n, unit increments.
    void (*axpy)(std::int64_t n, cplx a, const cplx* x, cplx* y);
};

// The table of the current path.
const Kernels& kernels();

// The reference loop, also the general path's arithmetic per element.
inline void axpy_element(cplx a, cplx x, cplx& y) { y = y + mul(a, x); }

}  // namespace qv::f06c
