// Sorters of coordinate storage: an unordered list of triplets becomes the
// canonical form (by row, then column), duplicates removed, summed or
// refused, zeros removed, kept or refused, with the row starts in ISTR.
// Two stable counting sorts (by column, then by row) rank the entries; the
// rearrangement follows the ranks' cycles in place, so no scratch is taken.
#include <complex>

#include "f/f11_coo.hpp"
#include "qorvex/f06_real.h"
#include "qorvex/m01.h"
#include "qv/field.hpp"
#include "qv/record.hpp"

namespace {

using cplx = std::complex<double>;
using namespace qv::f11;

// The rearranging services by ranks; the ranks of a counting pass are a
// permutation, so their error reports cannot arise.
void rearrange(double* a, int m2, int* rank) {
    char eb[200];
    int ie = 0;
    const int m1 = 1;
    m01eafn_(a, &m1, &m2, rank, eb, &ie, sizeof eb);
}
void rearrange(cplx* a, int m2, int* rank) {
    char eb[200];
    int ie = 0;
    const int m1 = 1;
    m01edfn_(a, &m1, &m2, rank, eb, &ie, sizeof eb);
}
void rearrange(int* v, int m2, int* rank) {
    char eb[200];
    int ie = 0;
    const int m1 = 1;
    m01ebfn_(v, &m1, &m2, rank, eb, &ie, sizeof eb);
}

// One stable counting-sort pass by KEY (values in 1..n), carrying A and
// CARRY. On return ISTR(1..n+1) holds the buckets' starts and
// IWORK(k) = ISTR(k+1).
template <class T>
void counting_pass(int n, int nnz, T* a, int* key, int* carry, int* istr, int* iwork) {
    const int zero = 0, one = 1;
    f06dbfn_(&n, &zero, iwork, &one);
    for (int i = 0; i < nnz; ++i) ++iwork[key[i] - 1];
    istr[0] = 1;
    for (int k = 0; k < n; ++k) istr[k + 1] = istr[k] + iwork[k];
    f06dffn_(&n, istr, &one, iwork, &one);
    for (int i = 0; i < nnz; ++i) {   // KEY becomes each entry's sorted position
        const int k = key[i] - 1;
        key[i] = iwork[k]++;
    }
    rearrange(a, nnz, key);
    rearrange(carry, nnz, key);
    for (int k = 0; k < n; ++k)
        for (int p = istr[k]; p < istr[k + 1]; ++p) key[p - 1] = k + 1;
}

bool is_zero_value(double v) { return v == 0.0; }
bool is_zero_value(const cplx& v) { return v.real() == 0.0 && v.imag() == 0.0; }

// The members: value type, the lower-triangle rule, whether 'F' is a letter,
// and their failures.
struct Zaf {
    using T = double;
    using Set = F11zafFailures;
    static constexpr bool kLower = false, kRefuse = true;
    static constexpr auto& kRow = kSortIrowAnd;
    static constexpr auto& kCol = kSortIcolAnd;
    static constexpr auto& kDup = kDupRsf;
    static constexpr auto& kZer = kZerRkf;
};
struct Zbf {
    using T = double;
    using Set = F11zbfFailures;
    static constexpr bool kLower = true, kRefuse = false;
    static constexpr auto& kRow = kSortIrowAnd;
    static constexpr auto& kCol = kSortIcolLowerAnd;
    static constexpr auto& kDup = kDupRs;
    static constexpr auto& kZer = kZerRk;
};
struct Znf {
    using T = cplx;
    using Set = F11znfFailures;
    static constexpr bool kLower = false, kRefuse = true;
    static constexpr auto& kRow = kSortIrow;
    static constexpr auto& kCol = kSortIcol;
    static constexpr auto& kDup = kDupConstraint;
    static constexpr auto& kZer = kZerConstraint;
};
struct Zpf {
    using T = cplx;
    using Set = F11zpfFailures;
    static constexpr bool kLower = true, kRefuse = true;
    static constexpr auto& kRow = kSortIrow;
    static constexpr auto& kCol = kSortIcolLower;
    static constexpr auto& kDup = kDupConstraint;
    static constexpr auto& kZer = kZerConstraint;
};

template <class M, class T = typename M::T>
int sorter(const int* n, int* nnz, T* a, int* irow, int* icol, const char* dup, const char* zer, int* istr,
           int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len) {
    qv::Record<typename M::Set> rec(errbuf, errbuf_len, ierr);
    const int nn = *n;
    if (nn < 1) return rec.template fail<kSortN>(nn), *ierr;
    if (*nnz < 0) return rec.template fail<kSortNnz>(*nnz), *ierr;
    for (int i = 0; i < *nnz; ++i) {
        if (irow[i] < 1 || irow[i] > nn) return rec.template fail<M::kRow>(i + 1, irow[i], nn), *ierr;
        const int bound = M::kLower ? irow[i] : nn;
        if (icol[i] < 1 || icol[i] > bound) return rec.template fail<M::kCol>(i + 1, icol[i], bound), *ierr;
    }
    const char d = upper_letter(dup, dup_len), z = upper_letter(zer, zer_len);
    if (d != 'R' && d != 'S' && !(M::kRefuse && d == 'F'))
        return rec.template fail<M::kDup>(letter_token(dup, dup_len)), *ierr;
    if (z != 'R' && z != 'K' && !(M::kRefuse && z == 'F'))
        return rec.template fail<M::kZer>(letter_token(zer, zer_len)), *ierr;

    int count = *nnz;
    if (count > 1) {
        counting_pass(nn, count, a, icol, irow, istr, iwork);   // by column
        counting_pass(nn, count, a, irow, icol, istr, iwork);   // then, stably, by row
        if constexpr (M::kRefuse) {
            if (d == 'F') {
                for (int k = 1; k < count; ++k)
                    if (irow[k] == irow[k - 1] && icol[k] == icol[k - 1])
                        return rec.template fail<kDuplicateFound>(irow[k], icol[k]), *ierr;
            }
        }
        if (d != 'F') {   // merge runs of one location into their first entry
            int kept = 0;
            for (int k = 1; k < count; ++k) {
                if (irow[k] == irow[kept] && icol[k] == icol[kept]) {
                    if (d == 'S') a[kept] = a[kept] + a[k];
                } else {
                    ++kept;
                    a[kept] = a[k];
                    irow[kept] = irow[k];
                    icol[kept] = icol[k];
                }
            }
            count = kept + 1;
            *nnz = count;
        }
    }
    if constexpr (M::kRefuse) {
        if (z == 'F') {
            for (int k = 0; k < count; ++k)
                if (is_zero_value(a[k])) return rec.template fail<kZeroFound>(irow[k], icol[k]), *ierr;
        }
    }
    if (z == 'R') {
        int kept = 0;
        for (int k = 0; k < count; ++k) {
            if (is_zero_value(a[k])) continue;
            a[kept] = a[k];
            irow[kept] = irow[k];
            icol[kept] = icol[k];
            ++kept;
        }
        count = kept;
        *nnz = count;
    }
    const int zero = 0, one = 1;
    f06dbfn_(n, &zero, iwork, &one);
    for (int k = 0; k < count; ++k) ++iwork[irow[k] - 1];
    istr[0] = 1;
    for (int i = 0; i < nn; ++i) istr[i + 1] = istr[i] + iwork[i];
    return *ierr;
}

}  // namespace

extern "C" {

int f11zafn_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer, int* istr,
             int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len) {
    return sorter<Zaf>(n, nnz, a, irow, icol, dup, zer, istr, iwork, errbuf, ierr, dup_len, zer_len, errbuf_len);
}
int f11zbfn_(const int* n, int* nnz, double* a, int* irow, int* icol, const char* dup, const char* zer, int* istr,
             int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len) {
    return sorter<Zbf>(n, nnz, a, irow, icol, dup, zer, istr, iwork, errbuf, ierr, dup_len, zer_len, errbuf_len);
}
int f11znfn_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len) {
    return sorter<Znf>(n, nnz, a, irow, icol, dup, zer, istr, iwork, errbuf, ierr, dup_len, zer_len, errbuf_len);
}
int f11zpfn_(const int* n, int* nnz, qv_complex* a, int* irow, int* icol, const char* dup, const char* zer,
             int* istr, int* iwork, char* errbuf, int* ierr, int dup_len, int zer_len, int errbuf_len) {
    return sorter<Zpf>(n, nnz, a, irow, icol, dup, zer, istr, iwork, errbuf, ierr, dup_len, zer_len, errbuf_len);
}

// One counting-sort pass: y by the second index array, z by the first.
void f11zbyn_(const int* n, const int* nnz, double* a, int* first, int* second, int* istr, int* iwork) {
    counting_pass(*n, *nnz, a, second, first, istr, iwork);
}
void f11zbzn_(const int* n, const int* nnz, double* a, int* first, int* second, int* istr, int* iwork) {
    counting_pass(*n, *nnz, a, first, second, istr, iwork);
}
void f11zpyn_(const int* n, const int* nnz, qv_complex* a, int* first, int* second, int* istr, int* iwork) {
    counting_pass(*n, *nnz, a, second, first, istr, iwork);
}
void f11zpzn_(const int* n, const int* nnz, qv_complex* a, int* first, int* second, int* istr, int* iwork) {
    counting_pass(*n, *nnz, a, first, second, istr, iwork);
}

}  // extern "C"
