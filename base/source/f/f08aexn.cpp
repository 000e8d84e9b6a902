// Forms the triangular factor of a real block reflector.
#include "f/f08_qr_kernels.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08aexn_(const char* direct, const char* storev, const int* n, const int* k, double* v, const int* ldv,
                        const double* tau, double* t, const int* ldt, int, int) {
    qv::qr::form_t(direct, storev, *n, *k, v, *ldv, tau, t, *ldt);
}
