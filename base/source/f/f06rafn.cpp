// The selected norm of a general matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rafn_(const char* norm, const int* m, const int* n, const double* a, const int* lda, double* work,
                           int norm_len) {
    using namespace qv::f06m;
    return general_norm<double>(norm, *m, *n, a, *lda, work);
}
