// Adaptive quadrature over a finite interval with break points: the pieces
// between the points are refined by bisection with epsilon extrapolation,
// small subintervals being those of a high bisection level.
#include <algorithm>
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "qorvex/d01.h"

namespace {

using namespace qv::d01;

// The loop; codes 0 to 5 as in d01ajf, 6 for a break point outside [A, B].
// IW(1) (the first level) holds n on return, 0 after code 6.
LoopOut break_point_loop(const Integrand& fn, double a, double b, int p, const double* points, double* pts,
                         double epsabs, double epsrel, const Lists& l, int* level, int* ndin, const Consts& k) {
    LoopOut o;
    const int limit = l.limit;
    const int npts = p - 2;
    auto al = [&](int i) -> double& { return at(l.alist, i); };
    auto bl = [&](int i) -> double& { return at(l.blist, i); };
    auto el = [&](int i) -> double& { return at(l.elist, i); };
    auto rl = [&](int i) -> double& { return at(l.rlist, i); };
    auto ord = [&](int i) -> int& { return at(l.iord, i); };
    auto lev = [&](int i) -> int& { return at(level, i); };
    const auto rule = [&](double x1, double x2) { return gk_rule<10>(fn, x1, x2, k); };

    al(1) = a;
    bl(1) = b;
    el(1) = 0.0;
    rl(1) = 0.0;
    lev(1) = 0;
    const double sign = a > b ? -1.0 : 1.0;

    // The points, sorted by exchange.
    at(pts, 1) = std::min(a, b);
    for (int i = 1; i <= npts; ++i) at(pts, i + 1) = points[i - 1];
    at(pts, p) = std::max(a, b);
    const int nint = npts + 1;
    if (npts > 0) {
        for (int i = 1; i <= nint; ++i)
            for (int j = i + 1; j <= p; ++j)
                if (at(pts, i) > at(pts, j)) std::swap(at(pts, i), at(pts, j));
        if (at(pts, 1) != std::min(a, b) || at(pts, p) != std::max(a, b)) {
            o.ier = 6;
            return o;
        }
    }

    // The pieces, from the lowest upwards.
    double result = 0.0, abserr = 0.0, resabs = 0.0;
    double a1 = at(pts, 1);
    for (int i = 1; i <= nint; ++i) {
        const double b1 = at(pts, i + 1);
        const RuleOut r = rule(a1, b1);
        abserr = abserr + r.abserr;
        result = result + r.result;
        at(ndin, i) = r.abserr == r.resasc && r.abserr != 0.0 ? 1 : 0;
        resabs = resabs + r.resabs;
        lev(i) = 0;
        el(i) = r.abserr;
        al(i) = a1;
        bl(i) = b1;
        rl(i) = r.result;
        ord(i) = i;
        a1 = b1;
    }
    double errsum = 0.0;
    for (int i = 1; i <= nint; ++i) {
        if (at(ndin, i) == 1) el(i) = abserr;
        errsum = errsum + el(i);
    }
    int last = nint;
    const double dres = std::fabs(result);
    double errbnd = std::max(epsabs, epsrel * dres);
    auto finish = [&](int code) {
        o.result = result * sign;
        o.abserr = abserr;
        o.ier = code;
        o.last = last;
        lev(1) = last;
        return o;
    };
    if (abserr <= errbnd) return finish(0);
    int ier = 0;
    if (abserr <= 100.0 * k.eps * resabs && abserr > errbnd) ier = 2;
    for (int i = 1; i <= npts; ++i) {
        int ind1 = ord(i), kk = i;
        for (int j = i + 1; j <= nint; ++j) {
            const int ind2 = ord(j);
            if (el(ind1) > el(ind2)) continue;
            ind1 = ind2;
            kk = j;
        }
        if (ind1 != ord(i)) {
            ord(kk) = ord(i);
            ord(i) = ind1;
        }
    }
    if (ier != 0) return finish(ier);

    Extrapolation ex;
    ex.append(result);
    int maxerr = ord(1);
    double errmax = el(maxerr);
    double area = result;
    int nrmax = 1;
    bool extrap = false, noext = false, ierro = false;
    double erlarg = errsum;
    ex.ertest = errbnd;
    int levmax = 1;
    int iroff1 = 0, iroff2 = 0, iroff3 = 0;
    abserr = k.omega;
    const int ksgn = dres >= (1.0 - 50.0 * k.eps) * resabs ? 1 : -1;
    double b2 = b;
    a1 = a;
    bool sum_up = false;

    // No subinterval can be bisected when the list holds only the pieces:
    // the capacity is reached at once.
    if (p > limit) ier = 1;

    while (last < limit) {
        ++last;
        const int levcur = lev(maxerr) + 1;
        a1 = al(maxerr);
        const double b1 = 0.5 * (al(maxerr) + bl(maxerr));
        const double a2 = b1;
        b2 = bl(maxerr);
        const double erlast = errmax;
        const RuleOut r1 = rule(a1, b1);
        const RuleOut r2 = rule(a2, b2);
        const double erro12 = r1.abserr + r2.abserr;
        lev(maxerr) = levcur;
        lev(last) = levcur;
        errbnd = book_bisection(l, last, a1, b1, a2, b2, r1, r2, epsabs, epsrel, maxerr, errmax, nrmax, errsum, area,
                                extrap ? iroff2 : iroff1, iroff3);
        if (bisection_ends(errsum, errbnd, last, limit, iroff1, iroff2, iroff3, a1, a2, b2, k, ier, ierro, sum_up))
            break;
        if (noext) continue;
        erlarg = erlarg - erlast;
        if (levcur < levmax) erlarg = erlarg + erro12;
        if (!extrap) {
            if (lev(maxerr) < levmax) continue;
            extrap = true;
            nrmax = 2;
        }
        if (!ierro && erlarg > ex.ertest &&
            larger_first(l, last, maxerr, errmax, nrmax, [&](int i) { return lev(i) < levmax; }))
            continue;
        if (extrapolate(ex, area, errsum, erlarg, epsabs, epsrel, result, abserr, ier, noext, k)) break;
        back_to_largest(l, maxerr, errmax, nrmax, extrap);
        levmax = levmax + 1;
        erlarg = errsum;
    }

    const Ending end = ending(sum_up, ierro, ex.correc, result, area, errsum, abserr, ier, k);
    if (end == Ending::Divergence) {
        if (diverges(ksgn, result, area, errsum, resabs)) return finish(5);
    } else if (end == Ending::Sum) {
        result = sum_results(l.rlist, last, SumBy::ListOrder);
        abserr = errsum;
    }
    if (ier > 2) --ier;
    if (ier == 3) {
        o.bad_a = a1;
        o.bad_b = b2;
    }
    return finish(ier);
}

}  // namespace

extern "C" {

void d01alvn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const int* p, const double* points,
              double* pts, const double* epsabs, const double* epsrel, double* alist, double* blist, double* elist,
              double* rlist, const int* limit, int* level, int* iord, int* ndin, double* result, double* abserr,
              int* ier, double* bad_a, double* bad_b, int* iuser, double* ruser) {
    const Consts k = Consts::get();
    const LoopOut o = break_point_loop(Integrand{f, hook, iuser, ruser}, *a, *b, *p, points, pts, *epsabs, *epsrel,
                                       Lists{alist, blist, elist, rlist, iord, *limit}, level, ndin, k);
    store_outcome(o, result, abserr, ier, bad_a, bad_b);
}

void d01alfn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const int* npts, const double* points,
              const double* epsabs, const double* epsrel, double* result, double* abserr, double* w, const int* lw,
              int* iw, const int* liw, int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<al::Set> rec(errbuf, errbuf_len, ierr);
    if (*npts < 0) {
        *result = 0.0;
        *abserr = 0.0;
        return rec.fail<al::kNpts>(*npts);
    }
    const long long lw_min = 2LL * *npts + 8, liw_min = static_cast<long long>(*npts) + 4;
    if (*lw < lw_min) return rec.fail<al::kLw>(*lw, static_cast<int>(std::min<long long>(lw_min, 2147483647)));
    if (*liw < liw_min) return rec.fail<al::kLiw>(*liw, static_cast<int>(std::min<long long>(liw_min, 2147483647)));
    const int p = *npts + 2;
    const int limit = std::min((*lw - 2 * p) / 4, (*liw - p) / 2);
    if (*npts >= limit) {
        *result = 0.0;
        *abserr = 0.0;
        return rec.fail<al::kLimit>(limit, *npts);
    }
    double* copy = w + (*lw - 2 * p);
    double* pts = w + (*lw - p);
    for (int i = 0; i < *npts; ++i) copy[i] = points[i];
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    int ier = 0;
    double bad_a = 0.0, bad_b = 0.0;
    d01alvn_(f, hook, a, b, &p, copy, pts, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, iw, iw + limit,
             iw + (*liw - p), result, abserr, &ier, &bad_a, &bad_b, iuser, ruser);
    if (ier == 6) {
        *result = 0.0;
        *abserr = 0.0;
        return rec.fail<al::kOutside>(limit_rec(*a), limit_rec(*b));
    }
    sorted_subdivision(w, *lw, iw, limit, iw[0]);
    switch (ier) {
    case 1: return rec.fail<al::kCapacity>(limit, *lw, *liw, *npts);
    case 2: return rec.fail<al::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3: return rec.fail<al::kBad>(end_rec(bad_a), end_rec(bad_b));
    case 4: return rec.fail<al::kExtrap>();
    case 5: return rec.fail<al::kDiverge>();
    default: return;
    }
}

}  // extern "C"
