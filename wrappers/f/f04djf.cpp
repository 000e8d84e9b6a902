// Entry and trace layer of f04djf: the complex symmetric member, packed storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04djf =
    qv::expert_desc::indefinite_packed<std::complex<double>>("F04DJF", qv::expert::F04cjfFailures::messages);
}  // namespace

extern "C" {
void f04djft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv,
              qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int uplo_len,
              int eb_len) {
    qv::trace<kF04djf>(f04djfn_, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04djf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb,
             double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04djf>(f04djft_, ifail, uplo, n, nrhs, ap, ipiv, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
