// Adaptive quadrature with epsilon extrapolation and a vectorised integrand:
// the loop of d01ajf with the vectorised 21-point rule.
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_extrapolating.hpp"
#include "qorvex/d01.h"

extern "C" {

void d01atvn_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, double* result, double* abserr, int* ier, double* bad_a, double* bad_b, int* iuser,
              double* ruser) {
    using namespace qv::d01;
    const Consts k = Consts::get();
    const VecIntegrand fn{f, hook, iuser, ruser};
    const auto rule = [&](double x1, double x2) { return gk_rule_vec<10>(fn, x1, x2, k); };
    const LoopOut o = extrapolating_loop(rule, *a, *b, *epsabs, *epsrel,
                                         Lists{alist, blist, elist, rlist, iord, *limit}, SumBy::ListOrder, k);
    store_outcome(o, result, abserr, ier, bad_a, bad_b);
}

void d01atfn_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    qv::d01::extrapolating_driver(
        epsabs, epsrel, w, lw, iw, liw, errbuf, ierr, errbuf_len,
        [&](const double* ta, const double* tr, double* alist, double* blist, double* elist, double* rlist,
            const int* limit, int* ier, double* bad_a, double* bad_b) {
            d01atvn_(f, hook, a, b, ta, tr, alist, blist, elist, rlist, limit, iw, result, abserr, ier, bad_a, bad_b,
                     iuser, ruser);
        });
}

}  // extern "C"
