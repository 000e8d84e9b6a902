// Generates the n rotations of the first kind that reduce (alpha, x) to a
// single nonzero component, one f06cafn call per element. DIRECT chooses the
// order (forward, backward), PIVOT whether alpha or the neighbouring element
// is kept (fixed, variable). Rotations generated on a pair taken in the
// opposite order are re-expressed by S := −conj(S), x_k := −conj(x_k), so
// every rotation acts on two components in increasing position.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"
#include "qv/selector.hpp"

namespace {
inline void flip(std::complex<double>& z) { z.real(-z.real()); }  // −conj(z): the real sign bit only
}  // namespace

extern "C" void f06hqfn_(const char* pivot, const char* direct, const int* n, std::complex<double>* alpha,
                         std::complex<double>* x, const int* incx, double* c, std::complex<double>* s,
                         int pivot_len, int direct_len) {
    const int nn = *n, inc = *incx;
    if (nn <= 0 || inc <= 0) return;
    const char d = direct_len > 0 ? qv::sel::letter(direct) : ' ', p = pivot_len > 0 ? qv::sel::letter(pivot) : ' ';
    const bool fwd = d == 'F', bwd = d == 'B';
    if (!fwd && !bwd) return;
    const bool var = p == 'V', fix = p == 'F';
    if (!var && !fix) return;
    auto xk = [x, inc](int k) -> std::complex<double>& { return x[static_cast<std::int64_t>(k - 1) * inc]; };
    if (fwd && fix) {
        for (int k = 1; k <= nn; ++k) f06cafn_(alpha, &xk(k), &c[k - 1], &s[k - 1]);
    } else if (bwd && var) {
        for (int k = nn; k >= 2; --k) f06cafn_(&xk(k - 1), &xk(k), &c[k - 1], &s[k - 1]);
        f06cafn_(alpha, &xk(1), &c[0], &s[0]);
    } else if (fwd && var) {
        for (int k = 1; k <= nn - 1; ++k) {
            f06cafn_(&xk(k + 1), &xk(k), &c[k - 1], &s[k - 1]);
            flip(s[k - 1]);
            flip(xk(k));
        }
        f06cafn_(alpha, &xk(nn), &c[nn - 1], &s[nn - 1]);
        flip(s[nn - 1]);
        flip(xk(nn));
    } else {
        for (int k = nn; k >= 1; --k) {
            f06cafn_(alpha, &xk(k), &c[k - 1], &s[k - 1]);
            flip(s[k - 1]);
            flip(xk(k));
        }
    }
}
