// The scaled-sequence set-up of the K kernel: members computed without their
// factor exp(-ZD) are brought back by logarithms; those that underflow are
// zeroed and counted, the first ones on scale are returned times 1/TOL.
#include <cmath>

#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

namespace {
using qv::cbessel::C;

// v = (exp(Re c)/TOL)(cos Im c, sin Im c) with c = log(s) - zd, when the
// member is not below exp(-EXPLIM) and v passes the underflow test.
bool on_scale(C s, C zd, double alas, double ascle, double tol, double explim, C* v) {
    using namespace qv::cbessel;
    if (alas - zd.real() < -explim) return false;
    const C c = clog(s) - zd;
    *v = polar(std::exp(c.real()) / tol, c.imag());
    int nw = 0;
    s17dgvn_(v, &nw, &ascle, &tol);
    return nw == 0;
}
}  // namespace

extern "C" void s17dgwn_(const qv_complex* pzd, const double* fnu, const int* pn, qv_complex* cy, int* nw,
                         const qv_complex* r, const double* pascle, const double* ptol, const double* pexplim) {
    using namespace qv::cbessel;
    const int n = *pn;
    const double ascle = *pascle, tol = *ptol, explim = *pexplim;
    const C zd0 = *pzd;
    *nw = 0;
    int ic = 0;
    C keep[2];
    const int nn = n < 2 ? n : 2;
    for (int i = 1; i <= nn; ++i) {
        const C s = cy[i - 1];
        keep[i - 1] = s;
        ++*nw;
        cy[i - 1] = C(0.0, 0.0);
        C v;
        if (on_scale(s, zd0, std::log(cabs(s)), ascle, tol, explim, &v)) {
            cy[i - 1] = v;
            ic = i;
            --*nw;
        }
    }
    if (n == 1) return;
    if (ic <= 1) {
        cy[0] = C(0.0, 0.0);
        *nw = 2;
    }
    if (n == 2 || *nw == 0) return;
    C ck = rs(*fnu + 1.0, *r);
    C s1 = keep[0], s2 = keep[1];
    C zd = zd0;
    const double elm = std::exp(-explim);
    int zeros = -1;
    for (int i = 3; i <= n; ++i) {
        const C t = s2;
        s2 = mul(ck, t) + s1;
        s1 = t;
        ck += *r;
        const double alas = std::log(cabs(s2));
        ++*nw;
        cy[i - 1] = C(0.0, 0.0);
        C v;
        if (on_scale(s2, zd, alas, ascle, tol, explim, &v)) {
            cy[i - 1] = v;
            --*nw;
            if (ic == i - 1) {
                zeros = i - 2;
                break;
            }
            ic = i;
            continue;
        }
        if (alas < 0.5 * explim) continue;
        zd = C(zd.real() - explim, zd.imag());
        s1 = rs(elm, s1);
        s2 = rs(elm, s2);
    }
    if (zeros < 0) zeros = ic == n ? n - 1 : n;
    *nw = zeros;
    for (int k = 0; k < zeros; ++k) cy[k] = C(0.0, 0.0);
}
