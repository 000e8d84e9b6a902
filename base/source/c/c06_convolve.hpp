// The spectral product of circular convolution (JOB = 1) and correlation
// (JOB = 2) on packed Hermitian transforms: Y receives the product and X its
// conjugate, for the pair indices k = first..last.
#pragma once

namespace qv::c06 {

inline void spectral_product(int job, double* x, double* y, long long n, long long first, long long last) {
    for (long long k = first; k <= last; ++k) {
        const double ar = x[k], ai = x[n - k], br = y[k], bi = y[n - k];
        double pr, pi;
        if (job == 1) {
            pr = ar * br - ai * bi;
            pi = bi * ar + br * ai;
        } else {
            pr = ar * br + ai * bi;
            pi = bi * ar - br * ai;
        }
        y[k] = pr;
        y[n - k] = pi;
        x[k] = pr;
        x[n - k] = -pi;
    }
}

// The real terms: the middle one for even N, then the first.
inline void real_terms(double* x, double* y, long long n) {
    if (n % 2 == 0) x[n / 2] = y[n / 2] = x[n / 2] * y[n / 2];
    x[0] = y[0] = x[0] * y[0];
}

}  // namespace qv::c06
