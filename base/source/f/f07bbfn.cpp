// Real band expert driver (DGBSVX).
#include "f/f07_band_expert.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07bbfn_(const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, double* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, double* b, const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr, double* work, int* iwork, int* info, int, int, int) {
    qv::band::band_expert(fact, trans, *n, *kl, *ku, *nrhs, ab, *ldab, afb, *ldafb, ipiv, equed, r, c, b, *ldb, x, *ldx, rcond, ferr, berr, work, iwork, info, "F07BBF/DGBSVX");
}
