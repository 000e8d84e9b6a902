// Applies a real elementary reflector from the left or the right.
#include "f/f08_qr_kernels.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08aewn_(const char* side, const int* m, const int* n, const double* v, const int* incv, const double* tau,
                        double* c, const int* ldc, double* work, int) {
    qv::qr::apply(side, *m, *n, v, *incv, *tau, c, *ldc, work);
}
