// The K-function kernel: K of orders FNU .. FNU+N-1 at z in the right half
// plane, unscaled or times exp(z): Temme's series for |z| <= 2, Miller's
// backward recurrence normalised by its sum otherwise (and for orders half
// an odd integer), then forward recurrence in the order carried at three
// scaling levels; near underflow (KSCAL = 1, Re z > EXPSCL) the values are
// formed without exp(-z) and brought back by logarithms.
#include <algorithm>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

namespace {
using qv::cbessel::C;

// Taylor coefficients of g1 for |d| <= 0.1.
constexpr double kCc[8] = {0.5772156649015329,     -0.04200263503409524,   -0.04219773455554433,
                           0.0072189432466631,     -0.00021524167411495098, -2.013485478078824e-05,
                           1.133027231981696e-06,  6.116095104481416e-09};
constexpr double kRthpi = 1.2533141373155003;  // sqrt(pi/2)
constexpr double kSpi = 1.909859317102744;     // 6/pi

struct State {
    C s1, s2;
    int level;  // 0, 1, 2
};

// One level test on the true value t of the newest member.
inline void rise(const qv::cbessel::Levels& lv, State& st, C t) {
    using namespace qv::cbessel;
    if (st.level >= 2) return;
    if (std::max(std::fabs(t.real()), std::fabs(t.imag())) <= lv.bound[st.level]) return;
    const double old = lv.restore[st.level];
    ++st.level;
    st.s1 = rs(lv.carry[st.level], rs(old, st.s1));
    st.s2 = rs(lv.carry[st.level], t);
}

}  // namespace

extern "C" void s17dgxn_(const qv_complex* pz, const double* pfnu, const int* pkscal, const int* pn, qv_complex* cy,
                         int* nw, const double* ptol, const double* pexplim, const double* pexpscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu, tol = *ptol, explim = *pexplim, expscl = *pexpscl;
    const int kscal = *pkscal, n = *pn;
    const double pi = x01aafn_();
    *nw = 0;
    const Levels lv = levels(tol);
    const double caz = cabs(z);
    const C r = two_over(z);
    int m = static_cast<int>(fnu + 0.5);
    const double d = fnu - m;
    const double d2 = std::fabs(d) > tol ? d * d : 0.0;
    State st{C(), C(), 1};
    bool uroute = false;
    const bool half = std::fabs(d) == 0.5;

    enum class Next { Forward, Bring };
    Next next = Next::Forward;

    if (!half && caz <= 2.0) {
        // A. Temme's series.
        C smu = clog(r);
        const C fmu = rs(d, smu);
        C csh, cch;
        s17dgun_(&fmu, &csh, &cch);
        double fc = 1.0;
        if (d != 0.0) {
            const double dpi = pi * d;
            fc = dpi / std::sin(dpi);
            smu = C(csh.real() / d, csh.imag() / d);
        }
        const double t2 = std::exp(-lngamma(1.0 + d));
        const double t1 = 1.0 / (t2 * fc);
        double g1;
        if (std::fabs(d) > 0.1) {
            g1 = (t1 - t2) / (d + d);
        } else {
            double ak = 1.0, s = kCc[0];
            for (int k = 1; k < 8; ++k) {
                ak *= d2;
                const double tm = kCc[k] * ak;
                s += tm;
                if (std::fabs(tm) < tol) break;
            }
            g1 = -s;
        }
        const double g2 = (t1 + t2) * 0.5;
        C f = rs(fc, rs(g1, cch) + rs(g2, smu));
        C efmu;
        if (!cexp(fmu, &efmu)) {
            *nw = -3;
            return;
        }
        C p = rs(0.5 / t2, efmu);
        C q = div(C(0.5 / t1, 0.0), efmu);
        C s1 = f, s2 = p;
        double ak = 1.0, a1 = 1.0, bk = 1.0 - d2;
        C ck(1.0, 0.0);
        if (m <= 0 && n <= 1) {
            if (caz >= tol) {
                const C cz = rs(0.25, mul(z, z));
                const double t = 0.25 * caz * caz;
                do {
                    f = C((f.real() * ak + p.real() + q.real()) / bk, (f.imag() * ak + p.imag() + q.imag()) / bk);
                    p = rs(1.0 / (ak - d), p);
                    q = rs(1.0 / (ak + d), q);
                    ck = rs(1.0 / ak, mul(ck, cz));
                    s1 += mul(ck, f);
                    a1 = a1 * t * (1.0 / ak);
                    bk += ak + ak + 1.0;
                    ak += 1.0;
                } while (a1 > tol);
            }
            if (kscal == 2) {
                C ez;
                if (!cexp(z, &ez)) {
                    *nw = -3;
                    return;
                }
                s1 = mul(s1, ez);
            }
            cy[0] = s1;
            return;
        }
        if (caz >= tol) {
            const C cz = rs(0.25, mul(z, z));
            const double t = 0.25 * caz * caz;
            do {
                f = C((f.real() * ak + p.real() + q.real()) / bk, (f.imag() * ak + p.imag() + q.imag()) / bk);
                p = rs(1.0 / (ak - d), p);
                q = rs(1.0 / (ak + d), q);
                ck = rs(1.0 / ak, mul(ck, cz));
                s1 += mul(ck, f);
                s2 += mul(ck, p - rs(ak, f));
                a1 = a1 * t * (1.0 / ak);
                bk += ak + ak + 1.0;
                ak += 1.0;
            } while (a1 > tol);
        }
        st.level = (fnu + 1.0) * std::fabs(smu.real()) > expscl ? 2 : 1;
        s1 = rs(lv.carry[st.level], s1);
        s2 = mul(rs(lv.carry[st.level], s2), r);
        if (kscal == 2) {
            C ez;
            if (!cexp(z, &ez)) {
                *nw = -3;
                return;
            }
            s1 = mul(s1, ez);
            s2 = mul(s2, ez);
        }
        st.s1 = s1;
        st.s2 = s2;
    } else {
        // B. Miller's backward recurrence (large argument or half-odd order).
        C coef = div(C(kRthpi, 0.0), csqrt(z));
        st.level = 1;
        if (kscal == 1) {
            if (z.real() > expscl) {
                uroute = true;
            } else {
                C e;
                if (!cexp(-z, &e)) {
                    *nw = -3;
                    return;
                }
                coef = mul(coef, e);
            }
        }
        double ak = std::fabs(std::cos(pi * d));
        double fhs = std::fabs(0.25 - d2);
        if (half || ak == 0.0 || fhs == 0.0) {
            st.s1 = coef;
            st.s2 = coef;
        } else {
            double e = (x02bjfn_() - 1) * std::log10(static_cast<double>(x02bhfn_())) * 3.321928094;
            if (!(e >= 12.0)) e = 12.0;
            if (e > 60.0) e = 60.0;
            const double r2 = (2.0 / 3.0) * e - 6.0;
            const double theta = z.real() == 0.0 ? 0.5 * pi : std::fabs(std::atan(z.imag() / z.real()));
            double fk;
            if (caz < r2) {
                ak = 1.8976999933151775 * ak / (tol * std::sqrt(std::sqrt(caz)));
                const double aa = 3.0 * theta / (1.0 + caz);
                const double bb = 14.7 * theta / (28.0 + caz);
                ak = (std::log(ak) + caz * std::cos(aa) / (1.0 + 0.008 * caz)) / std::cos(bb);
                fk = 0.12125 * ak * ak / caz + 1.5;
            } else {
                const double etest = ak / (pi * caz * tol);
                fk = 1.0;
                if (etest >= 1.0) {
                    double fks = 2.0, cb0 = caz + caz + 2.0, p1 = 0.0, p2 = 1.0;
                    bool stopped = false;
                    for (int i = 1; i <= 30; ++i) {
                        const double a = fhs / fks;
                        const double cb = cb0 / (fk + 1.0);
                        const double pt = p2;
                        p2 = cb * p2 - a * p1;
                        p1 = pt;
                        cb0 += 2.0;
                        fks += fk + fk + 2.0;
                        fhs += fk + fk;
                        fk += 1.0;
                        if (std::fabs(p2) * fk > etest) {
                            stopped = true;
                            break;
                        }
                    }
                    if (!stopped) {
                        *nw = -2;
                        return;
                    }
                }
                fk += kSpi * theta * std::sqrt(r2 / caz);
                fhs = std::fabs(0.25 - d2);
            }
            // Backward recurrence.
            const int k = static_cast<int>(fk);
            fk = k;
            double fks = fk * fk;
            C p1(0.0, 0.0), p2(tol, 0.0), cs = p2;
            for (int i = 1; i <= k; ++i) {
                const double a1 = fks - fk;
                const double a = (fks + fk) / (a1 + fhs);
                const double rak = 2.0 / (fk + 1.0);
                const C cb = C((fk + z.real()) * rak, z.imag() * rak);
                const C pt = p2;
                p2 = rs(a, mul(p2, cb) - p1);
                p1 = pt;
                cs += p2;
                fks = a1 - fk + 1.0;
                fk -= 1.0;
            }
            const double tm = cabs(cs);
            const double rtm = 1.0 / tm;
            C s1 = mul(mul(coef, rs(rtm, p2)), C(cs.real() * rtm, -cs.imag() * rtm));
            if (m <= 0 && n <= 1) {
                cy[0] = s1;
                if (!uroute) return;
                next = Next::Bring;
            } else {
                const double tp = cabs(p2);
                const double rtp = 1.0 / tp;
                const C q1 = rs(rtp, p1);
                const C q2(p2.real() * rtp, -p2.imag() * rtp);
                const C pt = mul(q1, q2);
                const C s2 = mul(C(1.0, 0.0) + div(C(d + 0.5 - pt.real(), -pt.imag()), z), s1);
                st.s1 = s1;
                st.s2 = s2;
            }
        }
    }

    C zd = z;
    C ck = rs(d + 1.0, r);
    if (next == Next::Forward) {
        // C. Forward recurrence in the order.
        if (n == 1) --m;
        if (m <= 0) {
            if (n == 1) st.s1 = st.s2;
            if (uroute) {
                cy[0] = st.s1;
                if (n > 1) cy[1] = st.s2;
                next = Next::Bring;
            }
        } else if (!uroute) {
            for (int i = 1; i <= m; ++i) {
                const C t = st.s2;
                st.s2 = mul(ck, t) + st.s1;
                st.s1 = t;
                ck += r;
                rise(lv, st, rs(lv.restore[st.level], st.s2));
            }
            if (n == 1) st.s1 = st.s2;
        } else {
            // D. Recurrence near underflow.
            const double elm = std::exp(-explim);
            const double ascle = lv.bound[0];
            C keep[2];
            int ic = -1, j = 2;
            bool pair = false;
            int i = 1;
            for (; i <= m; ++i) {
                const C t = st.s2;
                st.s2 = mul(t, ck) + st.s1;
                st.s1 = t;
                ck += r;
                const double alas = std::log(cabs(st.s2));
                if (alas - zd.real() >= -explim) {
                    const C c = clog(st.s2) - zd;
                    C v = polar(std::exp(c.real()) / tol, c.imag());
                    int nwv = 0;
                    s17dgvn_(&v, &nwv, &ascle, &tol);
                    if (nwv == 0) {
                        j = 3 - j;
                        keep[j - 1] = v;
                        if (ic == i - 1) {
                            pair = true;
                            break;
                        }
                        ic = i;
                        continue;
                    }
                }
                if (alas < 0.5 * explim) continue;
                zd = C(zd.real() - explim, zd.imag());
                st.s1 = rs(elm, st.s1);
                st.s2 = rs(elm, st.s2);
            }
            if (!pair) {
                if (n == 1) st.s1 = st.s2;
                cy[0] = st.s1;
                if (n > 1) cy[1] = st.s2;
                next = Next::Bring;
            } else {
                st.level = 0;
                st.s2 = keep[j - 1];
                st.s1 = keep[2 - j];
                for (int k = i + 1; k <= m; ++k) {
                    const C t = st.s2;
                    st.s2 = mul(ck, t) + st.s1;
                    st.s1 = t;
                    ck += r;
                    rise(lv, st, rs(lv.restore[st.level], st.s2));
                }
                if (n == 1) st.s1 = st.s2;
            }
        }
        if (next == Next::Forward) {
            // C4. Output.
            cy[0] = rs(lv.restore[st.level], st.s1);
            if (n == 1) return;
            cy[1] = rs(lv.restore[st.level], st.s2);
            for (int i = 3; i <= n; ++i) {
                const C t = st.s2;
                st.s2 = mul(ck, t) + st.s1;
                st.s1 = t;
                ck += r;
                const C v = rs(lv.restore[st.level], st.s2);
                cy[i - 1] = v;
                rise(lv, st, v);
            }
            return;
        }
    }

    // E. Bringing the first members back.
    double ascle = lv.bound[0];
    s17dgwn_(&zd, &fnu, &n, cy, nw, &r, &ascle, &tol, &explim);
    const int left = n - *nw;
    if (left <= 0) return;
    const int k0 = *nw;
    st.s1 = cy[k0];
    cy[k0] = rs(tol, st.s1);
    if (left == 1) return;
    st.s2 = cy[k0 + 1];
    cy[k0 + 1] = rs(tol, st.s2);
    if (left == 2) return;
    ck = rs(fnu + k0 + 1.0, r);
    st.level = 0;
    for (int i = k0 + 3; i <= n; ++i) {
        const C t = st.s2;
        st.s2 = mul(ck, t) + st.s1;
        st.s1 = t;
        ck += r;
        const C v = rs(lv.restore[st.level], st.s2);
        cy[i - 1] = v;
        rise(lv, st, v);
    }
}
