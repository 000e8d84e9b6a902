// Generates a real elementary reflector.
#include "f/f08_qr_kernels.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08aevn_(const int* n, double* alpha, double* x, const int* incx, double* tau) {
    qv::qr::generate(*n, alpha, x, *incx, tau);
}
