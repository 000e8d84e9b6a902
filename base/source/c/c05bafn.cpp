// The Lambert W function of a real argument on the branches 0 and -1: closed
// forms near the branch point and near zero, otherwise a start from rational
// or asymptotic approximations and one Fritsch-Shafer-Crowley step.
#include <cmath>

#include "c/c05_failures.hpp"
#include "c/c05_lambert.hpp"
#include "qorvex/c05.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"

extern "C" double c05bafn_(const double* x, const int* branch, const qv_logical* offset, char* errbuf, int* ierr,
                           int errbuf_len) {
    using namespace qv::c05::ba;
    using namespace qv::c05::lambert;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    if (*branch != 0 && *branch != -1) return rec.fail<kBranch>(*branch), 0.0;
    const double eps = x02ajfn_();
    const double xv = *x;
    double z, zeta;
    if (!*offset) {
        if (xv < -kE1) return rec.fail<kBelow>(xv), 0.0;
        if (xv == -kE1) return -1.0;
        z = xv;
        zeta = xv + kE1;
        if (zeta < std::sqrt(2.0 * eps)) rec.fail<kNearPlain>(xv);
    } else {
        if (xv < 0.0) return rec.fail<kOffNeg>(xv), 0.0;
        z = xv - kE1;
        zeta = xv;
        if (kE2 * xv < (2.0 * eps) * (2.0 * eps)) rec.fail<kNearOff>(xv);
        if (xv == 0.0) return -1.0;
    }
    if (z <= kBranchZone) return branch_series(zeta, *branch == 0 ? 1.0 : -1.0);
    double w0;
    if (*branch == -1) {
        if (z >= 0.0) {
            if (*offset) rec.fail<kLowOff>(xv);
            else rec.fail<kLowPlain>(xv);
            return -x02alfn_();
        }
        const double m = -1.0 - std::log(-z);
        if (z > -0.00012340980408667956) {
            const double d = kE2 * z + 2.0;
            const double t = std::log(-z / ((1.0 + 0.5043921323068457 * m) * (d / 3.0 + std::sqrt(d)) + 1.0));
            w0 = std::log(z / t);
        } else {
            const double sm = std::sqrt(m);
            w0 = -1.0 - m - 2.0 * sm / (1.4142135623730951 + (1.0 / 3.0 - m / (270.0 + 127.0471381349219 * sm)) * sm);
        }
    } else {
        if (std::fabs(z) <= kZeroZone) return zero_series(z);
        if (z > 20.0) {
            const double l = std::log(z);
            const double q = std::exp(-1.124491989777808 / (l + 0.4225028202459761));
            w0 = std::log(z / std::log(z / std::pow(l, q)));
        } else {
            w0 = rational_start(z, 4.612634277343749, 1.09556884765625);
        }
    }
    const double r = std::log(z / w0) - w0;
    const double q = 2.0 * (1.0 + w0) * (1.0 + w0 + 2.0 * r / 3.0);
    return w0 * (1.0 + (r / (1.0 + w0)) * (q - r) / (q - 2.0 * r));
}
