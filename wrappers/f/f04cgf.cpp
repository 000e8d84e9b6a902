// Entry and trace layer of f04cgf: the Hermitian positive-definite tridiagonal member of the expert drivers.
#include "f04_expert_routines.hpp"
#include "qorvex/f04.h"

namespace {
constexpr auto kF04cgf =
    qv::expert_desc::definite_tridiagonal<std::complex<double>>("F04CGF", qv::expert::F04bgfFailures::messages);
}  // namespace

extern "C" {
void f04cgft_(const int* sorder, const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb,
              double* rcond, double* errbnd, char* eb, int* ie, int eb_len) {
    qv::trace<kF04cgf>(f04cgfn_, sorder, n, nrhs, d, e, b, ldb, rcond, errbnd, eb, ie, eb_len);
}
void f04cgf_(const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb, double* rcond,
             double* errbnd, int* ifail) {
    qv::entry<kF04cgf>(f04cgft_, ifail, n, nrhs, d, e, b, ldb, rcond, errbnd);
}
}  // extern "C"
