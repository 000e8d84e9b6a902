// ln B(a, b) and its pieces: ln Gamma(1 + a) near 1, the Stirling remainders
// delta(a) + delta(b) - delta(a + b), ln(Gamma(b)/Gamma(a + b)) for b >= 8 and
// ln Gamma(a + b) for a, b in [1, 2]. None checks its arguments.
#include <cmath>

#include "qorvex/s.h"
#include "s/s01_log1p.hpp"
#include "s/s14cb_logbeta.hpp"

namespace {

double lngamma(double x) {
    char local[200];
    int lerr = 0;
    return s14abfn_(&x, local, &lerr, 200);
}

double ln1p(double x) { return qv::s01::log1p(x); }

}  // namespace

extern "C" {

double s14cbvn_(const double* pa) {
    const double a = *pa;
    if (a < 0.6) {
        const double p = ((((((-0.00271935708322958 * a - 0.0673562214325671) * a - 0.402055799310489) * a -
                             0.780427615533591) * a - 0.168860593646662) * a + 0.844203922187225) * a +
                          0.577215664901533);
        const double q = ((((((0.000667465618796164 * a + 0.0325038868253937) * a + 0.361951990101499) * a +
                             1.56875193295039) * a + 3.12755088914843) * a + 2.88743195473681) * a + 1.0);
        return -a * (p / q);
    }
    const double x = (a - 0.5) - 0.5;
    const double r = (((((0.000497958207639485 * x + 0.017050248402265) * x + 0.156513060486551) * x +
                        0.565221050691933) * x + 0.848044614534529) * x + 0.422784335098467);
    const double s = (((((0.000116165475989616 * x + 0.00713309612391) * x + 0.10155218743983) * x +
                        0.548042109832463) * x + 1.24313399877507) * x + 1.0);
    return x * (r / s);
}

double s14cbwn_(const double* pa0, const double* pb0) {
    using namespace qv::s14;
    const double a = std::fmin(*pa0, *pb0), b = std::fmax(*pa0, *pb0);
    const double h = a / b, c = h / (1.0 + h), x = 1.0 / (1.0 + h);
    const double w = delta_difference(b, c, x);
    const double t = (1.0 / a) * (1.0 / a);
    return (((((kDc5 * t + kDc4) * t + kDc3) * t + kDc2) * t + kDc1) * t + kDc0) / a + w;
}

double s14cbxn_(const double* pa, const double* pb) {
    using namespace qv::s14;
    const double a = *pa, b = *pb;
    double h, c, x, d;
    if (a <= b) {
        h = a / b;
        c = h / (1.0 + h);
        x = 1.0 / (1.0 + h);
        d = (a - 0.5) + b;
    } else {
        h = b / a;
        c = 1.0 / (1.0 + h);
        x = h / (1.0 + h);
        d = (b - 0.5) + a;
    }
    const double w = delta_difference(b, c, x);
    const double u = d * ln1p(a / b);
    const double v = a * (std::log(b) - 1.0);
    return u <= v ? (w - u) - v : (w - v) - u;
}

double s14cbyn_(const double* pa, const double* pb) {
    const double x = *pa + *pb - 2.0;
    if (x <= 0.25) {
        const double x1 = 1.0 + x;
        return s14cbvn_(&x1);
    }
    if (x <= 1.25) return s14cbvn_(&x) + ln1p(x);
    const double xm1 = x - 1.0;
    return s14cbvn_(&xm1) + std::log(x * (1.0 + x));
}

double s14cbzn_(const double* pa0, const double* pb0) {
    double a = std::fmin(*pa0, *pb0), b = std::fmax(*pa0, *pb0);
    if (a >= 8.0) {
        const double w = s14cbwn_(&a, &b);
        const double h = a / b;
        const double u = -(a - 0.5) * std::log(h / (1.0 + h));
        const double v = b * ln1p(h);
        const double e = 0.9189385332046728 - 0.5 * std::log(b);
        return u <= v ? ((e + w) - u) - v : ((e + w) - v) - u;
    }
    if (a < 1.0) {
        if (b >= 8.0) return lngamma(a) + s14cbxn_(&a, &b);
        return lngamma(a) + (lngamma(b) - lngamma(a + b));
    }
    double w = 0.0;
    if (a <= 2.0) {
        if (b <= 2.0) return lngamma(a) + lngamma(b) - s14cbyn_(&a, &b);
        if (b >= 8.0) return lngamma(a) + s14cbxn_(&a, &b);
    } else if (b > 1000.0) {
        const int n = static_cast<int>(a - 1.0);
        w = 1.0;
        for (int i = 0; i < n; ++i) {
            a = a - 1.0;
            w = w * (a / (1.0 + a / b));
        }
        return (std::log(w) - n * std::log(b)) + (lngamma(a) + s14cbxn_(&a, &b));
    } else {
        const int n = static_cast<int>(a - 1.0);
        w = 1.0;
        for (int i = 0; i < n; ++i) {
            a = a - 1.0;
            const double h = a / b;
            w = w * (h / (1.0 + h));
        }
        w = std::log(w);
        if (b >= 8.0) return w + lngamma(a) + s14cbxn_(&a, &b);
    }
    // b < 8: b brought down into (1, 2].
    const int n = static_cast<int>(b - 1.0);
    double z = 1.0;
    for (int i = 0; i < n; ++i) {
        b = b - 1.0;
        z = z * (b / (a + b));
    }
    return w + std::log(z) + (lngamma(a) + (lngamma(b) - s14cbyn_(&a, &b)));
}

}  // extern "C"
