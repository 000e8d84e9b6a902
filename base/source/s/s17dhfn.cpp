// Bi(z) or Bi'(z) of complex argument, optionally times exp(-|Re zeta|):
// the Maclaurin series for |z| <= 1, otherwise
// Bi = sqrt(z/3) (I(-1/3, zeta) + I(1/3, zeta)) and
// Bi' = (z/sqrt 3) (I(-2/3, zeta) + I(2/3, zeta)), with I from the
// dispatcher, the negative order by one backward step, and zeta in the
// left half plane continued from -zeta with the factors exp(i m pi nu).
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s17d_airy.hpp"
#include "s/s17d_cbessel.hpp"
#include "s/s17d_failures.hpp"

namespace {
constexpr double kC1 = 0.6149266274460007;    // Bi(0)
constexpr double kC2 = 0.4482883573538264;    // Bi'(0)
constexpr double kCoef = 0.5773502691896258;  // 1/sqrt(3)
constexpr double kBig = 1048570.0;
constexpr double kPrec = 1023.99;
}  // namespace

extern "C" int s17dhfn_(const char* deriv, const qv_complex* pz, const char* scal, qv_complex* bi, char* errbuf,
                        int* ierr, int deriv_len, int scal_len, int errbuf_len) {
    using namespace qv::cbessel;
    using qv::special::e13;
    qv::Record<S17dhfFailures> rec(errbuf, errbuf_len, ierr);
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
            *bi = C(kC1 * (1.0 - fid) + kC2 * fid, 0.0);
            return *ierr;
        }
        const AirySums s = airy_sums(z, az, fid, tol);
        C v;
        if (id == 0) {
            v = rs(kC1, s.s1) + rs(kC2, mul(z, s.s2));
        } else {
            v = rs(kC2, s.s2);
            if (az > tol) v += rs(kC1 / (1.0 + fid), mul(mul(z, z), s.s1));
        }
        if (kscal == 2) {
            const C zeta = rs(2.0 / 3.0, mul(z, csqrt(z)));
            v = rs(std::exp(-std::fabs(zeta.real())), v);
        }
        *bi = v;
        return *ierr;
    }
    double fnu = (1.0 + fid) / 3.0;
    if (!(az <= kBig)) return rec.fail<kAiryBig>(e13(az), e13(kBig)), *ierr;
    if (az > kPrec) rec.fail<kAiryPrec>(e13(az), e13(kPrec));
    const C csq = csqrt(z);
    C zeta = rs(2.0 / 3.0, mul(z, csq));
    if (z.real() < 0.0) zeta = C(-std::fabs(zeta.real()), zeta.imag());
    if (z.imag() == 0.0 && z.real() <= 0.0) zeta = C(0.0, zeta.imag());
    double sfac = 1.0;
    if (kscal == 1 && std::fabs(zeta.real()) >= kExpscl) {
        sfac = tol;
        if (std::fabs(zeta.real()) + 0.25 * std::log(az) > kExplim) return rec.fail<kBiOverflow>(e13(z.real())), *ierr;
    }
    const double pi = x01aafn_();
    double fm = 0.0;
    if (!(zeta.real() >= 0.0 && z.real() > 0.0)) {
        fm = z.imag() < 0.0 ? -pi : pi;
        zeta = -zeta;
    }
    const double zlarge = kZlarge, fnubig = kFnubig, explim = kExplim, expscl = kExpscl;
    C cy[2];
    int nz = 0;
    const int one = 1, two = 2;
    auto failed = [&](int code) {
        if (code == -1) return rec.fail<kBiOverflow>(e13(z.real())), *ierr;
        if (code == -3) return rec.fail<kAiryExp>(e13(az), e13(kPrec)), *ierr;
        return rec.fail<kAiryTermination>(), *ierr;
    };
    s17dezn_(&zeta, &fnu, &kscal, &one, cy, &nz, &zlarge, &fnubig, &tol, &explim, &expscl);
    if (nz < 0) return failed(nz);
    C s1 = rs(sfac, mul(C(std::cos(fm * fnu), std::sin(fm * fnu)), cy[0]));
    fnu = (2.0 - fid) / 3.0;
    s17dezn_(&zeta, &fnu, &kscal, &two, cy, &nz, &zlarge, &fnubig, &tol, &explim, &expscl);
    if (nz < 0) return failed(nz);
    cy[0] = rs(sfac, cy[0]);
    cy[1] = rs(sfac, cy[1]);
    const C s2 = div(rs(fnu + fnu, cy[0]), zeta) + cy[1];
    const double a = fm * (fnu - 1.0);
    s1 = rs(kCoef, s1 + mul(s2, C(std::cos(a), std::sin(a))));
    *bi = id == 0 ? rs(1.0 / sfac, mul(csq, s1)) : rs(1.0 / sfac, mul(z, s1));
    return *ierr;
}
