// K1 at each of N points through s18adfn, one validity code per point (F and IVALID zeroed first).
#include "qorvex/s_bessel.h"
#include "s/s_bessel.hpp"

extern "C" void s18arfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len) {
    qv::bessel::vectorised<true>(s18adfn_, n, x, f, ivalid, errbuf, ierr, errbuf_len);
}
