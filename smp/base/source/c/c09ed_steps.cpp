// Level steps of the two-dimensional multi-level inverse c09edf, one per
// end-extension mode (c09edyn periodic, c09edxn half-point, c09edwn
// whole-point, c09edvn zero): one single-level reconstruction of the m by n
// approximation CA and details D1 (the CV kind), D2 (the CH kind) and D3
// (leading dimension m) into the M' by N' matrix OUT (leading dimension M').
// Outputs beyond the synthesis' natural length are zero. The size and
// leading-dimension arguments are not read.
#include "c09_2d_region.hpp"
#include "qorvex/c09.h"

using namespace qv::c09;

namespace {

QV_C09_SECTION(c09edyn);
QV_C09_SECTION(c09edxn);
QV_C09_SECTION(c09edwn);
QV_C09_SECTION(c09edvn);

}  // namespace

extern "C" {

#define QV_C09ED_STEP(NAME, MODE)                                                                                      \
    void NAME##_(const int* mo, const int* no, const int* nf, const double* lo, const double* hi, const double* ca,    \
                 const int*, const double* d1, const int*, const double* d2, const int*, const double* d3, const int*, \
                 double* out, const int*, const int* m, const int* n, int* ierr) {                                     \
        *ierr = inverse_step<MODE, NAME##_section>(*mo, *no, *nf, lo, hi, ConstQuad{ca, *m, d2, *m, d1, *m, d3, *m},   \
                                                   out, *mo, *m, *n);                                                  \
    }
QV_C09ED_STEP(c09edyn, kPeriodic)
QV_C09ED_STEP(c09edxn, kHalfPoint)
QV_C09ED_STEP(c09edwn, kWholePoint)
QV_C09ED_STEP(c09edvn, kZero)

}  // extern "C"
