// The trace layers' descriptions of the level-3 kernels, one per operation
// shape, over the element type and the routine's name: a real routine and its
// complex twin, and routines with the same arguments (a triangular product and
// the triangular solve), are described once.
#pragma once
#include <cstddef>

#include "f/f06_l3_trace.hpp"
#include "qv/routine.hpp"

namespace qv::l3 {

// A kernel's trace layer: CALL_VENDOR and SORDER, then the kernel's arguments.
template <class... A>
constexpr auto kernel_routine(const char* name, A... a) {
    return qv::Routine{.name = name, .args = qv::desc::args(qv::desc::call_vendor(), qv::desc::sorder(), a...)};
}

// A matrix shown with max(LD, 0) rows and the columns `cols` gives.
template <class T>
constexpr Arg in_matrix(const char* name, const char* ld, int (*cols)(const ArgView&)) {
    return qv::desc::in<T>(name, ext::max0(ld), ext::fn(cols));
}
template <class T>
constexpr Arg inout_matrix(const char* name, const char* ld, int (*cols)(const ArgView&)) {
    return qv::desc::inout<T>(name, ext::max0(ld), ext::fn(cols));
}

// C := alpha (A with B) + beta C: the kernel's selectors and orders, then ALPHA,
// A, B, BETA and C with their leading dimensions, A and B of the columns given.
template <class T, class Beta = T, class... Head>
constexpr auto two_operand_routine(const char* name, int (*a_cols)(const ArgView&), int (*b_cols)(const ArgView&),
                                   Head... head) {
    using namespace qv::desc;
    return kernel_routine(name, head..., in<T>("ALPHA"), in_matrix<T>("A", "LDA", a_cols), in<int>("LDA"),
                          in_matrix<T>("B", "LDB", b_cols), in<int>("LDB"), in<Beta>("BETA"),
                          inout_matrix<T>("C", "LDC", cols_n), in<int>("LDC"), routine_name());
}

// C := alpha op(A) op(B) + beta C.
template <class T>
constexpr auto gemm_routine(const char* name) {
    using namespace qv::desc;
    return two_operand_routine<T>(name, cols_transa, cols_transb, letter("TRANSA"), letter("TRANSB"),
                                  in<int>("M"), in<int>("N"), in<int>("K"));
}

// C := alpha A B + beta C or alpha B A + beta C with A symmetric or Hermitian.
template <class T>
constexpr auto symm_routine(const char* name) {
    using namespace qv::desc;
    return two_operand_routine<T>(name, cols_side, cols_n, letter("SIDE"), letter("UPLO"), in<int>("M"),
                                  in<int>("N"));
}

// B := alpha op(A) B or alpha B op(A) with A triangular, or the solve of either.
template <class T>
constexpr auto triangular_routine(const char* name) {
    using namespace qv::desc;
    return kernel_routine(name, letter("SIDE"), letter("UPLO"), letter("TRANSA"), letter("DIAG"),
                          in<int>("M"), in<int>("N"), in<T>("ALPHA"), in_matrix<T>("A", "LDA", cols_side),
                          in<int>("LDA"), inout_matrix<T>("B", "LDB", cols_n), in<int>("LDB"), routine_name());
}

// C := alpha op(A) op(A)^T + beta C, or alpha op(A) op(A)^H + beta C with real
// ALPHA and BETA.
template <class T, class Scalar = T>
constexpr auto rank_k_routine(const char* name) {
    using namespace qv::desc;
    return kernel_routine(name, letter("UPLO"), letter("TRANS"), in<int>("N"), in<int>("K"), in<Scalar>("ALPHA"),
                          in_matrix<T>("A", "LDA", cols_trans), in<int>("LDA"), in<Scalar>("BETA"),
                          inout_matrix<T>("C", "LDC", cols_n), in<int>("LDC"), routine_name());
}

// C := alpha op(A) op(B)^T + alpha op(B) op(A)^T + beta C, or the Hermitian
// update alpha op(A) op(B)^H + conj(alpha) op(B) op(A)^H + beta C, real BETA.
template <class T, class Beta = T>
constexpr auto rank_2k_routine(const char* name) {
    using namespace qv::desc;
    return two_operand_routine<T, Beta>(name, cols_trans, cols_trans, letter("UPLO"), letter("TRANS"),
                                        in<int>("N"), in<int>("K"));
}

namespace detail {
template <class A>
constexpr A pass_on(A a) { return a; }
constexpr int pass_on(std::size_t) { return 1; }
}  // namespace detail

// The vendor side of a trace layer whose published name is this library's own
// export: that export, called with each hidden length (a size_t on the vendor
// side) as 1, every selector being one letter.
template <auto Export>
inline constexpr auto own_export = [](auto... a) { return Export(detail::pass_on(a)...); };

}  // namespace qv::l3
