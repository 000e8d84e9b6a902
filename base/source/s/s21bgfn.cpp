// Pi(n; phi | m), the incomplete elliptic integral of the third kind:
// s R_F(c^2, 1 - m s^2, 1) + s (n s^2) R_J(c^2, 1 - m s^2, 1, 1 - n s^2)/3,
// the Cauchy principal value when n s^2 > 1.
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"
#include "s/s21_legendre.hpp"

extern "C" double s21bgfn_(const double* pdn, const double* pphi, const double* pdm, char* errbuf, int* ierr,
                           int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21bgfFailures> rec(errbuf, errbuf_len, ierr);
    const double n = *pdn, phi = *pphi, m = *pdm;
    double s, c;
    sincos(phi, &s, &c);
    const double h = m * (s * s);
    const double g = n * (s * s);
    if (phi < 0.0 || phi > x01aafn_() * 0.5) return rec.fail<kPhiParen>(e13(phi)), 0.0;
    if (h > 1.0) return rec.fail<kUndefined>(e13(phi), e13(m), e13(h)), 0.0;
    if (m == 1.0 && s == 1.0) return rec.fail<kInfinite>(e13(phi), e13(m)), x02alfn_();
    if (g == 1.0) return rec.fail<kThirdPole>(e13(phi), e13(n), e13(g)), x02alfn_();
    Inner in;
    const double x = c * c, y = 1.0 - h;
    const double rf = in.rf(x, y, 1.0);
    const double rj = in.rj(x, y, 1.0, 1.0 - g);
    return s * rf + ((s * g) * rj) / 3.0;
}
