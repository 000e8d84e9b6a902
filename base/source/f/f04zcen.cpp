// Single-precision twin of f04zczn, with the error flag of f04ycen.
#include "f06_matrix_estimate.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f04zcen_(int* icase, const int* n, qv_complex_float* x, float* estnrm, qv_complex_float* work,
                         int* iwsav, int* iflag) {
    if (*n <= 0) {
        *icase = 0;
        *iflag = 1;
        return;
    }
    qv::f04est::complex_kernel<float, qv::f04est::Variant::Single>(icase, *n, x, estnrm, work, iwsav);
    *iflag = 0;
}
