// The selected norm of a real symmetric band matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06refn_(const char* norm, const char* uplo, const int* n, const int* k, const double* ab,
                           const int* ldab, double* work, int norm_len, int uplo_len) {
    using namespace qv::f06m;
    return sym_band_norm<Sym::Real, double>(norm, uplo, *n, *k, ab, *ldab, work);
}
