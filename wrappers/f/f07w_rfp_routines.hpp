// The trace layers' descriptions of the positive-definite routines in
// rectangular full packed storage, over the element type and the routine's
// name: the array is a vector of N(N+1)/2 elements.
#pragma once
#include "f07f_chol_routines.hpp"

namespace qv::chol_desc {

// Factorisation and inverse from the factor: TRANSR, UPLO, N, A, INFO.
template <class T>
constexpr auto rfp_factor_routine(const char* name) {
    return routine(name, args(call_vendor(), sorder(), letter("TRANSR"), letter("UPLO"), in<int>("N"),
                              inout<T>("A", ext::fn(packed_len)), out<int>("INFO")));
}

// Solve: TRANSR, UPLO, N, NRHS, A, B, LDB, INFO.
template <class T>
constexpr auto rfp_solve_routine(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), letter("TRANSR"), letter("UPLO"), in<int>("N"),
                                  in<int>("NRHS"), in<T>("A", ext::fn(packed_len))),
                             rhs_args<T>()));
}

// Triangular inverse: TRANSR, UPLO, DIAG, N, A, INFO.
template <class T>
constexpr auto rfp_tri_routine(const char* name) {
    return routine(name, args(call_vendor(), sorder(), letter("TRANSR"), letter("UPLO"), letter("DIAG"),
                              in<int>("N"), inout<T>("A", ext::fn(packed_len)), out<int>("INFO")));
}

}  // namespace qv::chol_desc
