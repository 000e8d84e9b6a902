// Real QL factorisation, one reflector at a time.
#include "f/f08_qr_qlrq.hpp"
#include "qorvex/f08_qlrq.h"

extern "C" void f08cezn_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work,
                         int* info) {
    qv::qr::ql_unblocked(*m, *n, a, *lda, tau, work, info, "F08CEZ/DGEQL2");
}
