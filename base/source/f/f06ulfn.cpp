// The selected norm of a complex triangular band matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06ulfn_(const char* norm, const char* uplo, const char* diag, const int* n, const int* k,
                           const qv_complex* ab, const int* ldab, double* work, int norm_len, int uplo_len,
                           int diag_len) {
    using namespace qv::f06m;
    return band_tri_norm<cplx>(norm, uplo, diag, *n, *k, ab, *ldab, work);
}
