// Chebyshev series sums by Clenshaw's recurrence: c06dbfn at one point of
// [-1, 1], c06dcfn at the points of an interval (validation) and c06dczn
// (the sums).
#include "c/c06_series_failures.hpp"
#include "qorvex/c06_series.h"
#include "qv/record.hpp"

namespace {

using namespace qv::c06;

// The sum of the series kind s at xbar: S = 1 all degrees, S = 3 odd
// degrees, any other S even degrees.
double clenshaw(double xbar, const double* c, int n, int s) {
    const double two_t = s == 1 ? 2.0 * xbar : (2.0 * xbar * xbar - 1.0) * 2.0;
    double b1 = 0.0, b2 = 0.0, b3 = 0.0;
    for (int j = n; j >= 1; --j) {
        b3 = b2;
        b2 = b1;
        b1 = c[j - 1] + two_t * b2 - b3;
    }
    return s == 3 ? xbar * (b1 - b2) : (b1 - b3) / 2.0;
}

// The sums at kLanes points at once: the same operations in the same order
// as clenshaw() for each point, the points' recurrences interleaved so that
// they overlap instead of waiting on each other.
constexpr int kLanes = 8;
void clenshaw_lanes(const double* xbar, const double* c, int n, int s, double* y) {
    double two_t[kLanes], b1[kLanes] = {}, b2[kLanes] = {}, b3[kLanes] = {};
    for (int l = 0; l < kLanes; ++l) two_t[l] = s == 1 ? 2.0 * xbar[l] : (2.0 * xbar[l] * xbar[l] - 1.0) * 2.0;
    for (int j = n; j >= 1; --j) {
        const double cj = c[j - 1];
        for (int l = 0; l < kLanes; ++l) {
            b3[l] = b2[l];
            b2[l] = b1[l];
            b1[l] = cj + two_t[l] * b2[l] - b3[l];
        }
    }
    for (int l = 0; l < kLanes; ++l) y[l] = s == 3 ? xbar[l] * (b1[l] - b2[l]) : (b1[l] - b3[l]) / 2.0;
}

}  // namespace

extern "C" {

double c06dbfn_(const double* x, const double* c, const int* n, const int* s, char* errbuf, int* ierr,
                int errbuf_len) {
    qv::Record<dbf::Set> rec(errbuf, errbuf_len, ierr);
    if (*x < -1.0 || *x > 1.0) return rec.fail<dbf::kX>(four_digits(*x)), 0.0;
    if (*n < 1) return rec.fail<dbf::kN>(*n), 0.0;
    return clenshaw(*x, c, *n, *s);
}

void c06dczn_(const double* x, const int* lx, const double* xmin, const double* xmax, const double* c, const int* n,
              const int* s, double* res) {
    const double lo = *xmin, hi = *xmax;
    auto mapped = [&](int i) { return ((x[i] - lo) - (hi - x[i])) / (hi - lo); };
    int i = 0;
    for (; i + kLanes <= *lx; i += kLanes) {
        double xbar[kLanes];
        for (int l = 0; l < kLanes; ++l) xbar[l] = mapped(i + l);
        clenshaw_lanes(xbar, c, *n, *s, res + i);
    }
    for (; i < *lx; ++i) res[i] = clenshaw(mapped(i), c, *n, *s);
}

void c06dcfn_(const double* x, const int* lx, const double* xmin, const double* xmax, const double* c, const int* n,
              const int* s, double* res, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<dcf::Set> rec(errbuf, errbuf_len, ierr);
    if (*lx < 1) return rec.fail<dcf::kLx>(*lx);
    if (*n < 1) return rec.fail<dcf::kN>(*n);
    if (*s < 1 || *s > 3) return rec.fail<dcf::kS>(*s);
    if (*xmin >= *xmax) return rec.fail<dcf::kRange>(four_digits(*xmax), four_digits(*xmin));
    for (int i = 0; i < *lx; ++i)
        if (x[i] > *xmax || x[i] < *xmin)
            return rec.fail<dcf::kPoint>(i + 1, four_digits(x[i]), four_digits(*xmin), four_digits(*xmax));
    c06dczn_(x, lx, xmin, xmax, c, n, s, res);
}

}  // extern "C"
