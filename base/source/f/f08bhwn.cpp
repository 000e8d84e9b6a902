// One real RZ reflector applied from either side.
#include "f/f08_rz.hpp"

extern "C" void f08bhwn_(const char* side, const int* m, const int* n, const int* l, const double* v, const int* incv,
                         const double* tau, double* c, const int* ldc, double* work, int) {
    qv::qr::rz_apply(side, *m, *n, *l, v, *incv, *tau, c, *ldc, work);
}
