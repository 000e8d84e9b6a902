// Gaussian rules by recurrence for six classical weight functions: the
// abscissae are the eigenvalues of the Jacobi matrix of the orthonormal
// polynomials, each weight the reciprocal of the sum of their squares at the
// abscissa, evaluated with scaling pieces against overflow.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "d/d01_rules_failures.hpp"
#include "qorvex/d01_rules.h"
#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/vendor_trid.hpp"

namespace {

// The recurrence of one rule: diagonal a_i and off-diagonal b_i (i >= 1) of
// the orthonormal polynomials in the standard variable.
struct Recurrence {
    int rule;
    double c, e, a0;
    double a(int i) const {
        if (i == 0) return a0;
        const double w = 2.0 * i + c + e;
        switch (rule) {
            case 0: case 1: case 5: return (e - c) * (e + c) / ((w + 2.0) * w);
            case 3: return c + 2.0 * i + 1.0;
            default: return 0.0;
        }
    }
    double b(int i) const {
        if (i == 0) return 0.0;
        const double m = i % 2;
        double b2 = 0.0;
        switch (rule) {
            case 0: case 1: case 5: {
                const double u = e + c, w = 2.0 * i + c + e;
                b2 = 4.0 * i * (i + c) * (i + e) / ((w + 1.0) * w * w);
                if (i >= 2) b2 *= (i + u) / (w - 1.0);
                break;
            }
            case 2: {
                const double s = i + m * c, q = 2.0 * i + c;
                b2 = s * s / (q * q - 1.0);
                break;
            }
            case 3: b2 = i * (i + c); break;
            default: b2 = (i + m * c) / 2.0; break;
        }
        return std::sqrt(b2);
    }
};

}  // namespace

extern "C" void d01bcfn_(const int* itype, const double* a, const double* b, const double* c, const double* d,
                         const int* n, double* weight, double* abscis, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::d01::bc;
    qv::Record<Set> rec(errbuf, errbuf_len, ierr);
    const int nn = *n;
    if (nn < 1) return rec.fail<kN>(nn);
    for (int i = 0; i < nn; ++i) weight[i] = abscis[i] = 0.0;
    const long long rule_ll = std::llabs(static_cast<long long>(*itype));
    if (rule_ll > 5) return rec.fail<kItype>(*itype);
    const int rule = static_cast<int>(rule_ll);
    const bool adjusted = *itype < 0;
    const double A = *a, B = *b;
    const double C = rule == 0 ? 0.0 : *c;
    const double D = rule == 0 ? 0.0 : *d;
    const double rmax = x02alfn_();

    // Constraints and the zeroth moment.
    auto bad = [&] { rec.fail<kRange>(*a, *b, *c, *d, *itype); };
    bool ok = true;
    switch (rule) {
        case 0: ok = A < B; break;
        case 1: ok = C > -1.0 && D > -1.0 && A < B; break;
        case 2: ok = C > -1.0 && A < B; break;
        case 3: ok = C > -1.0 && B != 0.0; break;
        case 4: ok = C > -1.0 && B > 0.0; break;
        default: ok = A + B != 0.0 && C > -1.0 && D > C + 1.0; break;
    }
    if (!ok) return bad();
    bool gamma_ok = true;
    auto gamma = [&](double x) {
        if (!gamma_ok) return 0.0;
        char eb[200];
        int e = 0;
        const double g = s14aafn_(&x, eb, &e, 200);
        gamma_ok = e == 0;
        return g;
    };
    const double h = (B - A) / 2.0;
    const double dp = D - C - 2.0;  // the Jacobi exponent of the rational rule on the (1+t) side
    double mu0 = 0.0;
    Recurrence rc{rule, C, rule == 5 ? dp : D, 0.0};
    switch (rule) {
        case 0:
        case 1: {
            const double g1 = gamma(C + 1.0), g2 = gamma(D + 1.0), g3 = gamma(C + D + 2.0);
            const double p = adjusted ? std::pow(h, C + D + 1.0) / std::pow(h, C + D) : std::pow(h, C + D + 1.0);
            mu0 = g1 * g2 * std::pow(2.0, C + D + 1.0) * p / g3;
            rc.a0 = (D - C) / (C + D + 2.0);
            break;
        }
        case 2:
            mu0 = 2.0 * std::pow(h, C + 1.0) / (C + 1.0);
            if (adjusted) mu0 = mu0 / std::pow(h, C);
            break;
        case 3: {
            const double g1 = gamma(C + 1.0);
            mu0 = g1 * std::exp(-B * A) / std::pow(std::fabs(B), C + 1.0);
            if (adjusted) mu0 = mu0 * std::pow(std::fabs(B), C) / std::exp(-B * A);
            rc.a0 = C + 1.0;
            break;
        }
        case 4: {
            const double g1 = gamma((C + 1.0) / 2.0);
            mu0 = g1 / std::pow(B, (C + 1.0) / 2.0);
            if (adjusted) mu0 = mu0 * std::pow(B, C / 2.0);
            break;
        }
        default: {
            const double s = std::fabs(A + B);
            double p = 1.0 / (std::pow(2.0, C + dp + 1.0) * std::pow(s, dp + 1.0));
            if (adjusted) p = p * std::pow(2.0, C + dp + 2.0) * std::pow(s, dp + 2.0);
            const double g1 = gamma(C + 1.0), g2 = gamma(dp + 1.0), g3 = gamma(C + dp + 2.0);
            mu0 = g1 * g2 * std::pow(2.0, C + dp + 1.0) * p / g3;
            rc.a0 = (dp - C) / (C + dp + 2.0);
            break;
        }
    }
    if (!gamma_ok) return bad();

    // The Jacobi matrix and its eigenvalues, ascending.
    for (int i = 0; i < nn; ++i) abscis[i] = rc.a(i);
    for (int i = 1; i < nn; ++i) weight[i] = rc.b(i);
    if (nn > 1) {
        int info = 0;
        qv::vendor::dsterf(&nn, abscis, weight + 1, &info);
        if (info > 0) return rec.fail<kEigen>();
    }

    // The weights, point by point; the last failing point names the error.
    const double inv = 1.0 / std::sqrt(mu0);
    const double lnr = std::log(rmax / 2.0);
    int failed = 0;
    for (int i = 0; i < nn; ++i) {
        weight[i] = 0.0;
        const double t = abscis[i];
        switch (rule) {
            case 0: case 1: case 2: abscis[i] = h * t + (A + B) / 2.0; break;
            case 3: abscis[i] = A + t / B; break;
            case 4: abscis[i] = A + t / std::sqrt(B); break;
            default: abscis[i] = 2.0 * (A + B) / (t + 1.0) - B; break;
        }
        double m = inv, q = 1.0;
        int k = 0;
        int point = 0;  // 4 or 5 when the point fails before the recurrence
        if (adjusted) {
            switch (rule) {
                case 0: case 1: m = inv * std::pow(1.0 - t, C / 2.0) * std::pow(1.0 + t, D / 2.0); break;
                case 5: m = inv * std::pow(1.0 - t, C / 2.0) * std::pow(1.0 + t, (D - C) / 2.0); break;
                case 3:
                    m = inv * std::pow(t, C / 2.0);
                    k = static_cast<int>(t / lnr) + 1;
                    q = std::exp(-t / (2.0 * k));
                    break;
                case 4:
                    k = static_cast<int>(t * t / lnr) + 1;
                    q = std::exp(-t * t / (2.0 * k));
                    if (C != 0.0) {
                        if (t == 0.0) point = C > 0.0 ? 4 : 5;
                        else m = inv * std::pow(std::fabs(t), C / 2.0);
                    }
                    break;
                default:  // rule 2
                    if (C != 0.0) {
                        // At the centre with C < 0 the adjusted weight is 0
                        // whatever mu0 is (|t|^(C/2) would be infinite).
                        if (t == 0.0) point = C > 0.0 ? 4 : 5;
                        else if (C < 0.0 && mu0 < 1.0 && std::fabs(t) <= std::pow(1.0 / (mu0 * rmax), -1.0 / C))
                            point = 5;
                        else m = inv * std::pow(std::fabs(t), C / 2.0);
                    }
                    break;
            }
        }
        if (point == 0) {
            double s = m * m, p1 = m, p2 = 0.0;  // p_(j-1), p_(j-2)
            for (int j = 1; j < nn && point == 0; ++j) {
                double p = ((t - rc.a(j - 1)) * p1 - rc.b(j - 1) * p2) / rc.b(j);
                const double ap = std::fabs(p);
                if (ap > 1.0 && ap > rmax / ap) {
                    if (k == 0) {
                        point = 5;
                        break;
                    }
                    --k;
                    p *= q;
                    p1 *= q;
                    s *= q * q;
                }
                if (s > rmax - p * p) {
                    if (k == 0) {
                        point = 5;
                        break;
                    }
                    --k;
                    p *= q;
                    p1 *= q;
                    s *= q * q;
                }
                s = s + p * p;
                p2 = p1;
                p1 = p;
            }
            if (point == 0) {
                for (int r = 0; r < 2 * k; ++r) s *= q;
                // A sum below 1/rmax gives a weight above rmax: as for 0.
                if (s == 0.0 || !std::isfinite(1.0 / s)) point = 4;
                else weight[i] = 1.0 / s;
            }
        }
        if (point == 4) weight[i] = rmax;
        if (point != 0) failed = point;
    }

    // Ascending abscissae.
    if (nn >= 2 && ((rule == 3 && B < 0.0) || (rule == 5 && A + B > 0.0))) {
        std::reverse(abscis, abscis + nn);
        std::reverse(weight, weight + nn);
    }
    if ((*itype == -2 || *itype == -4) && nn % 2 == 1 && *c != 0.0) return rec.fail<kCentral>();
    if (failed == 4) return rec.fail<kLarge>(rmax);
    if (failed == 5) return rec.fail<kSmall>();
}
