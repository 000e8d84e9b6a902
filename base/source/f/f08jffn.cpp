// All eigenvalues of a real symmetric tridiagonal matrix by the root-free
// QL/QR iteration: the off-diagonal is carried squared, so a sweep takes no
// square root. One sweep budget of 30N serves the whole call.
#include <cmath>

#include "f/f08_tri_common.hpp"
#include "qorvex/f06_matrix.h"
#include "qorvex/f06_real.h"

namespace {

// Number of off-diagonal elements not zero (a NaN counts).
int nonzero(int n, const double* e) {
    int k = 0;
    for (int i = 1; i <= n - 1; ++i)
        if (!(e[i] == 0.0)) ++k;
    return k;
}

}  // namespace

extern "C" void f08jffn_(const int* pn, double* d1, double* e1, int* info) {
    *info = 0;
    const int n = *pn;
    if (n < 0) return qv::trid::report(info, "F08JFF/DSTERF", 1);
    if (n <= 1) return;
    double* d = d1 - 1;
    double* e = e1 - 1;
    const double eps = x02ajfn_(), eps2 = eps * eps, safmin = x02amfn_();
    const double ssfmax = std::sqrt(1.0 / safmin) / 3.0, ssfmin = std::sqrt(safmin) / eps2;
    const int nmaxit = n * 30;
    int jtot = 0, l1 = 1;
    const int one = 1, zero = 0;
    while (l1 <= n) {
        if (l1 > 1) e[l1 - 1] = 0.0;
        int m = l1;
        for (; m <= n - 1; ++m)
            if (std::fabs(e[m]) <= (std::sqrt(std::fabs(d[m])) * std::sqrt(std::fabs(d[m + 1]))) * eps) {
                e[m] = 0.0;
                break;
            }
        int l = l1;
        const int lsv = l;
        int lend = m;
        const int lendsv = lend;
        l1 = m + 1;
        if (lend == l) continue;
        const int nb = lend - l + 1, nbm1 = lend - l;
        const double anorm = f06rpfn_("I", &nb, &d[l], &e[l], 1);
        int iscale = 0;
        if (anorm > ssfmax) {
            iscale = 1;
            f08jevn_("G", &zero, &zero, &anorm, &ssfmax, &nb, &one, &d[l], pn, info, 1);
            f08jevn_("G", &zero, &zero, &anorm, &ssfmax, &nbm1, &one, &e[l], pn, info, 1);
        } else if (anorm < ssfmin) {
            iscale = 2;
            f08jevn_("G", &zero, &zero, &anorm, &ssfmin, &nb, &one, &d[l], pn, info, 1);
            f08jevn_("G", &zero, &zero, &anorm, &ssfmin, &nbm1, &one, &e[l], pn, info, 1);
        }
        for (int i = l; i <= lend - 1; ++i) e[i] = e[i] * e[i];
        if (std::fabs(d[lend]) < std::fabs(d[l])) lend = lsv, l = lendsv;
        if (lend >= l) {
            // QL iteration: look for a small subdiagonal element from the top.
            for (;;) {
                if (l != lend) {
                    for (m = l; m <= lend - 1; ++m)
                        if (std::fabs(e[m]) <= eps2 * std::fabs(d[m] * d[m + 1])) break;
                } else {
                    m = lend;
                }
                if (m < lend) e[m] = 0.0;
                double p = d[l];
                if (m == l) {
                    if (++l > lend) break;
                    continue;
                }
                if (m == l + 1) {
                    const double rte = std::sqrt(e[l]);
                    double rt1, rt2;
                    f08jexn_(&d[l], &rte, &d[l + 1], &rt1, &rt2);
                    d[l] = rt1, d[l + 1] = rt2, e[l] = 0.0;
                    l += 2;
                    if (l > lend) break;
                    continue;
                }
                if (jtot == nmaxit) break;
                ++jtot;
                const double rte = std::sqrt(e[l]);
                double sigma = (d[l + 1] - p) / (2.0 * rte);
                const double onev = 1.0;
                double r = f06bnfn_(&sigma, &onev);
                sigma = p - (rte / (sigma + std::copysign(r, sigma)));
                double c = 1.0, s = 0.0, gamma = d[m] - sigma;
                p = gamma * gamma;
                for (int i = m - 1; i >= l; --i) {
                    const double bb = e[i];
                    r = p + bb;
                    if (i != m - 1) e[i + 1] = s * r;
                    const double oldc = c;
                    c = p / r;
                    s = bb / r;
                    const double oldgam = gamma, alpha = d[i];
                    gamma = c * (alpha - sigma) - s * oldgam;
                    d[i + 1] = oldgam + (alpha - gamma);
                    if (c != 0.0) p = (gamma * gamma) / c;
                    else p = oldc * bb;
                }
                e[l] = s * p;
                d[l] = sigma + gamma;
            }
        } else {
            // QR iteration: look for a small superdiagonal element from the bottom.
            for (;;) {
                for (m = l; m >= lend + 1; --m)
                    if (std::fabs(e[m - 1]) <= eps2 * std::fabs(d[m] * d[m - 1])) break;
                if (m > lend) e[m - 1] = 0.0;
                double p = d[l];
                if (m == l) {
                    if (--l < lend) break;
                    continue;
                }
                if (m == l - 1) {
                    const double rte = std::sqrt(e[l - 1]);
                    double rt1, rt2;
                    f08jexn_(&d[l], &rte, &d[l - 1], &rt1, &rt2);
                    d[l] = rt1, d[l - 1] = rt2, e[l - 1] = 0.0;
                    l -= 2;
                    if (l < lend) break;
                    continue;
                }
                if (jtot == nmaxit) break;
                ++jtot;
                const double rte = std::sqrt(e[l - 1]);
                double sigma = (d[l - 1] - p) / (2.0 * rte);
                const double onev = 1.0;
                double r = f06bnfn_(&sigma, &onev);
                sigma = p - (rte / (sigma + std::copysign(r, sigma)));
                double c = 1.0, s = 0.0, gamma = d[m] - sigma;
                p = gamma * gamma;
                for (int i = m; i <= l - 1; ++i) {
                    const double bb = e[i];
                    r = p + bb;
                    if (i != m) e[i - 1] = s * r;
                    const double oldc = c;
                    c = p / r;
                    s = bb / r;
                    const double oldgam = gamma, alpha = d[i + 1];
                    gamma = c * (alpha - sigma) - s * oldgam;
                    d[i] = oldgam + (alpha - gamma);
                    if (c != 0.0) p = (gamma * gamma) / c;
                    else p = oldc * bb;
                }
                e[l - 1] = s * p;
                d[l] = sigma + gamma;
            }
        }
        const int nsv = lendsv - lsv + 1;
        if (iscale == 1) f08jevn_("G", &zero, &zero, &ssfmax, &anorm, &nsv, &one, &d[lsv], pn, info, 1);
        if (iscale == 2) f08jevn_("G", &zero, &zero, &ssfmin, &anorm, &nsv, &one, &d[lsv], pn, info, 1);
        if (jtot >= nmaxit) {
            *info = nonzero(n, e);
            return;
        }
    }
    f08jewn_("I", pn, d1, info, 1);
}
