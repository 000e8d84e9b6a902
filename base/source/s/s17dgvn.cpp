// Underflow test of one complex value: it counts as underflowed when its
// smaller part is at most ASCLE and the larger is below the smaller over TOL.
#include <algorithm>
#include <cmath>

#include "qorvex/s_cbessel.h"

extern "C" void s17dgvn_(const qv_complex* y, int* nz, const double* ascle, const double* tol) {
    *nz = 0;
    const double wr = std::fabs(y->real()), wi = std::fabs(y->imag());
    const double small = std::min(wr, wi);
    if (small > *ascle) return;
    if (std::max(wr, wi) < small / *tol) *nz = 1;
}
