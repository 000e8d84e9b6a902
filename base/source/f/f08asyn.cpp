// Applies a complex block reflector or its adjoint from the left or the right.
#include "f/f08_qr_kernels.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08asyn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m,
                        const int* n, const int* k, const std::complex<double>* v, const int* ldv, const std::complex<double>* t, const int* ldt, std::complex<double>* c,
                        const int* ldc, std::complex<double>* work, const int* ldwork, int, int, int, int) {
    qv::qr::apply_block(side, trans, direct, storev, *m, *n, *k, v, *ldv, t, *ldt, c, *ldc, work, *ldwork);
}
