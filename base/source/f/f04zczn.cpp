// Reverse-communication estimate of the 1-norm of a complex matrix; the
// caller keeps the state in IWSAV.
#include "f06_matrix_estimate.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f04zczn_(int* icase, const int* n, qv_complex* x, double* estnrm, qv_complex* work, int* iwsav) {
    qv::f04est::complex_kernel<double, qv::f04est::Variant::Double>(icase, *n, x, estnrm, work, iwsav);
}
