// C(x(i)) for i = 1 ... N, element by element the scalar engine's values.
#include "qorvex/s.h"
#include "qv/record.hpp"
#include "s/s20_failures.hpp"
#include "s/s20_fresnel.hpp"

extern "C" void s20arfn_(const int* n, const double* x, double* f, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<qv::s20::S20aqfFailures> rec(errbuf, errbuf_len, ierr);
    if (*n < 0) return rec.fail<qv::s20::kFresnelCount>(*n);
    for (int i = 0; i < *n; ++i) f[i] = qv::s20::fresnel_c(x[i]);
}
