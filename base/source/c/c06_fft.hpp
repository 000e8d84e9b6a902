// The machinery of the single-sequence transforms, shared by the in-place and
// the work-array engines: factor lists, the R-point butterflies with their
// twiddle rules, and the three kinds of pass (real to Hermitian, Hermitian to
// real, complex).
#pragma once
#include <cmath>
#include <cstddef>
#include "qorvex/frame.h"

extern "C" double x01aafn_(void);

namespace qv::f06 {
enum class Isa;
}

namespace qv::c06 {

using idx = std::ptrdiff_t;

// Factor lists live in arrays of this many integers on the engines' stacks.
inline constexpr int kList = 24;
inline constexpr int kMaxP = 19, kMaxGrp = 8;

// Largest radix a pass supports: the general kernel's tables hold (R-1)/2 <= 9.
inline constexpr int kMaxRadix = 19;

// One pass of each kind over all blocks of x (and y) with radix r and span m.
void real_pass(int r, double* x, idx n, idx m);
void hermitian_pass(int r, double* x, idx n, idx m);
void complex_pass(int r, double* x, double* y, idx n, idx m);

// x(i) /= s for i < n: a division of each element (several per instruction).
void divide(double* x, idx n, double s);

}  // namespace qv::c06
