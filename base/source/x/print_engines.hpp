// The comprehensive printers of full, packed and band storage for real,
// complex and integer elements: argument checks in each printer's order, then
// the shared layout. The exported engines are one call each.
#pragma once
#include <type_traits>

#include "print_layout.hpp"
#include "qorvex/frame.h"

namespace qv::print {

template <class T> constexpr bool is_complex = std::is_same_v<T, cplx>;

// The failures of a comprehensive printer of storage S and elements T.
template <Storage S, class T>
using Fails = PrinterFailures<S, is_complex<T>>;
template <Storage S, class T>
using PrinterRecord = Record<typename Fails<S, T>::Set>;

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
template <Storage S, class T>
bool check_labels_and_form(const Layout& lay, const LayoutArgs& args, Elem kind, const char* usefrm,
                           int usefrm_len, PrinterRecord<S, T>& rec) {
    using F = Fails<S, T>;
    if (!lay.labels_ok()) {
        rec.template fail<F::labels>(Token{args.labrow, args.labrow_len}, Token{args.labcol, args.labcol_len});
        return false;
    }
    if constexpr (is_complex<T>) {
        if (kind == Elem::Real) {
            rec.template fail<F::usefrm>(Token{usefrm, usefrm_len});
            return false;
        }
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
                int usefrm_len, const LayoutArgs& args, const int* nout, PrinterRecord<Storage::Full, T>& rec) {
    Layout lay(args);
    const Elem kind = element_form<T>(lay, usefrm, usefrm_len);
    const char shape = letter(matrix, matrix_len), dg = letter(diag, diag_len);
    if (!is_shape(shape)) return rec.template fail<kMatrix>(Token{matrix, matrix_len});
    if (!check_labels_and_form<Storage::Full, T>(lay, args, kind, usefrm, usefrm_len, rec)) return;
    if (lda < m) return rec.template fail<kMLda>(m, lda);
    if (is_triangle(shape) && !is_diag(dg))
        return rec.template fail<kMatrixDiag>(Token{matrix, matrix_len}, Token{diag, diag_len});
    const FullSource<T> src{a, lda, m, n, shape, dg};
    const Output out{writer, hook, nout ? *nout : advisory_unit()};
    if (lay.prepare<Fails<Storage::Full, T>>(src, m, n, kind, rec)) lay.print(src, out);
}

// Triangular matrices in packed storage, on the advisory unit.
template <class T>
void print_packed(qv_line_writer writer, qv_line_writer_hook hook, const char* uplo, int uplo_len,
                  const char* diag, int diag_len, int n, const T* a, const char* usefrm, int usefrm_len,
                  const LayoutArgs& args, PrinterRecord<Storage::Packed, T>& rec) {
    Layout lay(args);
    const Elem kind = element_form<T>(lay, usefrm, usefrm_len);
    const char ul = letter(uplo, uplo_len), dg = letter(diag, diag_len);
    if (!is_triangle(ul)) return rec.template fail<kUplo>(Token{uplo, uplo_len});
    if (!is_diag(dg)) return rec.template fail<kDiag>(Token{diag, diag_len});
    if (!check_labels_and_form<Storage::Packed, T>(lay, args, kind, usefrm, usefrm_len, rec)) return;
    const PackedSource<T> src{a, n, ul, dg};
    const Output out{writer, hook, advisory_unit()};
    if (lay.prepare<Fails<Storage::Packed, T>>(src, n, n, kind, rec)) lay.print(src, out);
}

// Band matrices in band storage, on the advisory unit.
template <class T>
void print_band(qv_line_writer writer, qv_line_writer_hook hook, int m, int n, int kl, int ku, const T* a,
                int lda, const char* usefrm, int usefrm_len, const LayoutArgs& args,
                PrinterRecord<Storage::Band, T>& rec) {
    using F = Fails<Storage::Band, T>;
    Layout lay(args);
    const Elem kind = element_form<T>(lay, usefrm, usefrm_len);
    if (kl < 0) return rec.template fail<kKl>(kl);
    if (ku < 0) return rec.template fail<kKu>(ku);
    if (!check_labels_and_form<Storage::Band, T>(lay, args, kind, usefrm, usefrm_len, rec)) return;
    if (static_cast<long long>(lda) < static_cast<long long>(kl) + ku + 1)
        return rec.template fail<F::band_lda>(lda, kl, ku);
    const BandSource<T> src{a, lda, m, n, kl, ku};
    const Output out{writer, hook, advisory_unit()};
    if (lay.prepare<F>(src, m, n, kind, rec)) lay.print(src, out);
}

// Checks of the easy printers, which then call their comprehensive engine
// with fixed layout arguments.
inline bool easy_full_ok(const char* matrix, int matrix_len, const char* diag, int diag_len, int m, int lda,
                         Record<FullEasyFailures>& rec) {
    const char shape = letter(matrix, matrix_len);
    if (!is_shape(shape)) return rec.fail<kMatrix>(Token{matrix, matrix_len}), false;
    if (lda < m) return rec.fail<kMLda>(m, lda), false;
    if (is_triangle(shape) && !is_diag(letter(diag, diag_len)))
        return rec.fail<kMatrixDiag>(Token{matrix, matrix_len}, Token{diag, diag_len}), false;
    return true;
}

inline bool easy_packed_ok(const char* uplo, int uplo_len, const char* diag, int diag_len,
                           Record<PackedEasyFailures>& rec) {
    if (!is_triangle(letter(uplo, uplo_len))) return rec.fail<kUplo>(Token{uplo, uplo_len}), false;
    if (!is_diag(letter(diag, diag_len))) return rec.fail<kDiag>(Token{diag, diag_len}), false;
    return true;
}

inline bool easy_band_ok(int kl, int ku, int lda, Record<BandEasyFailures>& rec) {
    if (kl < 0) return rec.fail<kKl>(kl), false;
    if (ku < 0) return rec.fail<kKu>(ku), false;
    if (static_cast<long long>(lda) < static_cast<long long>(kl) + ku + 1)
        return rec.fail<kBandLda>(lda, kl, ku), false;
    return true;
}

}  // namespace qv::print
