// Shared pieces of the real vector kernels: the machine constants they use,
// the element addressing rules, and the unit-stride kernels with their
// baseline, AVX2 and AVX-512 paths.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

namespace qv::f06 {

// Machine constants (the values of x02ajfn, x02amfn and their single twins),
// held as literals so that the inner loops fetch nothing.
template <class T> struct Consts;
template <> struct Consts<double> {
    static constexpr double eps = 0x1p-53;                       // rounding unit
    static constexpr double safmin = 0x1.0000000000001p-1022;    // safe range
    static constexpr double big = 1.0 / safmin;                  // overflow substitute
};
template <> struct Consts<float> {
    static constexpr float eps = 0x1p-24f;
    static constexpr float safmin = 0x1.000002p-126f;
    static constexpr float big = 1.0f / safmin;
};
inline constexpr double kEps = Consts<double>::eps;
inline constexpr double kSafmin = Consts<double>::safmin;
inline constexpr double kBig = Consts<double>::big;
// sqrt(eps) and its reciprocal: below rho a tangent t has 1 + t*t == 1.
inline const double kRho = std::sqrt(kEps);
inline const double kRhoInv = 1.0 / kRho;

// Position (0-based) of element 1 of a signed-increment vector: the far end
// for a negative increment. Positions are formed in 64 bits.
inline std::int64_t first(int n, int inc) {
    return inc >= 0 ? 0 : static_cast<std::int64_t>(n - 1) * -static_cast<std::int64_t>(inc);
}

// Sign-bit operations done on the bit pattern, so NaNs and zeros follow too.
template <class T> inline T flip_sign(T v) {
    if constexpr (sizeof(T) == 8) {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        u ^= 0x8000000000000000ULL;
        std::memcpy(&v, &u, 8);
    } else {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        u ^= 0x80000000U;
        std::memcpy(&v, &u, 4);
    }
    return v;
}

// One step of the scaled sum of squares: (scal, sumsq) absorbs a nonzero
// element of magnitude a (a NaN counts as nonzero).
template <class T> inline void sumsq_step(T a, T& scal, T& sumsq) {
    if (a > scal) {
        const T r = scal / a;
        sumsq = T(1) + sumsq * (r * r);
        scal = a;
    } else {
        const T r = a / scal;
        sumsq = sumsq + r * r;
    }
}

// Unit-stride kernels. Every path gives the same bits: the element-wise
// kernels run independent elements in parallel lanes; the sums keep one
// accumulator and add the terms in element order. The path is the one ISA
// switch's (qv/isa.hpp).
struct RealKernels {
    void (*daxpy)(std::int64_t n, double a, const double* x, double* y);
    void (*saxpy)(std::int64_t n, float a, const float* x, float* y);
    void (*dscal)(std::int64_t n, double a, double* x);
    void (*sscal)(std::int64_t n, float a, float* x);
    void (*dneg)(std::int64_t n, double* x);
    void (*sneg)(std::int64_t n, float* x);
    void (*dfill)(std::int64_t n, double c, double* x);
    void (*dswap)(std::int64_t n, double* x, double* y);
    void (*sswap)(std::int64_t n, float* x, float* y);
    void (*drot)(std::int64_t n, double* x, double* y, double c, double s);
    void (*dcopy_scaled)(std::int64_t n, double a, const double* x, double* y);   // y := x*a
    double (*ddot)(std::int64_t n, const double* x, const double* y);
    double (*dasum)(std::int64_t n, const double* x);
    void (*dsumsq)(std::int64_t n, const double* x, double& scal, double& sumsq);
};

// The table of the current path.
const RealKernels& real_kernels();

}  // namespace qv::f06
