// The selected norm of a complex symmetric matrix, full storage.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06uffn_(const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda,
                           double* work, int norm_len, int uplo_len) {
    using namespace qv::f06m;
    return sym_full_norm<Sym::Complex, cplx>(norm, uplo, *n, a, *lda, work);
}
