// sn, cn and dn of real u for real parameter m, by the descending Landen
// (arithmetic-geometric mean) transformation; m > 1 through the reciprocal
// parameter.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "s/s21_failures.hpp"

namespace {

struct Limits {
    double bound;    // sqrt(1/safe minimum)
    double small;    // 1/bound
    double ovf;      // ln(1/safe minimum)
    double tol;      // sqrt(eps)
};
Limits limits() {
    const double sm = x02amfn_();
    const double b = std::sqrt(1.0 / sm);
    return {b, 1.0 / b, std::log(1.0 / sm), std::sqrt(x02ajfn_())};
}
const Limits kLimits = limits();

}  // namespace

extern "C" void s21cafn_(const double* pu, const double* pm, double* sn, double* cn, double* dn, char* errbuf,
                         int* ierr, int errbuf_len) {
    using namespace qv::s21;
    qv::Record<S21cafFailures> rec(errbuf, errbuf_len, ierr);
    *sn = 0.0, *cn = 0.0, *dn = 0.0;
    const Limits& l = kLimits;
    const double u = *pu, m = *pm;
    if (std::fabs(u) > l.bound) return rec.fail<kJacobiU>(std::fabs(u), l.bound);
    if (std::fabs(u) < l.small) {
        if (std::fabs(m) > l.bound) return rec.fail<kJacobiM>(std::fabs(m), l.bound);
        *sn = u, *cn = 1.0, *dn = 1.0;
        return;
    }
    if (m == 0.0) {
        sincos(u, sn, cn);
        *dn = 1.0;
        return;
    }
    if (m == 1.0) {
        *sn = std::tanh(u);
        const double sech = std::fabs(u) < l.ovf ? 1.0 / std::cosh(u) : 0.0;
        *cn = sech, *dn = sech;
        return;
    }
    double mc = 1.0 - m, v = u;
    const bool exchange = mc < 0.0;
    if (exchange) {
        mc = -mc / m;
        v = u * std::sqrt(m);
    }
    constexpr int kLevels = 31;
    double as[kLevels], es[kLevels];
    double a = 1.0, c = 0.0;
    int last = 0;
    for (int i = 0; i < kLevels; ++i) {
        last = i;
        as[i] = a;
        es[i] = std::sqrt(mc);
        c = (a + es[i]) / 2.0;
        if (std::fabs(a - es[i]) <= l.tol * a) break;
        mc = a * es[i];
        a = c;
    }
    double s, cs, d = 1.0;
    sincos(v * c, &s, &cs);
    if (s != 0.0) {
        a = cs / s;
        c = c * a;
        for (int i = last; i >= 0; --i) {
            a = a * c;
            c = c * d;
            d = (es[i] + a) / (as[i] + a);
            a = c / as[i];
        }
        const double t = 1.0 / std::sqrt(c * c + 1.0);
        s = s < 0.0 ? -t : t;
        cs = c * s;
    }
    if (exchange) {
        *sn = s / std::sqrt(m), *cn = d, *dn = cs;
    } else {
        *sn = s, *cn = cs, *dn = d;
    }
}
