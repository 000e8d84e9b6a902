// The selected norm of a Hermitian matrix, full storage.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06ucfn_(const char* norm, const char* uplo, const int* n, const qv_complex* a, const int* lda,
                           double* work, int norm_len, int uplo_len) {
    using namespace qv::f06m;
    return sym_full_norm<Sym::Hermitian, cplx>(norm, uplo, *n, a, *lda, work);
}
