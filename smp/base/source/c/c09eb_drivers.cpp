// Drivers of the two-dimensional single-level inverse c09ebf, one per
// end-extension mode (c09ebyn periodic, c09ebxn half-point, c09ebwn
// whole-point, c09ebvn zero), each one parallel region with its own named
// critical section (c/c09_2d_region.hpp).
#include "c09_2d_region.hpp"
#include "qorvex/c09.h"

using namespace qv::c09;

namespace {

QV_C09_SECTION(c09ebyn);
QV_C09_SECTION(c09ebxn);
QV_C09_SECTION(c09ebwn);
QV_C09_SECTION(c09ebvn);

}  // namespace

extern "C" {

#define QV_C09EB_DRIVER(NAME, MODE)                                                                               \
    void NAME##_(const int* m, const int* n, const int* nf, const double* lo, const double* hi, const double* ca, \
                 const int* ldca, const double* ch, const int* ldch, const double* cv, const int* ldcv,           \
                 const double* cd, const int* ldcd, double* b, const int* ldb, const int* nr, const int* nc,      \
                 int* ierr) {                                                                                     \
        *ierr = inverse_step<MODE, NAME##_section>(                                                               \
            *m, *n, *nf, lo, hi, ConstQuad{ca, *ldca, ch, *ldch, cv, *ldcv, cd, *ldcd}, b, *ldb, *nr, *nc);       \
    }
QV_C09EB_DRIVER(c09ebyn, kPeriodic)
QV_C09EB_DRIVER(c09ebxn, kHalfPoint)
QV_C09EB_DRIVER(c09ebwn, kWholePoint)
QV_C09EB_DRIVER(c09ebvn, kZero)

}  // extern "C"
