// R_C(x, y), the degenerate symmetric elliptic integral; the Cauchy principal
// value for y < 0.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_carlson.hpp"
#include "s/s21_failures.hpp"

extern "C" double s21bafn_(const double* px, const double* py, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s21;
    qv::Record<S21bafFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px, y = *py;
    if (x < 0.0) return rec.fail<kRcX>(qv::special::e13(x)), 0.0;
    if (y == 0.0) return rec.fail<kRcY>(), 0.0;
    if (x != x || y != y) return x + y;
    if (x == INFINITY || std::fabs(y) == INFINITY) return 0.0;   // the limit
    return rc(x, y);
}
