// Expert driver, band storage, real: equilibrate when asked and worthwhile,
// factorise or take the caller's factor, estimate RCOND, solve, refine, and
// warn with INFO = N+1 when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hbfn_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab,
                         const int* ldab, double* afb, const int* ldafb, char* equed, double* s, double* b,
                         const int* ldb, double* x, const int* ldx, double* rcond, double* ferr, double* berr,
                         double* work, int* iwork, int* info, int, int, int) {
    using namespace qv::chol;
    xp::expert_driver<xp::BandForm>("F07HBF/DPBSVX", fact, uplo, {*n, *kd, *ldab, *ldafb}, *nrhs, ab, afb, equed, s, b,
                                    *ldb, x, *ldx, rcond, ferr, berr, work, iwork, info);
}
