// The triangular factor of a complex block reflector in sub-blocks.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08asqn_(const int* n, const int* k, std::complex<double>* v, const int* ldv, const std::complex<double>* tau, std::complex<double>* t, const int* ldt, std::complex<double>* work,
                         const int* nbt) {
    qv::qr::par::factor_t_blocked(*n, *k, v, *ldv, tau, t, *ldt, work, *nbt);
}
