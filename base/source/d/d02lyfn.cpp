// Diagnostics of the Runge-Kutta-Nystrom suite: the step sizes, the counts
// and the thresholds in force. Read-only on RWORK and the saved state.
#include "d/d02la_failures.hpp"
#include "qorvex/d02_nystrom.h"

using namespace qv::d02la;
using namespace qv::d02la::ly;

extern "C" void d02lyfn_(const int* pneq, double* hnext, double* hused, double* hstart, int* nsucc, int* nfail,
                         int* natt, double* thres, double* thresp, const double* rwork, const int* lrwork, int* iwsav,
                         char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int load = 0;
    int status = 0;
    d02laxn_(&status, &load, iwsav);
    if (status == 0) return rec.fail<kNotRun>();
    const int n = *pneq;
    if (n != stored_size(rwork[14])) return rec.fail<kNeq>(n, stored_size(rwork[14]));
    if (*lrwork != stored_size(rwork[15])) return rec.fail<kLrwork>(*lrwork, stored_size(rwork[15]));
    *hstart = rwork[0];
    *hused = rwork[1];
    *hnext = rwork[2];
    *nsucc = stored_count(rwork[3]);
    *nfail = stored_count(rwork[4]);
    *natt = stored_count(rwork[10]);
    for (long i = 0; i < n; ++i) {
        thres[i] = rwork[4L * n + 16 + i];
        thresp[i] = rwork[5L * n + 16 + i];
    }
}
