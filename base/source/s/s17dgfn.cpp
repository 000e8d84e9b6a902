// Ai(z) or Ai'(z) of complex argument, optionally times exp(zeta),
// zeta = (2/3) z^(3/2): the Maclaurin series for |z| <= 1, otherwise
// Ai = sqrt(z) K(1/3, zeta)/(pi sqrt 3) and Ai' = -z K(2/3, zeta)/(pi sqrt 3)
// with K from the K kernel (Re zeta >= 0) or the continuation kernel.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s17d_airy.hpp"
#include "s/s17d_cbessel.hpp"
#include "s/s17d_failures.hpp"

namespace {
constexpr double kC1 = 0.3550280538878172;  // Ai(0)
constexpr double kC2 = 0.2588194037928068;  // -Ai'(0)
constexpr double kBig = 1048570.0;           // nothing is computed beyond
constexpr double kPrec = 1023.99;            // results lack precision beyond
}  // namespace

extern "C" int s17dgfn_(const char* deriv, const qv_complex* pz, const char* scal, qv_complex* ai, int* nz,
                        char* errbuf, int* ierr, int deriv_len, int scal_len, int errbuf_len) {
    using namespace qv::cbessel;
    using qv::special::e13;
    qv::Record<S17dgfFailures> rec(errbuf, errbuf_len, ierr);
    *nz = 0;
    const int id = deriv_of(deriv, deriv_len);
    const int kscal = kscal_of(scal, scal_len);
    if (id < 0) return rec.fail<kAiryDeriv>(qv::Token{deriv, deriv_len < 1 ? deriv_len : 1}), *ierr;
    if (kscal < 0) return rec.fail<kAiryScal>(qv::Token{scal, scal_len < 1 ? scal_len : 1}), *ierr;
    const C z = *pz;
    const double az = cabs(z);
    const double tol = qv::cbessel::tol();
    const double fid = id;
    if (az <= 1.0) {
        if (az < tol) {
            const double aa = 1.0e3 * x02amfn_();
            if (id == 0) *ai = az > aa ? C(kC1, 0.0) - rs(kC2, z) : C(kC1, 0.0);
            else *ai = az > std::sqrt(aa) ? C(-kC2, 0.0) + rs(kC1 * 0.5, mul(z, z)) : C(-kC2, 0.0);
            return *ierr;
        }
        const AirySums s = airy_sums(z, az, fid, tol);
        C v;
        if (id == 0) {
            v = rs(kC1, s.s1) - rs(kC2, mul(z, s.s2));
        } else {
            v = rs(-kC2, s.s2);
            if (az > tol) v += rs(kC1 / (1.0 + fid), mul(mul(z, z), s.s1));
        }
        if (kscal == 2) v = mul(v, cexp_any(rs(2.0 / 3.0, mul(z, csqrt(z)))));
        *ai = v;
        return *ierr;
    }
    const double fnu = (1.0 + fid) / 3.0;
    const double alaz = std::log(az);
    if (!(az <= kBig)) return rec.fail<kAiryBig>(e13(az), e13(kBig)), *ierr;
    if (az > kPrec) rec.fail<kAiryPrec>(e13(az), e13(kPrec));
    const C csq = csqrt(z);
    C zeta = rs(2.0 / 3.0, mul(z, csq));
    if (z.real() < 0.0) zeta = C(-std::fabs(zeta.real()), zeta.imag());
    if (z.imag() == 0.0 && z.real() <= 0.0) zeta = C(0.0, zeta.imag());
    int level = 0;  // 0: none, 1: near overflow (sfac TOL), 2: near underflow (sfac 1/TOL)
    double sfac = 1.0;
    C cy;
    const double zlarge = kZlarge, explim = kExplim, expscl = kExpscl;
    const int one = 1;
    if (zeta.real() >= 0.0 && z.real() > 0.0) {
        if (kscal == 1 && zeta.real() >= expscl) {
            const double aa = -zeta.real() - 0.25 * alaz;
            if (aa < -explim) {
                *nz = 1;
                *ai = C(0.0, 0.0);
                return *ierr;
            }
            level = 2;
            sfac = 1.0 / tol;
        }
        int nw = 0;
        s17dgxn_(&zeta, &fnu, &kscal, &one, &cy, &nw, &tol, &explim, &expscl);
        if (nw < 0) {
            *nz = 0;
            if (nw == -1) return rec.fail<kAiOverflowK>(), *ierr;
            if (nw == -3) return rec.fail<kAiryExp>(e13(az), e13(kPrec)), *ierr;
            return rec.fail<kAiryTermination>(), *ierr;
        }
        *nz = nw;
    } else {
        if (kscal == 1 && zeta.real() <= -expscl) {
            level = 1;
            sfac = tol;
            if (0.25 * alaz - zeta.real() > explim) return rec.fail<kAiOverflow>(), *ierr;
        }
        const int mr = z.imag() < 0.0 ? -1 : 1;
        int nn = 0;
        s17dgzn_(&zeta, &fnu, &kscal, &mr, &one, &cy, &nn, &zlarge, &tol, &explim, &expscl);
        if (nn < 0) {
            *nz = 0;
            if (nn == -1) return rec.fail<kAiOverflowK>(), *ierr;
            if (nn == -3) return rec.fail<kAiryExp>(e13(az), e13(kPrec)), *ierr;
            return rec.fail<kAiryTermination>(), *ierr;
        }
        *nz += nn;
    }
    const double pi = x01aafn_();
    const double coef = 1.0 / (pi * 1.7320508075688772);
    C s1 = rs(coef, cy);
    if (level == 0) {
        *ai = id == 0 ? mul(csq, s1) : -mul(z, s1);
    } else {
        s1 = rs(sfac, s1);
        *ai = id == 0 ? rs(1.0 / sfac, mul(s1, csq)) : rs(1.0 / sfac, -mul(s1, z));
    }
    return *ierr;
}
