// Eigen-decomposition of the real symmetric 2 by 2 matrix [A B; B C]: the
// eigenvalues RT1, RT2 with |RT1| >= |RT2|, and (CS1, SN1), a unit
// eigenvector for RT1. RT1 is formed from the trace and the root of the
// discriminant, RT2 as the determinant divided by RT1, so neither suffers
// cancellation; every comparison is strict, ties taking the second branch.
#include <cmath>

#include "qorvex/f07_sym.h"

extern "C" void f07mdxn_(const double* pa, const double* pb, const double* pc, double* rt1, double* rt2, double* cs1,
                         double* sn1) {
    const double a = *pa, b = *pb, c = *pc;
    const double sm = a + c, df = a - c, adf = std::fabs(df), tb = b + b, ab = std::fabs(tb);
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
        rt = ab * 1.4142135623730951;
    }
    int sgn1;
    if (sm < 0.0) {
        *rt1 = 0.5 * (sm - rt);
        sgn1 = -1;
        *rt2 = (acmx / *rt1) * acmn - (b / *rt1) * b;
    } else if (sm > 0.0) {
        *rt1 = 0.5 * (sm + rt);
        sgn1 = 1;
        *rt2 = (acmx / *rt1) * acmn - (b / *rt1) * b;
    } else {
        *rt1 = 0.5 * rt;
        *rt2 = -(0.5 * rt);
        sgn1 = 1;
    }
    int sgn2;
    double cs;
    if (df >= 0.0) cs = df + rt, sgn2 = 1;
    else cs = df - rt, sgn2 = -1;
    const double acs = std::fabs(cs);
    if (acs > ab) {
        const double ct = -tb / cs;
        *sn1 = 1.0 / std::sqrt(1.0 + ct * ct);
        *cs1 = ct * *sn1;
    } else if (ab == 0.0) {
        *cs1 = 1.0;
        *sn1 = 0.0;
    } else {
        const double tn = -cs / tb;
        *cs1 = 1.0 / std::sqrt(1.0 + tn * tn);
        *sn1 = tn * *cs1;
    }
    if (sgn1 == sgn2) {
        const double tn = *cs1;
        *cs1 = -*sn1;
        *sn1 = tn;
    }
}
