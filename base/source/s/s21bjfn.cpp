// E(m), the complete elliptic integral of the second kind:
// R_F(0, 1 - m, 1) - m R_D(0, 1 - m, 1)/3.
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s21_failures.hpp"
#include "s/s21_legendre.hpp"

extern "C" double s21bjfn_(const double* pdm, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s21;
    using qv::special::e13;
    qv::Record<S21bjfFailures> rec(errbuf, errbuf_len, ierr);
    const double m = *pdm;
    if (m > 1.0) return rec.fail<kCompleteEUndefined>(e13(m)), 0.0;
    if (m == 1.0) return 1.0;
    Inner in;
    const double rd = in.rd(0.0, 1.0 - m, 1.0);
    const double rf = in.rf(0.0, 1.0 - m, 1.0);
    return rf - (rd * m) / 3.0;
}
