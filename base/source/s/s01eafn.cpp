// exp(z) for complex z, with the overflow of either part and a large
// imaginary part reported instead of returned as infinities.
#include <cmath>

#include "qorvex/s.h"
#include "qorvex/frame.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s01_failures.hpp"

namespace {

struct Limits {
    double big;     // the magnitude returned for an overflowing part
    double lnbig;   // ln big
    double hi;      // the largest |Im z| accepted
    double half;    // beyond it fewer than half the digits are right
};

Limits limits() {
    Limits l;
    l.big = 1.0 / x02amfn_();
    l.lnbig = std::log(l.big);
    const double recip_eps = 1.0 / x02ajfn_();
    l.hi = x02ahfn_();
    if (!(l.hi <= recip_eps)) l.hi = recip_eps;
    l.half = l.hi < std::pow(recip_eps, 0.75) ? l.hi : std::sqrt(l.hi);
    return l;
}

// The constants do not change between calls: formed once, at load.
const Limits kLimits = limits();

// e^x times a part (cos y or sin y) formed in logarithms, for x beyond
// ln big; overflows set `over`.
double scaled_part(double part, double x, double lnbig, double big, bool* over) {
    if (part == 0.0) return 0.0;
    const double t = std::log(std::fabs(part)) + x;
    if (t > lnbig) {
        *over = true;
        return std::copysign(big, part);
    }
    return std::copysign(std::exp(t), part);
}

}  // namespace

extern "C" qv_complex s01eafn_(const qv_complex* pz, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s01;
    using qv::special::e13;
    qv::Record<S01eafFailures> rec(errbuf, errbuf_len, ierr);
    const Limits& l = kLimits;
    const double x = pz->real(), y = pz->imag();
    if (std::fabs(y) > l.hi) return rec.fail<kExpNoPrecision>(e13(x), e13(y)), qv_complex(0.0, 0.0);
    double s, c;
    sincos(y, &s, &c);
    qv_complex w;
    bool re_over = false, im_over = false;
    if (x <= l.lnbig) {
        const double e = std::exp(x);
        w = qv_complex(c * e, s * e);
    } else {
        const double re = scaled_part(c, x, l.lnbig, l.big, &re_over);
        const double im = scaled_part(s, x, l.lnbig, l.big, &im_over);
        w = qv_complex(re, im);
    }
    if (re_over && im_over) return rec.fail<kExpBothOverflow>(e13(x), e13(y)), w;
    if (std::fabs(y) > l.half) return rec.fail<kExpHalfPrecision>(e13(x), e13(y)), w;
    if (re_over) return rec.fail<kExpRealOverflow>(e13(x), e13(y)), w;
    if (im_over) return rec.fail<kExpImagOverflow>(e13(x), e13(y)), w;
    return w;
}
