// The selected norm of a general tridiagonal matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06unfn_(const char* norm, const int* n, const qv_complex* dl, const qv_complex* d,
                           const qv_complex* du, int norm_len) {
    using namespace qv::f06m;
    return gen_tridiag_norm<cplx>(qv::sel::norm(norm), *n, dl, d, du);
}
