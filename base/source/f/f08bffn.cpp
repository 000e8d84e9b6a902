// Real QR factorisation with column pivoting, blocked.
#include "f/f08_qrcp.hpp"

extern "C" void f08bffn_(const int* m, const int* n, double* a, const int* lda, int* jpvt, double* tau, double* work,
                         const int* lwork, int* info) {
    qv::qr::qp_blocked(*m, *n, a, *lda, jpvt, tau, work, *lwork, nullptr, info, {"F08AEFN", "F08BFF/DGEQP3"});
}
