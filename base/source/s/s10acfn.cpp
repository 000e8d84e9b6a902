// cosh x for |x| <= 708; beyond, the value at +-708 with a warning.
#include <cmath>

#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s07_s11_failures.hpp"

extern "C" double s10acfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::s10::S10acfFailures> rec(errbuf, errbuf_len, ierr);
    double x = *px;
    if (std::fabs(x) > 708.0) {
        rec.fail<qv::s10::kCoshRange>(qv::special::e12(x));
        x = std::copysign(708.0, x);
    }
    const double e = std::exp(x);
    return (1.0 / e + e) * 0.5;
}
