// The large-order driver: I of orders FNU .. FNU+N-1 from the uniform
// expansions, raising the order by NRAISE to FNUBIG when the sequence lies
// below it and recurring back down at three scaling levels.
#include <algorithm>
#include <cmath>

#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17deyn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* pn, qv_complex* y,
                         int* nz, const int* pnraise, int* nleft, const double* fnubig, const double* ptol,
                         const double* explim, const double* expscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol;
    const int n = *pn, nraise = *pnraise;
    *nz = 0;
    const int reg = region(z);
    auto run = [&](const double* f, const int* m, qv_complex* out, int* nw) {
        if (reg == 1) s17dexn_(&z, f, pkscal, m, out, nw, nleft, fnubig, ptol, explim, expscl);
        else s17detn_(&z, f, pkscal, m, out, nw, nleft, fnubig, ptol, explim, expscl);
    };
    int nw = 0;
    if (nraise == 0) {
        run(&fnu, &n, y, &nw);
        *nz = nw >= 0 ? nw : (nw == -2 ? -2 : -1);
        return;
    }
    double fnui = nraise;
    const double dfnu = fnu + (n - 1);
    const double gnu = dfnu + fnui;
    C cy[2];
    const int two = 2;
    run(&gnu, &two, cy, &nw);
    if (nw < 0) {
        *nz = nw == -2 ? -2 : -1;
        return;
    }
    if (nw != 0) {
        *nleft = n;
        return;
    }
    const double b1 = bound1(tol);
    const double bry[3] = {b1, 1.0 / b1, 1.0 / b1};
    const double str = cabs(cy[0]);
    int level = 1;
    double ascle = bry[1], cscl = 1.0;
    if (str <= bry[0]) {
        level = 0;
        ascle = bry[0];
        cscl = 1.0 / tol;
    } else if (str >= bry[1]) {
        level = 2;
        ascle = bry[2];
        cscl = tol;
    }
    double crsc = 1.0 / cscl;
    C s1 = rs(cscl, cy[1]), s2 = rs(cscl, cy[0]);
    const C rz = two_over(z);
    auto rise = [&]() {
        if (level >= 2) return;
        const C t = rs(crsc, s2);
        if (std::max(std::fabs(t.real()), std::fabs(t.imag())) <= ascle) return;
        ++level;
        ascle = bry[level];
        s1 = rs(crsc, s1);
        s2 = t;
        cscl *= tol;
        crsc = 1.0 / cscl;
        s1 = rs(cscl, s1);
        s2 = rs(cscl, s2);
    };
    for (int i = 1; i <= nraise; ++i) {
        const C t = s2;
        s2 = rs(dfnu + fnui, mul(rz, t)) + s1;
        s1 = t;
        fnui -= 1.0;
        rise();
    }
    y[n - 1] = rs(crsc, s2);
    if (n == 1) return;
    fnui = n - 1;
    for (int k = n - 1; k >= 1; --k) {
        const C t = s2;
        s2 = rs(fnu + fnui, mul(rz, t)) + s1;
        s1 = t;
        y[k - 1] = rs(crsc, s2);
        fnui -= 1.0;
        rise();
    }
}
