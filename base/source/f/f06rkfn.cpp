// The selected norm of a real triangular matrix, packed storage.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rkfn_(const char* norm, const char* uplo, const char* diag, const int* n, const double* ap,
                           double* work, int norm_len, int uplo_len, int diag_len) {
    using namespace qv::f06m;
    return packed_tri_norm<double>(norm, uplo, diag, *n, ap, work);
}
