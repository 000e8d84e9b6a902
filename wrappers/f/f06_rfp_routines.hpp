// The trace layers' descriptions of the kernels on rectangular full packed
// storage, one per operation shape, over the element type and the routine's
// name: a real routine and its complex twin are described once.
#pragma once
#include <type_traits>

#include "f/f06_rfp_trace.hpp"
#include "f06_l3_routines.hpp"
#include "qv/routine.hpp"

namespace qv::rfp {

// Columns of A in a rank-k update: K for 'N', else N for the transpose of
// the element type ('T' real, 'C' complex).
template <class T>
int rank_k_cols(const qv::ArgView& v) {
    return qv::l3::cols_by(v, "TRANS", "Nn", "K", std::is_same_v<T, double> ? "Tt" : "Cc", "N");
}

// A norm of a symmetric or Hermitian matrix; the result is real.
template <class T>
constexpr auto norm_routine(const char* name) {
    using namespace qv::desc;
    auto r = qv::l3::kernel_routine(name, letter("NORM"), letter("TRANSR"), letter("UPLO"), in<int>("N"),
                                    in<T>("A", ext::fn(packed_n)), out<double>("WORK", ext::fn(norm_work)));
    r.value = qv::Kind::Real;
    return r;
}

// B := alpha op(A)^-1 B or alpha B op(A)^-1 with A triangular.
template <class T>
constexpr auto solve_routine(const char* name) {
    using namespace qv::desc;
    return qv::l3::kernel_routine(name, letter("TRANSR"), letter("SIDE"), letter("UPLO"), letter("TRANS"),
                                  letter("DIAG"), in<int>("M"), in<int>("N"), in<T>("ALPHA"),
                                  in<T>("A", ext::fn(solve_packed)),
                                  qv::l3::inout_matrix<T>("B", "LDB", qv::l3::cols_n), in<int>("LDB"));
}

// C := alpha op(A) op(A)^T + beta C (real) or alpha op(A) op(A)^H + beta C
// (complex), ALPHA and BETA real.
template <class T>
constexpr auto rank_k_routine(const char* name) {
    using namespace qv::desc;
    return qv::l3::kernel_routine(name, letter("TRANSR"), letter("UPLO"), letter("TRANS"), in<int>("N"),
                                  in<int>("K"), in<double>("ALPHA"), qv::l3::in_matrix<T>("A", "LDA", rank_k_cols<T>),
                                  in<int>("LDA"), in<double>("BETA"), inout<T>("C", ext::fn(packed_n)));
}

}  // namespace qv::rfp
