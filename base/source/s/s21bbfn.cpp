// R_F(x, y, z), the symmetric elliptic integral of the first kind.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_carlson.hpp"
#include "s/s21_failures.hpp"

extern "C" double s21bbfn_(const double* px, const double* py, const double* pz, char* errbuf, int* ierr,
                           int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21bbfFailures> rec(errbuf, errbuf_len, ierr);
    double p = *px, q = *py, r = *pz;
    if (p != p || q != q || r != r) return p + q + r;
    order3(p, q, r);
    if (p < 0.0) return rec.fail<kRfNeg>(e13(*px), e13(*py), e13(*pz)), 0.0;
    if (q == 0.0) return rec.fail<kRfZeros>(e13(*px), e13(*py), e13(*pz)), 0.0;
    if (r == INFINITY) return 0.0;   // the limit
    return rf_ordered(p, q, r);
}
