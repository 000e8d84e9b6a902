// The plan of the complex generation of Q: always serial.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08atrn_(int* par, const int*, const int* n, const int* nthr, int* nb, int* tblk, int* nbt, int* wtrans,
                         int* nbs) {
    const qv::qr::par::GqPlan p = qv::qr::par::gq_plan_cplx(*n, *nthr);
    (void)nthr;
    (void)n;
    *par = p.par;
    *nb = p.nb;
    *tblk = p.tblk;
    *nbt = p.nbt;
    *wtrans = p.wtrans;
    *nbs = p.nbs;
}
