// Eigenvalues of the real symmetric 2 by 2 matrix [A B; B C]: RT1 from the
// trace and the scaled root of the discriminant, RT2 as the determinant over
// RT1, so neither suffers cancellation.
#include <cmath>

#include "qorvex/f08_tri.h"

extern "C" void f08jexn_(const double* pa, const double* pb, const double* pc, double* rt1, double* rt2) {
    const double a = *pa, b = *pb, c = *pc;
    const double sm = a + c, adf = std::fabs(a - c), ab = std::fabs(b + b);
    double acmx = c, acmn = a;
    if (std::fabs(a) > std::fabs(c)) acmx = a, acmn = c;
    double rt;
    if (adf > ab) {
        const double q = ab / adf;
        rt = adf * std::sqrt(1.0 + q * q);
    } else if (adf < ab) {
        const double q = adf / ab;
        rt = ab * std::sqrt(1.0 + q * q);
    } else {
        rt = ab * std::sqrt(2.0);
    }
    if (sm < 0.0) {
        *rt1 = 0.5 * (sm - rt);
        *rt2 = (acmx / *rt1) * acmn - (b / *rt1) * b;
    } else if (sm > 0.0) {
        *rt1 = 0.5 * (sm + rt);
        *rt2 = (acmx / *rt1) * acmn - (b / *rt1) * b;
    } else {
        *rt1 = 0.5 * rt;
        *rt2 = -0.5 * rt;
    }
}
