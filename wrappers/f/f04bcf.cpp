// Entry and trace layer of f04bcf: the real tridiagonal member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04bcf = qv::expert_desc::tridiagonal<double>("F04BCF", qv::expert::F04bcfFailures::messages);
}  // namespace

extern "C" {
void f04bcft_(const int* sorder, const int* n, const int* nrhs, double* dl, double* d, double* du, double* du2,
              int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie, int eb_len) {
    qv::trace<kF04bcf>(f04bcfn_, sorder, n, nrhs, dl, d, du, du2, ipiv, b, ldb, rcond, errbnd, eb, ie, eb_len);
}
void f04bcf_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* du2, int* ipiv, double* b,
             const int* ldb, double* rcond, double* errbnd, int* ifail) {
    qv::entry<kF04bcf>(f04bcft_, ifail, n, nrhs, dl, d, du, du2, ipiv, b, ldb, rcond, errbnd);
}
}  // extern "C"
