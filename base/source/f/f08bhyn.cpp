// Triangular factor of a block of real RZ reflectors.
#include "f/f08_rz.hpp"

extern "C" void f08bhyn_(const char* direct, const char* storev, const int* n, const int* k, double* v, const int* ldv,
                         const double* tau, double* t, const int* ldt, int, int) {
    qv::qr::rz_form_t(direct, storev, *n, *k, v, *ldv, tau, t, *ldt, "F08BHY/DLARZT");
}
