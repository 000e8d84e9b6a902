// Complex band refinement and error bounds, the library's own (ZGBRFS).
#include "f/f07_band_general.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07bvzn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const qv_complex* ab, const int* ldab, const qv_complex* afb, const int* ldafb, const int* ipiv, const qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int) {
    qv::band::band_refine(trans, *n, *kl, *ku, *nrhs, ab, *ldab, afb, *ldafb, ipiv, b, *ldb, x, *ldx, ferr, berr, work, rwork, info, "F07BVF/ZGBRFS");
}
