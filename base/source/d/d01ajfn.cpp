// Adaptive quadrature over a finite interval with epsilon extrapolation: the
// engine, its loop, the 21-point rule, the list keeper and the epsilon step.
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_extrapolating.hpp"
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
    store_outcome(o, result, abserr, ier, bad_a, bad_b);
}

void d01ajfn_(qv_proc f, qv_d01_hook hook, const double* a, const double* b, const double* epsabs, const double* epsrel,
              double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw, int* iuser,
              double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    qv::d01::extrapolating_driver(
        epsabs, epsrel, w, lw, iw, liw, errbuf, ierr, errbuf_len,
        [&](const double* ta, const double* tr, double* alist, double* blist, double* elist, double* rlist,
            const int* limit, int* ier, double* bad_a, double* bad_b) {
            d01ajvn_(f, hook, a, b, ta, tr, alist, blist, elist, rlist, limit, iw, result, abserr, ier, bad_a, bad_b,
                     iuser, ruser);
        });
}

}  // extern "C"
