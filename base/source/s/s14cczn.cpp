// The regularised incomplete beta ratio I_x(a, b) and its complement for
// a, b >= 0, 0 <= x <= 1 (the caller's guarantee): the symmetry
// I_x(a, b) = 1 - I_(1-x)(b, a) and a choice among power series, small-a and
// small-b series, a continued fraction, finite sums, the expansion for a
// large beside b and the asymptotic expansion for large a and b.
#include <array>
#include <cmath>
#include <utility>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "s/s01_log1p.hpp"
#include "s/s14cc_failures.hpp"

namespace {

constexpr double kLnSmallest = -708.3964185322641;
constexpr double kEuler = 0.577215664901533;
constexpr double kRecipSqrt2Pi = 0.3989422804014327;
constexpr double kTwoOverSqrtPi = 1.1283791670955126;
constexpr double kSqrtPiOver4 = 0.443113462726379;
constexpr double kTwoPowMinus1_5 = 0.3535533905932738;

double ln1p(double x) { return qv::s01::log1p(x); }
double gam1(double a) { return s14ccpn_(&a); }
double rlog1(double x) { return s14ccqn_(&x); }
double gamln1(double a) { return s14cbvn_(&a); }
double algdiv(double a, double b) { return s14cbxn_(&a, &b); }
double betaln(double a, double b) { return s14cbzn_(&a, &b); }
double bcorr(double a, double b) { return s14cbwn_(&a, &b); }
double bpser(double a, double b, double x, double eps) { return s14ccwn_(&a, &b, &x, &eps); }
double bup(double a, double b, double x, double y, int n, double eps) { return s14ccun_(&a, &b, &x, &y, &n, &eps); }
void bgrat(double a, double b, double x, double y, double& w, double eps) { s14cctn_(&a, &b, &x, &y, &w, &eps); }

// 1/Gamma(s) times s ... the denominators 1 + gam1(s) (s <= 1) or
// (1 + gam1(s - 1))/s of the power series and leading factors.
double recip_gamma_den(double s) { return s <= 1.0 ? 1.0 + gam1(s) : (1.0 + gam1(s - 1.0)) / s; }

// The leading factor x^a y^b / B(a, b), times e^mu when `scaled` (the main
// exponential then becomes e^(mu + v)).
double leading(bool scaled, double mu, double a, double b, double x, double y) {
    auto ex = [&](double v) { return scaled ? s14ccrn_(&mu, &v) : std::exp(v); };
    const double a0 = std::fmin(a, b);
    if (a0 >= 8.0) {
        double h, x0, y0, lambda;
        if (a <= b) {
            h = a / b;
            x0 = h / (1.0 + h);
            y0 = 1.0 / (1.0 + h);
            lambda = (a - a * x) - b * x;
        } else {
            h = b / a;
            x0 = 1.0 / (1.0 + h);
            y0 = h / (1.0 + h);
            lambda = y * a + (y * b - b);
        }
        double e = -lambda / a;
        const double u = std::fabs(e) <= 0.6 ? rlog1(e) : e - std::log(x / x0);
        e = lambda / b;
        const double v = std::fabs(e) <= 0.6 ? rlog1(e) : e - std::log(y / y0);
        const double z = ex(-(a * u + b * v));
        return kRecipSqrt2Pi * std::sqrt(b * x0) * z * std::exp(-bcorr(a, b));
    }
    double lnx, lny;
    if (x <= 0.375) {
        lnx = std::log(x);
        lny = ln1p(-x);
    } else if (y <= 0.375) {
        lnx = ln1p(-y);
        lny = std::log(y);
    } else {
        lnx = std::log(x);
        lny = std::log(y);
    }
    double z = a * lnx + b * lny;
    if (a0 >= 1.0) return ex(z - betaln(a, b));
    double b0 = std::fmax(a, b);
    if (b0 >= 8.0) return a0 * ex(z - (gamln1(a0) + algdiv(a0, b0)));
    if (b0 > 1.0) {
        double u = gamln1(a0);
        const int n = static_cast<int>(b0 - 1.0);
        if (n >= 1) {
            double c = 1.0;
            for (int i = 0; i < n; ++i) {
                b0 = b0 - 1.0;
                c = c * (b0 / (a0 + b0));
            }
            u = std::log(c) + u;
        }
        z = z - u;
        b0 = b0 - 1.0;
        const double t = recip_gamma_den(a0 + b0);
        return a0 * ex(z) * (1.0 + gam1(b0)) / t;
    }
    const double e = ex(z);
    if (e == 0.0) return 0.0;
    const double c = (1.0 + gam1(a)) * (1.0 + gam1(b)) / recip_gamma_den(a + b);
    return e * (a0 * c) / (1.0 + a0 / b0);
}

}  // namespace

extern "C" {

double s14ccpn_(const double* pa) {
    const double a = *pa;
    const double d = a - 0.5;
    const double t = d > 0.0 ? d - 0.5 : a;
    if (t < 0.0) {
        const double r = (((((((-0.000132674909766242 * t + 0.000266505979058923) * t + 0.00223047661158249) * t -
                               0.0118290993445146) * t + 0.000930357293360349) * t + 0.118378989872749) * t -
                            0.244757765222226) * t - 0.771330383816272) * t - 0.422784335098468;
        const double s = (0.0559398236957378 * t + 0.273076135303957) * t + 1.0;
        const double w = r / s;
        return d > 0.0 ? t * w / a : a * ((w + 0.5) + 0.5);
    }
    if (t == 0.0) return 0.0;
    const double p = (((((0.000589597428611429 * t - 0.00514889771323592) * t + 0.0076696818164949) * t +
                        0.0597275330452234) * t - 0.230975380857675) * t - 0.409078193005776) * t + 0.577215664901533;
    const double q = (((0.00423244297896961 * t + 0.0261132021441447) * t + 0.158451672430138) * t +
                      0.427569613095214) * t + 1.0;
    const double w = p / q;
    return d > 0.0 ? (t / a) * ((w - 0.5) - 0.5) : a * w;
}

double s14ccqn_(const double* px) {
    const double x = *px;
    if (x < -0.39 || x > 0.57) return x - std::log((x + 0.5) + 0.5);
    double h, w1;
    if (x < -0.18) {
        h = (x + 0.3) / 0.7;
        w1 = 0.0566749439387324 - 0.3 * h;
    } else if (x > 0.18) {
        h = 0.75 * x - 0.25;
        w1 = 0.0456512608815524 + h / 3.0;
    } else {
        h = x;
        w1 = 0.0;
    }
    const double r = h / (h + 2.0);
    const double t = r * r;
    const double w = ((0.00620886815375787 * t - 0.224696413112536) * t + 0.333333333333333) /
                     ((0.354508718369557 * t - 1.27408923933623) * t + 1.0);
    return 2.0 * t * (1.0 / (1.0 - r) - r * w) + w1;
}

double s14ccrn_(const double* pmu, const double* px) {
    const double mu = *pmu, x = *px;
    if (x <= 0.0) {
        if (mu >= 0.0 && mu + x <= 0.0) return std::exp(mu + x);
    } else if (mu <= 0.0 && mu + x >= 0.0) {
        return std::exp(mu + x);
    }
    return std::exp(mu) * std::exp(x);
}

double s14ccmn_(const double* a, const double* b, const double* x, const double* y) {
    if (*x == 0.0 || *y == 0.0) return 0.0;
    return leading(false, 0.0, *a, *b, *x, *y);
}

double s14ccnn_(const double* mu, const double* a, const double* b, const double* x, const double* y) {
    return leading(true, *mu, *a, *b, *x, *y);
}

double s14ccwn_(const double* pa, const double* pb, const double* px, const double* peps) {
    const double a = *pa, b = *pb, x = *px, eps = *peps;
    if (x == 0.0) return 0.0;
    double f;
    const double a0 = std::fmin(a, b);
    double b0 = std::fmax(a, b);
    if (a0 >= 1.0) {
        f = std::exp(a * std::log(x) - betaln(a, b)) / a;
    } else if (b0 >= 8.0) {
        const double u = gamln1(a0) + algdiv(a0, b0);
        f = (a0 / a) * std::exp(a * std::log(x) - u);
    } else if (b0 <= 1.0) {
        f = std::pow(x, a);
        if (f == 0.0) return 0.0;
        const double z = recip_gamma_den(a + b);
        f = f * (1.0 + gam1(a)) * (1.0 + gam1(b)) / z * (b / (a + b));
    } else {
        double u = gamln1(a0);
        const int m = static_cast<int>(b0 - 1.0);
        if (m >= 1) {
            double c = 1.0;
            for (int i = 0; i < m; ++i) {
                b0 = b0 - 1.0;
                c = c * b0 / (a0 + b0);
            }
            u = std::log(c) + u;
        }
        const double z = a * std::log(x) - u;
        b0 = b0 - 1.0;
        const double t = recip_gamma_den(a0 + b0);
        f = std::exp(z) * (a0 / a) * (1.0 + gam1(b0)) / t;
    }
    if (f == 0.0 || a <= 0.1 * eps) return f;
    const double tol = eps / a;
    double c = 1.0, sum = 0.0, n = 0.0, w;
    do {
        n = n + 1.0;
        c = c * ((0.5 - b / n) + 0.5) * x;
        w = c / (a + n);
        sum = sum + w;
    } while (std::fabs(w) > tol);
    return f * (1.0 + a * sum);
}

double s14ccxn_(const double* pa, const double* pb, const double* px, const double* peps) {
    const double a = *pa, b = *pb, x = *px, eps = *peps;
    const double bx = b * x;
    double t = x - bx, c;
    if (b * eps > 0.02) {
        c = std::log(bx) + kEuler + t;
    } else {
        const int n = 0, m = 1;
        double ans = 0.0;
        char local[200];
        int lerr = 0;
        s14adfn_(&b, &n, &m, &ans, local, &lerr, 200);
        c = std::log(x) + (-ans) + kEuler + t;
    }
    const double tol = 5.0 * eps * std::fabs(c);
    double j = 1.0, s = 0.0, aj;
    do {
        j = j + 1.0;
        t = t * (x - bx / j);
        aj = t / j;
        s = s + aj;
    } while (std::fabs(aj) > tol);
    return -a * (c + s);
}

double s14ccyn_(const double* pa, const double* pb, const double* px, const double* peps) {
    const double a = *pa, b = *pb, x = *px, eps = *peps;
    double f = 1.0;
    if (a > 0.001 * eps) {
        const double t = a * std::log(x);
        if (t < kLnSmallest) return 0.0;
        f = std::exp(t);
    }
    f = (b / a) * f;
    const double tol = eps / a;
    double an = a + 1.0, t = x, s = x / (a + 1.0), c;
    do {
        an = an + 1.0;
        t = x * t;
        c = t / an;
        s = s + c;
    } while (std::fabs(c) > tol);
    return f * (1.0 + a * s);
}

double s14ccvn_(const double* pa, const double* pb, const double* px, const double* py, const double* plambda,
                const double* peps) {
    const double a = *pa, b = *pb, x = *px, y = *py, lambda = *plambda, eps = *peps;
    const double f = s14ccmn_(pa, pb, px, py);
    if (f == 0.0) return 0.0;
    const double c = 1.0 + lambda, c0 = b / a, c1 = 1.0 + 1.0 / a, yp1 = y + 1.0;
    double n = 0.0, p = 1.0, s = a + 1.0, an = 0.0, bn = 1.0, anp1 = 1.0, bnp1 = c / c1, r = c1 / c;
    while (true) {
        n = n + 1.0;
        double t = n / a;
        const double w = n * (b - n) * x;
        double e = a / s;
        const double alpha = p * (p + c0) * e * e * (w * x);
        e = (1.0 + t) / (c1 + t + t);
        const double beta = n + w / s + e * (c + n * yp1);
        p = 1.0 + t;
        s = s + 2.0;
        t = alpha * an + beta * anp1;
        an = anp1;
        anp1 = t;
        t = alpha * bn + beta * bnp1;
        bn = bnp1;
        bnp1 = t;
        const double r0 = r;
        r = anp1 / bnp1;
        // Written so that a NaN ends the iteration too.
        if (!(std::fabs(r - r0) > eps * r)) break;
        an = an / bnp1;
        bn = bn / bnp1;
        anp1 = r;
        bnp1 = 1.0;
    }
    return f * r;
}

double s14ccun_(const double* pa, const double* pb, const double* px, const double* py, const int* pn,
                const double* peps) {
    const double a = *pa, b = *pb, x = *px, y = *py, eps = *peps;
    const int n = *pn;
    const double apb = a + b, ap1 = a + 1.0;
    double mu = 0.0, d = 1.0;
    if (n != 1 && a >= 1.0 && apb >= 1.1 * ap1) {
        mu = std::fmin(std::fabs(kLnSmallest), std::floor(-kLnSmallest));
        d = std::exp(-mu);
    }
    const double g = s14ccnn_(&mu, pa, pb, px, py) / a;
    if (n == 1 || g == 0.0) return g;
    const int nm1 = n - 1;
    double w = d;
    int k = 0;
    if (b > 1.0) {
        if (y <= 1e-4) {
            k = nm1;
        } else {
            const double r = (b - 1.0) * x / y - a;
            if (r >= 1.0) k = r < nm1 ? static_cast<int>(r) : nm1;
        }
    }
    for (int i = 1; i <= k; ++i) {
        const double l = i - 1;
        d = ((apb + l) / (ap1 + l)) * x * d;
        w = w + d;
    }
    for (int i = k + 1; i <= nm1; ++i) {
        const double l = i - 1;
        d = ((apb + l) / (ap1 + l)) * x * d;
        w = w + d;
        if (d <= eps * w) break;
    }
    return g * w;
}

void s14cctn_(const double* pa, const double* pb, const double* px, const double* py, double* pw,
              const double* peps) {
    const double a = *pa, b = *pb, x = *px, y = *py, eps = *peps;
    const double bm1 = (b - 0.5) - 0.5;
    const double nu = a + 0.5 * bm1;
    const double lnx = y <= 0.375 ? ln1p(-y) : std::log(x);
    const double z = -nu * lnx;
    if (b * z == 0.0) return;
    double r = b * (1.0 + gam1(b)) * std::exp(b * std::log(z));
    r = r * std::exp(a * lnx) * std::exp(0.5 * bm1 * lnx);
    double u = algdiv(b, a) + b * std::log(nu);
    u = r * std::exp(-u);
    if (u == 0.0) return;
    double p = 0.0, q = 0.0;
    {
        char local[200];
        int lerr = 0;
        s14bafn_(&b, &z, &eps, &p, &q, local, &lerr, 200);
    }
    const double v = 0.25 * (1.0 / nu) * (1.0 / nu);
    const double t2 = 0.25 * lnx * lnx;
    const double l = *pw / u;
    double j = q / r, sum = j, t = 1.0, cn = 1.0, n2 = 0.0;
    std::array<double, 31> c{}, dd{};
    for (int n = 1; n <= 30; ++n) {
        const double bp2n = b + n2;
        j = (bp2n * (bp2n + 1.0) * j + (z + bp2n + 1.0) * t) * v;
        n2 = n2 + 2.0;
        t = t * t2;
        cn = cn / (n2 * (n2 + 1.0));
        c[n] = cn;
        double s = 0.0;
        double coef = b - n;
        for (int i = 1; i <= n - 1; ++i) {
            s = s + coef * c[i] * dd[n - i];
            coef = coef + b;
        }
        dd[n] = bm1 * cn + s / n;
        const double dj = dd[n] * j;
        sum = sum + dj;
        if (sum <= 0.0) return;
        if (std::fabs(dj) <= eps * (sum + l)) break;
    }
    *pw = *pw + u * sum;
}

double s14ccsn_(const double* pa, const double* pb, const double* plambda, const double* peps) {
    const double a = *pa, b = *pb, lambda = *plambda, eps = *peps;
    double h, r0, r1, w0;
    if (a < b) {
        h = a / b;
        r0 = 1.0 / (1.0 + h);
        r1 = (b - a) / b;
        w0 = 1.0 / std::sqrt(a * (1.0 + h));
    } else {
        h = b / a;
        r0 = 1.0 / (1.0 + h);
        r1 = (b - a) / a;
        w0 = 1.0 / std::sqrt(b * (1.0 + h));
    }
    const double f = a * rlog1(-lambda / a) + b * rlog1(lambda / b);
    const double t = std::exp(-f);
    if (t == 0.0) return 0.0;
    const double z0 = std::sqrt(f);
    const double z = 0.5 * (z0 / kTwoPowMinus1_5);
    const double z2 = f + f;
    constexpr int kNum = 20;
    std::array<double, kNum + 2> a0{}, b0{}, c{}, d{};
    a0[1] = (2.0 / 3.0) * r1;
    c[1] = -0.5 * a0[1];
    d[1] = -c[1];
    double erfcx;
    {
        char local[200];
        int lerr = 0;
        erfcx = s15agfn_(&z0, local, &lerr, 200);
    }
    double j0 = kSqrtPiOver4 * erfcx;
    double j1 = kTwoPowMinus1_5;
    double sum = j0 + d[1] * w0 * j1;
    double s = 1.0, hn = 1.0, w = w0, znm1 = z, zn = z2;
    const double h2 = h * h;
    for (int n = 2; n <= kNum; n += 2) {
        hn = h2 * hn;
        a0[n] = 2.0 * r0 * (1.0 + h * hn) / (n + 2.0);
        const int np1 = n + 1;
        s = s + hn;
        a0[np1] = 2.0 * r1 * s / (n + 3.0);
        for (int i = n; i <= np1; ++i) {
            const double rr = -0.5 * (i + 1.0);
            b0[1] = rr * a0[1];
            for (int m = 2; m <= i; ++m) {
                double bsum = 0.0;
                for (int jj = 1; jj <= m - 1; ++jj) bsum = bsum + (jj * rr - (m - jj)) * a0[jj] * b0[m - jj];
                b0[m] = rr * a0[m] + bsum / m;
            }
            c[i] = b0[i] / (i + 1.0);
            double dsum = 0.0;
            for (int jj = 1; jj <= i - 1; ++jj) dsum = dsum + d[i - jj] * c[jj];
            d[i] = -(dsum + c[i]);
        }
        j0 = kTwoPowMinus1_5 * znm1 + (n - 1.0) * j0;
        j1 = kTwoPowMinus1_5 * zn + n * j1;
        znm1 = z2 * znm1;
        zn = z2 * zn;
        w = w0 * w;
        const double t0 = d[n] * w * j0;
        w = w0 * w;
        const double t1 = d[np1] * w * j1;
        sum = sum + (t0 + t1);
        if (std::fabs(t0) + std::fabs(t1) <= eps * sum) break;
    }
    const double u = std::exp(-bcorr(a, b));
    return kTwoOverSqrtPi * t * u * sum;
}

void s14cczn_(const double* pa, const double* pb, const double* px, double* w, double* w1, char* errbuf, int* ierr,
              int errbuf_len) {
    using namespace qv::s14;
    qv::Record<S14cczFailures> rec(errbuf, errbuf_len, ierr);
    const double a = *pa, b = *pb, x = *px;
    *w = 0.0;
    *w1 = 0.0;
    const double e = x02ajfn_();
    const double eps = e > 1e-15 ? e : 1e-15;   // 1e-15 also when eps is not a number
    const double y = (0.5 - x) + 0.5;
    if (x == 0.0) {
        if (a == 0.0) return rec.fail<kIncBetaBothZeroAtZero>();
        *w1 = 1.0;
        return;
    }
    if (y == 0.0) {
        if (b == 0.0) return rec.fail<kIncBetaBothZeroAtOne>();
        *w = 1.0;
        return;
    }
    if (a == 0.0) {
        *w = 1.0;
        return;
    }
    if (b == 0.0) {
        *w1 = 1.0;
        return;
    }
    if (std::fmax(a, b) < 0.001 * eps) {
        *w = b / (a + b);
        *w1 = a / (a + b);
        return;
    }
    bool swapped = false;
    double a0, b0, x0, y0;
    // Which of the two was computed directly: the other is its complement.
    bool have_w1 = false;
    double rw = 0.0, rw1 = 0.0;
    if (std::fmin(a, b) <= 1.0) {
        if (x > 0.5) {
            swapped = true;
            a0 = b, b0 = a, x0 = y, y0 = x;
        } else {
            a0 = a, b0 = b, x0 = x, y0 = y;
        }
        auto tail_sum = [&] {
            rw1 = bup(b0, a0, y0, x0, 20, eps);
            b0 = b0 + 20.0;
            bgrat(b0, a0, y0, x0, rw1, 15.0 * eps);
            have_w1 = true;
        };
        if (b0 < std::fmin(eps, eps * a0)) {
            rw = s14ccyn_(&a0, &b0, &x0, &eps);
        } else if (a0 < std::fmin(eps, eps * b0) && b0 * x0 <= 1.0) {
            rw1 = s14ccxn_(&a0, &b0, &x0, &eps);
            have_w1 = true;
        } else if (std::fmax(a0, b0) <= 1.0) {
            if (a0 >= std::fmin(0.2, b0) || std::pow(x0, a0) <= 0.9) {
                rw = bpser(a0, b0, x0, eps);
            } else if (x0 >= 0.3) {
                rw1 = bpser(b0, a0, y0, eps);
                have_w1 = true;
            } else {
                tail_sum();
            }
        } else if (b0 <= 1.0) {
            rw = bpser(a0, b0, x0, eps);
        } else if (x0 >= 0.3) {
            rw1 = bpser(b0, a0, y0, eps);
            have_w1 = true;
        } else if (x0 < 0.1 && std::pow(x0 * b0, a0) <= 0.7) {
            rw = bpser(a0, b0, x0, eps);
        } else if (b0 > 15.0) {
            rw1 = 0.0;
            bgrat(b0, a0, y0, x0, rw1, 15.0 * eps);
            have_w1 = true;
        } else {
            tail_sum();
        }
    } else {
        double lambda = a > b ? y * a + (y * b - b) : (a - x * a) - x * b;
        if (lambda < 0.0) {
            swapped = true;
            a0 = b, b0 = a, x0 = y, y0 = x;
            lambda = std::fabs(lambda);
        } else {
            a0 = a, b0 = b, x0 = x, y0 = y;
        }
        if (b0 < 40.0 && b0 * x0 <= 0.7) {
            rw = bpser(a0, b0, x0, eps);
        } else if (b0 < 40.0) {
            int n = static_cast<int>(b0);
            b0 = b0 - n;
            if (b0 == 0.0) {
                n = n - 1;
                b0 = 1.0;
            }
            rw = bup(b0, a0, y0, x0, n, eps);
            if (x0 <= 0.7) {
                rw = rw + bpser(a0, b0, x0, eps);
            } else {
                if (a0 <= 15.0) {
                    rw = rw + bup(a0, b0, x0, y0, 20, eps);
                    a0 = a0 + 20.0;
                }
                bgrat(a0, b0, x0, y0, rw, 15.0 * eps);
            }
        } else if (std::fmin(a0, b0) <= 100.0 || lambda > 0.03 * std::fmin(a0, b0)) {
            const double e15 = 15.0 * eps;
            rw = s14ccvn_(&a0, &b0, &x0, &y0, &lambda, &e15);
        } else {
            const double e100 = 100.0 * eps;
            rw = s14ccsn_(&a0, &b0, &lambda, &e100);
        }
    }
    if (have_w1) rw = (0.5 - rw1) + 0.5;
    else rw1 = (0.5 - rw) + 0.5;
    if (swapped) std::swap(rw, rw1);
    *w = rw;
    *w1 = rw1;
}

}  // extern "C"
