// The scaled derivatives W(j, x) = (-1)^(j+1) psi^(j)(x)/j!, j = n ... n+m-1,
// for x > 0 (W(0, x) = -psi(x)); ANS is left as it was on every failure.
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_psi_failures.hpp"

extern "C" void s14adfn_(const double* px, const int* pn, const int* pm, double* ans, char* errbuf, int* ierr,
                         int errbuf_len) {
    using namespace qv::s14;
    using qv::special::e13;
    qv::Record<S14adfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    const int n = *pn, m = *pm;
    if (x <= 0.0) return rec.fail<kPsiDomain>(e13(x));
    if (n < 0) return rec.fail<kDerivOrder>(n);
    if (m < 1) return rec.fail<kDerivCount>(m);
    const int mode = 1;
    int kerr = 0;
    s14aczn_(&x, &n, &mode, &m, ans, &kerr);
    if (kerr == 5) return rec.fail<kDerivUnderflow>(e13(x), n, m);
    if (kerr == 6) return rec.fail<kDerivOverflow>(e13(x), n, m);
    if (kerr == -999) return rec.alloc_failed();
}
