// The orthogonal factor of the tridiagonal reduction: the vendor's DORGTR.
#include "qorvex/f08_symtrd.h"
#include "qv/vendor_qlrq.hpp"

extern "C" void f08fffn_(const char* uplo, const int* n, double* a, const int* lda, const double* tau, double* work,
                         const int* lwork, int* info, int) {
    qv::vendor::dorgtr(uplo, n, a, lda, tau, work, lwork, info, 1);
}
