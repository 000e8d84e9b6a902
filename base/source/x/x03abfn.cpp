// CX + sum A(i) B(i) for complex vectors, plainly in double or in doubled
// precision.
#include <complex>

#include "qorvex/services.h"
#include "qv/record.hpp"
#include "x03_checks.hpp"

extern "C" void x03abfn_(const qv_complex* a, const int* isizea, const qv_complex* b, const int* isizeb,
                         const int* n, const int* istepa, const int* istepb, const qv_complex* cx, qv_complex* dx,
                         const qv_logical* sw, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::inner::InnerFailures> rec(errbuf, errbuf_len, ierr);
    if (!qv::inner::check(rec, *isizea, *isizeb, *n, *istepa, *istepb)) return;
    if (*sw) {
        x03abyn_(a, isizea, b, isizeb, n, istepa, istepb, cx, dx);
        return;
    }
    const long long sa = *istepa, sb = *istepb;
    double r = std::real(*cx), s = std::imag(*cx);
    for (long long i = 0; i < *n; ++i) {
        const double ar = std::real(a[i * sa]), ai = std::imag(a[i * sa]);
        const double br = std::real(b[i * sb]), bi = std::imag(b[i * sb]);
        r = r + (br * ar - ai * bi);
        s = s + (ar * bi + br * ai);
    }
    *dx = qv_complex(r, s);
}
