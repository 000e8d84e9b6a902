// The selected norm of a complex symmetric band matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06uhfn_(const char* norm, const char* uplo, const int* n, const int* k, const qv_complex* ab,
                           const int* ldab, double* work, int norm_len, int uplo_len) {
    using namespace qv::f06m;
    return sym_band_norm<Sym::Complex, cplx>(norm, uplo, *n, *k, ab, *ldab, work);
}
