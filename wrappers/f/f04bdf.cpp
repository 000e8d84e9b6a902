// Entry and trace layer of f04bdf: the real positive-definite member, full storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04bdf = qv::expert_desc::definite_full<double>("F04BDF", qv::expert::F04bdfFailures::messages);
}  // namespace

extern "C" {
void f04bdft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
              const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int uplo_len, int eb_len) {
    qv::trace<kF04bdf>(f04bdfn_, sorder, uplo, n, nrhs, a, lda, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04bdf_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb,
             double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04bdf>(f04bdft_, ifail, uplo, n, nrhs, a, lda, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
