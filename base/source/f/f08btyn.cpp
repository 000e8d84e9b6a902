// Complex pivoted QR step, one column at a time.
#include "f/f08_qrcp.hpp"

extern "C" void f08btyn_(const int* m, const int* n, const int* offset, qv_complex* a, const int* lda, int* jpvt,
                         qv_complex* tau, double* vn1, double* vn2, qv_complex* work) {
    qv::qr::qp_step(*m, *n, *offset, a, *lda, jpvt, tau, vn1, vn2, work);
}
