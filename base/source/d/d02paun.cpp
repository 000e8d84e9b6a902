// Step-end preparation of the older one-step engine: whether the proposed
// step reaches XEND, shortening it to end there, and the history columns
// moved on by one step. The shooting and eigenvalue solvers call d02paun on
// the same workspace, so its behaviour is fixed: with KHIST = -1 a step that
// reaches XEND keeps its length (LAST is still set).
#include <algorithm>
#include <cmath>

#include "qorvex/d02_merson.h"
#include "qorvex/frame.h"

extern "C" {

double d02payn_(const double* x, const double* h, const double* xend) {
    const double sum = *x + *h;
    const double xn = d02pazn_(&sum);
    double d = xn - *xend;
    const double eps = x02ajfn_();
    if (std::fabs(d) <= 2.0 * eps * std::max(std::fabs(*xend), std::fabs(*x)))
        d = eps * (std::signbit(*xend - *x) ? -1.0 : 1.0);
    return d;
}

void d02paun_(const int* n, const double* x, const double* xend, const int* khist, const double* xold, double* h,
              double* ratio, int* last, double* w, const int* ldw) {
    const double d = d02payn_(x, h, xend);
    const double s = std::signbit(*xend - *x) ? -1.0 : 1.0;
    if (d * s >= 0.0) {
        if (*khist != -1) {
            *h = *xend - *x;
            *ratio = std::fabs(*xold - *x) / std::fabs(*xend - *x);
        }
        *last = 1;
    }
    const long ld = *ldw;
    for (int i = 0; i < *n; ++i) {
        w[3 * ld + i] = w[ld + i];
        w[4 * ld + i] = w[2 * ld + i];
    }
}

}  // extern "C"
