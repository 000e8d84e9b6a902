// R_D(x, y, z), the symmetric elliptic integral of the second kind.
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_carlson.hpp"
#include "s/s21_failures.hpp"

extern "C" double s21bcfn_(const double* px, const double* py, const double* pz, char* errbuf, int* ierr,
                           int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21bcfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, y = *py, z = *pz;
    if (x < 0.0 || y < 0.0) return rec.fail<kRdNeg>(e13(x), e13(y)), 0.0;
    if (x + y == 0.0) return rec.fail<kRdBothZero>(), 0.0;
    if (z <= 0.0) return rec.fail<kRdZ>(e13(z)), 0.0;
    const double sum = x + y;
    const double low = sum == sum && sum < z ? sum : z;   // a NaN sum is replaced by z
    if (low < kRdLower) return rec.fail<kRdSmall>(e13(kRdLower), e13(x), e13(y), e13(z)), 0.0;
    double high = x > y ? x : y;
    if (z > high) high = z;
    if (high >= kRdUpper) return rec.fail<kRdLarge>(e13(kRdUpper), e13(x), e13(y), e13(z)), 0.0;
    if (x != x || y != y || z != z) return x + y + z;
    return rd(x, y, z);
}
