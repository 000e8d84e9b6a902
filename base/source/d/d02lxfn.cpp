// Setup of the Runge-Kutta-Nystrom suite: checks and stores the options of a
// problem in RWORK, starting a new problem (START true) or changing the
// options of one under way. The first failing check ends the call; the
// writes made before it stay. START is false and the setup status is the
// error number + 1 on every return.
#include <cmath>

#include "d/d02la_failures.hpp"
#include "qorvex/d02_nystrom.h"
#include "qorvex/frame.h"

using namespace qv::d02la::lx;

extern "C" {

void d02lxzn_(int* value, const int* mode, int* iwsav) {
    if (*mode == 1) iwsav[55] = *value;
    else *value = iwsav[55];
}

void d02laxn_(int* value, const int* mode, int* iwsav) {
    if (*mode == 1) iwsav[50] = *value;
    else *value = iwsav[50];
}

void d02lxfn_(const int* pneq, const double* h, const double* ptol, const double* thres, const double* thresp,
              const int* maxstp, qv_logical* start, const qv_logical* onestp, const qv_logical* high, double* rwork,
              const int* plrwork, qv_logical* lwsav, int* iwsav, char* errbuf, int* ierr, int errbuf_len) {
    const int store = 1;
    {
        qv::Record<Set> rec(errbuf, errbuf_len, ierr);
        const int n = *pneq, lrwork = *plrwork;
        const double tol = *ptol;
        [&] {
            if (n < 1) return rec.fail<kNeq>(n);
            const long long need = (*high ? 20LL : 11LL) * n + 16;
            if (lrwork < need) return *high ? rec.fail<kHighLen>(lrwork, need) : rec.fail<kLowLen>(lrwork, need);
            rwork[14] = n;
            rwork[15] = lrwork;
            // The machine precision comes from the frame: RWORK(13) is not yet
            // set on a fresh RWORK before the first start.
            const double eps = x02ajfn_();
            if (*start) {
                int zero = 0;
                d02lxzn_(&zero, &store, iwsav);
                d02laxn_(&zero, &store, iwsav);
                rwork[6] = 1.0;
                rwork[1] = rwork[2] = rwork[3] = rwork[4] = rwork[10] = 0.0;
                lwsav[7] = 0;
                rwork[0] = std::fabs(*h);
                rwork[12] = eps;
                rwork[13] = 0.0;
            } else {
                rwork[6] = 0.0;
                if (*h != 0.0) rwork[2] = std::fabs(*h);
            }
            rwork[7] = *onestp ? 1.0 : 0.0;
            rwork[5] = *maxstp < 1 ? 1000.0 : *maxstp;
            rwork[9] = *high ? 1.0 : 0.0;
            if (tol > 1.0 || tol < 10.0 * eps) return rec.fail<kTol>(tol, 10.0 * eps, 1.0);
            rwork[11] = tol;
            const long off = 4L * n + 16;
            if (thres[0] <= 0.0) {
                for (int i = 0; i < n; ++i) rwork[off + i] = 50.0 * eps;
            } else {
                for (int i = 0; i < n; ++i) {
                    if (thres[i] <= 0.0) return rec.fail<kThres>(i + 1, thres[i]);
                    rwork[off + i] = thres[i];
                }
            }
            if (thresp[0] <= 0.0) {
                for (int i = 0; i < n; ++i) rwork[off + n + i] = 50.0 * eps;
            } else {
                for (int i = 0; i < n; ++i) {
                    if (thresp[i] <= 0.0) return rec.fail<kThresp>(i + 1, thresp[i]);
                    rwork[off + n + i] = thresp[i];
                }
            }
            rwork[8] = 1.0;
        }();
    }
    *start = 0;
    int status = *ierr + 1;
    d02lxzn_(&status, &store, iwsav);
}

}  // extern "C"
