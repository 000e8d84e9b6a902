// Expert driver, band storage, complex: equilibrate when asked and worthwhile,
// factorise or take the caller's factor, estimate RCOND, solve, refine, and
// warn with INFO = N+1 when A is singular to working precision.
#include "f/f07_chol_expert.hpp"
#include "qorvex/f07_chol_expert.h"

extern "C" void f07hpfn_(const char* fact, const char* uplo, const int* n, const int* kd, const int* nrhs,
                         qv_complex* ab, const int* ldab, qv_complex* afb, const int* ldafb, char* equed, double* s,
                         qv_complex* b, const int* ldb, qv_complex* x, const int* ldx, double* rcond, double* ferr,
                         double* berr, qv_complex* work, double* rwork, int* info, int, int, int) {
    using namespace qv::chol;
    xp::expert_driver<xp::BandForm>("F07HPF/ZPBSVX", fact, uplo, {*n, *kd, *ldab, *ldafb}, *nrhs, ab, afb, equed, s, b,
                                    *ldb, x, *ldx, rcond, ferr, berr, work, rwork, info);
}
