// Engine of f04cgf: the Hermitian positive-definite tridiagonal member of the expert drivers.
#include "f/f04_expert_members.hpp"
#include "qorvex/f04.h"

using namespace qv::expert;

extern "C" void f04cgfn_(const int* n, const int* nrhs, double* d, qv_complex* e, qv_complex* b, const int* ldb,
                         double* rcond, double* errbnd, char* errbuf, int* ierr, int errbuf_len) {
    definite_tridiagonal<cplx, F04bgfFailures, kPtWarn>(n, nrhs, d, e, b, ldb, rcond, errbnd, errbuf, ierr, errbuf_len);
}
