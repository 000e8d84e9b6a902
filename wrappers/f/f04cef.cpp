// Entry and trace layer of f04cef: the Hermitian positive-definite member, packed storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04cef =
    qv::expert_desc::definite_packed<std::complex<double>>("F04CEF", qv::expert::F04cefFailures::messages);
}  // namespace

extern "C" {
void f04ceft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b,
              const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int uplo_len, int eb_len) {
    qv::trace<kF04cef>(f04cefn_, sorder, uplo, n, nrhs, ap, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04cef_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, qv_complex* b, const int* ldb,
             double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04cef>(f04ceft_, ifail, uplo, n, nrhs, ap, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
