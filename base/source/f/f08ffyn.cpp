// The lower triangular factor T of a backward, columnwise block reflector,
// H(n) ... H(1) = I - V T V^T, with V's unit triangle stored explicitly: all
// inner products come from one Gram product V^T V.
#include <algorithm>

#include "qorvex/f08_symtrd.h"
#include "qv/vendor.hpp"
#include "qv/vendor_level2.hpp"

extern "C" void f08ffyn_(const int* k, const int* n, const double* v, const int* ldv, const double* tau, double* t,
                         const int* ldt) {
    namespace V = qv::vendor;
    const int nn = *n, ld = *ldt, one = 1;
    if (nn <= 0) return;
    const double unit = 1.0, zero = 0.0;
    V::dgemm("T", "N", n, n, k, &unit, v, ldv, v, ldv, &zero, t, ldt, 1, 1);
    auto T = [&](int i, int j) { return t + (i - 1) + static_cast<std::ptrdiff_t>(ld) * (j - 1); };
    for (int i = 1; i <= nn; ++i) {
        *T(i, i) = tau[i - 1];
        if (i < nn) {
            const int len = nn - i;
            const double s = -tau[i - 1];
            V::dscal(&len, &s, T(i + 1, i), &one);
            for (int r = 1; r <= i; ++r) *T(r, i + 1) = 0.0;
        }
    }
    for (int i = nn - 1; i >= 1; --i) {
        const int len = nn - i;
        V::dtrmv("Lower", "No transpose", "Non-unit", &len, T(i + 1, i + 1), ldt, T(i + 1, i), &one, 1, 1, 1);
    }
}
