#include "qorvex/f06_real.h"
#include "qv/f06_real.hpp"

// Euclidean norm of a positive-increment vector, overflow-free through the
// scaled sum of squares.
extern "C" double f06ejfn_(const int* n, const double* x, const int* incx) {
    if (*n <= 0 || *incx <= 0) return 0.0;
    if (*n == 1) return std::fabs(x[0]);
    double scal = 0.0, sumsq = 1.0;
    f06fjfn_(n, x, incx, &scal, &sumsq);
    return f06bmfn_(&scal, &sumsq);
}
