// The trace layers' descriptions of the symmetric indefinite routines: one
// per family (simple and expert drivers, factorisation, solve, condition,
// refinement, inverse) over the element type and the storage, so the real,
// Hermitian and complex symmetric members, full and packed, share each.
// Extents: two-dimensional arrays max(0, LD) rows by max(1, columns); packed
// matrices max(1, N(N+1)/2) formed in 64 bits; IPIV max(0, N) where the
// routine produces it, max(1, N) where it reads it.
#pragma once
#include <climits>
#include <complex>
#include <type_traits>

#include "qv/routine.hpp"

namespace qv::sym_desc {

using namespace qv::desc;

enum class Storage { Full, Packed };

template <class T> inline constexpr bool cplx_v = !std::is_same_v<T, double>;

inline int clamp(long long len, long long least) {
    if (len < least) len = least;
    return len > INT_MAX ? INT_MAX : static_cast<int>(len);
}
// max(0, K·N), in 64 bits.
template <int K> int times_n(const qv::ArgView& v) { return clamp(static_cast<long long>(K) * v.i("N"), 0); }
inline int packed_len(const qv::ArgView& v) {
    const long long n = v.i("N");
    return clamp(n * (n + 1) / 2, 1);
}

template <std::size_t N>
constexpr qv::Routine<N> routine(const char* name, const std::array<Arg, N>& a) {
    return qv::Routine<N>{.name = name, .args = a};
}

// A matrix argument: full (name, LD) or packed (its packed name alone).
template <class T, Storage S>
constexpr auto matrix(const char* full, const char* ld, const char* packed, Dir d) {
    if constexpr (S == Storage::Full) return args(make<T>(full, d, ext::max0(ld), ext::max1("N")), in<int>(ld));
    else return args(make<T>(packed, d, ext::fn(packed_len)));
}
template <class T, Storage S>
constexpr auto mat_a(Dir d) { return matrix<T, S>("A", "LDA", "AP", d); }
template <class T, Storage S>
constexpr auto mat_af(Dir d) { return matrix<T, S>("AF", "LDAF", "AFP", d); }

template <class T>
constexpr auto rhs(const char* name, const char* ld, Dir d) {
    return args(make<T>(name, d, ext::max0(ld), ext::max1("NRHS")), in<int>(ld));
}
constexpr auto head() { return args(call_vendor(), sorder(), letter("UPLO"), in<int>("N")); }
constexpr auto tail() { return args(out<int>("INFO")); }
// The real members' integer workspace, the complex members' real one.
template <class T>
constexpr auto aux(Extent e) {
    if constexpr (cplx_v<T>) return args(out<double>("RWORK", e));
    else return args(out<int>("IWORK", e));
}

// SV: UPLO, N, NRHS, A, LDA (AP), IPIV, B, LDB, [WORK, LWORK,] INFO.
template <class T, Storage S>
constexpr auto sv_routine(const char* name) {
    constexpr auto body = cat(head(), args(in<int>("NRHS")), mat_a<T, S>(Dir::InOut));
    if constexpr (S == Storage::Full)
        return routine(name, cat(body, args(out<int>("IPIV", ext::max1("N"))), rhs<T>("B", "LDB", Dir::InOut),
                                 args(out<T>("WORK", ext::max1("LWORK")), in<int>("LWORK")), tail()));
    else
        return routine(name, cat(body, args(out<int>("IPIV", ext::max0("N"))), rhs<T>("B", "LDB", Dir::InOut),
                                 tail()));
}

// SVX: FACT, UPLO, N, NRHS, A, AF, IPIV, B, X, RCOND, FERR, BERR, WORK,
// [LWORK,] IWORK or RWORK, INFO. The real full member does not show IPIV
// on entry (`IpivIn` false); the others do.
template <class T, Storage S, bool IpivIn>
constexpr auto svx_routine(const char* name) {
    constexpr bool full = S == Storage::Full;
    constexpr auto bounds = full ? ext::max1("NRHS") : ext::max0("NRHS");
    constexpr auto body =
        cat(args(call_vendor(), sorder(), letter("FACT"), letter("UPLO"), in<int>("N"), in<int>("NRHS")),
            mat_a<T, S>(Dir::In), mat_af<T, S>(Dir::InOut),
            args(make<int>("IPIV", IpivIn ? Dir::InOut : Dir::Out, ext::max1("N"))), rhs<T>("B", "LDB", Dir::In),
            rhs<T>("X", "LDX", Dir::Out),
            args(out<double>("RCOND"), out<double>("FERR", bounds), out<double>("BERR", bounds)));
    if constexpr (full)
        return routine(name, cat(body, args(out<T>("WORK", ext::max1("LWORK")), in<int>("LWORK")),
                                 aux<T>(ext::max1("N")), tail()));
    else
        return routine(name, cat(body, args(out<T>("WORK", ext::fn(times_n<cplx_v<T> ? 2 : 3>))),
                                 aux<T>(ext::max0("N")), tail()));
}

// TRF: UPLO, N, A, LDA (AP), IPIV, [WORK, LWORK,] INFO. IPIV's extent: at
// least 1 (`Ipiv1`) or max(0, N).
template <class T, Storage S, bool Ipiv1>
constexpr auto trf_routine(const char* name) {
    constexpr auto body = cat(head(), mat_a<T, S>(Dir::InOut),
                              args(out<int>("IPIV", Ipiv1 ? ext::max1("N") : ext::max0("N"))));
    if constexpr (S == Storage::Full)
        return routine(name, cat(body, args(out<T>("WORK", ext::max1("LWORK")), in<int>("LWORK")), tail()));
    else
        return routine(name, cat(body, tail()));
}

// TRS: UPLO, N, NRHS, A, LDA (AP), IPIV, B, LDB, INFO.
template <class T, Storage S>
constexpr auto trs_routine(const char* name) {
    return routine(name, cat(head(), args(in<int>("NRHS")), mat_a<T, S>(Dir::In),
                             args(in<int>("IPIV", ext::max1("N"))), rhs<T>("B", "LDB", Dir::InOut), tail()));
}

// CON: UPLO, N, A, LDA (AP), IPIV, ANORM, RCOND, WORK, [IWORK,] INFO.
template <class T, Storage S>
constexpr auto con_routine(const char* name) {
    constexpr auto body = cat(head(), mat_a<T, S>(Dir::In), args(in<int>("IPIV", ext::max1("N"))),
                              args(in<double>("ANORM"), out<double>("RCOND"), out<T>("WORK", ext::fn(times_n<2>))));
    if constexpr (cplx_v<T>) return routine(name, cat(body, tail()));
    else return routine(name, cat(body, args(out<int>("IWORK", ext::max0("N"))), tail()));
}

// RFS: UPLO, N, NRHS, A, AF, IPIV, B, X, FERR, BERR, WORK, IWORK or RWORK, INFO.
template <class T, Storage S>
constexpr auto rfs_routine(const char* name) {
    return routine(name, cat(head(), args(in<int>("NRHS")), mat_a<T, S>(Dir::In), mat_af<T, S>(Dir::In),
                             args(in<int>("IPIV", ext::max1("N"))), rhs<T>("B", "LDB", Dir::In),
                             rhs<T>("X", "LDX", Dir::InOut),
                             args(out<double>("FERR", ext::max0("NRHS")), out<double>("BERR", ext::max0("NRHS")),
                                  out<T>("WORK", ext::fn(times_n<cplx_v<T> ? 2 : 3>))),
                             aux<T>(ext::max0("N")), tail()));
}

// TRI: UPLO, N, A, LDA (AP), IPIV, WORK (K·N), INFO.
template <class T, Storage S, int K>
constexpr auto tri_routine(const char* name) {
    return routine(name, cat(head(), mat_a<T, S>(Dir::InOut), args(in<int>("IPIV", ext::max1("N"))),
                             args(out<T>("WORK", ext::fn(times_n<K>))), tail()));
}

}  // namespace qv::sym_desc
