// Ratios I(FNU+k)/I(FNU+k-1), k = 1..N, by backward recurrence from a
// starting index found by forward recurrence; zero denominators become
// TOL + i TOL.
#include <algorithm>
#include <cmath>

#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17dern_(const qv_complex* pz, const double* pfnu, const int* pn, qv_complex* cy, const double* ptol) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol;
    const int n = *pn;
    const double az = cabs(z);
    const int inu = static_cast<int>(fnu);
    const int ntop = inu + n - 1;
    const int mz = static_cast<int>(az);
    const int nstart = std::max(mz + 1, ntop);
    int id = ntop - mz - 1;
    if (id > 0) id = 0;
    const C rz = two_over(z);
    C t1 = rs(static_cast<double>(nstart), rz);
    C p2 = -t1, p1(1.0, 0.0);
    t1 += rz;
    double ap2 = cabs(p2);
    const double bound0 = std::sqrt((ap2 + ap2) / tol);
    double bound = bound0;
    int pass = 1, passes = 0;
    double ap1 = ap2;
    for (;;) {
        ++passes;
        const C pt = p2;
        p2 = p1 - mul(t1, pt);
        p1 = pt;
        t1 += rz;
        ap2 = cabs(p2);
        if (ap1 <= bound) {
            ap1 = ap2;
            continue;
        }
        if (pass == 2) break;
        const double ak = cabs(t1) * 0.5;
        const double lam = ak + std::sqrt(ak * ak - 1.0);
        const double q = ap2 / ap1;
        const double rho = q == q ? std::min(q, lam) : lam;
        bound = bound0 * std::sqrt(rho / (rho * rho - 1.0));
        pass = 2;
        ap1 = ap2;
    }
    const int nback = passes + 2 - id;
    const double dfnu = fnu + (n - 1);
    double t = nback;
    C q1(1.0 / ap2, 0.0), q2(0.0, 0.0);
    for (int i = 1; i <= nback; ++i) {
        const C pt = q1;
        q1 = mul(pt, rs(dfnu + t, rz)) + q2;
        q2 = pt;
        t -= 1.0;
    }
    if (q1.real() == 0.0 && q1.imag() == 0.0) q1 = C(tol, tol);
    cy[n - 1] = div(q2, q1);
    if (n == 1) return;
    t = n - 1;
    const C cdfnu = rs(fnu, rz);
    for (int k = n - 1; k >= 1; --k) {
        C pt = cdfnu + rs(t, rz) + cy[k];
        if (pt.real() == 0.0 && pt.imag() == 0.0) pt = C(tol, tol);
        cy[k - 1] = div(C(1.0, 0.0), pt);
        t -= 1.0;
    }
}
