// Complex division A/B that never overflows: an impossible or overflowing
// quotient raises FAIL and comes back as ±H in each part, H = 1/safe range.
#include "qorvex/f06_complex.h"
#include "qv/f06_cplx.hpp"

namespace qv::f06c {
namespace {

template <class R>
std::complex<R> safe_div(std::complex<R> a, std::complex<R> b, int* fail) {
    using std::fabs;
    const R h = big<R>();
    if (is_zero(a)) {
        *fail = is_zero(b) ? 1 : 0;
        return {R(0), R(0)};
    }
    R ar = a.real(), ai = a.imag(), br = b.real(), bi = b.imag();
    R m = fabs(ar);
    for (R v : {fabs(ai), fabs(br), fabs(bi)})
        if (v > m) m = v;
    if (m >= h / 2) {  // halving leaves the quotient alone and keeps Smith's sums finite
        ar /= 2; ai /= 2; br /= 2; bi /= 2;
    }
    if (br == 0 && bi == 0) {
        *fail = 1;
        return {std::copysign(h, ar), std::copysign(h, ai)};
    }
    // Smith's numerators and denominator, tested before dividing.
    R p, q, d;
    if (fabs(br) >= fabs(bi)) {
        const R r = bi / br;
        d = r * bi + br;
        p = r * ai + ar;
        q = ai - ar * r;
    } else {
        const R r = br / bi;
        d = r * br + bi;
        p = r * ar + ai;
        q = ai * r - ar;
    }
    if (fabs(d) >= 1 || (fabs(d) * h >= fabs(p) && fabs(d) * h >= fabs(q))) {
        *fail = 0;
        return {p / d, q / d};
    }
    *fail = 1;
    return d >= 0 ? std::complex<R>{std::copysign(h, p), std::copysign(h, q)}
                  : std::complex<R>{std::copysign(h, -p), std::copysign(h, -q)};
}

}  // namespace
}  // namespace qv::f06c

extern "C" std::complex<double> f06clfn_(const std::complex<double>* a, const std::complex<double>* b, int* fail) {
    return qv::f06c::safe_div(*a, *b, fail);
}

extern "C" std::complex<float> f06clen_(const std::complex<float>* a, const std::complex<float>* b, int* fail) {
    return qv::f06c::safe_div(*a, *b, fail);
}
