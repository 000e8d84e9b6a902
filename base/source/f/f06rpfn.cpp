// The selected norm of a real symmetric tridiagonal matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rpfn_(const char* norm, const int* n, const double* d, const double* e, int norm_len) {
    using namespace qv::f06m;
    return sym_tridiag_norm<double>(qv::sel::norm(norm), *n, d, e);
}
