// The comprehensive printers of full, packed and band storage for real,
// complex and integer elements: argument checks in each printer's order, then
// the shared layout. The exported engines are one call each.
#pragma once
#include <type_traits>

#include "print_layout.hpp"
#include "qorvex/frame.h"

namespace qv::print {

template <class T> constexpr bool is_complex = std::is_same_v<T, cplx>;

// The layout failures: the complex printers number them one higher, since
// their USEFRM check takes a number of its own.
template <class T> constexpr LayoutCodes full_codes =
    is_complex<T> ? LayoutCodes{5, 99994, 6, 99993, 8, 99992} : LayoutCodes{4, 99995, 5, 99994, 7, 99993};
template <class T> constexpr LayoutCodes packed_codes =
    is_complex<T> ? LayoutCodes{4, 99995, 5, 99994, 7, 99993} : LayoutCodes{3, 99996, 4, 99995, 6, 99994};
template <class T> constexpr LayoutCodes band_codes =
    is_complex<T> ? LayoutCodes{5, 99994, 6, 99993, 8, 99992} : LayoutCodes{4, 99995, 5, 99994, 7, 99993};

inline RecValue token(const char* s, int len) { return RecValue::text(s, len); }

// The element form: MATLAB's when the FORM asks for it, else USEFRM's for
// complex elements; Elem::Real from complex_form means USEFRM is bad.
template <class T>
Elem element_form(const Layout& lay, const char* usefrm, int usefrm_len) {
    if constexpr (std::is_same_v<T, int>) return Elem::Integer;
    else if constexpr (std::is_same_v<T, double>) return Elem::Real;
    else return lay.matlab() ? Elem::Matlab : complex_form(usefrm, usefrm_len);
}

// Label kinds, then (complex) USEFRM: the two checks every comprehensive
// printer makes in the normal form only.
template <class T>
bool check_labels_and_form(const Layout& lay, const LayoutArgs& args, Elem kind, const char* usefrm,
                           int usefrm_len, int labels_err, int labels_code, int usefrm_err, int usefrm_code,
                           RecordBase& rec) {
    if (!lay.labels_ok()) {
        rec.fail(labels_err, labels_code,
                 {token(args.labrow, args.labrow_len), token(args.labcol, args.labcol_len)});
        return false;
    }
    if (is_complex<T> && kind == Elem::Real) {
        rec.fail(usefrm_err, usefrm_code, {token(usefrm, usefrm_len)});
        return false;
    }
    return true;
}

inline int advisory_unit() {
    const int get = 0;
    int nadv = 6;
    x04abfn_(&get, &nadv);
    return nadv;
}

// General and trapezoidal matrices in full storage. nout null: the advisory
// unit, read after the checks.
template <class T>
void print_full(qv_line_writer writer, qv_line_writer_hook hook, const char* matrix, int matrix_len,
                const char* diag, int diag_len, int m, int n, const T* a, int lda, const char* usefrm,
                int usefrm_len, const LayoutArgs& args, const int* nout, RecordBase& rec) {
    Layout lay(args);
    const Elem kind = element_form<T>(lay, usefrm, usefrm_len);
    const char shape = letter(matrix, matrix_len), dg = letter(diag, diag_len);
    if (!is_shape(shape)) return rec.fail(1, 99999, {token(matrix, matrix_len)});
    if (!check_labels_and_form<T>(lay, args, kind, usefrm, usefrm_len, is_complex<T> ? 7 : 6, 99996, 4, 99995,
                                  rec))
        return;
    if (lda < m) return rec.fail(3, 99998, {m, lda});
    if (is_triangle(shape) && !is_diag(dg))
        return rec.fail(2, 99997, {token(matrix, matrix_len), token(diag, diag_len)});
    const FullSource<T> src{a, lda, m, n, shape, dg};
    const Output out{writer, hook, nout ? *nout : advisory_unit()};
    if (lay.prepare(src, m, n, kind, full_codes<T>, rec)) lay.print(src, out);
}

// Triangular matrices in packed storage, on the advisory unit.
template <class T>
void print_packed(qv_line_writer writer, qv_line_writer_hook hook, const char* uplo, int uplo_len,
                  const char* diag, int diag_len, int n, const T* a, const char* usefrm, int usefrm_len,
                  const LayoutArgs& args, RecordBase& rec) {
    Layout lay(args);
    const Elem kind = element_form<T>(lay, usefrm, usefrm_len);
    const char ul = letter(uplo, uplo_len), dg = letter(diag, diag_len);
    if (!is_triangle(ul)) return rec.fail(1, 99999, {token(uplo, uplo_len)});
    if (!is_diag(dg)) return rec.fail(2, 99998, {token(diag, diag_len)});
    if (!check_labels_and_form<T>(lay, args, kind, usefrm, usefrm_len, is_complex<T> ? 6 : 5, 99997, 3, 99996,
                                  rec))
        return;
    const PackedSource<T> src{a, n, ul, dg};
    const Output out{writer, hook, advisory_unit()};
    if (lay.prepare(src, n, n, kind, packed_codes<T>, rec)) lay.print(src, out);
}

// Band matrices in band storage, on the advisory unit.
template <class T>
void print_band(qv_line_writer writer, qv_line_writer_hook hook, int m, int n, int kl, int ku, const T* a,
                int lda, const char* usefrm, int usefrm_len, const LayoutArgs& args, RecordBase& rec) {
    Layout lay(args);
    const Elem kind = element_form<T>(lay, usefrm, usefrm_len);
    if (kl < 0) return rec.fail(1, 99999, {kl});
    if (ku < 0) return rec.fail(2, 99998, {ku});
    if (!check_labels_and_form<T>(lay, args, kind, usefrm, usefrm_len, is_complex<T> ? 7 : 6,
                                  is_complex<T> ? 99996 : 99997, 4, 99995, rec))
        return;
    if (static_cast<long long>(lda) < static_cast<long long>(kl) + ku + 1)
        return rec.fail(3, is_complex<T> ? 99997 : 99996, {lda, kl, ku});
    const BandSource<T> src{a, lda, m, n, kl, ku};
    const Output out{writer, hook, advisory_unit()};
    if (lay.prepare(src, m, n, kind, band_codes<T>, rec)) lay.print(src, out);
}

// Checks of the easy printers, which then call their comprehensive engine
// with fixed layout arguments.
inline bool easy_full_ok(const char* matrix, int matrix_len, const char* diag, int diag_len, int m, int lda,
                         RecordBase& rec) {
    const char shape = letter(matrix, matrix_len);
    if (!is_shape(shape)) return rec.fail(1, 99999, {token(matrix, matrix_len)}), false;
    if (lda < m) return rec.fail(3, 99998, {m, lda}), false;
    if (is_triangle(shape) && !is_diag(letter(diag, diag_len)))
        return rec.fail(2, 99997, {token(matrix, matrix_len), token(diag, diag_len)}), false;
    return true;
}

inline bool easy_packed_ok(const char* uplo, int uplo_len, const char* diag, int diag_len, RecordBase& rec) {
    if (!is_triangle(letter(uplo, uplo_len))) return rec.fail(1, 99999, {token(uplo, uplo_len)}), false;
    if (!is_diag(letter(diag, diag_len))) return rec.fail(2, 99998, {token(diag, diag_len)}), false;
    return true;
}

inline bool easy_band_ok(int kl, int ku, int lda, RecordBase& rec) {
    if (kl < 0) return rec.fail(1, 99999, {kl}), false;
    if (ku < 0) return rec.fail(2, 99998, {ku}), false;
    if (static_cast<long long>(lda) < static_cast<long long>(kl) + ku + 1)
        return rec.fail(3, 99997, {lda, kl, ku}), false;
    return true;
}

}  // namespace qv::print
