// The pieces the weighted quadrature families share: the Chebyshev
// coefficients of 25 samples, the weighted 15-point rule and the weights.
#include "d/d01_weighted.hpp"
#include "qorvex/d01.h"

extern "C" {

void d01anxn_(const double* x, double* fval, double* cheb12, double* cheb24) {
    qv::d01::cheb_coeffs(x, fval, cheb12, cheb24);
}

void d01apzn_(qv_proc g, qv_d01_hook hook, qv_d01_weight weight, const double* p1, const double* p2, const double* p3,
              const double* p4, const int* kind, const double* xl, const double* xr, double* result, double* abserr,
              double* resabs, double* resasc, int* iuser, double* ruser) {
    using namespace qv::d01;
    const auto w = [&](double x) { return weight(&x, p1, p2, p3, p4, kind); };
    const RuleOut r = gk15_weighted(Integrand{g, hook, iuser, ruser}, w, *xl, *xr, Consts::get());
    *result = r.result;
    *abserr = r.abserr;
    *resabs = r.resabs;
    *resasc = r.resasc;
}

double d01anyn_(const double* x, const double* omega, const double*, const double*, const double*, const int* key) {
    return qv::d01::cos_sin_weight(*x, *omega, *key);
}

double d01apyn_(const double* x, const double* a, const double* b, const double* alfa, const double* beta,
                const int* key) {
    return qv::d01::end_point_weight(*x, *a, *b, *alfa, *beta, *key);
}

double d01aqzn_(const double* x, const double* c, const double*, const double*, const double*, const int*) {
    return qv::d01::cauchy_weight(*x, *c);
}

}  // extern "C"
