// Entry and trace layer of f04caf: the complex general member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04caf = qv::expert_desc::general<std::complex<double>>("F04CAF", qv::expert::F04cafFailures::messages);
}  // namespace

extern "C" {
void f04caft_(const int* sorder, const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b,
              const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int eb_len) {
    qv::trace<kF04caf>(f04cafn_, sorder, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, eb, ie, eb_len);
}
void f04caf_(const int* n, const int* nrhs, qv_complex* a, const int* lda, int* ipiv, qv_complex* b, const int* ldb,
             double* rcond, double* errbnd, int* ifail) {
    qv::entry<kF04caf>(f04caft_, ifail, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd);
}
}  // extern "C"
