// psi(x) - ln x for x > 0, from the psi kernel (mode 2, order 0).
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "qv/sfun.hpp"
#include "s/s14_psi_failures.hpp"

extern "C" double s14acfn_(const double* px, char* errbuf, int* ierr, int errbuf_len) {
    using namespace qv::s14;
    using qv::special::e13;
    qv::Record<S14acfFailures> rec(errbuf, errbuf_len, ierr);
    const double x = *px;
    if (x <= 0.0) return rec.fail<kPsiDomain>(e13(x)), 0.0;
    const int n = 0, mode = 2, m = 1;
    double ans = 0.0;
    int kerr = 0;
    s14aczn_(&x, &n, &mode, &m, &ans, &kerr);
    if (kerr == 5) return rec.fail<kPsiUnderflow>(e13(x)), 0.0;
    if (kerr == 6) return rec.fail<kPsiOverflow>(e13(x)), 0.0;
    if (kerr == -999) return rec.alloc_failed(0.0);
    return -ans;
}
