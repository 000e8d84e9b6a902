// psi^(k)(z) for complex z not a non-positive integer, 0 <= k <= 4: the
// argument moved to Re >= 15 (its recurrence terms summed on the way), the
// asymptotic series there, and the reflection formula for Re z < 0.
#include <array>
#include <cmath>
#include <complex>

#include "qorvex/f06_complex.h"
#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/field.hpp"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_psi_failures.hpp"

namespace {

using cplx = std::complex<double>;

// c(k, j) = B(2j) (2j + k - 1)!/(2j)!, j = 1 ... 6, for k = 0 ... 4.
constexpr std::array<std::array<double, 6>, 5> kC{{
    {0.08333333333333333, -0.008333333333333333, 0.003968253968253968, -0.004166666666666667, 0.007575757575757576,
     -0.021092796092796094},
    {0.16666666666666666, -0.03333333333333333, 0.023809523809523808, -0.03333333333333333, 0.07575757575757576,
     -0.2531135531135531},
    {0.5, -0.16666666666666666, 0.16666666666666666, -0.3, 0.8333333333333334, -3.2904761904761903},
    {2.0, -1.0, 1.3333333333333333, -3.0, 10.0, -46.06666666666667},
    {10.0, -7.0, 12.0, -33.0, 130.0, -691.0},
}};
constexpr std::array<double, 5> kFactMinus1{0.0, 1.0, 1.0, 2.0, 6.0};   // (k - 1)!, 0 for k = 0
constexpr std::array<double, 5> kFact{1.0, 1.0, 2.0, 6.0, 24.0};
constexpr std::array<double, 5> kSign{-1.0, 1.0, -1.0, 1.0, -1.0};      // (-1)^(k+1)

constexpr double kPi2 = 9.869604401089358;        // pi^2
constexpr double kTwoPi3 = 62.01255336059964;     // 2 pi^3
constexpr double kTwoPi4 = 194.8181820680049;     // 2 pi^4
constexpr double kEightPi5 = 2448.1574782822518;  // 8 pi^5

// z^e for e >= 1 by binary powering.
cplx power(cplx z, int e) {
    cplx r(1.0, 0.0);
    bool first = true;
    while (true) {
        if (e & 1) {
            r = first ? z : qv::mul(r, z);
            first = false;
        }
        e >>= 1;
        if (e == 0) return r;
        z = qv::mul(z, z);
    }
}

// csc^2(pi w) = 1 + cot^2(pi w), given C = cot(pi w). Away from the real
// axis C^2 tends to -1 and 1 + C^2 cancels to rounding error; there it is
// -4q/(1 - q)^2 with q = exp(2 pi i w) (of the conjugate for Im w < 0), whose
// modulus exp(-2 pi |Im w|) is at most exp(-2).
cplx csc2(cplx w, cplx c2, double pi) {
    const cplx one(1.0, 0.0);
    if (pi * std::fabs(w.imag()) < 1.0) return one + c2;
    const double sgn = w.imag() > 0.0 ? 1.0 : -1.0;
    double sq, cq;
    sincos(2.0 * pi * w.real(), &sq, &cq);
    const double mag = std::exp(-2.0 * pi * std::fabs(w.imag()));
    const cplx q(mag * cq, sgn * mag * sq);
    const cplx d = one - q;
    return qv::divide(qv::rscale(-4.0, q), qv::mul(d, d));
}

}  // namespace

extern "C" qv_complex s14affn_(const qv_complex* pz, const int* pk, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s14;
    qv::Record<S14affFailures> rec(errbuf, errbuf_len, ierr);
    const double x = pz->real(), y = pz->imag();
    const int k = *pk;
    if (k < 0) return rec.fail<kPolyOrderNeg>(k), cplx(0.0, 0.0);
    if (k > 4) return rec.fail<kCPolyOrderBig>(k), cplx(0.0, 0.0);
    if (y == 0.0 && x <= 0.0 && x - (std::trunc(x) - 1.0) == 1.0)
        return rec.fail<kCPolyPole>(qv::special::e13(x), nint_of(x)), cplx(0.0, 0.0);
    const bool reflect = x < 0.0;
    const cplx w = reflect ? qv::neg(*pz) : *pz;
    const cplx one(1.0, 0.0);

    cplx sum(0.0, 0.0), ws = w;
    if (std::fabs(x) < 15.0) {
        const double n = 14.0 - std::trunc(std::fabs(x));
        for (double j = 0.0; j <= n; j += 1.0) {
            const cplx pw = power(w + cplx(j, 0.0), k + 1);
            int fail = 0;
            const cplx term = f06clfn_(&one, &pw, &fail);
            if (fail) return rec.fail<kCPolyOverflow>(), cplx(0.0, 0.0);
            sum = sum + term;
        }
        ws = w + cplx(n + 1.0, 0.0);
    }
    const cplx u = qv::recip(qv::mul(ws, ws));
    const auto& c = kC[k];
    cplx q(c[5], 0.0);
    for (int j = 4; j >= 0; --j) q = qv::mul(q, u) + cplx(c[j], 0.0);
    q = qv::mul(q, u) + cplx(kFactMinus1[k], 0.0);
    const cplx r = qv::mul(ws, q) + cplx(0.5 * kFact[k], 0.0);
    const cplx t = qv::divide(r, power(ws, k + 1));
    cplx v = qv::rscale(kSign[k], t + qv::rscale(kFact[k], sum));
    if (k == 0) v = v + std::log(ws);
    if (!reflect) return v;

    // w = -z = a + ib; C = cot(pi w).
    const double pi = x01aafn_();
    double s, cs;
    sincos(pi * w.real(), &s, &cs);
    const double h = std::tanh(pi * w.imag());
    const cplx cot = qv::divide(cplx(cs, -s * h), cplx(s, cs * h));
    if (k == 0) return qv::recip(w) + v + qv::rscale(pi, cot);
    // The higher orders' terms pi^2 (1 + C^2), 2 pi^3 C (1 + C^2),
    // 2 pi^4 (C^2 (3C^2 + 4) + 1) and 8 pi^5 C (C^2 (3C^2 + 5) + 2) all carry
    // the factor 1 + C^2, taken from csc2.
    const cplx c2 = qv::mul(cot, cot);
    const cplx s2 = csc2(w, c2, pi);
    switch (k) {
        case 1: return qv::recip(qv::mul(w, w)) - v + qv::rscale(kPi2, s2);
        case 2: return qv::divide(cplx(2.0, 0.0), power(w, 3)) + v + qv::rscale(kTwoPi3, qv::mul(cot, s2));
        case 3:
            return qv::divide(cplx(6.0, 0.0), power(w, 4)) - v +
                   qv::rscale(kTwoPi4, qv::mul(qv::rscale(3.0, c2) + one, s2));
        default:
            return qv::divide(cplx(24.0, 0.0), power(w, 5)) + v +
                   qv::rscale(kEightPi5, qv::mul(qv::mul(cot, qv::rscale(3.0, c2) + cplx(2.0, 0.0)), s2));
    }
}
