// Pieces shared by the Laguerre iterations for complex (c02afzn) and real
// (c02agzn) coefficients: the machine constants they use, the moduli, and
// the Newton lower bound on the moduli of the zeros.
#pragma once
#include <cmath>
#include <complex>

#include "qorvex/c02.h"
#include "qorvex/frame.h"
#include "qorvex/services.h"

namespace qv::c02 {

struct Machine {
    double base, eps, tiny, huge, sigma, h, oneeps, bigpow;
    int t1, emin, emax, emin1, emax1;
    Machine() {
        const double one = 1.0;
        (void)c02agxn_(&one, &tiny, &huge, &eps, &oneeps, &bigpow, &base, &emin, &emax, &emin1, &emax1);
        sigma = x02amfn_();
        h = 1.0 / sigma;
        t1 = x02bjfn_() + 1;
    }
    int exponent(double x) const {
        double a, b, c, d, e, f;
        int g, i, j, k;
        return c02agxn_(&x, &a, &b, &c, &d, &e, &f, &g, &i, &j, &k);
    }
    double times_power(double x, int k) const { return c02agyn_(&x, &k, &tiny, &bigpow, &base, &emin1, &emax1); }
};

inline double modulus(double re, double im) { return a02abfn_(&re, &im); }
inline double modulus(const std::complex<double>& z) { return modulus(z.real(), z.imag()); }

// Newton's method from above on |a_0| x^n + ... + |a_(n-1)| x - |a_n| from
// x = r (moduli m[0..n]): rho the last point a step was taken from, rho1 the
// final point. `monotone` adds the real family's test that each correction
// is smaller than the one before (the first compared with 1).
inline void newton_bound(const double* m, int n, double r, double eps, bool monotone, double* rho, double* rho1) {
    double x = r, prev_u = 1.0;
    for (;;) {
        double f = m[0], fd = 0.0;
        for (int k = 1; k <= n; ++k) {
            fd = fd * x + f;
            f = f * x + (k == n ? -m[n] : m[k]);
        }
        const double u = f / fd;
        const double xn = x - u;
        *rho = x;
        *rho1 = xn;
        if (xn < x && u > eps && (!monotone || u < prev_u)) {
            prev_u = u;
            x = xn;
        } else {
            return;
        }
    }
}

// The cap on evaluations for one zero: the walk has no count of its own.
inline long long evaluation_cap(int n) { return 1000LL * (n > 1 ? n : 1) + 1000; }

}  // namespace qv::c02
