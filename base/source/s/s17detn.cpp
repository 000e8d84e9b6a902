// I of large order in region 2 (|Im z| > 1.7321 |Re z|) from the Airy-type
// expansion of J at the rotated argument: the two highest members from the
// expansion, carried at three scaling levels, the rest by backward
// recurrence. When the Airy engine computes nothing the routine returns -2
// rather than read values it did not set.
#include <algorithm>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

namespace {
constexpr double kAic = 1.2655121234846454;  // ln(2 sqrt(pi))
}

extern "C" void s17detn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* pn, qv_complex* y,
                         int* nz, int* nleft, const double* pfnubig, const double* ptol, const double* pexplim,
                         const double* pexpscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol, explim = *pexplim, expscl = *pexpscl, fnubig = *pfnubig;
    const int kscal = *pkscal, n = *pn;
    const double pi = x01aafn_();
    *nz = 0;
    int nd = n;
    *nleft = 0;
    const Levels lv = levels(tol);
    const bool upper = z.imag() > 0.0;
    const C zn(std::fabs(z.imag()), -z.real());
    const C zb(z.real(), std::fabs(z.imag()));
    const double rot = upper ? -1.0 : 1.0;
    const int inu = static_cast<int>(fnu);
    const double ang = (fnu - inu) * 0.5 * pi;
    const double car = std::cos(ang), sar = std::sin(ang);
    auto phase = [&](int nd_) {
        const int in = (inu + nd_ - 1) % 4;
        C c2 = mul(C(car, sar), C(kCipRe[in], kCipIm[in]));
        if (!upper) c2 = C(c2.real(), -c2.imag());
        return c2;
    };
    C c2 = phase(n);
    C phi, aiarg, elog, eroot, aser, bser;
    auto exponent = [&](double fn, bool with_im) {
        if (kscal == 1) return eroot - elog;
        const C st = zb + eroot;
        const double rast = fn / cabs(st);
        C s1 = -elog + C(st.real() * rast * rast, -st.imag() * rast * rast);
        if (with_im) s1 += C(0.0, std::fabs(z.imag()));
        return s1;
    };
    {
        double fn = std::max(fnu, 1.0);
        if (!(fnu == fnu)) fn = 1.0;
        const int one = 1;
        s17deun_(&zn, &fn, &one, &tol, &phi, &aiarg, &elog, &eroot, &aser, &bser, &explim);
        const double rs1 = exponent(fn, false).real();
        if (std::fabs(rs1) > explim) {
            if (rs1 > 0.0) {
                *nz = -1;
                return;
            }
            *nz = n;
            for (int i = 0; i < n; ++i) y[i] = C(0.0, 0.0);
            return;
        }
    }
    for (;;) {
        const int nn = std::min(2, nd);
        C cyl[2];
        int level = 1;
        bool under = false;
        double rs1 = 0.0;
        for (int i = 1; i <= nn; ++i) {
            const double fn = fnu + (nd - i);
            const int zero = 0;
            s17deun_(&zn, &fn, &zero, &tol, &phi, &aiarg, &elog, &eroot, &aser, &bser, &explim);
            C s1 = exponent(fn, true);
            rs1 = s1.real();
            if (std::fabs(rs1) > explim) {
                under = true;
                break;
            }
            if (i == 1) level = 1;
            if (std::fabs(rs1) >= expscl) {
                rs1 = rs1 + std::log(cabs(phi)) - 0.25 * std::log(cabs(aiarg)) - kAic;
                if (std::fabs(rs1) > explim) {
                    under = true;
                    break;
                }
                if (i == 1) level = rs1 >= 0.0 ? 2 : 0;
            }
            C ai, dai;
            int nai = 0, ierr = 0;
            char eb[200];
            s17dgfn_("F", &aiarg, "S", &ai, &nai, eb, &ierr, 1, 1, 200);
            if (ierr != 0 && ierr != 3) {
                *nz = -2;
                return;
            }
            s17dgfn_("D", &aiarg, "S", &dai, &nai, eb, &ierr, 1, 1, 200);
            if (ierr != 0 && ierr != 3) {
                *nz = -2;
                return;
            }
            C s2 = mul(phi, mul(ai, aser) + mul(dai, bser));
            s2 = mul(s2, polar(std::exp(s1.real()) * lv.carry[level], s1.imag()));
            if (level == 0) {
                int nw = 0;
                s17dgvn_(&s2, &nw, &lv.bound[0], &tol);
                if (nw != 0) {
                    under = true;
                    break;
                }
            }
            if (!upper) s2 = C(s2.real(), -s2.imag());
            s2 = mul(s2, c2);
            cyl[i - 1] = s2;
            y[nd - i] = rs(lv.restore[level], s2);
            c2 = C(-c2.imag() * rot, c2.real() * rot);
        }
        if (!under) {
            if (nd <= 2) return;
            const C rz = two_over(z);
            C s1 = cyl[0], s2 = cyl[1];
            double c1r = lv.restore[level];
            double ascle = lv.bound[level];
            int k = nd - 2;
            double fn = k;
            for (int i = 3; i <= nd; ++i) {
                const C t = s2;
                s2 = s1 + rs(fnu + fn, mul(rz, t));
                s1 = t;
                const C v = rs(c1r, s2);
                y[k - 1] = v;
                --k;
                fn -= 1.0;
                if (level >= 2) continue;
                if (std::max(std::fabs(v.real()), std::fabs(v.imag())) <= ascle) continue;
                ++level;
                ascle = lv.bound[level];
                s1 = rs(lv.carry[level], rs(c1r, s1));
                s2 = rs(lv.carry[level], v);
                c1r = lv.restore[level];
            }
            return;
        }
        if (rs1 > 0.0) {
            *nz = -1;
            return;
        }
        y[nd - 1] = C(0.0, 0.0);
        ++*nz;
        --nd;
        if (nd == 0) return;
        int nuf = 0;
        const int ione = 1;
        s17devn_(&z, &fnu, &kscal, &ione, &nd, y, &nuf, &tol, &explim, &expscl);
        if (nuf < 0) {
            *nz = -1;
            return;
        }
        nd -= nuf;
        *nz += nuf;
        if (nd == 0) return;
        if (fnu + (nd - 1) < fnubig) {
            *nleft = nd;
            return;
        }
        c2 = phase(nd);
    }
}
