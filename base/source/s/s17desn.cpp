// I by ratios normalised by the Wronskian I(nu)K(nu+1) + I(nu+1)K(nu) = 1/z,
// with K of orders FNU and FNU+1 from the K kernel.
#include <cmath>

#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17desn_(const qv_complex* pz, const double* fnu, const int* kscal, const int* n, qv_complex* cy,
                         int* nw, qv_complex* cw, const double* ptol, const double* explim, const double* expscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double tol = *ptol;
    *nw = 0;
    int nwk = 0;
    const int two = 2;
    s17dgxn_(&z, fnu, kscal, &two, cw, &nwk, ptol, explim, expscl);
    if (nwk != 0) {
        *nw = (nwk == -2 || nwk == -3) ? nwk : -1;
        return;
    }
    s17dern_(&z, fnu, n, cy, ptol);
    C cn(1.0, 0.0);
    if (*kscal == 2) cn = C(std::cos(z.imag()), std::sin(z.imag()));
    const double acw = cabs(cw[1]);
    const double b = bound1(tol);
    double cscl = 1.0;
    if (acw <= b) cscl = 1.0 / tol;
    else if (acw >= 1.0 / b) cscl = tol;
    const C c1 = rs(cscl, cw[0]), c2 = rs(cscl, cw[1]);
    C st = cy[0];
    const C pt = mul(st, c1) + c2;
    C ct = mul(z, pt);
    const double ract = 1.0 / cabs(ct);
    ct = C(ct.real() * ract, -ct.imag() * ract);
    cn = mul(rs(ract, cn), ct);
    cy[0] = rs(cscl, cn);
    for (int i = 2; i <= *n; ++i) {
        cn = mul(st, cn);
        st = cy[i - 1];
        cy[i - 1] = rs(cscl, cn);
    }
}
