// Unit-stride kernels of the level-2 operations, one registry filled once:
// the baseline first, then AVX2 and AVX-512 where the processor has them.
// Lanes hold independent elements only, and every element sees the same
// rounded operations in the same order on every path.
#pragma once
#include <complex>
#include <cstddef>

namespace qv::l2 {

enum class Isa { Baseline, Avx2, Avx512 };

template <class T>
struct AxpyKernel {
    // y(i) := y(i) +/- t(0)*c[0](i) ... +/- t(nc-1)*c[nc-1](i), 1 <= nc <= 4,
    // terms added in k order; sub selects subtraction.
    void (*axpy)(std::ptrdiff_t len, int nc, const T* t, const T* const* c, T* y, bool sub);
};

// Eight running sums side by side: t[k] := t[k] +/- c[k](i)*x(i) for i from
// 0 to len-1 (down: from len-1 to 0), each sum in its own order.
// The complex form, op conjugating c when conj.
struct DotsKernel {
    void (*dots8)(std::ptrdiff_t len, const double* const* c, const double* x, double* t, bool sub, bool down);
    void (*zdots8)(std::ptrdiff_t len, const std::complex<double>* const* c, const std::complex<double>* x,
                   std::complex<double>* t, bool sub, bool down, bool conj);
};

struct Kernels {
    Isa isa;
    DotsKernel dd;
    AxpyKernel<double> d;
    AxpyKernel<std::complex<double>> z;
};

// The kernels of the best path this processor runs.
const Kernels& kernels();
// The kernels of one path (for tests that compare paths; a path the
// processor lacks falls back to the best one it has).
const Kernels& kernels_for(Isa isa);

}  // namespace qv::l2
