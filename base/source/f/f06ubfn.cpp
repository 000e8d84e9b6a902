// The selected norm of a band matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06ubfn_(const char* norm, const int* n, const int* kl, const int* ku, const qv_complex* ab,
                           const int* ldab, double* work, int norm_len) {
    using namespace qv::f06m;
    return band_norm<cplx>(norm, *n, *kl, *ku, ab, *ldab, work);
}
