// Reverse-communication estimate of the 1-norm of a real matrix; the caller
// keeps the state in IWSAV.
#include "f06_matrix_estimate.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f04yczn_(int* icase, const int* n, double* x, double* estnrm, double* work, int* iwork,
                         int* iwsav) {
    qv::f04est::real_kernel<double, qv::f04est::Variant::Double>(icase, *n, x, estnrm, work, iwork, iwsav);
}
