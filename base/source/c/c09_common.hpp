// Shared pieces of the one-dimensional wavelet transforms: the check word,
// level counts and lengths, the filter tables and the communication array.
#pragma once
#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "c/c09_filter_tables.hpp"

namespace qv::c09 {

// The check word that only the initialisations write into ICOMM(1), for the
// one- and the two-dimensional arrays alike.
inline constexpr int kCheckWord = 201958821;  // 0x0C09A5A5

inline constexpr int kLicomm1d = 100;
inline constexpr int kLicomm2d = 180;

enum Mode : int { kPeriodic = 1, kHalfPoint = 2, kWholePoint = 3, kZero = 4 };

// The number of levels of a length: the truncation of ln(n + 0.5)/ln 2.
inline int levels(int n) { return static_cast<int>(std::log(static_cast<double>(n) + 0.5) / 0.6931471805599453); }

// One level's output length.
inline int level_len(int n, int nf, int mode) { return mode == kPeriodic ? (n + 1) / 2 : (n + nf - 1) / 2; }

// The table entry of a discrete wavelet code, or null.
inline const FilterSet* filter_set(int code) {
    for (const FilterSet& s : kFilterSets)
        if (s.code == code) return &s;
    return nullptr;
}

// The filter length of a discrete code (0 for an unknown one).
inline int filter_len(int code) {
    const FilterSet* s = filter_set(code);
    return s ? s->nf : 0;
}

// Writes the one-dimensional communication array (elements 2 to 8, 12 and
// the level list; element 1 is the caller's) and returns NWC.
inline int fill_1d(int code, int trans, int mode, int n, int* icomm) {
    const int nf = filter_len(code);
    const int nl = levels(n);
    int nwc;
    if (trans == 1) {
        nwc = level_len(n, nf, mode);
    } else {
        int len = n, sum = 0;
        for (int l = 1; l <= nl; ++l) {
            len = level_len(len, nf, mode);
            icomm[22 + nl - l - 1] = len;
            sum += len;
        }
        icomm[21 - 1] = len;
        nwc = sum + len;
    }
    icomm[1] = code;
    icomm[2] = trans;
    icomm[3] = mode;
    icomm[4] = n;
    icomm[5] = nl;
    icomm[6] = nf;
    icomm[7] = nwc;
    icomm[11] = nl;
    return nwc;
}

// Whether a one-dimensional array whose check word is intact is otherwise
// what an initialisation writes: a known code, its filter length, a mode of
// 1 to 4, N >= 2 and the level data that follow from them (element 6 may be
// any level count from 1 to the maximum for a multi-level array). The
// transform type is checked by the callers themselves.
inline bool intact_1d(const int* icomm) {
    const int code = icomm[1], trans = icomm[2], mode = icomm[3], n = icomm[4];
    if (filter_set(code) == nullptr || icomm[6] != filter_len(code)) return false;
    if (mode < 1 || mode > 4 || n < 2) return false;
    if (trans != 1 && trans != 2) return true;
    int want[kLicomm1d] = {};
    want[0] = icomm[0];
    fill_1d(code, trans, mode, n, want);
    for (int i = 0; i < kLicomm1d; ++i) {
        if (i == 5) continue;
        if (icomm[i] != want[i]) return false;
    }
    return trans == 1 ? icomm[5] == want[5] : icomm[5] >= 1 && icomm[5] <= want[5];
}

// Writes the two-dimensional communication array (elements 2 to 12 and the
// level lists of a multi-level array; element 1 is the caller's) and returns
// NWCT. The coefficient total is formed in 64 bits and stored as the 32-bit
// value the array holds.
inline int fill_2d(int code, int trans, int mode, int m, int n, int* icomm, int* nwcn) {
    const int f = filter_len(code);
    const int nl = std::min(levels(m), levels(n));
    long long nwct = 0;
    if (trans == 1) {
        const int nc = level_len(n, f, mode), nr = level_len(m, f, mode);
        nwct = 4LL * nr * nc;
        *nwcn = nc;
        icomm[7] = nc;
        icomm[9] = nr;
    } else {
        *nwcn = 1;
        int c = n, sc = 0;
        for (int l = 1; l <= nl; ++l) {
            c = level_len(c, f, mode);
            icomm[21 + nl - l - 1] = c;
            sc += c;
        }
        icomm[7] = sc + c;
        int r = m, sr = 0;
        for (int l = 1; l <= nl; ++l) {
            r = level_len(r, f, mode);
            icomm[101 + nl - l - 1] = r;
            sr += r;
            nwct += 3LL * r * icomm[21 + nl - l - 1];
        }
        nwct += static_cast<long long>(icomm[20]) * icomm[100];
        icomm[9] = sr + r;
        icomm[10] = static_cast<int>(nwct);
    }
    icomm[1] = code;
    icomm[2] = trans;
    icomm[3] = mode;
    icomm[4] = n;
    icomm[5] = nl;
    icomm[6] = f;
    icomm[8] = m;
    icomm[11] = nl;
    return static_cast<int>(nwct);
}

// Whether a two-dimensional array whose check word is intact is otherwise
// what c09abf writes (the same rules as intact_1d, with M >= 2 as well).
inline bool intact_2d(const int* icomm) {
    const int code = icomm[1], trans = icomm[2], mode = icomm[3], n = icomm[4], m = icomm[8];
    if (filter_set(code) == nullptr || icomm[6] != filter_len(code)) return false;
    if (mode < 1 || mode > 4 || n < 2 || m < 2) return false;
    if (trans != 1 && trans != 2) return true;
    int want[kLicomm2d] = {};
    int nwcn = 0;
    want[0] = icomm[0];
    fill_2d(code, trans, mode, m, n, want, &nwcn);
    for (int i = 0; i < kLicomm2d; ++i) {
        if (i == 5) continue;
        if (icomm[i] != want[i]) return false;
    }
    return trans == 1 ? icomm[5] == want[5] : icomm[5] >= 1 && icomm[5] <= want[5];
}

// The filters of a code: selector 0 decomposition, 1 reconstruction.
inline const double* lo_of(const FilterSet& s, int sel) { return s.v + 2 * sel * s.nf; }
inline const double* hi_of(const FilterSet& s, int sel) { return s.v + (2 * sel + 1) * s.nf; }

// The two filter vectors of one transform call, from the C allocator,
// filled by the filter routine of the code (c09aazn up to 299, else
// c09aayn).
struct Filters {
    double* lo = nullptr;
    double* hi = nullptr;
    explicit Filters(int nf) {
        const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(nf > 0 ? nf : 1);
        lo = static_cast<double*>(std::malloc(bytes));
        hi = static_cast<double*>(std::malloc(bytes));
    }
    ~Filters() {
        std::free(lo);
        std::free(hi);
    }
    Filters(const Filters&) = delete;
    Filters& operator=(const Filters&) = delete;
    bool ok() const { return lo != nullptr && hi != nullptr; }
    int fill(int code, int sel, int nf);
};

}  // namespace qv::c09
