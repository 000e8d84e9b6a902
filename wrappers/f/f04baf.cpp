// Entry and trace layer of f04baf: the real general member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04baf = qv::expert_desc::general<double>("F04BAF", qv::expert::F04bafFailures::messages);
}  // namespace

extern "C" {
void f04baft_(const int* sorder, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
              const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int eb_len) {
    qv::trace<kF04baf>(f04bafn_, sorder, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd, eb, ie, eb_len);
}
void f04baf_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
             double* rcond, double* errbnd, int* ifail) {
    qv::entry<kF04baf>(f04baft_, ifail, n, nrhs, a, lda, ipiv, b, ldb, rcond, errbnd);
}
}  // extern "C"
