// Real QR factorisation with column pivoting, unblocked.
#include "f/f08_qrcp.hpp"

extern "C" void f08befn_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work,
                         int* info) {
    const int nn = std::max(0, *n);
    qv::qr::qp_unblocked(*m, *n, a, *lda, jpvt, tau, work, work + nn, work + 2 * static_cast<qv::qr::idx>(nn), info,
                         "F08BEF/DGEQPF", "F08AEZ/DGEQR2", "F08AGZ/DORM2R");
}
