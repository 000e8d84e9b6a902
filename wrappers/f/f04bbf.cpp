// Entry and trace layer of f04bbf: the real band member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04bbf = qv::expert_desc::band<double>("F04BBF", qv::expert::F04bbfFailures::messages);
}  // namespace

extern "C" {
void f04bbft_(const int* sorder, const int* n, const int* kl, const int* ku, const int* nrhs, double* ab,
              const int* ldab, int* ipiv, double* b, const int* ldb, double* rcond, double* errbnd, char* eb, int* ie,
              int eb_len) {
    qv::trace<kF04bbf>(f04bbfn_, sorder, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, rcond, errbnd, eb, ie, eb_len);
}
void f04bbf_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab, int* ipiv,
             double* b, const int* ldb, double* rcond, double* errbnd, int* ifail) {
    qv::entry<kF04bbf>(f04bbft_, ifail, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, rcond, errbnd);
}
}  // extern "C"
