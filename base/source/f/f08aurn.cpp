// The plan of the complex parallel multiplication by Q: fixed.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aurn_(int* par, const qv_logical*, const int*, const int*, const int*, int* nbc, int* nb, int* tblk,
                         int* nbt, int* wtrans, int* nbs) {
    const qv::qr::par::MqPlan p = qv::qr::par::mq_plan_cplx();
    *par = p.par;
    *nbc = p.nbc;
    *nb = p.nb;
    *tblk = p.tblk;
    *nbt = p.nbt;
    *wtrans = p.wtrans;
    *nbs = p.nbs;
}
