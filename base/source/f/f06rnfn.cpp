// The selected norm of a general tridiagonal matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rnfn_(const char* norm, const int* n, const double* dl, const double* d, const double* du,
                           int norm_len) {
    using namespace qv::f06m;
    return gen_tridiag_norm<double>(qv::sel::norm(norm), *n, dl, d, du);
}
