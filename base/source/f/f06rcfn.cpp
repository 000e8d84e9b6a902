// The selected norm of a real symmetric matrix, full storage.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rcfn_(const char* norm, const char* uplo, const int* n, const double* a, const int* lda,
                           double* work, int norm_len, int uplo_len) {
    using namespace qv::f06m;
    return sym_full_norm<Sym::Real, double>(norm, uplo, *n, a, *lda, work);
}
