// R_J(x, y, z, r), the symmetric elliptic integral of the third kind; the
// Cauchy principal value for r < 0.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_carlson.hpp"
#include "s/s21_failures.hpp"

extern "C" double s21bdfn_(const double* px, const double* py, const double* pz, const double* pr, char* errbuf,
                           int* ierr, int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21bdfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, y = *py, z = *pz, r = *pr;
    if (x < 0.0 || y < 0.0 || z < 0.0) return rec.fail<kRjNeg>(e13(x), e13(y), e13(z)), 0.0;
    if (x + y == 0.0 || y + z == 0.0 || x + z == 0.0) return rec.fail<kRjPair>(e13(x), e13(y), e13(z)), 0.0;
    if (r == 0.0) return rec.fail<kRjR>(), 0.0;
    const double ar = std::fabs(r);
    const double low = std::fmin(std::fmin(x + y, y + z), std::fmin(x + z, ar));
    if (low < kRjLower) return rec.fail<kRjSmall>(e13(kRjLower), e13(r), e13(x), e13(y), e13(z)), 0.0;
    const double high = std::fmax(std::fmax(x, y), std::fmax(z, ar));
    if (high > kRjUpper) return rec.fail<kRjLarge>(e13(kRjUpper), e13(r), e13(x), e13(y), e13(z)), 0.0;
    if (x != x || y != y || z != z || r != r) return x + y + z + r;
    return rj(x, y, z, r);
}
