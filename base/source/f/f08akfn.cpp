// Multiplies by the real Q of an LQ factorisation, blocked.
#include "f/f08_qr_lq.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08akfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, double* a,
                        const int* lda, const double* tau, double* c, const int* ldc, double* work, const int* lwork, int* info,
                        int, int) {
    qv::qr::lq_multiply(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, *lwork, info, {"F08AKFN", "F08AKF/DORMLQ", "F08AKZ/DORML2"});
}
