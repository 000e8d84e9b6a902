// J of complex argument: the argument rotated into the right half plane,
// I from the dispatcher, and the rotation factors exp(+-i pi nu/2) applied
// member by member.
#include <algorithm>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s17d_cbessel.hpp"
#include "s/s17d_failures.hpp"

extern "C" int s17defn_(const double* pfnu, const qv_complex* pz, const int* pn, const char* scal, qv_complex* cy,
                        int* nz, char* errbuf, int* ierr, int scal_len, int errbuf_len) {
    using namespace qv::cbessel;
    using qv::special::e13;
    qv::Record<S17defFailures> rec(errbuf, errbuf_len, ierr);
    *nz = 0;
    const double fnu = *pfnu;
    const C z = *pz;
    const int n = *pn;
    const int kscal = kscal_of(scal, scal_len);
    if (fnu < 0.0) return rec.fail<kJFnu>(fnu), *ierr;
    if (kscal == -1) return rec.fail<kJScal>(qv::Token{scal, std::min(scal_len, 1)}), *ierr;
    if (n <= 0) return rec.fail<kJN>(n), *ierr;
    const double tol = qv::cbessel::tol();
    const double az = cabs(z);
    if (!(az <= kZfnmax)) return rec.fail<kJBigAbsZ>(e13(az), e13(kZfnmax)), *ierr;
    const double fn = fnu + (n - 1);
    if (!(fn <= kZfnmax)) return rec.fail<kJBigFnu>(e13(fn), e13(kZfnmax)), *ierr;
    if (az > kZfnprec) rec.fail<kJPrecAbsZ>(e13(az), e13(kZfnprec));
    else if (fn > kZfnprec) rec.fail<kJPrecFnu>(e13(fn), e13(kZfnprec));
    // The phase of the first member.
    const double pi = x01aafn_();
    const int inu = static_cast<int>(fnu);
    const int inuh = inu / 2;
    const double arg = (fnu - 2.0 * inuh) * pi * 0.5;
    C csgn(std::cos(arg), std::sin(arg));
    if (inuh % 2 == 1) csgn = -csgn;
    // Rotation: -iz for Im z >= 0 (a negative zero included), iz below.
    C zn;
    double cii = 1.0;
    if (!(z.imag() < 0.0)) {
        zn = C(z.imag(), -z.real());
    } else {
        zn = C(-z.imag(), z.real());
        csgn = C(csgn.real(), -csgn.imag());
        cii = -1.0;
    }
    const double zlarge = kZlarge, fnubig = kFnubig, explim = kExplim, expscl = kExpscl;
    s17dezn_(&zn, &fnu, &kscal, &n, cy, nz, &zlarge, &fnubig, &tol, &explim, &expscl);
    if (*nz < 0) {
        const int code = *nz;
        *nz = 0;
        if (code == -2) return rec.fail<kJTermination>(), *ierr;
        if (code == -3) return rec.fail<kJBigAbsZ>(e13(az), e13(kZfnprec)), *ierr;
        return rec.fail<kJOverflow>(e13(z.imag()), e13(kExplim)), *ierr;
    }
    const double asc = ascale(tol), rtol = 1.0 / tol;
    const int nl = n - *nz;
    for (int k = 0; k < nl; ++k) {
        C v = cy[k];
        double atol = 1.0;
        if (std::max(std::fabs(v.real()), std::fabs(v.imag())) <= asc) {
            v = rs(rtol, v);
            atol = tol;
        }
        cy[k] = rs(atol, mul(csgn, v));
        csgn = C(-csgn.imag() * cii, csgn.real() * cii);
    }
    return *ierr;
}
