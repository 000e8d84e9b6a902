// The I-function dispatcher: I of orders FNU .. FNU+N-1 at z with Re z >= 0
// by the power series, the large-argument expansion, Miller's recurrence,
// ratios normalised by the Wronskian, or the uniform large-order expansions,
// chosen by |z| and the highest order.
#include <cmath>

#include "qorvex/s_cbessel.h"
#include "s/s17d_cbessel.hpp"

extern "C" void s17dezn_(const qv_complex* pz, const double* pfnu, const int* kscal, const int* pn, qv_complex* cy,
                         int* nz, const double* zlarge, const double* fnubig, const double* tol, const double* explim,
                         const double* expscl) {
    using namespace qv::cbessel;
    const C z = *pz;
    const double fnu = *pfnu;
    *nz = 0;
    const double az = cabs(z);
    int nn = *pn;
    double dfnu = fnu + (nn - 1);
    int nw = 0;
    auto fail = [&]() { *nz = (nw == -2 || nw == -3) ? nw : -1; };
    enum { Series, Asym, Pretest, Choose, Miller, Wronskian, Uniform } step;
    if (az <= 2.0 || az * az * 0.25 <= dfnu + 1.0 || az != az) {
        s17dgrn_(&z, &fnu, kscal, &nn, cy, &nw, tol, explim, expscl);
        const int inw = nw < 0 ? -nw : nw;
        *nz += inw;
        nn -= inw;
        if (nn == 0 || nw >= 0) return;
        dfnu = fnu + (nn - 1);
    }
    if (az >= *zlarge) step = (dfnu <= 1.0 || dfnu * dfnu <= az + az) ? Asym : Pretest;
    else step = dfnu <= 1.0 ? Miller : Pretest;
    for (;;) {
        switch (step) {
            case Series: return;
            case Asym:
                s17dgyn_(&z, &fnu, kscal, &nn, cy, &nw, zlarge, tol, explim, expscl);
                if (nw < 0) fail();
                return;
            case Pretest: {
                const int one = 1;
                s17devn_(&z, &fnu, kscal, &one, &nn, cy, &nw, tol, explim, expscl);
                if (nw < 0) return fail();
                *nz += nw;
                nn -= nw;
                if (nn == 0) return;
                dfnu = fnu + (nn - 1);
                step = (dfnu > *fnubig || az > *fnubig) ? Uniform : Choose;
                break;
            }
            case Choose: step = az <= *zlarge ? Miller : Wronskian; break;
            case Miller:
                s17dgtn_(&z, &fnu, kscal, &nn, cy, &nw, tol);
                if (nw < 0) fail();
                return;
            case Wronskian: {
                C cw[2];
                const int two = 2;
                s17devn_(&z, &fnu, kscal, &two, &two, cw, &nw, tol, explim, expscl);
                if (nw < 0) {
                    *nz = nn;
                    for (int i = 0; i < nn; ++i) cy[i] = C(0.0, 0.0);
                    return;
                }
                if (nw > 0) {
                    *nz = -1;
                    return;
                }
                s17desn_(&z, &fnu, kscal, &nn, cy, &nw, cw, tol, explim, expscl);
                if (nw < 0) fail();
                return;
            }
            case Uniform: {
                int nraise = static_cast<int>(*fnubig - dfnu) + 1;
                if (nraise < 0) nraise = 0;
                int nleft = 0;
                s17deyn_(&z, &fnu, kscal, &nn, cy, &nw, &nraise, &nleft, fnubig, tol, explim, expscl);
                if (nw < 0) return fail();
                *nz += nw;
                if (nleft == 0) return;
                nn = nleft;
                step = Choose;
                break;
            }
        }
    }
}
