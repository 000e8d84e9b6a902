// Multiplies by the complex Q of an LQ factorisation, blocked.
#include "f/f08_qr_lq.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08axfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, std::complex<double>* a,
                        const int* lda, const std::complex<double>* tau, std::complex<double>* c, const int* ldc, std::complex<double>* work, const int* lwork, int* info,
                        int, int) {
    qv::qr::lq_multiply(side, trans, *m, *n, *k, a, *lda, tau, c, *ldc, work, *lwork, info, {"F08AXFN", "F08AXF/ZUNMLQ", "F08AXZ/ZUNML2"});
}
