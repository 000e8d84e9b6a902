// The first columns of the real Q of a QR factorisation, one reflector at a time.
#include "f/f08_qr_unblocked.hpp"
#include "qorvex/f08_qr.h"

extern "C" void f08afzn_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
                        int* info) {
    qv::qr::q_unblocked(*m, *n, *k, a, *lda, tau, work, info, "F08AFZ/DORG2R");
}
