// Setup of the one-step suite: checks, the formula pair, the layout of WORK
// and a fresh state.
#include <cmath>

#include "d/d02p_failures.hpp"
#include "d/d02p_state.hpp"
#include "qorvex/d02.h"

extern "C" void d02pvfn_(const int* neq, const double* tstart, const double* ystart, const double* tend,
                         const double* tol, const double* thres, const int* method, const char* task,
                         const qv_logical* errass, const double* hstart, double* work, const int* lenwrk, char*,
                         qv_logical* lwsav, int* iwsav, double* rwsav, char* errbuf, int* ierr, int task_len, int,
                         int errbuf_len) {
    using namespace qv::d02p;
    using namespace qv::d02p::pv;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const Save s{lwsav, iwsav, rwsav};
    s.I(48) = -1;
    put(s, kPV, -1);
    d02pvyn_(method, iwsav, rwsav);
    const auto finish = [&] { put(s, kPV, *ierr); };

    const char tk = task_len > 0 ? task[0] : ' ';
    const bool range = tk == 'U' || tk == 'u';
    const double eps = s.R(23);
    if (!range && tk != 'C' && tk != 'c') return rec.fail<kTask>(qv::Token{&tk, 1}), finish();
    if (*neq < 1) return rec.fail<kNeq>(*neq), finish();
    if (*method < 1 || *method > 3) return rec.fail<kMethod>(*method), finish();
    if (*tstart == *tend) return rec.fail<kRange>(*tstart), finish();
    if (!(*tol >= 10.0 * eps && *tol <= 0.01)) return rec.fail<kTol>(*tol, 10.0 * eps), finish();
    const int n = *neq;
    for (int i = 0; i < n; ++i)
        if (!(thres[i] >= s.R(28))) return rec.fail<kThres>(i + 1, thres[i], s.R(28)), finish();

    s.I(100) = kSetupMarker;
    int cols = 0, separate = 0, nvec = 0;
    d02pvzn_(method, &cols, &separate, &nvec, lwsav, iwsav, rwsav);

    s.R(2) = *tend;
    s.setL(1, range);
    s.R(4) = std::fabs(*hstart);
    s.I(1) = n;
    s.R(1) = s.R(17) = s.R(19) = *tstart;
    s.R(3) = *tend - *tstart > 0.0 ? 1.0 : -1.0;

    const double span = std::fabs(*tend - *tstart);
    const double h0 = s.hmin(*tstart, *tend);
    if (std::fabs(*hstart) > span || std::fabs(*hstart) < h0) {
        s.R(4) = 0.0;
        s.R(18) = std::fmax(h0, span / s.R(15));
    } else if (*hstart == 0.0) {
        s.R(18) = std::fmax(h0, span / s.R(15));
    } else {
        s.R(18) = std::fabs(*hstart);
    }

    s.R(20) = 0.0;
    for (int k = 6; k <= 10; ++k) s.I(k) = 0;
    s.setL(3, true);
    s.setL(4, false);
    s.R(5) = *tol;
    s.R(21) = 0.0;
    s.R(22) = *tstart;
    s.setL(5, *errass != 0);

    // Layout: eight vectors, the stage columns, then the optional areas.
    long long end = 7LL * n;
    for (int k = 0; k < 8; ++k) s.I(17 + k) = static_cast<int>(1 + static_cast<long long>(k) * n);
    end += static_cast<long long>(cols) * n;
    if (range && nvec > 0) {
        if (separate) {
            s.I(25) = static_cast<int>(end + 1);
            s.I(26) = nvec * n;
            end += static_cast<long long>(nvec) * n;
        } else {
            s.I(25) = 7 * n + 1;
            s.I(26) = nvec * n;
        }
    } else {
        s.I(25) = 1;
        s.I(26) = 1;
    }
    if (*errass) {
        if (separate) {
            s.I(11) = static_cast<int>(end + 1);
            end += 7LL * n;
        } else {
            s.I(11) = 7 * n + 1;
        }
        for (int k = 0; k < 5; ++k) s.I(12 + k) = static_cast<int>(end + 1 + static_cast<long long>(k) * n);
        end += 5LL * n;
    } else {
        for (int k = 11; k <= 16; ++k) s.I(k) = 1;
    }
    const int need = end > 2147483647LL ? 2147483647 : static_cast<int>(end);

    if (*lenwrk < need || end > 2147483647LL) return rec.fail<kLenwrk>(*lenwrk, need), finish();
    if (span < h0) return rec.fail<kClose>(span, h0), finish();

    for (int i = 0; i < *lenwrk; ++i) work[i] = 0.0;
    for (int i = 0; i < n; ++i) work[i] = thres[i];
    for (int i = 0; i < n; ++i) work[5 * n + i] = ystart[i];
    finish();
}
