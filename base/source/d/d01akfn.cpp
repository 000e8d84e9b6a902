// Adaptive quadrature over a finite interval with the 61-point rule and no
// extrapolation.
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "qorvex/d01.h"

extern "C" {

void d01akzn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, double* result, double* abserr,
              double* resabs, double* resasc, int* iuser, double* ruser) {
    using namespace qv::d01;
    const RuleOut r = gk_rule<30>(Integrand{f, hook, iuser, ruser}, *a, *b, Consts::get());
    *result = r.result;
    *abserr = r.abserr;
    *resabs = r.resabs;
    *resasc = r.resasc;
}

void d01akvn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const int* key, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, double* result, double* abserr, int* last, int* ier, double* bad_a, double* bad_b, int* iuser,
              double* ruser) {
    using namespace qv::d01;
    const Consts k = Consts::get();
    const Integrand fn{f, hook, iuser, ruser};
    const auto rule = [&](double x1, double x2) { return gk_rule<30>(fn, x1, x2, k); };
    const LoopOut o =
        plain_loop(rule, *a, *b, *key, *epsabs, *epsrel, Lists{alist, blist, elist, rlist, iord, *limit}, k);
    *last = o.last;
    store_outcome(o, result, abserr, ier, bad_a, bad_b);
}

void d01akfn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs, const double* epsrel,
              double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* iuser,
              double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01;
    qv::Record<ak::Set> rec(errbuf, errbuf_len, ierr);
    if (*lw < 4) return rec.fail<ak::kLw>(*lw);
    if (*liw < 1) return rec.fail<ak::kLiw>(*liw);
    const int limit = std::min(*lw / 4, *liw);
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    const int key = 6;
    int ier = 0, last = 0;
    double bad_a = 0.0, bad_b = 0.0;
    d01akvn_(f, hook, a, b, &key, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, iw, result, abserr,
             &last, &ier, &bad_a, &bad_b, iuser, ruser);
    sorted_subdivision(w, *lw, iw, limit, iw[0]);
    switch (ier) {
    case 1: return rec.fail<ak::kCapacity>(limit, *lw, *liw);
    case 2: return rec.fail<ak::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3: return rec.fail<ak::kBad>(end_rec(bad_a), end_rec(bad_b));
    default: return;
    }
}

}  // extern "C"
