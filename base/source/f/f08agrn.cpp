// The plan of the real parallel multiplication by Q.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08agrn_(int* par, const qv_logical* left, const int* m, const int* n, const int* nthr, int* nbc, int* nb,
                         int* tblk, int* nbt, int* wtrans, int* nbs) {
    const qv::qr::par::MqPlan p = qv::qr::par::mq_plan_real(*left != 0, *n, *nthr);
    *par = p.par;
    *nbc = p.nbc;
    *nb = p.nb;
    *tblk = p.tblk;
    *nbt = p.nbt;
    *wtrans = p.wtrans;
    *nbs = p.nbs;
}
