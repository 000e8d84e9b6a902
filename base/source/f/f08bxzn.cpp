// Complex multiplication by Z of an RZ factorisation, one reflector at a time.
#include "f/f08_rz.hpp"

extern "C" void f08bxzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l,
                         qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc,
                         qv_complex* work, int* info, int, int) {
    qv::qr::rz_multiply_unblocked(side, trans, *m, *n, *k, *l, a, *lda, tau, c, *ldc, work, info, "F08BXZ/ZUNMR3");
}
