// Condition estimate from a tridiagonal factorisation, real: the inverse's
// norm through the comparison matrix, without the estimator.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07jgfn_(const int* n, const double* d, const double* e, const double* anorm, double* rcond,
                         double* work, int* info) {
    using namespace qv::chol;
    constexpr const char* name = "F07JGF/DPTCON";
    *info = 0;
    if (*n < 0) return report(info, name, 1);
    if (*anorm < 0.0) return report(info, name, 4);
    xp::tridiag_condition(*n, d, e, *anorm, rcond, work);
}
