// The trace layers' descriptions of the general-system drivers and their
// helpers, one per argument shape over the element type and the routine's
// name: a real routine and its complex twin are described once.
#pragma once
#include <climits>
#include <complex>
#include <type_traits>

#include "qv/routine.hpp"

namespace qv::ludrv_desc {

using namespace qv::desc;

template <class T> inline constexpr bool cplx_v = !std::is_same_v<T, double>;

inline int clamp(long long len, long long least) {
    if (len < least) len = least;
    return len > INT_MAX ? INT_MAX : static_cast<int>(len);
}
// K·N elements, at least `Least`, formed in 64 bits.
template <int K, int Least = 0> int times_n(const qv::ArgView& v) {
    return clamp(static_cast<long long>(K) * v.i("N"), Least);
}
inline int n_by_nrhs(const qv::ArgView& v) { return clamp(static_cast<long long>(v.i("N")) * v.i("NRHS"), 0); }
inline int n_by_n_plus_nrhs(const qv::ArgView& v) {
    const long long n = v.i("N");
    return clamp(n * (n + v.i("NRHS")), 0);
}

template <std::size_t N>
constexpr qv::Routine<N> routine(const char* name, const std::array<Arg, N>& a) {
    return qv::Routine<N>{.name = name, .args = a};
}

// N, NRHS, A, LDA, IPIV, B, LDB, INFO.
template <class T>
constexpr auto simple_routine(const char* name) {
    return routine(name, args(call_vendor(), sorder(), in<int>("N"), in<int>("NRHS"),
                              inout<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                              out<int>("IPIV", ext::max0("N")), inout<T>("B", ext::max0("LDB"), ext::max1("NRHS")),
                              in<int>("LDB"), out<int>("INFO")));
}

// M, N, A, LDA, R, C, ROWCND, COLCND, AMAX, INFO.
template <class T>
constexpr auto equilibrate_routine(const char* name) {
    return routine(name, args(call_vendor(), sorder(), in<int>("M"), in<int>("N"),
                              in<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                              out<double>("R", ext::max0("M")), out<double>("C", ext::max0("N")),
                              out<double>("ROWCND"), out<double>("COLCND"), out<double>("AMAX"), out<int>("INFO")));
}

// FACT, TRANS, N, NRHS, A, LDA, AF, LDAF, IPIV, EQUED, R, C, B, LDB, X, LDX,
// RCOND, FERR, BERR, WORK, IWORK (real) or RWORK (complex), INFO.
template <class T>
constexpr auto expert_routine(const char* name) {
    constexpr auto head =
        args(call_vendor(), sorder(), letter("FACT"), letter("TRANS"), in<int>("N"), in<int>("NRHS"),
             inout<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
             inout<T>("AF", ext::max0("LDAF"), ext::max1("N")), in<int>("LDAF"),
             inout<int>("IPIV", ext::max1("N")), letter("EQUED", Dir::InOut),
             inout<double>("R", ext::max1("N")), inout<double>("C", ext::max1("N")),
             inout<T>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"),
             out<T>("X", ext::max0("LDX"), ext::max1("NRHS")), in<int>("LDX"), out<double>("RCOND"),
             out<double>("FERR", ext::max0("NRHS")), out<double>("BERR", ext::max0("NRHS")));
    if constexpr (cplx_v<T>)
        return routine(name, cat(head, args(out<T>("WORK", ext::fn(times_n<2>)),
                                            out<double>("RWORK", ext::fn(times_n<2, 1>)), out<int>("INFO"))));
    else
        return routine(name, cat(head, args(out<T>("WORK", ext::fn(times_n<4, 1>)),
                                            out<int>("IWORK", ext::max0("N")), out<int>("INFO"))));
}

// N, NRHS, A, LDA, IPIV, B, LDB, X, LDX, WORK, SWORK, [RWORK,] ITER, INFO.
template <class T>
constexpr auto mixed_routine(const char* name) {
    using S = std::conditional_t<cplx_v<T>, std::complex<float>, float>;
    constexpr auto head = args(call_vendor(), sorder(), in<int>("N"), in<int>("NRHS"),
                               inout<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                               out<int>("IPIV", ext::max0("N")), in<T>("B", ext::max0("LDB"), ext::max1("NRHS")),
                               in<int>("LDB"), out<T>("X", ext::max0("LDX"), ext::max1("NRHS")), in<int>("LDX"),
                               out<T>("WORK", ext::fn(n_by_nrhs)), out<S>("SWORK", ext::fn(n_by_n_plus_nrhs)));
    if constexpr (cplx_v<T>)
        return routine(name, cat(head, args(out<double>("RWORK", ext::max0("N")), out<int>("ITER"),
                                            out<int>("INFO"))));
    else
        return routine(name, cat(head, args(out<int>("ITER"), out<int>("INFO"))));
}

// NORM, N, A, LDA, ANORM, RCOND, WORK, IWORK (real) or RWORK (complex), INFO.
template <class T>
constexpr auto condition_routine(const char* name) {
    constexpr auto head = args(call_vendor(), sorder(), letter("NORM"), in<int>("N"),
                               in<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"), in<double>("ANORM"),
                               out<double>("RCOND"));
    if constexpr (cplx_v<T>)
        return routine(name, cat(head, args(out<T>("WORK", ext::fn(times_n<2>)),
                                            out<double>("RWORK", ext::fn(times_n<2>)), out<int>("INFO"))));
    else
        return routine(name, cat(head, args(out<T>("WORK", ext::fn(times_n<4>)), out<int>("IWORK", ext::max0("N")),
                                            out<int>("INFO"))));
}

// TRANS, N, NRHS, A, LDA, AF, LDAF, IPIV, B, LDB, X, LDX, FERR, BERR, WORK,
// IWORK (real) or RWORK (complex), INFO.
template <class T>
constexpr auto refine_routine(const char* name) {
    constexpr auto head =
        args(call_vendor(), sorder(), letter("TRANS"), in<int>("N"), in<int>("NRHS"),
             in<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
             in<T>("AF", ext::max0("LDAF"), ext::max1("N")), in<int>("LDAF"), in<int>("IPIV", ext::max0("N")),
             in<T>("B", ext::max0("LDB"), ext::max1("NRHS")), in<int>("LDB"),
             inout<T>("X", ext::max0("LDX"), ext::max1("NRHS")), in<int>("LDX"),
             out<double>("FERR", ext::max0("NRHS")), out<double>("BERR", ext::max0("NRHS")));
    if constexpr (cplx_v<T>)
        return routine(name, cat(head, args(out<T>("WORK", ext::fn(times_n<2>)), out<double>("RWORK", ext::max0("N")),
                                            out<int>("INFO"))));
    else
        return routine(name, cat(head, args(out<T>("WORK", ext::fn(times_n<3>)), out<int>("IWORK", ext::max0("N")),
                                            out<int>("INFO"))));
}

// N, A, LDA, IPIV, WORK, LWORK, INFO.
template <class T>
constexpr auto inverse_routine(const char* name) {
    return routine(name, args(call_vendor(), sorder(), in<int>("N"), inout<T>("A", ext::max0("LDA"), ext::max1("N")),
                              in<int>("LDA"), in<int>("IPIV", ext::max0("N")), out<T>("WORK", ext::max1("LWORK")),
                              in<int>("LWORK"), out<int>("INFO")));
}

}  // namespace qv::ludrv_desc
