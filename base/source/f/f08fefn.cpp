// Reduction of a symmetric matrix to tridiagonal form: the vendor's DSYTRD.
#include "qorvex/f08_symtrd.h"
#include "qv/vendor_qlrq.hpp"

extern "C" void f08fefn_(const char* uplo, const int* n, double* a, const int* lda, double* d, double* e, double* tau,
                         double* work, const int* lwork, int* info, int) {
    qv::vendor::dsytrd(uplo, n, a, lda, d, e, tau, work, lwork, info, 1);
}
