// Complex band expert driver (ZGBSVX).
#include "f/f07_band_expert.hpp"
#include "qorvex/f07_band.h"

extern "C" void f07bpfn_(const char* fact, const char* trans, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, int* ipiv, char* equed, double* r, double* c, qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr, double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    qv::band::band_expert(fact, trans, *n, *kl, *ku, *nrhs, ab, *ldab, afb, *ldafb, ipiv, equed, r, c, b, *ldb, x, *ldx, rcond, ferr, berr, work, rwork, info, "F07BPF/ZGBSVX");
}
