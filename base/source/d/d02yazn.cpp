// One Runge-Kutta-Merson step, with Merson's error estimate and a mark for
// components whose estimate is at rounding level. The operations keep the
// order below exactly; the stage values pass through columns 2, 3 and 6.
#include <algorithm>
#include <cmath>

#include "qorvex/d02_merson.h"
#include "qorvex/frame.h"

extern "C" void d02yazn_(const double* px, const double* ph, const int* pn, double* y, qv_proc fcn,
                         qv_d02m_fcnh fcnh, double* w, const int* ldw, const int* pk, int* iuser, double* ruser) {
    const double x = *px, h = *ph;
    const int n = *pn;
    const long ld = *ldw;
    const double* k1 = w;
    double* c2 = w + ld;
    double* c3 = w + 2 * ld;
    double* c6 = w + 5 * ld;
    double* ck = w + (*pk - 1) * ld;
    const double eps = x02ajfn_();

    const double t = h * 0.3333333333333333;
    for (int i = 0; i < n; ++i) c3[i] = y[i] + k1[i] * t;
    double xs = t + x;
    fcnh(fcn, pn, &xs, c3, c6, iuser, ruser);  // k2

    const double h6 = h * 0.16666666666666666;
    for (int i = 0; i < n; ++i) c3[i] = y[i] + (k1[i] + c6[i]) * h6;
    xs = t + x;
    fcnh(fcn, pn, &xs, c3, c6, iuser, ruser);  // k3

    for (int i = 0; i < n; ++i) c2[i] = y[i] + (k1[i] * 0.125 + c6[i] * 0.375) * h;
    xs = h * 0.5 + x;
    fcnh(fcn, pn, &xs, c2, c3, iuser, ruser);  // k4

    for (int i = 0; i < n; ++i) {
        ck[i] = -(k1[i] * 0.3333333333333333) - c3[i] * 1.3333333333333333 + c6[i] * 1.5;
        c2[i] = y[i] + (k1[i] * 0.5 - c6[i] * 1.5 + 2.0 * c3[i]) * h;
    }
    xs = x + h;
    fcnh(fcn, pn, &xs, c2, c6, iuser, ruser);  // k5

    const double tol = eps * 6.0 * std::fabs(h);
    for (int i = 0; i < n; ++i) {
        const double yi = y[i], k5 = c6[i], d = ck[i];
        c2[i] = yi;
        y[i] = ((k1[i] + k5) * 0.16666666666666666 + c3[i] * 0.6666666666666666) * h + yi;
        const double e = h * 0.2 * (k5 * 0.16666666666666666 + d);
        c6[i] = e;
        ck[i] = std::fabs(e) <= tol * std::max(std::fabs(k5) / 6.0, std::fabs(d)) ? 1.0 : 0.0;
        c3[i] = k1[i];
    }
}
