// Applies a real block reflector from the left with a transposed workspace.
#include "f/f08_qr_par.hpp"
#include "qorvex/f08_qr_par.h"

extern "C" void f08aetn_(const char* side, const char* trans, const char* direct, const char* storev, const int* m, const int* n,
                         const int* k, const double* v, const int* ldv, const double* t, const int* ldt, double* c, const int* ldc,
                         double* work, const int* ldwork, int, int, int, int) {
    qv::qr::par::apply_left_t(side, trans, direct, storev, *m, *n, *k, v, *ldv, t, *ldt, c, *ldc, work, *ldwork);
}
