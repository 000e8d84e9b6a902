// Entry and trace layer of f04bef: the real positive-definite member, packed storage of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04bef = qv::expert_desc::definite_packed<double>("F04BEF", qv::expert::F04befFailures::messages);
}  // namespace

extern "C" {
void f04beft_(const int* sorder, const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb,
              double* rcond, double* errbnd, char* eb, int* ie, int uplo_len, int eb_len) {
    qv::trace<kF04bef>(f04befn_, sorder, uplo, n, nrhs, ap, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04bef_(const char* uplo, const int* n, const int* nrhs, double* ap, double* b, const int* ldb, double* rcond,
             double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04bef>(f04beft_, ifail, uplo, n, nrhs, ap, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
