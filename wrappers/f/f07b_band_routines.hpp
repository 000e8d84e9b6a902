// The trace layers' descriptions of the general band and tridiagonal routines,
// one per argument shape over the element type and the routine's name: a
// real routine and its complex twin are described once.
#pragma once
#include <climits>

#include "qv/routine.hpp"

namespace qv::band_desc {

using namespace qv::desc;

inline int clamp_len(long long len) { return len < 0 ? 0 : (len > INT_MAX ? INT_MAX : static_cast<int>(len)); }
inline int at_least1(int k) { return k > 1 ? k : 1; }

inline int n_1(const qv::ArgView& v) { return at_least1(v.i("N")); }
inline int nrhs_1(const qv::ArgView& v) { return at_least1(v.i("NRHS")); }
inline int min_mn(const qv::ArgView& v) { return clamp_len(v.i("M") < v.i("N") ? v.i("M") : v.i("N")); }
inline int nm1_1(const qv::ArgView& v) { return at_least1(v.i("N") - 1); }
inline int nm2_1(const qv::ArgView& v) { return at_least1(v.i("N") - 2); }
inline int nm2_0(const qv::ArgView& v) { return clamp_len(v.i("N") - 2LL); }
template <int K> int times_n(const qv::ArgView& v) { return clamp_len(static_cast<long long>(K) * v.i("N")); }

template <std::size_t N>
constexpr qv::Routine<N> routine(const char* name, const std::array<Arg, N>& a) {
    return qv::Routine<N>{.name = name, .args = a};
}

// The condition estimates' and error bounds' workspaces: WORK of K·N reals
// and IWORK (real), or WORK of (K−1)·N complex and RWORK (complex).
template <class T, int K>
constexpr auto workspace() {
    if constexpr (std::is_same_v<T, double>)
        return args(out<T>("WORK", ext::fn(times_n<K>)), out<int>("IWORK", ext::fn(times_n<1>)));
    else
        return args(out<T>("WORK", ext::fn(times_n<K - 1>)), out<double>("RWORK", ext::fn(times_n<1>)));
}

// ---- general band --------------------------------------------------------
template <class T>
constexpr auto gb_factor(const char* name) {
    return routine(name, args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("KL"), in<int>("KU"),
                              inout<T>("AB", ext::max0("LDAB"), ext::max0("N")), in<int>("LDAB"),
                              out<int>("IPIV", ext::fn(min_mn)), out<int>("INFO")));
}

template <class T>
constexpr auto gb_solve(const char* name) {
    return routine(name, args(call_vendor(), sorder(), letter("TRANS"), in<int>("N"), in<int>("KL"), in<int>("KU"),
                              in<int>("NRHS"), in<T>("AB", ext::max0("LDAB"), ext::max0("N")), in<int>("LDAB"),
                              in<int>("IPIV", ext::max0("N")), inout<T>("B", ext::max0("LDB"), ext::max0("NRHS")),
                              in<int>("LDB"), out<int>("INFO")));
}

template <class T>
constexpr auto gb_driver(const char* name) {
    return routine(name, args(call_vendor(), sorder(), in<int>("N"), in<int>("KL"), in<int>("KU"), in<int>("NRHS"),
                              inout<T>("AB", ext::max0("LDAB"), ext::max0("N")), in<int>("LDAB"),
                              out<int>("IPIV", ext::max0("N")), inout<T>("B", ext::max0("LDB"), ext::max0("NRHS")),
                              in<int>("LDB"), out<int>("INFO")));
}

template <class T>
constexpr auto gb_equilibrate(const char* name) {
    return routine(name, args(call_vendor(), sorder(), in<int>("M"), in<int>("N"), in<int>("KL"), in<int>("KU"),
                              in<T>("AB", ext::max0("LDAB"), ext::max0("N")), in<int>("LDAB"),
                              out<double>("R", ext::max0("M")), out<double>("C", ext::max0("N")),
                              out<double>("ROWCND"), out<double>("COLCND"), out<double>("AMAX"), out<int>("INFO")));
}

template <class T>
constexpr auto gb_condition(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), letter("NORM"), in<int>("N"), in<int>("KL"), in<int>("KU"),
                                  in<T>("AB", ext::max0("LDAB"), ext::fn(n_1)), in<int>("LDAB"),
                                  in<int>("IPIV", ext::fn(n_1)), in<double>("ANORM"), out<double>("RCOND")),
                             workspace<T, 3>(), args(out<int>("INFO"))));
}

template <class T>
constexpr auto gb_refine(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), letter("TRANS"), in<int>("N"), in<int>("KL"),
                                  in<int>("KU"), in<int>("NRHS"), in<T>("AB", ext::max0("LDAB"), ext::fn(n_1)),
                                  in<int>("LDAB"), in<T>("AFB", ext::max0("LDAFB"), ext::fn(n_1)), in<int>("LDAFB"),
                                  in<int>("IPIV", ext::fn(n_1)), in<T>("B", ext::max0("LDB"), ext::fn(nrhs_1)),
                                  in<int>("LDB"), inout<T>("X", ext::max0("LDX"), ext::fn(nrhs_1)), in<int>("LDX"),
                                  out<double>("FERR", ext::max0("NRHS")), out<double>("BERR", ext::max0("NRHS"))),
                             workspace<T, 3>(), args(out<int>("INFO"))));
}

template <class T>
constexpr auto gb_expert(const char* name) {
    return routine(
        name, cat(args(call_vendor(), sorder(), letter("FACT"), letter("TRANS"), in<int>("N"), in<int>("KL"),
                       in<int>("KU"), in<int>("NRHS"), inout<T>("AB", ext::max0("LDAB"), ext::max0("N")),
                       in<int>("LDAB"), inout<T>("AFB", ext::max0("LDAFB"), ext::max0("N")), in<int>("LDAFB"),
                       inout<int>("IPIV", ext::max0("N")), letter("EQUED", Dir::InOut), inout<double>("R", ext::max0("N")),
                       inout<double>("C", ext::max0("N")), inout<T>("B", ext::max0("LDB"), ext::max0("NRHS")),
                       in<int>("LDB"), out<T>("X", ext::max0("LDX"), ext::max0("NRHS")), in<int>("LDX"),
                       out<double>("RCOND"), out<double>("FERR", ext::max0("NRHS")),
                       out<double>("BERR", ext::max0("NRHS"))),
                  workspace<T, 3>(), args(out<int>("INFO"))));
}

// ---- tridiagonal ---------------------------------------------------------
template <class T, Dir D>
constexpr auto gt_matrix(const char* dl, const char* d, const char* du) {
    return args(make<T>(dl, D, ext::fn(nm1_1)), make<T>(d, D, ext::fn(n_1)), make<T>(du, D, ext::fn(nm1_1)));
}

// The factorisation's trace has no SORDER.
template <class T>
constexpr auto gt_factor(const char* name) {
    return routine(name, cat(args(call_vendor(), in<int>("N")), gt_matrix<T, Dir::InOut>("DL", "D", "DU"),
                             args(out<T>("DU2", ext::fn(nm2_0)), out<int>("IPIV", ext::max0("N")),
                                  out<int>("INFO"))));
}

template <class T>
constexpr auto gt_factors_in() {
    return cat(gt_matrix<T, Dir::In>("DL", "D", "DU"),
               args(in<T>("DU2", ext::fn(nm2_1)), in<int>("IPIV", ext::fn(n_1))));
}

template <class T>
constexpr auto gt_solve(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), letter("TRANS"), in<int>("N"), in<int>("NRHS")),
                             gt_factors_in<T>(),
                             args(inout<T>("B", ext::max0("LDB"), ext::fn(nrhs_1)), in<int>("LDB"),
                                  out<int>("INFO"))));
}

template <class T>
constexpr auto gt_driver(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), in<int>("N"), in<int>("NRHS")),
                             gt_matrix<T, Dir::InOut>("DL", "D", "DU"),
                             args(inout<T>("B", ext::max0("LDB"), ext::fn(nrhs_1)), in<int>("LDB"),
                                  out<int>("INFO"))));
}

// The condition estimate's trace has no SORDER; the complex one no IWORK.
template <class T>
constexpr auto gt_condition(const char* name) {
    constexpr auto head = cat(args(call_vendor(), letter("NORM"), in<int>("N")), gt_factors_in<T>(),
                              args(in<double>("ANORM"), out<double>("RCOND"), out<T>("WORK", ext::fn(times_n<2>))));
    if constexpr (std::is_same_v<T, double>)
        return routine(name, cat(head, args(out<int>("IWORK", ext::max0("N")), out<int>("INFO"))));
    else
        return routine(name, cat(head, args(out<int>("INFO"))));
}

template <class T>
constexpr auto gt_refine(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), letter("TRANS"), in<int>("N"), in<int>("NRHS")),
                             gt_matrix<T, Dir::In>("DL", "D", "DU"), gt_matrix<T, Dir::In>("DLF", "DF", "DUF"),
                             args(in<T>("DU2", ext::fn(nm2_1)), in<int>("IPIV", ext::fn(n_1)),
                                  in<T>("B", ext::max0("LDB"), ext::fn(nrhs_1)), in<int>("LDB"),
                                  inout<T>("X", ext::max0("LDX"), ext::fn(nrhs_1)), in<int>("LDX"),
                                  out<double>("FERR", ext::max0("NRHS")), out<double>("BERR", ext::max0("NRHS"))),
                             workspace<T, 3>(), args(out<int>("INFO"))));
}

template <class T>
constexpr auto gt_expert(const char* name) {
    return routine(name, cat(args(call_vendor(), sorder(), letter("FACT"), letter("TRANS"), in<int>("N"),
                                  in<int>("NRHS")),
                             gt_matrix<T, Dir::In>("DL", "D", "DU"), gt_matrix<T, Dir::InOut>("DLF", "DF", "DUF"),
                             args(inout<T>("DU2", ext::fn(nm2_1)), inout<int>("IPIV", ext::fn(n_1)),
                                  in<T>("B", ext::max0("LDB"), ext::fn(nrhs_1)), in<int>("LDB"),
                                  out<T>("X", ext::max0("LDX"), ext::fn(nrhs_1)), in<int>("LDX"),
                                  out<double>("RCOND"), out<double>("FERR", ext::max0("NRHS")),
                                  out<double>("BERR", ext::max0("NRHS"))),
                             workspace<T, 3>(), args(out<int>("INFO"))));
}

}  // namespace qv::band_desc
