// The triangular factor of an explicitly held real reflector block.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aepn_(const int* m, const int* k, const double* v, const int* ldv, const double* tau, double* t, const int* ldt) {
    qv::qr::par::factor_explicit(*m, *k, v, *ldv, tau, t, *ldt);
}
