// Entry and trace layer of f04cdf: the Hermitian positive-definite member, full storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04cdf =
    qv::expert_desc::definite_full<std::complex<double>>("F04CDF", qv::expert::F04cdfFailures::messages);
}  // namespace

extern "C" {
void f04cdft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda,
              qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int uplo_len,
              int eb_len) {
    qv::trace<kF04cdf>(f04cdfn_, sorder, uplo, n, nrhs, a, lda, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04cdf_(const char* uplo, const int* n, const int* nrhs, qv_complex* a, const int* lda, qv_complex* b,
             const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04cdf>(f04cdft_, ifail, uplo, n, nrhs, a, lda, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
