// The engines' common body, one per operation shape over the element type:
// check the arguments in their order, pass the position of the first invalid
// one to the reporter, else run the operation.
//
// The matrix argument of each storage form is one of the structs below: its
// `lead` arguments (the band widths) follow the orders, before ALPHA where the
// routine has one, and bad_lead checks them from position `pos`; its `width`
// arguments (the array and its leading dimension) come later, and bad checks
// them from position `pos`. A check gives the failing position or 0. Band
// checks of LDA skip negative widths, which bad_lead has already reported,
// so the sum is only formed as the routines always formed it.
#pragma once
#include <algorithm>
#include <initializer_list>

#include "f06_level2_kernels.hpp"

namespace qv::l2 {

// Each entry is an argument's position when its check fails, 0 when it
// passes, in argument order; the first failure is the one reported.
inline int first_failure(std::initializer_list<int> checks) {
    for (const int c : checks)
        if (c != 0) return c;
    return 0;
}

// A(LDA, *) holding `rows` rows.
struct Full {
    const int* lda;
    static constexpr int lead = 0, width = 2;
    int bad_lead(int) const { return 0; }
    int bad(int rows, int pos) const { return *lda < std::max(1, rows) ? pos + 1 : 0; }
    Layout layout(bool, int m, int n) const { return Layout::full(m, n, *lda); }
};

// K, A(LDA, *): a triangle of K off-diagonals in band storage.
struct TriBand {
    const int* k;
    const int* lda;
    static constexpr int lead = 1, width = 2;
    int bad_lead(int pos) const { return *k < 0 ? pos : 0; }
    int bad(int, int pos) const { return *k >= 0 && *lda < *k + 1 ? pos + 1 : 0; }
    Layout layout(bool upper, int, int n) const { return Layout::tri_band(upper, n, *k, *lda); }
};

// AP: a triangle packed by columns.
struct Packed {
    static constexpr int lead = 0, width = 1;
    int bad_lead(int) const { return 0; }
    int bad(int, int) const { return 0; }
    Layout layout(bool upper, int, int n) const { return Layout::packed(upper, n); }
};

// KL, KU, A(LDA, *): a general band matrix.
struct GenBand {
    const int* kl;
    const int* ku;
    const int* lda;
    static constexpr int lead = 2, width = 2;
    int bad_lead(int pos) const { return *kl < 0 ? pos : *ku < 0 ? pos + 1 : 0; }
    int bad(int, int pos) const { return *kl >= 0 && *ku >= 0 && *lda < *kl + *ku + 1 ? pos + 1 : 0; }
    Layout layout(bool, int m, int n) const { return Layout::band(m, n, *kl, *ku, *lda); }
};

// y := alpha op(A) x + beta y.
template <class T, class S>
void gemv_engine(const char* trans, const int* m, const int* n, const S& s, const T* alpha, const T* a,
                 const T* x, const int* incx, const T* beta, T* y, const int* incy, const char* routine_name,
                 int routine_name_len) {
    const char tr = sel::letter(trans);
    constexpr int pa = 5 + S::lead, px = pa + S::width;  // positions of A and X
    const int info = first_failure({!sel::valid_trans(tr) ? 1 : 0, *m < 0 ? 2 : 0, *n < 0 ? 3 : 0, s.bad_lead(4),
                                    s.bad(*m, pa), *incx == 0 ? px + 1 : 0, *incy == 0 ? px + 4 : 0});
    if (info != 0) return report(routine_name, info, routine_name_len);
    gemv(tr, *m, *n, *alpha, a, s.layout(false, *m, *n), x, *incx, *beta, y, *incy);
}

// y := alpha A x + beta y, A symmetric (Hermitian when Herm).
template <bool Herm, class T, class S>
void symv_engine(const char* uplo, const int* n, const T* alpha, const S& s, const T* a, const T* x,
                 const int* incx, const T* beta, T* y, const int* incy, const char* routine_name,
                 int routine_name_len) {
    const char ul = sel::letter(uplo);
    constexpr int pa = 4 + S::lead, px = pa + S::width;  // positions of A and X
    const int info = first_failure({!sel::valid_uplo(ul) ? 1 : 0, *n < 0 ? 2 : 0, s.bad_lead(3), s.bad(*n, pa),
                                    *incx == 0 ? px + 1 : 0, *incy == 0 ? px + 4 : 0});
    if (info != 0) return report(routine_name, info, routine_name_len);
    symv<Herm>(ul == 'U', *n, *alpha, a, s.layout(ul == 'U', *n, *n), x, *incx, *beta, y, *incy);
}

// x := op(A) x (Product) or op(A)^-1 x (Solve), A triangular.
enum class Tri { Product, Solve };
template <Tri Op, class T, class S>
void tri_engine(const char* uplo, const char* trans, const char* diag, const int* n, const S& s, const T* a, T* x,
                const int* incx, const char* routine_name, int routine_name_len) {
    const char ul = sel::letter(uplo), tr = sel::letter(trans), dg = sel::letter(diag);
    constexpr int pa = 5 + S::lead, px = pa + S::width;  // positions of A and X
    const int info = first_failure({!sel::valid_uplo(ul) ? 1 : 0, !sel::valid_trans(tr) ? 2 : 0,
                                    !sel::valid_diag(dg) ? 3 : 0, *n < 0 ? 4 : 0, s.bad_lead(5), s.bad(*n, pa),
                                    *incx == 0 ? px + 1 : 0});
    if (info != 0) return report(routine_name, info, routine_name_len);
    const Layout l = s.layout(ul == 'U', *n, *n);
    if constexpr (Op == Tri::Solve)
        trsv(ul == 'U', tr, dg == 'U', *n, a, l, x, *incx);
    else
        trmv(ul == 'U', tr, dg == 'U', *n, a, l, x, *incx);
}

// A := alpha x y' + A (y conjugated when Conj).
template <bool Conj, class T>
void ger_engine(const int* m, const int* n, const T* alpha, const T* x, const int* incx, const T* y,
                const int* incy, T* a, const int* lda, const char* routine_name, int routine_name_len) {
    const int info = first_failure(
        {*m < 0 ? 1 : 0, *n < 0 ? 2 : 0, *incx == 0 ? 5 : 0, *incy == 0 ? 7 : 0, Full{lda}.bad(*m, 8)});
    if (info != 0) return report(routine_name, info, routine_name_len);
    ger<Conj>(*m, *n, *alpha, x, *incx, y, *incy, a, *lda);
}

// A := alpha x x' + A, A symmetric (Hermitian when Herm, with a real ALPHA).
template <bool Herm, class T, class Alpha, class S>
void syr_engine(const char* uplo, const int* n, const Alpha* alpha, const T* x, const int* incx, const S& s, T* a,
                const char* routine_name, int routine_name_len) {
    const char ul = sel::letter(uplo);
    const int info = first_failure({!sel::valid_uplo(ul) ? 1 : 0, *n < 0 ? 2 : 0, *incx == 0 ? 5 : 0, s.bad(*n, 6)});
    if (info != 0) return report(routine_name, info, routine_name_len);
    syr<Herm>(ul == 'U', *n, T(*alpha), x, *incx, a, s.layout(ul == 'U', *n, *n));
}

// A := alpha x y' + alpha y x' + A, A symmetric (Hermitian when Herm, with the
// second term conjugated).
template <bool Herm, class T, class S>
void syr2_engine(const char* uplo, const int* n, const T* alpha, const T* x, const int* incx, const T* y,
                 const int* incy, const S& s, T* a, const char* routine_name, int routine_name_len) {
    const char ul = sel::letter(uplo);
    const int info = first_failure(
        {!sel::valid_uplo(ul) ? 1 : 0, *n < 0 ? 2 : 0, *incx == 0 ? 5 : 0, *incy == 0 ? 7 : 0, s.bad(*n, 8)});
    if (info != 0) return report(routine_name, info, routine_name_len);
    syr2<Herm>(ul == 'U', *n, *alpha, x, *incx, y, *incy, a, s.layout(ul == 'U', *n, *n));
}

}  // namespace qv::l2
