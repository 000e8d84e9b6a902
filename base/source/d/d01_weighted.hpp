// What the weighted quadrature families share: the 25-point sampling of a
// subinterval with its Chebyshev coefficients of degrees 12 and 24, the
// 15-point Gauss-Kronrod rule applied to G times a weight, and the three
// weights. Nothing here allocates, keeps state or fails.
#pragma once
#include <cmath>

#include "d/d01_adaptive.hpp"

namespace qv::d01 {

// cos(k pi/24), k = 1 .. 11, correctly rounded.
inline constexpr double kCos24[11] = {
    0.9914448613738104, 0.9659258262890683, 0.9238795325112867, 0.8660254037844386,
    0.7933533402912352, 0.7071067811865476, 0.6087614290087207, 0.5000000000000000,
    0.3826834323650898, 0.25881904510252074, 0.1305261922200516,
};

// The Chebyshev coefficients of the interpolants of degree 12 (through the
// odd samples) and 24 (through all) of the 25 samples f, end values already
// halved, by the symmetric splitting of the cosine sums; f receives partial
// sums.
inline void cheb_coeffs(const double* x, double* f, double* c12, double* c24) {
    auto X = [&](int i) { return x[i - 1]; };
    auto F = [&](int i) -> double& { return f[i - 1]; };
    auto C12 = [&](int i) -> double& { return c12[i - 1]; };
    auto C24 = [&](int i) -> double& { return c24[i - 1]; };
    double v[12];
    auto V = [&](int i) -> double& { return v[i - 1]; };
    for (int i = 1; i <= 12; ++i) {
        const int j = 26 - i;
        V(i) = F(i) - F(j);
        F(i) = F(i) + F(j);
    }
    double alam1 = V(1) - V(9);
    double alam2 = X(6) * (V(3) - V(7) - V(11));
    C12(4) = alam1 + alam2;
    C12(10) = alam1 - alam2;
    alam1 = V(2) - V(8) - V(10);
    alam2 = V(4) - V(6) - V(12);
    double alam = X(3) * alam1 + X(9) * alam2;
    C24(4) = C12(4) + alam;
    C24(22) = C12(4) - alam;
    alam = X(9) * alam1 - X(3) * alam2;
    C24(10) = C12(10) + alam;
    C24(16) = C12(10) - alam;
    const double part1 = X(4) * V(5);
    const double part2 = X(8) * V(9);
    const double part3 = X(6) * V(7);
    alam1 = V(1) + part1 + part2;
    alam2 = X(2) * V(3) + part3 + X(10) * V(11);
    C12(2) = alam1 + alam2;
    C12(12) = alam1 - alam2;
    alam = X(1) * V(2) + X(3) * V(4) + X(5) * V(6) + X(7) * V(8) + X(9) * V(10) + X(11) * V(12);
    C24(2) = C12(2) + alam;
    C24(24) = C12(2) - alam;
    alam = X(11) * V(2) - X(9) * V(4) + X(7) * V(6) - X(5) * V(8) + X(3) * V(10) - X(1) * V(12);
    C24(12) = C12(12) + alam;
    C24(14) = C12(12) - alam;
    alam1 = V(1) - part1 + part2;
    alam2 = X(10) * V(3) - part3 + X(2) * V(11);
    C12(6) = alam1 + alam2;
    C12(8) = alam1 - alam2;
    alam = X(5) * V(2) - X(9) * V(4) - X(1) * V(6) - X(11) * V(8) + X(3) * V(10) + X(7) * V(12);
    C24(6) = C12(6) + alam;
    C24(20) = C12(6) - alam;
    alam = X(7) * V(2) - X(3) * V(4) - X(11) * V(6) + X(1) * V(8) - X(9) * V(10) - X(5) * V(12);
    C24(8) = C12(8) + alam;
    C24(18) = C12(8) - alam;
    for (int i = 1; i <= 6; ++i) {
        const int j = 14 - i;
        V(i) = F(i) - F(j);
        F(i) = F(i) + F(j);
    }
    alam1 = V(1) + X(8) * V(5);
    alam2 = X(4) * V(3);
    C12(3) = alam1 + alam2;
    C12(11) = alam1 - alam2;
    C12(7) = V(1) - V(5);
    alam = X(2) * V(2) + X(6) * V(4) + X(10) * V(6);
    C24(3) = C12(3) + alam;
    C24(23) = C12(3) - alam;
    alam = X(6) * (V(2) - V(4) - V(6));
    C24(7) = C12(7) + alam;
    C24(19) = C12(7) - alam;
    alam = X(10) * V(2) - X(6) * V(4) + X(2) * V(6);
    C24(11) = C12(11) + alam;
    C24(15) = C12(11) - alam;
    for (int i = 1; i <= 3; ++i) {
        const int j = 8 - i;
        V(i) = F(i) - F(j);
        F(i) = F(i) + F(j);
    }
    C12(5) = V(1) + X(8) * V(3);
    C12(9) = F(1) - X(8) * F(3);
    alam = X(4) * V(2);
    C24(5) = C12(5) + alam;
    C24(21) = C12(5) - alam;
    alam = X(8) * F(2) - F(4);
    C24(9) = C12(9) + alam;
    C24(17) = C12(9) - alam;
    C12(1) = F(1) + F(3);
    alam = F(2) + F(4);
    C24(1) = C12(1) + alam;
    C24(25) = C12(1) - alam;
    C12(13) = V(1) - V(3);
    C24(13) = C12(13);
    alam = 1.0 / 6.0;
    for (int i = 2; i <= 12; ++i) C12(i) = C12(i) * alam;
    alam = 0.5 * alam;
    C12(1) = C12(1) * alam;
    C12(13) = C12(13) * alam;
    for (int i = 2; i <= 24; ++i) C24(i) = C24(i) * alam;
    C24(1) = 0.5 * alam * C24(1);
    C24(25) = 0.5 * alam * C24(25);
}

// The 25 samples of phi(x, u) at x = c + u on the subinterval with centre c
// and half-length h, in the order c + h, c, c - h, then c + h x_k and
// c - h x_k for k = 1 .. 11; the end values halved.
template <class Phi>
inline void sample25(const Phi& phi, double c, double h, double* f) {
    f[0] = 0.5 * phi(c + h, h);
    f[12] = phi(c, 0.0);
    f[24] = 0.5 * phi(c - h, -h);
    for (int i = 2; i <= 12; ++i) {
        const double u = h * kCos24[i - 2];
        f[i - 1] = phi(c + u, u);
        f[25 - i] = phi(c - u, -u);
    }
}

// The Chebyshev coefficients of G alone on [xl, xr].
inline void cheb_of(const Integrand& g, double c, double h, double* c12, double* c24) {
    double f[25];
    sample25([&](double x, double) { return g(x); }, c, h, f);
    cheb_coeffs(kCos24, f, c12, c24);
}

// The 15-point Gauss-Kronrod rule on G(x) w(x) over [a, b]: G through its
// hook, then the weight at the same point; the centre, then c - hx and
// c + hx for the Gauss abscissae from the outermost inwards, then the
// Kronrod-only ones.
template <class W>
inline RuleOut gk15_weighted(const Integrand& g, const W& w, double a, double b, const Consts& k) {
    using P = Pair<7>;
    const double centr = 0.5 * (a + b);
    const double hlgth = 0.5 * (b - a);
    const double dhlgth = std::fabs(hlgth);
    auto phi = [&](double x) {
        const double gx = g(x);
        return gx * w(x);
    };
    double fv1[7], fv2[7];
    const double fc = phi(centr);
    double resg = P::wg[3] * fc;
    double resk = P::wgk[7] * fc;
    double resabs = std::fabs(resk);
    for (int j = 1; j <= 3; ++j) {
        const int jtw = 2 * j;
        const double absc = hlgth * P::xgk[jtw - 1];
        const double fval1 = phi(centr - absc);
        const double fval2 = phi(centr + absc);
        fv1[jtw - 1] = fval1;
        fv2[jtw - 1] = fval2;
        const double fsum = fval1 + fval2;
        resg = resg + P::wg[j - 1] * fsum;
        resk = resk + P::wgk[jtw - 1] * fsum;
        resabs = resabs + P::wgk[jtw - 1] * (std::fabs(fval1) + std::fabs(fval2));
    }
    for (int j = 1; j <= 4; ++j) {
        const int jtwm1 = 2 * j - 1;
        const double absc = hlgth * P::xgk[jtwm1 - 1];
        const double fval1 = phi(centr - absc);
        const double fval2 = phi(centr + absc);
        fv1[jtwm1 - 1] = fval1;
        fv2[jtwm1 - 1] = fval2;
        const double fsum = fval1 + fval2;
        resk = resk + P::wgk[jtwm1 - 1] * fsum;
        resabs = resabs + P::wgk[jtwm1 - 1] * (std::fabs(fval1) + std::fabs(fval2));
    }
    return close_rule<7>(fc, fv1, fv2, resk, resg, resabs, hlgth, dhlgth, k);
}

// The weights.
inline double cos_sin_weight(double x, double omega, int key) {
    const double ox = omega * x;
    if (key == 1) return std::cos(ox);
    if (key == 2) return std::sin(ox);
    return 0.0;
}
inline double end_point_weight(double x, double a, double b, double alfa, double beta, int key) {
    const double xma = x - a;
    const double bmx = b - x;
    double w = std::pow(xma, alfa) * std::pow(bmx, beta);
    switch (key) {
    case 2: w = w * std::log(xma); break;
    case 3: w = w * std::log(bmx); break;
    case 4: w = w * std::log(xma) * std::log(bmx); break;
    default: break;
    }
    return w;
}
inline double cauchy_weight(double x, double c) { return 1.0 / (x - c); }

}  // namespace qv::d01
