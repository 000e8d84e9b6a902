// Level steps of the two-dimensional multi-level transform c09ecf, one per
// end-extension mode (c09ecyn periodic, c09ecxn half-point, c09ecwn
// whole-point, c09ecvn zero): one single-level decomposition of the m by n
// level input X (leading dimension m) into CA and the details D1 (the CV
// kind), D2 (the CH kind) and D3, each m' by n' with leading dimension m'.
// The size and leading-dimension arguments are not read.
#include "c09_2d_region.hpp"
#include "qorvex/c09.h"

using namespace qv::c09;

namespace {

QV_C09_SECTION(c09ecyn);
QV_C09_SECTION(c09ecxn);
QV_C09_SECTION(c09ecwn);
QV_C09_SECTION(c09ecvn);

}  // namespace

extern "C" {

#define QV_C09EC_STEP(NAME, MODE)                                                                                      \
    void NAME##_(const int* m, const int* n, const double* x, const int*, const int* nf, const double* lo,             \
                 const double* hi, double* ca, const int*, double* d1, const int*, double* d2, const int*, double* d3, \
                 const int*, const int* mp, const int* np, int* ierr) {                                                \
        *ierr = forward_step<MODE, NAME##_section>(*m, *n, x, *m, *nf, lo, hi,                                         \
                                                   Quad{ca, *mp, d2, *mp, d1, *mp, d3, *mp}, *mp, *np);                \
    }
QV_C09EC_STEP(c09ecyn, kPeriodic)
QV_C09EC_STEP(c09ecxn, kHalfPoint)
QV_C09EC_STEP(c09ecwn, kWholePoint)
QV_C09EC_STEP(c09ecvn, kZero)

}  // extern "C"
