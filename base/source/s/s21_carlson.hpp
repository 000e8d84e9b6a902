// Carlson's symmetric elliptic integrals past their argument checks: the
// duplication theorem until the arguments are close to their mean, then a
// fifth-order Taylor series about it. The engines s21bafn ... s21bdfn check
// and report; the R_J engine and the Legendre forms use these directly where
// the arguments are known to pass.
#pragma once
#include <cmath>
#include <utility>

namespace qv::s21 {

inline constexpr double kTiny = 3.561e-307;   // R_C and R_F scaling
inline constexpr double kHuge = 1.123e+307;
inline constexpr double kRdLower = 1.583e-205;
inline constexpr double kRdUpper = 3.765e+202;
inline constexpr double kRjLower = 2.813e-103;
inline constexpr double kRjUpper = 1.407e+102;

// R_C(x, y) for x >= 0 and y != 0 (the principal value for y < 0).
inline double rc(double x, double y) {
    double f = 1.0;
    if (!(y > 0.0)) {
        f = std::sqrt(x) / std::sqrt(x - y);
        x = x - y;
        y = -y;
    }
    if (x <= kTiny && y <= kTiny) {
        x = 16.0 * x;
        y = 16.0 * y;
        f = 4.0 * f;
    } else if (x >= kHuge || y >= kHuge) {
        // R_C(x/16, y/16) = 4 R_C(x, y); a tiny argument takes one
        // duplication step first (as if it were 0).
        f = f / 4.0;
        if (x < kTiny) {
            x = y / 64.0;
            y = y / 32.0;
        } else if (y < kTiny) {
            y = std::sqrt(x * y) / 32.0;
            x = x / 64.0;
        } else {
            x = x / 16.0;
            y = y / 16.0;
        }
    }
    double mu = (x + 2.0 * y) / 3.0;
    double s = (y + mu) / mu - 2.0;
    while (std::fabs(s) >= 0.00123) {   // false for a NaN s
        const double lambda = 2.0 * std::sqrt(x) * std::sqrt(y) + y;
        y = (y + lambda) / 4.0;
        x = (x + lambda) / 4.0;
        // s is near (y - x)/(x + 2y): well beyond the tolerance the next
        // step is certain and its divisions are skipped.
        if (std::fabs(y - x) > 0.0015 * (x + 2.0 * y)) {
            s = 1.0;
            continue;
        }
        mu = (2.0 * y + x) / 3.0;
        s = (mu + y) / mu - 2.0;
    }
    return f * (1.0 + s * s * (0.3 + s * (0.14285714285714285 + s * (0.375 + s * 0.4090909090909091)))) /
           std::sqrt(mu);
}

// R_F of ordered arguments 0 <= p <= q <= r, q > 0, all finite.
inline double rf_ordered(double p, double q, double r) {
    double f = 1.0;
    if (r > kHuge) {
        f = 0.25;
        const double m = std::sqrt(p);
        r = r / 16.0;
        const double sr = std::sqrt(r);
        if (q > kTiny) {
            q = q / 16.0;
            if (p > kTiny) {
                p = p / 16.0;
            } else {
                const double sq = std::sqrt(q);
                const double lambda = sr * sq + (sq + sr) * (m / 4.0);
                r = (r + lambda) / 4.0;
                q = (q + lambda) / 4.0;
                p = lambda / 4.0;
            }
        } else {
            const double t = (m + std::sqrt(q)) * (sr / 4.0);
            p = t / 4.0;
            q = t / 4.0;
            r = (r + t) / 4.0;
        }
    } else if (r <= kTiny) {
        p = 16.0 * p;
        q = 16.0 * q;
        r = 16.0 * r;
        f = 4.0;
    }
    double mu, dr, dp;
    for (;;) {
        // With mu = sum/3 the deviations are near (3r - sum)/sum and
        // (sum - 3p)/sum: well beyond the tolerance (by more than rounding
        // can move them) the step is taken at once, so the divisions are
        // formed only for the last steps, which decide as written below.
        const double sum = p + q + r;
        if (3.0 * r - sum > 0.003 * sum || sum - 3.0 * p > 0.003 * sum) {
            const double sp = std::sqrt(p), sq = std::sqrt(q);
            const double lambda = (sp + sq) * std::sqrt(r) + sq * sp;
            r = (r + lambda) / 4.0;
            p = (p + lambda) / 4.0;
            q = (q + lambda) / 4.0;
            continue;
        }
        mu = sum / 3.0;
        dr = 2.0 - (r + mu) / mu;
        dp = 2.0 - (p + mu) / mu;
        double dev = -dr;
        if (dp > dev) dev = dp;   // a NaN dp counts as -dr
        if (!(dev > 0.00246)) break;
        const double sp = std::sqrt(p), sq = std::sqrt(q);
        const double lambda = (sp + sq) * std::sqrt(r) + sq * sp;
        r = (r + lambda) / 4.0;
        p = (p + lambda) / 4.0;
        q = (q + lambda) / 4.0;
    }
    const double dq = -dp - dr;
    const double e3 = dr * dp * dq;
    const double e2 = dq * dp - dr * dr;
    return f * ((e2 * 0.041666666666666664 - 0.1 - 0.06818181818181818 * e3) * e2 + 1.0 + e3 * 0.07142857142857142) /
           std::sqrt(mu);
}

inline void order3(double& p, double& q, double& r) {
    if (p > q) std::swap(p, q);
    if (q > r) std::swap(q, r);
    if (p > q) std::swap(p, q);
}

// R_F(x, y, z) for nonnegative arguments, at most one of them 0.
inline double rf(double x, double y, double z) {
    order3(x, y, z);
    if (z == INFINITY) return 0.0;
    return rf_ordered(x, y, z);
}

// R_D(x, y, z) within the range checks of its engine.
inline double rd(double x, double y, double z) {
    double sigma = 0.0, f = 1.0, mu, dx, dy, dz;
    for (;;) {
        mu = (x + y + 3.0 * z) * 0.2;
        const double far = 0.002 * mu;   // a deviation beyond it exceeds the tolerance whatever the rounding
        if (!(std::fabs(mu - x) > far || std::fabs(mu - y) > far || std::fabs(mu - z) > far)) {
            dx = (mu - x) / mu;
        dz = (mu - z) / mu;
            dy = (mu - y) / mu;
            double dev = std::fabs(dx);
            if (std::fabs(dy) > dev) dev = std::fabs(dy);
            if (std::fabs(dz) > dev) dev = std::fabs(dz);
            if (dev < 0.00163) break;
        }
        const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
        const double lambda = sx * sy + sy * sz + sx * sz;
        sigma = sigma + f / (sz * (z + lambda));
        x = (x + lambda) / 4.0;
        y = (y + lambda) / 4.0;
        z = (z + lambda) / 4.0;
        f = f / 4.0;
    }
    const double ea = dx * dy, eb = dz * dz;
    const double ed = ea - 6.0 * eb, ef = 3.0 * ea - 8.0 * eb;
    return 3.0 * sigma +
           f *
               (1.0 + ed * (0.10227272727272728 * ed - 0.21428571428571427 - 0.17307692307692307 * ef * dz) +
                dz * (ef * 0.16666666666666666 + dz * (0.11538461538461539 * dz * ea - 0.4090909090909091 * (ea - eb)))) /
               (mu * std::sqrt(mu));
}

// R_J(x, y, z, r) within the range checks of its engine, r != 0.
inline double rj(double x, double y, double z, double r) {
    double p = r, a = 0.0, b = 0.0, rcx = 0.0;
    if (r < 0.0) {
        order3(x, y, z);
        a = 1.0 / (y - r);
        b = (y - x) * (z - y) * a;
        p = y + b;
        const double rho = x * z / y;
        const double tau = r * p / y;
        rcx = rc(rho, tau);
    }
    double sigma = 0.0, f = 1.0, mu, dx, dy, dz, dp;
    for (;;) {
        mu = (x + y + z + 2.0 * p) * 0.2;
        const double far = 0.002 * mu;   // as in R_D
        if (!(std::fabs(mu - x) > far || std::fabs(mu - y) > far || std::fabs(mu - z) > far ||
              std::fabs(mu - p) > far)) {
            dx = (mu - x) / mu;
            dy = (mu - y) / mu;
            dz = (mu - z) / mu;
            dp = (mu - p) / mu;
            double dev = std::fabs(dx);
            if (std::fabs(dy) > dev) dev = std::fabs(dy);
            if (std::fabs(dz) > dev) dev = std::fabs(dz);
            if (std::fabs(dp) > dev) dev = std::fabs(dp);
            if (dev < 0.00163) break;
        }
        const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
        const double lambda = sy * sz + sx * sy + sz * sx;
        const double al = (sx + sy + sz) * p + sz * sx * sy;
        const double alpha = al * al;
        const double pl = p + lambda;
        const double beta = p * (pl * pl);
        sigma = sigma + f * rc(alpha, beta);
        x = (x + lambda) / 4.0;
        y = (y + lambda) / 4.0;
        z = (z + lambda) / 4.0;
        p = (p + lambda) / 4.0;
        f = f / 4.0;
    }
    const double ea = dy * dz + dx * dy + dx * dz, eb = dx * dy * dz, ec = dp * dp;
    const double ed = ea - 3.0 * ec, ee = eb + 2.0 * dp * (ea - ec);
    const double v =
        3.0 * sigma +
        f *
            (1.0 + ed * (0.10227272727272728 * ed - 0.21428571428571427 - 0.17307692307692307 * ee) +
             eb * (0.16666666666666666 + dp * (0.11538461538461539 * dp - 0.2727272727272727)) +
             dp * ea * (0.3333333333333333 - 0.13636363636363635 * dp) - 0.3333333333333333 * dp * ec) /
            (mu * std::sqrt(mu));
    if (r > 0.0) return v;
    double px = x, py = y, pz = z;
    return a * (b * v + 3.0 * (rcx - rf(px, py, pz)));
}

}  // namespace qv::s21
