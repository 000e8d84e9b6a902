// Factorisation T - LAMBDA I = P L U of a tridiagonal matrix with row
// interchanges chosen on a scaled pivot test (DLAGTF), and the solve with
// those factors (DLAGTS); a negative JOB perturbs small pivots by doubling
// multiples of TOL instead of failing.
#include <cmath>
#include <cstdlib>

#include "f/f08_tri_common.hpp"

extern "C" void f08jkzn_(const int* pn, double* a1, const double* lambda, double* b1, double* c1, const double* tol,
                         double* d1, int* in1, int* info) {
    *info = 0;
    const int n = *pn;
    if (n < 0) return qv::trid::report(info, "F08JKZ/DLAGTF", 1);
    if (n == 0) return;
    double* a = a1 - 1;
    double* b = b1 - 1;
    double* c = c1 - 1;
    double* d = d1 - 1;
    int* in = in1 - 1;
    a[1] -= *lambda;
    in[n] = 0;
    if (n == 1) {
        if (a[1] == 0.0) in[1] = 1;
        return;
    }
    const double eps = x02ajfn_();
    const double tl = *tol > eps ? *tol : eps;
    double scale1 = std::fabs(a[1]) + std::fabs(b[1]);
    for (int k = 1; k <= n - 1; ++k) {
        a[k + 1] -= *lambda;
        double scale2 = std::fabs(c[k]) + std::fabs(a[k + 1]);
        if (k < n - 1) scale2 += std::fabs(b[k + 1]);
        const double piv1 = a[k] == 0.0 ? 0.0 : std::fabs(a[k]) / scale1;
        double piv2;
        if (c[k] == 0.0) {
            in[k] = 0;
            piv2 = 0.0;
            scale1 = scale2;
            if (k < n - 1) d[k] = 0.0;
        } else {
            piv2 = std::fabs(c[k]) / scale2;
            if (piv2 <= piv1) {
                in[k] = 0;
                scale1 = scale2;
                c[k] = c[k] / a[k];
                a[k + 1] -= c[k] * b[k];
                if (k < n - 1) d[k] = 0.0;
            } else {
                in[k] = 1;
                const double mult = a[k] / c[k];
                a[k] = c[k];
                const double temp = a[k + 1];
                a[k + 1] = b[k] - mult * temp;
                if (k < n - 1) {
                    d[k] = b[k + 1];
                    b[k + 1] = -mult * d[k];
                }
                b[k] = temp;
                c[k] = mult;
            }
        }
        if ((piv1 > piv2 ? piv1 : piv2) <= tl && in[n] == 0) in[n] = k;
    }
    if (std::fabs(a[n]) <= scale1 * tl && in[n] == 0) in[n] = n;
}

extern "C" void f08jkyn_(const int* pjob, const int* pn, const double* a1, const double* b1, const double* c1,
                         const double* d1, const int* in1, double* y1, double* tol, int* info) {
    *info = 0;
    const int job = *pjob, n = *pn;
    if (std::abs(job) > 2 || job == 0) return qv::trid::report(info, "F08JKY/DLAGTS", 1);
    if (n < 0) return qv::trid::report(info, "F08JKY/DLAGTS", 2);
    if (n == 0) return;
    const double* a = a1 - 1;
    const double* b = b1 - 1;
    const double* c = c1 - 1;
    const double* d = d1 - 1;
    const int* in = in1 - 1;
    double* y = y1 - 1;
    const double eps = x02ajfn_(), sfmin = x02amfn_(), bignum = 1.0 / sfmin;
    if (job < 0 && *tol <= 0.0) {
        double t = std::fabs(a[1]);
        if (n > 1) t = std::fmax(std::fmax(t, std::fabs(a[2])), std::fabs(b[1]));
        for (int k = 3; k <= n; ++k)
            t = std::fmax(std::fmax(std::fmax(t, std::fabs(a[k])), std::fabs(b[k - 1])), std::fabs(d[k - 2]));
        t *= eps;
        if (t == 0.0) t = eps;
        *tol = t;
    }
    // Divides TEMP by the pivot AK, perturbing or failing at a small pivot;
    // false when the solve fails at row k.
    auto divide = [&](int k, double temp, double ak) {
        double pert = std::copysign(*tol, ak);
        for (;;) {
            const double absak = std::fabs(ak);
            bool bad = false;
            if (absak < 1.0) {
                if (absak < sfmin) {
                    if (absak == 0.0 || std::fabs(temp) * sfmin > absak) bad = true;
                    else temp *= bignum, ak *= bignum;
                } else if (std::fabs(temp) > absak * bignum) {
                    bad = true;
                }
            }
            if (!bad) break;
            if (job > 0) {
                *info = k;
                return false;
            }
            ak += pert;
            pert *= 2.0;
        }
        y[k] = temp / ak;
        return true;
    };
    if (std::abs(job) == 1) {
        for (int k = 2; k <= n; ++k) {
            if (in[k - 1] == 0) {
                y[k] -= c[k - 1] * y[k - 1];
            } else {
                const double temp = y[k - 1];
                y[k - 1] = y[k];
                y[k] = temp - c[k - 1] * y[k];
            }
        }
        for (int k = n; k >= 1; --k) {
            double temp;
            if (k <= n - 2) temp = y[k] - b[k] * y[k + 1] - d[k] * y[k + 2];
            else if (k == n - 1) temp = y[k] - b[k] * y[k + 1];
            else temp = y[k];
            if (!divide(k, temp, a[k])) return;
        }
    } else {
        for (int k = 1; k <= n; ++k) {
            double temp;
            if (k >= 3) temp = y[k] - b[k - 1] * y[k - 1] - d[k - 2] * y[k - 2];
            else if (k == 2) temp = y[k] - b[k - 1] * y[k - 1];
            else temp = y[k];
            if (!divide(k, temp, a[k])) return;
        }
        for (int k = n; k >= 2; --k) {
            if (in[k - 1] == 0) {
                y[k - 1] -= c[k - 1] * y[k];
            } else {
                const double temp = y[k - 1];
                y[k - 1] = y[k];
                y[k] = temp - c[k - 1] * y[k];
            }
        }
    }
}
