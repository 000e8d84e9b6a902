// Real multiplication by Z of an RZ factorisation, one reflector at a time.
#include "f/f08_rz.hpp"

extern "C" void f08bkzn_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l,
                         double* a, const int* lda, const double* tau, double* c, const int* ldc, double* work,
                         int* info, int, int) {
    qv::qr::rz_multiply_unblocked(side, trans, *m, *n, *k, *l, a, *lda, tau, c, *ldc, work, info, "F08BKZ/DORMR3");
}
