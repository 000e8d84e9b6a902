// The argument shapes of the vector kernels, each written once over its
// element types and the routine's name; real and complex routines of the
// same shape take their descriptions from the same function. CV says whether
// the trace layer takes CALL_VENDOR first.
#pragma once
#include <complex>

#include "qv/routine.hpp"

namespace qv::vec_desc {

using namespace qv::desc;
using qv::Dir;
using qv::Kind;
namespace ext = qv::ext;

inline constexpr Extent kVecX = ext::veclen("N", "INCX");
inline constexpr Extent kVecY = ext::veclen("N", "INCY");
inline constexpr Extent kPosX = ext::veclen_pos("N", "INCX");

// N, X, INCX, Y, INCY: copies, swaps, dot products.
template <bool CV, class TX, class TY = TX>
constexpr auto x_y(const char* name, Dir dx, Dir dy, Kind value = Kind::None) {
    return Routine{.name = name,
                   .args = vendor_first<CV>(args(in<int>("N"), make<TX>("X", dx, kVecX), in<int>("INCX"),
                                                 make<TY>("Y", dy, kVecY), in<int>("INCY"))),
                   .value = value};
}

// N, ALPHA, X, INCX, Y, INCY: Y from ALPHA times X.
template <bool CV, class TA, class TX = TA, class TY = TX>
constexpr auto alpha_x_y(const char* name, Dir dy) {
    return Routine{.name = name,
                   .args = vendor_first<CV>(args(in<int>("N"), in<TA>("ALPHA"), in<TX>("X", kVecX), in<int>("INCX"),
                                                 make<TY>("Y", dy, kVecY), in<int>("INCY")))};
}

// N, a scalar, X, INCX: scaling and loading a vector.
template <bool CV, class TS, class TX = TS>
constexpr auto scalar_x(const char* name, const char* scalar, Dir dx) {
    return Routine{.name = name,
                   .args = vendor_first<CV>(args(in<int>("N"), in<TS>(scalar), make<TX>("X", dx, kPosX),
                                                 in<int>("INCX")))};
}

// N, X, INCX: norms, sums, searches.
template <bool CV, class T>
constexpr auto x_only(const char* name, Dir dx, Kind value = Kind::None, Extent xlen = kPosX) {
    return Routine{.name = name,
                   .args = vendor_first<CV>(args(in<int>("N"), make<T>("X", dx, xlen), in<int>("INCX"))),
                   .value = value};
}

// N, X, INCX, SCAL, SUMSQ: the scaled sum of squares.
template <class T>
constexpr auto sum_squares(const char* name) {
    return Routine{.name = name,
                   .args = args(in<int>("N"), in<T>("X", kPosX), in<int>("INCX"), inout<double>("SCAL"),
                                inout<double>("SUMSQ"))};
}

// N, D, INCD, X, INCX: X times a diagonal.
template <class TD, class TX = TD>
constexpr auto diag_x(const char* name) {
    return Routine{.name = name,
                   .args = args(in<int>("N"), in<TD>("D", ext::veclen("N", "INCD")), in<int>("INCD"),
                                inout<TX>("X", kVecX), in<int>("INCX"))};
}

// N, X, INCX, Y, INCY, C, S: a plane rotation of two vectors.
template <bool CV, class T, class TC = double, class TS = TC>
constexpr auto plane_rotation(const char* name, const char* x = "X", const char* y = "Y") {
    return Routine{.name = name,
                   .args = vendor_first<CV>(args(in<int>("N"), inout<T>(x, kVecX), in<int>("INCX"),
                                                 inout<T>(y, kVecY), in<int>("INCY"), in<TC>("C"), in<TS>("S")))};
}

// N, ALPHA, X, INCX, TOL, and the reflector's scalar: generating a reflector.
template <class T>
constexpr auto reflector(const char* name, const char* scalar) {
    return Routine{.name = name,
                   .args = args(in<int>("N"), inout<T>("ALPHA"), inout<T>("X", kPosX), in<int>("INCX"),
                                in<double>("TOL"), out<T>(scalar))};
}

// N, DELTA, Y, INCY, the reflector's scalar, Z, INCZ: applying a reflector.
template <class T>
constexpr auto apply_reflector(const char* name, const char* scalar) {
    return Routine{.name = name,
                   .args = args(in<int>("N"), inout<T>("DELTA"), inout<T>("Y", kVecY), in<int>("INCY"),
                                in<T>(scalar), in<T>("Z", ext::veclen("N", "INCZ")), in<int>("INCZ"))};
}

// PIVOT, DIRECT, N, ALPHA, X, INCX, C, S: a sequence of rotations.
template <class T>
constexpr auto rotation_sequence(const char* name) {
    return Routine{.name = name,
                   .args = args(letter("PIVOT"), letter("DIRECT"), in<int>("N"), inout<T>("ALPHA"),
                                inout<T>("X", kPosX), in<int>("INCX"), out<double>("C", ext::max0("N")),
                                out<T>("S", ext::max0("N")))};
}

// A, B, C, S: generating a rotation from two values.
template <bool CV, class T, class TC = double, class TS = TC>
constexpr auto rotation_of_pair(const char* name) {
    return Routine{.name = name,
                   .args = vendor_first<CV>(args(inout<T>("A"), inout<T>("B"), out<TC>("C"), out<TS>("S")))};
}

// T, C, S: a rotation from its tangent.
template <class T, class TC = double, class TS = TC>
constexpr auto rotation_of_tangent(const char* name) {
    return Routine{.name = name, .args = args(in<T>("T"), out<TC>("C"), out<TS>("S"))};
}

// X, Y, Z, C, S: a rotation of a 2 by 2 symmetric or Hermitian matrix.
template <class T>
constexpr auto rotation_2x2(const char* name) {
    return Routine{.name = name,
                   .args = args(inout<T>("X"), inout<T>("Y"), inout<T>("Z"), in<double>("C"), in<T>("S"))};
}

// A, B, FAIL: a safe quotient.
template <class T>
constexpr auto safe_quotient(const char* name, Kind value = Kind::None) {
    return Routine{.name = name, .args = args(in<T>("A"), in<T>("B"), out<qv::logical>("FAIL")), .value = value};
}

}  // namespace qv::vec_desc
