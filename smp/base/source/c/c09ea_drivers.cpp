// Drivers of the two-dimensional single-level transform c09eaf, one per
// end-extension mode (c09eayn periodic, c09eaxn half-point, c09eawn
// whole-point, c09eavn zero), each one parallel region with its own named
// critical section (c/c09_2d_region.hpp).
#include <atomic>

#include "c09_2d_region.hpp"
#include "qorvex/c09.h"

using namespace qv::c09;

namespace qv::c09::testing {
namespace {
std::atomic<int> g_failing{-1};
}
void fail_thread_alloc(int t) { g_failing.store(t); }
int failing_thread() { return g_failing.load(std::memory_order_relaxed); }
}  // namespace qv::c09::testing

namespace {

QV_C09_SECTION(c09eayn);
QV_C09_SECTION(c09eaxn);
QV_C09_SECTION(c09eawn);
QV_C09_SECTION(c09eavn);

template <int Mode, class Section>
void driver(const int* m, const int* n, const double* a, const int* lda, const int* nf, const double* lo,
            const double* hi, double* ca, const int* ldca, double* ch, const int* ldch, double* cv, const int* ldcv,
            double* cd, const int* ldcd, const int* nr, const int* nc, int* ierr) {
    *ierr = forward_step<Mode, Section>(*m, *n, a, *lda, *nf, lo, hi, Quad{ca, *ldca, ch, *ldch, cv, *ldcv, cd, *ldcd},
                                        *nr, *nc);
}

}  // namespace

extern "C" {

#define QV_C09EA_DRIVER(NAME, MODE)                                                                                   \
    void NAME##_(const int* m, const int* n, const double* a, const int* lda, const int* nf, const double* lo,        \
                 const double* hi, double* ca, const int* ldca, double* ch, const int* ldch, double* cv,              \
                 const int* ldcv, double* cd, const int* ldcd, const int* nr, const int* nc, int* ierr) {             \
        driver<MODE, NAME##_section>(m, n, a, lda, nf, lo, hi, ca, ldca, ch, ldch, cv, ldcv, cd, ldcd, nr, nc, ierr); \
    }
QV_C09EA_DRIVER(c09eayn, kPeriodic)
QV_C09EA_DRIVER(c09eaxn, kHalfPoint)
QV_C09EA_DRIVER(c09eawn, kWholePoint)
QV_C09EA_DRIVER(c09eavn, kZero)

}  // extern "C"
