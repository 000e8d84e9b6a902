// C1 + sum A(i) B(i), plainly in double or in doubled precision.
#include "qorvex/services.h"
#include "qv/record.hpp"
#include "x03_checks.hpp"

extern "C" void x03aafn_(const double* a, const int* isizea, const double* b, const int* isizeb, const int* n,
                         const int* istepa, const int* istepb, const double* c1, const double* c2, double* d1,
                         double* d2, const qv_logical* sw, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::inner::InnerFailures> rec(errbuf, errbuf_len, ierr);
    if (!qv::inner::check(rec, *isizea, *isizeb, *n, *istepa, *istepb)) return;
    if (*sw) {
        x03aayn_(a, isizea, b, isizeb, n, istepa, istepb, c1, c2, d1, d2);
        return;
    }
    const long long sa = *istepa, sb = *istepb;
    double d = *c1;
    for (long long i = 0; i < *n; ++i) d = d + a[i * sa] * b[i * sb];
    *d1 = d;
    *d2 = 0.0;
}
