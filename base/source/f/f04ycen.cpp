// Single-precision twin of f04yczn. An order below 1 sets ICASE to 0 and the
// error flag to 1 on any call.
#include "f06_matrix_estimate.hpp"
#include "qorvex/f06_matrix.h"

extern "C" void f04ycen_(int* icase, const int* n, float* x, float* estnrm, float* work, int* iwork, int* iwsav,
                         int* iflag) {
    if (*n <= 0) {
        *icase = 0;
        *iflag = 1;
        return;
    }
    qv::f04est::real_kernel<float, qv::f04est::Variant::Single>(icase, *n, x, estnrm, work, iwork, iwsav);
    *iflag = 0;
}
