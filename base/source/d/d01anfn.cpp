// Adaptive quadrature of G(x) cos(omega x) or G(x) sin(omega x) over a finite
// range: long subintervals by the 25-point modified Clenshaw-Curtis rule on
// Chebyshev moments of the weight (one row of moments per bisection level),
// short ones by the weighted 15-point rule, with epsilon extrapolation once
// the subintervals are short compared with the period.
#include <algorithm>
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "d/d01_weighted.hpp"
#include "qorvex/d01.h"

namespace {

using namespace qv::d01;

// The tridiagonal system (sub-diagonal c(2..n), diagonal d, super-diagonal
// e(1..n-1)) solved for b by elimination with partial pivoting: rows are
// exchanged only when the sub-diagonal element is strictly larger in
// magnitude than the pivot. c, d and e are overwritten.
void tridiagonal_solve(int n, double* c, double* d, double* e, double* b) {
    auto C = [&](int i) -> double& { return c[i - 1]; };
    auto D = [&](int i) -> double& { return d[i - 1]; };
    auto E = [&](int i) -> double& { return e[i - 1]; };
    auto B = [&](int i) -> double& { return b[i - 1]; };
    C(1) = D(1);
    D(1) = E(1);
    E(1) = 0.0;
    E(n) = 0.0;
    for (int k = 1; k <= n - 1; ++k) {
        const int kp1 = k + 1;
        if (std::fabs(C(kp1)) > std::fabs(C(k))) {
            std::swap(C(kp1), C(k));
            std::swap(D(kp1), D(k));
            std::swap(E(kp1), E(k));
            std::swap(B(kp1), B(k));
        }
        // The pivots of this system never vanish: its diagonal dominates
        // for |p| <= 24.
        const double t = -C(kp1) / C(k);
        C(kp1) = D(kp1) + t * D(k);
        D(kp1) = E(kp1) + t * E(k);
        E(kp1) = 0.0;
        B(kp1) = B(kp1) + t * B(k);
    }
    // The pivots' reciprocals are independent of one another: formed ahead,
    // they keep the divisions off the back substitution's dependency chain.
    double rc[32];
    for (int k = 1; k <= n; ++k) rc[k - 1] = 1.0 / C(k);
    B(n) = B(n) * rc[n - 1];
    B(n - 1) = (B(n - 1) - D(n - 1) * B(n)) * rc[n - 2];
    for (int k = n - 2; k >= 1; --k) B(k) = (B(k) - D(k) * B(k + 1) - E(k) * B(k + 2)) * rc[k - 1];
}

// The modified Chebyshev moments of cos(p t) (even degrees 0..24) and
// sin(p t) (odd degrees 1..23) on [-1, 1] into row m of the table.
void oscillatory_moments(double parint, double* chebmo, int maxrow, int m) {
    auto CM = [&](int col) -> double& { return chebmo[(col - 1) * maxrow + (m - 1)]; };
    double v[28];
    auto V = [&](int i) -> double& { return v[i - 1]; };
    const double par2 = parint * parint;
    const double par22 = par2 + 2.0;
    const double sinpar = std::sin(parint);
    const double cospar = std::cos(parint);

    // Cosine moments.
    V(1) = 2.0 * sinpar / parint;
    V(2) = (8.0 * cospar + (par2 + par2 - 8.0) * sinpar / parint) / par2;
    V(3) = (32.0 * (par2 - 12.0) * cospar + (2.0 * ((par2 - 80.0) * par2 + 192.0) * sinpar) / parint) / (par2 * par2);
    double ac = 8.0 * cospar;
    double as = 24.0 * parint * sinpar;
    if (std::fabs(parint) > 24.0) {
        double an = 4.0;
        for (int i = 4; i <= 13; ++i) {
            const double an2 = an * an;
            V(i) = ((an2 - 4.0) * (2.0 * (par22 - an2 - an2) * V(i - 1) - ac) + as -
                    par2 * (an + 1.0) * (an + 2.0) * V(i - 2)) /
                   (par2 * (an - 1.0) * (an - 2.0));
            an = an + 2.0;
        }
    } else {
        // A boundary-value problem: one initial value (degree 4) and one end
        // value from the asymptotic expansion (degree 56).
        constexpr int noequ = 25;
        double d[noequ], d1[noequ], d2[noequ];
        double an = 6.0;
        for (int k = 1; k <= noequ - 1; ++k) {
            const double an2 = an * an;
            d[k - 1] = -2.0 * (an2 - 4.0) * (par22 - an2 - an2);
            d2[k - 1] = (an - 1.0) * (an - 2.0) * par2;
            d1[k] = (an + 3.0) * (an + 4.0) * par2;
            V(k + 3) = as - (an2 - 4.0) * ac;
            an = an + 2.0;
        }
        const double an2 = an * an;
        d[noequ - 1] = -2.0 * (an2 - 4.0) * (par22 - an2 - an2);
        V(noequ + 3) = as - (an2 - 4.0) * ac;
        V(4) = V(4) - 56.0 * par2 * V(3);
        const double ass = parint * sinpar;
        const double asap = (((((210.0 * par2 - 1.0) * cospar - (105.0 * par2 - 63.0) * ass) / an2 -
                               (1.0 - 15.0 * par2) * cospar + 15.0 * ass) /
                                  an2 -
                              cospar + 3.0 * ass) /
                                 an2 -
                             cospar) /
                            an2;
        V(noequ + 3) = V(noequ + 3) - 2.0 * asap * par2 * (an - 1.0) * (an - 2.0);
        d1[0] = 0.0;
        tridiagonal_solve(noequ, d1, d, d2, &V(4));
    }
    for (int j = 1; j <= 13; ++j) CM(2 * j - 1) = V(j);

    // Sine moments.
    V(1) = 2.0 * (sinpar - parint * cospar) / par2;
    V(2) = (18.0 - 48.0 / par2) * sinpar / par2 + (-2.0 + 48.0 / par2) * cospar / parint;
    ac = -24.0 * parint * cospar;
    as = -8.0 * sinpar;
    if (std::fabs(parint) > 24.0) {
        double an = 3.0;
        for (int i = 3; i <= 12; ++i) {
            const double an2 = an * an;
            V(i) = ((an2 - 4.0) * (2.0 * (par22 - an2 - an2) * V(i - 1) + as) + ac -
                    par2 * (an + 1.0) * (an + 2.0) * V(i - 2)) /
                   (par2 * (an - 1.0) * (an - 2.0));
            an = an + 2.0;
        }
    } else {
        for (int k = 3; k <= 12; ++k) {
            const double an = k;
            V(k) = -sinpar / (an * (an + an - 2.0)) - 0.25 * parint * (CM(2 * k + 1) / an - CM(2 * k - 1) / (an - 1.0));
        }
    }
    for (int j = 1; j <= 12; ++j) CM(2 * j) = V(j);
}

// The rule on one subinterval (omega >= 0).
struct OscRule {
    Integrand g;
    double omega;
    int key;
    int maxrow;
    int* momcom;
    double* chebmo;
    Consts k;

    RuleOut operator()(double a, double b, int nrmom, int ksave, int& neval) const {
        const double centr = 0.5 * (b + a);
        const double hlgth = 0.5 * (b - a);
        const double parint = omega * hlgth;
        if (std::fabs(parint) <= 2.0) {
            neval = 15;
            return gk15_weighted(g, [&](double x) { return cos_sin_weight(x, omega, key); }, a, b, k);
        }
        RuleOut r;
        const double conc = hlgth * std::cos(centr * omega);
        const double cons = hlgth * std::sin(centr * omega);
        r.resasc = k.omega;
        neval = 25;
        int m;
        if (nrmom < *momcom) {
            m = nrmom + 1;
        } else {
            m = *momcom + 1;
            if (ksave != 1) oscillatory_moments(parint, chebmo, maxrow, m);
        }
        if (*momcom < maxrow - 1 && *momcom <= nrmom) ++*momcom;

        double c12[13], c24[25];
        cheb_of(g, centr, hlgth, c12, c24);
        double mo[25];
        for (int j = 0; j < 25; ++j) mo[j] = chebmo[j * maxrow + (m - 1)];
        // Each sum in increasing degree; one pass, so that the five chains
        // of additions overlap.
        double resc = 0.0, ress = 0.0, estc = 0.0, ests = 0.0, resabs = 0.0;
        for (int j = 0; j < 12; j += 2) {
            resc = resc + c24[j] * mo[j];
            ress = ress + c24[j + 1] * mo[j + 1];
            estc = estc + std::fabs((c12[j] - c24[j]) * mo[j]);
            ests = ests + std::fabs((c12[j + 1] - c24[j + 1]) * mo[j + 1]);
        }
        resc = resc + c24[12] * mo[12];
        estc = estc + std::fabs((c12[12] - c24[12]) * mo[12]);
        for (int j = 13; j < 25; j += 2) {
            ress = ress + c24[j] * mo[j];
            if (j >= 15) ests = ests + std::fabs(c24[j] * mo[j]);
            resc = resc + c24[j + 1] * mo[j + 1];
            estc = estc + std::fabs(c24[j + 1] * mo[j + 1]);
        }
        for (int j = 0; j < 25; ++j) resabs = resabs + std::fabs(c24[j]);
        r.resabs = resabs * std::fabs(hlgth);
        if (key == 2) {
            r.result = conc * ress + cons * resc;
            r.abserr = std::fabs(conc * ests) + std::fabs(cons * estc);
        } else {
            r.result = conc * resc - cons * ress;
            r.abserr = std::fabs(conc * estc) + std::fabs(cons * ests);
        }
        return r;
    }
};

struct OscOut {
    LoopOut o;
    int neval = 0;
};

// The adaptive driver (codes 0..6); on return the first level entry holds n.
OscOut oscillatory_loop(const OscRule& rule, double a, double b, double epsabs, double epsrel, double omega_signed,
                        const Lists& l, int* nnlog, int icall, const Consts& k) {
    OscOut out;
    LoopOut& o = out.o;
    const int limit = l.limit;
    const int key = rule.key;
    const double domega = rule.omega;
    auto al = [&](int i) -> double& { return at(l.alist, i); };
    auto bl = [&](int i) -> double& { return at(l.blist, i); };
    auto el = [&](int i) -> double& { return at(l.elist, i); };
    auto rl = [&](int i) -> double& { return at(l.rlist, i); };
    auto ord = [&](int i) -> int& { return at(l.iord, i); };
    auto lev = [&](int i) -> int& { return at(nnlog, i); };

    al(1) = a;
    bl(1) = b;
    rl(1) = 0.0;
    el(1) = 0.0;
    ord(1) = 0;
    lev(1) = 0;
    if ((key != 1 && key != 2) || icall < 1 || rule.maxrow < 1) {
        o.ier = 6;
        return out;
    }
    if (icall == 1) *rule.momcom = 0;

    int neval = 0, nev1 = 0, nev2 = 0;
    const RuleOut first = rule(a, b, 0, 0, nev1);
    neval = nev1;
    double result = first.result, abserr = first.abserr;
    const double defabs = first.resabs;
    const double dres = std::fabs(result);
    rl(1) = result;
    el(1) = abserr;
    ord(1) = 1;
    int last = 1;
    double errbnd = std::max(epsabs, epsrel * dres);
    int ier = 0;
    double a1 = a, b2 = b;
    // How the driver ends: by summing the list (then reducing a code above
    // 2), with a decrement only, or as it stands (divergence).
    auto finish = [&](bool sum, bool decrement) {
        if (sum) {
            result = sum_results(l.rlist, last, SumBy::ListOrder);
        }
        if (decrement && ier > 2) --ier;
        if (key == 2 && omega_signed < 0.0) result = -result;
        lev(1) = last;
        o.result = result;
        o.abserr = abserr;
        o.ier = ier;
        o.last = last;
        if (ier == 3) {
            o.bad_a = a1;
            o.bad_b = b2;
        }
        out.neval = neval;
        return out;
    };
    if (abserr <= errbnd) return finish(false, true);
    if (limit == 1) ier = 1;
    if (abserr <= 100.0 * k.eps * defabs) ier = 2;
    if (ier != 0) return finish(false, true);

    double errmax = abserr;
    int maxerr = 1;
    double area = result;
    double errsum = abserr;
    abserr = k.omega;
    int nrmax = 1;
    bool extrap = false, noext = false, ierro = false, extall = false;
    int iroff1 = 0, iroff2 = 0, iroff3 = 0;
    double small = std::fabs(b - a) * 0.75;
    double erlarg = 0.0;
    Extrapolation ex;
    if (0.5 * std::fabs(b - a) * domega <= 2.0) {
        ex.append(result);
        extall = true;
    }
    if (0.25 * std::fabs(b - a) * domega <= 2.0) extall = true;
    const int ksgn = dres >= (1.0 - 50.0 * k.eps) * defabs ? 1 : -1;
    bool sum_up = false;

    for (last = 2; last <= limit; ++last) {
        const int nrmom = lev(maxerr) + 1;
        a1 = al(maxerr);
        const double b1 = 0.5 * (al(maxerr) + bl(maxerr));
        const double a2 = b1;
        b2 = bl(maxerr);
        const double erlast = errmax;
        const RuleOut r1 = rule(a1, b1, nrmom, 0, nev1);
        const RuleOut r2 = rule(a2, b2, nrmom, 1, nev2);
        neval = neval + nev1 + nev2;
        const double erro12 = r1.abserr + r2.abserr;
        lev(maxerr) = nrmom;
        lev(last) = nrmom;
        errbnd = book_bisection(l, last, a1, b1, a2, b2, r1, r2, epsabs, epsrel, maxerr, errmax, nrmax, errsum, area,
                                extrap ? iroff2 : iroff1, iroff3);
        if (bisection_ends(errsum, errbnd, last, limit, iroff1, iroff2, iroff3, a1, a2, b2, k, ier, ierro, sum_up))
            break;
        if (last == 2 && extall) {
            small = small * 0.5;
            ex.append(area);
            ex.ertest = errbnd;
            erlarg = errsum;
            continue;
        }
        if (noext) continue;
        if (extall) {
            erlarg = erlarg - erlast;
            if (std::fabs(b1 - a1) > small) erlarg = erlarg + erro12;
        }
        if (!extall || !extrap) {
            // Is the subinterval to bisect next the smallest one?
            const double width = std::fabs(bl(maxerr) - al(maxerr));
            if (width > small) continue;
            if (!extall) {
                // Extrapolation starts once the next subinterval is short
                // enough for the 15-point rule.
                small = small * 0.5;
                if (0.25 * width * domega <= 2.0) {
                    extall = true;
                    ex.ertest = errbnd;
                    erlarg = errsum;
                }
                continue;
            }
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
    if (last > limit) last = limit;

    const Ending end = ending(sum_up || ex.nres == 0, ierro, ex.correc, result, area, errsum, abserr, ier, k);
    if (end == Ending::Sum) {
        abserr = errsum;
        return finish(true, true);
    }
    if (end == Ending::Divergence && diverges(ksgn, result, area, errsum, defabs, true)) {
        ier = 5;
        return finish(false, false);
    }
    return finish(false, true);
}

}  // namespace

extern "C" {

void d01anwn_(qv_proc g, qv_d01_hook hook, const double* xl, const double* xr, const double* omega, const int* key,
              const int* nrmom, const int* maxrow, const int* ksave, double* result, double* abserr, int* neval,
              double* resabs, double* resasc, int* momcom, double* chebmo, int* iuser, double* ruser) {
    const OscRule rule{Integrand{g, hook, iuser, ruser}, *omega, *key, *maxrow, momcom, chebmo, Consts::get()};
    const RuleOut r = rule(*xl, *xr, *nrmom, *ksave, *neval);
    *result = r.result;
    *abserr = r.abserr;
    *resabs = r.resabs;
    *resasc = r.resasc;
}

void d01anvn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, double* chebmo,
              const int* maxrow, const int* limit, int* iord, const int* /*unused*/, int* nnlog, double* result,
              double* abserr, const double* omega, const int* key, const int* icall, int* momcom, int* neval,
              int* ier, double* bad_a, double* bad_b, int* iuser, double* ruser) {
    const Consts k = Consts::get();
    const OscRule rule{Integrand{g, hook, iuser, ruser}, std::fabs(*omega), *key, *maxrow, momcom, chebmo, k};
    const OscOut out = oscillatory_loop(rule, *a, *b, *epsabs, *epsrel, *omega,
                                        Lists{alist, blist, elist, rlist, iord, *limit}, nnlog, *icall, k);
    *neval = out.neval;
    store_outcome(out.o, result, abserr, ier, bad_a, bad_b);
}

void d01anfn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* omega, const int* key,
              const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
              int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01;
    qv::Record<an::Set> rec(errbuf, errbuf_len, ierr);
    if (*lw < 4) return rec.fail<an::kLw>(*lw);
    if (*liw < 2) return rec.fail<an::kLiw>(*liw);
    const int limit = std::min(*lw / 4, *liw / 2);
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    constexpr int maxrow = 21;
    double chebmo[maxrow * 25];
    int momcom = 0, neval = 0, ier = 0;
    const int icall = 1;
    double bad_a = 0.0, bad_b = 0.0;
    d01anvn_(g, hook, a, b, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, chebmo, &maxrow, &limit,
             iw + limit, &limit, iw, result, abserr, omega, key, &icall, &momcom, &neval, &ier, &bad_a, &bad_b, iuser,
             ruser);
    const int n = iw[0];
    if (n > 0 && ier <= 5) sorted_subdivision(w, *lw, iw, limit, n);
    switch (ier) {
    case 1: return rec.fail<an::kCapacity>(limit, *lw, *liw);
    case 2: return rec.fail<an::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3: return rec.fail<an::kBad>(end_rec(bad_a), end_rec(bad_b));
    case 4: return rec.fail<an::kExtrap>();
    case 5: return rec.fail<an::kDiverge>();
    case 6: return rec.fail<an::kKey>(*key);
    default: return;
    }
}

}  // extern "C"
