// The selected norm of a general matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06uafn_(const char* norm, const int* m, const int* n, const qv_complex* a, const int* lda,
                           double* work, int norm_len) {
    using namespace qv::f06m;
    return general_norm<cplx>(norm, *m, *n, a, *lda, work);
}
