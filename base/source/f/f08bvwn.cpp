// One complex RZ reflector applied from either side.
#include "f/f08_rz.hpp"

extern "C" void f08bvwn_(const char* side, const int* m, const int* n, const int* l, const qv_complex* v,
                         const int* incv, const qv_complex* tau, qv_complex* c, const int* ldc, qv_complex* work, int) {
    qv::qr::rz_apply(side, *m, *n, *l, v, *incv, *tau, c, *ldc, work);
}
