// Shared pieces of the complex level-1 kernels: the machine constants they
// read, element positions under the two increment rules, and complex
// arithmetic written out part by part, so that every product and sum is the
// one the kernels document (std::complex's operators add NaN recovery and
// may change the grouping).
#pragma once
#include <cmath>
#include <complex>
#include <cstdint>

#include "qv/f06_real.hpp"

namespace qv::f06c {

using cplx = std::complex<double>;

// The machine constants and the signed-increment rule are the real kernels'.
template <class R> constexpr R eps() { return qv::f06::Consts<R>::eps; }
template <class R> constexpr R safmin() { return qv::f06::Consts<R>::safmin; }
template <class R> constexpr R big() { return qv::f06::Consts<R>::big; }
template <class R> inline R rho() { return std::sqrt(qv::f06::Consts<R>::eps); }
using qv::f06::first;

template <class R> inline bool is_zero(std::complex<R> z) { return z.real() == 0 && z.imag() == 0; }

// a·b = (ar·br − ai·bi, ar·bi + ai·br)
template <class R> inline std::complex<R> mul(std::complex<R> a, std::complex<R> b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
// conj(a)·b = (ar·br + ai·bi, ar·bi − ai·br)
template <class R> inline std::complex<R> mulc(std::complex<R> a, std::complex<R> b) {
    return {a.real() * b.real() + a.imag() * b.imag(), a.real() * b.imag() - a.imag() * b.real()};
}
// The full product (r, 0)·z: the products with the zero part are formed, so
// an infinite part of z turns the other part into NaN.
template <class R> inline std::complex<R> rmul(R r, std::complex<R> z) {
    return {r * z.real() - R(0) * z.imag(), r * z.imag() + R(0) * z.real()};
}
// Both parts multiplied by r, nothing else (what a real scaling routine does).
template <class R> inline std::complex<R> rscale(R r, std::complex<R> z) { return {r * z.real(), r * z.imag()}; }
template <class R> inline std::complex<R> add(std::complex<R> a, std::complex<R> b) {
    return {a.real() + b.real(), a.imag() + b.imag()};
}
template <class R> inline std::complex<R> sub(std::complex<R> a, std::complex<R> b) {
    return {a.real() - b.real(), a.imag() - b.imag()};
}
// Both sign bits flipped (zeros change sign, NaNs keep their payload).
template <class R> inline std::complex<R> neg(std::complex<R> z) {
    return {qv::f06::flip_sign(z.real()), qv::f06::flip_sign(z.imag())};
}

// p/q by Smith's method: the ratio of the smaller to the larger part of q.
template <class R> inline std::complex<R> smith(std::complex<R> p, std::complex<R> q) {
    const R pr = p.real(), pi = p.imag(), qr = q.real(), qi = q.imag();
    if (std::fabs(qi) <= std::fabs(qr)) {
        const R r = qi / qr, d = qr + qi * r;
        return {(pr + pi * r) / d, (pi - pr * r) / d};
    }
    const R r = qr / qi, d = qr * r + qi;
    return {(pr * r + pi) / d, (pi * r - pr) / d};
}

// |z| by the C library's complex modulus (free of intermediate overflow).
inline double modulus(cplx z) { return std::hypot(z.real(), z.imag()); }

}  // namespace qv::f06c
