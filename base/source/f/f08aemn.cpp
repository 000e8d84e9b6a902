// Applies the transpose of a real block reflector held explicitly.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aemn_(const int* m, const int* n, const int* k, const double* v, const int* ldv, const double* t,
                         const int* ldt, double* c, const int* ldc, double* work, const int* ldwork) {
    qv::qr::par::apply_explicit(*m, *n, *k, v, *ldv, t, *ldt, c, *ldc, work, *ldwork);
}
