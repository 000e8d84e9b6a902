// The trace layers' descriptions of the expert linear-equation drivers, one
// per storage form over the element type, the routine's name and its failure
// set: a real member and its complex twins are described once.
#pragma once
#include <climits>
#include <complex>

#include "f/f04_expert_failures.hpp"
#include "qv/routine.hpp"

namespace qv::expert_desc {

using namespace qv::desc;

inline int clamp(long long len, long long least) {
    if (len < least) len = least;
    return len > INT_MAX ? INT_MAX : static_cast<int>(len);
}
inline int n_less1(const qv::ArgView& v) { return clamp(static_cast<long long>(v.i("N")) - 1, 1); }
inline int n_less2(const qv::ArgView& v) { return clamp(static_cast<long long>(v.i("N")) - 2, 0); }
inline int packed(const qv::ArgView& v) {
    const long long n = v.i("N");
    return clamp(n * (n + 1) / 2, 1);
}

template <std::size_t N, std::size_t M>
constexpr qv::Routine<N, M> routine(const char* name, const std::array<Arg, N>& a, const qv::MessageTable<M>& m) {
    return qv::Routine<N, M>{.name = name, .args = a, .messages = m};
}

// RCOND, ERRBND, ERRBUF, IFAIL: the tail every member shares.
constexpr auto tail() { return args(out<double>("RCOND"), out<double>("ERRBND"), errbuf(), ifail()); }
template <class T>
constexpr Arg rhs() {
    return inout<T>("B", ext::max0("LDB"), ext::max1("NRHS"));
}

// N, NRHS, A, LDA, IPIV, B, LDB.
template <class T, std::size_t M>
constexpr auto general(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), in<int>("N"), in<int>("NRHS"), inout<T>("A", ext::max0("LDA"), ext::max1("N")),
                            in<int>("LDA"), out<int>("IPIV", ext::max0("N")), rhs<T>(), in<int>("LDB")),
                       tail()),
                   m);
}

// N, KL, KU, NRHS, AB, LDAB, IPIV, B, LDB.
template <class T, std::size_t M>
constexpr auto band(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), in<int>("N"), in<int>("KL"), in<int>("KU"), in<int>("NRHS"),
                            inout<T>("AB", ext::max0("LDAB"), ext::max1("N")), in<int>("LDAB"),
                            out<int>("IPIV", ext::max0("N")), rhs<T>(), in<int>("LDB")),
                       tail()),
                   m);
}

// N, NRHS, DL, D, DU, DU2, IPIV, B, LDB.
template <class T, std::size_t M>
constexpr auto tridiagonal(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), in<int>("N"), in<int>("NRHS"), inout<T>("DL", ext::fn(n_less1)),
                            inout<T>("D", ext::max1("N")), inout<T>("DU", ext::fn(n_less1)),
                            out<T>("DU2", ext::fn(n_less2)), out<int>("IPIV", ext::max0("N")), rhs<T>(),
                            in<int>("LDB")),
                       tail()),
                   m);
}

// UPLO, N, NRHS, A, LDA, IPIV, B, LDB.
template <class T, std::size_t M>
constexpr auto indefinite_full(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), letter("UPLO"), in<int>("N"), in<int>("NRHS"),
                            inout<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"),
                            out<int>("IPIV", ext::max0("N")), rhs<T>(), in<int>("LDB")),
                       tail()),
                   m);
}

// UPLO, N, NRHS, AP, IPIV, B, LDB.
template <class T, std::size_t M>
constexpr auto indefinite_packed(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), letter("UPLO"), in<int>("N"), in<int>("NRHS"), inout<T>("AP", ext::fn(packed)),
                            out<int>("IPIV", ext::max0("N")), rhs<T>(), in<int>("LDB")),
                       tail()),
                   m);
}

// UPLO, N, NRHS, A, LDA, B, LDB.
template <class T, std::size_t M>
constexpr auto definite_full(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), letter("UPLO"), in<int>("N"), in<int>("NRHS"),
                            inout<T>("A", ext::max0("LDA"), ext::max1("N")), in<int>("LDA"), rhs<T>(),
                            in<int>("LDB")),
                       tail()),
                   m);
}

// UPLO, N, NRHS, AP, B, LDB.
template <class T, std::size_t M>
constexpr auto definite_packed(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), letter("UPLO"), in<int>("N"), in<int>("NRHS"), inout<T>("AP", ext::fn(packed)),
                            rhs<T>(), in<int>("LDB")),
                       tail()),
                   m);
}

// UPLO, N, KD, NRHS, AB, LDAB, B, LDB.
template <class T, std::size_t M>
constexpr auto definite_band(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), letter("UPLO"), in<int>("N"), in<int>("KD"), in<int>("NRHS"),
                            inout<T>("AB", ext::max0("LDAB"), ext::max1("N")), in<int>("LDAB"), rhs<T>(),
                            in<int>("LDB")),
                       tail()),
                   m);
}

// N, NRHS, D, E, B, LDB.
template <class T, std::size_t M>
constexpr auto definite_tridiagonal(const char* name, const qv::MessageTable<M>& m) {
    return routine(name,
                   cat(args(sorder(), in<int>("N"), in<int>("NRHS"), inout<double>("D", ext::max1("N")),
                            inout<T>("E", ext::fn(n_less1)), rhs<T>(), in<int>("LDB")),
                       tail()),
                   m);
}

}  // namespace qv::expert_desc
