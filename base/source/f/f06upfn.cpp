// The selected norm of a Hermitian tridiagonal matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06upfn_(const char* norm, const int* n, const double* d, const qv_complex* e, int norm_len) {
    using namespace qv::f06m;
    return sym_tridiag_norm<cplx>(qv::sel::norm(norm), *n, d, e);
}
