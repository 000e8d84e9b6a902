// Complex QR factorisation with column pivoting, unblocked.
#include "f/f08_qrcp.hpp"

extern "C" void f08bsfn_(const int* m, const int* n, qv_complex* a, const int* lda, int* jpvt, qv_complex* tau,
                         qv_complex* work, double* rwork, int* info) {
    const int nn = std::max(0, *n);
    qv::qr::qp_unblocked(*m, *n, a, *lda, jpvt, tau, rwork, rwork + nn, work, info, "F08BSF/ZGEQPF",
                         "F08ASZ/ZGEQR2", "F08AUZ/ZUNM2R");
}
