// The triangular factor of an explicitly held complex reflector block.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aspn_(const int* m, const int* k, const std::complex<double>* v, const int* ldv, const std::complex<double>* tau, std::complex<double>* t, const int* ldt) {
    qv::qr::par::factor_explicit(*m, *k, v, *ldv, tau, t, *ldt);
}
