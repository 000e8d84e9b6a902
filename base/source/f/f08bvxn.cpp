// A block of complex RZ reflectors applied from either side.
#include "f/f08_rz.hpp"

extern "C" void f08bvxn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m,
                         const int* n, const int* k, const int* l, qv_complex* v, const int* ldv, qv_complex* t,
                         const int* ldt, qv_complex* c, const int* ldc, qv_complex* work, const int* ldwork, int, int,
                         int, int) {
    qv::qr::rz_apply_block(side, trans, direct, storev, *m, *n, *k, *l, v, *ldv, t, *ldt, c, *ldc, work, *ldwork,
                           "F08BVX/ZLARZB");
}
