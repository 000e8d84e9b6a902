// The selected norm of a band matrix.
#include "f06_matrix_norm.hpp"
#include "qorvex/f06_matrix.h"

extern "C" double f06rbfn_(const char* norm, const int* n, const int* kl, const int* ku, const double* ab,
                           const int* ldab, double* work, int norm_len) {
    using namespace qv::f06m;
    return band_norm<double>(norm, *n, *kl, *ku, ab, *ldab, work);
}
