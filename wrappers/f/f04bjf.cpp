// Entry and trace layer of f04bjf: the real symmetric indefinite member, packed storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04bjf = qv::expert_desc::indefinite_packed<double>("F04BJF", qv::expert::F04bjfFailures::messages);
}  // namespace

extern "C" {
void f04bjft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b,
              const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int uplo_len, int eb_len) {
    qv::trace<kF04bjf>(f04bjfn_, sorder, uplo, n, nrhs, ap, ipiv, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04bjf_(const char* uplo, const int* n, const int* nrhs, double* ap, int* ipiv, double* b, const int* ldb,
             double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04bjf>(f04bjft_, ifail, uplo, n, nrhs, ap, ipiv, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
