// The step plan of the complex parallel QR factorisation.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08asrn_(const int* nthr, const int* istep, const int* ncols, const int* nrem, int* nthu, int* nb, int* xnum,
                         int* xden, int* wtrans, int* twolev, int* nbj, int* nbk, int* tblk, int* nbt, int* nbi) {
    const qv::qr::par::StepPlan s = qv::qr::par::step_plan<std::complex<double>>(*nthr, *istep, *ncols, *nrem);
    *nthu = s.nthu;
    *nb = s.nb;
    *xnum = s.xnum;
    *xden = s.xden;
    *wtrans = s.wtrans;
    *twolev = s.twolev;
    *nbj = s.nbj;
    *nbk = s.nbk;
    *tblk = s.tblk;
    *nbt = s.nbt;
    *nbi = s.nbi;
}
