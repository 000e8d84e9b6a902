// The pieces every adaptive one-dimensional quadrature loop shares: the
// integrand behind its hook, the Gauss-Kronrod rules, the interval-list
// keeper, the epsilon algorithm, the two adaptive loops (with and without
// extrapolation) and the exit layout of the subdivision.
//
// Lists are those of the callers' W and IW: left ends, right ends, error
// estimates, integral approximations and the order list, indexed from 1 as the
// routines' arguments are (`at(list, i)`). Nothing here allocates or keeps
// state between calls.
#pragma once
#include <algorithm>
#include <cmath>

#include "qorvex/d01.h"
#include "qorvex/f06_complex.h"
#include "qorvex/frame.h"
#include "qorvex/m01.h"

namespace qv::d01 {

#include "d/d01_gk_tables.inc"

// Machine constants of one call: eps, the safe range and its reciprocal.
struct Consts {
    double eps, sigma, omega;
    static Consts get() {
        const double sigma = x02amfn_();
        return {x02ajfn_(), sigma, 1.0 / sigma};
    }
};

template <class T>
inline T& at(T* list, int i) {
    return list[i - 1];
}

// A scalar integrand behind its hook: every call gets a fresh local holding
// the abscissa, and IUSER and RUSER.
struct Integrand {
    qv_proc f;
    qv_d01_hook hook;
    int* iuser;
    double* ruser;
    double operator()(double x) const {
        double xl = x;
        return hook(f, &xl, iuser, ruser);
    }
};

// A vectorised integrand behind its hook.
struct VecIntegrand {
    qv_proc f;
    qv_d01_vhook hook;
    int* iuser;
    double* ruser;
};

// One rule application: the result, its error estimate, and the integrals of
// |F| and of |F - mean|.
struct RuleOut {
    double result, abserr, resabs, resasc;
};

template <int NG>
struct Pair;
#define QV_D01_PAIR(ng)                                \
    template <>                                        \
    struct Pair<ng> {                                  \
        static constexpr const double* xgk = kXgk##ng; \
        static constexpr const double* wgk = kWgk##ng; \
        static constexpr const double* wg = kWg##ng;   \
    };
QV_D01_PAIR(7)
QV_D01_PAIR(10)
QV_D01_PAIR(15)
QV_D01_PAIR(20)
QV_D01_PAIR(25)
QV_D01_PAIR(30)
#undef QV_D01_PAIR

// The error estimate from the Gauss-Kronrod difference: scaled by the
// integral of |F - mean|, then floored at 50 eps times the integral of |F|.
inline double estimate(double abserr, double resabs, double resasc, const Consts& k) {
    if (resasc != 0.0 && abserr != 0.0) abserr = resasc * std::min(1.0, std::pow(200.0 * abserr / resasc, 1.5));
    if (resabs > k.sigma / (50.0 * k.eps)) abserr = std::max((k.eps * 50.0) * resabs, abserr);
    return abserr;
}

// The close of a scalar rule whose values at the centre and at the NG pairs
// of abscissae are fc, fv1 and fv2: the sum of deviations from the Kronrod
// mean resk/2, and the outcome with the absolute sums scaled by `scale`.
template <int NG>
inline RuleOut close_rule(double fc, const double* fv1, const double* fv2, double resk, double resg, double resabs,
                          double hlgth, double scale, const Consts& k) {
    using P = Pair<NG>;
    const double reskh = resk * 0.5;
    double resasc = P::wgk[NG] * std::fabs(fc - reskh);
    for (int j = 0; j < NG; ++j) resasc = resasc + P::wgk[j] * (std::fabs(fv1[j] - reskh) + std::fabs(fv2[j] - reskh));
    RuleOut r;
    r.result = resk * hlgth;
    r.resabs = resabs * scale;
    r.resasc = resasc * scale;
    r.abserr = estimate(std::fabs((resk - resg) * hlgth), r.resabs, r.resasc, k);
    return r;
}

// The scalar rule of the pair with NG Gauss points (NG even: 10 and 30): the
// centre, then c - hx and c + hx for the Gauss abscissae from the outermost
// inwards, then likewise for the Kronrod-only abscissae.
template <int NG, class F>
inline RuleOut gk_rule(const F& f, double a, double b, const Consts& k) {
    static_assert(NG % 2 == 0, "the scalar rules have no Gauss value at the centre");
    using P = Pair<NG>;
    constexpr int ng2 = NG / 2;
    const double centr = 0.5 * (a + b);
    const double hlgth = 0.5 * (b - a);
    const double dhlgth = std::fabs(hlgth);
    double fv1[NG], fv2[NG];
    double resg = 0.0;
    const double fc = f(centr);
    double resk = P::wgk[NG] * fc;
    double resabs = std::fabs(resk);
    for (int j = 1; j <= ng2; ++j) {
        const int jtw = 2 * j;
        const double absc = hlgth * P::xgk[jtw - 1];
        const double fval1 = f(centr - absc);
        const double fval2 = f(centr + absc);
        fv1[jtw - 1] = fval1;
        fv2[jtw - 1] = fval2;
        const double fsum = fval1 + fval2;
        resg = resg + P::wg[j - 1] * fsum;
        resk = resk + P::wgk[jtw - 1] * fsum;
        resabs = resabs + P::wgk[jtw - 1] * (std::fabs(fval1) + std::fabs(fval2));
    }
    for (int j = 1; j <= ng2; ++j) {
        const int jtwm1 = 2 * j - 1;
        const double absc = hlgth * P::xgk[jtwm1 - 1];
        const double fval1 = f(centr - absc);
        const double fval2 = f(centr + absc);
        fv1[jtwm1 - 1] = fval1;
        fv2[jtwm1 - 1] = fval2;
        const double fsum = fval1 + fval2;
        resk = resk + P::wgk[jtwm1 - 1] * fsum;
        resabs = resabs + P::wgk[jtwm1 - 1] * (std::fabs(fval1) + std::fabs(fval2));
    }
    return close_rule<NG>(fc, fv1, fv2, resk, resg, resabs, hlgth, dhlgth, k);
}

// The 15-point rule on [a, b] in (0, 1] for g(t) = F(x(t))/t^2, x(t) = BOUND
// +- (1-t)/t; for INF = 2, g(t) = (F(x) + F(-x))/t^2 with x = (1-t)/t. The
// abscissae run from the outermost inwards (Kronrod-only and Gauss
// alternating); for INF = 2 both members of a pair are evaluated at x, then
// both at -x.
template <class F>
inline RuleOut gk_rule_inf(const F& f, double bound, int inf, double a, double b, const Consts& k) {
    using P = Pair<7>;
    const double dinf = static_cast<double>(std::min(1, inf));
    const double boun = inf == 2 ? 0.0 : bound;
    const bool both = inf == 2;
    const double centr = 0.5 * (a + b);
    const double hlgth = 0.5 * (b - a);
    const double tabsc1 = boun + dinf * (1.0 - centr) / centr;
    double fval1 = f(tabsc1);
    if (both) fval1 = fval1 + f(-tabsc1);
    const double fc = (fval1 / centr) / centr;
    double resg = P::wg[3] * fc;
    double resk = P::wgk[7] * fc;
    double resabs = std::fabs(resk);
    double fv1[7], fv2[7];
    for (int j = 0; j < 7; ++j) {
        const double absc = hlgth * P::xgk[j];
        const double absc1 = centr - absc;
        const double absc2 = centr + absc;
        const double t1 = boun + dinf * (1.0 - absc1) / absc1;
        const double t2 = boun + dinf * (1.0 - absc2) / absc2;
        double f1 = f(t1);
        double f2 = f(t2);
        if (both) {
            f1 = f1 + f(-t1);
            f2 = f2 + f(-t2);
        }
        f1 = (f1 / absc1) / absc1;
        f2 = (f2 / absc2) / absc2;
        fv1[j] = f1;
        fv2[j] = f2;
        const double fsum = f1 + f2;
        if (j % 2 == 1) resg = resg + P::wg[j / 2] * fsum;
        resk = resk + P::wgk[j] * fsum;
        resabs = resabs + P::wgk[j] * (std::fabs(f1) + std::fabs(f2));
    }
    return close_rule<7>(fc, fv1, fv2, resk, resg, resabs, hlgth, hlgth, k);
}

// The vectorised rule: one point array symmetric about position NG+1 (from
// the centre outwards on the left, from the outside inwards on the right),
// one call of the procedure, then the sums in increasing distance order. The
// storage is fixed (61 points at most).
template <int NG>
inline RuleOut gk_rule_vec(const VecIntegrand& f, double a, double b, const Consts& k) {
    using P = Pair<NG>;
    constexpr int nk = 2 * NG + 1;
    double x[nk], fv[nk];
    const double c = (a + b) * 0.5;
    const double h = (b - a) * 0.5;
    for (int i = 1; i <= NG; ++i) {
        x[NG - i] = c - h * P::xgk[i - 1];
        x[NG + i] = c + h * P::xgk[i - 1];
    }
    x[NG] = c;
    int n = nk;
    f.hook(f.f, x, fv, &n, f.iuser, f.ruser);
    const double fc = fv[NG];
    double kr = P::wgk[NG] * fc;
    double kabs = P::wgk[NG] * std::fabs(fc);
    for (int i = 1; i <= NG; ++i) {
        const double fm = fv[NG - i], fp = fv[NG + i];
        kr = kr + P::wgk[i - 1] * (fm + fp);
        kabs = kabs + P::wgk[i - 1] * (std::fabs(fm) + std::fabs(fp));
    }
    double g = NG % 2 == 1 ? P::wg[(NG + 1) / 2 - 1] * fc : 0.0;
    for (int m = 1; m <= NG / 2; ++m) g = g + P::wg[m - 1] * (fv[NG - 2 * m] + fv[NG + 2 * m]);
    const double mean = kr * 0.5;
    double kdev = P::wgk[NG] * std::fabs(fc - mean);
    for (int i = 1; i <= NG; ++i)
        kdev = kdev + P::wgk[i - 1] * (std::fabs(fv[NG - i] - mean) + std::fabs(fv[NG + i] - mean));
    RuleOut r;
    r.result = kr * h;
    r.resabs = kabs * std::fabs(h);
    r.resasc = kdev * std::fabs(h);
    r.abserr = estimate(std::fabs((kr - g) * h), r.resabs, r.resasc, k);
    return r;
}

// The vectorised rule for a pair chosen at run time (NG = 7, 10, ..., 30).
inline RuleOut gk_rule_vec(int ng, const VecIntegrand& f, double a, double b, const Consts& k) {
    switch (ng) {
    case 7: return gk_rule_vec<7>(f, a, b, k);
    case 10: return gk_rule_vec<10>(f, a, b, k);
    case 15: return gk_rule_vec<15>(f, a, b, k);
    case 20: return gk_rule_vec<20>(f, a, b, k);
    case 25: return gk_rule_vec<25>(f, a, b, k);
    default: return gk_rule_vec<30>(f, a, b, k);
    }
}

// ------------------------------------------------------------ list keeper

// Keeps the leading part of the order list in decreasing error order after a
// bisection: the bisected subinterval maxerr (its error already that of one
// half) moves to its place, the newest subinterval `last` is inserted from the
// bottom; only positions 1 .. min(last, LIMIT+3-last) are kept ordered. On
// exit maxerr is the subinterval to bisect next and ermax its error.
inline void keep_list(int limit, int last, int& maxerr, double& ermax, const double* elist, int* iord, int& nrmax) {
    auto e = [&](int i) { return at(elist, i); };
    if (last <= 2) {
        at(iord, 1) = 1;
        at(iord, 2) = 2;
    } else {
        const double errmax = e(maxerr);
        if (nrmax != 1) {
            const int ido = nrmax - 1;
            for (int i = 1; i <= ido; ++i) {
                const int isucc = at(iord, nrmax - 1);
                if (errmax <= e(isucc)) break;
                at(iord, nrmax) = isucc;
                --nrmax;
            }
        }
        int jupbn = last;
        if (last > limit / 2 + 2) jupbn = limit + 3 - last;
        const double errmin = e(last);
        const int jbnd = jupbn - 1;
        int i = nrmax + 1;
        for (; i <= jbnd; ++i) {
            const int isucc = at(iord, i);
            if (errmax >= e(isucc)) break;
            at(iord, i - 1) = isucc;
        }
        if (i > jbnd) {
            at(iord, jbnd) = maxerr;
            at(iord, jupbn) = last;
        } else {
            at(iord, i - 1) = maxerr;
            int kk = jbnd;
            bool placed = false;
            for (int j = i; j <= jbnd; ++j) {
                const int isucc = at(iord, kk);
                if (errmin < e(isucc)) {
                    at(iord, kk + 1) = last;
                    placed = true;
                    break;
                }
                at(iord, kk + 1) = isucc;
                --kk;
            }
            if (!placed) at(iord, i) = last;
        }
    }
    maxerr = at(iord, nrmax);
    ermax = e(maxerr);
}

// ------------------------------------------------------------ epsilon algorithm

inline constexpr int kTableLen = 52;
inline constexpr int kErrbufLenD01 = 200;

// One step of Wynn's epsilon algorithm on the table t(1..n) (newest last; at
// least n+2 elements). Returns the extrapolated value and its error; n may
// shrink; res3la and nres carry the last three results and the step count.
inline void eps_step(int& n, double* epstab, double& result, double& abserr, double* res3la, int& nres,
                     const Consts& k) {
    auto t = [&](int i) -> double& { return at(epstab, i); };
    constexpr int limexp = 50;
    ++nres;
    abserr = k.omega;
    result = t(n);
    if (n >= 3) {
        t(n + 2) = t(n);
        const int newelm = (n - 1) / 2;
        t(n) = k.omega;
        const int num = n;
        int k1 = n;
        bool converged = false;
        for (int i = 1; i <= newelm; ++i) {
            const int k2 = k1 - 1, k3 = k1 - 2;
            double res = t(k1 + 2);
            const double e0 = t(k3), e1 = t(k2), e2 = res;
            const double e1abs = std::fabs(e1);
            const double delta2 = e2 - e1, err2 = std::fabs(delta2);
            const double tol2 = std::max(std::fabs(e2), e1abs) * k.eps;
            const double delta3 = e1 - e0, err3 = std::fabs(delta3);
            const double tol3 = std::max(e1abs, std::fabs(e0)) * k.eps;
            if (err2 <= tol2 && err3 <= tol3) {
                // e0, e1 and e2 agree to machine accuracy.
                result = res;
                abserr = err2 + err3;
                converged = true;
                break;
            }
            const double e3 = t(k1);
            t(k1) = e1;
            const double delta1 = e1 - e3, err1 = std::fabs(delta1);
            const double tol1 = std::max(e1abs, std::fabs(e3)) * k.eps;
            if (err1 <= tol1 || err2 <= tol2 || err3 <= tol3) {
                n = i + i - 1;
                break;
            }
            const double ss = 1.0 / delta1 + 1.0 / delta2 - 1.0 / delta3;
            const double epsinf = std::fabs(ss * e1);
            if (!(epsinf > 1e-4)) {
                n = i + i - 1;
                break;
            }
            res = e1 + 1.0 / ss;
            t(k1) = res;
            k1 = k1 - 2;
            const double error = err2 + std::fabs(res - e2) + err3;
            if (error > abserr) continue;
            abserr = error;
            result = res;
        }
        if (!converged) {
            if (n == limexp) n = 2 * (limexp / 2) - 1;
            int ib = num % 2 == 0 ? 2 : 1;
            const int ie = newelm + 1;
            for (int i = 1; i <= ie; ++i) {
                t(ib) = t(ib + 2);
                ib += 2;
            }
            if (num != n) {
                int indx = num - n + 1;
                for (int i = 1; i <= n; ++i) t(i) = t(indx++);
            }
            if (nres < 4) {
                res3la[nres - 1] = result;
                abserr = k.omega;
            } else {
                abserr = std::fabs(result - res3la[2]) + std::fabs(result - res3la[1]) + std::fabs(result - res3la[0]);
                res3la[0] = res3la[1];
                res3la[1] = res3la[2];
                res3la[2] = result;
            }
        }
    }
    // The floor is five units of 2 eps: an estimate below the rounding error
    // of the result itself could not bound its true error.
    abserr = std::max(abserr, 5.0 * (2.0 * k.eps) * std::fabs(result));
}

// The epsilon table of an extrapolating loop and what its extrapolation
// step keeps from pass to pass: the last three results, the step count,
// the steps since the last improvement, the correction kept for round-off
// and the bound of the latest improved result.
struct Extrapolation {
    double table[kTableLen];
    double res3la[3] = {0.0, 0.0, 0.0};
    int n = 0;
    int nres = 0;
    int ktmin = 0;
    double correc = 0.0;
    double ertest = 0.0;
    void append(double area) { table[n++] = area; }
};

// The extrapolation step of a pass: the sum `area` joins the table and,
// once it holds three sums, the epsilon step runs. An extrapolated value
// with a smaller error replaces (result, abserr), keeping `erlarg` as the
// correction; IER becomes 5 after more than five steps without improvement
// and a small error. Returns true when the loop is to be left (the bound
// met, a code of 1 becoming 0, or a code of 1 or 5); `noext` is set when the
// table collapses to one element.
inline bool extrapolate(Extrapolation& x, double area, double errsum, double erlarg, double epsabs, double epsrel,
                        double& result, double& abserr, int& ier, bool& noext, const Consts& k) {
    x.append(area);
    if (x.n <= 2) return false;
    double reseps = 0.0, abseps = 0.0;
    eps_step(x.n, x.table, reseps, abseps, x.res3la, x.nres, k);
    ++x.ktmin;
    if (x.ktmin > 5 && abserr < 1e-3 * errsum) ier = 5;
    if (abseps < abserr) {
        x.ktmin = 0;
        abserr = abseps;
        result = reseps;
        x.correc = erlarg;
        x.ertest = std::max(epsabs, epsrel * std::fabs(reseps));
        if (abserr <= x.ertest) {
            if (ier == 1) ier = 0;
            return true;
        }
    }
    if (ier == 1 || ier == 5) return true;
    if (x.n == 1) noext = true;
    return false;
}

// ------------------------------------------------------------ the loops

// The interval list of one loop (W and IW of the caller).
struct Lists {
    double* alist;
    double* blist;
    double* elist;
    double* rlist;
    int* iord;
    int limit;
};

// [a, b] alone in the lists, its sums still zero, and the rule on it.
template <class Rule>
inline RuleOut first_interval(const Rule& rule, double a, double b, const Lists& l) {
    at(l.alist, 1) = a;
    at(l.blist, 1) = b;
    at(l.rlist, 1) = 0.0;
    at(l.elist, 1) = 0.0;
    return rule(a, b);
}

// The roundoff signs of a bisection whose halves r1 and r2 replace a
// subinterval of value `whole` and error errmax: halves summing to the whole
// with no gain in error (counted in `close`), and a grown error after ten
// bisections (in `grown`). Halves whose error is their whole deviation sum
// count for neither.
inline void roundoff_signs(const RuleOut& r1, const RuleOut& r2, double whole, double errmax, int last, int& close,
                           int& grown) {
    if (r1.resasc == r1.abserr || r2.resasc == r2.abserr) return;
    const double area12 = r1.result + r2.result;
    const double erro12 = r1.abserr + r2.abserr;
    if (std::fabs(whole - area12) <= 1e-5 * std::fabs(area12) && erro12 >= 0.99 * errmax) ++close;
    if (last > 10 && erro12 > errmax) ++grown;
}

// The failures an extrapolating loop finds after a bisection left the error
// above its bound: the capacity reached (IER = 1), too many roundoff signs
// (IER = 2; ierro once five come while extrapolating) and halves
// [a1, a2], [a2, b2] too small to tell apart (IER = 4).
inline void bisection_failures(int last, int limit, int iroff1, int iroff2, int iroff3, double a1, double a2,
                               double b2, const Consts& k, int& ier, bool& ierro) {
    if (last == limit) ier = 1;
    if (iroff1 + iroff2 >= 10 || iroff3 >= 20) ier = 2;
    if (iroff2 >= 5) ierro = true;
    if (std::max(std::fabs(a1), std::fabs(b2)) <= (1.0 + 1000.0 * k.eps) * (std::fabs(a2) + 1000.0 * k.sigma))
        ier = 4;
}

// After the books of a bisection: true when the loop ends there, with
// `sum_up` when the error bound is met, or on a failure of
// bisection_failures with IER above 1.
inline bool bisection_ends(double errsum, double errbnd, int last, int limit, int iroff1, int iroff2, int iroff3,
                           double a1, double a2, double b2, const Consts& k, int& ier, bool& ierro, bool& sum_up) {
    if (errsum <= errbnd) {
        sum_up = true;
        return true;
    }
    bisection_failures(last, limit, iroff1, iroff2, iroff3, a1, a2, b2, k, ier, ierro);
    return ier > 1;
}

// How an extrapolating loop ends: with the plain sum of the list, with the
// divergence test, or with neither (the extrapolated result kept as it
// is). A failure still open becomes IER = 3, and an error found under
// roundoff gets its stored correction back.
enum class Ending { Sum, Divergence, Decrement };
inline Ending ending(bool sum_up, bool ierro, double correc, double result, double area, double errsum, double& abserr,
                     int& ier, const Consts& k) {
    if (sum_up || abserr == k.omega) return Ending::Sum;
    if (ier == 0 && !ierro) return Ending::Divergence;
    if (ierro) abserr = abserr + correc;
    if (ier == 0) ier = 3;
    if (result != 0.0 && area != 0.0)
        return abserr / std::fabs(result) > errsum / std::fabs(area) ? Ending::Sum : Ending::Divergence;
    if (abserr > errsum) return Ending::Sum;
    if (area == 0.0) return Ending::Decrement;
    return Ending::Divergence;
}

// The divergence test of the end: the extrapolated result and the summed
// area disagree by more than a factor 100, or the summed error exceeds the
// area (reaches it, with `or_equal`; skipped for a small result of an
// integrand of both signs).
inline bool diverges(int ksgn, double result, double area, double errsum, double absint, bool or_equal = false) {
    if (ksgn == -1 && std::max(std::fabs(result), std::fabs(area)) <= absint * 0.01) return false;
    const bool large = or_equal ? errsum >= std::fabs(area) : errsum > std::fabs(area);
    return 0.01 > result / area || result / area > 100.0 || large;
}

struct LoopOut {
    double result = 0.0, abserr = 0.0;
    int ier = 0;
    int last = 0;
    double bad_a = 0.0, bad_b = 0.0;
};

// A loop's outcome into an engine's arguments: the bad subinterval only when
// IER = 3 names one.
inline void store_outcome(const LoopOut& o, double* result, double* abserr, int* ier, double* bad_a, double* bad_b) {
    *result = o.result;
    *abserr = o.abserr;
    *ier = o.ier;
    if (o.ier == 3) {
        *bad_a = o.bad_a;
        *bad_b = o.bad_b;
    }
}

// Stores the halves of a bisected subinterval: the one with the larger error
// keeps the bisected index.
inline void store_halves(const Lists& l, int maxerr, int last, double a1, double b1, double a2, double b2,
                         const RuleOut& r1, const RuleOut& r2) {
    if (r2.abserr > r1.abserr) {
        at(l.alist, maxerr) = a2;
        at(l.alist, last) = a1;
        at(l.blist, last) = b1;
        at(l.rlist, maxerr) = r2.result;
        at(l.rlist, last) = r1.result;
        at(l.elist, maxerr) = r2.abserr;
        at(l.elist, last) = r1.abserr;
    } else {
        at(l.alist, last) = a2;
        at(l.blist, maxerr) = b1;
        at(l.blist, last) = b2;
        at(l.elist, maxerr) = r1.abserr;
        at(l.elist, last) = r2.abserr;
    }
}

// The books of a bisection of subinterval maxerr (error errmax) into
// [a1, b1] and [a2, b2] with outcomes r1 and r2: the running sums errsum and
// area, the round-off counts (`close` and `grown` of roundoff_signs), the
// lists and the order list (maxerr and errmax then name the subinterval to
// bisect next). Returns the new error bound.
inline double book_bisection(const Lists& l, int last, double a1, double b1, double a2, double b2, const RuleOut& r1,
                             const RuleOut& r2, double epsabs, double epsrel, int& maxerr, double& errmax, int& nrmax,
                             double& errsum, double& area, int& close, int& grown) {
    const double area12 = r1.result + r2.result;
    const double erro12 = r1.abserr + r2.abserr;
    errsum = errsum + erro12 - errmax;
    area = area + area12 - at(l.rlist, maxerr);
    roundoff_signs(r1, r2, at(l.rlist, maxerr), errmax, last, close, grown);
    at(l.rlist, maxerr) = r1.result;
    at(l.rlist, last) = r2.result;
    const double errbnd = std::max(epsabs, epsrel * std::fabs(area));
    store_halves(l, maxerr, last, a1, b1, a2, b2, r1, r2);
    keep_list(l.limit, last, maxerr, errmax, l.elist, l.iord, nrmax);
    return errbnd;
}

// While extrapolating, the subinterval with the largest error is the
// smallest kind: bisect the larger ones first, as far as the ordered part of
// the list reaches. `large(i)` says whether subinterval i is one of them.
// True when one is found (maxerr, errmax and nrmax then name it).
template <class Large>
inline bool larger_first(const Lists& l, int last, int& maxerr, double& errmax, int& nrmax, Large large) {
    const int id = nrmax;
    int jupbnd = last;
    if (last > 2 + l.limit / 2) jupbnd = l.limit + 3 - last;
    for (int kk = id; kk <= jupbnd; ++kk) {
        maxerr = at(l.iord, nrmax);
        errmax = at(l.elist, maxerr);
        if (large(maxerr)) return true;
        ++nrmax;
    }
    return false;
}

// After an extrapolation step: the subinterval with the largest error is
// bisected next, and extrapolation waits for the next smaller kind.
inline void back_to_largest(const Lists& l, int& maxerr, double& errmax, int& nrmax, bool& extrap) {
    maxerr = at(l.iord, 1);
    errmax = at(l.elist, maxerr);
    nrmax = 1;
    extrap = false;
}

// How the final sum of the subinterval results is formed.
enum class SumBy { VectorKernel, ListOrder };

inline double sum_results(const double* rlist, int n, SumBy by) {
    if (by == SumBy::VectorKernel) {
        const int one = 1;
        return blas_dsum_(&n, rlist, &one);
    }
    double s = 0.0;
    for (int i = 0; i < n; ++i) s = s + rlist[i];
    return s;
}

// Globally adaptive bisection with epsilon extrapolation on [a, b], the rule
// applied by `rule(x1, x2)`. Codes: 0 success, 1 capacity, 2 round-off,
// 3 bad integrand near [bad_a, bad_b], 4 extrapolation round-off, 5
// divergence. On return the first element of the order list holds n.
template <class Rule>
LoopOut extrapolating_loop(const Rule& rule, double a, double b, double epsabs, double epsrel, const Lists& l,
                           SumBy sum_by, const Consts& k) {
    LoopOut o;
    const int limit = l.limit;
    auto al = [&](int i) -> double& { return at(l.alist, i); };
    auto bl = [&](int i) -> double& { return at(l.blist, i); };
    auto el = [&](int i) -> double& { return at(l.elist, i); };
    auto rl = [&](int i) -> double& { return at(l.rlist, i); };
    auto ord = [&](int i) -> int& { return at(l.iord, i); };

    const RuleOut first = first_interval(rule, a, b, l);
    double result = first.result, abserr = first.abserr;
    const double defabs = first.resabs;
    const double dres = std::fabs(result);
    double errbnd = std::max(epsabs, epsrel * dres);
    int last = 1;
    rl(1) = result;
    el(1) = abserr;
    ord(1) = 1;
    int ier = 0;
    auto done = [&](int code) {
        o.result = result;
        o.abserr = abserr;
        o.ier = code;
        o.last = last;
        ord(1) = last;
        return o;
    };
    if ((abserr <= errbnd && abserr != first.resasc) || abserr == 0.0) return done(0);
    if (abserr <= 100.0 * k.eps * defabs && abserr > errbnd) return done(2);
    if (limit == 1) return done(1);

    Extrapolation ex;
    ex.append(result);
    double errmax = abserr;
    int maxerr = 1;
    double area = result;
    double errsum = abserr;
    abserr = k.omega;
    int nrmax = 1;
    bool extrap = false, noext = false, ierro = false;
    int iroff1 = 0, iroff2 = 0, iroff3 = 0;
    double small = 0.0, erlarg = 0.0;
    const int ksgn = dres >= (1.0 - 50.0 * k.eps) * defabs ? 1 : -1;
    double a1 = a, b1 = b, a2 = a, b2 = b;
    bool sum_up = false;

    while (last < limit) {
        ++last;
        a1 = al(maxerr);
        b1 = 0.5 * (al(maxerr) + bl(maxerr));
        a2 = b1;
        b2 = bl(maxerr);
        const double erlast = errmax;
        const RuleOut r1 = rule(a1, b1);
        const RuleOut r2 = rule(a2, b2);
        const double erro12 = r1.abserr + r2.abserr;
        errbnd = book_bisection(l, last, a1, b1, a2, b2, r1, r2, epsabs, epsrel, maxerr, errmax, nrmax, errsum, area,
                                extrap ? iroff2 : iroff1, iroff3);
        if (bisection_ends(errsum, errbnd, last, limit, iroff1, iroff2, iroff3, a1, a2, b2, k, ier, ierro, sum_up))
            break;
        if (last == 2) {
            small = std::fabs(b - a) * 0.375;
            erlarg = errsum;
            ex.ertest = errbnd;
            ex.append(area);
            continue;
        }
        if (noext) continue;
        erlarg = erlarg - erlast;
        if (std::fabs(b1 - a1) > small) erlarg = erlarg + erro12;
        if (!extrap) {
            // Go on bisecting large intervals until the one to bisect next is small.
            if (std::fabs(bl(maxerr) - al(maxerr)) > small) continue;
            extrap = true;
            nrmax = 2;
        }
        if (!ierro && erlarg > ex.ertest &&
            larger_first(l, last, maxerr, errmax, nrmax,
                         [&](int i) { return std::fabs(bl(i) - al(i)) > small; }))
            continue;
        if (extrapolate(ex, area, errsum, erlarg, epsabs, epsrel, result, abserr, ier, noext, k)) break;
        back_to_largest(l, maxerr, errmax, nrmax, extrap);
        small = small * 0.5;
        erlarg = errsum;
    }

    // The final result: extrapolated or summed.
    const Ending end = ending(sum_up, ierro, ex.correc, result, area, errsum, abserr, ier, k);
    if (end == Ending::Divergence) {
        if (diverges(ksgn, result, area, errsum, defabs)) {
            ier = 5;
            o.result = result;
            o.abserr = abserr;
            o.ier = ier;
            o.last = last;
            ord(1) = last;
            return o;
        }
    } else if (end == Ending::Sum) {
        result = sum_results(l.rlist, last, sum_by);
        abserr = errsum;
    }
    if (ier > 2) --ier;
    if (ier == 3) {
        o.bad_a = a1;
        o.bad_b = b2;
    }
    return done(ier);
}

// Globally adaptive bisection without extrapolation: the result is always
// the sum of the subinterval results (in list order). `key` (clamped to
// 1..6) enters only the bad-integrand threshold. Codes: 0, 1 capacity, 2
// round-off, 3 bad integrand near [bad_a, bad_b].
template <class Rule>
LoopOut plain_loop(const Rule& rule, double a, double b, int key, double epsabs, double epsrel, const Lists& l,
                   const Consts& k) {
    LoopOut o;
    const int limit = l.limit;
    const int keyf = std::clamp(key, 1, 6);
    auto al = [&](int i) -> double& { return at(l.alist, i); };
    auto bl = [&](int i) -> double& { return at(l.blist, i); };
    auto el = [&](int i) -> double& { return at(l.elist, i); };
    auto rl = [&](int i) -> double& { return at(l.rlist, i); };
    const RuleOut first = first_interval(rule, a, b, l);
    double result = first.result, abserr = first.abserr;
    const double defabs = first.resabs;
    rl(1) = result;
    el(1) = abserr;
    at(l.iord, 1) = 1;
    int last = 1;
    double errbnd = std::max(epsabs, epsrel * std::fabs(result));
    int ier = 0;
    if (!((abserr <= errbnd && abserr != first.resasc) || abserr == 0.0)) {
        if (limit == 1) ier = 1;
        if (abserr <= 50.0 * k.eps * defabs && abserr > errbnd) ier = 2;
    }
    if (ier != 0 || (abserr <= errbnd && abserr != first.resasc) || abserr == 0.0) {
        o.result = result;
        o.abserr = abserr;
        o.ier = ier;
        o.last = 1;
        return o;
    }
    double errmax = abserr;
    int maxerr = 1, nrmax = 1;
    double area = result, errsum = abserr;
    int iroff1 = 0, iroff2 = 0;
    double a1 = a, b2 = b;
    for (last = 2;; ++last) {
        a1 = al(maxerr);
        const double b1 = 0.5 * (al(maxerr) + bl(maxerr));
        const double a2 = b1;
        b2 = bl(maxerr);
        const RuleOut r1 = rule(a1, b1);
        const RuleOut r2 = rule(a2, b2);
        const double area12 = r1.result + r2.result;
        const double erro12 = r1.abserr + r2.abserr;
        errsum = errsum + erro12 - errmax;
        area = area + area12 - rl(maxerr);
        roundoff_signs(r1, r2, rl(maxerr), errmax, last, iroff1, iroff2);
        rl(maxerr) = r1.result;
        rl(last) = r2.result;
        errbnd = std::max(epsabs, epsrel * std::fabs(area));
        if (errsum > errbnd) {
            if (last == limit) ier = 1;
            if (iroff2 >= 20 || iroff1 >= 6) ier = 2;
            if (std::max(std::fabs(a1), std::fabs(b2)) <=
                (1.0 + 1000.0 * keyf * k.eps) * (std::fabs(a2) + 10000.0 * k.sigma))
                ier = 3;
        }
        store_halves(l, maxerr, last, a1, b1, a2, b2, r1, r2);
        keep_list(limit, last, maxerr, errmax, l.elist, l.iord, nrmax);
        if (ier != 0 || errsum <= errbnd) break;
    }
    o.result = sum_results(l.rlist, last, SumBy::ListOrder);
    o.abserr = errsum;
    o.ier = ier;
    o.last = last;
    at(l.iord, 1) = last;
    if (ier == 3) {
        o.bad_a = a1;
        o.bad_b = b2;
    }
    return o;
}

// ------------------------------------------------------------ exit layout

// After the loop: the four lists (LIMIT apart) compacted to W(1..4n), the
// rest of W zeroed, the subintervals sorted by left end, IW(1) = n and the
// ranks in IW(2..n).
inline void sorted_subdivision(double* w, int lw, int* iw, int limit, int n) {
    if (n < limit) {
        for (int list = 1; list <= 3; ++list)
            for (int i = 0; i < n; ++i) w[list * n + i] = w[list * limit + i];
    }
    for (long long i = 4LL * n; i < lw; ++i) w[i] = 0.0;
    // Left ends already strictly ascending rank as themselves: the ranking
    // and the rearrangements would change nothing.
    bool ascending = true;
    for (int i = 1; i < n && ascending; ++i) ascending = w[i - 1] < w[i];
    if (ascending) {
        for (int i = 0; i < n; ++i) iw[i] = i + 1;
        iw[0] = n;
        return;
    }
    char eb[kErrbufLenD01];
    int ie = 0;
    const int one = 1;
    m01dafn_(w, &one, &n, "A", iw, eb, &ie, 1, kErrbufLenD01);
    for (int list = 0; list < 4; ++list)
        m01eafn_(w + static_cast<long long>(list) * n, &one, &n, iw, eb, &ie, kErrbufLenD01);
    iw[0] = n;
}

}  // namespace qv::d01
