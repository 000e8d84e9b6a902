// L·D·Lᴴ factorisation of a positive-definite tridiagonal matrix and the
// solve with it. The factorisation runs (N-1) mod 4 single steps and then
// groups of four, each step with its own pivot test, so the operations and
// their order are those of the plain loop; a NaN pivot is not caught.
#pragma once
#include <algorithm>
#include <complex>

#include "f/f07_chol_common.hpp"
#include "qorvex/f07_lu.h"

namespace qv::chol {

// One step of the factorisation at i (from 0): false when D(i) <= 0.
inline bool tridiag_step(int i, double* d, double* e) {
    if (d[i] <= 0.0) return false;
    const double ei = e[i];
    e[i] = ei / d[i];
    d[i + 1] = d[i + 1] - e[i] * ei;
    return true;
}
inline bool tridiag_step(int i, double* d, cplx* e) {
    if (d[i] <= 0.0) return false;
    const double r = e[i].real(), s = e[i].imag();
    const double f = r / d[i], g = s / d[i];
    e[i] = cplx(f, g);
    d[i + 1] = (d[i + 1] - f * r) - g * s;
    return true;
}

template <class T>
int tridiag_factor(int n, double* d, T* e) {
    if (n == 0) return 0;
    const int lead = (n - 1) % 4;
    int i = 0;
    for (; i < lead; ++i)
        if (!tridiag_step(i, d, e)) return i + 1;
    for (; i < n - 1; i += 4) {
        if (!tridiag_step(i, d, e)) return i + 1;
        if (!tridiag_step(i + 1, d, e)) return i + 2;
        if (!tridiag_step(i + 2, d, e)) return i + 3;
        if (!tridiag_step(i + 3, d, e)) return i + 4;
    }
    return d[n - 1] <= 0.0 ? n : 0;
}

// x / d for a real d, part by part.
inline double div_real(double x, double d) { return x / d; }
inline cplx div_real(const cplx& x, double d) { return cplx(x.real() / d, x.imag() / d); }

// The solve kernels, no checks, nrhs >= 1. Real: the L·D·Lᵀ reading.
inline void tridiag_solve_kernel(int n, int nrhs, const double* d, const double* e, double* b, int ldb) {
    if (n <= 1) {
        if (n == 1) {
            const double r = 1.0 / d[0];
            vendor::dscal(&nrhs, &r, b, &ldb);
        }
        return;
    }
    for (int j = 0; j < nrhs; ++j) {
        double* x = at(b, ldb, 0, j);
        for (int i = 1; i < n; ++i) x[i] = x[i] - x[i - 1] * e[i - 1];
        x[n - 1] = x[n - 1] / d[n - 1];
        for (int i = n - 2; i >= 0; --i) x[i] = x[i] / d[i] - x[i + 1] * e[i];
    }
}

// Complex: iuplo 1 reads the factor as Uᴴ·D·U (E the superdiagonal of U),
// 0 as L·D·Lᴴ. With nrhs <= 2 the divisions by D are a pass of their own
// between the forward and the backward pass.
inline void tridiag_solve_kernel(int iuplo, int n, int nrhs, const double* d, const cplx* e, cplx* b, int ldb) {
    using qv::mul;
    if (n <= 1) {
        if (n == 1) {
            const double r = 1.0 / d[0];
            vendor::zdscal(&nrhs, &r, b, &ldb);
        }
        return;
    }
    const bool u = iuplo == 1;
    // Forward multiplier of x(i-1) and backward multiplier of x(i+1).
    auto fwd = [&](int i) { return u ? std::conj(e[i - 1]) : e[i - 1]; };
    auto bwd = [&](int i) { return u ? e[i] : std::conj(e[i]); };
    for (int j = 0; j < nrhs; ++j) {
        cplx* x = at(b, ldb, 0, j);
        for (int i = 1; i < n; ++i) x[i] = x[i] - mul(x[i - 1], fwd(i));
        if (nrhs <= 2) {
            for (int i = 0; i < n; ++i) x[i] = div_real(x[i], d[i]);
            for (int i = n - 2; i >= 0; --i) x[i] = x[i] - mul(x[i + 1], bwd(i));
        } else {
            x[n - 1] = div_real(x[n - 1], d[n - 1]);
            for (int i = n - 2; i >= 0; --i) x[i] = div_real(x[i], d[i]) - mul(x[i + 1], bwd(i));
        }
    }
}

// The right-hand sides in blocks of the table's block size (one block when
// there is one right-hand side).
template <class Kernel>
void tridiag_blocks(int nrhs, int nb, Kernel kernel) {
    if (nb >= nrhs) return kernel(0, nrhs);
    for (int j = 0; j < nrhs; j += nb) kernel(j, std::min(nrhs - j, nb));
}

inline int tridiag_block_size(int n, int nrhs, const char* name, const char* opts) {
    if (nrhs == 1) return 1;
    const int spec = 1, m1 = -1;
    return std::max(1, f07zaxn_(&spec, name, opts, &n, &nrhs, &m1, &m1, 7, 1));
}

}  // namespace qv::chol
