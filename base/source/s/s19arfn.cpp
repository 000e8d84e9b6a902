// kei at each of N points through s19adfn, one validity code per point (F and IVALID zeroed first).
#include "qorvex/s_bessel.h"
#include "s/s_bessel.hpp"

extern "C" void s19arfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len) {
    qv::bessel::vectorised<true>(s19adfn_, n, x, f, ivalid, errbuf, ierr, errbuf_len);
}
