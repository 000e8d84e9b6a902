// Generates a complex elementary reflector.
#include "f/f08_qr_kernels.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08asvn_(const int* n, std::complex<double>* alpha, std::complex<double>* x, const int* incx, std::complex<double>* tau) {
    qv::qr::generate(*n, alpha, x, *incx, tau);
}
