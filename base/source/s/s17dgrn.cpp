// The power series of I for |z| small against the order: the two highest
// members from the series, the rest by backward recurrence; members that
// underflow are zeroed from the top. NW = -k: the k highest members are
// zero and the others must come from another method.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17dgrn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* pn, qv_complex* cy,
                         int* nw, const double* ptol, const double* pexplim, const double* pexpscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol, explim = *pexplim, expscl = *pexpscl;
    const int kscal = *pkscal, n = *pn;
    *nw = 0;
    const double az = cabs(z);
    const double arm = 1.0e3 * x02amfn_();
    if (az == 0.0 || az < arm) {
        if (az != 0.0) *nw = fnu == 0.0 ? n - 1 : n;
        cy[0] = C(fnu == 0.0 ? 1.0 : 0.0, 0.0);
        for (int i = 1; i < n; ++i) cy[i] = C(0.0, 0.0);
        return;
    }
    const double rtr1 = std::sqrt(arm);
    double crscr = 1.0, ss = 1.0, ascle = 0.0;
    bool scaled = false;
    const C hz = rs(0.5, z);
    const C cz = az > rtr1 ? mul(hz, hz) : C(0.0, 0.0);
    const double acz = cabs(cz);
    int nn = n;
    const C ck = clog(hz);
    C w[2];
    for (;;) {
        // Underflow test of the top member.
        double dfnu = fnu + (nn - 1);
        double fnup = dfnu + 1.0;
        C ak1 = rs(dfnu, ck);
        ak1 = C(ak1.real() - lngamma(fnup), ak1.imag());
        if (kscal == 2) ak1 = C(ak1.real() - z.real(), ak1.imag());
        bool top_under = !(ak1.real() > -explim);
        if (!top_under) {
            if (ak1.real() <= -expscl) {
                scaled = true;
                ss = 1.0 / tol;
                crscr = tol;
                ascle = arm * ss;
            }
            double aa = std::exp(ak1.real());
            if (scaled) aa *= ss;
            C coef = polar(aa, ak1.imag());
            const double atol = tol * acz / fnup;
            const int il = nn < 2 ? nn : 2;
            bool restart = false;
            for (int i = 1; i <= il; ++i) {
                dfnu = fnu + (nn - i);
                fnup = dfnu + 1.0;
                C s1(1.0, 0.0);
                if (acz >= tol * fnup) {
                    C a(1.0, 0.0);
                    double ak = fnup + 2.0, s = fnup, aa2 = 2.0;
                    do {
                        const double rsv = 1.0 / s;
                        a = rs(rsv, mul(a, cz));
                        s1 += a;
                        s += ak;
                        ak += 2.0;
                        aa2 = aa2 * acz * rsv;
                    } while (aa2 > atol);
                }
                const C s2 = mul(s1, coef);
                w[i - 1] = s2;
                if (scaled) {
                    int nwv = 0;
                    s17dgvn_(&s2, &nwv, &ascle, &tol);
                    if (nwv != 0) {
                        restart = true;
                        break;
                    }
                }
                cy[nn - i] = rs(crscr, s2);
                if (i != il) coef = div(rs(dfnu, coef), hz);
            }
            if (!restart) break;
        }
        // The top member underflows (dfnu is that of the member tested).
        ++*nw;
        cy[nn - 1] = C(0.0, 0.0);
        if (acz > dfnu) {
            *nw = -*nw;
            return;
        }
        --nn;
        if (nn == 0) return;
    }
    if (nn <= 2) return;
    const C r = two_over(z);
    int k = nn - 2;
    double ak = k;
    int ib = 3;
    if (scaled) {
        C s1 = w[0], s2 = w[1];
        ib = nn + 1;
        for (int l = 3; l <= nn; ++l) {
            const C t = s2;
            s2 = s1 + rs(ak + fnu, mul(r, s2));
            s1 = t;
            const C v = rs(crscr, s2);
            cy[k - 1] = v;
            ak -= 1.0;
            --k;
            if (cabs(v) > ascle) {
                ib = l + 1;
                break;
            }
        }
    }
    for (int i = ib; i <= nn; ++i) {
        cy[k - 1] = mul(rs(ak + fnu, r), cy[k]) + cy[k + 1];
        ak -= 1.0;
        --k;
    }
}
