// Conversion between one triangle of a full column-major matrix and
// rectangular full packed storage, written from the element table of the
// storage (not from the library's own layout code), for the tests of the
// packed kernels.
//
// Element (i, j) of the held triangle (from 1; i >= j for 'L', i <= j for
// 'U') lies in row r, column c of the normal-form rectangle; the transposed
// form swaps r and c. The rectangle's leading dimension is n (odd n) or n+1
// (even n) in the normal form, (n+1)/2 or n/2 in the transposed one. Complex
// matrices hold the folded triangle conjugated, and their transposed form is
// the conjugate transpose of the normal one.
#pragma once
#include <complex>
#include <cstddef>
#include <vector>

namespace rfp {

inline double conj_if(double x, bool) { return x; }
inline std::complex<double> conj_if(const std::complex<double>& x, bool c) { return c ? std::conj(x) : x; }

struct Place {
    std::size_t index;
    bool conj;   // the position holds the element's conjugate (complex only)
};

// Where element (i, j) of the held triangle lies; transposed is 'T' or 'C'.
inline Place place(int n, bool transposed, bool lower, int i, int j) {
    int r, c;
    bool folded;
    if (n % 2 == 1) {
        if (lower) {
            const int p = (n + 1) / 2;
            folded = j > p;
            if (!folded) r = i, c = j;
            else r = j - p, c = i - p + 1;
        } else {
            const int p = (n - 1) / 2, q = (n + 1) / 2;
            folded = j <= p;
            if (!folded) r = i, c = j - p;
            else r = q + j, c = i;
        }
    } else {
        const int k = n / 2;
        if (lower) {
            folded = j > k;
            if (!folded) r = i + 1, c = j;
            else r = j - k, c = i - k;
        } else {
            folded = j <= k;
            if (!folded) r = i, c = j - k;
            else r = k + 1 + j, c = i;
        }
    }
    const int ld = transposed ? (n % 2 == 1 ? (n + 1) / 2 : n / 2) : (n % 2 == 1 ? n : n + 1);
    if (transposed) std::swap(r, c);
    return {static_cast<std::size_t>((r - 1) + static_cast<std::size_t>(c - 1) * ld), folded != transposed};
}

inline bool held(bool lower, int i, int j) { return lower ? i >= j : i <= j; }

// The held triangle of the n by n matrix `full` (leading dimension ldf) in
// packed form.
template <class T>
std::vector<T> to_rfp(const std::vector<T>& full, int n, int ldf, char transr, char uplo) {
    const bool tr = transr != 'N' && transr != 'n', lower = uplo == 'L' || uplo == 'l';
    std::vector<T> a(static_cast<std::size_t>(n) * (n + 1) / 2);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
            if (held(lower, i, j)) {
                const Place p = place(n, tr, lower, i, j);
                a[p.index] = conj_if(full[(i - 1) + static_cast<std::size_t>(j - 1) * ldf], p.conj);
            }
    return a;
}

// The held triangle back in full storage; the other triangle of `full` is
// left as it is.
template <class T>
void from_rfp(const std::vector<T>& a, int n, char transr, char uplo, std::vector<T>& full, int ldf) {
    const bool tr = transr != 'N' && transr != 'n', lower = uplo == 'L' || uplo == 'l';
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
            if (held(lower, i, j)) {
                const Place p = place(n, tr, lower, i, j);
                full[(i - 1) + static_cast<std::size_t>(j - 1) * ldf] = conj_if(a[p.index], p.conj);
            }
}

}  // namespace rfp

// ---- the parameter-error report of the packed kernels ----------------------
#include <cstring>
#include <functional>
#include <string>

#include "common/qv_test.hpp"
#include "qorvex/frame.h"

namespace rfp {

// Runs `call` with the reporter in its checking mode, expecting argument
// number `info` under a routine name whose published part is `name` (six
// characters, blank-padded); true when the reporter was called and agreed.
// Leaves the reporter silent.
inline bool reports(const std::function<void()>& call, int info, const char* name) {
    auto set = [](const char* k, const std::string& v) {
        f06aatn_(k, v.data(), static_cast<int>(std::strlen(k)), static_cast<int>(v.size()));
    };
    char rec[32];
    std::snprintf(rec, sizeof rec, "%6d%6d%6d%6d", 6, info, 1, 0);
    set("QEVTESTING", "BLAS");
    set("QEVTESTBLASENV", rec);
    set("QEVTESTBLASENVSRNAMT", name);
    call();
    std::string back(80, ' ');
    f06aaun_("QEVTESTBLASENV", back.data(), 14, 80);
    qv::testing::reporter_silent();
    std::snprintf(rec, sizeof rec, "%6d%6d%6d%6d", 6, info, 1, 1);
    return back.compare(0, 24, rec) == 0;
}

}  // namespace rfp
