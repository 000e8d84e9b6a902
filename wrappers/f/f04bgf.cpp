// Entry and trace layer of f04bgf: the real positive-definite tridiagonal member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04bgf = qv::expert_desc::definite_tridiagonal<double>("F04BGF", qv::expert::F04bgfFailures::messages);
}  // namespace

extern "C" {
void f04bgft_(const int* sorder, const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb,
              double* rcond, double* errbnd, char* eb, int* ie, int eb_len) {
    qv::trace<kF04bgf>(f04bgfn_, sorder, n, nrhs, d, e, b, ldb, rcond, errbnd, eb, ie, eb_len);
}
void f04bgf_(const int* n, const int* nrhs, double* d, double* e, double* b, const int* ldb, double* rcond,
             double* errbnd, int* ifail) {
    qv::entry<kF04bgf>(f04bgft_, ifail, n, nrhs, d, e, b, ldb, rcond, errbnd);
}
}  // extern "C"
