// The theta functions theta_k(x, q), k = 0 ... 4: all reduce to the cosine
// form theta_3 or the sine form theta_1 at a shifted argument, each summed as
// its q-series for small q or through Jacobi's imaginary transformation.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"

namespace {

// The switch nome w = exp(pi^2/ln(eps/3)) and its square and fourth power,
// and ln eps.
constexpr double kW = 0.7703916455673872;
constexpr double kW2 = 0.5935032875600267;
constexpr double kW4 = 0.3522461523445597;
constexpr double kLnEps = -36.7368005696771;
constexpr double kSqrtPi = 1.772453850905516;
constexpr int kTerms = 21;

// theta_3 at reduced argument 0 <= r <= 0.5.
double cosine_form(double r, double q, double pi) {
    if (q <= kW4 + 2.0 * kW2 * (1.0 - kW2) * r) {
        double t[kTerms];
        t[0] = 1.0;
        double o = q;
        const double q2 = q * q;
        int n = 0;
        while (n + 1 < kTerms) {
            const double next = o * t[n];
            if (1.0 - next == 1.0) break;
            t[++n] = next;
            o = o * q2;
        }
        if (n == 0) return 1.0;
        // Clenshaw: b_k = t_k + 2 cos(2 pi r) b_(k+1) - b_(k+2) from b_N = t_N
        // down to b_0; the sum is b_0 - b_2.
        const double two_cos = 2.0 * std::cos(2.0 * pi * r);
        double b[kTerms + 2] = {};
        for (int k = n; k >= 0; --k) b[k] = t[k] + two_cos * b[k + 1] - b[k + 2];
        return b[0] - b[2];
    }
    const double lambda = std::fabs(std::log(q));
    const double t = pi * pi / lambda;
    const double s = kSqrtPi / std::sqrt(lambda);
    double a = s * std::exp(-(r * r) * t);
    if (a == 0.0) a = std::exp(std::log(s) - r * r * t);
    if (-(1.0 - 2.0 * r) * t <= kLnEps) return a;
    if (-(1.0 + 2.0 * r) * t < kLnEps) return a * (1.0 + std::exp(-(1.0 - 2.0 * r) * t));
    return a * (1.0 + 2.0 * std::exp(-t) * std::cosh(2.0 * t * r));
}

// theta_1 at y.
double sine_form(double y, double q, double pi) {
    double sigma = y < 0.0 ? -1.0 : 1.0;
    const double ay = std::fabs(y);
    const double i = std::trunc(ay);
    if (std::fmod(i, 2.0) != 0.0) sigma = -sigma;
    double r = ay - i;
    if (r >= 0.5) r = 1.0 - r;
    else if (r == 0.0) return 0.0;
    if (q <= kW2 + 2.0 * kW * (1.0 - kW) * r) {
        const double q2 = q * q;
        const double c0 = 2.0 * std::sqrt(std::sqrt(q));
        const double h = std::sin(pi * r);
        const double g = 2.0 - 4.0 * h * h;
        double sum = c0 * h;
        double jn = 1.0, kn = -q2;
        double s_prev = -h, s_cur = h;
        for (int n = 0; n + 1 < kTerms; ++n) {
            const double jnext = jn * kn;
            if (1.0 - std::fabs(jnext) == 1.0) break;
            kn = kn * q2;
            jn = jnext;
            const double s_next = g * s_cur - s_prev;
            s_prev = s_cur;
            s_cur = s_next;
            sum = sum + c0 * jn * s_cur;
        }
        return sigma * sum;
    }
    const double lambda = std::fabs(std::log(q));
    const double t = pi * pi / lambda;
    const double s = kSqrtPi / std::sqrt(lambda);
    if (t * r < 0.5) {
        const double e = std::exp(-(r * r + 0.25) * t);
        if (e == 0.0) return sigma * std::exp(std::log(2.0 * s) - (r * r + 0.25) * t) * std::sinh(t * r);
        return sigma * 2.0 * s * e * std::sinh(t * r);
    }
    const double rh = r - 0.5;
    double b = s * std::exp(-(rh * rh) * t);
    if (b == 0.0) b = std::exp(std::log(s) - rh * rh * t);
    if (-2.0 * t * r > kLnEps) b = b * (1.0 - std::exp(-2.0 * t * r));
    return sigma * b;
}

}  // namespace

extern "C" double s21ccfn_(const int* pk, const double* px, const double* pq, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s21;
    qv::Record<S21ccfFailures> rec(errbuf, errbuf_len, ierr);
    const int k = *pk;
    const double x = *px, q = *pq;
    if (k < 0) return rec.fail<kThetaKNeg>(k), 0.0;
    if (k > 4) return rec.fail<kThetaKBig>(k), 0.0;
    if (q < 0.0) return rec.fail<kThetaQNeg>(qv::special::e13(q)), 0.0;
    if (q >= 1.0) return rec.fail<kThetaQBig>(qv::special::e13(q)), 0.0;
    const double pi = x01aafn_();
    const double y = (k == 0 || k == 2 || k == 4) ? 0.5 - std::fabs(x) : x;
    if (k == 1 || k == 2) return sine_form(y, q, pi);
    double r = std::fabs(y) - std::trunc(std::fabs(y));
    if (r >= 0.5) r = 1.0 - r;
    return cosine_form(r, q, pi);
}
