// The first columns of a real block reflector, in place of its vectors.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08afyn_(const int* m, const int* k, double* v, const int* ldv, double* t, const int* ldt) {
    qv::qr::par::form_h_cols(*m, *k, v, *ldv, t, *ldt);
}
