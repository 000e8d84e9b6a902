// Complex QR factorisation with column pivoting, blocked.
#include "f/f08_qrcp.hpp"

extern "C" void f08btfn_(const int* m, const int* n, qv_complex* a, const int* lda, int* jpvt, qv_complex* tau,
                         qv_complex* work, const int* lwork, double* rwork, int* info) {
    qv::qr::qp_blocked(*m, *n, a, *lda, jpvt, tau, work, *lwork, rwork, info, {"F08ASFN", "F08BTF/ZGEQP3"});
}
