// Ranks the items M1:M2 under the caller's comparison: COMPAR(I, J) true
// when item I must come after item J. Every key test of the run merge is
// one call, through the hook.
#include "m/m01_checks.hpp"
#include "m/m01_rank.hpp"
#include "qorvex/m01.h"

extern "C" void m01dzfn_(qv_m01_compar compar, qv_m01_compar_hook hook, const int* m1, const int* m2, int* irank,
                         int* iuser, double* ruser, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::m01;
    qv::Record<CallerRankFailures> rec(errbuf, errbuf_len, ierr);
    if (!stretch_ok(rec, *m1, *m2)) return;
    if (*m1 == *m2) {
        irank[*m1 - 1] = *m1;
        return;
    }
    rank_by_runs(CallerTests{compar, hook, iuser, ruser}, *m1, *m2, irank, false);
}
