// The trace layers' descriptions of the triangular-system routines, one per
// argument shape over the element type and the routine's name: a real routine
// and its complex twin are described once, and the three storage forms share
// everything but their matrix arguments.
#pragma once
#include <climits>

#include "qv/routine.hpp"

namespace qv::tri_desc {

using namespace qv::desc;

// max(1, N(N+1)/2), formed in 64 bits (the 32-bit product wraps beyond N =
// 46340) and capped at the largest extent a trace can show.
inline int packed_len(const qv::ArgView& v) {
    const long long n = v.i("N");
    const long long len = n * (n + 1) / 2;
    return len < 1 ? 1 : (len > INT_MAX ? INT_MAX : static_cast<int>(len));
}
template <int K> int times_n(const qv::ArgView& v) {
    const long long len = static_cast<long long>(K) * v.i("N");
    return len < 0 ? 0 : (len > INT_MAX ? INT_MAX : static_cast<int>(len));
}

// The matrix arguments of each storage form.
enum class Storage { Full, Packed, Band };
template <class T, Storage S, bool Written = false>
constexpr auto matrix_args() {
    constexpr Dir dir = Written ? Dir::InOut : Dir::In;
    if constexpr (S == Storage::Full)
        return args(make<T>("A", dir, ext::max0("LDA"), ext::max1("N")), in<int>("LDA"));
    else if constexpr (S == Storage::Packed)
        return args(make<T>("AP", dir, ext::fn(packed_len)));
    else
        return args(make<T>("AB", dir, ext::max0("LDAB"), ext::max1("N")), in<int>("LDAB"));
}

template <std::size_t N>
constexpr qv::Routine<N> routine(const char* name, const std::array<Arg, N>& a) {
    return qv::Routine<N>{.name = name, .args = a};
}

// Solve with several right-hand sides: UPLO, TRANS, DIAG, N, [KD,] NRHS, the
// matrix, B, LDB, INFO.
template <class T, Storage S>
constexpr auto solve_routine(const char* name) {
    constexpr auto head = args(call_vendor(), sorder(), letter("UPLO"), letter("TRANS"), letter("DIAG"), in<int>("N"));
    constexpr auto tail = args(inout<T>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"), out<int>("INFO"));
    if constexpr (S == Storage::Band)
        return routine(name, cat(head, args(in<int>("KD"), in<int>("NRHS")), matrix_args<T, S>(), tail));
    else
        return routine(name, cat(head, args(in<int>("NRHS")), matrix_args<T, S>(), tail));
}

// Inverse in place: UPLO, DIAG, N, the matrix, INFO.
template <class T, Storage S>
constexpr auto inverse_routine(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), letter("UPLO"), letter("DIAG"), in<int>("N")),
                             matrix_args<T, S, true>(), args(out<int>("INFO"))));
}

// Condition estimate: NORM, UPLO, DIAG, N, [KD,] the matrix, RCOND, WORK,
// IWORK (real) or RWORK (complex), INFO.
template <class T, Storage S>
constexpr auto condition_routine(const char* name) {
    constexpr bool cplx = !std::is_same_v<T, double>;
    constexpr auto head = args(call_vendor(), sorder(), letter("NORM"), letter("UPLO"), letter("DIAG"), in<int>("N"));
    constexpr auto work = cplx ? args(out<double>("RCOND"), out<T>("WORK", ext::fn(times_n<2>)),
                                      out<double>("RWORK", ext::fn(times_n<1>)), out<int>("INFO"))
                               : args(out<double>("RCOND"), out<T>("WORK", ext::fn(times_n<3>)),
                                      out<int>("IWORK", ext::fn(times_n<1>)), out<int>("INFO"));
    if constexpr (S == Storage::Band)
        return routine(name, cat(head, args(in<int>("KD")), matrix_args<T, S>(), work));
    else
        return routine(name, cat(head, matrix_args<T, S>(), work));
}

// Error bounds: UPLO, TRANS, DIAG, N, [KD,] NRHS, the matrix, B, LDB, X, LDX,
// FERR, BERR, WORK, IWORK (real) or RWORK (complex), INFO.
template <class T, Storage S>
constexpr auto bounds_routine(const char* name) {
    constexpr bool cplx = !std::is_same_v<T, double>;
    constexpr auto head = args(call_vendor(), sorder(), letter("UPLO"), letter("TRANS"), letter("DIAG"), in<int>("N"));
    constexpr auto rhs = args(in<T>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"),
                              in<T>("X", ext::max0("LDX"), ext::max1("NRHS")), in<int>("LDX"),
                              out<double>("FERR", ext::max0("NRHS")), out<double>("BERR", ext::max0("NRHS")));
    constexpr auto work = cplx ? args(out<T>("WORK", ext::fn(times_n<2>)), out<double>("RWORK", ext::fn(times_n<1>)),
                                      out<int>("INFO"))
                               : args(out<T>("WORK", ext::fn(times_n<3>)), out<int>("IWORK", ext::fn(times_n<1>)),
                                      out<int>("INFO"));
    if constexpr (S == Storage::Band)
        return routine(name, cat(head, args(in<int>("KD"), in<int>("NRHS")), matrix_args<T, S>(), rhs, work));
    else
        return routine(name, cat(head, args(in<int>("NRHS")), matrix_args<T, S>(), rhs, work));
}

}  // namespace qv::tri_desc
