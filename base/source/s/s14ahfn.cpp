// ln Gamma(1 + x) - x ln x + x for x > 0: from ln Gamma(1 + x) below 15,
// Stirling's series in 1/x^2 from 15 on.
#include <array>
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s01_log1p.hpp"
#include "s/s14_psi_failures.hpp"

namespace {

// zeta(k) - 1 for k = 2 ... 66.
constexpr std::array<double, 65> kZetaMinus1{
    0.6449340668482264,     0.2020569031595943,     0.08232323371113819,    0.03692775514336993,
    0.01734306198444914,    0.008349277381922827,   0.00407735619794434,    0.0020083928260822143,
    0.0009945751278180853,  0.0004941886041194645,  0.0002460865533080483,  0.00012271334757848915,
    6.124813505870483e-05,  3.058823630702049e-05,  1.528225940865187e-05,  7.637197637899763e-06,
    3.81729326499984e-06,   1.908212716553939e-06,  9.539620338727962e-07,  4.769329867878064e-07,
    2.38450502727733e-07,   1.1921992596531106e-07, 5.960818905125948e-08,  2.980350351465228e-08,
    1.4901554828365043e-08, 7.45071178983543e-09,   3.725334024788457e-09,  1.862659723513049e-09,
    9.313274324196682e-10,  4.656629065033784e-10,  2.3283118336765053e-10, 1.164155017270052e-10,
    5.820772087902701e-11,  2.9103850444971e-11,    1.4551921891041985e-11, 7.275959835057482e-12,
    3.637979547378651e-12,  1.818989650307066e-12,  9.094947840263888e-13,  4.547473783042154e-13,
    2.2737368458246524e-13, 1.136868407680228e-13,  5.684341987627585e-14,  2.842170976889302e-14,
    1.4210854828031608e-14, 7.105427395210853e-15,  3.552713691337114e-15,  1.7763568435791204e-15,
    8.881784210930816e-16,  4.440892103143813e-16,  2.220446050798042e-16,  1.1102230251410661e-16,
    5.551115124845481e-17,  2.775557562136124e-17,  1.3877787809725232e-17, 6.938893904544153e-18,
    3.4694469521659225e-18, 1.7347234760475765e-18, 8.673617380119933e-19,  4.336808690020651e-19,
    2.16840434499722e-19,   1.0842021724942414e-19, 5.421010862456646e-20,  2.710505431223469e-20,
    1.3552527156101164e-20};

constexpr double kHalfLn2Pi = 0.9189385332046727;

}  // namespace

extern "C" double s14ahzn_(const double* px, int* ierr) {
    *ierr = 0;
    const double x = *px;
    if (x > 1.0) {
        const double x1 = 1.0 + x;
        char local[200];
        int lerr = 0;
        return s14abfn_(&x1, local, &lerr, 200);
    }
    if (x == 1.0) return 0.0;
    double v = (1.0 - x01abfn_()) * x - qv::s01::log1p(x);
    const double eps = x02ajfn_();
    double pk = -x;   // (-x)^k / k
    for (int k = 2; k <= 66; ++k) {
        pk = pk * -x * (k - 1) / k;
        const double term = kZetaMinus1[k - 2] * pk;
        v = v + term;
        if (std::fabs(term) <= eps) break;
    }
    return v;
}

extern "C" double s14ahfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s14;
    qv::Record<S14ahfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x <= 0.0) return rec.fail<kScaledLogGammaDomain>(qv::special::e12(x)), 0.0;
    if (x < 15.0) {
        int zerr = 0;
        return s14ahzn_(&x, &zerr) - x * std::log(x) + x;
    }
    static const double big = std::sqrt(1.0 / x02amfn_());
    double s = 1.0 / 12.0;
    if (x <= big) {
        const double g = 1.0 / (x * x);
        s = ((((0.0008412638851548772 - 0.0018286378195317378 * g) * g - 0.0005952368061559386) * g +
              0.0007936507919876663) *
                 g -
             0.002777777777776857) *
                g +
            0.08333333333333333;
    }
    return 0.5 * std::log(x) + kHalfLn2Pi + s / x;
}
