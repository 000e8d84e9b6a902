// The selected norm of a upper Hessenberg matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06umfn_(const char* norm, const int* n, const qv_complex* a, const int* lda, double* work,
                           int norm_len) {
    using namespace qv::f06m;
    return hessenberg_norm<cplx>(norm, *n, a, *lda, work);
}
