// A block of real RZ reflectors applied from either side.
#include "f/f08_rz.hpp"

extern "C" void f08bhxn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m,
                         const int* n, const int* k, const int* l, double* v, const int* ldv, double* t, const int* ldt,
                         double* c, const int* ldc, double* work, const int* ldwork, int, int, int, int) {
    qv::qr::rz_apply_block(side, trans, direct, storev, *m, *n, *k, *l, v, *ldv, t, *ldt, c, *ldc, work, *ldwork,
                           "F08BHX/DLARZB");
}
