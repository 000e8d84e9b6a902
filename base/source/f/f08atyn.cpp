// The first columns of a complex block reflector, in place of its vectors.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08atyn_(const int* m, const int* k, std::complex<double>* v, const int* ldv, std::complex<double>* t, const int* ldt) {
    qv::qr::par::form_h_cols(*m, *k, v, *ldv, t, *ldt);
}
