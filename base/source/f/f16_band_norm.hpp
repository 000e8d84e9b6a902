// Norms of an M by N band matrix with KL sub- and KU superdiagonals in band
// storage (element (i, j) at row KU+1+i−j of column j). Only band elements
// are read, column by column in storage order. |a| is the modulus for
// complex elements. Running maxima take a candidate only when it is greater
// (or the current value is NaN), so a NaN sum or element never becomes the
// norm.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include "f16_ext.hpp"
#include "qorvex/f06_complex.h"
#include "qorvex/f06_real.h"
#include "qv/f06_cplx.hpp"

namespace qv::f16 {

enum : int { kOne = 171, kTwo = 173, kFrob = 174, kInf = 175, kMaxAbs = 177 };

inline double band_abs(double v) { return std::fabs(v); }
inline double band_abs(cplx v) { return qv::modulus(v); }
inline void band_ssq(int n, const double* x, double* s, double* q) {
    const int one = 1;
    f06fjfn_(&n, x, &one, s, q);
}
inline void band_ssq(int n, const cplx* x, double* s, double* q) {
    const int one = 1;
    f06kjfn_(&n, x, &one, s, q);
}
inline void take_max(double& cur, double cand) {
    if (cand > cur || std::isnan(cur)) cur = cand;
}

template <class T>
double band_norm(const char* name, int inorm, int m, int n_all, int kl, int ku, const T* ab, int ldab, int* iflag) {
    *iflag = 0;
    if (m < 1 || n_all < 1 || kl < 0 || ku < 0) return 0;
    if (inorm == kTwo && m != 1 && n_all != 1) {
        *iflag = -1;
        report(name, -1, inorm);
        return 0;
    }
    if (static_cast<std::int64_t>(ldab) <= static_cast<std::int64_t>(kl) + ku) {
        *iflag = -7;
        report(name, -7, ldab);
        return 0;
    }
    const std::int64_t ld = ldab;
    // Columns past M + KU hold no band element: however large N is, the
    // loops stop there (and never step an int past its limit).
    const int n = static_cast<int>(std::min<std::int64_t>(n_all, static_cast<std::int64_t>(m) + ku));
    auto col = [&](int j, auto f) {  // band rows of column j (1-based), increasing
        const int i0 = j - ku > 1 ? j - ku : 1, i1 = j + kl < m ? j + kl : m;
        const T* c = ab + (j - 1) * ld + (ku - j);  // c[i] is element (i, j)
        for (int i = i0; i <= i1; ++i) f(i, c[i]);
    };
    double norm = 0;
    switch (inorm) {
        case kOne:
            for (int j = 1; j <= n; ++j) {
                double s = 0;
                col(j, [&s](int, T v) { s = s + band_abs(v); });
                take_max(norm, s);
            }
            return norm;
        case kInf: {
            const int len = m;  // row sums: band rows never pass M
            double* rows = static_cast<double*>(std::calloc(static_cast<std::size_t>(len), sizeof(double)));
            if (!rows) {
                *iflag = 999;
                return 0;
            }
            for (int j = 1; j <= n; ++j) col(j, [rows](int i, T v) { rows[i - 1] = rows[i - 1] + band_abs(v); });
            for (int i = 0; i < len; ++i) take_max(norm, rows[i]);
            std::free(rows);
            return norm;
        }
        case kTwo:
        case kFrob: {
            double s = 0, q = 1;
            for (int j = 1; j <= n; ++j) {
                const int i0 = j - ku > 1 ? j - ku : 1, i1 = j + kl < m ? j + kl : m;
                if (i1 >= i0) band_ssq(i1 - i0 + 1, ab + (j - 1) * ld + (ku + i0 - j), &s, &q);
            }
            return s * std::sqrt(q);
        }
        case kMaxAbs:
            for (int j = 1; j <= n; ++j) col(j, [&norm](int, T v) { take_max(norm, band_abs(v)); });
            return norm;
        default:
            *iflag = -1;
            report(name, -1, inorm);
            return 0;
    }
}

}  // namespace qv::f16
