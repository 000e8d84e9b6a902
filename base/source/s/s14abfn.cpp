// ln Gamma(x) for x > 0: Cody's rational forms about 1, about 2 and on
// [4, 12], Stirling's series beyond.
#include <cmath>
#include <utility>

#include "qorvex/s.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_failures.hpp"
#include "s/s14_gamma.hpp"

namespace {

constexpr double kXBig = 2.55e305;       // x (ln x - 1) overflows beyond
constexpr double kFrtBig = 2.24e76;      // beyond: the correction series is below rounding
constexpr double kPnt68 = 0.6796875;
constexpr double kD1 = -0.5772156649015329;       // -Euler's gamma
constexpr double kD2 = 0.42278433509846713;       // 1 - Euler's gamma
constexpr double kD4 = 1.791759469228055;         // ln 6
constexpr double kHalfLn2Pi = 0.9189385332046728;

// N(u)/D(u): N = p1 u^7 + ... + p8, D = lead u^8 + q1 u^7 + ... + q8.
// Both chains written out and interleaved; num starts at p1 (0 * u + p1).
double rational(const std::array<double, 8>& p, const std::array<double, 8>& q, double lead, double u) {
    double num = p[0], den = lead * u + q[0];
    [&]<std::size_t... I>(std::index_sequence<I...>) __attribute__((always_inline)) {
        ((num = num * u + p[I + 1], den = den * u + q[I + 1]), ...);
    }(std::make_index_sequence<7>{});
    return num / den;
}

}  // namespace

extern "C" double s14abfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s14;
    qv::Record<S14abfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x > kXBig) return rec.fail<kLogGammaBig>(qv::special::e12(x)), x02alfn_();
    if (x <= x02ajfn_()) {
        if (x <= 0.0) return rec.fail<kLogGammaDomain>(qv::special::e12(x)), x == 0.0 ? x02alfn_() : 0.0;
        return -std::log(x);
    }
    if (x <= 1.5) {
        double corr, y;
        if (x < kPnt68) {
            corr = -std::log(x);
            y = x;
        } else {
            corr = 0.0;
            y = (x - 0.5) - 0.5;
        }
        if (x <= 0.5 || x >= kPnt68) return corr + y * (kD1 + y * rational(kP1, kQ1, 1.0, y));
        const double z = (x - 0.5) - 0.5;
        return corr + z * (kD2 + z * rational(kP2, kQ2, 1.0, z));
    }
    if (x <= 4.0) {
        const double z = x - 2.0;
        return z * (kD2 + z * rational(kP2, kQ2, 1.0, z));
    }
    if (x <= 12.0) {
        const double z = x - 4.0;
        return kD4 + z * rational(kP4, kQ4, -1.0, z);
    }
    double s = 0.0;
    if (x <= kFrtBig) {
        const double q = x * x;
        s = kStirlingFirst;
        for (double c : kStirling) s = s / q + c;
    }
    const double lnx = std::log(x);
    return x * (lnx - 1.0) + (s / x + kHalfLn2Pi - 0.5 * lnx);
}
