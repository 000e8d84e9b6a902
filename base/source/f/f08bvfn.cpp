// Complex RZ factorisation, blocked.
#include "f/f08_rz.hpp"

extern "C" void f08bvfn_(const int* m, const int* n, qv_complex* a, const int* lda, qv_complex* tau, qv_complex* work,
                         const int* lwork, int* info) {
    qv::qr::rz_factor(*m, *n, a, *lda, tau, work, *lwork, info,
                      {"F08CVFN", "F08BVF/ZTZRZF", "F08BVY/ZLARZT", "F08BVX/ZLARZB"});
}
