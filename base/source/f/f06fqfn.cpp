#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"
#include "qv/selector.hpp"

// Generates the N rotations that fold (alpha, x) into one element. Rotation k
// is made by f06bafn from the kept element a and the annihilated element
// b = x_k, whose place takes the tangent. When the annihilated element comes
// first in the plane (variable-forward, fixed-backward), the sine and the
// tangent change sign so that the rotation reads (c s; -s c) in plane order.
extern "C" void f06fqfn_(const char* pivot, const char* direct, const int* pn, double* alpha, double* x,
                         const int* pincx, double* c, double* s, int pivot_len, int direct_len) {
    const int n = *pn, incx = *pincx;
    if (n < 1 || incx < 1) return;
    const char p = pivot_len > 0 ? qv::sel::letter(pivot) : ' ', d = direct_len > 0 ? qv::sel::letter(direct) : ' ';
    const bool variable = p == 'V', fixed = p == 'F';
    const bool forward = d == 'F', backward = d == 'B';
    if (!(variable || fixed) || !(forward || backward)) return;
    auto xk = [&](int k) -> double& { return x[static_cast<std::int64_t>(k - 1) * incx]; };
    if (variable && forward) {
        for (int k = 1; k <= n; ++k) {
            double* a = k == n ? alpha : &xk(k + 1);
            f06bafn_(a, &xk(k), &c[k - 1], &s[k - 1]);
            s[k - 1] = -s[k - 1];
            xk(k) = -xk(k);
        }
    } else if (variable) {
        for (int k = n; k >= 1; --k) {
            double* a = k == 1 ? alpha : &xk(k - 1);
            f06bafn_(a, &xk(k), &c[k - 1], &s[k - 1]);
        }
    } else if (forward) {
        for (int k = 1; k <= n; ++k) f06bafn_(alpha, &xk(k), &c[k - 1], &s[k - 1]);
    } else {
        for (int k = n; k >= 1; --k) {
            f06bafn_(alpha, &xk(k), &c[k - 1], &s[k - 1]);
            s[k - 1] = -s[k - 1];
            xk(k) = -xk(k);
        }
    }
}
