// Parameters and sums of the Airy-type expansion of J of large order nu:
// J(nu, nu zb) = PHI (Ai(AIARG) ASER + Ai'(AIARG) BSER), with ELOG and
// EROOT the two parts of the exponent. Power series in w2 = 1 - zb^2 for
// |w2| <= 1/4, the Debye polynomials in 1/(nu w) beyond.
#include <algorithm>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"
#include "s/s17d_tables.hpp"

extern "C" void s17deun_(const qv_complex* pz, const double* pfnu, const int* ipart, const double* ptol,
                         qv_complex* phi, qv_complex* aiarg, qv_complex* elog, qv_complex* eroot, qv_complex* aser,
                         qv_complex* bser, const double* pexplim) {
    using namespace qv::cbessel;
    using namespace qv::cbessel::tables;
    const double fnu = *pfnu, tol = *ptol, explim = *pexplim;
    const double pi = x01aafn_();
    const double ac = fnu * std::exp(-explim);
    double zr = pz->real(), zi = pz->imag();
    if (std::fabs(zr) < ac) zr = 0.0;
    if (std::fabs(zi) < ac) zi = 0.0;
    if (zr == 0.0 && zi == 0.0) {
        *elog = C(2.0 * explim + fnu, 0.0);
        *eroot = C(fnu, 0.0);
        *phi = C(1.0, 0.0);
        *aiarg = C(1.0, 0.0);
        return;
    }
    const double rfnu = 1.0 / fnu;
    const double rfnu2 = rfnu * rfnu;
    const C zb(zr * rfnu, zi * rfnu);
    const double fn13 = std::cbrt(fnu);
    const double fn23 = fn13 * fn13;
    const double rfn13 = 1.0 / fn13;
    const C w2 = C(1.0, 0.0) - mul(zb, zb);
    const double aw2 = cabs(w2);
    if (aw2 <= 0.25) {
        // Inner region: power series in w2.
        C pr[30];
        double ap[30];
        pr[0] = C(1.0, 0.0);
        ap[0] = 1.0;
        C sa(gama[0], 0.0);
        int kmax = 1;
        if (aw2 >= tol) {
            kmax = 30;
            for (int k = 2; k <= 30; ++k) {
                pr[k - 1] = mul(pr[k - 2], w2);
                sa += rs(gama[k - 1], pr[k - 1]);
                ap[k - 1] = ap[k - 2] * aw2;
                if (ap[k - 1] < tol) {
                    kmax = k;
                    break;
                }
            }
        }
        const C zeta = mul(w2, sa);
        *aiarg = rs(fn23, zeta);
        const C za = csqrt(sa);
        *eroot = rs(fnu, csqrt(w2));
        *elog = mul(*eroot, C(1.0, 0.0) + rs(2.0 / 3.0, mul(zeta, za)));
        *phi = rs(rfn13, csqrt(za + za));
        if (*ipart == 1) return;
        C sb(0.0, 0.0);
        for (int k = 0; k < kmax; ++k) sb += rs(beta[k], pr[k]);
        C as(0.0, 0.0), bs = sb;
        const double btol = tol * cabs(bs);
        double atol = tol, pp = 1.0;
        bool ias = false, ibs = false;
        if (!(rfnu2 < tol)) {
            int l1 = 0, l2 = 30;
            for (int is = 2; is <= 7; ++is) {
                atol /= rfnu2;
                pp *= rfnu2;
                if (!ias) {
                    C sm(0.0, 0.0);
                    for (int k = 0; k < kmax; ++k) {
                        sm += rs(alfa[l1 + k], pr[k]);
                        if (ap[k] < atol) break;
                    }
                    as += rs(pp, sm);
                    if (pp < tol) ias = true;
                }
                if (!ibs) {
                    C sm(0.0, 0.0);
                    for (int k = 0; k < kmax; ++k) {
                        sm += rs(beta[l2 + k], pr[k]);
                        if (ap[k] < atol) break;
                    }
                    bs += rs(pp, sm);
                    if (pp < btol) ibs = true;
                }
                if (ias && ibs) break;
                l1 += 30;
                l2 += 30;
            }
        }
        *aser = as + C(1.0, 0.0);
        *bser = rs(rfnu * rfn13, bs);
        return;
    }
    // Outer region.
    C w = csqrt(w2);
    if (w.real() < 0.0) w = C(0.0, w.imag());
    if (w.imag() < 0.0) w = C(w.real(), 0.0);
    C zc = clog(div(C(1.0, 0.0) + w, zb));
    double zcr = zc.real(), zci = zc.imag();
    if (zci < 0.0) zci = 0.0;
    if (zci > 0.5 * pi) zci = 0.5 * pi;
    if (zcr < 0.0) zcr = 0.0;
    zc = C(zcr, zci);
    const C zth = rs(1.5, zc - w);
    *elog = rs(fnu, zc);
    *eroot = rs(fnu, w);
    const double azth = cabs(zth);
    double ang;
    if (zth.real() >= 0.0 && zth.imag() < 0.0) {
        ang = 1.5 * pi;
    } else if (zth.real() == 0.0) {
        ang = 0.5 * pi;
    } else {
        ang = std::atan(zth.imag() / zth.real());
        if (zth.real() < 0.0) ang += pi;
    }
    const double pp0 = std::pow(azth, 2.0 / 3.0);
    ang *= 2.0 / 3.0;
    C zeta(pp0 * std::cos(ang), pp0 * std::sin(ang));
    if (zeta.imag() < 0.0) zeta = C(zeta.real(), 0.0);
    *aiarg = rs(fn23, zeta);
    const C rtzt = div(zth, zeta);  // sqrt(zeta)
    const C za = div(rtzt, w);
    *phi = rs(rfn13, csqrt(za + za));
    if (*ipart == 1) return;
    const double raw = 1.0 / std::sqrt(aw2);
    const C tfn = rs(rfnu * raw, C(w.real() * raw, -w.imag() * raw));
    const double razth = 1.0 / azth;
    const C rzth = rs(razth * rfnu, C(zth.real() * razth, -zth.imag() * razth));
    const C zcb = rs(ar[1], rzth);
    const double raw2 = 1.0 / aw2;
    const C t2 = rs(raw2, C(w2.real() * raw2, -w2.imag() * raw2));
    C up[14];
    up[0] = C(1.0, 0.0);
    up[1] = mul(C(t2.real() * c[1] + c[2], t2.imag() * c[1]), tfn);
    C bs = up[1] + zcb;
    C as(0.0, 0.0);
    if (!(rfnu < tol)) {
        C przth = rzth, ptfn = tfn;
        C cr[12], dr[12];
        double pp = 1.0;
        const double btol = tol * (std::fabs(bs.real()) + std::fabs(bs.imag()));
        int ks = 0, kp1 = 2, l = 2;
        bool ias = false, ibs = false;
        for (int lr = 2; lr <= 12; lr += 2) {
            const int lrp1 = lr + 1;
            for (int k = lr; k <= lrp1; ++k) {
                ++ks;
                ++kp1;
                ++l;
                C u(c[l], 0.0);
                for (int j = 2; j <= kp1; ++j) {
                    ++l;
                    u = mul(u, t2) + C(c[l], 0.0);
                }
                ptfn = mul(ptfn, tfn);
                up[kp1 - 1] = mul(ptfn, u);
                cr[ks - 1] = rs(br[ks], przth);
                przth = mul(przth, rzth);
                dr[ks - 1] = rs(ar[ks + 1], przth);
            }
            pp *= rfnu2;
            if (!ias) {
                C sm = up[lrp1 - 1];
                int ju = lrp1;
                for (int jr = 1; jr <= lr; ++jr) {
                    --ju;
                    sm += mul(cr[jr - 1], up[ju - 1]);
                }
                as += sm;
                if (pp < tol && std::fabs(as.real()) + std::fabs(as.imag()) < tol) ias = true;
            }
            if (!ibs) {
                C sm = up[lr + 1] + mul(up[lrp1 - 1], zcb);
                int ju = lrp1;
                for (int jr = 1; jr <= lr; ++jr) {
                    --ju;
                    sm += mul(dr[jr - 1], up[ju - 1]);
                }
                bs += sm;
                if (pp < btol && std::fabs(bs.real()) + std::fabs(bs.imag()) < tol) ibs = true;
            }
            if (ias && ibs) break;
        }
    }
    *aser = as + C(1.0, 0.0);
    // The sums carry 1/nu already; B_k needs the factor -zeta^(-1/2).
    *bser = div(rs(-rfn13, bs), rtzt);
}
