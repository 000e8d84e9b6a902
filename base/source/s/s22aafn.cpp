// The associated Legendre functions P_n^m(x), n = 0 ... NL, of one order m,
// unnormalized (no (-1)^m factor; P_n^(-m) = (n-m)!/(n+m)! P_n^m) or
// normalized by sqrt((n + 1/2)(n - m)!/(n + m)!), by the upward recurrence in
// the degree.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s22_failures.hpp"

namespace {

// E(n) = (n + m)!/(n - m)!, n >= m + 2, taken afresh.
double ratio(long long n, long long m) {
    double e = 1.0;
    for (long long j = n - m + 1; j <= n + m; ++j) e *= static_cast<double>(j);
    return e;
}

}  // namespace

extern "C" void s22aafn_(const int* pmode, const double* px, const int* pm, const int* pnl, double* p, char* errbuf,
                         int* ierr, int errbuf_len) {
    using namespace qv::s22;
    qv::Record<S22aafFailures> rec(errbuf, errbuf_len, ierr);
    const int mode = *pmode, l = *pnl;
    const double x = *px;
    const long long m = std::llabs(static_cast<long long>(*pm));
    if (mode < 1) return rec.fail<kModeLow>(mode);
    if (mode > 2) return rec.fail<kModeHigh>(mode);
    if (std::fabs(x) > 1.0) return rec.fail<kAbsX>(qv::special::e13(std::fabs(x)));
    if (m == 0 && l < 0) return rec.fail<kNlNegOrder0>(l);
    if (m == 0 && l > 100) return rec.fail<kNlBigOrder0>(l);
    if (m != 0 && l < 0) return rec.fail<kNlNeg>(l);
    if (m > 27) return rec.fail<kOrderBig>(m);
    if (m != 0 && l + m > 55) return rec.fail<kDegreeSum>(l, m);

    if (m == 0) {
        p[0] = 1.0;
        if (l >= 1) p[1] = x;
        for (int n = 1; n < l; ++n)
            p[n + 1] = (static_cast<double>(2 * n + 1) * x * p[n] - static_cast<double>(n) * p[n - 1]) /
                       static_cast<double>(n + 1);
        if (mode == 2) {
            p[0] *= 0.7071067811865476;
            for (int n = 1; n <= l; ++n) p[n] *= std::sqrt(n + 0.5);
        }
        return;
    }

    for (int n = 0; n <= l; ++n) p[n] = 0.0;
    double d = 1.0;   // (2m)!/m!
    for (long long j = m + 1; j <= 2 * m; ++j) d *= static_cast<double>(j);
    if (l < m) return;
    const int mi = static_cast<int>(m);
    p[mi] = d * std::pow(0.5, mi);
    for (int n = mi; n < l; ++n) {
        const double below = n > mi ? p[n - 1] : 0.0;
        p[n + 1] = (static_cast<double>(2 * n + 1) * x * p[n] - static_cast<double>(n + mi) * below) /
                   static_cast<double>(n - mi + 1);
    }
    // (1 - x^2)^(m/2), with 1 - x^2 formed as (1 - x)(1 + x): exact near |x| = 1.
    const double sine = std::pow(std::sqrt((1.0 - x) * (1.0 + x)), mi);
    for (int n = mi; n <= l; ++n) p[n] *= sine;
    if (mode == 2 || *pm < 0) {
        double factorial = 1.0;
        for (int j = 2; j <= mi; ++j) factorial *= j;
        double e = d * factorial;   // E(m) = (2m)!
        for (int n = mi; n <= l; ++n) {
            if (n == mi + 1) e = e * static_cast<double>(2 * mi + 1);
            else if (n >= mi + 2) e = ratio(n, mi);
            if (mode == 2) p[n] *= std::sqrt((n + 0.5) / e);
            else p[n] /= e;
        }
    }
}
