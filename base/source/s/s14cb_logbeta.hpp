// The Stirling remainder series shared by the log-beta helpers and the
// incomplete beta ratio.
#pragma once

namespace qv::s14 {

// delta(x) ~ (c0 + c1 t + ... + c5 t^5)/x, t = 1/x^2.
inline constexpr double kDc0 = 0.0833333333333333, kDc1 = -0.00277777777760991, kDc2 = 0.00079365066682539,
                        kDc3 = -0.00059520293135187, kDc4 = 0.000837308034031215, kDc5 = -0.00165322962780713;

// (c/b) times the series of delta(b) - delta(a + b) in the sums s_n of x,
// t = 1/b^2.
inline double delta_difference(double b, double c, double x) {
    const double x2 = x * x;
    const double s3 = 1.0 + (x + x2);
    const double s5 = 1.0 + (x + x2 * s3);
    const double s7 = 1.0 + (x + x2 * s5);
    const double s9 = 1.0 + (x + x2 * s7);
    const double s11 = 1.0 + (x + x2 * s9);
    const double t = (1.0 / b) * (1.0 / b);
    const double w = ((((kDc5 * s11 * t + kDc4 * s9) * t + kDc3 * s7) * t + kDc2 * s5) * t + kDc1 * s3) * t + kDc0;
    return w * (c / b);
}

}  // namespace qv::s14
