// Entry and trace layer of f04cbf: the complex band member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04cbf = qv::expert_desc::band<std::complex<double>>("F04CBF", qv::expert::F04cbfFailures::messages);
}  // namespace

extern "C" {
void f04cbft_(const int* sorder, const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab,
              const int* ldab, int* ipiv, qv_complex* b, const int* ldb, double* rcond, double* errbnd, char* eb,
              int* ie, int eb_len) {
    qv::trace<kF04cbf>(f04cbfn_, sorder, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, rcond, errbnd, eb, ie, eb_len);
}
void f04cbf_(const int* n, const int* kl, const int* ku, const int* nrhs, qv_complex* ab, const int* ldab, int* ipiv,
             qv_complex* b, const int* ldb, double* rcond, double* errbnd, int* ifail) {
    qv::entry<kF04cbf>(f04cbft_, ifail, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, rcond, errbnd);
}
}  // extern "C"
