// The positive-definite routines on rectangular full packed storage, over
// the element type: the Cholesky factorisation, the solve with its factor,
// the triangular inverse and the inverse from the factor. Each splits the
// matrix by the block map of f06_rfp_layout.hpp into two diagonal triangles
// and a rectangle, and runs four full-storage steps on them; the letters and
// sizes of every step are one row of a table per operation, indexed by the
// case (n odd or even, normal or transposed form, lower or upper triangle).
#pragma once
#include <cmath>
#include <complex>
#include <cstddef>

#include "f/f06_l3_vendor.hpp"
#include "f/f06_rfp_layout.hpp"
#include "f/f07_chol_common.hpp"
#include "qorvex/f06_rfp.h"
#include "qorvex/f07_chol.h"
#include "qorvex/f07_chol_expert.h"
#include "qorvex/f07_chol_special.h"
#include "qorvex/f07_tri.h"
#include "qv/field.hpp"
#include "qv/selector.hpp"
#include "qv/vendor_level3.hpp"

namespace qv::chol::rfp {

// The element type's full-storage steps. Letters are single characters; the
// tables' 'T' is turned into the element type's transpose (`ct`) by `tr`.
template <class T> struct Steps;

template <> struct Steps<double> {
    static constexpr char ct = 'T';
    static void potrf(char u, int n, double* a, int lda, int* info) { f07fdfn_(&u, &n, a, &lda, info, 1); }
    static void trsm(char s, char u, char t, int m, int n, const double* a, int lda, double* b, int ldb) {
        const double one = 1.0;
        const char d = 'N';
        dtrsm_(&s, &u, &t, &d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void herk(char u, char t, int n, int k, double alpha, const double* a, int lda, double* c, int ldc) {
        const double one = 1.0;
        vendor::dsyrk(&u, &t, &n, &k, &alpha, a, &lda, &one, c, &ldc, 1, 1);
    }
    static void trtri(char u, const char* diag, int n, double* a, int lda, int* info) {
        f07tjfn_(&u, diag, &n, a, &lda, info, 1, 1);
    }
    static void trmm(char s, char u, char t, const char* diag, int m, int n, double alpha, const double* a, int lda,
                     double* b, int ldb) {
        vendor::dtrmm(&s, &u, &t, diag, &m, &n, &alpha, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void lauum(char u, int n, double* a, int lda, int* info) { f07fjzn_(&u, &n, a, &lda, info, 1); }
    static void tfsm(const char* transr, const char* uplo, char t, int n, int nrhs, const double* a, double* b,
                     const int* ldb) {
        const double one = 1.0;
        f06wbfn_(transr, "L", uplo, &t, "N", &n, &nrhs, &one, a, b, ldb, 1, 1, 1, 1, 1);
    }
};

template <> struct Steps<cplx> {
    static constexpr char ct = 'C';
    static void potrf(char u, int n, cplx* a, int lda, int* info) { f07frfn_(&u, &n, a, &lda, info, 1); }
    static void trsm(char s, char u, char t, int m, int n, const cplx* a, int lda, cplx* b, int ldb) {
        const cplx one(1.0, 0.0);
        const char d = 'N';
        ztrsm_(&s, &u, &t, &d, &m, &n, &one, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void herk(char u, char t, int n, int k, double alpha, const cplx* a, int lda, cplx* c, int ldc) {
        const double one = 1.0;
        vendor::zherk(&u, &t, &n, &k, &alpha, a, &lda, &one, c, &ldc, 1, 1);
    }
    static void trtri(char u, const char* diag, int n, cplx* a, int lda, int* info) {
        f07twfn_(&u, diag, &n, a, &lda, info, 1, 1);
    }
    static void trmm(char s, char u, char t, const char* diag, int m, int n, double alpha, const cplx* a, int lda,
                     cplx* b, int ldb) {
        const cplx al(alpha, 0.0);
        vendor::ztrmm(&s, &u, &t, diag, &m, &n, &al, a, &lda, b, &ldb, 1, 1, 1, 1);
    }
    static void lauum(char u, int n, cplx* a, int lda, int* info) { f07fwzn_(&u, &n, a, &lda, info, 1); }
    static void tfsm(const char* transr, const char* uplo, char t, int n, int nrhs, const cplx* a, cplx* b,
                     const int* ldb) {
        const cplx one(1.0, 0.0);
        f06wpfn_(transr, "L", uplo, &t, "N", &n, &nrhs, &one, a, b, ldb, 1, 1, 1, 1, 1);
    }
};

template <class T> constexpr char tr(char c) { return c == 'T' ? Steps<T>::ct : c; }

// TRANSR: 'N' or the element type's transpose.
template <class T> inline bool valid_transr(const char* s) {
    const char c = qv::sel::letter(s);
    return c == 'N' || c == Steps<T>::ct;
}

// The case: 0..3 for odd n (N/L, N/U, T/L, T/U), 4..7 for even n.
inline int case_of(const qv::rfp::Layout& m) { return (m.odd ? 0 : 4) + (m.trans ? 2 : 0) + (m.lower ? 0 : 1); }

// A level-3 step on the rectangle: side, triangle, transpose, and whether
// its rows and columns are (n2, n1) rather than (n1, n2).
struct Mul {
    char side, uplo, trans;
    bool n2_rows;
};
// A rank-k step: triangle and transpose.
struct Rank {
    char uplo, trans;
};

// Letters of the two diagonal triangles: the first is lower in the normal
// forms, upper in the transposed ones; the second the other way round.
inline char first_uplo(const qv::rfp::Layout& m) { return m.trans ? 'U' : 'L'; }
inline char second_uplo(const qv::rfp::Layout& m) { return m.trans ? 'L' : 'U'; }

// The factorisation's step 2 (dtrsm, first triangle → rectangle) and step 3
// (rank-k downdate, rectangle → second triangle); odd and even cases alike.
inline constexpr Mul kFactorSolve[4] = {{'R', 'L', 'T', true}, {'L', 'L', 'N', false},
                                        {'L', 'U', 'T', false}, {'R', 'U', 'N', true}};
inline constexpr Rank kFactorDown[4] = {{'U', 'N'}, {'U', 'T'}, {'L', 'T'}, {'L', 'N'}};
// The triangular inverse's step 2 (alpha -1, first triangle → rectangle) and
// step 4 (alpha 1, second triangle → rectangle).
inline constexpr Mul kInvFirst[4] = {{'R', 'L', 'N', true}, {'L', 'L', 'T', false},
                                     {'L', 'U', 'N', false}, {'R', 'U', 'T', true}};
inline constexpr Mul kInvSecond[4] = {{'L', 'U', 'T', true}, {'R', 'U', 'N', false},
                                      {'R', 'L', 'T', false}, {'L', 'L', 'N', true}};
// The inverse from the factor: step 2 (rank-k update, rectangle → first
// triangle, order n1, rank n2) and step 3 (multiply, second triangle →
// rectangle).
inline constexpr Rank kProdUp[4] = {{'L', 'T'}, {'L', 'N'}, {'U', 'N'}, {'U', 'T'}};
inline constexpr Mul kProdMul[4] = {{'L', 'U', 'N', true}, {'R', 'U', 'T', false},
                                    {'R', 'L', 'N', false}, {'L', 'L', 'T', true}};

inline int rows(const Mul& s, const qv::rfp::Layout& m) { return s.n2_rows ? m.n2 : m.n1; }
inline int cols(const Mul& s, const qv::rfp::Layout& m) { return s.n2_rows ? m.n1 : m.n2; }

// Checks of TRANSR (1), UPLO (2) and, where given, DIAG (3); N follows.
template <class T>
bool head_checks(const char* name, const char* transr, const char* uplo, int* info) {
    *info = 0;
    if (!valid_transr<T>(transr)) return report(info, name, 1), false;
    if (!valid_uplo(uplo)) return report(info, name, 2), false;
    return true;
}

inline qv::rfp::Layout layout(const char* transr, const char* uplo, int n) {
    return qv::rfp::Layout(n, qv::sel::letter(transr) != 'N', !is_upper(uplo));
}

// ---- Cholesky factorisation -------------------------------------------------
template <class T>
void pftrf(const char* name, const char* transr, const char* uplo, const int* n, T* a, int* info) {
    if (!head_checks<T>(name, transr, uplo, info)) return;
    if (*n < 0) return report(info, name, 3);
    if (*n == 0) return;
    if (*n == 1) {
        if (re(a[0]) > 0.0) a[0] = from_real<T>(std::sqrt(re(a[0])));
        else *info = 1;
        return;
    }
    using S = Steps<T>;
    const qv::rfp::Layout m = layout(transr, uplo, *n);
    const int c = case_of(m) % 4;
    T* t11 = a + m.t11.off;
    T* off = a + m.toff.off;
    T* t22 = a + m.t22.off;
    S::potrf(first_uplo(m), m.n1, t11, m.ld, info);
    if (*info > 0) return;
    const Mul& s2 = kFactorSolve[c];
    S::trsm(s2.side, s2.uplo, tr<T>(s2.trans), rows(s2, m), cols(s2, m), t11, m.ld, off, m.ld);
    const Rank& s3 = kFactorDown[c];
    S::herk(s3.uplo, tr<T>(s3.trans), m.n2, m.n1, -1.0, off, m.ld, t22, m.ld);
    S::potrf(second_uplo(m), m.n2, t22, m.ld, info);
    if (*info > 0) *info += m.n1;
}

// ---- solve with the factor -------------------------------------------------
template <class T>
void pftrs(const char* name, const char* transr, const char* uplo, const int* n, const int* nrhs, const T* a, T* b,
           const int* ldb, int* info) {
    if (!head_checks<T>(name, transr, uplo, info)) return;
    if (*n < 0) return report(info, name, 3);
    if (*nrhs < 0) return report(info, name, 4);
    if (*ldb < max1(*n)) return report(info, name, 7);
    if (*n == 0 || *nrhs == 0) return;
    using S = Steps<T>;
    const bool up = is_upper(uplo);
    S::tfsm(transr, uplo, up ? S::ct : 'N', *n, *nrhs, a, b, ldb);
    S::tfsm(transr, uplo, up ? 'N' : S::ct, *n, *nrhs, a, b, ldb);
}

// ---- triangular inverse ----------------------------------------------------
// 1 / a by the scaled division for complex.
inline double inverse(double x) { return 1.0 / x; }
inline cplx inverse(const cplx& x) { return qv::recip(x); }

template <class T>
void tftri(const char* name, const char* transr, const char* uplo, const char* diag, const int* n, T* a, int* info) {
    if (!head_checks<T>(name, transr, uplo, info)) return;
    if (!qv::sel::valid_diag(diag)) return report(info, name, 3);
    if (*n < 0) return report(info, name, 4);
    if (*n == 0) return;
    const bool unit = qv::sel::is_unit(diag);
    if (*n == 1) {
        if (unit) return;
        if (qv::is_zero(a[0])) *info = 1;
        else a[0] = inverse(a[0]);
        return;
    }
    using S = Steps<T>;
    const char* d = unit ? "U" : "N";
    const qv::rfp::Layout m = layout(transr, uplo, *n);
    const int c = case_of(m) % 4;
    T* t11 = a + m.t11.off;
    T* off = a + m.toff.off;
    T* t22 = a + m.t22.off;
    S::trtri(first_uplo(m), d, m.n1, t11, m.ld, info);
    if (*info > 0) return;
    const Mul& s2 = kInvFirst[c];
    S::trmm(s2.side, s2.uplo, tr<T>(s2.trans), d, rows(s2, m), cols(s2, m), -1.0, t11, m.ld, off, m.ld);
    S::trtri(second_uplo(m), d, m.n2, t22, m.ld, info);
    if (*info > 0) {
        *info += m.n1;
        return;
    }
    const Mul& s4 = kInvSecond[c];
    S::trmm(s4.side, s4.uplo, tr<T>(s4.trans), d, rows(s4, m), cols(s4, m), 1.0, t22, m.ld, off, m.ld);
}

// ---- inverse from the factor -----------------------------------------------
template <class T, class Tri>
void pftri(const char* name, const char* transr, const char* uplo, const int* n, T* a, int* info, Tri tri) {
    if (!head_checks<T>(name, transr, uplo, info)) return;
    if (*n < 0) return report(info, name, 3);
    if (*n == 0) return;
    if (*n == 1) {
        if (qv::is_zero(a[0])) *info = 1;
        else a[0] = from_real<T>(1.0 / qv::abs2(a[0]));
        return;
    }
    tri(transr, uplo, "N", n, a, info, 1, 1, 1);
    if (*info > 0) return;
    using S = Steps<T>;
    const qv::rfp::Layout m = layout(transr, uplo, *n);
    const int c = case_of(m) % 4;
    T* t11 = a + m.t11.off;
    T* off = a + m.toff.off;
    T* t22 = a + m.t22.off;
    S::lauum(first_uplo(m), m.n1, t11, m.ld, info);
    const Rank& s2 = kProdUp[c];
    S::herk(s2.uplo, tr<T>(s2.trans), m.n1, m.n2, 1.0, off, m.ld, t11, m.ld);
    const Mul& s3 = kProdMul[c];
    S::trmm(s3.side, s3.uplo, tr<T>(s3.trans), "N", rows(s3, m), cols(s3, m), 1.0, t22, m.ld, off, m.ld);
    S::lauum(second_uplo(m), m.n2, t22, m.ld, info);
}

}  // namespace qv::chol::rfp
