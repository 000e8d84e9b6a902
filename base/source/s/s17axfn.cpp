// Bi' at each of N points through s17akfn, one validity code per point.
#include "qorvex/s_bessel.h"
#include "s/s_bessel.hpp"

extern "C" void s17axfn_(const int* n, const double* x, double* f, int* ivalid, char* errbuf, int* ierr, int errbuf_len) {
    qv::bessel::vectorised<false>(s17akfn_, n, x, f, ivalid, errbuf, ierr, errbuf_len);
}
