// The large-argument asymptotic expansion of I (|z| >= ZLARGE): the two
// highest members from the expansion (at most jl = trunc(2 ZLARGE) + 2
// terms), the rest by backward recurrence.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17dgyn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* pn, qv_complex* cy,
                         int* nw, const double* pzlarge, const double* ptol, const double* pexplim,
                         const double* pexpscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol, explim = *pexplim, expscl = *pexpscl, zlarge = *pzlarge;
    const int kscal = *pkscal, n = *pn;
    const double pi = x01aafn_();
    *nw = 0;
    const double az = cabs(z);
    const double arm = 1.0e3 * x02amfn_();
    const double rtr1 = std::sqrt(arm);
    const int il = n < 2 ? n : 2;
    const double dfnu = fnu + (n - il);
    C ak1 = csqrt(div(C(0.15915494309189535, 0.0), z));
    C cz = z;
    if (kscal == 2) cz = C(0.0, cz.imag());
    if (std::fabs(cz.real()) > explim) {
        *nw = -1;
        return;
    }
    const bool deferred = std::fabs(cz.real()) > expscl && n > 2;
    if (!deferred) {
        C e;
        if (!cexp(cz, &e)) {
            *nw = -3;
            return;
        }
        ak1 = mul(ak1, e);
    }
    const double dnu2 = dfnu + dfnu;
    double fdn = dnu2 > rtr1 ? dnu2 * dnu2 : 0.0;
    const C ez = rs(8.0, z);
    const double aez = 8.0 * az;
    const double s = tol / aez;
    const int jl = static_cast<int>(zlarge + zlarge) + 2;
    C p1(0.0, 0.0);
    if (z.imag() != 0.0) {
        const int inu0 = static_cast<int>(fnu);
        const double arg = (fnu - inu0) * pi;
        const int inu = inu0 + n - il;
        double bk = std::cos(arg);
        if (z.imag() < 0.0) bk = -bk;
        p1 = C(-std::sin(arg), bk);
        if (inu % 2 == 1) p1 = -p1;
    }
    for (int k = 1; k <= il; ++k) {
        double sqk = fdn - 1.0;
        const double atol = s * std::fabs(sqk);
        double sgn = 1.0;
        C cs1(1.0, 0.0), cs2(1.0, 0.0), ck(1.0, 0.0);
        double ak = 0.0, aa = 1.0, bb = aez;
        C dk = ez;
        bool done = false;
        for (int j = 1; j <= jl; ++j) {
            ck = rs(sqk, div(ck, dk));
            cs2 += ck;
            sgn = -sgn;
            cs1 += rs(sgn, ck);
            dk += ez;
            aa = aa * std::fabs(sqk) / bb;
            bb += aez;
            ak += 8.0;
            sqk -= ak;
            if (aa <= atol) {
                done = true;
                break;
            }
        }
        if (!done) {
            *nw = -2;
            return;
        }
        C s2 = cs1;
        if (z.real() + z.real() < explim) {
            C e;
            if (!cexp(C(-z.real() - z.real(), -z.imag() - z.imag()), &e)) {
                *nw = -3;
                return;
            }
            s2 += mul(mul(e, p1), cs2);
        }
        fdn = fdn + 8.0 * dfnu + 4.0;
        p1 = -p1;
        cy[n - il + k - 1] = mul(s2, ak1);
    }
    if (n <= 2) return;
    const C r = two_over(z);
    int k = n - 2;
    double ak = k;
    for (int i = 3; i <= n; ++i) {
        cy[k - 1] = mul(rs(ak + fnu, r), cy[k]) + cy[k + 1];
        ak -= 1.0;
        --k;
    }
    if (!deferred) return;
    C e;
    if (!cexp(cz, &e)) {
        *nw = -3;
        return;
    }
    for (int i = 0; i < n; ++i) cy[i] = mul(cy[i], e);
}
