// The trace layers' descriptions of the positive-definite routines around
// the Cholesky factor (equilibration, condition, refinement, expert drivers),
// one per argument shape over the element type and the routine's name.
// Every extent is the array's declared size with a negative value taken as
// 0; right-hand sides and solutions show max(0, NRHS) columns, so nothing
// outside the caller's arrays is read.
#pragma once
#include <climits>
#include <complex>
#include <type_traits>

#include "f07f_chol_routines.hpp"

namespace qv::chol_desc {

template <class T> inline constexpr bool cplx_v = !std::is_same_v<T, double>;

// K·N elements, formed in 64 bits, at least 0.
template <int K> int times_n(const qv::ArgView& v) {
    const long long len = static_cast<long long>(K) * v.i("N");
    return len < 0 ? 0 : (len > INT_MAX ? INT_MAX : static_cast<int>(len));
}

// The matrix and its factor of each storage form: A, LDA, AF, LDAF (full),
// AP, AFP (packed) or AB, LDAB, AFB, LDAFB (band).
template <class T, Storage S, Dir D, Dir DF>
constexpr auto matrix_and_factor() {
    if constexpr (S == Storage::Full)
        return args(make<T>("A", D, ext::max0("LDA"), ext::max0("N")), in<int>("LDA"),
                    make<T>("AF", DF, ext::max0("LDAF"), ext::max0("N")), in<int>("LDAF"));
    else if constexpr (S == Storage::Packed)
        return args(make<T>("AP", D, ext::fn(packed_len)), make<T>("AFP", DF, ext::fn(packed_len)));
    else
        return args(make<T>("AB", D, ext::max0("LDAB"), ext::max0("N")), in<int>("LDAB"),
                    make<T>("AFB", DF, ext::max0("LDAFB"), ext::max0("N")), in<int>("LDAFB"));
}

// Real WORK of 3N and IWORK of N, or complex WORK of 2N and RWORK of N.
template <class T>
constexpr auto cholesky_workspace() {
    if constexpr (cplx_v<T>)
        return args(out<T>("WORK", ext::fn(times_n<2>)), out<double>("RWORK", ext::max0("N")));
    else
        return args(out<T>("WORK", ext::fn(times_n<3>)), out<int>("IWORK", ext::max0("N")));
}

template <class T>
constexpr auto errors() {
    return args(out<double>("FERR", ext::max0("NRHS")), out<double>("BERR", ext::max0("NRHS")));
}

// Equilibration factors: [UPLO,] N, [KD,] the matrix, S, SCOND, AMAX, INFO.
template <class T, Storage S>
constexpr auto equilibrate_routine(const char* name) {
    constexpr auto tail = args(out<double>("S", ext::max0("N")), out<double>("SCOND"), out<double>("AMAX"),
                               out<int>("INFO"));
    if constexpr (S == Storage::Full)
        return routine(name, cat(args(call_vendor(), sorder(), in<int>("N")), matrix_args<T, S, Dir::In>(), tail));
    else
        return routine(name, cat(head<S>(), matrix_args<T, S, Dir::In>(), tail));
}

// Condition estimate: UPLO, N, [KD,] the factor, ANORM, RCOND, workspace, INFO.
template <class T, Storage S>
constexpr auto condition_routine(const char* name) {
    return routine(name, cat(head<S>(), matrix_args<T, S, Dir::In>(), args(in<double>("ANORM"), out<double>("RCOND")),
                             cholesky_workspace<T>(), args(out<int>("INFO"))));
}

// Tridiagonal condition estimate: CALL_VENDOR alone ahead of N, D, E, ANORM,
// RCOND, WORK (real) or RWORK (complex), INFO.
template <class T>
constexpr auto tridiagonal_condition_routine(const char* name) {
    return routine(name, cat(args(call_vendor(), in<int>("N")), tridiagonal_args<T, Dir::In>(),
                             args(in<double>("ANORM"), out<double>("RCOND"),
                                  out<double>(cplx_v<T> ? "RWORK" : "WORK", ext::max0("N")), out<int>("INFO"))));
}

// Refinement: UPLO, N, [KD,] NRHS, the matrix and its factor, B, LDB, X, LDX,
// FERR, BERR, workspace, INFO.
template <class T, Storage S>
constexpr auto refine_routine(const char* name) {
    return routine(name, cat(head<S>(), args(in<int>("NRHS")), matrix_and_factor<T, S, Dir::In, Dir::In>(),
                             args(in<T>("B", ext::max0("LDB"), ext::max0("NRHS")), in<int>("LDB"),
                                  inout<T>("X", ext::max0("LDX"), ext::max0("NRHS")), in<int>("LDX")),
                             errors<T>(), cholesky_workspace<T>(), args(out<int>("INFO"))));
}

template <class T, Dir D>
constexpr auto tridiagonal_factor_args() {
    return args(make<double>("DF", D, ext::max0("N")), make<T>("EF", D, ext::fn(off_diagonal_len)));
}

// Tridiagonal refinement: [UPLO,] N, NRHS, D, E, DF, EF, B, LDB, X, LDX, FERR,
// BERR, WORK (real 2N; complex N) and, complex, RWORK (N), INFO.
template <class T>
constexpr auto tridiagonal_refine_routine(const char* name) {
    constexpr auto body = cat(args(in<int>("N"), in<int>("NRHS")), tridiagonal_args<T, Dir::In>(),
                              tridiagonal_factor_args<T, Dir::In>(),
                              args(in<T>("B", ext::max0("LDB"), ext::max0("NRHS")), in<int>("LDB"),
                                   inout<T>("X", ext::max0("LDX"), ext::max0("NRHS")), in<int>("LDX")),
                              errors<T>());
    if constexpr (cplx_v<T>)
        return routine(name, cat(args(call_vendor(), sorder(), letter("UPLO")), body,
                                 args(out<T>("WORK", ext::max0("N")), out<double>("RWORK", ext::max0("N")),
                                      out<int>("INFO"))));
    else
        return routine(name, cat(args(call_vendor(), sorder()), body,
                                 args(out<T>("WORK", ext::fn(times_n<2>)), out<int>("INFO"))));
}

// Expert driver: FACT, UPLO, N, [KD,] NRHS, the matrix and its factor,
// EQUED, S, B, LDB, X, LDX, RCOND, FERR, BERR, workspace, INFO.
template <class T, Storage S>
constexpr auto expert_routine(const char* name) {
    constexpr auto lead = [] {
        if constexpr (S == Storage::Band)
            return args(call_vendor(), sorder(), letter("FACT"), letter("UPLO"), in<int>("N"), in<int>("KD"));
        else
            return args(call_vendor(), sorder(), letter("FACT"), letter("UPLO"), in<int>("N"));
    }();
    return routine(name, cat(lead, args(in<int>("NRHS")), matrix_and_factor<T, S, Dir::InOut, Dir::InOut>(),
                             args(letter("EQUED", Dir::InOut), inout<double>("S", ext::max0("N")),
                                  inout<T>("B", ext::max0("LDB"), ext::max0("NRHS")), in<int>("LDB"),
                                  out<T>("X", ext::max0("LDX"), ext::max0("NRHS")), in<int>("LDX"),
                                  out<double>("RCOND")),
                             errors<T>(), cholesky_workspace<T>(), args(out<int>("INFO"))));
}

// Tridiagonal expert driver: FACT, N, NRHS, D, E, DF, EF, B, LDB, X, LDX,
// RCOND, FERR, BERR, WORK (real 2N; complex N) and, complex, RWORK (N), INFO.
template <class T>
constexpr auto tridiagonal_expert_routine(const char* name) {
    constexpr auto body = cat(args(call_vendor(), sorder(), letter("FACT"), in<int>("N"), in<int>("NRHS")),
                              tridiagonal_args<T, Dir::In>(), tridiagonal_factor_args<T, Dir::InOut>(),
                              args(in<T>("B", ext::max0("LDB"), ext::max0("NRHS")), in<int>("LDB"),
                                   out<T>("X", ext::max0("LDX"), ext::max0("NRHS")), in<int>("LDX"),
                                   out<double>("RCOND")),
                              errors<T>());
    if constexpr (cplx_v<T>)
        return routine(name, cat(body, args(out<T>("WORK", ext::max0("N")), out<double>("RWORK", ext::max0("N")),
                                            out<int>("INFO"))));
    else
        return routine(name, cat(body, args(out<T>("WORK", ext::fn(times_n<2>)), out<int>("INFO"))));
}

}  // namespace qv::chol_desc
