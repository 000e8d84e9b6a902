// Zeros of real and complex cubics and quartics with error estimates, from
// the companion matrix (c02akfn, c02alfn, c02amfn, c02anfn).
#include "c/c02_companion.hpp"
#include "c/c02_failures.hpp"
#include "qorvex/c02.h"

using namespace qv::c02::ak;

extern "C" {

void c02akfn_(const double* u, const double* r, const double* s, const double* t, double* zeror, double* zeroi,
              double* errest, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<AkSet> rec(errbuf, errbuf_len, ierr);
    const double* c[] = {u, r, s, t};
    qv::c02::companion_real<AkSet, kU, kForm, kQrReal, 3, 9>(c, zeror, zeroi, errest, rec);
}

void c02alfn_(const double* e, const double* a, const double* b, const double* c, const double* d, double* zeror,
              double* zeroi, double* errest, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<AlSet> rec(errbuf, errbuf_len, ierr);
    const double* cf[] = {e, a, b, c, d};
    qv::c02::companion_real<AlSet, kE, kForm, kQrReal, 4, 12>(cf, zeror, zeroi, errest, rec);
}

void c02amfn_(const qv_complex* u, const qv_complex* r, const qv_complex* s, const qv_complex* t, double* zeror,
              double* zeroi, double* errest, char* errbuf, int* ierr, int errbuf_len) {
    qv::Record<AmSet> rec(errbuf, errbuf_len, ierr);
    const qv_complex* c[] = {u, r, s, t};
    qv::c02::companion_complex<AmSet, kUc, kForm, kQrCplx, 3, 6>(c, zeror, zeroi, errest, rec);
}

void c02anfn_(const qv_complex* e, const qv_complex* a, const qv_complex* b, const qv_complex* c,
              const qv_complex* d, double* zeror, double* zeroi, double* errest, char* errbuf, int* ierr,
              int errbuf_len) {
    qv::Record<AnSet> rec(errbuf, errbuf_len, ierr);
    const qv_complex* cf[] = {e, a, b, c, d};
    qv::c02::companion_complex<AnSet, kEc, kForm, kQrCplx, 4, 8>(cf, zeror, zeroi, errest, rec);
}

}  // extern "C"
