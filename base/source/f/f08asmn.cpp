// Applies the conjugate transpose of a complex block reflector held explicitly.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08asmn_(const int* m, const int* n, const int* k, const std::complex<double>* v, const int* ldv, const std::complex<double>* t,
                         const int* ldt, std::complex<double>* c, const int* ldc, std::complex<double>* work, const int* ldwork) {
    qv::qr::par::apply_explicit(*m, *n, *k, v, *ldv, t, *ldt, c, *ldc, work, *ldwork);
}
