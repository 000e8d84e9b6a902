// The general elliptic integral of the second kind of complex argument,
// F(z) = integral from 0 to z of (A + B t^2)/((1 + t^2) sqrt((1 + t^2)(1 + k'^2 t^2))) dt:
// a closed form for k' = 0, else a descending Landen (arithmetic-geometric
// mean) iteration in complex arithmetic ending in a complex arctangent.
#include <cmath>
#include <complex>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/field.hpp"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"

namespace {
const double kBound = std::pow(1.0 / x02amfn_(), 0.16666666666666666);
constexpr int kSteps = 12;
}  // namespace

extern "C" qv_complex s21dafn_(const qv_complex* pz, const double* pakp, const double* pa, const double* pb,
                               char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21dafFailures> rec(errbuf, errbuf_len, ierr);
    const qv_complex zero(0.0, 0.0);
    double x = pz->real(), y = pz->imag();
    const double akp = *pakp, a = *pa, bb = *pb;
    if (std::fabs(akp) > kBound) return rec.fail<kAkpBig>(e13(std::fabs(akp)), e13(kBound)), zero;
    if (x < 0.0) return rec.fail<kReNeg>(e13(x)), zero;
    if (x > kBound) return rec.fail<kReBig>(e13(x), e13(kBound)), zero;
    if (std::fabs(y) > kBound) return rec.fail<kImBig>(e13(std::fabs(y)), e13(kBound)), zero;

    if ((x == 0.0 && y == 0.0) || akp == 0.0) {
        // B arsinh(z) + (A - B) z/sqrt(1 + z^2).
        const std::complex<double> g = std::sqrt(std::complex<double>(1.0 + x * x - y * y, 2.0 * x * y + 0.0));
        const std::complex<double> h = std::log(g + *pz);
        const std::complex<double> q = qv::divide(*pz, g);
        return {bb * h.real() + (a - bb) * q.real(), bb * h.imag() + (a - bb) * q.imag()};
    }

    const double sigma = std::signbit(y) ? -1.0 : 1.0;
    y = std::fabs(y);
    const double k2 = akp * akp;
    // (C + iD)^2 = (1 + k'^2 z^2)/(1 + z^2), the root with C >= 0.
    const double o = 1.0 + x * x - y * y, t = 2.0 * x * y;
    const double yy = 1.0 / (o * o + t * t);
    const double u = ((1.0 + k2 * (x * x - y * y)) * o + k2 * (t * t)) * yy;
    const double w = -2.0 * (1.0 - k2) * x * y * yy;
    const double rho = std::sqrt(u * u + w * w);
    double c = std::sqrt((std::fabs(u) + rho) / 2.0);
    double d = (w / 2.0) / c;
    if (u < 0.0) {
        const double c0 = c;
        c = -d;
        d = -c0;
    }
    if (1.0 - k2 < 0.0) {
        c = std::fabs(c);
        d = std::fabs(d);
    }
    double e = 1.0 + c;
    double tre[kSteps + 1], tim[kSteps + 1];
    {
        const std::complex<double> fg(o * e - t * d, o * d + t * e);
        const std::complex<double> t0 = qv::divide(std::complex<double>(x, y), fg);
        tre[0] = t0.real();
        tim[0] = t0.imag();
    }
    double alpha = 1.0, k = std::fabs(akp), v = 1.0 - k2, mult = 1.0;
    double p_sum = a, q_sum = bb, r_sum = a + bb, weight = 1.0;
    double pw = 4.0;
    int n = 0;
    bool converged = false;
    while (n < kSteps) {
        q_sum = p_sum * k + q_sum;
        const double alpha1 = (k + alpha) / 2.0;
        v = v * mult / (4.0 * alpha1 * alpha1);
        e = 1.0 + c;
        const double dd = e * e + d * d;
        const double ll = ((c * alpha + k) * e + d * d * alpha) / (dd * alpha1);
        const double kk = d * v / dd;
        const double mm = std::sqrt(4.0 * kk * kk + ll * ll);
        c = std::sqrt((std::fabs(ll) + mm) / 2.0);
        d = kk / c;
        pw = 2.0 * pw;
        const double r1 = q_sum / alpha1 + r_sum;
        const double xn = std::fabs(c * x - d * y), yn = std::fabs(y * c + x * d);
        x = xn;
        y = yn;
        e = 1.0 + c;
        weight = (v / 2.0) * weight;
        const double a2 = alpha1 * alpha1;
        const double s = (x * x - y * y) * a2 + 1.0;
        const double r = 2.0 * x * y * a2;
        const double uu = s * e - r * d, vv = s * d + r * e;
        const double den = uu * uu + vv * vv;
        ++n;
        tre[n] = weight * (x * uu + y * vv) / den;
        tim[n] = weight * (y * uu - x * vv) / den;
        if (v * v <= x02ajfn_()) {
            alpha = alpha1;
            r_sum = r1;
            converged = true;
            break;
        }
        k = std::sqrt(k * alpha);
        p_sum = r_sum;
        r_sum = r1;
        mult = a2;
        v = v * v;
        alpha = alpha1;
    }
    if (!converged) return rec.fail<kNoConvergence>(), zero;
    const double w1 = alpha * x, w2 = alpha * y;
    const double ss = w1 * w1 + w2 * w2;
    const double x1 = (1.0 - ss) / (1.0 + 2.0 * w2 + ss);
    const double y1 = 2.0 * w1 / (1.0 + 2.0 * w2 + ss);
    const double theta = std::atan2(y1, x1);
    const double l = std::log(x1 * x1 + y1 * y1);
    const double cc = r_sum / (pw * alpha);
    double sre = 0.0, sim = 0.0;
    for (int i = n; i >= 0; --i) {
        sre = sre + tre[i];
        sim = sim + tim[i];
    }
    return {theta * cc + (a - bb) * sre, sigma * ((a - bb) * sim - l * cc / 2.0)};
}
