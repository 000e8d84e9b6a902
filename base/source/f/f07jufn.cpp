// Condition estimate from a tridiagonal factorisation, complex: the inverse's
// norm through the comparison matrix, without the estimator.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07jufn_(const int* n, const double* d, const qv_complex* e, const double* anorm, double* rcond,
                         double* rwork, int* info) {
    using namespace qv::chol;
    constexpr const char* name = "F07JUF/ZPTCON";
    *info = 0;
    if (*n < 0) return report(info, name, 1);
    if (*anorm < 0.0) return report(info, name, 4);
    xp::tridiag_condition(*n, d, e, *anorm, rcond, rwork);
}
