// The selected norm of a real triangular band matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rlfn_(const char* norm, const char* uplo, const char* diag, const int* n, const int* k,
                           const double* ab, const int* ldab, double* work, int norm_len, int uplo_len, int diag_len) {
    using namespace qv::f06m;
    return band_tri_norm<double>(norm, uplo, diag, *n, *k, ab, *ldab, work);
}
