// The exponent and power-of-two helpers of the polynomial chapter: the
// exponent finder, the scaler by a power of the base, the exponent setter and
// the zero test.
#include <cmath>

#include "qorvex/c02.h"
#include "qorvex/frame.h"

extern "C" {

int c02agxn_(const double* x, double* tiny, double* huge, double* eps, double* oneeps, double* bigpow, double* base,
             int* emin, int* emax, int* emin1, int* emax1) {
    *tiny = x02akfn_();
    *huge = x02alfn_();
    *eps = x02ajfn_();
    *base = x02bhfn_();
    *oneeps = (1.0 - *eps) * *base;
    *bigpow = *huge / *oneeps;
    *emin = x02bkfn_();
    *emax = x02blfn_();
    *emin1 = *emin - 1;
    *emax1 = *emax - 1;
    const double ax = std::fabs(*x);
    if (ax == 0.0) return 0;
    // Not a number has no exponent (its conversion to an integer is
    // undefined): 0; infinity is beyond every exponent: emax.
    if (std::isnan(ax)) return 0;
    if (std::isinf(ax)) return *emax;
    const double q = std::log(ax) / std::log(*base);
    int e = static_cast<int>(q);
    if (e >= *emax) e = *emax1;
    if (e < *emin) e = *emin;
    const double one = 1.0;
    double r = ax / c02agyn_(&one, &e, tiny, bigpow, base, emin1, emax1);
    while (r >= 1.0) {
        ++e;
        r /= *base;
    }
    while (r < 1.0 / *base) {
        --e;
        r *= *base;
    }
    return e;
}

double c02agyn_(const double* x, const int* k, const double* tiny, const double* bigpow, const double* base,
                const int* emin1, const int* emax1) {
    double v = *x;
    int n = *k;
    while (n > *emax1) {
        n -= *emax1;
        v *= *bigpow;
    }
    while (n < *emin1) {
        n -= *emin1;
        v *= *tiny;
    }
    double b = n < 0 ? 1.0 / *base : *base;
    unsigned m = static_cast<unsigned>(n < 0 ? -n : n);
    double p = 1.0;
    while (m != 0) {
        if (m & 1u) p *= b;
        m >>= 1;
        if (m != 0) b *= b;
    }
    return v * p;
}

double c02agrn_(const double* x, const int* k) {
    double tiny, huge, eps, oneeps, bigpow, base;
    int emin, emax, emin1, emax1;
    const int e = c02agxn_(x, &tiny, &huge, &eps, &oneeps, &bigpow, &base, &emin, &emax, &emin1, &emax1);
    const int shift = *k - e;
    return c02agyn_(x, &shift, &tiny, &bigpow, &base, &emin1, &emax1);
}

qv_logical c02agsn_(const double* x) { return *x + 0.0 == 0.0 ? 1 : 0; }

}  // extern "C"
