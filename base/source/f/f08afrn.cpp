// The plan of the real parallel generation of Q.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08afrn_(int* par, const int*, const int* n, const int* nthr, int* nb, int* tblk, int* nbt, int* wtrans,
                         int* nbs) {
    const qv::qr::par::GqPlan p = qv::qr::par::gq_plan_real(*n);
    (void)nthr;
    (void)n;
    *par = p.par;
    *nb = p.nb;
    *tblk = p.tblk;
    *nbt = p.nbt;
    *wtrans = p.wtrans;
    *nbs = p.nbs;
}
