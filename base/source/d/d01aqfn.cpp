// The Cauchy principal value of G(x)/(x-C) over [A, B] by adaptive
// bisection without extrapolation: subintervals near C by the 25-point
// modified Clenshaw-Curtis rule on the principal values of the Chebyshev
// polynomials, the others by the weighted 15-point rule. The split point
// moves so that C is never an end point.
#include <algorithm>
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "d/d01_weighted.hpp"
#include "qorvex/d01.h"

namespace {

using namespace qv::d01;

struct CauchyRule {
    Integrand g;
    double c;
    Consts k;

    // krul is lowered by a 15-point use whose error is not its deviation sum.
    RuleOut operator()(double a, double b, int& krul, int& neval) const {
        const double cc = (2.0 * c - a - b) / (b - a);
        if (std::fabs(cc) >= 1.1) {
            --krul;
            const RuleOut r = gk15_weighted(g, [&](double x) { return cauchy_weight(x, c); }, a, b, k);
            neval = 15;
            if (r.resasc == r.abserr) ++krul;
            return r;
        }
        neval = 25;
        double c12[13], c24[25];
        cheb_of(g, 0.5 * (b + a), 0.5 * (b - a), c12, c24);
        double amom0 = std::log(std::fabs((1.0 - cc) / (1.0 + cc)));
        double amom1 = 2.0 + cc * amom0;
        double res12 = c12[0] * amom0 + c12[1] * amom1;
        double res24 = c24[0] * amom0 + c24[1] * amom1;
        for (int kk = 3; kk <= 25; ++kk) {
            double amom2 = 2.0 * cc * amom1 - amom0;
            const double ak22 = static_cast<double>((kk - 2) * (kk - 2));
            if (kk % 2 == 0) amom2 = amom2 - 4.0 / (ak22 - 1.0);
            if (kk <= 13) res12 = res12 + c12[kk - 1] * amom2;
            res24 = res24 + c24[kk - 1] * amom2;
            amom0 = amom1;
            amom1 = amom2;
        }
        RuleOut r{};
        r.result = res24;
        r.abserr = std::fabs(res24 - res12);
        return r;
    }
};

struct CauchyOut {
    LoopOut o;
    int neval = 0;
};

// The adaptive driver (codes 0..4); the first order entry returns n.
CauchyOut cauchy_loop(const CauchyRule& rule, double a, double b, double epsabs, double epsrel, const Lists& l,
                      const Consts& k) {
    CauchyOut out;
    LoopOut& o = out.o;
    const int limit = l.limit;
    const double c = rule.c;
    auto al = [&](int i) -> double& { return at(l.alist, i); };
    auto bl = [&](int i) -> double& { return at(l.blist, i); };
    auto el = [&](int i) -> double& { return at(l.elist, i); };
    auto rl = [&](int i) -> double& { return at(l.rlist, i); };
    auto ord = [&](int i) -> int& { return at(l.iord, i); };
    al(1) = a;
    bl(1) = b;
    el(1) = 0.0;
    rl(1) = 0.0;
    ord(1) = 0;
    if (c == a || c == b) {
        o.ier = 4;
        return out;
    }
    double aa = a, bb = b;
    if (a > b) std::swap(aa, bb);
    int krul = 1, nev = 0;
    const RuleOut first = rule(aa, bb, krul, nev);
    int neval = nev;
    double result = first.result, abserr = first.abserr;
    int last = 1;
    rl(1) = result;
    el(1) = abserr;
    ord(1) = 1;
    double errbnd = std::max(epsabs, epsrel * std::fabs(result));
    int ier = 0;
    double a1 = aa, b2 = bb;
    auto finish = [&]() {
        if (b < a) result = -result;
        ord(1) = last;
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
    if (abserr < std::min(0.01 * std::fabs(result), errbnd)) return finish();
    if (limit == 1) {
        ier = 1;
        return finish();
    }
    al(1) = aa;
    bl(1) = bb;
    double errmax = abserr;
    int maxerr = 1, nrmax = 1;
    double area = result, errsum = abserr;
    int iroff1 = 0, iroff2 = 0;
    for (last = 2; last <= limit; ++last) {
        a1 = al(maxerr);
        b2 = bl(maxerr);
        double b1 = 0.5 * (al(maxerr) + bl(maxerr));
        if (c <= b1 && c > a1) b1 = 0.5 * (c + b2);
        if (c > b1 && c < b2) b1 = 0.5 * (a1 + c);
        const double a2 = b1;
        krul = 2;
        const RuleOut h1 = rule(a1, b1, krul, nev);
        neval = neval + nev;
        const RuleOut h2 = rule(a2, b2, krul, nev);
        neval = neval + nev;
        const double area12 = h1.result + h2.result;
        const double erro12 = h1.abserr + h2.abserr;
        errsum = errsum + erro12 - errmax;
        area = area + area12 - rl(maxerr);
        if (krul == 0) {
            if (std::fabs(rl(maxerr) - area12) < 1e-5 * std::fabs(area12) && erro12 >= 0.99 * errmax) ++iroff1;
            if (last > 10 && erro12 > errmax) ++iroff2;
        }
        rl(maxerr) = h1.result;
        rl(last) = h2.result;
        errbnd = std::max(epsabs, epsrel * std::fabs(area));
        if (errsum > errbnd) {
            if (last == limit) ier = 1;
            if (iroff2 > 20 && iroff1 > 5) ier = 2;
            if (std::max(std::fabs(a1), std::fabs(b2)) <= (1.0 + 1000.0 * k.eps) * (std::fabs(a2) + 1000.0 * k.sigma))
                ier = 3;
        }
        store_halves(l, maxerr, last, a1, b1, a2, b2, h1, h2);
        keep_list(limit, last, maxerr, errmax, l.elist, l.iord, nrmax);
        if (ier != 0 || errsum <= errbnd) break;
    }
    if (last > limit) last = limit;
    result = sum_results(l.rlist, last, SumBy::ListOrder);
    abserr = errsum;
    return finish();
}

}  // namespace

extern "C" {

void d01aqyn_(qv_proc g, qv_d01_hook hook, const double* xl, const double* xr, const double* c, double* result,
              double* abserr, int* krul, int* neval, int* iuser, double* ruser) {
    const CauchyRule rule{Integrand{g, hook, iuser, ruser}, *c, Consts::get()};
    const RuleOut r = rule(*xl, *xr, *krul, *neval);
    *result = r.result;
    *abserr = r.abserr;
}

void d01aqvn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* c, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, const int* /*unused*/, double* result, double* abserr, int* neval, int* last, int* ier,
              double* bad_a, double* bad_b, int* iuser, double* ruser) {
    const Consts k = Consts::get();
    const CauchyRule rule{Integrand{g, hook, iuser, ruser}, *c, k};
    const CauchyOut out =
        cauchy_loop(rule, *a, *b, *epsabs, *epsrel, Lists{alist, blist, elist, rlist, iord, *limit}, k);
    *neval = out.neval;
    *last = out.o.last;
    store_outcome(out.o, result, abserr, ier, bad_a, bad_b);
}

void d01aqfn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* c, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01;
    qv::Record<aq::Set> rec(errbuf, errbuf_len, ierr);
    if (*lw < 4) return rec.fail<aq::kLw>(*lw);
    if (*liw < 1) return rec.fail<aq::kLiw>(*liw);
    const int limit = std::min(*lw / 4, *liw);
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    int neval = 0, last = 0, ier = 0;
    double bad_a = 0.0, bad_b = 0.0;
    d01aqvn_(g, hook, a, b, c, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, iw, &limit, result,
             abserr, &neval, &last, &ier, &bad_a, &bad_b, iuser, ruser);
    const int n = iw[0];
    if (ier <= 3 && n > 0) sorted_subdivision(w, *lw, iw, limit, n);
    switch (ier) {
    case 1: return rec.fail<aq::kCapacity>(limit, *lw, *liw);
    case 2: return rec.fail<aq::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3: return rec.fail<aq::kBad>(end_rec(bad_a), end_rec(bad_b));
    case 4: return rec.fail<aq::kPole>(limit_rec(*a), limit_rec(*b), limit_rec(*c));
    default: return;
    }
}

}  // extern "C"
