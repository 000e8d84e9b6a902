// One triangle between full, packed and rectangular full packed storage:
// the twelve conversion engines f01vafn ... f01vmfn. Each is a copy (complex
// RFP elements conjugated where the RFP form holds them so) walked column by
// column of the triangle, where the positions in every storage form advance
// by a fixed stride.
#include <algorithm>
#include <complex>
#include <cstddef>

#include "f/f06_rfp_layout.hpp"
#include "qorvex/f01.h"
#include "qorvex/frame.h"
#include "qv/field.hpp"
#include "qv/name.hpp"
#include "qv/selector.hpp"

namespace {

using idx = std::ptrdiff_t;
using cplx = std::complex<double>;

// Where column j of the triangle lies in one storage form: the position of
// its first row and the step from row to row.
struct Column {
    idx first, step;
    bool conj;   // complex elements held conjugated
};

// Full storage: A(i, j) at (i-1) + (j-1)*lda.
struct Full {
    idx lda;
    Column column(int i0, int j) const { return {(i0 - 1) + (j - 1) * lda, 1, false}; }
};

// Packed storage, the columns of the triangle one after another.
struct Packed {
    idx n;
    bool lower;
    Column column(int i0, int j) const {
        const idx at = lower ? i0 + (j - 1) * (2 * n - j) / 2 : i0 + static_cast<idx>(j) * (j - 1) / 2;
        return {at - 1, 1, false};
    }
};

// Rectangular full packed storage: within a column of the triangle the
// elements lie in one block, so consecutive rows are one position or one
// leading dimension apart.
struct Rfp {
    qv::rfp::Layout l;
    bool complex_conj;   // complex data: conjugate where the form holds it so
    Column column(int i0, int j) const {
        const bool folded = l.lower ? j > l.n1 : j <= l.n1;
        const idx first = l.pos(i0, j);
        const int last = l.lower ? l.n : j;
        const idx step = i0 < last ? l.pos(i0 + 1, j) - first : 1;
        return {first, step, complex_conj && folded != l.trans};
    }
};

template <class T>
T maybe_conj(const T& x, bool c) {
    if constexpr (qv::is_complex_v<T>) return c ? T(x.real(), -x.imag()) : x;
    else return x;
}

// count elements from p (step ps) to q (step qs), conjugated when asked;
// the contiguous cases as plain loops the compiler can widen.
template <class T>
void copy_run(const T* p, idx ps, T* q, idx qs, idx count, bool c) {
    if (c) {
        for (idx k = 0; k < count; ++k) q[k * qs] = maybe_conj(p[k * ps], true);
    } else if (ps == 1 && qs == 1) {
        std::copy(p, p + count, q);
    } else if (ps == 1) {
        for (idx k = 0; k < count; ++k) q[k * qs] = p[k];
    } else if (qs == 1) {
        for (idx k = 0; k < count; ++k) q[k] = p[k * ps];
    } else {
        for (idx k = 0; k < count; ++k) q[k * qs] = p[k * ps];
    }
}

// The triangle copied from one form to the other, column by column.
template <class T, class From, class To>
void copy_triangle(int n, bool lower, const T* src, const From& from, T* dst, const To& to) {
    for (int j = 1; j <= n; ++j) {
        const int i0 = lower ? j : 1, i1 = lower ? n : j;
        const Column s = from.column(i0, j), d = to.column(i0, j);
        copy_run(src + s.first, s.step, dst + d.first, d.step, i1 - i0 + 1, s.conj != d.conj);
    }
}

// The checks every conversion makes: TRANSR (when it has one), UPLO, N, and
// LDA (when it has one) at argument position lda_pos. Reports the first
// failure and returns false.
template <class T>
bool checks(const qv::Name& name, const char* transr, const char* uplo, int n, const int* lda, int lda_pos,
            int* info) {
    const int shift = transr != nullptr ? 1 : 0;
    int bad = 0;
    if (transr != nullptr) {
        const char t = qv::sel::letter(transr);
        if (t != 'N' && t != (qv::is_complex_v<T> ? 'C' : 'T')) bad = 1;
    }
    if (bad == 0 && !qv::sel::valid_uplo(qv::sel::letter(uplo))) bad = 1 + shift;
    if (bad == 0 && n < 0) bad = 2 + shift;
    if (bad == 0 && lda != nullptr && *lda < std::max(1, n)) bad = lda_pos;
    *info = -bad;
    if (bad != 0) f06aazn_(name.str, &bad, name.len);
    return bad == 0;
}

Rfp rfp(const char* transr, const char* uplo, int n, bool complex) {
    return {qv::rfp::Layout(n, qv::sel::letter(transr) != 'N', qv::sel::is_lower(uplo)), complex};
}

template <class T>
void full_to_rfp(const qv::Name& name, const char* transr, const char* uplo, const int* n, const T* a,
                 const int* lda, T* arf, int* info) {
    if (!checks<T>(name, transr, uplo, *n, lda, 5, info) || *n == 0) return;
    copy_triangle(*n, qv::sel::is_lower(uplo), a, Full{*lda}, arf, rfp(transr, uplo, *n, qv::is_complex_v<T>));
}

template <class T>
void rfp_to_full(const qv::Name& name, const char* transr, const char* uplo, const int* n, const T* arf, T* a,
                 const int* lda, int* info) {
    if (!checks<T>(name, transr, uplo, *n, lda, 6, info) || *n == 0) return;
    copy_triangle(*n, qv::sel::is_lower(uplo), arf, rfp(transr, uplo, *n, qv::is_complex_v<T>), a, Full{*lda});
}

template <class T>
void packed_to_rfp(const qv::Name& name, const char* transr, const char* uplo, const int* n, const T* ap, T* arf,
                   int* info) {
    if (!checks<T>(name, transr, uplo, *n, nullptr, 0, info) || *n == 0) return;
    const bool lower = qv::sel::is_lower(uplo);
    copy_triangle(*n, lower, ap, Packed{*n, lower}, arf, rfp(transr, uplo, *n, qv::is_complex_v<T>));
}

template <class T>
void rfp_to_packed(const qv::Name& name, const char* transr, const char* uplo, const int* n, const T* arf, T* ap,
                   int* info) {
    if (!checks<T>(name, transr, uplo, *n, nullptr, 0, info) || *n == 0) return;
    const bool lower = qv::sel::is_lower(uplo);
    copy_triangle(*n, lower, arf, rfp(transr, uplo, *n, qv::is_complex_v<T>), ap, Packed{*n, lower});
}

template <class T>
void full_to_packed(const qv::Name& name, const char* uplo, const int* n, const T* a, const int* lda, T* ap,
                    int* info) {
    if (!checks<T>(name, nullptr, uplo, *n, lda, 4, info) || *n == 0) return;
    const bool lower = qv::sel::is_lower(uplo);
    copy_triangle(*n, lower, a, Full{*lda}, ap, Packed{*n, lower});
}

template <class T>
void packed_to_full(const qv::Name& name, const char* uplo, const int* n, const T* ap, T* a, const int* lda,
                    int* info) {
    if (!checks<T>(name, nullptr, uplo, *n, lda, 5, info) || *n == 0) return;
    const bool lower = qv::sel::is_lower(uplo);
    copy_triangle(*n, lower, ap, Packed{*n, lower}, a, Full{*lda});
}

constexpr qv::Name kVef{"F01VEF/DTRTTF"}, kVff{"F01VFF/ZTRTTF"}, kVgf{"F01VGF/DTFTTR"}, kVhf{"F01VHF/ZTFTTR"};
constexpr qv::Name kVjf{"F01VJF/DTPTTF"}, kVkf{"F01VKF/ZTPTTF"}, kVlf{"F01VLF/DTFTTP"}, kVmf{"F01VMF/ZTFTTP"};
constexpr qv::Name kVaf{"F01VAF/DTRTTP"}, kVbf{"F01VBF/ZTRTTP"}, kVcf{"F01VCF/DTPTTR"}, kVdf{"F01VDF/ZTPTTR"};

}  // namespace

extern "C" {

void f01vefn_(const char* transr, const char* uplo, const int* n, const double* a, const int* lda, double* arf,
              int* info, int, int) {
    full_to_rfp(kVef, transr, uplo, n, a, lda, arf, info);
}
void f01vffn_(const char* transr, const char* uplo, const int* n, const qv_complex* a, const int* lda,
              qv_complex* arf, int* info, int, int) {
    full_to_rfp(kVff, transr, uplo, n, a, lda, arf, info);
}
void f01vgfn_(const char* transr, const char* uplo, const int* n, const double* arf, double* a, const int* lda,
              int* info, int, int) {
    rfp_to_full(kVgf, transr, uplo, n, arf, a, lda, info);
}
void f01vhfn_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* a,
              const int* lda, int* info, int, int) {
    rfp_to_full(kVhf, transr, uplo, n, arf, a, lda, info);
}
void f01vjfn_(const char* transr, const char* uplo, const int* n, const double* ap, double* arf, int* info, int,
              int) {
    packed_to_rfp(kVjf, transr, uplo, n, ap, arf, info);
}
void f01vkfn_(const char* transr, const char* uplo, const int* n, const qv_complex* ap, qv_complex* arf, int* info,
              int, int) {
    packed_to_rfp(kVkf, transr, uplo, n, ap, arf, info);
}
void f01vlfn_(const char* transr, const char* uplo, const int* n, const double* arf, double* ap, int* info, int,
              int) {
    rfp_to_packed(kVlf, transr, uplo, n, arf, ap, info);
}
void f01vmfn_(const char* transr, const char* uplo, const int* n, const qv_complex* arf, qv_complex* ap, int* info,
              int, int) {
    rfp_to_packed(kVmf, transr, uplo, n, arf, ap, info);
}
void f01vafn_(const char* uplo, const int* n, const double* a, const int* lda, double* ap, int* info, int) {
    full_to_packed(kVaf, uplo, n, a, lda, ap, info);
}
void f01vbfn_(const char* uplo, const int* n, const qv_complex* a, const int* lda, qv_complex* ap, int* info, int) {
    full_to_packed(kVbf, uplo, n, a, lda, ap, info);
}
void f01vcfn_(const char* uplo, const int* n, const double* ap, double* a, const int* lda, int* info, int) {
    packed_to_full(kVcf, uplo, n, ap, a, lda, info);
}
void f01vdfn_(const char* uplo, const int* n, const qv_complex* ap, qv_complex* a, const int* lda, int* info, int) {
    packed_to_full(kVdf, uplo, n, ap, a, lda, info);
}

}  // extern "C"
