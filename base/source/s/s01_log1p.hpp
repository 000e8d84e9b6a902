// ln(1+x) for x > -1: near 0 the series of 2 artanh(x/(2+x)), rescaled to a
// variable c in [-1, 1]; elsewhere the C library's logarithm. Inline so that
// the engines that need ln(1+x) of a small argument share it without a call.
#pragma once
#include <array>
#include <cmath>

#include "qv/sfun.hpp"

namespace qv::s01 {

// Coefficients a0 ... a8 of P(t), t = c*c, with 4 c P(t) = ln(1+x).
struct Log1pSet {
    std::array<double, 9> a;   // a0 first
};
inline constexpr Log1pSet kLog1p16{{0.08578643762690495, 0.0008417723138910969, 1.4867677997401492e-05,
                                    3.1261684049800675e-07, 7.157562887223835e-09, 1.723894980703323e-10,
                                    4.294839151894612e-12, 1.0876241152969736e-13, 3.2291738460000067e-15}};
// Terms by digits: up to 8: 4, 9: 5, 10-12: 6, 13-15: 8, 16-17: 9, 18 and more: 10.
inline constexpr auto kLog1pSwitch = special::digit_switch<6>({8, 9, 12, 15, 17}, kLog1p16);

inline double log1p(double x) {
    // Well outside [1/sqrt 2 - 1, sqrt 2 - 1] c*c > 1 whatever the rounding of
    // c: the logarithm at once, without the division that forms c.
    if (x < -0.2939 || x > 0.4153) return std::log(1.0 + x);
    // c = z/(3 - 2 sqrt 2) with z = x/(2 + x), from the scale pair.
    const double c = 1.0074696667295095 * x / ((2.0 + x) * 0.1728544674517796);
    if (c * c > 1.0) return std::log(1.0 + x);
    const double t = c * c;
    const auto& a = kLog1pSwitch(special::digits()).a;
    double p = a[a.size() - 1];
    for (std::size_t k = a.size() - 1; k-- > 0;) p = p * t + a[k];
    return p * c * 4.0;
}

}  // namespace qv::s01
