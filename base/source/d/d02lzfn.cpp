// Interpolation inside the last step of the low-order Runge-Kutta-Nystrom
// formulas, by the step's continuous extension. No derivative evaluations;
// read-only on RWORK and the saved state.
#include "d/d02la_failures.hpp"
#include "qorvex/d02_nystrom.h"

using namespace qv::d02la;
using namespace qv::d02la::lz;

extern "C" {

void d02lzzn_(double* b, double* bp, const double* psigma) {
    const double s = *psigma;
    b[0] = ((((900.0 * s - 3819.0) * s + 6386.0) * s - 5244.0) * s + 2106.0) / 4212.0;
    b[1] = 0.0;
    b[2] = (((-0.6583937017967658 * s + 2.53840111641095) * s - 3.577652872294921) * s + 1.985937198870503) * s;
    b[3] = (((1.5949081677229966 * s - 5.164133553908093) * s + 5.547586751052329) * s - 1.8559358276926614) * s;
    b[4] = -((((225.0 * s - 651.0) * s + 620.0) * s - 195.0) * 200.0 * s) / 17901.0;
    b[5] = (s - 1.0) * s * ((300.0 * s - 523.0) * s + 234.0) / 220.0;
    bp[0] = ((((5400.0 * s - 19095.0) * s + 25544.0) * s - 15732.0) * s + 4212.0) / 4212.0;
    bp[1] = 0.0;
    bp[2] = (((-3.950362210780595 * s + 12.692005582054751) * s - 14.310611489179683) * s + 5.957811596611509) * s;
    bp[3] = (((9.56944900633798 * s - 25.820667769540467) * s + 22.190347004209315) * s - 5.567807483077985) * s;
    bp[4] = -((((270.0 * s - 651.0) * s + 496.0) * s - 117.0) * 1000.0 * s) / 17901.0;
    bp[5] = ((((1800.0 * s - 4115.0) * s + 3028.0) * s - 702.0) * s) / 220.0;
}

void d02lzfn_(const int* pneq, const double* pt, const double* y, const double* yp, const int* pnwant,
              const double* ptwant, double* ywant, double* ypwant, const double* rwork, const int* lrwork, int* iwsav,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int load = 0;
    int status = 0;
    d02laxn_(&status, &load, iwsav);
    if (status == 0) return rec.fail<kNotRun>();
    const int n = *pneq, nwant = *pnwant;
    const double twant = *ptwant, t = *pt;
    if (n != stored_size(rwork[14])) return rec.fail<kNeq>(n, stored_size(rwork[14]));
    if (*lrwork != stored_size(rwork[15])) return rec.fail<kLrwork>(*lrwork, stored_size(rwork[15]));
    if (rwork[9] == 1.0) return rec.fail<kHigh>();
    if (rwork[3] == 0.0) return rec.fail<kNoStep>(twant);
    if (nwant > n) return rec.fail<kNwantHigh>(nwant, n);
    if (nwant < 1) return rec.fail<kNwantLow>(nwant);

    const double told = rwork[13], hused = rwork[1];
    const double* P = rwork + 16;
    const double* R = rwork + 16 + n;
    const double* Q = rwork + 16 + 2L * n;
    const double* F = rwork + 16 + 6L * n;  // slot s at F + s*n
    if (twant == t) {
        for (int k = 0; k < nwant; ++k) {
            ywant[k] = y[k];
            ypwant[k] = yp[k];
        }
        return;
    }
    if (twant == told) {
        for (int k = 0; k < nwant; ++k) {
            ywant[k] = P[k];
            ypwant[k] = R[k];
        }
        return;
    }
    const bool inside = hused > 0.0 ? (told < twant && twant < t) : (t < twant && twant < told);
    if (!inside) rec.fail<kExtrapolation>(twant);
    const double w = twant - told;
    const double sigma = w / hused;
    double b[6], bp[6];
    d02lzzn_(b, bp, &sigma);
    const double* F3 = F + n;
    const double* F4 = F + 2L * n;
    const double* F5 = F + 3L * n;
    const double* F6 = F + 4L * n;
    for (int k = 0; k < nwant; ++k) {
        ywant[k] = P[k] + w * (R[k] + w * (b[0] * Q[k] + b[2] * F3[k] + b[3] * F4[k] + b[4] * F5[k] + b[5] * F6[k]));
        ypwant[k] = R[k] + w * (bp[0] * Q[k] + bp[2] * F3[k] + bp[3] * F4[k] + bp[4] * F5[k] + bp[5] * F6[k]);
    }
}

}  // extern "C"
