// Adaptive quadrature over a semi-infinite or infinite range: the range is
// mapped onto (0, 1] by x = BOUND +- (1-t)/t and integrated with the
// extrapolating loop and the transformed 15-point rule.
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "qorvex/d01.h"

extern "C" {

void d01amzn_(qv_proc f, qv_d01_hook hook, const double* bound, const int* inf, const double* a, const double* b,
              double* result, double* abserr, double* resabs, double* resasc, int* iuser, double* ruser) {
    using namespace qv::d01;
    const RuleOut r = gk_rule_inf(Integrand{f, hook, iuser, ruser}, *bound, *inf, *a, *b, Consts::get());
    *result = r.result;
    *abserr = r.abserr;
    *resabs = r.resabs;
    *resasc = r.resasc;
}

void d01amvn_(qv_proc f, qv_d01_hook hook, const double* bound, const int* inf, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, double* result, double* abserr, int* ier, double* bad1, double* bad2, double* bad3,
              double* bad4, int* iuser, double* ruser) {
    using namespace qv::d01;
    const Consts k = Consts::get();
    const Integrand fn{f, hook, iuser, ruser};
    const double boun = *bound;
    const int kind = *inf;
    const auto rule = [&](double t1, double t2) { return gk_rule_inf(fn, boun, kind, t1, t2, k); };
    const LoopOut o = extrapolating_loop(rule, 0.0, 1.0, *epsabs, *epsrel,
                                         Lists{alist, blist, elist, rlist, iord, *limit}, SumBy::ListOrder, k);
    *result = o.result;
    *abserr = o.abserr;
    *ier = o.ier;
    if (o.ier != 3) return;
    // The bad subinterval (t1, t2) in x.
    const double t1 = o.bad_a, t2 = o.bad_b;
    const auto x = [](double t) { return (1.0 - t) / t; };
    if (kind == 2) {
        *bad1 = x(t2);
        *bad2 = x(t1);
        *bad3 = -x(t1);
        *bad4 = -x(t2);
    } else if (kind == 1) {
        *bad1 = boun + x(t2);
        *bad2 = boun + x(t1);
    } else {
        *bad1 = boun - x(t1);
        *bad2 = boun - x(t2);
    }
}

void d01amfn_(qv_proc f, qv_d01_hook hook, const double* bound, const int* inf, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01;
    qv::Record<am::Set> rec(errbuf, errbuf_len, ierr);
    if (*lw < 4) return rec.fail<am::kLw>(*lw);
    if (*liw < 1) return rec.fail<am::kLiw>(*liw);
    if (*inf != -1 && *inf != 1 && *inf != 2) return rec.fail<am::kInf>(*inf);
    const int limit = std::min(*lw / 4, *liw);
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    int ier = 0;
    double bad[4] = {0.0, 0.0, 0.0, 0.0};
    d01amvn_(f, hook, bound, inf, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, iw, result, abserr,
             &ier, &bad[0], &bad[1], &bad[2], &bad[3], iuser, ruser);
    sorted_subdivision(w, *lw, iw, limit, iw[0]);
    switch (ier) {
    case 1: return rec.fail<am::kCapacity>(limit, *lw, *liw);
    case 2: return rec.fail<am::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3:
        if (*inf == 2) return rec.fail<am::kBad2>(end_rec(bad[0]), end_rec(bad[1]), end_rec(bad[2]), end_rec(bad[3]));
        return rec.fail<am::kBad>(end_rec(bad[0]), end_rec(bad[1]));
    case 4: return rec.fail<am::kExtrap>();
    case 5: return rec.fail<am::kDiverge>();
    default: return;
    }
}

}  // extern "C"
