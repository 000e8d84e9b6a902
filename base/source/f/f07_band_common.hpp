// Shared pieces of the general band and tridiagonal routines: the reporter
// call, letters, CABS1, the real-factor product and the NaN-aware max and min
// of the equilibration. The element types' vendor calls are those of the
// triangular systems (qv::tri::Blas).
#pragma once
#include <cmath>
#include <complex>
#include <cstddef>

#include "f/f07_tri_common.hpp"
#include "qv/field.hpp"
#include "qv/selector.hpp"
#include "qorvex/f07_band.h"
#include "qorvex/frame.h"

namespace qv::band {

using qv::sel::letter;
using qv::sel::valid_trans;
using qv::tri::Blas;
using idx = std::ptrdiff_t;

// Sets INFO = −pos and reports bad argument `pos` under a 13-character text.
inline void reject(int* info, const char* text, int pos) {
    *info = -pos;
    f06aazn_(text, &pos, 13);
}

// '1', 'O', 'o' (one-norm) or 'I', 'i' (infinity-norm), first character only.
inline bool valid_norm(const char* norm) {
    const char c = norm[0];
    return c == '1' || c == 'O' || c == 'o' || c == 'I' || c == 'i';
}
inline bool is_inf_norm(const char* norm) { return norm[0] == 'I' || norm[0] == 'i'; }

inline int imax(int a, int b) { return a > b ? a : b; }
inline int imin(int a, int b) { return a < b ? a : b; }

// max and min that take the new value when it is larger (smaller) or the kept
// one is NaN.
inline double keep_max(double kept, double v) { return (v > kept || std::isnan(kept)) ? v : kept; }
inline double keep_min(double kept, double v) { return (v < kept || std::isnan(kept)) ? v : kept; }

// CABS1 of a complex element, |x| of a real one.
template <class T> inline double size1(const T& x) { return qv::abs1(x); }

template <class T> using Real = real_t<T>;

}  // namespace qv::band
