// The trace layers' descriptions of the positive-definite routines, one per
// argument shape over the element type and the routine's name: a real
// routine and its complex twin are described once. Every extent is the
// array's declared size with a negative value taken as 0.
#pragma once
#include <climits>
#include <complex>

#include "qv/routine.hpp"

namespace qv::chol_desc {

using namespace qv::desc;

// max(0, N(N+1)/2), formed in 64 bits and capped at the largest extent a
// trace can show.
inline int packed_len(const qv::ArgView& v) {
    const long long n = v.i("N");
    const long long len = n < 0 ? 0 : n * (n + 1) / 2;
    return len > INT_MAX ? INT_MAX : static_cast<int>(len);
}
inline int off_diagonal_len(const qv::ArgView& v) {
    const int n = v.i("N");
    return n > 1 ? n - 1 : 0;
}

template <std::size_t N>
constexpr qv::Routine<N> routine(const char* name, const std::array<Arg, N>& a) {
    return qv::Routine<N>{.name = name, .args = a};
}

enum class Storage { Full, Packed, Band };

// The matrix arguments of each storage form, read or also written.
template <class T, Storage S, Dir D>
constexpr auto matrix_args() {
    if constexpr (S == Storage::Full)
        return args(make<T>("A", D, ext::max0("LDA"), ext::max0("N")), in<int>("LDA"));
    else if constexpr (S == Storage::Packed)
        return args(make<T>("AP", D, ext::fn(packed_len)));
    else
        return args(make<T>("AB", D, ext::max0("LDAB"), ext::max0("N")), in<int>("LDAB"));
}

template <Storage S>
constexpr auto head() {
    if constexpr (S == Storage::Band)
        return args(call_vendor(), sorder(), letter("UPLO"), in<int>("N"), in<int>("KD"));
    else
        return args(call_vendor(), sorder(), letter("UPLO"), in<int>("N"));
}

template <class T>
constexpr auto rhs_args() {
    return args(inout<T>("B", ext::max0("LDB"), ext::max0("NRHS")), in<int>("LDB"), out<int>("INFO"));
}

// Factorisation: UPLO, N, [KD,] the matrix, INFO.
template <class T, Storage S>
constexpr auto factor_routine(const char* name) {
    return routine(name, cat(head<S>(), matrix_args<T, S, Dir::InOut>(), args(out<int>("INFO"))));
}

// Solve with the factor: UPLO, N, [KD,] NRHS, the factor, B, LDB, INFO.
template <class T, Storage S>
constexpr auto solve_routine(const char* name) {
    return routine(name, cat(head<S>(), args(in<int>("NRHS")), matrix_args<T, S, Dir::In>(), rhs_args<T>()));
}

// Simple driver: as the solve, the matrix overwritten by its factor.
template <class T, Storage S>
constexpr auto driver_routine(const char* name) {
    return routine(name, cat(head<S>(), args(in<int>("NRHS")), matrix_args<T, S, Dir::InOut>(), rhs_args<T>()));
}

// Tridiagonal: D (real) and E of the element type.
template <class T, Dir D>
constexpr auto tridiagonal_args() {
    return args(make<double>("D", D, ext::max0("N")), make<T>("E", D, ext::fn(off_diagonal_len)));
}

// Factorisation: CALL_VENDOR alone ahead of N, D, E, INFO.
template <class T>
constexpr auto tridiagonal_factor_routine(const char* name) {
    return routine(name, cat(args(call_vendor(), in<int>("N")), tridiagonal_args<T, Dir::InOut>(),
                             args(out<int>("INFO"))));
}

// Solve: [UPLO,] N, NRHS, D, E, B, LDB, INFO (complex with UPLO).
template <class T>
constexpr auto tridiagonal_solve_routine(const char* name) {
    constexpr auto tail = cat(args(in<int>("N"), in<int>("NRHS")), tridiagonal_args<T, Dir::In>(), rhs_args<T>());
    if constexpr (std::is_same_v<T, double>)
        return routine(name, cat(args(call_vendor(), sorder()), tail));
    else
        return routine(name, cat(args(call_vendor(), sorder(), letter("UPLO")), tail));
}

template <class T>
constexpr auto tridiagonal_driver_routine(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), in<int>("N"), in<int>("NRHS")),
                             tridiagonal_args<T, Dir::InOut>(), rhs_args<T>()));
}

}  // namespace qv::chol_desc
