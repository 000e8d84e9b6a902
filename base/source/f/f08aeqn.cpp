// The triangular factor of a real block reflector in sub-blocks.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aeqn_(const int* n, const int* k, double* v, const int* ldv, const double* tau, double* t, const int* ldt, double* work,
                         const int* nbt) {
    qv::qr::par::factor_t_blocked(*n, *k, v, *ldv, tau, t, *ldt, work, *nbt);
}
