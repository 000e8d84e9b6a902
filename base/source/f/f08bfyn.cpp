// Real pivoted QR step, one column at a time.
#include "f/f08_qrcp.hpp"

extern "C" void f08bfyn_(const int* m, const int* n, const int* offset, double* a, const int* lda, int* jpvt,
                         double* tau, double* vn1, double* vn2, double* work) {
    qv::qr::qp_step(*m, *n, *offset, a, *lda, jpvt, tau, vn1, vn2, work);
}
