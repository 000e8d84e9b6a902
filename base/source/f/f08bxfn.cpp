// Complex multiplication by Z of an RZ factorisation, blocked.
#include "f/f08_rz.hpp"

extern "C" void f08bxfn_(const char* side, const char* trans, const int* m, const int* n, const int* k, const int* l,
                         qv_complex* a, const int* lda, const qv_complex* tau, qv_complex* c, const int* ldc,
                         qv_complex* work, const int* lwork, int* info, int, int) {
    qv::qr::rz_multiply(side, trans, *m, *n, *k, *l, a, *lda, tau, c, *ldc, work, *lwork, info,
                        {"F08CXFN", "F08BXF/ZUNMRZ", "F08BVY/ZLARZT", "F08BVX/ZLARZB"}, "F08BXZ/ZUNMR3");
}
