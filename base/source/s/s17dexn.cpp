// I of large order in region 1 (|Im z| <= 1.7321 |Re z|) from the
// Debye-type expansion: the two highest members from the expansion, carried
// at three scaling levels, the rest by backward recurrence.
#include <algorithm>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17dexn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* pn, qv_complex* y,
                         int* nz, int* nleft, const double* pfnubig, const double* ptol, const double* pexplim,
                         const double* pexpscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol, explim = *pexplim, expscl = *pexpscl, fnubig = *pfnubig;
    const int kscal = *pkscal, n = *pn;
    *nz = 0;
    int nd = n;
    *nleft = 0;
    const Levels lv = levels(tol);
    C phi, elog, eroot, dsum, terms[16];
    auto exponent = [&](double fn, bool with_im) {
        if (kscal == 1) return eroot - elog;
        const C st = z + eroot;
        const double rast = fn / cabs(st);
        C s1 = -elog + C(st.real() * rast * rast, -st.imag() * rast * rast);
        if (with_im) s1 += C(0.0, z.imag());
        return s1;
    };
    {
        double fn = std::max(fnu, 1.0);
        if (!(fnu == fnu)) fn = 1.0;
        int init = 0;
        const int one = 1;
        s17dewn_(&z, &fn, &one, &one, &tol, &init, &phi, &elog, &eroot, &dsum, terms, &explim);
        const C s1 = exponent(fn, false);
        const double rs1 = s1.real();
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
            int init = 0;
            const int one = 1, zero = 0;
            s17dewn_(&z, &fn, &one, &zero, &tol, &init, &phi, &elog, &eroot, &dsum, terms, &explim);
            C s1 = exponent(fn, true);
            rs1 = s1.real();
            if (std::fabs(rs1) > explim) {
                under = true;
                break;
            }
            if (i == 1) level = 1;
            if (std::fabs(rs1) >= expscl) {
                rs1 += std::log(cabs(phi));
                if (std::fabs(rs1) > explim) {
                    under = true;
                    break;
                }
                if (i == 1) level = rs1 >= 0.0 ? 2 : 0;
            }
            C s2 = mul(phi, dsum);
            s2 = mul(s2, polar(std::exp(s1.real()) * lv.carry[level], s1.imag()));
            if (level == 0) {
                int nw = 0;
                s17dgvn_(&s2, &nw, &lv.bound[0], &tol);
                if (nw != 0) {
                    under = true;
                    break;
                }
            }
            cyl[i - 1] = s2;
            y[nd - i] = rs(lv.restore[level], s2);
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
                const C c2 = s2;
                s2 = s1 + rs(fnu + fn, mul(rz, c2));
                s1 = c2;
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
        // Member nd underflows (or overflows).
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
    }
}
