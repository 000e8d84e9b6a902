// Adaptive quadrature with a chosen Gauss-Kronrod pair and a vectorised
// integrand, no extrapolation; and the vectorised rule itself.
#include <algorithm>
#include <cmath>

#include "d/d01_adaptive.hpp"
#include "d/d01_failures.hpp"
#include "qorvex/d01.h"

namespace {
constexpr int kGaussPoints[6] = {7, 10, 15, 20, 25, 30};
}

extern "C" {

// The rule's storage is fixed (61 points at most), so IERR is always 0.
void d01autn_(qv_proc f, qv_d01_vhook hook, const int* ng, const int* /*nk*/, const double* a, const double* b,
              double* result, double* abserr, double* resabs, double* resasc, int* iuser, double* ruser, int* ierr) {
    using namespace qv::d01;
    const RuleOut r = gk_rule_vec(*ng, VecIntegrand{f, hook, iuser, ruser}, *a, *b, Consts::get());
    *result = r.result;
    *abserr = r.abserr;
    *resabs = r.resabs;
    *resasc = r.resasc;
    *ierr = 0;
}

void d01auvn_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const int* key, const double* epsabs,
              const double* epsrel, double* alist, double* blist, double* elist, double* rlist, const int* limit,
              int* iord, const int* /*limit2*/, double* result, double* abserr, int* neval, int* last, int* ier,
              double* bad_a, double* bad_b, int* iuser, double* ruser) {
    using namespace qv::d01;
    const Consts k = Consts::get();
    const VecIntegrand fn{f, hook, iuser, ruser};
    const int ng = kGaussPoints[std::clamp(*key, 1, 6) - 1];
    const auto rule = [&](double x1, double x2) { return gk_rule_vec(ng, fn, x1, x2, k); };
    const LoopOut o =
        plain_loop(rule, *a, *b, *key, *epsabs, *epsrel, Lists{alist, blist, elist, rlist, iord, *limit}, k);
    *last = o.last;
    *neval = (2 * ng + 1) * (2 * (o.last - 1) + 1);
    store_outcome(o, result, abserr, ier, bad_a, bad_b);
}

void d01aufn_(qv_proc f, qv_d01_vhook hook, const double* a, const double* b, const int* key, const double* epsabs,
              const double* epsrel, double* result, double* abserr, double* w, const int* lw, int* iw, const int* liw,
              int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01;
    qv::Record<au::Set> rec(errbuf, errbuf_len, ierr);
    if (*lw < 4) return rec.fail<au::kLw>(*lw);
    if (*liw < 1) return rec.fail<au::kLiw>(*liw);
    if (*key < 1 || *key > 6) return rec.fail<au::kKey>(*key);
    const int limit = std::min(*lw / 4, *liw);
    const double ta = std::fabs(*epsabs), tr = std::fabs(*epsrel);
    int ier = 0, last = 0, neval = 0;
    double bad_a = 0.0, bad_b = 0.0;
    d01auvn_(f, hook, a, b, key, &ta, &tr, w, w + limit, w + 2 * limit, w + 3 * limit, &limit, iw, &limit, result,
             abserr, &neval, &last, &ier, &bad_a, &bad_b, iuser, ruser);
    if (last > 0) sorted_subdivision(w, *lw, iw, limit, last);
    switch (ier) {
    case 1: return rec.fail<au::kCapacity>(limit, *lw, *liw);
    case 2: return rec.fail<au::kRoundoff>(tol_rec(*epsabs), tol_rec(*epsrel));
    case 3: return rec.fail<au::kBad>(end_rec(bad_a), end_rec(bad_b));
    default: return;
    }
}

}  // extern "C"
