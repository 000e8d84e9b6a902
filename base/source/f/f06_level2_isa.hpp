// Unit-stride kernels of the level-2 operations, on the path of the one ISA
// switch (qv/isa.hpp). Lanes hold independent elements only, and every
// element sees the same rounded operations in the same order on every path.
#pragma once
#include <complex>
#include <cstddef>

namespace qv::l2 {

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
    DotsKernel dd;
    AxpyKernel<double> d;
    AxpyKernel<std::complex<double>> z;
};

// The kernels of the current path.
const Kernels& kernels();

}  // namespace qv::l2
