// F(phi | m), the incomplete elliptic integral of the first kind:
// sin(phi) R_F(cos^2(phi), 1 - m sin^2(phi), 1).
#include <cmath>

#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"
#include "s/s21_legendre.hpp"

extern "C" double s21befn_(const double* pphi, const double* pdm, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21befFailures> rec(errbuf, errbuf_len, ierr);
    const double phi = *pphi, m = *pdm;
    double s, c;
    sincos(phi, &s, &c);
    const double h = m * (s * s);
    if (phi < 0.0 || phi > x01aafn_() * 0.5) return rec.fail<kPhiSoft>(e13(phi)), 0.0;
    if (h > 1.0) return rec.fail<kUndefinedSoft>(e13(phi), e13(m), e13(h)), 0.0;
    if (m == 1.0 && s == 1.0) return rec.fail<kInfiniteSoft>(e13(phi), e13(m)), x02alfn_();
    Inner in;
    return s * in.rf(c * c, 1.0 - h, 1.0);
}
