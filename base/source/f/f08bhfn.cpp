// Real RZ factorisation, blocked.
#include "f/f08_rz.hpp"

extern "C" void f08bhfn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
                         int* info) {
    qv::qr::rz_factor(*m, *n, a, *lda, tau, work, *lwork, info,
                      {"F08CHFN", "F08BHF/DTZRZF", "F08BHY/DLARZT", "F08BHX/DLARZB"});
}
