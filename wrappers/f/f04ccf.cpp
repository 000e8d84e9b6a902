// Entry and trace layer of f04ccf: the complex tridiagonal member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04ccf =
    qv::expert_desc::tridiagonal<std::complex<double>>("F04CCF", qv::expert::F04ccfFailures::messages);
}  // namespace

extern "C" {
void f04ccft_(const int* sorder, const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du,
              qv_complex* du2, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* eb,
              int* ie, int eb_len) {
    qv::trace<kF04ccf>(f04ccfn_, sorder, n, nrhs, dl, d, du, du2, ipiv, b, ldb, rcond, errbnd, eb, ie, eb_len);
}
void f04ccf_(const int* n, const int* nrhs, qv_complex* dl, qv_complex* d, qv_complex* du, qv_complex* du2, int* ipiv,
             qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail) {
    qv::entry<kF04ccf>(f04ccft_, ifail, n, nrhs, dl, d, du, du2, ipiv, b, ldb, rcond, errbnd);
}
}  // extern "C"
