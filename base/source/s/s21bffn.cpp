// E(phi | m), the incomplete elliptic integral of the second kind:
// s R_F(c^2, 1 - m s^2, 1) - (m s^2) s R_D(c^2, 1 - m s^2, 1)/3, s = sin(phi),
// c = cos(phi).
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"
#include "s/s21_legendre.hpp"

extern "C" double s21bffn_(const double* pphi, const double* pdm, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21bffFailures> rec(errbuf, errbuf_len, ierr);
    const double phi = *pphi, m = *pdm;
    double s, c;
    sincos(phi, &s, &c);
    const double h = m * (s * s);
    if (phi < 0.0 || phi > x01aafn_() * 0.5) return rec.fail<kPhi>(e13(phi)), 0.0;
    if (h > 1.0) return rec.fail<kUndefined>(e13(phi), e13(m), e13(h)), 0.0;
    if (m == 1.0 && s == 1.0) return 1.0;
    Inner in;
    const double x = c * c, y = 1.0 - h;
    const double rd = in.rd(x, y, 1.0);
    const double rf = in.rf(x, y, 1.0);
    return s * rf - ((h * s) * rd) / 3.0;
}
