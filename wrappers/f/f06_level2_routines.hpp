// Descriptions of the matrix-vector kernels' trace layers, one per argument
// shape over the element type and the routine's name:
//
//   constexpr auto kF06pcf = qv::l2::symv_routine<double, qv::l2::Form::Full>("F06PCF");
//
// Each list is joined from the pieces the shapes share: the protocol head,
// the option letters and orders, the band widths (band forms only), the
// matrix in its storage form, the vectors, and the routine name.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>

#include "qv/routine.hpp"

namespace qv::l2 {

// How a routine stores its matrix: A(LDA, *) whole, in band storage (with its
// band widths before ALPHA), or packed by columns in AP.
enum class Form { Full, Band, Packed };

// MAX(1, N) columns: the trace of a square matrix shows at least one.

// N(N+1)/2 elements (N(N+1) must fit 32 bits); nothing is shown for a negative N.
inline int packed_len(const ArgView& v) {
    const long long n = v.i("N");
    return n < 0 ? 0 : static_cast<int>(n * (n + 1) / 2);
}

// Elements of x and y that TRANS names: N and M for 'N', M and N otherwise;
// one element for a letter the engine will reject.
inline int trans_len(const ArgView& v, bool is_x) {
    const char t = v.c("TRANS");
    const bool n_form = t == 'N' || t == 'n';
    if (!n_form && t != 'T' && t != 't' && t != 'C' && t != 'c') return 1;
    const int len = (n_form == is_x) ? v.i("N") : v.i("M");
    const int inc = v.i(is_x ? "INCX" : "INCY");
    return len <= 0 ? 1 : 1 + (len - 1) * (inc < 0 ? -inc : inc);
}
inline int trans_len_x(const ArgView& v) { return trans_len(v, true); }
inline int trans_len_y(const ArgView& v) { return trans_len(v, false); }

namespace pieces {
using namespace qv::desc;

template <bool Vendor>
constexpr auto head() {
    if constexpr (Vendor)
        return args(call_vendor(), sorder());
    else
        return args(sorder());
}

template <class T>
constexpr auto vector(const char* name, const char* inc, Extent len, Dir dir = Dir::In) {
    return args(make<T>(name, dir, len), in<int>(inc));
}

// The matrix argument: A and LDA with `cols` columns shown, or AP.
template <class T, Form F>
constexpr auto matrix(Dir dir, Extent cols) {
    if constexpr (F == Form::Packed)
        return args(make<T>("AP", dir, ext::fn(packed_len)));
    else
        return args(make<T>("A", dir, ext::max0("LDA"), cols), in<int>("LDA"));
}

template <std::size_t N>
constexpr Routine<N> routine(const char* name, const std::array<Arg, N>& a) {
    return {.name = name, .args = a};
}

}  // namespace pieces

// y := alpha op(A) x + beta y, A general (TRANS, M, N[, KL, KU]).
template <class T, Form F>
constexpr auto gemv_routine(const char* name) {
    using namespace pieces;
    return routine(name, cat(head<true>(), args(letter("TRANS"), in<int>("M"), in<int>("N")),
                              when<F == Form::Band>(args(in<int>("KL"), in<int>("KU"))), args(in<T>("ALPHA")),
                              matrix<T, F>(Dir::In, ext::arg("N")), vector<T>("X", "INCX", ext::fn(trans_len_x)),
                              args(in<T>("BETA")), vector<T>("Y", "INCY", ext::fn(trans_len_y), Dir::InOut),
                              args(routine_name())));
}

// y := alpha A x + beta y, A symmetric or Hermitian (UPLO, N[, K]).
template <class T, Form F, bool Vendor = true>
constexpr auto symv_routine(const char* name) {
    using namespace pieces;
    constexpr Extent cols = F == Form::Full ? ext::max1("N") : ext::arg("N");
    return routine(name, cat(head<Vendor>(), args(letter("UPLO"), in<int>("N")),
                              when<F == Form::Band>(args(in<int>("K"))), args(in<T>("ALPHA")),
                              matrix<T, F>(Dir::In, cols), vector<T>("X", "INCX", ext::veclen("N", "INCX")),
                              args(in<T>("BETA")), vector<T>("Y", "INCY", ext::veclen("N", "INCY"), Dir::InOut),
                              args(routine_name())));
}

// x := op(A) x or op(A)^-1 x, A triangular (UPLO, TRANS, DIAG, N[, K]).
template <class T, Form F>
constexpr auto tri_routine(const char* name) {
    using namespace pieces;
    return routine(name, cat(head<true>(),
                              args(letter("UPLO"), letter("TRANS"), letter("DIAG"), in<int>("N")),
                              when<F == Form::Band>(args(in<int>("K"))), matrix<T, F>(Dir::In, ext::arg("N")),
                              vector<T>("X", "INCX", ext::veclen("N", "INCX"), Dir::InOut), args(routine_name())));
}

// A := alpha x y' + A, A general M by N.
template <class T>
constexpr auto ger_routine(const char* name) {
    using namespace pieces;
    return routine(name, cat(head<true>(), args(in<int>("M"), in<int>("N"), in<T>("ALPHA")),
                              vector<T>("X", "INCX", ext::veclen("M", "INCX")),
                              vector<T>("Y", "INCY", ext::veclen("N", "INCY")),
                              matrix<T, Form::Full>(Dir::InOut, ext::arg("N")), args(routine_name())));
}

// A := alpha x x' + A (Rank 1) or alpha x y' + alpha y x' + A (Rank 2), A
// symmetric or Hermitian; ALPHA of type Alpha.
template <class T, Form F, int Rank, bool Vendor = true, class Alpha = T>
constexpr auto syr_routine(const char* name) {
    using namespace pieces;
    return routine(name, cat(head<Vendor>(), args(letter("UPLO"), in<int>("N"), in<Alpha>("ALPHA")),
                              vector<T>("X", "INCX", ext::veclen("N", "INCX")),
                              when<Rank == 2>(vector<T>("Y", "INCY", ext::veclen("N", "INCY"))),
                              matrix<T, F>(Dir::InOut, ext::max1("N")), args(routine_name())));
}

}  // namespace qv::l2
