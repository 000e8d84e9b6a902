// Entry, trace layer and hook of the ranking under a caller's comparison.
// The entry passes its own one-element IUSER and RUSER, which the hook drops.
#include "m01_routines.hpp"
#include "qorvex/m01.h"

namespace {
using namespace qv::desc;
using qv::ext::max0;
using qv::ext::val;
using namespace qv::m01;

constexpr qv::Routine kM01dzf{
    .name = "M01DZF",
    .args = args(proc("COMPAR"), hook("COMPAR"), in<int>("M1"), in<int>("M2"), out<int>("IRANK", max0("M2")),
                 inout<int>("IUSER", val(1)), inout<double>("RUSER", val(1)), errbuf(), ifail()),
    .messages = CallerRankFailures::messages,
    .tag = "M01DZFTM1M2",
};
}  // namespace

extern "C" {
qv_logical m01dzf_comparh_(qv_m01_compar compar, const int* i, const int* j, int* /*iuser*/, double* /*ruser*/) {
    return compar(i, j);
}

void m01dzft_(qv_m01_compar compar, qv_m01_compar_hook hook, const int* m1, const int* m2, int* irank, int* iuser,
              double* ruser, char* eb, int* ie, int eb_len) {
    qv::trace<kM01dzf>(m01dzfn_, compar, hook, m1, m2, irank, iuser, ruser, eb, ie, eb_len);
}
void m01dzf_(qv_m01_compar compar, const int* m1, const int* m2, int* irank, int* ifail) {
    int iuser[1] = {0};
    double ruser[1] = {0.0};
    qv::entry<kM01dzf>(m01dzft_, ifail, compar, m01dzf_comparh_, m1, m2, irank, iuser, ruser);
}
}  // extern "C"
