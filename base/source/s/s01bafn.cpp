// ln(1+x) for x > -1.
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s01_failures.hpp"
#include "s/s01_log1p.hpp"

extern "C" double s01bafn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::s01::S01bafFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x <= -1.0) return rec.fail<qv::s01::kLog1pDomain>(qv::special::e13(x)), 0.0;
    return qv::s01::log1p(x);
}
