// Interpolation over the last two steps of the older one-step engine: the
// quintic Hermite polynomial through the solution and derivative at
// STATS(5), STATS(4) and X, in one of two forms by the side of XI. Read-only
// on the engine's arrays; no derivative evaluations.
#include <cmath>

#include "qorvex/d02_merson.h"

namespace {

double sgn(double v) { return std::signbit(v) ? -1.0 : 1.0; }

struct Nodes {
    double x0, x1, x2, h1, h2, r;
};

// Component i of the interpolant at xi (not a node).
double quintic(const Nodes& d, double xi, const double* y, const double* w, long ld, int i) {
    const double y0 = w[3 * ld + i], f0 = w[4 * ld + i];
    const double y1 = w[ld + i], f1 = w[2 * ld + i];
    const double y2 = y[i], f2 = w[i];
    const double h1 = d.h1, h2 = d.h2, r = d.r;
    if (sgn(xi - d.x1) == sgn(d.x2 - d.x1)) {
        const double t = (xi - d.x1) / h2;
        const double u = r * t + 1.0;
        return t * t * (1.0 - t) * (1.0 - t) * (r * r * r * r) *
                   ((h1 * f0 + 2.0 * y0 * (2.0 + r) / (1.0 + r)) * u + y0) / ((1.0 + r) * (1.0 + r)) +
               (1.0 - t) * (1.0 - t) * u * u * ((h2 * f1 - 2.0 * y1 * (r - 1.0)) * t + y1) +
               t * t * u * u * (y2 - (h2 * f2 - 2.0 * y2 * (2.0 * r + 1.0) / (1.0 + r)) * (1.0 - t)) /
                   ((1.0 + r) * (1.0 + r));
    }
    const double t = (xi - d.x1) / h1;
    const double a = -t, b = r - t, c = 1.0 + t;
    return a * a * b * b * (c * (h1 * f0 + 2.0 * y0 * (2.0 + r) / (1.0 + r)) + y0) / ((1.0 + r) * (1.0 + r)) +
           b * b * c * c * (y1 - (h1 * f1 - 2.0 * y1 * (r - 1.0) / r) * a) / (r * r) +
           c * c * a * a * (y2 - (h2 * f2 - 2.0 * y2 * (2.0 * r + 1.0) / (1.0 + r)) * b / r) /
               (r * r * ((1.0 + r) * (1.0 + r)));
}

Nodes nodes(double x, const double* stats) {
    Nodes d{stats[4], stats[3], x, 0.0, 0.0, 0.0};
    d.h1 = d.x1 - d.x0;
    d.h2 = d.x2 - d.x1;
    d.r = d.h2 / d.h1;
    return d;
}

}  // namespace

extern "C" {

void d02xazn_(const double* xi, const double* x, const double* stats, const int* n, const double* y, const double* w,
              const int* ldw, double* yi, int* ierr) {
    const long ld = *ldw;
    const Nodes d = nodes(*x, stats);
    const double* from = *xi == *x ? y : *xi == d.x1 ? w + ld : *xi == d.x0 ? w + 3 * ld : nullptr;
    *ierr = 0;
    if (from) {
        for (int i = 0; i < *n; ++i) yi[i] = from[i];
        return;
    }
    *ierr = sgn(*x - *xi) != sgn(*xi - d.x0) ? 3 : 0;
    for (int i = 0; i < *n; ++i) yi[i] = quintic(d, *xi, y, w, ld, i);
}

void d02xbzn_(const double* xi, const double* x, const double* stats, const int*, const double* y, const double* w,
              const int* ldw, const int* m, double* yi, int* ierr) {
    const long ld = *ldw;
    const Nodes d = nodes(*x, stats);
    if (d.h2 == 0.0 || d.h1 == 0.0 || sgn(d.h2) != sgn(d.h1)) {
        *ierr = 2;
        return;
    }
    const int i = *m - 1;
    *ierr = 0;
    if (*xi == *x) {
        *yi = y[i];
        return;
    }
    if (*xi == d.x1) {
        *yi = w[ld + i];
        return;
    }
    if (*xi == d.x0) {
        *yi = w[3 * ld + i];
        return;
    }
    *ierr = sgn(*x - *xi) != sgn(*xi - d.x0) ? 3 : 0;
    *yi = quintic(d, *xi, y, w, ld, i);
}

}  // extern "C"
