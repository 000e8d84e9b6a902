#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"
#include "qv/vendor.hpp"

using qv::f06::kEps;
using qv::f06::kSafmin;

namespace {

// x := x/d: through one reciprocal when |d| is safely away from the
// underflow threshold, else element by element.
void divide_by(int n, double* x, int incx, double d, bool use_reciprocal) {
    if (use_reciprocal) {
        const double f = -(1.0 / d);
        qv::vendor::dscal(&n, &f, x, &incx);
    } else {
        for (std::int64_t i = 0, ix = 0; i < n; ++i, ix += incx) x[ix] = x[ix] / -d;
    }
}

}  // namespace

// Reflector P = I - u u', u = (zeta; z), with P (alpha; x) = (beta; 0);
// zeta = 0 stands for P = I (x negligible against the tolerance).
extern "C" void f06frfn_(const int* pn, double* alpha, double* x, const int* pincx, const double* tol,
                         double* zeta) {
    const int n = *pn, incx = *pincx;
    if (n <= 0 || incx <= 0) {
        *zeta = 0.0;
        return;
    }
    const double a = *alpha, absa = std::fabs(a);
    const double eta = kEps * absa;
    const double tl = *tol > eta ? *tol : eta;
    if (n == 1) {
        const double x1 = x[0];
        if (x1 == 0.0) {
            *zeta = 0.0;
            return;
        }
        if (a == 0.0) {
            *zeta = 1.0;
            *alpha = std::fabs(x1);
            x[0] = -std::copysign(1.0, x1);
            return;
        }
        const double absx = std::fabs(x1);
        if (absx <= tl) {
            *zeta = 0.0;
            return;
        }
        double b;
        if (absa >= absx) {
            const double r = x1 / a;
            b = absa * std::sqrt(1.0 + r * r);
        } else {
            const double r = a / x1;
            b = absx * std::sqrt(1.0 + r * r);
        }
        const double z = std::sqrt((absa + b) / b);
        const double beta = a > 0.0 ? -b : b;
        *zeta = z;
        x[0] = -(x1 / (z * beta));
        *alpha = beta;
        return;
    }
    double scale = 0.0, sumsq = 1.0;
    f06fjfn_(pn, x, pincx, &scale, &sumsq);
    if (scale == 0.0 || tl >= scale) {
        *zeta = 0.0;
        return;
    }
    if (a == 0.0) {
        *zeta = 1.0;
        const double beta = scale * std::sqrt(sumsq);
        *alpha = beta;
        divide_by(n, x, incx, beta, beta >= kSafmin);
        return;
    }
    double b;
    if (absa > scale) {
        const double r = scale / a;
        b = absa * std::sqrt(1.0 + sumsq * (r * r));
    } else {
        const double r = a / scale;
        b = scale * std::sqrt(r * r + sumsq);
    }
    const double z = std::sqrt((absa + b) / b);
    const double beta = a > 0.0 ? -b : b;
    *zeta = z;
    if (b >= kSafmin) {
        divide_by(n, x, incx, z * beta, true);
    } else {
        divide_by(n, x, incx, beta * z, false);
    }
    *alpha = beta;
}
