// K(m), the complete elliptic integral of the first kind: R_F(0, 1 - m, 1).
#include "qorvex/frame.h"
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"
#include "s/s21_legendre.hpp"

extern "C" double s21bhfn_(const double* pdm, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21bhfFailures> rec(errbuf, errbuf_len, ierr);
    const double m = *pdm;
    if (m > 1.0) return rec.fail<kCompleteKUndefined>(e13(m)), 0.0;
    if (m == 1.0) return rec.fail<kCompleteKInfinite>(e13(m)), x02alfn_();
    Inner in;
    return in.rf(0.0, 1.0 - m, 1.0);
}
