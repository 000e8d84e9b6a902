// The selected norm of a real trapezoidal matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rjfn_(const char* norm, const char* uplo, const char* diag, const int* m, const int* n,
                           const double* a, const int* lda, double* work, int norm_len, int uplo_len, int diag_len) {
    using namespace qv::f06m;
    return trapezoid_norm<double>(norm, uplo, diag, *m, *n, a, *lda, work);
}
