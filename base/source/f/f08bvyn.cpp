// Triangular factor of a block of complex RZ reflectors.
#include "f/f08_rz.hpp"

extern "C" void f08bvyn_(const char* direct, const char* storev, const int* n, const int* k, qv_complex* v,
                         const int* ldv, const qv_complex* tau, qv_complex* t, const int* ldt, int, int) {
    qv::qr::rz_form_t(direct, storev, *n, *k, v, *ldv, tau, t, *ldt, "F08BVY/ZLARZT");
}
