#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"
#include "qv/vendor.hpp"

// Reflector P = I - (1/z1) u u', u = (z1; z), with P (alpha; x) = (beta; 0);
// z1 = 0 stands for P = I. The norm goes through the capped f06bmfn, so a
// norm beyond the overflow threshold becomes H.
extern "C" void f06fsfn_(const int* pn, double* alpha, double* x, const int* pincx, const double* ptol, double* z1) {
    const int n = *pn, incx = *pincx;
    if (n <= 0 || incx <= 0) {
        *z1 = 0.0;
        return;
    }
    const double a = *alpha, tol = *ptol;
    const double tl = (tol > 0.0 && tol <= 1.0) ? tol * std::fabs(a) : 0.0;
    double scale = 0.0, sumsq = 1.0;
    f06fjfn_(pn, x, pincx, &scale, &sumsq);
    if (scale == 0.0 || scale < tl) {
        *z1 = 0.0;
        return;
    }
    double beta;
    if (a == 0.0) {
        beta = -f06bmfn_(&scale, &sumsq);
        *z1 = 1.0;
    } else {
        const int one = 1;
        f06fjfn_(&one, alpha, &one, &scale, &sumsq);
        const double b = f06bmfn_(&scale, &sumsq);
        beta = -std::copysign(b, a);
        *z1 = (beta - a) / beta;
    }
    const double f = -(1.0 / beta);
    qv::vendor::dscal(&n, &f, x, &incx);
    *alpha = beta;
}
