// Entry and trace layer of f04bff: the real positive-definite band member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04bff = qv::expert_desc::definite_band<double>("F04BFF", qv::expert::F04bffFailures::messages);
}  // namespace

extern "C" {
void f04bfft_(const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab,
              const int* ldab, double* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie,
              int uplo_len, int eb_len) {
    qv::trace<kF04bff>(f04bffn_, sorder, uplo, n, kd, nrhs, ab, ldab, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04bff_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab, double* b,
             const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04bff>(f04bfft_, ifail, uplo, n, kd, nrhs, ab, ldab, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
