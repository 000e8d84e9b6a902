// The epsilon algorithm: c06bazn adds one term of a sequence to the table
// kept in WORK and extrapolates; c06bafn checks its arguments first.
#include <algorithm>
#include <cmath>

#include "c/c06_series_failures.hpp"
#include "qorvex/c06_series.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

extern "C" {

void c06bazn_(const double* seqn, int* ncall, double* result, double* abserr, double* work, const int* lwork) {
    double* const w = work - 1;   // w[i] is WORK(i)
    const double eps = x02ajfn_(), big = std::sqrt(x02alfn_());
    if (*ncall == 0) w[1] = 4.0;
    const int h0 = static_cast<int>(w[1]);
    *abserr = big;
    *result = *seqn;
    ++*ncall;
    int h = h0 + 1;
    w[h] = *seqn;
    int hnew = h;
    if (h >= 7 && h + 2 > *lwork) {
        // WORK too short to extend the table (LWORK 7 or 8): keep the two
        // newest terms and never extrapolate.
        w[5] = w[h - 1];
        w[6] = w[h];
        h = hnew = 6;
    } else if (h >= 7) {
        w[h + 2] = *seqn;
        w[h] = big;
        const int m = (h0 - 4) / 2;
        int k = h;
        for (int i = 1; i <= m; ++i) {
            const double e0 = w[k - 2], e1 = w[k - 1], e2 = w[k + 2], e3 = w[k];
            w[k] = e1;
            const double d1 = e1 - e3, d2 = e2 - e1, d3 = e1 - e0;
            const double tol1 = std::max(std::fabs(e1), std::fabs(e3)) * eps;
            const double tol2 = std::max(std::fabs(e1), std::fabs(e2)) * eps;
            const double tol3 = std::max(std::fabs(e0), std::fabs(e1)) * eps;
            if (std::fabs(d1) <= tol1 || std::fabs(d2) <= tol2 || std::fabs(d3) <= tol3) {
                hnew = 2 * i + 3;   // converged or lost accuracy at this level
                break;
            }
            const double ss = 1.0 / d1 + 1.0 / d2 - 1.0 / d3;
            if (std::fabs(ss * e1) <= 1.0e-4 && i > 1) {
                hnew = 2 * i + 3;   // irregular behaviour
                break;
            }
            if (ss == 0.0) break;
            const double r = e1 + 1.0 / ss;
            w[k] = r;
            *result = r;
            k -= 2;
        }
        if (hnew == *lwork - 2) hnew = 2 * (hnew / 2) - 1;   // the table is full
        const int b = h % 2 == 1 ? 5 : 6;
        for (int j = 0; j <= m; ++j) w[b + 2 * j] = w[b + 2 * j + 2];
        if (hnew != h && hnew > 4)
            for (int j = 0; j <= hnew - 5; ++j) w[5 + j] = w[h - hnew + 5 + j];
    }
    if (*ncall <= 3) {
        w[*ncall + 1] = *result;
    } else {
        *abserr = std::fabs(*result - w[4]) + std::fabs(*result - w[3]) + std::fabs(*result - w[2]);
        w[2] = w[3];
        w[3] = w[4];
        w[4] = *result;
    }
    *abserr = std::max(*abserr, 5.0 * eps * std::fabs(*result));
    w[1] = hnew;
}

void c06bafn_(const double* seqn, int* ncall, double* result, double* abserr, double* work, const int* lwork,
              char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::c06::baf::Set> rec(errbuf, errbuf_len, ierr);
    if (*ncall < 0) return rec.fail<qv::c06::baf::kNcall>(*ncall);
    if (*lwork < 7) return rec.fail<qv::c06::baf::kLwork>(*lwork);
    c06bazn_(seqn, ncall, result, abserr, work, lwork);
}

}  // extern "C"
