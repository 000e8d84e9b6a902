// Shared pieces of the complex level-1 kernels: the machine constants they
// read and element positions under the two increment rules. Their complex
// arithmetic is the field layer's (qv/field.hpp).
#pragma once
#include <cmath>
#include <complex>
#include <cstdint>

#include "qv/f06_real.hpp"
#include "qv/field.hpp"

namespace qv::f06c {

using cplx = std::complex<double>;

// The machine constants and the signed-increment rule are the real kernels'.
template <class R> constexpr R eps() { return qv::f06::Consts<R>::eps; }
template <class R> constexpr R safmin() { return qv::f06::Consts<R>::safmin; }
template <class R> constexpr R big() { return qv::f06::Consts<R>::big; }
template <class R> inline R rho() { return std::sqrt(qv::f06::Consts<R>::eps); }
using qv::f06::first;

}  // namespace qv::f06c
