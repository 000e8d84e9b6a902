// The selected norm of a real symmetric matrix, packed storage.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rdfn_(const char* norm, const char* uplo, const int* n, const double* ap, double* work,
                           int norm_len, int uplo_len) {
    using namespace qv::f06m;
    return sym_packed_norm<Sym::Real, double>(norm, uplo, *n, ap, work);
}
