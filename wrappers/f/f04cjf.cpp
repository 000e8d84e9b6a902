// Entry and trace layer of f04cjf: the Hermitian indefinite member, packed storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04cjf =
    qv::expert_desc::indefinite_packed<std::complex<double>>("F04CJF", qv::expert::F04cjfFailures::messages);
}  // namespace

extern "C" {
void f04cjft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv,
              qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int uplo_len,
              int eb_len) {
    qv::trace<kF04cjf>(f04cjfn_, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04cjf_(const char* uplo, const int* n, const int* nrhs, qv_complex* ap, int* ipiv, qv_complex* b, const int* ldb,
             double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04cjf>(f04cjft_, ifail, uplo, n, nrhs, ap, ipiv, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
