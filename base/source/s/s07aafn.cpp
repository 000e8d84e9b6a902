// tan x: x reduced by the nearest multiple N of pi/2 to r in [-pi/4, pi/4],
// then tan r = r P(t), and -1/tan r for odd N.
#include <cmath>
#include <utility>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s07_s11_failures.hpp"
#include "s/s07_s11_sets.hpp"

namespace {

// pi/2 = kP1 + kP2 + kP3 to 159 bits.
constexpr double kP1 = 0x1.921fb54442d18p+0;
constexpr double kP2 = 0x1.1a62633145c07p-54;
constexpr double kP3 = -0x1.f1976b7ed8fbcp-110;

// a = hi + lo exactly (Veltkamp's split: 26 bits each).
std::pair<double, double> split(double a) {
    const double c = 134217729.0 * a;
    const double hi = c - (c - a);
    return {hi, a - hi};
}
// a b = p + e exactly (Dekker).
std::pair<double, double> two_product(double a, double b) {
    const double p = a * b;
    const auto [ah, al] = split(a);
    const auto [bh, bl] = split(b);
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}
// a + b = s + e exactly (Knuth).
std::pair<double, double> two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// x - n pi/2 for |n| < 2^43. The single subtraction x - n/(2/pi) would lose
// every digit near a multiple of pi/2 (it gives r = 0 at the double nearest
// pi/2, whose tangent is 1.6e16), and about |x| ulps elsewhere; here the
// leading product is exact and cancels exactly, and the tail is carried in
// two further pieces of pi/2.
double reduce(double x, double n) {
    const auto [p1, e1] = two_product(n, kP1);
    const auto [p2, e2] = two_product(n, kP2);
    const double s = x - p1;                 // exact: p1 is within a factor 2 of x
    const auto [a, ea] = two_sum(s, -e1);
    const auto [b, eb] = two_sum(a, -p2);
    return b + (((ea + eb) - e2) - n * kP3);
}

}  // namespace

extern "C" double s07aafn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s07;
    qv::Record<S07aafFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (std::fabs(x) > 1e13) {
        return rec.fail<kTanTooLarge>(qv::special::e12(x)), 0.0;
    }
    const double n = std::trunc(x * kTwoOverPi + (x < 0.0 ? -0.5 : 0.5));
    const bool odd = std::fmod(std::fabs(n), 2.0) == 1.0;   // n is integral
    double r = n == 0.0 ? x : reduce(x, n);
    if (odd && std::fabs(x) * 1e-14 > std::fabs(r)) {
        rec.fail<kTanNearPole>(qv::special::e12(x));
        if (r == 0.0) r = -1.0;
        const double big = 1.0 / (1e-14 * std::fabs(x));
        return r > 0.0 ? -big : big;
    }
    const double u = kTwoOverPi * r;
    const double t = 8.0 * (u * u) - 1.0;
    const double tan_r = r * qv::special::horner(kTanSwitch(qv::special::digits()), t);
    return odd ? -1.0 / tan_r : tan_r;
}
