// Entry and trace layer of f04bhf: the real symmetric indefinite member, full storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04bhf = qv::expert_desc::indefinite_full<double>("F04BHF", qv::expert::F04bhfFailures::messages);
}  // namespace

extern "C" {
void f04bhft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
              double* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int uplo_len, int eb_len) {
    qv::trace<kF04bhf>(f04bhfn_, sorder, uplo, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04bhf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
             const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04bhf>(f04bhft_, ifail, uplo, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
