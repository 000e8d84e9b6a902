// Entry and trace layer of f04dhf: the complex symmetric member, full storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04dhf =
    qv::expert_desc::indefinite_full<std::complex<double>>("F04DHF", qv::expert::F04bhfFailures::messages);
}  // namespace

extern "C" {
void f04dhft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda,
              int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int uplo_len,
              int eb_len) {
    qv::trace<kF04dhf>(f04dhfn_, sorder, uplo, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04dhf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b,
             const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04dhf>(f04dhft_, ifail, uplo, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
