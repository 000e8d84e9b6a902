// Adaptive quadrature of G(x) w(x) over [A, B] for the end-point weights
// w = (x-A)^ALFA (B-x)^BETA, optionally times log(x-A), log(B-x) or both:
// the subintervals touching A or B by the 25-point modified Clenshaw-Curtis
// rule on moments of the singular factor (computed once per call), the
// others by the weighted 15-point rule; no extrapolation.
#include <algorithm>
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "d/d01_weighted.hpp"
#include "qorvex/d01.h"

namespace {

using namespace qv::d01;

// The moments of (1+t)^alfa T_n(t) on [-1, 1] by their recurrence (rlog: of
// (1+t)^alfa log((1+t)/2) T_n(t) as well).
void end_moments(double alfa, double* r, double* rlog) {
    const double alfp1 = alfa + 1.0;
    const double alfp2 = alfa + 2.0;
    const double ralf = std::pow(2.0, alfp1);
    r[0] = ralf / alfp1;
    r[1] = r[0] * alfa / alfp2;
    double an = 2.0, anm1 = 1.0;
    for (int i = 3; i <= 25; ++i) {
        r[i - 1] = -(ralf + an * (an - alfp2) * r[i - 2]) / (anm1 * (an + alfp1));
        anm1 = an;
        an = an + 1.0;
    }
    if (rlog == nullptr) return;
    rlog[0] = -r[0] / alfp1;
    rlog[1] = -(ralf + ralf) / (alfp2 * alfp2) - rlog[0];
    an = 2.0;
    anm1 = 1.0;
    for (int i = 3; i <= 25; ++i) {
        rlog[i - 1] = -(an * (an - alfp2) * rlog[i - 2] - an * r[i - 2] + anm1 * r[i - 1]) / (anm1 * (an + alfp1));
        anm1 = an;
        an = an + 1.0;
    }
}

void moments(double alfa, double beta, double* ri, double* rj, double* rg, double* rh, int key) {
    end_moments(alfa, ri, key == 2 || key == 4 ? rg : nullptr);
    end_moments(beta, rj, key == 3 || key == 4 ? rh : nullptr);
    if (key == 3 || key == 4)
        for (int i = 2; i <= 24; i += 2) rh[i - 1] = -rh[i - 1];
    for (int i = 2; i <= 24; i += 2) rj[i - 1] = -rj[i - 1];
}

struct EndMoments {
    const double *ri, *rj, *rg, *rh;
};

// The rule on one subinterval.
struct EndRule {
    Integrand g;
    double a, b, alfa, beta;
    int key;
    EndMoments mo;
    Consts k;

    RuleOut operator()(double bl, double br, int& nev) const {
        const double hlgth = 0.5 * (br - bl);
        const double centr = 0.5 * (br + bl);
        const bool left = bl == a && (alfa != 0.0 || key == 2 || key == 4);
        const bool right = !left && br == b && (beta != 0.0 || key == 3 || key == 4);
        if (!left && !right) {
            nev = 15;
            return gk15_weighted(
                g, [&](double x) { return end_point_weight(x, a, b, alfa, beta, key); }, bl, br, k);
        }
        nev = 25;
        double f[25], c12[13], c24[25];
        const double* mom;
        const double* mlog;
        double factor;
        bool with_log;
        if (left) {
            // B - x as d - u keeps its accuracy near B.
            const double fix = b - centr;
            const bool log_b = key == 3 || key == 4;
            sample25(
                [&](double x, double u) {
                    const double gx = g(x);
                    const double v = gx * std::pow(fix - u, beta);
                    return log_b ? v * std::log(fix - u) : v;
                },
                centr, hlgth, f);
            mom = mo.ri;
            mlog = mo.rg;
            factor = std::pow(hlgth, alfa + 1.0);
            with_log = key == 2 || key == 4;
        } else {
            const double fix = centr - a;
            const bool log_a = key == 2 || key == 4;
            sample25(
                [&](double x, double u) {
                    const double gx = g(x);
                    const double v = gx * std::pow(fix + u, alfa);
                    return log_a ? v * std::log(fix + u) : v;
                },
                centr, hlgth, f);
            mom = mo.rj;
            mlog = mo.rh;
            factor = std::pow(hlgth, beta + 1.0);
            with_log = key == 3 || key == 4;
        }
        cheb_coeffs(kCos24, f, c12, c24);
        auto sums = [&](const double* mu, double& r12, double& r24) {
            r12 = 0.0;
            r24 = 0.0;
            for (int i = 0; i < 13; ++i) r12 = r12 + c12[i] * mu[i];
            for (int i = 0; i < 25; ++i) r24 = r24 + c24[i] * mu[i];
        };
        double r12, r24;
        sums(mom, r12, r24);
        RuleOut r{};
        if (!with_log) {
            r.result = r24 * factor;
            r.abserr = std::fabs(r24 - r12) * factor;
            return r;
        }
        const double dc = std::log(br - bl);
        double g12, g24;
        sums(mlog, g12, g24);
        r.result = (dc * r24 + g24) * factor;
        r.abserr = (std::fabs(g24 - g12) + std::fabs(dc * (r24 - r12))) * factor;
        return r;
    }
};

struct EndOut {
    LoopOut o;
    int neval = 0;
};

// The adaptive driver (codes 0..4); the first order entry returns n.
EndOut end_point_loop(const EndRule& rule, double epsabs, double epsrel, const Lists& l, const Consts& k) {
    EndOut out;
    LoopOut& o = out.o;
    const int limit = l.limit;
    const double a = rule.a, b = rule.b;
    auto al = [&](int i) -> double& { return at(l.alist, i); };
    auto bl = [&](int i) -> double& { return at(l.blist, i); };
    auto el = [&](int i) -> double& { return at(l.elist, i); };
    auto rl = [&](int i) -> double& { return at(l.rlist, i); };
    auto ord = [&](int i) -> int& { return at(l.iord, i); };
    el(1) = 0.0;
    rl(1) = 0.0;
    ord(1) = 0;
    o.ier = 4;
    if (!(b > a) || rule.alfa <= -1.0 || rule.beta <= -1.0 || rule.key < 1 || rule.key > 4 || limit < 2) return out;
    o.ier = 0;

    const double centre = 0.5 * (b + a);
    int nev = 0;
    const RuleOut r1 = rule(a, centre, nev);
    int neval = nev;
    const RuleOut r2 = rule(centre, b, nev);
    neval = neval + nev;
    int last = 2;
    double result = r1.result + r2.result;
    double abserr = r1.abserr + r2.abserr;
    double errbnd = std::max(epsabs, epsrel * std::fabs(result));
    if (r2.abserr > r1.abserr) {
        al(1) = centre;
        al(2) = a;
        bl(1) = b;
        bl(2) = centre;
        rl(1) = r2.result;
        rl(2) = r1.result;
        el(1) = r2.abserr;
        el(2) = r1.abserr;
    } else {
        al(1) = a;
        al(2) = centre;
        bl(1) = centre;
        bl(2) = b;
        rl(1) = r1.result;
        rl(2) = r2.result;
        el(1) = r1.abserr;
        el(2) = r2.abserr;
    }
    ord(1) = 1;
    ord(2) = 2;
    int ier = 0;
    auto finish = [&]() {
        ord(1) = last;
        o.result = result;
        o.abserr = abserr;
        o.ier = ier;
        o.last = last;
        out.neval = neval;
        return out;
    };
    if (abserr <= errbnd) return finish();
    if (limit == 2) {
        ier = 1;
        return finish();
    }
    double errmax = el(1);
    int maxerr = 1, nrmax = 1;
    double area = result, errsum = abserr;
    int iroff1 = 0, iroff2 = 0;
    double a1 = a, b2 = b;
    for (last = 3; last <= limit; ++last) {
        a1 = al(maxerr);
        const double b1 = 0.5 * (al(maxerr) + bl(maxerr));
        const double a2 = b1;
        b2 = bl(maxerr);
        const RuleOut h1 = rule(a1, b1, nev);
        neval = neval + nev;
        const RuleOut h2 = rule(a2, b2, nev);
        neval = neval + nev;
        const double area12 = h1.result + h2.result;
        const double erro12 = h1.abserr + h2.abserr;
        errsum = errsum + erro12 - errmax;
        area = area + area12 - rl(maxerr);
        if (a1 != a && b2 != b && h1.resasc != h1.abserr && h2.resasc != h2.abserr) {
            if (std::fabs(rl(maxerr) - area12) < 1e-5 * std::fabs(area12) && erro12 >= 0.99 * errmax) ++iroff1;
            if (last > 10 && erro12 > errmax) ++iroff2;
        }
        rl(maxerr) = h1.result;
        rl(last) = h2.result;
        errbnd = std::max(epsabs, epsrel * std::fabs(area));
        if (errsum > errbnd) {
            if (last == limit) ier = 1;
            if (iroff2 >= 20 || iroff1 >= 6) ier = 2;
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
    if (ier == 3) {
        o.bad_a = a1;
        o.bad_b = b2;
    }
    return finish();
}

}  // namespace

extern "C" {

void d01apwn_(const double* alfa, const double* beta, double* ri, double* rj, double* rg, double* rh, const int* key) {
    moments(*alfa, *beta, ri, rj, rg, rh, *key);
}

void d01apxn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* xl, const double* xr,
              const double* alfa, const double* beta, const double* ri, const double* rj, const double* rg,
              const double* rh, double* result, double* abserr, double* resasc, const int* key, int* neval,
              int* iuser, double* ruser) {
    const EndRule rule{Integrand{g, hook, iuser, ruser}, *a, *b, *alfa, *beta, *key, EndMoments{ri, rj, rg, rh},
                       Consts::get()};
    const RuleOut r = rule(*xl, *xr, *neval);
    *result = r.result;
    *abserr = r.abserr;
    if (*neval == 15) *resasc = r.resasc;
}

void d01apvn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* alfa, const double* beta,
              const double* epsabs, const double* epsrel, double* alist, double* blist, double* elist, double* rlist,
              const int* limit, int* iord, const int* /*unused*/, const int* key, double* result, double* abserr,
              int* neval, int* ier, double* bad_a, double* bad_b, int* iuser, double* ruser) {
    const Consts k = Consts::get();
    double ri[25], rj[25], rg[25], rh[25];
    const bool valid = *b > *a && *alfa > -1.0 && *beta > -1.0 && *key >= 1 && *key <= 4 && *limit >= 2;
    if (valid) moments(*alfa, *beta, ri, rj, rg, rh, *key);
    const EndRule rule{Integrand{g, hook, iuser, ruser}, *a, *b, *alfa, *beta, *key, EndMoments{ri, rj, rg, rh}, k};
    const EndOut out = end_point_loop(rule, *epsabs, *epsrel, Lists{alist, blist, elist, rlist, iord, *limit}, k);
    *neval = out.neval;
    store_outcome(out.o, result, abserr, ier, bad_a, bad_b);
}

void d01apfn_(qv_proc g, qv_d01_hook hook, const double* a, const double* b, const double* alfa, const double* beta,
              const int* key, const double* epsabs, const double* epsrel, double* result, double* abserr, double* w,
              const int* lw, int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr,
              int errbuf_len) {
    using namespace qv::d01;
    qv::Record<ap::Set> rec(errbuf, errbuf_len, ierr);
    if (*a >= *b) return rec.fail<ap::kRange>(arg_rec(*b), arg_rec(*a));
    if (*alfa <= -1.0) return rec.fail<ap::kAlfa>(arg_rec(*alfa));
    if (*beta <= -1.0) return rec.fail<ap::kBeta>(arg_rec(*beta));
    if (*key < 1) return rec.fail<ap::kKeyLo>(*key);
    if (*key > 4) return rec.fail<ap::kKeyHi>(*key);
    if (*lw < 8) return rec.fail<ap::kLw>(*lw);
    if (*liw < 2) return rec.fail<ap::kLiw>(*liw);
    const int limit = std::min(*lw / 4, *liw);
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    int neval = 0, ier = 0;
    double bad_a = 0.0, bad_b = 0.0;
    d01apvn_(g, hook, a, b, alfa, beta, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, iw, &limit, key,
             result, abserr, &neval, &ier, &bad_a, &bad_b, iuser, ruser);
    const int n = iw[0];
    if (n > 1 && ier <= 3) sorted_subdivision(w, *lw, iw, limit, n);
    switch (ier) {
    case 1: return rec.fail<ap::kCapacity>(limit, *lw, *liw);
    case 2: return rec.fail<ap::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3: return rec.fail<ap::kBad>(end_rec(bad_a), end_rec(bad_b));
    default: return;
    }
}

}  // extern "C"
