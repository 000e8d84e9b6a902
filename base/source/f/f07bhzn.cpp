// Real band refinement and error bounds, the library's own (DGBRFS).
#include "f/f07_band_general.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07bhzn_(const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, const double* ab, const int* ldab, const double* afb, const int* ldafb, const int* ipiv, const double* b, const int* ldb, double* x, const int* ldx, double* ferr, double* berr, double* work, int* iwork, int* info, int) {
    qv::band::band_refine(trans, *n, *kl, *ku, *nrhs, ab, *ldab, afb, *ldafb, ipiv, b, *ldb, x, *ldx, ferr, berr, work, iwork, info, "F07BHF/DGBRFS");
}
