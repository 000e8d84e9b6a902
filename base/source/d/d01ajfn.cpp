// Adaptive quadrature over a finite interval with epsilon extrapolation: the
// engine, its loop, the 21-point rule, the list keeper and the epsilon step.
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "qorvex/d01.h"

extern "C" {

void d01ajzn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, double* result, double* abserr,
              double* resabs, double* resasc, int* iuser, double* ruser) {
    using namespace qv::d01;
    const RuleOut r = gk_rule<10>(Integrand{f, hook, iuser, ruser}, *a, *b, Consts::get());
    *result = r.result;
    *abserr = r.abserr;
    *resabs = r.resabs;
    *resasc = r.resasc;
}

void d01ajxn_(const int* limit, const int* last, int* maxerr, double* ermax, const double* elist, int* iord,
              int* nrmax) {
    qv::d01::keep_list(*limit, *last, *maxerr, *ermax, elist, iord, *nrmax);
}

void d01ajyn_(int* n, double* epstab, double* result, double* abserr, double* res3la, int* nres) {
    qv::d01::eps_step(*n, epstab, *result, *abserr, res3la, *nres, qv::d01::Consts::get());
}

void d01ajvn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs, const double* epsrel,
              double* alist, double* blist, double* elist, double* rlist, const int* limit, int* iord, double* result,
              double* abserr, int* ier, double* bad_a, double* bad_b, int* iuser, double* ruser) {
    using namespace qv::d01;
    const Consts k = Consts::get();
    const Integrand fn{f, hook, iuser, ruser};
    const auto rule = [&](double x1, double x2) { return gk_rule<10>(fn, x1, x2, k); };
    const LoopOut o = extrapolating_loop(rule, *a, *b, *epsabs, *epsrel,
                                         Lists{alist, blist, elist, rlist, iord, *limit}, SumBy::VectorKernel, k);
    *result = o.result;
    *abserr = o.abserr;
    *ier = o.ier;
    if (o.ier == 3) {
        *bad_a = o.bad_a;
        *bad_b = o.bad_b;
    }
}

void d01ajfn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs, const double* epsrel,
              double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* iuser,
              double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01;
    qv::Record<aj::Set> rec(errbuf, errbuf_len, ierr);
    if (*lw < 4) return rec.fail<aj::kLw>(*lw);
    if (*liw < 1) return rec.fail<aj::kLiw>(*liw);
    const int limit = std::min(*lw / 4, *liw);
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    int ier = 0;
    double bad_a = 0.0, bad_b = 0.0;
    d01ajvn_(f, hook, a, b, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, iw, result, abserr, &ier,
             &bad_a, &bad_b, iuser, ruser);
    sorted_subdivision(w, *lw, iw, limit, iw[0]);
    switch (ier) {
    case 1: return rec.fail<aj::kCapacity>(limit, *lw, *liw);
    case 2: return rec.fail<aj::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3: return rec.fail<aj::kBad>(end_rec(bad_a), end_rec(bad_b));
    case 4: return rec.fail<aj::kExtrap>();
    case 5: return rec.fail<aj::kDiverge>();
    default: return;
    }
}

}  // extern "C"
