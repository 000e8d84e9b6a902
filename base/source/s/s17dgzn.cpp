// Continuation of K to the left half plane for one member:
// K(nu, z) = K(nu, zn) exp(-i pi MR nu) - i pi MR I(nu, zn), zn = -z,
// with I from the series, Miller or the large-argument kernel and K from
// the K kernel; MR = 0 counts as +1.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17dgzn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* pmr, const int* pn,
                         qv_complex* cy, int* nw, const double* zlarge, const double* tol, const double* explim,
                         const double* expscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu;
    const int kscal = *pkscal, n = *pn;
    const double pi = x01aafn_();
    *nw = 0;
    const C zn = -z;
    const double az = cabs(z);
    const double dfnu = fnu + (n - 1);
    int nwk = 0;
    auto fail = [&](int code) { *nw = (code == -2 || code == -3) ? code : -1; };
    if (az <= 2.0 || az * az * 0.25 <= dfnu + 1.0) {
        s17dgrn_(&zn, &fnu, &kscal, &n, cy, &nwk, tol, explim, expscl);
    } else if (az < *zlarge) {
        s17dgtn_(&zn, &fnu, &kscal, &n, cy, &nwk, tol);
        if (nwk < 0) return fail(nwk);
    } else {
        s17dgyn_(&zn, &fnu, &kscal, &n, cy, &nwk, zlarge, tol, explim, expscl);
        if (nwk < 0) return fail(nwk);
    }
    C cyk;
    const int one = 1;
    s17dgxn_(&zn, &fnu, &kscal, &one, &cyk, &nwk, tol, explim, expscl);
    if (nwk != 0) return fail(nwk);
    const double sgn = *pmr >= 0 ? -pi : pi;
    C csgn(0.0, sgn);
    if (kscal == 2) {
        const double yy = -zn.imag();
        csgn = C(-sgn * std::sin(yy), sgn * std::cos(yy));
    }
    const int inu = static_cast<int>(fnu);
    const double arg = (fnu - inu) * sgn;
    C cspn(std::cos(arg), std::sin(arg));
    if (inu % 2 == 1) cspn = -cspn;
    C c1 = cyk, c2 = cy[0];
    if (kscal == 2) {
        int iuf = 0, nws = 0;
        const double ascle = bound1(*tol);
        s17dgsn_(&zn, &c1, &c2, &nws, &ascle, expscl, &iuf);
        *nw += nws;
    }
    cy[0] = mul(cspn, c1) + mul(csgn, c2);
}
