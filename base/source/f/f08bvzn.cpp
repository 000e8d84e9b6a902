// Complex RZ factorisation, one reflector at a time.
#include "f/f08_rz.hpp"

extern "C" void f08bvzn_(const int* m, const int* n, const int* l, qv_complex* a, const int* lda, qv_complex* tau,
                         qv_complex* work) {
    qv::qr::rz_unblocked(*m, *n, *l, a, *lda, tau, work);
}
