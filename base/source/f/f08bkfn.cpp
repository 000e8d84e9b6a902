// Real multiplication by Z of an RZ factorisation, blocked.
#include "f/f08_rz.hpp"

extern "C" void f08bkfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l,
                         double* a, const int* lda, const double* tau, double* c, const int* ldc, double* work,
                         const int* lwork, int* info, int, int) {
    qv::qr::rz_multiply(side, trans, *m, *n, *k, *l, a, *lda, tau, c, *ldc, work, *lwork, info,
                        {"F08CKFN", "F08BKF/DORMRZ", "F08BHY/DLARZT", "F08BHX/DLARZB"}, "F08BKZ/DORMR3");
}
