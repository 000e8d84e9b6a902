// Applies a complex elementary reflector from the left or the right.
#include "f/f08_qr_kernels.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08aswn_(const char* side, const int* m, const int* n, const std::complex<double>* v, const int* incv, const std::complex<double>* tau,
                        std::complex<double>* c, const int* ldc, std::complex<double>* work, int) {
    qv::qr::apply(side, *m, *n, v, *incv, *tau, c, *ldc, work);
}
