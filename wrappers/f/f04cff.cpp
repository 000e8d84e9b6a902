// Entry and trace layer of f04cff: the Hermitian positive-definite band member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04cff =
    qv::expert_desc::definite_band<std::complex<double>>("F04CFF", qv::expert::F04cffFailures::messages);
}  // namespace

extern "C" {
void f04cfft_(const int* sorder, const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab,
              const int* ldab, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie,
              int uplo_len, int eb_len) {
    qv::trace<kF04cff>(f04cffn_, sorder, uplo, n, kd, nrhs, ab, ldab, b, ldb, rcond, errbnd, eb, ie, uplo_len, eb_len);
}
void f04cff_(const char* uplo, const int* n, const int* kd, const int* nrhs, qv_complex* ab, const int* ldab,
             qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail, int uplo_len) {
    qv::entry<kF04cff>(f04cfft_, ifail, uplo, n, kd, nrhs, ab, ldab, b, ldb, rcond, errbnd, uplo_len);
}
}  // extern "C"
