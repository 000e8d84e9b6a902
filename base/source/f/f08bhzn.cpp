// Real RZ factorisation, one reflector at a time.
#include "f/f08_rz.hpp"

extern "C" void f08bhzn_(const int* m, const int* n, const int* l, double* a, const int* lda, double* tau, double* work) {
    qv::qr::rz_unblocked(*m, *n, *l, a, *lda, tau, work);
}
